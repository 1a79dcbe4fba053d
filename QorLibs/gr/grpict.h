// Pictures as metafile bits in memory blocks: recording a Windows or an
// enhanced metafile through a port, converting between blocks and system
// handles, playing a block into a rectangle of the port, and putting
// pictures and DIBs on the clipboard.
//
// A picture-bits block is an 8-byte bounds Rect (screen pixels) followed by
// the Windows metafile bits or the enhanced metafile bits; its owner knows
// which. Extents of Windows metafile pictures are in 1/100 mm:
// pixels x 2540 / screen resolution, truncated, and back. Blocks come from
// documents and the clipboard: one shorter than its bounds, or whose bits
// are not a whole metafile record by record, gives no handle and draws
// nothing. The clipboard
// operations expect the caller to have opened (and emptied) it.
#pragma once

#include <windows.h>

#include "mem.h"
#include "rect.h"

class FontMap;

constexpr int32_t Pict_Bits_Head = 8;

// Recording ports. The Windows metafile port maps the rectangle to itself
// and records clip rectangles as comments when asked; the enhanced port
// takes the current port's context as its reference and may clip to the
// rectangle grown by one pixel and erase it. The end answers the
// picture-bits block (the caller frees it), or null.
ErrCd Gr_Begin_WMF_Port(const Rect &aRect, bool aClipComment, FontMap *aMap);
Hdl Gr_End_WMF_Port(const Rect &aRect);
ErrCd Gr_Begin_EMF_Port(const Rect &aRect, FontMap *aMap, bool aClipErase);
Hdl Gr_End_EMF_Port();

Hdl Gr_WMF_To_Bits(HGLOBAL aMetaFilePict);
Hdl Gr_EMF_To_Bits(HENHMETAFILE aEMF);
HMETAFILE Gr_Bits_To_WMF(Hdl aBits);
HENHMETAFILE Gr_Bits_To_EMF(Hdl aBits);
HGLOBAL Gr_Bits_To_MetaFilePict(Hdl aBits);
Rect Gr_Bits_Bounds(Hdl aBits);
void Gr_Bits_Free(Hdl aBits);
int32_t Gr_Bits_Size(Hdl aBits);
void Gr_Play_WMF_Bits(Hdl aBits, const Rect &aRect);
void Gr_Play_EMF_Bits(Hdl aBits, const Rect &aRect);

bool Gr_Put_WMF_Scrap(Hdl aBits);
bool Gr_Put_EMF_Scrap(Hdl aBits);
bool Gr_Put_DIB_Scrap(Hdl aDIB);
HGLOBAL Gr_Block_To_Global(Hdl aBlock);
void Gr_DIB_Free(Hdl aDIB);
int32_t Gr_DIB_Size(Hdl aDIB);
