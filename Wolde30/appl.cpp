// The application object: its header defaults.
#include "appl.h"

#include <cstring>

#include "dochdr.h"

cIMApp::cIMApp() {
  DocHdr hdr;
  memset(&hdr, 0, sizeof hdr);
  hdr.HdrSize = DocHdr_Size;
  hdr.VerNum = DocHdr_VerNum;
  hdr.MachType = 1;
  hdr.Date = IMApp_Default_Date;
  hdr.LibVers[0] = 10;
  hdr.LibVers[1] = 7;
  hdr.LibVers[6] = 3;
  DocHdr_Set_Program(&hdr);
}

cIMApp::~cIMApp() { DocHdr_Set_Program(nullptr); }
