// Copying a field-wise object's stored fields into another object of its
// class: the source writes them into a memory buffer the way it stores them
// and the target reads them back, so a copy takes what a save and a load
// would take and nothing else.
#pragma once

#include "qtypes.h"

class cObj;

// aGrowStep sizes the buffer's growth. Answers ErrStream when the buffer
// cannot be had, or the error of writing or reading; on an error the target
// keeps what its reader keeps on a refused stream.
ErrCd Obj_Copy_Flds(cObj *aSource, cObj *aTarget, int32_t aGrowStep);
