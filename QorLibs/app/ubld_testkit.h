// What the translator's tests share: a translation run over a source with
// every definition it would write captured, bytes and names, and its trace
// lines kept, in place of the developer folder it writes to.
#pragma once

#include <string>
#include <vector>

#include "bug.h"
#include "ubld.h"

namespace ubldkit {

struct Written {
  int16_t kind;
  uint16_t id;
  std::vector<uint8_t> bytes;
  std::string name;
};
inline std::vector<Written> gWritten;
inline std::vector<std::string> gTrace;

inline bool Capture(const cStr *, cUBldRWBf *aBuf, cObj *) {
  Written w{static_cast<int16_t>(aBuf->mKind), aBuf->mId, {}, {}};
  if (aBuf->mData) w.bytes.assign(aBuf->mData, aBuf->mData + aBuf->mEnd);
  char name[128];
  aBuf->mUtilName.Str_To_ANSI(name, sizeof name);
  w.name = name;
  gWritten.push_back(w);
  return true;
}

// Translates a source, capturing what would be written and the trace.
inline void Translate(const std::string &aSrc) {
  gWritten.clear();
  gTrace.clear();
  const uint8_t saved = wBugMode;
  wBugMode = 1;
  BugMon_Set_Sink([](const char *aLine) { gTrace.push_back(aLine); });
  UBld_Begin(reinterpret_cast<const uint8_t *>(aSrc.data()), static_cast<int32_t>(aSrc.size()));
  UBld_Translate(nullptr, Capture);
  BugMon_Set_Sink(nullptr);
  wBugMode = saved;
}

inline bool Traced(const std::string &aLine) {
  for (const std::string &t : gTrace)
    if (t.find(aLine) != std::string::npos) return true;
  return false;
}

}  // namespace ubldkit
