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

class cRWBf;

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

class UApp : public cObj {
 public:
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
extern DocHdr wDocHdr;      // the current header

// The framework's own tags, answered by the base factory: new storage of the
// class (null when memory runs out) and *aKnown true, or *aKnown false.
cObj *UApp_New_Framework_Obj(int16_t aTag, bool *aKnown);
