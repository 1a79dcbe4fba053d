// The OS layer on Windows: text comparison gives the system's order.
#include <windows.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "os.h"

namespace {
int System_Order(const std::u16string &a, const std::u16string &b, bool aIgnoreCase) {
  const int r = CompareStringW(LOCALE_SYSTEM_DEFAULT, aIgnoreCase ? NORM_IGNORECASE : 0,
                               reinterpret_cast<const wchar_t *>(a.data()), int(a.size()),
                               reinterpret_cast<const wchar_t *>(b.data()), int(b.size()));
  return r == CSTR_LESS_THAN ? -1 : r == CSTR_GREATER_THAN ? 1 : 0;
}

void Expect_System_Order(const std::u16string &a, const std::u16string &b) {
  for (bool ignore : {false, true}) {
    const int ours = Os_Compare_Text(reinterpret_cast<const UniChar *>(a.data()), a.size(),
                                     reinterpret_cast<const UniChar *>(b.data()), b.size(), ignore);
    ASSERT_EQ(ours, System_Order(a, b, ignore))
        << std::string(a.begin(), a.end()) << " | " << std::string(b.begin(), b.end()) << " ignore case " << ignore;
  }
}
}  // namespace

// Pairs that tell the rules apart: case against place, a text that begins
// another, spaces and digits against letters, and text with characters the
// system orders its own way (hyphens, apostrophes, accents, punctuation).
TEST(OsCompare, TextIsInTheSystemsOrder) {
  const std::vector<std::u16string> texts = {
      u"", u" ", u"a", u"A", u"b", u"B", u"aB", u"Ab", u"ab", u"AB", u"a b", u"ab ", u"a1", u"1a", u"10", u"9",
      u"Job 100", u"Job 99", u"job 100", u"JOB 100", u"Job100", u"Jobs", u"Zed", u"zed", u"Item 31", u"Item 3",
      u"co-op", u"coop", u"it's", u"its", u"caf\u00e9", u"cafe", u"Caf\u00c9", u"a.b", u"a,b", u"_a", u"a_", u"~",
      u"Ann", u"\u00c5ngstr\u00f6m", u"Zz", u"zZ", u"0", u"00", u"0 ", u" 0"};
  for (const auto &a : texts)
    for (const auto &b : texts) Expect_System_Order(a, b);
}

// Many short texts of letters of both cases, digits and spaces, the odd one
// with a hyphen, so that near neighbours and case-only differences are common.
TEST(OsCompare, ManyPlainTextsAreInTheSystemsOrder) {
  const char16_t kChars[] = u"aAbBzZ09 1-";
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> len(0, 5), pick(0, int(sizeof kChars / 2) - 2);
  std::vector<std::u16string> texts;
  for (int i = 0; i < 400; ++i) {
    std::u16string t;
    for (int n = len(rng); n > 0; --n) t += kChars[pick(rng)];
    texts.push_back(t);
  }
  for (size_t i = 0; i + 1 < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); j += 7) Expect_System_Order(texts[i], texts[j]);
}
