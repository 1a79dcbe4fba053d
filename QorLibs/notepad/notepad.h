// The note pad: a utility that fills its window (less the insets) with one
// long word-wrapped text in a sunken frame, with a vertical line scroll bar.
// Until it is clicked or given the focus it draws its text through a
// short-lived editor; then an editor works over its text area, and leaving
// it with a changed text first enters that text. Where the text comes from
// and what entering does belong to a subclass: the base has no text and
// its enter only traces.
#pragma once

#include "linesbar.h"
#include "teinfo.h"
#include "util.h"

class cNotePad;
class TERec;

class cNotePadSBar : public cLineSBar {
 public:
  void LineSBar_Scroll_Contents(int32_t aLines, int32_t aPixels) override;
};

class cNotePad : public cUtil {
 public:
  Rect mInsets{0, 0, 0, 0};
  cNotePadSBar *mSBar = nullptr;   // owned
  int16_t mFirstLine = 1;
  int16_t mSBarKind = 2;           // 0 none, 1 16 pixels, 2 the system's width
  uint8_t mClickable = 1;
  bool mTextFocus = false;

  virtual TInfo NotePad_Get_TInfo();
  virtual EInfo NotePad_Get_EInfo(const TInfo &aTInfo);
  virtual cTE *NotePad_Make_TE(int32_t aStart, int32_t aEnd, bool aDrawOnly);
  virtual bool NotePad_May_Click(Pt) { return true; }
  virtual bool NotePad_May_Change() { return true; }
  virtual void NotePad_Get_Text(cStr *aOut);
  virtual bool NotePad_Enter();
  // The text: a pointer and a byte count of 1-byte characters; none in the base.
  virtual void NotePad_Get_Data(const char **aData, int32_t *aBytes) {
    *aData = nullptr;
    *aBytes = 0;
  }

  void Obj_Dispose() override;
  void Util_Text_Changed() override;
  void Util_Sel_Moved() override;
  void Util_Do_Char() override;
  bool Util_Do_KeyDown() override;
  bool Util_Can_Leave() override;
  void Util_Leave() override;
  void Util_Will_Show() override;
  void Util_Set_Active(bool aActive) override;
  bool Util_Take_Focus(int16_t aDir) override;
  bool Util_Move_Focus(int16_t) override { return false; }
  bool Util_Is_Focused() override { return mTE != nullptr; }
  void Util_Draw_Content() override;
  bool Util_Click(Pt aPt) override;
  bool Util_Set_Cursor(Pt aPt) override;
  bool Util_Do_EditCmd(int16_t aCmd) override;
  bool Util_Do_Paste() override;

  Rect NotePad_Area() const;
  Rect NotePad_Text_Area() const;
  int16_t NotePad_Visible_Lines() const;
  void NotePad_Place();
  void NotePad_Layout();
  void NotePad_Restart_TE(int32_t aStart, int32_t aEnd);
  bool NotePad_Begin_Edit(int32_t aStart, int32_t aEnd);
  void NotePad_Show_SBar(bool aShow);
  void NotePad_Click(Pt aPt);
  void NotePad_Update_Range();
  // Scrolls the selection's end into view: above the first line shown it
  // becomes the first; on the last line shown or below, the second to last.
  void NotePad_Show_Sel_End();
  void NotePad_Text_Focus(bool aOn);
};

// The editor's drag callback: a selection dragged past the top or bottom of
// the current note pad's text scrolls it a line a pass.
bool NotePad_Drag_Scroll(TERec *aRec, bool *aScrolled);

cNotePad *NotePad_New(cNotePad *aPad, cUWnd *aWnd, const Rect &aInsets, int16_t aUtilNum);
