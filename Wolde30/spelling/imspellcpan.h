// The program's Spell Check and Spell Check Options panels: the checker's
// own (cIMSpellChk makes them), which differ from the framework's only in
// answering the program's help topic for spelling.
#pragma once

#include "spellcpan.h"

constexpr int16_t IMSpell_HelpTopic = 90;

class cIMSpellCPan : public cSpellCPan {
 public:
  int16_t SpellCPan_Get_HlpID() override { return IMSpell_HelpTopic; }
};

class cIMSpellOptCPan : public cSpellOptCPan {
 public:
  int16_t PnlCPan_Get_HlpID(int16_t) override { return IMSpell_HelpTopic; }
};
