// A document's Report and Form menu lists: reports in the document's order
// with the hidden ones left out and a separator after a breaking report
// only when another listed report follows; the list's room (104 reports,
// 101 form lines) never spilling into the next menu's ids; shown forms
// with their separators, none after the last form.
#include <gtest/gtest.h>

#include <vector>

#include "applmenu.h"
#include "docfix_testkit.h"
#include "docmenus.h"
#include "formmgr.h"

namespace {
std::vector<uint16_t> Docmenus_Rpt_Lines(cDB *aDB) {
  uint16_t out[200];
  const int32_t n = IMDB_Get_Rpt_Menu_List(aDB, out, 200);
  return std::vector<uint16_t>(out, out + n);
}

cIMSRpt *Rpt_At(cDB *aDB, int32_t aPos) {
  return dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(aDB->DB_Get_RptID_At_Pos(aPos)));
}

TEST(DocMenus, ReportLinesAndSeparators) {
  cIMDB *db = DocFix_Reports_DB(2);
  for (const char *name : {"Four", "Five"}) DocFix_Add_Report(db, name, 2);
  std::vector<uint16_t> ids;
  for (int32_t pos = 1; pos <= 5; ++pos) ids.push_back(db->DB_Get_RptID_At_Pos(pos));
  EXPECT_EQ(Docmenus_Rpt_Lines(db), ids);
  Rpt_At(db, 2)->InRptMenu = 0;       // hidden
  Rpt_At(db, 1)->RptMenuBreak = 1;    // a separator before the next listed one
  Rpt_At(db, 4)->RptMenuBreak = 1;
  Rpt_At(db, 5)->InRptMenu = 0;       // nothing listed after the break of 4
  EXPECT_EQ(Docmenus_Rpt_Lines(db), (std::vector<uint16_t>{ids[0], 0, ids[2], ids[3]}));
  EXPECT_EQ(IMDB_Rpt_Menu_Line(db, 1), ids[0]);
  EXPECT_EQ(IMDB_Rpt_Menu_Line(db, 2), 0) << "a separator";
  EXPECT_EQ(IMDB_Rpt_Menu_Line(db, 4), ids[3]);
  EXPECT_EQ(IMDB_Rpt_Menu_Line(db, 5), 0) << "past the list";
  EXPECT_EQ(IMDB_Rpt_Menu_Line(db, 0), 0);
  EXPECT_EQ(IMDB_Rpt_Menu_Line(nullptr, 1), 0);
  Disp_Obj(db);
}

TEST(DocMenus, TheReportListKeepsToItsRoom) {
  cIMDB *db = DocFix_Reports_DB(2);
  for (int i = 4; i <= 110; ++i) DocFix_Add_Report(db, "More", 2);
  const std::vector<uint16_t> lines = Docmenus_Rpt_Lines(db);
  ASSERT_EQ(lines.size(), size_t(IMMenu_RptList_Max));
  EXPECT_EQ(IMMenu_RptList_Cmd(int32_t(lines.size())), 639) << "the last line's id is the Report menu's last";
  EXPECT_EQ(lines.back(), db->DB_Get_RptID_At_Pos(104));
  Disp_Obj(db);
}

TEST(DocMenus, FormLinesAndSeparators) {
  cIMDB *db = DocFix_Reports_DB(2);
  auto *mgr = dynamic_cast<cFormMgr *>(db->mFormMgr);
  ASSERT_NE(mgr, nullptr);
  uint32_t out[200];
  EXPECT_EQ(IMDB_Get_Form_Menu_List(db, out, 200), 0);
  uint32_t ids[4];
  for (uint32_t &id : ids) id = mgr->FormMgr_New_Untitled();
  for (int32_t pos = 1; pos <= 4; ++pos) mgr->FormMgr_Set_Showing(pos, 1);
  mgr->FormMgr_Set_MenuBreak(1, 1);
  mgr->FormMgr_Set_Showing(3, 0);
  mgr->FormMgr_Set_MenuBreak(4, 1);   // the last form: no separator after it
  const int32_t n = IMDB_Get_Form_Menu_List(db, out, 200);
  EXPECT_EQ(std::vector<uint32_t>(out, out + n), (std::vector<uint32_t>{ids[0], 0, ids[1], ids[3]}));
  EXPECT_EQ(IMDB_Form_Menu_Line(db, 3), ids[1]);
  EXPECT_EQ(IMDB_Form_Menu_Line(db, 2), 0u);
  for (int i = 0; i < 120; ++i) {
    mgr->FormMgr_New_Untitled();
    mgr->FormMgr_Set_Showing(mgr->FormMgr_Get_NumForms(), 1);
  }
  EXPECT_EQ(IMDB_Get_Form_Menu_List(db, out, 200), IMMenu_FormList_Max);
  Disp_Obj(db);
}
}  // namespace
