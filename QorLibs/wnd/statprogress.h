// The progress of a long operation in the status bar: a message part and a
// progress part. Made as a local object of the operation; when it goes away
// after a start, the status bar's progress display ends. Without a status
// bar every operation does nothing.
#pragma once

#include "qtypes.h"

class cStatBar;
class cStr;

class cStatProgress {
 public:
  cStatBar *mBar = nullptr;
  int16_t mMsgPart = 1;
  int32_t mMsgEdge = 250;
  int16_t mProgPart = 2;
  int32_t mProgEdge = 400;
  bool mStarted = false;
  int32_t mMin = 0, mMax = 0;

  cStatProgress() = default;
  virtual ~cStatProgress() { StatProgress_Done(); }
  cStatProgress(const cStatProgress &) = delete;
  cStatProgress &operator=(const cStatProgress &) = delete;

  // Item aItem of string list (aKind, aList), or string (aList, aItem) of
  // the string table when aKind is 0.
  virtual void StatProgress_Get_Message(cStr *aOut, int16_t aKind, int16_t aList, int16_t aItem);

  void StatProgress_Init();
  void StatProgress_Init_Parts(int16_t aPart1, int32_t aEdge1, int16_t aPart2, int32_t aEdge2);
  void StatProgress_Start(int16_t aKind, int16_t aList, int16_t aItem, int32_t aMax);
  void StatProgress_Step(int32_t aValue);
  void StatProgress_Done();
};
