// The worksheets' attribute sheet base (see wrkshtattrtabl.h).
#include "wrkshtattrtabl.h"

#include <algorithm>
#include <vector>

#include "bug.h"
#include "str.h"
#include "te.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

std::vector<cWrkShtAttrTabl *> &Open_Sheets() {
  static std::vector<cWrkShtAttrTabl *> sheets;
  return sheets;
}

}  // namespace

void cWrkShtAttrTabl::Obj_Dispose() {
  auto &v = Open_Sheets();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  cAttrTabl::Obj_Dispose();
}

void cWrkShtAttrTabl::WrkShtAttr_Label(int16_t aLine, int16_t *aList, int16_t *aItem) {
  *aList = mLabelList;
  *aItem = aLine;
}

void cWrkShtAttrTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize < 1) return;
  aOut[0] = 0;
  if (aSector == 2) {
    if (mTarget) WrkShtAttr_Value(aLine, aOut, aSize);
    return;
  }
  if (aSector != 1) return;
  int16_t list = 0, item = 0;
  WrkShtAttr_Label(aLine, &list, &item);
  if (!list) return;
  cStr label;
  label.Str_Get_StrList_Item(mLabelKind, list, item);
  label.Str_To_ANSI(aOut, aSize);
}

bool cWrkShtAttrTabl::Tabl_VDate_Cell(int16_t aSector, int16_t, int16_t aLine) {
  if (aSector != 2 || !mTE || !mTarget) return true;
  cStr text;
  mTE->TE_Get_Text(&text);
  char buf[64];
  if (text.mLen >= static_cast<int32_t>(sizeof buf)) {
    Bug_Str_Long("Attribute entry refused - line ", aLine);
    return false;
  }
  text.Str_To_ANSI(buf, sizeof buf);
  if (WrkShtAttr_Store(aLine, buf)) return true;
  Bug_Str_Long("Attribute entry refused - line ", aLine);
  return false;
}

void WrkShtAttr_Close_For(const cObj *aObj) {
  if (!aObj) return;
  // Closing a window disposes its sheet, which changes the list.
  for (bool found = true; found;) {
    found = false;
    for (cWrkShtAttrTabl *s : Open_Sheets()) {
      if (s->mTarget != aObj && s->mOwner != aObj) continue;
      s->mTarget = nullptr;
      s->mOwner = nullptr;
      if (s->mWnd) {
        found = true;
        Wnd_Close(s->mWnd);
        break;
      }
    }
  }
}

cUWnd *WrkShtAttr_Open(cWrkShtAttrTabl *aSheet) {
  cUWnd *w = AttrWnd_Open(aSheet);
  if (w) Open_Sheets().push_back(aSheet);   // listed once it lives in its window
  return w;
}

cWrkShtAttrTabl *WrkShtAttr_Last_Open() { return Open_Sheets().empty() ? nullptr : Open_Sheets().back(); }
