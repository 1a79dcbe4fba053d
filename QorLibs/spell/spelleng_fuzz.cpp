// Hostile lexicon files, and hostile texts checked against what a good
// lexicon gives: every lexicon is refused or opened, every check ends, and
// no block grows past its buffer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "spelleng.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  int16_t sess = SSCE_OpenSession();
  if (sess < 0) return 0;
  const char *data = reinterpret_cast<const char *>(aData);
  int16_t lex = Spell_OpenLex_Mem(sess, data, aSize);
  if (lex < 0) {
    static const char kWords[] = "#VLEX 1\nthe\ncat\nteh\tA\tthe\nsat\tA\tsat down\n";
    lex = Spell_OpenLex_Mem(sess, kWords, sizeof kWords - 1);
  }
  SSCE_SetOption(sess, SpellOpt_DoubledWords, aSize & 1);
  SSCE_SetOption(sess, SpellOpt_SplitWords, aSize & 2);
  int32_t len = static_cast<int32_t>(aSize > 4096 ? 4096 : aSize);
  int32_t size = len + 16;
  std::vector<char> buf(static_cast<size_t>(size) + 8, 0x55);
  std::memcpy(buf.data(), data, static_cast<size_t>(len));
  int16_t blk = SSCE_OpenBlock(sess, buf.data(), len, size, 0);
  char word[Spell_Max_Word], other[Spell_Max_Word], sugg[512];
  for (int step = 0; blk >= 0 && step < 10000; ++step) {
    int16_t r = SSCE_CheckBlock(sess, blk, word, Spell_Max_Word, other, Spell_Max_Word);
    if (r < 0 || (r & SpellRes_EndOfBlock)) break;
    if (r & (SpellRes_AutoChange | SpellRes_CondChange)) {
      SSCE_ReplaceBlockWord(sess, blk, other);
    } else if (r & SpellRes_Doubled) {
      SSCE_DelBlockWord(sess, blk, nullptr, 0);
    } else {
      if (step < 4) SSCE_Suggest(sess, word, static_cast<int16_t>(33 + step * 20), sugg, sizeof sugg, nullptr, 0);
      SSCE_NextBlockWord(sess, blk);
    }
  }
  for (size_t i = static_cast<size_t>(size); i < buf.size(); ++i)
    if (buf[i] != 0x55) __builtin_trap();
  SSCE_CloseSession(sess);
  return 0;
}
