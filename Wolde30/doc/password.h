// Document passwords: the record every document carries after its header
// (cPassword: version, access rule for those without the password, the
// password), its three stored layouts, and the decisions taken when a
// protected document is opened or its password is changed.
//
// A password is an access lock on the program's side, not encryption: the
// document's data are stored in the clear and the password itself only
// scrambled (each character's low byte rotated left by 3 bits).
//
// Stored layouts, by the document's password version (its seventh library
// version):
// - 0: no record; one length-prefixed block of old data, of which at most
//   256 bytes are looked at (the rest is skipped);
// - 1: the password blocks, the first holding {i16 access, 20 bytes of text
//   ended by a 0 byte unless all 20 are used}, each byte rotated;
// - 2 and later (written now): the password blocks, the first holding the
//   record field by field: the tag block, u32 version 1, i16 access, the
//   password as a string in its stored (scrambled) form.
// The password blocks are length-prefixed blocks ended by an empty one;
// blocks after the first are skipped.
//
// Contract: the record in memory always holds the plain password; the clear
// text is never written to the trace. Only characters 1 to 0xFF survive the
// stored form, so a password with any other character is refused when it is
// set. Asking the user goes through an installed hook (the Enter Password
// dialog, or a test); without one a protected document does not open.
#pragma once

#include "obj.h"
#include "str.h"

class cRWBf;

enum : int16_t {
  PwAccess_None = 0,        // the password is needed to open the document
  PwAccess_ReadOnly = 1,    // ... to open it for changes
  PwAccess_ReadWrite = 2,   // ... only to change the password
};

constexpr uint32_t Password_Version = 1;
constexpr int32_t Password_Old_Text = 20;        // text bytes of the first layout
constexpr int32_t Password_Old_Block_Max = 256;  // old data looked at in version-0 documents
constexpr int16_t Password_Vers_Old = 1;         // password version of the first layout

// Answers of the Enter Password decision.
enum : int16_t { PwAsk_Cancel = 0, PwAsk_OK = 1, PwAsk_ReadOnly = 2 };

// Error codes.
constexpr ErrCd Password_Err_Refused = -1;      // not entered: the document stays closed
constexpr ErrCd Password_Err_Char = -2;         // a character outside 1..0xFF
constexpr ErrCd Password_Err_Unconfirmed = -3;  // the new password was not typed again
constexpr ErrCd Password_Err_Access = -4;       // an access rule outside 0..2
constexpr ErrCd Password_Err_Damaged = -5;      // the password part is cut short or damaged

class cPassword : public cObj {
 public:
  uint32_t mVersion = Password_Version;
  int16_t mAccess = PwAccess_None;
  cStr mPassword;

  void Obj_Dispose() override;
  void Obj_SetType() override { mType = 0; }   // no tag of its own, whatever was read
  int32_t Obj_Size() override { return 4; }    // the image is the tag alone
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
};

cPassword *Password_New();
void Password_Dispose(cPassword *aRec);
void Password_Clear(cPassword *aRec);
bool Password_Is_Empty(const cPassword *aRec);
bool Password_Matches(const cPassword *aRec, const cStr *aText);
bool Password_Needs_No_Check(const cPassword *aRec, bool aOpenedReadOnly);
// Whether every character of a text survives the stored form (1..0xFF).
bool Password_Text_Storable(const cStr *aText);

// The scrambling of the stored form, one character (or byte) at a time.
UniChar Password_Scramble_Char(UniChar c);
UniChar Password_Unscramble_Char(UniChar c);

// The record written as a whole object into a new block (*aLen bytes); null
// when memory runs out.
Hdl Password_To_Block(cPassword *aRec, int32_t *aLen);
// A copy read back from a memory copy; null (aTarget disposed) on failure.
cPassword *Password_Copy(cPassword *aRec, cPassword *aTarget);
// The readers of a first block: the first layout in the byte order given,
// and the current one in the format of the stream the block came from (null
// for this program's own). Null on any fault.
cPassword *Password_From_Old_Block(const uint8_t *aData, int32_t aLen, bool aSwapped);
cPassword *Password_From_Block(const cRWBf *aParent, const uint8_t *aData, int32_t aLen);

// ---- asking the user ----------------------------------------------------------------
// The Enter Password dialog: gets the record asked for (which a dialog may
// check the typed text against itself, staying open while it is wrong), the
// offer of the Read Only button and whether the last text typed was wrong,
// fills in the typed text and answers the button (PwAsk_*). aCtx is the
// installer's.
typedef int16_t (*PasswordAskProc)(void *aCtx, const cPassword *aRec, bool aOfferReadOnly, bool aWrongBefore,
                                   cStr *aTyped);
void Password_Install_Ask(PasswordAskProc aProc, void *aCtx);
// PwAsk_OK at once without a password; otherwise asks until the typed text
// matches, the user chooses Read Only (offered only for access 1) or cancels.
int16_t Password_Ask(cPassword *aRec, bool aOfferReadOnly);

// The check while a document is read: replaces *aRec by the record of the
// first password block (first layout for password version 1 or less) and
// asks when the record requires it. 0 accepts (with *aReadOnly set when the
// user chose Read Only), Password_Err_Refused refuses, Password_Err_Damaged
// for a block that cannot be read.
ErrCd Password_Check_Block(cPassword **aRec, bool *aReadOnly, const cRWBf *aParent, const uint8_t *aData,
                           int32_t aLen, int16_t aPassVers);
// The document's part after the header: for password version 0 the old
// block, else the password blocks with the check of the first. A part cut
// short or damaged answers Password_Err_Damaged, never the refusal's code,
// so that a damaged document is told apart from the user's refusal.
ErrCd Password_Read_Blocks(cRWBf *aBuf, int16_t aPassVers, cPassword **aRec, bool *aReadOnly);
// The record as the first password block, then the empty block. A record
// that cannot be written fails the write rather than leave the document
// unprotected.
ErrCd Password_Write_Blocks(cRWBf *aBuf, cPassword *aRec);

// Set File Password applied: the typed password (checked, then confirmed by
// typing it again unless it is empty) and the access rule. On any error the
// record is left as it was.
ErrCd Password_Set(cPassword *aRec, const cStr *aTyped, int16_t aAccess);
// File > Set Password: refused for a document opened read-only; with access
// 2 the current password must be entered first.
bool Password_Can_Set(cPassword *aRec, bool aReadOnly);
// Saving a copy of a document that its password opened read-only: the
// password must be entered first.
bool Password_Allow_Save_Copy(cPassword *aRec, bool aReadOnlyByPassword);
