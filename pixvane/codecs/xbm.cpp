// X bitmap reading and writing, and the line reader of the text formats.
//
// The reader takes the first two "#define" lines as the width and the
// height, passes over any further ones, then wants the "static" line of a
// "char" (bytes) or "short" (16-bit words, low byte leftmost) array. The
// values may begin after the '{' of that line or on the lines after it, and
// line ends may fall anywhere between them; each must be "0x" and at most 2
// (bytes) or 4 (words) hexadecimal digits. Every value is bit-reversed and
// inverted into the library's rows, where the leftmost pixel is the high
// bit and 1 is white. A text too short for the values the size calls for is
// refused before the header goes out.
#include "xbm.h"

#include <cstring>
#include <initializer_list>

#include "bmp.h"
#include "codecio.h"
#include "imgerr.h"

namespace {

constexpr size_t Xbm_Max_Line = 10000 + 4096;
constexpr int Xbm_Per_Line = 12;

bool Xbm_Blank(int c) { return c == ' ' || c == '\t'; }

// A byte of the text, bit-reversed and inverted (or the other way).
uint8_t Xbm_Flip(uint32_t aV) {
  uint8_t v = uint8_t(~aV), r = 0;
  for (int i = 0; i < 8; ++i) r = uint8_t(r | (((v >> i) & 1) << (7 - i)));
  return r;
}

bool Xbm_Is_Blank_Line(const XbmLines &aL) {
  for (size_t i = 0; i < aL.Len(); ++i)
    if (!Xbm_Blank(aL.Text()[i]) && aL.Text()[i] != '\r') return false;
  return true;
}

// The number of a "#define name number" line.
int32_t Xbm_Define_Value(const XbmLines &aL, int32_t *aOut) {
  const char *t = aL.Text();
  size_t n = aL.Len(), p = 0;
  Xbm_Take_Word(t, n, &p, "#define");
  Xbm_Skip_Blanks(t, n, &p);
  while (p < n && !Xbm_Blank(t[p])) ++p;   // the name
  return Xbm_Parse_Number(t, n, &p, aOut) ? 0 : ImgErr_Invalid;
}

struct XbmIn {
  int32_t mWidth = 0, mHeight = 0;
  bool mWords = false;
  size_t mValuesAt = 0;   // where the values begin on the "static" line (its length: on the next)
  ImgHeader mOut;
  uint8_t mBlock[Dib_Hdr_Block] = {};
};

// The two sizes and the array's declaration.
int32_t Xbm_Read_Header(XbmLines &aL, XbmIn *aIn) {
  int defines = 0;
  for (;;) {
    int32_t r = aL.Next();
    if (r <= 0) return r < 0 ? r : ImgErr_Invalid;
    if (Xbm_Is_Blank_Line(aL)) continue;
    const char *t = aL.Text();
    size_t n = aL.Len(), p = 0;
    if (Xbm_Take_Word(t, n, &p, "#define")) {
      if (defines < 2 && (r = Xbm_Define_Value(aL, defines ? &aIn->mHeight : &aIn->mWidth)) < 0) return r;
      ++defines;
      continue;
    }
    if (defines < 2 || !Xbm_Take_Word(t, n, &p, "static")) return ImgErr_Invalid;
    for (const char *skip : {"const", "unsigned"}) {
      Xbm_Skip_Blanks(t, n, &p);
      Xbm_Take_Word(t, n, &p, skip);
    }
    Xbm_Skip_Blanks(t, n, &p);
    aIn->mWords = Xbm_Take_Word(t, n, &p, "short");
    if (!aIn->mWords && !Xbm_Take_Word(t, n, &p, "char")) return ImgErr_Invalid;
    const char *brace = static_cast<const char *>(memchr(t + p, '{', n - p));
    aIn->mValuesAt = brace ? size_t(brace - t) + 1 : n;
    return 0;
  }
}

// The values: the rest of the "static" line, then the text after it.
struct XbmValues {
  XbmLines *mL;
  size_t mPos;

  int Get() { return mPos < mL->Len() ? uint8_t(mL->Text()[mPos++]) : mL->Input().Get(); }
  static bool Separator(int c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  // The next "0x" value of at most aDigits digits, or ImgErr_Invalid.
  int32_t Next(int aDigits, uint32_t *aOut) {
    int c = Get();
    while (Separator(c)) c = Get();
    if (c != '0' || ((c = Get()) != 'x' && c != 'X')) return ImgErr_Invalid;
    uint32_t v = 0;
    int n = 0;
    for (c = Get(); Xbm_Hex_Digit(c) >= 0; c = Get(), ++n) v = v * 16 + uint32_t(Xbm_Hex_Digit(c));
    if (n < 1 || n > aDigits || !(Separator(c) || c == '}' || c < 0)) return ImgErr_Invalid;
    *aOut = v;
    return 0;
  }
};

int32_t Xbm_Read_Rows(const XbmIn &aIn, XbmValues &aV, ImgRowFn aRow, void *aCtx) {
  size_t bytes = size_t(aIn.mWidth + 7) / 8, outBytes = size_t(img_bytes_per_row(aIn.mWidth, 1));
  return Img_Deliver_Rows(aIn.mHeight, outBytes, aRow, aCtx, [&](int32_t, uint8_t *aOut) {
    for (size_t i = 0; i < bytes; i += aIn.mWords ? 2 : 1) {
      uint32_t v = 0;
      int32_t r = aV.Next(aIn.mWords ? 4 : 2, &v);
      if (r < 0) return r;
      aOut[i] = Xbm_Flip(v & 0xFF);
      // An odd count of bytes leaves room in the padded row for the word's second.
      if (aIn.mWords) aOut[i + 1] = Xbm_Flip(v >> 8);
    }
    memset(aOut + bytes, 0, outBytes - bytes);
    return int32_t(0);
  });
}

}  // namespace

int32_t XbmLines::Next() {
  if (!mBuf.Data() && !mBuf.Alloc(256)) return ImgErr_Memory;
  mLen = 0;
  int c = mIn.Get();
  if (c < 0) return 0;
  for (; c >= 0 && c != '\n'; c = mIn.Get()) {
    if (mLen + 1 >= mBuf.Size()) {
      if (mBuf.Size() > mMax) return ImgErr_Invalid;
      ImgBuf more;
      if (!more.Alloc(2 * mBuf.Size())) return ImgErr_Memory;
      memcpy(more.Data(), mBuf.Data(), mLen);
      mBuf.Swap(more);
    }
    mBuf.Data()[mLen++] = uint8_t(c);
  }
  mBuf.Data()[mLen] = 0;
  return 1;
}

int32_t XbmLines::Next_Content() {
  for (;;) {
    int32_t r = Next();
    if (r <= 0) return r;
    size_t p = 0;
    Xbm_Skip_Blanks(Text(), mLen, &p);
    if (p < mLen && Text()[p] != '\r' && !Xbm_Take_Word(Text(), mLen, &p, "/*")) return 1;
  }
}

void Xbm_Skip_Blanks(const char *aText, size_t aLen, size_t *aPos) {
  while (*aPos < aLen && Xbm_Blank(aText[*aPos])) ++*aPos;
}

bool Xbm_Parse_Number(const char *aText, size_t aLen, size_t *aPos, int32_t *aOut) {
  Xbm_Skip_Blanks(aText, aLen, aPos);
  int64_t v = 0;
  size_t start = *aPos;
  for (; *aPos < aLen && aText[*aPos] >= '0' && aText[*aPos] <= '9'; ++*aPos) {
    v = v * 10 + (aText[*aPos] - '0');
    if (v > INT32_MAX) return false;
  }
  *aOut = int32_t(v);
  return *aPos > start;
}

int Xbm_Hex_Digit(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Xbm_Take_Word(const char *aText, size_t aLen, size_t *aPos, const char *aWord) {
  size_t n = strlen(aWord);
  if (aLen - *aPos < n || memcmp(aText + *aPos, aWord, n) != 0) return false;
  *aPos += n;
  return true;
}

int32_t img_xbm_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  int32_t r = Img_Reader_Start(aStart, aFd);
  if (r < 0) return r;
  XbmLines lines(aFd, Xbm_Max_Line);
  XbmIn in;
  r = Xbm_Read_Header(lines, &in);
  if (r < 0 || (r = Img_Check_Decode_Size(in.mWidth, in.mHeight, 1)) < 0) return r;
  // Each value takes at least three characters and a separator.
  uint64_t bytes = uint64_t(in.mWidth + 7) / 8, values = in.mWords ? (bytes + 1) / 2 : bytes;
  uint64_t least = 4 * values * uint64_t(in.mHeight) - 1;
  int64_t at = lines.Input().Tell() - int64_t(lines.Len() - in.mValuesAt) - 1;
  if (!Img_Data_Holds(aFd, at, least)) return ImgErr_Invalid;
  in.mOut.mWidth = in.mWidth;
  in.mOut.mHeight = in.mHeight;
  in.mOut.mBits = 1;
  Img_Grey_Palette(&in.mOut);
  Img_Header_To_Dib(in.mOut, in.mBlock);
  if ((r = aHdr(in.mBlock, aCtx)) < 0) return r;
  XbmValues v{&lines, in.mValuesAt};
  return Xbm_Read_Rows(in, v, aRow, aCtx);
}

// ---- writer -----------------------------------------------------------------

int32_t img_xbm_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  DibWriteGeom g;
  int32_t r = Dib_Writer_Geometry(aHdr, &g);
  if (r < 0) return r;
  if (g.mHdr.mBits != 1) return ImgErr_Depth;
  char text[160];
  int32_t n = img_sprintf(text, sizeof text, "#define untitled_width %d\n#define untitled_height %d\n"
                          "static char untitled_bits[] = {\n", int(g.mHdr.mWidth), int(g.mHdr.mHeight));
  if (n < 0) return ImgErr_Invalid;
  if ((r = Img_Write_All(aFd, text, n)) < 0) return r;
  size_t bytes = size_t(g.mHdr.mWidth + 7) / 8;
  uint64_t total = uint64_t(bytes) * uint64_t(g.mHdr.mHeight), i = 0;
  // Twelve values a line; the lines go out in blocks.
  ImgBuf row, out;
  size_t cap = 65536;
  if (!row.Alloc(size_t(g.mRowBytes)) || !out.Alloc(cap)) return ImgErr_Memory;
  size_t o = 0;
  static const char kHex[] = "0123456789abcdef";
  for (int32_t y = 0; y < g.mHdr.mHeight; ++y) {
    if ((r = aSrc(aCtx, row.Data(), y, g.mRowBytes)) < 0) return r;
    for (size_t k = 0; k < bytes; ++k, ++i) {
      uint8_t b = Xbm_Flip(row.Data()[k]);
      char *p = reinterpret_cast<char *>(out.Data()) + o;
      size_t len = 0;
      if (i % Xbm_Per_Line == 0) memcpy(p, "    ", 4), len = 4;
      p[len++] = '0';
      p[len++] = 'x';
      p[len++] = kHex[b >> 4];
      p[len++] = kHex[b & 15];
      const char *end = i + 1 == total ? "};\n" : i % Xbm_Per_Line == Xbm_Per_Line - 1 ? ",\n" : ", ";
      memcpy(p + len, end, strlen(end));
      o += len + strlen(end);
      if (o + 64 > cap || i + 1 == total) {
        if ((r = Img_Write_All(aFd, out.Data(), int32_t(o))) < 0) return r;
        o = 0;
      }
    }
  }
  return 0;
}
