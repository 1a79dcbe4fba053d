// The date and time style panels: control panels that edit a working copy
// of a date style (DStlCPan) or the time style (TStlCPan), show it in their
// controls, draw a live sample (today's date, the time now) in their user
// item and hand every change to their owner through their send operation,
// which the application overrides (calling these first) to apply the style.
#pragma once

#include "cpan.h"
#include "stlpanel.h"

class DStlCPan : public cCPan {
 public:
  DateStl mDateStl{};

  void CPan_Draw_User(uint8_t *aRec, int16_t aNum) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Get_Custom_EText(int16_t aNum, cStr *aOut) override;
  void CPan_EText_Changed(int16_t aNum) override;
  virtual void DStlCPan_Draw_Sample();
  virtual void DStlCPan_Send_DateStl();

  void DStlCPan_Set_DateStl(const DateStl &aStl);
  void DStlCPan_Relabel();
  void DStlCPan_Enable_Seps();
};

class TStlCPan : public cCPan {
 public:
  TimeStl mTimeStl{};

  void CPan_Draw_User(uint8_t *aRec, int16_t aNum) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Get_Custom_EText(int16_t aNum, cStr *aOut) override;
  void CPan_EText_Changed(int16_t aNum) override;
  virtual void TStlCPan_Set_TimeStl(const TimeStl &aStl);
  virtual void TStlCPan_Draw_Sample();
  virtual void TStlCPan_Send_TimeStl();

  void TStlCPan_Set_Clock(uint16_t aClock);
  void TStlCPan_Show_Texts();
};
