// Test helpers of the text layer: records and editors measured with fixed
// widths (7 pixels a character), a surface that records what is drawn, and
// a system whose clipboard lives in memory and can be made to fail.
#pragma once

#include <string>
#include <vector>

#include "te.h"

inline std::u16string U(const cStr &s) {
  std::u16string out;
  for (int32_t i = 0; i < s.mLen; ++i) out += char16_t(s.Str_Get_Char(i));
  return out;
}

inline void Set_U(cStr *s, const std::u16string &t) {
  s->Str_Set_WChars(reinterpret_cast<const UniChar *>(t.data()), int32_t(t.size()));
}

// A record whose block is aWidth pixels wide with no insets, lines 16 high.
inline TERec *Make_Rec(const std::u16string &aText, int32_t aWidth, int16_t aBrk, TEMeasure *aMeasure,
                       int16_t aAlign = -1) {
  cStr s;
  Set_U(&s, aText);
  return TERec_New(0, 10, 0, TEBox{0, 0, aWidth, 1000}, TELineInsets{0, 12, 0, 4}, 16, 12, aBrk, aAlign, 0, &s,
                   aMeasure);
}

inline std::vector<int32_t> Starts(const TERec *r) {
  return std::vector<int32_t>(r->mStarts, r->mStarts + r->mNumLines + 1);
}

struct DrawLog : TEDraw {
  std::vector<std::string> mOps;
  void TED_Text(int32_t x, int32_t y, const UniChar *t, int32_t n) override {
    std::string s = "text " + std::to_string(x) + "," + std::to_string(y) + " ";
    for (int32_t i = 0; i < n; ++i) s += char(t[i]);
    mOps.push_back(s);
  }
  void TED_Invert(const Rect &r) override { mOps.push_back("invert " + Box(r)); }
  void TED_Erase(const Rect &r) override { mOps.push_back("erase " + Box(r)); }
  static std::string Box(const Rect &r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
  }
  int Count(const std::string &aPrefix) const {
    int n = 0;
    for (const auto &op : mOps) n += op.rfind(aPrefix, 0) == 0;
    return n;
  }
};
