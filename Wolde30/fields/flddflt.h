// The Default Values page of Field Setup, apart from its window: a working
// copy of a field's default value (none, a fixed value, a date/time stamp
// or a number counting up), which kinds and stamps the field's type
// accepts, and applying it.
//
// Contract: the working copy is the page's own; the field is untouched
// until DfltPage_Apply, which gives it a copy or removes its default value.
// The dialog is modeless and records are made under it, each moving the
// field's next number on: Apply changes only what the page changed since
// it opened, and an untouched page leaves the field's default alone.
// Auto-increment is offered only in the document's main file.
#pragma once

#include <cstdint>

class cDBDflVal;
class cDB;
class cFld;
class cStr;

// The page's text edits.
enum : int16_t { DfltEdit_Static = 1, DfltEdit_Next = 2, DfltEdit_Step = 3 };

class cFldDflt {
 public:
  cFld *mFld = nullptr;           // not owned
  cDBDflVal *mCopy = nullptr;     // owned
  cDBDflVal *mOrig = nullptr;     // owned: the field's default as the page opened

  cFldDflt() = default;
  ~cFldDflt();
  cFldDflt(const cFldDflt &) = delete;
  cFldDflt &operator=(const cFldDflt &) = delete;

  void DfltPage_Init(cDB *aDB, cFld *aFld);
  int16_t Dflt_Kind() const;
  // Radio buttons 2-4; "No Default Values" is always there.
  bool Dflt_Kind_Enabled(int16_t aKind) const;
  // Cells of the stamp pop-up: only the field's own for a date or a time.
  bool Dflt_Stamp_Enabled(int16_t aCell) const;
  bool Dflt_Lock_Enabled() const;   // "Value Cannot be Modified"
  bool Dflt_Locked() const;
  void Dflt_Set_Locked(bool aOn);
  bool Dflt_Choose(int16_t aKind);
  void Dflt_Choose_Stamp(int16_t aCell);
  void Dflt_Get_Text(int16_t aEdit, cStr *aOut) const;
  void Dflt_Type_Text(int16_t aEdit, const cStr *aText);
  // Whether a text typed into an edit can be taken: a static value the
  // field reads (or none), a whole number for the next value and the
  // increment. Edits of another kind take anything.
  bool Dflt_Text_Reads(int16_t aEdit, const cStr *aText) const;
  // Whether the page differs from the field's default as it opened.
  bool Dflt_Changed() const;
  void DfltPage_Apply();

 private:
  bool mMainFile = false;
};
