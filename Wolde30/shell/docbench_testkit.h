// What the benchmark programs over a document window share: the program's
// start without its shell (the frame, the resources, the document windows,
// "No" answered to every question) and a database written to a document
// file. Windows only.
#pragma once

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "appdata.h"
#include "docfix_testkit.h"
#include "imdb_testkit.h"
#include "imdoc.h"
#include "imdocwnd.h"
#include "imdocwndinst.h"
#include "pnldlg.h"
#include "testframe.h"
#include "wnd.h"

inline double DocBench_Ms_Since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

inline int16_t DocBench_Answer_No(void *, int16_t, int16_t, const cStr *) { return DocAnswer_No; }

inline void DocBench_Start(UApp *aApp) {
  UApp_Install(aApp);
  Pnl_Install();
  Test_Start_Windows();
  UApp_Create_Frame(SW_SHOW);
  UApp_Start_Tick();
  AppData_Init_Dirs();
  wApp->UApp_Init_ResLibs();
  DocWnd_Install();
  static const DocUIHooks hooks = {DocBench_Answer_No, nullptr, nullptr};
  Doc_Install_UI(&hooks);
}

// Writes aDB as a document at aPath and disposes it; false when the file
// could not be written whole.
inline bool DocBench_Write(const std::string &aPath, cIMDB *aDB) {
  Bytes bytes = IMDoc_Of(aDB);
  Disp_Obj(aDB);
  FILE *f = fopen(aPath.c_str(), "wb");
  if (!f) return false;
  const bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return fclose(f) == 0 && ok;
}
