// Fuzz target: reading a work calendar from a hostile stream, then running
// its arithmetic. The first byte chooses the byte order, the format version
// (current, flat image, flat image with an old table) and whether the rest
// is the stream itself or a list of (offset, byte) patches applied to a
// valid stream, so that the deep paths are reached at once. A calendar that
// reads must hold only valid entries and sorted days, its walks must end,
// and it must write and read back to the same bytes.
#include <cstring>
#include <vector>

#include "rwbf.h"
#include "swap.h"
#include "wrkcal.h"

namespace {

void Check(bool aCond) {
  if (!aCond) __builtin_trap();
}

std::vector<uint8_t> Write(cWrkCal *aCal) {
  std::vector<uint8_t> out;
  cMemRWBf *buf = MemRWBf_Make(256, true);
  if (!buf) return out;
  if (aCal->Obj_PutTo_RWBf(buf) == 0) out.assign(buf->mData, buf->mData + buf->mEnd);
  Disp_Obj(buf);
  return out;
}

cWrkCal *Read(const uint8_t *aData, size_t aLen, const StrmFmt &aFmt) {
  cMemRWBf *buf = MemRWBf_Make(64, false);
  if (!buf) return nullptr;
  buf->RWBf_Set_Fmt(aFmt);
  Hdl data = Hdl_New_From_Ptr(aData, static_cast<int32_t>(aLen));
  if (!data) {
    Disp_Obj(buf);
    return nullptr;
  }
  buf->RWBf_Attach_Data(data, static_cast<int32_t>(aLen));
  cWrkCal *cal = static_cast<cWrkCal *>(buf->RWBf_Get_Obj(WrkCal_New(new cWrkCal)));
  Disp_Obj(buf);
  return cal;
}

// A valid calendar in the current form with a few untypical days, written
// in this machine's order; with the old versions the caller reads it as is,
// which exercises the refusals of the older layouts.
std::vector<uint8_t> Template() {
  cWrkCal *cal = WrkCal_New(new cWrkCal);
  WrkDay shortDay = cal->mDays[0];
  shortDay.mMins = 240;
  shortDay.mIntv[1] = WrkIntv{NilShort, NilShort};
  cal->WrkCal_Set_Day(16436, shortDay);
  cal->WrkCal_Set_Day(16437, cal->mDays[1]);
  cal->WrkCal_Set_Day(16441, cal->mDays[2]);
  std::vector<uint8_t> out = Write(cal);
  Disp_Obj(cal);
  return out;
}

void Exercise(cWrkCal *aCal, const uint8_t *aData, size_t aLen) {
  for (const WrkDay &e : aCal->mDays) Check(cWrkCal::WrkCal_Entry_Is_Valid(e));
  for (int32_t l = 2; l <= aCal->mUnTypDayCnt; ++l) {
    int32_t a, b;
    memcpy(&a, aCal->mUnTypDayTbl + (l - 2) * WrkCal_Line_Size, 4);
    memcpy(&b, aCal->mUnTypDayTbl + (l - 1) * WrkCal_Line_Size, 4);
    Check(a < b);
  }
  int32_t day = 16400;
  int32_t mins = 100000;
  if (aLen >= 8) {
    memcpy(&day, aData, 4);
    memcpy(&mins, aData + 4, 4);
  }
  DateTime out, dt{day, 600};
  aCal->WrkCal_Add_Mins(day, 600, mins, &out);
  aCal->WrkCal_Sub_Mins(day, 600, mins, &out);
  aCal->WrkCal_Next_WorkTime(&dt);
  dt = DateTime{day, 600};
  aCal->WrkCal_Prev_WorkTime(&dt);
  dt = DateTime{day, 700};
  aCal->WrkCal_Snap_Nearer(&dt, 5);
  int32_t dur;
  aCal->WrkCal_Get_Duration(day, 0, day / 2, 1440, &dur);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  if (aSize < 1) return 0;
  static const std::vector<uint8_t> kTemplate = Template();
  uint8_t mode = aData[0];
  std::vector<uint8_t> stream;
  if (mode & 8) {
    stream.assign(aData + 1, aData + aSize);
  } else {
    stream = kTemplate;
    for (size_t i = 1; i + 2 < aSize && !stream.empty(); i += 3) {
      size_t at = (static_cast<size_t>(aData[i]) << 8 | aData[i + 1]) % (stream.size() + 1);
      if (at == stream.size()) {
        stream.resize(aData[i + 2] % stream.size());   // truncation
      } else {
        stream[at] = aData[i + 2];
      }
    }
  }
  StrmFmt fmt = StrmFmt_Own();
  fmt.mSwap = mode & 1;
  fmt.mVerNum = (mode & 6) == 0 ? 133 : (mode & 6) == 2 ? 130 : 100;
  cWrkCal *cal = Read(stream.data(), stream.size(), fmt);
  if (cal) {
    Exercise(cal, aData + 1, aSize - 1);
    std::vector<uint8_t> once = Write(cal);
    cWrkCal *again = Read(once.data(), once.size(), StrmFmt_Own());
    Check(again != nullptr);
    Check(Write(again) == once);
    Disp_Obj(again);
    Disp_Obj(cal);
  }
  return 0;
}
