// The LZW plug-in for tests: a loader that hands the binding the entries
// of the plug-in's code linked into the test program (tarrowin_core), by
// the same names the system's loader would find in tarrowin.dll. It counts
// the loads and releases, and can leave out one entry.
#pragma once

#include <cstring>

#include "lzwbind.h"

namespace pixtest {

inline int32_t wLzwOpens, wLzwRefs;
inline const char *wLzwMissing;

inline void *Lzw_Test_Open(const char *aName) {
  if (strcmp(aName, LZW_PLUGIN_NAME) != 0) return nullptr;
  ++wLzwOpens;
  ++wLzwRefs;
  return &wLzwRefs;
}

inline void *Lzw_Test_Bind(void *, const char *aEntry) {
  struct Entry {
    const char *mName;
    void *mFn;
  } const kEntries[] = {
      {"set_callbacks", reinterpret_cast<void *>(set_callbacks)}, {"decode_gif", reinterpret_cast<void *>(decode_gif)},
      {"encode_gif", reinterpret_cast<void *>(encode_gif)},       {"encode_gifi", reinterpret_cast<void *>(encode_gifi)},
      {"decode_tif", reinterpret_cast<void *>(decode_tif)},       {"encode_tif", reinterpret_cast<void *>(encode_tif)},
  };
  if (wLzwMissing && strcmp(aEntry, wLzwMissing) == 0) return nullptr;
  for (const Entry &e : kEntries)
    if (strcmp(e.mName, aEntry) == 0) return e.mFn;
  return nullptr;
}

inline bool Lzw_Test_Free(void *) { return wLzwRefs > 0 && --wLzwRefs >= 0; }

inline const ImgLzwLoader kLzwTestLoader = {Lzw_Test_Open, Lzw_Test_Bind, Lzw_Test_Free};

// The plug-in present (less aMissing) for the scope; absent again after.
struct LzwPlugin {
  explicit LzwPlugin(const char *aMissing = nullptr) {
    wLzwOpens = 0;
    wLzwMissing = aMissing;
    Img_Set_Lzw_Loader(&kLzwTestLoader);
  }
  ~LzwPlugin() {
    Img_Set_Lzw_Loader(nullptr);
    wLzwMissing = nullptr;
  }
};

}  // namespace pixtest
