// The resource read/write buffer: a memory buffer over one resource (kind,
// id), found through the application object's lookup (edited copies first).
// The first fill copies the resource's bytes, with its real size, into the
// buffer's own block, so reads stop at the resource's end (-1) and disposing
// the buffer frees only its own memory.
#pragma once

#include "rwbf.h"

class cResRWBf : public cMemRWBf {
 public:
  uint16_t mKind = 0;
  uint16_t mId = 0;
  uint8_t mFromRes = 0;
  uint8_t mWriteFlag = 0;

  ErrCd RWBf_Fill() override;
};

cResRWBf *ResRWBf_New(int32_t aGrowStep, bool aAllocNow);
void ResRWBf_Set_Res(cResRWBf *aBuf, int16_t aKind, uint16_t aId);
void ResRWBf_Set_WriteFlag(cResRWBf *aBuf, uint8_t aFlag);
ErrCd ResRWBf_Write_Res(cResRWBf *aBuf, const UniChar *aFolder);
void ResRWBf_Reset(cResRWBf *aBuf);
// Reads an object from resource (kind, id) into constructed storage, which
// is released when the read fails (answer null).
cObj *ResRWBf_Get_Obj(cObj *aObj, int16_t aKind, uint16_t aId);
// The same for an object of any class, made by the application's factory.
cObj *ResRWBf_Get_New_Obj(int16_t aKind, uint16_t aId);
// Writes the object into the buffer and saves it as resource (kind, id).
ErrCd ResRWBf_Put_Obj(cResRWBf *aBuf, int16_t aKind, uint16_t aId, cObj *aObj, bool aDispBuf,
                      bool aDispObj);
