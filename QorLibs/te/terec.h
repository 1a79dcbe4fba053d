// The text record: the working half of a text editor. It owns the text,
// breaks it into lines for the width of its block, keeps the table of line
// starts, knows where every line and character lies, holds the selection
// (none, a caret or a range), computes the caret and the highlight, edits
// the text at the selection and moves the selection for the arrow keys.
//
// Characters count from 1. A position is (index, side): side -1 is the gap
// before character index, side 0 the gap after it; the gap number index +
// side is what callers see outside. Carriage return (13) is the only line
// end; it stays in the text at the end of its line.
//
// Indices, line numbers and vertical coordinates are 32-bit, and the line
// table grows with the text, so texts of any length and any number of lines
// lay out; rectangles handed out are clamped to 16-bit coordinates. The
// record measures through its TEMeasure and draws through its TEDraw, when
// it has one (none: edits change the model and draw nothing).
#pragma once

#include "mem.h"
#include "obj.h"
#include "pt.h"
#include "str.h"
#include "temeasure.h"

struct TEPos {
  int32_t mIndex;
  int32_t mSide;   // -1 before the character, 0 after it
};
inline int32_t TEPos_Gap(TEPos p) { return p.mIndex + p.mSide; }
inline bool TEPos_Equal(TEPos a, TEPos b) { return a.mIndex == b.mIndex && a.mSide == b.mSide; }
inline bool TEPos_Less(TEPos a, TEPos b) { return a.mIndex < b.mIndex || (a.mIndex == b.mIndex && a.mSide < b.mSide); }

// A rectangle with 32-bit sides, for blocks taller than the 16-bit space.
struct TEBox {
  int32_t left, top, right, bottom;
};
Rect TEBox_Rect(const TEBox &aBox);   // clamped to 16 bits
TEBox TEBox_From(const Rect &aRect);

struct TELineInsets {
  int16_t mLeft;       // block left to the text
  int16_t mBaseline;   // block top to the first baseline
  int16_t mRight;      // text to the block right
  int16_t mBelow;      // last baseline to the block bottom
};

// Break codes of the record.
enum : int16_t { TEBrk_OneLine = 0, TEBrk_Wrap = 1, TEBrk_CR = 2 };
// Selection modes.
enum : int16_t { TESel_None = 0, TESel_Caret = 1, TESel_Range = 2 };
// Move codes of the arrow keys.
enum : int16_t { TEMove_Up = 1, TEMove_Left = 2, TEMove_Down = 3, TEMove_Right = 4, TEMove_Home = 7, TEMove_End = 8 };

constexpr int32_t TERec_Table_Start = 1001;   // line-table room made before breaking
constexpr uint32_t TERec_Blink_Ms = 300;

// Word classes: letters, digits and "_" 1, the blank 2, anything else 0.
int16_t TE_Char_Class_Of(UniChar c);

// Where a selection drag reads the mouse: the button, the point in the
// coordinates of the record, and a short pause between polls.
class TEMouse {
 public:
  virtual ~TEMouse() = default;
  virtual bool TEMouse_Down() = 0;
  virtual Pt TEMouse_Pos() = 0;
  virtual void TEMouse_Idle() = 0;
};

class TERec;
// Called while the mouse drags a selection: false stops the tracking; a
// scroll sets *aScrolled.
typedef bool (*TETrackProc)(TERec *aRec, bool *aScrolled);

class TERec : public cObj {
 public:
  int16_t mFont = 0, mSize = 0, mStyle = 0;
  TEBox mLayout{};
  TEBox mBlock{};
  TELineInsets mInsets{};
  int16_t mLineHeight = 0, mAscent = 0, mDescent = 0;
  int16_t mBrkCode = 0;
  int16_t mHAlign = -1, mVAlign = 0;
  cStr mText;
  int32_t *mStarts = nullptr;   // owned: entry k is the first character of line k + 1
  int32_t mStartsRoom = 0;
  int32_t mNumLines = 1;
  uint8_t mLastEmpty = 1;
  int16_t mSelMode = TESel_None;
  TEPos mSelStart{0, 0}, mSelEnd{0, 0};
  int16_t mNumHilite = 0;
  Rect mHilite[3]{};
  uint32_t mBlinkTime = 0;
  uint8_t mCaretShown = 0;
  uint8_t mSelVisible = 0;   // the owner shows the selection (Toggle_Sel flips it)
  TETrackProc mTrackProc = nullptr;
  TEMeasure *mMeasure = nullptr;   // not owned
  TEDraw *mDraw = nullptr;         // not owned; none draws nothing

  void Obj_Dispose() override;

  // ---- creation and style ----
  void TERec_Set_Style(int16_t aFont, int16_t aSize, int16_t aStyle, int16_t aHAlign, int16_t aVAlign,
                       int16_t aLineHeight, int16_t aAscent, int16_t aBrkCode);
  void TERec_Set_Text(const cStr *aText);
  // A new layout rectangle; the block keeps its height and is aligned in it.
  void TERec_Set_Layout(const TEBox &aLayout);
  void TERec_Break_Lines();

  // ---- text ----
  int32_t TERec_Length() const { return mText.mLen; }
  UniChar TERec_Char(int32_t aIndex) const;   // 0 outside 1..length
  const UniChar *TERec_Chars() const;
  // First character of line n and one past its last (carriage returns included).
  int32_t TERec_Line_Start(int32_t n) const;
  int32_t TERec_Line_Next(int32_t n) const;
  // One past the line's last character before its trailing carriage returns.
  int32_t TERec_Line_End_NoCR(int32_t n) const;

  // ---- geometry and hit testing ----
  int32_t TERec_Width(int32_t aFrom, int32_t aTo);   // characters aFrom..aTo
  int32_t TERec_Line_Of(int32_t aIndex) const;
  int32_t TERec_Pos_Line(TEPos p) const;
  int32_t TERec_Baseline(int32_t n) const;
  TEBox TERec_Line_Box(int32_t n) const;
  Rect TERec_Line_Rect(int32_t n) const { return TEBox_Rect(TERec_Line_Box(n)); }
  int32_t TERec_Line_X(int32_t n);
  // aEdge: 1 a range start, 2 a range end (the block edges), 0 neither.
  int32_t TERec_Pos_X(TEPos p, int16_t aEdge);
  TEPos TERec_Hit(Pt aPt, bool aFixLineEnds);
  TEPos TERec_Clamp(TEPos p) const;
  void TERec_Get_Sel(int32_t *aStart, int32_t *aEnd) const;
  Rect TERec_Get_Sel_Rect() const;
  void TERec_Align_Block_As(int16_t aVAlign);

  // ---- selection ----
  void TERec_Set_Sel(int16_t aMode, TEPos aStart, TEPos aEnd);
  void TERec_Calc_Hilite();
  void TERec_Toggle_Sel();
  // Inverts what the selection shows without changing whether it is shown
  // (after its pixels were drawn over).
  void TERec_Draw_Sel();
  void TERec_Blink(uint32_t aNow);
  // The range a press of aClicks selects at the hit: a caret, the word, the lines.
  void TERec_Click_Range(TEPos aHit, int16_t aClicks, TEPos *aStart, TEPos *aEnd);
  void TERec_Word_Range(int32_t aIndex, TEPos *aStart, TEPos *aEnd) const;

  // ---- drawing ----
  void TERec_Draw_Lines(int32_t aFirst, int32_t aLast);

  // ---- editing: each re-breaks, leaves a caret and redraws what changed ----
  void TERec_Type_Char(UniChar aChar);
  void TERec_Insert(const cStr *aText);
  void TERec_Delete_Key(int16_t aKey);
  void TERec_Clear_Range();

  // ---- keys ----
  int16_t TERec_Move_Code(int16_t aKey, bool aMultiLine) const;
  void TERec_Move(int16_t aCode, bool aExtend, bool aByWord);
  // Selects with the mouse from a press at aStart until the button is up:
  // by characters, words or lines (aClicks 1, 2, 3), from the old
  // selection when extending.
  void TERec_Track(Pt aStart, int16_t aClicks, bool aExtend, TEMouse *aMouse);

  // The rectangles the shown selection inverts now (none while hidden).
  int16_t TERec_Shown_Rects(Rect aOut[3]) const;
  // Room for aEntries line-table entries; false when the heap refuses.
  bool Starts_Room(int32_t aEntries);

 private:
  void End_Line(int32_t *L, int32_t *S, int32_t *B, int32_t aAt);
  bool Guess(int32_t W, int32_t E, int32_t S, int32_t *B, int32_t *P, int32_t *M);
  void Break_Loop(int32_t W, int32_t E);
  void Align_Block(int16_t aVAlign);
  TEPos Pos_After_Insert(int32_t aLastIndex) const;
  void Replace(int32_t aFrom, int32_t aTo, const cStr *aText);
  void Redraw_After(int32_t aLine, bool aOneLine, TEBox aOldBlock);
  TEPos Move_Target(int16_t aCode, TEPos a, TEPos b, bool aExtend, bool *aByWord, bool *aMoved);
};

// A new record with every field set and the text broken; null when the heap refuses.
TERec *TERec_New(int16_t aFont, int16_t aSize, int16_t aStyle, const TEBox &aLayout, const TELineInsets &aInsets,
                 int16_t aLineHeight, int16_t aAscent, int16_t aBrkCode, int16_t aHAlign, int16_t aVAlign,
                 const cStr *aText, TEMeasure *aMeasure);
