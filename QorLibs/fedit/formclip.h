// The form objects record ("FMCT"): objects of a form written with their
// places relative to the bounds they were taken in, as Copy puts them on
// the clipboard and as duplicating and the editor's undo keep them in
// memory, and read back as new objects of any form at a point.
//
// Layout, in the writer's byte order: Origin (four i16: left, top, right,
// bottom), u32 Count, then Count times: i16 DX, i16 DY (the object's Frame
// top-left minus Origin's), i16 Kind (1 to 7) and the object's own stream
// record (a 32-bit length and that many bytes of image, then its fields).
// Text styles travel by system font.
//
// Contract: any process can place this record on the clipboard, so reading
// trusts nothing: a kind outside 1 to 7, a count that the bytes left cannot
// hold, an object record whose class is not that of its kind, a short or
// malformed record, or a form that cannot take every object refuses the
// whole record and adds nothing to the form. Objects are added only after
// every one of them was read.
#pragma once

#include <vector>

#include "pt.h"
#include "qtypes.h"
#include "rect.h"

class cFormCtrl;
class cQorForm;
class cRWBf;

// The smallest stored object: DX, DY, Kind, a block length and a type tag.
constexpr int32_t FormClip_MinObjSize = 2 + 2 + 2 + 4 + 2;

struct FormClipItem {
  cFormCtrl *mCtrl;   // not owned
  int16_t mDX, mDY;
};

struct FormClip {
  Rect Origin{0, 0, 0, 0};
  std::vector<FormClipItem> Items;
  std::vector<uint32_t> NewIDs;   // the CtrlIDs a read made, in record order
};

// Takes an object (the Origin must be set first).
void FormClip_Add(FormClip *aClip, cFormCtrl *aCtrl);
// Writes the record; 0 or the buffer's error.
ErrCd FormClip_Write(const FormClip *aClip, cRWBf *aBuf);
// Reads a record and adds its objects on top of aForm with their group's
// top-left at *aAt, or centred in aFrame (the form's view frame) when aAt is
// null; (0, 0) is a place like any other. Their new CtrlIDs go to
// aClip->NewIDs. 0, or ErrStream with the form unchanged.
ErrCd FormClip_Read(FormClip *aClip, cRWBf *aBuf, cQorForm *aForm, const Pt *aAt, const Rect &aFrame);
