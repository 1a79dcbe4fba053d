// Action columns: the columns a type list gives, the strip's geometry and
// hit kinds beside a laid-out view, its clicks through a recording host,
// and its stream: golden bytes in both byte orders, the old flat image,
// every truncation, flipped bytes and the stored faults that end the read.
#include <gtest/gtest.h>

#include "actncol.h"
#include "rpt_testkit.h"

namespace {

const int16_t kTypes[] = {1, 2, 3};

cActnCol *New_Strip(std::initializer_list<int16_t> aTypes) {
  cActnCol *a = ActnCol_Finish_New(new cActnCol);
  std::vector<int16_t> t(aTypes);
  a->ActnCol_Setup_Types(t.data(), int32_t(t.size()));
  return a;
}

std::vector<int16_t> Widths(cActnCol *a) {
  std::vector<int16_t> w;
  for (int32_t p = 1; p <= a->ActnCol_Num_Shown(); ++p) {
    ActnColRec r = {};
    a->ActnCol_Get_Col(a->ActnCol_Get_ColID(p), &r);
    w.push_back(r.Wth);
  }
  return w;
}

TEST(ActnCol, TypeListGivesColumns) {
  cActnCol *a = New_Strip({1, 2, 3});
  EXPECT_EQ(Widths(a), (std::vector<int16_t>{22, 14, 14}));
  EXPECT_EQ(a->ColWth, 50);
  EXPECT_EQ(a->ActnCol_Get_Wth(), 52);
  EXPECT_TRUE(a->Visible);
  for (int16_t t : kTypes) {
    ActnColRec r = {};
    ASSERT_TRUE(a->ActnCol_Get_Col(a->ActnCol_Find_Type(t), &r));
    EXPECT_EQ(r.ActnFlags & 1, t == 1 ? 1 : 0) << t;
  }
  EXPECT_EQ(a->ActnCol_Find_Type(9), 0);
  a->ActnCol_Clear_Display();
  EXPECT_EQ(a->ColWth, 0);
  a->ActnCol_Insert_ColID(1, 1);
  a->ActnCol_Calc_Wth();
  EXPECT_EQ(a->ColWth, 22);
  // A column stored without being shown, then deleted: its ColID is reused.
  int16_t hidden = a->ActnCol_Add_Col(7, 30, 0, -1);
  EXPECT_FALSE(a->ActnCol_Is_Shown(hidden));
  a->ActnCol_Delete_Col(2);
  EXPECT_EQ(a->ActnCol_Add_Col(8, 12, 0, 0), 2);
  EXPECT_EQ(a->ActnCol_Get_ColPos(2), 2);
  Disp_Obj(a);

  cActnCol *missing = ActnCol_Setup(new cActnCol, 32001);
  ASSERT_NE(missing, nullptr);
  EXPECT_FALSE(missing->Visible) << "a missing list leaves the strip hidden";
  EXPECT_EQ(missing->ActnCol_Num_Shown(), 0);
  Disp_Obj(missing);
  cActnCol *none = New_Strip({});
  EXPECT_FALSE(none->Visible);
  cTestRpt *r = New_Rpt();
  cSREHit v;
  v.Rpt = r;
  v.SRE_Layout_View({60, 0, 300, 200});
  none->ActnCol_Attach(&v, nullptr);
  EXPECT_TRUE(Rect_Is_Empty(none->ActnColRect));
  ActnHitRec hit;
  int32_t cur;
  EXPECT_FALSE(none->ActnCol_Hit_Test({10, 10}, {}, &hit, &cur));
  Disp_Obj(none);
  Disp_Obj(r);
}

struct Actncol_RecHost : cActnColHost {
  std::vector<std::string> calls;
  void ActnHost_Set_Cursor(int32_t aCursor) override { calls.push_back("cursor " + std::to_string(aCursor)); }
  void ActnHost_Arm_Hint(int16_t aList, int16_t aItem, const Rect &aRect) override {
    calls.push_back("hint " + std::to_string(aList) + " " + std::to_string(aItem) + " at " + std::to_string(aRect.left));
  }
  int16_t dragTo = NilShort;
  void ActnHost_Track_Lines(Pt, int32_t aLine) override { calls.push_back("lines " + std::to_string(aLine)); }
  int16_t ActnHost_Drag_VLine(Pt, int16_t aMinX, int16_t) override {
    calls.push_back("drag min " + std::to_string(aMinX));
    return dragTo;
  }
  void ActnHost_Track_LineHth(Pt, int32_t aLine) override { calls.push_back("lineHth " + std::to_string(aLine)); }
};

// A report of two columns and three lines with its top heading, laid out
// in a view whose left edge leaves room for the strip.
struct Scene {
  cTestRpt *r = New_Rpt();
  FakeView fake;
  cSREHit v;
  cActnCol *a = New_Strip({1, 2, 3});
  Actncol_RecHost host;
  int16_t L = 0;
  Scene() {
    LayoutShape s;
    s.cols = {60, 80};
    s.lines = {20, 30, 20};
    Fix_Layout(r, s);
    r->ShowTopScale = 1;
    r->ShowColSums = 0;
    r->SRpt_Calc_TopScaleHth();
    r->SRpt_Add_SRE(&fake);
    v.Rpt = r;
    v.SRE_Layout_View({60, 0, 400, 300});
    a->ActnCol_Attach(&v, &host);
    L = a->ActnColRect.left;
  }
  ~Scene() {
    r->SRpt_Remove_SRE(&fake);
    Disp_Obj(a);
    Disp_Obj(r);
  }
  int32_t Mid(int32_t aLine) {
    int32_t t, b;
    v.SRE_Get_Line_YRange(aLine, &t, &b);
    return (t + b) / 2;
  }
  int32_t Bottom(int32_t aLine) {
    int32_t t, b;
    v.SRE_Get_Line_YRange(aLine, &t, &b);
    return b - 1;
  }
};

TEST(ActnCol, GeometryBesideTheReport) {
  Scene s;
  EXPECT_EQ(s.L, s.v.RptRect.left - 52);
  EXPECT_EQ(s.a->ActnColRect.right, s.L + 51);
  EXPECT_EQ(s.v.ContRect.left, s.L);
  EXPECT_EQ(s.a->TopHdgRect.bottom, s.v.HdgRect[0].bottom);
  EXPECT_EQ(s.a->ActnRect.top, s.v.LinesRect.top);
  // Neighbours share their border pixel.
  int32_t spans[3][2] = {{0, 23}, {22, 37}, {36, 51}};
  for (int32_t p = 1; p <= 3; ++p) {
    int32_t l, r;
    ASSERT_TRUE(s.a->ActnCol_Get_Col_Span(p, &l, &r));
    EXPECT_EQ(l - s.L, spans[p - 1][0]) << p;
    EXPECT_EQ(r - s.L, spans[p - 1][1]) << p;
  }
  Rect cell;
  ASSERT_TRUE(s.a->ActnCol_Get_Cell_Rect(2, 3, &cell));
  int32_t t, b;
  s.v.SRE_Get_Line_YRange(2, &t, &b);
  EXPECT_EQ(cell.top, t);
  EXPECT_EQ(cell.bottom, b);
  EXPECT_FALSE(s.a->ActnCol_Get_Cell_Rect(2, 4, &cell));
}

TEST(ActnCol, HitKindsByPointAndButton) {
  Scene s;
  int16_t hdg = int16_t((s.a->TopHdgRect.top + s.a->TopHdgRect.bottom) / 2);
  struct Case {
    const char *name;
    int32_t x, y;
    bool right;
    bool hit;
    int16_t kind;
    int32_t line, pos;
    int16_t type;
    int32_t cursor;
  } cases[] = {
      {"heading of column 1", s.L + 5, hdg, false, true, ActnHit_THdg, 0, 1, 1, Cur_Arrow},
      {"column 1's border", s.L + 22, hdg, false, true, ActnHit_THdg_Edge, 0, 1, 1, Cur_ColWth},
      {"its band's right end", s.L + 24, hdg, false, true, ActnHit_THdg_Edge, 0, 1, 1, Cur_ColWth},
      {"its band's left end", s.L + 20, hdg, false, true, ActnHit_THdg_Edge, 0, 1, 1, Cur_ColWth},
      {"no border on a context click", s.L + 22, hdg, true, true, ActnHit_THdg, 0, 1, 1, Cur_Arrow},
      {"column 2 has no border to drag", s.L + 36, hdg, false, true, ActnHit_THdg, 0, 2, 2, Cur_Arrow},
      {"a type-1 cell", s.L + 5, s.Mid(2), false, true, ActnHit_Cell, 2, 1, 1, Cur_SelRow},
      {"a type-3 cell", s.L + 45, s.Mid(3), false, true, ActnHit_Cell, 3, 3, 3, Cur_Arrow},
      {"a line's lower edge", s.L + 30, s.Bottom(1), false, true, ActnHit_View, 1, 0, 0, Cur_LineHth},
      {"left of the strip", s.L - 1, s.Mid(1), false, false, 0, 0, 0, 0, Cur_Arrow},
      {"the report's own area", s.v.RptRect.left + 1, s.Mid(1), false, false, 0, 0, 0, 0, Cur_Arrow},
  };
  for (const Case &c : cases) {
    ActnHitRec hit;
    int32_t cursor = -1;
    ActnEvent ev = {0, c.right, 1};
    EXPECT_EQ(s.a->ActnCol_Hit_Test({int16_t(c.x), int16_t(c.y)}, ev, &hit, &cursor), c.hit) << c.name;
    EXPECT_EQ(hit.Kind, c.kind) << c.name;
    EXPECT_EQ(hit.Line, c.line) << c.name;
    EXPECT_EQ(hit.Pos, c.pos) << c.name;
    EXPECT_EQ(hit.ActnType, c.type) << c.name;
    EXPECT_EQ(cursor, c.cursor) << c.name;
  }
  s.r->ShowTopScale = 0;
  ActnHitRec hit;
  int32_t cursor;
  EXPECT_FALSE(s.a->ActnCol_Hit_Test({int16_t(s.L + 5), hdg}, {}, &hit, &cursor));
}

TEST(ActnCol, ClicksActOnTheirKinds) {
  Scene s;
  int16_t hdg = int16_t((s.a->TopHdgRect.top + s.a->TopHdgRect.bottom) / 2);
  {
    TraceCapture trace;
    EXPECT_TRUE(s.a->ActnCol_Click({int16_t(s.L + 5), int16_t(s.Mid(2))}, {0, false, 1}));
    EXPECT_TRUE(s.a->ActnCol_Click({int16_t(s.L + 30), int16_t(s.Mid(3))}, {0, false, 1}));
    EXPECT_TRUE(s.a->ActnCol_Click({int16_t(s.L + 30), hdg}, {0, false, 1}));
    EXPECT_TRUE(s.a->ActnCol_Click({int16_t(s.L + 30), int16_t(s.Bottom(2))}, {0, false, 1}));
    EXPECT_EQ(s.host.calls, (std::vector<std::string>{"lines 2", "lineHth 2"}));
    EXPECT_EQ(trace.Lines(), (std::vector<std::string>{"ActnCell.Type: 2", "ActnCol_Track_THdg - 2"}));
  }
  // Dragging column 1's border: released in place changes nothing; a drag
  // to less than the least width stops there; the views are updated.
  s.host.calls.clear();
  Pt edge = {int16_t(s.L + 22), hdg};
  s.a->ActnCol_Click(edge, {0, false, 1});
  EXPECT_EQ(s.a->ColWth, 50);
  s.host.dragTo = int16_t(s.L + 3);
  s.a->ActnCol_Click(edge, {0, false, 1});
  EXPECT_EQ(Widths(s.a)[0], ActnCol_Min_Wth);
  EXPECT_EQ(s.a->ColWth, 38);
  // The view lays the strip out again; its left edge follows the width.
  s.a->ActnCol_Layout();
  int16_t left = s.a->ActnColRect.left;
  EXPECT_EQ(left, s.v.RptRect.left - 40);
  s.host.dragTo = int16_t(left + 40);
  s.fake.mCalls.clear();
  s.a->ActnCol_Click({int16_t(left + 10), hdg}, {0, false, 1});
  EXPECT_EQ(Widths(s.a)[0], 40);
  EXPECT_FALSE(s.fake.mCalls.empty());
  EXPECT_EQ(s.host.calls.front(), "drag min " + std::to_string(s.L + ActnCol_Min_Wth));
}

TEST(ActnCol, DumpWritesTablesAndRects) {
  Scene s;
  s.a->ActnCol_Remove_Pos(3);
  s.a->ActnCol_Calc_Wth();
  std::vector<std::string> lines;
  {
    TraceCapture trace;
    s.a->ActnCol_Dump();
    lines = trace.Lines();
  }
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[0], "ColTbl");
  EXPECT_EQ(lines[2], "ActnType, Wth");
  auto at = [&](const std::string &aStart) {
    for (const std::string &l : lines)
      if (l.rfind(aStart, 0) == 0) return l;
    return std::string("none");
  };
  EXPECT_EQ(at("ColDisTbl"), "ColDisTbl");
  EXPECT_EQ(at("ColWth, Visible = "), "ColWth, Visible = 36, 1");
  const Rect &r = s.a->ActnColRect;
  EXPECT_EQ(at("ActnColRect = "), "ActnColRect = " + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
                                      std::to_string(r.right) + ", " + std::to_string(r.bottom));
  EXPECT_NE(at("ActnRect = "), "none");
  cActnCol *none = ActnCol_Finish_New(new cActnCol);
  {
    TraceCapture trace;
    none->ActnCol_Dump();
    lines = trace.Lines();
  }
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "ColTbl = NIL");
  EXPECT_EQ(lines[1], "ColDisTbl = NIL");
  Disp_Obj(none);
}

// A subclass's hints: over a column's heading the view's hint is armed
// with the column's item, over its cells only the cursor is set.
class cHintStrip : public cActnCol {
 public:
  bool ActnCol_Get_Hint(int16_t aType, int16_t *aList, int16_t *aItem) override {
    *aList = 900;
    *aItem = aType;
    return true;
  }
};

TEST(ActnCol, MouseOverSetsCursorAndHint) {
  Scene s;
  cActnCol *h = ActnCol_Finish_New(new cHintStrip);
  const int16_t types[] = {1, 2, 3};
  h->ActnCol_Setup_Types(types, 3);
  h->ActnCol_Attach(&s.v, &s.host);
  int16_t hdg = int16_t((h->TopHdgRect.top + h->TopHdgRect.bottom) / 2);
  h->ActnCol_Mouse_Over({int16_t(s.L + 30), hdg}, {});
  h->ActnCol_Mouse_Over({int16_t(s.L + 5), int16_t(s.Mid(1))}, {});
  h->ActnCol_Mouse_Over({int16_t(s.L - 5), int16_t(s.Mid(1))}, {});
  EXPECT_EQ(s.host.calls, (std::vector<std::string>{"cursor 0", "hint 900 2 at " + std::to_string(s.L + 22),
                                                    "cursor " + std::to_string(Cur_SelRow)}));
  Disp_Obj(h);
}

// ---- the stream ------------------------------------------------------------------------------

// A 6-byte column table and a 2-byte display table as stored.
void Col_Tbl(RptFix &f, std::initializer_list<ActnColRec> aRecs, int16_t aSize = 6) {
  f.U32(14).I16(VLT_Type).I16(0).I32(int32_t(aRecs.size())).I16(aSize).U32(1);
  f.U32(uint32_t(aSize * aRecs.size()));
  for (const ActnColRec &r : aRecs) {
    f.I16(r.ActnType).I16(r.Wth).U16(r.ActnFlags);
    for (int i = 6; i < aSize; ++i) f.U8(0);
  }
}

const std::initializer_list<ActnColRec> kRecs = {{1, 22, 1}, {2, 14, 0}, {3, 14, 0}};

Bytes Golden(bool aBig) {
  RptFix f(aBig);
  f.Tag(ActnCol_Type).U16(2);
  f.U32(1);
  Col_Tbl(f, kRecs);
  f.U32(1).Shorts({3, 1, 2});
  f.I16(50).U8(1);
  return f.mB;
}

// The 62-byte flat image of library version 5 and older, then its tables.
Bytes Flat(bool aBig, bool aWithDis) {
  RptFix f(aBig);
  f.U32(62).I16(ActnCol_Type).I16(0).U16(1).U32(1).U32(aWithDis ? 1 : 0).I16(50).U8(1).U8(0);
  f.U32(0x1234);   // the view's word
  for (int i = 0; i < 5; ++i) f.R(1, 2, 3, 4);
  Col_Tbl(f, kRecs);
  if (aWithDis) f.Shorts({3, 1, 2});
  return f.mB;
}

cActnCol *Actncol_Read(const Bytes &aBytes, ErrCd *aErr = nullptr) {
  cMemRWBf *buf = Reader_Of(aBytes);
  cActnCol *a = static_cast<cActnCol *>(buf->RWBf_Get_Obj(new cActnCol));
  if (aErr) *aErr = a ? 0 : (buf->mErr ? buf->mErr : -99);
  Disp_Obj(buf);
  return a;
}

Bytes Actncol_Write(cActnCol *a) {
  cMemRWBf *buf = MemRWBf_Make(64, true);
  EXPECT_EQ(Put_Obj(a, buf), 0);
  Bytes out(buf->mData, buf->mData + buf->mEnd);
  Disp_Obj(buf);
  return out;
}

TEST(ActnColStream, GoldenBytesInBothOrders) {
  cActnCol *a = New_Strip({1, 2, 3});
  a->ActnCol_Clear_Display();
  for (int16_t id : {3, 1, 2}) a->ActnCol_Insert_ColID(id, 0);
  a->ActnCol_Calc_Wth();
  Bytes written = Actncol_Write(a);
  EXPECT_EQ(First_Diff(written, Golden(false)), "same");
  for (bool big : {false, true}) {
    RptDoc doc(big);
    cActnCol *b = Actncol_Read(Golden(big));
    ASSERT_NE(b, nullptr) << big;
    EXPECT_EQ(Widths(b), (std::vector<int16_t>{14, 22, 14})) << big;
    EXPECT_EQ(b->ActnCol_Get_ColID(1), 3) << big;
    EXPECT_EQ(b->ColWth, 50) << big;
    EXPECT_EQ(b->Visible, 1) << big;
    EXPECT_EQ(First_Diff(Actncol_Write(b), written), "same") << big;
    Disp_Obj(b);
  }
  // Without tables: both presence words 0.
  cActnCol *e = ActnCol_Finish_New(new cActnCol);
  Bytes none = Actncol_Write(e);
  RptFix f(false);
  f.Tag(ActnCol_Type).U16(2).U32(0).U32(0).I16(0).U8(0);
  EXPECT_EQ(First_Diff(none, f.mB), "same");
  Disp_Obj(e);
  Disp_Obj(a);
}

TEST(ActnColStream, OldFlatImage) {
  for (bool big : {false, true})
    for (bool dis : {true, false}) {
      RptDoc doc(big, 5);
      ErrCd err = 0;
      cActnCol *a = Actncol_Read(Flat(big, dis), &err);
      ASSERT_NE(a, nullptr) << big << dis << " err " << err;
      EXPECT_EQ(a->ColTbl ? a->ColTbl->mNumLines : 0, 3);
      EXPECT_EQ(a->ActnCol_Num_Shown(), dis ? 3 : 0);
      EXPECT_EQ(a->ColWth, dis ? 50 : 0) << "recomputed from the tables";
      EXPECT_EQ(a->Visible, 1);
      EXPECT_EQ(a->SRE, nullptr);
      EXPECT_EQ(a->Version, 2);
      ActnColRec r = {};
      a->ActnCol_Get_Col(1, &r);
      EXPECT_EQ(r.Wth, 22);
      EXPECT_EQ(r.ActnFlags, 1);
      Disp_Obj(a);
    }
}

TEST(ActnColStream, EveryTruncationFails) {
  for (bool big : {false, true})
    for (int lib : {5, 7}) {
      RptDoc doc(big, int16_t(lib));
      Bytes all = lib == 5 ? Flat(big, true) : Golden(big);
      for (size_t n = 0; n < all.size(); ++n) {
        Bytes part(all.begin(), all.begin() + long(n));
        cActnCol *a = Actncol_Read(part);
        EXPECT_EQ(a, nullptr) << big << " lib " << lib << " at " << n;
        Disp_Obj(a);
      }
      cActnCol *a = Actncol_Read(all);
      EXPECT_NE(a, nullptr);
      Disp_Obj(a);
    }
}

TEST(ActnColStream, StoredFaultsEndTheRead) {
  struct Case {
    const char *name;
    Bytes bytes;
  };
  auto make = [](int16_t aColSize, int16_t aDisSize, uint32_t aDisCount, uint16_t aID) {
    RptFix f(false);
    f.Tag(ActnCol_Type).U16(2).U32(1);
    Col_Tbl(f, kRecs, aColSize);
    f.U32(1).U32(14).I16(VLT_Type).I16(0).I32(int32_t(aDisCount)).I16(aDisSize).U32(1);
    f.U32(uint32_t(aDisSize));
    f.U16(aID);
    for (int i = 2; i < aDisSize; ++i) f.U8(0);
    f.I16(50).U8(1);
    return f.mB;
  };
  Case cases[] = {
      {"column lines of 8 bytes", make(8, 2, 1, 1)},
      {"display lines of 4 bytes", make(6, 4, 1, 1)},
      {"more display lines than bytes", make(6, 2, 50000, 1)},
      {"a ColID past the columns", make(6, 2, 1, 4)},
      {"ColID 0", make(6, 2, 1, 0)},
  };
  RptDoc doc(false);
  for (const Case &c : cases) {
    ErrCd err = 0;
    cActnCol *a = Actncol_Read(c.bytes, &err);
    EXPECT_EQ(a, nullptr) << c.name;
    EXPECT_EQ(err, -1) << c.name;
    Disp_Obj(a);
  }
  cActnCol *ok = Actncol_Read(make(6, 2, 1, 3));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->ColWth, 14);
  Disp_Obj(ok);
}

TEST(ActnColStream, FlippedBytesReadOrFailCleanly) {
  for (bool big : {false, true})
    for (int lib : {5, 7}) {
      RptDoc doc(big, int16_t(lib));
      Bytes all = lib == 5 ? Flat(big, true) : Golden(big);
      for (size_t i = 0; i < all.size(); ++i)
        for (uint8_t mask : {0x01, 0x80, 0xFF}) {
          Bytes b = all;
          b[i] ^= mask;
          cActnCol *a = Actncol_Read(b);
          if (!a) continue;
          // What reads keeps its invariants and writes what reads back.
          for (int32_t p = 1; p <= a->ActnCol_Num_Shown(); ++p)
            EXPECT_TRUE(a->ActnCol_Get_Col(a->ActnCol_Get_ColID(p), nullptr)) << i;
          Bytes w = Actncol_Write(a);
          RptDoc own(false);
          cActnCol *back = Actncol_Read(w);
          ASSERT_NE(back, nullptr) << i;
          EXPECT_EQ(First_Diff(Actncol_Write(back), w), "same") << i;
          Disp_Obj(back);
          Disp_Obj(a);
        }
    }
}

}  // namespace
