// The New File chooser (see newfile.h).
#include "newfile.h"

#include <windows.h>

#include <string>

#include "appdata.h"
#include "applog.h"
#include "dbmgr.h"
#include "fileinfo.h"
#include "grshape.h"
#include "grstate.h"
#include "imdb.h"
#include "imdoc.h"
#include "look3d.h"
#include "tbxcalc.h"
#include "tbxinput.h"
#include "te.h"
#include "uapp.h"
#include "uwnd.h"
#include "wnd.h"

namespace {
constexpr int16_t kSepPat = 22;
constexpr int16_t kDescrKind = 6;
constexpr int16_t kNewfileWinTemplatesItem = 2;   // of the folders' names
constexpr int16_t kEmptyNoteItem = 3;                        // of the descriptions' list

cNewFilePnlCPan *gPanel = nullptr;   // the chooser shown

int16_t NewfileWin_S16(int32_t v) { return static_cast<int16_t>(v); }

// The folder that holds the program's "Templates" folder.
bool NewfileWin_Program_Folder(UniChar *aOut, int32_t aCap) {
  if (!wApp || wApp->UApp_Get_ProgramPath(nullptr, aOut, aCap) != 0) return false;
  int32_t sep = WText_Last_Sep(aOut);
  if (sep < 0) return false;
  aOut[sep + 1] = 0;
  return true;
}

void Log_Doc(const char *aWhat, cIMDB *aDB) {
  if (!aDB) {
    AppLog_Line("new document failed");
    return;
  }
  cStr title;
  DB_Get_Title(aDB, &title);
  UniChar text[256];
  title.Str_Copy_To_Wide(text, 256, true);
  AppLog_Line_W(aWhat, text);
  int32_t n[1] = {aDB->DB_Get_NumRecs(1)};
  AppLog_Line_Nums("records ", 1, n);
}

// Logs a drawn mark's place on the screen, for those who check the window.
void Log_Place(const char *aWhat, cWnd *aWnd, const Rect &aLocal, int32_t aValue) {
  if (!aWnd) return;
  const Rect r = aWnd->Wnd_Local_To_Screen_Rect(aLocal);
  int32_t n[5] = {aValue, r.left, r.top, r.right, r.bottom};
  AppLog_Line_Nums(aWhat, 5, n);
}

// The note an empty template list shows: where a template is to be saved
// for the chooser to offer it.
void Empty_List_Note(cStr *aOut) {
  std::u16string folder;
  if (const cFileInfo *user = AppData_User_Dir()) {
    const UniChar *p = FileInfo_Get_Path(user);
    folder = p ? p : u"";
    if (!folder.empty() && folder.back() != u'\\' && folder.back() != u'/') folder += u'\\';
    cStr name;
    if (!name.Str_Get_StrList_Item(kDescrKind, TmplList_Names_List, kNewfileWinTemplatesItem))
      name.Str_Set_CStr("Templates");
    UniChar w[64];
    name.Str_Copy_To_Wide(w, 64, true);
    folder += w;
  }
  cStr text;
  if (!text.Str_Get_StrList_Item(kDescrKind, NewFile_ResID, kEmptyNoteItem))
    text.Str_Set_CStr("There are no templates yet. Save a document in ^ and it is offered here as a template.");
  UniChar t[512];
  text.Str_Copy_To_Wide(t, 512, true);
  std::u16string out(t);
  if (size_t at = out.find(u'^'); at != std::u16string::npos) out.replace(at, 1, folder);
  aOut->Str_Set_WStr(out.c_str());
}

// What the accepted chooser makes, once its window is gone.
void Make_Document(bool aNewDefault, cFileInfo *aTemplate) {
  if (aNewDefault || !aTemplate) {
    cIMDB *db = Doc_New(DocFileRef_New(true));
    if (db) Doc_Show(db);
    Log_Doc("new document: ", db);
    return;
  }
  AppLog_Line_W("open template: ", FileInfo_Get_Path(aTemplate));
  cIMDB *db = nullptr;
  if (Doc_Open_Template(aTemplate, &db)) Log_Doc("new document: ", db);
  else AppLog_Line("template not opened");
}
}  // namespace

void NewFile_Open_Template_Cmd() {
  AppLog_Line("open template: from the Open dialog");
  cIMDB *db = nullptr;
  if (Doc_Open_Template(nullptr, &db)) Log_Doc("new document: ", db);
  else AppLog_Line("template not opened");
}

// ---- the frame panel ------------------------------------------------------

void cNewFilePnlCPan::Obj_Dispose() {
  Disp_Obj(mTemplate);
  mTemplate = nullptr;
  if (gPanel == this) gPanel = nullptr;
  cPnlCPan::Obj_Dispose();
}

bool cNewFilePnlCPan::PnlCPan_Apply() {
  mAccepted = 1;
  Disp_Obj(mTemplate);
  mTemplate = nullptr;
  mNewDefault = mChoice && mChoice->CPan_Is_PunchB_Pressed(NewFileButt_Default);
  if (!mNewDefault) {
    const TmplLine *l = mTabl && mTabl->mList ? mTabl->mList->TmplList_Line(mTabl->NewFileTabl_Sel_Line()) : nullptr;
    if (l && l->mFile) mTemplate = FileInfo_Clone(l->mFile);
    else mNewDefault = 1;
  }
  return true;
}

// The outcome is taken before the window goes, which disposes it with its
// utilities (this panel too); the document comes after, so that it opens
// in front of the frame, not behind the chooser.
void cNewFilePnlCPan::PnlCPan_Close() {
  const bool accepted = mAccepted, newDefault = mNewDefault;
  cFileInfo *tmpl = mTemplate;
  mTemplate = nullptr;
  if (gPanel == this) gPanel = nullptr;
  AppLog_Line(accepted ? (newDefault ? "new file chooser: new file" : "new file chooser: template")
                       : "new file chooser: cancelled");
  cPnlCPan::PnlCPan_Close();
  if (accepted) Make_Document(newDefault, tmpl);
  Disp_Obj(tmpl);
}

// ---- the template list ----------------------------------------------------

void cNewFileTabl::Obj_Dispose() {
  Disp_Obj(mList);
  mList = nullptr;
  cTablPnl::Obj_Dispose();
}

bool cNewFileTabl::Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (mList && mList->TmplList_Is_Sep(aLine)) return false;
  return cTablPnl::Tabl_Is_Cell_Valid(aSector, aColumn, aLine);
}

void cNewFileTabl::Tabl_Get_Cell_Text(int16_t, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize < 1) return;
  aOut[0] = 0;
  const TmplLine *l = mList ? mList->TmplList_Line(aLine) : nullptr;
  if (l && l->mName) l->mName->Str_To_ANSI(aOut, aSize);
}

// A click on a separator is no first click of a double click.
void cNewFileTabl::Tabl_Will_Click_Cell(int16_t, int16_t, int16_t aLine) {
  if (mList && mList->TmplList_Is_Sep(aLine)) Click_Reset();
}

void cNewFileTabl::Tabl_Cell_Clicked(int16_t, int16_t, int16_t aLine) {
  const TmplLine *l = mList ? mList->TmplList_Line(aLine) : nullptr;
  if (!l || !l->mFile || !mPanel) return;
  if (wClickCount >= 2) {
    NewFile_Accept(mPanel, false, l->mFile);
    return;
  }
  if (mPanel->mChoice && mPanel->mChoice->CPan_Is_PunchB_Pressed(NewFileButt_Default))
    NewFile_Set_Mode(mPanel, false, true);
}

bool cNewFileTabl::Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) {
  const int16_t was = NewFileTabl_Sel_Line();
  if (!cTablPnl::Tabl_Activate_Cell(aKind, aSector, aColumn, aLine)) return false;
  if (NewFileTabl_Sel_Line() != was && mPanel && mPanel->mChoice &&
      mPanel->mChoice->CPan_Is_PunchB_Pressed(NewFileButt_Default))
    NewFile_Set_Mode(mPanel, false, true);
  return true;
}

void cNewFileTabl::Util_Draw_Content() {
  cTablPnl::Util_Draw_Content();
  if (!mList || mList->TmplList_Count() == 0) return Draw_Empty_Note();
  const int32_t last = std::min<int32_t>(mFirstLine + mVisLines - 1, mList->TmplList_Count());
  for (int32_t l = mFirstLine; l <= last; ++l) {
    if (!mList->TmplList_Is_Sep(l)) continue;
    const Rect cell = Tabl_Get_Cell_Rect(1, 1, l, true);
    Gr_Set_Color(RGB(128, 128, 128));
    Gr_Set_Pat(kSepPat);
    Gr_Paint_Rect_Inset(cell, 2, 6);
    Gr_Pen_Normal();
  }
}

int16_t cNewFileTabl::NewFileTabl_Sel_Line() const {
  return mCur.mKind == TablCell_Selected ? mCur.mLine : 0;
}

void cNewFileTabl::NewFileTabl_Select(int16_t aLine) {
  if (aLine < 1 || aLine > mNumLines) {
    Tabl_Set_Cur_Cell(TablCell_None, 0, 0, 0, 0, 0);
  } else {
    Tabl_Set_Cur_Cell(TablCell_Selected, 1, 1, aLine, 0, 0);
    Tabl_Scroll_Win(aLine);
  }
  Tabl_Inval_Cells();
}

// Empty lines would only say that something is missing; the note says
// where templates go.
void cNewFileTabl::Draw_Empty_Note() {
  const Rect area{NewfileWin_S16(mCells.left + 1), NewfileWin_S16(mCells.top + 1), NewfileWin_S16(mCells.right - 1), NewfileWin_S16(mCells.bottom - 1)};
  Gr_Pen_Normal();
  Look3D_Set_Role(Look3DRole_Window);
  Gr_Paint_Rect(area);
  TEInfo ti;
  Tabl_Get_Cell_TEInfo(1, 1, 1, &ti);
  ti.mEInfo.BrkType = 2;
  ti.mEInfo.EGrowKind = 0;
  cStr note;
  Empty_List_Note(&note);
  Look3D_Set_Role(Look3DRole_FaceText);
  const Rect text{NewfileWin_S16(area.left + 6), NewfileWin_S16(area.top + 4), NewfileWin_S16(area.right - 6), area.bottom};
  TE_Draw_Text(ti.mTInfo, ti.mEInfo, text, area, &note, false);
  Gr_Pen_Normal();
  Log_Place("new file chooser note ", mWnd, area, 0);
}

// ---- the choice panel -----------------------------------------------------

// Each mode button carries a round mark at its left, filled on the one
// chosen: a pressed button's bevel alone is hard to tell from a raised one.
void cNewFileChoiceCPan::CPan_Draw_PunchB(uint8_t *aRec, int16_t aNum) {
  cCPan::CPan_Draw_PunchB(aRec, aNum);
  if (aNum != NewFileButt_Default && aNum != NewFileButt_Template) return;
  const Rect b = mItems.Item_Rect(CtlType_PunchB, aNum);
  const int16_t cy = NewfileWin_S16((b.top + b.bottom) / 2), cx = NewfileWin_S16(b.left + 10);
  const Rect ring{NewfileWin_S16(cx - 5), NewfileWin_S16(cy - 5), NewfileWin_S16(cx + 6), NewfileWin_S16(cy + 6)};
  const bool on = CPan_Is_PunchB_Pressed(aNum);
  Gr_Pen_Normal();
  Look3D_Set_Role(Look3DRole_Window);
  Gr_Paint_Oval(ring);
  Look3D_Set_Role(Look3DRole_Shadow);
  Gr_Frame_Oval(ring);
  if (on) {
    Gr_Set_Color(RGB(0, 0, 0));
    Gr_Paint_Oval(Rect{NewfileWin_S16(cx - 2), NewfileWin_S16(cy - 2), NewfileWin_S16(cx + 3), NewfileWin_S16(cy + 3)});
  }
  Gr_Pen_Normal();
  Log_Place("new file mark ", mWnd, Rect{cx, cy, NewfileWin_S16(cx + 1), NewfileWin_S16(cy + 1)}, on ? aNum : -aNum);
}

// The description has no caption of its own: it is shown with its text.
void cNewFileChoiceCPan::Util_Will_Show() {
  cCPan::Util_Will_Show();
  CPan_Show_Items(CtlType_SText, NewFileText_Descr, NewFileText_Descr, 0, true);
  CPan_Set_PunchB_State(NewFileButt_Default, NewFileButt_Default, 0, true);
  CPan_Set_PunchB_State(NewFileButt_Template, NewFileButt_Template, 0, false);
  mLastPressed = NewFileButt_Default;
  CPan_Enable_Items(CtlType_SText, NewFileText_Label, NewFileText_Label, 0, false);
}

bool cNewFileChoiceCPan::Util_Click(Pt aPt) {
  int16_t type = 0, num = 0, cursor = 0;
  if (wClickCount >= 2 && CPan_Find_Item(aPt, &type, &num, &cursor) && type == CtlType_PunchB && num == mLastPressed &&
      CPan_Is_PunchB_Pressed(num) && mPanel) {
    NewFile_Accept(mPanel, num == NewFileButt_Default, nullptr);
    return true;
  }
  return cCPan::Util_Click(aPt);
}

void cNewFileChoiceCPan::CPan_Get_Item_Text(int16_t aType, int16_t aNum, cStr *aOut) {
  if (aType != CtlType_SText || aNum != NewFileText_Descr) return cCPan::CPan_Get_Item_Text(aType, aNum, aOut);
  const int16_t item = CPan_Is_PunchB_Pressed(NewFileButt_Default) ? 1 : 2;
  if (!aOut->Str_Get_StrList_Item(kDescrKind, NewFile_ResID, item)) aOut->Str_Clear();
}

void cNewFileChoiceCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_PunchB || !mPanel) return cCPan::CPan_Edit(aItemType, aItemNum);
  mLastPressed = aItemNum;
  NewFile_Set_Mode(mPanel, aItemNum == NewFileButt_Default, true);
}

// ---- showing, modes and accepting -----------------------------------------

void NewFile_Set_Mode(cNewFilePnlCPan *aPanel, bool aNewDefault, bool aRedraw) {
  cNewFileChoiceCPan *c = aPanel ? aPanel->mChoice : nullptr;
  if (!c) return;
  c->CPan_Enable_Items(CtlType_SText, NewFileText_Label, NewFileText_Label, 0, !aNewDefault);
  const int16_t on = aNewDefault ? NewFileButt_Default : NewFileButt_Template;
  const int16_t off = aNewDefault ? NewFileButt_Template : NewFileButt_Default;
  c->CPan_Set_PunchB_State(off, off, 0, false);
  c->CPan_Set_PunchB_State(on, on, 0, true);
  c->mLastPressed = on;
  if (aRedraw) c->CPan_Draw_Items(CtlType_SText, NewFileText_Descr, NewFileText_Descr, 0);
  cNewFileTabl *t = aPanel->mTabl;
  if (!aNewDefault && t && !t->NewFileTabl_Sel_Line() && t->mNumLines > 0) {
    t->NewFileTabl_Select(1);
    t->Util_Take_Focus(TablDir_Forward);
  }
  AppLog_Line(aNewDefault ? "new file mode" : "template mode");
}

void NewFile_Accept(cNewFilePnlCPan *aPanel, bool aNewDefault, const cFileInfo *aTemplate) {
  if (!aPanel) return;
  cNewFileTabl *t = aPanel->mTabl;
  if (!aNewDefault && !aTemplate && t && t->mList) {
    const TmplLine *l = t->mList->TmplList_Line(t->NewFileTabl_Sel_Line());
    aTemplate = l ? l->mFile : nullptr;
  }
  Disp_Obj(aPanel->mTemplate);
  aPanel->mTemplate = aTemplate && !aNewDefault ? FileInfo_Clone(aTemplate) : nullptr;
  aPanel->mNewDefault = aNewDefault || !aPanel->mTemplate;
  aPanel->mAccepted = 1;
  aPanel->PnlCPan_Close();
}

void NewFile_Show() {
  if (gPanel && gPanel->mWnd && gPanel->mWnd->mHWnd) {
    BringWindowToTop(gPanel->mWnd->mHWnd);
    return;
  }
  Pnl_Init();
  auto *panel = new cNewFilePnlCPan;
  auto *tabl = new cNewFileTabl;
  auto *choice = new cNewFileChoiceCPan;
  cUtil *utils[3] = {panel, tabl, choice};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, NewFile_ResID, utils, 3);
  if (!w) return;
  panel->mTabl = tabl;
  panel->mChoice = choice;
  tabl->mPanel = panel;
  choice->mPanel = panel;
  tabl->mList = static_cast<cTmplList *>(Obj_Finish_New(new cTmplList));
  UniChar prog[UApp_Path_Max];
  const bool hasProg = NewfileWin_Program_Folder(prog, UApp_Path_Max);
  const cFileInfo *user = AppData_User_Dir();
  TmplList_Build(tabl->mList, hasProg ? prog : nullptr, user ? FileInfo_Get_Path(user) : nullptr);
  TmplList_Dump(tabl->mList);
  tabl->Tabl_Set_Lines(uint16_t(tabl->mList ? tabl->mList->TmplList_Count() : 0));
  if (tabl->mNumLines > 0) tabl->NewFileTabl_Select(1);
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return;
  }
  gPanel = panel;
  int32_t n[1] = {tabl->mNumLines};
  AppLog_Line_Nums("new file chooser ", 1, n);
}

cNewFilePnlCPan *NewFile_Panel() { return gPanel; }
