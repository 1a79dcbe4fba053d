// The resource-script generator: writes "<folder>.rz" into the
// edited-resource folder, a resource-compiler fragment that lists every
// edited definition file, icon and bitmap of the folder tree, one line each,
// grouped by kind (1-16 definitions, 17 icons, 18 bitmaps) under a banner
// per kind. An earlier script's lines are kept and files not listed yet are
// added. The names RCTyp_... are left for an including script to define.
//
// Lines are 10 bytes: type i16 (0 resource, 1 comment, 2 directive), kind
// i16, ID i16, the number of the line's text u32 (texts are kept beside the
// lines; a resource line's text is its file reference).
//
// Contract: a script that exists but cannot be read is left as it is; the
// script is written through the safe save, so a failed write keeps the
// previous one. A script that would change in its date-and-time line alone
// is left as it is, so that generating again over an unchanged folder
// (each worksheet Save does) changes no file. Script bytes are read whole, within their length; any
// content gives lines, never a fault.
#pragma once

#include <string>
#include <vector>

#include "fileinfo.h"
#include "vlt.h"

enum : int16_t { GenRz_Res_Line = 0, GenRz_Comment_Line = 1, GenRz_Directive_Line = 2 };
constexpr int16_t GenRz_Kinds = 18;
constexpr int16_t GenRz_Kind_Icon = 17;
constexpr int16_t GenRz_Kind_Bitmap = 18;

struct GenRzLine {
  int16_t mType;
  int16_t mKind;
  int16_t mId;
  const std::string *mText;
};

class cGenRz : public cVLT {
 public:
  cFileInfo *mFolder = nullptr;   // owned copy of the edited-resource folder
  std::string mName;              // the folder's own name
  std::string mFileName;          // mName + ".rz", as the script's text shows it
  std::u16string mScriptFile;     // mFileName as the folder holds it
  uint8_t mRegroup = 0;
  std::vector<std::string> mTexts;
  std::string mRead;              // the script's bytes as read, empty when none was

  void Obj_Dispose() override;

  bool GenRz_Get_Line(int32_t aLine, GenRzLine *aOut);
  // Parses script text (1-byte, or 2-byte after a byte-order mark) into lines.
  void GenRz_Read_Text(const uint8_t *aBytes, int32_t aSize);
  void GenRz_Add_Line(const std::string &aLine);
  ErrCd GenRz_Read();
  void GenRz_Scan_Folder();
  // Adds the file of the walked folder when it is an edited definition, an
  // icon or a bitmap; aAppend false puts it before a final directive line.
  void GenRz_Add_File(const cFileInfo *aDir, const UniChar *aName, bool aAppend = true);
  // The script's text with the given date-and-time line.
  std::string GenRz_Text(const std::string &aStamp);
  ErrCd GenRz_Write(bool aRegroup);
  bool GenRz_Is_Listed(const UniChar *aName);
  void GenRz_Put_Line(int16_t aType, int16_t aKind, int16_t aId, const std::string &aText, int32_t aAt);
};

cGenRz *GenRz_Init(cGenRz *aStorage, const cFileInfo *aFolder);
// The whole run on the edited-resource folder; "Generated:  <name>" traced.
void GenRz_Generate(bool aRebuild, bool aRegroup, bool aShow);
// The generator's run on a given folder, without asking for one.
void GenRz_Generate_In(const cFileInfo *aFolder, bool aRebuild, bool aRegroup);
