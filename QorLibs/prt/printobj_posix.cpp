// Natively there is no printer: a new print object keeps its cleared state.
#include "printobj.h"

void PrintObj_Init_Printer(cPrintObj *) {}
