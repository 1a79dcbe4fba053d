// The Form Properties dialog's window and pages (objprops_win.h): the
// Attributes page (name, lengths in the chosen units, Page Setup ..., the
// example) and the Appearance page (fill, border, background picture).
#include <windows.h>

#include <algorithm>
#include <vector>

#include "applists.h"
#include "applog.h"
#include "dbfpkg.h"
#include "formprops.h"
#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "imdoc.h"
#include "imformedit_win.h"
#include "laygriddlg.h"
#include "look3d.h"
#include "msg.h"
#include "objprops_win.h"
#include "objpropspages.h"
#include "pict.h"
#include "pictio.h"
#include "pnlcpan.h"
#include "printobjw.h"
#include "qorform.h"
#include "rectpt.h"
#include "uwnd.h"
#include "watch.h"
#include "wnd.h"

namespace {

constexpr int16_t kFormpropsWinBadNumber = 3;   // "Invalid Number ..." of Msg_List_Info
enum : int16_t { kAttrUnits = 1, kAttrPageSetup = 1 };
enum : int16_t {
  kFormpropsWinMxFillColor = 1, kFormpropsWinMxFillPat = 2, kFormpropsWinMxBorderColor = 3, kFormpropsWinMxBorderPat = 4, kFormpropsWinMxBorderSize = 5, kMxBkMode = 6
};
enum : int16_t { kButtOpen = 1, kButtPaste = 2, kButtClear = 3 };

bool FormpropsWin_Has_Picture_On_Scrap() { return Pict_Scrap_Has_Kind(1) || Pict_Scrap_Has_Kind(2) || Pict_Scrap_Has_Kind(3); }

class cFormPropsPnlCPan;
std::vector<cFormPropsPnlCPan *> gFormpropsWinOpen;

class cFormPropsPageCPan : public cCPan {
 public:
  cFormPropsPnlCPan *mDlg = nullptr;
  cFormProps *Props() const;
  void CPan_Draw_User(uint8_t *aRec, int16_t aNum) override;
  virtual void FormPage_Load() {}
};

class cFormPropsAttrCPan : public cFormPropsPageCPan {
 public:
  void FormPage_Load() override;
  void FormPage_Refresh();
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Get_EText_Text(int16_t aNum, cStr *aOut) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  bool CPan_Step_EText_Value(int16_t aNum, int16_t aDir, cStr *aText, double *aValue) override;
};

class cFormPropsLookCPan : public cFormPropsPageCPan {
 public:
  void FormPage_Load() override;
  void FormPage_Refresh();
  void Util_Draw_Content() override;
  void CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                               bool aColours) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
};

class cFormPropsPnlCPan : public cPnlCPan {
 public:
  cFormProps mProps;
  cIMFormEdit *mEditor = nullptr;   // not owned
  Rect mOldPaper{0, 0, 0, 0};
  Rect mOldFrame{0, 0, 0, 0};

  void Obj_Dispose() override {
    Watch_Drop(this);
    gFormpropsWinOpen.erase(std::remove(gFormpropsWinOpen.begin(), gFormpropsWinOpen.end(), this), gFormpropsWinOpen.end());
    for (int16_t i = 2; mWnd && i <= mWnd->mNumUtils; ++i)
      if (auto *p = dynamic_cast<cFormPropsPageCPan *>(mWnd->UWnd_Get_Util(i))) p->mDlg = nullptr;
    cPnlCPan::Obj_Dispose();
  }
  bool PnlCPan_Apply() override;
  void PnlCPan_Close() override;
  bool PnlCPan_Show_Page() override {
    const bool ok = cPnlCPan::PnlCPan_Show_Page();
    AppLog_Line_Nums("form properties page ", 2, std::vector<int32_t>{mPnlNum, mPnlNum == 2 ? 3624 : 3621}.data());
    ObjProps_Log_Places(mWnd);
    return ok;
  }
  void FormProps_Relayout(bool aStore);
  int16_t PnlCPan_Get_HlpID(int16_t aPage) override {
    if (mEditor && aPage == 1) return mEditor->FormEdit_Help_FormPg1();
    if (mEditor && aPage == 2) return mEditor->FormEdit_Help_FormPg2();
    return cPnlCPan::PnlCPan_Get_HlpID(aPage);
  }
};

cFormProps *cFormPropsPageCPan::Props() const { return mDlg ? &mDlg->mProps : nullptr; }

// The example: the page's proportions fitted into the box, its border, its
// fill and its background picture as it is laid out.
void FormProps_Draw_Sample(cFormProps *p, const Rect &aBox) {
  Rect box = aBox;
  Look3D_Draw_Inset_Box(&box, true, false);
  Gr_Set_Color(RGB(255, 255, 255));
  Gr_Paint_Rect(box);
  Gr_Pen_Normal();
  if (!p || p->Width <= 0 || p->Height <= 0) return;
  Rect area = aBox;
  Rect_Inset(&area, 8, 8);
  const Rect fit = Rect_Fit_In(Pt{0, 0}, Pt{p->Width, p->Height}, area, true);
  const int16_t w = int16_t(fit.right - fit.left), h = int16_t(fit.bottom - fit.top);
  int16_t pen = p->BorderSize == -2 ? 0 : p->BorderSize < 1 ? 1 : p->BorderSize;
  pen = std::min<int16_t>(pen, int16_t(std::min(w, h) / 2));
  Rect inner = fit;
  Rect_Inset(&inner, pen, pen);
  if (p->FillPat != 0) {
    Gr_Set_Color_Index(int32_t(p->FillColor));
    Gr_Set_Pat(p->FillPat);
    Gr_Paint_Rect(inner);
    Gr_Set_Pat(0);
  }
  if (p->FormProps_Has_BkPict()) {
    Gr_Set_Clip_Rect(inner, false);
    Rect r = inner;
    if (p->BkPictMode == 3) {
      Pict_Draw(p->BkPict, r);
    } else {
      Rect pic = p->BkPict->mBounds;
      Rect_Offset(&pic, int16_t(-pic.left), int16_t(-pic.top));
      // The picture at the example's scale.
      const double s = double(w) / double(p->Width);
      pic.right = int16_t(std::max(1.0, pic.right * s));
      pic.bottom = int16_t(std::max(1.0, pic.bottom * s));
      if (p->BkPictMode == 2) {
        Rect_Offset(&pic, int16_t(r.left + (r.right - r.left - pic.right) / 2),
                    int16_t(r.top + (r.bottom - r.top - pic.bottom) / 2));
        Pict_Draw(p->BkPict, pic);
      } else {
        for (int16_t y = r.top; y < r.bottom; y = int16_t(y + std::max<int16_t>(1, pic.bottom - 1)))
          for (int16_t x = r.left; x < r.right; x = int16_t(x + std::max<int16_t>(1, pic.right - 1)))
            Pict_Draw(p->BkPict, Rect{x, y, int16_t(x + pic.right), int16_t(y + pic.bottom)});
      }
    }
    Gr_Clip_To_Port();
  }
  if (pen > 0) {
    Gr_Set_Color_Index(int32_t(p->BorderColor));
    Gr_Set_Pen_Size(pen);
    Gr_Frame_Rect(fit);
    Gr_Pen_Normal();
  }
}

void cFormPropsPageCPan::CPan_Draw_User(uint8_t *aRec, int16_t aNum) {
  if (aNum != 1 || !Props()) return cCPan::CPan_Draw_User(aRec, aNum);
  CPan_Draw_Item_Label(CtlType_User, aNum);
  FormProps_Draw_Sample(Props(), mItems.Get_Rect(aRec, CtlOff_Rect));
}

// ---- Attributes ---------------------------------------------------------------------------

void cFormPropsAttrCPan::FormPage_Load() {
  CPan_Set_PUMatrix_Value(kAttrUnits, Props()->Units, 0, 0);
  FormPage_Refresh();
  for (int16_t n = FormLen_Name; n <= FormLen_Name; ++n) {
    cStr t;
    CPan_Get_EText_Text(n, &t);
    CPan_Set_EText(n, &t);
  }
}

void cFormPropsAttrCPan::FormPage_Refresh() {
  for (int16_t n = FormLen_Height; n <= FormLen_SideMargin; ++n) {
    cStr t;
    CPan_Get_EText_Text(n, &t);
    CPan_Set_EText(n, &t);
  }
  CPan_Draw_Items(CtlType_User, 1, 1, 0);
}

void cFormPropsAttrCPan::CPan_Get_EText_Text(int16_t aNum, cStr *aOut) {
  if (!Props() || aNum < FormLen_Name || aNum > FormLen_SideMargin) return cCPan::CPan_Get_EText_Text(aNum, aOut);
  Props()->FormProps_Field_Text(aNum, aOut);
}

bool cFormPropsAttrCPan::CPan_VDate_EText(int16_t aNum) {
  if (!Props() || aNum < FormLen_Name || aNum > FormLen_SideMargin) return true;
  cStr t;
  CPan_Get_EText(aNum, &t);
  const int16_t *len = Props()->FormProps_Length(aNum);
  const int16_t before = len ? *len : 0;
  if (!Props()->FormProps_VDate(aNum, &t)) {
    int32_t n[1] = {aNum};
    AppLog_Line_Nums("form length refused ", 1, n);
    Doc_Tell_Message(Msg_List_Info, kFormpropsWinBadNumber);
    return false;
  }
  if (aNum != FormLen_Name && len && *len != before) FormPage_Refresh();
  return true;
}

bool cFormPropsAttrCPan::CPan_Step_EText_Value(int16_t aNum, int16_t aDir, cStr *aText, double *aValue) {
  if (!Props() || aNum < FormLen_Height || aNum > FormLen_SideMargin) return false;
  cStr out;
  if (!Props()->FormProps_Step(aNum, aDir, aText, &out)) return false;
  aText->Str_Set(&out);
  *aValue = out.Str_Get_Double();
  CPan_Draw_Items(CtlType_User, 1, 1, 0);
  return true;
}

void cFormPropsAttrCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cFormProps *p = Props();
  if (p && aItemType == CtlType_PUMatrix && aItemNum == kAttrUnits) {
    if (!CurUtil_Can_Leave()) return;
    p->FormProps_Set_Units(CPan_Get_PUMatrix_Value(kAttrUnits));
    FormPage_Refresh();
    return;
  }
  if (p && mDlg && aItemType == CtlType_Butt && aItemNum == kAttrPageSetup && p->Form && p->Form->mPrintObj) {
    const bool ok = PrintObj_Page_Setup(p->Form->mPrintObj);
    p->PageSetupChanged = true;
    AppLog_Line_Nums("form properties page setup ", 1, std::vector<int32_t>{ok ? 1 : 0}.data());
    mDlg->FormProps_Relayout(false);
    return;
  }
  cCPan::CPan_Edit(aItemType, aItemNum);
}

// ---- Appearance ---------------------------------------------------------------------------

void cFormPropsLookCPan::FormPage_Load() {
  cFormProps *p = Props();
  CPan_Set_PUMatrix_Value(kFormpropsWinMxFillColor, Gr_Color_To_MenuItem(int32_t(p->FillColor)), 4, 4);
  CPan_Set_PUMatrix_Value(kFormpropsWinMxFillPat, Gr_Pat_To_MenuItem(p->FillPat), 0, 0);
  CPan_Set_PUMatrix_Value(kFormpropsWinMxBorderColor, Gr_Color_To_MenuItem(int32_t(p->BorderColor)), 4, 4);
  CPan_Set_PUMatrix_Value(kFormpropsWinMxBorderPat, Gr_Pat_To_MenuItem(p->BorderPat) > 1 ? 2 : 1, 0, 0);
  CPan_Set_PUMatrix_Value(kFormpropsWinMxBorderSize, cFormProps::FormProps_Size_Cell(p->BorderSize), 0, 0);
  CPan_Set_PUMatrix_Value(kMxBkMode, p->BkPictMode, 0, 0);
  CPan_Set_Checked(CtlType_Check, 1, 1, 0, p->PrintBk != 0);
  FormPage_Refresh();
}

void cFormPropsLookCPan::FormPage_Refresh() {
  if (!Props()) return;
  CPan_Enable_Items(CtlType_Butt, kButtPaste, kButtPaste, 0, FormpropsWin_Has_Picture_On_Scrap());
  CPan_Enable_Items(CtlType_Butt, kButtClear, kButtClear, 0, Props()->FormProps_Has_BkPict());
  CPan_Draw_Items(CtlType_User, 1, 1, 0);
}

void cFormPropsLookCPan::Util_Draw_Content() {
  if (Props()) CPan_Enable_Items(CtlType_Butt, kButtPaste, kButtPaste, 0, FormpropsWin_Has_Picture_On_Scrap());
  cFormPropsPageCPan::Util_Draw_Content();
}

void cFormPropsLookCPan::CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell,
                                                 int16_t aCellNum, bool aColours) {
  if (aCellNum > 0) {
    if (aNum == kFormpropsWinMxFillColor || aNum == kFormpropsWinMxBorderColor) return GridDlg_Draw_Color_Cell(aCell, aCellNum);
    if (aNum == kFormpropsWinMxFillPat) return GridDlg_Draw_Pat_Cell(aCell, aCellNum);
    if (aNum == kFormpropsWinMxBorderPat) return GridDlg_Draw_Pat_Cell(aCell, aCellNum == 1 ? 1 : 4);
    if (aNum == kFormpropsWinMxBorderSize && aCellNum >= 2) return GridDlg_Draw_Size_Cell(aCell, aCellNum);
  }
  cCPan::CPan_Draw_PUMatrix_Cell(aRec, aNum, aCell, aCellNum, aColours);
}

void cFormPropsLookCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cFormProps *p = Props();
  if (!p) return cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemType == CtlType_PUMatrix) {
    const int16_t c = CPan_Get_PUMatrix_Value(aItemNum);
    if (c <= 0) return;
    switch (aItemNum) {
      case kFormpropsWinMxFillColor: p->FillColor = uint32_t(Gr_MenuItem_To_Color(c)); break;
      case kFormpropsWinMxFillPat: p->FillPat = Gr_MenuItem_To_Pat(c); break;
      case kFormpropsWinMxBorderColor: p->BorderColor = uint32_t(Gr_MenuItem_To_Color(c)); break;
      case kFormpropsWinMxBorderPat: p->BorderPat = c == 1 ? Gr_MenuItem_To_Pat(1) : 13; break;
      case kFormpropsWinMxBorderSize: p->BorderSize = cFormProps::FormProps_Cell_Size(c); break;
      case kMxBkMode: p->BkPictMode = c; break;
      default: break;
    }
    FormPage_Refresh();
    return;
  }
  if (aItemType == CtlType_Check && aItemNum == 1) {
    p->PrintBk = CPan_Is_Checked(CtlType_Check, 1) ? 1 : 0;
    return;
  }
  if (aItemType == CtlType_Butt && p->BkPict) {
    if (aItemNum == kButtOpen) Pict_Import_File(p->BkPict);
    else if (aItemNum == kButtPaste) Pict_Get_Scrap(p->BkPict, true, -1);
    else if (aItemNum == kButtClear) p->BkPict->Pict_Clear();
    FormPage_Refresh();
    return;
  }
  cCPan::CPan_Edit(aItemType, aItemNum);
}

// ---- the dialog ---------------------------------------------------------------------------

// The editor lays itself out again; the paper, or else the form's frame,
// is redrawn where it was and where it is.
void cFormPropsPnlCPan::FormProps_Relayout(bool aStore) {
  if (!mEditor || !mEditor->mCore || !mEditor->mWnd) return;
  cFormEditCore *core = mEditor->mCore;
  mEditor->mWnd->Wnd_Set_Port();
  mEditor->FormEdit_Update_Layout(true);
  if (!Rect_Is_Equal(core->PaperRect, mOldPaper)) {
    core->FormEdit_Inval(mOldPaper);
    core->FormEdit_Inval(core->PaperRect);
    if (aStore) mOldPaper = core->PaperRect;
  } else {
    Rect a = mOldFrame, b = core->FrameRect;
    Rect_Inset(&a, -2, -2);
    Rect_Inset(&b, -2, -2);
    core->FormEdit_Inval(a);
    core->FormEdit_Inval(b);
    if (aStore) mOldFrame = core->FrameRect;
  }
  mProps.Usable = core->UsableRect;
}

bool cFormPropsPnlCPan::PnlCPan_Apply() {
  if (!CurUtil_Can_Leave() || !mProps.Form) return false;
  mProps.FormProps_Apply();
  FormProps_Relayout(true);
  DB_Set_Changed(mProps.Form->QorForm_Get_DB(), true);
  int32_t v[3] = {mProps.Height, mProps.Width, mProps.FillColor == 0 ? 0 : int32_t(mProps.FillColor)};
  AppLog_Line_Nums("form properties applied ", 3, v);
  return cPnlCPan::PnlCPan_Apply();
}

void cFormPropsPnlCPan::PnlCPan_Close() {
  if (mProps.PageSetupChanged) FormProps_Relayout(false);
  mEditor = nullptr;
  mProps.Form = nullptr;
  AppLog_Line("form properties closed");
  cPnlCPan::PnlCPan_Close();
}

// The form or its editor went: the dialog closes without touching either
// again.
void FormProps_Target_Gone(void *aWatcher, const void *aObj, uint32_t, int16_t) {
  auto *p = static_cast<cFormPropsPnlCPan *>(aWatcher);
  AppLog_Line(aObj == p->mEditor ? "form properties closed with its editor" : "form properties closed: its form is gone");
  Watch_Drop(p);
  p->mEditor = nullptr;
  p->mProps.Form = nullptr;
  if (p->mWnd && p->mWnd->mHWnd) Wnd_Close(p->mWnd);
}

}  // namespace

bool FormProps_Show(cIMFormEdit *aEditor, int aPage) {
  cQorForm *form = aEditor ? aEditor->FormEdit_Form() : nullptr;
  if (!form || !aEditor->mCore) return false;
  auto *dlg = new cFormPropsPnlCPan;
  auto *attr = new cFormPropsAttrCPan;
  auto *look = new cFormPropsLookCPan;
  cUtil *utils[3] = {dlg, attr, look};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, FormProps_WndID, utils, 3);
  if (!w) {
    AppLog_Line("form properties not opened");
    return false;
  }
  dlg->mEditor = aEditor;
  dlg->mProps.FormProps_Init(form, aEditor->mCore->UsableRect);
  dlg->mOldPaper = aEditor->mCore->PaperRect;
  dlg->mOldFrame = aEditor->mCore->FrameRect;
  attr->mDlg = look->mDlg = dlg;
  w->mDisposeOnClose = 1;
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return false;
  }
  attr->FormPage_Load();
  look->FormPage_Load();
  gFormpropsWinOpen.push_back(dlg);
  Watch_Add(dlg, form, 0, FormProps_Target_Gone);
  Watch_Add(dlg, aEditor, 0, FormProps_Target_Gone);
  dlg->PnlCPan_Select_Page(aPage == 2 ? 2 : 1);
  attr->CPan_Focus_EText(FormLen_Name, 0, 32000);
  AppLog_Line("form properties opened");
  ObjProps_Log_Places(w);
  return true;
}

