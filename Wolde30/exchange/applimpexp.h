// The File menu's Import ... and the Export menu's Text ..., HTML ... and
// Picture ... on the report the front document window shows.
//
// Contract: a command answers whether it was one of these; it acts only
// on a document window showing a report (not a form).
#pragma once

#include <cstdint>

bool Do_ImpExp_Cmd(int16_t aCmd);
