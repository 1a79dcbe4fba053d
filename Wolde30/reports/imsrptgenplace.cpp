// Sorted placement of a whole generation. Placing records one after the
// other with DBSort_Get_Insert_Pos binary-searches the lines placed so far,
// reading both keys from the database at every probe, and shifts the table
// at every insertion. Here every key is read once, the records are ranked
// by their keys, and the binary search is replayed on counts: among lines
// in key order the probe at a position is smaller, equal or greater only by
// how many placed records have a smaller key and how many an equal one, so
// the position the rule gives is found without the table. Only the order
// within a run of equal keys needs a list, and it is the rule's own.
#include <algorithm>
#include <cstring>
#include <vector>

#include "db.h"
#include "imsrptgen_int.h"
#include "os.h"

namespace {

struct KeyCol {
  int16_t DTyp;
  int16_t SortDir;
};

// Texts as DTyp_Compare orders them on a system that orders by code: by their 2-byte characters,
// a text before every longer text it begins, the empty one first.
int Imsrptgenplace_Text_Compare(const uint8_t *a, int32_t aLen, const uint8_t *b, int32_t bLen) {
  int32_t n = std::min(aLen, bLen) / 2;
  for (int32_t i = 0; i < n; ++i) {
    UniChar ca, cb;
    std::memcpy(&ca, a + 2 * i, 2);
    std::memcpy(&cb, b + 2 * i, 2);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return aLen / 2 == bLen / 2 ? 0 : (aLen / 2 < bLen / 2 ? -1 : 1);
}

// Whether the system orders texts by their 2-byte characters ("a" after
// "B"). Where it orders them by language instead, texts are compared as
// DTyp_Compare compares them, and go into the prefix only by the places the
// system gives their characters.
bool Texts_By_Code() {
  static const bool kByCode = [] {
    const UniChar a[] = {u'a'}, b[] = {u'B'};
    return Os_Compare_Text(a, 1, b, 1, false) > 0;
  }();
  return kByCode;
}

// A 4-byte whole number or date as DTyp_Compare reads it: no value is the
// nil one, a short value is zero.
int32_t Long_Key(const uint8_t *p, int32_t aLen) {
  if (aLen == 0) return NilLong;
  int32_t v = 0;
  if (aLen >= 4) std::memcpy(&v, p, 4);
  return v;
}

class cKeyTable {
 public:
  std::vector<KeyCol> mCols;
  std::vector<uint8_t> mBytes;    // every value, record by record
  std::vector<int32_t> mOffset;   // per record and key: offset, then length
  int32_t mNumKeys = 0;

  // As DBSort_Get_Insert_Pos compares a placed record a with the record b
  // being placed. The addresses are made at each compare from the offsets:
  // a second table of them cost more in fresh pages than it saved.
  // Keys before aFrom are known to be equal.
  int Compare(int32_t a, int32_t b, int32_t aFrom = 0) const {
    const int32_t *ka = mOffset.data() + 2 * size_t(a) * size_t(mNumKeys), *kb = mOffset.data() + 2 * size_t(b) * size_t(mNumKeys);
    const uint8_t *base = mBytes.data();
    for (int32_t k = aFrom; k < mNumKeys; ++k) {
      int32_t la = ka[2 * k + 1], lb = kb[2 * k + 1];
      const uint8_t *pa = la ? base + ka[2 * k] : nullptr, *pb = lb ? base + kb[2 * k] : nullptr;
      int16_t t = mCols[size_t(k)].DTyp;
      int c;
      if (t == DTyp_Text) {
        c = Texts_By_Code() ? Imsrptgenplace_Text_Compare(pa, la, pb, lb) : DTyp_Compare(t, pa, la, pb, lb, false, false);
      } else if (t == DTyp_Long || t == DTyp_Date) {
        int32_t x = Long_Key(pa, la), y = Long_Key(pb, lb);
        c = x < y ? -1 : x > y ? 1 : 0;
      } else {
        c = DTyp_Compare(t, pa, la, pb, lb, false, false);
      }
      if (c == 2) c = 0;
      else if (mCols[size_t(k)].SortDir == 2) c = -c;
      if (c) return c;
    }
    return 0;
  }
};

// False when a key lies in another file than the sort's base file (such a
// key is the first child's value, which only the sort itself reads).
bool Read_Keys(DBSort *aSort, const std::vector<uint16_t> &aRecs, cKeyTable *aTbl) {
  cDB *db = aSort->DB;
  std::vector<cFld *> flds;   // each key's field, looked up once: every key is of the base file
  for (int32_t i = 1; i <= aSort->DBSort_Num_Lines(); ++i) {
    SortLine l;
    aSort->DBSort_Get_Line(i, &l);
    const int16_t type = l.FileID ? aSort->DBSort_Line_DTyp(l) : 0;
    if (type <= 0) continue;
    if (l.FileID != aSort->BaseFileID || !db) return false;
    aTbl->mCols.push_back(KeyCol{type, l.SortDir});
    flds.push_back(db->DB_Get_Fld(l.FileID, l.FldID));
  }
  aTbl->mNumKeys = int32_t(aTbl->mCols.size());
  aTbl->mOffset.resize(2 * aRecs.size() * aTbl->mNumKeys);
  aTbl->mBytes.reserve(aRecs.size() * aTbl->mNumKeys * 16);
  size_t at = 0;
  for (uint16_t rec : aRecs) {
    for (cFld *fld : flds) {
      FldValRef v = fld ? fld->Fld_Get_Val(rec, false) : FldValRef{};
      const uint8_t *p = FldValRef_Get_Ptr(v);
      int32_t len = p && v.mLen > 0 ? v.mLen : 0;
      aTbl->mOffset[at++] = int32_t(aTbl->mBytes.size());
      aTbl->mOffset[at++] = len;
      if (len) aTbl->mBytes.insert(aTbl->mBytes.end(), p, p + len);
    }
  }
  return true;
}

// A 64-bit prefix of each record's keys that orders like the keys where it
// differs: whole numbers and dates as their distance from the smallest of
// their key, in as many bits as the largest distance needs (dates of a few
// weeks take 5), then a text's characters after those every value of its
// key shares, each as its distance from the smallest such character plus
// one, in as many bits as the largest needs, and zero past its end (digits
// take 4 bits, letters 6). The fewer bits a key takes, the more characters
// fit and the fewer ties are left to the keys. A descending key's bits are
// inverted. A text that fits whole in every record is followed by the next
// key; the prefix ends with a text cut short or a key of another kind (not
// encoded); equal prefixes are decided by the keys themselves, unless
// every key is in.
class cKeyPrefix {
 public:
  explicit cKeyPrefix(const cKeyTable &aKeys, int32_t aRecs) : mKeys(aKeys) {
    for (int32_t k = 0; k < aKeys.mNumKeys && mUsedBits < 64; ++k) {
      int16_t t = aKeys.mCols[size_t(k)].DTyp;
      if (t == DTyp_Long || t == DTyp_Date) {
        int64_t low = 0;
        int32_t width = Long_Width(k, aRecs, &low);
        if (mUsedBits + width > 64) break;
        mCols.push_back(Col{k, mUsedBits, width, false, true, 0, low, 0, false});
        mUsedBits += width;
        continue;
      }
      if (t != DTyp_Text) break;
      Col c = Text_Col(k, aRecs);
      if (c.mWidth == 0) break;
      mCols.push_back(c);
      mUsedBits += c.mWidth;
      if (!c.mWhole) break;
    }
    mWhole = int32_t(mCols.size()) == aKeys.mNumKeys && (mCols.empty() || mCols.back().mWhole);
  }
  // True when equal prefixes mean equal keys.
  bool Whole() const { return mWhole; }
  // The leading bits the prefix uses; the others are zero.
  int32_t Used_Bits() const { return mUsedBits; }
  // The leading keys that equal prefixes show to be equal: those in it whole.
  int32_t Equal_Keys() const {
    int32_t n = 0;
    while (n < int32_t(mCols.size()) && mCols[size_t(n)].mWhole) ++n;
    return n;
  }
  uint64_t Of(int32_t aRec) const {
    uint64_t out = 0;
    for (const Col &c : mCols) {
      const int32_t *at = mKeys.mOffset.data() + 2 * (size_t(aRec) * size_t(mKeys.mNumKeys) + size_t(c.mKey));
      const uint8_t *p = mKeys.mBytes.data() + at[0];
      int32_t len = at[1];
      uint64_t bits = 0;
      if (c.mWidth == 0) continue;   // a key every record shares
      if (!c.mText) {
        bits = uint64_t(int64_t{Long_Key(len ? p : nullptr, len)} - c.mLow);
      } else {
        for (int32_t i = 0; i < c.mWidth / c.mCharBits; ++i) {
          int32_t ch = c.mSkip + i;
          UniChar u = 0;
          if (2 * ch + 2 <= len) std::memcpy(&u, p + 2 * ch, 2);
          const int64_t at = c.mPlaces ? Os_Text_Place(u) : u;
          bits = (bits << c.mCharBits) | (2 * ch + 2 <= len ? uint64_t(at - c.mLow + 1) : 0);
        }
      }
      if (mKeys.mCols[size_t(c.mKey)].SortDir == 2) bits = ~bits;
      if (c.mWidth < 64) bits &= (uint64_t(1) << c.mWidth) - 1;
      out |= bits << (64 - c.mStart - c.mWidth);
    }
    return out;
  }

 private:
  struct Col {
    int32_t mKey, mStart, mWidth;
    bool mText;
    bool mWhole;       // every record's value is in the prefix whole
    int32_t mSkip;     // a text's characters left out, shared by every record
    int64_t mLow;      // a number's smallest value, a text's smallest character after those
    int32_t mCharBits; // the bits of a text's character
    bool mPlaces;      // a text's characters go in by their places in the system's order
  };
  const uint8_t *Key_At(int32_t aRec, int32_t aKey, int32_t *aLen) const {
    const int32_t *at = mKeys.mOffset.data() + 2 * (size_t(aRec) * size_t(mKeys.mNumKeys) + size_t(aKey));
    *aLen = at[1];
    return mKeys.mBytes.data() + at[0];
  }
  // Text key aKey in the bits left: its characters past the shared ones,
  // as many as fit; a width of 0 when not one fits. Where the system orders
  // texts by language, the characters go in by their places in its order
  // (case is not among them, so equal prefixes are left to the keys), and
  // only when every character of every value has one.
  Col Text_Col(int32_t aKey, int32_t aRecs) const {
    Col c{aKey, mUsedBits, 0, true, false, Shared_Chars(aKey, aRecs), 0, 1, !Texts_By_Code()};
    int32_t low = 0x10000, high = 0, longest = 0;
    for (int32_t r = 0; r < aRecs; ++r) {
      int32_t len = 0;
      const uint8_t *p = Key_At(r, aKey, &len);
      longest = std::max(longest, len / 2 - c.mSkip);
      for (int32_t ch = c.mPlaces ? 0 : c.mSkip; 2 * ch + 2 <= len; ++ch) {
        UniChar u;
        std::memcpy(&u, p + 2 * ch, 2);
        const int32_t at = c.mPlaces ? Os_Text_Place(u) : u;
        if (at == 0) return c;
        if (ch < c.mSkip) continue;
        low = std::min(low, at);
        high = std::max(high, at);
      }
    }
    c.mLow = low <= high ? low : 0;
    for (uint32_t span = uint32_t(low <= high ? high - low + 1 : 1); span >> (c.mCharBits - 1) > 1; ) ++c.mCharBits;
    const int32_t fit = (64 - mUsedBits) / c.mCharBits;
    const int32_t chars = std::min(fit, std::max(longest, 1));
    c.mWidth = chars * c.mCharBits;
    c.mWhole = longest <= chars && !c.mPlaces;
    return c;
  }
  // The bits the distances of key aKey from its smallest value need (0 when
  // every record has the same); the smallest value in aLow.
  int32_t Long_Width(int32_t aKey, int32_t aRecs, int64_t *aLow) const {
    int64_t low = 0, high = 0;
    for (int32_t r = 0; r < aRecs; ++r) {
      int32_t len = 0;
      const uint8_t *p = Key_At(r, aKey, &len);
      int64_t v = Long_Key(len ? p : nullptr, len);
      if (r == 0 || v < low) low = v;
      if (r == 0 || v > high) high = v;
    }
    *aLow = low;
    int32_t width = 0;
    for (uint64_t span = uint64_t(high - low); span; span >>= 1) ++width;
    return width;
  }
  // The characters at the start of key aKey that all records share.
  int32_t Shared_Chars(int32_t aKey, int32_t aRecs) const {
    const uint8_t *first = nullptr;
    int32_t shared = 0;
    for (int32_t r = 0; r < aRecs; ++r) {
      const int32_t *at = mKeys.mOffset.data() + 2 * (size_t(r) * size_t(mKeys.mNumKeys) + size_t(aKey));
      const uint8_t *p = mKeys.mBytes.data() + at[0];
      int32_t chars = at[1] / 2;
      if (r == 0) {
        first = p;
        shared = chars;
        continue;
      }
      if (chars < shared) shared = chars;
      int32_t i = 0;
      while (i < shared && std::memcmp(p + 2 * i, first + 2 * i, 2) == 0) ++i;
      shared = i;
      if (shared == 0) break;
    }
    return shared;
  }

  const cKeyTable &mKeys;
  std::vector<Col> mCols;
  int32_t mUsedBits = 0;
  bool mWhole = false;
};

struct PrefixEntry {
  uint64_t mPrefix;
  int32_t mRec;
};

// Entries given in record order put in the order of their prefixes, those
// of equal prefixes staying in record order: a radix sort, 8 bits a pass
// from the lowest of the aUsedBits leading ones, passes in which every
// entry has the same digit skipped. Far fewer steps than comparing.
void Sort_By_Prefix(std::vector<PrefixEntry> *aOrder, int32_t aUsedBits) {
  const size_t n = aOrder->size();
  const int32_t passes = (aUsedBits + 7) / 8;
  std::vector<PrefixEntry> other(n);
  for (int32_t p = 0; p < passes; ++p) {
    const int32_t shift = 64 - 8 * passes + 8 * p;
    size_t count[257] = {};
    for (const PrefixEntry &e : *aOrder) ++count[((e.mPrefix >> shift) & 0xFF) + 1];
    if (count[((aOrder->front().mPrefix >> shift) & 0xFF) + 1] == n) continue;
    for (int d = 1; d <= 256; ++d) count[d] += count[d - 1];
    for (const PrefixEntry &e : *aOrder) other[count[(e.mPrefix >> shift) & 0xFF]++] = e;
    aOrder->swap(other);
  }
}

// Counts of placed records by key rank, summed by prefixes.
class cRankCounts {
 public:
  explicit cRankCounts(int32_t aRanks) : mTree(size_t(aRanks) + 1, 0) {}
  void Add(int32_t aRank) {
    for (size_t i = size_t(aRank); i < mTree.size(); i += i & (~i + 1)) ++mTree[i];
  }
  int32_t Below(int32_t aRank) const {   // placed records of ranks 1..aRank-1
    int32_t n = 0;
    for (size_t i = size_t(aRank - 1); i > 0; i -= i & (~i + 1)) n += mTree[i];
    return n;
  }

 private:
  std::vector<int32_t> mTree;
};

// Free slots of a run counted by prefixes, all free at first; the k-th
// free one is found by halving steps and then taken.
class cFreeSlots {
 public:
  void Reset(int32_t aSlots) {
    mTree.resize(size_t(aSlots) + 1);
    for (int32_t i = 1; i <= aSlots; ++i) mTree[size_t(i)] = i & -i;   // one free slot each
    mTop = 1;
    while (mTop * 2 <= aSlots) mTop *= 2;
  }
  int32_t Take(int32_t aK) {   // the aK-th (from 1) free slot, from 1
    const int32_t slots = int32_t(mTree.size()) - 1;
    int32_t at = 0;
    for (int32_t step = mTop; step > 0; step /= 2) {
      if (at + step <= slots && mTree[size_t(at + step)] < aK) {
        at += step;
        aK -= mTree[size_t(at)];
      }
    }
    ++at;
    for (int32_t i = at; i <= slots; i += i & -i) --mTree[size_t(i)];
    return at;
  }

 private:
  std::vector<int32_t> mTree;
  int32_t mTop = 1;
};

}  // namespace

int32_t IMGen_Rule_Pos(int32_t aPlaced, int32_t aBelow, int32_t aEqual) {
  int32_t lo = 1, hi = aPlaced;
  while (lo <= hi) {
    int32_t mid = lo + (hi - lo) / 2;
    if (mid <= aBelow) lo = mid + 1;
    else if (mid > aBelow + aEqual) hi = mid - 1;
    else return mid;
  }
  return lo;
}

// Inserting each record of a run at the rule's place shifts the run's tail
// every time: quick while the run is short, quadratic in a long one. In a
// run longer than kShiftedRun the places are kept instead and resolved from
// the last record back: the last one inserted keeps the place it was given,
// and each earlier one ends in the free slot its place counts to once the
// later ones are out of the way.
void IMGen_Place_Runs(const std::vector<int32_t> &aRank, int32_t aRanks, std::vector<int32_t> *aOut) {
  constexpr int32_t kShiftedRun = 2048;   // about where a run costs as much either way
  const int32_t n = int32_t(aRank.size());
  std::vector<int32_t> slots(static_cast<size_t>(n), 0), at;
  std::vector<int32_t> start(size_t(aRanks) + 2, 0), filled(size_t(aRanks) + 1, 0);
  for (int32_t i = 0; i < n; ++i) ++start[size_t(aRank[size_t(i)]) + 1];
  int32_t longest = 0;
  for (int32_t r = 1; r <= aRanks + 1; ++r) {
    longest = std::max(longest, start[size_t(r)]);
    start[size_t(r)] += start[size_t(r - 1)];
  }
  if (longest > kShiftedRun) at.resize(size_t(n));
  cRankCounts counts(aRanks);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t r = aRank[size_t(i)];
    const int32_t size = start[size_t(r) + 1] - start[size_t(r)];
    int32_t *run = slots.data() + start[size_t(r)];
    counts.Add(r);
    if (size == 1) {
      run[0] = i;
      continue;
    }
    const int32_t below = counts.Below(r), len = filled[size_t(r)]++;
    const int32_t place = IMGen_Rule_Pos(i, below, len) - below - 1;
    if (size > kShiftedRun) {
      at[size_t(i)] = place;
      run[len] = i;   // in the order inserted, for now
      continue;
    }
    std::memmove(run + place + 1, run + place, sizeof(int32_t) * size_t(len - place));
    run[place] = i;
  }
  if (longest > kShiftedRun) {
    std::vector<int32_t> inserted;
    inserted.reserve(size_t(longest));
    cFreeSlots freeSlots;
    for (int32_t r = 1; r <= aRanks; ++r) {
      const int32_t size = start[size_t(r) + 1] - start[size_t(r)];
      if (size <= kShiftedRun) continue;
      int32_t *run = slots.data() + start[size_t(r)];
      inserted.assign(run, run + size);
      freeSlots.Reset(size);
      for (int32_t k = size - 1; k >= 0; --k) {
        const int32_t rec = inserted[size_t(k)];
        run[freeSlots.Take(at[size_t(rec)] + 1) - 1] = rec;
      }
    }
  }
  *aOut = std::move(slots);
}

bool IMGen_Place_Sorted(DBSort *aSort, const std::vector<uint16_t> &aRecs, std::vector<int32_t> *aOut) {
  cKeyTable keys;
  if (!Read_Keys(aSort, aRecs, &keys)) return false;
  int32_t n = int32_t(aRecs.size());
  // Ranked by the prefixes first; the keys are compared only where they tie.
  cKeyPrefix prefix(keys, n);
  using Entry = PrefixEntry;
  std::vector<Entry> order(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) order[size_t(i)] = Entry{prefix.Of(i), i};
  const bool whole = prefix.Whole();
  const int32_t equal = prefix.Equal_Keys();
  auto tie = [&](const Entry &a, const Entry &b) { return whole ? 0 : keys.Compare(a.mRec, b.mRec, equal); };
  // By prefix, then within a run of equal prefixes by the keys and the record.
  if (n > 1) Sort_By_Prefix(&order, prefix.Used_Bits());
  for (int32_t i = 0; !whole && i < n;) {
    int32_t end = i + 1;
    while (end < n && order[size_t(end)].mPrefix == order[size_t(i)].mPrefix) ++end;
    if (end - i > 1)
      std::sort(order.begin() + i, order.begin() + end, [&](const Entry &a, const Entry &b) {
        int c = tie(a, b);
        return c < 0 || (c == 0 && a.mRec < b.mRec);
      });
    i = end;
  }
  std::vector<int32_t> rank(size_t(n), 0);
  int32_t ranks = 0;
  for (int32_t i = 0; i < n; ++i) {
    const Entry &e = order[size_t(i)];
    if (i == 0 || order[size_t(i - 1)].mPrefix != e.mPrefix || tie(order[size_t(i - 1)], e) != 0) ++ranks;
    rank[size_t(e.mRec)] = ranks;
  }
  if (ranks == n) {   // no two keys equal: the rule gives the key order
    std::vector<int32_t> slots(static_cast<size_t>(n), 0);
    for (int32_t i = 0; i < n; ++i) slots[size_t(i)] = order[size_t(i)].mRec;
    *aOut = std::move(slots);
    return true;
  }
  IMGen_Place_Runs(rank, ranks, aOut);
  return true;
}
