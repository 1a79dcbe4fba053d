// The application object: factory and header defaults.
#include "appl.h"

#include "bytes.h"
#include "swap.h"

cObj *IMApp_New_Appl_Obj(int16_t aTag, bool *aKnown) {
  *aKnown = true;
  switch (aTag) {
    default: *aKnown = false; return nullptr;
  }
}

cObj *cIMApp::UApp_New_Obj(int16_t aTag) {
  int16_t tag = aTag;
  if (wSwap) tag = static_cast<int16_t>(Bytes_Get_U16(reinterpret_cast<uint8_t *>(&aTag), Byte_Big));
  bool known = false;
  cObj *obj = tag >= 1000 ? IMApp_New_Appl_Obj(tag, &known) : nullptr;
  if (known) return obj;
  return UApp::UApp_New_Obj(aTag);
}

void cIMApp::UApp_DocHdr_Defaults() {
  UApp::UApp_DocHdr_Defaults();
  wDocHdr.Date = IMApp_Default_Date;
  wDocHdr.LibVers[0] = 10;
  wDocHdr.LibVers[1] = 7;
  wDocHdr.LibVers[6] = 3;
}
