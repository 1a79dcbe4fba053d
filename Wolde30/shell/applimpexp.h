// The File menu's Import ... and the Export menu's Text ..., HTML ... and
// Picture ... on the report the front document window shows.
//
// Contract: a command answers whether it was one of these; it acts only
// on a document window showing a report (not a form).
#pragma once

#include <cstdint>

class cDB;

bool Do_ImpExp_Cmd(int16_t aCmd);
// The dialogs of a document, closed as by Cancel before it goes.
void ImpExp_Close_Dialogs_Of(cDB *aDB);
