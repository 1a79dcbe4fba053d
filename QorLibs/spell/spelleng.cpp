// The spelling engine: sessions, lexicons, blocks and suggestions (see the
// header for the contract and the lexicon file form).
#include "spelleng.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "os.h"

namespace {

constexpr int64_t kMaxLexFile = 64 * 1024 * 1024;
const char kLexMagic[] = "#VLEX 1";

struct SpellEntry {
  std::string mOther;
  char mAction = 'i';
};

struct SpellLexRec {
  bool mUsed = false;
  std::unordered_map<std::string, SpellEntry> mMap;
  std::vector<std::string> mOrder;   // the listing order: first addition of each word
};

struct SpellBlock {
  bool mUsed = false;
  char *mText = nullptr;
  int32_t mLen = 0;
  int32_t mSize = 0;
  int32_t mPos = 0;          // where the next check starts
  int32_t mWordStart = -1;   // the current word, -1 = none
  int32_t mWordLen = 0;
  int32_t mPrevStart = -1;   // the last word passed over, for doubled words
  int32_t mPrevLen = 0;
  int32_t mNoAutoAt = -1;    // a word just replaced is not replaced again automatically
  int32_t mWords = 0;
};

struct SpellSession {
  bool mUsed = false;
  int32_t mOptions = 0;
  SpellLexRec mLex[Spell_Max_Lexicons];
  SpellBlock mBlocks[Spell_Max_Blocks];
};

SpellSession gSessions[Spell_Max_Sessions];

SpellSession *Sess(int16_t aSess) {
  if (aSess < 0 || aSess >= Spell_Max_Sessions || !gSessions[aSess].mUsed) return nullptr;
  return &gSessions[aSess];
}

SpellLexRec *Lex(SpellSession *s, int16_t aLex) {
  if (!s || aLex < 0 || aLex >= Spell_Max_Lexicons || !s->mLex[aLex].mUsed) return nullptr;
  return &s->mLex[aLex];
}

SpellBlock *Blk(SpellSession *s, int16_t aBlk) {
  if (!s || aBlk < 0 || aBlk >= Spell_Max_Blocks || !s->mBlocks[aBlk].mUsed) return nullptr;
  return &s->mBlocks[aBlk];
}

int16_t Lex_Free_Slot(SpellSession *s) {
  for (int16_t i = 0; i < Spell_Max_Lexicons; ++i)
    if (!s->mLex[i].mUsed) return i;
  return SpellErr_Full;
}

bool Is_Action(char c) { return c == 'i' || c == 'A' || c == 'C' || c == 'X'; }

void Lex_Put(SpellLexRec *aLex, const std::string &aWord, char aAction, const std::string &aOther) {
  auto it = aLex->mMap.find(aWord);
  if (it == aLex->mMap.end()) {
    aLex->mOrder.push_back(aWord);
    it = aLex->mMap.emplace(aWord, SpellEntry()).first;
  }
  it->second.mAction = aAction;
  it->second.mOther = aOther;
}

// Parses a lexicon file into aOut; false leaves aOut to be thrown away.
bool Lex_Parse(const char *aData, size_t aLen, SpellLexRec *aOut) {
  size_t magic = sizeof(kLexMagic) - 1;
  if (aLen < magic + 1 || std::memcmp(aData, kLexMagic, magic) != 0) return false;
  size_t pos = magic;
  if (aData[pos] == '\r') ++pos;
  if (pos >= aLen || aData[pos] != '\n') return false;
  ++pos;
  while (pos < aLen) {
    const char *nl = static_cast<const char *>(std::memchr(aData + pos, '\n', aLen - pos));
    if (!nl) return false;
    size_t end = static_cast<size_t>(nl - aData);
    size_t lineEnd = (end > pos && aData[end - 1] == '\r') ? end - 1 : end;
    std::string line(aData + pos, lineEnd - pos);
    pos = end + 1;
    std::string word = line, other;
    char action = 'i';
    size_t tab = line.find('\t');
    if (tab != std::string::npos) {
      word = line.substr(0, tab);
      if (tab + 2 > line.size() || !Is_Action(line[tab + 1])) return false;
      action = line[tab + 1];
      if (tab + 2 < line.size()) {
        if (line[tab + 2] != '\t') return false;
        other = line.substr(tab + 3);
      }
    }
    if (word.empty() || word.size() >= static_cast<size_t>(Spell_Max_Word) ||
        other.size() >= static_cast<size_t>(Spell_Max_Word) || word.find('\0') != std::string::npos ||
        other.find('\0') != std::string::npos || other.find('\t') != std::string::npos)
      return false;
    Lex_Put(aOut, word, action, other);
  }
  return true;
}

bool Read_File(const char *aPath, std::vector<char> *aOut) {
  UniChar wpath[300];
  size_t n = std::strlen(aPath);
  if (n == 0 || n > 255) return false;
  size_t w = Os_Narrow_To_Wide(aPath, n, wpath, 299);
  wpath[w] = 0;
  OsFile f = nullptr;
  if (Os_File_Open(wpath, Os_Open_Read, 0, &f) != 0) return false;
  int64_t size = 0;
  bool ok = Os_File_Size(f, &size) == 0 && size >= 0 && size <= kMaxLexFile;
  if (ok) {
    aOut->resize(static_cast<size_t>(size));
    size_t got = 0;
    ok = size == 0 || (Os_File_Read(f, aOut->data(), aOut->size(), &got) == 0 && got == aOut->size());
  }
  Os_File_Close(f);
  return ok;
}

bool Is_Digit(uint8_t c) { return c >= '0' && c <= '9'; }
bool Is_Apos(uint8_t c) { return c == '\'' || c == 0x92; }
bool Is_Word_Char(uint8_t c) { return Spell_Is_Letter(c) || Is_Digit(c) || c == Spell_Foreign_Char; }
bool Is_Upper(uint8_t c) { return Spell_Is_Letter(c) && Spell_Lower(c) != c; }
bool Is_Lower(uint8_t c) { return Spell_Is_Letter(c) && Spell_Upper(c) != c; }
bool Is_Space(uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string Lower(const std::string &s) {
  std::string r = s;
  for (char &c : r) c = static_cast<char>(Spell_Lower(static_cast<uint8_t>(c)));
  return r;
}

std::string Upper(const std::string &s) {
  std::string r = s;
  for (char &c : r) c = static_cast<char>(Spell_Upper(static_cast<uint8_t>(c)));
  return r;
}

enum WordCase { Case_Lower, Case_Capital, Case_AllCaps, Case_Mixed };

WordCase Case_Of(const std::string &w) {
  int upper = 0, lower = 0, letters = 0;
  bool firstUpper = false;
  for (size_t i = 0; i < w.size(); ++i) {
    uint8_t c = static_cast<uint8_t>(w[i]);
    if (!Spell_Is_Letter(c)) continue;
    if (letters == 0) firstUpper = Is_Upper(c);
    ++letters;
    if (Is_Upper(c)) ++upper;
    if (Is_Lower(c)) ++lower;
  }
  if (upper == 0) return Case_Lower;
  if (lower == 0) return letters > 1 ? Case_AllCaps : Case_Capital;
  if (upper == 1 && firstUpper) return Case_Capital;
  return Case_Mixed;
}

std::string Capitalize(const std::string &s) {
  std::string r = Lower(s);
  for (char &c : r) {
    if (Spell_Is_Letter(static_cast<uint8_t>(c))) {
      c = static_cast<char>(Spell_Upper(static_cast<uint8_t>(c)));
      break;
    }
  }
  return r;
}

// Gives aWord's case to a suggestion written in lower case.
std::string Match_Case(const std::string &aSugg, WordCase aCase) {
  if (Case_Of(aSugg) != Case_Lower) return aSugg;
  if (aCase == Case_AllCaps) return Upper(aSugg);
  if (aCase == Case_Capital) return Capitalize(aSugg);
  return aSugg;
}

// The entry of a word in the session's lexicons ('X' anywhere wins); null
// when none holds it.
const SpellEntry *Find_Exact(SpellSession *s, const std::string &w) {
  const SpellEntry *found = nullptr;
  for (auto &lex : s->mLex) {
    if (!lex.mUsed) continue;
    auto it = lex.mMap.find(w);
    if (it == lex.mMap.end()) continue;
    if (it->second.mAction == 'X') return &it->second;
    if (!found || (found->mAction == 'i' && it->second.mAction != 'i')) found = &it->second;
  }
  return found;
}

const SpellEntry *Lookup(SpellSession *s, const std::string &w) {
  if (const SpellEntry *e = Find_Exact(s, w)) return e;
  WordCase wc = Case_Of(w);
  if (wc == Case_Capital || wc == Case_AllCaps) {
    if (const SpellEntry *e = Find_Exact(s, Lower(w))) return e;
  }
  if (wc == Case_AllCaps) {
    if (const SpellEntry *e = Find_Exact(s, Capitalize(w))) return e;
  }
  return nullptr;
}

bool Is_Known(SpellSession *s, const std::string &w) {
  const SpellEntry *e = Lookup(s, w);
  return e && e->mAction == 'i';
}

void Copy_Out(const std::string &s, char *aOut, int32_t aCap) {
  if (!aOut || aCap <= 0) return;
  size_t n = std::min(s.size(), static_cast<size_t>(aCap - 1));
  std::memcpy(aOut, s.data(), n);
  aOut[n] = 0;
}

// The next word at or after aFrom: its start and length, false at the end.
bool Next_Word(const SpellBlock *b, int32_t aFrom, int32_t *aStart, int32_t *aLen) {
  const uint8_t *t = reinterpret_cast<const uint8_t *>(b->mText);
  int32_t i = aFrom;
  while (i < b->mLen && !Is_Word_Char(t[i])) ++i;
  if (i >= b->mLen) return false;
  int32_t j = i;
  while (j < b->mLen) {
    if (Is_Word_Char(t[j])) {
      ++j;
    } else if (Is_Apos(t[j]) && j + 1 < b->mLen && Spell_Is_Letter(t[j + 1])) {
      ++j;
    } else {
      break;
    }
  }
  *aStart = i;
  *aLen = j - i;
  return true;
}

bool Only_Space_Between(const SpellBlock *b, int32_t aFrom, int32_t aTo) {
  if (aFrom > aTo) return false;
  for (int32_t i = aFrom; i < aTo; ++i)
    if (!Is_Space(static_cast<uint8_t>(b->mText[i]))) return false;
  return true;
}

// Whether the options say to pass over this word unchecked.
bool Skip_Word(int32_t aOpts, const std::string &w) {
  bool digit = false, letter = false;
  for (char ch : w) {
    uint8_t c = static_cast<uint8_t>(ch);
    if (c == Spell_Foreign_Char) return true;
    if (Is_Digit(c)) digit = true;
    if (Spell_Is_Letter(c)) letter = true;
  }
  if (!letter) return true;
  if (digit && (aOpts & SpellOpt_IgnoreDigits)) return true;
  WordCase wc = Case_Of(w);
  if (wc == Case_AllCaps && (aOpts & SpellOpt_IgnoreAllCaps)) return true;
  if (wc == Case_Mixed && (aOpts & SpellOpt_IgnoreMixedCase)) return true;
  return false;
}

void Pass_Current(SpellBlock *b) {
  b->mPrevStart = b->mWordStart;
  b->mPrevLen = b->mWordLen;
  b->mPos = b->mWordStart + b->mWordLen;
  b->mWordStart = -1;
  b->mWordLen = 0;
  b->mNoAutoAt = -1;
  ++b->mWords;
}

bool Splice(SpellBlock *b, int32_t aStart, int32_t aLen, const char *aNew, int32_t aNewLen) {
  int64_t newLen = static_cast<int64_t>(b->mLen) - aLen + aNewLen;
  if (newLen > b->mSize) return false;
  std::memmove(b->mText + aStart + aNewLen, b->mText + aStart + aLen,
               static_cast<size_t>(b->mLen - aStart - aLen));
  if (aNewLen > 0) std::memcpy(b->mText + aStart, aNew, static_cast<size_t>(aNewLen));
  b->mLen = static_cast<int32_t>(newLen);
  return true;
}

struct Sugg {
  std::string mWord;
  int32_t mDist;
  int32_t mRank;
  size_t mSeq;
};

}  // namespace

uint8_t Spell_Lower(uint8_t c) {
  if (c >= 'A' && c <= 'Z') return static_cast<uint8_t>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<uint8_t>(c + 32);
  if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<uint8_t>(c + 16);
  if (c == 0x9F) return 0xFF;
  return c;
}

uint8_t Spell_Upper(uint8_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<uint8_t>(c - 32);
  if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<uint8_t>(c - 16);
  if (c == 0xFF) return 0x9F;
  return c;
}

bool Spell_Is_Letter(uint8_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
  return c == 0x83 || c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E ||
         c == 0x9F || c == 0xAA || c == 0xB5 || c == 0xBA;
}

int32_t Spell_Edit_Distance(const char *a, int32_t aLen, const char *b, int32_t bLen, int32_t aMax) {
  if (aLen < 0 || bLen < 0 || aLen >= 256 || bLen >= 256) return aMax + 1;
  if (std::abs(aLen - bLen) > aMax) return aMax + 1;
  // Three rows of the optimal-alignment table.
  int32_t rows[3][257];
  int32_t *prev2 = rows[0], *prev = rows[1], *cur = rows[2];
  for (int32_t j = 0; j <= bLen; ++j) prev[j] = j;
  for (int32_t i = 1; i <= aLen; ++i) {
    cur[0] = i;
    int32_t rowMin = cur[0];
    for (int32_t j = 1; j <= bLen; ++j) {
      int32_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      int32_t v = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) v = std::min(v, prev2[j - 2] + 1);
      cur[j] = v;
      rowMin = std::min(rowMin, v);
    }
    if (rowMin > aMax) return aMax + 1;
    int32_t *t = prev2;
    prev2 = prev;
    prev = cur;
    cur = t;
  }
  return prev[bLen] > aMax ? aMax + 1 : prev[bLen];
}

int16_t SSCE_OpenSession() {
  for (int16_t i = 0; i < Spell_Max_Sessions; ++i) {
    if (!gSessions[i].mUsed) {
      gSessions[i] = SpellSession();
      gSessions[i].mUsed = true;
      return i;
    }
  }
  return SpellErr_Full;
}

int16_t SSCE_CloseSession(int16_t aSess) {
  SpellSession *s = Sess(aSess);
  if (!s) return SpellErr_Session;
  *s = SpellSession();
  return 0;
}

int16_t SSCE_OpenLex(int16_t aSess, const char *aPath, int32_t) {
  SpellSession *s = Sess(aSess);
  if (!s) return SpellErr_Session;
  if (!aPath) return SpellErr_Param;
  std::vector<char> data;
  if (!Read_File(aPath, &data)) return SpellErr_File;
  return Spell_OpenLex_Mem(aSess, data.data(), data.size());
}

int16_t Spell_OpenLex_Mem(int16_t aSess, const char *aData, size_t aLen) {
  SpellSession *s = Sess(aSess);
  if (!s) return SpellErr_Session;
  if (!aData && aLen) return SpellErr_Param;
  int16_t slot = Lex_Free_Slot(s);
  if (slot < 0) return slot;
  SpellLexRec lex;
  if (!aData || !Lex_Parse(aData, aLen, &lex)) return SpellErr_Format;
  lex.mUsed = true;
  s->mLex[slot] = std::move(lex);
  return slot;
}

int16_t SSCE_CreateLex(int16_t aSess, const char *, int16_t) {
  SpellSession *s = Sess(aSess);
  if (!s) return SpellErr_Session;
  int16_t slot = Lex_Free_Slot(s);
  if (slot < 0) return slot;
  s->mLex[slot] = SpellLexRec();
  s->mLex[slot].mUsed = true;
  return slot;
}

int16_t SSCE_CloseLex(int16_t aSess, int16_t aLex) {
  SpellLexRec *lex = Lex(Sess(aSess), aLex);
  if (!lex) return SpellErr_Lexicon;
  *lex = SpellLexRec();
  return 0;
}

int16_t SSCE_SetOption(int16_t aSess, int32_t aOpt, int32_t aValue) {
  SpellSession *s = Sess(aSess);
  if (!s) return SpellErr_Session;
  if (aValue)
    s->mOptions |= aOpt;
  else
    s->mOptions &= ~aOpt;
  return 0;
}

int16_t SSCE_OpenBlock(int16_t aSess, char *aText, int32_t aLen, int32_t aSize, int16_t) {
  SpellSession *s = Sess(aSess);
  if (!s) return SpellErr_Session;
  if (!aText || aLen < 0 || aSize < aLen) return SpellErr_Param;
  for (int16_t i = 0; i < Spell_Max_Blocks; ++i) {
    if (s->mBlocks[i].mUsed) continue;
    SpellBlock &b = s->mBlocks[i];
    b = SpellBlock();
    b.mUsed = true;
    b.mText = aText;
    b.mLen = aLen;
    b.mSize = aSize;
    return i;
  }
  return SpellErr_Full;
}

int16_t SSCE_CheckBlock(int16_t aSess, int16_t aBlk, char *aWord, int32_t aWordCap, char *aOther,
                        int32_t aOtherCap) {
  SpellSession *s = Sess(aSess);
  SpellBlock *b = Blk(s, aBlk);
  if (!b) return s ? SpellErr_Block : SpellErr_Session;
  Copy_Out("", aOther, aOtherCap);
  for (;;) {
    int32_t start, len;
    if (!Next_Word(b, b->mPos, &start, &len)) {
      b->mWordStart = -1;
      b->mPos = b->mLen;
      Copy_Out("", aWord, aWordCap);
      return SpellRes_EndOfBlock;
    }
    if (start != b->mNoAutoAt) b->mNoAutoAt = -1;
    b->mWordStart = start;
    b->mWordLen = len;
    if (len >= Spell_Max_Word) {   // no word: passed over, and it breaks a doubling
      Pass_Current(b);
      b->mPrevStart = -1;
      continue;
    }
    std::string w(b->mText + start, static_cast<size_t>(len));
    Copy_Out(w, aWord, aWordCap);
    if ((s->mOptions & SpellOpt_DoubledWords) && b->mPrevStart >= 0 &&
        Only_Space_Between(b, b->mPrevStart + b->mPrevLen, start) &&
        Lower(std::string(b->mText + b->mPrevStart, static_cast<size_t>(b->mPrevLen))) == Lower(w))
      return SpellRes_Doubled;
    if (Skip_Word(s->mOptions, w)) {
      Pass_Current(b);
      continue;
    }
    const SpellEntry *e = Lookup(s, w);
    if (e && (e->mAction == 'A' || e->mAction == 'C') && start != b->mNoAutoAt) {
      Copy_Out(Match_Case(e->mOther, Case_Of(w)), aOther, aOtherCap);
      return e->mAction == 'A' ? SpellRes_AutoChange : SpellRes_CondChange;
    }
    if (!e || e->mAction == 'X') return SpellRes_Misspelled;
    Pass_Current(b);
  }
}

int16_t SSCE_GetBlockInfo(int16_t aSess, int16_t aBlk, int32_t *aLen, int32_t *aSize, int32_t *aPos,
                          int32_t *aWords) {
  SpellSession *s = Sess(aSess);
  SpellBlock *b = Blk(s, aBlk);
  if (!b) return s ? SpellErr_Block : SpellErr_Session;
  if (aLen) *aLen = b->mLen;
  if (aSize) *aSize = b->mSize;
  if (aPos) *aPos = b->mWordStart >= 0 ? b->mWordStart : b->mPos;
  if (aWords) *aWords = b->mWords;
  return 0;
}

int16_t SSCE_ReplaceBlockWord(int16_t aSess, int16_t aBlk, const char *aWord) {
  SpellSession *s = Sess(aSess);
  SpellBlock *b = Blk(s, aBlk);
  if (!b) return s ? SpellErr_Block : SpellErr_Session;
  if (!aWord) return SpellErr_Param;
  if (b->mWordStart < 0) return SpellErr_NoWord;
  int32_t n = static_cast<int32_t>(strnlen(aWord, Spell_Max_Word * 4));
  if (!Splice(b, b->mWordStart, b->mWordLen, aWord, n)) return SpellErr_NoRoom;
  b->mWordLen = n;
  b->mPos = b->mWordStart;
  b->mNoAutoAt = b->mWordStart;
  return 0;
}

int16_t SSCE_DelBlockWord(int16_t aSess, int16_t aBlk, char *aDeleted, int32_t aCap) {
  SpellSession *s = Sess(aSess);
  SpellBlock *b = Blk(s, aBlk);
  if (!b) return s ? SpellErr_Block : SpellErr_Session;
  if (b->mWordStart < 0) return SpellErr_NoWord;
  int32_t from = b->mWordStart, to = b->mWordStart + b->mWordLen;
  int32_t floor = b->mPrevStart >= 0 ? b->mPrevStart + b->mPrevLen : 0;
  while (from > floor && (b->mText[from - 1] == ' ' || b->mText[from - 1] == '\t')) --from;
  if (from == b->mWordStart)
    while (to < b->mLen && (b->mText[to] == ' ' || b->mText[to] == '\t')) ++to;
  Copy_Out(std::string(b->mText + from, static_cast<size_t>(to - from)), aDeleted, aCap);
  Splice(b, from, to - from, nullptr, 0);
  b->mPos = from;
  b->mWordStart = -1;
  b->mWordLen = 0;
  b->mNoAutoAt = -1;
  return 0;
}

int16_t SSCE_NextBlockWord(int16_t aSess, int16_t aBlk) {
  SpellSession *s = Sess(aSess);
  SpellBlock *b = Blk(s, aBlk);
  if (!b) return s ? SpellErr_Block : SpellErr_Session;
  if (b->mWordStart < 0) {
    int32_t start, len;
    if (!Next_Word(b, b->mPos, &start, &len)) return 0;
    b->mWordStart = start;
    b->mWordLen = len;
  }
  Pass_Current(b);
  return 0;
}

int16_t SSCE_CloseBlock(int16_t aSess, int16_t aBlk) {
  SpellSession *s = Sess(aSess);
  SpellBlock *b = Blk(s, aBlk);
  if (!b) return s ? SpellErr_Block : SpellErr_Session;
  *b = SpellBlock();
  return 0;
}

int16_t SSCE_AddToLex(int16_t aSess, int16_t aLex, const char *aWord, int16_t aAction,
                      const char *aOther) {
  SpellLexRec *lex = Lex(Sess(aSess), aLex);
  if (!lex) return Sess(aSess) ? SpellErr_Lexicon : SpellErr_Session;
  if (!aWord || !Is_Action(static_cast<char>(aAction))) return SpellErr_Param;
  size_t n = strnlen(aWord, Spell_Max_Word);
  size_t m = aOther ? strnlen(aOther, Spell_Max_Word) : 0;
  if (n == 0 || n >= static_cast<size_t>(Spell_Max_Word) || m >= static_cast<size_t>(Spell_Max_Word))
    return SpellErr_Param;
  std::string word(aWord, n), other = aOther ? std::string(aOther, m) : std::string();
  if (word.find('\t') != std::string::npos || other.find('\t') != std::string::npos) return SpellErr_Param;
  Lex_Put(lex, word, static_cast<char>(aAction), aAction == 'i' ? std::string() : other);
  return 0;
}

namespace {
std::string Listing_Entry(const SpellLexRec &aLex, const std::string &aWord) {
  const SpellEntry &e = aLex.mMap.at(aWord);
  if (e.mAction == 'i') return aWord;
  return aWord + '\t' + e.mAction + e.mOther;
}
}  // namespace

int16_t SSCE_GetLexInfo(int16_t aSess, int16_t aLex, int32_t *aSize, int32_t *aFormat, int32_t *aLang) {
  SpellLexRec *lex = Lex(Sess(aSess), aLex);
  if (!lex) return Sess(aSess) ? SpellErr_Lexicon : SpellErr_Session;
  int64_t size = 1;
  for (const std::string &w : lex->mOrder) size += static_cast<int64_t>(Listing_Entry(*lex, w).size()) + 1;
  if (aSize) *aSize = static_cast<int32_t>(std::min<int64_t>(size, 0x7FFFFFFF));
  if (aFormat) *aFormat = 1;
  if (aLang) *aLang = Spell_Lang_Any;
  return 0;
}

int16_t SSCE_GetLex(int16_t aSess, int16_t aLex, char *aBuf, int32_t aBufSize) {
  SpellLexRec *lex = Lex(Sess(aSess), aLex);
  if (!lex) return Sess(aSess) ? SpellErr_Lexicon : SpellErr_Session;
  if (!aBuf || aBufSize < 1) return SpellErr_Param;
  int32_t pos = 0;
  int16_t count = 0;
  for (const std::string &w : lex->mOrder) {
    std::string e = Listing_Entry(*lex, w);
    if (static_cast<int64_t>(pos) + static_cast<int64_t>(e.size()) + 2 > aBufSize) break;
    std::memcpy(aBuf + pos, e.data(), e.size());
    pos += static_cast<int32_t>(e.size());
    aBuf[pos++] = 0;
    if (count < 0x7FFF) ++count;
  }
  aBuf[pos] = 0;
  return count;
}

int16_t SSCE_ClearLex(int16_t aSess, int16_t aLex) {
  SpellLexRec *lex = Lex(Sess(aSess), aLex);
  if (!lex) return Sess(aSess) ? SpellErr_Lexicon : SpellErr_Session;
  lex->mMap.clear();
  lex->mOrder.clear();
  return 0;
}

int16_t SSCE_Suggest(int16_t aSess, const char *aWord, int16_t aDepth, char *aBuf, int32_t aBufSize,
                     int16_t *aScores, int16_t aScoreCount) {
  SpellSession *s = Sess(aSess);
  if (!s) return SpellErr_Session;
  if (!aWord || !aBuf || aBufSize < 1) return SpellErr_Param;
  aBuf[0] = 0;
  std::string word(aWord, strnlen(aWord, Spell_Max_Word));
  if (word.empty() || word.size() >= static_cast<size_t>(Spell_Max_Word)) return 0;
  int32_t depth = std::max<int32_t>(1, std::min<int32_t>(aDepth, 100));
  int32_t maxDist = depth < 50 ? 2 : 3;
  size_t maxCount = static_cast<size_t>(4 + depth / 6);
  std::string low = Lower(word);
  WordCase wc = Case_Of(word);
  std::vector<Sugg> found;
  size_t seq = 0;
  for (auto &lex : s->mLex) {
    if (!lex.mUsed) continue;
    for (const std::string &w : lex.mOrder) {
      ++seq;
      const SpellEntry &e = lex.mMap.at(w);
      if (e.mAction != 'i') continue;
      std::string wl = Lower(w);
      int32_t d = Spell_Edit_Distance(low.data(), static_cast<int32_t>(low.size()), wl.data(),
                                      static_cast<int32_t>(wl.size()), maxDist);
      if (d > maxDist || w == word) continue;
      // Words of the same first letter, length and case come first.
      int32_t rank = (wl[0] == low[0] ? 0 : 4) + (wl.size() == low.size() ? 0 : 1) +
                     (wc == Case_Lower && Case_Of(w) != Case_Lower ? 2 : 0);
      found.push_back({Match_Case(w, wc), d, rank, seq});
    }
  }
  if (s->mOptions & SpellOpt_SplitWords) {
    for (size_t k = 1; k < word.size(); ++k) {
      std::string l = word.substr(0, k), r = word.substr(k);
      auto ok = [&](const std::string &p) {
        return (p.size() >= 2 || Lower(p) == "a" || p == "I") && Is_Known(s, p);
      };
      if (ok(l) && ok(r)) found.push_back({l + " " + r, 1, 0, 0});
    }
  }
  std::stable_sort(found.begin(), found.end(), [](const Sugg &a, const Sugg &b) {
    if (a.mDist != b.mDist) return a.mDist < b.mDist;
    if (a.mRank != b.mRank) return a.mRank < b.mRank;
    return a.mSeq < b.mSeq;
  });
  int32_t pos = 0;
  int16_t count = 0;
  std::vector<std::string> given;
  for (const Sugg &g : found) {
    if (static_cast<size_t>(count) >= maxCount) break;
    if (std::find(given.begin(), given.end(), g.mWord) != given.end()) continue;
    if (static_cast<int64_t>(pos) + static_cast<int64_t>(g.mWord.size()) + 2 > aBufSize) break;
    std::memcpy(aBuf + pos, g.mWord.data(), g.mWord.size());
    pos += static_cast<int32_t>(g.mWord.size());
    aBuf[pos++] = 0;
    if (aScores && count < aScoreCount) aScores[count] = static_cast<int16_t>(g.mDist);
    given.push_back(g.mWord);
    ++count;
  }
  aBuf[pos] = 0;
  return count;
}
