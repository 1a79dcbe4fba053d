// Pictures through files under Wine, for the picture test script:
//   pict_prog import FILE       imports FILE as a picture, draws it on a
//                               white canvas and prints its kind, bounds and
//                               the colours at its four quadrants' middles;
//   pict_prog export DIR        exports one sample picture (four coloured
//                               quadrants) as every type into DIR and prints
//                               each result;
//   pict_prog quality DIR       exports out75.jpg with the JPEG quality file
//                               of the user's application data holding 75;
//   pict_prog dialog -          imports the file chosen in the Open dialog
//                               and prints as import does ("dialog ok" /
//                               "dialog refused");
//   pict_prog hostile DIR       exports into a folder that does not exist,
//                               saves over existing files with a save the
//                               library refuses and with one it makes, and
//                               imports files that no reader takes;
//   pict_prog overfull DIR      exports a bitmap over an existing file of
//                               DIR while writes fail part-way (the script
//                               runs it with a file size limit): the export
//                               is refused and the previous file is kept.
// Exit code 0 when every step answered as expected.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "appdata.h"
#include "bug.h"
#include "grpict.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "imgbridge.h"
#include "pictio.h"
#include "testquads.h"

namespace {

constexpr int kW = 64, kH = 48;

std::wstring Wide(const char *s) {
  std::wstring w;
  while (*s) w += wchar_t(uint8_t(*s++));
  return w;
}

const UniChar *U(const std::wstring &w) { return reinterpret_cast<const UniChar *>(w.c_str()); }

struct Source : cGrphConvSource {
  Hdl GrphConv_Get_Doc_DIBMapHdl(Rect *aRect) override {
    *aRect = Rect{0, 0, kW, kH};
    return Test_Quads_DIB(kW, kH);
  }
  Hdl GrphConv_Get_Doc_PictHdl(Rect *aRect, bool aEnhanced) override {
    Rect r{0, 0, kW, kH};
    *aRect = r;
    if (aEnhanced) {
      Gr_Set_Port_Screen();
      if (Gr_Begin_EMF_Port(r, nullptr, true)) return nullptr;
      Test_Paint_Quads(kW, kH);
      return Gr_End_EMF_Port();
    }
    if (Gr_Begin_WMF_Port(r, false, nullptr)) return nullptr;
    Test_Paint_Quads(kW, kH);
    return Gr_End_WMF_Port(r);
  }
};

int wFailed = 0;
void Check(bool aOk, const char *aWhat) {
  if (!aOk) {
    ++wFailed;
    printf("FAILED: %s\n", aWhat);
  }
}

// Prints the import's answer and, for a picture, the colours it draws.
int Show(const char *aVerb, cPict *p, bool ok) {
  printf("%s %s kind %d bounds %d %d %d %d\n", aVerb, ok ? "ok" : "refused", p->mKind, p->mBounds.left,
         p->mBounds.top, p->mBounds.right, p->mBounds.bottom);
  fflush(stdout);
  if (!ok) {
    Disp_Obj(p);
    return 1;
  }
  // Drawn at its bounds on a white canvas.
  const int W = 200, H = 200;
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = W;
  bi.bmiHeader.biHeight = -H;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void *bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bmp);
  memset(bits, 0xFF, size_t(W * H * 4));
  Gr_Set_Port(nullptr, dc);
  Pict_Draw(p, p->mBounds);
  Gr_Release_Port();
  GdiFlush();
  auto at = [&](int x, int y) { return static_cast<uint32_t *>(bits)[y * W + x] & 0xFFFFFF; };
  int16_t w = p->mBounds.right - p->mBounds.left, h = p->mBounds.bottom - p->mBounds.top;
  printf("quadrants");
  for (int q = 0; q < 4; ++q) printf(" %06X", at(p->mBounds.left + w / 4 + (q % 2) * w / 2, p->mBounds.top + h / 4 + (q / 2) * h / 2));
  printf("\n");
  SelectObject(dc, old);
  DeleteObject(bmp);
  DeleteDC(dc);
  Disp_Obj(p);
  // The temporary file of the library's road is gone.
  UniChar tmp[1024];
  Img_Temp_Path(tmp, 1024);
  printf("temp %s\n", GetFileAttributesW(reinterpret_cast<const wchar_t *>(tmp)) == INVALID_FILE_ATTRIBUTES ? "gone" : "left");
  return 0;
}

int Import(const char *aPath) {
  cPict *p = Pict_New(nullptr);
  return Show("import", p, Pict_Import_Path(p, U(Wide(aPath))));
}

int Dialog() {
  cPict *p = Pict_New(nullptr);
  return Show("dialog", p, Pict_Import_File(p));
}

int Export(const char *aDir) {
  Source src;
  const char *names[] = {"out.bmp", "out.wmf", "out.emf", "out.jpg", "out.png", "out.tif", "out.pct", "out.gif"};
  for (const char *n : names) {
    std::string path = std::string(aDir) + "\\" + n;
    int16_t err = GrphConv_Export_To_Path(&src, GrphContent_Doc, U(Wide(path.c_str())), false);
    printf("%s %d\n", n, err);
    bool gif = strstr(n, ".gif") != nullptr;
    Check(gif ? err == GrphErr_Unknown : err == 0, n);
  }
  std::string gif = std::string(aDir) + "\\debug.gif";
  int16_t err = GrphConv_Export_To_Path(&src, GrphContent_Doc, U(Wide(gif.c_str())), true);
  printf("debug.gif %d\n", err);
  Check(err == 0, "gif in the debug mode");
  // The clipboard holds both the enhanced metafile and the DIB.
  Check(GrphConv_Export_To_Scrap(&src, GrphContent_Doc), "to the clipboard");
  OpenClipboard(nullptr);
  Check(IsClipboardFormatAvailable(CF_ENHMETAFILE) && IsClipboardFormatAvailable(CF_DIB), "both formats");
  CloseClipboard();
  return wFailed ? 1 : 0;
}

int Quality(const char *aDir) {
  AppData_Init_Dirs();
  ErrCd err = WRITE_AppData(nullptr, AppDir_User, 1, Img_JPEG_Quality_Number, nullptr, 0, "75", 2);
  Check(err == 0, "the quality file is written");
  Check(Img_JPEG_Quality() == 75, "the quality is read back");
  Source src;
  std::string path = std::string(aDir) + "\\out75.jpg";
  Check(GrphConv_Export_To_Path(&src, GrphContent_Doc, U(Wide(path.c_str())), false) == 0, "out75.jpg");
  DELETE_AppData(AppDir_User, 1, Img_JPEG_Quality_Number);
  Check(Img_JPEG_Quality() == 99, "99 once the file is gone");
  return wFailed ? 1 : 0;
}

std::string File_Text(const std::string &aPath) {
  std::string text;
  if (FILE *f = fopen(aPath.c_str(), "rb")) {
    for (int c; (c = fgetc(f)) != EOF;) text += char(c);
    fclose(f);
  }
  return text;
}

void Put_File(const std::string &aPath, const char *aText) {
  FILE *f = fopen(aPath.c_str(), "wb");
  fputs(aText, f);
  fclose(f);
}

// A library handle of a 4 x 2 24-bit picture; the program's own road.
int32_t Small_Handle() {
  const int32_t n = 40 + 12 * 2;
  Hdl dib = Hdl_New(n);
  memset(dib, 0x5A, size_t(n));
  BITMAPINFOHEADER bh{};
  bh.biSize = 40;
  bh.biWidth = 4;
  bh.biHeight = 2;
  bh.biPlanes = 1;
  bh.biBitCount = 24;
  memcpy(dib, &bh, sizeof bh);
  int32_t h = Img_Create_Handle(dib, false);
  Img_Free_DIB(dib);
  return h;
}

// Saving over an existing file: a save the library refuses (a handle it
// never made, a type it has no writer for) keeps the previous file, and one it
// makes replaces the file whole, leaving no scratch file behind.
void Save_Over_Existing(const std::string &aDir) {
  std::string png = aDir + "\\keep.png", gif = aDir + "\\keep.gif", tif = aDir + "\\keep.tif";
  Put_File(png, "the previous picture");
  Check(Img_Save_File(30000, U(Wide(png.c_str())), ImgType_PNG) < 0, "a handle the library never made is refused");
  Check(File_Text(png) == "the previous picture", "the refused save kept the previous file");
  int32_t h = Small_Handle();
  Check(h >= 0, "a handle of the small picture");
  Put_File(gif, "the previous GIF");
  Check(Img_Save_File(h, U(Wide(gif.c_str())), 9999) < 0, "a type the library has no writer for is refused");
  Check(File_Text(gif) == "the previous GIF", "the previous GIF is kept");
  Check(Img_Save_File(h, U(Wide(tif.c_str())), ImgType_TIFF) == 0, "a first TIFF");
  std::string first = File_Text(tif);
  Check(Img_Save_File(h, U(Wide(tif.c_str())), ImgType_TIFF) == 0, "the TIFF saved again");
  Check(!first.empty() && File_Text(tif) == first, "the TIFF is replaced, not given a second page");
  Img_Delete_Handle(h);
  std::string scratch = aDir + "\\TmpSFile.tsf";
  Check(GetFileAttributesA(scratch.c_str()) == INVALID_FILE_ATTRIBUTES, "no scratch file is left");
}

int Hostile(const char *aDir) {
  Source src;
  std::string missing = std::string(aDir) + "\\no such folder\\out.bmp";
  Check(GrphConv_Export_To_Path(&src, GrphContent_Doc, U(Wide(missing.c_str())), false) == GrphErr_Write,
        "a file that cannot be made is reported");
  std::string png = std::string(aDir) + "\\no such folder\\out.png";
  Check(GrphConv_Export_To_Path(&src, GrphContent_Doc, U(Wide(png.c_str())), false) < 0,
        "the library's error is answered");
  Save_Over_Existing(aDir);
  cPict *p = Pict_New(nullptr);
  std::string none = std::string(aDir) + "\\absent.png";
  Check(!Pict_Import_Path(p, U(Wide(none.c_str()))), "a file that cannot be opened");
  std::string junk = std::string(aDir) + "\\junk.bin";
  FILE *f = fopen(junk.c_str(), "wb");
  fputs("BM this is not a picture of any kind at all", f);
  fclose(f);
  Check(!Pict_Import_Path(p, U(Wide(junk.c_str()))), "a file no reader takes");
  Check(p->mKind == 0 && !p->mBits, "the picture is unchanged");
  Disp_Obj(p);
  return wFailed ? 1 : 0;
}

// Run where a file may not grow past a few KiB: the bitmap cannot be written
// whole, so the export fails, and the file it was to replace stays as it was.
int Overfull(const char *aDir) {
  Source src;
  std::string bmp = std::string(aDir) + "\\keep.bmp";
  Put_File(bmp, "the previous picture");
  const int16_t err = GrphConv_Export_To_Path(&src, GrphContent_Doc, U(Wide(bmp.c_str())), false);
  printf("overfull keep.bmp %d\n", err);
  Check(err == GrphErr_Write, "a bitmap that cannot be written whole is reported");
  Check(File_Text(bmp) == "the previous picture", "the previous file is kept");
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA((std::string(aDir) + "\\*").c_str(), &found);
  int files = 0;
  for (bool more = h != INVALID_HANDLE_VALUE; more; more = FindNextFileA(h, &found))
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++files;
  if (h != INVALID_HANDLE_VALUE) FindClose(h);
  Check(files == 1, "no scratch file is left");
  return wFailed ? 1 : 0;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 3) return 2;
  if (!strcmp(argv[1], "import")) return Import(argv[2]);
  if (!strcmp(argv[1], "dialog")) return Dialog();
  if (!strcmp(argv[1], "export")) return Export(argv[2]);
  if (!strcmp(argv[1], "hostile")) return Hostile(argv[2]);
  if (!strcmp(argv[1], "quality")) return Quality(argv[2]);
  if (!strcmp(argv[1], "overfull")) return Overfull(argv[2]);
  return 2;
}
