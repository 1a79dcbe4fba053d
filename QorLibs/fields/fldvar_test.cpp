// Text, Notepad and Table fields: the value-block column, conversions and
// stored forms in both byte orders, with the older forms.
#include "fldvar.h"

#include <gtest/gtest.h>

#include "fld_testkit.h"
#include "numfmt.h"

#include <cstring>
#include <vector>

namespace {

struct VarFlds : ::testing::Test {
  FldDoc mDoc;
  void SetUp() override { NumFmt_Set_Dflt_Syms(); }
};

TEST_F(VarFlds, TextValuesAreTwoByteCharactersWithoutTerminator) {
  cTextFld *f = Fld_Make<cTextFld>("Notes");
  ASSERT_TRUE(Fld_Put_Text(f, 2, "abc"));
  FldValRef ref = f->Fld_Get_Val(2, false);
  EXPECT_EQ(ref.mLen, 6);
  EXPECT_EQ(Fld_Text(f, 2), "abc");
  EXPECT_EQ(f->Fld_Get_Val(1, false).mLen, 0);
  EXPECT_EQ(f->Fld_Get_Val(40, false).mLen, 0);
  ASSERT_TRUE(Fld_Put_Text(f, 2, ""));   // empty text is no value
  EXPECT_EQ(f->Fld_Get_Val(2, false).mLen, 0);
  EXPECT_EQ(f->Fld_Put_Val(0, FldValRef_Make(nullptr, 0, u"xy", 4)), 0);
  cStr desc;
  f->Fld_Get_TypeDesc(&desc, true, false);
  EXPECT_EQ(desc.Str_Cmp_CStr("Type: Text, [Notes]"), 0);
  Disp_Obj(f);
}

// A text's value taken where its characters lie is the value the copy
// makes, for a referenced text and an owned one; 1-byte text and fields
// whose value is no text's characters are left to the copy.
TEST_F(VarFlds, ATextsValueTakenInPlaceIsTheCopysValue) {
  cTextFld *text = Fld_Make<cTextFld>("T");
  cNotepadFld *notes = Fld_Make<cNotepadFld>("N");
  cTableFld *table = Fld_Make<cTableFld>("Tb");
  const char16_t source[] = u"a\u00e9\u20ac\"z";
  cStr owned("Deck \"A\""), referenced, empty, narrow;
  referenced.Str_Ref_Data(2, nullptr, 0, source + 1, 6);   // three characters from the second
  narrow.Str_Ref_Data(0, nullptr, 0, "abc", 3);
  for (cFld *f : {static_cast<cFld *>(text), static_cast<cFld *>(notes)}) {
    for (const cStr *s : {&owned, &referenced, &empty}) {
      FldValRef inPlace = {}, copied = {};
      ASSERT_TRUE(f->Fld_Str_Ref_Val(*s, &inPlace));
      ASSERT_TRUE(f->Fld_Str_To_Val(s, nullptr, &copied));
      ASSERT_EQ(inPlace.mLen, copied.mLen);
      if (copied.mLen == 0) continue;
      EXPECT_EQ(FldValRef_Get_Ptr(inPlace), s->Str_Text_Ptr());
      EXPECT_EQ(std::memcmp(FldValRef_Get_Ptr(inPlace), FldValRef_Get_Ptr(copied), size_t(copied.mLen)), 0);
    }
    FldValRef r = {};
    EXPECT_FALSE(f->Fld_Str_Ref_Val(narrow, &r));
  }
  FldValRef r = {};
  EXPECT_FALSE(table->Fld_Str_Ref_Val(owned, &r));
  Disp_Obj(text);
  Disp_Obj(notes);
  Disp_Obj(table);
}

TEST_F(VarFlds, TextFromNumbersStaysInsideTheSharedBuffer) {
  cTextFld *f = Fld_Make<cTextFld>("T");
  FldValRef r = f->Fld_Num_To_Val(1234.56);
  cStr s;
  f->Fld_Val_To_Str(r, nullptr, &s);
  EXPECT_EQ(s.Str_Cmp_CStr("1,235"), 0);
  EXPECT_EQ(f->Fld_Num_To_Val(NilDouble).mLen, 0);
  r = f->Fld_Num_To_Val(1e300);
  EXPECT_LE(r.mLen, 255 * 2);
  EXPECT_GT(r.mLen, 0);
  Disp_Obj(f);
}

TEST_F(VarFlds, TableValuesAreTheirLines) {
  cTableFld *f = Fld_Make<cTableFld>("Parts");
  ASSERT_TRUE(f && f->mWorkTbl);
  for (uint16_t v : {11, 22, 33}) f->mWorkTbl->VLT_Insert_Value(f->mWorkTbl->mNumLines + 1, v);
  f->TableFld_Save_RecTbl(3, nullptr, true);
  EXPECT_EQ(f->mWorkTbl->mNumLines, 0);
  EXPECT_EQ(f->Fld_Get_Num(3), 3);
  EXPECT_EQ(Fld_Text(f, 3), "3");
  EXPECT_EQ(f->Fld_Get_Num(2), NilDouble);
  EXPECT_EQ(Fld_Text(f, 2), "");
  uint8_t *line = f->TableFld_Get_Line(3, 2);
  ASSERT_TRUE(line);
  uint16_t v = 0;
  memcpy(&v, line, 2);
  EXPECT_EQ(v, 22);
  EXPECT_FALSE(f->TableFld_Get_Line(3, 4));
  EXPECT_FALSE(f->TableFld_Get_Line(2, 1));
  const uint16_t fortyFour = 44;
  f->TableFld_Set_RecTbl_Line(3, 4, &fortyFour, nullptr, true);
  EXPECT_EQ(f->Fld_Get_Num(3), 4);
  f->TableFld_Clear_Tbl(nullptr);
  f->TableFld_Save_RecTbl(3, nullptr, false);   // an empty table removes the value
  EXPECT_EQ(f->Fld_Get_Val(3, false).mLen, 0);
  FldValRef n = f->Fld_Num_To_Val(2.5);
  ASSERT_EQ(n.mLen, 4);
  EXPECT_EQ(*static_cast<const int32_t *>(n.mPtr), 3);
  EXPECT_EQ(f->Fld_Num_To_Val(1e12).mLen, 0);
  Disp_Obj(f);
}

// Block table: 16-byte image, offsets block, data block.
Fixture &Fx_Blocks(Fixture &f, std::initializer_list<std::pair<uint16_t, const char *>> aTexts, int32_t aBlocks) {
  std::vector<uint32_t> offs(1, 0);
  std::vector<uint16_t> chars;
  for (int32_t b = 1; b <= aBlocks; ++b) {
    for (const auto &t : aTexts)
      if (t.first == b)
        for (const char *p = t.second; *p; ++p) chars.push_back(static_cast<uint8_t>(*p));
    offs.push_back(static_cast<uint32_t>(chars.size() * 2));
  }
  f.U32(16).U16(0).U16(0).U32(static_cast<uint32_t>(aBlocks)).U32(1).U32(1);
  f.U32(static_cast<uint32_t>(offs.size() * 4));
  for (uint32_t o : offs) f.U32(o);
  f.U32(static_cast<uint32_t>(chars.size() * 2));
  for (uint16_t c : chars) f.U16(c);
  return f;
}

TEST_F(VarFlds, TextStoredFormInBothOrders) {
  cNotepadFld *made = Fld_Make<cNotepadFld>("Memo");
  made->mFldID = 3;
  ASSERT_TRUE(Fld_Put_Text(made, 1, "ab"));
  ASSERT_TRUE(Fld_Put_Text(made, 3, "xyz"));
  Fixture little(false), big(true);
  for (Fixture *fx : {&little, &big}) {
    Fx_Fld_Head(*fx, 105, "Memo", 3, 0, 1, 1);
    Fx_Blocks(*fx, {{1, "ab"}, {3, "xyz"}}, 3).U32(1);
  }
  EXPECT_EQ(Stream_Of(made), little.mB);
  for (Fixture *fx : {&little, &big}) {
    FldDoc doc(fx->mBig);
    ErrCd err = 0;
    cFld *back = Fld_Read(fx->mB, &err);
    ASSERT_TRUE(back) << err;
    EXPECT_EQ(back->mFldType, FldType_Notepad);
    EXPECT_EQ(Fld_Text(back, 1), "ab");
    EXPECT_EQ(Fld_Text(back, 3), "xyz");
    EXPECT_EQ(back->Fld_Get_Val(2, false).mLen, 0);
    FldDoc mine;
    EXPECT_EQ(Stream_Of(back), little.mB);
    Disp_Obj(back);
    for (size_t n = 0; n < fx->mB.size(); ++n) {
      FldDoc again(fx->mBig);
      cFld *cut = Fld_Read(Bytes(fx->mB.begin(), fx->mB.begin() + n), &err);
      EXPECT_FALSE(cut) << n;
      Disp_Obj(cut);
    }
  }
  Disp_Obj(made);
}

// Raw bytes as the blocks of a value-block column, in the order given.
Fixture &Fx_Raw_Blocks(Fixture &f, const std::vector<std::vector<uint8_t>> &aBlocks) {
  std::vector<uint32_t> offs(1, 0);
  for (const auto &b : aBlocks) offs.push_back(offs.back() + static_cast<uint32_t>(b.size()));
  f.U32(16).U16(0).U16(0).U32(static_cast<uint32_t>(aBlocks.size())).U32(1).U32(1);
  f.U32(static_cast<uint32_t>(offs.size() * 4));
  for (uint32_t o : offs) f.U32(o);
  f.U32(offs.back());
  for (const auto &b : aBlocks) f.mB.insert(f.mB.end(), b.begin(), b.end());
  return f;
}

// Var and Table values are bytes the field does not convert: a Table read
// from the other byte order is swapped by its owner's layout.
TEST_F(VarFlds, VarAndTableStoredFormsInBothOrders) {
  cTableFld *made = Fld_Make<cTableFld>("Parts");
  made->mFldID = 9;
  for (uint16_t v : {0x0102, 0x0304}) made->mWorkTbl->VLT_Insert_Value(made->mWorkTbl->mNumLines + 1, v);
  made->TableFld_Save_RecTbl(2, nullptr, true);
  cVarFld *var = Fld_Make<cVarFld>("Blob");
  var->Fld_Put_Val(1, FldValRef_Make(nullptr, 0, "\x01\x02\x03", 3));
  for (bool bigOrder : {false, true}) {
    Fixture tbl(bigOrder), raw(bigOrder);
    Fx_Fld_Head(tbl, 106, "Parts", 9, 0, 1, 1);
    Fx_Raw_Blocks(tbl, {{}, bigOrder ? std::vector<uint8_t>{1, 2, 3, 4} : std::vector<uint8_t>{2, 1, 4, 3}});
    Fx_Fld_Head(raw, 103, "Blob", 0, 0, 1, 1);
    Fx_Raw_Blocks(raw, {{1, 2, 3}});
    if (!bigOrder) {
      EXPECT_EQ(Stream_Of(made), tbl.mB);
      EXPECT_EQ(Stream_Of(var), raw.mB);
    }
    FldDoc doc(bigOrder);
    cTableFld *back = static_cast<cTableFld *>(Fld_Read(tbl.mB));
    ASSERT_TRUE(back);
    if (bigOrder) {
      EXPECT_TRUE(back->TableFld_Swap_Vals("i", nullptr));
    }
    uint16_t v = 0;
    ASSERT_TRUE(back->TableFld_Get_Line(2, 2));
    memcpy(&v, back->TableFld_Get_Line(2, 2), 2);
    EXPECT_EQ(v, 0x0304);
    EXPECT_EQ(back->Fld_Get_Num(2), 2);
    Disp_Obj(back);
    cFld *blob = Fld_Read(raw.mB);
    ASSERT_TRUE(blob);
    EXPECT_EQ(blob->mFldType, FldType_Var);
    EXPECT_EQ(blob->Fld_Get_Val(1, false).mLen, 3);
    Disp_Obj(blob);
  }
  Disp_Obj(made);
  Disp_Obj(var);
}

// Field version 1 (library 8): 8-bit texts, widened on reading; no text
// version word.
TEST_F(VarFlds, EightBitTextsAreWidened) {
  for (bool bigOrder : {false, true}) {
    Fixture fx(bigOrder);
    fx.U32(2).U16(104).U32(6).Raw({'N', 'o', 't', 'e', 's', 0}).U16(1).U32(0).U8(1).U8(1).U8(0).U8(0).U32(0);
    fx.U32(16).U16(0).U16(0).U32(2).U32(1).U32(1).U32(12).U32(0).U32(3).U32(5).U32(5);
    fx.Raw({'a', 'b', 'c', 'd', 'e'});
    FldDoc doc(bigOrder, 8);
    ErrCd err = 0;
    cFld *f = Fld_Read(fx.mB, &err);
    ASSERT_TRUE(f) << err;
    EXPECT_EQ(f->mVersion, 0u);
    EXPECT_EQ(Fld_Text(f, 1), "abc");
    EXPECT_EQ(Fld_Text(f, 2), "de");
    EXPECT_EQ(f->Fld_Get_Val(1, false).mLen, 6);
    Disp_Obj(f);
  }
}

// Documents before format 101: the column is one old block-table image,
// and each table value loses its 6-byte header.
TEST_F(VarFlds, OldTableImagesLoseTheirHeaderBytes) {
  for (bool bigOrder : {false, true}) {
    Fixture fx(bigOrder);
    fx.U32(64).U16(106).U16(0).Raw({'T', 0});
    for (int i = 2; i < Fld_Old_Name_Size; ++i) fx.U8(0);
    fx.U32(0).U16(2).U16(4).U32(0).U8(1).U8(1).U8(0).U8(0).U16(0).U32(0).U32(0);
    fx.U32(26).U32(2).U32(12).U32(22).Raw({9, 9, 9, 9, 9, 9}).U16(7).U16(8).Raw({9, 9, 9, 9});
    FldDoc doc(bigOrder, 2, 100);
    ErrCd err = 0;
    cTableFld *f = static_cast<cTableFld *>(Fld_Read(fx.mB, &err));
    ASSERT_TRUE(f) << err;
    EXPECT_EQ(f->mVersion, 0u);
    EXPECT_EQ(f->mFldID, 2);
    EXPECT_EQ(f->Fld_Get_Num(1), 2);
    EXPECT_EQ(f->Fld_Get_Val(2, false).mLen, 0);
    ASSERT_TRUE(f->mWorkTbl);
    Disp_Obj(f);
  }
}

}  // namespace
