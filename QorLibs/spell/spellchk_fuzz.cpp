// Hostile settings records: a read either gives settings that write back
// to the same bytes' meaning, or refuses.
#include <cstddef>
#include <cstdint>

#include "spellchk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  SpellSettings set;
  if (!Spell_Settings_Read(aData, aSize, &set)) return 0;
  std::vector<uint8_t> again = Spell_Settings_Write(set);
  SpellSettings back;
  if (!Spell_Settings_Read(again.data(), again.size(), &back) || back.mWords != set.mWords) __builtin_trap();
  return 0;
}
