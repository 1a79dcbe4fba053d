// The print object: a form's or report's page setup as stored: the paper
// and usable rectangles with the printer's blocks, kept raw. The printer
// dialogs belong to the windows that use it.
//
// Readers check every count against the bytes left before allocating; a
// record that cannot be read whole answers the buffer's error.
#pragma once

#include "mem.h"
#include "obj.h"
#include "rect.h"

class cRWBf;
class cPrintable;

// Page setup: the paper and usable rectangles with the printer's blocks,
// stored raw. Without a printer chosen both rectangles are empty and
// PrintObj_Get_Page_Rects answers a US Letter sheet at 96 pixels per inch.
class cPrintObj : public cObj {
 public:
  uint32_t mVersion = 1;
  Rect PaperRect = {0, 0, 0, 0};
  Rect UseableRect = {0, 0, 0, 0};
  int16_t mOrientation = 1;
  int16_t DevmodeType = NilShort;
  int32_t mDevModeSize = NilLong;
  Hdl DevMode = nullptr;
  int32_t DevNamesSize = NilLong;
  Hdl DevNames = nullptr;
  Hdl mExtra = nullptr;
  cPrintable *mPrintDoc = nullptr;   // the printable of the job under way; not owned, not stored

  void Obj_Init() override;
  void Obj_Dispose() override;
  int32_t Obj_Size() override { return 4; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  void PrintObj_Clear();
  void PrintObj_Get_Page_Rects(Rect *aPaper, Rect *aUsable) const;
  // The printer record of an older report (22 bytes of rectangles, kind
  // and sizes, then the DEVMODE and DEVNAMES bytes, little-endian), taken
  // when the document was written on a PC; otherwise the default printer.
  // A record shorter than its sizes say is refused (ErrStream) and changes
  // nothing.
  ErrCd PrintObj_Set_From_OldRec(const uint8_t *aRec, int32_t aSize, bool aFromPC);
};

// The default printer taken into a new print object inside printer access
// (Windows only; nothing elsewhere or when access is refused).
void PrintObj_Init_Printer(cPrintObj *aObj);

// Margins in hundredths of an inch at the two resolutions, intersected with
// aBound.
Rect PrintObj_Inset_Margins(const Rect &aPage, const Rect &aBound, int16_t aHRes, int16_t aVRes,
                            int16_t aLeft, int16_t aRight, int16_t aTop, int16_t aBottom);
// The inverse: the margins between aOuter and aInner in hundredths of an
// inch, truncated.
void PrintObj_Calc_Margins(const Rect &aOuter, const Rect &aInner, int16_t aHRes, int16_t aVRes, int16_t *aLeft,
                           int16_t *aRight, int16_t *aTop, int16_t *aBottom);
