// The application's form classes: its forms carry the ruler's and grid's
// help topics, the installed manager class is the one a database makes, and
// deleting a form moves the reports that show or default to it.
#include <gtest/gtest.h>

#include "db_testkit.h"
#include "dfltval.h"
#include "fldobj.h"
#include "link.h"
#include "docfix_testkit.h"
#include "imsrptgen.h"
#include "lrbf.h"
#include "imform.h"
#include "imsrpt.h"
#include "imsrpt_testkit.h"
#include "laygrid.h"
#include "ruler.h"

namespace {

TEST(IMForm, FormsCarryTheirHelpTopicsAndTheManagerIsTheApplications) {
  IMForm_Register_Makers();
  cFormMgr *m = FormMgr_New(nullptr, nullptr, 1);
  ASSERT_NE(dynamic_cast<cIMFormMgr *>(m), nullptr);
  cQorForm *f = m->FormMgr_Get_Form(m->FormMgr_New_Untitled());
  ASSERT_NE(dynamic_cast<cIMForm *>(f), nullptr);
  EXPECT_EQ(f->mRuler->mID, IMForm_Ruler_HelpID);
  EXPECT_EQ(f->mGrid->mID, IMForm_Grid_HelpID);
  // A duplicate is the application's form too.
  int32_t pos = m->FormMgr_Duplicate_At_Pos(1);
  EXPECT_NE(dynamic_cast<cIMForm *>(m->FormMgr_Get_Form_At_Pos(pos)), nullptr);
  Disp_Obj(m);
  FormMgr_Set_Maker(nullptr);
}

TEST(IMForm, DeletingAFormMovesTheReportsThatUseIt) {
  DBDocState state;
  cDB *db = Sample_DB();
  ASSERT_NE(db, nullptr);
  cIMSRpt *a = IMSRpt_New(db, 1), *b = IMSRpt_New(db, 1);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  cFormMgr *m = IMFormMgr_New(db, 1);
  ASSERT_NE(m, nullptr);
  for (int i = 0; i < 3; ++i) m->FormMgr_New_Untitled();
  m->FormMgr_Move(1, 3);   // positions: IDs 2, 3, 1
  a->FormID = 2;
  a->FormShown = 1;
  a->UseDfltForm = 1;
  a->DfltFormID = 2;
  b->FormID = 3;
  b->FormShown = 1;
  b->DfltFormID = 1;
  m->FormMgr_Delete_At_Pos(m->FormMgr_Get_Pos(2));
  EXPECT_EQ(a->FormID, 0);
  EXPECT_EQ(a->FormShown, 0);
  EXPECT_EQ(a->UseDfltForm, 0);
  EXPECT_EQ(a->DfltFormID, 3) << "the form now at position 1";
  EXPECT_EQ(b->FormID, 3);
  EXPECT_EQ(b->FormShown, 1);
  EXPECT_EQ(b->DfltFormID, 1);
  m->FormMgr_Delete_At_Pos(1);
  m->FormMgr_Delete_At_Pos(1);
  EXPECT_EQ(b->FormID, 0);
  EXPECT_EQ(b->DfltFormID, 0) << "no form left";
  Disp_Obj(m);
  Disp_Obj(db);
}

// A stored record reaches the current report: with the Generator off a new
// record is listed at the selected line (or last) and a listed one is not
// listed twice; a deleted record's line goes; with the Generator on the line
// is placed by the Generator, a deleted one removed.
struct StoredRec {
  const char *mCase;
  bool mGenOff;
  int32_t mSelLine;
  bool mNewRec, mDelete;
  int32_t mLines;       // the report's lines afterwards (4 before)
  int32_t mLineOfRec;   // the stored record's line afterwards (0: none)
};

TEST(IMForm, AStoredRecordReachesTheReportByTheGeneratorsState) {
  const StoredRec cases[] = {
      {"off, new, line 2 selected", true, 2, true, false, 5, 2},
      {"off, new, nothing selected", true, 0, true, false, 5, 5},
      {"off, listed record stored", true, 2, false, false, 4, 3},
      {"off, deleted", true, 1, false, true, 3, 0},
      {"on, listed record stored", false, 0, false, false, 4, 3},
      {"on, deleted", false, 0, false, true, 3, 0},
  };
  for (const StoredRec &c : cases) {
    IMForm_Register_Makers();
    cIMDB *db = DocFix_Reports_DB(4);
    ASSERT_NE(db, nullptr);
    cIMSRpt *rpt = static_cast<cIMSRpt *>(db->DB_Get_Rpt(db->DB_Get_RptID_At_Pos(1)));
    cIMSRpt *other = static_cast<cIMSRpt *>(db->DB_Get_Rpt(db->DB_Get_RptID_At_Pos(2)));
    if (!c.mGenOff) rpt->GenFlags &= uint16_t(~GenOff);
    auto *mgr = dynamic_cast<cFormMgr *>(db->mFormMgr);
    ASSERT_NE(mgr, nullptr) << c.mCase;
    auto *form = dynamic_cast<cIMForm *>(mgr->FormMgr_Get_Form(mgr->FormMgr_New_Untitled()));
    ASSERT_NE(form, nullptr) << c.mCase;
    uint16_t rec = 3;
    if (c.mNewRec) {
      rec = New_Rec(db, 1);
      Put_Text(db, 1, 1, rec, "77");
    }
    form->QorForm_Set_CurRec(rec, false);
    form->mShownRecID = rec;
    cStr text("9");
    ASSERT_TRUE(form->QorForm_Put_FldVal_Str(1, 1, 0, &text)) << c.mCase;
    if (c.mDelete) form->QorForm_Get_LRBf()->LRBf_Set_Delete(true);
    other->GenFlags &= uint16_t(~NeedsGen);
    int32_t sel = c.mSelLine;
    IMForm_Set_Front_Rpt_Hook(nullptr);
    if (sel) {
      static int32_t gSel;
      gSel = sel;
      IMForm_Set_Front_Rpt_Hook([](cDB *aDB, int32_t *aSel) {
        *aSel = gSel;
        auto *d = IMDB_Of(aDB);
        return static_cast<cIMSRpt *>(d->DB_Get_Rpt(d->DB_Get_RptID_At_Pos(1)));
      });
    }
    form->QorForm_Commit_Rec();
    IMForm_Set_Front_Rpt_Hook(nullptr);
    EXPECT_EQ(rpt->SRpt_Get_NumLines(), c.mLines) << c.mCase;
    int32_t at = IMSRpt_Get_RecDisLNum(rpt, rec, 1);
    EXPECT_EQ(at == NilLong ? 0 : at, c.mLineOfRec) << c.mCase;
    EXPECT_NE(other->GenFlags & NeedsGen, 0) << c.mCase << ": the other reports are regenerated";
    EXPECT_EQ(form->mShownRecID, c.mDelete ? 0 : rec) << c.mCase;
    Disp_Obj(db);
    FormMgr_Set_Maker(nullptr);
  }
}

// A field's alignment is the one the document keeps for it.
TEST(IMForm, ObjectsAlignAsTheDocumentKeepsTheirField) {
  IMForm_Register_Makers();
  cIMDB *db = DocFix_Reports_DB(2);
  ASSERT_NE(db, nullptr);
  auto *mgr = dynamic_cast<cFormMgr *>(db->mFormMgr);
  auto *form = dynamic_cast<cIMForm *>(mgr->FormMgr_Get_Form(mgr->FormMgr_New_Untitled()));
  ASSERT_NE(form, nullptr);
  for (int16_t code : {int16_t(-1), int16_t(0), int16_t(1)}) {
    IMDB_Set_FldAlign(db, 1, 1, code);
    EXPECT_EQ(form->QorForm_Get_Fld_Align(1, 1), code);
  }
  Disp_Obj(db);
  FormMgr_Set_Maker(nullptr);
}

// A value from the form reaches the record only in a field that may be typed
// into: user entry off, a default value that may not be edited and a
// calculation refuse it whatever road brought it, and the stored record
// keeps what it held.
TEST(IMForm, AFieldThatMayNotBeTypedIntoTakesNoValue) {
  IMForm_Register_Makers();
  cIMDB *db = DocFix_Reports_DB(2);
  ASSERT_NE(db, nullptr);
  cFld *open = Add_Fld(db, 1, FldType_Text, "Open");
  cFld *off = Add_Fld(db, 1, FldType_Text, "Off");
  cFld *fixed = Add_Fld(db, 1, FldType_Text, "Fixed");
  cFld *calc = Add_Calc(db, 1, "Calc", "1+1");
  ASSERT_TRUE(open && off && fixed && calc);
  off->mUserEntry = 0;
  cDBDflVal *d = DBDflVal_New(new cDBDflVal);
  DBDflVal_Set_Kind(d, DfltVal_Text, FldType_Text);
  cStr acme("ACME");
  DBDflVal_Set_Text(d, &acme);
  d->mEditable = 0;
  fixed->Fld_Set_DfltVal(d, true);
  for (cFld *f : {open, off, fixed}) Put_Text(db, 1, f->mFldID, 1, "kept");
  auto *mgr = dynamic_cast<cFormMgr *>(db->mFormMgr);
  auto *form = dynamic_cast<cIMForm *>(mgr->FormMgr_Get_Form(mgr->FormMgr_New_Untitled()));
  ASSERT_NE(form, nullptr);
  form->QorForm_Set_CurRec(1, false);
  struct {
    cFld *mFld;
    bool mTaken;
  } cases[] = {{open, true}, {off, false}, {fixed, false}, {calc, false}};
  cStr typed("typed");
  const std::string computed = Get_Text(db, 1, 1, calc->mFldID, 1);
  for (auto &c : cases) {
    EXPECT_EQ(form->QorForm_Put_FldVal_Str(1, c.mFld->mFldID, 0, &typed), c.mTaken) << Text_Of(c.mFld->mName);
  }
  form->QorForm_Commit_Rec();
  EXPECT_EQ(Get_Text(db, 1, 1, open->mFldID, 1), "typed");
  EXPECT_EQ(Get_Text(db, 1, 1, off->mFldID, 1), "kept");
  EXPECT_EQ(Get_Text(db, 1, 1, fixed->mFldID, 1), "kept");
  EXPECT_EQ(Get_Text(db, 1, 1, calc->mFldID, 1), computed);
  Disp_Obj(db);
  FormMgr_Set_Maker(nullptr);
}

// Text typed into a link's object changes only the half the field shows:
// the name (the address kept), or the address when the field shows
// addresses (the name kept); over no link it makes one of the text. The
// committed record holds each.
TEST(IMForm, TypingOverALinkChangesOnlyItsShownText) {
  IMForm_Register_Makers();
  cIMDB *db = DocFix_Reports_DB(2);
  ASSERT_NE(db, nullptr);
  auto *byName = static_cast<cHyperlinkFld *>(Add_Fld(db, 1, FldType_Hyperlink, "ByName"));
  auto *byPath = static_cast<cHyperlinkFld *>(Add_Fld(db, 1, FldType_Hyperlink, "ByPath"));
  auto *empty = static_cast<cHyperlinkFld *>(Add_Fld(db, 1, FldType_Hyperlink, "Empty"));
  ASSERT_TRUE(byName && byPath && empty);
  byPath->mNameMode = 0;
  for (cHyperlinkFld *f : {byName, byPath}) {
    cObj *link = Link_New(new cLink);
    cStr name("Bridge"), path("http://bridge.invalid/");
    static_cast<cLink *>(link)->Link_Set_Name(&name);
    static_cast<cLink *>(link)->Link_Set_Path(&path);
    if (f->Fld_Put_Val(1, FldValRef_Of_Obj(&link)) != 0) Disp_Obj(link);
  }
  auto *mgr = dynamic_cast<cFormMgr *>(db->mFormMgr);
  auto *form = dynamic_cast<cIMForm *>(mgr->FormMgr_Get_Form(mgr->FormMgr_New_Untitled()));
  ASSERT_NE(form, nullptr);
  form->QorForm_Set_CurRec(1, false);
  struct {
    cHyperlinkFld *mFld;
    const char *mTyped, *mName, *mPath;
  } cases[] = {{byName, "Viaduct", "Viaduct", "http://bridge.invalid/"},
               {byPath, "http://viaduct.invalid/", "Bridge", "http://viaduct.invalid/"},
               {empty, "Dock", "Dock", ""}};
  for (auto &c : cases) {
    cStr typed(c.mTyped);
    EXPECT_TRUE(form->QorForm_Put_FldVal_Str(1, c.mFld->mFldID, 1, &typed)) << c.mTyped;
  }
  form->QorForm_Commit_Rec();
  for (auto &c : cases) {
    auto *link = dynamic_cast<cLink *>(c.mFld->ObjectFld_Get_Obj(1));
    ASSERT_NE(link, nullptr) << c.mTyped << " stored no link";
    EXPECT_EQ(Text_Of(link->mName), c.mName) << c.mTyped;
    EXPECT_EQ(Text_Of(link->mPath), c.mPath) << c.mTyped;
  }
  Disp_Obj(db);
  FormMgr_Set_Maker(nullptr);
}

}  // namespace
