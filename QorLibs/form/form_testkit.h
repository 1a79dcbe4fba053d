// Test helpers of the form tests: a form whose record values come from a
// table in the test, stored bytes of forms and managers built field by field
// in either byte order, and reading them back.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "fontmap.h"
#include "formmgr.h"
#include "laygrid.h"
#include "pict.h"
#include "printobj.h"
#include "qorform.h"
#include "ruler.h"
#include "tablectrl.h"
#include "vlt_testutil.h"

inline const bool gFormTestMakers = (VLT_Register_Makers(), true);

inline std::string Text_Of(const cStr &s) {
  std::string out;
  for (int32_t i = 0; i < s.mLen; ++i) out += char(s.Str_Get_Char(i));
  return out;
}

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
