// Bar Setup's typed entries: part sizes and the outline width.
#include "barsetup.h"

#include <cmath>

#include "datestl.h"
#include "db.h"
#include "imdb.h"
#include "numfmt.h"

namespace {

bool Barsetup_Is_Blank(const cStr *aText) {
  for (int32_t i = 0; aText && i < aText->mLen; ++i)
    if (aText->Str_Get_Char(i) != ' ' && aText->Str_Get_Char(i) != '\t') return false;
  return true;
}

BarSetupEntry Parse(const cStr *aText, double aScale, int16_t *aOut) {
  if (Barsetup_Is_Blank(aText)) {
    *aOut = 0;
    return BarSetup_Stored;
  }
  double v = 0;
  if (!NumFmt_Parse_Num(aText, &v) || std::isnan(v)) return BarSetup_NotNum;
  double scaled = std::trunc(v * aScale + (v >= 0 ? 1e-9 : -1e-9));
  if (scaled < 0 || scaled > INT16_MAX) return BarSetup_Invalid;
  *aOut = static_cast<int16_t>(scaled);
  return BarSetup_Stored;
}

}  // namespace

BarSetupEntry BarSetup_Parse_Size(const cStr *aText, int16_t *aOut) { return Parse(aText, 1, aOut); }

BarSetupEntry BarSetup_Parse_Outline(const cStr *aText, int16_t *aHundredths) {
  return Parse(aText, 100, aHundredths);
}

bool BarSetup_Parse_Static(int16_t aRow, const cStr *aText, int32_t *aDay, int16_t *aMins) {
  *aDay = NilLong;
  *aMins = NilShort;
  if (Barsetup_Is_Blank(aText)) return true;
  if (aRow == BarComp_Date) return Date_From_Str(aText, aDay) && *aDay != NilLong;
  // Minute 1440 is the end of the day, which the program writes for a
  // finish at midnight.
  return Time_From_Str(aText, aMins, NilShort) && *aMins >= 0 && *aMins <= 1440;
}

void BarSetup_Format_Outline(int16_t aHundredths, cStr *aOut) {
  NumFmt fmt;
  NumFmt_Init_Dflt(&fmt, 2);
  NumFmt_Format_Num(aHundredths / 100.0, fmt, true, aOut);
}

namespace {

cStr *Own_Copy(const cStr *aText) {
  if (!aText) return nullptr;
  cStr *s = new cStr;
  if (s) s->Str_Set(aText);
  return s;
}

}  // namespace

bool cBarSetup::BarSetup_Open(GrBarLineTL *aList, int32_t aLine, DateTime aNow) {
  GrBarEntry *e = aList ? aList->GrBarLineTL_Entry(aLine) : nullptr;
  if (!e) return false;
  GrBarLine_Free_Labels(&mLine);
  mList = aList;
  mLineNum = aLine;
  mNow = aNow;
  mLine = e->Line;
  mLine.Start.LabelText = Own_Copy(e->Line.Start.LabelText);
  mLine.Finish.LabelText = Own_Copy(e->Line.Finish.LabelText);
  mLooks = e->Looks;
  mStartShape = e->Line.StartShape;
  mFinishShape = e->Line.FinishShape;
  return true;
}

bool cBarSetup::BarSetup_Cell_Selectable(int16_t aRow, int16_t aWhich) const {
  const GrBarPoint &p = aWhich == GrBar_Finish ? mLine.Finish : mLine.Start;
  return aRow == BarComp_Date || p.DateFile != 0;
}

bool cBarSetup::BarSetup_Part_Selectable(int16_t aPart) const {
  bool start = mLine.Start.DateFile != 0, finish = mLine.Finish.DateFile != 0;
  if (aPart == BarPart_Start) return start;
  if (aPart == BarPart_Finish) return finish;
  return start && finish;
}

void cBarSetup::BarSetup_Clear_End(int16_t aWhich) {
  GrBarPoint *p = GrBarLine_Get_Point(&mLine, aWhich);
  if (p) p->DateFile = p->DateFld = 0;
}

bool cBarSetup::BarSetup_Apply(int16_t *aCode) {
  *aCode = 0;
  if (!mList || !mList->GrBarLineTL_Entry(mLineNum)) return false;
  if (!GrBarLine_VDate(&mLine, true, aCode)) return false;
  mList->GrBarLineTL_Set_Line(mLineNum, mLine);
  mList->GrBarLineTL_Set_Look(mLineNum, mLooks, mStartShape, mFinishShape);
  return true;
}

// ---- cells and sources ----------------------------------------------------------

namespace {

bool Barsetup_Fld_Name(cDB *aDB, uint16_t aFileID, uint16_t aFldID, cStr *aOut) {
  cFld *f = aDB && aFileID && aFileID != GrBar_NoFld ? aDB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  if (!f) return false;
  IMDB_Get_Fld_FullName(aDB, aOut, f, true, true, false);
  return true;
}

}  // namespace

int16_t cBarSetup::BarSetup_Cell_Text(cDB *aDB, int16_t aRow, int16_t aWhich, cStr *aValue) const {
  aValue->Str_Clear();
  const GrBarPoint &p = aWhich == GrBar_Finish ? mLine.Finish : mLine.Start;
  if (!BarSetup_Cell_Selectable(aRow, aWhich)) return BarText_None;
  switch (aRow) {
    case BarComp_Date:
      if (p.DateFile != GrBar_NoFld) {
        Barsetup_Fld_Name(aDB, p.DateFile, p.DateFld, aValue);
        return BarText_None;
      }
      if (p.DateFld == 0) {
        if (mNow.mDay != NilLong) Date_To_Str_By_Fmt(mNow.mDay, aValue, 1, true);
        return BarText_CurDate;
      }
      if (p.StaticDate != NilLong) Date_To_Str_By_Fmt(p.StaticDate, aValue, 1, true);
      return BarText_StaticDate;
    case BarComp_Time:
      if (p.TimeFile != GrBar_NoFld) {
        Barsetup_Fld_Name(aDB, p.TimeFile, p.TimeFld, aValue);
        return BarText_None;
      }
      if (p.TimeFld == 0) {
        if (mNow.mMins != NilShort) Time_To_Str(mNow.mMins, aValue, NilShort);
        return BarText_CurTime;
      }
      if (p.StaticTime != NilShort) Time_To_Str(p.StaticTime, aValue, NilShort);
      return BarText_StaticTime;
    case BarComp_Label:
      if (p.LabelFile == GrBar_NoFld) {
        if (p.LabelText) aValue->Str_Set(p.LabelText);
        return BarText_StaticLabel;
      }
      Barsetup_Fld_Name(aDB, p.LabelFile, p.LabelFld, aValue);
      return BarText_None;
    default: return BarText_None;
  }
}

void cBarSetup::BarSetup_Fields(cDB *aDB, int16_t aRow, int16_t aWhich, std::vector<BarFldRef> *aOut) const {
  aOut->clear();
  const GrBarPoint &p = aWhich == GrBar_Finish ? mLine.Finish : mLine.Start;
  uint16_t file = aRow == BarComp_Date ? 1 : p.DateFile;
  if (!aDB || !file || file == GrBar_NoFld) return;
  IMFldTblOpts opts;
  if (aRow != BarComp_Date) opts.mExpandDepth = 0;
  cVLT *tbl = IMDB_Build_FldTbl_Expanded(aDB, nullptr, file, opts);
  for (int32_t i = 1; tbl && tbl->mSizeLine >= 6 && i <= tbl->mNumLines; ++i) {
    uint16_t ids[3] = {};
    tbl->VLT_Get_Line_Bytes(i, 0, ids, 6);
    cFld *f = aDB->DB_Get_Fld(ids[0], ids[1]);
    bool keep = aRow == BarComp_Date ? IMDB_Fld_Is_Date(f) : aRow == BarComp_Time ? IMDB_Fld_Is_Time(f) : f != nullptr;
    if (keep) aOut->push_back({ids[0], ids[1]});
  }
  Disp_Obj(tbl);
}

void cBarSetup::BarSetup_Choose_Fld(int16_t aRow, int16_t aWhich, BarFldRef aFld) {
  GrBarPoint *p = GrBarLine_Get_Point(&mLine, aWhich);
  if (!p) return;
  if (aRow == BarComp_Date) p->DateFile = aFld.FileID, p->DateFld = aFld.FldID;
  else if (aRow == BarComp_Time) p->TimeFile = aFld.FileID, p->TimeFld = aFld.FldID;
  else if (aRow == BarComp_Label) {
    GrBarLine_Set_Label_Text(&mLine, aWhich, nullptr);
    GrBarLine_Set_Label_Fld(&mLine, aWhich, aFld.FileID, aFld.FldID);
  }
}

int16_t cBarSetup::BarSetup_Source(int16_t aRow, int16_t aWhich) const {
  const GrBarPoint &p = aWhich == GrBar_Finish ? mLine.Finish : mLine.Start;
  if (aRow == BarComp_Label) return p.LabelFile == GrBar_NoFld ? 3 : p.LabelFile ? 1 : 0;
  uint16_t file = aRow == BarComp_Date ? p.DateFile : p.TimeFile;
  uint16_t fld = aRow == BarComp_Date ? p.DateFld : p.TimeFld;
  if (file != GrBar_NoFld) return 1;
  return fld == 0 ? 2 : 3;
}

void cBarSetup::BarSetup_Set_Source(int16_t aRow, int16_t aWhich, int16_t aSource) {
  GrBarPoint *p = GrBarLine_Get_Point(&mLine, aWhich);
  if (!p) return;
  uint16_t file = aSource == 1 ? 0 : GrBar_NoFld;
  uint16_t fld = aSource == 3 ? 1 : 0;
  if (aRow == BarComp_Date) p->DateFile = file, p->DateFld = fld;
  else if (aRow == BarComp_Time) p->TimeFile = file, p->TimeFld = fld;
  else if (aSource == 3) {
    p->LabelFile = GrBar_NoFld, p->LabelFld = 1;
  } else {
    GrBarLine_Set_Label_Text(&mLine, aWhich, nullptr);
    p->LabelFile = p->LabelFld = 0;
  }
}
