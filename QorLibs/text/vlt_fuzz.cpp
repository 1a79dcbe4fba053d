// Fuzz target for the tables read from a stream: variable-length tables,
// ID tables, position and object servers, block tables.
//
// Byte 0 chooses the byte order (bit 0) and the older document format
// (bit 1); byte 1 chooses the class; the rest is the stream. A table that
// reads must write, read back and write the same bytes again, and survive a
// few edits.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "blktbl.h"
#include "idtbl.h"
#include "objsrv.h"
#include "possr.h"
#include "rwbf.h"
#include "swap.h"
#include "vlt.h"

namespace {

cObj *New_Storage(uint8_t aKind) {
  switch (aKind % 8) {
    case 0: return new cVLT;
    case 1: return new cTrimVLT;
    case 2: return new cObjVLT;
    case 3: return new cBlkTbl;
    case 4: return new cIDTbl;
    case 5: return new cIOTTbl;
    case 6: return new cPosSr;
    default: return new cObjSrv;
  }
}

cObj *Read(uint8_t aKind, const uint8_t *aData, size_t aSize, const StrmFmt &aFmt) {
  cMemRWBf *buf = MemRWBf_Make(64, false);
  if (!buf) return nullptr;
  buf->RWBf_Set_Fmt(aFmt);
  Hdl copy = Hdl_New_From_Ptr(aData, static_cast<int32_t>(aSize));
  if (!copy) {
    Disp_Obj(buf);
    return nullptr;
  }
  buf->RWBf_Attach_Data(copy, static_cast<int32_t>(aSize));
  cObj *obj = buf->RWBf_Get_Obj(New_Storage(aKind));
  Disp_Obj(buf);
  return obj;
}

bool Write(cObj *aObj, Hdl *aOut, int32_t *aLen) {
  cMemRWBf *buf = MemRWBf_Make(256, true);
  if (!buf) return false;
  bool ok = aObj->Obj_PutTo_RWBf(buf) == 0;
  *aLen = buf->mEnd;
  *aOut = ok ? Hdl_New_From_Ptr(buf->mData, buf->mEnd) : nullptr;
  Disp_Obj(buf);
  return ok && *aOut;
}

void Edit(uint8_t aKind, cObj *aObj) {
  switch (aKind % 8) {
    case 0:
    case 1: {
      cVLT *t = static_cast<cVLT *>(aObj);
      uint8_t line[64] = {1};
      if (t->mSizeLine <= 64) {
        t->VLT_Insert_Line(1, line);
        t->VLT_Move_Line(1, t->mNumLines);
        t->VLT_Delete_Lines(t->mNumLines, 1);
      }
      break;
    }
    case 3: {
      cBlkTbl *b = static_cast<cBlkTbl *>(aObj);
      b->BlkTbl_Insert_Blk(1, true, nullptr, 0, "abc", 3);
      b->BlkTbl_Move_Blk(1, b->mNumBlks + 1);
      b->BlkTbl_Delete_Blk(2);
      break;
    }
    case 4:
    case 5: {
      cIDTbl *t = static_cast<cIDTbl *>(aObj);
      int32_t id = t->IDTbl_New_ID();
      t->IDTbl_Free_ID(id);
      t->IDTbl_Release_Pending();
      break;
    }
    case 6: {
      cPosSr *p = static_cast<cPosSr *>(aObj);
      p->PosSr_Move_To_End(p->PosSr_Get_ID(1));
      p->PosSr_Compact();
      break;
    }
    case 7: {
      cObjSrv *s = static_cast<cObjSrv *>(aObj);
      s->ObjSrv_Delete_ID(s->ObjSrv_Get_ID_At_Pos(1));
      s->ObjSrv_Compact();
      break;
    }
    default: break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  if (aSize < 2 || aSize > (1 << 20)) return 0;
  uint8_t kind = aData[1];
  StrmFmt fmt = StrmFmt_Own();
  fmt.mSwap = aData[0] & 1;
  fmt.mVerNum = (aData[0] & 2) ? 100 : DocHdr_VerNum;
  cObj *obj = Read(kind, aData + 2, aSize - 2, fmt);
  if (!obj) return 0;

  Hdl first = nullptr, second = nullptr;
  int32_t n1 = 0, n2 = 0;
  if (Write(obj, &first, &n1)) {
    // What was written reads back in this program's own format, except
    // objects of classes the factory does not know, which a table of
    // objects may hold.
    cObj *again = Read(kind, first, static_cast<size_t>(n1), StrmFmt_Own());
    bool holdsObjs = kind % 8 == 2 || kind % 8 == 5 || kind % 8 == 7;
    if (!again && !holdsObjs) abort();
    if (again && (!Write(again, &second, &n2) || n1 != n2 || memcmp(first, second, static_cast<size_t>(n1)) != 0))
      abort();
    Disp_Obj(again);
  }
  Disp_Hdl(first);
  Disp_Hdl(second);
  Edit(kind, obj);
  Disp_Obj(obj);
  return 0;
}
