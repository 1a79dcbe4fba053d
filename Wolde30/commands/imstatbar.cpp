// The status bar's layouts and the menu help lines.
#include "imstatbar.h"

#include "reslook.h"
#include "strlist.h"

namespace {
enum : uint16_t {
  kOf = 1, kRecords, kGenerator, kOn, kOff, kAlwaysOn, kAlwaysOff, kPage, kImstatbarZoom, kFit, kImstatbarOpen,
  kImstatbarWaiting, kViewRecord, kViewForm, kEditForm, kGetWaiting, kNoWaiting, kViewReport, kViewPreview
};

void Add_Str(UniChar *aOut, uint16_t aItem) {
  UniChar text[IMStatBar_Text_Cap];
  if (UApp_Load_Str(IMStatBar_Str_List, aItem, text, IMStatBar_Text_Cap) < 0) return;
  WText_Append(aOut, IMStatBar_Text_Cap, text);
}

void Add_Text(UniChar *aOut, const UniChar *aText) {
  if (aText) WText_Append(aOut, IMStatBar_Text_Cap, aText);
}

void Add_Num(UniChar *aOut, int32_t aNum) { WText_Append_Num(aOut, IMStatBar_Text_Cap, aNum); }

// The setting "always" wins over the report's own bit.
void Add_Generator(UniChar *aOut, const IMStatBarState *s) {
  Add_Str(aOut, kGenerator);
  Add_Str(aOut, s->mGenMode == 1 ? kAlwaysOn : s->mGenMode == 2 ? kAlwaysOff : s->mGenOff ? kOff : kOn);
}

void Add_Count(UniChar *aOut, const IMStatBarState *s) {
  Add_Num(aOut, s->mShownLines);
  Add_Str(aOut, kOf);
  Add_Num(aOut, s->mRecsInUse);
  Add_Str(aOut, kRecords);
  if (!s->mRecsWaiting) return;
  Add_Str(aOut, kImstatbarOpen);
  Add_Str(aOut, kImstatbarWaiting);
}

UniChar *Pane(IMStatPane *aPanes, int aIndex, int16_t aRight) {
  aPanes[aIndex].mRight = aRight;
  aPanes[aIndex].mText[0] = 0;
  return aPanes[aIndex].mText;
}
}  // namespace

void IMStatBar_Generator_Text(int16_t aGenMode, bool aGenOff, UniChar *aOut) {
  aOut[0] = 0;
  IMStatBarState s;
  s.mGenMode = aGenMode;
  s.mGenOff = aGenOff;
  Add_Generator(aOut, &s);
}

int IMStatBar_Layout(const IMStatBarState *s, int16_t aWidth, IMStatPane *aPanes) {
  UniChar *t;
  switch (s->mFront) {
    case IMStat_Preview:
      t = Pane(aPanes, 0, 200);
      Add_Str(t, kPage);
      Add_Num(t, s->mPage);
      Add_Str(t, kOf);
      Add_Num(t, s->mPages);
      t = Pane(aPanes, 1, 400);
      if (s->mZoom > 1) {
        Add_Str(t, kImstatbarZoom);
        Add_Num(t, s->mZoom);
      } else {
        Add_Str(t, kFit);
      }
      Add_Str(Pane(aPanes, 2, aWidth), kViewPreview);
      return 3;
    case IMStat_Form_Editor:
      Add_Text(Pane(aPanes, 0, 200), s->mToolName);
      t = Pane(aPanes, 1, aWidth);
      Add_Str(t, kEditForm);
      Add_Text(t, s->mFormName);
      return 2;
    case IMStat_Form_View:
      Add_Generator(Pane(aPanes, 0, 200), s);
      t = Pane(aPanes, 1, 400);
      Add_Str(t, kViewRecord);
      if (s->mSelLine > 0) Add_Num(t, s->mSelLine);
      t = Pane(aPanes, 2, 600);
      Add_Str(t, kViewReport);
      Add_Text(t, s->mRptName);
      t = Pane(aPanes, 3, aWidth);
      Add_Str(t, kViewForm);
      Add_Text(t, s->mFormName);
      return 4;
    case IMStat_Report:
      Add_Generator(Pane(aPanes, 0, 200), s);
      Add_Count(Pane(aPanes, 1, 400), s);
      t = Pane(aPanes, 2, aWidth);
      Add_Str(t, kViewReport);
      Add_Text(t, s->mRptName);
      return 3;
    default:
      Pane(aPanes, 0, aWidth);
      return 1;
  }
}

int32_t IMStatBar_Menu_Help_Item(int32_t aCmd) {
  if (aCmd < 500 || aCmd > 786) return 0;
  if (aCmd <= 535) return aCmd - 499;
  if (aCmd <= 639) return 37;    // every report of the report list
  if (aCmd <= 644) return aCmd - 602;
  if (aCmd <= 745) return 43;    // every form of the form list
  return aCmd - 702;
}

void IMStatBar_Menu_Help(int32_t aCmd, bool aDetail, UniChar *aOut, int32_t aCap) {
  if (aCap < 1) return;
  aOut[0] = 0;
  int32_t item = IMStatBar_Menu_Help_Item(aCmd);
  if (!item) return;
  StrList_Get_Res_Str(aOut, aCap, IMStatBar_Help_Kind, IMStatBar_Help_List, item);
  if (!aDetail) return;
  WText_Append_Ascii(aOut, aCap, " ");
  WText_Append_Num(aOut, aCap, aCmd);
}
