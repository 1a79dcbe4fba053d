// The log lines a test program writes for a dialog that a script then
// clicks: each item of its control panels on the screen ("item R T N
// L,T,R,B": panel resource R, control type T, number N) and its frame
// ("dlg window=L,T,R,B"). Header only: test programs include it; nothing
// else does.
#pragma once

#include <windows.h>

#include <string>

#include "cpan.h"
#include "testlog.h"
#include "uwnd.h"

inline void Log_CPan_Items(cUWnd *w, cCPan *p) {
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t)
    for (int16_t n = 1; n <= p->mItems.Items_Count(t); ++n)
      Log_Line("item " + std::to_string(p->mResID) + " " + std::to_string(t) + " " + std::to_string(n) + " " +
               Rect_Text(w->Wnd_Local_To_Screen_Rect(p->mItems.Item_Rect(t, n))));
}

// The items of every control panel of the window, in the window's order.
inline void Log_Panel_Items(cUWnd *w) {
  for (int16_t i = 1; i <= w->mNumUtils; ++i)
    if (auto *p = dynamic_cast<cCPan *>(w->UWnd_Get_Util(i))) Log_CPan_Items(w, p);
}

// The items, then the frame.
inline void Log_Dialog_Items(cUWnd *w) {
  Log_Panel_Items(w);
  RECT r{};
  GetWindowRect(w->mHWnd, &r);
  Log_Line("dlg window=" + Rect_Text(r));
}
