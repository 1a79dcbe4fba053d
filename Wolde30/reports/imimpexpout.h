// The export text of a report: its rows as delimited text by the report's
// import and export settings (column names, quotes, separators, list items
// as lines, one record with lines or with tabs, single values repeated,
// summary rows).
//
// Contract: the text is built whole before anyone sees it; nothing in a
// value is changed or escaped, quotes only enclose it. A record ends with
// CR LF, a list item inside a record with a lone LF. False (aOut emptied)
// when memory ran out.
#pragma once

class cImpExpPrefs;
class cIMSRpt;
class cStr;

bool ImpExp_Build_Export(const cImpExpPrefs *aPrefs, cIMSRpt *aRpt, cStr *aOut);
