// The database's form manager: made with the database, written with it
// always (an empty manager included) and read into the manager the database
// made, and told when a field that forms may show is deleted.
#pragma once

#include "obj.h"

class cIMDB;
class cRWBf;

constexpr uint16_t IMDB_FormMgr_Version = 2;   // the empty manager's stream version

cObj *IMDB_New_FormMgr(cIMDB *aDB);
ErrCd IMDB_Put_FormMgr(cIMDB *aDB, cRWBf *aBuf);
ErrCd IMDB_Get_FormMgr(cIMDB *aDB, cRWBf *aBuf);
void IMDB_Forms_Fld_Deleted(cIMDB *aDB, uint16_t aFileID, uint16_t aFldID);
