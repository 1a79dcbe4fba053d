// The form objects record: golden bytes in both byte orders read into a
// form and written back the same, truncation at every offset, hostile
// kinds, counts and object records, and placement at a point or centred.
#include <gtest/gtest.h>

#include "fontmap.h"
#include "form_testkit.h"
#include "formclip.h"
#include "sysfonttbl.h"
#include "tablectrl.h"

namespace {

// Origin (8, 8, 200, 104) and three objects: a rectangle, a static text and
// a line, with places relative to the origin. aKinds replaces the stored
// kinds, aCount the stored count.
Bytes Clip_Fixture(bool aBig, std::vector<int16_t> aKinds = {1, 3, 5}, int64_t aCount = 3, uint8_t aLockFirst = 0) {
  FormFix f(aBig);
  f.R(8, 8, 200, 104).U32(uint32_t(aCount));
  f.I16(0).I16(0).I16(aKinds[0]);
  Fix_Ctrl_Base(f, 1, Rect{8, 8, 100, 40}, 1, aLockFirst);
  f.I16(32).I16(40).I16(aKinds[1]);
  Fix_Ctrl_Base(f, 2, Rect{40, 48, 120, 64}, 0);
  f.U16(2).Str(u"Title").I32(4).I32(2).I16(3);
  f.I16(0).I16(92).I16(aKinds[2]);
  Fix_Ctrl_Base(f, 3, Rect{8, 100, 201, 105});   // a line's rectangle holds its last points
  f.U16(2).P(8, 100).P(200, 104);
  return f.mB;
}

struct Formclip_Kit {
  cTestForm *form = New_Test_Form();
  Formclip_Kit(Rect aFrame = Rect{0, 0, 1000, 1000}) {
    form->QorForm_Set_Frame(Rect{-2000, -2000, 4000, 4000}, Pt{aFrame.left, aFrame.top}, true);
  }
  ~Formclip_Kit() { Disp_Obj(form); }
  ErrCd Read(const Bytes &aBytes, Pt aPt, FormClip *aClip) { return Read_At(aBytes, &aPt, aClip); }
  // aAt null: centred in the frame.
  ErrCd Read_At(const Bytes &aBytes, const Pt *aAt, FormClip *aClip) {
    cMemRWBf *buf = Reader_Of(aBytes);
    ErrCd err = FormClip_Read(aClip, buf, form, aAt, form->Frame);
    Disp_Obj(buf);
    return err;
  }
};

bool Formclip_Same(const Rect &a, const Rect &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(FormClipRec, GoldenBytesReadInBothOrdersAndWriteBackTheSame) {
  Bytes little = Clip_Fixture(false);
  for (bool big : {false, true}) {
    DocState doc(big ? 1 : 0);
    Formclip_Kit k;
    FormClip clip;
    ASSERT_EQ(k.Read(Clip_Fixture(big), Pt{8, 8}, &clip), 0) << big;
    ASSERT_EQ(clip.NewIDs, (std::vector<uint32_t>{1, 2, 3}));
    ASSERT_EQ(k.form->QorForm_Get_NumCtrls(), 3);
    struct Want {
      int16_t mKind;
      Rect mRect;
    } want[] = {{1, {8, 8, 100, 40}}, {3, {40, 48, 120, 64}}, {5, {8, 100, 201, 105}}};
    for (int32_t p = 1; p <= 3; ++p) {
      cFormCtrl *c = k.form->QorForm_Get_Ctrl_At_Pos(p);
      EXPECT_EQ(c->Ctrl_Get_Kind(), want[p - 1].mKind);
      Rect got = c->Ctrl_Get_Rect();
      EXPECT_TRUE(Formclip_Same(got, want[p - 1].mRect)) << p << ": " << got.left << "," << got.top << "," << got.right << "," << got.bottom;
      EXPECT_EQ(c->ShadowX, 8);
    }
    cStr text;
    k.form->QorForm_Get_Ctrl_At_Pos(2)->Ctrl_Get_Text(&text);
    EXPECT_EQ(Text_Of(text), "Title");

    // Written from the objects read, in this machine's order.
    FormClip out;
    out.Origin = Rect{8, 8, 200, 104};
    for (int32_t p = 1; p <= 3; ++p) FormClip_Add(&out, k.form->QorForm_Get_Ctrl_At_Pos(p));
    cMemRWBf *w = MemRWBf_Make(512, true);
    ASSERT_EQ(FormClip_Write(&out, w), 0);
    Bytes bytes(static_cast<const uint8_t *>(w->mData), static_cast<const uint8_t *>(w->mData) + w->mPos);
    Disp_Obj(w);
    EXPECT_TRUE(bytes == little) << big << " " << First_Diff(bytes, little);
  }
}

TEST(FormClipRec, PlacesAtAPointOrCentredUnlockedWithFreshIDs) {
  Formclip_Kit k(Rect{100, 50, 0, 0});
  // An object the form already has keeps CtrlID 1; CtrlID 2 is free.
  for (int i = 0; i < 2; ++i) {
    cFormCtrl *c = k.form->QorForm_New_Ctrl(Ctrl_Rect);
    k.form->QorForm_Add_Ctrl(c, 0);
  }
  k.form->QorForm_Delete_Ctrl(2, true);
  Bytes b = Clip_Fixture(false, {1, 3, 5}, 3, 1);   // the first object locked
  FormClip clip;
  ASSERT_EQ(k.Read(b, Pt{300, 200}, &clip), 0);
  EXPECT_EQ(clip.NewIDs, (std::vector<uint32_t>{2, 3, 4}));
  // The group's top-left at the point: the stored rectangle is the view's
  // moved by the frame's top-left.
  cFormCtrl *first = k.form->QorForm_Get_Ctrl(2);
  EXPECT_TRUE(Formclip_Same(first->Ctrl_Get_Rect(), Rect{200, 150, 292, 182}));
  EXPECT_TRUE(Formclip_Same(first->Frame, Rect{300, 200, 392, 232}));
  EXPECT_EQ(first->Locked, 0);
  EXPECT_TRUE(Formclip_Same(k.form->QorForm_Get_Ctrl(4)->Ctrl_Get_Frame(), Rect{300, 292, 493, 297}));
  // No point centres the origin (192 by 96) in the frame (the form's 768 by 1008 at 100, 50).
  FormClip centred;
  ASSERT_EQ(k.Read_At(Clip_Fixture(false), nullptr, &centred), 0);
  EXPECT_TRUE(Formclip_Same(k.form->QorForm_Get_Ctrl(centred.NewIDs[0])->Frame, Rect{388, 506, 480, 538}));
  EXPECT_TRUE(Formclip_Same(centred.Origin, Rect{388, 506, 580, 602}));
  // (0, 0) is a place: the group's top-left lands there, left of and above the frame.
  FormClip corner;
  ASSERT_EQ(k.Read(Clip_Fixture(false), Pt{0, 0}, &corner), 0);
  EXPECT_TRUE(Formclip_Same(k.form->QorForm_Get_Ctrl(corner.NewIDs[0])->Frame, Rect{0, 0, 92, 32}));
  EXPECT_TRUE(Formclip_Same(k.form->QorForm_Get_Ctrl(corner.NewIDs[0])->Ctrl_Get_Rect(), Rect{-100, -50, -8, -18}));
}

TEST(FormClipRec, TruncationAtEveryOffsetAddsNothing) {
  for (bool big : {false, true}) {
    DocState doc(big ? 1 : 0);
    Bytes full = Clip_Fixture(big);
    for (size_t n = 0; n < full.size(); ++n) {
      Formclip_Kit k;
      FormClip clip;
      Bytes part(full.begin(), full.begin() + static_cast<long>(n));
      EXPECT_NE(k.Read(part, Pt{8, 8}, &clip), 0) << big << " at " << n;
      EXPECT_EQ(k.form->QorForm_Get_NumCtrls(), 0) << big << " at " << n;
      EXPECT_TRUE(clip.NewIDs.empty());
    }
  }
}

TEST(FormClipRec, HostileKindsCountsAndRecordsAreRefusedWhole) {
  struct Case {
    const char *mName;
    std::vector<int16_t> mKinds;
    int64_t mCount;
  } cases[] = {
      {"kind 0 last", {1, 3, 0}, 3},
      {"kind 8", {1, 3, 8}, 3},
      {"kind -1 first", {-1, 3, 5}, 3},
      {"kind 32767", {1, 32767, 5}, 3},
      {"count beyond the bytes", {1, 3, 5}, 4},
      {"count 65536", {1, 3, 5}, 65536},
      {"count all ones", {1, 3, 5}, 0xFFFFFFFF},
      {"rectangle read as a static text", {3, 3, 5}, 3},
      {"line read as a table", {1, 3, 6}, 3},
      {"static text read as a picture", {1, 7, 5}, 3},
  };
  for (bool big : {false, true}) {
    DocState doc(big ? 1 : 0);
    for (const Case &c : cases) {
      Formclip_Kit k;
      cFormCtrl *mine = k.form->QorForm_New_Ctrl(Ctrl_Rect);
      k.form->QorForm_Add_Ctrl(mine, 0);
      FormClip clip;
      EXPECT_NE(k.Read(Clip_Fixture(big, c.mKinds, c.mCount), Pt{8, 8}, &clip), 0) << c.mName << " " << big;
      EXPECT_EQ(k.form->QorForm_Get_NumCtrls(), 1) << c.mName << " " << big;
      EXPECT_EQ(k.form->QorForm_Get_Ctrl(1), mine);
      EXPECT_TRUE(clip.NewIDs.empty()) << c.mName;
    }
  }
  // A count of none reads as nothing pasted, no error.
  Formclip_Kit k;
  FormClip clip;
  FormFix f(false);
  f.R(0, 0, 0, 0).U32(0);
  EXPECT_EQ(k.Read(f.mB, Pt{8, 8}, &clip), 0);
  EXPECT_TRUE(clip.NewIDs.empty());
}


// Copying objects (and keeping them for an undo) writes their fonts as this
// machine's fonts; the objects themselves keep the document's fonts: one
// whose family is not installed here, one installed, and two entries that
// resolve to the same family. The map's use counts stay as they were.
TEST(FormClipRec, WritingLeavesTheObjectsFontsAsTheyWere) {
  Font_New_Table(true);
  for (const char *name : {"Arial", "Tahoma", "Courier New"}) {
    cStr n(name), script("Western");
    uint8_t lf[Font_LogFont_Wide] = {};
    Font_Add_Family(&n, &script, lf, sizeof lf, 4);
  }
  {
    Formclip_Kit k;
    FontMap *map = k.form->mFontMap;
    ASSERT_NE(map, nullptr);
    // 1 Garamond (not installed), 2 Courier New, 3 Courier New Bold (no such
    // family: its first 8 characters find Courier New).
    const char *names[] = {"Garamond", "Courier New", "Courier New Bold"};
    for (int16_t i = 1; i <= 3; ++i) {
      ASSERT_EQ(map->FontMap_Add_Entry(i, 1), i);
      map->FontMap_Entry(i)->mName->Str_Set_CStr(names[i - 1]);
    }
    map->FontMap_Resolve();
    ASSERT_EQ(map->FontMap_Entry(1)->mID, 0);
    ASSERT_EQ(map->FontMap_Entry(3)->mID, map->FontMap_Entry(2)->mID);
    std::vector<cFormCtrl *> ctrls;
    for (int16_t font : {1, 2, 3}) {
      cFormCtrl *c = k.form->QorForm_New_Ctrl(Ctrl_StaticText);
      c->mTInfo.TFont = font;
      k.form->QorForm_Add_Ctrl(c, 0);
      ctrls.push_back(c);
    }
    auto *table = static_cast<cTableCtrl *>(k.form->QorForm_New_Ctrl(Ctrl_Table));
    table->mTInfo.TFont = 3;
    table->mTitleTInfo.TFont = 1;
    table->mSumTInfo.TFont = 2;
    k.form->QorForm_Add_Ctrl(table, 0);
    for (int16_t i = 1; i <= 3; ++i) map->FontMap_Entry(i)->mCount = 2;

    FormClip clip;
    clip.Origin = Rect{0, 0, 400, 400};
    for (cFormCtrl *c : ctrls) FormClip_Add(&clip, c);
    FormClip_Add(&clip, table);
    cMemRWBf *w = MemRWBf_Make(512, true);
    ASSERT_EQ(FormClip_Write(&clip, w), 0);
    Disp_Obj(w);
    for (int16_t i = 0; i < 3; ++i) EXPECT_EQ(ctrls[size_t(i)]->mTInfo.TFont, i + 1) << names[i];
    EXPECT_EQ(table->mTInfo.TFont, 3);
    EXPECT_EQ(table->mTitleTInfo.TFont, 1);
    EXPECT_EQ(table->mSumTInfo.TFont, 2);
    for (int16_t i = 1; i <= 3; ++i) EXPECT_EQ(map->FontMap_Entry(i)->mCount, 2) << names[i - 1];
  }
  Font_Free_Table();
}

}  // namespace
