// The contact card's rules without its window: the card's fields, and the
// card copied to and pasted from the clipboard.
//
// The clipboard record ("CTCT", the program's format 10): u32 count, then
// per card line in table order one string (u16 1, i32 byte count, UTF-16
// characters), in the writing machine's byte order. The record is
// untrusted: the count is bounded by the bytes left (a string takes at
// least 6), each string by its own length; a short record fills the first
// lines only and what follows a bad string is dropped; a longer one is cut.
//
// Contract: values go into child 1 of the contact's buffered children (made
// when there is none); a paste keeps that child's RecID and replaces its
// values, skips the subfields that refuse typing (calculated ones, locked
// default values), and rebuilds the Full Address.
#pragma once

#include <cstddef>
#include <cstdint>

class cContactFld;
class cDB;
class cFldRefTbl;
class cFldValFm;
class cRWBf;
class cStr;

constexpr int16_t Scrap_Fmt_Contact = 10;
constexpr int32_t ContactScrap_Min_String = 6;

// The contact subfile's shown fields without the Full Address.
cFldRefTbl *ContactCard_Build_FldTbl(cDB *aDB, cContactFld *aFld, cFldRefTbl *aTbl);
// A card line's value in child 1 (empty without a child).
void ContactCard_Get_Text(cFldValFm *aRec, cContactFld *aFld, cFldRefTbl *aTbl, int32_t aLine, cStr *aOut);
// A typed value into child 1 (made on first typing); false when refused.
bool ContactCard_Put_Text(cFldValFm *aRec, cContactFld *aFld, cFldRefTbl *aTbl, int32_t aLine, const cStr *aText);
// Writes the clipboard record into aRecord and the card as tab-ended text
// into aText; false when a write fails.
bool ContactCard_Copy(cFldValFm *aRec, cContactFld *aFld, cFldRefTbl *aTbl, cRWBf *aRecord, cStr *aText);
// Reads at most aMax strings of a clipboard record, handing each to aEach
// (index from 1); answers how many were read (0 for a record too short to
// hold its count).
typedef void (*ContactScrapEach)(void *aCtx, int32_t aIndex, const cStr *aText);
int32_t ContactScrap_Read(const uint8_t *aData, size_t aSize, int32_t aMax, ContactScrapEach aEach, void *aCtx);
// Pastes a clipboard record; false when child 1 cannot be had.
bool ContactCard_Paste(cFldValFm *aRec, cContactFld *aFld, cFldRefTbl *aTbl, const uint8_t *aData, size_t aSize);
