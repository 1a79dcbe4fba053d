// BMP files as the picture bridge reads them: the 14-byte file header
// checked against the file before anything is allocated, the packed DIB
// after it checked against its own header.
#pragma once

#include "mem.h"

constexpr int32_t BmpFile_Header_Bytes = 14;

// The size of the packed DIB that follows the file header: bfSize − 14
// when the header starts "BM", bfSize lies within the file and leaves more
// than the file header; else 0.
int32_t BmpFile_DIB_Size(const uint8_t aHeader[BmpFile_Header_Bytes], int64_t aFileSize);
// Whether a packed DIB is whole: its header, colour table and rows lie
// inside the block.
bool BmpFile_DIB_Is_Whole(const uint8_t *aDib, int32_t aSize);
// The 14-byte file header written before a packed DIB of aSize bytes.
void BmpFile_Make_Header(const uint8_t *aDib, int32_t aSize, uint8_t aOut[BmpFile_Header_Bytes]);
