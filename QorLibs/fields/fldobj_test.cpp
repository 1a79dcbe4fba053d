// Object and Hyperlink fields and links: ownership of the stored objects,
// texts of values in both name modes, copies, and the streams (the field's
// column with its objects, the Hyperlink settings of each version, a link
// in each of its three forms) pinned by golden bytes in both byte orders.
#include <gtest/gtest.h>

#include "fld_testkit.h"
#include "fldobj.h"
#include "link.h"

namespace {

int gDisposed = 0;

// A default object that counts its disposals.
class cCountObj : public cDumbFldObj {
 public:
  void Obj_Dispose() override {
    ++gDisposed;
    cDumbFldObj::Obj_Dispose();
  }
};

class cCountFld : public cObjectFld {
 public:
  cObj *ObjectFld_New_Obj() override { return new cCountObj; }
};

cObj *New_Obj(cObjectFld *aFld, const char *aText) {
  cStr text(aText);
  FldValRef ref;
  aFld->Fld_Str_To_Val(&text, nullptr, &ref);
  return FldValRef_Get_Obj(ref);
}

TEST(ObjectFld, TheColumnOwnsItsObjects) {
  cCountFld *f = Fld_Make<cCountFld>("Obj");
  gDisposed = 0;
  cObj *a = New_Obj(f, "first");
  cObj *b = New_Obj(f, "second");
  ASSERT_EQ(f->Fld_Put_Val(3, FldValRef_Of_Obj(&a)), 0);
  EXPECT_EQ(f->ObjectFld_Get_Obj(3), a);
  EXPECT_EQ(Fld_Text(f, 3), "first");
  EXPECT_TRUE(f->Fld_Is_Nil(f->Fld_Get_Val(2, false))) << "records before it hold nothing";
  EXPECT_EQ(f->Fld_Put_Val(3, FldValRef_Of_Obj(&a)), 0);
  EXPECT_EQ(gDisposed, 0) << "the same object again disposes nothing";
  EXPECT_EQ(f->Fld_Put_Val(3, FldValRef_Of_Obj(&b)), 0);
  EXPECT_EQ(gDisposed, 1) << "the previous object goes";

  cObj *copy = f->ObjectFld_Clone_Ref(f->Fld_Get_Val(3, false));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, b);
  f->ObjectFld_Disp_Temp(3, FldValRef_Of_Obj(&b));
  EXPECT_EQ(gDisposed, 1) << "the stored object is no temporary";
  f->ObjectFld_Disp_Temp(3, FldValRef_Of_Obj(&copy));
  EXPECT_EQ(gDisposed, 2);

  ASSERT_EQ(f->ObjectFld_Put_Copy(5, f->Fld_Get_Val(3, false)), 0);
  EXPECT_NE(f->ObjectFld_Get_Obj(5), nullptr);
  EXPECT_NE(f->ObjectFld_Get_Obj(5), b);
  f->ObjectFld_Clear(3);
  EXPECT_EQ(f->ObjectFld_Get_Obj(3), nullptr);
  EXPECT_EQ(gDisposed, 3);
  FldValRef empty;
  cStr none;
  EXPECT_TRUE(f->Fld_Str_To_Val(&none, nullptr, &empty));
  EXPECT_EQ(empty.mLen, 0);
  Disp_Obj(f);
  EXPECT_EQ(gDisposed, 4) << "disposing the field disposes what it holds";
}

// Records 1 and 3 hold objects; the objects keep no text in the stream.
Bytes Obj_Fld_Bytes(bool aBig) {
  Fixture f(aBig);
  Fx_Fld_Head(f, FldTag_Object, "Obj", 4, 0, 1, 1);
  f.U32(14).U16(10).U16(0).U32(3).U16(4).U32(1).U32(12).U32(1).U32(0).U32(1);
  for (int i = 0; i < 2; ++i) f.U32(2).U16(0).U16(1);
  return f.mB;
}

TEST(ObjectFld, StreamInBothOrders) {
  cObjectFld *f = Fld_Make<cObjectFld>("Obj");
  f->mFldID = 4;
  for (uint16_t r : {1, 3}) {
    cObj *o = New_Obj(f, "kept in memory only");
    f->Fld_Put_Val(r, FldValRef_Of_Obj(&o));
  }
  EXPECT_EQ(Stream_Of(f), Obj_Fld_Bytes(false));
  Disp_Obj(f);
  for (bool big : {false, true}) {
    FldDoc doc(big);
    ErrCd err = -9;
    cObjectFld *back = dynamic_cast<cObjectFld *>(Fld_Read(Obj_Fld_Bytes(big), &err));
    ASSERT_EQ(err, 0) << big;
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back->ObjectFld_Get_Obj(1), nullptr);
    EXPECT_EQ(back->ObjectFld_Get_Obj(2), nullptr);
    EXPECT_NE(back->ObjectFld_Get_Obj(3), nullptr);
    EXPECT_EQ(Fld_Text(back, 1), "");
    EXPECT_EQ(Stream_Of(back), Obj_Fld_Bytes(false));
    Disp_Obj(back);
  }
  Bytes whole = Obj_Fld_Bytes(false);
  FldDoc doc;
  for (size_t n = 0; n < whole.size(); ++n) {
    ErrCd err = 0;
    EXPECT_EQ(Fld_Read(Bytes(whole.begin(), whole.begin() + static_cast<long>(n)), &err), nullptr) << n;
  }
}

// A link "Site" -> "www.x.org" at record 2; aVersion 1 has no settings.
Bytes Hyper_Bytes(bool aBig, uint16_t aVersion) {
  Fixture f(aBig);
  Fx_Fld_Head(f, FldTag_Hyperlink, "Web", 2, 0, 1, 1);
  f.U32(14).U16(10).U16(0).U32(2).U16(4).U32(1).U32(8).U32(0).U32(1);
  f.U32(2).U16(0).U16(3);
  Fx_Str(f, "Site");
  Fx_Str(f, "www.x.org");
  Fx_Str(f, "");
  f.U16(aVersion);
  if (aVersion > 1) f.U8(0).U8(7).U16(9);
  return f.mB;
}

TEST(HyperlinkFld, NameModeAndStreamInBothOrders) {
  cHyperlinkFld *f = Fld_Make<cHyperlinkFld>("Web");
  f->mFldID = 2;
  EXPECT_EQ(f->mNameMode, 1);
  cStr site("Site"), path("www.x.org");
  cObj *link = New_Obj(f, "Site");
  static_cast<cLink *>(link)->Link_Set_Path(&path);
  f->Fld_Put_Val(2, FldValRef_Of_Obj(&link));
  EXPECT_EQ(Fld_Text(f, 2), "Site");
  f->mNameMode = 0;
  EXPECT_EQ(Fld_Text(f, 2), "www.x.org");
  f->mSetting2 = 7;
  f->mSetting3 = 9;
  EXPECT_EQ(Stream_Of(f), Hyper_Bytes(false, 2));
  cObj *byPath = New_Obj(f, "c:\\a.txt");
  cStr text;
  static_cast<cLink *>(byPath)->Link_Get_Text(&text);
  EXPECT_EQ(text.Str_Cmp_CStr("c:\\a.txt"), 0) << "without name mode the text is the path, shown for an empty name";
  Disp_Obj(byPath);
  Disp_Obj(f);

  for (uint16_t version : {1, 2}) {
    for (bool big : {false, true}) {
      FldDoc doc(big);
      ErrCd err = -9;
      cHyperlinkFld *back = dynamic_cast<cHyperlinkFld *>(Fld_Read(Hyper_Bytes(big, version), &err));
      ASSERT_EQ(err, 0) << version << big;
      ASSERT_NE(back, nullptr);
      EXPECT_EQ(back->mNameMode, version == 1 ? 1 : 0) << "version 1 keeps the new field's name mode";
      EXPECT_EQ(back->mSetting3, version == 1 ? 0 : 9);
      EXPECT_EQ(Fld_Text(back, 2), version == 1 ? "Site" : "www.x.org");
      Disp_Obj(back);
    }
  }
}

// A link in each of its stored forms: 8-bit blocks, presence words,
// strings.
TEST(Link, EveryStoredForm) {
  for (bool big : {false, true}) {
    FldDoc doc(big);
    Fixture v1(big), v2(big), v3(big);
    v1.U32(2).U16(0).U16(1).U32(3).Raw({'N', 'm', 0}).U32(2).Raw({'p', 0}).U32(0);
    v2.U32(2).U16(0).U16(2).U32(1);
    Fx_Str(v2, "Nm").U32(0).U32(1);
    Fx_Str(v2, "t");
    v3.U32(2).U16(0).U16(3);
    Fx_Str(v3, "Nm");
    Fx_Str(v3, "p");
    Fx_Str(v3, "t");
    struct { Bytes mBytes; const char *mName, *mPath, *mThird; } cases[] = {
        {v1.mB, "Nm", "p", ""}, {v2.mB, "Nm", "", "t"}, {v3.mB, "Nm", "p", "t"}};
    for (auto &c : cases) {
      cMemRWBf *buf = Reader_Of(c.mBytes);
      cLink *link = static_cast<cLink *>(buf->RWBf_Get_Obj(new cLink));
      Disp_Obj(buf);
      ASSERT_NE(link, nullptr) << big;
      EXPECT_EQ(link->mName.Str_Cmp_CStr(c.mName), 0);
      EXPECT_EQ(link->mPath.Str_Cmp_CStr(c.mPath), 0);
      EXPECT_EQ(link->mThird.Str_Cmp_CStr(c.mThird), 0);
      EXPECT_EQ(link->mColor, Link_Dflt_Color);
      cLink *copy = link->Link_Clone();
      ASSERT_NE(copy, nullptr);
      EXPECT_EQ(copy->mName.Str_Cmp(&link->mName), 0);
      EXPECT_EQ(copy->mThird.Str_Cmp(&link->mThird), 0);
      Disp_Obj(copy);
      Disp_Obj(link);
    }
  }
}

}  // namespace
