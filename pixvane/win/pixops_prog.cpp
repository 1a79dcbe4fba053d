// pixvane.dll's image operations and its LZW plug-in as a caller sees them:
// loads the library by name, binds the dithers and depth conversions by
// their ordinals and the transforms by name, runs each on a handle, saves
// GIF files (types 4 and 44) and a PICT file and reads them back. Run
// beside tarrowin.dll the GIF files are written; run with the argument
// "noplug" from a folder without it, the GIF writers answer -23. Exit code
// 0 when every check holds.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "imgerr.h"

namespace {

typedef int32_t(__cdecl *HdlFn)(int32_t);
typedef int32_t(__cdecl *Hdl2Fn)(int32_t, int32_t);
typedef int32_t(__cdecl *Hdl3Fn)(int32_t, int32_t, int32_t);
typedef int32_t(__cdecl *CreateFn)(const void *);
typedef int32_t(__cdecl *SaveFn)(int32_t, const char *, int32_t);
typedef intptr_t(__cdecl *InfoFn)(int32_t, int32_t *, int32_t *, int32_t *);

int wPassed, wFailed;
HMODULE wLib;

void Check(bool aOk, const char *aWhat) {
  ++(aOk ? wPassed : wFailed);
  if (!aOk) printf("FAILED: %s\n", aWhat);
}

template <typename Fn>
Fn Bind(const char *aName) {
  return reinterpret_cast<Fn>(reinterpret_cast<void *>(GetProcAddress(wLib, aName)));
}

void Put32(std::vector<uint8_t> &b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// A 12 x 8 BMP file of aBits (8 with a gray table, or 24), a gradient.
std::vector<uint8_t> Sample_Bmp(int aBits) {
  uint32_t table = aBits == 8 ? 1024 : 0, rb = aBits == 8 ? 12 : 36, off = 54 + table;
  std::vector<uint8_t> b(off + rb * 8, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, uint32_t(b.size()));
  Put32(b, 10, off);
  Put32(b, 14, 40);
  Put32(b, 18, 12);
  Put32(b, 22, 8);
  b[26] = 1;
  b[28] = uint8_t(aBits);
  for (uint32_t i = 0; i < table / 4; ++i) b[54 + 4 * i] = b[55 + 4 * i] = b[56 + 4 * i] = uint8_t(i);
  for (uint32_t i = 0; i < rb * 8; ++i) b[off + i] = uint8_t(i * 3);
  return b;
}

// A handle from a BMP file copied into a global block, as callers hand
// images over.
int32_t Create_From(CreateFn aCreate, const std::vector<uint8_t> &aBmp) {
  HGLOBAL g = GlobalAlloc(GHND, aBmp.size());
  void *p = g ? GlobalLock(g) : nullptr;
  if (!p) return ImgErr_Memory;
  memcpy(p, aBmp.data(), aBmp.size());
  int32_t h = aCreate(p);
  GlobalUnlock(g);
  GlobalFree(g);
  return h;
}

// Width, height and depth of a handle's bitmap.
bool Shape(int32_t aHdl, int32_t aW, int32_t aH, int32_t aBits) {
  auto info = Bind<InfoFn>("IMG_bitmap_info");
  int32_t w = 0, h = 0, bits = 0;
  return info && info(aHdl, &w, &h, &bits) > 0 && w == aW && h == aH && bits == aBits;
}

void Operations(CreateFn aCreate, HdlFn aDelete) {
  struct Ordinal {
    int mOrd;
    const char *mName;
    int mBits;   // the result's depth from a 24-bit image
  } const kOrdinals[] = {
      {28, "IMG_bayer_mono", 1},      {29, "IMG_halftone_mono", 1},   {30, "IMG_diffusion_mono", 1},
      {31, "IMG_bayer_color", 4},     {32, "IMG_diffusion_color", 4}, {33, "IMG_popularity_color", 8},
      {34, "IMG_color_gray", 8},      {35, "IMG_mediancut_color", 8},
  };
  std::vector<uint8_t> bmp = Sample_Bmp(24);
  for (const Ordinal &o : kOrdinals) {
    auto fn = reinterpret_cast<HdlFn>(reinterpret_cast<void *>(GetProcAddress(wLib, MAKEINTRESOURCEA(o.mOrd))));
    Check(fn && reinterpret_cast<void *>(fn) == reinterpret_cast<void *>(GetProcAddress(wLib, o.mName)), o.mName);
    int32_t h = Create_From(aCreate, bmp);
    Check(fn && fn(h) == 0 && Shape(h, 12, 8, o.mBits), o.mName);
    aDelete(h);
  }
  std::vector<uint8_t> gray = Sample_Bmp(8);
  auto p24 = reinterpret_cast<HdlFn>(reinterpret_cast<void *>(GetProcAddress(wLib, MAKEINTRESOURCEA(47))));
  auto p8 = reinterpret_cast<HdlFn>(reinterpret_cast<void *>(GetProcAddress(wLib, MAKEINTRESOURCEA(46))));
  int32_t h = Create_From(aCreate, gray);
  Check(p24 && p24(h) == 0 && Shape(h, 12, 8, 24), "ordinal 47 promotes to 24 bits");
  Check(p8 && p8(h) == ImgErr_Type, "ordinal 46 refuses a 24-bit image");
  auto rotate = Bind<Hdl2Fn>("IMG_rotate_bitmap");
  auto resize = Bind<Hdl3Fn>("IMG_resize_bitmap_interp");
  auto sharpen = Bind<Hdl2Fn>("IMG_sharpen_bitmap");
  auto flip = Bind<HdlFn>("IMG_flip_bitmapx");
  Check(rotate && rotate(h, 90) == 0 && Shape(h, 8, 12, 24), "a quarter turn by name");
  Check(resize && resize(h, 4, 6) == 0 && Shape(h, 4, 6, 24), "an interpolated resize by name");
  Check(sharpen && sharpen(h, 40) == 0 && flip && flip(h) == 0, "sharpen and mirror by name");
  Check(rotate && rotate(77, 90) == ImgErr_Handle, "a bad handle answers -13");
  aDelete(h);
}

void Gif_Files(CreateFn aCreate, HdlFn aDelete, bool aPlugin) {
  auto save = Bind<SaveFn>("IMG_save_bitmap");
  std::vector<uint8_t> gray = Sample_Bmp(8);
  int32_t h = Create_From(aCreate, gray);
  char dir[MAX_PATH], path[MAX_PATH];
  GetTempPathA(MAX_PATH, dir);
  for (int32_t type : {4, 44}) {
    snprintf(path, MAX_PATH, "%spixops_%lu_%d.gif", dir, GetCurrentProcessId(), type);
    int32_t r = save ? save(h, path, type) : -999;
    if (aPlugin) {
      FILE *f = fopen(path, "rb");
      char sig[6] = {};
      bool ok = f && fread(sig, 1, 6, f) == 6 && memcmp(sig, "GIF89a", 6) == 0;
      if (f) fclose(f);
      Check(r == 0 && ok, "a GIF file written through tarrowin.dll");
      auto decode = Bind<CreateFn>("IMG_decompress_bitmap");
      auto pages = Bind<CreateFn>("IMGLOW_get_pages");
      int32_t back = decode ? decode(path) : -999;
      Check(back >= 0 && Shape(back, 12, 8, 8), "the GIF file decodes by name to the same size");
      Check(pages && pages(path) == 1, "its pages are counted");
      aDelete(back);
    } else {
      Check(r == ImgErr_No_Lzw && GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES,
            "without tarrowin.dll the GIF writers answer -23 and leave no file");
    }
    DeleteFileA(path);
  }
  aDelete(h);
}

// A PICT file by name (type from the ending) and read back.
void Pict_File(CreateFn aCreate, HdlFn aDelete) {
  auto save = Bind<SaveFn>("IMG_save_bitmap");
  auto decode = Bind<CreateFn>("IMG_decompress_bitmap");
  auto type = Bind<CreateFn>("IMGLOW_get_filetype");
  std::vector<uint8_t> bmp = Sample_Bmp(24);
  int32_t h = Create_From(aCreate, bmp);
  char dir[MAX_PATH], path[MAX_PATH];
  GetTempPathA(MAX_PATH, dir);
  snprintf(path, MAX_PATH, "%spixops_%lu.pct", dir, GetCurrentProcessId());
  Check(save && save(h, path, -1) == 0 && type && type(path) == 15, "a PICT file saved by its ending");
  int32_t back = decode ? decode(path) : -999;
  Check(back >= 0 && Shape(back, 12, 8, 24), "the PICT file decodes to the same size");
  aDelete(back);
  aDelete(h);
  DeleteFileA(path);
}

// The clipboard's bitmap written to a BMP file as it stands: the decode
// settings of the process (here a reduction to 8 bits) do not apply.
void Clipboard_File() {
  auto reduce = Bind<HdlFn>("IMGLOW_set_decomp_reduction");
  auto saveClip = reinterpret_cast<int32_t(__cdecl *)(const char *, HWND)>(
      reinterpret_cast<void *>(GetProcAddress(wLib, "IMG_save_clipboard")));
  std::vector<uint8_t> bmp = Sample_Bmp(24);
  HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, bmp.size() - 14);
  void *p = g ? GlobalLock(g) : nullptr;
  if (!reduce || !saveClip || !p) {
    Check(false, "the clipboard exports bind");
    return;
  }
  memcpy(p, bmp.data() + 14, bmp.size() - 14);
  GlobalUnlock(g);
  bool put = OpenClipboard(nullptr) && EmptyClipboard() && SetClipboardData(CF_DIB, g);
  CloseClipboard();
  Check(put, "a bitmap is on the clipboard");
  char dir[MAX_PATH], path[MAX_PATH];
  GetTempPathA(MAX_PATH, dir);
  snprintf(path, MAX_PATH, "%spixops_%lu.bmp", dir, GetCurrentProcessId());
  reduce(8);
  Check(saveClip(path, nullptr) == 1, "the clipboard is saved");
  reduce(0);
  std::vector<uint8_t> got(bmp.size() + 2048, 0);
  HANDLE f = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  DWORD n = 0;
  if (f != INVALID_HANDLE_VALUE) {
    ReadFile(f, got.data(), DWORD(got.size()), &n, nullptr);
    CloseHandle(f);
  }
  got.resize(n);
  if (n > 28) printf("clipboard file: %lu bytes, %u bits\n", static_cast<unsigned long>(n), unsigned(got[28]));
  Check(n == bmp.size() && got[28] == 24 && memcmp(got.data() + 54, bmp.data() + 54, bmp.size() - 54) == 0,
        "the clipboard's 24-bit bitmap is saved with its own pixels");
  DeleteFileA(path);
}

}  // namespace

int main(int argc, char **argv) {
  bool plugin = !(argc > 1 && strcmp(argv[1], "noplug") == 0);
  wLib = LoadLibraryA("pixvane.dll");
  if (!wLib) {
    printf("FAILED: pixvane.dll does not load (%lu)\n", GetLastError());
    return 1;
  }
  HMODULE lzw = GetModuleHandleA("tarrowin.dll");
  Check(!lzw, "the plug-in is not loaded before it is needed");
  auto create = reinterpret_cast<CreateFn>(reinterpret_cast<void *>(GetProcAddress(wLib, MAKEINTRESOURCEA(13))));
  auto del = reinterpret_cast<HdlFn>(reinterpret_cast<void *>(GetProcAddress(wLib, MAKEINTRESOURCEA(4))));
  if (!create || !del) {
    printf("FAILED: ordinals 13 and 4 do not bind\n");
    return 1;
  }
  Operations(create, del);
  Gif_Files(create, del, plugin);
  Pict_File(create, del);
  Clipboard_File();
  Check((GetModuleHandleA("tarrowin.dll") != nullptr) == plugin, "the plug-in is loaded exactly when present");
  auto wep = Bind<HdlFn>("WEP");
  Check(wep && wep(0) == 1 && !GetModuleHandleA("tarrowin.dll"), "WEP releases the plug-in");
  FreeLibrary(wLib);
  printf("%d passed, %d failed\n", wPassed, wFailed);
  return wFailed ? 1 : 0;
}
