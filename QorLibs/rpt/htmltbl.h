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

#include "obj.h"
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

class cHtmlTblWriter : public cObj {
 public:
  const cStr *InText = nullptr;   // the caller's table text
  int32_t InPos = 0;
  cStr OutText;
  RptTextBuf mOut;   // the page while it is built

  int32_t Obj_Size() override { return 4; }

  int16_t HtmlTblWriter_Next_Field(cStr *aField);
  int32_t HtmlTblWriter_Count_Cols();
  void HtmlTblWriter_Put_Cell(const cStr &aText, bool aHeader, const cTablPrefs &aPrefs);
  void HtmlTblWriter_Put_Head(const cTablPrefs &aPrefs);
  void HtmlTblWriter_Put_Foot(const cTablPrefs &aPrefs);
};

// Builds the page of aText in the writer and copies it to aOut; -1 when
// there is no writer, output or preferences.
ErrCd HtmlTblWriter_Write(cHtmlTblWriter *aWriter, const cStr *aText, cStr *aOut, const cTablPrefs *aPrefs);
// Appends text escaped for HTML content (aAttr: also '"').
void Html_Append_Escaped(RptTextBuf *aOut, const cStr &aText, bool aAttr);
