// The application's header/footer: its variable list and its copies.
#include "imhdrftr.h"

cHdrFtr *cIMHdrFtr::HdrFtr_New_Empty() { return HdrFtr_Finish_New(new cIMHdrFtr(mOwner)); }
