// The compiler of UI-definition sources (.uid), a part of the resource tool
// run on the build machine. It turns window, utility-window, panel and item
// map definitions written as text into their stored form, little-endian,
// exactly as the definition readers of the application layer read them:
// it fills their records and writes them through the framework's one
// writer of each stored form (uidefput.h).
//
// Contract: UIDefSrc_Compile either appends one resource per definition and
// answers true, or answers false with "NAME:LINE: what is wrong" in *aErr and
// appends nothing. The source format is described at the top of
// uidefsrc.cpp and in the sources themselves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct UIDefRes {
  int mKind;   // the resource type is 1000 + kind
  int mId;
  std::vector<uint8_t> mBytes;
};

bool UIDefSrc_Compile(const std::string &aText, const std::string &aName, std::vector<UIDefRes> *aOut,
                      std::string *aErr);
// The same for a file; a file that cannot be read is an error too.
bool UIDefSrc_Compile_File(const std::string &aPath, std::vector<UIDefRes> *aOut, std::string *aErr);
