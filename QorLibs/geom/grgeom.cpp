// Polygon blocks, line direction, icon placement and DIB block layout.
#include "grgeom.h"

#include <cmath>
#include <cstring>

#include "bytes.h"
#include "rectpt.h"

namespace {
int16_t Grgeom_S16(int32_t v) { return static_cast<int16_t>(v); }

int16_t Count_Of(Hdl p) {
  int16_t n;
  memcpy(&n, p, 2);
  return n;
}

// A block whose size and count agree; anything else is not a polygon.
bool Valid(Hdl p) {
  if (!p) return false;
  int32_t size = Hdl_Size(p);
  if (size < Poly_Head) return false;
  int16_t n = Count_Of(p);
  return n >= 0 && size == Poly_Head + 8 * int32_t(n);
}

void Set_Count(Hdl p, int16_t n) { memcpy(p, &n, 2); }
void Set_Bounds(Hdl p, const Rect &r) {
  int16_t v[4] = {r.left, r.top, r.right, r.bottom};
  memcpy(p + 2, v, 8);
}
uint8_t *Point_At(Hdl p, int16_t i) { return p + Poly_Head + 8 * (int32_t(i) - 1); }
}  // namespace

Hdl Gr_Open_Poly(Pt p) {
  Hdl poly = Hdl_New(Poly_Head + 8);
  if (!poly) return nullptr;
  Set_Count(poly, 1);
  Set_Bounds(poly, Rect{p.x, p.y, Grgeom_S16(p.x + 1), Grgeom_S16(p.y + 1)});
  Gr_Poly_Set_Point(poly, 1, p.x, p.y);
  return poly;
}

Hdl Gr_Add_Poly_Point(Hdl aPoly, Pt p) {
  if (!Valid(aPoly)) return aPoly;
  int16_t n = Count_Of(aPoly);
  if (n == MaxShort) return aPoly;
  Hdl grown = Hdl_Resize(aPoly, Poly_Head + 8 * (int32_t(n) + 1));
  if (!grown) return aPoly;
  Rect b = Gr_Poly_Bounds(grown);
  if (p.x < b.left)
    b.left = p.x;
  else if (p.x > b.right)
    b.right = p.x;
  if (p.y < b.top)
    b.top = p.y;
  else if (p.y > b.bottom)
    b.bottom = p.y;
  Set_Bounds(grown, b);
  Set_Count(grown, Grgeom_S16(n + 1));
  Gr_Poly_Set_Point(grown, Grgeom_S16(n + 1), p.x, p.y);
  return grown;
}

void Gr_Close_Poly(Hdl) {}

void Gr_Dispose_Poly(Hdl aPoly) { Disp_Hdl(aPoly); }

int32_t Gr_Poly_Size(Hdl aPoly) { return Valid(aPoly) ? Hdl_Size(aPoly) : 0; }

int16_t Gr_Poly_Count(Hdl aPoly) { return Valid(aPoly) ? Count_Of(aPoly) : 0; }

Hdl Gr_Copy_Poly(Hdl aPoly) { return Valid(aPoly) ? Hdl_Clone(aPoly, NilLong) : nullptr; }

Rect Gr_Poly_Bounds(Hdl aPoly) {
  if (!aPoly || Hdl_Size(aPoly) < Poly_Head) return Rect{0, 0, 0, 0};
  int16_t v[4];
  memcpy(v, aPoly + 2, 8);
  return Rect{v[0], v[1], v[2], v[3]};
}

bool Gr_Poly_Get_Point(Hdl aPoly, int16_t i, int32_t *x, int32_t *y) {
  if (!Valid(aPoly) || i < 1 || i > Count_Of(aPoly)) return false;
  memcpy(x, Point_At(aPoly, i), 4);
  memcpy(y, Point_At(aPoly, i) + 4, 4);
  return true;
}

void Gr_Poly_Set_Point(Hdl aPoly, int16_t i, int32_t x, int32_t y) {
  if (!Valid(aPoly) || i < 1 || i > Count_Of(aPoly)) return;
  memcpy(Point_At(aPoly, i), &x, 4);
  memcpy(Point_At(aPoly, i) + 4, &y, 4);
}

void Gr_Map_Poly(Hdl aPoly, const Rect &aFrom, const Rect &aTo) {
  int16_t n = Gr_Poly_Count(aPoly);
  for (int16_t i = 1; i <= n; ++i) {
    int32_t x = 0, y = 0;
    Gr_Poly_Get_Point(aPoly, i, &x, &y);
    Pt q;
    Pt_Map_Rect(Pt{Grgeom_S16(x), Grgeom_S16(y)}, aFrom, aTo, &q);
    Gr_Poly_Set_Point(aPoly, i, q.x, q.y);
  }
  if (!Valid(aPoly)) return;
  Rect b;
  Rect_Map_Rect(Gr_Poly_Bounds(aPoly), aFrom, aTo, &b);
  Set_Bounds(aPoly, b);
}

int16_t Gr_Line_Direction(int16_t x1, int16_t y1, int16_t x2, int16_t y2, double *aAngle) {
  double dx = std::fabs(double(x2) - x1);
  if (x2 >= x1) {
    if (y1 > y2) {
      *aAngle = std::atan(dx / (double(y1) - y2));
      return 1;
    }
    if (dx == 0) {
      *aAngle = 0;
      return 3;
    }
    *aAngle = std::atan((double(y2) - y1) / dx);
    return 2;
  }
  if (y1 >= y2) {
    *aAngle = std::atan((double(y1) - y2) / dx);
    return 4;
  }
  *aAngle = std::atan(dx / (double(y2) - y1));
  return 3;
}

int16_t Gr_Calc_Icon_Rect(const Rect &aRect, int16_t aAlign, int16_t aSize, Rect *aOut) {
  int32_t w = int32_t(aRect.right) - aRect.left, h = int32_t(aRect.bottom) - aRect.top;
  int16_t side = (w < h ? w : h) < 32 ? 16 : 32;
  if (aSize >= 1 && aSize <= side) side = aSize;
  *aOut = Rect{0, 0, side, side};
  if (aAlign != 0)
    *aOut = Rect_Align(Pt{aRect.left, aRect.top}, Pt{aRect.right, aRect.bottom}, *aOut, aAlign);
  return side;
}

uint16_t Gr_Placeable_Checksum(const uint8_t *aHeader) {
  uint16_t sum = 0;
  for (int i = 0; i < 10; ++i) sum ^= Bytes_Get_U16(aHeader + 2 * i, Byte_Little);
  return sum;
}

int32_t Gr_DIB_Row_Bytes(int32_t aWidth, int32_t aBits) {
  size_t bits = 0;
  if (aWidth < 0 || aBits < 0 || !Chk_Mul_Size(size_t(aWidth), size_t(aBits), &bits)) return 0;
  size_t bytes = (bits + 31) / 32 * 4;
  return bytes > size_t(MaxLong) ? 0 : static_cast<int32_t>(bytes);
}

namespace {
constexpr uint32_t kDibPlain = 0, kDibFields = 3, kDibCoreHeader = 40, kDibMaskedHeader = 52;

// Bytes of the three bit-field masks that follow the header: a 40-byte
// header keeps them after it, the longer ones inside. Run-length rows and
// embedded streams are refused: the system reads them up to the
// size-image field, which nothing ties to the block.
int32_t Dib_Mask_Bytes(uint32_t aComp, uint32_t aHdr, uint16_t aBits) {
  if (aComp == kDibPlain) return 0;
  if (aComp != kDibFields || (aBits != 16 && aBits != 32)) return -1;
  if (aHdr == kDibCoreHeader) return 12;
  return aHdr >= kDibMaskedHeader ? 0 : -1;
}
}  // namespace

int32_t Gr_DIB_Header_Size(const uint8_t *aDib, int32_t aSize) {
  if (!aDib || aSize < 40) return -1;
  ByteRdr rdr(aDib, size_t(aSize), Byte_Little);
  uint32_t hdr = rdr.Get_U32();
  int32_t width = rdr.Get_I32(), height = rdr.Get_I32();
  uint16_t planes = rdr.Get_U16(), bits = rdr.Get_U16();
  uint32_t comp = rdr.Get_U32();
  rdr.Skip(12);
  uint32_t used = rdr.Get_U32();
  if (hdr < 40 || hdr > uint32_t(aSize) || width <= 0 || height == 0 || height == INT32_MIN || planes != 1)
    return -1;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return -1;
  int32_t masks = Dib_Mask_Bytes(comp, hdr, bits);
  if (masks < 0) return -1;
  uint32_t maxColours = bits < 24 ? (1u << (bits < 16 ? bits : 8)) : 256;
  if (used > maxColours) return -1;
  uint32_t colours = used ? used : (bits < 16 ? (1u << bits) : 0);
  size_t rows = 0, offset = hdr + size_t(masks) + size_t(colours) * 4, total = 0;
  int32_t rowBytes = Gr_DIB_Row_Bytes(width, bits);
  int32_t lines = height < 0 ? -height : height;
  if (rowBytes == 0 || !Chk_Mul_Size(size_t(rowBytes), size_t(lines), &rows) ||
      !Chk_Add_Size(offset, rows, &total) || total > size_t(aSize))
    return -1;
  return static_cast<int32_t>(offset);
}

namespace {
// Whether a Windows metafile record (aBytes from its start) holds the
// points and characters its counts name. The system plays these records by
// their counts, not their sizes.
bool Wmf_Counts_Fit(const uint8_t *aRec, size_t aBytes, uint16_t aFunction) {
  constexpr uint16_t kPolygon = 0x0324, kPolyline = 0x0325, kPolyPolygon = 0x0538, kTextOut = 0x0521,
                     kExtTextOut = 0x0A32, kClipOrOpaque = 0x0006;
  ByteRdr r(aRec, aBytes, Byte_Little);
  r.Seek(6);
  size_t words = 0;   // of parameters the counts need
  switch (aFunction) {
    case kPolygon: case kPolyline: words = 1 + 2 * size_t(r.Get_U16()); break;
    case kPolyPolygon: {
      uint16_t polys = r.Get_U16();
      words = 1 + size_t(polys);
      for (uint16_t i = 0; i < polys && !r.Failed(); ++i) words += 2 * size_t(r.Get_U16());
      break;
    }
    case kTextOut: words = 3 + (size_t(r.Get_U16()) + 1) / 2; break;
    case kExtTextOut: {
      r.Skip(4);
      uint16_t chars = r.Get_U16(), options = r.Get_U16();
      words = 4 + ((options & kClipOrOpaque) ? 4 : 0) + (size_t(chars) + 1) / 2;
      break;
    }
    default: return true;
  }
  return !r.Failed() && 6 + 2 * words <= aBytes;
}

// An EMRTEXT at aAt of an enhanced metafile record: its characters and
// their spacing inside the record.
bool Emf_Text_Fits(const uint8_t *aRec, uint32_t aBytes, uint64_t aAt, uint32_t aCharBytes) {
  constexpr uint32_t kSpacingPairs = 0x2000;
  if (aAt + 40 > aBytes) return false;
  ByteRdr r(aRec, aBytes, Byte_Little);
  r.Seek(size_t(aAt) + 8);
  uint32_t chars = r.Get_U32(), atString = r.Get_U32(), options = r.Get_U32();
  r.Skip(16);
  uint32_t atSpacing = r.Get_U32();
  if (chars == 0) return true;
  uint64_t spacing = uint64_t(chars) * ((options & kSpacingPairs) ? 8 : 4);
  return uint64_t(atString) + uint64_t(chars) * aCharBytes <= aBytes &&
         (atSpacing == 0 || uint64_t(atSpacing) + spacing <= aBytes);
}

// Region data at aAt of an enhanced metafile record, aData bytes long: inside
// the record, and holding the rectangles its header counts.
bool Emf_Region_Fits(const uint8_t *aRec, uint32_t aBytes, uint64_t aAt, uint32_t aData) {
  constexpr uint32_t kRegionHead = 32;
  if (aData < kRegionHead || aAt + aData > aBytes) return false;
  ByteRdr r(aRec, aBytes, Byte_Little);
  r.Seek(size_t(aAt) + 8);
  return kRegionHead + 16 * uint64_t(r.Get_U32()) <= aData;
}

// Where a region record of aType keeps its data size and its data. A clip
// region without data resets the clip.
bool Emf_Region_Record(const uint8_t *aRec, uint32_t aBytes, uint32_t aType) {
  constexpr uint32_t kSelectClip = 75;
  ByteRdr r(aRec, aBytes, Byte_Little);
  r.Seek(aType == kSelectClip ? 8 : 24);
  uint32_t data = r.Get_U32();
  if (r.Failed()) return false;
  if (aType == kSelectClip && data == 0) return true;
  uint64_t at = aType == kSelectClip ? 16 : aType == 71 ? 32 : aType == 72 ? 40 : 28;
  return Emf_Region_Fits(aRec, aBytes, at, data);
}

// The same for an enhanced metafile record of aType: point lists, lists of
// polygons, text and regions.
bool Emf_Counts_Fit(const uint8_t *aRec, uint32_t aBytes, uint32_t aType) {
  ByteRdr r(aRec, aBytes, Byte_Little);
  r.Seek(24);
  uint64_t need = 0;
  switch (aType) {
    case 2: case 3: case 4: case 5: case 6: need = 28 + 8 * uint64_t(r.Get_U32()); break;   // 32-bit points
    case 85: case 86: case 87: case 88: case 89: need = 28 + 4 * uint64_t(r.Get_U32()); break;   // 16-bit
    case 56: need = 28 + 9 * uint64_t(r.Get_U32()); break;    // points and their kinds
    case 92: need = 28 + 5 * uint64_t(r.Get_U32()); break;
    case 7: case 8: case 90: case 91: {   // polygons: their point counts, then the points
      uint32_t polys = r.Get_U32(), points = r.Get_U32();
      need = 32 + 4 * uint64_t(polys) + (aType < 90 ? 8 : 4) * uint64_t(points);
      if (need > aBytes) return false;
      uint64_t sum = 0;
      for (uint32_t i = 0; i < polys; ++i) sum += r.Get_U32();
      if (sum > points) return false;
      break;
    }
    case 83: case 84: return Emf_Text_Fits(aRec, aBytes, 36, aType == 84 ? 2 : 1);
    case 71: case 72: case 73: case 74: case 75: return Emf_Region_Record(aRec, aBytes, aType);
    case 96: case 97: {   // several texts
      r.Seek(36);
      uint32_t texts = r.Get_U32();
      if (40 + 40 * uint64_t(texts) > aBytes) return false;
      for (uint32_t i = 0; i < texts; ++i)
        if (!Emf_Text_Fits(aRec, aBytes, 40 + 40 * uint64_t(i), aType == 97 ? 2 : 1)) return false;
      return true;
    }
    case 108: {   // small text: a clip rectangle unless told none, then 1- or 2-byte characters
      r.Seek(16);
      uint32_t chars = r.Get_U32(), options = r.Get_U32();
      need = 36 + ((options & 0x100) ? 0 : 16) + uint64_t(chars) * ((options & 0x200) ? 1 : 2);
      break;
    }
    default: return true;
  }
  return !r.Failed() && need <= aBytes;
}
}  // namespace

bool Gr_WMF_Bits_Valid(const uint8_t *aBits, int32_t aSize) {
  constexpr size_t kHead = 18;
  if (!aBits || aSize < int32_t(kHead)) return false;
  ByteRdr rdr(aBits, size_t(aSize), Byte_Little);
  uint16_t type = rdr.Get_U16(), headWords = rdr.Get_U16(), version = rdr.Get_U16();
  uint32_t words = rdr.Get_U32();
  size_t total = 0;
  if ((type != 1 && type != 2) || headWords != 9 || (version != 0x0100 && version != 0x0300) ||
      !Chk_Mul_Size(words, 2, &total) || total > size_t(aSize) || total < kHead)
    return false;
  ByteRdr recs(aBits, total, Byte_Little);
  recs.Seek(kHead);
  while (recs.Left() >= 6) {
    size_t at = recs.Offset(), bytes = 0;
    uint32_t recWords = recs.Get_U32();
    uint16_t function = recs.Get_U16();
    if (recWords < 3 || !Chk_Mul_Size(recWords, 2, &bytes) || !Chk_Range(at, bytes, total)) return false;
    if (function == 0) return true;   // the end record
    if (!Wmf_Counts_Fit(aBits + at, bytes, function)) return false;
    recs.Seek(at + bytes);
  }
  return false;
}

bool Gr_EMF_Bits_Valid(const uint8_t *aBits, int32_t aSize) {
  constexpr uint32_t kSignature = 0x464D4520, kHeaderType = 1, kEndType = 14, kMinHead = 88;
  if (!aBits || aSize < int32_t(kMinHead)) return false;
  ByteRdr rdr(aBits, size_t(aSize), Byte_Little);
  uint32_t type = rdr.Get_U32(), headBytes = rdr.Get_U32();
  rdr.Seek(40);
  uint32_t signature = rdr.Get_U32();
  rdr.Skip(4);
  uint32_t total = rdr.Get_U32();
  if (type != kHeaderType || signature != kSignature || headBytes < kMinHead || headBytes % 4 ||
      total > uint32_t(aSize) || headBytes > total)
    return false;
  ByteRdr recs(aBits, total, Byte_Little);
  while (recs.Left() >= 8) {
    size_t at = recs.Offset();
    uint32_t recType = recs.Get_U32(), bytes = recs.Get_U32();
    if (bytes < 8 || bytes % 4 || !Chk_Range(at, bytes, total)) return false;
    if (recType == kEndType) return true;
    if (!Emf_Counts_Fit(aBits + at, bytes, recType)) return false;
    recs.Seek(at + bytes);
  }
  return false;
}
