// The single-instance hand-over block: a second launch writes its command
// line into a named 512-byte block as 8-bit text with its 0; the running
// instance reads it back. Any process may write the block, so the reader
// trusts nothing: it reads at most 511 bytes and stops at the first 0.
// The command line is then split into its arguments (blanks separate them,
// double quotes group a path with blanks).
#pragma once

#include "qtypes.h"

constexpr int32_t MultiLaunch_Block_Size = 512;

// Zeroes the block and copies the text (cut to the block's size less one,
// so the 0 always fits). Answers the bytes copied.
int32_t MultiLaunch_Fill_Block(uint8_t *aBlock, int32_t aBlockLen, const char *aText, int32_t aLen);
// Copies the block's text into aOut (0-terminated, at most aCap - 1 bytes)
// and answers its length; an empty or unusable block gives 0.
int32_t MultiLaunch_Read_Block(const uint8_t *aBlock, int32_t aBlockLen, char *aOut, int32_t aCap);

enum : int16_t { MLArg_None = 0, MLArg_Got = 1, MLArg_TooLong = -1 };
// The next argument from *aPos on; *aPos moves past it. An argument longer
// than aCap - 1 characters is skipped whole and answers MLArg_TooLong.
int16_t MultiLaunch_Next_Arg(const UniChar *aText, int32_t *aPos, UniChar *aOut, int32_t aCap);
