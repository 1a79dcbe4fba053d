// Fault injection counters shared by both OS layer implementations.
#include "os.h"

namespace {
long gFaultNth[Os_Fault_Kinds];
long gFaultCalls[Os_Fault_Kinds];
long gBeeps;
}  // namespace

void Os_Fault_Set(int aKind, long aNth) {
  if (aKind < 0 || aKind >= Os_Fault_Kinds) return;
  gFaultNth[aKind] = aNth > 0 ? gFaultCalls[aKind] + aNth : 0;
}

void Os_Fault_Clear() {
  for (long &n : gFaultNth) n = 0;
}

long Os_Fault_Calls(int aKind) {
  return (aKind >= 0 && aKind < Os_Fault_Kinds) ? gFaultCalls[aKind] : 0;
}

bool Os_Fault_Hit(int aKind) {
  if (aKind < 0 || aKind >= Os_Fault_Kinds) return false;
  long call = ++gFaultCalls[aKind];
  if (gFaultNth[aKind] != 0 && call == gFaultNth[aKind]) {
    gFaultNth[aKind] = 0;
    return true;
  }
  return false;
}

void Os_Beep_Counted() { ++gBeeps; }
long Os_Beep_Count() { return gBeeps; }
