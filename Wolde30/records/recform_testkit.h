// Test helpers of the record forms: a document of the test kit with every
// field kind the forms edit, a company file its records link to, and the
// document written and read back as a fresh one.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "datestl.h"
#include "fldvalrec.h"
#include "imdb_testkit.h"
#include "onetomanybftbl.h"

enum : uint16_t { kRF_Companies = 2 };

// The messages told through the documents' message path while in scope.
struct RecFormTold {
  std::vector<std::pair<int16_t, int16_t>> mMsgs;
  static void Tell(void *aCtx, int16_t aList, int16_t aItem) {
    static_cast<RecFormTold *>(aCtx)->mMsgs.push_back({aList, aItem});
  }
  RecFormTold() {
    DocUIHooks hooks = {nullptr, Tell, this};
    Doc_Install_UI(&hooks);
  }
  ~RecFormTold() { Doc_Install_UI(nullptr); }
  RecFormTold(const RecFormTold &) = delete;
  RecFormTold &operator=(const RecFormTold &) = delete;
};

struct RecFormDoc {
  cIMDB *mDB = IMDoc_Golden_DB();   // main file 1: "n" (the record name), records 1 and 2
  cFld *mTitle, *mDate, *mCalc, *mNotepad, *mWeb;
  cLinkFld *mCompany;
  cIMOneToManyFld *mItems, *mNums, *mURLs, *mSubLog, *mProjLog;
  cContactFld *mContact;

  RecFormDoc() {
    DateTime_Set_Dflts();
    cStr companies("Companies");
    mDB->DB_Add_File(0, new cDBFile, &companies, true, true);
    Add_Fld(mDB, kRF_Companies, FldType_Text, "Name");
    uint16_t acme = New_Rec(mDB, kRF_Companies);
    Put_Text(mDB, kRF_Companies, 1, acme, "Acme");
    mTitle = Add_Fld(mDB, 1, FldType_Text, "Title");
    mDate = Add_Fld(mDB, 1, FldType_Date, "Due");
    mCalc = Add_Calc(mDB, 1, "Twice", "n * 2");
    mNotepad = Add_Fld(mDB, 1, FldType_Notepad, "Notes");
    mWeb = Add_Fld(mDB, 1, FldType_Hyperlink, "Web");
    mCompany = Add_Link(mDB, 1, "Company", kRF_Companies, false);
    mItems = Special(IMFldType_ListOfText, "Items");
    mNums = Special(IMFldType_ListOfNum, "Amounts");
    mURLs = Special(IMFldType_ListOfURL, "Links");
    mSubLog = Special(IMFldType_SubLog, "Submittals");
    mProjLog = Special(IMFldType_ProjLog, "Phases");
    mContact = static_cast<cContactFld *>(Special(IMFldType_Contact, "Contact"));
  }
  ~RecFormDoc() { Disp_Obj(mDB); }
  RecFormDoc(const RecFormDoc &) = delete;
  RecFormDoc &operator=(const RecFormDoc &) = delete;

  cIMOneToManyFld *Special(int16_t aType, const char *aName) {
    cStr name(aName);
    return IMDB_Add_Special_Fld(mDB, 1, aType, &name);
  }
  uint16_t Sub(cIMOneToManyFld *aFld) { return aFld->mChildFileID; }
  // The stored texts of a special field's subfield over an owner's children.
  std::string Children(cIMOneToManyFld *aFld, uint16_t aOwner, uint16_t aFldID = 1) {
    std::string out;
    for (int32_t i = 1; uint16_t r = aFld->OneToManyFld_Get_RecID(aOwner, i); ++i)
      out += (i > 1 ? "|" : "") + Get_Text(mDB, Sub(aFld), Sub(aFld), aFldID, r);
    return out;
  }
  cFldValFm *Form(uint16_t aRecID) { return FldValFm_New(new cFldValFm, nullptr, mDB, 1, aRecID); }
};
