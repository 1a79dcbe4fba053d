// The waiting commands stay grey over the enabling passes' answer: with no
// window only the working commands are left, and with a report in front
// the pop-ups whose commands all wait are grey too.
#include "applwaiting.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<int32_t> On_Ids(const IMMenuState &s) {
  std::vector<int32_t> ids;
  for (int32_t id = IMEnable_First; id <= IMEnable_Last; ++id)
    if (IMMenu_Is_On(&s, id)) ids.push_back(id);
  return ids;
}
}  // namespace

TEST(IMMenuWaiting, Table) {
  const struct {
    int32_t mCmd;
    bool mWaiting;
  } cases[] = {{499, false}, {500, false}, {501, false}, {502, false},  {503, false}, {506, false},
               {507, false}, {508, false}, {509, false}, {510, false}, {511, false}, {512, false}, {513, false},  {514, false}, {515, false}, {521, false},
               {523, false}, {524, false},  {525, false}, {526, false}, {528, false}, {529, false}, {530, false}, {531, false},
               {532, false}, {533, false}, {534, false},  {535, false}, {536, true},  {639, true},  {640, false}, {644, false}, {645, true},  {745, true},  {746, false}, {748, false}, {749, false},
               {750, false}, {751, false}, {752, false}, {753, false}, {754, false},
               {755, false}, {756, false}, {757, false}, {758, false}, {759, false}, {761, false}, {762, false}, {763, false},  {764, false},
               {765, false}, {766, false},  {767, false},
               {768, false}, {769, false}, {770, false}, {771, false}, {772, false}, {777, false}, {778, false},
               {779, false}, {780, false}, {781, false}, {785, false}, {786, false}};
  for (const auto &c : cases) EXPECT_EQ(IMMenu_Is_Waiting(c.mCmd), c.mWaiting) << c.mCmd;
}

TEST(IMMenuWaiting, GreysOverTheAnswer) {
  IMMenuFront none;
  IMMenuState s;
  IMMenu_Enable(&none, &s);
  IMMenu_Grey_Waiting(&s);
  EXPECT_EQ(On_Ids(s), (std::vector<int32_t>{500, 501, 502, 514, 758, 762, 763, 764, 765, 766, 767, 768, 779, 780, 781, 782, 783,
                                             784, 785}));
  EXPECT_TRUE(s.mRecentItems);
  EXPECT_TRUE(s.mWebSub);   // its pages open

  IMMenuFront rpt;
  rpt.mFront = rpt.mDocWnd = rpt.mCurDB = rpt.mRptView = true;
  rpt.mCanHide = rpt.mCanFilter = rpt.mCanSort = true;
  rpt.mPalSet = 2;
  IMMenu_Enable(&rpt, &s);
  ASSERT_TRUE(s.mExportSub && s.mDataSub && s.mWebSub);
  IMMenu_Grey_Waiting(&s);
  EXPECT_TRUE(s.mExportSub);
  EXPECT_TRUE(s.mDataSub);   // its commands work
  EXPECT_TRUE(s.mWebSub);
  EXPECT_EQ(On_Ids(s), (std::vector<int32_t>{500, 501, 502, 503, 504, 505, 506, 507, 509, 510, 511, 512, 513, 514, 525, 529, 530, 531, 532,
                                             533, 534, 535, 640, 644, 752, 753, 755, 756, 757, 758, 759, 760, 761, 762, 763, 764, 765, 766, 767, 768, 769, 770,
                                             771, 772, 773, 774, 775, 776, 777, 779, 780, 781, 782, 783, 784, 785}));
}
