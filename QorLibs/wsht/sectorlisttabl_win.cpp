// The sector palette's list of sectors.
#include "sectorlisttabl.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "str.h"
#include "strlist.h"
#include "msgloop.h"
#include "tbxinput.h"
#include "uwnd.h"
#include "sectorattrtabl.h"
#include "tablattrtabl.h"
#include "wnd.h"
#include "wrkshtlinedrag.h"
#include "wrkshttabl.h"

bool cSectorListTabl::Util_Do_KeyDown() {
  const bool del = wKeyCode == VK_BACK || wKeyCode == VK_DELETE;
  if (!del || !mCur.mKind || mCur.mSector != SectorList_Num) return cTablPnl::Util_Do_KeyDown();
  const int16_t line = mCur.mLine;
  Util_Leave();
  if (mWrkUtil) mWrkUtil->WrkShtTabl_Delete_Sector(line);
  return true;
}

bool cSectorListTabl::Tabl_Classify_Hit(TablCell *aHit, int16_t *aCursor) {
  if (!cTablPnl::Tabl_Classify_Hit(aHit, aCursor)) return false;
  // A text cell being pressed is edited, Shift or not.
  if (aHit->mKind != TablHit_Text && mModel) WrkSht_Line_Drag_Hit(aHit, aCursor, mModel->Tabl_Num_Sectors());
  return true;
}

void cSectorListTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t, int16_t aLine) {
  if (aSector != SectorList_Num || Mouse_Click_Count() != 2 || !mModel || !mWrkUtil) return;
  if (!mModel->Tabl_Get_Sector(aLine)) return;
  WrkSht_Open_Sector_Attr(mModel, aLine, mWrkUtil);
}

bool cSectorListTabl::Tabl_Move_Line(int16_t aTarget, int16_t, int16_t, int16_t aLine) {
  if (!mWrkUtil || !mWrkUtil->WrkShtTabl_Move_Sector(aTarget, aLine)) return false;
  SectorList_Refresh(true);
  return true;
}

void cSectorListTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize < 1) return;
  aOut[0] = 0;
  const TablSec *s = mModel ? mModel->Tabl_Get_Sector(aLine) : nullptr;
  if (!s) return;
  switch (aSector) {
    case SectorList_Num: snprintf(aOut, size_t(aSize), "%d", aLine); break;
    case SectorList_StrID: snprintf(aOut, size_t(aSize), "%d", s->mTitle); break;
    case SectorList_Label: {
      cStr label;
      if (s->mTitle > 0 && label.Str_Get_StrList_Item(mModel->mCaptListKind, mModel->mResID, s->mTitle))
        label.Str_To_ANSI(aOut, aSize);
      break;
    }
    default: break;
  }
}

void cSectorListTabl::Tabl_Store_Cell_Text(int16_t aSector, int16_t, int16_t aLine, const cStr *aText) {
  TablSec *s = mModel ? mModel->Tabl_Get_Sector(aLine) : nullptr;
  if (!s) return;
  if (aSector == SectorList_StrID) {
    s->mTitle = aText->Str_Get_Short();
    Tabl_Draw_Cell(SectorList_Label, 1, aLine);
  } else if (aSector == SectorList_Label) {
    std::u16string w;
    for (int32_t i = 0; i < aText->mLen; ++i) w += static_cast<char16_t>(aText->Str_Get_Char(i));
    const int32_t item = StrList_Replace_Res_Str(reinterpret_cast<const UniChar *>(w.c_str()), int32_t(w.size()),
                                                 mModel->mCaptListKind, static_cast<uint16_t>(mModel->mResID),
                                                 s->mTitle, true);
    // An untitled sector takes the text as its title rather than leaving
    // it a string no sector names.
    if (s->mTitle <= 0 && item > 0 && item <= 0x7FFF) {
      s->mTitle = static_cast<int16_t>(item);
      Tabl_Draw_Cell(SectorList_StrID, 1, aLine);
    }
  } else {
    return;
  }
  if (mWrkUtil) {
    mWrkUtil->WrkShtTabl_Inval();
    mWrkUtil->WrkShtTabl_Changed("sector title");
  }
}

void cSectorListTabl::SectorList_Refresh(bool aDraw) {
  if (!mWrkWnd || !mModel) return;
  Tabl_Set_NumLines(static_cast<uint16_t>(mModel->Tabl_Num_Sectors()));
  if (aDraw && mShown && mWnd) {
    Tabl_Sync_SBar(true);
    mWnd->Wnd_Set_Port();
    Wnd_Inval_InsetRect(cUtil::mRect, 1, 1);
  }
}
