// Any bytes as a resource script: the reader makes lines within the bytes
// given, each kind in range, and the script text written from them ends
// with its closing line.
#include <string>

#include "genrz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  static cFileInfo *sDir = FileInfo_New(u"RezUtils/");
  cGenRz *g = GenRz_Init(new cGenRz, sDir);
  if (!g) __builtin_trap();
  g->GenRz_Read_Text(aData, static_cast<int32_t>(aSize > (1 << 20) ? 1 << 20 : aSize));
  GenRzLine l;
  for (int32_t n = 1; g->GenRz_Get_Line(n, &l); ++n) {
    if (l.mKind < 0 || l.mKind > GenRz_Kinds || !l.mText) __builtin_trap();
    if (l.mType == GenRz_Res_Line) g->GenRz_Is_Listed(u"Util9900.rz");
  }
  std::string text = g->GenRz_Text("stamp");
  if (text.size() < 8 || text.compare(text.size() - 8, 8, "#endif\r\n") != 0) __builtin_trap();
  Disp_Obj(g);
  return 0;
}
