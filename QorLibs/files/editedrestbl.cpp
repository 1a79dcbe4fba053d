// The edited-resource table: its lines, the files of its pairs in its folder
// and the search for that folder (see editedrestbl.h).
#include "editedrestbl.h"

#include <cstring>
#include <vector>

#include "filepkg.h"
#include "reslook.h"
#include "wtext.h"

cEditedResTbl *wResEditTbl = nullptr;

namespace {

constexpr int32_t kEditedrestblNameMax = 260;

EditedResLine Read_Line(const uint8_t *aPtr) {
  EditedResLine l;
  memcpy(&l.mKind, aPtr, 2);
  memcpy(&l.mId, aPtr + 2, 2);
  memcpy(&l.mSlot, aPtr + 4, 4);
  l.mState = aPtr[8];
  l.mSpare = aPtr[9];
  return l;
}

void Write_Slot(uint8_t *aPtr, uint32_t aSlot) { memcpy(aPtr + 4, &aSlot, 4); }

// Blocks still held when their line or table went, until their last release.
std::vector<EditedResBlock> &Kept_Blocks() {
  static std::vector<EditedResBlock> kept;
  return kept;
}

}  // namespace

cEditedResTbl *EditedResTbl_New(cEditedResTbl *aStorage, cFileInfo *aFolder) {
  cEditedResTbl *tbl = static_cast<cEditedResTbl *>(VLT_New(aStorage, EditedResTbl_Line_Size));
  if (tbl) tbl->mBlocks = VLT_New(new cVLT, static_cast<int16_t>(sizeof(EditedResBlock)));
  if (tbl && !tbl->mBlocks) {
    Disp_Obj(tbl);
    tbl = nullptr;
  }
  if (!tbl) {
    if (aFolder) Disp_Obj(aFolder);
    return nullptr;
  }
  tbl->mFolder = aFolder;
  return tbl;
}

void cEditedResTbl::Obj_Dispose() {
  if (mFolder) Disp_Obj(mFolder);
  mFolder = nullptr;
  if (mBlocks) {
    for (int32_t s = 1; s <= mBlocks->mNumLines; ++s) Slot_Drop(static_cast<uint32_t>(s));
    Disp_Obj(mBlocks);
  }
  mBlocks = nullptr;
  cVLT::Obj_Dispose();
}

void cEditedResTbl::EditedResTbl_Set_Folder(cFileInfo *aFolder) {
  if (mFolder && mFolder != aFolder) Disp_Obj(mFolder);
  mFolder = aFolder;
}

bool cEditedResTbl::EditedResTbl_Find_Res(int16_t aKind, uint16_t aId, bool aAnyState, int32_t *aLine) {
  for (int32_t n = 1; n <= mNumLines; ++n) {
    EditedResLine l = Read_Line(VLT_LinePtr_NoCheck(n));
    if (l.mKind != static_cast<uint16_t>(aKind) || l.mId != aId) continue;
    if (aLine) *aLine = n;
    return aAnyState || l.mState == 0;
  }
  return false;
}

void cEditedResTbl::EditedResTbl_Add_Res(int16_t aKind, uint16_t aId) {
  if (EditedResTbl_Find_Res(aKind, aId, true, nullptr)) return;
  uint8_t line[EditedResTbl_Line_Size] = {0};
  uint16_t kind = static_cast<uint16_t>(aKind);
  memcpy(line, &kind, 2);
  memcpy(line + 2, &aId, 2);
  VLT_Insert_Line(mNumLines + 1, line);
}

bool cEditedResTbl::EditedResTbl_Get_Line(int32_t aLine, EditedResLine *aOut) {
  const uint8_t *p = VLT_Get_LinePtr(aLine);
  if (!p) return false;
  *aOut = Read_Line(p);
  return true;
}

void cEditedResTbl::EditedResTbl_Set_State(int32_t aLine, uint8_t aState) {
  if (uint8_t *p = VLT_Get_LinePtr(aLine)) p[8] = aState;
}

bool EditedResTbl_Is_Line_Empty(const EditedResLine *aLine) {
  return !aLine || (aLine->mKind == 0 && aLine->mId == 0);
}

Hdl cEditedResTbl::Slot_Block(uint32_t aSlot) {
  EditedResBlock b = {nullptr, 0};
  if (aSlot) mBlocks->VLT_Get_Line(static_cast<int32_t>(aSlot), &b);
  return b.mData;
}

void cEditedResTbl::Slot_Drop(uint32_t aSlot) {
  EditedResBlock b = {nullptr, 0};
  if (!aSlot || !mBlocks->VLT_Get_Line(static_cast<int32_t>(aSlot), &b) || !b.mData) return;
  if (b.mHolders > 0) Kept_Blocks().push_back(b);
  else Disp_Hdl(b.mData);
  const EditedResBlock none = {nullptr, 0};
  mBlocks->VLT_Set_Line(static_cast<int32_t>(aSlot), &none);
}

void cEditedResTbl::EditedResTbl_Delete_Line(int32_t aLine) {
  uint8_t *p = VLT_Get_LinePtr(aLine);
  if (!p) return;
  Slot_Drop(Read_Line(p).mSlot);
  VLT_Delete_Line(aLine);
}

const uint8_t *cEditedResTbl::EditedResTbl_Get_ResData(int16_t aKind, uint16_t aId, uint32_t *aSize) {
  int32_t n = 0;
  if (aSize) *aSize = 0;
  if (!mFolder || !EditedResTbl_Find_Res(aKind, aId, false, &n)) return nullptr;
  EditedResLine l = Read_Line(VLT_LinePtr_NoCheck(n));
  EditedResBlock held = {nullptr, 0};
  if (l.mSlot && mBlocks->VLT_Get_Line(static_cast<int32_t>(l.mSlot), &held) && held.mData) {
    ++held.mHolders;
    mBlocks->VLT_Set_Line(static_cast<int32_t>(l.mSlot), &held);
    if (aSize) *aSize = static_cast<uint32_t>(Hdl_Size(held.mData));
    return held.mData;
  }
  UniChar name[kEditedrestblNameMax];
  if (!UApp_ResFile_Name(aKind, aId, name, kEditedrestblNameMax)) return nullptr;
  int32_t size = 0;
  Hdl h = FileInfo_Read_All(mFolder, name, &size);
  if (!h) return nullptr;
  // The block's slot: the first free one, else a new one.
  int32_t slot = 1;
  while (slot <= mBlocks->mNumLines && Slot_Block(static_cast<uint32_t>(slot))) ++slot;
  if (slot > mBlocks->mNumLines && !mBlocks->VLT_Add_Lines(1)) {
    Disp_Hdl(h);
    return nullptr;
  }
  const EditedResBlock made = {h, 1};
  mBlocks->VLT_Set_Line(slot, &made);
  Write_Slot(VLT_LinePtr_NoCheck(n), static_cast<uint32_t>(slot));
  if (aSize) *aSize = static_cast<uint32_t>(size);
  return h;
}

bool cEditedResTbl::EditedResTbl_Find_ResData(const uint8_t *aData, int32_t *aLine) {
  if (!aData) return false;
  for (int32_t n = 1; n <= mNumLines; ++n) {
    if (Slot_Block(Read_Line(VLT_LinePtr_NoCheck(n)).mSlot) != aData) continue;
    if (aLine) *aLine = n;
    return true;
  }
  return false;
}

void cEditedResTbl::EditedResTbl_Release_ResData(const uint8_t *aData) {
  int32_t n = 0;
  if (!EditedResTbl_Find_ResData(aData, &n)) return;
  uint8_t *p = VLT_LinePtr_NoCheck(n);
  const uint32_t slot = Read_Line(p).mSlot;
  EditedResBlock b = {nullptr, 0};
  mBlocks->VLT_Get_Line(static_cast<int32_t>(slot), &b);
  if (--b.mHolders > 0) {
    mBlocks->VLT_Set_Line(static_cast<int32_t>(slot), &b);
    return;
  }
  b.mHolders = 0;
  mBlocks->VLT_Set_Line(static_cast<int32_t>(slot), &b);
  Slot_Drop(slot);
  Write_Slot(p, 0);
}

bool EditedResTbl_Release_Kept(const uint8_t *aData) {
  std::vector<EditedResBlock> &kept = Kept_Blocks();
  for (size_t i = 0; aData && i < kept.size(); ++i) {
    if (kept[i].mData != aData) continue;
    if (--kept[i].mHolders <= 0) {
      Disp_Hdl(kept[i].mData);
      kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return true;
  }
  return false;
}

bool cEditedResTbl::EditedResTbl_Has_ResFile(int16_t aKind, uint16_t aId) {
  UniChar name[kEditedrestblNameMax];
  return mFolder && UApp_ResFile_Name(aKind, aId, name, kEditedrestblNameMax) && FileInfo_Exists(mFolder, name);
}

ErrCd cEditedResTbl::EditedResTbl_Write_Res(const uint8_t *aData, int32_t aLen, int16_t aKind, uint16_t aId,
                                            uint8_t) {
  UniChar name[kEditedrestblNameMax];
  if (!mFolder || !UApp_ResFile_Name(aKind, aId, name, kEditedrestblNameMax)) return Pkg_Not_Found;
  return FilePkg_Write_File(mFolder, name, aData, aLen);
}

// ---- the folder search --------------------------------------------------------

namespace {

struct SearchCtx {
  const UniChar *mWanted;
  cFileInfo *mFound;
};

int Match_File(cFileInfo *aLoc, const UniChar *aName, bool aIsDir, void *aUser) {
  SearchCtx &c = *static_cast<SearchCtx *>(aUser);
  if (aIsDir || !aName) return 0;
  int32_t a = WStr_Len(aName), b = WStr_Len(c.mWanted);
  if (a > 255 || b > 255 || !WText_Equal(aName, a, c.mWanted, b, true)) return 0;
  c.mFound = FileInfo_Clone(aLoc);
  return c.mFound ? 1 : ErrStream;
}

cFileInfo *Search_Base(const UniChar *aBase, const UniChar *aWanted) {
  if (!aBase || !aBase[0]) return nullptr;
  const UniChar sep[2] = {Os_Path_Sep(), 0};
  cFileInfo *dir = FileInfo_New(aBase);
  if (!dir) return nullptr;
  SearchCtx ctx = {aWanted, nullptr};
  if (!FileInfo_Append_Name(dir, u"Resource") && !FileInfo_Append_Name(dir, sep) &&
      !FileInfo_Append_Name(dir, u"RezUtils") && !FileInfo_Append_Name(dir, sep))
    FileInfo_Walk_Dir(dir, true, Match_File, &ctx, Walk_Files);
  Disp_Obj(dir);
  return ctx.mFound;
}

}  // namespace

const cFileInfo *EditedResTbl_Search_In(cEditedResTbl *aTbl, int16_t aKind, uint16_t aId,
                                        const UniChar *aBase1, const UniChar *aBase2) {
  UniChar wanted[kEditedrestblNameMax];
  cFileInfo *found = nullptr;
  if (UApp_ResFile_Name(aKind, aId, wanted, kEditedrestblNameMax)) {
    found = Search_Base(aBase1, wanted);
    if (!found) found = Search_Base(aBase2, wanted);
  }
  aTbl->EditedResTbl_Set_Folder(found);
  return aTbl->mFolder;
}

void EditedResTbl_Drop() {
  if (!wResEditTbl || !wResEditTbl->mFolder) return;
  Disp_Obj(wResEditTbl);
  wResEditTbl = nullptr;
}
