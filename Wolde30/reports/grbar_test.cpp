// Time-bar definitions: the stored list in both byte orders and in every
// version, hostile counts and truncation, the lines' editing operations and
// the validation of a definition with its repairs.
#include <gtest/gtest.h>

#include "imsrpt_testkit.h"

namespace {

std::string Label_Of(GrBarLineTL *aList, int32_t aLine, int16_t aWhich) {
  GrBarLine rec;
  if (!aList->GrBarLineTL_Get_Line(aLine, &rec)) return "<no line>";
  GrBarPoint *p = GrBarLine_Get_Point(&rec, aWhich);
  return p->LabelText ? Text_Of(*p->LabelText) : "<none>";
}

TEST(GrBarStream, EveryVersionReadsInBothByteOrders) {
  for (int vers = 1; vers <= 5; ++vers) {
    for (bool big : {false, true}) {
      SCOPED_TRACE("version " + std::to_string(vers) + (big ? " big" : " little"));
      RptDoc doc(big);
      RptFix f(big);
      Fix_BarList(f, vers);
      ErrCd err = 0;
      GrBarLineTL *list = Read_Bars(f.mB, &err);
      ASSERT_NE(list, nullptr) << err;
      ASSERT_EQ(list->mNumLines, 2);
      GrBarEntry *a = list->GrBarLineTL_Entry(1), *b = list->GrBarLineTL_Entry(2);
      EXPECT_EQ(list->Version, vers);
      EXPECT_EQ(a->Line.GraphLine, 1);
      EXPECT_EQ(a->Line.Start.DateFld, 3);
      EXPECT_EQ(a->Line.Finish.DateFile, GrBar_NoFld);
      EXPECT_EQ(a->Line.StartShape, 4);
      EXPECT_EQ(a->Looks.StartLook.Size, 8);
      EXPECT_EQ(a->Looks.StartLook.YOffset, 8);
      EXPECT_EQ(a->Looks.BodyLook.FillColor, 7);
      EXPECT_EQ(b->Looks.BodyLook.OutlineWth, 50);
      EXPECT_EQ(b->Looks.BodyLook.OutlineColor, 2);
      EXPECT_EQ(b->Looks.StartLook.Size, 12);
      // Static values from version 2, the empty-to-current flag from 3,
      // labels from 4 (a byte block in 4, a string from 5).
      EXPECT_EQ(a->Line.Finish.StaticTime, vers >= 2 ? 1020 : NilShort);
      EXPECT_EQ(b->Line.Start.StaticDate, vers >= 2 ? 16100 : NilLong);
      EXPECT_EQ(a->Line.Finish.EmptyToCur, vers >= 3 ? 1 : 0);
      EXPECT_EQ(a->Line.Start.LabelFile, vers >= 4 ? GrBar_NoFld : 0);
      EXPECT_EQ(Label_Of(list, 1, GrBar_Start), vers >= 4 ? "Start" : "<none>");
      EXPECT_EQ(Label_Of(list, 2, GrBar_Finish), vers >= 4 ? "" : "<none>");
      // Written back as version 5 in this machine's order.
      RptFix want(false);
      Fix_BarList(want, 5);
      Bytes out = Bars_Stream(list);
      if (vers >= 4) {
        EXPECT_TRUE(out == want.mB) << First_Diff(out, want.mB);
      }
      // Whatever was read writes the same bytes after another round.
      DocState own(0);
      GrBarLineTL *again = Read_Bars(out);
      ASSERT_NE(again, nullptr);
      Bytes out2 = Bars_Stream(again);
      EXPECT_TRUE(out2 == out) << First_Diff(out2, out);
      Disp_Obj(again);
      Disp_Obj(list);
    }
  }
}

// Every point read from version 4 on has a label text object, empty when
// nothing was stored; an empty one is written as present with its empty
// string, as the stored form has it. A point without a text object (made
// here, or read from before labels) writes the same, so that what a list
// read from any version writes reads back to the same bytes.
TEST(GrBarStream, AnEmptyLabelTextIsWrittenPresent) {
  RptFix want(false), absent(false);
  Fix_BarList(want, 5);
  Fix_BarList(absent, 5, true);
  for (bool big : {false, true}) {
    SCOPED_TRACE(big ? "big" : "little");
    RptDoc doc(big);
    RptFix f(big);
    Fix_BarList(f, 5, true);
    GrBarLineTL *list = Read_Bars(f.mB);
    ASSERT_NE(list, nullptr);
    for (int32_t i = 1; i <= list->mNumLines; ++i) {
      EXPECT_NE(list->GrBarLineTL_Entry(i)->Line.Start.LabelText, nullptr) << i;
      EXPECT_NE(list->GrBarLineTL_Entry(i)->Line.Finish.LabelText, nullptr) << i;
    }
    Bytes out = Bars_Stream(list);
    EXPECT_TRUE(out == want.mB) << First_Diff(out, want.mB);
    EXPECT_EQ(out.size(), absent.mB.size() + 3 * 6);   // three empty texts: a 2-byte kind and a 4-byte length each
    Disp_Obj(list);
  }
  GrBarLine rec;
  GrBarLine_Clear(&rec);
  rec.GraphLine = 1;
  GrBarLineTL *bare = GrBarLineTL_New(new GrBarLineTL), *empty = GrBarLineTL_New(new GrBarLineTL);
  ASSERT_TRUE(bare->GrBarLineTL_Insert_New(rec, 1));
  GrBarLine_Set_Label_Fld(&rec, GrBar_Start, 0, 0);   // empty text objects, no label
  GrBarLine_Set_Label_Fld(&rec, GrBar_Finish, 0, 0);
  ASSERT_NE(rec.Finish.LabelText, nullptr);
  ASSERT_TRUE(empty->GrBarLineTL_Insert_New(rec, 1));
  GrBarLine_Free_Labels(&rec);
  ASSERT_EQ(bare->GrBarLineTL_Entry(1)->Line.Start.LabelText, nullptr);
  Bytes out = Bars_Stream(bare);
  EXPECT_TRUE(out == Bars_Stream(empty)) << First_Diff(out, Bars_Stream(empty));
  RptFix points(false);   // the stream's start: version, count, graph line, start point
  points.U16(5).I32(1).I16(1);
  Fix_Point(points, 5, 0, 0, 0, 0, 0, "", uint32_t(NilLong), NilShort, 0);
  ASSERT_GE(out.size(), points.mB.size());
  EXPECT_TRUE(Bytes(out.begin(), out.begin() + long(points.mB.size())) == points.mB);
  Disp_Obj(bare);
  Disp_Obj(empty);
}

TEST(GrBarStream, TruncatedOrOverCountedListsFailCleanly) {
  for (bool big : {false, true}) {
    RptDoc doc(big);
    RptFix f(big);
    Fix_BarList(f, 5);
    for (size_t n = 0; n < f.mB.size(); ++n) {
      ErrCd err = 0;
      GrBarLineTL *list = Read_Bars(Bytes(f.mB.begin(), f.mB.begin() + long(n)), &err);
      EXPECT_EQ(list, nullptr) << n;
      EXPECT_NE(err, 0) << n;
    }
    // A newer version is refused, and a count far beyond the bytes before
    // anything is made.
    Bytes newer = f.mB;
    newer[big ? 1 : 0] = GrBarLineTL_Version + 1;
    EXPECT_EQ(Read_Bars(newer), nullptr);
    for (int32_t count : {-1, 3, 0x7FFFFFFF}) {
      RptFix g(big);
      g.U16(5).I32(count);
      g.mB.insert(g.mB.end(), f.mB.begin() + 6, f.mB.end());
      ErrCd err = 0;
      EXPECT_EQ(Read_Bars(g.mB, &err), nullptr) << count;
      EXPECT_EQ(err, ErrStream) << count;
    }
  }
}

TEST(GrBarLines, InsertSetMoveDeleteAndDuplicate) {
  GrBarLineTL *list = GrBarLineTL_New(new GrBarLineTL);
  GrBarLine rec;
  GrBarLine_Clear(&rec);
  rec.GraphLine = 1;
  cStr text("Due");
  GrBarLine_Set_Label_Text(&rec, GrBar_Finish, &text);
  ASSERT_TRUE(list->GrBarLineTL_Insert_New(rec, 1));
  rec.GraphLine = 2;
  ASSERT_TRUE(list->GrBarLineTL_Insert_New(rec, 0));    // not a line: appended
  ASSERT_TRUE(list->GrBarLineTL_Insert_New(rec, 3));
  GrBarLine_Free_Labels(&rec);
  ASSERT_EQ(list->mNumLines, 3);
  GrBarEntry *first = list->GrBarLineTL_Entry(1);
  EXPECT_EQ(first->Looks.BodyLook.FillColor, 7);   // yellow
  EXPECT_EQ(list->GrBarLineTL_Entry(3)->Looks.BodyLook.FillColor, 3);
  EXPECT_EQ(first->Looks.StartLook.Size, 7);
  EXPECT_EQ(first->Looks.BodyLook.Height, 5);
  EXPECT_EQ(first->Looks.FinishLook.FillPat, 1);
  EXPECT_EQ(first->Line.StartShape, 4);
  EXPECT_EQ(first->Line.FinishShape, 5);
  EXPECT_EQ(Label_Of(list, 2, GrBar_Finish), "Due");

  GrBarLine other;
  GrBarLine_Clear(&other);
  other.GraphLine = 9;
  cStr start("Begin");
  GrBarLine_Set_Label_Text(&other, GrBar_Start, &start);
  list->GrBarLineTL_Set_Line(2, other);
  list->GrBarLineTL_Set_Line(7, other);   // out of range: nothing
  GrBarLine_Free_Labels(&other);
  EXPECT_EQ(Label_Of(list, 2, GrBar_Start), "Begin");
  EXPECT_EQ(Label_Of(list, 2, GrBar_Finish), "<none>");
  EXPECT_EQ(list->GrBarLineTL_Entry(2)->Line.StartShape, 4);   // the looks stay

  GrBarLooks looks = first->Looks;
  looks.BodyLook.Height = 12;
  list->GrBarLineTL_Set_Look(3, looks, 1, 2);
  list->GrBarLineTL_Move_Line(3, 1);
  EXPECT_EQ(list->GrBarLineTL_Entry(1)->Looks.BodyLook.Height, 12);
  EXPECT_EQ(list->GrBarLineTL_Entry(1)->Line.GraphLine, 2);
  EXPECT_EQ(list->GrBarLineTL_Entry(1)->Line.FinishShape, 2);

  GrBarLineTL *copy = GrBarLineTL_Duplicate(list);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(Bars_Stream(copy) == Bars_Stream(list));
  list->GrBarLineTL_Delete_Line(3);
  EXPECT_EQ(list->mNumLines, 2);
  list->GrBarLineTL_Clear();
  EXPECT_EQ(list->mNumLines, 0);
  EXPECT_EQ(copy->mNumLines, 3);
  EXPECT_EQ(Label_Of(copy, 3, GrBar_Start), "Begin");
  Disp_Obj(copy);
  Disp_Obj(list);
}

TEST(GrBarLines, ValidationAndItsRepairs) {
  struct Case {
    const char *name;
    int16_t graphLine;
    uint16_t sDateFile, sDateFld, sTimeFile, sTimeFld;
    int32_t sDay;
    int16_t sMins;
    uint16_t fDateFile, fDateFld, fTimeFile, fTimeFld;
    int16_t fMins;
    bool fix;
    bool valid;
    int16_t code;
    int16_t wantGraphLine, wantFinishMins;
  };
  const uint16_t C = GrBar_NoFld;
  const Case cases[] = {
      {"repaired whole", 0, 0, 0, C, 0, NilLong, NilShort, C, 0, C, 1, NilShort, true, true, 0, 1, 1020},
      {"no graph line", 0, 0, 0, C, 0, NilLong, NilShort, C, 0, C, 1, NilShort, false, false, 100, 0, NilShort},
      {"static time missing", 1, C, 0, C, 0, NilLong, NilShort, C, 0, C, 1, NilShort, false, false, 104, 1, NilShort},
      {"start time file 0", 1, 1, 2, 0, 0, NilLong, NilShort, C, 0, C, 0, NilShort, true, false, 102, 1, NilShort},
      {"finish time file 0", 1, 1, 2, 1, 3, NilLong, NilShort, 1, 2, 0, 5, NilShort, true, false, 104, 1, NilShort},
      {"static start date missing", 1, C, 1, C, 0, NilLong, NilShort, 1, 2, 1, 3, NilShort, true, false, 101, 1, NilShort},
      {"static finish date missing", 1, 1, 2, 1, 3, NilLong, NilShort, C, 1, C, 0, NilShort, true, false, 103, 1, NilShort},
      {"fields pass, statics cleared", 2, 1, 2, 1, 3, 16000, 600, 1, 4, 1, 5, 700, true, true, 0, 2, NilShort},
      {"static values kept", 1, C, 1, C, 1, 16000, 600, 1, 4, 1, 5, NilShort, false, true, 0, 1, NilShort},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    GrBarLine rec;
    GrBarLine_Clear(&rec);
    rec.GraphLine = c.graphLine;
    rec.Start = GrBarPoint{c.sDateFile, c.sDateFld, c.sTimeFile, c.sTimeFld, 0, 0, nullptr, c.sDay, c.sMins, 0};
    rec.Finish = GrBarPoint{c.fDateFile, c.fDateFld, c.fTimeFile, c.fTimeFld, 0, 0, nullptr, NilLong, c.fMins, 0};
    int16_t code = -1;
    EXPECT_EQ(GrBarLine_VDate(&rec, c.fix, &code), c.valid);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(rec.GraphLine, c.wantGraphLine);
    if (c.valid) {
      EXPECT_EQ(rec.Finish.StaticTime, c.wantFinishMins);
    }
  }
  GrBarLine rec;
  GrBarLine_Clear(&rec);
  rec.Start.DateFile = GrBar_NoFld;
  rec.Finish.DateFile = 4;
  EXPECT_EQ(GrBarLine_Get_FldEnds(rec), 2);
  EXPECT_EQ(GrBarLine_Get_Point(&rec, 2), nullptr);
}

}  // namespace
