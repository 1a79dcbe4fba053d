// The Display page's values, apart from its window (cDispCPan shows them):
// the display format of one or several fields of a date, time, number or
// duration type, merged so that a part where the fields differ is "mixed"
// and is left alone when the page writes the format back; the example the
// page draws; and Field Setup's loading and applying of one field's format.
//
// Format records (FldFmt words): Date {parts 1-3, style 1-5}, Time {clock 1
// or 2}, Number a NumFmt, Duration {unit (kept), decimals}. Mixed: a date or
// time word of 0, number decimals or duration decimals of nil, and bits
// 11-14 of mMixed for the number switches "Thousands Separators",
// "(Negative)", "Currency ($)" and "Percent (%)".
#pragma once

#include <cstdint>

#include "fld.h"

class cDB;

enum : int16_t {
  DispSwitch_Thousands = 0,
  DispSwitch_NegParen = 1,
  DispSwitch_Currency = 2,
  DispSwitch_Percent = 3,
};
constexpr int16_t DispSwitch_Mixed_Bit = 11;
// A check box's states.
enum : int16_t { DispCheck_Off = 0, DispCheck_On = 1, DispCheck_Mixed = 2 };

class cFldDisp {
 public:
  int16_t mType = 0;          // 0 nothing loaded; nil when the fields differ in type
  FldFmt mFmt = {};
  uint16_t mMixed = 0;

  void Disp_Clear();
  void Disp_Merge(int16_t aType, const FldFmt &aFmt);
  bool Disp_Shows() const;    // a date, time, number or duration
  // Writes the values that are not mixed into aFmt; true when it wrote any.
  bool Disp_Get(FldFmt *aFmt) const;

  int16_t Disp_Switch(int16_t aSwitch) const;   // a DispCheck_ state
  void Disp_Set_Switch(int16_t aSwitch, int16_t aCheck);
  void Disp_Set_Word(int16_t aWord, int16_t aValue);   // date parts/style, clock
  int16_t Disp_Decimals() const;
  // Typed decimals: empty gives nil (mixed).
  void Disp_Type_Decimals(const cStr *aText);
  // Whether typed decimals can be taken: none, or a whole number of the
  // places a value is drawn with (0 to 9).
  static bool Disp_Decimals_Read(const cStr *aText);
  // The example drawn with the values: today's date, the time now, the
  // number -123456789.1234, the duration 12345.6789; empty when a value
  // it needs is mixed.
  void Disp_Example(cStr *aOut, int32_t aToday) const;
};

// The field whose format Field Setup shows: a list kind's subfield, else
// the field.
cFld *FldStup_Disp_Fld(cDB *aDB, cFld *aFld);
void FldStup_Init_Display(cFldDisp *aDisp, int16_t aDispType, cFld *aFld, cDB *aDB);
void FldStup_Apply_Display(cFldDisp *aDisp, cFld *aFld, cDB *aDB);
