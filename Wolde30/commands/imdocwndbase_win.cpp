// The document window's own handling and the document windows together
// (see imdocwnd.h): what needs only the window, its document and the
// framework.
#include "imdocwnd.h"

#include "imdb.h"
#include "look3d.h"
#include "tbxinput.h"
#include "wnd.h"

namespace {
constexpr int16_t kEscape = 27;

const DocWndCalls *gCalls = nullptr;
DocWndMakers gMakers = {nullptr, nullptr};

bool Esc_Key() {
  const MSG *m = Tbx_Message();
  return m && (m->message == WM_KEYDOWN || m->message == WM_CHAR) && m->wParam == kEscape;
}

bool Any_DocWnd(cWnd *aWnd, void *) { return dynamic_cast<cIMDocWnd *>(aWnd) != nullptr; }
}  // namespace

// ---- the window ----

cIMDB *cIMDocWnd::DocWnd_DB() { return IMDB_Of(mDB); }

// The report view is its report's: it leaves the window before the window
// disposes what it owns.
void cIMDocWnd::Obj_Dispose() {
  if (mRptView) {
    UWnd_Remove_Util(mRptView, false, false);
    mRptView = nullptr;
  }
  mFormView = mFormEditor = mOverlay = nullptr;
  mDocView = nullptr;
  cDBWnd::Obj_Dispose();
}

void cIMDocWnd::Wnd_Close_Cmd() { DocWnd_Close(this); }

bool cIMDocWnd::Wnd_Draw_Offscreen() {
  return !mOverlay && gCalls && gCalls->mUse_Offscreen && gCalls->mUse_Offscreen() && cDBWnd::Wnd_Draw_Offscreen();
}

void cIMDocWnd::Wnd_Save_Pos() {
  cDBWnd::Wnd_Save_Pos();
  if (gCalls && gCalls->mSave_Pos) gCalls->mSave_Pos(this);
}

// Without a rectangle of its own the system places the window; it opens
// maximised as DocWnd_New decided.
void cIMDocWnd::Wnd_Place_Saved() {
  if (mRect.left == NilShort) mRect = Rect{0, 0, 0, 0};
  mMaximized = mOpenMaximized;
  cDBWnd::Wnd_Place_Saved();
}

bool cIMDocWnd::Wnd_Do_KeyDown() {
  if (!CurUtil && (mFormEditor || mOverlay)) return (mFormEditor ? mFormEditor : mOverlay)->Util_Do_KeyDown();
  if (mFormView && !mFormEditor && Esc_Key()) {
    DocWnd_Close_FormView(this, true);
    return true;
  }
  return cDBWnd::Wnd_Do_KeyDown();
}

bool cIMDocWnd::Wnd_Enable_PasteItem() {
  if (!CurUtil) {
    cUtil *u = mFormEditor ? mFormEditor : mOverlay;
    return u && u->Util_Enable_PasteItem();
  }
  return cDBWnd::Wnd_Enable_PasteItem();
}

bool cIMDocWnd::Wnd_Do_Paste() {
  if (!CurUtil) {
    cUtil *u = mFormEditor ? mFormEditor : mOverlay;
    return u && u->Util_Do_Paste();
  }
  return cDBWnd::Wnd_Do_Paste();
}

void DocWnd_Set_Port(cIMDocWnd *aWnd) {
  if (!aWnd || !aWnd->mHWnd) return;
  aWnd->Wnd_Set_Port();
  if (aWnd->mFlags & UWndFlag_Face3D) Look3D_Setup_CurPort((aWnd->mFlags & UWndFlag_EraseFace) != 0);
}

bool DocWnd_Leave_Editors(cIMDocWnd *aWnd) {
  if (!aWnd) return true;
  // The current utility is this window's only while it is in front; a
  // window behind keeps its open editor as its focused utility.
  if (CurUtil && CurUtil->mWnd == aWnd && !CurUtil_Can_Leave()) return false;
  cUtil *focused = aWnd->UWnd_Get_Focused_Util();
  if (focused && focused != CurUtil && !focused->Util_Can_Leave()) return false;
  return DocWnd_Commit_Form(aWnd);
}

bool DocWnd_Close_Editors(cIMDocWnd *aWnd, bool aCheck) {
  if (!aWnd) return false;
  if (aCheck && !CurUtil_Can_Leave()) return true;
  if (aWnd->mFormEditor) {
    DocWnd_Close_FormEditor(aWnd);
    return true;
  }
  if (aWnd->mOverlay) {
    DocWnd_Close_Overlay(aWnd);
    return true;
  }
  return false;
}

// ---- the windows together ----

int32_t DocWnd_Count() {
  int32_t n = 0;
  while (DocWnd_Get(n + 1)) ++n;
  return n;
}

cIMDocWnd *DocWnd_Get(int32_t aIndex) {
  cWnd *w = nullptr;
  for (int32_t i = 0; i < aIndex; ++i) {
    w = Wnd_Enum_ThreadWnds(Wnd_AnyRef, WndVis_All, w, Any_DocWnd, nullptr);
    if (!w) return nullptr;
  }
  return static_cast<cIMDocWnd *>(w);
}

cIMDocWnd *DocWnd_Find_Front() { return DocWnd_Get(1); }

cIMDocWnd *DocWnd_Of_DB(cDB *aDB) {
  return aDB ? dynamic_cast<cIMDocWnd *>(DB_Find_Wnd(DocWnd_Kind, aDB, false)) : nullptr;
}

// ---- what the program installs ----

void DocWnd_Install_Calls(const DocWndCalls *aCalls) { gCalls = aCalls; }

void DocWnd_Install_Makers(const DocWndMakers *aMakers) {
  // Each maker is installed by its own part of the program: a null member
  // keeps the one installed before.
  if (!aMakers) gMakers = DocWndMakers{nullptr, nullptr};
  if (aMakers && aMakers->mFormView) gMakers.mFormView = aMakers->mFormView;
  if (aMakers && aMakers->mFormEditor) gMakers.mFormEditor = aMakers->mFormEditor;
}

const DocWndMakers &DocWnd_Makers() { return gMakers; }

cIMDocWnd *DocWnd_New(cIMDB *aDB) { return gCalls && gCalls->mNew ? gCalls->mNew(aDB) : nullptr; }

bool DocWnd_Close(cIMDocWnd *aWnd) { return gCalls && gCalls->mClose ? gCalls->mClose(aWnd) : false; }

void DocWnd_Show_Rpt(cIMDocWnd *aWnd, uint16_t aRptID) {
  if (gCalls && gCalls->mShow_Rpt) gCalls->mShow_Rpt(aWnd, aRptID);
}

void DocWnd_Show_Cur_Rpt(cIMDocWnd *aWnd) {
  if (gCalls && gCalls->mShow_Cur_Rpt) gCalls->mShow_Cur_Rpt(aWnd);
}

void DocWnd_Close_Rpt(cIMDocWnd *aWnd) {
  if (gCalls && gCalls->mClose_Rpt) gCalls->mClose_Rpt(aWnd);
}

bool DocWnd_Show_FormView(cIMDocWnd *aWnd, int32_t aFormID, uint16_t aRecID, bool aNewRec) {
  return gCalls && gCalls->mShow_FormView ? gCalls->mShow_FormView(aWnd, aFormID, aRecID, aNewRec) : false;
}

bool DocWnd_Close_FormView(cIMDocWnd *aWnd, bool aReactivate) {
  return gCalls && gCalls->mClose_FormView ? gCalls->mClose_FormView(aWnd, aReactivate) : true;
}

bool DocWnd_Can_Close_FormView(cIMDocWnd *aWnd) {
  return gCalls && gCalls->mCan_Close_FormView ? gCalls->mCan_Close_FormView(aWnd) : true;
}

bool DocWnd_Commit_Form(cIMDocWnd *aWnd) {
  return gCalls && gCalls->mCommit_Form ? gCalls->mCommit_Form(aWnd) : true;
}

void DocWnd_Open_FormEditor(cIMDocWnd *aWnd) {
  if (gCalls && gCalls->mOpen_FormEditor) gCalls->mOpen_FormEditor(aWnd);
}

void DocWnd_Close_FormEditor(cIMDocWnd *aWnd) {
  if (gCalls && gCalls->mClose_FormEditor) gCalls->mClose_FormEditor(aWnd);
}

void DocWnd_Show_Overlay(cIMDocWnd *aWnd, cUtil *aUtil) {
  if (gCalls && gCalls->mShow_Overlay) gCalls->mShow_Overlay(aWnd, aUtil);
}

void DocWnd_Close_Overlay(cIMDocWnd *aWnd) {
  if (gCalls && gCalls->mClose_Overlay) gCalls->mClose_Overlay(aWnd);
}
