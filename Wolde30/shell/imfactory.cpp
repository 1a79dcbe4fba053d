// The program's makers by tag.
#include "imfactory.h"

#include "db.h"
#include "fld.h"
#include "imdb.h"
#include "imfld.h"
#include "imform.h"
#include "imhdrftr.h"
#include "imsrpt.h"
#include "obj.h"
#include "srpt.h"
#include "vlt.h"

void IMApp_Register_Makers() {
  VLT_Register_Makers();
  Fld_Register_Makers();
  DB_Register_Makers();
  SRpt_Register_Makers();
  IMSRpt_Install_DB();
  const struct {
    int16_t mTag;
    ObjMaker mMaker;
  } own[] = {
      {IMDB_Type, Obj_Maker<cIMDB>},
      {IMSRpt_Type, Obj_Maker<cIMSRpt>},
      {HdrFtr_Type, Obj_Maker<cIMHdrFtr>},
      {IMFldTag_ListOfText, Obj_Maker<cListOfTextFld>},
      {IMFldTag_ListOfNum, Obj_Maker<cListOfNumFld>},
      {IMFldTag_ListOfURL, Obj_Maker<cListOfURLFld>},
      {IMFldTag_SubLog, Obj_Maker<cSubLogFld>},
      {IMFldTag_ProjLog, Obj_Maker<cProjLogFld>},
      {IMFldTag_Contact, Obj_Maker<cContactFld>},
      {IMFldTag_FullAddr, Obj_Maker<cFullAddrFld>},
  };
  for (const auto &m : own) Obj_Register_Maker(m.mTag, m.mMaker);
  IMForm_Register_Makers();   // the forms have no tags: the database's manager is the program's
  IMForm_Install_DB();
}

namespace {
const bool gIMMakers = (IMApp_Register_Makers(), true);
}
