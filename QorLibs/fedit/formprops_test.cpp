// The Form Properties dialog's values without a window: typed lengths
// refused, limited to the usable area or taken, units switched without
// changing a pixel, the arrows' steps and their limits, the border size's
// cells, and Apply writing what was changed in the dialog and leaving what
// the editor changed meanwhile.
#include <gtest/gtest.h>

#include "form_testkit.h"
#include "formprops.h"
#include "numfmt.h"

namespace {

struct Formprops_Kit {
  cTestForm *form = New_Test_Form();
  cFormProps p;
  // A usable area 400 wide and 500 high, at 96 pixels an inch.
  explicit Formprops_Kit(int16_t aUnits = Units_Inches) {
    wScreenPPI = 96;
    mDecSep.Str_Set_CStr(".");
    mThouSep.Str_Set_CStr(",");
    form->Units = aUnits;
    form->Height = 192, form->Width = 300, form->XOffset = 0, form->YOffset = 40;
    EXPECT_TRUE(p.FormProps_Init(form, Rect{20, 10, 420, 510}));
  }
  ~Formprops_Kit() { Disp_Obj(form); }
  std::string Shown(int16_t aField) {
    cStr s;
    p.FormProps_Field_Text(aField, &s);
    return Text_Of(s);
  }
};

bool Type(cFormProps *p, int16_t aField, const char *aText) {
  cStr s;
  s.Str_Set_CStr(aText);
  return p->FormProps_VDate(aField, &s);
}

TEST(FormProps, TypedLengths) {
  struct Case {
    int16_t units, field;
    const char *text;
    bool taken;     // false: refused, for the dialog to say so
    int16_t want;   // the stored pixels of the field
  } cases[] = {
      {Units_Inches, FormLen_Height, "0.1", false, 192},   // below 0.25
      {Units_Inches, FormLen_Height, "", false, 192},      // empty: too small
      {Units_Inches, FormLen_Height, "0.3", true, 28},
      {Units_Pixels, FormLen_Height, "0.2", false, 192},
      {Units_Pixels, FormLen_Height, "600", true, 460},    // 500 high from its top, offset 40
      {Units_Pixels, FormLen_Width, "1000", true, 400},
      {Units_Pixels, FormLen_XOffset, "200", true, 100},   // width 300 in 400
      {Units_Pixels, FormLen_XOffset, "-5", false, 0},
      {Units_Pixels, FormLen_XOffset, "", true, 0},        // empty: 0
      {Units_Pixels, FormLen_YOffset, "500", true, 308},
      {Units_Pixels, FormLen_TopMargin, "-1", false, 0},
      {Units_Pixels, FormLen_TopMargin, "900", true, 900},  // margins have no limit
      {Units_Pixels, FormLen_Width, "abc", false, 300},     // not a number
      {Units_Cm, FormLen_Width, "2.54", true, 96},
      {Units_Cm, FormLen_SideMargin, "-0.1", false, 0},
  };
  for (const Case &c : cases) {
    Formprops_Kit k(c.units);
    EXPECT_EQ(Type(&k.p, c.field, c.text), c.taken) << c.field << " " << c.text;
    EXPECT_EQ(*k.p.FormProps_Length(c.field), c.want) << c.field << " " << c.text;
  }
}

TEST(FormProps, UnitsSwitchWithoutChangingAPixel) {
  Formprops_Kit k;
  EXPECT_EQ(k.Shown(FormLen_Height), "2.00");
  EXPECT_EQ(k.Shown(FormLen_YOffset), "0.42");
  k.p.FormProps_Set_Units(Units_Cm);
  EXPECT_EQ(k.Shown(FormLen_Height), "5.08");
  k.p.FormProps_Set_Units(Units_Pixels);
  EXPECT_EQ(k.Shown(FormLen_Height), "192.00");
  EXPECT_EQ(k.p.Height, 192);
  EXPECT_EQ(k.p.YOffset, 40);
  k.p.FormProps_Set_Units(7);   // no such units
  EXPECT_EQ(k.p.Units, Units_Pixels);
}

TEST(FormProps, StepsAndTheirLimits) {
  struct Case {
    int16_t units, field, dir;
    const char *text;
    bool taken;
    const char *shown;
    int16_t px;
  } cases[] = {
      {Units_Inches, FormLen_Width, 3, "0.25", false, "", 300},   // to 0: ignored
      {Units_Inches, FormLen_XOffset, 3, "0", false, "", 0},      // to -0.25: ignored
      {Units_Inches, FormLen_Width, 1, "1", true, "1.25", 120},
      {Units_Inches, FormLen_XOffset, 1, "0", true, "0.25", 24},
      {Units_Pixels, FormLen_Height, 3, "2", true, "1.00", 1},
      {Units_Pixels, FormLen_Height, 3, "1", false, "", 192},
      {Units_Cm, FormLen_TopMargin, 1, "1", true, "1.10", 42},
      {Units_Cm, FormLen_TopMargin, 3, "0", false, "", 0},
  };
  for (const Case &c : cases) {
    Formprops_Kit k(c.units);
    cStr in, out;
    in.Str_Set_CStr(c.text);
    EXPECT_EQ(k.p.FormProps_Step(c.field, c.dir, &in, &out), c.taken) << c.field << " " << c.text;
    EXPECT_EQ(Text_Of(out), c.shown) << c.field << " " << c.text;
    EXPECT_EQ(*k.p.FormProps_Length(c.field), c.px) << c.field << " " << c.text;
  }
}

TEST(FormProps, BorderSizeCells) {
  struct Case {
    int16_t size, cell;
  } cases[] = {{-2, 1}, {-1, 2}, {1, 3}, {3, 5}, {9, 11}};
  for (const Case &c : cases) {
    EXPECT_EQ(cFormProps::FormProps_Size_Cell(c.size), c.cell) << c.size;
    EXPECT_EQ(cFormProps::FormProps_Cell_Size(c.cell), c.size) << c.cell;
  }
  EXPECT_EQ(cFormProps::FormProps_Cell_Size(0), NilShort);
}

TEST(FormProps, CopiesReachTheFormOnlyOnApply) {
  Formprops_Kit k;
  k.form->BorderSize = -2;
  k.form->BkPict->Pict_Set_Bits(3, Rect{0, 0, 10, 20}, Hdl_New(8));
  ASSERT_TRUE(k.p.FormProps_Init(k.form, Rect{20, 10, 420, 510}));
  EXPECT_EQ(cFormProps::FormProps_Size_Cell(k.p.BorderSize), 1);
  EXPECT_TRUE(k.p.FormProps_Has_BkPict());
  Type(&k.p, FormLen_Name, "Invoice");
  Type(&k.p, FormLen_Height, "3");
  k.p.FillColor = 6, k.p.FillPat = 4, k.p.BorderSize = 3, k.p.BkPictMode = 3, k.p.PrintBk = 0;
  k.p.FormProps_Set_Units(Units_Cm);
  k.p.BkPict->Pict_Clear();
  EXPECT_EQ(k.form->Height, 192);
  EXPECT_FALSE(k.form->BkPict->Pict_Is_Empty());
  k.p.FormProps_Apply();
  cStr name;
  k.form->QorForm_Get_Name(&name);
  EXPECT_EQ(Text_Of(name), "Invoice");
  EXPECT_EQ(k.form->Height, 288);
  EXPECT_EQ(k.form->Units, Units_Cm);
  EXPECT_EQ(k.form->FillColor, 6u);
  EXPECT_EQ(k.form->FillPat, 4);
  EXPECT_EQ(k.form->BorderSize, 3);
  EXPECT_EQ(k.form->BkPictMode, 3);
  EXPECT_EQ(k.form->PrintBk, 0);
  EXPECT_TRUE(k.form->BkPict->Pict_Is_Empty());
  cFormProps none;
  EXPECT_FALSE(none.FormProps_Init(nullptr, Rect{}));
}

// The dialog stays open while the editor moves the form and its palettes
// fill it: Apply writes what was changed in the dialog and keeps those; a
// second Apply writes only what changed since the first.
TEST(FormProps, ApplyKeepsWhatTheEditorChangedMeanwhile) {
  Formprops_Kit k;
  Type(&k.p, FormLen_Name, "Invoice");
  k.p.BorderSize = 4;
  k.form->XOffset = 60, k.form->YOffset = 70, k.form->Width = 250, k.form->FillColor = 9, k.form->FillPat = 5;
  k.p.FormProps_Apply();
  cStr name;
  k.form->QorForm_Get_Name(&name);
  EXPECT_EQ(Text_Of(name), "Invoice");
  EXPECT_EQ(k.form->BorderSize, 4);
  EXPECT_EQ(k.form->XOffset, 60);
  EXPECT_EQ(k.form->YOffset, 70);
  EXPECT_EQ(k.form->Width, 250);
  EXPECT_EQ(k.form->FillColor, 9u);
  EXPECT_EQ(k.form->FillPat, 5);
  k.form->BorderSize = 2;
  Type(&k.p, FormLen_Height, "3");
  k.p.FormProps_Apply();
  EXPECT_EQ(k.form->Height, 288);
  EXPECT_EQ(k.form->BorderSize, 2);
  EXPECT_EQ(k.form->XOffset, 60);
}


// A form larger than its usable area (the paper was made smaller, or an
// arrow stepped a length past the edge, which the arrows do not limit):
// a typed offset or size is limited against it, and the limit must never
// give a negative offset or a size below one pixel.
TEST(FormProps, LimitsNeverGiveNegativeLengths) {
  struct Case {
    int16_t formHeight, formWidth, field;
    int16_t stepField;   // 0: none; else stepped up once from stepFrom first
    const char *stepFrom, *text;
  } cases[] = {
      {600, 300, FormLen_YOffset, 0, "", "0"},                    // taller than the 500 usable
      {192, 450, FormLen_XOffset, 0, "", "0"},                    // wider than the 400 usable
      {192, 300, FormLen_Height, FormLen_YOffset, "520", "10"},   // offset stepped below the area
      {192, 300, FormLen_Width, FormLen_XOffset, "420", "10"},
  };
  for (const Case &c : cases) {
    Formprops_Kit k(Units_Pixels);
    k.form->Height = c.formHeight, k.form->Width = c.formWidth;
    ASSERT_TRUE(k.p.FormProps_Init(k.form, Rect{20, 10, 420, 510}));
    if (c.stepField) {
      cStr in, out;
      in.Str_Set_CStr(c.stepFrom);
      ASSERT_TRUE(k.p.FormProps_Step(c.stepField, 1, &in, &out));
    }
    EXPECT_FALSE(Type(&k.p, c.field, c.text)) << c.field << " " << c.text;   // for the dialog to say so
    EXPECT_GE(k.p.XOffset, 0) << c.field << " " << c.text;
    EXPECT_GE(k.p.YOffset, 0) << c.field << " " << c.text;
    EXPECT_GE(k.p.Width, 1) << c.field << " " << c.text;
    EXPECT_GE(k.p.Height, 1) << c.field << " " << c.text;
    k.p.FormProps_Apply();
    EXPECT_GE(k.form->XOffset, 0) << c.field << " " << c.text;
    EXPECT_GE(k.form->YOffset, 0) << c.field << " " << c.text;
    EXPECT_GE(k.form->Width, 1) << c.field << " " << c.text;
    EXPECT_GE(k.form->Height, 1) << c.field << " " << c.text;
  }
}

// A size of at least a quarter unit can still come to less than a pixel
// (a typed half pixel, or an arrow that steps 0.26 inch down to 0.01):
// the form must not be given a height or width of 0.
TEST(FormProps, SizeBelowOnePixelIsNotStored) {
  {
    Formprops_Kit k(Units_Pixels);
    EXPECT_FALSE(Type(&k.p, FormLen_Height, "0.5"));
    EXPECT_EQ(k.p.Height, 192);
  }
  {
    Formprops_Kit k(Units_Inches);
    cStr in, out;
    in.Str_Set_CStr("0.26");
    EXPECT_FALSE(k.p.FormProps_Step(FormLen_Width, 3, &in, &out));
    EXPECT_EQ(k.p.Width, 300);
  }
}

// The dialog stays open while the editor drags the form along its page: a
// width typed afterwards is limited by where the form lies now, so that
// Apply does not push the form past the usable area.
TEST(FormProps, TypedSizeIsLimitedByTheFormAsTheEditorLeftIt) {
  Formprops_Kit k(Units_Pixels);   // width 300 at x offset 0 in 400
  k.form->XOffset = 100;           // the editor moved the form meanwhile
  EXPECT_TRUE(Type(&k.p, FormLen_Width, "350"));
  k.p.FormProps_Apply();
  EXPECT_EQ(k.form->XOffset, 100);
  EXPECT_LE(k.form->XOffset + k.form->Width, 400);
  k.form->Height = 400;            // the editor made the form taller
  EXPECT_TRUE(Type(&k.p, FormLen_YOffset, "150"));
  EXPECT_EQ(k.p.YOffset, 100);     // 500 high
  k.p.FormProps_Apply();
  EXPECT_LE(k.form->YOffset + k.form->Height, 500);
}

}  // namespace
