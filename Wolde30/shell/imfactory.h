// The makers by tag of every class a document of the program holds: the
// framework's (tables, fields, the database's parts, the report's scale
// lines) and the program's own in their place or beside them: 1000 the
// database cIMDB, 1100 the report cIMSRpt, 210 the report's header/footer
// cIMHdrFtr, 1200-1202 the list kinds, 1250 and 1251 the logs, 1300 the
// contact, 1301 the full address, and the form classes. A tag that no maker
// names is read as a plain object and skipped by its length. The
// registration runs when the program starts (before any document is read)
// and may run again. It reaches every folder that owns a maker, so only
// whole programs, which sit in the shell, call it: Varnel itself, the test
// program of every folder's cases (imfactory_test.cpp), and the test
// programs, benchmarks and fuzzers that start the whole application.
#pragma once

void IMApp_Register_Makers();
