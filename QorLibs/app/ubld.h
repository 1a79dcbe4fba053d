// The UI-definition translator: definitions written as positional text
// (".ust" string sources and "W.udt" sources) become UI-definition
// resources, each written through the resource writer into the output
// folder (the edited-resource folder when the table holds the pair).
//
// A source starts with its version (210 to 213) and then holds keywords,
// each followed by its values. Values are separated by line ends, tabs or
// any punctuation other than '-' and '.'; a blank does not separate two
// words. "{...}" is a comment. The last value must be followed by a line end.
//
// Contract: one translation at a time (the state is global). Errors set
// TransErrCode (table in the .cpp), trace "TransErrCode, Line # = " with the
// code and line and beep; the translation stops there, the definitions
// before it staying written. The normal end sets code 1 silently. Every
// definition is built as an object and written through its stream writer:
// string lists, control lists and tips as themselves; windows, utility
// windows, panels (ubldpanel.h), text-style lists and item maps as their
// definition records, written by the one writer of their stored form
// (uidefput.h) that the window objects' own stream writers use.
#pragma once

#include <cstdint>

#include "fileinfo.h"
#include "obj.h"
#include "rect.h"
#include "resrwbf.h"
#include "str.h"

// The translation buffer: a resource buffer with the utility name that the
// string-list sources carry from version 213 on.
class cUBldRWBf : public cResRWBf {
 public:
  cStr mUtilName;
  void Obj_Dispose() override;
};

enum : int16_t {
  UBldErr_End = 1,        // the text ended (in a definition, or where a keyword was due)
  UBldErr_Scan = 2,       // the scanner failed
  UBldErr_Short = 3,      // a 16-bit number expected
  UBldErr_Long = 4,       // a 32-bit number expected
  UBldErr_Keyword = 5,    // no such keyword
  UBldErr_Path = 8,       // a path with '<' names neither developer folder
};

extern int16_t TransErrCode;
extern int16_t wUDTVersNum;

// A hook may take a keyword over before its object is made (true: none is
// made), or the writing after it (true: the resource is not written).
typedef bool (*UBldBeforeHook)(const cStr *aKeyword, cUBldRWBf *aBuf);
typedef bool (*UBldAfterHook)(const cStr *aKeyword, cUBldRWBf *aBuf, cObj *aObj);

// The source text from the bytes (2-byte text after a byte-order mark, else
// 1-byte); the bytes are copied. Position 0, line 1, no error.
void UBld_Begin(const uint8_t *aData, int32_t aLen);
void UBld_End();
void UBld_Translate(UBldBeforeHook aBefore, UBldAfterHook aAfter);
// The current line number (from 1).
int32_t UBld_Line();
// The output folder the last PCPath named (empty: the writer's default).
const cStr *UBld_Out_Folder();

// The token readers of the definition readers, on the current text. Once
// TransErrCode is set they answer 0, false or the zero rectangle.
int16_t UBld_Get_Short();
int32_t UBld_Get_Long();
// A count: a 16-bit number that no stored signed field can hold (a
// negative one) is error 3; 0 after any error.
int16_t UBld_Get_Count();
bool UBld_Get_Bool();   // a number; true when it is 1
Rect UBld_Get_Rect();   // left, top, right, bottom
// Sets TransErrCode (a code set before stays), traces it with the line of
// the value at fault and beeps.
void UBld_Set_Err(int16_t aCode);

// The Bug menu's Build Utils ...: asks for one source file and translates
// it; with aWholeFolder, every source file of the folder that holds the file
// picked, and of its subfolders when aSubfolders (Ctrl held as it starts).
void UBld_Build_Utils(bool aWholeFolder, bool aSubfolders = false);
// Translates file aName of folder aDir when it is a source file (0
// otherwise); answers the file error of its open, size or read, traced.
int UBld_Build_File(const cFileInfo *aDir, const UniChar *aName);
// UBld_Build_File for every file of aDir (and of its subfolders when asked).
// A file that fails does not stop the others; answers the first failure,
// or 3 when the folder cannot be listed.
int UBld_Build_Folder(const cFileInfo *aDir, bool aSubfolders);
// Whether a file name is a source: ".ust", or ".udt" after a "W".
bool UBld_Is_Source_File(const UniChar *aName);
