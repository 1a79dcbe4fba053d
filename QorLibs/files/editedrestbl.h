// The edited-resource table: the UI definitions (kind, ID) that the
// developer tools changed while the program runs, each kept as a file of its
// own in one edited-resource folder. While the table exists the resource
// lookup asks it first; a pair it does not hold, holds set aside, or whose
// file cannot be read comes from the modules. The table lives for one run
// and is never saved.
//
// A line is 10 bytes: kind u16, ID u16, the slot of its loaded data u32
// (0 = none; slots hold the blocks, which a line cannot since a pointer does
// not fit), state u8 (0 in use, else set aside), spare u8. Lines count from
// 1 in the order added; a lookup takes the first match.
//
// Contract: without a folder, loads answer no data, the exists test false
// and writes fail with Pkg_Not_Found. A write goes through the safe save,
// so a failed write keeps the previous file. Loaded data stays the table's
// until released; each load after a release reads the file again. A block
// loaded n times is freed by its n-th release: panels keep their maps
// while they live and share them. A line deleted or a table disposed
// under a holder leaves its block to the holder's release.
#pragma once

#include "fileinfo.h"
#include "vlt.h"

constexpr int16_t EditedResTbl_Line_Size = 10;

struct EditedResLine {
  uint16_t mKind;
  uint16_t mId;
  uint32_t mSlot;
  uint8_t mState;
  uint8_t mSpare;
};

// A loaded block and how many loads have not been released yet.
struct EditedResBlock {
  Hdl mData;
  int32_t mHolders;
};

class cEditedResTbl : public cVLT {
 public:
  cFileInfo *mFolder = nullptr;   // owned; null while no folder is set
  cVLT *mBlocks = nullptr;        // owned: slot n is an EditedResBlock, its Hdl null when free

  void Obj_Dispose() override;

  bool EditedResTbl_Find_Res(int16_t aKind, uint16_t aId, bool aAnyState, int32_t *aLine);
  void EditedResTbl_Add_Res(int16_t aKind, uint16_t aId);
  bool EditedResTbl_Get_Line(int32_t aLine, EditedResLine *aOut);
  void EditedResTbl_Set_State(int32_t aLine, uint8_t aState);
  void EditedResTbl_Delete_Line(int32_t aLine);
  const uint8_t *EditedResTbl_Get_ResData(int16_t aKind, uint16_t aId, uint32_t *aSize);
  bool EditedResTbl_Find_ResData(const uint8_t *aData, int32_t *aLine);
  void EditedResTbl_Release_ResData(const uint8_t *aData);
  bool EditedResTbl_Has_ResFile(int16_t aKind, uint16_t aId);
  ErrCd EditedResTbl_Write_Res(const uint8_t *aData, int32_t aLen, int16_t aKind, uint16_t aId,
                               uint8_t aFlag);
  // Takes the folder (a previous one is disposed); null clears it.
  void EditedResTbl_Set_Folder(cFileInfo *aFolder);

 private:
  Hdl Slot_Block(uint32_t aSlot);
  // The slot lets go of its block: freed, or kept for the holders left.
  void Slot_Drop(uint32_t aSlot);
};

// A new empty table with the folder (taken) or none; null when memory runs out.
cEditedResTbl *EditedResTbl_New(cEditedResTbl *aStorage, cFileInfo *aFolder);
bool EditedResTbl_Is_Line_Empty(const EditedResLine *aLine);

// Looks for the file of (kind, ID) under each base folder's
// "Resource/RezUtils/" in turn, sub-folders depth first; the folder holding
// the first match (names compared ignoring case) becomes the table's
// folder, none found clears it. Answers the folder.
const cFileInfo *EditedResTbl_Search_In(cEditedResTbl *aTbl, int16_t aKind, uint16_t aId,
                                        const UniChar *aBase1, const UniChar *aBase2);

// The process's one table: null until the developer tools first need it.
extern cEditedResTbl *wResEditTbl;
// Disposes a table that has a folder and forgets it; nothing otherwise.
void EditedResTbl_Drop();
// A release of a block whose line or table went while it was held; false
// for a block the tables never gave.
bool EditedResTbl_Release_Kept(const uint8_t *aData);
