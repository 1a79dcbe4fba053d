// The form's stream record (version 2): the page fields, the picture, ruler,
// grid, font map and print object as whole objects, then the positions, the
// objects by CtrlID with their kinds (0 for a free ID) and the tab order.
#include <initializer_list>

#include "fontmap.h"
#include "laygrid.h"
#include "pict.h"
#include "printobj.h"
#include "qorform.h"
#include "ruler.h"
#include "rwbf.h"

namespace {
ErrCd Put_U32_Lines(cRWBf *aBuf, cVLT *aTbl) {
  int32_t n = aTbl ? aTbl->mNumLines : 0;
  ErrCd err = aBuf->RWBf_Put_Long(n);
  for (int32_t i = 1; !err && i <= n; ++i) {
    uint32_t v = 0;
    aTbl->VLT_Get_Line(i, &v);
    err = aBuf->RWBf_Put_Long(int32_t(v));
  }
  return err;
}

ErrCd Get_U32_Lines(cRWBf *aBuf, cVLT *aTbl) {
  int32_t n = 0;
  ErrCd err = aBuf->RWBf_Get_Long(&n);
  if (!err && (n < 0 || int64_t(n) * 4 > aBuf->RWBf_Bytes_Left())) err = ErrStream;
  for (int32_t i = 0; !err && i < n; ++i) {
    int32_t v = 0;
    err = aBuf->RWBf_Get_Long(&v);
    if (!err && !aTbl->VLT_Insert_Value(0, uint32_t(v))) err = ErrStream;
  }
  return err;
}

}  // namespace

ErrCd Form_Get_Member(cRWBf *aBuf, cObj *aMember) {
  if (!aMember) return ErrStream;
  int32_t len = 0;
  Hdl image = aBuf->RWBf_Get_Block(&len);
  if (!image) return aBuf->mErr ? aBuf->mErr : ErrStream;
  aMember->Obj_SetImage(image, len, aBuf);
  Disp_Hdl(image);
  ErrCd err = aMember->Obj_GetFrom_RWBf(aBuf);
  return err ? err : (aBuf->mErr ? aBuf->mErr : 0);
}

cObj *Form_Copy_Obj(cObj *aSrc, cObj *aDest) {
  if (!aDest) return nullptr;
  cMemRWBf *buf = aSrc ? MemRWBf_Make(512, true) : nullptr;
  cObj *out = nullptr;
  if (buf && aSrc->Obj_PutTo_RWBf(buf) == 0 && buf->RWBf_Fill() == 0) out = buf->RWBf_Get_Obj(aDest);
  else Disp_Obj(aDest);
  Disp_Obj(buf);
  return out;
}

ErrCd cQorForm::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  mVersion = QorForm_Version;
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(mVersion);
  if (!err) err = mName ? mName->Str_PutTo_RWBf(aBuf) : cStr().Str_PutTo_RWBf(aBuf);
  for (int16_t v : {Height, Width, XOffset, YOffset})
    if (!err) err = aBuf->RWBf_Put_Coord(v);
  if (!err) err = aBuf->RWBf_Put_Color(FillColor);
  if (!err) err = aBuf->RWBf_Put_Short(FillPat);
  if (!err) err = aBuf->RWBf_Put_Color(BorderColor);
  for (int16_t v : {BorderPat, BorderSize, Units, TopMargin, SideMargin})
    if (!err) err = aBuf->RWBf_Put_Short(v);
  if (!err) err = BkPict->Obj_PutTo_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_Short(BkPictMode);
  if (!err) err = aBuf->RWBf_Put_UChar(PrintBk);
  if (!err) {
    // Their own errors stay in the buffer, as the buffer's error.
    mRuler->Obj_PutTo_RWBf(aBuf);
    mGrid->Obj_PutTo_RWBf(aBuf);
    mFontMap->Obj_PutTo_RWBf(aBuf);
    mPrintObj->Obj_PutTo_RWBf(aBuf);
    err = aBuf->mErr;
  }
  if (!err) err = Put_U32_Lines(aBuf, PosTbl);
  int32_t m = CtrlIOT ? CtrlIOT->mNumLines : 0;
  if (!err) err = aBuf->RWBf_Put_Long(m);
  for (int32_t id = 1; !err && id <= m; ++id) {
    cFormCtrl *c = QorForm_Get_Ctrl(uint32_t(id));
    err = aBuf->RWBf_Put_Short(c ? QorForm_Get_Ctrl_Kind(c) : 0);
    if (!err && c) err = c->Obj_PutTo_RWBf(aBuf);
  }
  if (!err) err = Put_U32_Lines(aBuf, TabTbl);
  return mErr = err;
}

// Every position and tab entry names an object, and no object stands twice
// in either table; every object has a position and, when it takes part in
// data entry, the tab order holds only such objects.
ErrCd cQorForm::QorForm_Check_Tables() {
  int32_t objs = 0;
  for (int32_t id = 1; id <= CtrlIOT->mNumLines; ++id)
    if (CtrlIOT->ObjVLT_Get_Obj(id)) ++objs;
  if (objs != PosTbl->mNumLines) return ErrStream;
  for (int32_t i = 1; i <= PosTbl->mNumLines; ++i) {
    uint32_t id = QorForm_Get_CtrlID(i);
    if (!QorForm_Get_Ctrl(id) || QorForm_Get_Ctrl_Pos(id) != i) return ErrStream;
  }
  for (int32_t t = 1; t <= TabTbl->mNumLines; ++t) {
    uint32_t id = QorForm_Get_Tab_CtrlID(t);
    cFormCtrl *c = QorForm_Get_Ctrl(id);
    if (!c || !c->Ctrl_Is_Data() || QorForm_Get_Tab_Pos(id) != t) return ErrStream;
  }
  return 0;
}

ErrCd cQorForm::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  if (!CtrlIOT || !PosTbl || !TabTbl || !mName || !BkPict || !mRuler || !mGrid || !mFontMap || !mPrintObj)
    return mErr = ErrStream;
  CtrlIOT->VLT_Disp_Lines();
  PosTbl->VLT_Set_NumLines(0);
  TabTbl->VLT_Set_NumLines(0);
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_UShort(&mVersion);
  if (!err) err = mName->Str_GetFrom_RWBf(aBuf);
  for (int16_t *v : {&Height, &Width, &XOffset, &YOffset})
    if (!err) err = aBuf->RWBf_Get_Coord(v);
  if (!err) err = aBuf->RWBf_Get_Color(&FillColor);
  if (!err) err = aBuf->RWBf_Get_Short(&FillPat);
  if (!err) err = aBuf->RWBf_Get_Color(&BorderColor);
  for (int16_t *v : {&BorderPat, &BorderSize, &Units, &TopMargin, &SideMargin})
    if (!err) err = aBuf->RWBf_Get_Short(v);
  if (!err) err = Form_Get_Member(aBuf, BkPict);
  if (!err) err = aBuf->RWBf_Get_Short(&BkPictMode);
  if (!err) err = aBuf->RWBf_Get_UChar(&PrintBk);
  for (cObj *member : {static_cast<cObj *>(mRuler), static_cast<cObj *>(mGrid), static_cast<cObj *>(mFontMap),
                       static_cast<cObj *>(mPrintObj)})
    if (!err) err = Form_Get_Member(aBuf, member);
  if (!err) err = Get_U32_Lines(aBuf, PosTbl);
  int32_t m = 0;
  if (!err) err = aBuf->RWBf_Get_Long(&m);
  if (!err && (m < 0 || m > 65535 || int64_t(m) * 2 > aBuf->RWBf_Bytes_Left())) err = ErrStream;
  for (int32_t id = 1; !err && id <= m; ++id) {
    int16_t kind = 0;
    err = aBuf->RWBf_Get_Short(&kind);
    if (err || kind == 0) continue;
    // A kind the factory does not know leaves bytes that cannot be stepped over.
    cFormCtrl *c = QorForm_New_Ctrl(kind);
    if (!c) {
      err = ErrStream;
      break;
    }
    c = static_cast<cFormCtrl *>(aBuf->RWBf_Get_Obj(c));
    if (!c) {
      err = aBuf->mErr ? aBuf->mErr : ErrStream;
      break;
    }
    c->mForm = this;
    c->CtrlID = static_cast<uint16_t>(id);
    CtrlIOT->ObjVLT_Set_Obj(id, c);
    if (CtrlIOT->ObjVLT_Get_Obj(id) != c) {
      Disp_Obj(c);
      err = ErrStream;
    }
  }
  if (!err) err = Get_U32_Lines(aBuf, TabTbl);
  if (!err) err = QorForm_Check_Tables();
  if (err) {
    CtrlIOT->VLT_Disp_Lines();
    PosTbl->VLT_Set_NumLines(0);
    TabTbl->VLT_Set_NumLines(0);
  }
  return mErr = err;
}
