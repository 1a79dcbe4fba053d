// The table viewer's small windows: a field's name and type (185, 186), a
// link field's target (187), a reverse link's source (188), a calculated
// field's formula (178) and the record-buffer test (176, 177). Each is
// run in a modal loop, built when its button is pressed and disposed when
// it closes. Each keeps what the viewer showed when it opened (a copy of
// its view) and looks its database and field up again before it acts: the
// menu stays usable under them, and some leave the viewer usable too, so
// the field may be deleted or the database closed meanwhile; then the
// window changes nothing.
#include <cstdio>
#include <string>

#include "applog.h"
#include "bug.h"
#include "calcfld.h"
#include "dbcalcmgr.h"
#include "db.h"
#include "dbtbledit.h"
#include "dbtblwnd.h"
#include "devlists.h"
#include "fldlink.h"
#include "lrbf.h"
#include "rbf.h"
#include "reslook.h"
#include "str.h"
#include "te.h"
#include "vlt.h"
#include "wnd.h"

void DBTbl_Open_FldFmt(cFld *aFld);
void DBTbl_Open_LinkTarget(cFld *aFld);
void DBTbl_Open_RevLink(cFld *aFld);
void DBTbl_Open_Formula(cFld *aFld);
void DBTbl_Open_RecBuf(uint16_t aFileID, uint16_t aRecID);

namespace {
constexpr int16_t kNumTypes = 19;

cDB *DbtbldlgsWin_Cur_DB() { return DBTblView_DB(wCurDBTbl); }

// What the viewer shows now, kept by a window as it opens.
DBTblView Shown() { return wCurDBTbl ? *wCurDBTbl : DBTblView{}; }

// A record buffer whose database closed: it and its buffers forget the
// database, so that disposing them reaches nothing of it.
void Forget_DB(cLRBf *aBuf) {
  if (!aBuf) return;
  aBuf->mDB = nullptr;
  for (int32_t i = 1; aBuf->mRBfTbl && i <= aBuf->mRBfTbl->mNumLines; ++i)
    if (auto *r = dynamic_cast<cRBf *>(aBuf->mRBfTbl->ObjVLT_Get_Obj(i))) r->mDB = nullptr;
}

void DbtbldlgsWin_Put(const cStr &aText, char *aOut, int32_t aSize) { aText.Str_To_ANSI(aOut, aSize); }

void DbtbldlgsWin_Log(const char *aWhat, int32_t a, int32_t b) {
  int32_t v[2] = {a, b};
  AppLog_Line_Nums(aWhat, 2, v);
}

// Runs a window built from aResID with the given utilities modally.
bool Run(int16_t aResID, cUtil **aUtils, int16_t aCount, void (*aShown)(cUWnd *) = nullptr) {
  Pnl_Init();
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, aResID, aUtils, aCount);
  if (!w) return false;
  w->mDisposeOnClose = 1;
  Wnd_Create(w);
  if (!w->mHWnd) return false;
  if (aShown) aShown(w);
  const Rect r = w->Wnd_Local_To_Screen_Rect(Wnd_Get_ClientRect(w->mHWnd));
  int32_t n[5] = {aResID, r.left, r.top, r.right, r.bottom};
  AppLog_Line_Nums("dbtbl window ", 5, n);
  Wnd_Run_Modal(w);
  // The system hands the activation to the frame; the viewer the window
  // was opened from comes back to the front.
  if (wCurDBTblWnd && wCurDBTblWnd->mHWnd) Wnd_Create(wCurDBTblWnd);
  return true;
}

void Redraw_Tables() {
  if (!wCurDBTblWnd) return;
  for (int16_t id : {DbTbl_FileTabl, DbTbl_FldTabl, DbTbl_ValTabl})
    if (auto *t = dynamic_cast<cDBTblTabl *>(wCurDBTblWnd->UWnd_Find_Util(id))) {
      t->DBTbl_Refresh();
    }
}

cDBValTabl *DbtbldlgsWin_Val_Tabl() {
  return wCurDBTblWnd ? dynamic_cast<cDBValTabl *>(wCurDBTblWnd->UWnd_Find_Util(DbTbl_ValTabl)) : nullptr;
}

// ---- 185, 186: name and type ----

class cDBFldFmtCPan : public cCPan {
 public:
  DBTblView mOn;   // the field edited is mOn's
  cStr mNewName;
  int16_t mNewType = 0;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override {
    if (aItemType == CtlType_EText) return;
    if (aItemType != CtlType_Butt || !mWnd) return;
    cFld *fld = DBTblView_Fld(&mOn);
    if (aItemNum == 1 && fld) {   // OK
      if (!CurUtil_Can_Leave()) return;
      CPan_Get_EText(1, &mNewName);
      cDB *db = DBTblView_DB(&mOn);
      const uint16_t fldID = fld->mFldID;
      cFld *now = DBTbl_Change_Fld(db, fld, &mNewName, mNewType);
      DbtbldlgsWin_Log("dbtbl field changed ", fldID, now ? now->mFldType : 0);
      if (cDBValTabl *v = DbtbldlgsWin_Val_Tabl(); v && wCurDBTbl && wCurDBTbl->mFldID == fldID) v->DBValTabl_Show_Fld(fldID);
      Redraw_Tables();
      if (wCurDBTblWnd) Wnd_Inval(wCurDBTblWnd);
    }
    Wnd_Close(mWnd);
  }
};

class cDBFldTypeTabl : public cTablPnl {
 public:
  cDBFldFmtCPan *mPanel = nullptr;
  void Tabl_Get_Cell_Text(int16_t, int16_t, int16_t aLine, char *aOut, int32_t aSize) override {
    UniChar text[64] = {0};
    UApp_Load_Str(DbTbl_TypeNames_List, static_cast<uint16_t>(aLine), text, 64);
    cStr s(text);
    DbtbldlgsWin_Put(s, aOut, aSize);
  }
  void Tabl_Cell_Clicked(int16_t, int16_t, int16_t aLine) override {
    if (mPanel && aLine >= 1 && aLine <= kNumTypes) mPanel->mNewType = aLine;
    int32_t n = aLine;
    AppLog_Line_Nums("dbtbl type chosen ", 1, &n);
  }
};

cDBFldFmtCPan *gFmt = nullptr;
cDBFldTypeTabl *gTypes = nullptr;

// ---- 187: link target ----

class cDBLinkTabl : public cTablPnl {
 public:
  DBTblView mOn;   // the link field is mOn's
  void Tabl_Get_Cell_Text(int16_t, int16_t, int16_t aLine, char *aOut, int32_t aSize) override {
    if (aSize > 0) aOut[0] = 0;
    cDB *db = DBTblView_DB(&mOn);
    cDBFile *file = db ? db->DB_Get_File(DBTbl_FileID_At(db, aLine)) : nullptr;
    if (!file) return;
    cStr name;
    file->DBFile_Get_Name(&name);
    DbtbldlgsWin_Put(name, aOut, aSize);
  }
  void Tabl_Cell_Clicked(int16_t, int16_t, int16_t aLine) override {
    cDB *db = DBTblView_DB(&mOn);
    cFld *link = DBTblView_Fld(&mOn);
    const uint16_t id = DBTbl_FileID_At(db, aLine);
    if (id && link) {
      DBTbl_Set_Link_Target(db, link, id);
      DbtbldlgsWin_Log("dbtbl link target ", link->mFldID, id);
    }
    if (mWnd) Wnd_Close(mWnd);
  }
};

// ---- 188: reverse link ----

class cDBRevLinkCPan : public cCPan {
 public:
  DBTblView mOn;   // the reverse-link field is mOn's
  uint16_t mFileID = 0, mFldID = 0;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override {
    if (aItemType != CtlType_Butt || !mWnd) return;
    cFld *fld = DBTblView_Fld(&mOn);
    if (aItemNum == 1 && fld) {
      if (!CurUtil_Can_Leave()) return;
      auto *rev = dynamic_cast<cRevLinkFld *>(fld);
      cDBFile *own = fld->mFile;
      mFileID = Number_Of(1);
      mFldID = Number_Of(2);
      if (rev && own) rev->RevLinkFld_Set_Source(own->mLByTbl, mFileID, mFldID);
      DbtbldlgsWin_Log("dbtbl reverse link ", mFileID, mFldID);
    }
    Wnd_Close(mWnd);
  }
  uint16_t Number_Of(int16_t aNum) {
    cStr text;
    CPan_Get_EText(aNum, &text);
    uint32_t v = 0;
    for (int32_t i = 0; i < text.mLen; ++i) {
      const UniChar c = text.Str_Get_Char(i);
      if (c < '0' || c > '9') break;
      v = v * 10 + (c - '0');
      if (v > 65535) return 65535;
    }
    return static_cast<uint16_t>(v);
  }
};

// ---- 178: formula ----

class cDBFormulaCPan : public cCPan {
 public:
  DBTblView mOn;   // the calculated field is mOn's
  bool CPan_VDate_EText(int16_t aNum) override {
    cFld *fld = DBTblView_Fld(&mOn);
    if (!fld) return true;
    cStr text;
    CPan_Get_EText(aNum, &text);
    const bool ok = DBTbl_Set_Formula(DBTblView_DB(&mOn), fld, &text);
    DbtbldlgsWin_Log("dbtbl formula ", fld->mFldID, ok ? 1 : 0);
    return ok;
  }
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override {
    if (aItemType != CtlType_Butt || !mWnd) return;
    if (aItemNum == 1 && !Util_Can_Leave()) return;   // OK: the box must be left first
    if (aItemNum == 1) {
      if (cDBValTabl *v = DbtbldlgsWin_Val_Tabl()) v->DBTbl_Refresh();
    }
    Wnd_Close(mWnd);
  }
};

// ---- 176, 177: record buffer ----

class cDBRecTabl;

class cDBRecCPan : public cCPan {
 public:
  cDBRecTabl *mTabl = nullptr;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
};

class cDBRecTabl : public cTablPnl {
 public:
  DBTblView mOn;            // the database of the record buffer is mOn's
  uint16_t mRecID = 0;
  cLRBf *mLRBf = nullptr;   // owned
  cVLT *mList = nullptr;    // owned: {FileID, FldID}
  // The record buffer while its database is open, else null.
  cLRBf *Buf() {
    if (mLRBf && !DBTblView_DB(&mOn)) Forget_DB(mLRBf);
    return mLRBf && mLRBf->mDB ? mLRBf : nullptr;
  }
  void Obj_Dispose() override {
    Buf();
    Disp_Obj(mLRBf);
    Disp_Obj(mList);
    mLRBf = nullptr;
    mList = nullptr;
    cTablPnl::Obj_Dispose();
  }
  bool Pair(int16_t aLine, uint16_t *aFileID, uint16_t *aFldID) {
    uint16_t p[2] = {0, 0};
    if (!mList || !mList->VLT_Get_Line_Bytes(aLine, 0, p, 4)) return false;
    *aFileID = p[0];
    *aFldID = p[1];
    return true;
  }
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t aLine, char *aOut, int32_t aSize) override {
    if (aSize > 0) aOut[0] = 0;
    uint16_t file = 0, fld = 0;
    cLRBf *buf = Buf();
    cDB *db = buf ? buf->mDB : nullptr;
    if (!db || !Pair(aLine, &file, &fld)) return;
    cStr text;
    if (aSector == 1) {
      if (cFld *f = db->DB_Get_Fld(file, fld)) text.Str_Set(&f->mName);
    } else {
      buf->LRBf_Get_FldVal_Str(file, fld, &text, nullptr);
    }
    DbtbldlgsWin_Put(text, aOut, aSize);
  }
  bool Tabl_VDate_Cell(int16_t aSector, int16_t, int16_t aLine) override {
    uint16_t file = 0, fld = 0;
    cLRBf *buf = Buf();
    if (aSector != 2 || !buf || !Pair(aLine, &file, &fld)) return true;
    cStr text;
    if (mTE) mTE->TE_Get_Text(&text);
    if (!buf->LRBf_Put_FldVal_Str(file, fld, nullptr, &text)) return false;
    Tabl_Inval_Cells();
    return true;
  }
};

void cDBRecCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt || !mWnd) return;
  cLRBf *buf = mTabl ? mTabl->Buf() : nullptr;
  if (aItemNum == 1 && buf) {   // Enter
    if (!CurUtil_Can_Leave()) return;
    if (!buf->LRBf_Save_If_Changed()) return;
    const uint16_t rec = mTabl->mRecID ? mTabl->mRecID : buf->mBaseRecID;
    DbtbldlgsWin_Log("dbtbl record buffer saved ", buf->mBaseFileID, rec);
    if (cDBValTabl *v = DbtbldlgsWin_Val_Tabl()) v->DBValTabl_Show_Rec(rec);
  }
  Wnd_Close(mWnd);
}
}  // namespace

void DBTbl_Open_FldFmt(cFld *aFld) {
  if (!aFld) return;
  gFmt = new cDBFldFmtCPan;
  gTypes = new cDBFldTypeTabl;
  gFmt->mOn = Shown();
  gFmt->mNewType = aFld->mFldType;
  gTypes->mPanel = gFmt;
  cUtil *utils[2] = {gFmt, gTypes};
  Run(DbTbl_NameWnd, utils, 2, [](cUWnd *) {
    if (cFld *fld = DBTblView_Fld(&gFmt->mOn)) gFmt->CPan_Set_EText(1, &fld->mName);
    gTypes->Tabl_Set_Lines(kNumTypes);
    gTypes->Tabl_Select_Cell(1, 1, gFmt->mNewType, false);
    gTypes->Tabl_Scroll_Win(gFmt->mNewType);
    const Rect r = gTypes->mWnd ? gTypes->mWnd->Wnd_Local_To_Screen_Rect(gTypes->mCells) : Rect{};
    int32_t n[5] = {gTypes->mFirstLine, r.left, r.top, r.right, r.bottom};
    AppLog_Line_Nums("dbtbl types ", 5, n);
  });
  gFmt = nullptr;
  gTypes = nullptr;
}

void DBTbl_Open_LinkTarget(cFld *aFld) {
  if (!aFld) return;
  auto *t = new cDBLinkTabl;
  t->mOn = Shown();
  static cDBLinkTabl *sOpen;
  sOpen = t;
  cUtil *utils[1] = {t};
  // The lines are set once the table is built: its definition sets them.
  Run(DbTbl_LinkWnd, utils, 1, [](cUWnd *w) {
    sOpen->Tabl_Set_Lines(static_cast<uint16_t>(DBTbl_Num_Files(DBTblView_DB(&sOpen->mOn))));
    // Where the files' lines are, for the tests that click one.
    const Rect r = w->Wnd_Local_To_Screen_Rect(sOpen->mCells);
    int32_t n[4] = {r.left, r.top, r.right, r.bottom};
    AppLog_Line_Nums("dbtbl targets ", 4, n);
  });
}

void DBTbl_Open_RevLink(cFld *aFld) {
  auto *p = new cDBRevLinkCPan;
  p->mOn = Shown();
  if (auto *rev = dynamic_cast<cRevLinkFld *>(aFld)) {
    p->mFileID = rev->mSourceFileID == NilID ? 0 : rev->mSourceFileID;
    p->mFldID = rev->mShownFldID == NilID ? 0 : rev->mShownFldID;
  }
  static cDBRevLinkCPan *sOpen;
  sOpen = p;
  cUtil *utils[1] = {p};
  Run(DbTbl_RevLinkWnd, utils, 1, [](cUWnd *) {
    cStr a(std::to_string(sOpen->mFileID).c_str()), b(std::to_string(sOpen->mFldID).c_str());
    sOpen->CPan_Set_EText(1, &a);
    sOpen->CPan_Set_EText(2, &b);
  });
}

void DBTbl_Open_Formula(cFld *aFld) {
  if (!aFld) return;
  auto *p = new cDBFormulaCPan;
  p->mOn = Shown();
  static cDBFormulaCPan *sOpen;
  sOpen = p;
  cUtil *utils[1] = {p};
  Run(DbTbl_FormulaWnd, utils, 1, [](cUWnd *) {
    cStr text;
    auto *calc = dynamic_cast<cCalculationFld *>(DBTblView_Fld(&sOpen->mOn));
    if (calc && calc->mFormula) calc->mFormula->Calc_Get_Formula(&text);
    sOpen->CPan_Set_EText(1, &text);
    sOpen->CPan_Focus_EText(1, 0, 0x7FFFFFFF);
  });
}

void DBTbl_Open_RecBuf(uint16_t aFileID, uint16_t aRecID) {
  cDB *db = DbtbldlgsWin_Cur_DB();
  Bug_Str_Long("ExistRecID = ", aRecID);
  if (!db || !aFileID) return;
  auto *p = new cDBRecCPan;
  auto *t = new cDBRecTabl;
  p->mTabl = t;
  t->mOn = Shown();
  t->mRecID = aRecID;
  t->mLRBf = LRBf_Setup(new cLRBf, db, aFileID);
  if (t->mLRBf && aRecID) t->mLRBf->LRBf_Set_BaseRec(aRecID);
  t->mList = VLT_New(new cVLT, 4);
  if (t->mList) db->DB_Collect_FldTbl(aFileID, 1, t->mList, 0, nullptr);
  static cDBRecCPan *sOpen;
  sOpen = p;
  cUtil *utils[2] = {p, t};
  Run(DbTbl_RecBufWnd, utils, 2, [](cUWnd *) {
    cDB *db = DbtbldlgsWin_Cur_DB();
    cLRBf *buf = sOpen->mTabl->mLRBf;
    cStr name;
    if (cDBFile *f = db && buf ? db->DB_Get_File(buf->mBaseFileID) : nullptr) f->DBFile_Get_Name(&name);
    sOpen->CPan_Set_EText(1, &name);
    cStr rec(std::to_string(buf ? buf->mBaseRecID : 0).c_str());
    sOpen->CPan_Set_EText(2, &rec);
    cDBRecTabl *t = sOpen->mTabl;
    t->Tabl_Set_Lines(static_cast<uint16_t>(t->mList ? t->mList->mNumLines : 0));
    if (t->mNumLines) t->Tabl_Edit_Cell(2, 1, 1);
  });
}
