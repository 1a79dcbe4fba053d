// The start of the worksheet test programs: the log (and the framework's
// traces in "<log>.trace"), the application, the frame and its tick, and
// the edited-resource table on the fresh folder the second argument names;
// and the attribute sheets logged as they open and close.
// Header only: the worksheet test programs include it; nothing else does.
#pragma once

#include <windows.h>

#include <string>

#include "cpan.h"
#include "editedrestbl.h"
#include "rect.h"
#include "reslook.h"
#include "testframe.h"
#include "testlog.h"
#include "uapp.h"
#include "uidef.h"
#include "uwnd.h"
#include "wrkshtattrtabl.h"

// A folder path as the file layer takes it: backslashes, one at the end.
inline std::u16string WrkShtProg_Folder(const char *aText) {
  std::u16string s;
  for (const char *p = aText; *p; ++p) s += *p == '/' ? u'\\' : static_cast<char16_t>(static_cast<unsigned char>(*p));
  if (s.empty() || s.back() != u'\\') s += u'\\';
  return s;
}

// False when the edited-resource table could not be made on the folder.
inline bool WrkShtProg_Start(int argc, char **argv, UApp *aApp) {
  Log_Open(argc, argv);
  Log_Open_Trace(argc, argv);
  UApp_Install(aApp);
  Test_Start_Windows();
  UApp_Create_Frame(SW_SHOWNORMAL);
  UApp_Start_Tick();
  const std::u16string folder = WrkShtProg_Folder(argv[2]);
  wResEditTbl = EditedResTbl_New(new cEditedResTbl, FileInfo_New(reinterpret_cast<const UniChar *>(folder.c_str())));
  return wResEditTbl != nullptr;
}

// "x,y": the centre of a rectangle.
inline std::string WrkShtProg_Centre(const Rect &r) {
  return std::to_string((r.left + r.right) / 2) + "," + std::to_string((r.top + r.bottom) / 2);
}

// An attribute window that opened or closed since the last look, logged as
// "sheet LINES value1=X,Y ok=X,Y line=H frame=L,T,R,B" (its line count, the
// centres of line 1's value and of OK on the screen, the lines' pitch and
// the window's frame) or "sheet closed".
inline void WrkShtProg_Log_Sheet() {
  static cUWnd *last = nullptr;
  cWrkShtAttrTabl *s = WrkShtAttr_Last_Open();
  cUWnd *w = s ? s->mWnd : nullptr;
  if (w == last) return;
  last = w;
  if (!w || !w->mHWnd) {
    Log_Line("sheet closed");
    return;
  }
  auto *okPan = dynamic_cast<cCPan *>(w->UWnd_Get_Util(1));
  const Rect cell = w->Wnd_Local_To_Screen_Rect(s->Tabl_Get_Cell_Rect(2, 1, 1, false));
  const Rect cell2 = w->Wnd_Local_To_Screen_Rect(s->Tabl_Get_Cell_Rect(2, 1, 2, false));
  const Rect ok = okPan ? w->Wnd_Local_To_Screen_Rect(okPan->mItems.Item_Rect(CtlType_Butt, 1)) : Rect{};
  RECT frame{};
  GetWindowRect(w->mHWnd, &frame);
  Log_Line("sheet " + std::to_string(s->mNumLines) + " value1=" + WrkShtProg_Centre(cell) +
           " ok=" + WrkShtProg_Centre(ok) + " line=" + std::to_string(cell2.top - cell.top) +
           " frame=" + Rect_Text(frame));
}

// Window definition aID as saved, read back, with its utilities' IDs
// ("A,B"); false, logged as "saved wnd unreadable", when it cannot be read.
inline bool WrkShtProg_Saved_Wnd(int16_t aID, UWndDef *aDef, std::string *aIDs) {
  uint32_t size = 0;
  const uint8_t *data = Res_Get_Data(UIDef_UWnd, static_cast<uint16_t>(aID), &size);
  const bool ok = data && !UIDef_Read_UWnd(UIDefBytes{data, size, Byte_Little}, aDef);
  if (ok) {
    aIDs->clear();
    for (int16_t i = 1; i <= aDef->mNumUtils; ++i)
      *aIDs += (i > 1 ? "," : "") + std::to_string(UWndDef_Util_ID(*aDef, i));
  } else {
    Log_Line("saved wnd unreadable");
  }
  Res_Release_Data(data);
  return ok;
}
