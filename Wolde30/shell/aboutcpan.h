// The about box's panel (definition 1000): OK and "WWW ..." buttons, the
// program's icon (User 1, the target of the debug-mode click), its name
// (User 2), its version (User 3), a picture (User 4) and the line list that
// scrolls round (User 5). The list and the key sequence are the model of
// about.h; the panel draws them and acts on clicks.
#pragma once

#include "about.h"
#include "cpan.h"

class cAboutCPan : public cCPan {
 public:
  AboutList mList{};
  AboutKeys mKeys{};
  int16_t mPictID = 0;

  void Util_Shown_Changed(bool aShown) override;   // AboutCPan_On_Show when shown
  void Util_Draw_Content() override;                // AboutCPan_Draw
  bool Util_Click(Pt aPt) override;                 // AboutCPan_Click
  bool Util_Context_Click(Pt aPt) override;         // AboutCPan_Context_Click
  void CPan_Get_Item_Text(int16_t aType, int16_t aNum, cStr *aOut) override;
  void CPan_Draw_User(uint8_t *aRec, int16_t aNum) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;

  void AboutCPan_Setup_List();
  void AboutCPan_Scroll(int32_t aBy);
  void AboutCPan_Magic();
  void AboutCPan_Close();
  // The text of list line n and whether it is drawn in the small warning font.
  void AboutCPan_Line_Text(int32_t aLine, cStr *aOut, bool *aSmall);
  bool AboutCPan_Line_Action(int32_t aLine);

 private:
  void AboutCPan_Draw_List();
  void AboutCPan_Draw_Picture();
};
