// The application object's core: the object factory by type tag and the
// document header. The one application object (wApp) is an instance of the
// application's subclass; stream readers create objects through its factory
// so that the application substitutes its own classes, and every reader of a
// document consults the current header (wSwap, VerNum, library versions).
//
// The header is 28 bytes in the writer's byte order: HdrSize (32), VerNum
// (32), MachType (8; 1 = little-endian PC), a 0 byte, Date (32, day number),
// seven 16-bit library versions. A header whose size is not 28, or whose
// format or library versions are newer than this program writes, is refused.
#pragma once

#include "obj.h"
#include "os.h"

class cRWBf;
class cVLT;
struct Rect;
struct Pt;

constexpr int32_t DocHdr_Size = 28;
constexpr int32_t DocHdr_VerNum = 133;
constexpr ErrCd DocHdr_Err_Newer = 10;     // written by a newer program
constexpr ErrCd DocHdr_Err_Bad = -1;       // not a document header

struct DocHdr {
  int32_t HdrSize;
  int32_t VerNum;
  uint8_t MachType;
  uint8_t Pad;
  int32_t Date;
  int16_t LibVers[7];
};

// The stored 28 bytes, in little-endian order, and back (machine order).
void DocHdr_To_Bytes(const DocHdr &aHdr, uint8_t aOut[DocHdr_Size]);
void DocHdr_From_Bytes(const uint8_t aIn[DocHdr_Size], bool aSwapped, DocHdr *aHdr);

// Operating-system kinds (high byte of wOSFlags) and feature bits (low byte).
enum : uint16_t {
  OS_Win32s = 1,
  OS_Win95 = 2,
  OS_NT3 = 3,
  OS_NT4 = 4,
  OS_Win98 = 5,
  OSBit_Unicode = 0x10,
  OSBit_Displays = 0x20,
  OSBit_Init = 0x40,
  OSBit_NewShell = 0x80,
};
// Platforms of the version record.
enum : int16_t { OSPlat_Win32s = 0, OSPlat_Windows = 1, OSPlat_NT = 2 };

// Lookup modes of UApp_Get_Res.
enum : int16_t {
  ResMode_Data = 0,
  ResMode_Exists = 1,
  ResMode_Menu = 2,
  ResMode_Icon = 3,
  ResMode_Bitmap = 4,
  ResMode_StrBlock = 5,
};
constexpr int16_t UApp_NumScrapFmts = 11;
constexpr int32_t UApp_Path_Max = 1024;   // characters of a path buffer

// Resources: looked up in the edited-resource table (developer tools, when
// it exists), then in the program's module, then in each resource library
// of ResDLLInstTbl in load order; the first that has it wins. Data comes
// with its real size, and readers never go past it. Data from the
// edited-resource table is released with UApp_Release_ResData; compiled-in
// data lives as long as its module.
class UApp : public cObj {
 public:
  cVLT *ResDLLInstTbl = nullptr;   // lines {OsModule, UniChar *file name}
  int16_t mIdleFlags = -1;
  uint32_t mScrapFmts[UApp_NumScrapFmts] = {0, 1, 13, 3, 8, 0, 0, 0, 0, 0, 0};
  uint32_t mCodePage = 0;
  uint8_t mFirstRun = 0;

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
  // wSwap), not initialised; a bare cObj for an unknown tag.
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
extern uint16_t wOSFlags;   // high byte: OS kind; low byte: feature bits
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

// Operating-system detection from the version record: sets the kind and
// the wide-character and newer-shell bits; an unknown platform beeps, traces
// "Invalid OS" and counts as Windows.
void UApp_Set_OS(int16_t aPlatform, int32_t aMajor, int32_t aMinor);
void UApp_Detect_OS();

int16_t UApp_Res_Type(int16_t aKind);
// Text of string (list, item) of the string tables (number list x 64 + item),
// into aOut (at most aCap - 1 characters); its length, -1 when absent.
int32_t UApp_Load_Str(uint16_t aList, uint16_t aItem, UniChar *aOut, int32_t aCap);
// Resource file names of the developer tools (item kind of list 1001).
bool UApp_ResFile_Name(int16_t aKind, uint16_t aId, UniChar *aOut, int32_t aCap);
bool UApp_Get_ResFileBase(int16_t aKind, UniChar *aOut, int32_t aCap);
bool UApp_Find_ResFileKind(const UniChar *aText, int16_t *aKind, bool aIgnoreCase);
int16_t UApp_ResFile_Kind(const UniChar *aFileName);
int32_t UApp_ResFile_ID(const UniChar *aFileName);
extern DocHdr wDocHdr;      // the current header

// While data this machine wrote is read in the middle of a document
// (resources, copies made through a memory stream), the swap flag, the
// format version and the header's library versions are this program's own;
// the document's come back when the holder ends.
class cOwnFormat {
 public:
  cOwnFormat();
  ~cOwnFormat();
  cOwnFormat(const cOwnFormat &) = delete;
  cOwnFormat &operator=(const cOwnFormat &) = delete;

 private:
  DocHdr mHdr;
  uint8_t mSwap;
  int32_t mVerNum;
};

// The framework's own tags, answered by the base factory: new storage of the
// class (null when memory runs out) and *aKnown true, or *aKnown false.
cObj *UApp_New_Framework_Obj(int16_t aTag, bool *aKnown);
