// Test helpers of the database tests: a small project database of three
// files joined by Link fields, values put and read as text, a snapshot of
// every value for comparisons, documents in memory, a check that no Link
// value names a record that is gone, and stored bytes built by hand.
#pragma once

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "calcfld.h"
#include "db.h"
#include "dbfpkg.h"
#include "fldobj.h"
#include "lrbf.h"
#include "fldlink.h"
#include "numfmt.h"
#include "vlt_testutil.h"

// The makers of tables, fields and databases, registered once for every
// database test.
inline const bool gDBTestMakers = (VLT_Register_Makers(), Fld_Register_Makers(), DB_Register_Makers(), true);

// The document a test reads: its byte order and the framework library
// version of its header (the current one unless given); restored after.
struct DBDocState {
  DocState mState;
  int16_t mLibVers = wDocHdr.LibVers[0];
  explicit DBDocState(bool aBig = false, int16_t aLibVers = DB_LibVers_Now) : mState(aBig ? 1 : 0) {
    wDocHdr.LibVers[0] = aLibVers;
  }
  ~DBDocState() { wDocHdr.LibVers[0] = mLibVers; }
};

// Files and fields of the sample: Projects (1): Name text, Budget number;
// Tasks (2): Title text, Hours long, Project link to 1 (dependent); Notes
// (3): Note text, Task link to 2.
enum : uint16_t { kProjects = 1, kTasks = 2, kNotes = 3 };
enum : uint16_t { kName = 1, kBudget = 2, kTitle = 1, kHours = 2, kProject = 3, kNote = 1, kTask = 2 };

inline std::string Text_Of(const cStr &aStr) {
  std::string out;
  for (int32_t i = 0; i < aStr.mLen; ++i) out += static_cast<char>(aStr.Str_Get_Char(i));
  return out;
}

inline ErrCd Put_Text(cDB *aDB, uint16_t aFileID, uint16_t aFldID, uint16_t aRecID, const char *aText) {
  cFld *fld = aDB->DB_Get_Fld(aFileID, aFldID);
  if (!fld) return -1;
  cStr text(aText);
  FldValRef ref = {};
  if (!fld->Fld_Str_To_Val(&text, nullptr, &ref)) return -2;
  return aDB->DB_Put_FldVal(aFileID, aFldID, aRecID, ref);
}

inline ErrCd Put_Link(cDB *aDB, uint16_t aFileID, uint16_t aFldID, uint16_t aRecID, uint16_t aTo) {
  FldValRef ref = FldValRef_Make(nullptr, 0, &aTo, 2);
  return aDB->DB_Put_FldVal(aFileID, aFldID, aRecID, ref);
}

inline std::string Get_Text(cDB *aDB, uint16_t aBaseFileID, uint16_t aFileID, uint16_t aFldID,
                            uint16_t aRecID) {
  cStr s;
  aDB->DB_Get_FldVal_Str(aBaseFileID, aFileID, aFldID, aRecID, nullptr, &s);
  return Text_Of(s);
}

inline cLinkFld *Add_Link(cDB *aDB, uint16_t aFileID, const char *aName, uint16_t aToFileID, bool aDependent) {
  cStr name(aName);
  cLinkFld *link = static_cast<cLinkFld *>(aDB->DB_Add_Fld(aFileID, aDB->DB_New_Fld(FldType_Link), &name, true, true));
  if (!link) return nullptr;
  link->mDependent = aDependent;
  aDB->DB_Get_File(aToFileID)->DBFile_Add_LByFld(aFileID, link->mFldID);
  return link;
}

inline cFld *Add_Fld(cDB *aDB, uint16_t aFileID, int16_t aType, const char *aName) {
  cStr name(aName);
  return aDB->DB_Add_Fld(aFileID, aDB->DB_New_Fld(aType), &name, true, true);
}

// Sets a calculated field's formula as field setup does: checked, then the
// database told that the field changed (tables rebuilt, column recomputed).
// Answers the formula's code; on an error nothing is told.
inline int16_t Set_Formula(cDB *aDB, cFld *aFld, const char *aText) {
  cCalculationFld *calc = CalcFld_Of(aFld);
  if (!calc) return -99;
  cStr text(aText);
  int16_t err = calc->CalcFld_Check_Formula(&text);
  if (!err) aDB->DB_Fld_Deleted(calc->mFile->mFileID, calc->mFldID, FldType_Calculation, true, false, 0);
  return err;
}

inline cCalculationFld *Add_Calc(cDB *aDB, uint16_t aFileID, const char *aName, const char *aFormula,
                                 int16_t *aErr = nullptr) {
  cCalculationFld *calc = CalcFld_Of(Add_Fld(aDB, aFileID, FldType_Calculation, aName));
  int16_t err = calc && aFormula ? Set_Formula(aDB, calc, aFormula) : 0;
  if (aErr) *aErr = err;
  return calc;
}

inline uint16_t New_Rec(cDB *aDB, uint16_t aFileID) { return aDB->DB_Get_File(aFileID)->DBFile_New_RecID(); }

// Takes every RecID a file has left, so that no new record can be made.
inline void Fill_File(cDB *aDB, uint16_t aFileID) {
  cDBFile *file = aDB->DB_Get_File(aFileID);
  while (file && file->DBFile_New_RecID() != 0) {
  }
}

// A Hyperlink field "Web" in Projects whose project 1 holds a link named
// aName.
inline cObjectFld *Add_Web(cDB *aDB, const char *aName) {
  cObjectFld *web = ObjectFld_Of(Add_Fld(aDB, kProjects, FldType_Hyperlink, "Web"));
  cStr name(aName);
  FldValRef ref;
  if (web && web->Fld_Str_To_Val(&name, nullptr, &ref)) web->Fld_Put_Val(1, ref);
  return web;
}

// Text put into a field through a record set.
inline bool Put_Str(cLRBf *aSet, uint16_t aFileID, uint16_t aFldID, const char *aText) {
  cStr s(aText);
  return aSet->LRBf_Put_FldVal_Str(aFileID, aFldID, nullptr, &s);
}

// The sample: projects 1 "Bridge" 1200.5 and 2 "Tunnel" 80; tasks 1..3
// (1 and 2 of project 1, 3 of project 2); notes 1 on task 1 with text, 2
// on task 2 with text, 3 on task 1 with only its link.
// The sample's files and fields, without records.
inline void Sample_Schema(cDB *db) {
  NumFmt_Set_Dflt_Syms();   // numbers parse with the default symbols
  const char *files[] = {"Projects", "Tasks", "Notes"};
  for (const char *f : files) {
    cStr name(f);
    db->DB_Add_File(0, new cDBFile, &name, true, true);
  }
  Add_Fld(db, kProjects, FldType_Text, "Name");
  Add_Fld(db, kProjects, FldType_Number, "Budget");
  Add_Fld(db, kTasks, FldType_Text, "Title");
  Add_Fld(db, kTasks, FldType_Long, "Hours");
  Add_Link(db, kTasks, "Project", kProjects, true);
  Add_Fld(db, kNotes, FldType_Text, "Note");
  Add_Link(db, kNotes, "Task", kTasks, false);
}

inline cDB *Sample_DB() {
  cDB *db = DB_Init_New(new cDB, nullptr, nullptr);
  Sample_Schema(db);
  const char *projects[][2] = {{"Bridge", "1200.5"}, {"Tunnel", "80"}};
  for (auto &p : projects) {
    uint16_t r = New_Rec(db, kProjects);
    Put_Text(db, kProjects, kName, r, p[0]);
    Put_Text(db, kProjects, kBudget, r, p[1]);
  }
  struct { const char *mTitle, *mHours; uint16_t mProject; } tasks[] = {
      {"Piers", "40", 1}, {"Deck", "120", 1}, {"Bore", "300", 2}};
  for (auto &t : tasks) {
    uint16_t r = New_Rec(db, kTasks);
    Put_Text(db, kTasks, kTitle, r, t.mTitle);
    Put_Text(db, kTasks, kHours, r, t.mHours);
    Put_Link(db, kTasks, kProject, r, t.mProject);
  }
  struct { const char *mNote; uint16_t mTask; } notes[] = {{"check rebar", 1}, {"pour Friday", 2}, {nullptr, 1}};
  for (auto &n : notes) {
    uint16_t r = New_Rec(db, kNotes);
    if (n.mNote) Put_Text(db, kNotes, kNote, r, n.mNote);
    Put_Link(db, kNotes, kTask, r, n.mTask);
  }
  return db;
}

// Every file, field and value as text, keyed by address; the structure
// (names, positions, linked-by lines, link targets) as keys too.
typedef std::map<std::string, std::string> Snapshot;

inline Snapshot Snapshot_Of(cDB *aDB) {
  Snapshot out;
  for (int32_t fp = 1; fp <= aDB->mFileSrv->mPosSr->mLastPos; ++fp) {
    cDBFile *file = aDB->DB_Get_File(aDB->DB_Get_FileID_At_Pos(fp));
    if (!file) continue;
    std::string f = "f" + std::to_string(file->mFileID);
    out[f + ".name"] = file->mFileName;
    out[f + ".pos"] = std::to_string(fp);
    out[f + ".recs"] = std::to_string(file->DBFile_Get_NumRecs());
    for (int32_t l = 1; l <= file->mLByTbl->mNumLines; ++l) {
      uint16_t w[2];
      file->mLByTbl->VLT_Get_Line(l, w);
      out[f + ".lby" + std::to_string(l)] = std::to_string(w[0]) + "/" + std::to_string(w[1]);
    }
    for (int32_t pos = 1; pos <= file->DBFile_Get_LastFldPos(); ++pos) {
      cFld *fld = file->DBFile_Get_Fld(file->DBFile_Get_FldID_At_Pos(pos));
      if (!fld) continue;
      std::string k = f + ".fld" + std::to_string(fld->mFldID);
      out[k] = Text_Of(fld->mName) + " type " + std::to_string(fld->mFldType) + " pos " + std::to_string(pos);
      if (cLinkFld *link = DBFile_As_LinkFld(fld))
        out[k + ".link"] = std::to_string(link->mLinkFileID) + (link->mDependent ? " dependent" : "");
      for (int32_t r = 1; r <= file->mRecSrv->mLastID; ++r) {
        if (file->DBFile_Is_RecID_Free(static_cast<uint16_t>(r), nullptr)) continue;
        out[k + ".r" + std::to_string(r)] =
            Get_Text(aDB, file->mFileID, file->mFileID, fld->mFldID, static_cast<uint16_t>(r));
      }
    }
  }
  return out;
}

// The number of Link values that name a record not in use in the linked file.
inline int32_t Dangling_Links(cDB *aDB) {
  int32_t bad = 0;
  for (int32_t id = 1; id <= aDB->mFileSrv->mLastID; ++id) {
    cDBFile *file = aDB->DB_Get_File(static_cast<uint16_t>(id));
    for (int32_t f = 1; file && f <= file->mFldSrv->mLastID; ++f) {
      cLinkFld *link = DBFile_As_LinkFld(file->DBFile_Get_Fld(static_cast<uint16_t>(f)));
      cDBFile *to = link ? aDB->DB_Get_File(link->mLinkFileID) : nullptr;
      for (int32_t r = 1; to && r <= file->mRecSrv->mLastID; ++r) {
        if (file->DBFile_Is_RecID_Free(static_cast<uint16_t>(r), nullptr)) continue;
        uint16_t v = aDB->DB_Get_FldVal_UShort(file->mFileID, file->mFileID, link->mFldID, static_cast<uint16_t>(r));
        if (v && to->DBFile_Is_RecID_Free(v, nullptr)) ++bad;
      }
    }
  }
  return bad;
}

inline Bytes Doc_Of(cDB *aDB, ErrCd *aErr = nullptr) {
  cMemRWBf *buf = MemRWBf_Make(4096, true);
  ErrCd err = DBFPkg_Write_Doc(buf, aDB);
  if (aErr) *aErr = err;
  Bytes out(buf->mData, buf->mData + buf->mEnd);
  Disp_Obj(buf);
  return out;
}

inline cDB *DB_Of_Doc(const Bytes &aBytes, ErrCd *aErr = nullptr) {
  cMemRWBf *buf = Reader_Of(aBytes);
  cObj *root = nullptr;
  ErrCd err = DBFPkg_Read_Doc(buf, &root);
  if (aErr) *aErr = err;
  Disp_Obj(buf);
  return DBFPkg_As_DB(root);
}

// Stored bytes of database objects built field by field in one byte order:
// tag blocks, texts, tables, key tables and servers as the writers lay them.
struct DocBytes {
  Fixture mF;
  Bytes &mB = mF.mB;
  explicit DocBytes(bool aBig) : mF(aBig) {}
  DocBytes &U8(uint8_t v) {
    mF.U8(v);
    return *this;
  }
  DocBytes &U16(uint32_t v) {
    mF.U16(v);
    return *this;
  }
  DocBytes &U32(uint32_t v) {
    mF.U32(v);
    return *this;
  }
  DocBytes &Raw(std::initializer_list<uint8_t> aBytes) {
    mF.Raw(aBytes);
    return *this;
  }
  DocBytes &Tag(uint16_t aTag) {
    U32(2).U16(aTag);
    return *this;
  }
  DocBytes &CText(const char *aText) {
    U32(static_cast<uint32_t>(std::strlen(aText) + 1));
    for (const char *p = aText; *p; ++p) U8(static_cast<uint8_t>(*p));
    U8(0);
    return *this;
  }
  DocBytes &WText(const char *aText) {   // a string record
    U16(1).U32(static_cast<uint32_t>(2 * std::strlen(aText)));
    for (const char *p = aText; *p; ++p) U16(static_cast<uint8_t>(*p));
    return *this;
  }
  DocBytes &Table(int16_t aSize, std::vector<uint32_t> aLines) {
    U32(14).U16(10).U16(0).U32(static_cast<uint32_t>(aLines.size())).U16(static_cast<uint16_t>(aSize)).U32(1);
    U32(static_cast<uint32_t>(aLines.size() * static_cast<size_t>(aSize)));
    for (uint32_t v : aLines) aSize == 2 ? mF.U16(v) : mF.U32(v);
    return *this;
  }
  DocBytes &Key(int32_t aImage) {   // the key-table part of an image
    U32(static_cast<uint32_t>(aImage)).U16(0).U16(0).U16(2).U16(2).U32(65535).U8(0).U8(0).U16(2);
    return *this;
  }
  DocBytes &IDs(uint32_t aLast) {   // a record server, no free IDs
    Key(32).U32(aLast).U32(0).U32(1).U32(0);
    return Table(2, {});
  }
  // An object server's image, free list and line words; the objects follow.
  DocBytes &Srv_Head(uint32_t aLast) {
    Key(40).U32(aLast).U32(0).U32(1).U32(0).U32(1).U32(1);
    Table(2, {});
    return Table(4, std::vector<uint32_t>(aLast, 1));
  }
  DocBytes &Srv_Tail(std::vector<uint32_t> aOrder) {
    Key(24).U32(static_cast<uint32_t>(aOrder.size())).U32(1);
    return Table(2, aOrder);
  }
  DocBytes &Fld(uint16_t aTag, const char *aName, uint16_t aFldID) {
    Tag(aTag).U32(3).WText(aName).U16(aFldID).U32(0).Raw({1, 1, 0, 0}).U32(0).U32(0);
    return *this;
  }
  DocBytes &File_Head(const char *aName, uint16_t aFileID, std::vector<uint32_t> aLinkedBy) {
    Tag(DBFile_Type).CText(aName).U16(aFileID).Raw({1, 1, 0, 0});
    U32(14).U16(10).U16(0).U32(static_cast<uint32_t>(aLinkedBy.size() / 2)).U16(4).U32(1);
    U32(static_cast<uint32_t>(aLinkedBy.size() * 2));
    for (uint32_t v : aLinkedBy) U16(v);
    return *this;
  }
};
