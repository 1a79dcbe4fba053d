// Picture export: what a view hands to the export (its document or page as
// a packed DIB or as picture bits), the file formats by extension, and the
// placeable metafile header. The dialog (Windows) asks its source for the
// pictures; the source owns nothing it returns: the caller frees each block.
#pragma once

#include "mem.h"
#include "rect.h"

enum : int16_t {
  GrphFmt_None = 0, GrphFmt_BMP, GrphFmt_WMF, GrphFmt_EMF, GrphFmt_Library,
};
enum : int32_t { GrphDest_Disk = 1, GrphDest_Scrap = 2 };
enum : int16_t { GrphContent_Doc = 1, GrphContent_DocItems = 2, GrphContent_DocPaper = 3 };

// Codes of the export: the library's own (negative), and these.
constexpr int16_t GrphErr_Write = -200;      // a write failed; a file that was there is kept
constexpr int16_t GrphErr_NoPicture = -201;  // the source gave nothing for the format
constexpr int16_t GrphErr_Unknown = -202;    // no format for the extension

struct GrphFormat {
  int16_t mFmt;    // GrphFmt_*
  int32_t mType;   // the library's file type for GrphFmt_Library
  bool mReduce;    // reduced to at most 256 colours
};

// The format of a path by its extension (from its last "."), case ignored;
// ".gif" only in the developer debug mode.
GrphFormat GrphConv_Format_Of(const UniChar *aPath, bool aDebugMode);

constexpr int32_t Placeable_Header_Bytes = 22;
// The placeable header of a metafile with these bounds at aRes units per
// inch: key, handle 0, box (0, 0, right, bottom), units, reserved, checksum.
void GrphConv_Placeable_Header(const Rect &aBounds, int16_t aRes, uint8_t aOut[Placeable_Header_Bytes]);

// The five pictures an export can ask of its source.
class cGrphConvSource {
 public:
  virtual ~cGrphConvSource() = default;
  virtual Hdl GrphConv_Get_Doc_DIBMapHdl(Rect *aRect) = 0;
  virtual Hdl GrphConv_Get_Page_DIBMapHdl(int16_t aContent, Rect *aRect) { return nullptr; }
  // Picture bits: the 8-byte bounds, then the metafile (enhanced when asked).
  virtual Hdl GrphConv_Get_Doc_PictHdl(Rect *aRect, bool aEnhanced) = 0;
  virtual Hdl GrphConv_Get_Page_PicHdl(int16_t aContent, Rect *aRect, bool aEnhanced) { return nullptr; }
  virtual bool GrphConv_Supports_HdrFtr() { return true; }
  virtual bool GrphConv_Has_Page() { return false; }
  // The paper the page's pictures lie on, in their coordinates; false
  // without a page.
  virtual bool GrphConv_Get_Paper(Rect *aPaper) { return false; }
  // Whether the picture of the whole document (or of the page) can be made
  // at all, asked before a file is; a source that answers false has told
  // the user why.
  virtual bool GrphConv_Can_Make(bool aPage) { return true; }
};
