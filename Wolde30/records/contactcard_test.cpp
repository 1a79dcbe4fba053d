// The contact card: its fields, typing into a contact without a child, and
// the card copied and pasted through the clipboard record, which is read
// as untrusted bytes.
#include "contactcard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datestl.h"
#include "dfltval.h"
#include "fldvalfm.h"
#include "recform_testkit.h"
#include "rwbf.h"

namespace {

struct Card {
  RecFormDoc &mD;
  cFldRefTbl *mTbl;
  explicit Card(RecFormDoc &aD) : mD(aD), mTbl(ContactCard_Build_FldTbl(aD.mDB, aD.mContact, nullptr)) {}
  ~Card() { Disp_Obj(mTbl); }
  int32_t Line(uint16_t aFldID) {
    int32_t line = 0;
    return FldRefTbl_Find(mTbl, mD.Sub(mD.mContact), aFldID, &line) ? line : 0;
  }
  bool Put(cFldValFm *aRec, uint16_t aFldID, const char *aText) {
    cStr t(aText);
    return ContactCard_Put_Text(aRec, mD.mContact, mTbl, Line(aFldID), &t);
  }
  std::string Get(cFldValFm *aRec, uint16_t aFldID) {
    cStr t;
    ContactCard_Get_Text(aRec, mD.mContact, mTbl, Line(aFldID), &t);
    return Text_Of(t);
  }
  // The record and text Copy puts on the clipboard.
  std::vector<uint8_t> Copy(cFldValFm *aRec, std::string *aText) {
    cMemRWBf *buf = MemRWBf_Make(256, true);
    cStr text;
    EXPECT_TRUE(ContactCard_Copy(aRec, mD.mContact, mTbl, buf, &text));
    std::vector<uint8_t> out(buf->mData, buf->mData + buf->mEnd);
    Disp_Obj(buf);
    if (aText) *aText = Text_Of(text);
    return out;
  }
};

// A record of strings as a newer or a hostile writer might make it.
std::vector<uint8_t> Scrap_Of(uint32_t aCount, const std::vector<std::string> &aTexts) {
  std::vector<uint8_t> b;
  auto u16 = [&](uint16_t v) { b.push_back(v & 0xFF), b.push_back(v >> 8); };
  auto u32 = [&](uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
  u32(aCount);
  for (const std::string &s : aTexts) {
    u16(1);
    u32(static_cast<uint32_t>(s.size() * 2));
    for (char c : s) u16(static_cast<uint8_t>(c));
  }
  return b;
}

TEST(ContactCard, CardFieldsAndTyping) {
  RecFormDoc d;
  Card c(d);
  ASSERT_NE(c.mTbl, nullptr);
  EXPECT_EQ(c.mTbl->mNumLines, 20) << "the 21 standard subfields but the Full Address";
  EXPECT_EQ(c.Line(Contact_FullAddr), 0);
  EXPECT_EQ(c.Line(Contact_Title), 1);
  cFldValFm *rec = d.Form(1);
  EXPECT_EQ(c.Get(rec, Contact_Last), "") << "no child yet";
  EXPECT_EQ(rec->FldValFm_Get_SubBfTbl(d.mContact, false), nullptr);
  EXPECT_TRUE(c.Put(rec, Contact_First, "Ada"));
  EXPECT_TRUE(c.Put(rec, Contact_Last, "Okafor"));
  EXPECT_EQ(rec->FldValFm_Get_SubBfTbl(d.mContact, false)->mNumLines, 1);
  cStr addr;
  rec->FldValFm_Get_SubFldVal_Str(d.Sub(d.mContact), Contact_FullAddr, &addr, 1);
  EXPECT_NE(Text_Of(addr).find("Ada"), std::string::npos) << "the address is rebuilt";
  Disp_Obj(rec);
}

// Copy from one record, Paste into another whose contact is stored: every
// standard subfield but the Full Address arrives, the Fax Number included;
// the child keeps its RecID; a calculated subfield the user added is
// copied as a line of the card and passed over on Paste.
TEST(ContactCard, CopyThenPasteIntoAnotherRecord) {
  RecFormDoc d;
  cCalculationFld *calc = Add_Calc(d.mDB, d.Sub(d.mContact), "Tag", "\"T\"");
  ASSERT_NE(calc, nullptr);
  Card c(d);
  ASSERT_EQ(c.mTbl->mNumLines, 21);
  cFldValFm *from = d.Form(1);
  struct { uint16_t mFldID; const char *mText; } vals[] = {
      {Contact_First, "Ada"}, {Contact_Last, "Okafor"}, {Contact_City, "Lagos"}, {16, "555-0199"}};
  for (auto &v : vals) ASSERT_TRUE(c.Put(from, v.mFldID, v.mText));
  std::string text;
  std::vector<uint8_t> scrap = c.Copy(from, &text);
  EXPECT_EQ(text.back(), '\t') << "the text ends with a tab";
  EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 21);
  EXPECT_NE(text.find("Ada\t\tOkafor"), std::string::npos);
  Disp_Obj(from);

  cFldValFm *to = d.Form(2);
  ASSERT_TRUE(c.Put(to, Contact_Company, "Old Co"));
  ASSERT_TRUE(FldValFm_Enter(to).mEntered);
  Disp_Obj(to);
  uint16_t child = d.mContact->OneToManyFld_Get_RecID(2, 1);
  ASSERT_NE(child, 0);

  to = d.Form(2);
  ASSERT_TRUE(ContactCard_Paste(to, d.mContact, c.mTbl, scrap.data(), scrap.size()));
  ASSERT_TRUE(FldValFm_Enter(to).mEntered);
  Disp_Obj(to);
  uint16_t sub = d.Sub(d.mContact);
  EXPECT_EQ(d.mContact->OneToManyFld_Get_RecID(2, 1), child) << "the child keeps its RecID";
  EXPECT_EQ(d.mContact->OneToManyFld_Get_RecID(2, 2), 0);
  EXPECT_EQ(d.mDB->DB_Get_NumRecs(sub), 1) << "no child left outside every list";
  for (auto &v : vals) EXPECT_EQ(Get_Text(d.mDB, sub, sub, v.mFldID, child), v.mText) << v.mFldID;
  EXPECT_EQ(Get_Text(d.mDB, sub, sub, Contact_Company, child), "") << "replaced by the card's empty value";
  EXPECT_NE(Get_Text(d.mDB, sub, sub, Contact_FullAddr, child).find("Lagos"), std::string::npos);
}

// Hostile and short records: a count beyond the bytes, a string longer than
// what is left, an odd length, a record cut anywhere. Each fills the lines
// it can and stops cleanly.
TEST(ContactCard, UntrustedClipboardRecords) {
  struct Case {
    const char *mName;
    std::vector<uint8_t> mBytes;
    int32_t mRead;
  } cases[] = {
      {"two of two", Scrap_Of(2, {"Mr.", "Ada"}), 2},
      {"count beyond the strings", Scrap_Of(0xFFFFFFFF, {"Mr.", "Ada"}), 2},
      {"more strings than lines", Scrap_Of(30, std::vector<std::string>(30, "x")), 20},
      {"no count", {1, 0}, 0},
      {"empty", {}, 0},
      {"count only", Scrap_Of(5, {}), 0},
  };
  for (const Case &c : cases) {
    int32_t got = ContactScrap_Read(c.mBytes.data(), c.mBytes.size(), 20, nullptr, nullptr);
    EXPECT_EQ(got, c.mRead) << c.mName;
  }
  std::vector<uint8_t> lying = Scrap_Of(2, {"Mr.", "Ada"});
  lying[4 + 2] = 0xF0;   // the first string claims far more bytes than follow
  EXPECT_EQ(ContactScrap_Read(lying.data(), lying.size(), 20, nullptr, nullptr), 0);
  std::vector<uint8_t> odd = Scrap_Of(1, {"Ada"});
  odd[4 + 2] = 5;
  EXPECT_EQ(ContactScrap_Read(odd.data(), odd.size(), 20, nullptr, nullptr), 0);
  std::vector<uint8_t> full = Scrap_Of(3, {"Mr.", "Ada", "Q"});
  for (size_t cut = 0; cut < full.size(); ++cut)
    EXPECT_LE(ContactScrap_Read(full.data(), cut, 20, nullptr, nullptr), 2) << cut;

  // a short record fills the first lines and empties the rest
  RecFormDoc d;
  Card card(d);
  cFldValFm *rec = d.Form(1);
  ASSERT_TRUE(card.Put(rec, Contact_City, "Lagos"));
  std::vector<uint8_t> two = Scrap_Of(2, {"Dr.", "Ada"});
  ASSERT_TRUE(ContactCard_Paste(rec, d.mContact, card.mTbl, two.data(), two.size()));
  EXPECT_EQ(card.Get(rec, Contact_Title), "Dr.");
  EXPECT_EQ(card.Get(rec, Contact_First), "Ada");
  EXPECT_EQ(card.Get(rec, Contact_City), "");
  Disp_Obj(rec);
}

// A subfield whose default value is locked refuses typing; a pasted card,
// whole or short, leaves it as typing does.
TEST(ContactCard, PasteLeavesALockedSubfieldAlone) {
  RecFormDoc d;
  Card c(d);
  cFldValFm *from = d.Form(1);
  ASSERT_TRUE(c.Put(from, Contact_First, "Ada"));
  ASSERT_TRUE(c.Put(from, Contact_Country, "Peru"));
  std::vector<uint8_t> whole = c.Copy(from, nullptr);
  Disp_Obj(from);

  cFld *country = d.mDB->DB_Get_Fld(d.Sub(d.mContact), Contact_Country);
  ASSERT_NE(country, nullptr);
  cDBDflVal *fixed = DBDflVal_New(new cDBDflVal);
  ASSERT_NE(fixed, nullptr);
  cStr usa("USA");
  DBDflVal_Set_Kind(fixed, DfltVal_Text, country->mFldType);
  DBDflVal_Set_Text(fixed, &usa);
  fixed->mEditable = 0;
  country->Fld_Set_DfltVal(fixed, true);

  struct { const char *mName; std::vector<uint8_t> mBytes; } pastes[] = {
      {"the whole card", whole}, {"a short card", Scrap_Of(3, {"Dr.", "Ada", "Q"})}};
  for (auto &p : pastes) {
    SCOPED_TRACE(p.mName);
    cFldValFm *to = d.Form(2);
    EXPECT_FALSE(c.Put(to, Contact_Country, "Chile")) << "typing is refused";
    ASSERT_TRUE(ContactCard_Paste(to, d.mContact, c.mTbl, p.mBytes.data(), p.mBytes.size()));
    EXPECT_EQ(c.Get(to, Contact_First), "Ada");
    EXPECT_EQ(c.Get(to, Contact_Country), "USA");
    ASSERT_TRUE(FldValFm_Enter(to).mEntered);
    Disp_Obj(to);
    uint16_t sub = d.Sub(d.mContact), child = d.mContact->OneToManyFld_Get_RecID(2, 1);
    ASSERT_NE(child, 0);
    EXPECT_EQ(Get_Text(d.mDB, sub, sub, Contact_Country, child), "USA");
  }
}

// The user's own subfields of every plain kind come back from a copied card
// as they were: the card is copied as the values' texts and each pasted
// text is read back by its field.
TEST(ContactCard, OwnSubfieldsSurviveCopyAndPaste) {
  RecFormDoc d;
  // The time style's texts come from the program's string lists, which a
  // test program may lack: the card's times are written in a style given
  // here, and the program's style is back after the test.
  struct TimeStyle {
    TimeStl mWas = wTimeStl;
    TimeStyle() {
      const cStr texts[5] = {cStr(":"), cStr("AM"), cStr("PM"), cStr("AM"), cStr("hr")};
      TimeStl_Set(&wTimeStl, Clock_12, 1, 2, 0, texts);
    }
    ~TimeStyle() { wTimeStl = mWas; }
  } style;
  const uint16_t sub = d.Sub(d.mContact);
  struct { int16_t mType; const char *mName; const char *mTyped; } own[] = {
      {FldType_Date, "Met", "3/4/2027"},   {FldType_Time, "Calls at", "10:30 AM"},
      {FldType_Number, "Rate", "1234.5"},  {FldType_Long, "Visits", "42"},
      {FldType_Integer, "Floor", "-3"},    {FldType_Duration, "Lead time", "5"},
      {FldType_Notepad, "Notes", "two\rlines"},
  };
  std::vector<uint16_t> ids;
  for (auto &o : own) {
    cFld *fld = Add_Fld(d.mDB, sub, o.mType, o.mName);
    ASSERT_NE(fld, nullptr) << o.mName;
    ids.push_back(fld->mFldID);
  }
  Card c(d);
  cFldValFm *from = d.Form(1);
  for (size_t i = 0; i < ids.size(); ++i) ASSERT_TRUE(c.Put(from, ids[i], own[i].mTyped)) << own[i].mName;
  std::vector<uint8_t> scrap = c.Copy(from, nullptr);
  std::vector<std::string> shown;
  for (uint16_t id : ids) shown.push_back(c.Get(from, id));
  Disp_Obj(from);

  cFldValFm *to = d.Form(2);
  ASSERT_TRUE(ContactCard_Paste(to, d.mContact, c.mTbl, scrap.data(), scrap.size()));
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_FALSE(shown[i].empty()) << own[i].mName;
    EXPECT_EQ(c.Get(to, ids[i]), shown[i]) << own[i].mName;
  }
  Disp_Obj(to);
}

}  // namespace
