// The selection of a worksheet utility: short byte records compared byte
// for byte, each at most once, in the order the owner keeps them, and the
// decision a click's selection operation makes on one record.
//
// Contract: records are copied in; a record's bytes stay valid until the
// selection next changes. Operations out of range answer null or nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The selection modes of a worksheet utility.
enum : int16_t { WrkShtSel_None = 0, WrkShtSel_Util = 1, WrkShtSel_Items = 2 };
// The operations of a selecting click: plain, toggle, add, remove.
enum : int16_t { WrkShtOp_Plain = 0, WrkShtOp_Toggle = 1, WrkShtOp_Add = 2, WrkShtOp_Remove = 3 };
// What an operation does to one record.
enum class WrkShtSelAct { Keep, Select, Deselect, Replace };

class cWrkShtSel {
 public:
  int32_t Count() const { return static_cast<int32_t>(mRecs.size()); }
  bool Is_Empty() const { return mRecs.empty(); }
  // The index of the record, -1 when it is not selected.
  int32_t Find(const void *aRec, size_t aLen) const;
  // Appends the record unless it is there already; false then.
  bool Add(const void *aRec, size_t aLen);
  // Inserts at aIndex (0 to Count) unless the record is there already.
  bool Insert(int32_t aIndex, const void *aRec, size_t aLen);
  void Delete(int32_t aIndex);
  void Clear() { mRecs.clear(); }
  const uint8_t *Get(int32_t aIndex, size_t *aLen = nullptr) const;

 private:
  std::vector<std::vector<uint8_t>> mRecs;
};

// The decision of operation aOp on a record that is (or is not) selected:
// a plain click keeps a selected record and otherwise replaces the
// selection by it; toggle flips it; add selects; remove deselects.
WrkShtSelAct WrkSht_Sel_Decide(int16_t aOp, bool aSelected);

// The record of the worksheet utility itself (mode 1): an unsigned 16-bit 0.
constexpr size_t WrkSht_UtilRec_Len = 2;
extern const uint8_t WrkSht_UtilRec[WrkSht_UtilRec_Len];
