// The translator and the worksheet's Save write panels through the same
// writers: a translated control panel, multi-page panel and list/grid
// panel, loaded into the worksheet's models, are saved as the same bytes.
#include <gtest/gtest.h>

#include <vector>

#include "cpanitems.h"
#include "tabl.h"
#include "ubld_testkit.h"
#include "uidef.h"
#include "wrkshtcalc.h"

namespace wrkshtubld_test {

using namespace ubldkit;

TEST(UBld, PanelsSavedByTheWorksheetAreTheTranslatedBytes) {
  Translate(
      "211\nCPan\n300\n1\n0,0,200,150\n2\n3\n"
      "1,1,0,0,1,2,1,1,1,1,1,1,1\n"
      "5,5,195,60\n1,0,0,12,9,1\n"
      "2,11,80,12,10,0\n1\n10,70,100,100\n1\n"
      "10,110,100,126\n1\n1\n5,0,0,12,9,0\n0\n2\n3\n40\n"
      "120,110,180,130\n1,0,0\n6,130,124,12,9,0\n0\n"
      "120,132,180,150\n0,0,1\n7,130,145,12,9,0\n9\n1,2,3,4\n"
      "5,130,25,150\n0\n8\n1\n2\n"
      "30,130,50,150\n31,131,49,149\n1,0,1,0\n0\n4\n0,0,0,0\n"
      "60,130,120,146\n8,0,0,12,9,0\n"
      "130,60,190,76\n3\n9,0,0,12,9,0\n"
      "12\n3\n10,2,90,20\n10,10,0,12,9,0\n11,3,89,19\n"
      "100,2,160,40\n44\n12\n10\n1\n1\n4\n5\n0\n0\n11,100,0,12,9,0\n101,3,159,39\n1\n2\n1\n2\n"
      "170,2,190,20\n12,170,25,12,9,0\n"
      "Vers\n212\nPnlC\n302\n1\n0,0,50,50\n0\n0\n0,0,0,0,0,1,0,0,0,0,0,0,0\n5,5,40,20\n1,0,1\n0\n0\n"
      "2\n7\n2\n3\n1\n2\n1\n4\n3\n"
      "Tabl\n400\n1\n0,0,300,200\n1\n2\n1\n1,0,1\n"
      "1,1,299,199\n2\n1\n1,1,299,21\n3\n1\n0\n1,20,284,199\n1\n0\n16\n11\n11\n1,0,1,0\n2\n"
      "1,20,101,199\n2\n1\n0\n0\n3\n1\n50\n7\n0\n2\n1\n0\n1\n"
      "100,20,284,199\n1\n0\n1\n131\n1\n0\n32000\n8\n131\n1\n0\n1\n2\n3\n2\n1\n0\n1,2,3,4\n");
  UBld_End();
  ASSERT_EQ(TransErrCode, UBldErr_End);
  ASSERT_EQ(gWritten.size(), 3u);
  for (const Written &w : gWritten) {
    const UIDefBytes b{w.bytes.data(), static_cast<uint32_t>(w.bytes.size()), Byte_Little};
    uint16_t tag = 0;
    ASSERT_EQ(UIDef_Panel_Tag(b, &tag), ErrNone);
    std::vector<uint8_t> saved;
    if (tag == UIDefTag_Tabl) {
      TablDef d;
      ASSERT_EQ(UIDef_Read_Tabl(b, &d), ErrNone);
      cTabl t;
      ASSERT_EQ(t.Tabl_Set_From_Def(d), ErrNone);
      saved = WrkSht_Tabl_Def(d.mUtil, t);
    } else {
      PnlCPanDef p;
      CPanDef c;
      ASSERT_EQ(tag == UIDefTag_PnlCPan ? UIDef_Read_PnlCPan(b, &p) : UIDef_Read_CPan(b, &c), ErrNone);
      if (tag == UIDefTag_PnlCPan) c = p.mCPan;
      CPanItems items;
      ASSERT_EQ(items.Items_Load(c), ErrNone);
      const int16_t butts[3] = {c.mReturnButt, c.mOutlineButt, c.mEscapeButt};
      saved = WrkSht_CPan_Def(tag, c.mUtil, items, butts, WrkSht_Pages_Of(w.bytes.data(), uint32_t(w.bytes.size())));
    }
    EXPECT_EQ(saved, w.bytes) << "tag " << tag;
  }
}

}  // namespace wrkshtubld_test
