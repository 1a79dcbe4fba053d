// Where an export text goes: its bytes as a file holds them and the file
// written through the safe save, or the clipboard.
//
// Contract: a file holds the text in the system's ANSI code page without a
// terminating zero, or, with wide text, FF FE and then 2-byte characters
// (low byte first), so that the program's own import reads it back as
// such. The characters the code page has no byte for are counted, never
// dropped silently. The previous file stays untouched until the new one
// is whole.
#pragma once

#include <cstdint>
#include <vector>

#include "mem.h"
#include "obj.h"

class cStr;
class cTablPrefs;

// The bytes of aText; aLost (when given) counts the characters the code
// page could not hold.
void ImpExp_Out_Bytes(const cStr &aText, bool aWide, std::vector<uint8_t> *aOut, int32_t *aLost);
// The bytes of a page of 7-bit text (an HTML page) as the file holds it:
// the bytes themselves, or with wide text FF FE and 2-byte characters; in
// aUnicode, when given, the page as 2-byte characters with a closing zero.
void ImpExp_Page_Bytes(const char *aPage, int32_t aLen, bool aWide, std::vector<uint8_t> *aOut,
                       std::vector<UniChar> *aUnicode = nullptr);
// Writes aBytes to aPath through the safe save; the file package's code.
ErrCd ImpExp_Write_File(const UniChar *aPath, const std::vector<uint8_t> &aBytes);
// Writes the HTML page of the table text aText, made with aTable, to aPath
// through the safe save, the page written while it is built (never held
// whole): its bytes, or with aWide FF FE and 2-byte characters. aWritten is
// set to the bytes written.
ErrCd ImpExp_Write_Html(const UniChar *aPath, const cStr &aText, const cTablPrefs &aTable, bool aWide,
                        int32_t *aWritten);

class cImpExpPrefs;
class cIMSRpt;
// The same for the page of aRpt's export text as aPrefs make it for a page
// (with tabs; ImpExpTextFor_Page), built while it is written: the text is
// never held whole either, unless the page must be started again from it
// (a line longer than the first ones, or a field that begins with '"').
// The page's bytes are those of ImpExp_Write_Html over the whole text.
ErrCd ImpExp_Write_Html_Of(const UniChar *aPath, const cImpExpPrefs &aPrefs, cIMSRpt *aRpt,
                           const cTablPrefs &aTable, bool aWide, int32_t *aWritten);

// The same for the text file of aRpt's export text as aPrefs make it, built
// while it is written, 32 KB of characters at a time (never held whole):
// the bytes of ImpExp_Out_Bytes over the whole text. aWritten is set to the
// bytes written, aLost to the characters the code page could not hold.
ErrCd ImpExp_Write_Text_Of(const UniChar *aPath, const cImpExpPrefs &aPrefs, cIMSRpt *aRpt, bool aWide,
                           int32_t *aWritten, int32_t *aLost);

// Puts an export text out by the settings' destination: 1 or 3 a file (the
// remembered one, after asking before an existing file is replaced; else
// one chosen with Save As, then remembered), 2 the clipboard as Unicode
// and ANSI text (never an empty text). Characters the code page lost are
// told. False when nothing was written. Windows only.
bool ImpExp_Put_Out(cImpExpPrefs *aPrefs, const cStr &aText);
// The same for aRpt's export text as aPrefs make it: into a file while it
// is built, onto the clipboard whole.
bool ImpExp_Put_Out_Text(cImpExpPrefs *aPrefs, cIMSRpt *aRpt);
// The same for the HTML page, made with aTable, of aRpt's export text as
// aText makes it (with tabs): into a file while it is built.
bool ImpExp_Put_Out_Html(cImpExpPrefs *aPrefs, const cImpExpPrefs &aText, cIMSRpt *aRpt, const cTablPrefs &aTable);
