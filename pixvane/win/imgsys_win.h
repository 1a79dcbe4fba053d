// The Windows side of the library's system access (imgsys_win.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

// Installs the file-handle descriptors and the global-memory DIB blocks.
void Img_Win_Install();
// Installs the system's library loader under the LZW plug-in's binding.
void Img_Win_Install_Lzw();
// The bytes from aAddr to the end of the global block holding it (0 when it
// lies in none); aMem gets the block's handle.
size_t Img_Win_Block_Left(const void *aAddr, intptr_t *aMem);
// A handle from a device-dependent bitmap (HBITMAP), its colours realised
// through the palette (HPALETTE, may be null); the handle or a negative code.
int32_t Img_Win_Handle_Ddb(void *aBitmap, void *aPalette);
