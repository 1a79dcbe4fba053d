// The string value cStr and the raw character functions beneath it.
//
// A cStr either owns a heap block of 2-byte characters (1-byte text given to
// it is converted through the system code page) or refers, read-only and
// without copying, to text held elsewhere (a block + offset, or a direct
// pointer) in 1- or 2-byte characters; referenced text must outlive the
// string. Editing operations do nothing on a referencing string; any
// assignment drops the reference and makes the string an owner again.
// The text is never 0-terminated inside the string. Positions count from 0;
// a closing position is inclusive and clipped, so 0x7FFFFFFF means "to the
// end"; an insertion beyond the end appends.
//
// Comparisons and searches look only at the first 255 characters of each
// text. Copies out never write past the size the caller gives (the
// terminating forms need one more slot, as documented per operation). The
// stream form is a 16-bit version 1 and a length-prefixed block of 2-byte
// characters; reading a hostile stream fails with the buffer's error and
// leaves the string as it was.
//
// Memory is not reported: when the heap refuses, the string ends empty (or
// unchanged for edits) rather than half-made.
#pragma once

#include "mem.h"
#include "qtypes.h"
#include "wtext.h"

class cRWBf;

constexpr int32_t Str_End = 0x7FFFFFFF;   // "to the end" / "append"
constexpr int32_t Str_Cmp_Max = 255;      // characters that comparisons look at

class cStr {
 public:
  Hdl mText = nullptr;           // owned: own block; referencing: the block holding the text
  int32_t mOffset = 0;           // referencing: byte offset in mText
  const void *mPtr = nullptr;    // referencing: text in no block
  int32_t mBytes = 0;            // bytes of text
  int32_t mLen = 0;              // characters of text
  uint8_t mWidth = 2;            // 0 = 1-byte characters, else 2-byte
  uint8_t mOwner = 1;            // 1 = owns mText

  cStr() = default;
  explicit cStr(const char *aText) { Str_Init_CStr(aText); }
  explicit cStr(const UniChar *aText) { Str_Init_WStr(aText); }
  ~cStr() { Str_Disp(); }
  cStr(const cStr &) = delete;
  cStr &operator=(const cStr &) = delete;

  // ---- construction --------------------------------------------------------
  void Str_Init();
  void Str_Init_CStr(const char *aText);
  void Str_Init_WStr(const UniChar *aText);
  void Str_Init_Str(const cStr *aSource);
  void Str_Init_Data(Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aBytes);
  void Str_Init_Data_Width(Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aBytes,
                           uint8_t aWidth);
  void Str_Disp();

  // ---- core storage ----------------------------------------------------------
  cStr *Str_Set_Data(Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aBytes, uint8_t aWidth);
  cStr *Str_Ref_Data(uint8_t aWidth, Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aBytes);
  cStr *Str_Ref_Str(const cStr *aSource);
  // Exchanges the two strings' contents; allocates nothing.
  void Str_Exchange(cStr *aOther);
  int32_t Str_Get_Data(Hdl *aBlock, int32_t *aOffset, const void **aPtr, int32_t *aBytes) const;
  const void *Str_Text_Ptr() const;
  int32_t Str_Char_Size() const { return mWidth ? 2 : 1; }
  bool Str_Is_Empty() const { return mLen <= 0; }

  // ---- assignment ------------------------------------------------------------
  cStr *Str_Set(const cStr *aSource);
  cStr *Str_Set_CStr(const char *aText);
  cStr *Str_Set_WStr(const UniChar *aText);
  cStr *Str_Clear();
  cStr *Str_Set_Bytes(const char *aText, int32_t aCount);
  cStr *Str_Set_WChars(const UniChar *aText, int32_t aCount);
  cStr *Str_Set_ANSI(const char *aText, int32_t aBytes = -1);   // -1: 0-terminated
  cStr *Str_Set_ANSI_N(const char *aText, int32_t aBytes);
  cStr *Str_Set_PStr(const uint8_t *aPStr);
  cStr *Str_Set_Text_BOM(Hdl aBlock, int32_t aOffset, void *aPtr, int32_t aBytes, bool aCopy);

  // ---- editing (owned strings only) ------------------------------------------
  cStr *Str_Insert(const cStr *aSource, int32_t aPos);
  cStr *Str_Append(const cStr *aSource) { return Str_Insert(aSource, Str_End); }
  cStr *Str_Append_CStr(const char *aText);
  cStr *Str_Append_WStr(const UniChar *aText);
  cStr *Str_Append_Long(int32_t n);
  cStr *Str_Insert_Char(int32_t aPos, UniChar aChar);
  cStr *Str_Insert_CRLF(int32_t aPos);
  cStr *Str_Delete(int32_t aFrom, int32_t aTo);
  cStr *Str_Get_Substr(cStr *aDest, int32_t aFrom, int32_t aTo) const;
  cStr *Str_Set_Char(int32_t aPos, UniChar aChar);
  UniChar Str_Get_Char(int32_t aPos) const;
  bool Str_Is_Digit_At(int32_t aPos) const;
  cStr *Str_Trim_Char(UniChar aChar);
  bool Str_Cut_At_Char(UniChar aChar, bool aLast, bool aWithChar);
  cStr *Str_Insert_At_Char(const cStr *aSource, UniChar aChar, bool aLast, bool aReplace,
                           bool aBlank);
  cStr *Str_Bracket();
  int32_t Str_Tail_From_Char(UniChar aChar, cStr *aDest) const;
  int32_t Str_Tail_From_Last_Char(UniChar aChar, cStr *aDest) const;
  int32_t Str_Tail_From_Str(const cStr *aOther, cStr *aDest) const;
  int32_t Str_Tail_From_Str_NoCase(const cStr *aOther, cStr *aDest) const;

  // ---- comparison and search (first 255 characters) --------------------------
  int Str_Cmp(const cStr *aOther) const;
  int Str_Cmp_CStr(const char *aText) const;
  int Str_Cmp_WStr(const UniChar *aText) const;
  int Str_CmpN(const cStr *aOther, int32_t n) const;
  int Str_CmpN_CStr(const char *aText, int32_t n) const;
  int Str_CmpN_WStr(const UniChar *aText, int32_t n) const;
  int Str_Cmp_NoCase(const cStr *aOther) const;
  int Str_Cmp_NoCase_CStr(const char *aText) const;
  int Str_Cmp_NoCase_WStr(const UniChar *aText) const;
  int Str_CmpN_NoCase(const cStr *aOther, int32_t n) const;
  int Str_CmpN_NoCase_CStr(const char *aText, int32_t n) const;
  int Str_CmpN_NoCase_WStr(const UniChar *aText, int32_t n) const;
  int32_t Str_Find_Char(UniChar aChar) const;
  int32_t Str_Find_Last_Char(UniChar aChar) const;
  int32_t Str_Find_Str(const cStr *aOther) const;
  int32_t Str_Find_Str_NoCase(const cStr *aOther) const;
  int Str_Compare_Locale(const cStr *aOther, bool aIgnoreCase) const;   // whole texts
  // Every character of both texts the same (the comparisons above look at
  // a text's first 255 characters only).
  bool Str_Is_Same(const cStr &aOther) const;

  // ---- conversions out ---------------------------------------------------------
  // aBuf holds aSize + 1 slots when aTerminate is set.
  int32_t Str_Copy_To_Bytes(char *aBuf, int32_t aSize, bool aTerminate) const;
  int32_t Str_Copy_To_Wide(UniChar *aBuf, int32_t aSize, bool aTerminate) const;
  // The text in aBlock resized (or a new block), not terminated; null when the
  // heap refuses, aBlock then left as it was.
  Hdl Str_To_Wide_Block(Hdl aBlock) const;
  Hdl Str_To_Byte_Block(Hdl aBlock) const;
  // aSize is the buffer's whole size in bytes, terminator included.
  int32_t Str_To_ANSI(char *aBuf, int32_t aSize) const;
  // Length byte (at most 255) then the bytes; aBuf holds min(aSize, 255) + 1 bytes.
  int32_t Str_To_PStr(uint8_t *aBuf, int32_t aSize) const;
  // 16-bit count then the characters; aBuf holds aSize + 1 characters.
  int32_t Str_To_Counted_WStr(UniChar *aBuf, int32_t aSize) const;

  // ---- numbers -------------------------------------------------------------------
  cStr *Str_Set_Short(int16_t n);
  cStr *Str_Set_UShort(uint16_t n);
  cStr *Str_Set_Long(int32_t n);
  cStr *Str_Set_Double(double x, int32_t aDecimals);
  cStr *Str_Set_Bool(bool b);
  int16_t Str_Get_Short() const;
  uint16_t Str_Get_UShort() const;
  int32_t Str_Get_Long() const;
  double Str_Get_Double() const;
  cStr *Str_Set_DTyp_Val(int16_t aType, Hdl aBlock, int32_t aOffset, const void *aPtr,
                         int32_t aBytes);

  // ---- stream ----------------------------------------------------------------------
  ErrCd Str_PutTo_RWBf(cRWBf *aBuf) const;
  ErrCd Str_GetFrom_RWBf(cRWBf *aBuf);
  // The older form: a length-prefixed block of 8-bit text, taken up to its
  // first 0 byte (the terminator the writers stored).
  ErrCd Str_GetFrom_CBlock(cRWBf *aBuf);
  cStr *Str_Swap_Chars();

  // ---- resources (program first, then the resource libraries); the clipboard
  // through the operations the graphics layer installs (Str_Install_Scrap),
  // answering "not found" without them ----
  bool Str_Get_ResStr(int16_t aList, int16_t aItem);
  bool Str_Get_StrList_Item(int16_t aKind, int16_t aResID, int32_t aIndex);
  static bool Str_Scrap_Has_Text();
  bool Str_Put_Scrap();
  bool Str_Get_Scrap();
  bool Str_CR_To_CRLF();   // true when an LF was added
  cStr *Str_CRLF_To_CR();

  // ---- diagnostics ---------------------------------------------------------------------
  void Str_Trace() const;
  void Str_Set_Test_Value(int32_t aUnused);

 private:
  const uint8_t *Bytes() const;
  UniChar *Own_Chars() const { return reinterpret_cast<UniChar *>(mText); }
  bool Own_Resize(int64_t aLen);
};

// ---- raw character functions (arrays of n characters) ----------------------------------
// The copying ones copy min(n, size) characters and answer the count.
int32_t WChars_From_Bytes(UniChar *aOut, int32_t aSize, const char *aIn, int32_t n);
int32_t Bytes_From_WChars(char *aOut, int32_t aSize, const UniChar *aIn, int32_t n);
int32_t WChars_Copy(UniChar *aOut, int32_t aSize, const UniChar *aIn, int32_t n);
// Through the system code page, 0-terminated inside aSize; the count includes the 0.
int32_t WStr_To_ANSI(char *aOut, int32_t aSize, const UniChar *aIn, int32_t n);
int32_t ANSI_To_WStr(UniChar *aOut, int32_t aSize, const char *aIn, int32_t n);
// 0-terminated text; CStr_Copy copies at most aSize - 1 bytes and terminates.
int32_t CStr_Copy(char *aOut, int32_t aSize, const char *aIn);
int32_t CStr_Len(const char *aText);
void WChars_Swap(void *aChars, int32_t n);
bool Char_Is_Digit(UniChar c);
bool Char_Is_Letter(UniChar c);
bool Char_Is_WordChar(UniChar c);
bool Char_Is_NameChar(UniChar c);

// Locale comparison of two 2-byte texts (lengths in bytes): -1, 0 or 1; two
// empty texts are equal. Text_Equal is its negation as a truth value.
int Text_Compare(const UniChar *a, int32_t aBytes, const UniChar *b, int32_t bBytes,
                 bool aIgnoreCase);
bool Text_Equal(const UniChar *a, int32_t aBytes, const UniChar *b, int32_t bBytes,
                bool aIgnoreCase);
// Finds the needle in the text (byte lengths): mode 1 only at the end, 2 only
// at the start, else anywhere; the offset given back is in bytes.
bool Text_Search(const UniChar *aNeedle, int32_t aNeedleBytes, const UniChar *aText,
                 int32_t aTextBytes, int16_t aMode, bool aIgnoreCase, int32_t *aOffset);

// The clipboard's text for cStr: whether it holds text, putting a text in
// place of what it holds (false on any failure) and getting it (false when
// it holds none). Line ends are the program's CR inside, CR LF outside.
struct StrScrapOps {
  bool (*mHas_Text)();
  bool (*mPut)(const cStr &aText);
  bool (*mGet)(cStr *aOut);
};
void Str_Install_Scrap(const StrScrapOps &aOps);
