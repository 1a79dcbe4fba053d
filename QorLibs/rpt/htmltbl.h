// HTML table export: the export preferences (kept in application-data file
// 750 of the user's folder) and the writer that turns tab-separated table
// text into a small HTML page.
//
// The writer escapes what it takes from outside: "&", "<" and ">" in every
// text (cells, title, header, footer, creator, e-mail address) and '"' in
// attribute values; characters outside 7-bit ASCII and control characters
// other than tab and line ends are written as numeric character references,
// so the page reads the same in any encoding. Every comment it writes is
// closed, and an attribute whose value is nil is left out.
//
// Table text: lines end with CR, LF or CR LF; fields are separated by tabs;
// a field that begins with '"' runs to the next lone '"' (a doubled '"'
// stands for one) and may hold tabs and line ends.
//
// Stream of the preferences: the tag block (tag 0), i16 PrefsVers, the five
// strings, six flag bytes, then CellAlignType, BorderWth, CellSpacing and
// CellPadding as i16.
#pragma once

#include <vector>

#include "obj.h"
#include "rptcharbuf.h"
#include "rpttext.h"
#include "str.h"

constexpr int16_t TablPrefs_AppData_Number = 750;

class cTablPrefs : public cObj {
 public:
  int16_t PrefsVers = 1;
  cStr TitleStr, HeaderStr, FooterStr, AuthorStr, EmailStr;
  uint8_t FirstLineIsHdr = 0, LineBefore = 0, LineAfter = 0;
  uint8_t ShowDate = 0, ShowAuthor = 0, ShowEmail = 0;
  int16_t CellAlignType = -1;
  int16_t BorderWth = 1, CellSpacing = 1, CellPadding = 1;

  int32_t Obj_Size() override { return 4; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
};

void TablPrefs_Set_Dflts(cTablPrefs *aPrefs);
// The saved preferences, or a new record with the defaults when there are
// none or they cannot be read; null only when memory runs out.
cTablPrefs *TablPrefs_Load();
// 0 saved; 1 when nothing could be written.
int16_t TablPrefs_Save(cTablPrefs *aPrefs);

// Where a page goes while it is built, in pieces of a few hundred
// kilobytes, so that a long page is never held whole; a nonzero answer
// stops the page, and the build answers it.
using HtmlTblDrain = ErrCd (*)(void *aCtx, const char *aBytes, int32_t aLen);

class cHtmlTblWriter : public cObj {
 public:
  const cStr *InText = nullptr;   // the caller's table text
  int32_t InPos = 0;
  cStr OutText;      // the page handed over as a string
  RptByteBuf mOut;   // the page while it is built: 7-bit, so one byte a character
  RptTextBuf mQuoted;   // a quoted field as read
  // The text's characters as 2-byte characters (a copy only when the text
  // is not held so), and which text they are of.
  std::vector<UniChar> mWide;
  const UniChar *mChars = nullptr;
  const cStr *mCharsOf = nullptr;
  int32_t mRows = 0;   // rows put since the page began (the first may be a header row)
  HtmlTblDrain mDrain = nullptr;   // the build's drain, if it has one
  void *mDrainCtx = nullptr;
  ErrCd mDrainErr = 0;

  int32_t Obj_Size() override { return 4; }

  int16_t HtmlTblWriter_Next_Field(cStr *aField);
  // The most fields on any line (an empty last one not counted), from the
  // start of the text; aLines, when given, is set to its lines.
  int32_t HtmlTblWriter_Count_Cols(int32_t *aLines = nullptr);
  // The same over the aLen characters at t; aQuoted, when given, is set to
  // whether a field begins with '"'.
  int32_t HtmlTblWriter_Count_Cols_Of(const UniChar *t, int32_t aLen, int32_t *aLines, bool *aQuoted);
  void HtmlTblWriter_Put_Cell(const cStr &aText, bool aHeader, const cTablPrefs &aPrefs);
  void HtmlTblWriter_Put_Rows(int32_t aCols, const cTablPrefs &aPrefs);
  // The rows of the aLen characters at t, from *aPos, which is moved on.
  void HtmlTblWriter_Put_Rows_Of(const UniChar *t, int32_t aLen, int32_t *aPos, int32_t aCols,
                                 const cTablPrefs &aPrefs);
  void HtmlTblWriter_Put_Head(const cTablPrefs &aPrefs);
  void HtmlTblWriter_Put_Foot(const cTablPrefs &aPrefs);
  const UniChar *HtmlTblWriter_In_Chars();
  void HtmlTblWriter_Drain(bool aAll);
};

// Builds the page of aText in the writer and copies it to aOut; -1 when
// there is no writer, output or preferences, ErrStream when memory ran out.
ErrCd HtmlTblWriter_Write(cHtmlTblWriter *aWriter, const cStr *aText, cStr *aOut, const cTablPrefs *aPrefs);
// Builds the page of aText as bytes (the page is 7-bit): in the writer, to
// be taken with HtmlTblWriter_Take_Page, or with aDrain given, handed to it
// piece by piece. The errors of HtmlTblWriter_Write, or the drain's.
ErrCd HtmlTblWriter_Build(cHtmlTblWriter *aWriter, const cStr *aText, const cTablPrefs *aPrefs,
                          HtmlTblDrain aDrain = nullptr, void *aDrainCtx = nullptr);
// The same page from a text handed over in pieces, each of whole lines (it
// ends with a line end, and no quoted field runs past it), never held
// whole: Begin puts the page's head, each piece's rows come with as many
// cells as the caller says (the most fields on a line of the whole text,
// which HtmlTblWriter_Count_Cols_Of gives for one piece, with whether a
// field of it begins with '"'; only the page's first row is a header row),
// and End puts the foot. Put_Piece_Rows and
// End answer the drain's error, or ErrStream when memory ran out.
void HtmlTblWriter_Begin(cHtmlTblWriter *aWriter, const cTablPrefs *aPrefs, HtmlTblDrain aDrain, void *aDrainCtx);
ErrCd HtmlTblWriter_Put_Piece_Rows(cHtmlTblWriter *aWriter, const UniChar *aChars, int32_t aLen, int32_t aCols,
                                   const cTablPrefs *aPrefs);
ErrCd HtmlTblWriter_End(cHtmlTblWriter *aWriter, const cTablPrefs *aPrefs);
// The page built, as a block of aLen bytes that becomes the caller's; null
// when there is none or memory ran out.
Hdl HtmlTblWriter_Take_Page(cHtmlTblWriter *aWriter, int32_t *aLen);
// Appends text escaped for HTML content (aAttr: also '"').
void Html_Append_Escaped(RptByteBuf *aOut, const cStr &aText, bool aAttr);
void Html_Append_Escaped_Chars(RptByteBuf *aOut, const UniChar *aText, int32_t aLen, bool aAttr);
