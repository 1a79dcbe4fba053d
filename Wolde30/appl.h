// The application object of Varnel: the framework's UApp with the
// application's own factory and document-header defaults.
#pragma once

#include "uapp.h"

constexpr int32_t IMApp_Default_Date = 7277;   // the date of a new document's header

class cIMApp : public UApp {
 public:
  cObj *UApp_New_Obj(int16_t aTag) override;
  void UApp_DocHdr_Defaults() override;
};

// The application's own tags (1000 and up): new storage (null when memory
// runs out) and *aKnown true, or *aKnown false for a tag it does not know.
cObj *IMApp_New_Appl_Obj(int16_t aTag, bool *aKnown);
