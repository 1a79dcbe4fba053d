// Documents: the file reference, the layout, and opening, saving, closing.
#include "imdoc.h"

#include <cstring>

#include "bug.h"
#include "bugstr.h"
#include "datetime.h"
#include "dbmgr.h"
#include "fileinfo.h"
#include "imdb.h"
#include "password.h"
#include "recentfiles.h"
#include "rwbf.h"
#include "str.h"

namespace {
DocUIHooks gImdocUI = {nullptr, nullptr, nullptr};
}  // namespace

int16_t Doc_Ask(int16_t aList, int16_t aItem, const cStr *aArg) {
  if (gImdocUI.mAsk) return gImdocUI.mAsk(gImdocUI.mCtx, aList, aItem, aArg);
  if (aList == DocAsk_List && aItem == DocAsk_Convert) return DocAnswer_Yes;
  return aList == DocAsk_List ? DocAnswer_Cancel : DocAnswer_No;
}

namespace {

void Doc_Tell(int16_t aList, int16_t aItem) {
  Bug_Str_2Long("Doc message: ", aList, aItem);
  if (gImdocUI.mTell) gImdocUI.mTell(gImdocUI.mCtx, aList, aItem);
}

// Documents of an older password version are converted when saved: the
// user agrees first, with the program's header in force while asked.
ErrCd Doc_Ask_Convert() {
  DocHdr kept = wDocHdr;
  DocHdr_Defaults();
  bool ok = Doc_Ask(DocAsk_List, DocAsk_Convert, nullptr) == DocAnswer_Yes;
  DocHdr_Set(&kept);
  return ok ? 0 : Doc_Err_Refused;
}

// A header or database that cannot be read is told apart from the user's
// refusals (which share the stream's code) so that the open can say so; a
// newer program's document keeps its own code and message.
ErrCd Doc_Unreadable_Unless_Newer(ErrCd aErr) {
  if (!aErr || aErr == DocHdr_Err_Newer) return aErr;
  Bug_Str_Long("Doc_Read - ErrCd = ", aErr);
  return Doc_Err_Unreadable;
}

DocWndHooks gImdocWnd = {nullptr, nullptr, nullptr, nullptr, nullptr};

void Doc_Retitle_Windows(cDB *aDB) {
  if (gImdocWnd.mRetitle) gImdocWnd.mRetitle(aDB);
}

bool Imdoc_Is_Blank(UniChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// The open document of a file, or null.
cIMDB *Open_Doc_Of(const cFileInfo *aLoc) {
  uint16_t id = aLoc ? DBMgr_Find_DBID_By_File(aLoc) : 0;
  return id ? IMDB_Of(DBMgr_Get_DB(id)) : nullptr;
}

void Imdoc_Bring_Front(cIMDB *aDB) {
  DBMgr_Set_CurDB(aDB);
  if (gImdocWnd.mBring_Front) gImdocWnd.mBring_Front(aDB);
}

bool Is_Sharing_Err(ErrCd aErr) {
  return aErr == Pkg_Access || aErr == Pkg_Open_Elsewhere || aErr == Pkg_Write_Protected;
}

void Add_Recent(DBFPkg *aPkg) {
  cFileInfo *info = aPkg ? aPkg->FilePkg_Get_FileInfo() : nullptr;
  RecentFiles_Add(info);
  Disp_Obj(info);
}

}  // namespace

bool Doc_Leave_Editors(cDB *aDB) { return !gImdocWnd.mLeave_Editors || gImdocWnd.mLeave_Editors(aDB); }

void Doc_Tell_Message(int16_t aList, int16_t aItem) { Doc_Tell(aList, aItem); }

void Doc_Install_Wnd(const DocWndHooks *aHooks) {
  gImdocWnd = aHooks ? *aHooks : DocWndHooks{nullptr, nullptr, nullptr, nullptr, nullptr};
}

void Doc_Show(cIMDB *aDB) {
  if (aDB && gImdocWnd.mShow) gImdocWnd.mShow(aDB);
}

void Doc_Install_UI(const DocUIHooks *aHooks) { gImdocUI = aHooks ? *aHooks : DocUIHooks{nullptr, nullptr, nullptr}; }

void IMApp_Set_DocHdr_Dflts(DocHdr *aHdr) {
  memset(aHdr, 0, sizeof *aHdr);
  aHdr->HdrSize = DocHdr_Size;
  aHdr->VerNum = DocHdr_VerNum;
  aHdr->MachType = 1;
  // The developer debug mode stamps documents with the day they were made.
  aHdr->Date = wBugMode ? Date_Get_Today() : IMApp_Default_Date;
  aHdr->LibVers[0] = 10;
  aHdr->LibVers[1] = 7;
  aHdr->LibVers[Doc_Old_PassVers] = Doc_PassVers_Now;
}

// ---- the reference ----------------------------------------------------------------

void DocFileRef::Obj_Init() {
  DBFPkg::Obj_Init();
  mPassword = Password_New();
  if (!mPassword) mErr = ErrStream;
}

// A dialog still holding the record closes as the record goes (watch.h).
void DocFileRef::Obj_Dispose() {
  Disp_Obj(mPassword);
  mPassword = nullptr;
  DBFPkg::Obj_Dispose();
}

ErrCd DocFileRef::DBFPkg_Read_Root() {
  if (!mBuf) return mErr = Pkg_No_Buffer;
  cObj *root = nullptr;
  bool readOnly = mReadOnly;
  ErrCd err = Doc_Read(mBuf, &root, &mPassword, &readOnly);
  if (!err && readOnly && !mReadOnly) {
    FilePkg_Set_Access(true, true);
    mPwReadOnly = 1;
  } else if (!err && mReadOnly && mPassword && mPassword->mAccess == PwAccess_ReadOnly) {
    // Opened read-only because another program holds it: the password that
    // changes need was not asked for, just as with the Read Only choice.
    mPwReadOnly = 1;
  }
  mRoot = root;
  return mErr = err;
}

ErrCd DocFileRef::DBFPkg_Write_Root() {
  if (!mBuf) return Pkg_No_Buffer;
  if (!mRoot) return Pkg_No_Root;
  ErrCd err = Doc_Write(mBuf, mRoot, mPassword);
  if (err) mErr = err;
  return err;
}

DocFileRef *DocFileRef_New(bool aKeepOpen) {
  auto *ref = static_cast<DocFileRef *>(StrmPkg_New(new DocFileRef, StrmPkg_Buf_Size, nullptr));
  if (!ref) return nullptr;
  ref->FilePkg_Set_Kind(DocFileRef_Kind);
  ref->FilePkg_Set_Access(aKeepOpen, false);
  return ref;
}

DocFileRef *Doc_Ref_Of(cDB *aDB) { return aDB ? dynamic_cast<DocFileRef *>(aDB->mPkg) : nullptr; }

void DocFileRef_Swap(cDB *aDB, DocFileRef **aRef) {
  cObj *old = aDB->mPkg;
  aDB->mPkg = *aRef;
  if (*aRef) (*aRef)->mRoot = aDB;
  *aRef = dynamic_cast<DocFileRef *>(old);
}

void DocFileRef_Copy_Pw(DocFileRef *aNew, DocFileRef *aOld) {
  if (!aNew || !aOld) return;
  aNew->FilePkg_Set_Path(aOld->FilePkg_Path());
  if (aOld->mPassword) aNew->mPassword = Password_Copy(aOld->mPassword, aNew->mPassword);
  if (!aNew->mPassword) aNew->mPassword = Password_New();
}

// ---- the layout -------------------------------------------------------------------

ErrCd Doc_Write(cRWBf *aBuf, cObj *aRoot, cPassword *aPassword) {
  if (!aBuf) return Pkg_No_Buffer;
  if (!aRoot) return Pkg_No_Root;
  DocHdr hdr;
  IMApp_Set_DocHdr_Dflts(&hdr);
  DocHdr_Set(&hdr);
  ErrCd err = DocHdr_Write(aBuf);
  if (!err) err = Password_Write_Blocks(aBuf, aPassword);
  if (!err) err = aRoot->Obj_PutTo_RWBf(aBuf);
  DocHdr_Defaults();
  return err;
}

ErrCd Doc_Read(cRWBf *aBuf, cObj **aRoot, cPassword **aPassword, bool *aReadOnly) {
  *aRoot = nullptr;
  if (!aBuf) return Pkg_No_Buffer;
  ErrCd err = Doc_Unreadable_Unless_Newer(DocHdr_Read(aBuf));
  if (!err && wBugMode) DocHdr_Dump(&wDocHdr);
  int16_t passVers = aBuf->RWBf_LibVers(Doc_Old_PassVers);
  if (!err && passVers < Doc_PassVers_Now) err = Doc_Ask_Convert();
  if (!err) err = Password_Read_Blocks(aBuf, passVers, aPassword, aReadOnly);
  // A damaged password part is a damaged document, told as one; only the
  // user's refusal of the password closes it quietly.
  if (err == Password_Err_Damaged) err = Doc_Err_Unreadable;
  if (!err) {
    cObj *root = aBuf->RWBf_Get_New_Obj();
    if (!root) err = Doc_Unreadable_Unless_Newer(aBuf->mErr ? aBuf->mErr : ErrStream);
    else if (!IMDB_Of(DBFPkg_As_DB(root))) err = Doc_Err_Not_Doc;
    if (err) Disp_Obj(root);
    else *aRoot = root;
  }
  DocHdr_Defaults();
  return err;
}

// ---- opening ----------------------------------------------------------------------

bool Doc_Open(cIMDB **aDB, DocFileRef *aRef) {
  if (aDB) *aDB = nullptr;
  DocFileRef *ref = aRef ? aRef : DocFileRef_New(true);
  if (!ref) return false;
  cDB *db = nullptr;
  ErrCd err = 0;
  int16_t msg = 0;
  for (;;) {
    err = DBMgr_Open_DB(ref, true, false, &db);
    Bug_Str_Long("After Open - FileRef, ReadOnly? = ", ref->mReadOnly);
    if (!err || !Is_Sharing_Err(err)) break;
    if (ref->mReadOnly) {
      msg = DocMsg_No_ReadOnly;
      break;
    }
    if (Doc_Ask(DocAsk_List, DocAsk_Open_ReadOnly, nullptr) != DocAnswer_Yes) break;
    ref->mReadOnly = 1;
  }
  if (!err) {
    cIMDB *im = IMDB_Of(db);
    if (im && im->mUpdtInterval != NilShort) IMDB_Set_CurDate(im, NilLong, NilShort);
    if (aDB) *aDB = im;
    return db != nullptr;
  }
  int16_t list = DocMsg_List;
  if (err == Pkg_Not_Found) msg = DocMsg_Not_Found;
  else if (err == DocHdr_Err_Newer) msg = DocMsg_Unrecognized;
  else if (!msg) Bug_Str_Long("ErrCd = ", err);
  // A document that is damaged or not the program's is never refused in
  // silence: the user is told that it could not be opened.
  if (!msg && (err == Doc_Err_Unreadable || err == Doc_Err_Not_Doc)) {
    list = Msg_List_File;
    msg = DocFileMsg_Cannot_Open;
  }
  Disp_Obj(ref);
  if (msg) Doc_Tell(list, msg);
  return false;
}

void Doc_Clean_Path(const UniChar *aPath, cStr *aOut) {
  aOut->Str_Set_WStr(u"");
  if (!aPath) return;
  int32_t first = 0, end = 0;
  while (aPath[end]) ++end;
  while (first < end && Imdoc_Is_Blank(aPath[first])) ++first;
  while (end > first && Imdoc_Is_Blank(aPath[end - 1])) --end;
  while (first < end && aPath[first] == u'"') ++first;
  while (end > first && aPath[end - 1] == u'"') --end;
  aOut->Str_Set_WChars(aPath + first, end - first);
}

bool Doc_Open_Path(const UniChar *aPath, cIMDB **aDB) {
  if (aDB) *aDB = nullptr;
  cStr path;
  Doc_Clean_Path(aPath, &path);
  if (path.Str_Is_Empty()) return false;
  UniChar clean[FilePkg_Name_Max + 1];
  path.Str_Copy_To_Wide(clean, FilePkg_Name_Max, true);
  cStr trace("OpenFile: ");
  trace.Str_Append(&path);
  Bug_StrObj(&trace);
  cFileInfo *loc = FileInfo_New(clean);
  cIMDB *open = Open_Doc_Of(loc);
  Disp_Obj(loc);
  if (open) {
    Imdoc_Bring_Front(open);
    if (aDB) *aDB = open;
    return true;
  }
  DocFileRef *ref = DocFileRef_New(true);
  if (!ref) return false;
  if (ref->FilePkg_Set_Path(clean)) {
    Disp_Obj(ref);
    return false;
  }
  cIMDB *db = nullptr;
  if (!Doc_Open(&db, ref)) return false;
  Add_Recent(ref);
  Doc_Show(db);
  if (aDB) *aDB = db;
  return true;
}

bool RecentFiles_Show_Open(const cFileInfo *aEntry) {
  cIMDB *open = Open_Doc_Of(aEntry);
  if (!open) return false;
  Imdoc_Bring_Front(open);
  return true;
}

bool RecentFiles_Open_Item(const cFileInfo *aEntry) {
  const UniChar *path = aEntry ? FileInfo_Get_Path(aEntry) : nullptr;
  if (!path || !path[0]) return false;
  if (RecentFiles_Show_Open(aEntry)) return true;
  DocFileRef *ref = DocFileRef_New(true);
  if (!ref) return false;
  if (ref->FilePkg_Set_Path(path)) {
    Disp_Obj(ref);
    return false;
  }
  ref->FilePkg_Set_Saved(true, false);
  cIMDB *db = nullptr;
  if (!Doc_Open(&db, ref)) return false;
  Doc_Show(db);
  return true;
}

bool Doc_Open_Template(const cFileInfo *aLoc, cIMDB **aDB) {
  if (aDB) *aDB = nullptr;
  DocFileRef *ref = DocFileRef_New(false);
  if (!ref) return false;
  if (aLoc) ref->FilePkg_Set_Path(FileInfo_Get_Path(aLoc));
  ref->mReadOnly = 1;
  cIMDB *db = nullptr;
  if (!Doc_Open(&db, ref)) return false;
  ref->FilePkg_Close_File();
  Doc_Clear_Records(db);
  cStr name;
  Doc_Untitled_Name(&name);
  DB_Set_PkgName(db, &name);
  ref->FilePkg_Set_Saved(false, true);
  ref->FilePkg_Set_Access(true, false);
  // The template was read without being changed, so its password was not
  // asked for when others may read it; the new document is the user's own
  // and keeps the password, but Save As asks for nothing.
  ref->mPwReadOnly = 0;
  Doc_Show(db);
  if (aDB) *aDB = db;
  return true;
}

// What is done to a document right after it opened; a template's records go.
void Doc_Clear_Records(cDB *aDB) {
  constexpr uint16_t kRemoveRecs = 1u << 0;
  uint16_t options = kRemoveRecs;
  if (aDB && (options & kRemoveRecs)) aDB->DB_Delete_All_Recs();
}

// ---- saving and closing ----------------------------------------------------------------

bool Doc_Save(cDB *aDB, bool aFirstSaveCheck) {
  if (!aDB) return true;
  if (!Doc_Leave_Editors(aDB)) return false;
  DBFPkg *pkg = DB_Get_Pkg(aDB);
  bool first = aFirstSaveCheck && pkg && !pkg->mSaved;
  ErrCd err = DBMgr_Save_DB(aDB);
  if (err) {
    if (err != Pkg_Cancelled) Doc_Tell(0, err);   // the framework's save error alert
    return false;
  }
  if (first) Doc_Retitle_Windows(aDB);
  return true;
}

bool Doc_Save_Cmd(cDB *aDB) {
  DocFileRef *ref = Doc_Ref_Of(aDB);
  if (!aDB) return false;
  if (ref && ref->mReadOnly) {
    Doc_Tell(DocMsg_List, DocMsg_ReadOnly);
    return false;
  }
  if (!Doc_Save(aDB, true)) return false;
  Add_Recent(ref);
  return true;
}

bool Doc_SaveAs(cDB *aDB, const UniChar *aPath) {
  if (!aDB) return false;
  DocFileRef *old = Doc_Ref_Of(aDB);
  if (old && old->mPwReadOnly && !Password_Allow_Save_Copy(old->mPassword, true)) return false;
  DocFileRef *spare = DocFileRef_New(true);
  if (!spare) return false;
  spare->FilePkg_Set_Saved(false, true);
  if (old) DocFileRef_Copy_Pw(spare, old);
  if (aPath) {
    spare->FilePkg_Set_Path(aPath);
    spare->mSaved = 1;   // the name is chosen: no dialog
  }
  if (old) old->FilePkg_Close_File();
  DocFileRef_Swap(aDB, &spare);
  bool ok = Doc_Save(aDB, true);
  if (ok) {
    Add_Recent(Doc_Ref_Of(aDB));
  } else {
    DocFileRef_Swap(aDB, &spare);
    if (old && old->mKeepOpen && !old->mReadOnly && old->FilePkg_Path()[0])
      old->FilePkg_Open_File(false, false, true, true, old->FilePkg_Path());
  }
  Disp_Obj(spare);
  return ok;
}

bool Doc_Close(cDB *aDB) {
  if (!aDB) return true;
  // What the windows still hold is in the document before it is asked
  // whether it changed; a refused entry keeps the document open.
  if (!Doc_Leave_Editors(aDB)) return false;
  DocFileRef *ref = Doc_Ref_Of(aDB);
  if (!(ref && ref->mReadOnly)) {
    cStr title;
    DB_Get_Title(aDB, &title);
    int16_t answer = Doc_Ask(Msg_List_File, 1, &title);
    if (answer == DocAnswer_Cancel) return false;
    if (answer == DocAnswer_Yes && !Doc_Save(aDB, true)) return false;
  }
  if (gImdocWnd.mClose_Wnd) gImdocWnd.mClose_Wnd(aDB);
  if (aDB->mDBID && DBMgr_Get_DB(aDB->mDBID) == aDB) DBMgr_Remove_DB(aDB->mDBID);
  else Disp_Obj(aDB);
  return true;
}

bool Doc_Set_Password_Allowed(cDB *aDB) {
  DocFileRef *ref = Doc_Ref_Of(aDB);
  if (!ref) return false;
  if (ref->mReadOnly) {
    Doc_Tell(DocMsg_List, DocMsg_ReadOnly);
    return false;
  }
  return Password_Can_Set(ref->mPassword, false);
}
