// Arbitrary bytes as a document: a header, then objects of any class until
// the stream fails. Every read must end cleanly and leave nothing behind.
#include <cstddef>
#include <cstdint>

#include "obj_testkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  Test_Register_Makers();
  DocHdr_Defaults();
  cMemRWBf *buf = MemRWBf_Make_Reader(aData, static_cast<int32_t>(aSize));
  if (!buf) return 0;
  if (DocHdr_Read(buf) == 0) {
    for (int i = 0; i < 64; ++i) {
      cObj *obj = buf->RWBf_Get_New_Obj();
      if (!obj) break;
      Disp_Obj(obj);
    }
  }
  Disp_Obj(buf);
  DocHdr_Defaults();
  return 0;
}
