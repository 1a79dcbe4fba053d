// The document font map: use counts, resolution by name on this machine's
// fonts, and its stream: golden bytes in both byte orders, the old form of
// older documents, and truncation at every offset.
#include "fontmap.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include <string>

#include "sysfonttbl.h"
#include "vlt_testutil.h"

namespace {
// This machine's fonts: Arial 1, Courier New 2, Helvetica 3, Tahoma 4, Times New Roman 5.
struct Fonts {
  Fonts() {
    Font_New_Table(true);
    for (const char *name : {"Tahoma", "Arial", "Times New Roman", "Courier New", "Helvetica"}) {
      cStr n(name), script("Western");
      uint8_t lf[Font_LogFont_Wide] = {};
      Font_Add_Family(&n, &script, lf, sizeof lf, 4);
    }
  }
  ~Fonts() { Font_Free_Table(); }
};

std::string Text(const cStr *s) {
  char buf[80] = {};
  if (s) s->Str_To_ANSI(buf, sizeof buf);
  return buf;
}

FontMap *New_Map() { return FontMap_Init(new FontMap); }

// A string in its stream form.
void Put_Str(Fixture &f, const char *aText) {
  f.U16(1).U32(uint32_t(2 * strlen(aText)));
  for (const char *p = aText; *p; ++p) f.U16(uint8_t(*p));
}

// Default "Arial" (1); 1 Courier New used twice, 2 free, 3 Tahoma once.
Bytes Sample_Stream(bool aBig) {
  Fixture f(aBig);
  f.U32(2).U16(VLT_Type).U32(1);
  Put_Str(f, "Arial");
  f.U16(1).U32(3);
  f.U16(2).U16(2);
  Put_Str(f, "Courier New");
  f.U16(0).U16(0);
  f.U16(4).U16(1);
  Put_Str(f, "Tahoma");
  return f.mB;
}

FontMap *Read(const Bytes &aBytes) {
  cMemRWBf *buf = Reader_Of(aBytes);
  FontMap *map = static_cast<FontMap *>(buf->RWBf_Get_Obj(new FontMap));
  Disp_Obj(buf);
  return map;
}
}  // namespace

TEST(FontMap, UseCountsAndIndexes) {
  Fonts fonts;
  FontMap *map = New_Map();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(Text(map->mDefName), "Arial");
  EXPECT_EQ(map->mDefID, 1);
  EXPECT_EQ(map->FontMap_Get_FontID(0), 1);
  EXPECT_EQ(map->FontMap_Get_FontID(7), 1) << "beyond the table: the default font";
  EXPECT_EQ(map->FontMap_Get_Index(1, true), 0) << "the default font has index 0";
  EXPECT_EQ(map->FontMap_Add_Ref(0, 1), 0);

  EXPECT_EQ(map->FontMap_Get_Index(2, false), 1) << "the first free index, nothing stored";
  EXPECT_EQ(map->mNumLines, 0);
  EXPECT_EQ(map->FontMap_Get_Index(2, true), 1);
  EXPECT_EQ(map->FontMap_Get_Index(4, true), 2);
  EXPECT_EQ(map->FontMap_Find_Index(4), 2);
  EXPECT_EQ(map->FontMap_Find_Index(5), NilShort);
  EXPECT_EQ(Text(map->FontMap_Entry(2)->mName), "Tahoma");
  EXPECT_EQ(map->FontMap_Add_Ref(1, 2), 2);
  EXPECT_EQ(map->FontMap_Add_Ref(1, 2), 3);
  EXPECT_EQ(map->FontMap_Add_Ref(1, 2), 4) << "an entry used three times";
  EXPECT_EQ(map->FontMap_Release(1), 3);
  EXPECT_EQ(map->FontMap_Add_Ref(5, 3), 1) << "a new entry at a given index";
  EXPECT_EQ(map->mNumLines, 5);
  EXPECT_EQ(map->FontMap_Get_FontID(4), 1) << "a free entry: the default";
  EXPECT_EQ(map->FontMap_Release(5), 0);
  EXPECT_EQ(map->mNumLines, 2) << "releasing the last entry shortens the table";
  EXPECT_EQ(map->FontMap_Release(2), 0);
  EXPECT_EQ(map->mNumLines, 1);
  EXPECT_EQ(map->FontMap_Release(9), 0);
  EXPECT_EQ(map->FontMap_Get_FontID(1), 2);
  {
    TraceCapture trace;
    map->FontMap_Dump("Map");
    ASSERT_EQ(TraceCapture::Lines().size(), 3u);
    EXPECT_EQ(TraceCapture::Lines()[1], "Arial, 1");
    EXPECT_EQ(TraceCapture::Lines()[2], "ID #1 - 2, 3, Courier New");
  }
  Disp_Obj(map);
}

TEST(FontMap, WritesTheGoldenBytesAndReadsBothOrders) {
  Fonts fonts;
  FontMap *map = New_Map();
  map->FontMap_Add_Ref(1, 2);
  map->FontMap_Add_Ref(1, 2);
  map->FontMap_Add_Ref(2, 3);
  map->FontMap_Add_Ref(3, 4);
  map->FontMap_Release(2);
  EXPECT_EQ(Stream_Of(map), Sample_Stream(false)) << "a free entry writes no name";
  Disp_Obj(map);

  for (bool big : {false, true}) {
    DocState doc(big ? 1 : 0);
    FontMap *back = Read(Sample_Stream(big));
    ASSERT_NE(back, nullptr) << big;
    EXPECT_EQ(back->mNumLines, 3);
    EXPECT_EQ(Text(back->mDefName), "Arial");
    EXPECT_EQ(back->mDefID, 1);
    EXPECT_EQ(back->FontMap_Entry(1)->mCount, 2);
    EXPECT_EQ(back->FontMap_Entry(1)->mID, 2);
    EXPECT_EQ(Text(back->FontMap_Entry(1)->mName), "Courier New");
    EXPECT_EQ(back->FontMap_Entry(2)->mName, nullptr) << "an empty entry";
    EXPECT_EQ(back->FontMap_Entry(2)->mCount, 0);
    EXPECT_EQ(back->FontMap_Get_FontID(3), 4);
    DocState own;
    EXPECT_EQ(Stream_Of(back), Sample_Stream(false)) << "written again the same";
    Disp_Obj(back);
  }
}

// Names are resolved on this machine: ids stored by another machine do not
// count, a missing family takes the first with the same 8 characters, or
// none (the default font draws).
TEST(FontMap, ReadingResolvesNamesOnThisMachine) {
  Fonts fonts;
  Fixture f(false);
  f.U32(2).U16(VLT_Type).U32(1);
  Put_Str(f, "Arial Narrow Special");   // not here: its first 8 characters are
  f.U16(77).U32(4);
  f.U16(300).U16(1);
  Put_Str(f, "Times New Roman");
  f.U16(300).U16(1);
  Put_Str(f, "Helvetica Neue");
  f.U16(300).U16(1);
  Put_Str(f, "Zapf Chancery");
  f.U16(300).U16(-3);                    // a count below 0 carries no name
  FontMap *map = Read(f.mB);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->mDefID, 1) << "the default name's first 8 characters: Arial";
  EXPECT_EQ(map->FontMap_Get_FontID(1), 5);
  EXPECT_EQ(map->FontMap_Get_FontID(2), 3);
  EXPECT_EQ(map->FontMap_Entry(3)->mID, 0);
  EXPECT_EQ(map->FontMap_Get_FontID(3), 1) << "a missing family draws with the default font";
  EXPECT_EQ(map->FontMap_Entry(4)->mCount, 0);
  Disp_Obj(map);

  // A default name that is not installed falls back to "Arial".
  Fixture g(false);
  g.U32(2).U16(VLT_Type).U32(1);
  Put_Str(g, "Garamond");
  g.U16(9).U32(0);
  map = Read(g.mB);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(Text(map->mDefName), "Arial");
  EXPECT_EQ(map->mDefID, 1);
  Disp_Obj(map);
}

namespace {
// The old form: the table's image with the 32-byte default name and the
// default id, then lines of 36 bytes.
Bytes Old_Stream(bool aBig) {
  Fixture f(aBig);
  f.U32(50).U16(VLT_Type).U16(0).U32(3).U16(36).U32(1);
  const char def[32] = "Arial";
  for (char c : def) f.U8(uint8_t(c));
  f.U16(0).U16(2);
  f.U32(3 * 36);
  const struct {
    int16_t id, count;
    const char *name;
  } lines[] = {{9, 2, "Courier New"}, {4, 0, "ignored"}, {8, 1, "Tahoma"}};
  for (const auto &l : lines) {
    f.U16(uint16_t(l.id)).U16(uint16_t(l.count));
    char name[32] = {};
    strncpy(name, l.name, 31);
    for (char c : name) f.U8(uint8_t(c));
  }
  return f.mB;
}
}  // namespace

TEST(FontMap, OldDocumentsHoldTheOldForm) {
  Fonts fonts;
  for (bool big : {false, true}) {
    DocState doc(big ? 1 : 0, FontMap_Old_VerNum);
    FontMap *map = Read(Old_Stream(big));
    ASSERT_NE(map, nullptr) << big;
    EXPECT_EQ(map->mSizeLine, int16_t(sizeof(FontMapEntry)));
    EXPECT_EQ(map->mNumLines, 3);
    EXPECT_EQ(Text(map->mDefName), "Arial");
    EXPECT_EQ(map->mDefID, 1);
    EXPECT_EQ(Text(map->FontMap_Entry(1)->mName), "Courier New");
    EXPECT_EQ(map->FontMap_Entry(1)->mCount, 2);
    EXPECT_EQ(map->FontMap_Get_FontID(1), 2) << "resolved by name, not by the stored id";
    EXPECT_EQ(map->FontMap_Entry(2)->mName, nullptr) << "a free entry keeps no name";
    EXPECT_EQ(map->FontMap_Get_FontID(3), 4);
    Disp_Obj(map);
  }
  // Lines of another size are no old font map.
  Bytes bad = Old_Stream(false);
  bad[12] = 30;
  DocState doc(0, FontMap_Old_VerNum);
  EXPECT_EQ(Read(bad), nullptr);
}

TEST(FontMap, TruncatedAndHostileStreamsFailCleanly) {
  Fonts fonts;
  for (bool big : {false, true}) {
    for (bool old : {false, true}) {
      DocState doc(big ? 1 : 0, old ? FontMap_Old_VerNum : DocHdr_VerNum);
      Bytes whole = old ? Old_Stream(big) : Sample_Stream(big);
      for (size_t n = 0; n < whole.size(); ++n) {
        Bytes part(whole.begin(), whole.begin() + long(n));
        EXPECT_EQ(Read(part), nullptr) << "cut at " << n << (old ? " old" : "") << (big ? " big" : "");
      }
    }
  }
  struct Change {
    size_t at;
    uint32_t value;
  } changes[] = {{6, 2}, {28, 0x7FFFFFFF}, {28, 0x8000}, {28, 200}, {28, 0xFFFFFFFF}};   // version, counts
  for (const Change &c : changes) {
    Bytes b = Sample_Stream(false);
    for (int i = 0; i < 4; ++i) b[c.at + i] = uint8_t(c.value >> (8 * i));
    FontMap *map = Read(b);
    EXPECT_EQ(map, nullptr) << "change at " << c.at << " to " << c.value;
    Disp_Obj(map);
  }
}

// Where the default face is not installed, the default draws with the
// first installed family and keeps its name; without any font it is 0.
TEST(FontMap, DefaultFallsBackToTheFirstInstalledFamily) {
  const struct {
    std::initializer_list<const char *> installed;
    int16_t defID;   // of a new map and of a map read with an unknown default
  } cases[] = {
      {{"Tahoma", "Arial", "Courier New"}, 1},   // Arial itself (first by name)
      {{"Tahoma", "Courier New", "Verdana"}, 1},  // Courier New stands in
      {{"Verdana", "Arimo"}, 1},                  // no face sharing Arial's name: Arimo, the first
      {{}, 0},
  };
  for (const auto &c : cases) {
    Font_New_Table(true);
    for (const char *name : c.installed) {
      cStr n(name), script("Western");
      uint8_t lf[Font_LogFont_Wide] = {};
      Font_Add_Family(&n, &script, lf, sizeof lf, 4);
    }
    FontMap *map = New_Map();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->mDefID, c.defID) << c.installed.size();
    EXPECT_EQ(map->FontMap_Get_FontID(0), c.defID);
    EXPECT_EQ(Text(map->mDefName), "Arial");
    Disp_Obj(map);

    Fixture g(false);
    g.U32(2).U16(VLT_Type).U32(1);
    Put_Str(g, "Garamond");
    g.U16(9).U32(0);
    map = Read(g.mB);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->mDefID, c.defID) << "read, " << c.installed.size();
    Disp_Obj(map);
    Font_Free_Table();
  }
}
