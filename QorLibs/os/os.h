// The OS layer: the one place where portable code meets the system. Heap,
// files, time, code-page conversion, beep and trace output. One Windows
// implementation (os_win.cpp) and one POSIX implementation (os_posix.cpp);
// portable code includes this header and never the system's own.
//
// Errors are Windows error codes on both platforms (2 file not found,
// 3 path not found, 5 access denied, 32 sharing violation, 19 write protected,
// 21 not ready, 112 disk full, ...); the POSIX side maps errno onto them.
//
// Fault injection: Os_Fault_Set(kind, n) makes the n-th following call of
// that kind fail (1 = the next one), the way a full disk or an exhausted heap
// would; tests use it to prove that nothing is lost when the system refuses.
#pragma once

#include "qtypes.h"

// ---- heap -----------------------------------------------------------------
void *Os_Heap_Alloc(size_t aSize, bool aZero);     // null when refused
void *Os_Heap_Realloc(void *aPtr, size_t aSize);   // null when refused; aPtr stays valid
void Os_Heap_Free(void *aPtr);

// The process's own counters, for benchmarks and for tests of the heap's
// reuse of pages: the pages the system had to fault in so far (minor faults
// on POSIX, page faults on Windows), and its resident memory (working set)
// now and at its peak, in KB. 0 where the system does not tell (Wine counts
// no page faults).
int64_t Os_Page_Faults();
int64_t Os_Memory_KB();
int64_t Os_Peak_Memory_KB();

// ---- files ----------------------------------------------------------------
typedef struct OsFileRec *OsFile;   // null = no file

enum OsOpenMode : int {
  Os_Open_Read = 1,        // existing file, read only
  Os_Open_ReadWrite = 2,   // existing file, read and write
  Os_Open_Create = 3,      // create or truncate, read and write
  Os_Open_CreateNew = 4,   // create, fail when it exists (80 = file exists)
  Os_Open_Always = 5,      // read and write; created when missing, never truncated
};
// Share modes hold natively as on Windows (an advisory lock there): an open
// that the file's other holders do not allow fails with 32.
enum OsShareMode : int {
  Os_Share_All = 0,        // others may read and write
  Os_Share_Read = 1,       // others may only read
  Os_Share_None = 2,
  Os_Share_Scratch = 3,    // a scratch file: held by its writer alone until
                           // the replace that takes it, which may go on while it is held
};

int Os_File_Open(const UniChar *aPath, int aMode, int aShare, OsFile *aFile);
int Os_File_Read(OsFile aFile, void *aBuf, size_t aSize, size_t *aGot);
int Os_File_Write(OsFile aFile, const void *aBuf, size_t aSize, size_t *aPut);
int Os_File_Seek(OsFile aFile, int64_t aPos);
int Os_File_Tell(OsFile aFile, int64_t *aPos);
int Os_File_Size(OsFile aFile, int64_t *aSize);
int Os_File_Truncate(OsFile aFile);                // at the current position
int Os_File_Flush(OsFile aFile);                   // to the disk, not only the cache
int Os_File_Close(OsFile aFile);
// Deleting a file that anyone holds open fails with 32.
int Os_File_Delete(const UniChar *aPath);
// Atomic rename over aTo, which keeps aTo's attributes (its mode natively;
// its attributes, creation time and security on Windows); aFrom may still be
// held as a scratch file by the caller. 32 when someone else holds aTo.
int Os_File_Replace(const UniChar *aFrom, const UniChar *aTo);
bool Os_File_Exists(const UniChar *aPath);
bool Os_Dir_Exists(const UniChar *aPath);
int Os_Dir_Create(const UniChar *aPath);
UniChar Os_Path_Sep();                              // '\\' on Windows, '/' elsewhere
// A folder for scratch files of this process (ends with the separator).
int Os_Temp_Dir(UniChar *aOut, size_t aCap);
int Os_Dir_Remove(const UniChar *aPath);            // the folder must be empty
// Calls aProc for each entry of a folder (never "." or ".."), in the
// system's order; a non-zero answer of aProc ends the listing with it.
// 3 when the folder cannot be listed.
typedef int (*OsDirProc)(const UniChar *aName, bool aIsDir, void *aArg);
int Os_Dir_List(const UniChar *aDir, OsDirProc aProc, void *aArg);

// ---- process --------------------------------------------------------------
// The program file's full path; 122 when it does not fit.
int Os_Program_Path(UniChar *aOut, size_t aCap);
// The version record: platform (0 Win32s, 1 Windows, 2 NT), major, minor;
// natively it reports NT 10.0, a wide-character system.
int Os_Version(int16_t *aPlatform, int32_t *aMajor, int32_t *aMinor);
// The user's profile folder (USERPROFILE, else the Windows folder; HOME
// natively), without a trailing separator; 2 when there is none.
int Os_Profile_Dir(UniChar *aOut, size_t aCap);

// ---- resources ------------------------------------------------------------
// A module whose resources can be searched: the program itself, or a
// resource library loaded as data (its code never runs). Natively the
// program's module is the table that the resource tool compiled from the
// same sources as the Windows resources; no library loads there.
typedef struct OsModuleRec *OsModule;
OsModule Os_Res_Program();
int Os_Res_Lib_Load(const UniChar *aPath, OsModule *aModule);   // 126 when it cannot
void Os_Res_Lib_Free(OsModule aModule);
// The data of resource (type, id) in place and its real size; 1814 when the
// module has none, 1812 when it was found but could not be loaded.
int Os_Res_Find(OsModule aModule, uint16_t aType, uint16_t aId, const uint8_t **aData,
                uint32_t *aSize);

// A menu (2), icon (3) or bitmap (4) of a module as a system handle; null
// when the module has none (natively always null).
void *Os_Res_Load_Ui(OsModule aModule, int aWhat, uint16_t aId);

// One resource of the compiled table (native build).
struct OsResItem {
  uint16_t mType;
  uint16_t mId;
  uint32_t mSize;
  const uint8_t *mData;
};

// ---- time -----------------------------------------------------------------
struct OsTime {
  int16_t mYear, mMonth, mDay, mHour, mMinute, mSecond, mWeekDay;   // weekday 0 = Sunday
};
uint32_t Os_Tick_Count();         // milliseconds since some start
// Microseconds since some start, from the finest steady clock the system
// has: for timing what a user waits for, not for dates.
uint64_t Os_Micro_Count();
void Os_Local_Time(OsTime *aTime);

// ---- text -----------------------------------------------------------------
// The system's 8-bit code page to 2-byte text and back. Both answer the
// characters written (at most aCap, no terminator added).
size_t Os_Narrow_To_Wide(const char *aText, size_t aLen, UniChar *aOut, size_t aCap);
size_t Os_Wide_To_Narrow(const UniChar *aText, size_t aLen, char *aOut, size_t aCap);
// Locale comparison of 2-byte texts: -1, 0 or 1.
int Os_Compare_Text(const UniChar *a, size_t aLen, const UniChar *b, size_t bLen, bool aIgnoreCase);
// A character's place in the order Os_Compare_Text gives texts made only of
// characters that have one: such texts are ordered by their characters'
// places first, the shorter first where one begins the other, and only where
// all places are equal otherwise (by case); 0 for a character the system
// orders by rules of its own, so that no text holding it has this order.
int Os_Text_Place(UniChar aChar);

// ---- sound and trace ------------------------------------------------------
void Os_Beep(unsigned aKind);
void Os_Trace_Out(const char *aLine);   // the debugger's output, or stderr
// Tests count beeps; every beep passes through here.
long Os_Beep_Count();

// ---- fault injection --------------------------------------------------------
enum OsFault : int {
  Os_Fault_Alloc = 0,
  Os_Fault_Read = 1,
  Os_Fault_Write = 2,
  Os_Fault_Flush = 3,
  Os_Fault_Rename = 4,
  Os_Fault_Kinds = 5,
};
void Os_Fault_Set(int aKind, long aNth);    // 0 turns it off
void Os_Fault_Clear();                      // every kind off
long Os_Fault_Calls(int aKind);             // calls of that kind so far
// Used by the implementations: true when this call must fail.
bool Os_Fault_Hit(int aKind);
