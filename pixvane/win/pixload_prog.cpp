// The program's view of pixvane.dll: loads the library by name, binds the
// seven functions the program uses by their ordinals, and runs the picture
// import and export road: decode an open BMP file into a handle, save the
// handle as a BMP into an open file and by name, make a handle from a
// packed DIB in global memory, save as PNG and JPEG at a set quality and
// decode those files again, reduce colours, delete the handles. Exit code 0
// when every check holds.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <vector>

#include "imgerr.h"

namespace {

typedef int32_t(__cdecl *DeleteFn)(int32_t);
typedef int32_t(__cdecl *SaveFn)(int32_t, const char *, int32_t);
typedef int32_t(__cdecl *DecodeFdFn)(intptr_t, int32_t, int32_t);
typedef int32_t(__cdecl *CreateFn)(const void *);
typedef int32_t(__cdecl *QualityFn)(int32_t);
typedef int32_t(__cdecl *SaveFdFn)(int32_t, intptr_t, int32_t);
typedef int32_t(__cdecl *OctreeFn)(int32_t, int32_t, int32_t, int32_t);
typedef intptr_t(__cdecl *InfoFn)(int32_t, int32_t *, int32_t *, int32_t *);
typedef int32_t(__cdecl *PathFn)(const char *);

int wPassed, wFailed;

void Check(bool aOk, const char *aWhat) {
  ++(aOk ? wPassed : wFailed);
  if (!aOk) printf("FAILED: %s\n", aWhat);
}

void Put32(std::vector<uint8_t> &b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}

// A 5 x 3 24-bit BMP file with distinct pixels.
std::vector<uint8_t> Sample_Bmp() {
  const uint32_t rowBytes = 16, off = 54;
  std::vector<uint8_t> b(off + rowBytes * 3, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, uint32_t(b.size()));
  Put32(b, 10, off);
  Put32(b, 14, 40);
  Put32(b, 18, 5);
  Put32(b, 22, 3);
  b[26] = 1;
  b[28] = 24;
  Put32(b, 34, rowBytes * 3);
  for (uint32_t i = 0; i < 15 * 3; ++i) b[off + (i / 15) * rowBytes + i % 15] = uint8_t(i * 5 + 1);
  return b;
}

std::vector<uint8_t> Read_All(const char *aPath) {
  std::vector<uint8_t> out;
  FILE *f = fopen(aPath, "rb");
  if (!f) return out;
  int c;
  while ((c = fgetc(f)) != EOF) out.push_back(uint8_t(c));
  fclose(f);
  return out;
}

// The pixels (rows bottom-up, padded) of a handle's locked bitmap; empty
// when it is not a 5 x 3 24-bit bitmap.
std::vector<uint8_t> Handle_Rows(InfoFn aInfo, int32_t aHdl) {
  int32_t w = 0, h = 0, bits = 0;
  intptr_t mem = aInfo(aHdl, &w, &h, &bits);
  std::vector<uint8_t> rows;
  if (mem <= 0 || w != 5 || h != 3 || bits != 24) return rows;
  const uint8_t *dib = static_cast<const uint8_t *>(GlobalLock(reinterpret_cast<HGLOBAL>(mem)));
  if (dib) rows.assign(dib + 40, dib + 40 + 16 * 3);
  GlobalUnlock(reinterpret_cast<HGLOBAL>(mem));
  return rows;
}

int Max_Diff(const std::vector<uint8_t> &a, const std::vector<uint8_t> &b) {
  int worst = a.size() == b.size() ? 0 : 256;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
  return worst;
}

// The PNG and JPEG road: save by name with the type from the ending, read
// the file back through an open file or by name.
void Codec_Road(HMODULE aLib, int32_t aHdl, SaveFn aSave, DecodeFdFn aDecodeFd, QualityFn aQuality,
                DeleteFn aDel, const std::vector<uint8_t> &aBmp, const char *aDir) {
  auto info = reinterpret_cast<InfoFn>(reinterpret_cast<void *>(GetProcAddress(aLib, "IMG_bitmap_info")));
  auto byName = reinterpret_cast<PathFn>(reinterpret_cast<void *>(GetProcAddress(aLib, "IMG_decompress_bitmap")));
  auto type = reinterpret_cast<PathFn>(reinterpret_cast<void *>(GetProcAddress(aLib, "IMGLOW_get_filetype")));
  if (!info || !byName || !type) return Check(false, "the decode and file-type exports bind by name");
  std::vector<uint8_t> want(aBmp.begin() + 54, aBmp.end());
  char png[MAX_PATH], jpg[MAX_PATH];
  snprintf(png, MAX_PATH, "%spixload_%lu.png", aDir, GetCurrentProcessId());
  snprintf(jpg, MAX_PATH, "%spixload_%lu.jpg", aDir, GetCurrentProcessId());

  Check(aSave(aHdl, png, -1) == 0 && type(png) == 43, "a handle saved as PNG is detected as PNG");
  HANDLE f = CreateFileA(png, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  int32_t h = aDecodeFd(reinterpret_cast<intptr_t>(f), 0, 0);
  CloseHandle(f);
  Check(h >= 0 && Handle_Rows(info, h) == want, "the PNG decodes from an open file to the same pixels");
  aDel(h);

  Check(aQuality(100) == 0 && aSave(aHdl, jpg, 13) == 0 && type(jpg) == 13, "a handle saved as JPEG at quality 100");
  h = byName(jpg);
  std::vector<uint8_t> got = Handle_Rows(info, h);
  int diff = Max_Diff(got, want);
  if (diff > 24) printf("JPEG differs by %d\n", diff);
  Check(h >= 0 && diff <= 24, "the JPEG decodes by name close to the original");
  aDel(h);
  DeleteFileA(png);
  DeleteFileA(jpg);
}

// Handles from device-dependent bitmaps: a 16-bit bitmap becomes a 24-bit
// handle with its colours; with a decode size limit in force the handle is
// squeezed and the fetch writes nothing past it.
void Ddb_Road(HMODULE aLib, DeleteFn aDel) {
  typedef int32_t(__cdecl * DdbFn)(HBITMAP, HPALETTE);
  typedef int32_t(__cdecl * SizeFn)(int32_t, int32_t);
  auto ddb = reinterpret_cast<DdbFn>(reinterpret_cast<void *>(GetProcAddress(aLib, "IMG_create_handle_ddb")));
  auto squeeze = reinterpret_cast<SizeFn>(reinterpret_cast<void *>(GetProcAddress(aLib, "IMGLOW_set_decompsize")));
  auto info = reinterpret_cast<InfoFn>(reinterpret_cast<void *>(GetProcAddress(aLib, "IMG_bitmap_info")));
  if (!ddb || !squeeze || !info) return Check(false, "the bitmap exports bind by name");
  // 10 x 6 pixels of 5-5-5: red in the left half, blue in the right.
  uint16_t px[10 * 6];
  for (int i = 0; i < 60; ++i) px[i] = i % 10 < 5 ? 0x7C00 : 0x001F;
  HBITMAP bmp = CreateBitmap(10, 6, 1, 16, px);
  int32_t h = ddb(bmp, nullptr);
  int32_t w = 0, ht = 0, bits = 0;
  intptr_t mem = h >= 0 ? info(h, &w, &ht, &bits) : -1;
  Check(mem > 0 && w == 10 && ht == 6 && bits == 24, "a 16-bit bitmap gives a 24-bit handle");
  const uint8_t *dib = mem > 0 ? static_cast<const uint8_t *>(GlobalLock(reinterpret_cast<HGLOBAL>(mem))) : nullptr;
  Check(dib && dib[40 + 2] > 200 && dib[40] < 50 && dib[40 + 27] > 200 && dib[40 + 29] < 50,
        "the handle keeps the bitmap's colours");
  if (dib) GlobalUnlock(reinterpret_cast<HGLOBAL>(mem));
  aDel(h);
  squeeze(4, 2);
  h = ddb(bmp, nullptr);
  squeeze(0, 0);
  mem = h >= 0 ? info(h, &w, &ht, &bits) : -1;
  Check(mem > 0 && w == 4 && ht == 2 && bits == 24, "a size limit squeezes the handle");
  aDel(h);
  Check(ddb(nullptr, nullptr) == ImgErr_No_Bitmap, "no bitmap answers -8");
  DeleteObject(bmp);
}

}  // namespace

int main() {
  HMODULE lib = LoadLibraryA("pixvane.dll");
  if (!lib) {
    printf("FAILED: pixvane.dll does not load (%lu)\n", GetLastError());
    return 1;
  }
  auto bind = [&](int aOrd) { return reinterpret_cast<void *>(GetProcAddress(lib, MAKEINTRESOURCEA(aOrd))); };
  auto del = reinterpret_cast<DeleteFn>(bind(4));
  auto save = reinterpret_cast<SaveFn>(bind(11));
  auto decodeFd = reinterpret_cast<DecodeFdFn>(bind(12));
  auto create = reinterpret_cast<CreateFn>(bind(13));
  auto quality = reinterpret_cast<QualityFn>(bind(40));
  auto saveFd = reinterpret_cast<SaveFdFn>(bind(43));
  auto octree = reinterpret_cast<OctreeFn>(bind(64));
  Check(del && save && decodeFd && create && quality && saveFd && octree, "all seven ordinals bind");
  if (wFailed) return 1;
  Check(reinterpret_cast<void *>(GetProcAddress(lib, "IMG_create_handle")) == reinterpret_cast<void *>(create),
        "ordinal 13 is IMG_create_handle");

  char dir[MAX_PATH], in[MAX_PATH], out[MAX_PATH], named[MAX_PATH];
  GetTempPathA(MAX_PATH, dir);
  snprintf(in, MAX_PATH, "%spixload_%lu_in.bmp", dir, GetCurrentProcessId());
  snprintf(out, MAX_PATH, "%spixload_%lu_out.bmp", dir, GetCurrentProcessId());
  snprintf(named, MAX_PATH, "%spixload_%lu_named.bmp", dir, GetCurrentProcessId());
  std::vector<uint8_t> bmp = Sample_Bmp();
  FILE *f = fopen(in, "wb");
  fwrite(bmp.data(), 1, bmp.size(), f);
  fclose(f);

  HANDLE hin = CreateFileA(in, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  int32_t h = decodeFd(reinterpret_cast<intptr_t>(hin), 0, 0);
  CloseHandle(hin);
  Check(h == 0, "the first handle decoded from an open file is 0");

  HANDLE hout = CreateFileA(out, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  Check(saveFd(h, reinterpret_cast<intptr_t>(hout), 1) == 0, "save into an open file as type 1");
  CloseHandle(hout);
  Check(Read_All(out) == bmp, "the saved BMP equals the one decoded");
  Check(save(h, named, -1) == 0 && Read_All(named) == bmp, "save by name, type from the ending");
  Check(save(h, "x.unknown", -1) == ImgErr_Type, "an unknown ending answers -7");

  // The bitmap's global block, handed out pointer-sized, can be locked.
  auto info = reinterpret_cast<InfoFn>(reinterpret_cast<void *>(GetProcAddress(lib, "IMG_bitmap_info")));
  int32_t w = 0, ht = 0, bits = 0;
  intptr_t mem = info ? info(h, &w, &ht, &bits) : -1;
  Check(mem > 0 && w == 5 && ht == 3 && bits == 24, "IMG_bitmap_info answers the block and the size");
  const uint8_t *dib = mem > 0 ? static_cast<const uint8_t *>(GlobalLock(reinterpret_cast<HGLOBAL>(mem))) : nullptr;
  Check(dib && memcmp(dib, bmp.data() + 14, 12) == 0 && memcmp(dib + 40, bmp.data() + 54, 15) == 0,
        "the locked block holds the header and the rows");
  if (dib) GlobalUnlock(reinterpret_cast<HGLOBAL>(mem));

  HGLOBAL g = GlobalAlloc(GHND, bmp.size() - 14);
  void *p = GlobalLock(g);
  memcpy(p, bmp.data() + 14, bmp.size() - 14);
  int32_t h2 = create(p);
  GlobalUnlock(g);
  GlobalFree(g);
  Check(h2 == 1, "a packed DIB in global memory becomes handle 1");
  Check(quality(150) == 0, "the JPEG quality is taken");
  Codec_Road(lib, h2, save, decodeFd, quality, del, bmp, dir);
  Ddb_Road(lib, del);
  int32_t colours = octree(h2, 8, 0, 256);
  intptr_t reduced = info ? info(h2, &w, &ht, &bits) : -1;
  Check(colours >= 1 && colours <= 15 && reduced > 0 && bits == 8, "the octree reduces 15 colours to 8 bits");
  Check(octree(77, 8, 0, 256) == ImgErr_Handle, "the octree checks the handle");

  Check(del(h) == 0 && del(h2) == 0, "both handles deleted");
  Check(del(h) == ImgErr_Handle, "a deleted handle answers -13");
  DeleteFileA(in);
  DeleteFileA(out);
  DeleteFileA(named);
  FreeLibrary(lib);
  printf("%d passed, %d failed\n", wPassed, wFailed);
  return wFailed ? 1 : 0;
}
