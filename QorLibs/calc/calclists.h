// The string lists (kind 6) of the formula language's texts, item numbers
// from 1. The resource library's string-list source (Tovel/tovel.strl)
// includes this header, so the lists take these numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too.
#pragma once

#define CalcRes_Keywords 850
#define CalcRes_FunctSigs 851
#define CalcRes_Categories 852
#define CalcRes_FunctDescs 853
