// The OS layer on Windows: the process heap, wide-character file calls,
// the system code page, the locale comparison, MessageBeep and the
// debugger's output.
#include <windows.h>
#include <psapi.h>

#include <cstring>
#include <string>
#include <vector>

#include "os.h"

void Os_Beep_Counted();

namespace {
HANDLE Heap() {
  static HANDLE heap = GetProcessHeap();
  return heap;
}
HANDLE Handle_Of(OsFile aFile) { return reinterpret_cast<HANDLE>(aFile); }
int Last_Err() {
  DWORD e = GetLastError();
  return e ? static_cast<int>(e) : 31;
}
}  // namespace

// Blocks of 128 KB and more are not the process heap's. It gives each such
// block pages of its own from the system, gives them back when the block is
// freed, and grows one by copying it to new pages: a document's columns,
// grown record by record and made again on every open, fault every page in
// anew, and on a loaded machine each fault costs more than the copy it
// serves. Here such a block is a reservation of address space twice its
// size, committed as it grows, so that growing commits the pages after it
// instead of copying; a freed one is kept, up to 64 MB of them, for the next
// large block, whose pages are then already in. A large block always starts
// a reservation, so a pointer off a 64 KB boundary is the heap's without a
// look at the table.
namespace {
constexpr size_t kBigFrom = 128 << 10, kBigKeep = 64 << 20;
constexpr size_t kPage = 4096, kGrain = 64 << 10;

struct BigBlock {
  char *mBase;
  size_t mReserved, mCommitted, mSize;
};

SRWLOCK gBigLock = SRWLOCK_INIT;
std::vector<BigBlock> &Big_Live() {
  static std::vector<BigBlock> live;
  return live;
}
std::vector<BigBlock> &Big_Kept() {   // freed, oldest first
  static std::vector<BigBlock> kept;
  return kept;
}
size_t gBigKeptBytes = 0;

size_t Round_Up(size_t aSize, size_t aTo) { return (aSize + aTo - 1) / aTo * aTo; }

bool Big_Commit(BigBlock *aBlock, size_t aSize) {
  if (aSize <= aBlock->mCommitted) return true;
  const size_t want = Round_Up(aSize, kPage);
  if (!VirtualAlloc(aBlock->mBase + aBlock->mCommitted, want - aBlock->mCommitted, MEM_COMMIT, PAGE_READWRITE))
    return false;
  aBlock->mCommitted = want;
  return true;
}

// The kept block that holds aSize with the fewest pages to commit; false
// when none does. One of more than four times the pages asked for is left
// for a larger block: a small one would hold its pages for nothing.
bool Big_Take_Kept(size_t aSize, BigBlock *aBlock) {
  std::vector<BigBlock> &kept = Big_Kept();
  size_t best = kept.size();
  for (size_t i = 0; i < kept.size(); ++i) {
    if (kept[i].mReserved < aSize || kept[i].mCommitted > 4 * aSize) continue;
    if (best == kept.size()) best = i;
    const bool covers = kept[i].mCommitted >= aSize, bestCovers = kept[best].mCommitted >= aSize;
    if ((covers && (!bestCovers || kept[i].mCommitted < kept[best].mCommitted)) ||
        (!covers && !bestCovers && kept[i].mCommitted > kept[best].mCommitted))
      best = i;
  }
  if (best == kept.size()) return false;
  *aBlock = kept[best];
  gBigKeptBytes -= aBlock->mCommitted;
  kept.erase(kept.begin() + static_cast<ptrdiff_t>(best));
  return true;
}

void *Big_Alloc(size_t aSize, bool aZero) {
  BigBlock b{};
  AcquireSRWLockExclusive(&gBigLock);
  const bool reused = Big_Take_Kept(aSize, &b);
  ReleaseSRWLockExclusive(&gBigLock);
  const size_t used = b.mCommitted;   // pages a former block wrote; fresh ones come zeroed
  if (!reused) {
    b.mReserved = Round_Up(aSize * 2, kGrain);
    b.mBase = static_cast<char *>(VirtualAlloc(nullptr, b.mReserved, MEM_RESERVE, PAGE_NOACCESS));
    if (!b.mBase) return nullptr;
  }
  if (!Big_Commit(&b, aSize)) {   // the system refused its pages: the block goes back to it
    VirtualFree(b.mBase, 0, MEM_RELEASE);
    return nullptr;
  }
  if (aZero && used) memset(b.mBase, 0, used < aSize ? used : aSize);
  b.mSize = aSize;
  AcquireSRWLockExclusive(&gBigLock);
  Big_Live().push_back(b);
  ReleaseSRWLockExclusive(&gBigLock);
  return b.mBase;
}

// The live large block at aPtr; null when aPtr is the heap's. Under the lock.
BigBlock *Big_Live_At(void *aPtr) {
  if (reinterpret_cast<uintptr_t>(aPtr) % kGrain != 0) return nullptr;
  for (BigBlock &b : Big_Live())
    if (b.mBase == aPtr) return &b;
  return nullptr;
}

void Big_Keep(const BigBlock &aBlock) {
  std::vector<BigBlock> &kept = Big_Kept();
  kept.push_back(aBlock);
  gBigKeptBytes += aBlock.mCommitted;
  while (gBigKeptBytes > kBigKeep && !kept.empty()) {
    gBigKeptBytes -= kept.front().mCommitted;
    VirtualFree(kept.front().mBase, 0, MEM_RELEASE);
    kept.erase(kept.begin());
  }
}

// aPtr, a live large block, holding aSize: grown in place while its
// reservation lasts, else copied into a new one.
void *Big_Resize(void *aPtr, size_t aSize) {
  AcquireSRWLockExclusive(&gBigLock);
  BigBlock *live = Big_Live_At(aPtr);
  const size_t had = live->mSize;
  const bool inPlace = aSize <= live->mReserved && Big_Commit(live, aSize);
  if (inPlace) live->mSize = aSize;
  ReleaseSRWLockExclusive(&gBigLock);
  if (inPlace) return aPtr;
  void *moved = Big_Alloc(aSize, false);
  if (!moved) return nullptr;
  memcpy(moved, aPtr, had < aSize ? had : aSize);
  Os_Heap_Free(aPtr);
  return moved;
}

bool Is_Big(void *aPtr) {
  if (reinterpret_cast<uintptr_t>(aPtr) % kGrain != 0) return false;
  AcquireSRWLockShared(&gBigLock);
  const bool big = Big_Live_At(aPtr) != nullptr;
  ReleaseSRWLockShared(&gBigLock);
  return big;
}
}  // namespace

void *Os_Heap_Alloc(size_t aSize, bool aZero) {
  if (Os_Fault_Hit(Os_Fault_Alloc)) return nullptr;
  if (aSize >= kBigFrom) return Big_Alloc(aSize, aZero);
  return HeapAlloc(Heap(), aZero ? HEAP_ZERO_MEMORY : 0, aSize ? aSize : 1);
}

void *Os_Heap_Realloc(void *aPtr, size_t aSize) {
  if (Os_Fault_Hit(Os_Fault_Alloc)) return nullptr;
  if (!aPtr) return aSize >= kBigFrom ? Big_Alloc(aSize, false) : HeapAlloc(Heap(), 0, aSize ? aSize : 1);
  if (Is_Big(aPtr)) return Big_Resize(aPtr, aSize);
  if (aSize < kBigFrom) return HeapReAlloc(Heap(), 0, aPtr, aSize ? aSize : 1);
  void *grown = Big_Alloc(aSize, false);
  if (!grown) return nullptr;
  const SIZE_T had = HeapSize(Heap(), 0, aPtr);
  memcpy(grown, aPtr, had < aSize ? had : aSize);
  HeapFree(Heap(), 0, aPtr);
  return grown;
}

void Os_Heap_Free(void *aPtr) {
  if (!aPtr) return;
  if (reinterpret_cast<uintptr_t>(aPtr) % kGrain == 0) {
    AcquireSRWLockExclusive(&gBigLock);
    const BigBlock *live = Big_Live_At(aPtr);
    const bool big = live != nullptr;
    if (big) {
      const BigBlock b = *live;
      Big_Live().erase(Big_Live().begin() + (live - Big_Live().data()));
      Big_Keep(b);
    }
    ReleaseSRWLockExclusive(&gBigLock);
    if (big) return;
  }
  HeapFree(Heap(), 0, aPtr);
}

namespace {
bool Memory_Counters(PROCESS_MEMORY_COUNTERS *aCounters) {
  aCounters->cb = sizeof *aCounters;
  return GetProcessMemoryInfo(GetCurrentProcess(), aCounters, sizeof *aCounters);
}
}  // namespace

int64_t Os_Page_Faults() {
  PROCESS_MEMORY_COUNTERS c;
  return Memory_Counters(&c) ? int64_t{c.PageFaultCount} : 0;
}

int64_t Os_Memory_KB() {
  PROCESS_MEMORY_COUNTERS c;
  return Memory_Counters(&c) ? int64_t(c.WorkingSetSize / 1024) : 0;
}

int64_t Os_Peak_Memory_KB() {
  PROCESS_MEMORY_COUNTERS c;
  return Memory_Counters(&c) ? int64_t(c.PeakWorkingSetSize / 1024) : 0;
}

int Os_File_Open(const UniChar *aPath, int aMode, int aShare, OsFile *aFile) {
  *aFile = nullptr;
  DWORD access = GENERIC_READ | GENERIC_WRITE, disp = OPEN_EXISTING;
  switch (aMode) {
    case Os_Open_Read: access = GENERIC_READ; break;
    case Os_Open_ReadWrite: break;
    case Os_Open_Create: disp = CREATE_ALWAYS; break;
    case Os_Open_CreateNew: disp = CREATE_NEW; break;
    case Os_Open_Always: disp = OPEN_ALWAYS; break;
    default: return ERROR_INVALID_PARAMETER;
  }
  // A scratch file lets the replace that takes it open it while its writer
  // still holds it; no one else opens a scratch file.
  DWORD share = aShare == Os_Share_All ? (FILE_SHARE_READ | FILE_SHARE_WRITE)
                : aShare == Os_Share_Read ? FILE_SHARE_READ
                : aShare == Os_Share_Scratch ? (FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE)
                                             : 0;
  HANDLE h = CreateFileW(reinterpret_cast<const wchar_t *>(aPath), access, share, nullptr, disp,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return Last_Err();
  *aFile = reinterpret_cast<OsFile>(h);
  return 0;
}

int Os_File_Read(OsFile aFile, void *aBuf, size_t aSize, size_t *aGot) {
  *aGot = 0;
  if (!aFile) return ERROR_INVALID_HANDLE;
  if (Os_Fault_Hit(Os_Fault_Read)) return ERROR_READ_FAULT;
  size_t got = 0;
  while (got < aSize) {
    DWORD chunk = static_cast<DWORD>(aSize - got > 0x40000000 ? 0x40000000 : aSize - got), n = 0;
    if (!ReadFile(Handle_Of(aFile), static_cast<char *>(aBuf) + got, chunk, &n, nullptr)) {
      *aGot = got;
      return Last_Err();
    }
    if (n == 0) break;
    got += n;
  }
  *aGot = got;
  return 0;
}

int Os_File_Write(OsFile aFile, const void *aBuf, size_t aSize, size_t *aPut) {
  *aPut = 0;
  if (!aFile) return ERROR_INVALID_HANDLE;
  if (Os_Fault_Hit(Os_Fault_Write)) return ERROR_DISK_FULL;
  size_t put = 0;
  while (put < aSize) {
    DWORD chunk = static_cast<DWORD>(aSize - put > 0x40000000 ? 0x40000000 : aSize - put), n = 0;
    if (!WriteFile(Handle_Of(aFile), static_cast<const char *>(aBuf) + put, chunk, &n, nullptr)) {
      *aPut = put;
      return Last_Err();
    }
    if (n == 0) break;
    put += n;
  }
  *aPut = put;
  return 0;
}

int Os_File_Seek(OsFile aFile, int64_t aPos) {
  LARGE_INTEGER at;
  at.QuadPart = aPos;
  return SetFilePointerEx(Handle_Of(aFile), at, nullptr, FILE_BEGIN) ? 0 : Last_Err();
}

int Os_File_Tell(OsFile aFile, int64_t *aPos) {
  LARGE_INTEGER zero, at;
  zero.QuadPart = 0;
  if (!SetFilePointerEx(Handle_Of(aFile), zero, &at, FILE_CURRENT)) return Last_Err();
  *aPos = at.QuadPart;
  return 0;
}

int Os_File_Size(OsFile aFile, int64_t *aSize) {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(Handle_Of(aFile), &size)) return Last_Err();
  *aSize = size.QuadPart;
  return 0;
}

int Os_File_Truncate(OsFile aFile) { return SetEndOfFile(Handle_Of(aFile)) ? 0 : Last_Err(); }

int Os_File_Flush(OsFile aFile) {
  if (!aFile) return ERROR_INVALID_HANDLE;
  if (Os_Fault_Hit(Os_Fault_Flush)) return ERROR_WRITE_FAULT;
  return FlushFileBuffers(Handle_Of(aFile)) ? 0 : Last_Err();
}

int Os_File_Close(OsFile aFile) {
  if (!aFile) return ERROR_INVALID_HANDLE;
  return CloseHandle(Handle_Of(aFile)) ? 0 : Last_Err();
}

// Opened alone with delete-on-close: a file anyone holds, in any mode, stays.
int Os_File_Delete(const UniChar *aPath) {
  HANDLE h = CreateFileW(reinterpret_cast<const wchar_t *>(aPath), DELETE, 0, nullptr, OPEN_EXISTING,
                         FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (h == INVALID_HANDLE_VALUE) return Last_Err();
  return CloseHandle(h) ? 0 : Last_Err();
}

namespace {
// The old file's attributes, creation time and security go onto the new one
// before it takes the old one's place. The system's replace-file operation
// would do it, but it refuses a replacement its writer still holds, and
// letting go of the scratch file before the replace would let another save
// take its name.
void Keep_File_Attrs(const wchar_t *aFrom, const wchar_t *aTo) {
  WIN32_FILE_ATTRIBUTE_DATA old;
  if (!GetFileAttributesExW(aTo, GetFileExInfoStandard, &old)) return;
  const SECURITY_INFORMATION what = OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION |
                                    DACL_SECURITY_INFORMATION;
  DWORD need = 0;
  GetFileSecurityW(aTo, what, nullptr, 0, &need);
  if (need > 0 && need < (1u << 16)) {
    std::string sd(need, '\0');
    if (GetFileSecurityW(aTo, what, sd.data(), need, &need)) SetFileSecurityW(aFrom, what, sd.data());
  }
  HANDLE h = CreateFileW(aFrom, FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, 0, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    SetFileTime(h, &old.ftCreationTime, nullptr, nullptr);
    CloseHandle(h);
  }
  SetFileAttributesW(aFrom, old.dwFileAttributes & ~FILE_ATTRIBUTE_READONLY);
}
}  // namespace

int Os_File_Replace(const UniChar *aFrom, const UniChar *aTo) {
  if (Os_Fault_Hit(Os_Fault_Rename)) return ERROR_ACCESS_DENIED;
  const wchar_t *from = reinterpret_cast<const wchar_t *>(aFrom), *to = reinterpret_cast<const wchar_t *>(aTo);
  Keep_File_Attrs(from, to);
  // Another program (a virus scanner, an indexer, a backup) may hold the
  // saved file for a moment; the replace is tried again for about a second
  // before the save is refused.
  int err = 0;
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (MoveFileExW(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
    err = Last_Err();
    if (err != ERROR_SHARING_VIOLATION && err != ERROR_ACCESS_DENIED && err != ERROR_LOCK_VIOLATION) break;
    Sleep(50);
  }
  return err;
}

bool Os_File_Exists(const UniChar *aPath) {
  DWORD attr = GetFileAttributesW(reinterpret_cast<const wchar_t *>(aPath));
  return attr != INVALID_FILE_ATTRIBUTES && !(attr & FILE_ATTRIBUTE_DIRECTORY);
}

bool Os_Dir_Exists(const UniChar *aPath) {
  DWORD attr = GetFileAttributesW(reinterpret_cast<const wchar_t *>(aPath));
  return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY);
}

int Os_Dir_Create(const UniChar *aPath) {
  return CreateDirectoryW(reinterpret_cast<const wchar_t *>(aPath), nullptr) ? 0 : Last_Err();
}

UniChar Os_Path_Sep() { return u'\\'; }

int Os_Temp_Dir(UniChar *aOut, size_t aCap) {
  DWORD n = GetTempPathW(static_cast<DWORD>(aCap), reinterpret_cast<wchar_t *>(aOut));
  if (n == 0) return Last_Err();
  return n >= aCap ? ERROR_INSUFFICIENT_BUFFER : 0;
}

int Os_Dir_Remove(const UniChar *aPath) {
  return RemoveDirectoryW(reinterpret_cast<const wchar_t *>(aPath)) ? 0 : Last_Err();
}

int Os_Dir_List(const UniChar *aDir, OsDirProc aProc, void *aArg) {
  std::wstring pattern(reinterpret_cast<const wchar_t *>(aDir));
  if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
  pattern += L"*";
  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW(pattern.c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND ? 0 : 3;
  int result = 0;
  do {
    if (!wcscmp(fd.cFileName, L".") || !wcscmp(fd.cFileName, L"..")) continue;
    result = aProc(reinterpret_cast<const UniChar *>(fd.cFileName),
                   (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0, aArg);
  } while (!result && FindNextFileW(h, &fd));
  FindClose(h);
  return result;
}

int Os_Program_Path(UniChar *aOut, size_t aCap) {
  DWORD n = GetModuleFileNameW(nullptr, reinterpret_cast<wchar_t *>(aOut), static_cast<DWORD>(aCap));
  if (n == 0) return Last_Err();
  return n >= aCap ? ERROR_INSUFFICIENT_BUFFER : 0;
}

int Os_Version(int16_t *aPlatform, int32_t *aMajor, int32_t *aMinor) {
  OSVERSIONINFOW v;
  v.dwOSVersionInfoSize = sizeof v;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  BOOL ok = GetVersionExW(&v);
#pragma GCC diagnostic pop
  if (!ok) return Last_Err();
  *aPlatform = static_cast<int16_t>(v.dwPlatformId);
  *aMajor = static_cast<int32_t>(v.dwMajorVersion);
  *aMinor = static_cast<int32_t>(v.dwMinorVersion);
  return 0;
}

int Os_Profile_Dir(UniChar *aOut, size_t aCap) {
  wchar_t *out = reinterpret_cast<wchar_t *>(aOut);
  DWORD n = GetEnvironmentVariableW(L"USERPROFILE", out, static_cast<DWORD>(aCap));
  if (n == 0) n = GetWindowsDirectoryW(out, static_cast<UINT>(aCap));
  if (n == 0) return 2;
  return n >= aCap ? ERROR_INSUFFICIENT_BUFFER : 0;
}

OsModule Os_Res_Program() { return reinterpret_cast<OsModule>(GetModuleHandleW(nullptr)); }

int Os_Res_Lib_Load(const UniChar *aPath, OsModule *aModule) {
  // As data only: a library placed in the folder never runs its code.
  HMODULE m = LoadLibraryExW(reinterpret_cast<const wchar_t *>(aPath), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  *aModule = reinterpret_cast<OsModule>(m);
  return m ? 0 : Last_Err();
}

void Os_Res_Lib_Free(OsModule aModule) {
  if (aModule) FreeLibrary(reinterpret_cast<HMODULE>(aModule));
}

void *Os_Res_Load_Ui(OsModule aModule, int aWhat, uint16_t aId) {
  HINSTANCE m = reinterpret_cast<HINSTANCE>(aModule);
  switch (aWhat) {
    case 2: return LoadMenuW(m, MAKEINTRESOURCEW(aId));
    case 3: return LoadIconW(m, MAKEINTRESOURCEW(aId));
    case 4: return LoadBitmapW(m, MAKEINTRESOURCEW(aId));
    default: return nullptr;
  }
}

int Os_Res_Find(OsModule aModule, uint16_t aType, uint16_t aId, const uint8_t **aData,
                uint32_t *aSize) {
  *aData = nullptr;
  *aSize = 0;
  HMODULE m = reinterpret_cast<HMODULE>(aModule);
  HRSRC r = FindResourceW(m, MAKEINTRESOURCEW(aId), MAKEINTRESOURCEW(aType));
  if (!r) return ERROR_RESOURCE_NAME_NOT_FOUND;
  HGLOBAL g = LoadResource(m, r);
  const void *p = g ? LockResource(g) : nullptr;
  if (!p) return ERROR_RESOURCE_DATA_NOT_FOUND;
  *aData = static_cast<const uint8_t *>(p);
  *aSize = SizeofResource(m, r);
  return 0;
}

uint32_t Os_Tick_Count() { return GetTickCount(); }

uint64_t Os_Micro_Count() {
  LARGE_INTEGER count, freq;
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&freq);
  if (freq.QuadPart <= 0) return static_cast<uint64_t>(GetTickCount64()) * 1000u;
  // Whole seconds and the rest apart, so that a long uptime cannot overflow.
  const uint64_t c = static_cast<uint64_t>(count.QuadPart), f = static_cast<uint64_t>(freq.QuadPart);
  return c / f * 1000000u + c % f * 1000000u / f;
}

void Os_Local_Time(OsTime *aTime) {
  SYSTEMTIME st;
  GetLocalTime(&st);
  aTime->mYear = static_cast<int16_t>(st.wYear);
  aTime->mMonth = static_cast<int16_t>(st.wMonth);
  aTime->mDay = static_cast<int16_t>(st.wDay);
  aTime->mHour = static_cast<int16_t>(st.wHour);
  aTime->mMinute = static_cast<int16_t>(st.wMinute);
  aTime->mSecond = static_cast<int16_t>(st.wSecond);
  aTime->mWeekDay = static_cast<int16_t>(st.wDayOfWeek);
}

size_t Os_Narrow_To_Wide(const char *aText, size_t aLen, UniChar *aOut, size_t aCap) {
  if (aLen == 0 || aCap == 0) return 0;
  if (aLen > 0x7FFFFFFF) aLen = 0x7FFFFFFF;
  int n = MultiByteToWideChar(CP_ACP, 0, aText, static_cast<int>(aLen),
                              reinterpret_cast<wchar_t *>(aOut), static_cast<int>(aCap));
  if (n > 0) return static_cast<size_t>(n);
  // The output was too short: convert what fits, one character at a time.
  size_t done = 0;
  for (size_t i = 0; i < aLen && done < aCap; ++i) {
    wchar_t c = 0;
    if (MultiByteToWideChar(CP_ACP, 0, aText + i, 1, &c, 1) == 1) aOut[done++] = c;
  }
  return done;
}

size_t Os_Wide_To_Narrow(const UniChar *aText, size_t aLen, char *aOut, size_t aCap) {
  if (aLen == 0 || aCap == 0) return 0;
  size_t n = aLen < aCap ? aLen : aCap;
  int got = WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<const wchar_t *>(aText),
                                static_cast<int>(n), aOut, static_cast<int>(aCap), nullptr, nullptr);
  return got > 0 ? static_cast<size_t>(got) : 0;
}

namespace {
// Text of letters, digits and spaces of the ASCII range alone is ordered by
// the system, in a locale without contractions of such letters (English),
// as here: by the characters' places (space, digits, letters whatever their
// case), the shorter text first where one begins the other, then by case at
// the first character that differs only so (small before capital). The
// system's call costs a sort much more than the comparison (Wine's above
// all), so such text is compared here and all other text by the system.
int Plain_Place(UniChar aChar) {
  if (aChar == u' ') return 1;
  if (aChar >= u'0' && aChar <= u'9') return 2 + (aChar - u'0');
  if (aChar >= u'a' && aChar <= u'z') return 12 + (aChar - u'a');
  if (aChar >= u'A' && aChar <= u'Z') return 12 + (aChar - u'A');
  return 0;
}

bool Plain_Text(const UniChar *aText, size_t aLen) {
  for (size_t i = 0; i < aLen; ++i)
    if (!Plain_Place(aText[i])) return false;
  return true;
}

bool Plain_Locale() {
  static const bool plain = PRIMARYLANGID(LANGIDFROMLCID(GetSystemDefaultLCID())) == LANG_ENGLISH;
  return plain;
}

int Plain_Compare(const UniChar *a, size_t aLen, const UniChar *b, size_t bLen, bool aIgnoreCase) {
  const size_t n = aLen < bLen ? aLen : bLen;
  for (size_t i = 0; i < n; ++i) {
    const int pa = Plain_Place(a[i]), pb = Plain_Place(b[i]);
    if (pa != pb) return pa < pb ? -1 : 1;
  }
  if (aLen != bLen) return aLen < bLen ? -1 : 1;
  if (aIgnoreCase) return 0;
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return a[i] > b[i] ? -1 : 1;   // small letters are above capitals in the code
  return 0;
}
}  // namespace

int Os_Compare_Text(const UniChar *a, size_t aLen, const UniChar *b, size_t bLen,
                    bool aIgnoreCase) {
  if (Plain_Locale() && Plain_Text(a, aLen) && Plain_Text(b, bLen)) return Plain_Compare(a, aLen, b, bLen, aIgnoreCase);
  int r = CompareStringW(LOCALE_SYSTEM_DEFAULT, aIgnoreCase ? NORM_IGNORECASE : 0,
                         reinterpret_cast<const wchar_t *>(a), static_cast<int>(aLen),
                         reinterpret_cast<const wchar_t *>(b), static_cast<int>(bLen));
  return r == CSTR_LESS_THAN ? -1 : r == CSTR_GREATER_THAN ? 1 : 0;
}

int Os_Text_Place(UniChar aChar) { return Plain_Locale() ? Plain_Place(aChar) : 0; }

void Os_Beep(unsigned aKind) {
  Os_Beep_Counted();
  MessageBeep(aKind);
}

void Os_Trace_Out(const char *aLine) {
  OutputDebugStringA(aLine ? aLine : "");
  OutputDebugStringA("\n");
}
