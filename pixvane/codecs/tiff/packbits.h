// PackBits, the byte-run coding of TIFF PackBits strips and of IFF bodies
// (ByteRun1): each row is coded by itself. A control byte n below 128 is
// followed by n + 1 literal bytes, n from 129 to 255 by one byte repeated
// 257 - n times; 128 stands for nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "imgin.h"

// The coded form of aLen bytes (at most aLen + aLen / 127 + 1 bytes) into
// aOut; answers its length. Runs of three or more equal bytes are
// repeated, except three that end the row; a literal ends where a pair of
// equal bytes begins.
size_t Pbits_Encode(const uint8_t *aRow, size_t aLen, uint8_t *aOut);
// Codes one row and writes it: 0, ImgErr_Memory or ImgErr_Write.
int32_t img_packbits_row(ImgFd aFd, const uint8_t *aRow, int32_t aLen);
// Decodes one row of aLen bytes; runs past the row are cut. 0, or
// ImgErr_Read when the data end first.
int32_t Pbits_Decode_Row(ImgIn &aIn, uint8_t *aOut, size_t aLen);
