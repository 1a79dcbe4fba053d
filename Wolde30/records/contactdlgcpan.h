// The contact card's window (470): Done (470), the card of labelled entry
// fields over the contact's first child (471), Copy and Paste (472) and
// the grid of the subfields the user added (473).
#pragma once

#include <string>

#include "cpan.h"
#include "recformwnd.h"
#include "tablpnl.h"

class cContactFld;
class cContactCardCPan;
class cContactFldsTabl;
class cFldRefTbl;

constexpr int32_t ContactCard_Entries = 20;   // the standard subfields but the Full Address
enum : int16_t { ContactBtn_Copy = 1, ContactBtn_Paste = 2 };

class cContactDlgCPan : public cCPan {
 public:
  cContactCardCPan *mCard = nullptr;   // not owned

  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
};

class cContactCardCPan : public cCPan {
 public:
  cDB *mDB = nullptr;
  cContactFld *mFld = nullptr;
  cFldValFm *mRec = nullptr;
  cFldRefTbl *mFldTbl = nullptr;   // owned
  cContactFldsTabl *mGrid = nullptr;
  int16_t mFirstLine = 1;
  bool mPasted = false;

  void Obj_Dispose() override;
  void CPan_Get_Item_Text(int16_t aType, int16_t aNum, cStr *aOut) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  cTE *CPan_Open_EText(int16_t aNum, int32_t aStart, int32_t aEnd, bool aOneShot) override;
  bool Util_Context_Click(Pt aPt) override;

  void ContactCard_Show_Values();
  bool ContactCard_Copy_To_Scrap();
  bool ContactCard_Paste_From_Scrap();
};

class cContactBtnCPan : public cCPan {
 public:
  cContactCardCPan *mCard = nullptr;   // not owned

  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void ContactBtn_Enable_Paste();
};

// The added subfields of the contact, sector 2 their values in child 1.
class cContactFldsTabl : public cTablPnl {
 public:
  cContactCardCPan *mCard = nullptr;   // not owned
  cFldRefTbl *mFldTbl = nullptr;       // owned
  std::string mText;

  void Obj_Dispose() override;
  bool Util_Context_Click(Pt aPt) override;
  bool Tabl_Can_Edit_Cell(int16_t aSector, int16_t aColumn, int16_t aLine, bool aTell) override;
  bool Tabl_VDate_Cell(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Editor_Made(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Get_Cell_Data(int16_t aSector, int16_t aColumn, int16_t aLine, const char **aData,
                          int32_t *aLen) override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override {
    RecForm_Cell_Text(this, aSector, aColumn, aLine, aOut, aSize);
  }
};
