// Messages: the stream form in both byte orders and the older form, reads
// that end early leaving the message as it was, and the composition of the
// standard texts from the string table (the program's resources carry the
// resource library's lists 190 to 193 in the test build).
#include "msg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bytes.h"
#include "docfmt_testutil.h"

namespace {
std::u16string Msg_U(const cStr &s) {
  std::u16string out;
  for (int32_t i = 0; i < s.mLen; ++i) out += char16_t(s.Str_Get_Char(i));
  return out;
}
void Set(cStr *s, const std::u16string &t) {
  s->Str_Set_WChars(reinterpret_cast<const UniChar *>(t.data()), int32_t(t.size()));
}
void Put_Str(ByteWtr &w, const std::u16string &s) {
  w.Put_U16(1);
  w.Put_U32(uint32_t(s.size() * 2));
  for (char16_t c : s) w.Put_U16(c);
}
// A version 2 message as the given byte order writes it.
std::vector<uint8_t> Msg_Bytes(ByteOrder aOrder, const std::u16string &aText, const std::u16string &aTitle,
                               int16_t aIcon, int16_t aButt) {
  std::vector<uint8_t> b(16 + 12 + 2 * (aText.size() + aTitle.size()));
  ByteWtr w(b.data(), b.size(), aOrder);
  w.Put_U32(2);
  w.Put_U16(0);
  w.Put_U16(2);
  Put_Str(w, aText);
  Put_Str(w, aTitle);
  w.Put_I16(aIcon);
  w.Put_I16(aButt);
  b.resize(w.Offset());
  return b;
}
cMsg *Read(const std::vector<uint8_t> &aBytes, cMsg *aInto = nullptr) {
  cMemRWBf *buf = Test_Doc_Reader(aBytes.data(), int32_t(aBytes.size()));
  cMsg *m = static_cast<cMsg *>(buf->RWBf_Get_Obj(aInto ? aInto : new cMsg));
  Disp_Obj(buf);
  return m;
}
}  // namespace

TEST(Msg, DefaultsAndStreamInBothOrders) {
  cMsg *m = Msg_New();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(Msg_U(m->mText), u"Add Message Here.");
  EXPECT_EQ(Msg_U(m->mTitle), u"Varnel");
  EXPECT_EQ(m->mIconType, MsgIcon_Exclamation);
  EXPECT_EQ(m->mButtConfig, MsgButt_OK);

  Set(&m->mText, u"Hi ^");
  m->mIconType = MsgIcon_Stop;
  m->mButtConfig = MsgButt_OKCancel;
  cMemRWBf *buf = MemRWBf_Make(64, true);
  ASSERT_EQ(Put_Obj(m, buf), 0);
  std::vector<uint8_t> little(buf->mData, buf->mData + buf->mEnd);
  Disp_Obj(buf);
  EXPECT_EQ(little, Msg_Bytes(Byte_Little, u"Hi ^", u"Varnel", 2, 2));

  wSwap = 1;
  cMsg *back = Read(Msg_Bytes(Byte_Big, u"Hi ^", u"Varnel", 2, 2));
  wSwap = 0;
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Msg_U(back->mText), u"Hi ^");
  EXPECT_EQ(Msg_U(back->mTitle), u"Varnel");
  EXPECT_EQ(back->mIconType, 2);
  EXPECT_EQ(back->mButtConfig, 2);
  Disp_Obj(back);
  Disp_Obj(m);
}

TEST(Msg, VersionOneAndDamagedStreams) {
  // Version 1: both texts as length-prefixed 1-byte text with their 0.
  const std::vector<uint8_t> v1 = {2, 0, 0, 0, 0, 0, 1, 0, 3, 0, 0, 0, 'O', 'k', 0,
                                   2, 0, 0, 0, 'T', 0, 3, 0, 1, 0};
  cMsg *m = Read(v1);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(Msg_U(m->mText), u"Ok");
  EXPECT_EQ(Msg_U(m->mTitle), u"T");
  EXPECT_EQ(m->mIconType, MsgIcon_Information);
  Disp_Obj(m);

  // Every truncation of a version 2 message fails without a partial read.
  const std::vector<uint8_t> whole = Msg_Bytes(Byte_Little, u"Text", u"Title", 1, 2);
  for (size_t len = 0; len < whole.size(); ++len) {
    cMsg *into = Msg_New();
    std::vector<uint8_t> cut(whole.begin(), whole.begin() + long(len));
    cMemRWBf *buf = Test_Doc_Reader(cut.data(), int32_t(len));
    into->Obj_GetFrom_RWBf(buf);
    EXPECT_NE(into->mErr, 0) << len;
    EXPECT_EQ(Msg_U(into->mText), u"Add Message Here.") << len;
    Disp_Obj(buf);
    Disp_Obj(into);
  }
  // An unknown version is refused.
  std::vector<uint8_t> v3 = whole;
  v3[6] = 3;
  cMsg *into = Msg_New();
  cMemRWBf *buf = Test_Doc_Reader(v3.data(), int32_t(v3.size()));
  EXPECT_NE(into->Obj_GetFrom_RWBf(buf), 0);
  Disp_Obj(buf);
  Disp_Obj(into);
}

TEST(Msg, StandardTexts) {
  struct Subst {
    const char16_t *text, *subst;
    bool last;
    const char16_t *want;
  } substs[] = {
      {u"Save changes to the file \"^\"?", u"a.vrn", true, u"Save changes to the file \"a.vrn\"?"},
      {u"no caret", u" here", false, u"no caret here"},
      {u"^ and ^", u"x", false, u"x and ^"},
      {u"^ and ^", u"x", true, u"^ and x"},
      {u"", u"only", false, u"only"},
  };
  for (const Subst &c : substs) {
    cStr t, s;
    Set(&t, c.text);
    Set(&s, c.subst);
    Msg_Subst(&t, &s, c.last);
    EXPECT_EQ(Msg_U(t), c.want);
  }

  struct FileErr {
    int16_t code;
    const char16_t *want;
  } errs[] = {
      {1, u""},
      {5, u"Unable to save file. File already open."},
      {6, u"Unable to save file. Not enough room on the disk.  Please save the file on another disk."},
      {7, u"Unable to save file. Disk is locked."},
      {8, u"Unable to save file. Cannot find disk."},
      {32, u"Unable to save file. Unknown Error."},
      {-1, u"Unable to save file. Unknown Error."},
  };
  for (const FileErr &c : errs) {
    cStr out;
    Msg_File_Error_Text(c.code, &out);
    EXPECT_EQ(Msg_U(out), c.want) << c.code;
  }

  struct Entry {
    int16_t refusal, type, item;
  } entries[] = {{0, 0, 1}, {0, 1, 3}, {0, 4, 3}, {0, 5, 4}, {0, 6, 5}, {0, 7, 0},
                 {1, 5, 2}, {2, 0, 1}, {3, 1, 3}};
  for (const Entry &c : entries)
    EXPECT_EQ(Msg_Invalid_Entry_Item(c.refusal, c.type), c.item) << c.refusal << "/" << c.type;

  cStr t;
  Msg_Get_Res_Text(0, Msg_List_Info, 2, &t);
  EXPECT_EQ(Msg_U(t), u"Too many characters.  Maximum is ^.");
  Msg_Get_Res_Text(7, 4080, 3, &t);
  EXPECT_EQ(Msg_U(t), u"Don't show this Quibbet again.");
  Msg_Get_Res_Text(0, Msg_List_Info, 99, &t);
  EXPECT_EQ(Msg_U(t), u"") << "a missing string gives an empty text";
}

// Dumps of long texts stay inside their buffers.
TEST(Msg, DumpsOfLongTexts) {
  cMsg *m = Msg_New();
  std::u16string longText(600, u'm');
  Set(&m->mText, longText);
  Set(&m->mTitle, longText);
  m->Msg_Dump();
  Disp_Obj(m);
}
