// X pixmap reading and writing.
//
// A key is the first k characters after a colour line's quote, blanks
// included, with k at most 32. Of a colour's values "c" wins over "g" (or
// "g4"), "g" over "m"; "s" is a name only. A colour that is neither a
// number of 6 or 12 digits nor a name in "rgb.txt" (the file is read when
// a name is first wanted) stays black. Pixels are found by key in the
// colours sorted by key; an unknown key is colour 0. Comment lines ("/*")
// and blank lines may stand anywhere after the declaration. A text too
// short for its colours and rows is refused before the header goes out.
#include "xpm.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "bmp.h"
#include "codecio.h"
#include "imgerr.h"
#include "xbm.h"

namespace {

constexpr int Xpm_Max_Key = 32;
constexpr int Xpm_Max_Names = 1500;
constexpr int Xpm_Name_Size = 32;
constexpr size_t Xpm_Max_Line = 10000 + 4096;

struct XpmColour {
  char mKey[Xpm_Max_Key];
  uint8_t mBgr[3];
};

struct XpmName {
  char mName[Xpm_Name_Size];
  uint8_t mBgr[3];
};

// The colour-name table, loaded from "rgb.txt" when a name is first looked up.
class XpmNames {
 public:
  bool Find(const char *aName, size_t aLen, uint8_t aBgr[3]);

 private:
  void Load();
  ImgBuf mBuf;
  int32_t mCount = 0;
  bool mLoaded = false;
};

void XpmNames::Load() {
  mLoaded = true;
  ImgFd fd = Img_File_Open("rgb.txt", Img_Open_Read);
  if (fd == Img_No_Fd) return;
  if (mBuf.Alloc(sizeof(XpmName) * Xpm_Max_Names, true)) {
    XbmLines lines(fd, Xpm_Max_Line);
    XpmName *t = mBuf.As<XpmName>();
    while (mCount < Xpm_Max_Names && lines.Next() > 0) {
      const char *s = lines.Text();
      size_t n = lines.Len(), p = 0;
      int32_t rgb[3];
      if (!Xbm_Parse_Number(s, n, &p, &rgb[0]) || !Xbm_Parse_Number(s, n, &p, &rgb[1]) ||
          !Xbm_Parse_Number(s, n, &p, &rgb[2]))
        continue;
      Xbm_Skip_Blanks(s, n, &p);
      while (n > p && (s[n - 1] == ' ' || s[n - 1] == '\t' || s[n - 1] == '\r')) --n;
      if (p == n) continue;
      XpmName &e = t[mCount++];
      size_t len = n - p < Xpm_Name_Size - 1 ? n - p : Xpm_Name_Size - 1;
      memcpy(e.mName, s + p, len);
      e.mName[len] = 0;
      for (int c = 0; c < 3; ++c) e.mBgr[2 - c] = uint8_t(rgb[c] > 255 ? 255 : rgb[c]);
    }
    std::sort(t, t + mCount, [](const XpmName &a, const XpmName &b) { return strcmp(a.mName, b.mName) < 0; });
  }
  img_close(fd);
}

bool XpmNames::Find(const char *aName, size_t aLen, uint8_t aBgr[3]) {
  if (!mLoaded) Load();
  if (aLen >= Xpm_Name_Size) return false;
  char key[Xpm_Name_Size];
  memcpy(key, aName, aLen);
  key[aLen] = 0;
  const XpmName *t = mBuf.As<XpmName>();
  const XpmName *e = std::lower_bound(t, t + mCount, key,
                                      [](const XpmName &a, const char *k) { return strcmp(a.mName, k) < 0; });
  if (e == t + mCount || strcmp(e->mName, key) != 0) return false;
  memcpy(aBgr, e->mBgr, 3);
  return true;
}

// A colour value: "#" and 6 or 12 digits, or a name; black otherwise.
void Xpm_Colour_Value(const char *aV, size_t aLen, XpmNames &aNames, uint8_t aBgr[3]) {
  memset(aBgr, 0, 3);
  if (aLen == 0 || aV[0] != '#') {
    aNames.Find(aV, aLen, aBgr);
    return;
  }
  size_t digits = aLen - 1, step = digits / 3;
  if (digits != 6 && digits != 12) return;
  for (size_t i = 1; i < aLen; ++i)
    if (Xbm_Hex_Digit(aV[i]) < 0) return;
  for (int c = 0; c < 3; ++c) {
    const char *d = aV + 1 + step * size_t(c);
    aBgr[2 - c] = uint8_t(Xbm_Hex_Digit(d[0]) * 16 + Xbm_Hex_Digit(d[1]));
  }
}

bool Xpm_Blank(char c) { return c == ' ' || c == '\t'; }

struct XpmIn {
  int32_t mWidth = 0, mHeight = 0, mColours = 0, mKey = 0;
  ImgBuf mTable;   // mColours entries, sorted by key once read
  XpmNames mNames;
  ImgHeader mOut;
  uint8_t mBlock[Dib_Hdr_Block] = {};
};

// A quote at aPos followed by aLen characters of keys, before the closing quote.
bool Xpm_Keys_At(const char *aS, size_t aN, size_t aPos, size_t aLen) {
  return aPos < aN && aS[aPos] == '"' && aN - aPos - 1 >= aLen && !memchr(aS + aPos + 1, '"', aLen);
}

// How a context letter's value counts: "c" 3, "g" and "g4" 2, "m" 1, "s"
// 0 (a name only), any other -1.
int Xpm_Context_Rank(const char *aS, size_t aLen) {
  static const struct {
    const char *mLetter;
    int mRank;
  } kRanks[] = {{"c", 3}, {"g", 2}, {"g4", 2}, {"m", 1}, {"s", 0}};
  for (const auto &e : kRanks)
    if (strlen(e.mLetter) == aLen && memcmp(e.mLetter, aS, aLen) == 0) return e.mRank;
  return -1;
}

// One colour line: the key, then pairs of a context letter and a value.
int32_t Xpm_Read_Colour(XpmIn *aIn, const char *aS, size_t aN, XpmColour *aC) {
  size_t p = 0;
  Xbm_Skip_Blanks(aS, aN, &p);
  if (!Xpm_Keys_At(aS, aN, p, size_t(aIn->mKey))) return ImgErr_Invalid;
  memcpy(aC->mKey, aS + p + 1, size_t(aIn->mKey));
  p += 1 + size_t(aIn->mKey);
  int best = 0;
  for (;;) {
    Xbm_Skip_Blanks(aS, aN, &p);
    if (p >= aN || aS[p] == '"') return 0;
    size_t at = p;
    while (p < aN && !Xpm_Blank(aS[p]) && aS[p] != '"') ++p;
    int rank = Xpm_Context_Rank(aS + at, p - at);
    if (rank < 0) return ImgErr_Invalid;
    Xbm_Skip_Blanks(aS, aN, &p);
    at = p;
    while (p < aN && !Xpm_Blank(aS[p]) && aS[p] != '"') ++p;
    if (p == at) return ImgErr_Invalid;
    if (rank > best) {
      Xpm_Colour_Value(aS + at, p - at, aIn->mNames, aC->mBgr);
      best = rank;
    }
  }
}

int Xpm_Compare_Keys(const char *a, const char *b, int k) { return memcmp(a, b, size_t(k)); }

// The declaration, the values line and the colours, sorted by key.
int32_t Xpm_Read_Header(XbmLines &aL, XpmIn *aIn) {
  size_t p = 0;
  if (aL.Next() <= 0 || !Xbm_Take_Word(aL.Text(), aL.Len(), &p, "/* XPM */")) return ImgErr_Invalid;
  p = 0;
  if (aL.Next() <= 0 || !Xbm_Take_Word(aL.Text(), aL.Len(), &p, "static")) return ImgErr_Invalid;
  Xbm_Skip_Blanks(aL.Text(), aL.Len(), &p);
  if (Xbm_Take_Word(aL.Text(), aL.Len(), &p, "const")) Xbm_Skip_Blanks(aL.Text(), aL.Len(), &p);
  if (!Xbm_Take_Word(aL.Text(), aL.Len(), &p, "char")) return ImgErr_Invalid;
  int32_t r = aL.Next_Content();
  if (r <= 0) return r < 0 ? r : ImgErr_Invalid;
  const char *s = aL.Text();
  size_t n = aL.Len();
  p = 0;
  Xbm_Skip_Blanks(s, n, &p);
  if (p >= n || s[p++] != '"') return ImgErr_Invalid;
  for (int32_t *v : {&aIn->mWidth, &aIn->mHeight, &aIn->mColours, &aIn->mKey})
    if (!Xbm_Parse_Number(s, n, &p, v)) return ImgErr_Invalid;
  if (aIn->mColours < 1 || aIn->mKey < 1 || aIn->mKey > Xpm_Max_Key) return ImgErr_Invalid;
  return 0;
}

int32_t Xpm_Read_Colours(XbmLines &aL, XpmIn *aIn) {
  if (!aIn->mTable.Alloc(sizeof(XpmColour) * size_t(aIn->mColours), true)) return ImgErr_Memory;
  XpmColour *t = aIn->mTable.As<XpmColour>();
  for (int32_t i = 0; i < aIn->mColours; ++i) {
    int32_t r = aL.Next_Content();
    if (r <= 0) return r < 0 ? r : ImgErr_Invalid;
    if ((r = Xpm_Read_Colour(aIn, aL.Text(), aL.Len(), t + i)) < 0) return r;
  }
  int k = aIn->mKey;
  std::stable_sort(t, t + aIn->mColours,
                   [k](const XpmColour &a, const XpmColour &b) { return Xpm_Compare_Keys(a.mKey, b.mKey, k) < 0; });
  return 0;
}

// Up to 256 colours: the colours in key order, then repeated.
void Xpm_Make_Palette(XpmIn *aIn) {
  ImgHeader &o = aIn->mOut;
  o.mWidth = aIn->mWidth;
  o.mHeight = aIn->mHeight;
  o.mBits = aIn->mColours > 256 ? 24 : 8;
  if (o.mBits == 24) return;
  int32_t n = aIn->mColours;
  o.mPalCount = 256;
  const XpmColour *t = aIn->mTable.As<XpmColour>();
  for (int32_t j = 0; j < 256; ++j) {
    int32_t from = j < n ? j : n == 16 && j >= 240 ? j - 240 : n != 2 && n != 16 ? j % n : -1;
    if (from >= 0) memcpy(o.mPal[j], t[from].mBgr, 3);
  }
}

// The colour index of a key; 0 for one not in the table.
int32_t Xpm_Find(const XpmIn &aIn, const char *aKey) {
  const XpmColour *t = aIn.mTable.As<XpmColour>();
  int32_t lo = 0, hi = aIn.mColours - 1;
  while (lo <= hi) {
    int32_t mid = lo + (hi - lo) / 2;
    int c = Xpm_Compare_Keys(t[mid].mKey, aKey, aIn.mKey);
    if (c == 0) return mid;
    if (c < 0) lo = mid + 1;
    else hi = mid - 1;
  }
  return 0;
}

int32_t Xpm_Read_Rows(XbmLines &aL, const XpmIn &aIn, ImgRowFn aRow, void *aCtx) {
  size_t outBytes = size_t(img_bytes_per_row(aIn.mWidth, aIn.mOut.mBits)), k = size_t(aIn.mKey);
  const XpmColour *t = aIn.mTable.As<XpmColour>();
  return Img_Deliver_Rows(aIn.mHeight, outBytes, aRow, aCtx, [&](int32_t, uint8_t *aOut) {
    int32_t r = aL.Next_Content();
    if (r <= 0) return r < 0 ? r : int32_t(ImgErr_Invalid);
    const char *s = aL.Text();
    size_t p = 0;
    Xbm_Skip_Blanks(s, aL.Len(), &p);
    if (!Xpm_Keys_At(s, aL.Len(), p, k * size_t(aIn.mWidth))) return int32_t(ImgErr_Invalid);
    const char *key = s + p + 1, *prev = nullptr;
    int32_t index = 0;
    for (int32_t x = 0; x < aIn.mWidth; ++x, key += k) {
      if (!prev || memcmp(prev, key, k) != 0) index = Xpm_Find(aIn, key);
      prev = key;
      if (aIn.mOut.mBits == 8) aOut[x] = uint8_t(index);
      else memcpy(aOut + 3 * x, t[index].mBgr, 3);
    }
    return int32_t(0);
  });
}

}  // namespace

int32_t img_xpm_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  int32_t r = Img_Reader_Start(aStart, aFd);
  if (r < 0) return r;
  XbmLines lines(aFd, Xpm_Max_Line);
  XpmIn in;
  r = Xpm_Read_Header(lines, &in);
  if (r < 0 || (r = Img_Check_Decode_Size(in.mWidth, in.mHeight, in.mColours > 256 ? 24 : 8)) < 0) return r;
  // A colour line takes at least the key and six characters, a row its
  // keys and two quotes.
  uint64_t k = uint64_t(in.mKey), rowText = k * uint64_t(in.mWidth) + 2;
  if (!Img_Data_Holds(aFd, lines.Input().Tell(), uint64_t(in.mColours) * (k + 6) + rowText * uint64_t(in.mHeight)))
    return ImgErr_Invalid;
  lines.Set_Max(rowText + Xpm_Max_Line);
  if ((r = Xpm_Read_Colours(lines, &in)) < 0) return r;
  Xpm_Make_Palette(&in);
  Img_Header_To_Dib(in.mOut, in.mBlock);
  if ((r = aHdr(in.mBlock, aCtx)) < 0) return r;
  return Xpm_Read_Rows(lines, in, aRow, aCtx);
}

// ---- writer -----------------------------------------------------------------

namespace {

// Text written in blocks.
struct XpmOut {
  ImgFd mFd;
  ImgBuf mBuf;
  size_t mLen = 0;

  int32_t Put(const char *aText, size_t aLen) {
    if (mLen + aLen > mBuf.Size() && Flush() < 0) return ImgErr_Write;
    if (aLen > mBuf.Size()) return Img_Write_All(mFd, aText, int32_t(aLen));
    memcpy(mBuf.Data() + mLen, aText, aLen);
    mLen += aLen;
    return 0;
  }
  int32_t Put(const char *aText) { return Put(aText, strlen(aText)); }
  int32_t Flush() {
    int32_t r = Img_Write_All(mFd, mBuf.Data(), int32_t(mLen));
    mLen = 0;
    return r;
  }
};

// The key of value v: one character (94 + v) up to 32 colours, else two.
size_t Xpm_Put_Key(char *aOut, uint32_t aV, bool aTwo) {
  if (!aTwo) {
    aOut[0] = char(94 + aV);
    return 1;
  }
  aOut[0] = char(94 + aV / 32);
  aOut[1] = char(94 + aV % 32);
  return 2;
}

int32_t Xpm_Write_Colours(XpmOut &aOut, const DibHdr &aH, const uint8_t *aTable, bool aTwo) {
  char line[256];
  int32_t n = 1 << aH.mBits;
  int32_t len = img_sprintf(line, sizeof line, "/* XPM */\nstatic char *untitled[] = {\n"
                            "/* width height ncolors cpp [x_hot] [y_hot] */\n\"%d %d %d %d -1 -1\",\n/* colors */\n",
                            int(aH.mWidth), int(aH.mHeight), int(n), aTwo ? 2 : 1);
  int32_t r = len < 0 ? ImgErr_Invalid : aOut.Put(line, size_t(len));
  for (int32_t i = 0; i < n && r == 0; ++i) {
    char key[2];
    size_t k = Xpm_Put_Key(key, uint32_t(i), aTwo);
    const uint8_t *e = aTable + 4 * i;
    len = img_sprintf(line, sizeof line, "\"%.*s\tc #%02X%02X%02X\",\n", int(k), key, e[2], e[1], e[0]);
    r = len < 0 ? ImgErr_Invalid : aOut.Put(line, size_t(len));
  }
  return r < 0 ? r : aOut.Put("/* pixels */\n");
}

}  // namespace

int32_t img_xpm_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  DibWriteGeom g;
  int32_t r = Dib_Writer_Geometry(aHdr, &g);
  if (r < 0) return r;
  const DibHdr &h = g.mHdr;
  if (h.mBits > 8) return ImgErr_Depth;
  bool two = h.mBits == 8;
  XpmOut out{aFd, {}, 0};
  ImgBuf row, text;
  size_t textCap = size_t(h.mWidth) * (two ? 2 : 1) + 8;
  if (!out.mBuf.Alloc(65536) || !row.Alloc(size_t(g.mRowBytes)) || !text.Alloc(textCap)) return ImgErr_Memory;
  if ((r = Xpm_Write_Colours(out, h, aHdr + Dib_Hdr_Size, two)) < 0) return r;
  for (int32_t y = 0; y < h.mHeight; ++y) {
    if ((r = aSrc(aCtx, row.Data(), y, g.mRowBytes)) < 0) return r;
    char *t = reinterpret_cast<char *>(text.Data());
    size_t n = 0;
    t[n++] = '"';
    const uint8_t *px = row.Data();
    for (int32_t x = 0; x < h.mWidth; ++x) {
      uint32_t v = h.mBits == 1   ? (px[x >> 3] >> (7 - (x & 7))) & 1
                   : h.mBits == 4 ? ((x & 1) ? px[x >> 1] & 15 : px[x >> 1] >> 4)
                                  : px[x];
      n += Xpm_Put_Key(t + n, v, two);
    }
    const char *end = y + 1 == h.mHeight ? "\"};\n" : "\",\n";
    memcpy(t + n, end, strlen(end));
    if ((r = out.Put(t, n + strlen(end))) < 0) return r;
  }
  return out.Flush();
}
