// Writes the documents that the program's user tests open, through the
// application's own document code, so that what they open is what the
// program writes: docfix_prog KIND PATH [RECORDS]
//   empty     one file "Main File" without fields (the steps page shows
//             step 1 next)
//   fields    one file "Main File" with the field "n" and two records, no
//             report (the steps page shows step 2 next)
//   reports   the same with RECORDS records (n = 1, 2, ...) and three
//             reports "Schedule", "Costs" and "Log" listing them all with
//             their Generator off, "Schedule" current
//   dump      reads PATH through the document code and prints every file,
//             field, value and report name, one "key = value" a line
//   password  the fields document protected by the password "Qx3old"
//             (nobody may open it without)
// Answers 0 when the file was written.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "imdb_testkit.h"
#include "imsrpt.h"

namespace {
void Add_Records(cIMDB *aDB, int32_t aCount) {
  for (int32_t i = 3; i <= aCount; ++i) New_Rec(aDB, 1);
  for (int32_t i = 1; i <= aCount; ++i) Put_Text(aDB, 1, 1, uint16_t(i), std::to_string(i).c_str());
}

void Add_Report(cIMDB *aDB, const char *aName, int32_t aLines) {
  cIMSRpt *r = IMSRpt_New(aDB, 1);
  if (!r) return;
  r->mName.Str_Set_CStr(aName);
  ColRec c = {};
  c.FileID = 1;
  c.FldID = 1;
  c.FldType = FldType_Long;
  c.UseFldName = 1;
  c.ColWth = 90;
  r->SRpt_Add_Col(c, NilLong + 1);
  r->GenFlags |= IMSRpt_GenOff;
  for (int32_t i = 1; i <= aLines; ++i) r->RecDisTbl->VLT_Insert_Value(r->RecDisTbl->mNumLines + 1, uint32_t(i));
  r->TotHthLines = aLines * r->DefLineHth;
}

int Dump(const char *aPath) {
  FILE *f = fopen(aPath, "rb");
  if (!f) return 1;
  Bytes bytes;
  for (int ch; (ch = fgetc(f)) != EOF;) bytes.push_back(uint8_t(ch));
  fclose(f);
  ErrCd err = 0;
  cIMDB *db = IMDB_Of_Doc(bytes, &err);
  if (!db) {
    fprintf(stderr, "docfix_prog: cannot read %s (%d)\n", aPath, int(err));
    return 1;
  }
  for (const auto &kv : Snapshot_Of(db)) printf("%s = %s\n", kv.first.c_str(), kv.second.c_str());
  for (int32_t pos = 1; db->DB_Get_RptID_At_Pos(pos); ++pos)
    printf("report%d = %s\n", int(pos), Text_Of(db->DB_Get_Rpt(db->DB_Get_RptID_At_Pos(pos))->mName).c_str());
  Disp_Obj(db);
  return 0;
}

bool Write(const char *aPath, const Bytes &aBytes) {
  FILE *f = fopen(aPath, "wb");
  if (!f) return false;
  const bool ok = fwrite(aBytes.data(), 1, aBytes.size(), f) == aBytes.size();
  return fclose(f) == 0 && ok;
}
}  // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: docfix_prog fields|reports|password PATH [RECORDS]\n");
    return 2;
  }
  const std::string kind = argv[1];
  if (kind == "dump") return Dump(argv[2]);
  const int32_t records = argc > 3 ? atoi(argv[3]) : 2;
  if (records < 2 || records > 65000) return 2;
  cIMDB *db = nullptr;
  if (kind == "empty") {
    NumFmt_Set_Dflt_Syms();
    db = IMDB_New(nullptr, nullptr);
    cStr name("Main File");
    db->DB_Add_File(0, new cDBFile, &name, true, true);
  } else {
    db = IMDoc_Golden_DB();
  }
  db->mUpdtInterval = IMDB_Dflt_Interval;
  cPassword *pw = Password_New();
  if (kind == "reports") {
    Add_Records(db, records);
    Add_Report(db, "Schedule", records);
    Add_Report(db, "Costs", records);
    Add_Report(db, "Log", records);
    db->mCurRptPos = 1;
  } else if (kind == "password") {
    pw->mPassword.Str_Set_CStr("Qx3old");
    pw->mAccess = PwAccess_None;
  } else if (kind != "fields" && kind != "empty") {
    return 2;
  }
  ErrCd err = 0;
  Bytes bytes = IMDoc_Of(db, pw, &err);
  Disp_Obj(pw);
  Disp_Obj(db);
  if (err || !Write(argv[2], bytes)) {
    fprintf(stderr, "docfix_prog: cannot write %s (%d)\n", argv[2], int(err));
    return 1;
  }
  return 0;
}
