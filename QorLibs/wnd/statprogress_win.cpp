// A long operation's progress in the status bar.
#include "statprogress.h"

#include "statbar.h"
#include "str.h"

void cStatProgress::StatProgress_Get_Message(cStr *aOut, int16_t aKind, int16_t aList, int16_t aItem) {
  if (aKind != 0) aOut->Str_Get_StrList_Item(aKind, aList, aItem);
  else aOut->Str_Get_ResStr(aList, aItem);
}

void cStatProgress::StatProgress_Init() { StatProgress_Init_Parts(1, 250, 2, 400); }

void cStatProgress::StatProgress_Init_Parts(int16_t aPart1, int32_t aEdge1, int16_t aPart2, int32_t aEdge2) {
  mBar = StatBar_Get();
  if (!mBar) return;
  mMsgPart = aPart1;
  mMsgEdge = aEdge1;
  mProgPart = aPart2;
  mProgEdge = aEdge2;
  mMin = 0;
  mMax = 0;
  mStarted = false;
}

void cStatProgress::StatProgress_Start(int16_t aKind, int16_t aList, int16_t aItem, int32_t aMax) {
  if (!mBar || mBar != StatBar_Get()) return;
  mMax = aMax;
  if (!StatBar_Set_NumParts(2)) return;
  StatBar_Set_PartEdge(1, mMsgEdge);
  StatBar_Set_PartEdge(2, mProgEdge);
  StatBar_Apply_Parts(true);
  mStarted = true;
  cStr message;
  StatProgress_Get_Message(&message, aKind, aList, aItem);
  StatBar_Set_PartText(mMsgPart, &message, StatBar_Msg_Flags);
  StatBar_Start_Progress(mProgPart, mMax, mMin);
}

void cStatProgress::StatProgress_Step(int32_t aValue) { StatBar_Set_Progress(aValue); }

void cStatProgress::StatProgress_Done() {
  if (!mStarted) return;
  mStarted = false;
  if (mBar && mBar == StatBar_Get()) StatBar_End_Progress();
}
