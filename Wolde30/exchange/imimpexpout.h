// The export text of a report: its rows as delimited text by the report's
// import and export settings (column names, quotes, separators, list items
// as lines, one record with lines or with tabs, single values repeated,
// summary rows).
//
// Contract: the text is built whole before anyone sees it. A value goes
// between double quotes, with its own double quotes doubled, when quotes
// are asked for or when it holds the separator or a line end, so that the
// record's fields and lines stand; else it goes out as it is, double
// quotes and all: an import with quotes off reads it back unchanged, and
// with quotes asked for every field is quoted, which an import with quotes
// on reads back. A text for an HTML page also quotes a value that begins
// with a double quote, which the table writer would take for an opening
// one. A column heading's line ends go out as blanks. A record ends with
// CR LF, a list item inside a record with a lone LF. False (aOut emptied)
// when memory ran out.
//
// The same text may be handed on in pieces while it is built, rather than
// held whole: each piece runs of whole records (or the heading or summary
// lines), so it ends with a record's CR LF; the pieces in order make the
// text exactly. The sink's false stops the build.
#pragma once

#include <cstdint>

#include "qtypes.h"

class cImpExpPrefs;
class cIMSRpt;
class cStr;

// What the text is for: delimited text for the user and other programs,
// or the text the HTML page is made of.
enum ImpExpTextFor : uint8_t { ImpExpTextFor_Text = 0, ImpExpTextFor_Page = 1 };

bool ImpExp_Build_Export(const cImpExpPrefs *aPrefs, cIMSRpt *aRpt, cStr *aOut,
                         ImpExpTextFor aFor = ImpExpTextFor_Text);

using ImpExpPieceSink = bool (*)(void *aCtx, const UniChar *aChars, int32_t aLen);
// False when memory ran out or the sink stopped the build.
bool ImpExp_Build_Export_Pieces(const cImpExpPrefs *aPrefs, cIMSRpt *aRpt, ImpExpPieceSink aSink, void *aCtx,
                                ImpExpTextFor aFor = ImpExpTextFor_Text);
