// The edited-resource table's place in the resource lookup. The developer
// tools make the table (a subclass) and set wEditedResTbl; until then it is
// null and the lookup goes straight to the modules. Data the table hands out
// is its own and goes back through EditedResTbl_Release.
#pragma once

#include "obj.h"

class cEditedResTbl : public cObj {
 public:
  virtual bool EditedResTbl_Has(int16_t aKind, uint16_t aId, uint8_t aFlag, int32_t *aIndex) {
    return false;
  }
  virtual bool EditedResTbl_File_Exists(int16_t aKind, uint16_t aId) { return false; }
  virtual const uint8_t *EditedResTbl_Get_Data(int16_t aKind, uint16_t aId, uint32_t *aSize) {
    return nullptr;
  }
  virtual bool EditedResTbl_Owns_Data(const uint8_t *aData, int32_t *aIndex) { return false; }
  virtual void EditedResTbl_Release(const uint8_t *aData) {}
  virtual ErrCd EditedResTbl_Write(const uint8_t *aData, int32_t aLen, int16_t aKind, uint16_t aId,
                                   uint8_t aFlag) {
    return ErrStream;
  }
  virtual void EditedResTbl_Add_Res(int16_t aKind, uint16_t aId) {}
};

extern cEditedResTbl *wEditedResTbl;
