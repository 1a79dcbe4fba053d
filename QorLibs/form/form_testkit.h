// Test helpers of the form tests: a form whose record values come from a
// table in the test, stored bytes of forms and managers built field by field
// in either byte order, and reading them back.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "db_testkit.h"
#include "fontmap.h"
#include "formmgr.h"
#include "laygrid.h"
#include "pict.h"
#include "printobj.h"
#include "qorform.h"
#include "rectpt.h"
#include "ruler.h"
#include "tablectrl.h"
#include "vlt_testutil.h"

inline const bool gFormTestMakers = (VLT_Register_Makers(), true);


// Where two byte strings first differ, for failure messages.
inline std::string First_Diff(const Bytes &a, const Bytes &b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return "same";
  return "differ at " + std::to_string(i) + " of " + std::to_string(a.size()) + "/" + std::to_string(b.size());
}

// A field of the test's child file: its name, value type and row values
// (empty string = no value).
struct TestFld {
  std::string mName;
  int16_t mType;
  std::vector<std::string> mRows;
};

// A form whose fields and child rows are a table of the test.
class cTestForm : public cQorForm {
 public:
  std::map<uint16_t, TestFld> mFlds;   // by FldID, of any file
  int32_t mNumRows = 0;
  std::vector<std::string> mStored;

  const TestFld *Fld(uint16_t aFldID) const {
    auto it = mFlds.find(aFldID);
    return it == mFlds.end() ? nullptr : &it->second;
  }
  std::string Val(uint16_t aFldID, uint16_t aRow) const {
    const TestFld *f = Fld(aFldID);
    return f && aRow >= 1 && aRow <= f->mRows.size() ? f->mRows[aRow - 1] : "";
  }
  bool QorForm_Is_FldVal_Nil(uint16_t, uint16_t aFldID, uint16_t, uint16_t aRow) override {
    return Val(aFldID, aRow).empty();
  }
  double QorForm_Get_FldVal_Num(uint16_t, uint16_t aFldID, uint16_t, uint16_t aRow) override {
    return atof(Val(aFldID, aRow).c_str());
  }
  bool QorForm_Get_FldVal_Str(uint16_t, uint16_t aFldID, uint16_t aRow, cStr *aOut) override {
    aOut->Str_Set_CStr(Val(aFldID, aRow).c_str());
    return Fld(aFldID) != nullptr;
  }
  bool QorForm_Put_FldVal_Str(uint16_t, uint16_t aFldID, uint16_t aRow, const cStr *aText) override {
    if (!Fld(aFldID) || Text_Of(*aText) == "refuse") return false;
    mStored.push_back(std::to_string(aFldID) + "/" + std::to_string(aRow) + "=" + Text_Of(*aText));
    return true;
  }
  bool QorForm_Get_Fld_Name(uint16_t, uint16_t aFldID, cStr *aOut) override {
    const TestFld *f = Fld(aFldID);
    aOut->Str_Set_CStr(f ? f->mName.c_str() : "");
    return f != nullptr;
  }
  void QorForm_Get_Fld_Label(uint16_t aFileID, uint16_t aFldID, cStr *aOut) override {
    QorForm_Get_Fld_Name(aFileID, aFldID, aOut);
  }
  uint16_t QorForm_Get_Row_RecID(uint16_t, int32_t aRow) override {
    return aRow >= 1 && aRow <= mNumRows ? uint16_t(aRow) : Form_NoRec;
  }
  int16_t QorForm_Get_Fld_DTyp(uint16_t, uint16_t aFldID) override {
    const TestFld *f = Fld(aFldID);
    return f ? f->mType : 0;
  }
  void QorForm_Format_FldVal(uint16_t, uint16_t, double aValue, cStr *aOut) override {
    char t[32];
    snprintf(t, sizeof t, "%.2f", aValue);
    aOut->Str_Set_CStr(t);
  }
  int32_t QorForm_Get_NumRows(uint16_t) override { return mNumRows; }
};

inline cTestForm *New_Test_Form() { return static_cast<cTestForm *>(QorForm_New(new cTestForm, nullptr)); }

// A manager that makes test forms.
class cTestFormMgr : public cFormMgr {
 public:
  cQorForm *FormMgr_New_Form_Obj() override { return QorForm_New(new cTestForm, this); }
};

inline cTestFormMgr *New_Test_Mgr() {
  return static_cast<cTestFormMgr *>(FormMgr_New(new cTestFormMgr, nullptr, 1));
}

// A memory buffer whose bytes were written by aObj, rewound for reading.
inline Bytes Written(cObj *aObj, ErrCd *aErr = nullptr) { return Stream_Of(aObj, aErr); }

// Reads bytes into a given finished object in the test's document format:
// the object, or null (it was disposed) with the error.
inline cObj *Read_Into(const Bytes &aBytes, cObj *aObj, ErrCd *aErr = nullptr, int32_t *aLeft = nullptr) {
  cMemRWBf *buf = Reader_Of(aBytes);
  cObj *o = buf->RWBf_Get_Obj(aObj);
  if (aErr) *aErr = o ? 0 : (buf->mErr ? buf->mErr : -99);
  if (aLeft) *aLeft = buf->RWBf_Left();
  Disp_Obj(buf);
  return o;
}

// Stored fields in one byte order; a coordinate is given as the value read
// back and stored as the other platform's 72-per-inch value when big.
struct FormFix : Fixture {
  explicit FormFix(bool aBig) : Fixture(aBig) {}
  FormFix &U8(uint8_t v) { Fixture::U8(v); return *this; }
  FormFix &U16(uint32_t v) { Fixture::U16(v); return *this; }
  FormFix &U32(uint32_t v) { Fixture::U32(v); return *this; }
  FormFix &I16(int32_t v) { U16(uint32_t(uint16_t(int16_t(v)))); return *this; }
  FormFix &I32(int32_t v) { U32(uint32_t(v)); return *this; }
  FormFix &Coord(int32_t v) { return I16(mBig && v != NilShort && (v > 3 || v < -3) ? v * 3 / 4 : v); }
  FormFix &P(int32_t x, int32_t y) { return mBig ? Coord(y).Coord(x) : Coord(x).Coord(y); }
  FormFix &R(int32_t l, int32_t t, int32_t r, int32_t b) { return P(l, t).P(r, b); }
  FormFix &Stl(int16_t font, int16_t size, uint8_t style, uint8_t valign, int16_t align, int16_t lead, uint32_t color,
               int16_t last = 0) {
    return I16(font).I16(size).U8(style).U8(valign).I16(align).I16(lead).U32(color).I16(last);
  }
  FormFix &Str(const char16_t *aText) {
    std::u16string s(aText);
    U16(1).U32(uint32_t(2 * s.size()));
    for (char16_t c : s) U16(c);
    return *this;
  }
  FormFix &Tag(int16_t aTag = 0) { return U32(2).I16(aTag); }
  FormFix &Raw(std::initializer_list<uint8_t> aBytes) { Fixture::Raw(aBytes); return *this; }
  FormFix &Append(const Bytes &aBytes) {
    mB.insert(mB.end(), aBytes.begin(), aBytes.end());
    return *this;
  }
};

// ---- stored forms ----------------------------------------------------------------

// The base part of an object record.
inline void Fix_Ctrl_Base(FormFix &f, uint16_t aID, Rect r, int16_t aFillPat = 1, uint8_t aLocked = 0,
                          int16_t aShow = 1, int16_t aBorder = 1) {
  f.Tag().U16(2).R(r.left, r.top, r.right, r.bottom).U32(0).I16(0).Coord(aBorder).U32(1).I16(aFillPat);
  f.Stl(0, 9, 0, 1, 0, 0, 0).U32(0).I16(1).Coord(8).Coord(-8).U8(aLocked).I16(aShow).U16(aID);
}

// A table record of a stored version (2 to 5): two columns, the second
// with Count and Total from version 4.
inline void Fix_Table(FormFix &f, uint16_t aID, Rect r, uint16_t aVersion) {
  Fix_Ctrl_Base(f, aID, r);
  f.U16(aVersion).Coord(16).U16(30).U16(2).U8(1).U8(0).U8(1).U32(9).I16(0).Coord(20);
  f.Stl(0, 9, 1, 1, 0, 0, 0).U8(1).U8(1).U32(0).U32(0).I16(3);
  f.I32(2);
  f.U16(1).Coord(60);
  if (aVersion >= 4) f.U8(0).U8(0).U8(0).U8(0).U8(0);
  f.U16(2).Coord(80);
  if (aVersion >= 4) f.U8(1).U8(1).U8(0).U8(0).U8(0);
  if (aVersion >= 3) f.U8(0);
  if (aVersion >= 5) f.Coord(28).Stl(0, 8, 0, 1, 1, 0, 0);
}

// A form named Plan with one object of every kind and a free CtrlID 3:
// positions 1, 2, 4, 5, 6, 7, 8 (the table on top is 8), tab order 7, 2.
inline Bytes Form_Fixture(bool aBig, uint16_t aTableVersion = 5) {
  FormFix f(aBig);
  f.Tag().U16(2).Str(u"Plan").Coord(1000).Coord(764).Coord(24).Coord(24);
  f.U32(1).I16(1).U32(0).I16(0).I16(2).I16(3).I16(12).I16(16);
  f.Tag().U32(2).I16(1).I16(0).R(0, 0, 0, 0);                       // no background picture
  f.I16(2).U8(0);
  f.Tag().U16(1).Coord(20).I16(1).U8(1).U8(1).U8(0).U32(2).I16(0).I16(5);
  f.Coord(NilShort).Coord(NilShort).I32(1).Coord(100).I16(1);        // ruler with one guide
  f.Tag().U16(1).Coord(48).Coord(48).Coord(0).Coord(0).I16(5).I16(5).U32(8).U32(8).I16(501).I16(502);
  f.U8(1).U8(1).U8(1).U8(1).U8(0);                                   // grid
  f.Tag(VLT_Type).U32(1).Str(u"Arial").I16(0).I32(0);                // font map
  f.Tag().U32(1).R(-24, -24, 792, 1032).R(0, 0, 768, 1008).I16(1).I16(NilShort);
  f.I32(NilLong).I32(NilLong).I32(0);                                // print object
  f.I32(7);
  for (int32_t id : {1, 2, 4, 5, 6, 8, 7}) f.I32(id);
  f.I32(8);
  f.I16(1);
  Fix_Ctrl_Base(f, 1, Rect{8, 8, 100, 40});
  f.I16(2);
  Fix_Ctrl_Base(f, 2, Rect{8, 48, 200, 80});
  f.U16(2).U16(1).U16(3).I16(1).U8(1);
  f.I16(0);                                                          // CtrlID 3 is free
  f.I16(3);
  Fix_Ctrl_Base(f, 4, Rect{208, 8, 400, 40}, 0);
  f.U16(2).Str(u"Title").I32(4).I32(2).I16(3);
  f.I16(4);
  Fix_Ctrl_Base(f, 5, Rect{408, 8, 480, 60});
  f.U16(2);
  f.I16(5);
  Fix_Ctrl_Base(f, 6, Rect{8, 100, 200, 104});
  f.U16(2).P(8, 100).P(200, 104);
  f.I16(6);
  Fix_Table(f, 7, Rect{8, 120, 300, 240}, aTableVersion);
  f.I16(7);
  Fix_Ctrl_Base(f, 8, Rect{320, 120, 400, 200}, 1, 1, 3);
  f.U16(2).I16(3).Tag().U32(2).I16(1).I16(3).R(0, 0, 8, 8).U32(4).Raw({1, 2, 3, 4});
  f.I32(2).I32(7).I32(2);
  return f.mB;
}

inline cTestForm *Read_Form(const Bytes &aBytes, ErrCd *aErr = nullptr, int32_t *aLeft = nullptr) {
  cTestForm *f = New_Test_Form();
  return static_cast<cTestForm *>(Read_Into(aBytes, f, aErr, aLeft));
}

// A manager holding the fixture form under ID 2 (ID 1 free), at position 1.
inline Bytes Mgr_Fixture(bool aBig) {
  FormFix f(aBig);
  f.Tag().U16(2).U32(1).U32(2).U8(1).U8(1).U32(2).I16(0).I16(1);
  return f.Append(Form_Fixture(aBig)).mB;
}
