// The compiler of UI-definition sources.
//
// A source is read line by line; blank lines and lines starting with # are
// ignored. A line is a keyword followed by attributes, each an attribute
// name and its numbers (or, for a window's title, one quoted ASCII text);
// a line that ends in a backslash goes on on the next one:
//
//   wnd ID  kind K  rect L T R B  title "T"  titleitem N  style S  save N
//           ref N  modal  floating  keep                       (kind 1)
//   uwnd ID ...the window's attributes...  flags F  utils ID ID ...  (kind 2)
//   (a window's rect is its client area; the system's frame lies outside it)
//   cpan ID rect L T R B  captions K  caplist N  focus A B     (kind 3, tag 20)
//     ITEM attributes...             one line per control, in number order
//   end
//   pnlc ID ...as cpan...  help N                              (kind 3, tag 21)
//     ITEM ... | page help N utils ID ID ...   (the ResIDs of the page's utilities)
//   end
//   tabl ID rect  captions  caplist  focus  scroll F  frame STYLE SHOWN
//        title HEIGHT STYLE WORD FRAMED  grid STYLE BYTE  lineheight N
//        extra  insert  selfedit  keepsel                      (kind 3, tag 22)
//     sector width W  cols N  lgrid B  vline B  cellstyle LIST ENTRY  filter N
//            maxlen N  title N  titlestyle LIST ENTRY  byte28 B  sep B  kind K
//            click N  hilite N  momentary  erase  insets L T R B
//   end
//   teil ID                                                    (kind 4)
//     entry font F  size S  style B  valign V  align A  leading L  color C
//           extra X  inset I  baseline B  lspacing L  margins L T R B
//           wrap W  grow G  filter F  maxlen M
//   end
//   fcmp ID TYPE NUM ITEM ...   bnmp ID TYPE NUM ITEM ...      (kinds 12, 13)
//   tip ID title "T"  icon N  bitmap N  buttons N              (kind 16)
//     text "..."                     one line per paragraph
//   end
//
// Controls: gframe stext pic icon etext butt punchb invbutt check rbutt
// pumenu pumatrix user, each with rect, caption ITEM, at X Y (text point),
// font FONT SIZE STYLE and its own attributes (the tables below). A panel's
// captions are items of its string list of kind K (7 by default; 0 = the
// string table) and ResID caplist (the panel's own by default). What the
// stored records derive (text points, boxes, offsets, the list/grid
// layout) is computed here, so that sources give only what a designer
// chooses.
#include "uidefsrc.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "uidefput.h"

namespace {

constexpr long kNil16 = -32767;   // the nil short, 0x8001

struct Rct {
  long l = 0, t = 0, r = 0, b = 0;
  bool Empty() const { return r <= l && b <= t; }
};

Rect Rect_Of(const Rct &r) {
  return Rect{static_cast<int16_t>(r.l), static_cast<int16_t>(r.t), static_cast<int16_t>(r.r),
              static_cast<int16_t>(r.b)};
}

int16_t S16(long v) { return static_cast<int16_t>(v); }
uint8_t U8(long v) { return static_cast<uint8_t>(v); }
int32_t S32(size_t v) { return static_cast<int32_t>(v); }

// One source line: its keyword and attributes.
struct Line {
  int mNo = 0;
  std::string mKey;
  long mId = 0;
  std::map<std::string, std::vector<long>> mNums;
  std::string mText;
  bool Has(const std::string &n) const { return mNums.count(n) != 0; }
  long Num(const std::string &n, size_t i, long aDef) const {
    auto it = mNums.find(n);
    return it == mNums.end() || i >= it->second.size() ? aDef : it->second[i];
  }
  Rct R(const std::string &n) const { return {Num(n, 0, 0), Num(n, 1, 0), Num(n, 2, 0), Num(n, 3, 0)}; }
};

struct Def {
  Line mHead;
  std::vector<Line> mItems;
};

// Attributes by keyword: name:arity, arity a count, * for a list of
// numbers or t for one text.
const char kWndAttrs[] = "kind:1 rect:4 title:t titleitem:1 style:1 save:1 ref:1 modal:0 floating:0 keep:0";
const char kPanelAttrs[] = "rect:4 captions:1 caplist:1 focus:2";
const char kCaption[] = " rect:4 caption:1 at:2 font:3 disabled:0 hidden:0";

const char *const kCtlNames[13] = {"gframe", "stext", "pic",     "icon",    "etext",    "butt", "punchb",
                                   "invbutt", "check", "rbutt",  "pumenu", "pumatrix", "user"};
const char *const kCtlAttrs[13] = {
    "rect:4 caption:1 font:3 disabled:0 hidden:0",
    "wrap:0 align:1",
    "pic:1",
    "icon:1",
    "readonly:0 textstyle:2 filter:1 maxlen:1 stepper:0",
    "default:0 second:0 cancel:0 picture:5",
    "icon:1 track:1 group:1",
    "hilite:4 opt1:0 release:0 track:0 opt2:0 picture:5",
    "state:1 tristate:0",
    "group:1 state:1 tristate:0",
    "menu:1 popstyle:1 box:4",
    "mstyle:1 list:1 cellfont:3 align:1 grid:2 cell:2 lines:1 hilite:1 marks:0 box:4",
    "",
};
constexpr int CtlSText = 2, CtlIcon = 4;

int Ctl_Type(const std::string &aKey) {
  for (int t = 0; t < 13; ++t)
    if (aKey == kCtlNames[t]) return t + 1;
  return 0;
}

std::string Attrs_Of(const std::string &aKey) {
  if (aKey == "wnd") return kWndAttrs;
  if (aKey == "uwnd") return std::string(kWndAttrs) + " flags:1 utils:*";
  if (aKey == "cpan") return kPanelAttrs;
  if (aKey == "pnlc") return std::string(kPanelAttrs) + " help:1";
  if (aKey == "tabl")
    return std::string(kPanelAttrs) +
           " scroll:1 frame:2 title:4 grid:2 lineheight:1 extra:0 insert:0 selfedit:0 keepsel:0";
  if (aKey == "page") return "help:1 utils:*";
  if (aKey == "teil") return "";
  if (aKey == "tip") return "title:t icon:1 bitmap:1 buttons:1";
  if (aKey == "text") return "";
  if (aKey == "entry")
    return "font:1 size:1 style:1 valign:1 align:1 leading:1 color:1 extra:1 inset:1 baseline:1 lspacing:1 "
           "margins:4 wrap:1 grow:1 filter:1 maxlen:1";
  if (aKey == "sector")
    return "width:1 cols:1 lgrid:1 vline:1 cellstyle:2 filter:1 maxlen:1 title:1 titlestyle:2 byte28:1 "
           "sep:1 kind:1 click:1 hilite:1 momentary:0 erase:0 insets:4";
  if (aKey == "fcmp" || aKey == "bnmp" || aKey == "end") return "";
  int t = Ctl_Type(aKey);
  if (t == 1) return kCtlAttrs[0];
  if (t) return std::string(kCtlAttrs[t - 1]) + kCaption;
  return "-";
}

bool Is_Def_Key(const std::string &k) {
  return k == "wnd" || k == "uwnd" || k == "cpan" || k == "pnlc" || k == "tabl" || k == "teil" || k == "fcmp" ||
         k == "bnmp" || k == "tip";
}

// The panel that items are compiled for.
struct Panel {
  long mId = 0;
  long mCaptKind = 7;
  long mCaptList = 0;
};

class Comp {
 public:
  Comp(const std::string &aName, std::vector<UIDefRes> *aOut) : mName(aName), mOut(aOut) {}
  bool Run(const std::string &aText);
  std::string mErr;

 private:
  bool Fail(int aLine, const std::string &aWhat) {
    if (mErr.empty()) mErr = mName + ":" + std::to_string(aLine) + ": " + aWhat;
    return false;
  }
  bool Parse_Line(const std::string &aText, int aNo, Line *aOut);
  bool Parse_Attr(const std::string &aSpec, const std::vector<std::string> &aWords, size_t *aAt, Line *aOut);
  bool Check_Values(const Line &aLine);
  bool Emit(int aLine, int aKind, long aId, std::vector<uint8_t> aBytes);
  bool Build(const Def &d);
  UtilDef Util_Of(const Line &h, int aUtilKind, Panel *aPanel);
  bool CPan_Of(const Def &d, const Panel &p, CPanDef *aOut, std::vector<uint8_t> *aBlock);
  bool Ctl_Rec(const Line &it, int aType, const Panel &p, CtlRec *aOut);
  bool Put_Tabl(UIDefWtr &w, const Def &d, const Panel &p, const UtilDef &aUtil, const Rct &aRect);
  bool Put_Map(UIDefWtr &w, const Line &h);
  void Put_Teil(UIDefWtr &w, const Def &d);

  std::string mName;
  std::vector<UIDefRes> *mOut;
  std::vector<UIDefRes> mDone;
};

// A line that ends in a backslash goes on on the next line.
bool Ends_In_Backslash(std::string *aText) {
  size_t end = aText->find_last_not_of(" \t\r");
  if (end == std::string::npos || (*aText)[end] != '\\') return false;
  aText->erase(end);
  return true;
}

bool Split_Words(const std::string &aText, std::vector<std::string> *aOut, std::string *aErr) {
  for (size_t i = 0; i < aText.size();) {
    char c = aText[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '"') {
      std::string w = "\"";
      for (++i;; ++i) {
        if (i >= aText.size()) {
          *aErr = "unterminated text";
          return false;
        }
        if (aText[i] == '"') break;
        if (aText[i] == '\\' && i + 1 < aText.size()) ++i;
        w += aText[i];
      }
      ++i;
      aOut->push_back(w);
      continue;
    }
    size_t end = aText.find_first_of(" \t\r\"", i);
    if (end == std::string::npos) end = aText.size();
    aOut->push_back(aText.substr(i, end - i));
    i = end;
  }
  return true;
}

bool To_Num(const std::string &w, long long aMin, long long aMax, long *aOut) {
  if (w.empty() || w.size() > 12) return false;
  size_t at = w[0] == '-' ? 1 : 0;
  if (at == w.size()) return false;
  for (size_t i = at; i < w.size(); ++i)
    if (w[i] < '0' || w[i] > '9') return false;
  long long v = std::stoll(w);
  if (v < aMin || v > aMax) return false;
  *aOut = static_cast<long>(v);
  return true;
}

bool Comp::Parse_Attr(const std::string &aSpec, const std::vector<std::string> &aWords, size_t *aAt,
                      Line *aOut) {
  const std::string &name = aWords[*aAt];
  size_t pos = (" " + aSpec + " ").find(" " + name + ":");
  if (name.empty() || name[0] == '"' || pos == std::string::npos)
    return Fail(aOut->mNo, "'" + name + "' is not an attribute of " + aOut->mKey);
  if (aOut->Has(name))
    return Fail(aOut->mNo, "'" + name + "' given twice");
  char arity = aSpec[pos + name.size() + 1];
  ++*aAt;
  if (arity == 't') {
    if (*aAt >= aWords.size() || aWords[*aAt][0] != '"') return Fail(aOut->mNo, "'" + name + "' takes a quoted text");
    aOut->mText = aWords[(*aAt)++].substr(1);
    for (char c : aOut->mText)
      if (c < 0x20 || c > 0x7E) return Fail(aOut->mNo, "'" + name + "' takes ASCII text");
    aOut->mNums[name];
    return true;
  }
  bool wide = (name == "style" && aOut->mKey != "entry") || name == "flags";
  long long lo = wide ? 0 : -32768, hi = wide ? 0xFFFFFFFFLL : 65535;
  std::vector<long> &nums = aOut->mNums[name];
  size_t want = arity == '*' ? aWords.size() : static_cast<size_t>(arity - '0');
  while (nums.size() < want && *aAt < aWords.size()) {
    long v = 0;
    const std::string &w = aWords[*aAt];
    if (w == "nil") {
      v = kNil16;
    } else if (!To_Num(w, lo, hi, &v)) {
      if (arity == '*' && !w.empty() && (isalpha(static_cast<unsigned char>(w[0])))) break;
      bool digits = !w.empty() && w.find_first_not_of("-0123456789") == std::string::npos;
      return Fail(aOut->mNo, digits ? "'" + w + "' is out of range for '" + name + "'"
                                    : "'" + name + "' takes " + (arity == '*' ? "numbers" : std::string(1, arity) +
                                                                                              " number(s)") +
                                          ", not '" + w + "'");
    }
    nums.push_back(v);
    ++*aAt;
  }
  if (arity != '*' && nums.size() < want)
    return Fail(aOut->mNo, "'" + name + "' takes " + std::string(1, arity) + " number(s)");
  return true;
}

// Values a stored field can take, where the readers give them a meaning.
struct ValueRange {
  const char *mKeys;   // keywords, each followed by a blank
  const char *mAttr;
  long mLo, mHi;
};
const ValueRange kRanges[] = {
    {"wnd uwnd ", "kind", 1, 6},        {"wnd uwnd ", "save", 0, 2},   {"cpan pnlc tabl ", "captions", 0, 7},
    {"sector ", "kind", 1, 3},          {"stext ", "align", -1, 1},    {"pumatrix ", "align", -1, 1},
    {"pumatrix ", "mstyle", 0, 3},      {"pumatrix ", "hilite", 1, 3}, {"pumatrix ", "lines", 0, 2},
    {"check rbutt ", "state", 1, 3},    {"sector ", "hilite", 1, 3},
};

bool Comp::Check_Values(const Line &aLine) {
  for (const ValueRange &v : kRanges) {
    if (std::string(v.mKeys).find(aLine.mKey + " ") == std::string::npos || !aLine.Has(v.mAttr)) continue;
    long n = aLine.Num(v.mAttr, 0, v.mLo);
    if (n < v.mLo || n > v.mHi || (std::string(v.mAttr) == "captions" && n > 0 && n < 6))
      return Fail(aLine.mNo, "'" + std::string(v.mAttr) + "' of " + aLine.mKey + " cannot be " + std::to_string(n));
  }
  return true;
}

bool Comp::Parse_Line(const std::string &aText, int aNo, Line *aOut) {
  std::vector<std::string> words;
  std::string err;
  aOut->mNo = aNo;
  if (!Split_Words(aText, &words, &err)) return Fail(aNo, err);
  aOut->mKey = words[0];
  std::string spec = Attrs_Of(aOut->mKey);
  if (spec == "-") return Fail(aNo, "unknown keyword '" + aOut->mKey + "'");
  size_t at = 1;
  if (Is_Def_Key(aOut->mKey)) {
    if (words.size() < 2 || !To_Num(words[1], 1, 32767, &aOut->mId))
      return Fail(aNo, aOut->mKey + " needs a ResID from 1 to 32767");
    at = 2;
  }
  if (aOut->mKey == "fcmp" || aOut->mKey == "bnmp") {
    std::vector<long> &nums = aOut->mNums["map"];
    for (; at < words.size(); ++at) {
      long v = 0;
      if (!To_Num(words[at], 0, 32767, &v)) return Fail(aNo, "a map takes numbers, not '" + words[at] + "'");
      nums.push_back(v);
    }
    return true;
  }
  if (aOut->mKey == "text") {   // a tip's paragraph: one quoted text
    if (words.size() != 2 || words[1][0] != '"') return Fail(aNo, "'text' takes one quoted text");
    aOut->mText = words[1].substr(1);
    for (char c : aOut->mText)
      if (c < 0x20 || c > 0x7E) return Fail(aNo, "'text' takes ASCII text");
    return true;
  }
  while (at < words.size())
    if (!Parse_Attr(spec, words, &at, aOut)) return false;
  return Check_Values(*aOut);
}

bool Comp::Emit(int aLine, int aKind, long aId, std::vector<uint8_t> aBytes) {
  for (const UIDefRes &r : mDone)
    if (r.mKind == aKind && r.mId == aId)
      return Fail(aLine, "kind " + std::to_string(aKind) + " ResID " + std::to_string(aId) + " is defined twice");
  mDone.push_back({aKind, static_cast<int>(aId), std::move(aBytes)});
  return true;
}

// The window fields: the title's ASCII as UTF-16, the frame, and the tail
// with the utility-window mark.
WndDef Wnd_Of(const Line &h, bool aUWnd) {
  WndDef d{};
  d.mVersion = 1002;
  d.mTitleLen = static_cast<int16_t>(std::min<size_t>(h.mText.size(), WndDef_Title_Max));
  for (int16_t i = 0; i < d.mTitleLen; ++i) d.mTitle[i] = static_cast<unsigned char>(h.mText[size_t(i)]);
  d.mKind = static_cast<int16_t>(h.Num("kind", 0, 3));
  d.mStyle = static_cast<uint32_t>(h.Num("style", 0, 1));
  d.mRect = Rect_Of(h.R("rect"));
  d.mPosSaveType = static_cast<int16_t>(h.Num("save", 0, 0));
  d.mFloating = h.Has("floating") ? -1 : 0;
  d.mModal = h.Has("modal") ? 1 : 0;
  d.mDisposeOnClose = h.Has("keep") ? 0 : 1;
  d.mResID = static_cast<int16_t>(h.mId);
  d.mTitleItem = static_cast<int16_t>(h.Num("titleitem", 0, 0));
  d.mRefNum = static_cast<int16_t>(h.Num("ref", 0, 0));
  d.mUWndMark = aUWnd ? 1 : 0;
  return d;
}

UtilDef Comp::Util_Of(const Line &h, int aUtilKind, Panel *aPanel) {
  aPanel->mId = h.mId;
  aPanel->mCaptKind = h.Num("captions", 0, 7);
  aPanel->mCaptList = h.Num("caplist", 0, h.mId);
  UtilDef u{};
  u.mVersion = 2;
  u.mRect = u.mDefRect = Rect_Of(h.R("rect"));
  u.mResID = static_cast<int16_t>(h.mId);
  u.mCaptListKind = static_cast<int16_t>(aPanel->mCaptKind);
  u.mFocusLink1 = static_cast<int16_t>(h.Num("focus", 0, 0));
  u.mFocusLink2 = static_cast<int16_t>(h.Num("focus", 1, 0));
  u.mVisible = 1;
  u.mUtilKind = static_cast<int16_t>(aUtilKind);
  return u;
}

// The 26-byte head's text reference; with no caption item every field of
// it stays 0. aForced puts the text point where the panel draws it anyway.
void Put_Caption(CtlHdr &h, const Line &it, const Panel &p, long aX, long aY, bool aForced) {
  long item = it.Num("caption", 0, 0);
  if (item == 0) return;
  long size = it.Num("font", 1, 9);
  bool given = it.Has("at") && !aForced;
  h.mCaptX = S16(given ? it.Num("at", 0, 0) : aX);
  h.mCaptY = S16(given ? it.Num("at", 1, 0) : UIDef_Caption_Baseline(aY, size));
  h.mCaptFont = S16(it.Num("font", 0, 12));
  h.mCaptSize = S16(size);
  h.mCaptStyle = U8(it.Num("font", 2, 0));
  h.mCaptSource = U8(p.mCaptKind);
  h.mCaptList = S16(p.mCaptList);
  h.mCaptItem = S16(item);
}

// A label above its control, unless the source places it.
void Put_Label_Above(CtlHdr &h, const Line &it, const Panel &p, const Rct &aRect) {
  Put_Caption(h, it, p, aRect.l, 0, false);
  if (it.Num("caption", 0, 0) && !it.Has("at")) h.mCaptY = S16(aRect.t - 3);
}

Rect Picture_Rect(const Line &it) {
  return Rect_Of({it.Num("picture", 1, 0), it.Num("picture", 2, 0), it.Num("picture", 3, 0), it.Num("picture", 4, 0)});
}

// What each control type adds to the head. *aRect is the rectangle the
// record keeps, which some types empty.
void Body_SText(CtlRec &r, const Line &it, const Panel &p, Rct *aRect) {
  bool wrap = it.Has("wrap");
  if (it.Num("caption", 0, 0) == 0) r.mHdr.mEnabled = 0;
  // A one-line text's middle is that of its rectangle's first line.
  Put_Caption(r.mHdr, it, p, aRect->l, aRect->t + ((it.Num("font", 1, 9) * 4 + 1) / 3) / 2, false);
  r.mSText.mStyleNum = S16(it.Num("align", 0, -1));
  r.mSText.mOwnRect = wrap ? 1 : 0;
  if (!wrap) *aRect = Rct();
}

void Body_Icon(CtlRec &r, const Line &it, const Panel &p, Rct *aRect) {
  if (it.Num("icon", 0, 0) == 0) {
    *aRect = Rct();
    r.mHdr.mEnabled = 0;
  }
  Put_Caption(r.mHdr, it, p, aRect->l, (aRect->t + aRect->b) / 2, false);
  r.mIcon.mIconID = S16(it.Num("icon", 0, 0));
}

void Body_EText(CtlRec &r, const Line &it, const Panel &p, Rct *aRect) {
  Put_Label_Above(r.mHdr, it, p, *aRect);
  CtlEText &e = r.mEText;
  e.mOption1 = it.Has("readonly") ? 0 : 1;
  e.mTextList = S16(it.Num("textstyle", 0, 0) ? it.Num("textstyle", 0, 0) : p.mId);
  e.mNum[0] = S16(it.Num("textstyle", 1, 1));
  e.mNum[1] = S16(it.Num("filter", 0, 0));
  e.mNum[2] = S16(it.Num("maxlen", 0, 32000));
  e.mOption2 = it.Has("stepper") ? 1 : 0;
  e.mNum42 = 1;
}

void Body_Butt(CtlRec &r, const Line &it, const Panel &p, Rct *aRect) {
  Put_Caption(r.mHdr, it, p, aRect->l, (aRect->t + aRect->b) / 2, false);
  if (aRect->Empty()) r.mHdr.mEnabled = 0;
  r.mButt.mPicNum = S16(it.Num("picture", 0, 0));
  if (r.mButt.mPicNum) r.mButt.mPicRect = Picture_Rect(it);
}

void Body_PunchB(CtlRec &r, const Line &it, const Panel &p, Rct *aRect) {
  Put_Caption(r.mHdr, it, p, aRect->l, (aRect->t + aRect->b) / 2, false);
  r.mPunchB.mNum = S16(it.Num("icon", 0, 0));
  r.mPunchB.mOption = U8(it.Num("track", 0, 1));
  r.mPunchB.mByteNum = U8(it.Num("group", 0, 1));
}

void Body_InvButt(CtlRec &r, const Line &it, const Panel &p, Rct *aRect) {
  Put_Caption(r.mHdr, it, p, aRect->l, (aRect->t + aRect->b) / 2, false);
  CtlInvButt &b = r.mInvButt;
  Rct hi = it.R("hilite");
  b.mRect2 = Rect_Of(hi);
  b.mOption[0] = it.Has("opt1");
  b.mOption[1] = it.Has("release");
  b.mOption[2] = it.Has("track");
  b.mOption[3] = it.Has("opt2");
  b.mNum = S16(it.Num("picture", 0, 0));
  Rect pr = Picture_Rect(it);
  if (b.mNum && pr.right <= pr.left && pr.bottom <= pr.top) pr = Rect_Of(hi.Empty() ? *aRect : hi);
  if (b.mNum) b.mRect3 = pr;
}

void Body_Check(CtlRec &r, const Line &it, const Panel &p, Rct *aRect) {
  Rct box = {aRect->l + 1, aRect->t + 1, aRect->l + 13, aRect->t + 13};
  Put_Caption(r.mHdr, it, p, box.l + 16, box.t + 6, false);
  r.mCheck.mBox = Rect_Of(box);
  r.mCheck.mNum34 = S16(it.Num("state", 0, 1));
  r.mCheck.mChecked = it.Has("tristate");
}

void Body_RButt(CtlRec &r, const Line &it, const Panel &p, Rct *aRect) {
  long cx = aRect->l + 7, cy = aRect->t + 7;
  Put_Caption(r.mHdr, it, p, cx + 10, cy, true);
  r.mRButt.mCentreX = S16(cx);
  r.mRButt.mCentreY = S16(cy);
  r.mRButt.mNum30 = S16(it.Num("state", 0, 1));
  r.mRButt.mGroup = S16(it.Num("group", 0, 1));
  r.mRButt.mSelected = it.Has("tristate");
}

void Body_PUMenu(CtlRec &r, const Line &it, const Panel &p, Rct *aRect) {
  Put_Caption(r.mHdr, it, p, aRect->l, (aRect->t + aRect->b) / 2, false);
  r.mPUMenu.mList = S16(it.Num("menu", 0, 0));
  r.mPUMenu.mDigit = S16(it.Num("popstyle", 0, 0));
  r.mPUMenu.mRect2 = Rect_Of(it.Has("box") ? it.R("box") : *aRect);
  r.mPUMenu.mRectCopy = Rect_Of(*aRect);
  r.mPUMenu.mCurItem = 1;
}

void Body_PUMatrix(CtlRec &r, const Line &it, const Panel &p, Rct *aRect) {
  Put_Label_Above(r.mHdr, it, p, *aRect);
  CtlPUMatrix &m = r.mPUMatrix;
  m.mRect2 = Rect_Of(it.R("box"));
  m.mByte34 = U8(it.Num("mstyle", 0, 0));
  m.mNum36 = S16(it.Num("list", 0, p.mId));
  m.mNum38 = S16(it.Num("cellfont", 0, 12));
  m.mItemSize = S16(it.Num("cellfont", 1, 9));
  m.mByte42 = U8(it.Num("cellfont", 2, 0));
  m.mByte43 = U8(it.Num("align", 0, -1));
  m.mNum44 = S16(it.Num("grid", 0, 1));
  m.mNum46 = S16(it.Num("grid", 1, 10));
  long cw = it.Num("cell", 0, 0), ch = it.Num("cell", 1, 15);
  m.mAreaWidth = S16(cw ? cw : aRect->r - aRect->l - 1);
  m.mAreaHeight = S16(ch ? ch : aRect->b - aRect->t - 1);
  m.mNum52 = 1;
  m.mByte54 = U8(it.Num("lines", 0, 0));
  m.mByte55 = U8(it.Num("hilite", 0, 1));
  m.mOption57 = it.Has("marks");
}

// A group frame's title sits on its top edge; pictures and user items
// keep their caption by the control's middle.
void Body_GFrame(CtlRec &r, const Line &it, const Panel &p, Rct *aRect) {
  Put_Caption(r.mHdr, it, p, aRect->l + 7, aRect->t, true);
}

void Body_Plain(CtlRec &r, const Line &it, const Panel &p, Rct *aRect) {
  Put_Caption(r.mHdr, it, p, aRect->l, (aRect->t + aRect->b) / 2, false);
  if (it.Has("pic")) r.mPic.mPicID = S16(it.Num("pic", 0, 0));
}

using BodyProc = void (*)(CtlRec &, const Line &, const Panel &, Rct *);
constexpr BodyProc kBody[13] = {Body_GFrame, Body_SText,  Body_Plain, Body_Icon,  Body_EText,    Body_Butt, Body_PunchB,
                                Body_InvButt, Body_Check, Body_RButt, Body_PUMenu, Body_PUMatrix, Body_Plain};

bool Comp::Ctl_Rec(const Line &it, int aType, const Panel &p, CtlRec *aOut) {
  CtlRec &r = *aOut;
  memset(&r, 0, sizeof r);
  r.mType = S16(aType);
  bool hasRect = it.Has("rect");
  if (aType == CtlSText && it.Has("wrap") && !hasRect) return Fail(it.mNo, "a wrapped stext needs a rect");
  if (aType == CtlSText && !it.Has("at") && !hasRect) return Fail(it.mNo, "stext needs a rect or a text point");
  if (aType == CtlIcon && it.Num("icon", 0, 0) && !hasRect) return Fail(it.mNo, "an icon needs a rect");
  if (aType != CtlSText && aType != CtlIcon && !hasRect) return Fail(it.mNo, it.mKey + " needs a rect");
  Rct rect = it.R("rect");
  // Byte 0 is whether the control is visible, byte 1 whether it is
  // enabled; a hidden control is neither.
  r.mHdr.mEnabled = it.Has("hidden") ? 0 : 1;
  r.mHdr.mShown = it.Has("disabled") || it.Has("hidden") ? 0 : 1;
  r.mHdr.mFaceStyle = UIDef_Ctl_Face(S16(aType));
  kBody[aType - 1](r, it, p, &rect);
  r.mHdr.mRect = Rect_Of(rect);
  return true;
}

// The control-panel record: counts and offsets derived from the records,
// the block (kept in *aBlock, which the record refers to), then the
// Return, second default and Escape buttons.
bool Comp::CPan_Of(const Def &d, const Panel &p, CPanDef *aOut, std::vector<uint8_t> *aBlock) {
  std::vector<uint8_t> recs[13];
  long count[13] = {}, buttons[3] = {};
  const char *flags[3] = {"default", "second", "cancel"};
  for (const Line &it : d.mItems) {
    int t = Ctl_Type(it.mKey);
    if (t == 0) continue;
    CtlRec r;
    if (!Ctl_Rec(it, t, p, &r)) return false;
    UIDefWtr one;
    UIDef_Put_Ctl(one, r);
    recs[t - 1].insert(recs[t - 1].end(), one.mB.begin(), one.mB.end());
    ++count[t - 1];
    for (int f = 0; f < 3; ++f) {
      if (!it.Has(flags[f])) continue;
      if (buttons[f]) return Fail(it.mNo, std::string("a second '") + flags[f] + "' button");
      buttons[f] = count[t - 1];
    }
  }
  std::vector<uint8_t> &block = *aBlock;
  aOut->mVersion = 4;
  for (int t = 0; t < 13; ++t) {
    aOut->mCtlOffset[t] = static_cast<int16_t>(block.size());
    if (count[t] > 32767 || block.size() + recs[t].size() > 32767)
      return Fail(d.mHead.mNo, "the panel's control block passes 32767 bytes");
    aOut->mNumCtls[t] = static_cast<int16_t>(count[t]);
    block.insert(block.end(), recs[t].begin(), recs[t].end());
  }
  aOut->mBlock = UIDefBytes{block.data(), static_cast<uint32_t>(block.size()), Byte_Little};
  aOut->mReturnButt = static_cast<int16_t>(buttons[0]);
  aOut->mOutlineButt = static_cast<int16_t>(buttons[1]);
  aOut->mEscapeButt = static_cast<int16_t>(buttons[2]);
  return true;
}

// The list/grid panel as its layout leaves it: the inner, title and cells
// rectangles, the lines that fit, and the sectors placed side by side.
bool Comp::Put_Tabl(UIDefWtr &w, const Def &d, const Panel &p, const UtilDef &aUtil, const Rct &aRect) {
  const Line &h = d.mHead;
  long flags = h.Num("scroll", 0, kNil16);
  long height = h.Num("title", 0, 23), lineH = h.Num("lineheight", 0, 18);
  if (lineH < 1) return Fail(h.mNo, "lineheight must be at least 1");
  Rct inner = {aRect.l + 1, aRect.t + 1, aRect.r - 1, aRect.b - 1};
  Rct title = {inner.l, inner.t, inner.r, inner.t + std::max(height, 0L)};
  bool hasTitle = height > 0;
  Rct cells = {inner.l, hasTitle ? title.b - 1 : title.b, inner.r, inner.b};
  if (flags != kNil16) cells.r = inner.r - ((flags & 4) ? 16 : 17) + 1;
  long lines = (cells.b - cells.t) / lineH;
  TablDef t{};
  t.mUtil = aUtil;
  t.mVersion = 2;
  t.mLineOpts = static_cast<int16_t>(flags);
  t.mArea[0] = TablArea{Rect_Of(inner), {S16(h.Num("frame", 0, 1)), 0}, U8(h.Num("frame", 1, 1))};
  const int16_t titleStyle = S16(hasTitle ? h.Num("title", 1, 3) : 0);
  const int16_t titleWord = S16(hasTitle ? h.Num("title", 2, 1) : 0);
  t.mArea[1] = TablArea{Rect_Of(title), {titleStyle, titleWord}, U8(h.Num("title", 3, 1))};
  t.mArea[2] = TablArea{Rect_Of(cells), {S16(h.Num("grid", 0, 1)), 0}, U8(h.Num("grid", 1, 1))};
  t.mNum[0] = S16(lineH);
  t.mNum[1] = t.mNum[2] = S16(lines);
  t.mWord[0] = 0;
  t.mWord[1] = 1;
  t.mOption[0] = h.Has("extra");
  t.mOption[1] = h.Has("insert");
  t.mOption[2] = h.Has("selfedit");
  t.mOption[3] = h.Has("keepsel");
  std::vector<TablSector> sectors;
  long n = 0;
  for (const Line &s : d.mItems) n += s.mKey == "sector";
  long x = cells.l, limit = cells.r + 4 - 4 * n, i = 0;
  for (const Line &s : d.mItems) {
    if (s.mKey != "sector") continue;
    Rct area = {x, cells.t, x + s.Num("width", 0, 81), cells.b};
    if (++i == n) {
      area.r = cells.r;
    } else {
      area.r = std::min(area.r, limit);
      limit += 4;
      x = area.r - 1;
    }
    long kind = s.Num("kind", 0, 1);
    bool own = kind == 2 || kind == 3;
    TablSector r{};
    r.mArea = Rect_Of(area);
    r.mNum8 = S16(s.Num("cols", 0, 1));
    r.mColWidth = S16(area.r - area.l - 1);
    r.mOption12 = U8(s.Num("lgrid", 0, 0));
    r.mOption13 = U8(s.Num("vline", 0, 1));
    r.mTitleList = S16(s.Num("cellstyle", 0, 131) ? s.Num("cellstyle", 0, 131) : p.mId);
    r.mNum16[0] = S16(s.Num("cellstyle", 1, 1));
    r.mNum16[1] = S16(s.Num("filter", 0, 0));
    r.mNum16[2] = S16(s.Num("maxlen", 0, 32000));
    r.mNum16[3] = S16(s.Num("title", 0, 0));
    r.mList24 = S16(s.Num("titlestyle", 0, 131) ? s.Num("titlestyle", 0, 131) : p.mId);
    r.mNum26 = S16(s.Num("titlestyle", 1, 1));
    r.mOption28 = U8(s.Num("byte28", 0, 0));
    r.mOption29 = U8(s.Num("sep", 0, 1));
    r.mSectorKind = S16(kind);
    if (own) {
      r.mNum32 = S16(s.Num("click", 0, 0));
      r.mNum34 = S16(s.Num("hilite", 0, 1));
      r.mOption36 = s.Has("momentary");
      r.mOption37 = s.Has("erase");
      r.mRect38 = Rect_Of(s.R("insets"));
    }
    sectors.push_back(r);
  }
  t.mNumSectors = S16(n);
  UIDef_Put_Tabl(w, t, sectors.data());
  return true;
}

// An item map: entries sorted by control type, then number, for the
// panels' binary search; one entry per control.
bool Comp::Put_Map(UIDefWtr &w, const Line &h) {
  const std::vector<long> &v = h.mNums.at("map");
  if (v.size() % 3) return Fail(h.mNo, "a map takes triples: control type, number, text item");
  std::vector<std::vector<long>> e;
  for (size_t i = 0; i < v.size(); i += 3) e.push_back({v[i], v[i + 1], v[i + 2]});
  std::sort(e.begin(), e.end());
  for (size_t i = 1; i < e.size(); ++i)
    if (e[i][0] == e[i - 1][0] && e[i][1] == e[i - 1][1])
      return Fail(h.mNo, "control " + std::to_string(e[i][0]) + " " + std::to_string(e[i][1]) + " mapped twice");
  std::vector<UIDefMapEntry> map;
  for (const auto &x : e) map.push_back(UIDefMapEntry{S16(x[0]), S16(x[1]), S16(x[2])});
  UIDef_Put_Map(w, map.data(), S16(static_cast<long>(map.size())));
  return true;
}

// A text-style list: a count, then per entry a 38-byte TInfo and EInfo;
// the defaults are the text engine's own, at 9 points.
void Comp::Put_Teil(UIDefWtr &w, const Def &d) {
  std::vector<TEILEntry> list;
  for (const Line &e : d.mItems) {
    TEILEntry t{};
    t.mFont = S16(e.Num("font", 0, -12));
    t.mSize = S16(e.Num("size", 0, 9));
    t.mStyle = U8(e.Num("style", 0, 0));
    t.mVAlign = U8(e.Num("valign", 0, 0));
    t.mAlign = S16(e.Num("align", 0, -1));
    t.mLeading = S16(e.Num("leading", 0, 0));
    t.mColor = static_cast<uint32_t>(e.Num("color", 0, 0));
    t.mExtra = S16(e.Num("extra", 0, 0));
    t.mInset = S16(e.Num("inset", 0, 3));
    t.mBaseline = S16(e.Num("baseline", 0, 13));
    t.mLSpacing = S16(e.Num("lspacing", 0, 15));
    t.mMargins = Rect_Of(e.R("margins"));
    t.mWrap = S16(e.Num("wrap", 0, 2));
    t.mGrow = S16(e.Num("grow", 0, 0));
    t.mFilter = S16(e.Num("filter", 0, 0));
    t.mMaxLen = S16(e.Num("maxlen", 0, 32000));
    list.push_back(t);
  }
  UIDef_Put_TEIL(w, list.data(), S16(static_cast<long>(list.size())));
}

bool Comp::Build(const Def &d) {
  const Line &h = d.mHead;
  UIDefWtr w;
  Panel p;
  if (h.mKey == "wnd" || h.mKey == "uwnd") {
    bool uwnd = h.mKey == "uwnd";
    UIDefWtr d;
    if (uwnd) {
      auto it = h.mNums.find("utils");
      std::vector<int16_t> utils;
      if (it != h.mNums.end())
        for (long u : it->second) utils.push_back(static_cast<int16_t>(u));
      UIDef_Put_UWnd(d, Wnd_Of(h, true), utils.data(), static_cast<int16_t>(utils.size()),
                     static_cast<uint32_t>(h.Num("flags", 0, 7)));
    } else {
      UIDef_Put_Wnd(d, Wnd_Of(h, false));
    }
    return Emit(h.mNo, uwnd ? 2 : 1, h.mId, d.mB);
  }
  if (h.mKey == "fcmp" || h.mKey == "bnmp")
    return Put_Map(w, h) && Emit(h.mNo, h.mKey == "fcmp" ? 12 : 13, h.mId, w.mB);
  if (h.mKey == "teil") {
    Put_Teil(w, d);
    return Emit(h.mNo, 4, h.mId, w.mB);
  }
  if (h.mKey == "tip") {
    // the tip: its title, the text (paragraphs joined by returns), icon,
    // bitmap and buttons
    std::string text;
    for (const Line &para : d.mItems) text += (text.empty() ? "" : "\r") + para.mText;
    const std::u16string title(h.mText.begin(), h.mText.end()), body(text.begin(), text.end());
    const UIDefTip tip{title.data(), S32(title.size()), body.data(), S32(body.size()), S16(h.Num("icon", 0, 0)),
                       S16(h.Num("bitmap", 0, 0)), S16(h.Num("buttons", 0, 1))};
    UIDef_Put_Tip(w, tip);
    return Emit(h.mNo, 16, h.mId, w.mB);
  }
  if (!h.Has("rect")) return Fail(h.mNo, h.mKey + " needs a rect");
  bool tabl = h.mKey == "tabl";
  const UtilDef util = Util_Of(h, tabl ? 2 : 1, &p);
  if (tabl) return Put_Tabl(w, d, p, util, h.R("rect")) && Emit(h.mNo, 3, h.mId, w.mB);
  PnlCPanDef pc{};
  pc.mCPan.mUtil = util;
  std::vector<uint8_t> block;
  if (!CPan_Of(d, p, &pc.mCPan, &block)) return false;
  if (h.mKey != "pnlc") {
    UIDef_Put_CPan(w, pc.mCPan);
    return Emit(h.mNo, 3, h.mId, w.mB);
  }
  // The pages: per page its utilities' count, its help number and their ResIDs.
  UIDefWtr pages;
  long n = 0;
  for (const Line &pg : d.mItems) {
    if (pg.mKey != "page") continue;
    auto it = pg.mNums.find("utils");
    std::vector<long> utils = it == pg.mNums.end() ? std::vector<long>() : it->second;
    pages.U16(static_cast<uint32_t>(utils.size())).U16(static_cast<uint32_t>(pg.Num("help", 0, 0)));
    for (long u : utils) pages.U16(static_cast<uint32_t>(u));
    ++n;
  }
  pc.mVersion = 1;
  pc.mNumPanels = S16(n);
  pc.mHelpNum = S16(h.Num("help", 0, 0));
  pc.mPages = UIDefBytes{pages.mB.data(), static_cast<uint32_t>(pages.mB.size()), Byte_Little};
  UIDef_Put_PnlCPan(w, pc);
  return Emit(h.mNo, 3, h.mId, w.mB);
}

bool Comp::Run(const std::string &aText) {
  std::istringstream in(aText);
  std::string text;
  int no = 0;
  Def def;
  bool open = false;
  while (std::getline(in, text)) {
    ++no;
    int at = no;
    std::string more;
    while (Ends_In_Backslash(&text) && std::getline(in, more)) {
      ++no;
      text += " " + more;
    }
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos || text[first] == '#') continue;
    Line line;
    if (!Parse_Line(text, at, &line)) return false;
    const std::string &k = line.mKey;
    if (k == "end") {
      if (!open) return Fail(no, "'end' outside a panel");
      if (!Build(def)) return false;
      open = false;
      continue;
    }
    if (Is_Def_Key(k)) {
      if (open) return Fail(def.mHead.mNo, def.mHead.mKey + " " + std::to_string(def.mHead.mId) + " has no 'end'");
      def = Def{line, {}};
      open = k == "cpan" || k == "pnlc" || k == "tabl" || k == "teil" || k == "tip";
      if (!open && !Build(def)) return false;
      continue;
    }
    const std::string &panel = def.mHead.mKey;
    const char *owner = k == "sector" ? "tabl" : k == "page" ? "pnlc" : k == "entry" ? "teil" : k == "text" ? "tip" : "panel";
    bool fits = open && (std::string(owner) == "panel" ? panel == "cpan" || panel == "pnlc" : panel == owner);
    if (!fits) return Fail(no, "'" + k + "' outside a " + owner);
    def.mItems.push_back(line);
  }
  if (open) return Fail(def.mHead.mNo, def.mHead.mKey + " " + std::to_string(def.mHead.mId) + " has no 'end'");
  mOut->insert(mOut->end(), mDone.begin(), mDone.end());
  return true;
}

}  // namespace

bool UIDefSrc_Compile(const std::string &aText, const std::string &aName, std::vector<UIDefRes> *aOut,
                      std::string *aErr) {
  Comp c(aName, aOut);
  if (c.Run(aText)) return true;
  *aErr = c.mErr;
  return false;
}

bool UIDefSrc_Compile_File(const std::string &aPath, std::vector<UIDefRes> *aOut, std::string *aErr) {
  std::ifstream in(aPath, std::ios::binary);
  if (!in) {
    *aErr = aPath + ": cannot be read";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return UIDefSrc_Compile(text.str(), aPath, aOut, aErr);
}
