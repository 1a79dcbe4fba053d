// The database file package DBFPkg: a stream package whose file is one
// document, the 28-byte document header followed by the root database as an
// object stream; and the database's operations on its package (creation
// with a package, title, changed flag, save).
//
// Reading installs the document's header (byte order, versions) only for
// the duration of the read: the defaults are back in force afterwards,
// whatever happened. Writing always writes the current header, so a
// document read in an older form is converted when it is saved. Saving goes
// through the package's safe save: the previous file stays whole until the
// new one is complete. A root that is not a database is refused.
#pragma once

#include "db.h"
#include "filepkg.h"

constexpr uint16_t DBFPkg_Kind = 1;

class DBFPkg : public StrmPkg {
 public:
  ErrCd StrmPkg_Read_Root() override { return DBFPkg_Read_Root(); }
  ErrCd StrmPkg_Write_Root() override { return DBFPkg_Write_Root(); }
  virtual ErrCd DBFPkg_Read_Root();
  virtual ErrCd DBFPkg_Write_Root();
};

// A new package of the general document kind (null when memory runs out).
DBFPkg *DBFPkg_New(DBFPkg *aStorage);
// The current header as written: the defaults with this library's versions.
void DBFPkg_Set_Current_Hdr();
// The document form on any buffer: header, then root. Reading answers the
// root (null on error) and always restores the default header.
ErrCd DBFPkg_Write_Doc(cRWBf *aBuf, cObj *aRoot);
ErrCd DBFPkg_Read_Doc(cRWBf *aBuf, cObj **aRoot);
// The root of a read document as a database, or null.
cDB *DBFPkg_As_DB(cObj *aRoot);

DBFPkg *DB_Get_Pkg(cDB *aDB);
void DB_Set_PkgName(cDB *aDB, const cStr *aName);
void DB_Get_Title(cDB *aDB, cStr *aStr);
ErrCd DB_Save(cDB *aDB);
void DB_Set_Changed(cDB *aDB, bool aChanged);
