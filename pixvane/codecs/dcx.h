// DCX files (type 11): PCX pages behind a table of 32-bit page offsets that
// follows the identifier 987654321 and ends with a 0 entry. Offsets count
// from the start of the file. Saving type 11 into an existing DCX adds a
// page (the table the writer makes has room for 100).
#pragma once

#include "imgtype.h"

int32_t img_read_dcx(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_write_dcx(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);
// The pages of the DCX at the start of the input (at least 1).
int32_t img_dcx_pages(ImgFd aFd);
