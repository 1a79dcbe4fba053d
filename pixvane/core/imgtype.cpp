// The file type table, detection and the decode and encode dispatch.
#include "imgtype.h"

#include <cstring>

#include "bmp.h"
#include "bytes.h"
#include "clp.h"
#include "codecio.h"
#include "cut.h"
#include "dcx.h"
#include "eps.h"
#include "fax.h"
#include "fpx.h"
#include "gemimg.h"
#include "gif.h"
#include "gx2.h"
#include "ico.h"
#include "iff.h"
#include "imgerr.h"
#include "lzwbind.h"
#include "macpaint.h"
#include "msp.h"
#include "pcd.h"
#include "pcx.h"
#include "pict.h"
#include "psd.h"
#include "ras.h"
#include "tga.h"
#include "tiff.h"
#include "wmf.h"
#include "wpg.h"
#include "xbm.h"
#include "xpm.h"
#include "xwd.h"

namespace {

bool Type_Starts(const uint8_t *p, const char *s) { return memcmp(p, s, strlen(s)) == 0; }

bool Det_Tif(const uint8_t *p, ImgFd, int64_t) { return Type_Starts(p, "II") || Type_Starts(p, "MM"); }
bool Det_Eps(const uint8_t *p, ImgFd, int64_t) { return Type_Starts(p, "\xC5\xD0\xD3\xC6"); }
bool Det_Dcx(const uint8_t *p, ImgFd, int64_t) { return Type_Starts(p, "\xB1\x68\xDE\x3A"); }
bool Det_Wpg(const uint8_t *p, ImgFd, int64_t) { return Type_Starts(p + 1, "WPC"); }
bool Det_Cal(const uint8_t *p, ImgFd, int64_t) { return Type_Starts(p, "src"); }
bool Det_Kfx(const uint8_t *p, ImgFd, int64_t) { return Type_Starts(p, ".KF"); }
bool Det_Imt(const uint8_t *p, ImgFd, int64_t) { return Type_Starts(p, "'C1") && p[3] == 0; }
bool Det_Iff(const uint8_t *p, ImgFd, int64_t) { return Type_Starts(p, "FORM"); }
bool Det_Fpx(const uint8_t *p, ImgFd, int64_t) { return Type_Starts(p, "\xD0\xCF\x11\xE0\xA1\xB1"); }
bool Det_Gx2(const uint8_t *p, ImgFd, int64_t) { return Type_Starts(p, "GX2"); }
bool Det_Lsd(const uint8_t *p, ImgFd, int64_t) { return p[0] == 0xDC && p[1] == 0xDC; }
// Versions 0 to 5 (there is no 1): a colour-mapped Targa file with a
// 10-byte identification field begins 10, 1, 1 too.
bool Det_Pcx(const uint8_t *p, ImgFd, int64_t) { return p[0] == 10 && p[2] == 1 && p[1] <= 5 && p[1] != 1; }
bool Det_Tga(const uint8_t *p, ImgFd, int64_t) {
  int id = p[0], map = p[1], kind = p[2];
  if ((kind == 1 || kind == 9) && map == 1) return true;
  if ((kind == 2 || kind == 3 || kind == 10 || kind == 11) && map == 0) return true;
  return kind == 156 && id >= 24 && id <= 69;
}
bool Det_Wmf(const uint8_t *p, ImgFd, int64_t) { return Type_Starts(p, "\xD7\xCD\xC6\x9A"); }
bool Det_Pcd(const uint8_t *p, ImgFd, int64_t) { return Type_Starts(p, "\xFF\xFF\xFF\xFF"); }
bool Det_Img(const uint8_t *p, ImgFd, int64_t) { return p[0] == 0 && p[1] == 1 && p[2] == 0 && (p[3] == 8 || p[3] == 9); }
bool Det_Btr(const uint8_t *p, ImgFd, int64_t) { return p[0] == 0xBB && p[3] == 1; }
bool Det_Msp(const uint8_t *p, ImgFd, int64_t) { return Type_Starts(p, "Lin") || Type_Starts(p, "DanM"); }
bool Det_Xpm(const uint8_t *p, ImgFd aFd, int64_t aBase) {
  uint8_t b[9];
  return Type_Starts(p, "/* XPM") && img_seek(aFd, aBase, 0) == aBase && Img_Read_All(aFd, b, 9) &&
         memcmp(b, "/* XPM */", 9) == 0;
}
// A header shorter than 64 KiB: a Sun raster 7 pixels wide has the version 7 there too.
bool Det_Xwd(const uint8_t *p, ImgFd, int64_t) {
  return p[0] == 0 && p[1] == 0 && p[4] == 0 && p[5] == 0 && p[6] == 0 && p[7] == 7;
}
bool Det_Ras(const uint8_t *p, ImgFd, int64_t) { return Type_Starts(p, "\x59\xA6\x6A\x95"); }
bool Det_Fxs(const uint8_t *p, ImgFd, int64_t) { return p[0] == 0x0B && p[1] == '#' && p[3] == 0xC0 && p[4] == 6; }
bool Det_Cut(const uint8_t *p, ImgFd, int64_t) {
  ByteRdr r(p, Img_Detect_Bytes);
  int16_t w = r.Get_I16(), h = r.Get_I16();
  uint16_t zero = r.Get_U16(), next = r.Get_U16();
  return zero == 0 && w != 0 && next != 0 && w >= 0 && w <= 4999 && h >= 0 && h <= 4999;
}
// No zero among the first bytes the input holds: a note shorter than the
// detection window is text too (the window's unread rest is zeros).
bool Det_Txt(const uint8_t *p, ImgFd aFd, int64_t aBase) {
  uint8_t b[Img_Detect_Bytes];
  int32_t n = img_seek(aFd, aBase, 0) == aBase ? Img_Read_Upto(aFd, b, Img_Detect_Bytes) : 0;
  return n > 0 && memchr(p, 0, size_t(n)) == nullptr;
}
bool Det_Psd(const uint8_t *p, ImgFd, int64_t) { return Type_Starts(p, "8BPS"); }
bool Det_Xbm(const uint8_t *p, ImgFd aFd, int64_t aBase) {
  if (!Type_Starts(p, "#define")) return false;
  uint8_t more[200];
  if (img_seek(aFd, aBase + Img_Detect_Bytes, 0) < 0) return false;
  int32_t n = img_read(aFd, more, 200);
  return n > 0 && memchr(more, '\n', size_t(n)) != nullptr;
}
// Up to aLen bytes at aBase + aOff through the fields reader; a reader
// over nothing when the position cannot be reached.
ByteRdr Type_Read_At(ImgFd aFd, int64_t aBase, int64_t aOff, uint8_t *aOut, int32_t aLen,
                ByteOrder aOrder = Byte_Little) {
  if (img_seek(aFd, aBase + aOff, 0) != aBase + aOff) return ByteRdr(aOut, 0, aOrder);
  return Img_Read_Fields(aFd, aOut, aLen, aOrder);
}
// All aLen bytes at aBase + aOff; false when they are not all there.
bool Type_Read_All_At(ImgFd aFd, int64_t aBase, int64_t aOff, uint8_t *aOut, int32_t aLen) {
  return Type_Read_At(aFd, aBase, aOff, aOut, aLen).Left() == size_t(aLen);
}
bool Det_Pct(const uint8_t *, ImgFd aFd, int64_t aBase) {
  uint8_t b[10];
  return Type_Read_All_At(aFd, aBase, 522, b, 10) && (b[0] == 0x11 || b[1] == 0x11);
}
bool Det_Mac(const uint8_t *, ImgFd aFd, int64_t aBase) {
  uint8_t b[10];
  if (Type_Read_All_At(aFd, aBase, 65, b, 10) && (Type_Starts(b, "PNT") || Type_Starts(b, "PICT"))) return true;
  return Type_Read_All_At(aFd, aBase, 512, b, 4) && Type_Starts(b, "\xB9\x00\xB9\x00");
}

struct ImgFormat {
  const char *mName;
  int32_t mType;
  ImgDetectFn mDetect;
  ImgReaderFn mRead;   // null until the format's codec is in
};

// In detection order: the first match wins.
const ImgFormat kFormats[] = {
    {"tif", 0, Det_Tif, nullptr},   {"gif", 4, img_detect_gif, img_read_gif},
    {"bmp", 1, img_detect_bmp, img_read_bmp},
    {"eps", 14, Det_Eps, nullptr},  {"dcx", 11, Det_Dcx, nullptr},  {"jpg", 13, Jpg_Detect_Fd, img_jpeg_read},
    {"wpg", 5, Det_Wpg, nullptr},   {"cal", 18, Det_Cal, nullptr},  {"png", 43, Png_Detect_Fd, img_read_png},
    {"kfx", 23, Det_Kfx, nullptr},  {"imt", 42, Det_Imt, nullptr},  {"iff", 26, Det_Iff, nullptr},
    {"fpx", 54, Det_Fpx, nullptr},  {"gx2", 22, Det_Gx2, nullptr},  {"lsd", 19, Det_Lsd, nullptr},
    {"pcx", 2, Det_Pcx, nullptr},
    {"ico", 25, img_detect_ico, img_read_ico},
    {"tga", 3, Det_Tga, nullptr},   {"wmf", 6, Det_Wmf, nullptr},   {"pcd", 39, Det_Pcd, nullptr},
    {"clp", 27, img_detect_clp, img_read_clp},
    {"img", 28, Det_Img, nullptr},  {"btr", 29, Det_Btr, nullptr},  {"msp", 30, Det_Msp, nullptr},
    {"xbm", 20, Det_Xbm, nullptr},  {"xpm", 35, Det_Xpm, nullptr},  {"xwd", 36, Det_Xwd, nullptr},
    {"ras", 37, Det_Ras, nullptr},  {"fxs", 58, Det_Fxs, nullptr},  {"cut", 31, Det_Cut, nullptr},
    {"txt", 38, Det_Txt, nullptr},  {"psd", 41, Det_Psd, nullptr},  {"pct", 15, Det_Pct, img_pict_read},
    {"mac", 21, Det_Mac, nullptr},
};

// The readers of formats that the table above lists without one.
struct ImgReaderEntry {
  const char *mName;
  ImgReaderFn mRead;
};
const ImgReaderEntry kReaders[] = {
    {"wpg", img_wpg_read},
    {"mac", img_mac_read},
    {"msp", img_msp_read},
    {"img", img_gem_read},
    {"cut", img_cut_read},
    {"psd", img_psd_read},
    {"wmf", img_wmf_read},
    {"gx2", img_read_gx2},
    {"pcd", img_read_pcd},
    {"fpx", img_read_fpx},
    {"pcx", img_read_pcx},
    {"dcx", img_read_dcx},
    {"tga", img_read_tga},
    {"ras", img_ras_read},
    {"xwd", img_xwd_read},
    {"iff", img_iff_read},
    {"xbm", img_xbm_read},
    {"xpm", img_xpm_read},
    {"tif", img_read_tiff},
    {"cal", img_cals_read},
    {"lsd", img_lsd_read},
    {"imt", img_imt_read},
    {"kfx", img_kfx_read},
    {"btr", img_btr_read},
    {"fxs", img_fxs_read},
    {"eps", img_read_eps},
};

// The readers installed from above the portable core.
struct ImgInstalled {
  const char *mName;
  ImgReaderFn mRead;
  ImgPagesFn mPages;
};
ImgInstalled wInstalled[4];

const ImgInstalled *Type_Installed(const char *aName) {
  for (const ImgInstalled &i : wInstalled)
    if (i.mName && strcmp(i.mName, aName) == 0) return &i;
  return nullptr;
}

ImgReaderFn Type_Reader_Of(const ImgFormat &aF) {
  if (aF.mRead) return aF.mRead;
  for (const ImgReaderEntry &r : kReaders)
    if (strcmp(r.mName, aF.mName) == 0) return r.mRead;
  const ImgInstalled *i = Type_Installed(aF.mName);
  return i ? i->mRead : nullptr;
}

struct ImgWriterEntry {
  int32_t mType;
  ImgWriterFn mWrite;
};
const ImgWriterEntry kWriters[] = {
    {1, img_write_bmp}, {12, img_write_bmp_rle}, {48, img_write_dib},
    {25, img_write_ico}, {27, img_write_clp}, {13, img_jpeg_write}, {43, img_write_png},
    {4, img_lzw_encode_gif}, {44, img_lzw_encode_gifi},
    {15, img_pict_write},
    {5, img_wpg_write},
    {41, img_psd_write},
    {6, img_wmf_write},
    {2, img_write_pcx},
    {11, img_write_dcx},
    {3, img_write_tga},
    {32, img_write_tga16},
    {37, img_ras_write},
    {36, img_xwd_write},
    {26, img_iff_write},
    {55, img_iff_write32},
    {20, img_xbm_write},
    {35, img_xpm_write},
    {0, img_write_tiff_raw},
    {7, img_write_tiff_mh},
    {8, img_write_tiff_t4},
    {9, img_write_tiff_lzw},
    {10, img_write_tiff_g4},
    {16, img_write_tiff_packbits},
    {40, img_write_tiff_jpeg},
    {51, img_write_tiff_g4_msb},
    {18, img_cals_write},
    {42, img_imt_write},
    {29, img_btr_write},
    {33, img_g3_lsb_write},
    {34, img_g4_lsb_write},
    {52, img_g4_msb_write},
    {53, img_g3_msb_write},
    {14, img_write_eps},
};

// The types the encode dispatch knows; those without a writer yet answer -7.
struct SaveName {
  const char *mExt;
  int32_t mType;
};
const SaveName kSaveNames[] = {
    {"tif", 0},  {"bmp", 1},  {"dib", 48}, {"pcx", 2},  {"tga", 3},  {"gif", 4},  {"wpg", 5},
    {"wmf", 6},  {"dcx", 11}, {"jpg", 13}, {"pct", 15}, {"eps", 14}, {"cal", 18}, {"ico", 25},
    {"clp", 27}, {"xbm", 20}, {"xpm", 35}, {"xwd", 36}, {"ras", 37}, {"psd", 41}, {"imt", 42},
    {"btr", 29}, {"iff", 26}, {"png", 43},
};

uint8_t wSwitch[Img_Type_Switches];
bool wSwitchInit;
char wArtist[Img_Artist_Size] = "Image written by the pixvane imaging library";
char wDate[Img_Date_Size] = "11-24-1992";

uint8_t *Type_Switches() {
  if (!wSwitchInit) {
    memset(wSwitch, 1, sizeof wSwitch);
    wSwitch[38] = 0;
    wSwitch[59] = 0;
    wSwitchInit = true;
  }
  return wSwitch;
}

const ImgFormat *Type_Format_Of_Name(const char *aName) {
  for (const ImgFormat &f : kFormats)
    if (strcmp(f.mName, aName) == 0) return &f;
  return nullptr;
}

int32_t Type_Filetype_From(ImgFd aFd, bool aNamed) {
  int64_t base = img_seek(aFd, 0, 1);
  if (base < 0) return ImgErr_Open;
  char name[4];
  img_detect_type(aFd, name);
  static const char *const kFdUnknown[] = {"xbm", "xpm", "xwd", "ras", "txt", "imt"};
  if (!*name || strcmp(name, "imt") == 0) return ImgErr_Type;
  if (!aNamed)
    for (const char *n : kFdUnknown)
      if (strcmp(name, n) == 0) return ImgErr_Type;
  int32_t type = Img_Type_Of_Name(name);
  if (type == 0) {
    img_seek(aFd, base, 0);
    return img_tiff_filetype(aFd);
  }
  if (type == 1) {
    img_seek(aFd, base, 0);
    return img_bmp_subtype(aFd);
  }
  return type;
}

int32_t Dcx_Pages(ImgFd aFd) { return img_dcx_pages(aFd); }

}  // namespace

void Img_Install_Reader(const char *aName, ImgReaderFn aRead, ImgPagesFn aPages) {
  const ImgFormat *f = Type_Format_Of_Name(aName);
  if (!f) return;
  for (ImgInstalled &i : wInstalled)
    if (!i.mName || strcmp(i.mName, f->mName) == 0) {
      i = ImgInstalled{f->mName, aRead, aPages};
      return;
    }
}

int32_t img_detect_slot(int32_t aType) {
  switch (aType) {
    case 7: case 8: case 9: case 10: case 16: case 17: case 40: return 0;
    case 12: return 1;
    default: return aType;
  }
}

void img_detect_type(ImgFd aFd, char aName[4]) {
  aName[0] = 0;
  int64_t base = img_seek(aFd, 0, 1);
  uint8_t first[Img_Detect_Bytes] = {};
  if (base < 0) return;
  Img_Read_Upto(aFd, first, Img_Detect_Bytes);
  const uint8_t *sw = Type_Switches();
  for (const ImgFormat &f : kFormats) {
    if (!sw[img_detect_slot(f.mType)] || !f.mDetect(first, aFd, base)) continue;
    memcpy(aName, f.mName, 4);
    break;
  }
  img_seek(aFd, base, 0);
}

int32_t Img_Type_Of_Name(const char *aName) {
  const ImgFormat *f = Type_Format_Of_Name(aName);
  return f ? f->mType : ImgErr_Type;
}

int32_t Img_Type_Of_Path(const char *aPath) {
  size_t n = aPath ? strlen(aPath) : 0;
  if (n < 3) return -1;
  char ext[4];
  for (int i = 0; i < 3; ++i) {
    char c = aPath[n - 3 + i];
    ext[i] = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
  }
  ext[3] = 0;
  for (const SaveName &s : kSaveNames)
    if (strcmp(s.mExt, ext) == 0) return s.mType;
  return -1;
}

ImgReaderFn Img_Reader_For_Type(int32_t aType) {
  for (const ImgFormat &f : kFormats)
    if (f.mType == aType) return Type_Reader_Of(f);
  return nullptr;
}

ImgWriterFn Img_Writer_For_Type(int32_t aType) {
  for (const ImgWriterEntry &w : kWriters)
    if (w.mType == aType) return w.mWrite;
  return nullptr;
}

bool Img_Type_Appends(int32_t aType) {
  switch (aType) {
    case 0: case 7: case 8: case 9: case 10: case 11: case 16: case 40: case 46: case 47: return true;
    default: return false;
  }
}

int32_t IMGLOW_decompress_bitmap(ImgFd aFd, int32_t aOffset, int32_t aPage, ImgRowFn aRow, void *aCtx,
                                 ImgDibHdrFn aHdr) {
  if (aOffset < 0 || img_seek(aFd, aOffset, 0) != aOffset) return ImgErr_Open;
  char name[4];
  img_detect_type(aFd, name);
  img_seek(aFd, aOffset, 0);
  const ImgFormat *f = *name ? Type_Format_Of_Name(name) : nullptr;
  int32_t r = ImgErr_Type;
  ImgReaderFn read = f ? Type_Reader_Of(*f) : nullptr;
  if (read) {
    int32_t start = aPage ? int32_t(uint32_t(aPage & 0xFFFF) | 0x80000000u) : aOffset;
    r = read(start, aRow, aCtx, aHdr, aFd);
  }
  img_temp_free_all();
  return r >= 0 ? 0 : r;
}

int32_t IMGLOW_decompress_bitmap_mem(const void *aAddr, size_t aSize, int32_t aPage, ImgRowFn aRow,
                                     void *aCtx, ImgDibHdrFn aHdr) {
  if (!aAddr) return ImgErr_Open;
  Img_Mem_Stream_Open_Read(aAddr, aSize);
  return IMGLOW_decompress_bitmap(Img_Mem_Fd, 0, aPage, aRow, aCtx, aHdr);
}

int32_t IMGLOW_save_bitmap(ImgFd aFd, const uint8_t *aHdr, int32_t aType, ImgSrcFn aSrc, void *aCtx) {
  ImgWriterFn w = Img_Writer_For_Type(aType);
  int32_t r = w ? w(aFd, aHdr, aSrc, aCtx) : ImgErr_Type;
  img_temp_free_all();
  return r;
}

int32_t IMGLOW_save_bitmap_mem(void *aAddr, size_t aSize, const uint8_t *aHdr, int32_t aType, ImgSrcFn aSrc,
                               void *aCtx) {
  if (!aAddr) return ImgErr_Create;
  img_mem_stream_open(aAddr, aSize);
  int32_t r = IMGLOW_save_bitmap(Img_Mem_Fd, aHdr, aType, aSrc, aCtx);
  if (r < 0) return r;
  size_t pos = img_mem_stream_pos();
  return pos > size_t(INT32_MAX) ? ImgErr_Write : int32_t(pos);
}

int32_t IMGLOW_get_filetype(const char *aPath) {
  ImgFd fd = Img_File_Open(aPath, Img_Open_Read);
  if (fd == Img_No_Fd) return ImgErr_Open;
  int32_t r = Type_Filetype_From(fd, true);
  img_close(fd);
  return r;
}

int32_t IMGLOW_get_filetype_fd(ImgFd aFd) { return Type_Filetype_From(aFd, false); }

int32_t IMGLOW_get_filetype_mem(const void *aAddr, size_t aSize) {
  if (!aAddr) return ImgErr_Open;
  Img_Mem_Stream_Open_Read(aAddr, aSize);
  return Type_Filetype_From(Img_Mem_Fd, false);
}

int32_t IMGLOW_get_pages(const char *aPath) {
  ImgFd fd = Img_File_Open(aPath, Img_Open_Read);
  if (fd == Img_No_Fd) return ImgErr_Open;
  char name[4];
  img_detect_type(fd, name);
  int32_t r = 1;
  if (strcmp(name, "tif") == 0) r = img_tiff_count_pages(fd);
  else if (strcmp(name, "dcx") == 0) r = Dcx_Pages(fd);
  else if (strcmp(name, "gif") == 0) r = img_gif_pages(fd);
  else if (strcmp(name, "pcd") == 0) r = img_pcd_pages();
  else if (const ImgInstalled *i = Type_Installed(name); i && i->mPages) r = i->mPages(fd);
  img_close(fd);
  return r;
}

namespace {
// Sets the auto-detect switch of a type; its previous value, or -7.
int32_t Type_Set_Switch(int32_t aType, uint8_t aOn) {
  int32_t s = img_detect_slot(aType);
  if (s < 0 || s >= Img_Type_Switches) return ImgErr_Type;
  int32_t old = Type_Switches()[s];
  wSwitch[s] = aOn;
  return old;
}
}  // namespace

int32_t IMGLOW_set_auto_detect(int32_t aType) { return Type_Set_Switch(aType, 1); }

int32_t IMGLOW_unset_auto_detect(int32_t aType) { return Type_Set_Switch(aType, 0); }

int32_t IMGLOW_get_auto_detect(int32_t aType) {
  int32_t s = img_detect_slot(aType);
  if (s < 0 || s >= Img_Type_Switches) return ImgErr_Type;
  return Type_Switches()[s];
}

namespace {
// Bounded copy that always terminates.
void Type_Copy_Text(char *aDst, size_t aCap, const char *aSrc) {
  size_t n = aSrc ? strnlen(aSrc, aCap - 1) : 0;
  if (n) memcpy(aDst, aSrc, n);
  aDst[n] = 0;
}
}  // namespace

int32_t IMGLOW_set_bitmap_name(const char *aArtist, const char *aDate) {
  Type_Copy_Text(wArtist, sizeof wArtist, aArtist);
  Type_Copy_Text(wDate, sizeof wDate, aDate);
  return 0;
}

int32_t IMGLOW_get_bitmap_name(char *aArtist, char *aDate) {
  if (aArtist) memcpy(aArtist, wArtist, sizeof wArtist);
  if (aDate) memcpy(aDate, wDate, sizeof wDate);
  return 0;
}

namespace {
constexpr uint64_t Dflt_Max_Pixels = uint64_t(1) << 28;
constexpr uint64_t Dflt_Max_Bytes = uint64_t(1) << 30;
uint64_t wMaxPixels = Dflt_Max_Pixels;
uint64_t wMaxBytes = Dflt_Max_Bytes;
}  // namespace

void Img_Set_Decode_Limits(uint64_t aMaxPixels, uint64_t aMaxBytes) {
  wMaxPixels = aMaxPixels ? aMaxPixels : Dflt_Max_Pixels;
  wMaxBytes = aMaxBytes ? aMaxBytes : Dflt_Max_Bytes;
}

void Img_Get_Decode_Limits(ImgLimits *aOut) {
  aOut->mMaxPixels = wMaxPixels;
  aOut->mMaxBytes = wMaxBytes > SIZE_MAX ? SIZE_MAX : size_t(wMaxBytes);
}

int32_t Img_Check_Decode_Size(int64_t aWidth, int64_t aHeight, int32_t aBits) {
  if (aWidth < 1 || aHeight < 1 || aWidth > INT32_MAX || aHeight > INT32_MAX) return ImgErr_Invalid;
  if (aBits < 1 || aBits > 32) return ImgErr_Invalid;
  size_t px = 0, bytes = 0;
  uint64_t rowBits = uint64_t(aWidth) * uint64_t(aBits < 24 ? aBits : 32);
  uint64_t rowBytes = (rowBits + 31) / 32 * 4;
  if (!Chk_Mul_Size(size_t(aWidth), size_t(aHeight), &px) || px > wMaxPixels) return ImgErr_Memory;
  if (!Chk_Mul_Size(size_t(rowBytes), size_t(aHeight), &bytes) || bytes > wMaxBytes) return ImgErr_Memory;
  return 0;
}
