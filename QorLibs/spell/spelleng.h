// The spelling engine: sessions that hold lexicons (word lists read from
// lexicon files or made empty), blocks of 8-bit text (Windows-1252) checked
// word by word in place, and suggestions by edit distance.
//
// Every call names its session first; results are 16-bit, negative on
// failure (SpellErr_*). A block edits the caller's buffer in place and never
// writes beyond the size given when it was opened. Words are at most
// Spell_Max_Word - 1 bytes; longer runs of letters are passed over unchecked.
//
// A lexicon entry is a word and an action: 'i' the word is spelled right
// (learned or ignored), 'A' replace it by its other word without asking, 'C'
// offer its other word as a change, 'X' the word is wrong even if another
// lexicon holds it. Lookups try the word as written, then its lower-case form
// when it is capitalised or all capitals, then its capitalised form when it
// is all capitals, so "Paris" stays a capitalised word and "paris" is wrong.
//
// Lexicon files are text: the line "#VLEX 1", then one entry per line: the
// word alone (action 'i'), or word TAB action TAB other word. A file with
// another first line, an empty or over-long word, an unknown action or a
// line without an end is refused as a whole.
#pragma once

#include "qtypes.h"

constexpr int32_t Spell_Max_Word = 64;        // word buffers, terminator included
constexpr int32_t Spell_Max_Sessions = 8;
constexpr int32_t Spell_Max_Lexicons = 16;     // per session
constexpr int32_t Spell_Max_Blocks = 4;        // per session
constexpr int16_t Spell_Lang_Any = 0x7878;
// A byte standing for a character the 8-bit text cannot carry: a letter to
// the word scanner, and a word that holds one is taken as spelled right.
constexpr uint8_t Spell_Foreign_Char = 0x81;

enum : int16_t {
  SpellErr_Session = -1,    // no such session
  SpellErr_Lexicon = -2,    // no such lexicon
  SpellErr_Block = -3,      // no such block
  SpellErr_Full = -4,       // no slot left
  SpellErr_File = -5,       // the lexicon file cannot be read
  SpellErr_Format = -6,     // the lexicon file is not one
  SpellErr_Param = -7,      // a bad argument
  SpellErr_NoRoom = -8,     // the text does not fit the block's buffer
  SpellErr_NoWord = -9,     // the block has no current word
};

// Options (SSCE_SetOption).
enum : int32_t {
  SpellOpt_IgnoreMixedCase = 2,
  SpellOpt_IgnoreDigits = 4,
  SpellOpt_IgnoreAllCaps = 8,
  SpellOpt_DoubledWords = 0x100,
  SpellOpt_SplitWords = 0x2000,
};

// Result bits of SSCE_CheckBlock.
enum : int16_t {
  SpellRes_Misspelled = 1,
  SpellRes_AutoChange = 2,
  SpellRes_CondChange = 4,
  SpellRes_EndOfBlock = 0x40,
  SpellRes_Doubled = 0x80,
};

int16_t SSCE_OpenSession();
int16_t SSCE_CloseSession(int16_t aSess);
int16_t SSCE_OpenLex(int16_t aSess, const char *aPath, int32_t aMemBudget);
// The same from a lexicon file's bytes in memory.
int16_t Spell_OpenLex_Mem(int16_t aSess, const char *aData, size_t aLen);
int16_t SSCE_CreateLex(int16_t aSess, const char *aPath, int16_t aLang);
int16_t SSCE_CloseLex(int16_t aSess, int16_t aLex);
int16_t SSCE_SetOption(int16_t aSess, int32_t aOpt, int32_t aValue);
int16_t SSCE_OpenBlock(int16_t aSess, char *aText, int32_t aLen, int32_t aSize, int16_t aCopy);
int16_t SSCE_CheckBlock(int16_t aSess, int16_t aBlk, char *aWord, int32_t aWordCap, char *aOther,
                        int32_t aOtherCap);
// Suggestions for aWord as consecutive 0-terminated words ended by an empty
// one; answers their number. A deeper search (up to 100) tries more edits
// and gives more words. Scores, when given, are the edit distances.
int16_t SSCE_Suggest(int16_t aSess, const char *aWord, int16_t aDepth, char *aBuf, int32_t aBufSize,
                     int16_t *aScores, int16_t aScoreCount);
int16_t SSCE_GetBlockInfo(int16_t aSess, int16_t aBlk, int32_t *aLen, int32_t *aSize, int32_t *aPos,
                          int32_t *aWords);
int16_t SSCE_ReplaceBlockWord(int16_t aSess, int16_t aBlk, const char *aWord);
int16_t SSCE_DelBlockWord(int16_t aSess, int16_t aBlk, char *aDeleted, int32_t aCap);
int16_t SSCE_NextBlockWord(int16_t aSess, int16_t aBlk);
int16_t SSCE_CloseBlock(int16_t aSess, int16_t aBlk);
int16_t SSCE_AddToLex(int16_t aSess, int16_t aLex, const char *aWord, int16_t aAction,
                      const char *aOther);
// aSize: the bytes of the listing SSCE_GetLex writes (its end included).
int16_t SSCE_GetLexInfo(int16_t aSess, int16_t aLex, int32_t *aSize, int32_t *aFormat,
                        int32_t *aLang);
// The listing: one 0-terminated entry per word in the order they were
// added ("word", or "word TAB action other"), ended by an empty entry.
int16_t SSCE_GetLex(int16_t aSess, int16_t aLex, char *aBuf, int32_t aBufSize);
int16_t SSCE_ClearLex(int16_t aSess, int16_t aLex);

// Lower-case and capital forms of one Windows-1252 byte.
uint8_t Spell_Lower(uint8_t c);
uint8_t Spell_Upper(uint8_t c);
bool Spell_Is_Letter(uint8_t c);
// Optimal-alignment edit distance (insert, delete, change, swap of two
// neighbours) of two byte strings, or aMax + 1 when it exceeds aMax.
int32_t Spell_Edit_Distance(const char *a, int32_t aLen, const char *b, int32_t bLen, int32_t aMax);
