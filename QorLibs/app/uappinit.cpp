// The application object's start-up and quit, in their fixed order, the
// base behaviour of the operations the frame calls, and the frame's saved
// placement record.
#include "uappinit.h"

#include "appdata.h"
#include "bug.h"
#include "bytes.h"
#include "datestl.h"
#include "fileslists.h"
#include "msglists.h"
#include "numfmt.h"
#include "reg.h"
#include "wtext.h"

namespace {
UAppShell gShell = {};
UAppStepHook gStepHook = nullptr;

// Runs one named step: the observer first, then the step when it exists.
void Step(const char *aName, void (*aProc)()) {
  if (gStepHook) gStepHook(aName);
  if (aProc) aProc();
}

UApp *gInitApp = nullptr;   // the object being initialised, for the member steps
void Step_ResLibs() { gInitApp->UApp_Init_ResLibs(); }
void Step_Init_First() { gInitApp->UApp_Init_First(); }
void Step_ScrapFmts() { gInitApp->UApp_Init_ScrapFmts(); }
void Step_Displays() { gInitApp->UApp_Build_Displays(); }
void Step_DevPaths() { gInitApp->UApp_Read_DevPaths(); }
}  // namespace

void UApp_Install_Shell(const UAppShell &aShell) { gShell = aShell; }
const UAppShell &UApp_Shell() { return gShell; }
void UApp_Install_StepHook(UAppStepHook aHook) { gStepHook = aHook; }

void FilePkg_Init() {}
void Rgn_Init() {}

bool UApp::UApp_Init(bool aPrevInstance, int aShow) {
  wOSFlags |= OSBit_Init;
  mCodePage = 0;
  mFirstRun = 0;
  UApp_Detect_OS();
  if (aPrevInstance) {
    Step("PostQuit", nullptr);
    if (gShell.mPost_Quit) gShell.mPost_Quit(0);
    return false;
  }
  Step("RegisterClasses", gShell.mRegister_Classes);
  Step("WheelMsg", gShell.mChoose_WheelMsg);
  UApp_Set_IdleFlags(-1);
  if (gStepHook) gStepHook("Frame");
  if (gShell.mCreate_Frame) gShell.mCreate_Frame(aShow);
  Step("Accels", gShell.mLoad_Accels);
  Step("Tick", gShell.mStart_Tick);

  gInitApp = this;
  Step("Toolbox", gShell.mInit_Toolbox);
  Step("ScreenRes", gShell.mInit_ScreenRes);
  Step("FilePkgs", FilePkg_Init);
  Step("AppDataDirs", AppData_Init_Dirs);
  Step("ResLibs", Step_ResLibs);
  Step("ContextMenus", gShell.mInit_ContextMenus);
  Step("Init_First", Step_Init_First);
  Step("Dates", Dates_Init);
  Step("NumFmts", NumFmt_Init);
  Step("Regions", Rgn_Init);
  Step("ToolTips", gShell.mInit_ToolTips);
  Step("ScrollBars", gShell.mInit_ScrollBars);
  Step("CtlPanels", gShell.mInit_CtlPanels);
  Step("ScrapFmts", Step_ScrapFmts);
  Step("Displays", Step_Displays);
  Step("DevPaths", Step_DevPaths);
  if (gStepHook) gStepHook("Init_Appl");
  return UApp_Init_Appl();
}

void UApp::UApp_Init_ScrapFmts() {
  static const char *const kNames[3] = {"CPIT", "HDFT", "FMCT"};
  for (int i = 0; i < 3; ++i)
    mScrapFmts[5 + i] = gShell.mRegister_ScrapFmt ? gShell.mRegister_ScrapFmt(kNames[i]) : 0;
}

bool UApp::UApp_Quit(bool aCloseDocs, bool aQuit) {
  if (!aQuit) return true;
  Step("SavePalettes", gShell.mSave_Palettes);
  Step("SavePlacement", gShell.mSave_Placement);
  Step("StopTick", gShell.mStop_Tick);
  Step("StopMultiLaunch", gShell.mStop_MultiLaunch);
  if (gStepHook) gStepHook("PostQuit");
  if (gShell.mPost_Quit) gShell.mPost_Quit(0);
  return true;
}

void UApp::UApp_Do_MultiLaunch(uintptr_t, intptr_t, UniChar *aOut, int32_t aCap) {
  UniChar scratch[2];
  if (!aOut) {
    aOut = scratch;
    aCap = 2;   // the block is still read and cleared
  }
  if (aCap > 0) aOut[0] = 0;
  if (gShell.mTake_Handover) gShell.mTake_Handover(aOut, aCap);
}

bool UApp::UApp_Do_UserMsg(uint32_t aMsg, uintptr_t aWParam, intptr_t aLParam) {
  if (aMsg != UApp_Msg_MultiLaunch) return false;
  UApp_Do_MultiLaunch(aWParam, aLParam, nullptr, 0);
  return true;
}

int16_t UApp::UApp_Open_DropFile(int16_t, const UniChar *aPath, Pt) {
  Bug_Str_WText("UApp_Open_DropFile: ", aPath, static_cast<size_t>(WStr_Len(aPath)));
  return 0;
}

void UApp::UApp_Read_DevPaths() {
  UniChar key[Reg_Text_Max] = {0}, product[64];
  WText_Append_Ascii(key, Reg_Text_Max, "HKEY_CURRENT_USER\\Software\\QorDev\\");
  AppData_Get_Str(AppData_Product_List, 1, product, 64);
  WText_Append(key, Reg_Text_Max, product);
  UniChar libs[] = {'L', 'i', 'b', 's', 'P', 'a', 't', 'h', 0};
  UniChar appl[] = {'A', 'p', 'p', 'l', 'P', 'a', 't', 'h', 0};
  struct {
    const UniChar *mName;
    UniChar *mOut;
  } const paths[2] = {{libs, mLibsPath}, {appl, mApplPath}};
  for (const auto &p : paths) {
    if (Reg_Query_Str(key, p.mName, p.mOut, UApp_DevPath_Max)) continue;
    p.mOut[0] = 0;
    WText_Append_Ascii(p.mOut, UApp_DevPath_Max, "C:\\Develop\\");
  }
}

// ---- the frame's placement record --------------------------------------------

void MainWndPos_Encode(const MainWndPos &aPos, uint8_t aOut[MainWndPos_Size]) {
  ByteWtr w(aOut, MainWndPos_Size);
  w.Put_U32(static_cast<uint32_t>(aPos.mLeft));
  w.Put_U32(static_cast<uint32_t>(aPos.mTop));
  w.Put_U32(static_cast<uint32_t>(aPos.mRight));
  w.Put_U32(static_cast<uint32_t>(aPos.mBottom));
  w.Put_U8(aPos.mMaximised ? 1 : 0);
  w.Put_U8(0);
}

bool MainWndPos_Decode(const uint8_t *aData, int32_t aLen, MainWndPos *aPos) {
  *aPos = MainWndPos();
  if (!aData || aLen != MainWndPos_Size) return false;
  ByteRdr r(aData, static_cast<size_t>(aLen));
  MainWndPos pos;
  pos.mLeft = r.Get_I32();
  pos.mTop = r.Get_I32();
  pos.mRight = r.Get_I32();
  pos.mBottom = r.Get_I32();
  pos.mMaximised = r.Get_U8() == 1;
  if (r.Failed()) return false;
  *aPos = pos;
  return true;
}

void MainWndPos_Key(UniChar *aOut, int32_t aCap) {
  UniChar item[64];
  if (aCap > 0) aOut[0] = 0;
  WText_Append_Ascii(aOut, aCap, "HKEY_CURRENT_USER\\Software\\Qor Software\\");
  AppData_Get_Str(Msg_List_Product, 2, item, 64);
  WText_Append(aOut, aCap, item);
  WText_Append_Ascii(aOut, aCap, "\\");
  AppData_Get_Str(Msg_List_Product, 3, item, 64);
  WText_Append(aOut, aCap, item);
}

int MainWndPos_Show_Cmd(const MainWndPos &aPos, int aShow) {
  const int kShowNormal = 1, kShowMaximised = 3;
  return aShow == kShowNormal && aPos.mMaximised ? kShowMaximised : aShow;
}
