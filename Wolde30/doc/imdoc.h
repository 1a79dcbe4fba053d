// Documents of the program (".vrn"): the document file reference DocFileRef
// (the database file package with the document's password record), the
// stored layout it reads and writes, and the ways documents are opened,
// saved and closed.
//
// Layout: the 28-byte header (always written as the program's: format 133,
// library versions 10, 7, 0, 0, 0, 0, 3; read in either byte order), then
// the password blocks (length-prefixed, ended by an empty block; the first
// holds the password record) or, in documents of password version 0, one
// old block; then the database (tag 1000) as an object stream. Documents of
// password version below 3 are converted when saved, which the user is
// asked to accept first.
//
// The questions and messages of opening and saving go through installed
// hooks (the dialogs, or a test). Without them the conversion is accepted,
// "Open read-only?" is declined, the save question answers No and messages
// go to the trace only. The password is asked through the password hook.
//
// Contract: a failed open disposes the reference and changes nothing else;
// the header is back at the program's defaults after every read and write;
// a failed save leaves the document open, changed and on its old file.
#pragma once

#include "applists.h"
#include "dbfpkg.h"
#include "dochdr.h"
#include "msglists.h"

class cIMDB;
class cPassword;
class cFileInfo;

constexpr uint16_t DocFileRef_Kind = 9;
constexpr int16_t Doc_PassVers_Now = 3;    // password versions below are converted
constexpr int16_t Doc_Old_PassVers = 6;    // the header's library version that is the password version
constexpr ErrCd Doc_Err_Refused = -1;      // the user declined the conversion (or the password)
constexpr ErrCd Doc_Err_Not_Doc = -2;      // the root is not a database of the program
constexpr ErrCd Doc_Err_Unreadable = -3;   // the header or the database could not be read

// The messages and questions, by item of their lists (DocMsg_List,
// DocAsk_List and the framework's Msg_List_File).
enum : int16_t {
  DocMsg_Unrecognized = 2,   // "Sorry, this file was created with an unrecognized version ..."
  DocMsg_No_ReadOnly = 3,    // "No read-only support."
  DocMsg_ReadOnly = 5,       // "This file has been opened read-only. Changes cannot be saved."
  DocMsg_Not_Found = 6,      // "The file could not be found. ..."
  DocAsk_Open_ReadOnly = 2,  // "Open read-only?"
  DocAsk_Convert = 5,        // "This file was created with an older version of Varnel. ..."
  DocFileMsg_Cannot_Open = 2,   // the framework's "Unable to open file."
};
enum : int16_t { DocAnswer_Cancel = 0, DocAnswer_Yes = 1, DocAnswer_No = 2 };

// A question (OK/Cancel, or Yes/No/Cancel for the save question, which has
// Msg_List_File item 1 and the document's title as aArg) and a message.
struct DocUIHooks {
  int16_t (*mAsk)(void *aCtx, int16_t aList, int16_t aItem, const cStr *aArg);
  void (*mTell)(void *aCtx, int16_t aList, int16_t aItem);
  void *mCtx;
};
void Doc_Install_UI(const DocUIHooks *aHooks);   // null: the defaults above
// A question through the hook; without one, the defaults above.
int16_t Doc_Ask(int16_t aList, int16_t aItem, const cStr *aArg);
// A message through the hook (list 0: the framework's save error alert,
// the item being the error code).
void Doc_Tell_Message(int16_t aList, int16_t aItem);

class DocFileRef : public DBFPkg {
 public:
  cPassword *mPassword = nullptr;   // owned
  uint8_t mPwReadOnly = 0;          // read-only because the password was not given

  void Obj_Init() override;
  void Obj_Dispose() override;
  ErrCd DBFPkg_Read_Root() override;
  ErrCd DBFPkg_Write_Root() override;
  virtual bool DocFileRef_Hook(int32_t) { return false; }
};

// The program's header: what every document it writes begins with.
constexpr int32_t IMApp_Default_Date = 7277;   // the date of a new document's header
void IMApp_Set_DocHdr_Dflts(DocHdr *aHdr);

DocFileRef *DocFileRef_New(bool aKeepOpen);
// The document's layout on any buffer (DocFileRef_Write/_Read without a
// file): the read answers the database (null on error).
ErrCd Doc_Write(cRWBf *aBuf, cObj *aRoot, cPassword *aPassword);
ErrCd Doc_Read(cRWBf *aBuf, cObj **aRoot, cPassword **aPassword, bool *aReadOnly);
void DocFileRef_Swap(cDB *aDB, DocFileRef **aRef);
void DocFileRef_Copy_Pw(DocFileRef *aNew, DocFileRef *aOld);
DocFileRef *Doc_Ref_Of(cDB *aDB);

// The open loop: reads the reference's file (made with keep-open when
// none is given) into a new current database; retries read-only when the
// file is held elsewhere and the user agrees. A file that cannot be read
// (Doc_Err_Unreadable, Doc_Err_Not_Doc) is told as "Unable to open file.";
// the user's own refusals (conversion, password) end without a message.
bool Doc_Open(cIMDB **aDB, DocFileRef *aRef);
// A path handed to the program (its command line, a second launch's text, a
// dropped file): one path, blanks and double quotes trimmed from both ends,
// spaces inside kept. A document of that file already open is not read
// again: its window comes to the front and it is answered.
bool Doc_Open_Path(const UniChar *aPath, cIMDB **aDB);
void Doc_Clean_Path(const UniChar *aPath, cStr *aOut);
// A template becomes a new untitled document with its files, fields,
// reports and forms but no records; the template is never written.
bool Doc_Open_Template(const cFileInfo *aLoc, cIMDB **aDB);
void Doc_Clear_Records(cDB *aDB);

// The windows that show documents, installed by the program: showing a
// document just opened, retitling its windows after a first save, leaving
// the editors of its windows before a save or a close (an open text stored
// or refused with its message, a shown form's record committed; false when
// one refuses), closing its window (without asking) before it goes, and
// bringing its window to the front. Without them an open document is shown
// nowhere.
struct DocWndHooks {
  void (*mShow)(cIMDB *aDB);
  void (*mRetitle)(cDB *aDB);
  bool (*mLeave_Editors)(cDB *aDB);
  void (*mClose_Wnd)(cDB *aDB);
  void (*mBring_Front)(cDB *aDB);
};
void Doc_Install_Wnd(const DocWndHooks *aHooks);   // null: none
// The editors of the document's windows left as before a save: false when
// one refuses its entry, which stays for the user to see.
bool Doc_Leave_Editors(cDB *aDB);
void Doc_Show(cIMDB *aDB);

// The recent-files list's items: an entry whose document is open brings it
// forward (answered true); otherwise it opens in a window of its own.
bool RecentFiles_Show_Open(const cFileInfo *aEntry);
bool RecentFiles_Open_Item(const cFileInfo *aEntry);

bool Doc_Save(cDB *aDB, bool aFirstSaveCheck);
bool Doc_Save_Cmd(cDB *aDB);
// Save As to a new file: aPath, or the Save As dialog when it is null.
bool Doc_SaveAs(cDB *aDB, const UniChar *aPath);
bool Doc_Close(cDB *aDB);
// File > Set Password, before its dialog: refused with a message for a
// document opened read-only; with access 2 the current password must be
// entered first.
bool Doc_Set_Password_Allowed(cDB *aDB);
