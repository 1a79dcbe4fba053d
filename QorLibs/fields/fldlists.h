// The string lists (kind 6) the field layer asks for by number. The
// resource library's string-list source (Tovel/tovel.strl) includes this
// header, so the lists take these numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too.
#pragma once

// The prefixes that make a text a link: "http://", "www." and the rest.
#define FldList_LinkPrefixes 3258
// The launch's messages (kind 7): the shell's failures by result, then
// the questions before a link without an address (item 17) and before one
// that opens a program or script (item 18).
#define Link_Msgs_List 3255
