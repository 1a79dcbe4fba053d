// The control panel: reading, records and the panel's fields.
#include "cpan.h"

#include "faces.h"
#include "pnldlg.h"
#include "pumatrix.h"
