// Picture import readers and the export writers.
#include "pictio.h"

#include <cstring>
#include <initializer_list>
#include <utility>

#include "bmpfile.h"
#include "bug.h"
#include "bytes.h"
#include "filepkg.h"
#include "fileinfo.h"
#include "grport.h"
#include "grgeom.h"
#include "grpict.h"
#include "imgbridge.h"
#include "swap.h"
#include "tbxinput.h"
#include "tbxscrap.h"

namespace {

bool Read_All(HANDLE aFile, int64_t aFrom, Hdl *aOut, int32_t *aSize) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(aFile, &size) || size.QuadPart <= aFrom || size.QuadPart - aFrom > 0x7FFFFFF0) return false;
  int32_t n = int32_t(size.QuadPart - aFrom);
  LARGE_INTEGER at{};
  at.QuadPart = aFrom;
  Hdl h = SetFilePointerEx(aFile, at, nullptr, FILE_BEGIN) ? Hdl_New(n) : nullptr;
  DWORD got = 0;
  if (!h || !ReadFile(aFile, h, DWORD(n), &got, nullptr) || got != DWORD(n)) {
    Disp_Hdl(h);
    return false;
  }
  *aOut = h;
  *aSize = n;
  return true;
}

}  // namespace

bool Pict_Set_DIB(cPict *aPict, const uint8_t *aDib, int32_t aSize) {
  if (!BmpFile_DIB_Is_Whole(aDib, aSize)) return false;
  Hdl copy = Hdl_New_Copy(nullptr, 0, aDib, aSize);
  if (!copy) return false;
  int32_t w = int32_t(Bytes_Get_U32(aDib + 4, Byte_Little)), h = int32_t(Bytes_Get_U32(aDib + 8, Byte_Little));
  if (h < 0) h = -h;
  aPict->Pict_Set_Bits(3, Rect{0, 0, int16_t(w + 1), int16_t(h + 1)}, copy);
  return true;
}

bool Pict_Import_BMP(cPict *aPict, HANDLE aFile) {
  int32_t n = 0;
  Hdl dib = Img_Read_BMP_File(aFile, &n);
  bool ok = dib && Pict_Set_DIB(aPict, dib, n);
  Img_Free_DIB(dib);
  return ok;
}

bool Pict_Import_EMF(cPict *aPict, HANDLE aFile) {
  Hdl bits = nullptr;
  int32_t n = 0;
  if (!Read_All(aFile, 0, &bits, &n)) return false;
  HENHMETAFILE emf = SetEnhMetaFileBits(UINT(n), bits);
  ENHMETAHEADER hdr{};
  bool ok = emf && GetEnhMetaFileHeader(emf, sizeof hdr, &hdr) && hdr.iType == EMR_HEADER;
  if (ok) {
    aPict->Pict_Set_Bits(2, Rect{int16_t(hdr.rclBounds.left), int16_t(hdr.rclBounds.top),
                                 int16_t(hdr.rclBounds.right), int16_t(hdr.rclBounds.bottom)},
                         bits);
    bits = nullptr;
  }
  if (emf) DeleteEnhMetaFile(emf);
  Disp_Hdl(bits);
  return ok;
}

bool Pict_Import_Placeable_WMF(cPict *aPict, HANDLE aFile) {
  Hdl all = nullptr;
  int32_t n = 0;
  if (!Read_All(aFile, 0, &all, &n)) return false;
  bool ok = n > Placeable_Header_Bytes && Bytes_Get_U32(all, Byte_Little) == 0x9AC6CDD7u &&
            Gr_WMF_Bits_Valid(all + Placeable_Header_Bytes, n - Placeable_Header_Bytes);
  if (ok) {
    int16_t inch = int16_t(Bytes_Get_U16(all + 14, Byte_Little));
    Bug_Str_Long("*** aPicHdr.inch = ", inch);
    int16_t box[4];
    for (int i = 0; i < 4; ++i) {
      int32_t v = int16_t(Bytes_Get_U16(all + 6 + 2 * i, Byte_Little));
      box[i] = int16_t(inch ? v * wScreenPPI / inch : v);
    }
    Hdl bits = Hdl_New_Copy(nullptr, 0, all + Placeable_Header_Bytes, n - Placeable_Header_Bytes);
    ok = bits != nullptr;
    if (ok) aPict->Pict_Set_Bits(1, Rect{box[0], box[1], box[2], box[3]}, bits);
  }
  Disp_Hdl(all);
  return ok;
}

bool Pict_Import_Library(cPict *aPict, HANDLE aFile) {
  Bug_Str("Trying library ...");
  SetFilePointer(aFile, 0, nullptr, FILE_BEGIN);
  int32_t h = -1, n = 0;
  Img_Decode_File(aFile, &h);
  Hdl dib = h >= 0 ? Img_Handle_To_DIB(h, &n) : nullptr;
  Img_Delete_Handle(h);
  bool ok = dib && Pict_Set_DIB(aPict, dib, n);
  Img_Free_DIB(dib);
  return ok;
}

bool Pict_Import_Path(cPict *aPict, const UniChar *aPath) {
  HANDLE f = CreateFileW(reinterpret_cast<const wchar_t *>(aPath), GENERIC_READ, FILE_SHARE_READ, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  bool ok = Pict_Import_BMP(aPict, f) || Pict_Import_EMF(aPict, f) || Pict_Import_Placeable_WMF(aPict, f) ||
            Pict_Import_Library(aPict, f);
  CloseHandle(f);
  if (!ok) Bug_Str("Not a valid file!");
  return ok;
}

namespace {

// Draws the pending invalid regions of the thread's windows, so that the
// screen is whole while the import keeps the program busy.
BOOL CALLBACK Update_One(HWND aWnd, LPARAM) {
  UpdateWindow(aWnd);
  return TRUE;
}

}  // namespace

bool Pict_Import_File(cPict *aPict) {
  cFileInfo *loc = FilePkg_Ask_Open_FileInfo(6, false);
  if (!loc) return false;
  Cursor_Set_Temp(32514);
  EnumThreadWindows(GetCurrentThreadId(), Update_One, 0);
  bool ok = Pict_Import_Path(aPict, FileInfo_Get_Path(loc));
  Disp_Obj(loc);
  return ok;
}

// ---- recording -------------------------------------------------------------------------------

bool Pict_Begin_Record(cPict *aPict, const Rect &aRect, FontMap *aMap, int32_t aKind) {
  if (aKind != -1) aPict->Pict_Set_Kind(aKind);
  else aPict->Pict_Clear();
  aPict->mBounds = aRect;
  switch (aPict->mKind) {
    case 1: Gr_Begin_WMF_Port(aRect, false, aMap); return true;
    case 2: Gr_Begin_EMF_Port(aRect, aMap, true); return true;
    case 3: {
      Disp_Hdl(aPict->mRecord);
      aPict->mRecord = Hdl_New(int32_t(sizeof(GrOffscreen)));
      if (!aPict->mRecord) return false;
      auto *off = reinterpret_cast<GrOffscreen *>(aPict->mRecord);
      if (Gr_Begin_Offscreen_Port(aRect, off, aMap)) return true;
      Disp_Hdl(aPict->mRecord);
      aPict->mRecord = nullptr;
      return false;
    }
    default: return true;
  }
}

bool Pict_End_Record(cPict *aPict) {
  Hdl bits = nullptr, raw = nullptr;
  switch (aPict->mKind) {
    case 1: bits = Gr_End_WMF_Port(aPict->mBounds); break;
    case 2: bits = Gr_End_EMF_Port(); break;
    case 3:
      if (!aPict->mRecord) break;   // the bitmap was never made
      raw = Gr_End_Offscreen_Port(reinterpret_cast<GrOffscreen *>(aPict->mRecord));
      Disp_Hdl(aPict->mRecord);
      aPict->mRecord = nullptr;
      break;
    default: break;
  }
  // Metafile ports answer their bits behind the bounds; the picture keeps
  // the bounds it was recorded with.
  int32_t n = bits ? Gr_Bits_Size(bits) : 0;
  if (n > Pict_Bits_Head) raw = Hdl_New_Copy(nullptr, 0, bits + Pict_Bits_Head, n - Pict_Bits_Head);
  Gr_Bits_Free(bits);
  if (raw) aPict->Pict_Set_Bits(aPict->mKind, aPict->mBounds, raw);
  return true;
}

// ---- the clipboard ---------------------------------------------------------------------------

namespace {

// Bits of a picture with their bounds in front, as the graphics layer
// keeps them; the caller frees the block.
Hdl Headed_Bits(cPict *aPict) {
  int32_t n = Hdl_Size(aPict->mBits);
  Hdl h = Hdl_New(n + Pict_Bits_Head);
  if (!h) return nullptr;
  memcpy(h, &aPict->mBounds, sizeof(Rect));
  memcpy(h + Pict_Bits_Head, aPict->mBits, size_t(n));
  return h;
}

// A picture from headed bits: the bounds and the bits after them.
bool Take_Headed(cPict *aPict, int32_t aKind, Hdl aBits) {
  int32_t n = aBits ? Hdl_Size(aBits) : 0;
  if (n <= Pict_Bits_Head) {
    Disp_Hdl(aBits);
    return false;
  }
  Hdl bits = Hdl_New_Copy(nullptr, 0, aBits + Pict_Bits_Head, n - Pict_Bits_Head);
  Rect bounds = Gr_Bits_Bounds(aBits);
  Disp_Hdl(aBits);
  if (!bits) return false;
  aPict->Pict_Set_Bits(aKind, bounds, bits);
  return true;
}

bool Get_One(cPict *aPict, int32_t aKind) {
  if ((aKind == -1 || aKind == 2) && IsClipboardFormatAvailable(CF_ENHMETAFILE)) {
    Bug_Str("Getting CF_ENHMETAFILE");
    if (Take_Headed(aPict, 2, Gr_EMF_To_Bits(static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE)))))
      return true;
  }
  if ((aKind == -1 || aKind == 1) && IsClipboardFormatAvailable(CF_METAFILEPICT)) {
    Bug_Str("Getting old CF_METAFILEPICT");
    if (Take_Headed(aPict, 1, Gr_WMF_To_Bits(GetClipboardData(CF_METAFILEPICT)))) return true;
  }
  if ((aKind == -1 || aKind == 3) && IsClipboardFormatAvailable(CF_DIB)) {
    Bug_Str("Getting old CF_DIB");
    HGLOBAL g = GetClipboardData(CF_DIB);
    const uint8_t *p = g ? static_cast<const uint8_t *>(GlobalLock(g)) : nullptr;
    bool ok = p && Pict_Set_DIB(aPict, p, int32_t(GlobalSize(g)));
    if (p) GlobalUnlock(g);
    if (ok) return true;
  }
  return false;
}

}  // namespace

bool Pict_Put_Scrap(cPict *aPict) {
  if (!aPict || !aPict->mWinData || !aPict->mBits) return false;
  if (aPict->mKind == 3)
    return BmpFile_DIB_Is_Whole(aPict->mBits, Hdl_Size(aPict->mBits)) && Gr_Put_DIB_Scrap(aPict->mBits);
  if (aPict->mKind != 1 && aPict->mKind != 2) return false;
  Hdl bits = Headed_Bits(aPict);
  bool ok = bits && (aPict->mKind == 1 ? Gr_Put_WMF_Scrap(bits) : Gr_Put_EMF_Scrap(bits));
  Disp_Hdl(bits);
  return ok;
}

bool Pict_Get_Scrap(cPict *aPict, bool aFallback, int32_t aKind) {
  if (!aPict || !Scrap_Open()) return false;
  bool ok = Get_One(aPict, aKind);
  if (!ok && aKind != -1 && aFallback) ok = Get_One(aPict, -1);
  Scrap_Close();
  return ok;
}

bool Pict_Scrap_Has_Kind(int32_t aKind) {
  switch (aKind) {
    case 1: return IsClipboardFormatAvailable(CF_METAFILEPICT);
    case 2: return IsClipboardFormatAvailable(CF_ENHMETAFILE);
    case 3: return IsClipboardFormatAvailable(CF_DIB);
    default: return false;
  }
}

// ---- export ------------------------------------------------------------------------------------

namespace {

using FileParts = std::initializer_list<std::pair<const void *, int32_t>>;

// A picture file's parts written by the safe save: the file is replaced only
// once every part is on disk, so a failed write leaves the previous file.
struct PictPartsPkg : FilePkg {
  const FileParts *mParts = nullptr;
  ErrCd FilePkg_Write() override {
    for (const auto &p : *mParts) {
      const int err = FileInfo_File_Write(mFile, nullptr, 0, p.first, p.second);
      if (err) return FilePkg_Map_Err(err);
    }
    return 0;
  }
};

int16_t Write_File(const UniChar *aPath, FileParts aParts) {
  auto *pkg = static_cast<PictPartsPkg *>(Obj_Finish_New(new PictPartsPkg));
  if (!pkg) return GrphErr_Write;
  pkg->mParts = &aParts;
  ErrCd err = pkg->FilePkg_Set_Path(aPath);
  if (!err) err = pkg->FilePkg_Save_To_Disk();
  Disp_Obj(pkg);
  return err ? GrphErr_Write : 0;
}

Hdl Export_DIB(cGrphConvSource *aSrc, int16_t aContent) {
  Rect r{};
  return aSrc->GrphConv_Has_Page() ? aSrc->GrphConv_Get_Page_DIBMapHdl(aContent, &r)
                                   : aSrc->GrphConv_Get_Doc_DIBMapHdl(&r);
}

Hdl Export_Pict(cGrphConvSource *aSrc, int16_t aContent, bool aEnhanced) {
  Rect r{};
  return aSrc->GrphConv_Has_Page() ? aSrc->GrphConv_Get_Page_PicHdl(aContent, &r, aEnhanced)
                                   : aSrc->GrphConv_Get_Doc_PictHdl(&r, aEnhanced);
}

}  // namespace

int16_t GrphConv_Export_To_Path(cGrphConvSource *aSource, int16_t aContent, const UniChar *aPath, bool aDebugMode) {
  GrphFormat fmt = GrphConv_Format_Of(aPath, aDebugMode);
  switch (fmt.mFmt) {
    case GrphFmt_BMP: {
      Bug_Str("Export BMP");
      Hdl dib = Export_DIB(aSource, aContent);
      int32_t n = dib ? Hdl_Size(dib) : 0;
      if (!dib || !BmpFile_DIB_Is_Whole(dib, n)) {
        Disp_Hdl(dib);
        return GrphErr_NoPicture;
      }
      uint8_t head[BmpFile_Header_Bytes];
      BmpFile_Make_Header(dib, n, head);
      int16_t err = Write_File(aPath, {{head, BmpFile_Header_Bytes}, {dib, n}});
      Disp_Hdl(dib);
      return err;
    }
    case GrphFmt_WMF: case GrphFmt_EMF: {
      bool emf = fmt.mFmt == GrphFmt_EMF;
      Bug_Str(emf ? "Export EMF" : "Export WMF");
      Hdl bits = Export_Pict(aSource, aContent, emf);
      int32_t n = bits ? Hdl_Size(bits) : 0;
      if (n <= Pict_Bits_Head) {
        Disp_Hdl(bits);
        return GrphErr_NoPicture;
      }
      int16_t err = 0;
      if (emf) {
        err = Write_File(aPath, {{bits + Pict_Bits_Head, n - Pict_Bits_Head}});
      } else {
        uint8_t head[Placeable_Header_Bytes];
        GrphConv_Placeable_Header(Gr_Bits_Bounds(bits), wScreenPPI, head);
        err = Write_File(aPath, {{head, Placeable_Header_Bytes}, {bits + Pict_Bits_Head, n - Pict_Bits_Head}});
      }
      Disp_Hdl(bits);
      return err;
    }
    case GrphFmt_Library: {
      Bug_Str_Long("Export through the library, type ", fmt.mType);
      Hdl dib = Export_DIB(aSource, aContent);
      if (!dib) return GrphErr_NoPicture;
      return Img_Export_DIB(dib, aPath, fmt.mType, fmt.mReduce);
    }
    default: return GrphErr_Unknown;
  }
}

bool GrphConv_Export_To_Scrap(cGrphConvSource *aSource, int16_t aContent) {
  if (!Scrap_Open()) {
    MessageBeep(MB_ICONASTERISK);
    return false;
  }
  Scrap_Empty();
  bool ok = true;
  if (Hdl emf = Export_Pict(aSource, aContent, true)) {
    ok = Gr_Put_EMF_Scrap(emf) && ok;
    Disp_Hdl(emf);
  }
  if (Hdl dib = Export_DIB(aSource, aContent)) {
    ok = Gr_Put_DIB_Scrap(dib) && ok;
    Disp_Hdl(dib);
  }
  Scrap_Close();
  if (!ok) MessageBeep(MB_ICONASTERISK);
  return ok;
}
