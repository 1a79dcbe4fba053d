// Messages: cMsg, a text with a title, an icon kind and a button set, shown
// through the system message box (the window layer's Msg_Show_Box), and
// the composition of the standard texts: "^" substitution, the file-error
// alert's text and the invalid-entry alert's choice.
//
// Stream form (field-wise): version 2, the text and the title as strings,
// IconType and ButtConfig as 16-bit values; version 1 had both texts as
// length-prefixed 1-byte text. A read that fails leaves the defaults.
#pragma once

#include "msglists.h"
#include "obj.h"
#include "str.h"

enum : int32_t { MsgIcon_Exclamation = 1, MsgIcon_Stop = 2, MsgIcon_Information = 3 };
enum : int32_t { MsgButt_OK = 1, MsgButt_OKCancel = 2 };

constexpr uint16_t Msg_Version = 2;

class cMsg : public cObj {
 public:
  uint16_t mVersion = Msg_Version;
  cStr mText;
  cStr mTitle;
  int32_t mIconType = MsgIcon_Exclamation;
  int32_t mButtConfig = MsgButt_OK;

  void Obj_Init() override;   // the default text and the product name as title
  void Obj_Dispose() override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  void Msg_Dump();
};

cMsg *Msg_New();
// Text of item (list, item) of the string table (kind 0 or below) or of the
// string list (kind, ResID list); empty when missing.
void Msg_Get_Res_Text(int16_t aKind, int16_t aList, int16_t aItem, cStr *aOut);
// The text with its first (or, with aLast, its last) "^" replaced by aSubst;
// aSubst is appended when there is none.
void Msg_Subst(cStr *aText, const cStr *aSubst, bool aLast);
// The file-error alert's text for a file package's code: empty for 1 (the
// user cancelled); else "Unable to save file." and the detail.
void Msg_File_Error_Text(int16_t aCode, cStr *aOut);
// Which alert text an edit field's refusal gets: an item of list 191, or 0
// for none. aRefusal is the editor's last refusal (te.h), aEntryType the
// field's entry type.
int16_t Msg_Invalid_Entry_Item(int16_t aRefusal, int16_t aEntryType);
