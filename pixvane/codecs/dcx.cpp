// DCX reading and writing.
//
// The table ends at its first 0 entry, and also where the first page
// begins, so a full table followed directly by its pages still ends; an
// entry that points into the table ends it too. Each page's data end where
// the next page in the file begins (or at the end of the file), which is
// where an 8-bit page keeps its colours.
#include "dcx.h"

#include <cstring>

#include "imgerr.h"
#include "imgin.h"
#include "pcx.h"

namespace {

constexpr uint32_t Dcx_Magic = 987654321;
constexpr int Dcx_Max_Pages = 1023;
constexpr int Dcx_Slots = 100;                  // entries of the table the writer makes
constexpr int Dcx_Hdr_Size = 4 + 4 * Dcx_Slots;   // 404 bytes
constexpr int32_t Dcx_Copy_Piece = 4000;

struct DcxTable {
  int32_t mCount = 0;
  uint32_t mOff[Dcx_Max_Pages] = {};
};

// The table of the DCX at aBase; ImgErr_Invalid when the identifier is not
// there.
int32_t Dcx_Read_Table(ImgFd aFd, int64_t aBase, DcxTable *aT) {
  uint8_t b[4 + 4 * Dcx_Max_Pages];
  if (img_seek(aFd, aBase, 0) != aBase) return ImgErr_Open;
  ByteRdr r(b, size_t(Img_Read_Upto(aFd, b, int32_t(sizeof b))));
  if (r.Get_U32() != Dcx_Magic || r.Failed()) return ImgErr_Invalid;
  uint64_t first = UINT64_MAX;
  for (int32_t i = 0; i < Dcx_Max_Pages; ++i) {
    uint64_t at = uint64_t(aBase) + 4 + 4 * uint64_t(i);
    uint32_t off = r.Get_U32();
    if (r.Failed() || off == 0 || at >= first || off < at + 4) break;
    if (off < first) first = off;
    aT->mOff[aT->mCount++] = off;
  }
  return 0;
}

// Where page k's data end: the next page in the file, or the input's end.
int64_t Dcx_Page_End(const DcxTable &aT, int32_t aK, ImgFd aFd) {
  uint32_t at = aT.mOff[aK], end = 0;
  for (int32_t i = 0; i < aT.mCount; ++i)
    if (aT.mOff[i] > at && (end == 0 || aT.mOff[i] < end)) end = aT.mOff[i];
  return end ? int64_t(end) : Img_Stream_Length(aFd);
}

}  // namespace

int32_t img_read_dcx(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  bool paged = aStart < 0;
  int32_t page = paged ? aStart & 0xFFFF : 0;
  int64_t base = paged ? 0 : aStart;
  DcxTable t;
  int32_t r = Dcx_Read_Table(aFd, base, &t);
  if (r < 0) return r;
  if (page >= t.mCount) return ImgErr_No_Page;
  return Pcx_Read_Image(t.mOff[page], Dcx_Page_End(t, page, aFd), aRow, aCtx, aHdr, aFd);
}

int32_t img_dcx_pages(ImgFd aFd) {
  DcxTable t;
  return Dcx_Read_Table(aFd, 0, &t) == 0 && t.mCount > 0 ? t.mCount : 1;
}

// ---- writer -----------------------------------------------------------------

namespace {

// Where the new page goes: behind a new table at aP0, or at the end of the
// existing DCX there. For an existing DCX, *aEntryAt is the table's first
// free slot, which takes the page's offset only once the page is written
// (so a page that fails leaves the table as it was); else -1.
int64_t Dcx_Place_Page(ImgFd aFd, int64_t aP0, int64_t *aEntryAt) {
  *aEntryAt = -1;
  uint8_t b[Dcx_Hdr_Size] = {};
  int64_t size = img_file_size(aFd);
  // A DCX of another writer may be shorter than the table this one makes
  // (a short table and small pages); it still takes the page, within the
  // bytes it has.
  int32_t have = 0;
  if (size >= aP0 + 4 && img_seek(aFd, aP0, 0) == aP0)
    have = Img_Read_Upto(aFd, b, int32_t(size - aP0 < Dcx_Hdr_Size ? size - aP0 : Dcx_Hdr_Size));
  if (have < 0) return ImgErr_Read;
  bool existing = have >= 4 && Bytes_Get_U32(b, Byte_Little) == Dcx_Magic;
  if (!existing) {
    uint8_t fresh[Dcx_Hdr_Size] = {};
    int64_t page = aP0 + Dcx_Hdr_Size;
    if (page > INT64_C(0xFFFFFFFF)) return ImgErr_Invalid;
    Bytes_Put_U32(fresh, Dcx_Magic, Byte_Little);
    Bytes_Put_U32(fresh + 4, uint32_t(page), Byte_Little);
    if (img_seek(aFd, aP0, 0) != aP0) return ImgErr_Write;
    int32_t r = Img_Write_All(aFd, fresh, Dcx_Hdr_Size);
    return r < 0 ? r : page;
  }
  // The slots in use end at a 0 entry or where the first page begins.
  uint64_t first = UINT64_MAX;
  for (int32_t i = 0; i < Dcx_Slots && 8 + 4 * i <= have; ++i) {
    int64_t at = aP0 + 4 + 4 * int64_t(i);
    uint32_t off = Bytes_Get_U32(b + 4 + 4 * i, Byte_Little);
    if (uint64_t(at) >= first) break;
    if (off != 0) {
      if (off < first) first = off;
      continue;
    }
    if (size > INT64_C(0xFFFFFFFF)) return ImgErr_Invalid;
    *aEntryAt = at;
    return size;
  }
  return ImgErr_No_Page;   // every slot holds a page
}

// The page's offset into its table slot; the output is left at its end.
int32_t Dcx_Enter_Page(ImgFd aFd, int64_t aEntryAt, int64_t aPage) {
  int64_t end = img_seek(aFd, 0, 1);
  uint8_t e[4];
  Bytes_Put_U32(e, uint32_t(aPage), Byte_Little);
  if (end < 0 || img_seek(aFd, aEntryAt, 0) != aEntryAt || Img_Write_All(aFd, e, 4) < 0) return ImgErr_Write;
  return img_seek(aFd, end, 0) == end ? 0 : ImgErr_Write;
}

// Copies the temporary file from its start to the output's position.
int32_t Dcx_Copy_Page(ImgFd aTemp, ImgFd aFd) {
  uint8_t buf[Dcx_Copy_Piece];
  if (img_seek(aTemp, 0, 0) != 0) return ImgErr_Read;
  for (;;) {
    int32_t n = img_read(aTemp, buf, Dcx_Copy_Piece);
    if (n < 0) return ImgErr_Read;
    if (n == 0) return 0;
    int32_t r = Img_Write_All(aFd, buf, n);
    if (r < 0) return r;
  }
}

}  // namespace

int32_t img_write_dcx(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  char name[Img_Temp_Name_Size];
  ImgFd temp = img_open_temp(name, 0);
  if (temp == Img_No_Fd) return ImgErr_Create;
  int64_t p0 = img_seek(aFd, 0, 1);
  int32_t r = img_write_pcx(temp, aHdr, aSrc, aCtx);
  int64_t entryAt = -1;
  int64_t page = r < 0 ? r : p0 < 0 ? int64_t(ImgErr_Write) : Dcx_Place_Page(aFd, p0, &entryAt);
  if (page < 0) r = int32_t(page);
  else if (img_seek(aFd, page, 0) != page) r = ImgErr_Write;
  else r = Dcx_Copy_Page(temp, aFd);
  if (r == 0 && entryAt >= 0) r = Dcx_Enter_Page(aFd, entryAt, page);
  img_close(temp);
  Img_Get_File_Ops()->mDelete(name);
  return r;
}
