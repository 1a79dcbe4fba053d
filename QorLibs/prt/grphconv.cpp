// Export formats by extension and the placeable metafile header.
#include "grphconv.h"

#include "bytes.h"
#include "grgeom.h"

GrphFormat GrphConv_Format_Of(const UniChar *aPath, bool aDebugMode) {
  int32_t n = 0, dot = -1;
  for (; aPath && aPath[n]; ++n)
    if (aPath[n] == '.') dot = n;
    else if (aPath[n] == '/' || aPath[n] == '\\') dot = -1;
  char ext[6] = {};
  if (dot < 0 || n - dot > 5) return GrphFormat{GrphFmt_None, 0, false};
  for (int32_t i = dot + 1; i < n; ++i) {
    UniChar c = aPath[i];
    if (c > 0x7F) return GrphFormat{GrphFmt_None, 0, false};
    ext[i - dot - 1] = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
  }
  struct Row {
    const char *ext;
    GrphFormat fmt;
  } rows[] = {
      {"bmp", {GrphFmt_BMP, 0, false}},         {"wmf", {GrphFmt_WMF, 0, false}},
      {"emf", {GrphFmt_EMF, 0, false}},         {"jpg", {GrphFmt_Library, 13, false}},
      {"png", {GrphFmt_Library, 43, true}},     {"tif", {GrphFmt_Library, 0, true}},
      {"pct", {GrphFmt_Library, 15, true}},     {"gif", {GrphFmt_Library, 4, true}},
  };
  for (const Row &r : rows) {
    bool same = true;
    for (int i = 0; i < 4 && same; ++i) same = ext[i] == r.ext[i] || (!r.ext[i] && !ext[i]);
    if (!same) continue;
    if (r.fmt.mType == 4 && !aDebugMode) break;
    return r.fmt;
  }
  return GrphFormat{GrphFmt_None, 0, false};
}

void GrphConv_Placeable_Header(const Rect &aBounds, int16_t aRes, uint8_t aOut[Placeable_Header_Bytes]) {
  Bytes_Put_U32(aOut, 0x9AC6CDD7u, Byte_Little);
  Bytes_Put_U16(aOut + 4, 0, Byte_Little);
  Bytes_Put_U16(aOut + 6, 0, Byte_Little);
  Bytes_Put_U16(aOut + 8, 0, Byte_Little);
  Bytes_Put_U16(aOut + 10, uint16_t(aBounds.right), Byte_Little);
  Bytes_Put_U16(aOut + 12, uint16_t(aBounds.bottom), Byte_Little);
  Bytes_Put_U16(aOut + 14, uint16_t(aRes), Byte_Little);
  Bytes_Put_U32(aOut + 16, 0, Byte_Little);
  Bytes_Put_U16(aOut + 20, Gr_Placeable_Checksum(aOut), Byte_Little);
}
