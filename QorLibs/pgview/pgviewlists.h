// The page views' lists that their code asks for by number. The resource
// library's string-list source (Tovel/tovel.strl) includes this header, so
// the lists take these numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too. A list of another kind may share a number: the kinds keep
// them apart.
#pragma once

// The hint texts of the page views and the page map (the tool-tip kind,
// 9).
#define PgMap_Hint_List 150
