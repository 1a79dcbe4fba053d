// The application object's document-header defaults and factory.
#include "appl.h"

#include <gtest/gtest.h>

#include "swap.h"

TEST(IMApp, HeaderDefaults) {
  cIMApp app;
  app.UApp_DocHdr_Defaults();
  DocHdr h;
  app.UApp_DocHdr_Get(&h);
  EXPECT_EQ(h.VerNum, 133);
  EXPECT_EQ(h.MachType, 1);
  EXPECT_EQ(h.Date, 7277);
  const int16_t want[7] = {10, 7, 0, 0, 0, 0, 3};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(h.LibVers[i], want[i]) << i;
  EXPECT_EQ(wSwap, 0);
}

TEST(IMApp, UnknownTagsGiveABareObjectInEitherOrder) {
  cIMApp app;
  for (uint8_t swap : {0, 1}) {
    wSwap = swap;
    cObj *obj = app.UApp_New_Obj(swap ? 0x3930 : 12345);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->mType, 0);
    Disp_Obj(obj);
  }
  wSwap = 0;
}
