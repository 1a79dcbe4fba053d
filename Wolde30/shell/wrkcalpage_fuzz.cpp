// Fuzz target over the "WrkC" clipboard bytes a paste takes. Whatever is
// taken must be a calendar whose day entries are all valid, that writes
// bytes which read back to the same bytes, and that a dialog pastes and
// commits without fault; anything else must leave the dialog's working
// copy as it was.
#include <cstdint>
#include <cstring>
#include <vector>

#include "db.h"
#include "fld.h"
#include "imfactory.h"
#include "numfmt.h"
#include "rwbf.h"
#include "vlt.h"
#include "wrkcalpage.h"

namespace {

bool Setup() {
  NumFmt_Set_Dflt_Syms();
  VLT_Register_Makers();
  Fld_Register_Makers();
  DB_Register_Makers();
  IMApp_Register_Makers();
  return true;
}

std::vector<uint8_t> Bytes_Of(cWrkCal *aCal) {
  cMemRWBf *buf = MemRWBf_Make(512, true);
  Put_Obj(aCal, buf);
  std::vector<uint8_t> out(buf->mData, buf->mData + buf->mEnd);
  Disp_Obj(buf);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  static bool once = Setup();
  (void)once;
  cWrkCal *cal = WrkCal_From_Scrap_Bytes(aData, aSize);
  if (cal) {
    for (const WrkDay &d : cal->mDays)
      if (!cWrkCal::WrkCal_Entry_Is_Valid(d)) __builtin_trap();
    std::vector<uint8_t> first = Bytes_Of(cal);
    cWrkCal *again = WrkCal_From_Scrap_Bytes(first.data(), first.size());
    if (!again || Bytes_Of(again) != first) __builtin_trap();
    Disp_Obj(again);
  }
  cWrkCal *opened = WrkCal_New(new cWrkCal);
  cWrkCalPage page;
  page.WrkCalPage_Init(opened, 20000);
  std::vector<uint8_t> before = Bytes_Of(page.mWork);
  bool pasted = page.WrkCalPage_Paste_Bytes(aData, aSize, 20000);
  if (pasted != (cal != nullptr)) __builtin_trap();
  if (!pasted && Bytes_Of(page.mWork) != before) __builtin_trap();
  if (pasted) {
    page.WrkCalPage_Clear_Day();
    page.WrkCalPage_Choose_Date(20001);
    page.WrkCalPage_Set_Mode(WrkCalMode_Base);
  }
  Disp_Obj(cal);
  Disp_Obj(opened);
  return 0;
}
