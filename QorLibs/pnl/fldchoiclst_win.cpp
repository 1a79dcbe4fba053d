#include "fldchoiclst.h"

#include "calchoiclst.h"
#include "choiclmgr.h"
#include "fld.h"
#include "menuchoiclst.h"
#include "tablchoiclst.h"
#include "te.h"
#include "uwnd.h"

namespace {
enum : int16_t { kMenuList = 1, kDropList = 3 };
}  // namespace

cChoicLst *Fld_New_ChoicLst(cFld *aFld, cTE *aEditor, cUWnd *aWnd, const Rect &aFieldRect) {
  ChoicLMgr *mgr = aFld ? aFld->mChoicLMgr : nullptr;
  if (!mgr || !aEditor || !aWnd) return nullptr;
  switch (mgr->mChLstType) {
    case kMenuList: return MenuChoicLst_New(aEditor, aWnd->mHWnd, mgr->mStrs);
    case kDropList: return PopChoicLst_New(new cTablChoicLst, aEditor, aWnd, aFieldRect, mgr->mStrs);
    case ChoicKind_Cal: {
      auto *cal = static_cast<cCalChoicLst *>(ChoicLst_New(new cCalChoicLst, aEditor));
      if (!cal) return nullptr;
      cal->mFieldWnd = aWnd;
      cal->mFieldRect = aFieldRect;
      return cal;
    }
    default: return nullptr;
  }
}
