// The form editor's clipboard commands (qorformedit.h): Copy puts the
// selected objects on the clipboard as a form objects record ("FMCT"), the
// first data object's or static text's text and a picture of the objects; Cut deletes only what
// reached the clipboard; Paste takes a record (read whole or refused),
// else text as a new static text, else a picture as a new image object.
#include <windows.h>

#include <vector>

#include "formclip.h"
#include "formeditcmds.h"
#include "pictio.h"
#include "qorform.h"
#include "qorformedit.h"
#include "rectpt.h"
#include "rwbf.h"
#include "tbxscrap.h"
#include "temeasure.h"
#include "uwnd.h"

namespace {

// The text of the first data object or static text of the selection.
bool Sel_Text(cFormEditCore *e, cStr *aOut) {
  for (uint32_t id : e->FormEdit_Get_Sel_IDs()) {
    cFormCtrl *c = e->Form->QorForm_Get_Ctrl(id);
    int16_t k = c ? c->Ctrl_Get_Kind() : 0;
    if (k != Ctrl_DBText && k != Ctrl_StaticText) continue;
    c->Ctrl_Get_Text(aOut);
    return true;
  }
  return false;
}

// The picture of the objects for other programs: an enhanced metafile the
// size of their bounds, into which each object is drawn moved by the
// bounds' corner and not clipped to the form, then put back.
bool Put_Picture(QorFormEdit *aEdit, const Rect &aOrigin) {
  cQorForm *f = aEdit->FormEdit_Form();
  cPict *pict = Pict_New(nullptr);
  if (!pict) return false;
  if (aEdit->mWnd) aEdit->mWnd->Wnd_Set_Port();
  const Rect bounds{0, 0, int16_t(aOrigin.right - aOrigin.left), int16_t(aOrigin.bottom - aOrigin.top)};
  Rect moved = f->Frame;
  Rect_Offset(&moved, int16_t(-aOrigin.left), int16_t(-aOrigin.top));
  bool ok = Pict_Begin_Record(pict, bounds, f->mFontMap, 2);
  if (ok) {
    for (uint32_t id : aEdit->mCore->FormEdit_Get_Sel_IDs()) {
      cFormCtrl *c = f->QorForm_Get_Ctrl(id);
      if (!c) continue;
      const uint8_t clip = c->ClipToForm;
      c->ClipToForm = 0;
      c->Ctrl_Map_Frame(f->QorForm_Get_Rect(), moved);
      c->Ctrl_Draw();
      c->Ctrl_Map_Frame(f->QorForm_Get_Rect(), f->Frame);
      c->ClipToForm = clip;
    }
    Pict_End_Record(pict);
    ok = Pict_Put_Scrap(pict);
  }
  Disp_Obj(pict);
  return ok;
}

}  // namespace

bool QorFormEdit::FormEdit_Copy() {
  if (!mCore || mCore->FormEdit_Num_Sel() == 0) return false;
  cMemRWBf *buf = MemRWBf_Make(512, true);
  Rect origin{};
  bool ok = buf && mCore->FormEdit_Write_Sel(buf, &origin);
  cStr text;
  bool withText = ok && Sel_Text(mCore, &text);
  if (ok) ok = Scrap_Open();
  if (ok) {
    Scrap_Empty();
    ok = Scrap_Put(FormEdit_Scrap_FMCT, nullptr, 0, buf->mData, buf->mPos, false);
    // The text goes beside the record, as UTF-16 with its terminator, for
    // other programs.
    if (ok && withText && !text.Str_Is_Empty()) {
      std::vector<UniChar> wide(size_t(text.mLen) + 1, 0);
      const int32_t n = text.Str_Copy_To_Wide(wide.data(), int32_t(wide.size()), true);
      ok = Scrap_Put(FormEdit_Scrap_Wide, nullptr, 0, wide.data(), int32_t((n + 1) * sizeof(UniChar)), false);
    }
    if (ok) ok = Put_Picture(this, origin);
    Scrap_Close();
  }
  Disp_Obj(buf);
  return ok;
}

bool QorFormEdit::FormEdit_Cut() {
  if (!FormEdit_Copy()) return false;
  return mCore->FormEdit_Delete_Sel(true);
}

bool QorFormEdit::FormEdit_Paste_At(Pt aPt) {
  if (!mCore || !mCore->Form) return false;
  if (!CurUtil_Can_Leave()) return false;
  Hdl block = nullptr;
  int32_t size = 0;
  bool have = false;
  if (Scrap_Open()) {
    if (Scrap_Has_Type(FormEdit_Scrap_FMCT)) have = Scrap_Get(FormEdit_Scrap_FMCT, &block, &size);
    Scrap_Close();
  }
  if (!have) {
    Disp_Hdl(block);
    return FormEdit_Paste_Text(aPt) || FormEdit_Paste_Picture(aPt);
  }
  cMemRWBf *in = MemRWBf_Make_Reader(block, size);
  Disp_Hdl(block);
  if (mWnd) mWnd->Wnd_Set_Port();
  // The menus' (0, 0) asks for the centre of the form.
  const bool centred = aPt.x == 0 && aPt.y == 0;
  bool ok = in && mCore->FormEdit_Read_Objs(in, centred ? nullptr : &aPt, nullptr);
  Disp_Obj(in);
  if (ok) mCore->FormEdit_Start_Undo(new cFormNewCmd, FormUndo_Paste);
  return ok;
}

bool QorFormEdit::FormEdit_Paste_Text(Pt) {
  cStr text;
  if (!text.Str_Get_Scrap() || text.Str_Is_Empty()) return false;
  auto *c = static_cast<cStaticTextCtrl *>(FormEdit_New_Ctrl(Ctrl_StaticText));
  if (!c) return false;
  c->StaticText_Set_Text(&text);
  c->mTInfo.TAlignment = 0;
  cQorForm *f = FormEdit_Form();
  const Rect &fr = mCore->FrameRect;
  int32_t w = mCore->FormEdit_Text_Width(&text, c->mTInfo);
  if (w > fr.bottom - fr.top) w = fr.bottom - fr.top;
  if (w > fr.right - fr.left) w = fr.right - fr.left;
  Rect r{0, 0, int16_t(w / 2), int16_t(w / 2)};
  Rect_Center_In(&r, fr);
  Rect_Offset(&r, int16_t(-fr.left), int16_t(-fr.top));
  c->Ctrl_Set_Rect(r);
  return FormEdit_Add_Pasted(c);
}

// A picture pastes as an image object of the picture's size, its corner at
// the point, or centred in the frame when the paste has no point.
bool QorFormEdit::FormEdit_Paste_Picture(Pt aPt) {
  auto *c = static_cast<cImageCtrl *>(FormEdit_New_Ctrl(Ctrl_Image));
  if (!c) return false;
  if (!c->mPict || !Pict_Get_Scrap(c->mPict, true, -1) || Rect_Is_Empty(c->mPict->mBounds)) {
    Disp_Obj(c);
    return false;
  }
  c->FillPat = 0;
  c->BorderSize = -2;
  Rect r = c->mPict->mBounds;
  Rect_Offset(&r, int16_t(-r.left), int16_t(-r.top));
  const Rect &fr = mCore->FrameRect;
  if (aPt.x == 0 && aPt.y == 0) Rect_Center_In(&r, fr);
  else Rect_Offset(&r, aPt.x, aPt.y);
  Rect_Offset(&r, int16_t(-fr.left), int16_t(-fr.top));
  c->Ctrl_Set_Rect(r);
  return FormEdit_Add_Pasted(c);
}

// The pasted object joins the form as the selection, one undoable paste;
// an object the form refused is disposed.
bool QorFormEdit::FormEdit_Add_Pasted(cFormCtrl *c) {
  cQorForm *f = FormEdit_Form();
  f->QorForm_Add_Ctrl(c, 0);
  if (f->QorForm_Get_Ctrl(c->CtrlID) != c) {
    Disp_Obj(c);
    return false;
  }
  if (CurUtil) CurUtil_Leave();
  mCore->FormEdit_Leave();
  mCore->FormEdit_Set_Sel(FormSel_Objs, true, true, uint32_t(f->QorForm_Get_Ctrl_Pos(c->CtrlID)));
  Rect b = c->Ctrl_Get_Bounds();
  Rect_Inset(&b, -3, -3);
  mCore->FormEdit_Inval(b);
  mCore->FormEdit_Start_Undo(new cFormNewCmd, FormUndo_Paste);
  return true;
}

bool QorFormEdit::Util_Do_Paste() {
  if (mCore && mCore->SelType == FormSel_Text && mTE) return cUtil::Util_Do_Paste();
  if (FormEdit_Paste_At(Pt{0, 0})) return true;
  return cUtil::Util_Do_Paste();
}
