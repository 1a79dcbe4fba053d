// The export text of a report, column by column in display order.
#include "imimpexpout.h"

#include <cstring>
#include <vector>

#include "colsum.h"
#include "db.h"
#include "fld.h"
#include "formlists.h"
#include "imfld.h"
#include "imimpexp.h"
#include "imsrpt.h"
#include "rpttext.h"
#include "uapp.h"

namespace {

constexpr int32_t kSampleLines = 64;  // lines whose length foretells the text's

// What the export reads of a column, taken once for the whole export
// rather than looked up again for every value.
struct ExportCol {
  bool mHas = false;
  bool mInList = false;
  uint16_t mFileID = 0, mFldID = 0, mColID = 0;
  FldFmt mFmt;
  cFld *mFld = nullptr;   // the column's field in its own file
};

class cExportWriter {
 public:
  cExportWriter(const cImpExpPrefs *aPrefs, cIMSRpt *aRpt, ImpExpTextFor aFor)
      : mPrefs(aPrefs), mRpt(aRpt), mQuoteLead(aFor == ImpExpTextFor_Page) {
    for (int32_t p = 1; p <= mRpt->SRpt_Num_DisCols(); ++p) {
      ExportCol col;
      const ColRec *c = mRpt->SRpt_Get_Col(p);
      if (c) {
        col.mHas = true;
        col.mInList = In_List(c);
        col.mFileID = c->FileID;
        col.mFldID = c->FldID;
        memcpy(&col.mFmt, c->ValFmt, sizeof col.mFmt);
        if (mRpt->mDB) col.mFld = mRpt->mDB->DB_Get_Fld(c->FileID, c->FldID);
      }
      col.mColID = mRpt->SRpt_Get_ColID(p);
      if (c && c->FileID != mRpt->mBaseFileID) mOtherFiles = true;
      mCols.push_back(col);
    }
    mSep = mPrefs->ExpSeparator == 2 ? ',' : '\t';
  }

  void Headings() {
    cStr title;
    for (int32_t p = 1; p <= Cols(); ++p) {
      ImpExp_Heading_Line(mRpt, p, &title);
      Field(title);
      Separator(p);
    }
    Record_End();
  }

  void Record(int32_t aLine) {
    uint16_t rec = mRpt->SRpt_Get_RecID(aLine);
    // Only columns of other files can hold a list: without them every
    // record is one row, and most exports have none.
    int32_t items = mOtherFiles ? IMSRpt_Get_Rec_NumSubRows(mRpt, rec) : 1;
    bool continuation = false;
    for (int32_t k = 1;; ++k) {
      for (int32_t p = 1; p <= Cols(); ++p) {
        const ExportCol &c = mCols[size_t(p - 1)];
        bool base = !c.mInList;
        if (base && continuation) continue;
        if (!base) Value(c, c.mFileID, Item_RecID(aLine, c, k));
        else if (k == 1 || mPrefs->RepeatSingle) Value(c, mRpt->mBaseFileID, rec);
        Separator(p);
      }
      if (k >= items) break;
      if (!mPrefs->OneRecord) {
        Record_End();
      } else if (mPrefs->MultiValSep == 1) {
        continuation = true;
        mOut.Put(Sep());
      } else {
        mOut.Put('\n');
      }
    }
    Record_End();
  }

  // Total, Average, Std Dev, Minimum, Maximum, Count: a row for each kind
  // the report shows.
  void Summaries() {
    cColSum *sums = mRpt->ColSum;
    if (!sums || !mRpt->SRpt_Shows_ColSums()) return;
    const int16_t kinds[6] = {Stat_Total, Stat_Average, Stat_StdDev, Stat_MinVal, Stat_MaxVal, Stat_Count};
    for (int16_t kind : kinds) {
      if (!sums->ColSum_Any_Shown(kind)) continue;
      for (int32_t p = 1; p <= Cols(); ++p) Summary_Field(sums, mRpt->SRpt_Get_ColID(p), kind, p);
      Record_End();
    }
  }

  // Room for aLines lines as long as those written so far, and a little
  // more: a long text is then built in one block rather than grown through
  // a row of ever larger ones.
  void Reserve_For(int32_t aLines) {
    mOut.Reserve(int64_t{mOut.Len()} * aLines / kSampleLines + int64_t{mOut.Len()} / 8 + 1024);
  }
  bool Done(cStr *aOut) { return mOut.Move_To_Str(aOut); }
  // The records built so far to the sink, once they fill a piece or, with
  // aAll, whatever there is; false when memory ran out or the sink refused.
  bool Hand_On(ImpExpPieceSink aSink, void *aCtx, bool aAll) {
    constexpr int32_t kPiece = 32 * 1024;
    if (mOut.Failed()) return false;
    if (mOut.Len() == 0 || (!aAll && mOut.Len() < kPiece)) return true;
    const bool ok = aSink(aCtx, mOut.Data(), mOut.Len());
    mOut.Clear();
    return ok;
  }

 private:
  int32_t Cols() const { return int32_t(mCols.size()); }
  UniChar Sep() const { return mSep; }
  void Separator(int32_t aPos) {
    if (aPos < Cols()) mOut.Put(Sep());
  }
  void Record_End() {
    mOut.Put('\r');
    mOut.Put('\n');
  }
  // A value goes between quotes, its own quotes doubled, when the settings
  // ask for quotes or when it holds the separator or a line end (else the
  // record's fields and lines would not stand); else as it is, double
  // quotes and all. For a page, a value that begins with a double quote is
  // quoted too, since the table writer takes that quote for an opening one.
  bool Ends_Field(UniChar c) const { return c == Sep() || c == 13 || c == 10; }
  // Quoted whatever else it holds, by its first character aFirst.
  bool Quote_Lead(UniChar aFirst) const { return mPrefs->ExpQuotes != 0 || (mQuoteLead && aFirst == '"'); }
  void Field(const cStr &aText) {
    bool quote = Quote_Lead(aText.mLen > 0 ? aText.Str_Get_Char(0) : 0);
    for (int32_t i = 0; !quote && i < aText.mLen; ++i) quote = Ends_Field(aText.Str_Get_Char(i));
    if (!quote) return mOut.Put_Str(aText);
    mOut.Put('"');
    for (int32_t i = 0; i < aText.mLen; ++i) {
      const UniChar c = aText.Str_Get_Char(i);
      if (c == '"') mOut.Put(c);
      mOut.Put(c);
    }
    mOut.Put('"');
  }
  // The same over characters as stored (2 bytes each, at any alignment):
  // the runs between double quotes copied on at once.
  void Field_Chars(const uint8_t *aChars, int32_t aLen) {
    const bool quote = Quote_Lead(aLen > 0 ? Char_At(aChars, 0) : 0);
    if (!quote && First_Field_End(aChars, aLen) == aLen) return mOut.Put_Char_Bytes(aChars, aLen);
    mOut.Put('"');
    int32_t from = 0;
    for (int32_t i = 0; i < aLen; ++i) {
      if (Char_At(aChars, i) != '"') continue;
      mOut.Put_Char_Bytes(aChars + size_t(from) * 2, i + 1 - from);
      mOut.Put('"');
      from = i + 1;
    }
    mOut.Put_Char_Bytes(aChars + size_t(from) * 2, aLen - from);
    mOut.Put('"');
  }
  // The first of aLen stored characters that would end the field, aLen
  // when none does. Four characters are tested at once: a value is mostly
  // short text without any, and testing each in turn cost more than the
  // rest of writing it.
  int32_t First_Field_End(const uint8_t *aChars, int32_t aLen) const {
    constexpr uint64_t kOnes = 0x0001000100010001u, kHigh = 0x8000800080008000u;
    const uint64_t sep = kOnes * mSep, cr = kOnes * 13, lf = kOnes * 10;
    auto any_zero = [](uint64_t x) { return (x - kOnes) & ~x & kHigh; };
    int32_t i = 0;
    for (; i + 4 <= aLen; i += 4) {
      uint64_t w;
      memcpy(&w, aChars + size_t(i) * 2, 8);
      if (any_zero(w ^ sep) | any_zero(w ^ cr) | any_zero(w ^ lf)) break;
    }
    while (i < aLen && !Ends_Field(Char_At(aChars, i))) ++i;
    return i;
  }
  static UniChar Char_At(const uint8_t *aChars, int32_t i) {
    UniChar c;
    memcpy(&c, aChars + size_t(i) * 2, 2);
    return c;
  }
  // A column of a list's file; the base file's and other linked files'
  // columns hold one value per record.
  bool In_List(const ColRec *aCol) {
    return aCol && aCol->FileID != mRpt->mBaseFileID && mRpt->mDB &&
           IMDB_Get_OneToMany_OwnerFld(mRpt->mDB, aCol->FileID);
  }
  // The value read from the record aRecID of aBaseFileID (the base record,
  // or a list item of the column's own file); empty without one. A value of
  // the column's own file is read from its field, a text field's characters
  // copied straight on: a long export is mostly these.
  void Value(const ExportCol &aCol, uint16_t aBaseFileID, uint16_t aRecID) {
    if (aCol.mHas && aRecID && aCol.mFld && aBaseFileID == aCol.mFileID) {
      const FldValRef ref = aCol.mFld->Fld_Get_Val(aRecID, false);
      const uint8_t *chars = nullptr;
      int32_t len = 0;
      if (aCol.mFld->Fld_Is_Nil(ref)) return Field_Chars(nullptr, 0);
      if (aCol.mFld->Fld_Val_Chars(ref, &chars, &len)) return Field_Chars(chars, len);
      aCol.mFld->Fld_Val_To_Str(ref, &aCol.mFmt, &mValue);
    } else if (aCol.mHas && aRecID && mRpt->mDB) {
      mRpt->mDB->DB_Get_FldVal_Str(aBaseFileID, aCol.mFileID, aCol.mFldID, aRecID, &aCol.mFmt, &mValue);
    } else {
      mValue.Str_Clear();
    }
    Field(mValue);
  }
  // The RecID of the line's k-th item in the list owning the column's file;
  // 0 when the record has fewer.
  uint16_t Item_RecID(int32_t aLine, const ExportCol &aCol, int32_t k) {
    uint16_t colID = 0;
    if (!mRpt->SRpt_Find_ColID(aCol.mFileID, aCol.mFldID, &colID)) return 0;
    const std::vector<uint16_t> ids = IMSRpt_Get_SubLine_RecIDs(mRpt, aLine, colID);
    return k >= 1 && size_t(k) <= ids.size() ? ids[size_t(k - 1)] : 0;
  }
  void Summary_Field(cColSum *aSums, uint16_t aColID, int16_t aKind, int32_t aPos) {
    cStr text;
    if (aSums->ColSum_Is_Shown(aColID, aKind)) {
      int16_t style = aSums->ColSum_Get_LabelMode(aColID);
      if (style >= 1 && style <= 3) {
        UniChar label[64];
        int32_t len = UApp_Load_Str(FormList_SumLabels, int16_t(aKind + (style - 1) * 6), label, 63);
        if (len > 0) {
          label[len] = 0;
          text.Str_Set_WStr(label);
          text.Str_Append_CStr(" ");
        }
      }
      cStr value;
      aSums->ColSum_Get_Text(aColID, aKind, &value);
      text.Str_Append(&value);
    }
    Field(text);
    Separator(aPos);
  }

  const cImpExpPrefs *mPrefs;
  cIMSRpt *mRpt;
  RptTextBuf mOut;
  cStr mValue;   // every value read in turn (values of one length share its block)
  std::vector<ExportCol> mCols;   // by display position
  bool mOtherFiles = false;       // a column of another file than the base file
  UniChar mSep = '\t';
  bool mQuoteLead;                // a text for a page (see Field)
};

}  // namespace

bool ImpExp_Build_Export(const cImpExpPrefs *aPrefs, cIMSRpt *aRpt, cStr *aOut, ImpExpTextFor aFor) {
  cExportWriter w(aPrefs, aRpt, aFor);
  if (aPrefs->ExpColNames) w.Headings();
  const int32_t lines = aRpt->SRpt_Get_NumLines();
  for (int32_t line = 1; line <= lines; ++line) {
    w.Record(line);
    if (line == kSampleLines) w.Reserve_For(lines);
  }
  if (aPrefs->ExpSums) w.Summaries();
  return w.Done(aOut);
}

bool ImpExp_Build_Export_Pieces(const cImpExpPrefs *aPrefs, cIMSRpt *aRpt, ImpExpPieceSink aSink, void *aCtx,
                                ImpExpTextFor aFor) {
  cExportWriter w(aPrefs, aRpt, aFor);
  if (aPrefs->ExpColNames) w.Headings();
  const int32_t lines = aRpt->SRpt_Get_NumLines();
  bool ok = true;
  for (int32_t line = 1; ok && line <= lines; ++line) {
    w.Record(line);
    ok = w.Hand_On(aSink, aCtx, false);
  }
  if (ok && aPrefs->ExpSums) w.Summaries();
  return ok && w.Hand_On(aSink, aCtx, true);
}
