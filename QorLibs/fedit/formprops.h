// The Form Properties dialog without its window: copies of a form's name,
// lengths, units, fill, border and background picture, the values its
// fields show and take, the arrows' steps, and Apply.
//
// Contract: the copies are independent of the form until FormProps_Apply,
// which writes the values changed in the dialog since it opened or last
// applied, so that what the editor changed meanwhile (the frame moved, a
// palette's fill) stays. Lengths are kept in pixels and shown in Units;
// changing the units changes no pixel. Typed sizes and offsets are limited,
// against the form's other lengths as Apply will leave them, to the
// editor's usable rectangle (Usable, in the editor's coordinates,
// taken at opening and at each apply); a size below 0.25 of a unit, a
// negative offset or margin, and a size or offset that no limit fits (the
// form already passes the area) are refused. The form is not owned; the
// window closes the dialog when the form or its editor goes.
#pragma once

#include "qtypes.h"
#include "rect.h"
#include "str.h"

class cQorForm;
class cPict;

// The length fields, as the Attributes page numbers its edit texts.
enum : int16_t {
  FormLen_Name = 1, FormLen_Height = 2, FormLen_Width = 3, FormLen_XOffset = 4, FormLen_YOffset = 5,
  FormLen_TopMargin = 6, FormLen_SideMargin = 7
};

class cFormProps {
 public:
  cQorForm *Form = nullptr;   // not owned
  Rect Usable{0, 0, 0, 0};
  uint32_t BorderColor = 0;
  int16_t BorderPat = 0;
  int16_t BorderSize = 1;
  uint32_t FillColor = 1;
  int16_t FillPat = 1;
  cStr Name;
  int16_t Units = 1;
  int16_t Height = 0, Width = 0, XOffset = 0, YOffset = 0, TopMargin = 0, SideMargin = 0;
  cPict *BkPict = nullptr;   // owned
  int16_t BkPictMode = 2;
  uint8_t PrintBk = 1;
  bool PageSetupChanged = false;

  cFormProps() = default;
  ~cFormProps();
  cFormProps(const cFormProps &) = delete;
  cFormProps &operator=(const cFormProps &) = delete;

  // Copies the form's values; false without a form.
  bool FormProps_Init(cQorForm *aForm, const Rect &aUsable);
  int16_t *FormProps_Length(int16_t aField);
  // The text a field shows: the name, or the length in Units with two decimals.
  void FormProps_Field_Text(int16_t aField, cStr *aOut);
  // A typed field taken as the dialog validates it; false, nothing changed,
  // for text that is not a number, a height or width below 0.25 (of any
  // units; empty counts as below), a negative offset or margin, and a
  // length the limit would make a negative offset or a size below a pixel.
  bool FormProps_VDate(int16_t aField, const cStr *aText);
  // The arrows: aDir 1 up, 3 down; false when the new value is refused.
  bool FormProps_Step(int16_t aField, int16_t aDir, const cStr *aText, cStr *aOut);
  void FormProps_Set_Units(int16_t aUnits);
  static int16_t FormProps_Size_Cell(int16_t aSize);
  static int16_t FormProps_Cell_Size(int16_t aCell);
  void FormProps_Apply();
  bool FormProps_Has_BkPict() const;

 private:
  struct Vals {
    int16_t Units, Height, Width, XOffset, YOffset, TopMargin, SideMargin, FillPat, BorderPat, BorderSize, BkPictMode;
    uint32_t FillColor, BorderColor;
    uint8_t PrintBk;
  };
  Vals mBase{};   // as opened or last applied
  cStr mBaseName;
  Vals FormProps_Vals() const;
  int16_t FormProps_Kept(int16_t aField) const;
};
