// Writes and reads the documents of the form view's user tests through the
// application's own code: imformview_prog KIND PATH [RECORDS]
//   forms   the reports document (field "n" = 1, 2, ... over RECORDS
//           records, the reports "Schedule", "Costs" and "Log") with the
//           forms "Plan" (the field "n" as a data object) and "Sheet"
//   fixed   the forms document whose "n" has a serial default value that
//           may not be edited
//   props   the same with a project log "Phases" in the main file, "Plan"
//           with a second data object (no field), a static text "Name:", a
//           rectangle, a table without a list field and an image without
//           a picture after its data object
//   handles the same, its table showing "Phases" in two columns 100
//           pixels wide, and a line after the image from 40 230 to 240 270
//   corner  the forms document with "Plan" on the paper's top-left corner
//           and its data object at 5 5 205 29
//   dflt    the forms document whose reports open records in "Plan", their
//           default form
//   rows    the forms document with a List of Numbers "Costs" whose record 1
//           lists 30, 10 and 20 and record 2 lists 5, shown in "Plan" by a
//           table at 40 80 240 180 (titles 20 and rows 16 pixels high)
//   links   the forms document with a Hyperlink field "Web" (record 1:
//           "Bridge" to http://bridge.example/), a text field "Note" and a
//           List of Hyperlinks "Sites" (record 1: "Harbour" to
//           http://harbour.example/ and "Quay" to quay.example), and a
//           Hyperlink field "Locked" that is not for user entry (record 1:
//           "Old" to http://old.example/); "Plan" shows Web at 40 70 240
//           94, Locked at 260 70 460 94, Note at 40 100 240 124 and Sites in
//           a table at 40 140 240 220 (titles 20 and rows 16 pixels high)
//   dump    prints "rec R n=V" for every record of the main file, then
//           "form P NAME showing=S break=B objects=N" and "page P height=H
//           width=W fill=F border=B at=X,Y" (its offsets on the page) for every
//           form, each followed by
//           "object P I kind=K at L T R B leading=D style=S text=T" and "look P I
//           border=B fill=F locked=L box=S fld=D text=T" and "numbers P I
//           shadow=X,Y inset=X,Y title=H" (a static text's inset, a table's
//           title height, else 0) for its objects,
//           "table P I list=F cols=N widths=W,... sums=CTAMX,..." for its
//           tables (each column's five summary flags as 0 or 1) and
//           "guides P N O:POS ..." for its guides, then "rows R V,..." with
//           the list values of each record that has a List of Numbers,
//           "link R NAME|PATH" for each record's Hyperlink value, "note R
//           TEXT" for each Note and "sites R NAME|PATH,..." for each
//           record's List of Hyperlinks
//   tabs    prints "tab P I N" for each object I of form P in the tab
//           order, N its place there
// Answers 0 when it worked.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dfltval.h"
#include "imfactory.h"
#include "imfld_testkit.h"
#include "onetomanyfld.h"
#include "docfix_testkit.h"
#include "formctrl.h"
#include "formmgr.h"
#include "imfld.h"
#include "imsrpt.h"
#include "fldobj.h"
#include "link.h"
#include "qorform.h"
#include "ruler.h"
#include "tablectrl.h"

namespace {
// The makers of every class a document holds, registered before anything
// here is made, as the program registers them when it starts.
const bool gProgMakers = (IMApp_Register_Makers(), true);

Bytes Read(const char *aPath) {
  Bytes bytes;
  FILE *f = fopen(aPath, "rb");
  if (!f) return bytes;
  for (int ch; (ch = fgetc(f)) != EOF;) bytes.push_back(uint8_t(ch));
  fclose(f);
  return bytes;
}

void Add_Form(cFormMgr *aMgr, const char *aName, bool aField) {
  cQorForm *form = aMgr->FormMgr_Get_Form(aMgr->FormMgr_New_Untitled());
  if (!form) return;
  cStr name(aName);
  form->QorForm_Set_Name(&name);
  if (!aField) return;
  auto *d = static_cast<DBTextCtrl *>(form->QorForm_New_Ctrl(Ctrl_DBText));
  d->Ctrl_Set_Rect(Rect{40, 30, 240, 54});
  d->FileID = 1;
  d->FldID = 1;
  form->QorForm_Add_Ctrl(d, 0);
}

// The objects the properties tests edit beside the data object.
void Add_Props_Objects(cFormMgr *aMgr) {
  cQorForm *form = aMgr->FormMgr_Get_Form_At_Pos(1);
  if (!form) return;
  auto *d = static_cast<DBTextCtrl *>(form->QorForm_New_Ctrl(Ctrl_DBText));
  d->Ctrl_Set_Rect(Rect{40, 80, 240, 104});
  form->QorForm_Add_Ctrl(d, 0);
  auto *s = static_cast<cStaticTextCtrl *>(form->QorForm_New_Ctrl(Ctrl_StaticText));
  s->Ctrl_Set_Rect(Rect{260, 30, 360, 54});
  cStr text("Name:");
  s->StaticText_Set_Text(&text);
  form->QorForm_Add_Ctrl(s, 0);
  cFormCtrl *r = form->QorForm_New_Ctrl(Ctrl_Rect);
  r->Ctrl_Set_Rect(Rect{260, 80, 360, 130});
  form->QorForm_Add_Ctrl(r, 0);
  cFormCtrl *t = form->QorForm_New_Ctrl(Ctrl_Table);
  t->Ctrl_Set_Rect(Rect{40, 140, 240, 200});
  form->QorForm_Add_Ctrl(t, 0);
  cFormCtrl *img = form->QorForm_New_Ctrl(Ctrl_Image);
  img->Ctrl_Set_Rect(Rect{260, 140, 360, 200});
  form->QorForm_Add_Ctrl(img, 0);
}

// The table shows the log in two columns; a line lies below it.
void Add_Handles_Objects(cFormMgr *aMgr, cIMOneToManyFld *aLog) {
  cQorForm *form = aMgr->FormMgr_Get_Form_At_Pos(1);
  auto *t = form ? dynamic_cast<cTableCtrl *>(form->QorForm_Get_Ctrl_At_Pos(5)) : nullptr;
  if (!t) return;
  t->OneToManyFldID = aLog->mFldID;
  t->FileID = aLog->mChildFileID;
  t->TableCtrl_Add_Col(2, 100);
  t->TableCtrl_Add_Col(1, 100);
  t->Ctrl_Set_Rect(Rect{40, 140, 240, 200});
  auto *line = static_cast<cLineCtrl *>(form->QorForm_New_Ctrl(Ctrl_Line));
  line->LineCtrl_Set_Pts(Pt{40, 230}, Pt{240, 270});
  form->QorForm_Add_Ctrl(line, 0);
}

// The list's values by record, and the table that shows them in "Plan".
void Add_Rows(cIMDB *aDB, cFormMgr *aMgr) {
  cStr costs("Costs");
  cIMOneToManyFld *list = IMDB_Add_Special_Fld(aDB, 1, IMFldType_ListOfNum, &costs);
  cQorForm *form = aMgr->FormMgr_Get_Form_At_Pos(1);
  if (!list || !form) return;
  const struct { uint16_t mRec; const char *mValue; } values[] = {{1, "30"}, {1, "10"}, {1, "20"}, {2, "5"}};
  for (auto &v : values) {
    RowSet row(aDB, list->mChildFileID, 0, v.mRec);
    row.Put(1, v.mValue);
    row.Save();
  }
  auto *t = static_cast<cTableCtrl *>(form->QorForm_New_Ctrl(Ctrl_Table));
  t->Ctrl_Set_Rect(Rect{40, 80, 240, 180});
  t->OneToManyFldID = list->mFldID;
  t->FileID = list->mChildFileID;
  t->TableCtrl_Add_Col(1, 200);
  form->QorForm_Add_Ctrl(t, 0);
}

cLink *Link_Of(const char *aName, const char *aPath) {
  cLink *l = Link_New(new cLink);
  cStr name(aName), path(aPath);
  l->Link_Set_Name(&name);
  l->Link_Set_Path(&path);
  return l;
}

void Put_Link(cDB *aDB, uint16_t aFileID, uint16_t aFldID, uint16_t aRecID, const char *aName, const char *aPath) {
  cObjectFld *fld = ObjectFld_Of(aDB->DB_Get_Fld(aFileID, aFldID));
  cObj *link = Link_Of(aName, aPath);
  if (!fld || fld->Fld_Put_Val(aRecID, FldValRef_Of_Obj(&link)) != 0) Disp_Obj(link);
}

std::string Link_Text(cDB *aDB, uint16_t aFileID, uint16_t aFldID, uint16_t aRecID) {
  cObjectFld *fld = ObjectFld_Of(aDB->DB_Get_Fld(aFileID, aFldID));
  auto *link = dynamic_cast<cLink *>(fld ? fld->ObjectFld_Get_Obj(aRecID) : nullptr);
  return link ? Text_Of(link->mName) + "|" + Text_Of(link->mPath) : "";
}

DBTextCtrl *Add_Data(cQorForm *aForm, uint16_t aFldID, Rect aRect) {
  auto *d = static_cast<DBTextCtrl *>(aForm->QorForm_New_Ctrl(Ctrl_DBText));
  d->Ctrl_Set_Rect(aRect);
  d->FileID = 1;
  d->FldID = aFldID;
  aForm->QorForm_Add_Ctrl(d, 0);
  return d;
}

// The hyperlink field, a text field and a list of hyperlinks, with "Plan"
// showing them.
void Add_Links(cIMDB *aDB, cFormMgr *aMgr) {
  const uint16_t web = Add_Fld(aDB, 1, FldType_Hyperlink, "Web")->mFldID;
  const uint16_t note = Add_Fld(aDB, 1, FldType_Text, "Note")->mFldID;
  cFld *locked = Add_Fld(aDB, 1, FldType_Hyperlink, "Locked");
  locked->mUserEntry = 0;
  cStr sites("Sites");
  cIMOneToManyFld *list = IMDB_Add_Special_Fld(aDB, 1, IMFldType_ListOfURL, &sites);
  cQorForm *form = aMgr->FormMgr_Get_Form_At_Pos(1);
  if (!list || !form) return;
  Put_Link(aDB, 1, web, 1, "Bridge", "http://bridge.example/");
  Put_Link(aDB, 1, locked->mFldID, 1, "Old", "http://old.example/");
  const struct { const char *mName, *mPath; } rows[] = {{"Harbour", "http://harbour.example/"}, {"Quay", "quay.example"}};
  for (auto &r : rows) {
    RowSet row(aDB, list->mChildFileID, 0, 1);
    row.Put(1, r.mName);
    row.Save();
    const uint16_t child = list->OneToManyFld_Get_RecID(1, int32_t(&r - rows + 1));
    Put_Link(aDB, list->mChildFileID, 1, child, r.mName, r.mPath);
  }
  Add_Data(form, web, Rect{40, 70, 240, 94});
  Add_Data(form, locked->mFldID, Rect{260, 70, 460, 94});
  Add_Data(form, note, Rect{40, 100, 240, 124});
  auto *t = static_cast<cTableCtrl *>(form->QorForm_New_Ctrl(Ctrl_Table));
  t->Ctrl_Set_Rect(Rect{40, 140, 240, 220});
  t->OneToManyFldID = list->mFldID;
  t->FileID = list->mChildFileID;
  t->TableCtrl_Add_Col(1, 200);
  form->QorForm_Add_Ctrl(t, 0);
}

void Dump_Links(cIMDB *aDB) {
  cDBFile *file = aDB->DB_Get_File(1);
  const int32_t n = file ? file->DBFile_Get_NumRecs() : 0;
  for (int32_t pos = 1; file && pos <= file->DBFile_Get_LastFldPos(); ++pos) {
    cFld *fld = aDB->DB_Get_Fld(1, file->DBFile_Get_FldID_At_Pos(pos));
    if (!fld) continue;
    cStr name;
    fld->Fld_Get_Name(&name);
    auto *list = dynamic_cast<cIMOneToManyFld *>(fld);
    for (int32_t rec = 1; rec <= n; ++rec) {
      if (aDB->DB_Is_RecID_Free(1, uint16_t(rec))) continue;
      if (fld->mFldType == FldType_Hyperlink) {
        const std::string t = Link_Text(aDB, 1, fld->mFldID, uint16_t(rec));
        if (!t.empty()) printf("link %d %s\n", int(rec), t.c_str());
      } else if (Text_Of(name) == "Note") {
        const std::string t = Get_Text(aDB, 1, 1, fld->mFldID, uint16_t(rec));
        if (!t.empty()) printf("note %d %s\n", int(rec), t.c_str());
      } else if (list && list->mFldType == IMFldType_ListOfURL) {
        std::string out;
        for (int32_t i = 1;; ++i) {
          const uint16_t child = list->OneToManyFld_Get_RecID(uint16_t(rec), i);
          if (!child) break;
          out += (i > 1 ? "," : "") + Link_Text(aDB, list->mChildFileID, 1, child);
        }
        if (!out.empty()) printf("sites %d %s\n", int(rec), out.c_str());
      }
    }
  }
}

void Dump_Rows(cIMDB *aDB) {
  cDBFile *file = aDB->DB_Get_File(1);
  for (int32_t pos = 1; file && pos <= file->DBFile_Get_LastFldPos(); ++pos) {
    auto *list = dynamic_cast<cIMOneToManyFld *>(aDB->DB_Get_Fld(1, file->DBFile_Get_FldID_At_Pos(pos)));
    if (!list || list->mFldType != IMFldType_ListOfNum) continue;
    for (int32_t rec = 1; rec <= file->DBFile_Get_NumRecs(); ++rec) {
      std::string out;
      for (int32_t i = 1;; ++i) {
        const uint16_t child = list->OneToManyFld_Get_RecID(uint16_t(rec), i);
        if (!child) break;
        out += (i > 1 ? "," : "") + Get_Text(aDB, list->mChildFileID, list->mChildFileID, 1, child);
      }
      if (!out.empty()) printf("rows %d %s\n", int(rec), out.c_str());
    }
  }
}

void Put_In_Corner(cFormMgr *aMgr) {
  cQorForm *form = aMgr->FormMgr_Get_Form_At_Pos(1);
  cFormCtrl *d = form ? form->QorForm_Get_Ctrl_At_Pos(1) : nullptr;
  if (!d) return;
  form->QorForm_Set_XOffset(0, false);
  form->QorForm_Set_YOffset(0, false);
  d->Ctrl_Set_Rect(Rect{5, 5, 205, 29});
}

// Every report opens its records in the first form (its default form).
void Use_Dflt_Form(cIMDB *aDB, cFormMgr *aMgr) {
  for (int32_t pos = 1; pos <= aDB->DB_Get_NumRpts(); ++pos) {
    cDBRpt *rpt = aDB->DB_Get_Rpt(aDB->DB_Get_RptID_At_Pos(pos));
    if (!rpt || rpt->mType != IMSRpt_Type) continue;
    auto *r = static_cast<cIMSRpt *>(rpt);
    r->UseDfltForm = 1;
    r->DfltFormID = int32_t(aMgr->FormMgr_Get_FormID(1));
  }
}

int Box_Of(cFormCtrl *c) {
  if (auto *d = dynamic_cast<DBTextCtrl *>(c)) return d->BoxStyle;
  if (auto *s = dynamic_cast<cStaticTextCtrl *>(c)) return s->BoxStyle;
  if (auto *t = dynamic_cast<cTableCtrl *>(c)) return t->BoxStyle;
  return 0;
}

void Dump_Table(cTableCtrl *aTable, int32_t aPos, int32_t aIdx) {
  std::string widths, sums;
  for (int32_t k = 1; k <= aTable->TableCtrl_Get_NumCols(); ++k) {
    TableCol c{};
    aTable->TableCtrl_Get_Col(k, &c);
    widths += (k > 1 ? "," : "") + std::to_string(c.Width);
    sums += k > 1 ? "," : "";
    for (uint8_t s : c.Sums) sums += s ? '1' : '0';
  }
  printf("table %d %d list=%d cols=%d widths=%s sums=%s\n", int(aPos), int(aIdx), int(aTable->OneToManyFldID),
         int(aTable->TableCtrl_Get_NumCols()), widths.c_str(), sums.c_str());
}

int Dump(const char *aPath) {
  ErrCd err = 0;
  cIMDB *db = IMDB_Of_Doc(Read(aPath), &err);
  if (!db) {
    fprintf(stderr, "imformview_prog: cannot read %s (%d)\n", aPath, int(err));
    return 1;
  }
  cDBFile *file = db->DB_Get_File(1);
  const int32_t n = file ? file->DBFile_Get_NumRecs() : 0;
  for (int32_t rec = 1; rec <= n; ++rec)
    if (!db->DB_Is_RecID_Free(1, uint16_t(rec)))
      printf("rec %d n=%s\n", int(rec), Get_Text(db, 1, 1, 1, uint16_t(rec)).c_str());
  auto *mgr = dynamic_cast<cFormMgr *>(db->mFormMgr);
  for (int32_t pos = 1; mgr && pos <= mgr->FormMgr_Get_NumForms(); ++pos) {
    cStr name;
    mgr->FormMgr_Get_Name_At_Pos(pos, &name);
    cQorForm *form = mgr->FormMgr_Get_Form_At_Pos(pos);
    printf("form %d %s showing=%d break=%d objects=%d\n", int(pos), Text_Of(name).c_str(),
           int(mgr->FormMgr_Get_Showing(pos)), int(mgr->FormMgr_Get_MenuBreak(pos)),
           int(form ? form->QorForm_Get_NumCtrls() : -1));
    if (form)
      printf("page %d height=%d width=%d fill=%d border=%d at=%d,%d\n", int(pos), int(form->Height), int(form->Width),
             int(form->FillColor), int(form->BorderSize), int(form->XOffset), int(form->YOffset));
    for (int32_t i = 1; form && i <= form->QorForm_Get_NumCtrls(); ++i) {
      cFormCtrl *c = form->QorForm_Get_Ctrl_At_Pos(i);
      const Rect r = c ? c->Ctrl_Get_Rect() : Rect{0, 0, 0, 0};
      TInfo t{};
      cStr text;
      if (c) c->Ctrl_Get_TInfo(&t, true), c->Ctrl_Get_Text(&text);
      printf("object %d %d kind=%d at %d %d %d %d leading=%d style=%d text=%s\n", int(pos), int(i),
             c ? int(c->Ctrl_Get_Kind()) : 0, int(r.left), int(r.top), int(r.right), int(r.bottom), int(t.TLeading),
             int(t.TStyle), Text_Of(text).c_str());
      if (c) {
        auto *d = dynamic_cast<DBTextCtrl *>(c);
        printf("look %d %d border=%d fill=%d locked=%d box=%d fld=%d text=%s\n", int(pos), int(i), int(c->BorderSize),
               int(c->FillColor), int(c->Locked), Box_Of(c), d ? int(d->FldID) : -1,
               d ? "" : Text_Of(text).c_str());
      }
      if (c) {
        auto *st = dynamic_cast<cStaticTextCtrl *>(c);
        auto *tb = dynamic_cast<cTableCtrl *>(c);
        printf("numbers %d %d shadow=%d,%d inset=%d,%d title=%d\n", int(pos), int(i), int(c->ShadowX),
               int(c->ShadowY), st ? int(st->TextX) : 0, st ? int(st->TextY) : 0, tb ? int(tb->TitleHeight) : 0);
      }
      if (auto *t = dynamic_cast<cTableCtrl *>(c)) Dump_Table(t, pos, i);
    }
    if (form && form->mRuler) {
      printf("guides %d %d", int(pos), int(form->mRuler->mGuides.size()));
      for (const RulerGuide &g : form->mRuler->mGuides) printf(" %d:%d", int(g.mOrient), int(g.mPos));
      printf("\n");
    }
  }
  Dump_Rows(db);
  Dump_Links(db);
  Disp_Obj(db);
  return 0;
}

}  // namespace

int Dump_Tabs(const char *aPath) {
  ErrCd err = 0;
  cIMDB *db = IMDB_Of_Doc(Read(aPath), &err);
  if (!db) {
    fprintf(stderr, "imformview_prog: cannot read %s (%d)\n", aPath, int(err));
    return 1;
  }
  auto *mgr = dynamic_cast<cFormMgr *>(db->mFormMgr);
  for (int32_t pos = 1; mgr && pos <= mgr->FormMgr_Get_NumForms(); ++pos) {
    cQorForm *form = mgr->FormMgr_Get_Form_At_Pos(pos);
    for (int32_t i = 1; form && i <= form->QorForm_Get_NumCtrls(); ++i)
      if (const int32_t tab = form->QorForm_Get_Ctrl_Tab_Pos(i)) printf("tab %d %d %d\n", int(pos), int(i), int(tab));
  }
  Disp_Obj(db);
  return 0;
}

int main(int argc, char **argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: imformview_prog forms|fixed|props|handles|corner|dflt|rows|links|number|dump|tabs PATH [RECORDS]\n");
    return 2;
  }
  const std::string kind = argv[1];
  if (kind == "dump") return Dump(argv[2]);
  if (kind == "tabs") return Dump_Tabs(argv[2]);
  if (kind != "forms" && kind != "props" && kind != "fixed" && kind != "handles" && kind != "corner" && kind != "dflt" &&
      kind != "rows" && kind != "links" && kind != "number")
    return 2;
  const int32_t records = argc > 3 ? atoi(argv[3]) : 12;
  if (records < 2 || records > 65000) return 2;
  cIMDB *db = DocFix_Reports_DB(records);
  auto *mgr = dynamic_cast<cFormMgr *>(db->mFormMgr);
  if (!mgr) return 1;
  Add_Form(mgr, "Plan", true);
  Add_Form(mgr, "Sheet", true);
  cFld *n = kind == "fixed" ? db->DB_Get_Fld(1, 1) : nullptr;
  if (n) {
    cDBDflVal *d = DBDflVal_New(new cDBDflVal);
    DBDflVal_Set_Kind(d, DfltVal_Serial, n->mFldType);
    d->mEditable = 0;
    n->Fld_Set_DfltVal(d, true);
  }
  if (kind == "corner") Put_In_Corner(mgr);
  if (kind == "dflt") Use_Dflt_Form(db, mgr);
  if (kind == "rows") Add_Rows(db, mgr);
  if (kind == "links") Add_Links(db, mgr);
  if (kind == "number") {
    cFld *cost = Add_Fld(db, 1, FldType_Number, "Cost");
    Put_Text(db, 1, cost->mFldID, 1, "47.5");
    if (cQorForm *form = mgr->FormMgr_Get_Form_At_Pos(1))
      if (auto *d = dynamic_cast<DBTextCtrl *>(form->QorForm_Get_Ctrl_At_Pos(1))) d->FldID = cost->mFldID;
  }
  if (kind == "props" || kind == "handles") {
    cStr phases("Phases");
    cIMOneToManyFld *log = IMDB_Add_Special_Fld(db, 1, IMFldType_ProjLog, &phases);
    Add_Props_Objects(mgr);
    if (kind == "handles" && log) Add_Handles_Objects(mgr, log);
  }
  ErrCd err = 0;
  Bytes bytes = IMDoc_Of(db, nullptr, &err);
  Disp_Obj(db);
  FILE *f = fopen(argv[2], "wb");
  const bool ok = f && fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (f && fclose(f) != 0) return 1;
  if (err || !ok) {
    fprintf(stderr, "imformview_prog: cannot write %s (%d)\n", argv[2], int(err));
    return 1;
  }
  return 0;
}
