// The form editor without its window: the selection primitive and its
// modes, commands over a form (locked objects, labels, pasting whole or
// nothing, text style bits), and undo: after each edit of a random sequence
// Undo brings the objects back as they were and Redo as they became, ten
// times over, with the view scrolled in between; so do the drags of a
// table's, a line's and the frame's handles and objects locked between
// their making and the undo, down to the saved form, none of them while the
// current utility may not be left; a label, the guides and locking, which
// undo nothing, leave Undo to the edit before them; deleted objects come
// back in their places in the drawing and tab orders, and at the window's
// corner when they lay there; the palettes learn what an undone style
// gave back; text typed into a new static text goes with it at one Undo,
// while typing into an older text is undone on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <random>
#include <set>
#include <sstream>

#include "form_testkit.h"
#include "formeditcmds.h"
#include "formeditcore.h"
#include "ruler.h"
#include "te.h"
#include "temeasure.h"
#include "undocmd.h"

namespace {

// An editor whose window hooks keep a log.
class cTestEditCore : public cFormEditCore {
 public:
  std::vector<std::string> mLog;
  int mChanged = 0;
  bool mMayLeave = true;
  // The objects whose handles stand inverted on the screen: an inversion
  // lands on whatever object holds that position at the time.
  std::set<uint32_t> mHandlesOn;
  void FormEdit_Invert_Entry(int16_t aType, uint32_t aEntry) override {
    mLog.push_back("invert " + std::to_string(aType) + ":" + std::to_string(aEntry));
    if (aType != FormSel_Objs || !Form) return;
    const uint32_t id = Form->QorForm_Get_CtrlID(int32_t(aEntry));
    if (!mHandlesOn.erase(id)) mHandlesOn.insert(id);
  }
  void FormEdit_Sel_Changed() override { ++mChanged; }
  // What the palettes were last told: the first selected object's fill
  // colour, fill pattern, border size and text size.
  std::vector<int> mPalsSaw;
  void FormEdit_Pals_VDate() override {
    cFormCtrl *c = Form && FormEdit_Num_Sel() ? Form->QorForm_Get_Ctrl_At_Pos(int32_t(FormEdit_Get_SelPos(1))) : nullptr;
    TInfo t{};
    if (c) c->Ctrl_Get_TInfo(&t, false);
    mPalsSaw = c ? std::vector<int>{int(c->FillColor), c->FillPat, c->BorderSize, t.TSize} : std::vector<int>{};
  }
  bool FormEdit_Can_Leave_Cur() override {
    if (!mMayLeave) return false;
    if (!mTypingTE || SelType != FormSel_Text) return true;
    cStr typed;
    mTypingTE->TE_Get_Text(&typed);
    return FormEdit_Commit_Text(typed) != FormText_Refused;
  }
  int16_t FormEdit_Text_Width(const cStr *aText, const TInfo &) override { return int16_t(6 * aText->mLen); }
  // The text being typed: its caret selection, and the window's editor's
  // stopping and restarting.
  int32_t mTypedSel[2] = {2, 4};
  uint32_t FormEdit_Suspend_TextEdit(int32_t *aSelStart, int32_t *aSelEnd) override {
    uint32_t pos = 0;
    if (SelType != FormSel_Text || !SelTbl->VLT_Get_Line(1, &pos)) return 0;
    *aSelStart = mTypedSel[0];
    *aSelEnd = mTypedSel[1];
    mLog.push_back("suspend " + std::to_string(pos));
    return pos;
  }
  void FormEdit_Resume_TextEdit(uint32_t aPos, int32_t aSelStart, int32_t aSelEnd) override {
    mLog.push_back("resume " + std::to_string(aPos) + " " + std::to_string(aSelStart) + "-" + std::to_string(aSelEnd));
    FormEdit_Leave();
    FormEdit_Set_Sel(FormSel_Text, true, false, aPos);
  }
  // The window's in-place editor, when there is one: leaving commits its text.
  cTE *mTypingTE = nullptr;
  bool FormEdit_Types_In(const cTE *aTE) override { return aTE && aTE == mTypingTE && SelType == FormSel_Text; }
};

struct Formeditcore_Kit {
  cTestForm *form = New_Test_Form();
  cTestEditCore *e = static_cast<cTestEditCore *>(Obj_Finish_New(new cTestEditCore));
  Formeditcore_Kit() {
    e->Form = form;
    e->FormEdit_Set_Page(Rect{0, 0, 900, 700});
  }
  ~Formeditcore_Kit() {
    Undo_Clear_Cmd();
    Disp_Obj(e);
    Disp_Obj(form);
  }
  // An object of a kind at a rectangle relative to the form frame.
  cFormCtrl *Add(int16_t aKind, Rect r, bool aLocked = false) {
    cFormCtrl *c = form->QorForm_New_Ctrl(aKind);
    c->Ctrl_Set_Rect(r);
    c->Locked = aLocked ? 1 : 0;
    form->QorForm_Add_Ctrl(c, 0);
    return c;
  }
  Rect View(cFormCtrl *c) { return c->Ctrl_Get_Frame(); }
  Rect Rel(cFormCtrl *c) {
    Rect r = c->Ctrl_Get_Frame();
    Rect_Offset(&r, int16_t(-e->FrameRect.left), int16_t(-e->FrameRect.top));
    return r;
  }
  std::vector<uint32_t> Sel() {
    std::vector<uint32_t> out;
    for (int32_t n = 1; n <= e->FormEdit_Num_Sel(); ++n) out.push_back(e->FormEdit_Get_SelPos(n));
    return out;
  }
};

bool Formeditcore_Same(const Rect &a, const Rect &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(FormEditSel, ThePrimitiveKeepsPositionsInOrderAndDrawsOnlyChanges) {
  Formeditcore_Kit k;
  for (int i = 0; i < 5; ++i) k.Add(Ctrl_Rect, Rect{int16_t(10 + 20 * i), 10, int16_t(25 + 20 * i), 30});
  EXPECT_EQ(k.e->SelType, FormSel_Never);
  struct Step {
    int16_t mType;
    bool mAdd, mRedraw;
    uint32_t mEntry;
    std::vector<uint32_t> mWant;
    const char *mDrawn;   // the inversion logged, or ""
    int mHook;            // calls of the selection-changed hook
  } steps[] = {
      {FormSel_Objs, true, true, 4, {4}, "invert 2:4", 1},
      {FormSel_Objs, true, true, 2, {2, 4}, "invert 2:2", 1},
      {FormSel_Objs, true, false, 5, {2, 4, 5}, "", 1},
      {FormSel_Objs, true, true, 3, {2, 3, 4, 5}, "invert 2:3", 1},
      {FormSel_Objs, true, true, 3, {2, 3, 4, 5}, "", 0},   // already there: no hook
      {FormSel_Objs, false, true, 4, {2, 3, 5}, "invert 2:4", 1},
      {FormSel_Objs, false, true, 1, {2, 3, 5}, "", 0},     // not there: no hook
      {FormSel_None, false, true, 0, {}, "", 1},            // cleared: nothing drawn even when asked
  };
  for (const Step &s : steps) {
    k.e->mLog.clear();
    k.e->mChanged = 0;
    k.e->FormEdit_Set_Sel(s.mType, s.mAdd, s.mRedraw, s.mEntry);
    EXPECT_EQ(k.Sel(), s.mWant) << s.mEntry;
    EXPECT_EQ(k.e->mLog.empty() ? std::string() : k.e->mLog[0], s.mDrawn) << s.mEntry;
    EXPECT_EQ(k.e->mChanged, s.mHook) << s.mEntry;
  }
  EXPECT_EQ(k.e->SelType, FormSel_None);
}

TEST(FormEditSel, ModesReplaceToggleAddRemoveAndRefusal) {
  Formeditcore_Kit k;
  for (int i = 0; i < 4; ++i) k.Add(Ctrl_Rect, Rect{int16_t(10 + 20 * i), 10, int16_t(25 + 20 * i), 30}, i == 3);
  struct Step {
    int16_t mMode;
    uint32_t mPos;
    std::vector<uint32_t> mWant;
  } steps[] = {
      {FormSelMode_Replace, 2, {2}}, {FormSelMode_Add, 4, {2, 4}}, {FormSelMode_Add, 4, {2, 4}},
      {FormSelMode_Toggle, 1, {1, 2, 4}}, {FormSelMode_Toggle, 2, {1, 4}}, {FormSelMode_Remove, 3, {1, 4}},
      {FormSelMode_Remove, 1, {4}}, {FormSelMode_Replace, 4, {4}}, {FormSelMode_Replace, 3, {3}},
  };
  for (const Step &s : steps) {
    EXPECT_TRUE(k.e->FormEdit_Select(s.mMode, s.mPos));
    EXPECT_EQ(k.Sel(), s.mWant) << s.mMode << " " << s.mPos;
  }
  k.e->FormEdit_Select(FormSelMode_Add, 4);
  EXPECT_FALSE(k.e->FormEdit_All_Locked());
  EXPECT_TRUE(k.e->FormEdit_Same_Kind());
  EXPECT_EQ(k.e->FormEdit_Get_Sel_IDs(), (std::vector<uint32_t>{3, 4}));
  // The frame's selection goes through leaving; a refusal changes nothing.
  k.e->mMayLeave = false;
  EXPECT_FALSE(k.e->FormEdit_Select_Frame(FormSelMode_Replace, FormEdit_FramePart));
  EXPECT_EQ(k.e->SelType, FormSel_Objs);
  k.e->mMayLeave = true;
  EXPECT_TRUE(k.e->FormEdit_Select_Frame(FormSelMode_Replace, FormEdit_FramePart));
  EXPECT_EQ(k.e->SelType, FormSel_Frame);
  EXPECT_EQ(k.e->FormEdit_Get_SelPos(1), 0u);   // not objects
  EXPECT_EQ(k.e->FormEdit_Num_Sel(), 0);
  EXPECT_TRUE(Rect_Is_Empty(k.e->FormEdit_Get_Sel_Bounds(false)));
}

TEST(FormEditCommands, LockedObjectsStayAndModelsAndLabelsWork) {
  Formeditcore_Kit k;
  cFormCtrl *model = k.Add(Ctrl_Rect, Rect{10, 10, 40, 22}, true);
  cFormCtrl *other = k.Add(Ctrl_Rect, Rect{100, 50, 110, 55});
  k.e->FormEdit_Select(FormSelMode_Replace, 1);
  k.e->FormEdit_Select(FormSelMode_Add, 2);
  k.e->FormEdit_Equal_Size(FormEdit_NilShort);
  EXPECT_TRUE(Formeditcore_Same(k.Rel(other), Rect{100, 50, 130, 62}));
  EXPECT_EQ(Undo_Get_State(), UndoState_Undo);
  // Delete leaves the locked object; its undo re-creates only the other.
  EXPECT_TRUE(k.e->FormEdit_Delete_Sel(true));
  EXPECT_EQ(k.form->QorForm_Get_NumCtrls(), 1);
  EXPECT_EQ(k.form->QorForm_Get_Ctrl_At_Pos(1), model);
  Undo_Do();
  EXPECT_EQ(k.form->QorForm_Get_NumCtrls(), 2);
  EXPECT_TRUE(Formeditcore_Same(k.Rel(k.form->QorForm_Get_Ctrl_At_Pos(2)), Rect{100, 50, 130, 62}));
  EXPECT_EQ(k.Sel(), (std::vector<uint32_t>{2}));

  // A label goes to the first candidate corner inside the frame.
  auto *data = static_cast<DBTextCtrl *>(k.Add(Ctrl_DBText, Rect{200, 100, 300, 116}));
  data->FileID = 1;
  data->FldID = 1;
  k.form->mFlds[1] = TestFld{"Cost", 1, {}};
  EXPECT_TRUE(k.e->FormEdit_Make_Label(data));
  cFormCtrl *label = k.form->QorForm_Get_Ctrl_At_Pos(k.form->QorForm_Get_NumCtrls());
  ASSERT_EQ(label->Ctrl_Get_Kind(), Ctrl_StaticText);
  cStr text;
  label->Ctrl_Get_Text(&text);
  EXPECT_EQ(Text_Of(text), "Cost:");
  EXPECT_TRUE(Formeditcore_Same(k.Rel(label), Rect{200 - 39, 100, 200 - 5, 116}));
  EXPECT_EQ(label->mTInfo.TAlignment, 1);
  EXPECT_EQ(label->BorderSize, -2);
  EXPECT_EQ(label->FillPat, 0);
}

// The handles of the selection are erased where they were drawn before
// the objects change places, so that after any order, its undo and its
// redo exactly the selected objects show them.
TEST(FormEditCommands, OrderingLeavesHandlesOnTheSelectedObjectsAlone) {
  for (int16_t mode = 1; mode <= 4; ++mode) {
    for (const std::vector<uint32_t> &picked : {std::vector<uint32_t>{2}, {2, 4}, {1, 5}}) {
      SCOPED_TRACE("mode " + std::to_string(mode) + ", " + std::to_string(picked.size()) + " picked from " +
                   std::to_string(picked[0]));
      Formeditcore_Kit k;
      for (int i = 0; i < 5; ++i) k.Add(Ctrl_Rect, Rect{int16_t(10 + 30 * i), 10, int16_t(30 + 30 * i), 30});
      for (uint32_t p : picked) k.e->FormEdit_Select(FormSelMode_Add, p);
      const std::vector<uint32_t> ids = k.e->FormEdit_Get_Sel_IDs();
      const std::set<uint32_t> want(ids.begin(), ids.end());
      ASSERT_EQ(k.e->mHandlesOn, want);
      k.e->FormEdit_Arrange(mode);
      EXPECT_EQ(k.e->mHandlesOn, want) << "ordered";
      for (const char *step : {"undone", "redone"}) {
        Undo_Do();
        EXPECT_EQ(k.e->mHandlesOn, want) << step;
      }
    }
  }
}

TEST(FormEditCommands, StyleButtonsChangeOnlyTheirOwnBit) {
  Formeditcore_Kit k;
  cFormCtrl *a = k.Add(Ctrl_StaticText, Rect{10, 10, 60, 30});
  cFormCtrl *b = k.Add(Ctrl_StaticText, Rect{10, 40, 60, 60});
  a->mTInfo.TStyle = 2;   // italic
  b->mTInfo.TStyle = 1;   // bold
  k.e->FormEdit_Select(FormSelMode_Replace, 1);
  k.e->FormEdit_Select(FormSelMode_Add, 2);
  TInfo arg{FormEdit_NilShort, FormEdit_NilShort, 1, uint8_t(FormEdit_TVAlign_Keep), FormEdit_NilShort,
            FormEdit_NilShort, int32_t(FormEdit_NilLong), 0};
  k.e->FormEdit_Set_TInfo(arg, 1);
  EXPECT_EQ(a->mTInfo.TStyle, 3);   // bold and still italic
  EXPECT_EQ(b->mTInfo.TStyle, 1);
  EXPECT_EQ(a->mTInfo.TSize, 9);    // markers keep the rest
  Undo_Do();
  EXPECT_EQ(a->mTInfo.TStyle, 2);
  EXPECT_EQ(b->mTInfo.TStyle, 1);
}

// The text being typed takes the style, also while it is still empty (a
// new text), and the typing goes on at its caret; Undo takes the style back.
TEST(FormEditCommands, TheTextBeingTypedTakesTheStyleAndTheTypingGoesOn) {
  Formeditcore_Kit k;
  k.Add(Ctrl_Rect, Rect{10, 10, 60, 30});
  cFormCtrl *t = k.Add(Ctrl_StaticText, Rect{10, 40, 60, 60});
  t->mTInfo.TStyle = 2;   // italic
  k.e->FormEdit_Set_Sel(FormSel_Text, true, false, 2);
  k.e->mLog.clear();
  TInfo arg{FormEdit_NilShort, 14, 1, uint8_t(FormEdit_TVAlign_Keep), FormEdit_NilShort, FormEdit_NilShort,
            int32_t(FormEdit_NilLong), 0};
  k.e->FormEdit_Set_TInfo(arg, 1);
  EXPECT_EQ(t->mTInfo.TStyle, 3);
  EXPECT_EQ(t->mTInfo.TSize, 14);
  EXPECT_EQ(k.form->QorForm_Get_NumCtrls(), 2);
  EXPECT_EQ(k.e->mLog, (std::vector<std::string>{"suspend 2", "resume 2 2-4"}));
  EXPECT_EQ(k.e->SelType, FormSel_Text);
  ASSERT_EQ(Undo_Get_State(), UndoState_Undo);
  Undo_Do();
  EXPECT_EQ(t->mTInfo.TStyle, 2);
  EXPECT_EQ(t->mTInfo.TSize, 9);
  Undo_Do();
  EXPECT_EQ(t->mTInfo.TStyle, 3);
  EXPECT_EQ(t->mTInfo.TSize, 14);
}

// ---- committing the text typed in place -----------------------------------------------------

// The CtrlIDs of the form's objects in drawing order.
std::vector<uint32_t> IDs(cQorForm *f) {
  std::vector<uint32_t> out;
  for (int32_t p = 1; p <= f->QorForm_Get_NumCtrls(); ++p) out.push_back(f->QorForm_Get_CtrlID(p));
  return out;
}

// Every command that may leave the editor asks first, and a Save asks
// without leaving: asking again and again, as four Saves do, must answer
// the same and touch nothing more than the first question did.
TEST(FormEditText, CommittingAgainNeverReachesAnotherObject) {
  struct Case {
    const char *mName;
    int32_t mTextPos;        // the edited static text's drawing position; 0: none there
    bool mLocked;
    const char *mTyped;
    int16_t mAnswer;         // every answer
    std::vector<int> mKept;  // the objects left, by their order of making (1..4)
    int16_t mSelAfter;
    const char *mText;       // the static text's text afterwards ("" when gone)
  } cases[] = {
      {"emptied under three shapes", 1, false, "", FormText_Ended, {2, 3, 4}, FormSel_None, ""},
      {"new and empty on top", 4, false, "", FormText_Ended, {1, 2, 3}, FormSel_None, ""},
      {"emptied but locked", 1, true, "", FormText_Ended, {1, 2, 3, 4}, FormSel_None, "Note"},
      {"typed", 1, false, "Cost", FormText_Kept, {1, 2, 3, 4}, FormSel_Text, "Cost"},
      {"left as it was", 1, false, "Note", FormText_Kept, {1, 2, 3, 4}, FormSel_Text, "Note"},
      {"its object gone", 0, false, "", FormText_Ended, {1, 2, 3, 4}, FormSel_None, "Note"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mName);
    Formeditcore_Kit k;
    std::vector<uint32_t> made;
    for (int i = 1; i <= 4; ++i) {
      const bool text = i == (c.mTextPos ? c.mTextPos : 1);
      cFormCtrl *o = k.Add(text ? Ctrl_StaticText : Ctrl_Rect, Rect{10, int16_t(10 * i), 90, int16_t(10 * i + 30)},
                           text && c.mLocked);
      if (text && c.mTextPos != 4) {
        cStr note("Note");
        static_cast<cStaticTextCtrl *>(o)->StaticText_Set_Text(&note);
      }
      made.push_back(o->CtrlID);
    }
    const uint32_t textID = made[size_t((c.mTextPos ? c.mTextPos : 1) - 1)];
    k.e->FormEdit_Set_Sel(FormSel_Text, true, false, uint32_t(c.mTextPos ? c.mTextPos : 9));
    cStr typed(c.mTyped);
    for (int ask = 1; ask <= 4; ++ask) EXPECT_EQ(k.e->FormEdit_Commit_Text(typed), c.mAnswer) << "question " << ask;
    std::vector<uint32_t> want;
    for (int i : c.mKept) want.push_back(made[size_t(i - 1)]);
    EXPECT_EQ(IDs(k.form), want);
    EXPECT_EQ(k.e->SelType, c.mSelAfter);
    cStr text;
    if (int32_t pos = k.form->QorForm_Get_Ctrl_Pos(textID)) k.form->QorForm_Get_Ctrl_At_Pos(pos)->Ctrl_Get_Text(&text);
    EXPECT_EQ(Text_Of(text), c.mText);
  }
}

// ---- undo over a random sequence --------------------------------------------------------------

std::string Describe(cFormCtrl *c) {
  std::ostringstream o;
  Rect r = c->Ctrl_Get_Rect();
  TInfo t{};
  c->Ctrl_Get_TInfo(&t, true);
  cStr text;
  c->Ctrl_Get_Text(&text);
  o << c->Ctrl_Get_Kind() << " " << r.left << "," << r.top << "," << r.right << "," << r.bottom << " b"
    << c->BorderColor << "/" << c->BorderPat << "/" << c->BorderSize << " f" << c->FillColor << "/" << c->FillPat
    << " t" << t.TFont << "/" << t.TSize << "/" << int(t.TStyle) << "/" << int(t.TVAlign) << "/" << t.TAlignment
    << "/" << t.TLeading << "/" << t.TColor << " l" << int(c->Locked) << " '" << Text_Of(text) << "'";
  return o.str();
}

// The form as the user sees it: its frame, then its objects in drawing
// order with their CtrlIDs, or (aByContent) sorted without them.
std::vector<std::string> Snapshot(cQorForm *f, bool aByContent) {
  std::vector<std::string> out;
  std::ostringstream head;
  head << "form " << f->XOffset << "," << f->YOffset << "," << f->Width << "," << f->Height << " " << f->FillColor
       << "/" << f->FillPat << "/" << f->BorderColor << "/" << f->BorderSize;
  for (int32_t p = 1; p <= f->QorForm_Get_NumCtrls(); ++p) {
    cFormCtrl *c = f->QorForm_Get_Ctrl_At_Pos(p);
    out.push_back(aByContent ? Describe(c) : std::to_string(c->CtrlID) + " " + Describe(c));
  }
  if (aByContent) std::sort(out.begin(), out.end());
  out.insert(out.begin(), head.str());
  return out;
}

TEST(FormEditUndo, RandomEditsUndoAndRedoExactlyTenTimesOver) {
  Formeditcore_Kit k;
  std::mt19937 rng(4711);
  auto R = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  for (int i = 0; i < 8; ++i) {
    int16_t kind = int16_t(std::vector<int16_t>{1, 3, 4, 5, 1, 3, 4, 1}[size_t(i)]);
    int16_t x = int16_t(R(10, 500)), y = int16_t(R(10, 600));
    cFormCtrl *c = k.Add(kind, Rect{x, y, int16_t(x + R(5, 80)), int16_t(y + R(5, 60))}, i == 2);
    if (kind == Ctrl_StaticText) {
      cStr s;
      s.Str_Set_CStr(("Note " + std::to_string(i)).c_str());
      static_cast<cStaticTextCtrl *>(c)->StaticText_Set_Text(&s);
    }
  }
  int checked = 0, recreated = 0;
  for (int step = 0; step < 300; ++step) {
    // A selection of one to four objects, or the form frame.
    k.e->FormEdit_Leave();
    int n = k.form->QorForm_Get_NumCtrls();
    if (R(0, 9) == 0 || n == 0) {
      k.e->FormEdit_Select_Frame(FormSelMode_Replace, FormEdit_FramePart);
    } else {
      for (int s = R(1, std::min(4, n)); s > 0; --s) k.e->FormEdit_Select(FormSelMode_Add, uint32_t(R(1, n)));
    }
    Undo_Clear_Cmd();
    int op = R(0, 15);
    bool byContent = op >= 12;
    std::vector<std::string> before = Snapshot(k.form, byContent);
    switch (op) {
      case 0: k.e->FormEdit_Nudge(int16_t(R(1, 4)), int16_t(R(1, 6))); break;
      case 1: k.e->FormEdit_Align(std::vector<int16_t>{1, 2, 256, 512}[size_t(R(0, 3))]); break;
      case 2: k.e->FormEdit_Align_Centers(R(0, 1) ? 3 : 0x300); break;
      case 3: k.e->FormEdit_Center_Sel(std::vector<int16_t>{0, 3, 768}[size_t(R(0, 2))]); break;
      case 4: k.e->FormEdit_Equal_Size(std::vector<int16_t>{FormEdit_NilShort, 1, 2}[size_t(R(0, 2))]); break;
      case 5: k.e->FormEdit_Equal_Spacing(int16_t(R(1, 2))); break;
      case 6: k.e->FormEdit_Arrange(int16_t(R(1, 4))); break;
      case 7: k.e->FormEdit_Set_FillPat(int16_t(R(0, 20))); break;
      case 8: k.e->FormEdit_Set_BorderSize(int16_t(R(-2, 4))); break;
      case 9: k.e->FormEdit_Set_BorderColor(uint32_t(R(0, 15))); break;
      case 10: {
        TInfo t{FormEdit_NilShort, int16_t(R(0, 1) ? FormEdit_NilShort : R(6, 30)),
                int8_t(R(0, 1) ? FormEdit_TStyle_Keep : R(0, 7)), uint8_t(R(0, 1) ? FormEdit_TVAlign_Keep : R(0, 2)),
                int16_t(R(-1, 1)), FormEdit_NilShort, int32_t(R(0, 1) ? int32_t(FormEdit_NilLong) : R(0, 15)), 0};
        k.e->FormEdit_Set_TInfo(t);
        break;
      }
      case 11: k.e->FormEdit_Locate_Form(int16_t(R(1, 6))); break;
      case 12: k.e->FormEdit_Delete_Sel(true); break;
      case 13:
      case 14: {
        Pt at{int16_t(k.e->FrameRect.left + R(0, 400)), int16_t(k.e->FrameRect.top + R(0, 500))};
        bool made = false;
        if (op == 13) {
          made = k.e->FormEdit_Duplicate_At(at);
        } else {
          cMemRWBf *buf = MemRWBf_Make(512, true);
          if (k.e->FormEdit_Write_Sel(buf)) {
            cMemRWBf *in = MemRWBf_Make_Reader(buf->mData, buf->mPos);
            made = k.e->FormEdit_Read_Objs(in, R(0, 3) ? &at : nullptr, nullptr);
            Disp_Obj(in);
          }
          Disp_Obj(buf);
        }
        if (made) k.e->FormEdit_Start_Undo(new cFormNewCmd, op == 13 ? FormUndo_New : FormUndo_Paste);
        break;
      }
      default: k.e->FormEdit_Set_FillColor(uint32_t(R(0, 15))); break;
    }
    if (!wUndoCmd) continue;
    std::vector<std::string> after = Snapshot(k.form, byContent);
    for (int round = 0; round < 10; ++round) {
      // The view scrolls between edits and undos.
      k.e->XScroll = int16_t(-R(0, 300));
      k.e->YScroll = int16_t(-R(0, 300));
      k.e->FormEdit_Set_Page(Rect{0, 0, 900, 700});
      Undo_Do();
      ASSERT_EQ(Snapshot(k.form, byContent), before) << "undo, step " << step << " op " << op << " round " << round;
      Undo_Do();
      ASSERT_EQ(Snapshot(k.form, byContent), after) << "redo, step " << step << " op " << op << " round " << round;
    }
    ++checked;
    recreated += byContent;
  }
  EXPECT_GT(checked, 150);
  EXPECT_GT(recreated, 20);
}

// ---- handle drags, the frame and locking, each undone, redone and undone again ---------------------

// The form as it would be saved: its stream, and that stream read back into
// a fresh form and written again (what a reopened document holds).
struct Saved {
  Bytes mNow, mReopened;
};
Saved Save_Of(cQorForm *f) {
  Saved s{Written(f), {}};
  cTestForm *back = New_Test_Form();
  ErrCd err = 0;
  if (Read_Into(s.mNow, back, &err)) s.mReopened = Written(back);
  Disp_Obj(back);
  return s;
}

// A table with three columns bound to a list, summaries and titles; one
// with its placeholder column alone; a line; a locked rectangle; a text.
struct HandleKit : Formeditcore_Kit {
  cTableCtrl *mTable, *mBare;
  cLineCtrl *mLine;
  HandleKit() {
    mTable = static_cast<cTableCtrl *>(Add(Ctrl_Table, Rect{40, 140, 340, 240}));
    mTable->FileID = 2;
    mTable->OneToManyFldID = 9;
    for (uint16_t fld : {1, 2, 3}) mTable->TableCtrl_Add_Col(fld, 90);
    mTable->TableCtrl_Set_Col_Sum(2, 2, 1);
    mTable->Ctrl_Set_Rect(Rect{40, 140, 340, 240});
    mBare = static_cast<cTableCtrl *>(Add(Ctrl_Table, Rect{400, 140, 520, 200}));
    mBare->ShowTitles = 0;
    mLine = static_cast<cLineCtrl *>(form->QorForm_New_Ctrl(Ctrl_Line));
    mLine->LineCtrl_Set_Pts(Pt{30, 300}, Pt{200, 260});
    form->QorForm_Add_Ctrl(mLine, 0);
    Add(Ctrl_Rect, Rect{260, 30, 360, 80}, true);
    auto *t = static_cast<cStaticTextCtrl *>(Add(Ctrl_StaticText, Rect{40, 30, 200, 54}));
    cStr note("Note");
    t->StaticText_Set_Text(&note);
    e->FormEdit_Set_Page(Rect{0, 0, 900, 700});
  }
  // Selects the objects at these positions.
  void Pick(std::initializer_list<uint32_t> aPos) {
    e->FormEdit_Leave();
    for (uint32_t p : aPos) e->FormEdit_Select(FormSelMode_Add, p);
  }
  uint32_t Pos(cFormCtrl *c) { return uint32_t(form->QorForm_Get_Ctrl_Pos(c->CtrlID)); }
  template <class Cmd> Cmd *Start(cFormCtrl *c, int16_t aItem) {
    auto *cmd = new Cmd;
    cmd->CtrlID = uint16_t(c->CtrlID);
    e->FormEdit_Start_Undo(cmd, aItem);
    return cmd;
  }
};

TEST(FormEditUndo, HandleDragsTheFrameAndLockingUndoRedoAndUndoAgainExactly) {
  struct Case {
    const char *mName;
    std::function<void(HandleKit &)> mEdit;
    bool mTable = false;   // a table's handles: the selection stays
  } cases[] = {
      {"a column's edge dragged",
       [](HandleKit &k) {
         k.Pick({k.Pos(k.mTable)});
         k.Start<cFormTableCmd>(k.mTable, FormUndo_TableResize);
         k.mTable->TableCtrl_Drop_Col_Edge(1, k.mTable->TableCtrl_Col_Boundary(1) + 37);
       }, true},
      {"the last column's left edge dragged",
       [](HandleKit &k) {
         k.Pick({k.Pos(k.mTable)});
         k.Start<cFormTableCmd>(k.mTable, FormUndo_TableResize);
         k.mTable->TableCtrl_Drop_Col_Edge(2, k.mTable->TableCtrl_Col_Boundary(2) - 41);
       }, true},
      {"the title row's edge dragged",
       [](HandleKit &k) {
         k.Pick({k.Pos(k.mTable)});
         k.Start<cFormTableCmd>(k.mTable, FormUndo_TableResize);
         k.mTable->TableCtrl_Drop_Title_Edge(k.mTable->TableCtrl_Inner_Rect().top + 31);
       }, true},
      {"the first row's edge dragged",
       [](HandleKit &k) {
         k.Pick({k.Pos(k.mTable)});
         k.Start<cFormTableCmd>(k.mTable, FormUndo_TableResize);
         k.mTable->TableCtrl_Drop_Row_Edge(k.mTable->TableCtrl_Row_Area().top + 27);
       }, true},
      {"a table's corner dragged in past its columns",
       [](HandleKit &k) {
         k.Pick({k.Pos(k.mTable)});
         k.Start<cFormTableCmd>(k.mTable, FormUndo_TableResize);
         Rect r = k.mTable->Ctrl_Get_Frame();
         r.right = int16_t(r.left + 150);
         r.bottom = int16_t(r.bottom + 23);
         k.mTable->Ctrl_Finish_Resize(r, nullptr, nullptr);
       }, true},
      {"the bare table's corner dragged out",
       [](HandleKit &k) {
         k.Pick({k.Pos(k.mBare)});
         k.Start<cFormTableCmd>(k.mBare, FormUndo_TableResize);
         Rect r = k.mBare->Ctrl_Get_Frame();
         r.right = int16_t(r.right + 60);
         k.mBare->Ctrl_Finish_Resize(r, nullptr, nullptr);
       }, true},
      {"a line's end dragged",
       [](HandleKit &k) {
         k.Start<cFormLineCmd>(k.mLine, FormUndo_LineMove);
         Pt a{}, b{};
         k.mLine->LineCtrl_Get_Frame_Pts(&a, &b);
         k.mLine->LineCtrl_Set_Frame_Pts(Pt{int16_t(a.x + 25), int16_t(a.y + 90)}, b);
       }},
      {"the frame dragged and sized",
       [](HandleKit &k) {
         k.e->FormEdit_Select_Frame(FormSelMode_Replace, FormEdit_FramePart);
         k.e->FormEdit_Start_Undo(new cFormFrameCmd, FormUndo_Form);
         Rect r = k.e->FrameRect;
         Rect_Offset(&r, 17, 29);
         r.right = int16_t(r.right - 40);
         k.e->FormEdit_Take_Frame(r);
       }},
      {"pasted, then locked",
       [](HandleKit &k) {
         k.Pick({1, 3});
         cMemRWBf *buf = MemRWBf_Make(512, true);
         ASSERT_TRUE(k.e->FormEdit_Write_Sel(buf));
         cMemRWBf *in = MemRWBf_Make_Reader(buf->mData, buf->mPos);
         const Pt at{int16_t(k.e->FrameRect.left + 300), int16_t(k.e->FrameRect.top + 320)};
         ASSERT_TRUE(k.e->FormEdit_Read_Objs(in, &at, nullptr));
         Disp_Obj(in);
         Disp_Obj(buf);
         k.e->FormEdit_Start_Undo(new cFormNewCmd, FormUndo_Paste);
         k.e->FormEdit_Set_Locked(true);
       }},
      {"made with a tool, then locked",
       [](HandleKit &k) {
         cFormCtrl *c = k.Add(Ctrl_Circle, Rect{420, 300, 480, 340});
         k.Pick({uint32_t(k.form->QorForm_Get_Ctrl_Pos(c->CtrlID))});
         k.e->FormEdit_Start_Undo(new cFormNewCmd, FormUndo_New);
         k.e->FormEdit_Set_Locked(true);
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mName);
    HandleKit k;
    const Saved before = Save_Of(k.form);
    c.mEdit(k);
    ASSERT_EQ(Undo_Get_State(), UndoState_Undo);
    const Saved after = Save_Of(k.form);
    ASSERT_NE(First_Diff(after.mNow, before.mNow), "same");
    // While the current utility may not be left, neither Undo nor Redo
    // does anything; a table's keep its selection once they may.
    const std::vector<uint32_t> sel = k.Sel();
    k.e->mMayLeave = false;
    Undo_Do();
    EXPECT_EQ(First_Diff(Written(k.form), after.mNow), "same") << "undo refused";
    EXPECT_EQ(Undo_Get_State(), UndoState_Undo);
    k.e->mMayLeave = true;
    Undo_Do();
    if (c.mTable) EXPECT_EQ(k.Sel(), sel) << "undo";
    k.e->mMayLeave = false;
    Undo_Do();
    EXPECT_EQ(First_Diff(Written(k.form), before.mNow), "same") << "redo refused";
    k.e->mMayLeave = true;
    Undo_Do();
    if (c.mTable) EXPECT_EQ(k.Sel(), sel) << "redo";
    ASSERT_EQ(First_Diff(Written(k.form), after.mNow), "same");
    for (int round = 1; round <= 2; ++round) {
      k.e->XScroll = int16_t(-40 * round);
      k.e->FormEdit_Set_Page(Rect{0, 0, 900, 700});
      Undo_Do();
      EXPECT_EQ(First_Diff(Written(k.form), before.mNow), "same") << "undo " << round;
      Undo_Do();
      EXPECT_EQ(First_Diff(Written(k.form), after.mNow), "same") << "redo " << round;
    }
    Undo_Do();
    const Saved last = Save_Of(k.form);
    EXPECT_EQ(First_Diff(last.mNow, before.mNow), "same") << "undone again";
    EXPECT_EQ(First_Diff(last.mReopened, before.mReopened), "same") << "reopened";
  }
}

// Objects brought back by undoing a delete and locked before the redo: the
// redo takes them all, and undoing it again gives them back locked, once.
TEST(FormEditUndo, ObjectsLockedBetweenUndoAndRedoOfADeleteAreNeitherKeptNorDoubled) {
  HandleKit k;
  k.Pick({1, 3, 4, 5});
  const Saved whole = Save_Of(k.form);
  ASSERT_TRUE(k.e->FormEdit_Delete_Sel(true));
  const Saved deleted = Save_Of(k.form);
  EXPECT_EQ(k.form->QorForm_Get_NumCtrls(), 2);   // the locked rectangle stayed
  Undo_Do();
  EXPECT_EQ(Snapshot(k.form, true), [&] {
    cTestForm *f = New_Test_Form();
    Read_Into(whole.mNow, f);
    auto s = Snapshot(f, true);
    Disp_Obj(f);
    return s;
  }());
  k.e->FormEdit_Set_Locked(true);
  const Saved locked = Save_Of(k.form);
  for (int round = 1; round <= 2; ++round) {
    Undo_Do();
    EXPECT_EQ(First_Diff(Written(k.form), deleted.mNow), "same") << "redo " << round;
    Undo_Do();
    EXPECT_EQ(First_Diff(Written(k.form), locked.mNow), "same") << "undo " << round;
  }
  EXPECT_EQ(k.form->QorForm_Get_NumCtrls(), 5);
  EXPECT_EQ(First_Diff(Save_Of(k.form).mReopened, locked.mReopened), "same");
}

// Objects whose group has its top-left at the window's corner (0, 0), the
// view scrolled so that the form frame lies left of and above it: taken
// away and brought back by Undo or Redo, they come back there, not centred.
TEST(FormEditUndo, ObjectsAtTheWindowsCornerComeBackThere) {
  // Each edit starts its action with the two objects selected; the copies
  // of a paste or a duplicate land on the objects themselves.
  auto Paste_At_Corner = [](Formeditcore_Kit &k, bool aDuplicate) {
    const Pt corner{0, 0};
    if (aDuplicate) {
      ASSERT_TRUE(k.e->FormEdit_Duplicate_At(corner));
    } else {
      cMemRWBf *buf = MemRWBf_Make(512, true);
      ASSERT_TRUE(k.e->FormEdit_Write_Sel(buf));
      cMemRWBf *in = MemRWBf_Make_Reader(buf->mData, buf->mPos);
      ASSERT_TRUE(k.e->FormEdit_Read_Objs(in, &corner, nullptr));
      Disp_Obj(in);
      Disp_Obj(buf);
    }
    k.e->FormEdit_Start_Undo(new cFormNewCmd, aDuplicate ? FormUndo_New : FormUndo_Paste);
  };
  struct Case {
    const char *mName;
    std::function<void(Formeditcore_Kit &)> mEdit;
    int mUndos;     // Undo_Do calls that bring the objects back
    bool mCopies;   // the edit made copies of the two
  } cases[] = {
      {"deleted, undone", [](Formeditcore_Kit &k) { ASSERT_TRUE(k.e->FormEdit_Delete_Sel(true)); }, 1, false},
      {"made with a tool, undone and redone",
       [](Formeditcore_Kit &k) { k.e->FormEdit_Start_Undo(new cFormNewCmd, FormUndo_New); }, 2, false},
      {"pasted at the corner, undone and redone", [&](Formeditcore_Kit &k) { Paste_At_Corner(k, false); }, 2, true},
      {"duplicated at the corner, undone and redone", [&](Formeditcore_Kit &k) { Paste_At_Corner(k, true); }, 2, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mName);
    Formeditcore_Kit k;
    cFormCtrl *a = k.Add(Ctrl_Rect, Rect{100, 120, 160, 150});
    k.Add(Ctrl_StaticText, Rect{130, 170, 230, 190});
    k.e->XScroll = int16_t(k.e->XScroll - (k.e->FrameRect.left + 100));
    k.e->YScroll = int16_t(k.e->YScroll - (k.e->FrameRect.top + 120));
    k.e->FormEdit_Set_Page(Rect{0, 0, 900, 700});
    ASSERT_TRUE(Formeditcore_Same(k.View(a), Rect{0, 0, 60, 30}));
    std::vector<std::string> want = Snapshot(k.form, true);
    if (c.mCopies) {
      const std::vector<std::string> objs(want.begin() + 1, want.end());
      want.insert(want.end(), objs.begin(), objs.end());
      std::sort(want.begin() + 1, want.end());
    }
    k.e->FormEdit_Select(FormSelMode_Add, 1);
    k.e->FormEdit_Select(FormSelMode_Add, 2);
    c.mEdit(k);
    if (c.mCopies) EXPECT_EQ(Snapshot(k.form, true), want) << "made";
    for (int n = 0; n < c.mUndos; ++n) Undo_Do();
    EXPECT_EQ(Snapshot(k.form, true), want) << "brought back";
    Undo_Do();
    Undo_Do();
    EXPECT_EQ(Snapshot(k.form, true), want) << "taken and brought back again";
  }
}

// After Undo and Redo of a fill, border or text style change, the palettes
// are told the values the selected objects hold then, so that the next
// object takes those.
TEST(FormEditUndo, ThePalettesAreToldTheValuesAnUndoGaveBack) {
  struct Case {
    const char *mName;
    std::function<void(cFormEditCore *)> mEdit;
    std::vector<int> mNow;   // fill colour, fill pattern, border size, text size after it
  } cases[] = {
      {"fill colour", [](cFormEditCore *e) { e->FormEdit_Set_FillColor(5); }, {5, 0, 1, 9}},
      {"fill pattern", [](cFormEditCore *e) { e->FormEdit_Set_FillPat(5); }, {1, 5, 1, 9}},
      {"border size", [](cFormEditCore *e) { e->FormEdit_Set_BorderSize(4); }, {1, 0, 4, 9}},
      {"text size",
       [](cFormEditCore *e) {
         e->FormEdit_Set_TInfo(TInfo{FormEdit_NilShort, 24, FormEdit_TStyle_Keep, FormEdit_TVAlign_Keep,
                                     FormEdit_NilShort, FormEdit_NilShort, int32_t(FormEdit_NilLong), 0});
       },
       {1, 0, 1, 24}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mName);
    Formeditcore_Kit k;
    cFormCtrl *o = k.Add(Ctrl_StaticText, Rect{40, 40, 200, 70});
    o->FillColor = 1;
    o->FillPat = 0;
    o->BorderSize = 1;
    TInfo t{};
    o->Ctrl_Get_TInfo(&t, false);
    t.TSize = 9;
    o->Ctrl_Set_TInfo(t, false);
    k.e->FormEdit_Select(FormSelMode_Add, 1);
    c.mEdit(k.e);
    for (int round = 0; round < 2; ++round) {
      Undo_Do();
      EXPECT_EQ(k.e->mPalsSaw, (std::vector<int>{1, 0, 1, 9})) << "undo " << round;
      Undo_Do();
      EXPECT_EQ(k.e->mPalsSaw, c.mNow) << "redo " << round;
    }
  }
}

// ---- a label, the guides and locking start nothing Undo could take back ----------------------------

// The form as the user sees it, by content, with a line for the drawing
// order (kinds and texts; the labels, which always go on top, left out)
// and one for the guides and their flags.
std::vector<std::string> Seen(cQorForm *f) {
  std::vector<std::string> out = Snapshot(f, true);
  std::string order = "order";
  for (int32_t p = 1; p <= f->QorForm_Get_NumCtrls(); ++p) {
    cFormCtrl *c = f->QorForm_Get_Ctrl_At_Pos(p);
    cStr text;
    c->Ctrl_Get_Text(&text);
    const std::string t = Text_Of(text);
    if (t.empty() || t.back() != ':') order += " " + std::to_string(c->Ctrl_Get_Kind()) + t;
  }
  out.push_back(order);
  std::ostringstream g;
  g << "guides shown " << int(f->mRuler->mShowGuides) << " locked " << int(f->mRuler->mLockGuides);
  for (const RulerGuide &r : f->mRuler->mGuides) g << " " << r.mOrient << ":" << r.mPos;
  out.push_back(g.str());
  std::sort(out.begin(), out.end());
  return out;
}

// What a fresh process finds in the saved form (the fields are the
// document's, so they come along).
std::vector<std::string> Seen_Reopened(cTestForm *f) {
  cTestForm *back = New_Test_Form();
  back->mFlds = f->mFlds;
  std::vector<std::string> out;
  if (Read_Into(Written(f), back)) out = Seen(back);
  Disp_Obj(back);
  return out;
}

// a - (b - c) + (c - b), as multisets of sorted lines: the state before an
// edit with the changes of a later step that undid nothing laid over it.
std::vector<std::string> Laid_Over(std::vector<std::string> a, const std::vector<std::string> &b,
                                   const std::vector<std::string> &c) {
  std::vector<std::string> gone, come;
  std::set_difference(b.begin(), b.end(), c.begin(), c.end(), std::back_inserter(gone));
  std::set_difference(c.begin(), c.end(), b.begin(), b.end(), std::back_inserter(come));
  for (const std::string &l : gone) {
    auto it = std::find(a.begin(), a.end(), l);
    if (it != a.end()) a.erase(it);
  }
  a.insert(a.end(), come.begin(), come.end());
  std::sort(a.begin(), a.end());
  return a;
}

// The handle fixture with a data object showing the field "Cost" and a
// vertical guide.
struct LabelKit : HandleKit {
  DBTextCtrl *mData;
  LabelKit() {
    form->mFlds[1] = TestFld{"Cost", 1, {}};
    mData = Data_At(Rect{200, 330, 300, 346});
    form->mRuler->Ruler_Add_Guide(Guide_Vertical, 120);
  }
  DBTextCtrl *Data_At(Rect r) {
    auto *d = static_cast<DBTextCtrl *>(Add(Ctrl_DBText, r));
    d->FileID = 1;
    d->FldID = 1;
    return d;
  }
};

TEST(FormEditUndo, ALabelTheGuidesAndLockingLeaveUndoToTheEditBefore) {
  struct Case {
    const char *mName;
    std::function<void(LabelKit &)> mEdit;   // starts its undoable action
    std::function<void(LabelKit &)> mStep;   // starts none
  } cases[] = {
      {"a data object made with a tool, then labelled",
       [](LabelKit &k) {
         DBTextCtrl *d = k.Data_At(Rect{560, 400, 660, 416});
         k.Pick({k.Pos(d)});
         k.e->FormEdit_Start_Undo(new cFormNewCmd, FormUndo_New);
       },
       [](LabelKit &k) { ASSERT_TRUE(k.e->FormEdit_Make_Label(k.form->QorForm_Get_Ctrl_At_Pos(k.form->QorForm_Get_NumCtrls()))); }},
      {"moved, then labelled where it was moved to",
       [](LabelKit &k) {
         k.Pick({k.Pos(k.mData), 5});
         k.e->FormEdit_Nudge(3, 60);
       },
       [](LabelKit &k) { ASSERT_TRUE(k.e->FormEdit_Make_Label(k.mData)); }},
      {"others deleted, then labelled",
       [](LabelKit &k) {
         k.Pick({3, 5});
         ASSERT_TRUE(k.e->FormEdit_Delete_Sel(true));
       },
       [](LabelKit &k) { ASSERT_TRUE(k.e->FormEdit_Make_Label(k.mData)); }},
      {"sent to the back, then labelled",
       [](LabelKit &k) {
         k.Pick({k.Pos(k.mData)});
         k.e->FormEdit_Arrange(1);
       },
       [](LabelKit &k) { ASSERT_TRUE(k.e->FormEdit_Make_Label(k.mData)); }},
      {"brought to front, then a guide added",
       [](LabelKit &k) {
         k.Pick({1, 3});
         k.e->FormEdit_Arrange(2);
       },
       [](LabelKit &k) { ASSERT_TRUE(k.form->mRuler->Ruler_Add_Guide(Guide_Horizontal, 210)); }},
      {"filled, then the guides hidden and locked",
       [](LabelKit &k) {
         k.Pick({1, 5, 6});
         k.e->FormEdit_Set_FillColor(9);
       },
       [](LabelKit &k) {
         k.form->mRuler->mShowGuides = 0;
         k.form->mRuler->mLockGuides = 1;
       }},
      {"the frame dragged and sized, then every guide removed",
       [](LabelKit &k) {
         k.e->FormEdit_Select_Frame(FormSelMode_Replace, FormEdit_FramePart);
         k.e->FormEdit_Start_Undo(new cFormFrameCmd, FormUndo_Form);
         Rect r = k.e->FrameRect;
         Rect_Offset(&r, 23, 11);
         r.bottom = int16_t(r.bottom - 30);
         k.e->FormEdit_Take_Frame(r);
       },
       [](LabelKit &k) { k.form->mRuler->Ruler_Clear_Guides(); }},
      {"a table's corner dragged, then the guide moved",
       [](LabelKit &k) {
         k.Start<cFormTableCmd>(k.mTable, FormUndo_TableResize);
         Rect r = k.mTable->Ctrl_Get_Frame();
         r.bottom = int16_t(r.bottom + 35);
         k.mTable->Ctrl_Finish_Resize(r, nullptr, nullptr);
       },
       [](LabelKit &k) { k.form->mRuler->mGuides[0].mPos = 260; }},
      {"a line's end dragged, then the others locked",
       [](LabelKit &k) {
         k.Start<cFormLineCmd>(k.mLine, FormUndo_LineMove);
         Pt a{}, b{};
         k.mLine->LineCtrl_Get_Frame_Pts(&a, &b);
         k.mLine->LineCtrl_Set_Frame_Pts(a, Pt{int16_t(b.x + 40), int16_t(b.y - 20)});
       },
       [](LabelKit &k) {
         k.Pick({1, 5, k.Pos(k.mData)});
         k.e->FormEdit_Set_Locked(true);
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mName);
    LabelKit k;
    const std::vector<std::string> s0 = Seen(k.form);
    c.mEdit(k);
    ASSERT_EQ(Undo_Get_State(), UndoState_Undo);
    const cUndoCmd *edit = wUndoCmd;
    const std::vector<std::string> s1 = Seen(k.form);
    ASSERT_NE(s1, s0);
    c.mStep(k);
    ASSERT_EQ(wUndoCmd, edit);
    ASSERT_EQ(Undo_Get_State(), UndoState_Undo);
    const std::vector<std::string> s2 = Seen(k.form);
    ASSERT_NE(s2, s1);
    const std::vector<std::string> undone = Laid_Over(s0, s1, s2);
    for (int round = 1; round <= 2; ++round) {
      k.e->YScroll = int16_t(-30 * round);
      k.e->FormEdit_Set_Page(Rect{0, 0, 900, 700});
      Undo_Do();
      EXPECT_EQ(Seen(k.form), undone) << "undo " << round;
      Undo_Do();
      EXPECT_EQ(Seen(k.form), s2) << "redo " << round;
    }
    Undo_Do();
    EXPECT_EQ(Seen(k.form), undone) << "undone again";
    EXPECT_EQ(Seen_Reopened(k.form), undone) << "reopened";
  }
}

// The objects in drawing order, without their CtrlIDs (made anew by an
// undo), and the tab order as the drawing positions of its objects.
std::vector<std::string> In_Order(cQorForm *f) {
  std::vector<std::string> out;
  std::string tabs = "tabs";
  for (int32_t p = 1; p <= f->QorForm_Get_NumCtrls(); ++p) out.push_back(Describe(f->QorForm_Get_Ctrl_At_Pos(p)));
  for (int32_t t = 1; f->QorForm_Get_Tab_CtrlID(t); ++t)
    tabs += " " + std::to_string(f->QorForm_Get_Ctrl_Pos(f->QorForm_Get_Tab_CtrlID(t)));
  out.push_back(tabs);
  return out;
}

// Deleted objects brought back by Undo take their places again among the
// others, in the drawing order and in the tab order; Redo takes them and
// a second Undo brings them back the same, down to the saved form.
TEST(FormEditUndo, ObjectsDeletedComeBackInTheirPlacesInTheDrawingAndTabOrders) {
  struct Case {
    const char *mName;
    std::vector<uint32_t> mPicked;   // positions
  } cases[] = {
      {"the lowest table, the line and the data object", {1, 3, 6}},
      {"one data object from among the others", {6}},
      {"the top two", {7, 8}},
      {"the locked rectangle with the text", {4, 5}},
      {"everything", {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mName);
    LabelKit k;
    k.Data_At(Rect{420, 330, 520, 346});
    k.Add(Ctrl_Circle, Rect{200, 250, 260, 300});
    k.form->QorForm_Move_Tab(k.mData->CtrlID, 1);   // the first data object comes first
    const std::vector<std::string> before = In_Order(k.form);
    ASSERT_EQ(before.back(), "tabs 6 1 2 7");
    k.Pick(std::initializer_list<uint32_t>{});
    for (uint32_t p : c.mPicked) k.e->FormEdit_Select(FormSelMode_Add, p);
    ASSERT_TRUE(k.e->FormEdit_Delete_Sel(true));
    const std::vector<std::string> after = In_Order(k.form);
    for (int round = 1; round <= 2; ++round) {
      k.e->YScroll = int16_t(-25 * round);
      k.e->FormEdit_Set_Page(Rect{0, 0, 900, 700});
      Undo_Do();
      EXPECT_EQ(In_Order(k.form), before) << "undo " << round;
      Undo_Do();
      EXPECT_EQ(In_Order(k.form), after) << "redo " << round;
    }
    Undo_Do();
    EXPECT_EQ(In_Order(k.form), before) << "undone again";
    cTestForm *back = New_Test_Form();
    back->mFlds = k.form->mFlds;
    ASSERT_TRUE(Read_Into(Written(k.form), back));
    EXPECT_EQ(In_Order(back), before) << "reopened";
    Disp_Obj(back);
  }
}

// An object deleted by emptying its text in place, with no undoable
// action of its own, moves the objects above it down one place; the edit
// before it is still undone, redone and undone again on its own objects.
TEST(FormEditUndo, AnEmptiedTextLeavesTheEditBeforeItsOwnObjects) {
  struct Case {
    const char *mName;
    std::function<void(Formeditcore_Kit &)> mEdit;
  } cases[] = {
      {"moved", [](Formeditcore_Kit &k) { k.e->FormEdit_Nudge(3, 40); }},
      {"filled", [](Formeditcore_Kit &k) { k.e->FormEdit_Set_FillColor(7); }},
      {"deleted", [](Formeditcore_Kit &k) { ASSERT_TRUE(k.e->FormEdit_Delete_Sel(true)); }},
      {"duplicated",
       [](Formeditcore_Kit &k) {
         ASSERT_TRUE(k.e->FormEdit_Duplicate_At(Pt{int16_t(k.e->FrameRect.left + 300), int16_t(k.e->FrameRect.top + 200)}));
         k.e->FormEdit_Start_Undo(new cFormNewCmd, FormUndo_New);
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mName);
    Formeditcore_Kit k;
    auto *t = static_cast<cStaticTextCtrl *>(k.Add(Ctrl_StaticText, Rect{10, 10, 90, 30}));
    cStr note("Note");
    t->StaticText_Set_Text(&note);
    k.Add(Ctrl_Rect, Rect{10, 50, 60, 80});
    k.Add(Ctrl_Rect, Rect{100, 50, 150, 80});
    k.Add(Ctrl_Circle, Rect{200, 50, 250, 80});
    k.e->FormEdit_Select(FormSelMode_Replace, 2);
    k.e->FormEdit_Select(FormSelMode_Add, 3);
    c.mEdit(k);
    ASSERT_EQ(Undo_Get_State(), UndoState_Undo);
    k.e->FormEdit_Leave();
    k.e->FormEdit_Set_Sel(FormSel_Text, true, false, 1);
    ASSERT_EQ(k.e->FormEdit_Commit_Text(cStr("")), FormText_Ended);
    const std::vector<std::string> edited = In_Order(k.form);
    // The same edit undone on a form whose text went first.
    Formeditcore_Kit m;
    m.Add(Ctrl_Rect, Rect{10, 50, 60, 80});
    m.Add(Ctrl_Rect, Rect{100, 50, 150, 80});
    m.Add(Ctrl_Circle, Rect{200, 50, 250, 80});
    const std::vector<std::string> before = In_Order(m.form);
    Undo_Do();
    EXPECT_EQ(In_Order(k.form), before) << "undo";
    Undo_Do();
    EXPECT_EQ(In_Order(k.form), edited) << "redo";
    Undo_Do();
    EXPECT_EQ(In_Order(k.form), before) << "undone again";
  }
}

// ---- typing in place -----------------------------------------------------------------------------

// The frame as it drives the window's in-place editor: a keystroke asks for
// the typing command, a click ends the run; the commands aim at the editor.
const TEFrameHooks kFormeditcoreTyping{nullptr, [](cTE *) { Undo_Start_Typing(); }, [] { Undo_End_Typing(); },
                                       nullptr, nullptr};
TEFixedMeasure gFormeditcoreMeasure;
TESystem Formeditcore_TE_System() {
  TESystem sys{};
  sys.mMeasure = &gFormeditcoreMeasure;
  return sys;
}
const TESystem kFormeditcoreTE = Formeditcore_TE_System();
cObj *gFormeditcoreUtil = nullptr;
const UndoHooks kFormeditcoreUndo{nullptr, nullptr, nullptr, nullptr, nullptr, [] { return gFormeditcoreUtil; },
                                  []() -> void * { return gFormeditcoreUtil; }};

// A form of a text "Note" and a rectangle, with the object just made on top
// and its "New Objects" current; the text at aTyped is then opened in
// place in an editor of its own.
struct Formeditcore_Typing {
  Formeditcore_Kit k;
  cTE *te = nullptr;
  std::vector<std::string> before;
  Formeditcore_Typing(int16_t aMade, uint32_t aTyped) {
    TE_Install_System(&kFormeditcoreTE);
    TE_Install_Frame_Hooks(&kFormeditcoreTyping);
    Undo_Install_Hooks(&kFormeditcoreUndo);
    gFormeditcoreUtil = k.e;
    cStr note("Note");
    static_cast<cStaticTextCtrl *>(k.Add(Ctrl_StaticText, Rect{10, 10, 90, 30}))->StaticText_Set_Text(&note);
    k.Add(Ctrl_Rect, Rect{10, 50, 60, 80});
    before = Texts();
    k.Add(aMade, Rect{100, 100, 180, 120});
    if (aMade == Ctrl_StaticText) k.e->FormEdit_Set_Sel(FormSel_Text, true, false, 3);
    else k.e->FormEdit_Select(FormSelMode_Replace, 3);
    k.e->FormEdit_Start_Undo(new cFormNewCmd, FormUndo_New);
    k.e->FormEdit_Leave();
    k.e->FormEdit_Set_Sel(FormSel_Text, true, false, aTyped);
    cStr text;
    k.form->QorForm_Get_Ctrl_At_Pos(int32_t(aTyped))->Ctrl_Get_Text(&text);
    te = TE_Setup(nullptr, TInfo_Default(), EInfo_Default(), Rect{0, 0, 200, 40}, Rect{0, 0, 200, 40}, k.e, &text,
                  text.mLen, text.mLen);
    te->TE_Set_Active(true);
    k.e->mTypingTE = te;
  }
  ~Formeditcore_Typing() {
    End();
    Undo_Clear_Cmd();
    TE_Install_System(nullptr);
    TE_Install_Frame_Hooks(nullptr);
    Undo_Install_Hooks(nullptr);
    gFormeditcoreUtil = nullptr;
  }
  // Letters are typed, K is a click in the text.
  void Type(const char *aKeys) {
    for (const char *c = aKeys; *c; ++c) {
      if (*c == 'K') te->TE_Click(Pt{0, 0}, 1, false);
      else te->TE_Key_Char(UniChar(*c));
    }
  }
  // A press elsewhere: the window commits the text and drops its editor.
  void End() {
    if (!te) return;
    cStr typed;
    te->TE_Get_Text(&typed);
    EXPECT_NE(k.e->FormEdit_Commit_Text(typed), FormText_Refused);
    k.e->mTypingTE = nullptr;
    k.e->FormEdit_Leave();
    Disp_Obj(te);
    te = nullptr;
  }
  // Each object's text, in drawing order ("" for the rectangle).
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (int32_t p = 1; p <= k.form->QorForm_Get_NumCtrls(); ++p) {
      cStr t;
      k.form->QorForm_Get_Ctrl_At_Pos(p)->Ctrl_Get_Text(&t);
      out.push_back(Text_Of(t));
    }
    return out;
  }
};

TEST(FormEditUndo, ANewTextGoesWithWhatWasTypedIntoItAtOneUndo) {
  struct Case {
    const char *mName;
    const char *mKeys;
    bool mEndFirst;   // the typing ended by a press elsewhere before the Undo
  } cases[] = {
      {"typed, then a press elsewhere", "Hi", true},
      {"a click in the text amid the typing", "HKi", true},
      {"undone while still typing", "Hi", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mName);
    Formeditcore_Typing t(Ctrl_StaticText, 3);
    t.Type(c.mKeys);
    if (c.mEndFirst) t.End();
    const std::vector<std::string> made{"Note", "", "Hi"};
    if (c.mEndFirst) EXPECT_EQ(t.Texts(), made);
    ASSERT_EQ(Undo_Get_State(), UndoState_Undo);
    Undo_Do();
    EXPECT_EQ(t.Texts(), t.before) << "undo";
    Undo_Do();
    EXPECT_EQ(t.Texts(), made) << "redo";
    Undo_Do();
    EXPECT_EQ(t.Texts(), t.before) << "undone again";
  }
}

// Typing into an older text while a new rectangle's making is current is
// an edit of its own: Undo takes back the typing and leaves the rectangle.
TEST(FormEditUndo, TypingIntoAnOlderTextIsUndoneOnItsOwn) {
  Formeditcore_Typing t(Ctrl_Rect, 1);
  t.Type("s");
  ASSERT_EQ(Undo_Get_State(), UndoState_Undo);
  Undo_Do();
  cStr text;
  t.te->TE_Get_Text(&text);
  EXPECT_EQ(Text_Of(text), "Note");
  EXPECT_EQ(t.k.form->QorForm_Get_NumCtrls(), 3);
}

}  // namespace
