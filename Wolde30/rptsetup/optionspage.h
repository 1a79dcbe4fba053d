// The Options page of Report Setup as a model: the record heights, the
// gridlines, the report-name and subfield-title choices, the custom form
// and the Generator mode, loaded from a report (or the defaults of a new
// one) and stored back into it.
//
// Contract:
// - A typed record height is a whole number from 1 to 32,767; 0 or below
//   leaves the limit blank (nil); a text that is not a number, or one
//   beyond 32,767, is refused and changes nothing.
// - Size cell 1 is the hairline (thickness -1), cell n the pen width n - 1;
//   the Color cell is the palette colour + 1; "Optimize" stores the nil
//   pattern, thickness and colour.
// - The custom-form choice is written only while the document has forms.
#pragma once

#include <cstdint>

class cIMSRpt;
class cStr;
class cFormMgr;

constexpr int16_t OptionsPage_Dflt_Color = 8;   // "Lt. Gray"

struct cOptionsPage {
  int16_t mMinHth;        // nil: no limit
  int16_t mMaxHth;
  bool mAutoFit;          // Check 1
  bool mShowHorz;         // Check 2
  bool mShowVert;         // Check 3
  bool mOptimize;         // Check 4
  bool mShowName;         // Check 5
  bool mCustomForm;       // Check 6
  bool mFormEnabled;      // the document has forms
  int16_t mSizeCell;      // 1 hairline, n pen width n - 1
  int16_t mPatCell;       // 1 or 2
  int16_t mColorItem;     // palette colour + 1
  int16_t mGenRadio;      // 1 switching, 2 always on, 3 always off
  int16_t mSubfldRadio;   // 4 subfield names only, 5 with the main field's
  int32_t mFormPos;       // position in the form manager, from 1

  void OptionsPage_Load(cIMSRpt *aRpt, cFormMgr *aForms);
  // Check 4 turned off: the gridline cells from the report.
  void OptionsPage_Load_Grid(cIMSRpt *aRpt);
  // Reads a typed height into *aValue; false (nothing changed) when refused.
  static bool OptionsPage_Height_From_Str(const cStr *aText, int16_t *aValue);
  // The record-height pair; false with the message told (OptionsPage_ResID, item 1).
  bool OptionsPage_VDate(bool aTell) const;
  int16_t OptionsPage_GenMode() const;
  void OptionsPage_Apply(cIMSRpt *aRpt, cFormMgr *aForms) const;
};
