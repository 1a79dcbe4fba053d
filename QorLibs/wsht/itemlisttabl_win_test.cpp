// The item palette's list on a live panel, without its window: what the
// "Label String" cell gives its editor is the item's text, so that a text
// opened and typed into comes back whole; a string number typed past what
// a string number holds is not taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cpan.h"
#include "itemlisttabl.h"
#include "obj.h"
#include "str.h"
#include "wrkshtcpan.h"

namespace {

// A panel whose items' texts are given, not read from its string list.
class TextsPanel : public cCPan {
 public:
  std::u16string mText;
  void CPan_Get_Item_Text(int16_t, int16_t, cStr *aOut) override {
    std::u16string z = mText;
    aOut->Str_Set_WStr(reinterpret_cast<const UniChar *>(z.c_str()));
  }
};

std::u16string Wide(const cStr &s) {
  std::vector<UniChar> w(static_cast<size_t>(s.mLen) + 1, 0);
  const int32_t n = s.Str_Copy_To_Wide(w.data(), static_cast<int32_t>(w.size()), true);
  return std::u16string(reinterpret_cast<const char16_t *>(w.data()), static_cast<size_t>(n));
}

TEST(ItemListTabl, LabelStringCellOpensWithTheItemsWholeText) {
  auto *p = static_cast<TextsPanel *>(Obj_Finish_New(new TextsPanel));
  p->mItems.Items_Derive_Offsets();
  std::vector<uint8_t> rec;
  p->mItems.Items_Default_Rec(CtlType_Check, Rect{0, 0, 300, 200}, 7, 0, &rec);
  ASSERT_TRUE(p->mItems.Items_Insert(CtlType_Check, 1, rec.data()));
  p->mItems.Set_I16(p->mItems.Items_Get(CtlType_Check, 1), CtlOff_StrNum, 1);
  auto *ws = static_cast<cWrkShtCPan *>(Obj_Finish_New(new cWrkShtCPan));
  ws->mWrapped = p;
  auto *l = static_cast<cItemListTabl *>(Obj_Finish_New(new cItemListTabl));
  l->mUtil = ws;

  for (const std::u16string &text : {std::u16string(u"Gr\u00f6\u00dfe"), std::u16string(u"caf\u00e9 \u00a9 \u00bd")}) {
    p->mText = text;
    char buf[512];
    l->Tabl_Get_Cell_Text(ItemList_Text, 1, 1, buf, sizeof buf);
    cStr opened;
    opened.Str_Set_CStr(buf);   // as the cell's editor takes it
    EXPECT_TRUE(Wide(opened) == text) << buf;
  }
  l->mUtil = nullptr;
  l->Obj_Dispose();
  ws->mWrapped = nullptr;
  ws->Obj_Dispose();
  p->Obj_Dispose();
}

TEST(ItemListTabl, StringNumberPastSixteenBitsIsNotTaken) {
  auto *p = static_cast<cCPan *>(Obj_Finish_New(new cCPan));
  p->mItems.Items_Derive_Offsets();
  std::vector<uint8_t> rec;
  p->mItems.Items_Default_Rec(CtlType_Check, Rect{0, 0, 300, 200}, 7, 0, &rec);
  ASSERT_TRUE(p->mItems.Items_Insert(CtlType_Check, 1, rec.data()));
  auto *ws = static_cast<cWrkShtCPan *>(Obj_Finish_New(new cWrkShtCPan));
  ws->mWrapped = p;
  auto *l = static_cast<cItemListTabl *>(Obj_Finish_New(new cItemListTabl));
  l->mUtil = ws;
  struct Case {
    const char *mTyped;
    int16_t mWant;
  } cases[] = {{"3", 3}, {"40000", 3}, {"99999", 3}, {"0", 0}, {"12", 12}};
  for (const Case &c : cases) {
    cStr typed(c.mTyped);
    l->Tabl_Store_Cell_Text(ItemList_StrID, 1, 1, &typed);
    EXPECT_EQ(p->mItems.Item_I16(CtlType_Check, 1, CtlOff_StrNum), c.mWant) << c.mTyped;
  }
  l->mUtil = nullptr;
  l->Obj_Dispose();
  ws->mWrapped = nullptr;
  ws->Obj_Dispose();
  p->Obj_Dispose();
}

}  // namespace
