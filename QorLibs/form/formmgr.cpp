// The form manager: IDs and positions, new, duplicate, delete and move, the
// stream (version 2: the position lines, then per form ID a class code and
// the form) and the dump.
#include "formmgr.h"

#include <cstdio>
#include <cstring>

#include "bug.h"
#include "bugstr.h"
#include "formlists.h"
#include "qorform.h"
#include "rwbf.h"
#include "str.h"
#include "strlist.h"
#include "watch.h"

namespace {
FormMgrMaker gMaker = nullptr;

// Item of the manager's string list, with the built-in text when the
// resources do not have it.
void Mgr_String(int16_t aItem, const char *aDefault, cStr *aOut) {
  aOut->Str_Clear();
  if (StrList_Get_Res_Str(aOut, 6, FormMgr_StrList, aItem) <= 0) aOut->Str_Set_CStr(aDefault);
}
}  // namespace

void FormMgr_Set_Maker(FormMgrMaker aMaker) { gMaker = aMaker; }

cFormMgr *FormMgr_New(cFormMgr *aStorage, cDB *aDB, uint16_t aBaseFileID) {
  if (!aStorage) aStorage = gMaker ? gMaker() : new cFormMgr;
  cFormMgr *m = static_cast<cFormMgr *>(Obj_Finish_New(aStorage));
  if (m) {
    m->DB = aDB;
    m->BaseFileID = aBaseFileID;
  }
  return m;
}

void cFormMgr::Obj_Init() {
  cObj::Obj_Init();
  IDTbl = ObjVLT_New(new cObjVLT);
  PosTbl = VLT_New(new cVLT, FormPosLine_Size);
  if (!IDTbl || !PosTbl) mErr = ErrStream;
}

void cFormMgr::Obj_Dispose() {
  Watch_Tell(this, 0, WatchEvt_Gone);
  Disp_Obj(IDTbl);
  Disp_Obj(PosTbl);
  IDTbl = nullptr;
  PosTbl = nullptr;
  cObj::Obj_Dispose();
}

cQorForm *cFormMgr::FormMgr_New_Form_Obj() { return QorForm_New(nullptr, this); }

cQorForm *cFormMgr::FormMgr_New_Form_By_Code(int16_t aCode) {
  return aCode == 1 ? FormMgr_New_Form_Obj() : nullptr;
}

int16_t cFormMgr::FormMgr_Form_Code(cQorForm *aForm) { return aForm ? aForm->QorForm_Get_Class_Code() : 0; }

// ---- lines ------------------------------------------------------------------

static FormPosLine Get_PosLine(const cVLT *aTbl, int32_t aPos) {
  FormPosLine l{0, 0, 0};
  uint8_t raw[FormPosLine_Size];
  if (aTbl && const_cast<cVLT *>(aTbl)->VLT_Get_Line(aPos, raw)) {
    memcpy(&l.FormID, raw, 4);
    l.MenuBreak = raw[4];
    l.Showing = raw[5];
  }
  return l;
}

static void Pack_PosLine(const FormPosLine &aLine, uint8_t aRaw[FormPosLine_Size]) {
  memcpy(aRaw, &aLine.FormID, 4);
  aRaw[4] = aLine.MenuBreak;
  aRaw[5] = aLine.Showing;
}

uint32_t cFormMgr::FormMgr_Get_FormID(int32_t aPos) const {
  return PosTbl && PosTbl->VLT_Line_Valid(aPos) ? Get_PosLine(PosTbl, aPos).FormID : 0;
}

cQorForm *cFormMgr::FormMgr_Get_Form(uint32_t aFormID) const {
  if (!IDTbl || aFormID < 1 || aFormID > uint32_t(IDTbl->mNumLines)) return nullptr;
  return static_cast<cQorForm *>(IDTbl->ObjVLT_Get_Obj(int32_t(aFormID)));
}

cQorForm *cFormMgr::FormMgr_Get_Form_At_Pos(int32_t aPos) const { return FormMgr_Get_Form(FormMgr_Get_FormID(aPos)); }

int32_t cFormMgr::FormMgr_Get_Pos(uint32_t aFormID) const {
  for (int32_t i = 1; aFormID && PosTbl && i <= PosTbl->mNumLines; ++i)
    if (Get_PosLine(PosTbl, i).FormID == aFormID) return i;
  return 0;
}

void cFormMgr::FormMgr_Get_Name_At_Pos(int32_t aPos, cStr *aOut) const {
  cQorForm *f = FormMgr_Get_Form_At_Pos(aPos);
  if (f && aOut) f->QorForm_Get_Name(aOut);
}

FormPosLine *cFormMgr::FormMgr_Get_PosLine(int32_t aPos, FormPosLine *aOut) const {
  if (!aOut || !PosTbl || !PosTbl->VLT_Line_Valid(aPos)) return nullptr;
  *aOut = Get_PosLine(PosTbl, aPos);
  return aOut;
}

bool cFormMgr::FormMgr_Get_MenuBreak(int32_t aPos) const {
  FormPosLine l;
  return FormMgr_Get_PosLine(aPos, &l) && l.MenuBreak;
}

bool cFormMgr::FormMgr_Get_Showing(int32_t aPos) const {
  FormPosLine l;
  return FormMgr_Get_PosLine(aPos, &l) && l.Showing;
}

void cFormMgr::FormMgr_Set_MenuBreak(int32_t aPos, uint8_t aOn) {
  uint8_t *p = PosTbl ? PosTbl->VLT_Get_LinePtr(aPos) : nullptr;
  if (p) p[4] = aOn;
}

void cFormMgr::FormMgr_Set_Showing(int32_t aPos, uint8_t aOn) {
  uint8_t *p = PosTbl ? PosTbl->VLT_Get_LinePtr(aPos) : nullptr;
  if (p) p[5] = aOn;
}

uint32_t cFormMgr::FormMgr_Next_FormID() const {
  if (!IDTbl) return 1;
  int32_t free = IDTbl->VLT_Find_First_Empty();
  return free > 0 ? uint32_t(free) : uint32_t(IDTbl->mNumLines + 1);
}

// ---- creating, deleting, moving ---------------------------------------------------

uint32_t cFormMgr::FormMgr_Add_Form(cQorForm *aForm, int32_t aPos) {
  if (!aForm || !IDTbl || !PosTbl) return 0;
  uint32_t id = FormMgr_Next_FormID();
  uint8_t raw[FormPosLine_Size];
  Pack_PosLine(FormPosLine{id, 0, 1}, raw);
  bool ok = PosTbl->VLT_Line_Valid(aPos) ? PosTbl->VLT_Insert_Line(aPos, raw) : PosTbl->VLT_Insert_Line(0, raw);
  if (!ok) return 0;
  IDTbl->ObjVLT_Set_Obj(int32_t(id), aForm);
  if (IDTbl->ObjVLT_Get_Obj(int32_t(id)) != aForm) {   // the table could not grow
    PosTbl->VLT_Delete_Line(PosTbl->VLT_Line_Valid(aPos) ? aPos : PosTbl->mNumLines);
    return 0;
  }
  aForm->mFormMgr = this;
  return id;
}

uint32_t cFormMgr::FormMgr_New_Untitled() {
  cQorForm *f = FormMgr_New_Form_Obj();
  if (!f) return 0;
  uint32_t id = FormMgr_Add_Form(f, 0);
  if (!id) {
    Disp_Obj(f);
    return 0;
  }
  cStr prefix, stem, name;
  Mgr_String(2, "Untitled", &prefix);
  Mgr_String(3, "Untitled ", &stem);
  int32_t next = 1;
  for (int32_t i = 1; i <= FormMgr_Get_NumForms(); ++i) {
    FormMgr_Get_Name_At_Pos(i, &name);
    if (name.mLen < prefix.mLen || name.Str_CmpN(&prefix, prefix.mLen) != 0) continue;
    cStr rest;
    name.Str_Get_Substr(&rest, prefix.mLen, Str_End);
    int32_t n = rest.Str_Get_Long();
    if (n >= next && n < 0x7FFFFFFF) next = n + 1;
  }
  char num[16];
  snprintf(num, sizeof num, "%d", next);
  stem.Str_Append_CStr(num);
  f->QorForm_Set_Name(&stem);
  return id;
}

int32_t cFormMgr::FormMgr_Duplicate_At_Pos(int32_t aPos) {
  cQorForm *src = FormMgr_Get_Form_At_Pos(aPos);
  if (!src) return 0;
  cQorForm *copy = FormMgr_New_Form_Obj();
  if (!copy) return 0;
  copy = src->QorForm_Copy_To(copy);
  if (!copy) return 0;
  if (!FormMgr_Add_Form(copy, 0)) {
    Disp_Obj(copy);
    return 0;
  }
  cStr name, srcName;
  Mgr_String(1, "Copy of ", &name);
  src->QorForm_Get_Name(&srcName);
  name.Str_Append(&srcName);
  copy->QorForm_Set_Name(&name);
  return FormMgr_Get_NumForms();
}

void cFormMgr::FormMgr_Delete_At_Pos(int32_t aPos) {
  uint32_t id = FormMgr_Get_FormID(aPos);
  if (!id) return;
  cQorForm *f = FormMgr_Get_Form(id);
  IDTbl->ObjVLT_Set_Obj(int32_t(id), nullptr);   // emptied without disposing; the tail is trimmed
  PosTbl->VLT_Delete_Line(aPos);
  FormMgr_Form_Deleted(id);
  Disp_Obj(f);
}

void cFormMgr::FormMgr_Move(int32_t aFrom, int32_t aTo) {
  if (!PosTbl || !PosTbl->VLT_Line_Valid(aFrom) || !PosTbl->VLT_Line_Valid(aTo)) return;
  uint8_t raw[FormPosLine_Size];
  PosTbl->VLT_Pop_Line(aFrom, raw);
  if (PosTbl->VLT_Line_Valid(aTo)) PosTbl->VLT_Insert_Line(aTo, raw);
  else PosTbl->VLT_Insert_Line(0, raw);
}

// ---- stream --------------------------------------------------------------------------

ErrCd cFormMgr::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  VersNum = FormMgr_Version;
  if (!err) err = aBuf->RWBf_Put_UShort(VersNum);
  int32_t n = FormMgr_Get_NumForms();
  if (!err) err = aBuf->RWBf_Put_ULong(uint32_t(n));
  for (int32_t i = 1; !err && i <= n; ++i) {
    FormPosLine l = Get_PosLine(PosTbl, i);
    err = aBuf->RWBf_Put_ULong(l.FormID);
    if (!err) err = aBuf->RWBf_Put_UChar(l.MenuBreak);
    if (!err) err = aBuf->RWBf_Put_UChar(l.Showing);
  }
  int32_t m = IDTbl ? IDTbl->mNumLines : 0;
  if (!err) err = aBuf->RWBf_Put_ULong(uint32_t(m));
  for (int32_t id = 1; !err && id <= m; ++id) {
    cQorForm *f = FormMgr_Get_Form(uint32_t(id));
    err = aBuf->RWBf_Put_Short(f ? FormMgr_Form_Code(f) : 0);
    if (!err && f) err = f->Obj_PutTo_RWBf(aBuf);
  }
  return mErr = err;
}

void cFormMgr::FormMgr_Clear() {
  if (IDTbl) IDTbl->VLT_Disp_Lines();   // disposes the forms
  if (PosTbl) PosTbl->VLT_Set_NumLines(0);
}

ErrCd cFormMgr::FormMgr_Check_Tables() {
  int32_t forms = 0;
  for (int32_t id = 1; id <= IDTbl->mNumLines; ++id)
    if (IDTbl->ObjVLT_Get_Obj(id)) ++forms;
  if (forms != PosTbl->mNumLines) return ErrStream;
  for (int32_t i = 1; i <= PosTbl->mNumLines; ++i) {
    uint32_t id = Get_PosLine(PosTbl, i).FormID;
    if (!FormMgr_Get_Form(id) || FormMgr_Get_Pos(id) != i) return ErrStream;   // missing or twice
  }
  return 0;
}

ErrCd cFormMgr::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  FormMgr_Clear();
  if (!IDTbl || !PosTbl) return mErr = ErrStream;
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  uint32_t n = 0, m = 0;
  if (!err) err = aBuf->RWBf_Get_UShort(&VersNum);
  if (!err) err = aBuf->RWBf_Get_ULong(&n);
  if (!err && int64_t(n) * FormPosLine_Size > aBuf->RWBf_Bytes_Left()) err = ErrStream;
  for (uint32_t i = 0; !err && i < n; ++i) {
    FormPosLine l{0, 0, 0};
    uint8_t raw[FormPosLine_Size];
    err = aBuf->RWBf_Get_ULong(&l.FormID);
    if (!err) err = aBuf->RWBf_Get_UChar(&l.MenuBreak);
    if (!err) err = aBuf->RWBf_Get_UChar(&l.Showing);
    Pack_PosLine(l, raw);
    if (!err && !PosTbl->VLT_Insert_Line(0, raw)) err = ErrStream;
  }
  if (!err) err = aBuf->RWBf_Get_ULong(&m);
  if (!err && int64_t(m) * 2 > aBuf->RWBf_Bytes_Left()) err = ErrStream;
  for (uint32_t id = 1; !err && id <= m; ++id) {
    int16_t code = 0;
    err = aBuf->RWBf_Get_Short(&code);
    if (err || code == 0) continue;
    // A code this manager cannot make leaves a record it cannot step over.
    cQorForm *f = FormMgr_New_Form_By_Code(code);
    if (!f) {
      err = ErrStream;
      break;
    }
    f = static_cast<cQorForm *>(aBuf->RWBf_Get_Obj(f));
    if (!f) {
      err = aBuf->mErr ? aBuf->mErr : ErrStream;
      break;
    }
    f->mFormMgr = this;
    IDTbl->ObjVLT_Set_Obj(int32_t(id), f);
    if (IDTbl->ObjVLT_Get_Obj(int32_t(id)) != f) {
      Disp_Obj(f);
      err = ErrStream;
    }
  }
  if (!err) err = FormMgr_Check_Tables();
  if (err) FormMgr_Clear();
  return mErr = err;
}

// ---- dump ------------------------------------------------------------------------------

void cFormMgr::FormMgr_Dump() {
  if (!wBugMode) return;
  char line[160];
  Bug_Str("============= Form Manager ===============");
  snprintf(line, sizeof line, "NumLines in Postion Table = %d", FormMgr_Get_NumForms());
  Bug_Str(line);
  snprintf(line, sizeof line, "NumLines in ID Table, Next Free = %d, %u", IDTbl ? IDTbl->mNumLines : 0,
           FormMgr_Next_FormID());
  Bug_Str(line);
  for (int32_t i = 1; i <= FormMgr_Get_NumForms(); ++i) {
    FormPosLine l = Get_PosLine(PosTbl, i);
    cQorForm *f = FormMgr_Get_Form(l.FormID);
    cStr name;
    if (f) f->QorForm_Get_Name(&name);
    else name.Str_Set_CStr("NIL Form ");
    char tail[96];
    snprintf(tail, sizeof tail, " (Position, ID, MenuBreak, Showing) = %d, %u, %u, %u", i, l.FormID, l.MenuBreak,
             l.Showing);
    name.Str_Append_CStr(tail);
    Bug_StrObj(&name);
  }
}
