// The list and notepad forms beside their record form: both are modeless,
// so what they edit may change under them (a field deleted in Define
// Fields) and the user may press a button of the list while a cell of its
// other grid is still being typed into.
#include <gtest/gtest.h>

#include "contactdlgcpan.h"
#include "fldvalfm.h"
#include "fldvalfmcpan.h"
#include "fldvalrec.h"
#include "imdb.h"
#include "imfld.h"
#include "listform.h"
#include "listformcpan.h"
#include "notepadfmcpan.h"
#include "recform_testkit.h"
#include "recformwnd.h"
#include "te.h"
#include "teinfo.h"

namespace {

// The windows these tests opened go before their document.
void ListformcpanTest_Dispose_From(int32_t aBase) {
  while (RecForm_Count_Open() > aBase) RecForm_Last_Open()->Obj_Dispose();
}

// A list form, a notepad or a contact card is open on a field of record 1
// when that field is deleted (Define Fields, open beside them): the window
// must not keep pointing at the deleted field, since drawing it, typing
// into it, the card's Paste and its Done all read the field. Only pointers
// are compared: the field is gone.
TEST(ListFormWnd, FormsOfADeletedFieldLetItGo) {
  enum Kind { kList, kPad, kCard };
  for (Kind kind : {kList, kPad, kCard}) {
    SCOPED_TRACE(kind == kPad ? "the notepad" : kind == kCard ? "the contact card" : "the list form");
    RecFormDoc d;
    const int32_t base = RecForm_Count_Open();
    ASSERT_TRUE(FldValFm_Show(nullptr, nullptr, d.mDB, 1, 1, 0, 0, false));
    cRecFormWnd *form = RecForm_Last_Open();
    cFld *fld = kind == kPad ? d.mNotepad : kind == kCard ? static_cast<cFld *>(d.mContact) : d.mItems;
    cRecFormWnd *w = kind == kPad    ? NotepadFm_Show(form, nullptr, d.mDB, fld)
                     : kind == kCard ? ContactDlg_Show(form, nullptr, d.mDB, fld, 0, 0)
                                     : SHOW_ListForm_From_OneToManyFld(form, nullptr, d.mDB, fld, 0, 0);
    ASSERT_NE(w, nullptr);
    auto *grid = kind == kList ? dynamic_cast<cListFormTabl *>(w->UWnd_Get_Util(2)) : nullptr;
    auto *panel = kind == kPad ? dynamic_cast<cNotepadFmCPan *>(w->UWnd_Get_Util(1)) : nullptr;
    auto *card = kind == kCard ? dynamic_cast<cContactCardCPan *>(w->UWnd_Get_Util(2)) : nullptr;
    ASSERT_TRUE(kind == kPad ? panel && panel->mPad : kind == kCard ? card != nullptr : grid != nullptr);
    const int32_t open = RecForm_Count_Open();
    const void *gone = fld;

    IMDB_Delete_Fld(d.mDB, 1, 1, fld->mFldID);

    if (RecForm_Count_Open() == open) {
      if (kind == kPad) {
        EXPECT_NE(static_cast<const void *>(panel->mFld), gone) << "the notepad's panel holds the deleted field";
        EXPECT_NE(static_cast<const void *>(panel->mPad->mFld), gone) << "the note pad holds the deleted field";
      } else if (kind == kCard) {
        EXPECT_NE(static_cast<const void *>(card->mFld), gone) << "the contact card holds the deleted field";
      } else {
        EXPECT_NE(static_cast<const void *>(grid->mFld), gone) << "the list's grid holds the deleted field";
      }
    }
    ListformcpanTest_Dispose_From(base);
  }
}

// Title's cell of the record form is being typed into when Title is
// deleted in Define Fields, open beside the form. What was typed has no
// field left to go into: the cell stops editing, and the record's other
// values are entered as usual. An editor left open would refuse its text
// at every Enter, so that only Cancel, losing the whole record, ends the
// form.
TEST(ListFormWnd, ACellOfADeletedFieldStopsEditingAndTheRecordIsEntered) {
  RecFormDoc d;
  const int32_t base = RecForm_Count_Open();
  ASSERT_TRUE(FldValFm_Show(nullptr, nullptr, d.mDB, 1, 1, 0, 0, false));
  cRecFormWnd *form = RecForm_Last_Open();
  auto *panel = dynamic_cast<cFldValFmCPan *>(form->UWnd_Get_Util(1));
  ASSERT_TRUE(panel && panel->mGrid && panel->mRec);
  cFldValFmTabl *grid = panel->mGrid;
  cStr due("1/5/2026");
  const int32_t dueLine = FldValFm_Focus_Line(panel->mRec, 1, d.mDate->mFldID);
  ASSERT_TRUE(FldValFm_Put_Cell_Text(panel->mRec, dueLine, &due));
  const int32_t titleLine = FldValFm_Focus_Line(panel->mRec, 1, d.mTitle->mFldID);
  ASSERT_TRUE(grid->Tabl_Edit_Text_Cell(2, 1, int16_t(titleLine - grid->mOffset), 0, TE_Max_Len));
  ASSERT_NE(grid->mTE, nullptr);
  cStr typed("Draft");
  grid->mTE->TE_Set_Text(&typed, 5, 5);
  grid->mTE->mChanged = 1;

  IMDB_Delete_Fld(d.mDB, 1, 1, d.mTitle->mFldID);

  // Leaving an editor that refuses shows a message box, which would hold
  // the test: Enter is pressed only once the editor is gone.
  EXPECT_EQ(grid->mTE, nullptr) << "the cell of the deleted field is still being typed into";
  if (!grid->mTE) {
    EXPECT_TRUE(panel->FldValFmCPan_Apply());
    cStr stored;
    d.mDB->DB_Get_FldVal_Str(1, 1, d.mDate->mFldID, 1, nullptr, &stored);
    EXPECT_FALSE(stored.Str_Is_Empty()) << "the record's Due was not entered";
  }
  ListformcpanTest_Dispose_From(base);
}

// A special line chosen again while its form is open (a second click on
// the record form's line) brings that form forward: a second window over
// the same text or list would store over what the first one took.
TEST(ListFormWnd, ALineChosenAgainShowsItsOpenForm) {
  RecFormDoc d;
  for (cFld *fld : {d.mNotepad, static_cast<cFld *>(d.mItems), static_cast<cFld *>(d.mContact)}) {
    std::string name;
    RecForm_ANSI(fld->mName, &name);
    SCOPED_TRACE(name);
    const int32_t base = RecForm_Count_Open();
    ASSERT_TRUE(FldValFm_Show(nullptr, nullptr, d.mDB, 1, 1, 0, 0, false));
    cRecFormWnd *form = RecForm_Last_Open();
    cFldValFm *rec = FldValFm_Get_FldValFm(form);
    ASSERT_NE(rec, nullptr);
    int32_t line = 0;
    for (int32_t l = 1; rec->mFldTbl && l <= rec->mFldTbl->mNumLines && !line; ++l)
      if (rec->FldValRec_Get_Fld(l) == fld) line = l;
    ASSERT_GT(line, 0);
    ASSERT_TRUE(FldValFm_Open_Line(form, line));
    cRecFormWnd *first = RecForm_Last_Open();
    ASSERT_NE(first, form);
    EXPECT_TRUE(FldValFm_Open_Line(form, line));
    EXPECT_EQ(RecForm_Count_Open(), base + 2) << "a second window over the same field";
    EXPECT_EQ(RecForm_Last_Open(), first);
    ListformcpanTest_Dispose_From(base);
  }
}

// Record 1's project log holds A, B and C; a subfield "Crew" was added to
// it. In the list form line B is chosen, then "Zed" is typed into B's Crew
// in the added-subfields grid, and Sort Lines Ascending is pressed before
// the cell is left. The sort asks the grid being typed into first, so
// "Zed" is B's, and no other line takes it.
TEST(ListFormWnd, ASortTakesTheAddedGridsTypingForItsOwnLine) {
  RecFormDoc d;
  cFld *crew = Add_Fld(d.mDB, d.Sub(d.mProjLog), FldType_Text, "Crew");
  ASSERT_NE(crew, nullptr);
  cFldValFm *rec = d.Form(1);
  const char *names[] = {"A", "B", "C"};
  for (int32_t i = 1; i <= 3; ++i) {
    cStr name(names[i - 1]);
    ASSERT_TRUE(ListForm_Put_Cell(rec, d.mProjLog, i, ProjLog_Name, &name));
  }
  ASSERT_TRUE(FldValFm_Enter(rec).mEntered);
  Disp_Obj(rec);

  const int32_t base = RecForm_Count_Open();
  ASSERT_TRUE(FldValFm_Show(nullptr, nullptr, d.mDB, 1, 1, 0, 0, false));
  cRecFormWnd *form = RecForm_Last_Open();
  cRecFormWnd *w = SHOW_ListForm_From_OneToManyFld(form, nullptr, d.mDB, d.mProjLog, 0, 0);
  ASSERT_NE(w, nullptr);
  auto *panel = dynamic_cast<cListFormCPan *>(w->UWnd_Get_Util(1));
  auto *grid = dynamic_cast<cListFormTabl *>(w->UWnd_Get_Util(2));
  auto *bar = dynamic_cast<cListFormBtnCPan *>(w->UWnd_Get_Util(3));
  ASSERT_TRUE(panel && grid && bar && grid->mAdded);
  cListFormFldsTabl *added = grid->mAdded;

  // B's name cell, then the click into the added grid leaves it.
  ASSERT_TRUE(grid->Tabl_Edit_Text_Cell(grid->ListFormTabl_Sector_Of(ProjLog_Name), 1, 2, 0, TE_Max_Len));
  grid->Util_Leave();
  ASSERT_EQ(grid->ListFormTabl_Child_Line(), 2);
  ASSERT_TRUE(added->Tabl_Edit_Text_Cell(2, 1, 1, 0, TE_Max_Len));
  ASSERT_NE(added->mTE, nullptr);
  cStr zed("Zed");
  added->mTE->TE_Set_Text(&zed, 3, 3);
  added->mTE->mChanged = 1;

  bar->CPan_Edit(CtlType_Butt, ListFormBtn_SortAsc);
  EXPECT_TRUE(panel->ListFormCPan_Accept());   // Done

  cFldValFm *held = FldValFm_Get_FldValFm(form);
  ASSERT_NE(held, nullptr);
  std::string crews;
  for (int32_t line = 1; line <= ListForm_Num_Lines(held, d.mProjLog); ++line) {
    cStr name, value;
    ListForm_Get_Cell_Text(held, d.mProjLog, line, ProjLog_Name, &name);
    ListForm_Get_Cell_Text(held, d.mProjLog, line, crew->mFldID, &value);
    crews += (line > 1 ? " " : "") + Text_Of(name) + "=" + Text_Of(value);
  }
  EXPECT_EQ(crews, "A= B=Zed C=") << "the text typed for B went to another line, or was lost";
  ListformcpanTest_Dispose_From(base);
}

}  // namespace
