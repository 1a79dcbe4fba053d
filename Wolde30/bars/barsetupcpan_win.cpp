// Bar Setup's panels over the working copy (see barsetupdlg.h): the dialog
// panel and its clear buttons, the components and appearance tables, the
// field list, and the date, time, look and label editors.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "applog.h"
#include "barsetupdlg.h"
#include "bug.h"
#include "datestl.h"
#include "db.h"
#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "imdb.h"
#include "imdoc.h"
#include "laygriddlg.h"
#include "msgbox.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "rectpt.h"
#include "rptsetupdlg.h"
#include "rptsetupgraphdlg.h"
#include "strlist.h"
#include "te.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

cBarSetupPnlCPan *gBarsetupcpanWinOpen = nullptr;

enum : int16_t { kClearStart = 4, kClearFinish = 5 };
enum : int16_t { kSectComp = 1, kSectStart, kSectFinish };
enum : int16_t { kNowET = 1, kStaticET = 2 };
enum : int16_t { kEmptyToCur = 1 };
enum : int16_t { kPartSizeET = 1, kOutlineET = 2 };
enum : int16_t { kEditMx = 1, kShapeMx, kFillPatMx, kFillColorMx, kLinePatMx, kLineColorMx };
enum : int16_t { kBarsetupcpanWinPreview = 1 };
enum : int16_t { kLabelET = 1 };
enum : int16_t { kNoLabel = 1, kGetFrom, kLabelFld, kLabelStatic };
constexpr int16_t kHatch = 22, kMaxCellSize = 21, kNumShapes = 5;

int16_t Which_Of(int16_t aSector) { return aSector == kSectFinish ? GrBar_Finish : GrBar_Start; }
int16_t Sector_Of(int16_t aWhich) { return aWhich == GrBar_Finish ? kSectFinish : kSectStart; }

void To_Cell(const cStr &aText, char *aOut, int32_t aSize) {
  if (aSize > 0) aText.Str_To_ANSI(aOut, aSize);
}

void Hatch(const Rect &aCell) {
  Gr_Pen_Normal();
  Gr_Set_Color(RGB(0, 0, 0));
  Gr_Set_Pat(kHatch);
  Gr_Paint_Rect_Inset(aCell, 1, 1);
  Gr_Pen_Normal();
}

// The part's look in the working copy.
GrBarPointLook *Point_Look(cBarSetup &s, int16_t aPart) {
  return aPart == BarPart_Start ? &s.mLooks.StartLook : aPart == BarPart_Finish ? &s.mLooks.FinishLook : nullptr;
}

// The working copy's bar as a drawing record (looks and shapes, no places).
GrBarDraw Working_Draw(const cBarSetup &s) {
  GrBarDraw d;
  GrBarDraw_Init(&d);
  bool start = s.mLine.Start.DateFile != 0, finish = s.mLine.Finish.DateFile != 0;
  d.Kind = start && !finish ? GrBarKind_StartMile : finish && !start ? GrBarKind_FinishMile : GrBarKind_Bar;
  d.StartLook = s.mLooks.StartLook;
  d.BodyLook = s.mLooks.BodyLook;
  d.FinishLook = s.mLooks.FinishLook;
  d.StartShape = GrBarShape_Get(s.mStartShape, true, &d.StartData);
  d.FinishShape = GrBarShape_Get(s.mFinishShape, true, &d.FinishData);
  return d;
}

void Log_State(const char *aWhat, const cBarSetup &s) {
  int32_t n[10] = {s.mLine.GraphLine,       s.mLine.Start.DateFile,     s.mLine.Start.DateFld,
                   s.mLine.Finish.DateFile, s.mLine.Finish.DateFld,     s.mLooks.BodyLook.FillColor,
                   s.mFinishShape,          s.mLooks.BodyLook.OutlineWth, s.mLooks.StartLook.Size,
                   s.mLooks.BodyLook.Height};
  AppLog_Line_Nums(aWhat, 10, n);
}

}  // namespace

// ---- the dialog panel -------------------------------------------------------------

bool cBarSetupPnlCPan::PnlCPan_Apply() {
  if (!cPnlCPan::PnlCPan_Apply()) return false;
  int16_t code = 0;
  bool ok = mSetup.BarSetup_Apply(&code);
  Log_State(ok ? "bar setup ok " : "bar setup refused ", mSetup);
  if (!ok) {
    std::string t = "Error w/ GrBarLineTL: " + std::to_string(code);
    Bug_Str(t.c_str());
    if (code >= 100) {
      int32_t told[2] = {BarSetup_MsgList, code - 99};
      AppLog_Line_Nums("told ", 2, told);
      Alert_Str_Res(6, BarSetup_MsgList, int16_t(code - 99));
    }
    BarSetupPnl_Redraw();
    return false;
  }
  if (mBarTabl) mBarTabl->BarTblTabl_Refresh();
  return true;
}

void cBarSetupPnlCPan::PnlCPan_Close() {
  if (gBarsetupcpanWinOpen == this) gBarsetupcpanWinOpen = nullptr;
  cPnlCPan::PnlCPan_Close();
}

void cBarSetupPnlCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType == CtlType_Butt && (aItemNum == kClearStart || aItemNum == kClearFinish)) {
    int16_t which = aItemNum == kClearStart ? GrBar_Start : GrBar_Finish;
    mSetup.BarSetup_Clear_End(which);
    BarSetupPnl_Select_Comp(BarComp_Date, which);
    BarSetupPnl_Redraw();
    return;
  }
  cPnlCPan::CPan_Edit(aItemType, aItemNum);
}

void cBarSetupPnlCPan::BarSetupPnl_Select_Comp(int16_t aRow, int16_t aWhich) {
  if (aRow != mRow || aWhich != mWhich) mLabel->mGetFrom = false;
  mRow = aRow, mWhich = aWhich, mPart = 0;
  if (mLook->mCur.mKind) mLook->Util_Leave();
  if (!mComp->Tabl_Is_Cur_Cell(TablCell_Selected, Sector_Of(aWhich), 1, aRow))
    mComp->Tabl_Select_Cell(Sector_Of(aWhich), 1, aRow, false);
  BarSetupPnl_Show_Editor();
}

void cBarSetupPnlCPan::BarSetupPnl_Select_Part(int16_t aPart) {
  if (!mSetup.BarSetup_Part_Selectable(aPart)) {
    if (mPart) mLookEd->LookCPan_Show();   // the Edit pop-up shows the part kept
    return;
  }
  mPart = aPart;
  if (mComp->mCur.mKind) mComp->Util_Leave();
  if (!mLook->Tabl_Is_Cur_Cell(TablCell_Selected, int16_t(aPart + 1), 1, 1))
    mLook->Tabl_Select_Cell(int16_t(aPart + 1), 1, 1, false);
  BarSetupPnl_Show_Editor();
}

void cBarSetupPnlCPan::BarSetupPnl_Show_Editor() {
  cUtil *eds[6] = {mFlds, mDate, mTime, mLookEd, mLabel};
  for (cUtil *u : eds)
    if (u && u->mVisible) u->Util_Set_Visible(false, true);
  CPan_Show_Enable_Items(CtlType_Butt, kClearStart, kClearStart, 0, mPart == 0 && mWhich == GrBar_Start);
  CPan_Show_Enable_Items(CtlType_Butt, kClearFinish, kClearFinish, 0, mPart == 0 && mWhich == GrBar_Finish);
  if (mPart) {
    mLookEd->Util_Set_Visible(true, true);
    mLookEd->LookCPan_Show();
    return;
  }
  cCPan *ed = mRow == BarComp_Date   ? static_cast<cCPan *>(mDate)
               : mRow == BarComp_Time ? static_cast<cCPan *>(mTime)
                                      : static_cast<cCPan *>(mLabel);
  ed->Util_Set_Visible(true, true);
  if (mRow == BarComp_Label) mLabel->LabelCPan_Show();
  else static_cast<cBarWhenCPan *>(ed)->WhenCPan_Show();
}

void cBarSetupPnlCPan::BarSetupPnl_Redraw() {
  mComp->Tabl_Inval_Cells();
  mLook->Tabl_Inval_Cells();
  if (mLookEd->mVisible) mLookEd->CPan_Draw_Item_Range(CtlType_User, kBarsetupcpanWinPreview, kBarsetupcpanWinPreview, 0);
}

// ---- components -------------------------------------------------------------------

bool cBarCompTabl::Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (aLine < 1 || aLine > 3 || aSector == kSectComp) return false;
  if (!mDlg->mSetup.BarSetup_Cell_Selectable(aLine, Which_Of(aSector))) return false;
  return cTablPnl::Tabl_Is_Cell_Valid(aSector, aColumn, aLine);
}

void cBarCompTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize > 0) aOut[0] = 0;
  cStr text;
  if (aSector == kSectComp) {
    StrList_Get_Res_Str(&text, 7, BarSetup_TextList, aLine);
  } else {
    cStr value;
    int16_t pre = mDlg->mSetup.BarSetup_Cell_Text(mDlg->mDB, aLine, Which_Of(aSector), &value);
    if (pre) StrList_Get_Res_Str(&text, 7, BarSetup_TextList, pre);
    text.Str_Append(&value);
  }
  To_Cell(text, aOut, aSize);
}

void cBarCompTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t, int16_t aLine) {
  if (aSector == kSectComp || aLine < 1 || aLine > 3) return;
  mDlg->BarSetupPnl_Select_Comp(aLine, Which_Of(aSector));
}

void cBarCompTabl::Util_Draw_Content() {
  cTablPnl::Util_Draw_Content();
  const cBarSetup &s = mDlg->mSetup;
  for (int16_t sec = kSectStart; sec <= kSectFinish; ++sec)
    RptSetupIcon_Over_Sector(this, sec, 3, [&](int32_t aLine, const Rect &aCell) {
      if (!s.BarSetup_Cell_Selectable(int16_t(aLine), Which_Of(sec))) Hatch(aCell);
    });
}

// ---- appearance -------------------------------------------------------------------

bool cBarLookTabl::Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (aLine != 1 || aSector < 2 || !mDlg->mSetup.BarSetup_Part_Selectable(int16_t(aSector - 1))) return false;
  return cTablPnl::Tabl_Is_Cell_Valid(aSector, aColumn, aLine);
}

void cBarLookTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t, char *aOut, int32_t aSize) {
  if (aSize > 0) aOut[0] = 0;
  if (aSector != 1) return;
  cStr text;
  StrList_Get_Res_Str(&text, 7, BarSetup_TextList, 4);
  To_Cell(text, aOut, aSize);
}

void cBarLookTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t, int16_t aLine) {
  if (aLine == 1 && aSector >= 2) mDlg->BarSetupPnl_Select_Part(int16_t(aSector - 1));
}

// Each part's cell, inset by 3: a point at the centre, the body from 5
// pixels inside the left edge to 6 inside the right; sizes above 21 drawn
// as 21. A part the bar lacks is hatched.
void cBarLookTabl::Util_Draw_Content() {
  cTablPnl::Util_Draw_Content();
  const cBarSetup &s = mDlg->mSetup;
  for (int16_t part = BarPart_Start; part <= BarPart_Finish; ++part)
    RptSetupIcon_Over_Sector(this, int16_t(part + 1), 1, [&](int32_t, const Rect &aCell) {
      if (!s.BarSetup_Part_Selectable(part)) return Hatch(aCell);
      Rect r = aCell;
      Rect_Inset(&r, 3, 3);
      GrBarDraw d = Working_Draw(s);
      GrBarDraw_Cap_Sizes(&d, kMaxCellSize);
      d.CenterY = int16_t((r.top + r.bottom - 1) / 2);
      int16_t mid = int16_t((r.left + r.right - 1) / 2);
      d.StartX = d.FinishX = NilShort;
      if (part == BarPart_Body) d.StartShape = d.FinishShape = GrShape_None, d.StartX = int16_t(r.left + 5),
                                d.FinishX = int16_t(r.right - 6);
      if (part == BarPart_Start) d.StartX = mid, d.FinishShape = GrShape_None;
      if (part == BarPart_Finish) d.FinishX = mid, d.StartShape = GrShape_None;
      GrBarDraw_Draw(d);
    });
}

// ---- field list -------------------------------------------------------------------

void cBarFldTabl::BarFldTabl_Fill() {
  mDlg->mSetup.BarSetup_Fields(mDlg->mDB, mDlg->mRow, mDlg->mWhich, &mFlds);
  if (mCur.mKind) Util_Leave();
  Tabl_Scroll_To_Top(false);
  Tabl_Set_Lines(uint16_t(std::min<size_t>(mFlds.size(), 1000)));
}

void cBarFldTabl::Tabl_Get_Cell_Text(int16_t, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize > 0) aOut[0] = 0;
  if (aLine < 1 || size_t(aLine) > mFlds.size() || !mDlg->mDB) return;
  cStr name;
  cFld *f = mDlg->mDB->DB_Get_Fld(mFlds[aLine - 1].FileID, mFlds[aLine - 1].FldID);
  if (f) IMDB_Get_Fld_FullName(mDlg->mDB, &name, f, true, true, false);
  To_Cell(name, aOut, aSize);
}

void cBarFldTabl::Tabl_Cell_Clicked(int16_t, int16_t, int16_t aLine) {
  if (aLine < 1 || size_t(aLine) > mFlds.size()) return;
  mDlg->mSetup.BarSetup_Choose_Fld(mDlg->mRow, mDlg->mWhich, mFlds[aLine - 1]);
  Log_State("bar setup field ", mDlg->mSetup);
  mDlg->BarSetupPnl_Redraw();
}

// ---- date and time editors ------------------------------------------------------------

void cBarWhenCPan::WhenCPan_Show() {
  cBarSetup &s = mDlg->mSetup;
  const GrBarPoint &p = mDlg->mWhich == GrBar_Finish ? s.mLine.Finish : s.mLine.Start;
  int16_t src = s.BarSetup_Source(mRow, mDlg->mWhich);
  CPan_Set_Checked(CtlType_RButt, 1, 3, 0, false);
  CPan_Set_Checked(CtlType_RButt, src, src, 0, true);
  cStr t;
  if (mRow == BarComp_Date) {
    if (s.mNow.mDay != NilLong) Date_To_Str_By_Fmt(s.mNow.mDay, &t, 1, true);
  } else if (s.mNow.mMins != NilShort) {
    Time_To_Str(s.mNow.mMins, &t, NilShort);
  }
  CPan_Set_EText(kNowET, &t);
  t.Str_Clear();
  if (mRow == BarComp_Date && p.StaticDate != NilLong) Date_To_Str_By_Fmt(p.StaticDate, &t, 1, true);
  if (mRow == BarComp_Time && p.StaticTime != NilShort) Time_To_Str(p.StaticTime, &t, NilShort);
  // A static value being typed (one not read yet, as it could not be) stays
  // in its box; it is checked as the box is left.
  if (!CPan_EText_Typing(kStaticET)) CPan_Set_EText(kStaticET, &t);
  CPan_Show_Items(CtlType_EText, kNowET, kNowET, 0, src == 2);
  CPan_Show_Items(CtlType_EText, kStaticET, kStaticET, 0, src == 3);
  if (mRow == BarComp_Date) {
    CPan_Show_Items(CtlType_Check, kEmptyToCur, kEmptyToCur, 0, src == 1);
    CPan_Set_Checked(CtlType_Check, kEmptyToCur, kEmptyToCur, 0, p.EmptyToCur != 0);
  }
  if (src == 1) {
    if (!mDlg->mFlds->mVisible) mDlg->mFlds->Util_Set_Visible(true, true);
    mDlg->mFlds->BarFldTabl_Fill();
  } else if (mDlg->mFlds->mVisible) {
    mDlg->mFlds->Util_Set_Visible(false, true);
  }
}

void cBarWhenCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cBarSetup &s = mDlg->mSetup;
  if (aItemType == CtlType_RButt) {
    WhenCPan_Take_Static();
    s.BarSetup_Set_Source(mRow, mDlg->mWhich, aItemNum);
    // Another source drops a static value that could not be read.
    if (aItemNum != 3 && mFocusEText == kStaticET && mTE) mTE->mChanged = 0;
    WhenCPan_Show();
    if (aItemNum == 3) CPan_Focus_EText(kStaticET, 0, 32767);
  } else if (aItemType == CtlType_Check && aItemNum == kEmptyToCur) {
    if (GrBarPoint *p = GrBarLine_Get_Point(&s.mLine, mDlg->mWhich))
      p->EmptyToCur = CPan_Is_Checked(CtlType_Check, kEmptyToCur) ? 1 : 0;
  } else {
    return cCPan::CPan_Edit(aItemType, aItemNum);
  }
  mDlg->BarSetupPnl_Redraw();
}

// A static value typed and not yet left is kept when it reads, so that the
// page shown again after a click shows it; one that does not read is left
// to be refused as its box is left.
void cBarWhenCPan::WhenCPan_Take_Static() {
  if (!CPan_EText_Typing(kStaticET)) return;
  GrBarPoint *p = GrBarLine_Get_Point(&mDlg->mSetup.mLine, mDlg->mWhich);
  cStr t;
  CPan_Get_EText(kStaticET, &t);
  int32_t day = NilLong;
  int16_t mins = NilShort;
  if (!p || !BarSetup_Parse_Static(mRow, &t, &day, &mins)) return;
  if (mRow == BarComp_Date) p->StaticDate = day;
  else p->StaticTime = mins;
  mTE->mChanged = 0;
}

// A typed date by the document's date order, a time by its time style; an
// invalid one is refused where it is typed.
bool cBarWhenCPan::CPan_VDate_EText(int16_t aNum) {
  if (aNum != kStaticET) return true;
  GrBarPoint *p = GrBarLine_Get_Point(&mDlg->mSetup.mLine, mDlg->mWhich);
  if (!p) return true;
  cStr t;
  CPan_Get_EText(aNum, &t);
  int32_t day = NilLong;
  int16_t mins = NilShort;
  if (!BarSetup_Parse_Static(mRow, &t, &day, &mins)) {
    Doc_Tell_Message(Msg_List_Info, mRow == BarComp_Date ? 4 : 5);
    return false;
  }
  if (mRow == BarComp_Date) p->StaticDate = day;
  else p->StaticTime = mins;
  mDlg->BarSetupPnl_Redraw();
  return true;
}

// ---- label editor -----------------------------------------------------------------

void cBarLabelCPan::LabelCPan_Show() {
  cBarSetup &s = mDlg->mSetup;
  int16_t src = s.BarSetup_Source(BarComp_Label, mDlg->mWhich);
  bool getFrom = src != 0 || mGetFrom;
  CPan_Set_Checked(CtlType_RButt, kNoLabel, kLabelStatic, 0, false);
  CPan_Set_Checked(CtlType_RButt, getFrom ? kGetFrom : kNoLabel, getFrom ? kGetFrom : kNoLabel, 0, true);
  if (getFrom) CPan_Set_Checked(CtlType_RButt, src == 3 ? kLabelStatic : kLabelFld, src == 3 ? kLabelStatic : kLabelFld,
                                0, true);
  CPan_Enable_Items(CtlType_RButt, kLabelFld, kLabelStatic, 0, getFrom);
  cStr t;
  GrBarLine_Get_Label_Text(&s.mLine, mDlg->mWhich, &t);
  CPan_Set_EText(kLabelET, &t);
  CPan_Show_Items(CtlType_EText, kLabelET, kLabelET, 0, src == 3);
  CPan_Show_Items(CtlType_SText, 1, 1, 0, src == 3);
  bool list = getFrom && src != 3;
  if (list) {
    if (!mDlg->mFlds->mVisible) mDlg->mFlds->Util_Set_Visible(true, true);
    mDlg->mFlds->BarFldTabl_Fill();
  } else if (mDlg->mFlds->mVisible) {
    mDlg->mFlds->Util_Set_Visible(false, true);
  }
}

void cBarLabelCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_RButt) return cCPan::CPan_Edit(aItemType, aItemNum);
  // The label being typed is taken first: the page is shown again below.
  if (CPan_EText_Typing(kLabelET) && CPan_VDate_EText(kLabelET)) mTE->mChanged = 0;
  cBarSetup &s = mDlg->mSetup;
  switch (aItemNum) {
    case kNoLabel:
      mGetFrom = false;
      s.BarSetup_Set_Source(BarComp_Label, mDlg->mWhich, 0);
      break;
    case kGetFrom:
    case kLabelFld:
      mGetFrom = true;
      if (s.BarSetup_Source(BarComp_Label, mDlg->mWhich) == 3) s.BarSetup_Set_Source(BarComp_Label, mDlg->mWhich, 0);
      break;
    case kLabelStatic:
      mGetFrom = true;
      s.BarSetup_Set_Source(BarComp_Label, mDlg->mWhich, 3);
      break;
    default: break;
  }
  LabelCPan_Show();
  if (aItemNum == kLabelStatic) CPan_Focus_EText(kLabelET, 0, 32767);
  mDlg->BarSetupPnl_Redraw();
}

bool cBarLabelCPan::CPan_VDate_EText(int16_t aNum) {
  if (aNum != kLabelET) return true;
  cStr t;
  CPan_Get_EText(aNum, &t);
  GrBarLine_Set_Label_Text(&mDlg->mSetup.mLine, mDlg->mWhich, &t);
  mDlg->BarSetupPnl_Redraw();
  return true;
}

// ---- appearance editor ------------------------------------------------------------

bool cBarLookCPan::LookCPan_Preview(GrBarDraw *aOut, Rect *aBox) {
  if (!CPan_Get_Item_Bounds(CtlType_User, kBarsetupcpanWinPreview, aBox)) return false;
  *aOut = Working_Draw(mDlg->mSetup);
  Rect r = *aBox;
  Rect_Inset(&r, 2, 2);
  GrBarDraw_Set_Sample(aOut, r, GrBar_Preview_Divisor);
  return true;
}

void cBarLookCPan::LookCPan_Show() {
  cBarSetup &s = mDlg->mSetup;
  const int16_t part = mDlg->mPart;
  GrBarPointLook *pt = Point_Look(s, part);
  GrBarLook &body = s.mLooks.BodyLook;
  int16_t size = pt ? pt->Size : body.Height;
  int16_t fillPat = pt ? pt->FillPat : body.FillPat, linePat = pt ? pt->OutlinePat : body.OutlinePat;
  int32_t fillColor = pt ? pt->FillColor : body.FillColor, lineColor = pt ? pt->OutlineColor : body.OutlineColor;
  int16_t wth = pt ? pt->OutlineWth : body.OutlineWth;
  cStr t;
  t.Str_Append_Long(size);
  CPan_Set_EText(kPartSizeET, &t);
  BarSetup_Format_Outline(wth, &t);
  CPan_Set_EText(kOutlineET, &t);
  CPan_Set_PUMatrix_Value(kEditMx, part, 0, 0);
  for (int16_t k = BarPart_Start; k <= BarPart_Finish; ++k)
    CPan_Enable_PUMatrix_Cells(kEditMx, k, k, s.BarSetup_Part_Selectable(k));
  int16_t shape = part == BarPart_Start ? s.mStartShape : s.mFinishShape;
  CPan_Set_PUMatrix_Value(kShapeMx, int16_t(shape >= 1 && shape <= kNumShapes ? shape + 1 : 1), 0, 0);
  CPan_Show_Items(CtlType_PUMatrix, kShapeMx, kShapeMx, 0, pt != nullptr);
  CPan_Set_PUMatrix_Value(kFillPatMx, GridDlg_Pat_Cell(fillPat, 1), 0, 0);
  CPan_Set_PUMatrix_Value(kFillColorMx, GridDlg_Color_Cell(uint32_t(fillColor)), 0, 0);
  CPan_Set_PUMatrix_Value(kLinePatMx, GridDlg_Pat_Cell(linePat, 1), 0, 0);
  CPan_Set_PUMatrix_Value(kLineColorMx, GridDlg_Color_Cell(uint32_t(lineColor)), 0, 0);
  CPan_Draw_Item_Range(CtlType_User, kBarsetupcpanWinPreview, kBarsetupcpanWinPreview, 0);
}

void cBarLookCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_PUMatrix) return cCPan::CPan_Edit(aItemType, aItemNum);
  cBarSetup &s = mDlg->mSetup;
  const int16_t part = mDlg->mPart;
  int16_t v = CPan_Get_PUMatrix_Value(aItemNum);
  if (aItemNum == kEditMx) {
    // A size or outline being typed belongs to the part shown: it is taken
    // (or refused, the part staying) before another part is shown.
    if (!Util_Can_Leave()) return CPan_Set_PUMatrix_Value(kEditMx, mDlg->mPart, 0, 0);
    return mDlg->BarSetupPnl_Select_Part(v);
  }
  GrBarPointLook *pt = Point_Look(s, part);
  GrBarLook &body = s.mLooks.BodyLook;
  if (v <= 0) return;
  switch (aItemNum) {
    case kShapeMx:
      (part == BarPart_Start ? s.mStartShape : s.mFinishShape) = int16_t(v - 1);
      break;
    case kFillPatMx: (pt ? pt->FillPat : body.FillPat) = Gr_MenuItem_To_Pat(v); break;
    case kFillColorMx: (pt ? pt->FillColor : body.FillColor) = int32_t(GridDlg_Cell_Color(v)); break;
    case kLinePatMx: (pt ? pt->OutlinePat : body.OutlinePat) = Gr_MenuItem_To_Pat(v); break;
    case kLineColorMx: (pt ? pt->OutlineColor : body.OutlineColor) = int32_t(GridDlg_Cell_Color(v)); break;
    default: return;
  }
  Log_State("bar setup look ", s);
  mDlg->BarSetupPnl_Redraw();
}

// The part's size as a whole number, the outline in pixels with two
// decimals; text that is not a number changes nothing, a value 16 bits
// cannot hold is refused.
bool cBarLookCPan::CPan_VDate_EText(int16_t aNum) {
  if (aNum != kPartSizeET && aNum != kOutlineET) return true;
  cBarSetup &s = mDlg->mSetup;
  GrBarPointLook *pt = Point_Look(s, mDlg->mPart);
  GrBarLook &body = s.mLooks.BodyLook;
  cStr t;
  CPan_Get_EText(aNum, &t);
  int16_t v = 0;
  BarSetupEntry e = aNum == kPartSizeET ? BarSetup_Parse_Size(&t, &v) : BarSetup_Parse_Outline(&t, &v);
  if (e == BarSetup_Invalid) {
    Doc_Tell_Message(Msg_List_Info, 3);
    return false;
  }
  if (e == BarSetup_Stored) {
    if (aNum == kPartSizeET) (pt ? pt->Size : body.Height) = v;
    else (pt ? pt->OutlineWth : body.OutlineWth) = v;
  }
  Log_State("bar setup look ", s);
  LookCPan_Show();
  mDlg->BarSetupPnl_Redraw();
  return true;
}

void cBarLookCPan::CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                                           bool aSelected) {
  if (aNum == kFillColorMx || aNum == kLineColorMx) return GridDlg_Draw_Color_Cell(aCell, aCellNum);
  if (aNum == kFillPatMx || aNum == kLinePatMx) return GridDlg_Draw_Pat_Cell(aCell, aCellNum);
  if (aNum != kShapeMx) return cCPan::CPan_Draw_PUMatrix_Cell(aRec, aNum, aCell, aCellNum, aSelected);
  // Each shape at size 11 with fill pattern 20; cell 1 is none.
  Gr_Erase_Rect_Inset(aCell, 1, 1);
  if (aCellNum < 2) return;
  GrBarDraw d;
  GrBarDraw_Init(&d);
  d.Kind = GrBarKind_StartMile;
  d.StartShape = GrBarShape_Get(int16_t(aCellNum - 1), true, &d.StartData);
  d.StartLook.Size = 11;
  d.StartLook.FillPat = 20;
  d.StartX = int16_t((aCell.left + aCell.right - 1) / 2);
  d.CenterY = int16_t((aCell.top + aCell.bottom - 1) / 2);
  d.FinishX = NilShort;
  d.BodyLook.Height = 0;
  GrBarDraw_Draw(d);
}

// The working bar as a sample, the chosen part inverted (grown by 2, at
// least 5 pixels).
void cBarLookCPan::CPan_Draw_User(uint8_t *aRec, int16_t aNum) {
  if (aNum != kBarsetupcpanWinPreview) return cCPan::CPan_Draw_User(aRec, aNum);
  GrBarDraw d;
  Rect box;
  if (!LookCPan_Preview(&d, &box)) return;
  Gr_Pen_Normal();
  Gr_Erase_Rect(box);
  Gr_Set_Color(RGB(0, 0, 0));
  Gr_Frame_Rect(box);
  Rect inner = box;
  Rect_Inset(&inner, 1, 1);
  Gr_Set_Clip_Rect(inner, false);
  GrBarDraw_Draw(d);
  Rect r;
  bool has = false;
  const int16_t part = mDlg->mPart;
  if (part == BarPart_Body) {
    has = GrBar_Body_Rect(d.StartX, d.FinishX, d.CenterY, std::max<int16_t>(d.BodyLook.Height, GrBar_Min_Hit_Size), &r);
  } else if (part) {
    const GrBarPointLook &l = part == BarPart_Start ? d.StartLook : d.FinishLook;
    has = GrBar_Point_Rect(part == BarPart_Start ? d.StartX : d.FinishX, d.CenterY,
                           std::max<int16_t>(l.Size, GrBar_Min_Hit_Size), l.XOffset, l.YOffset, &r);
  }
  if (has) Gr_Invert_Rect_Inset(r, -2, -2);
  Gr_Clip_To_Port();
}

bool cBarLookCPan::Util_Click(Pt aPt) {
  GrBarDraw d;
  Rect box;
  int16_t part = 0;
  if (LookCPan_Preview(&d, &box) && Pt_In_Rect(aPt, box)) {
    if (GrBarDraw_Hit(aPt, d, &part)) mDlg->BarSetupPnl_Select_Part(part);
    return true;
  }
  return cCPan::Util_Click(aPt);
}

// ---- opening and closing ----------------------------------------------------------

cUWnd *BarSetup_Open(cBarTblTabl *aTabl, int32_t aLine) {
  if (gBarsetupcpanWinOpen || !aTabl || !aTabl->mDlg) return nullptr;
  Pnl_Init();
  auto *dlg = new cBarSetupPnlCPan;
  auto *comp = new cBarCompTabl;
  auto *look = new cBarLookTabl;
  auto *flds = new cBarFldTabl;
  auto *date = new cBarDateCPan;
  auto *time = new cBarTimeCPan;
  auto *lookEd = new cBarLookCPan;
  auto *label = new cBarLabelCPan;
  cUtil *utils[8] = {dlg, comp, look, flds, date, time, lookEd, label};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, BarSetup_ResID, utils, 8);
  if (!w) return nullptr;
  w->mDisposeOnClose = 1;
  dlg->mDB = aTabl->mDlg->mDB;
  dlg->mBarTabl = aTabl;
  dlg->mComp = comp, dlg->mLook = look, dlg->mFlds = flds, dlg->mDate = date, dlg->mTime = time;
  dlg->mLookEd = lookEd, dlg->mLabel = label;
  comp->mDlg = look->mDlg = flds->mDlg = dlg;
  date->mDlg = time->mDlg = dlg;
  lookEd->mDlg = label->mDlg = dlg;
  date->mRow = BarComp_Date;
  time->mRow = BarComp_Time;
  if (!dlg->mSetup.BarSetup_Open(aTabl->BarTblTabl_List(), aLine, DateTime_Get_Now())) {
    w->Obj_Dispose();
    return nullptr;
  }
  for (int16_t i = 4; i <= w->mNumUtils; ++i)
    if (cUtil *u = w->UWnd_Get_Util(i)) u->mVisible = 0;
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return nullptr;
  }
  gBarsetupcpanWinOpen = dlg;
  RptSetup_Set_Child_Closer(BarSetup_Close);
  comp->Tabl_Set_Lines(3);
  look->Tabl_Set_Lines(1);
  dlg->BarSetupPnl_Select_Comp(BarComp_Date, GrBar_Start);
  AppLog_Line("dialog opened: Bar Setup");
  return w;
}

cBarSetupPnlCPan *BarSetup_Open_Panel() { return gBarsetupcpanWinOpen; }

void BarSetup_Close() {
  if (!gBarsetupcpanWinOpen) return;
  cBarSetupPnlCPan *dlg = gBarsetupcpanWinOpen;
  gBarsetupcpanWinOpen = nullptr;
  if (dlg->mWnd) dlg->cPnlCPan::PnlCPan_Close();
}
