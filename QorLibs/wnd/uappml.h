// The single-instance hand-over on Windows: the named 512-byte block, the
// named auto-reset event and the first instance's listener thread, which
// sends the hand-over message to the frame each time the event is set.
// A second launch that cannot hand its documents over tells the user which
// ones before it ends, and wakes nobody.
#pragma once

#include "qtypes.h"

// True when another instance runs: the command line was handed over (or
// the user was told it could not be) and this process must end with 0.
bool UApp_Check_MultiLaunch(const UniChar *aCmdLine);
// The running instance's side: brings the frame forward, reads the block's
// text into aOut and clears the block.
void UApp_Take_MultiLaunch(UniChar *aOut, int32_t aCap);
void UApp_Stop_MultiLaunch();
