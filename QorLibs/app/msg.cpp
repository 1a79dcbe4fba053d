#include "msg.h"

#include "bug.h"
#include "reslook.h"
#include "rwbf.h"
#include "strlist.h"

namespace {
void Load_Table_Str(int16_t aList, int16_t aItem, cStr *aOut) {
  UniChar buf[1024];
  int32_t n = UApp_Load_Str(static_cast<uint16_t>(aList), static_cast<uint16_t>(aItem), buf, 1024);
  if (n > 0) aOut->Str_Set_WChars(buf, n);
  else aOut->Str_Clear();
}
}  // namespace

void cMsg::Obj_Init() {
  mVersion = Msg_Version;
  mText.Str_Set_CStr("Add Message Here.");
  Load_Table_Str(Msg_List_Product, 2, &mTitle);
  mIconType = MsgIcon_Exclamation;
  mButtConfig = MsgButt_OK;
}

void cMsg::Obj_Dispose() {
  mText.Str_Disp();
  mTitle.Str_Disp();
  cObj::Obj_Dispose();
}

ErrCd cMsg::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(Msg_Version);
  if (!err) err = mText.Str_PutTo_RWBf(aBuf);
  if (!err) err = mTitle.Str_PutTo_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_Short(static_cast<int16_t>(mIconType));
  if (!err) err = aBuf->RWBf_Put_Short(static_cast<int16_t>(mButtConfig));
  return mErr = err;
}

ErrCd cMsg::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  cObj::Obj_GetFlds_RWBf(aBuf);
  uint16_t version = 0;
  int16_t icon = 0, butt = 0;
  cStr text, title;
  ErrCd err = aBuf->RWBf_Get_UShort(&version);
  if (!err && (version < 1 || version > Msg_Version)) err = ErrStream;
  if (!err) err = version == 1 ? text.Str_GetFrom_CBlock(aBuf) : text.Str_GetFrom_RWBf(aBuf);
  if (!err) err = version == 1 ? title.Str_GetFrom_CBlock(aBuf) : title.Str_GetFrom_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_Short(&icon);
  if (!err) err = aBuf->RWBf_Get_Short(&butt);
  if (err) return mErr = err;
  mText.Str_Set(&text);
  mTitle.Str_Set(&title);
  mIconType = icon;
  mButtConfig = butt;
  return mErr = 0;
}

void cMsg::Msg_Dump() {
  char buf[512];
  mText.Str_Copy_To_Bytes(buf, sizeof buf - 1, true);
  Bug_Str(buf);
  mTitle.Str_Copy_To_Bytes(buf, sizeof buf - 1, true);
  Bug_Str(buf);
  Bug_Str_2Long("IconType, ButtConfig = ", mIconType, mButtConfig);
}

cMsg *Msg_New() {
  cMsg *m = new cMsg;
  return m ? static_cast<cMsg *>(Obj_Finish_New(m)) : nullptr;
}

void Msg_Get_Res_Text(int16_t aKind, int16_t aList, int16_t aItem, cStr *aOut) {
  if (aKind > 0) StrList_Get_Res_Str(aOut, aKind, static_cast<uint16_t>(aList), aItem);
  else if (aList > 0 && aItem > 0) Load_Table_Str(aList, aItem, aOut);
  else aOut->Str_Clear();
}

void Msg_Subst(cStr *aText, const cStr *aSubst, bool aLast) {
  cStr empty;
  aText->Str_Insert_At_Char(aSubst ? aSubst : &empty, '^', aLast, true, false);
}

void Msg_File_Error_Text(int16_t aCode, cStr *aOut) {
  aOut->Str_Clear();
  if (aCode == 1) return;
  int16_t item;
  switch (aCode) {
    case 5: item = 8; break;   // file open elsewhere
    case 6: item = 5; break;   // disk full
    case 7: item = 6; break;   // write-protected
    case 8: item = 7; break;   // drive not ready
    default: item = 4;
  }
  cStr detail;
  Load_Table_Str(Msg_List_File, 3, aOut);
  Load_Table_Str(Msg_List_File, item, &detail);
  aOut->Str_Insert_Char(Str_End, ' ');
  aOut->Str_Append(&detail);
}

int16_t Msg_Invalid_Entry_Item(int16_t aRefusal, int16_t aEntryType) {
  switch (aRefusal) {
    case 1: return 2;   // too many characters
    case 2: return 1;   // a line break in a one-line field
    case 3: return 3;   // not a number
    default: break;
  }
  if (aEntryType == 0) return 1;
  if (aEntryType >= 1 && aEntryType <= 4) return 3;
  if (aEntryType == 5) return 4;
  if (aEntryType == 6) return 5;
  return 0;
}
