// The program's log file.
#include "applog.h"

#include <cstdio>
#include <string>

#include "os.h"

namespace {
OsFile gLog = nullptr;
uint64_t gOpenedAt = 0;

void Write_Line(const std::string &aLine) {
  if (!gLog) return;
  std::string line = aLine + "\n";
  size_t put = 0;
  Os_File_Write(gLog, line.data(), line.size(), &put);
}

void Append_Utf8(std::string *aOut, const UniChar *aText) {
  for (size_t i = 0; aText && aText[i]; ++i) {
    uint32_t c = aText[i];
    if (c >= 0xD800 && c < 0xDC00 && aText[i + 1] >= 0xDC00 && aText[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (aText[i + 1] - 0xDC00);
      ++i;
    }
    if (c < 0x80) {
      *aOut += static_cast<char>(c);
    } else if (c < 0x800) {
      *aOut += static_cast<char>(0xC0 | (c >> 6));
      *aOut += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      *aOut += static_cast<char>(0xE0 | (c >> 12));
      *aOut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *aOut += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      *aOut += static_cast<char>(0xF0 | (c >> 18));
      *aOut += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      *aOut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *aOut += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
}
}  // namespace

bool AppLog_Open(const UniChar *aPath) {
  AppLog_Close();
  if (!aPath || !aPath[0]) return false;
  OsFile f = nullptr;
  if (Os_File_Open(aPath, Os_Open_Always, Os_Share_All, &f) != 0) return false;
  int64_t size = 0;
  Os_File_Size(f, &size);
  Os_File_Seek(f, size);   // a log given to several runs keeps them all
  gLog = f;
  gOpenedAt = Os_Micro_Count();
  return true;
}

void AppLog_Close() {
  if (gLog) Os_File_Close(gLog);
  gLog = nullptr;
}

bool AppLog_Is_Open() { return gLog != nullptr; }

void AppLog_Line(const char *aText) { Write_Line(aText ? aText : ""); }

void AppLog_Line_W(const char *aLabel, const UniChar *aText) {
  if (!gLog) return;
  std::string line = aLabel ? aLabel : "";
  Append_Utf8(&line, aText);
  Write_Line(line);
}

void AppLog_Line_Nums(const char *aLabel, int aCount, const int32_t *aValues) {
  if (!gLog) return;
  std::string line = aLabel ? aLabel : "";
  for (int i = 0; i < aCount; ++i) line += (i ? " " : "") + std::to_string(aValues[i]);
  Write_Line(line);
}

void AppLog_Timed(const char *aWhat, uint64_t aStart) {
  if (!gLog) return;
  const uint64_t now = Os_Micro_Count();
  Write_Line(std::string("timed ") + (aWhat ? aWhat : "") + " us " + std::to_string(now > aStart ? now - aStart : 0));
}

uint64_t AppLog_Opened_At() { return gOpenedAt; }
