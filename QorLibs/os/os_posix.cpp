// The OS layer on POSIX systems, for the native build of the portable code.
// Paths are 2-byte texts converted to UTF-8; errno maps onto the Windows error
// codes the rest of the program expects.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwctype>
#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "os.h"

void Os_Beep_Counted();

namespace {

struct FileRec {
  int mFd;
};

// Share modes as an advisory lock: holders that let others in share the
// lock; a holder that lets no one in takes it alone. A removal of a scratch
// file may hold a file for an instant just after it became a document (the
// name moved on between its open and its lock). On a loaded machine that
// instant can stretch to many milliseconds, so a refused lock is tried again,
// waiting longer each time, for half a second before it counts as a sharing
// violation; a file truly held elsewhere costs its opener only that wait.
constexpr useconds_t kLockPatienceUs = 500000;

bool Share_Lock(int aFd, bool aShared) {
  useconds_t waited = 0, step = 1000;
  for (;;) {
    if (flock(aFd, (aShared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) return false;
    if (waited >= kLockPatienceUs) break;
    usleep(step);
    waited += step;
    if (step < 64000) step *= 2;
  }
  errno = EWOULDBLOCK;
  return false;
}

bool Same_File(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether someone holds the file at aPath: 32 when so, 0 when not (or when
// it cannot be opened to tell).
int Held_By_Other(const std::string &aPath) {
  int fd = open(aPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  bool held = !Share_Lock(fd, false);
  close(fd);
  return held ? 32 : 0;
}

int Map_Errno(int e) {
  switch (e) {
    case ENOENT: return 2;
    case ENOTDIR: return 3;
    case EACCES:
    case EPERM:
    case EISDIR: return 5;
    case EBUSY: return 32;
    case EROFS: return 19;
    case ENOSPC: return 112;
    case EEXIST: return 80;
    case ENOMEM: return 8;
    default: return 31;   // a device attached to the system is not functioning
  }
}

std::string To_Utf8(const UniChar *aPath) {
  std::string out;
  if (!aPath) return out;
  for (const UniChar *p = aPath; *p; ++p) {
    uint32_t c = *p;
    if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
      ++p;
    }
    if (c < 0x80) {
      out += static_cast<char>(c == '\\' ? '/' : c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Windows-1252's characters 0x80..0x9F; the rest of the code page is Latin-1.
const uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

// The C library gives a freed block of 128 KB or more straight back to the
// system and, after such a free, raises that bound so that later blocks live
// in its heap, whose free top it trims. Either way a document's columns,
// built, saved or read again, land on pages the system must fault in anew,
// and on a loaded machine each fault costs far more than the copy it serves:
// that made the time to build, save and open a large document swing by a
// factor of three from run to run. Blocks up to 32 MB are therefore kept in
// the heap and up to 64 MB of its free top is kept for the next document;
// larger blocks are still mapped, and remapped rather than copied as they grow.
namespace {
constexpr int kHeapMapAbove = 32 << 20;
constexpr int kHeapKeepTop = 64 << 20;
[[maybe_unused]] const bool kHeapSet = [] {
  mallopt(M_MMAP_THRESHOLD, kHeapMapAbove);
  mallopt(M_TRIM_THRESHOLD, kHeapKeepTop);
  return true;
}();
}  // namespace

void *Os_Heap_Alloc(size_t aSize, bool aZero) {
  if (Os_Fault_Hit(Os_Fault_Alloc)) return nullptr;
  if (aSize == 0) aSize = 1;
  return aZero ? calloc(1, aSize) : malloc(aSize);
}

void *Os_Heap_Realloc(void *aPtr, size_t aSize) {
  if (Os_Fault_Hit(Os_Fault_Alloc)) return nullptr;
  return realloc(aPtr, aSize ? aSize : 1);
}

void Os_Heap_Free(void *aPtr) { free(aPtr); }

int64_t Os_Page_Faults() {
  rusage use{};
  return getrusage(RUSAGE_SELF, &use) == 0 ? int64_t{use.ru_minflt} : 0;
}

int64_t Os_Memory_KB() {
  FILE *f = fopen("/proc/self/statm", "r");
  if (!f) return 0;
  long long size = 0, resident = 0;
  const bool read = fscanf(f, "%lld %lld", &size, &resident) == 2;
  fclose(f);
  return read ? resident * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

int64_t Os_Peak_Memory_KB() {
  rusage use{};
  return getrusage(RUSAGE_SELF, &use) == 0 ? int64_t{use.ru_maxrss} : 0;
}

int Os_File_Open(const UniChar *aPath, int aMode, int aShare, OsFile *aFile) {
  *aFile = nullptr;
  int flags = O_RDWR;
  switch (aMode) {
    case Os_Open_Read: flags = O_RDONLY; break;
    case Os_Open_ReadWrite: flags = O_RDWR; break;
    case Os_Open_Create: flags = O_RDWR | O_CREAT; break;   // truncated once it is ours
    case Os_Open_CreateNew: flags = O_RDWR | O_CREAT | O_EXCL; break;
    case Os_Open_Always: flags = O_RDWR | O_CREAT; break;
    default: return 87;
  }
  std::string path = To_Utf8(aPath);
  int fd = open(path.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) return Map_Errno(errno);
  struct stat st, now;
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    close(fd);
    return 5;
  }
  // Once locked, the name must still name this file: a removal of a
  // leftover may have taken it between the open and the lock.
  int err = 0;
  if (!Share_Lock(fd, aShare != Os_Share_None && aShare != Os_Share_Scratch))
    err = errno == EWOULDBLOCK ? 32 : Map_Errno(errno);
  else if (stat(path.c_str(), &now) != 0 || !Same_File(st, now))
    err = 32;
  else if (aMode == Os_Open_Create && ftruncate(fd, 0) != 0)
    err = Map_Errno(errno);
  if (err) {
    close(fd);
    return err;
  }
  FileRec *rec = static_cast<FileRec *>(malloc(sizeof(FileRec)));
  if (!rec) {
    close(fd);
    return 8;
  }
  rec->mFd = fd;
  *aFile = reinterpret_cast<OsFile>(rec);
  return 0;
}

static int Fd_Of(OsFile aFile) { return aFile ? reinterpret_cast<FileRec *>(aFile)->mFd : -1; }

int Os_File_Read(OsFile aFile, void *aBuf, size_t aSize, size_t *aGot) {
  *aGot = 0;
  if (!aFile) return 6;
  if (Os_Fault_Hit(Os_Fault_Read)) return 30;   // the system cannot read from the device
  size_t got = 0;
  while (got < aSize) {
    ssize_t n = read(Fd_Of(aFile), static_cast<char *>(aBuf) + got, aSize - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      *aGot = got;
      return Map_Errno(errno);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  *aGot = got;
  return 0;
}

int Os_File_Write(OsFile aFile, const void *aBuf, size_t aSize, size_t *aPut) {
  *aPut = 0;
  if (!aFile) return 6;
  if (Os_Fault_Hit(Os_Fault_Write)) return 112;   // the disk is full
  size_t put = 0;
  while (put < aSize) {
    ssize_t n = write(Fd_Of(aFile), static_cast<const char *>(aBuf) + put, aSize - put);
    if (n < 0) {
      if (errno == EINTR) continue;
      *aPut = put;
      return Map_Errno(errno);
    }
    put += static_cast<size_t>(n);
  }
  *aPut = put;
  return 0;
}

int Os_File_Seek(OsFile aFile, int64_t aPos) {
  if (!aFile) return 6;
  return lseek(Fd_Of(aFile), aPos, SEEK_SET) < 0 ? Map_Errno(errno) : 0;
}

int Os_File_Tell(OsFile aFile, int64_t *aPos) {
  if (!aFile) return 6;
  off_t at = lseek(Fd_Of(aFile), 0, SEEK_CUR);
  if (at < 0) return Map_Errno(errno);
  *aPos = at;
  return 0;
}

int Os_File_Size(OsFile aFile, int64_t *aSize) {
  struct stat st;
  if (!aFile) return 6;
  if (fstat(Fd_Of(aFile), &st) != 0) return Map_Errno(errno);
  *aSize = st.st_size;
  return 0;
}

int Os_File_Truncate(OsFile aFile) {
  int64_t at = 0;
  int err = Os_File_Tell(aFile, &at);
  if (err) return err;
  return ftruncate(Fd_Of(aFile), at) != 0 ? Map_Errno(errno) : 0;
}

int Os_File_Flush(OsFile aFile) {
  if (!aFile) return 6;
  if (Os_Fault_Hit(Os_Fault_Flush)) return 29;   // the system cannot write to the device
  return fsync(Fd_Of(aFile)) != 0 ? Map_Errno(errno) : 0;
}

int Os_File_Close(OsFile aFile) {
  if (!aFile) return 6;
  int fd = Fd_Of(aFile);
  free(reinterpret_cast<FileRec *>(aFile));
  return close(fd) != 0 ? Map_Errno(errno) : 0;
}

// The name is removed only while this process holds the file alone and the
// name still names that file, so a file someone took meanwhile stays. A name
// that names nothing is not removed afterwards: another save may create its
// scratch file under it in between, and would then rename someone else's
// file into its document. Only what cannot be opened to be held (a link, a
// file this process may not read) is removed by its name alone.
int Os_File_Delete(const UniChar *aPath) {
  std::string path = To_Utf8(aPath);
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) return Map_Errno(errno);
  if (fd < 0) return unlink(path.c_str()) != 0 ? Map_Errno(errno) : 0;
  int err = 0;
  struct stat mine, now;
  if (fstat(fd, &mine) != 0 || lstat(path.c_str(), &now) != 0) err = Map_Errno(errno);
  else if (!Same_File(mine, now) || flock(fd, LOCK_EX | LOCK_NB) != 0) err = 32;
  else if (lstat(path.c_str(), &now) != 0 || !Same_File(mine, now)) err = 32;
  else if (unlink(path.c_str()) != 0) err = Map_Errno(errno);
  close(fd);
  return err;
}

int Os_File_Replace(const UniChar *aFrom, const UniChar *aTo) {
  if (Os_Fault_Hit(Os_Fault_Rename)) return 5;
  std::string from = To_Utf8(aFrom), to = To_Utf8(aTo);
  if (int held = Held_By_Other(to)) return held;
  struct stat old;
  if (stat(to.c_str(), &old) == 0 && chmod(from.c_str(), old.st_mode & 07777) != 0) return Map_Errno(errno);
  return rename(from.c_str(), to.c_str()) != 0 ? Map_Errno(errno) : 0;
}

bool Os_File_Exists(const UniChar *aPath) {
  struct stat st;
  return stat(To_Utf8(aPath).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Os_Dir_Exists(const UniChar *aPath) {
  struct stat st;
  return stat(To_Utf8(aPath).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int Os_Dir_Create(const UniChar *aPath) {
  return mkdir(To_Utf8(aPath).c_str(), 0755) != 0 ? Map_Errno(errno) : 0;
}

UniChar Os_Path_Sep() { return u'/'; }

int Os_Temp_Dir(UniChar *aOut, size_t aCap) {
  const char *dir = getenv("TMPDIR");
  if (!dir || !*dir) dir = "/tmp";
  size_t n = strlen(dir);
  if (n + 2 > aCap) return 122;   // the buffer is too small
  for (size_t i = 0; i < n; ++i) aOut[i] = static_cast<unsigned char>(dir[i]);
  if (aOut[n - 1] != u'/') aOut[n++] = u'/';
  aOut[n] = 0;
  return 0;
}

int Os_Dir_Remove(const UniChar *aPath) {
  return rmdir(To_Utf8(aPath).c_str()) != 0 ? Map_Errno(errno) : 0;
}

namespace {
size_t Utf8_To_Wide(const char *aText, UniChar *aOut, size_t aCap) {
  size_t n = 0;
  const unsigned char *p = reinterpret_cast<const unsigned char *>(aText);
  while (*p && n + 1 < aCap) {
    uint32_t c = *p++;
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (more) c &= 0x3F >> more;
    for (; more && (*p & 0xC0) == 0x80; --more) c = (c << 6) | (*p++ & 0x3F);
    if (c >= 0x10000 && n + 2 < aCap) {
      c -= 0x10000;
      aOut[n++] = static_cast<UniChar>(0xD800 + (c >> 10));
      aOut[n++] = static_cast<UniChar>(0xDC00 + (c & 0x3FF));
    } else if (c < 0x10000) {
      aOut[n++] = static_cast<UniChar>(c);
    }
  }
  if (aCap) aOut[n] = 0;
  return n;
}

int Copy_Utf8(const char *aText, UniChar *aOut, size_t aCap) {
  if (aCap == 0 || strlen(aText) >= aCap) return 122;
  Utf8_To_Wide(aText, aOut, aCap);
  return 0;
}
}  // namespace

int Os_Dir_List(const UniChar *aDir, OsDirProc aProc, void *aArg) {
  std::string dir = To_Utf8(aDir);
  DIR *d = opendir(dir.c_str());
  if (!d) return 3;
  int result = 0;
  UniChar name[512];
  while (struct dirent *e = readdir(d)) {
    if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, "..")) continue;
    struct stat st;
    std::string full = dir + "/" + e->d_name;
    bool isDir = stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    Utf8_To_Wide(e->d_name, name, 512);
    result = aProc(name, isDir, aArg);
    if (result) break;
  }
  closedir(d);
  return result;
}

int Os_Program_Path(UniChar *aOut, size_t aCap) {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return 2;
  buf[n] = 0;
  return Copy_Utf8(buf, aOut, aCap);
}

int Os_Version(int16_t *aPlatform, int32_t *aMajor, int32_t *aMinor) {
  *aPlatform = 2;
  *aMajor = 10;
  *aMinor = 0;
  return 0;
}

int Os_Profile_Dir(UniChar *aOut, size_t aCap) {
  const char *dir = getenv("USERPROFILE");
  if (!dir || !*dir) dir = getenv("HOME");
  if (!dir || !*dir) return 2;
  return Copy_Utf8(dir, aOut, aCap);
}

// The compiled resource table of the native build, made by the resource
// tool from the program's and the resource library's sources, program first.
extern const OsResItem gOsResTable[];
extern const uint32_t gOsResCount;

OsModule Os_Res_Program() { return reinterpret_cast<OsModule>(const_cast<OsResItem *>(gOsResTable)); }

int Os_Res_Lib_Load(const UniChar *, OsModule *aModule) {
  *aModule = nullptr;
  return 126;
}

void Os_Res_Lib_Free(OsModule) {}

void *Os_Res_Load_Ui(OsModule, int, uint16_t) { return nullptr; }

int Os_Res_Find(OsModule aModule, uint16_t aType, uint16_t aId, const uint8_t **aData,
                uint32_t *aSize) {
  *aData = nullptr;
  *aSize = 0;
  if (aModule != Os_Res_Program()) return 1814;
  for (uint32_t i = 0; i < gOsResCount; ++i) {
    if (gOsResTable[i].mType == aType && gOsResTable[i].mId == aId) {
      *aData = gOsResTable[i].mData;
      *aSize = gOsResTable[i].mSize;
      return 0;
    }
  }
  return 1814;
}

uint32_t Os_Tick_Count() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint32_t>(ts.tv_sec * 1000u + ts.tv_nsec / 1000000u);
}

uint64_t Os_Micro_Count() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000000u + static_cast<uint64_t>(ts.tv_nsec) / 1000u;
}

void Os_Local_Time(OsTime *aTime) {
  time_t now = time(nullptr);
  struct tm tmv;
  localtime_r(&now, &tmv);
  aTime->mYear = static_cast<int16_t>(tmv.tm_year + 1900);
  aTime->mMonth = static_cast<int16_t>(tmv.tm_mon + 1);
  aTime->mDay = static_cast<int16_t>(tmv.tm_mday);
  aTime->mHour = static_cast<int16_t>(tmv.tm_hour);
  aTime->mMinute = static_cast<int16_t>(tmv.tm_min);
  aTime->mSecond = static_cast<int16_t>(tmv.tm_sec);
  aTime->mWeekDay = static_cast<int16_t>(tmv.tm_wday);
}

size_t Os_Narrow_To_Wide(const char *aText, size_t aLen, UniChar *aOut, size_t aCap) {
  size_t n = aLen < aCap ? aLen : aCap;
  // Widened as they are first (a loop the compiler runs many bytes at a
  // time), then the few code-page characters 0x80..0x9F mapped, a piece at a
  // time while the piece is still in the cache; a piece of 7-bit text needs
  // no second look.
  constexpr size_t kPiece = 4096;
  for (size_t at = 0; at < n; at += kPiece) {
    const size_t end = n - at < kPiece ? n : at + kPiece;
    unsigned char high = 0;
    for (size_t i = at; i < end; ++i) {
      const unsigned char b = static_cast<unsigned char>(aText[i]);
      aOut[i] = b;
      high |= b;
    }
    if (high < 0x80) continue;
    for (size_t i = at; i < end; ++i)
      if (aOut[i] >= 0x80 && aOut[i] < 0xA0) aOut[i] = kCp1252High[aOut[i] - 0x80];
  }
  return n;
}

size_t Os_Wide_To_Narrow(const UniChar *aText, size_t aLen, char *aOut, size_t aCap) {
  size_t n = aLen < aCap ? aLen : aCap;
  for (size_t i = 0; i < n; ++i) {
    UniChar c = aText[i];
    char out = '?';
    if (c < 0x80 || (c >= 0xA0 && c < 0x100)) {
      out = static_cast<char>(c);
    } else {
      for (int k = 0; k < 32; ++k)
        if (kCp1252High[k] == c) out = static_cast<char>(0x80 + k);
    }
    aOut[i] = out;
  }
  return n;
}

int Os_Compare_Text(const UniChar *a, size_t aLen, const UniChar *b, size_t bLen,
                    bool aIgnoreCase) {
  size_t n = aLen < bLen ? aLen : bLen;
  for (size_t i = 0; i < n; ++i) {
    wint_t ca = a[i], cb = b[i];
    if (aIgnoreCase) {
      ca = towlower(ca);
      cb = towlower(cb);
    }
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return aLen == bLen ? 0 : (aLen < bLen ? -1 : 1);
}

// Texts are ordered by their characters' codes.
int Os_Text_Place(UniChar aChar) { return int(aChar) + 1; }

void Os_Beep(unsigned) { Os_Beep_Counted(); }

void Os_Trace_Out(const char *aLine) { fprintf(stderr, "%s\n", aLine ? aLine : ""); }
