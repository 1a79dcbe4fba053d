// The form editor's tools palette (panel 3600): eight tool buttons (arrow,
// picture, static text, data, circle, rectangle, line, table), Show
// Properties and Close. A click chooses the tool for the next drag; a
// double click keeps it for any number of objects, and the kept tool's
// button shows an inner frame. After an object is made with a tool that
// is not kept, the arrow is chosen again.
//
// Contract: Tool and ToolKept are copies of the editor's fields, taken
// whenever the palette is refreshed; without an editor they keep their
// values and the buttons show them.
#pragma once

#include "formpalcpan.h"

enum : int16_t { ToolPal_Properties = 9, ToolPal_Close = 10 };

class cFormToolPalCPan : public cFormPalCPan {
 public:
  int16_t Tool = 0;
  int16_t ToolKept = 0;

  bool Util_Click(Pt aPt) override;
  void CPan_Draw_PunchB(uint8_t *aRec, int16_t aNum) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void FormPal_Show_State() override { ToolPal_Refresh(); }

  void ToolPal_Refresh();
  void ToolPal_Ctrl_Made();
  void ToolPal_Set_ToolKept(int16_t aTool);

 private:
  int16_t mFramed = 0;   // the button drawn with the kept tool's frame
};
