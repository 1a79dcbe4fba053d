// Document passwords: the record, its stored layouts and the decisions on
// opening and on setting a password.
#include "password.h"

#include <cstring>

#include "bug.h"
#include "bytes.h"
#include "rwbf.h"
#include "strlist.h"
#include "uapp.h"
#include "watch.h"

namespace {
PasswordAskProc gAsk = nullptr;
void *gAskCtx = nullptr;

// Each character scrambled or unscrambled in place.
void Password_Map_Chars(cStr *aStr, UniChar (*aMap)(UniChar)) {
  for (int32_t i = 0; i < aStr->mLen; ++i) aStr->Str_Set_Char(i, aMap(aStr->Str_Get_Char(i)));
}

uint8_t Rotate_Right_3(uint8_t b) { return static_cast<uint8_t>((b >> 3) | (b << 5)); }
}  // namespace

// ---- the record --------------------------------------------------------------------

// A holder (the modeless Set File Password) lets go while the record is
// still whole.
void cPassword::Obj_Dispose() {
  Watch_Tell(this, 0, WatchEvt_Gone);
  mPassword.Str_Clear();
  cObj::Obj_Dispose();
}

ErrCd cPassword::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  mVersion = Password_Version;
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_ULong(mVersion);
  if (!err) err = aBuf->RWBf_Put_Short(mAccess);
  if (!err) {
    Password_Map_Chars(&mPassword, Password_Scramble_Char);
    err = mPassword.Str_PutTo_RWBf(aBuf);
    Password_Map_Chars(&mPassword, Password_Unscramble_Char);
  }
  return mErr = err;
}

ErrCd cPassword::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_ULong(&mVersion);
  if (!err) err = aBuf->RWBf_Get_Short(&mAccess);
  if (!err) err = mPassword.Str_GetFrom_RWBf(aBuf);
  if (!err) Password_Map_Chars(&mPassword, Password_Unscramble_Char);
  return mErr = err;
}

cPassword *Password_New() { return static_cast<cPassword *>(Obj_Finish_New(new cPassword)); }

void Password_Dispose(cPassword *aRec) { Disp_Obj(aRec); }

void Password_Clear(cPassword *aRec) {
  if (!aRec) return;
  aRec->mAccess = PwAccess_None;
  aRec->mPassword.Str_Clear();
}

bool Password_Is_Empty(const cPassword *aRec) { return !aRec || aRec->mPassword.Str_Is_Empty(); }

// The whole text, character by character: a long password must match to its end.
bool Password_Matches(const cPassword *aRec, const cStr *aText) {
  if (!aRec || !aText || aRec->mPassword.mLen != aText->mLen) return false;
  for (int32_t i = 0; i < aText->mLen; ++i)
    if (aRec->mPassword.Str_Get_Char(i) != aText->Str_Get_Char(i)) return false;
  return true;
}

// An access rule the program does not know is taken as the strictest.
bool Password_Needs_No_Check(const cPassword *aRec, bool aOpenedReadOnly) {
  if (!aRec) return true;
  if (aRec->mAccess == PwAccess_ReadWrite) return true;
  if (aRec->mAccess == PwAccess_ReadOnly) return aOpenedReadOnly;
  return false;
}

bool Password_Text_Storable(const cStr *aText) {
  for (int32_t i = 0; aText && i < aText->mLen; ++i) {
    UniChar c = aText->Str_Get_Char(i);
    if (c < 1 || c > 0xFF) return false;
  }
  return true;
}

UniChar Password_Scramble_Char(UniChar c) {
  for (int i = 0; i < 3; ++i) c = static_cast<UniChar>(((c << 1) & 0xFFFF) | ((c & 0x80) >> 7));
  return c;
}

UniChar Password_Unscramble_Char(UniChar c) {
  for (int i = 0; i < 3; ++i) c = static_cast<UniChar>(((c >> 1) & 0x7F) | ((c & 1) << 7));
  return c;
}

// ---- blocks ------------------------------------------------------------------------------

Hdl Password_To_Block(cPassword *aRec, int32_t *aLen) {
  *aLen = 0;
  if (!aRec) return nullptr;
  cMemRWBf *buf = MemRWBf_Make(512, true);
  if (!buf) return nullptr;
  Hdl out = nullptr;
  if (aRec->Obj_PutTo_RWBf(buf) == 0) out = Hdl_New_From_Ptr(buf->mData, buf->mEnd);
  if (out) *aLen = buf->mEnd;
  Disp_Obj(buf);
  return out;
}

cPassword *Password_From_Block(const cRWBf *aParent, const uint8_t *aData, int32_t aLen) {
  if (!aData || aLen < 1) return nullptr;
  cMemRWBf *buf = aParent ? MemRWBf_Make_Reader_Of(aParent, aData, aLen) : MemRWBf_Make_Reader(aData, aLen);
  if (!buf) return nullptr;
  cPassword *rec = static_cast<cPassword *>(buf->RWBf_Get_Obj(new cPassword));
  Disp_Obj(buf);
  return rec;
}

cPassword *Password_Copy(cPassword *aRec, cPassword *aTarget) {
  if (!aRec || !aTarget) {
    Obj_Free_Storage(aTarget);
    return nullptr;
  }
  return static_cast<cPassword *>(Obj_Copy_Via_Stream(aRec, aTarget));
}

// The text stops at its 0 byte or after its 20 bytes, whichever comes first.
cPassword *Password_From_Old_Block(const uint8_t *aData, int32_t aLen, bool aSwapped) {
  if (!aData || aLen < 2 + Password_Old_Text) return nullptr;
  ByteRdr rdr(aData, static_cast<size_t>(aLen), aSwapped ? Byte_Big : Byte_Little);
  int16_t access = rdr.Get_I16();
  UniChar text[Password_Old_Text];
  int32_t n = 0;
  for (; n < Password_Old_Text; ++n) {
    uint8_t b = rdr.Get_U8();
    if (b == 0) break;
    text[n] = Rotate_Right_3(b);
  }
  cPassword *rec = Password_New();
  if (!rec) return nullptr;
  rec->mAccess = access;
  rec->mPassword.Str_Set_WChars(text, n);
  if (rec->mPassword.mLen != n) {
    Disp_Obj(rec);
    return nullptr;
  }
  return rec;
}

// ---- asking ----------------------------------------------------------------------------------

void Password_Install_Ask(PasswordAskProc aProc, void *aCtx) {
  gAsk = aProc;
  gAskCtx = aCtx;
}

int16_t Password_Ask(cPassword *aRec, bool aOfferReadOnly) {
  if (Password_Is_Empty(aRec)) return PwAsk_OK;
  if (!gAsk) return PwAsk_Cancel;
  bool offer = aOfferReadOnly && aRec->mAccess == PwAccess_ReadOnly;
  for (bool wrong = false;; wrong = true) {
    cStr typed;
    int16_t button = gAsk(gAskCtx, aRec, offer, wrong, &typed);
    if (button == PwAsk_ReadOnly && offer) return PwAsk_ReadOnly;
    if (button != PwAsk_OK) return PwAsk_Cancel;
    if (Password_Matches(aRec, &typed)) return PwAsk_OK;
    Bug_Str("This password is incorrect.");
  }
}

// The header is the application's while the user is asked, as when the
// dialog shows; the document's is back afterwards.
ErrCd Password_Check_Block(cPassword **aRec, bool *aReadOnly, const cRWBf *aParent, const uint8_t *aData,
                           int32_t aLen, int16_t aPassVers) {
  Disp_Obj(*aRec);
  *aRec = aPassVers <= Password_Vers_Old
              ? Password_From_Old_Block(aData, aLen, aParent && aParent->RWBf_Swapped())
              : Password_From_Block(aParent, aData, aLen);
  if (!*aRec) return Password_Err_Damaged;
  Bug_Str_Long("Password record read, access = ", (*aRec)->mAccess);
  if (Password_Needs_No_Check(*aRec, *aReadOnly)) return 0;
  DocHdr kept;
  wApp->UApp_DocHdr_Get(&kept);
  wApp->UApp_DocHdr_Defaults();
  int16_t answer = Password_Ask(*aRec, true);
  wApp->UApp_DocHdr_Set(&kept);
  if (answer == PwAsk_OK) return 0;
  if (answer == PwAsk_ReadOnly) {
    *aReadOnly = true;
    return 0;
  }
  return Password_Err_Refused;
}

namespace {
// A block's count, checked against what the stream still holds.
ErrCd Read_Count(cRWBf *aBuf, int32_t *aCount) {
  ErrCd err = aBuf->RWBf_Get_Long(aCount);
  if (!err && (*aCount < 0 || *aCount > aBuf->RWBf_Bytes_Left())) err = aBuf->mErr = ErrStream;
  return err;
}

ErrCd Read_Old_Block(cRWBf *aBuf) {
  int32_t count = 0;
  ErrCd err = Read_Count(aBuf, &count);
  if (err) return err;
  char text[Password_Old_Block_Max + 1] = {};
  int32_t kept = count < Password_Old_Block_Max ? count : Password_Old_Block_Max;
  err = aBuf->RWBf_Get_Bytes(nullptr, 0, text, kept);
  if (!err && count > kept) err = aBuf->RWBf_Skip(count - kept);
  if (!err) Bug_Str_Text("Pre Passwording Read: ", text);
  return err;
}
}  // namespace

ErrCd Password_Read_Blocks(cRWBf *aBuf, int16_t aPassVers, cPassword **aRec, bool *aReadOnly) {
  if (!aBuf) return Password_Err_Damaged;
  if (aPassVers == 0) return Read_Old_Block(aBuf) ? Password_Err_Damaged : 0;
  Hdl first = nullptr;
  int32_t firstLen = 0;
  ErrCd err = 0;
  for (int32_t n = 1;; ++n) {
    int32_t count = 0;
    err = Read_Count(aBuf, &count);
    if (err || count == 0) break;
    if (n > 1) {
      err = aBuf->RWBf_Skip(count);
      if (err) break;
      continue;
    }
    first = Hdl_New(count);
    err = first ? aBuf->RWBf_Get_Bytes(nullptr, 0, first, count) : ErrStream;
    firstLen = count;
    if (err) break;
  }
  if (err) err = Password_Err_Damaged;
  else if (first) err = Password_Check_Block(aRec, aReadOnly, aBuf, first, firstLen, aPassVers);
  Disp_Hdl(first);
  return err;
}

ErrCd Password_Write_Blocks(cRWBf *aBuf, cPassword *aRec) {
  int32_t len = 0;
  Hdl block = Password_To_Block(aRec, &len);
  if (!block) return ErrStream;
  ErrCd err = aBuf->RWBf_Put_Block(nullptr, 0, block, len);
  Disp_Hdl(block);
  if (!err) err = aBuf->RWBf_Put_Block(nullptr, 0, nullptr, 0);
  return err;
}

// ---- setting -------------------------------------------------------------------------------------

ErrCd Password_Set(cPassword *aRec, const cStr *aTyped, int16_t aAccess) {
  if (!aRec || !aTyped) return ErrStream;
  if (aAccess < PwAccess_None || aAccess > PwAccess_ReadWrite) return Password_Err_Access;
  if (!Password_Text_Storable(aTyped)) return Password_Err_Char;
  cStr old;
  old.Str_Set(&aRec->mPassword);
  aRec->mPassword.Str_Set(aTyped);
  if (!aTyped->Str_Is_Empty() && Password_Ask(aRec, false) != PwAsk_OK) {
    aRec->mPassword.Str_Set(&old);
    return Password_Err_Unconfirmed;
  }
  aRec->mAccess = aAccess;
  return 0;
}

bool Password_Allow_Save_Copy(cPassword *aRec, bool aReadOnlyByPassword) {
  return !aReadOnlyByPassword || Password_Ask(aRec, false) == PwAsk_OK;
}

bool Password_Can_Set(cPassword *aRec, bool aReadOnly) {
  if (aReadOnly || !aRec) return false;
  return aRec->mAccess != PwAccess_ReadWrite || Password_Ask(aRec, false) == PwAsk_OK;
}
