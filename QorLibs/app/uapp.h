// The application object's core: the object factory by type tag, the
// document header operations, the resource libraries and the system's facts.
// The one application object (wApp) is an instance of the application's
// subclass. UApp_Install makes an object the application object and wires
// the layers below to it: the makers of every framework class, the module
// search of the resource lookup, the names of application-data files.
#pragma once

#include "dochdr.h"
#include "obj.h"
#include "os.h"
#include "osflags.h"
#include "pt.h"
#include "rect.h"
#include "reslook.h"

class cVLT;

constexpr int16_t UApp_NumScrapFmts = 11;
constexpr int32_t UApp_DevPath_Max = 260;
constexpr uint32_t UApp_Msg_MultiLaunch = 1025;   // the frame's hand-over message

// Resources: the lookup of reslook.h, whose module search is the program's
// module, then each resource library of ResDLLInstTbl in load order; the
// first that has it wins.
class UApp : public cObj {
 public:
  cVLT *ResDLLInstTbl = nullptr;   // lines {OsModule, UniChar *file name}
  int16_t mIdleFlags = -1;
  uint32_t mScrapFmts[UApp_NumScrapFmts] = {0, 1, 13, 3, 8, 0, 0, 0, 0, 0, 0};
  uint32_t mCodePage = 0;
  uint8_t mFirstRun = 0;

  UniChar mLibsPath[UApp_DevPath_Max] = {0};   // developer paths, read at start-up
  UniChar mApplPath[UApp_DevPath_Max] = {0};

  // ---- start-up, run and shut-down (uappinit.cpp) ----
  // The whole start-up after the single-instance check; false ends the
  // program with code 0. Each step runs once, in a fixed order.
  virtual bool UApp_Init(bool aPrevInstance, int aShow);
  virtual void UApp_Init_ScrapFmts();
  virtual bool UApp_Init_Appl() { return true; }
  // After the resource libraries and context menus, before the dates.
  virtual void UApp_Init_First() {}
  // With aQuit false only asks whether the session may end; with it, saves
  // the frame's state, stops the tick and the listener and posts the quit.
  virtual bool UApp_Quit(bool aCloseDocs, bool aQuit);
  virtual void UApp_Idle_Timed() {}
  // Takes a second launch's command line (into aOut when given).
  virtual void UApp_Do_MultiLaunch(uintptr_t aWParam, intptr_t aLParam, UniChar *aOut, int32_t aCap);
  // Frame messages 0x400 to 0x7FFF; true when handled.
  virtual bool UApp_Do_UserMsg(uint32_t aMsg, uintptr_t aWParam, intptr_t aLParam);
  virtual void UApp_Metrics_Changed() {}
  virtual int16_t UApp_Get_EditCmdID(int16_t aAction) { return 0; }
  virtual int16_t UApp_Get_WindowMenuPos() { return 0; }
  virtual void UApp_Enable_Menus() {}
  virtual void UApp_Do_Command(int16_t aSource, int16_t aCmd) {}
  virtual void UApp_Drop_Undo() {}
  virtual void UApp_Drop_Undo_Wnd(void *aWnd) {}
  virtual void UApp_Drop_Undo_Util(void *aUtil) {}
  virtual void UApp_Start_Typing_Undo() {}
  virtual void UApp_End_Typing_Undo() {}
  virtual void UApp_Alert_Invalid_Entry() {}
  virtual bool UApp_Enable_EditItems() { return false; }
  virtual bool UApp_Enable_PasteItem() { return false; }
  virtual bool UApp_Do_EditCmd(int16_t aCmd) { return false; }
  virtual bool UApp_Do_Paste() { return false; }
  // One dropped file; non-zero stops the remaining files.
  virtual int16_t UApp_Open_DropFile(int16_t aIndex, const UniChar *aPath, Pt aDropPt);
  virtual bool UApp_Screen_Option(int16_t aOption) { return true; }
  void UApp_Set_IdleFlags(int16_t aFlags) { mIdleFlags = aFlags; }
  void UApp_Read_DevPaths();

  // ---- essentials ----
  bool UApp_Unicode() const;
  uint32_t UApp_Get_ScrapFmt(int16_t aIndex) const;
  // The program file's full path; with a non-empty name, the name replaces
  // everything after the last separator. Answers 0 or the OS error.
  int UApp_Get_ProgramPath(const UniChar *aName, UniChar *aOut, int32_t aCap);
  // File name of an application-data file of type 0 or less; the base empties it.
  virtual void UApp_Get_AppDataName(UniChar *aOut, int32_t aCap, int16_t aType, int16_t aNumber);
  // The system's names (at most aCap - 1 characters; empty, with a trace, on failure).
  void UApp_Get_UserName(UniChar *aOut, int32_t aCap);
  void UApp_Get_ComputerName(UniChar *aOut, int32_t aCap);
  void UApp_Get_ProcessorName(UniChar *aOut, int32_t aCap);
  bool UApp_Can_Draw_Offscreen();
  // Displays: the work area of the first primary display (empty when none),
  // the first display's palette flag, and moving a rectangle onto a display.
  void UApp_Build_Displays();
  void UApp_Get_MainDisplayRect(Rect *aRect);
  uint8_t UApp_Get_MonColorType();
  void UApp_Place_On_Display(Rect *aRect, int16_t aMargin, bool aUnderMouse);
  virtual bool UApp_Get_Mouse(Pt *aPt);
  // Whether printed pattern fills are tiled to their screen size.
  virtual bool UApp_Print_Patterns() { return true; }

  // ---- resources ----
  // Modes 2 to 4 answer a system handle (a menu, an icon, a bitmap), the
  // others the data in place; null when no module has it.
  const uint8_t *UApp_Get_Res(int16_t aMode, int16_t aKind, uint16_t aId, uint32_t *aSize = nullptr);
  const uint8_t *UApp_Get_ResData(int16_t aKind, uint16_t aId, uint32_t *aSize);
  bool UApp_Has_Res(int16_t aKind, uint16_t aId);
  void UApp_Release_ResData(const uint8_t *aData);
  ErrCd UApp_Write_ResData(const uint8_t *aData, int32_t aLen, int16_t aKind, uint16_t aId,
                           uint8_t aFlag, const UniChar *aFolder);
  void UApp_Init_ResLibs();
  // Loads the libraries of a folder, case-blind name order, after those loaded.
  void UApp_Load_ResLib_Dir(const UniChar *aFolder);
  void UApp_Free_ResLibs();
  int UApp_Load_ResLib(const UniChar *aFolder, const UniChar *aName);
  OsModule UApp_Get_ResLib(int32_t aIndex);
  OsModule UApp_Find_ResLib(const UniChar *aName);
  void UApp_Dump_ResLibs();

  // Factory: new constructed storage for a tag as stored (swapped here when
  // wSwap), not initialised; a bare cObj for an unknown tag. Streams go
  // through the makers registered by tag (obj.h); the application registers
  // its own classes there.
  virtual cObj *UApp_New_Obj(int16_t aTag);
  virtual cObj *UApp_New_Obj_ByTag(const uint8_t *aImage, int32_t aLen);

  virtual void UApp_DocHdr_Defaults();
  virtual void UApp_DocHdr_Set(const DocHdr *aHdr);
  virtual ErrCd UApp_DocHdr_Read(cRWBf *aBuf);
  virtual void UApp_DocHdr_Get(DocHdr *aHdr);
  virtual void UApp_DocHdr_Dump(const DocHdr *aHdr);
  // Writes the current header's 28 bytes.
  ErrCd UApp_DocHdr_Write(cRWBf *aBuf);
};

extern UApp *wApp;          // the one application object
extern cVLT *wDisplayTbl;   // one line per display (DisplayLine), null until built

// A display: its work area, whether it is a palette device, whether it is
// the primary one (14 bytes in the table).
struct DisplayLine {
  int16_t mLeft, mTop, mRight, mBottom;
  int16_t mZero;
  uint8_t mPalette;
  uint8_t mPrimary;
  uint8_t mPad[2];
};
bool Display_Add(int16_t aLeft, int16_t aTop, int16_t aRight, int16_t aBottom, bool aPalette, bool aPrimary);
void Display_Free_Tbl();


// Registers the framework's makers (every layer's classes).
void UApp_Register_Makers();
// Makes aApp the application object (wApp) and wires the layers below to it.
void UApp_Install(UApp *aApp);
