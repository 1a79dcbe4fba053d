// Scanning kernels of the HTML table writer over 2-byte characters: where a
// field or a line of table text ends, and the runs of characters a page takes
// as they are, packed to bytes into the page.
//
// Each looks at the characters from aFrom up to aEnd and never reads at or
// past aEnd; each answers the position of the first character it stops at,
// or aEnd when there is none. Where the machine has SSE2 they look at 16
// characters at a time; the answers are those of one character at a time.
#pragma once

#include <cstdint>

#include "qtypes.h"
#include "rptcharbuf.h"

// Which characters end a run that goes into the page as it is.
enum class HtmlRun : uint8_t {
  Cell,   // a cell of table text: what needs escaping, a tab and a line end
  Text,   // content: what needs escaping (tabs and line ends are kept)
  Attr,   // an attribute's value: as Text, and '"'
};

// A tab or a line end: what ends a field of table text.
inline bool HtmlScan_Ends_Field(UniChar c) { return c == '\t' || c == '\r' || c == '\n'; }

// A character the page takes as it is, in content or in an attribute.
inline bool HtmlScan_Is_Plain(UniChar c, bool aAttr) {
  if (c >= 0x20 && c < 0x7F) return c != '&' && c != '<' && c != '>' && (c != '"' || !aAttr);
  return HtmlScan_Ends_Field(c);
}

inline bool HtmlScan_Ends_Run(UniChar c, HtmlRun aRun) {
  if (aRun == HtmlRun::Cell) return c < 0x20 || !HtmlScan_Is_Plain(c, false);
  return !HtmlScan_Is_Plain(c, aRun == HtmlRun::Attr);
}

// The first tab, CR or LF.
int32_t HtmlScan_Find_Field_End(const UniChar *aText, int32_t aFrom, int32_t aEnd);
// The first CR, LF or '"', adding the tabs before it to *aTabs.
int32_t HtmlScan_Find_Line_Stop(const UniChar *aText, int32_t aFrom, int32_t aEnd, int32_t *aTabs);
// Puts the characters up to the first that ends an aRun run into aOut, one
// byte each. Up to 16 bytes past those put may be written in aOut's room
// and are not counted. When aOut cannot grow, nothing more is put and the
// answer is still the run's end.
int32_t HtmlScan_Put_Run(RptByteBuf *aOut, const UniChar *aText, int32_t aFrom, int32_t aEnd, HtmlRun aRun);
