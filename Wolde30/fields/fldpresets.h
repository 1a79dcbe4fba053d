// The Presets page of Field Setup, apart from its window: a working copy of
// a field's choice list, edited line by line, copied to and pasted from the
// clipboard as plain text (one choice a line), built from the values the
// field holds and sorted; applying gives the field a copy of it, removes
// its list, or gives it the pop-up calendar.
//
// Contract: the working copy is the page's own and the field is untouched
// until Presets_Apply. The table's lines are the copy's choices, 1 to
// Presets_Num; line Presets_Num + 1 is the empty line a typed choice is
// appended through.
#pragma once

#include <cstdint>

class ChoicLMgr;
class cDB;
class cFld;
class cStr;

// The page's radio buttons.
enum : int16_t {
  Presets_None = 1,        // "No Choice List"
  Presets_PopUp = 2,       // "Pop-Up Menu": list type 1
  Presets_DropDown = 3,    // "Drop-Down List": list type 3
  Presets_Calendar = 4,    // the pop-up calendar: list type 5, no table
};

class cFldPresets {
 public:
  cFld *mFld = nullptr;            // not owned; null: the page is disabled
  ChoicLMgr *mCopy = nullptr;      // owned
  int16_t mRadio = Presets_None;
  bool mChanged = false;

  cFldPresets() = default;
  ~cFldPresets();
  cFldPresets(const cFldPresets &) = delete;
  cFldPresets &operator=(const cFldPresets &) = delete;

  void Presets_Init(cFld *aFld);
  bool Presets_Enabled() const { return mFld != nullptr; }
  bool Presets_Uses_Table() const;
  void Presets_Choose(int16_t aRadio);

  int32_t Presets_Num() const;
  void Presets_Get(int32_t aLine, cStr *aOut) const;
  // A typed choice replaces its line's, or is appended past the last.
  void Presets_Set_Cell(int32_t aLine, const cStr *aText);
  void Presets_New_Line(int32_t aLine);   // "Choice" at aLine
  bool Presets_Move(int32_t aFrom, int32_t aTo);
  void Presets_Clear();
  void Presets_Build_From_Data();
  void Presets_Sort(bool aAscending);
  // Each non-empty choice followed by CR.
  void Presets_Copy_Text(cStr *aOut) const;
  bool Presets_Copy_To_Scrap() const;
  // Each line of the text that is not a choice yet is appended.
  void Presets_Paste_Text(const cStr *aText);
  bool Presets_Paste_Scrap();
  static bool Presets_Can_Paste();

  void Presets_Apply();
};
