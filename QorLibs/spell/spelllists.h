// The spelling checker's windows and the string lists its code asks for by
// number. The resource library's string-list source (Tovel/tovel.strl)
// includes this header, so the lists take these numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too. A window's texts (kinds 7 and 10) and a list of kind 6
// share a number: the kinds keep them apart.
#pragma once

// The Spell Check window (captions kind 7, balloon help kind 10) and its
// texts (kind 6): the alerts (1 no dictionary, 2 complete), then the
// window's title.
#define Spell_WndID 2500
#define Spell_Res_List 2500
// The options window (kinds 7 and 10) and its texts (kind 6): its title,
// then the header's and the footer's labels.
#define SpellOpt_WndID 2505
#define SpellOpt_Labels 2505
