// The import of delimited text into a report's records: the text read
// field by field (tabs or commas, quotes, CR or CR LF ending a record, a
// lone LF or a field past the last column going on with the record's next
// list item), the columns matched by order or by the first line's names,
// values entered as typed into the record's cells, and the run over the
// text with its monitor.
//
// Contract: the run state (the text, the read position, the last status,
// the column table) is the import's own and is reset before and after a
// run; the stored settings are only read. An empty field never changes a
// value; a field that may not be typed into, a column without a matching
// name and a value the field refuses are dropped. A record that cannot be
// stored ends the import there; the records stored before it stay. Over
// the existing records, the text's lines go over the records of the
// report's lines as they stood when the run began, in order, though a
// monitored run moves the records it shows to their sorted lines and the
// monitor may delete one; a record deleted meanwhile gives way to a new one.
//
// A new record goes straight into the file's fields, and is then shown as
// a saved buffer's record is, when a record buffer would hold nothing but
// its values: the columns are plain fields of the base file, which links to
// no file, is no list's file and has no calculated fields to update. It
// stores exactly what the record buffer would (the default values, then the
// values read; a nil value stored as the field's nil; fields in ascending
// order, each default stepped), without the buffer's per-record tables.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "str.h"

class cImpExpPrefs;
class cIMSRpt;
class cIMRptView;
class cFldValFm;
class cFld;
struct FldValRef;

// How a monitored import asks after each record: 1 next line, 2 all the
// rest without asking, 3 delete the selected records and go on, 4 stop;
// 0 (the window closed) goes on. Delete_Selected answers whether it deleted.
struct ImpExpMonitor {
  int16_t (*mAsk)(void *aCtx) = nullptr;
  void (*mDelete_Selected)(void *aCtx) = nullptr;
  void *mCtx = nullptr;
};

class cImpExpRun {
 public:
  cImpExpRun(const cImpExpPrefs *aPrefs, cIMSRpt *aRpt, cIMRptView *aView);
  ~cImpExpRun();
  cImpExpRun(const cImpExpRun &) = delete;
  cImpExpRun &operator=(const cImpExpRun &) = delete;

  // The text to read: a file's bytes (FF FE or FE FF mark 2-byte text,
  // else 1-byte text in the code page) or a text as it is.
  void ImpExp_Set_Bytes(const uint8_t *aBytes, int32_t aCount);
  void ImpExp_Set_Text(const cStr *aText);

  int16_t ImpExp_Read_Field(cStr *aOut);
  // Reads to the end of the line (its carriage return), appending the
  // fields ended by a separator or a carriage return to aNames when given;
  // a lone LF does not end it, and the field before it is dropped.
  void ImpExp_Read_Line(std::vector<std::u16string> *aNames);
  void ImpExp_Build_ColNameTbl();
  int32_t ImpExp_Num_Cols();
  void ImpExp_Get_Col_Fld(int32_t aCol, uint16_t *aFileID, uint16_t *aFldID);
  // One record's values from the read position into a new record of the
  // record the text's line aLine goes over (see the head of this file; a
  // new record beyond the report's lines). The record is the run's own,
  // made over for each line; null when it cannot be made.
  cFldValFm *ImpExp_Parse_Data(int32_t aLine);
  // The whole run over the text from its start; false when a record could
  // not be stored. The records stored and the values refused are counted.
  bool ImpExp_Run_Import(const ImpExpMonitor *aMonitor);
  void ImpExp_Set_Monitor(bool aOn);
  // A whole import of the text: the run with monitoring as the settings
  // say, then, unless monitoring was left on to the end, the sums resumed
  // and the report brought up to date (regenerated, or with the Generator
  // off its missing records appended). False when a record could not be
  // stored; the records stored before it are then shown in the same way.
  bool ImpExp_Import(const ImpExpMonitor *aMonitor);

  int16_t ImpExp_Status() const { return mStatus; }
  bool ImpExp_Monitoring() const { return mMonitoring; }
  int32_t ImpExp_Records() const { return mRecords; }
  int32_t ImpExp_Refused() const { return mRefused; }
  int32_t ImpExp_Direct_Records() const { return mDirectRecords; }
  // Off, every record goes through the record buffer as an edit does.
  void ImpExp_Set_Direct(bool aOn) { mDirectOn = aOn; }

 private:
  // A text column's field, looked up once per run: null when the column
  // is dropped (no field, or one that may not be typed into).
  struct Col {
    uint16_t mFileID = 0;
    uint16_t mFldID = 0;
    cFld *mFld = nullptr;
  };
  const std::vector<Col> &Cols();
  void Put_Value(cFldValFm *aRec, const Col &aCol, int32_t aItem, const cStr &aText);
  bool Store(cFldValFm *aRec, int32_t aLine);
  // A record stored while monitoring is shown on the report at once.
  void Show(uint16_t aRecID, int32_t aLine);
  void Select_Rec(uint16_t aRecID);
  uint16_t Line_Rec(int32_t aLine) const;
  cFldValFm *Record_For(uint16_t aRecID);
  void Parse_Fields(cFldValFm *aRec);
  void Size_Columns(bool aFit);
  // The direct store of new records (see the head of this file).
  bool Direct_Suits();
  void Direct_Start();
  void Direct_Put(const Col &aCol, const cStr &aText);
  bool Direct_Store(int32_t aLine);

  const cImpExpPrefs *mPrefs;
  cIMSRpt *mRpt;
  cIMRptView *mView;
  cStr mText;
  int32_t mPos = 0;
  int16_t mStatus = 0;
  bool mMonitoring = false;
  bool mMatched = false;   // the columns are the first line's names
  std::vector<std::pair<uint16_t, uint16_t>> mColNameTbl;   // (FileID, FldID) per text column
  std::vector<uint16_t> mLineRecs;   // Over Existing Records: each display line's record as the run began
  std::vector<Col> mCols;
  bool mColsSet = false;
  int32_t mRecords = 0;
  int32_t mRefused = 0;
  cFldValFm *mRec = nullptr;   // owned: one record buffer for every line
  bool mDirectOn = true;
  int8_t mDirect = -1;   // whether the run stores new records directly; -1 not yet known
  // Per field ID of the base file: the field (null for none), whether it
  // has a default, and the new record's value when one was put: a text's
  // characters where they lie in the run's text, which stays unchanged
  // through the run, else a copy padded to an even length as a buffer pads it.
  struct Val {
    cFld *mFld = nullptr;
    bool mDflt = false;
    bool mPut = false;
    const uint8_t *mAt = nullptr;
    int32_t mLen = 0;
    std::vector<uint8_t> mKept;
  };
  void Keep(Val *aVal, const FldValRef &aRef);
  std::vector<Val> mVals;
  bool mAnyPut = false;
  int32_t mDirectRecords = 0;
  // By record ID, while monitoring: whether the record may be on one of the
  // report's lines (see Show); empty until the first record is shown.
  std::vector<bool> mMayBeShown;
};

