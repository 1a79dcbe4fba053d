// The document header and the stored format that a stream reads.
//
// The header is 28 bytes in the writer's byte order: HdrSize (32), VerNum
// (32), MachType (8; 1 = little-endian PC), a 0 byte, Date (32, day number),
// seven 16-bit library versions. A header whose size is not 28, or whose
// format or library versions are newer than this program writes, is refused.
//
// Reading a header gives the stream it came from that document's format
// (StrmFmt): its byte order, format version and library versions travel with
// the stream, and every reader takes them from the stream it reads. wDocHdr,
// wSwap and VerNum still show the header of the document read last; nothing
// reads through them.
#pragma once

#include "qtypes.h"

class cRWBf;

constexpr int32_t DocHdr_Size = 28;
constexpr int32_t DocHdr_VerNum = 133;
constexpr ErrCd DocHdr_Err_Newer = 10;     // written by a newer program
constexpr ErrCd DocHdr_Err_Bad = -1;       // not a document header
constexpr int DocHdr_NumLibs = 7;

struct DocHdr {
  int32_t HdrSize;
  int32_t VerNum;
  uint8_t MachType;
  uint8_t Pad;
  int32_t Date;
  int16_t LibVers[DocHdr_NumLibs];
};

// The format of the data a stream reads: the other byte order or not, the
// format version and the library versions. New streams read this program's
// own format.
struct StrmFmt {
  uint8_t mSwap;
  int32_t mVerNum;
  int16_t mLibVers[DocHdr_NumLibs];
};

// This program's own format: its byte order, format version and the newest
// library versions it writes.
StrmFmt StrmFmt_Own();
StrmFmt StrmFmt_Of_Hdr(const DocHdr &aHdr);

// The stored 28 bytes, in little-endian order, and back (machine order).
void DocHdr_To_Bytes(const DocHdr &aHdr, uint8_t aOut[DocHdr_Size]);
void DocHdr_From_Bytes(const uint8_t aIn[DocHdr_Size], bool aSwapped, DocHdr *aHdr);

extern DocHdr wDocHdr;   // the header of the document being read or written

// The header a new document gets: the framework's (no date, library versions
// 0) until the application sets its own; null restores the framework's.
void DocHdr_Set_Program(const DocHdr *aHdr);
// The operations behind the application object's header operations.
void DocHdr_Defaults();
void DocHdr_Set(const DocHdr *aHdr);
// Reads and checks a header and gives the stream its format; 2 without a
// stream, DocHdr_Err_Bad, DocHdr_Err_Newer or the stream's error.
ErrCd DocHdr_Read(cRWBf *aBuf);
ErrCd DocHdr_Write(cRWBf *aBuf);   // the current header's 28 bytes
