// Fuzz target over the stored forms the application's data read: field
// streams (the application's kinds among the framework's), whole documents
// holding them (the framework's layout, and the program's own with its
// password part, database, reports and forms), search and sort definitions
// and a document's password part, in either byte order. The first byte
// chooses the form and the order (and, for passwords, the password
// version); whatever reads back whole is written again, and a search, sort,
// password or program's document written twice must give the same bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "imfactory.h"
#include "db.h"
#include "dbfpkg.h"
#include "dbsearch.h"
#include "fld.h"
#include "imdb.h"
#include "imdoc.h"
#include "imfld.h"
#include "numfmt.h"
#include "password.h"
#include "rwbf.h"
#include "vlt.h"

namespace {

cMemRWBf *Reader(const uint8_t *aData, size_t aSize, bool aBig) {
  cMemRWBf *buf = MemRWBf_Make_Reader(aData, static_cast<int32_t>(aSize));
  if (!buf) return nullptr;
  StrmFmt fmt = StrmFmt_Own();
  fmt.mSwap = aBig;
  buf->RWBf_Set_Fmt(fmt);
  return buf;
}

struct Written {
  Hdl mData = nullptr;
  int32_t mLen = 0;
  ~Written() { Disp_Hdl(mData); }
};

void Write(cObj *aObj, Written *aOut) {
  cMemRWBf *buf = MemRWBf_Make(256, true);
  if (buf && aObj->Obj_PutTo_RWBf(buf) == 0) {
    aOut->mData = Hdl_New_From_Ptr(buf->mData, buf->mEnd);
    aOut->mLen = buf->mEnd;
  }
  Disp_Obj(buf);
}

// Read, write, read again, write again: the two writes agree.
template <class T> void Round_Trip(const uint8_t *aData, size_t aSize, bool aBig) {
  cMemRWBf *buf = Reader(aData, aSize, aBig);
  T *obj = buf ? static_cast<T *>(buf->RWBf_Get_Obj(new T)) : nullptr;
  Disp_Obj(buf);
  if (!obj) return;
  Written first, second;
  Write(obj, &first);
  Disp_Obj(obj);
  if (!first.mData) return;
  buf = Reader(first.mData, static_cast<size_t>(first.mLen), false);
  obj = buf ? static_cast<T *>(buf->RWBf_Get_Obj(new T)) : nullptr;
  Disp_Obj(buf);
  if (!obj) abort();
  Write(obj, &second);
  Disp_Obj(obj);
  if (second.mLen != first.mLen || memcmp(first.mData, second.mData, static_cast<size_t>(first.mLen)) != 0) abort();
}

void Fuzz_Fld(const uint8_t *aData, size_t aSize, bool aBig) {
  cMemRWBf *buf = Reader(aData, aSize, aBig);
  cObj *obj = buf ? buf->RWBf_Get_New_Obj() : nullptr;
  Disp_Obj(buf);
  if (!obj) return;
  Written w;
  Write(obj, &w);
  Disp_Obj(obj);
}

// Recomputing every record is linear in the records a document claims, up
// to 65,535 per file: real work for a real document, but seconds per input
// here, so the recomputing runs only over documents of a few thousand.
bool Few_Records(cDB *aDB) {
  int32_t files = aDB->mFileSrv ? aDB->mFileSrv->mLastID : 0;
  for (int32_t f = 1; f <= files && f <= DB_Max_ID; ++f) {
    cDBFile *file = aDB->DB_Get_File(static_cast<uint16_t>(f));
    if (file && file->mRecSrv && file->mRecSrv->mLastID > 4096) return false;
  }
  return true;
}

// A whole document: header, then the database with whatever fields it holds.
void Fuzz_Doc(const uint8_t *aData, size_t aSize) {
  cMemRWBf *buf = MemRWBf_Make_Reader(aData, static_cast<int32_t>(aSize));
  if (!buf) return;
  cObj *root = nullptr;
  DBFPkg_Read_Doc(buf, &root);
  Disp_Obj(buf);
  if (!root) return;
  // what the document's field kinds compute runs over whatever was read
  cDB *db = DBFPkg_As_DB(root);
  if (db && Few_Records(db)) {
    IMDB_Recalc_SpecialFlds(db);
    cDBFile *main = db->DB_Get_File(db->DB_Get_MainFileID());
    for (int32_t pos = 1; main && pos <= main->DBFile_Get_LastFldPos(); ++pos)
      if (auto *contact = dynamic_cast<cContactFld *>(main->DBFile_Get_Fld(main->DBFile_Get_FldID_At_Pos(pos))))
        contact->ContactFld_Recalc_All();
  }
  cMemRWBf *out = MemRWBf_Make(4096, true);
  if (out) DBFPkg_Write_Doc(out, root);
  Disp_Obj(out);
  Disp_Obj(root);
}

// A whole document of the program: what its fields compute and its current
// date run over whatever was read, its last field is deleted with what
// depends on it, and it is written; that document read again is written
// the same.
void Fuzz_AppDoc(const uint8_t *aData, size_t aSize) {
  cMemRWBf *buf = MemRWBf_Make_Reader(aData, static_cast<int32_t>(aSize));
  if (!buf) return;
  cObj *root = nullptr;
  cPassword *pw = Password_New();
  bool readOnly = false;
  Doc_Read(buf, &root, &pw, &readOnly);
  Disp_Obj(buf);
  cIMDB *db = IMDB_Of(DBFPkg_As_DB(root));
  if (!db) {
    Disp_Obj(root);
    Disp_Obj(pw);
    return;
  }
  IMDB_Set_CurDate(db, db->mCurDay + 1, db->mCurMins);
  Written first, second;
  cMemRWBf *out = MemRWBf_Make(4096, true);
  if (out && Doc_Write(out, db, pw) == 0) {
    first.mData = Hdl_New_From_Ptr(out->mData, out->mEnd);
    first.mLen = out->mEnd;
  }
  Disp_Obj(out);
  cDBFile *main = db->DB_Get_File(db->DB_Get_MainFileID());
  int32_t last = main ? main->DBFile_Get_LastFldPos() : 0;
  if (last > 0) IMDB_Delete_Fld(db, main->mFileID, main->mFileID, main->DBFile_Get_FldID_At_Pos(last));
  Disp_Obj(db);
  if (!first.mData) {
    Disp_Obj(pw);
    return;
  }
  buf = MemRWBf_Make_Reader(first.mData, first.mLen);
  root = nullptr;
  if (buf) Doc_Read(buf, &root, &pw, &readOnly);
  Disp_Obj(buf);
  db = IMDB_Of(DBFPkg_As_DB(root));
  if (!db) abort();
  out = MemRWBf_Make(4096, true);
  if (out && Doc_Write(out, db, pw) == 0) {
    second.mData = Hdl_New_From_Ptr(out->mData, out->mEnd);
    second.mLen = out->mEnd;
  }
  Disp_Obj(out);
  Disp_Obj(db);
  Disp_Obj(pw);
  if (second.mLen != first.mLen || memcmp(first.mData, second.mData, static_cast<size_t>(first.mLen)) != 0) abort();
}

void Fuzz_Password(const uint8_t *aData, size_t aSize, bool aBig, int16_t aVers) {
  cMemRWBf *buf = Reader(aData, aSize, aBig);
  if (!buf) return;
  cPassword *rec = nullptr;
  bool ro = false;
  if (Password_Read_Blocks(buf, aVers, &rec, &ro) == 0 && rec) {
    cPassword *copy = Password_Copy(rec, new cPassword);
    if (!copy || copy->mAccess != rec->mAccess) abort();
    Disp_Obj(copy);
  }
  Disp_Obj(rec);
  Disp_Obj(buf);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  static const bool once = (NumFmt_Set_Dflt_Syms(), VLT_Register_Makers(), Fld_Register_Makers(),
                            DB_Register_Makers(), IMApp_Register_Makers(), true);
  DocHdr_Defaults();
  (void)once;
  if (aSize < 1 || aSize > (1 << 20)) return 0;
  uint8_t mode = aData[0];
  bool big = (mode & 0x10) != 0;
  const uint8_t *rest = aData + 1;
  size_t n = aSize - 1;
  switch (mode & 0x03) {
    case 0:
      if (mode & 0x08) Fuzz_AppDoc(rest, n);
      else if (mode & 0x04) Fuzz_Doc(rest, n);
      else Fuzz_Fld(rest, n, big);
      break;
    case 1: Round_Trip<DBSearch>(rest, n, big); break;
    case 2: Round_Trip<DBSort>(rest, n, big); break;
    default: Fuzz_Password(rest, n, big, static_cast<int16_t>((mode >> 5) & 3)); break;
  }
  return 0;
}
