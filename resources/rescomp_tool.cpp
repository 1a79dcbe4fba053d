// The resource tool, run on the build machine. It reads string-list sources
// (.strl) and writes what the resource compiler and the native build need,
// so that both trees take their texts from the same sources:
//
//   rescomp_tool [-I DIR]... rc OUT.rc BINDIR SOURCE... [-- SOURCE...]...
//       for one module's sources, a resource script with the string-table
//       lists and, for every string list and definition, a custom resource
//       of type 1000 + kind whose data file (its stored form) is written
//       into BINDIR; with "--" between modules in search order, one script
//       that holds what the search would find (a test program's own);
//   rescomp_tool [-I DIR]... table OUT.cpp SOURCE...
//       the native resource table: the same resources as bytes, the
//       string-table lists as string blocks of 16 strings, the sources in
//       search order (program first).
//
// Source lines: "table LIST [FIRST]" starts a string-table list (string
// number = LIST x 64 + item) whose items are numbered from FIRST (1 unless
// given), so that a generated source can add the later items of a list
// another source holds; "list KIND ID packed|object" starts a string list of
// that kind; every following line that holds a quoted text is the next item
// (C escapes \" \\ \t \n \r). Blank lines and lines starting with # are
// ignored. The packed form holds 1-byte texts: it accepts ASCII only.
// A source may name its numbers: "#include \"FILE\"" reads the #defines of
// a header (FILE beside the including file, else in a folder given with
// -I), "#define NAME NUMBER" names a number, and a table's LIST or a
// list's KIND and ID may then be a name. Other lines starting with # are
// comments. A header holds nothing but such #defines and #includes, "//"
// comments and "#pragma once"; headers nest at most 8 deep, each read
// once. A missing file, an include cycle, a name not defined and a name
// defined again with another number are errors naming the line.
// Sources named .uid hold window, panel and item-map definitions instead
// (uidefsrc.h); a module may take several sources, and one (kind, ResID)
// twice in a module is an error.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "uidefsrc.h"

namespace {

struct Section {
  bool mTable = false;
  int mKind = 0;
  int mId = 0;
  int mFirst = 1;   // a table's first item number
  bool mPacked = false;
  std::vector<std::u16string> mItems;
  bool mCompiled = false;   // a UI definition: its bytes are mBytes
  std::vector<uint8_t> mBytes;
};

bool Fail(const std::string &aWhere, const std::string &aWhat) {
  std::cerr << aWhere << ": " << aWhat << "\n";
  return false;
}

std::u16string Utf8_To_U16(const std::string &s) {
  std::u16string out;
  for (size_t i = 0; i < s.size();) {
    uint32_t c = static_cast<unsigned char>(s[i++]);
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (more) c &= 0x3F >> more;
    for (; more && i < s.size(); --more) c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    if (c >= 0x10000) {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

bool Parse_Text(const std::string &aLine, size_t aAt, std::string *aOut) {
  aOut->clear();
  for (size_t i = aAt + 1; i < aLine.size(); ++i) {
    char c = aLine[i];
    if (c == '"') return true;
    if (c == '\\' && i + 1 < aLine.size()) {
      char e = aLine[++i];
      c = e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : e;
    }
    *aOut += c;
  }
  return false;
}

bool Read_Definitions(const char *aPath, std::vector<Section> *aOut) {
  std::vector<UIDefRes> defs;
  std::string err;
  if (!UIDefSrc_Compile_File(aPath, &defs, &err)) {
    std::cerr << err << "\n";
    return false;
  }
  for (UIDefRes &d : defs) {
    Section s;
    s.mKind = d.mKind;
    s.mId = d.mId;
    s.mCompiled = true;
    s.mBytes = std::move(d.mBytes);
    aOut->push_back(std::move(s));
  }
  return true;
}

// The folders given with -I, searched after the including file's own.
std::vector<std::string> gIncludeDirs;

// The names one source defines, with the headers it reads.
struct Names {
  std::map<std::string, long> mValues;
  std::set<std::string> mRead;    // headers read to the end
  std::vector<std::string> mOpen;  // the headers being read, outermost first
};

constexpr size_t kMaxIncludeDepth = 8;

bool Is_Name(const std::string &w) {
  if (w.empty() || !(isalpha(static_cast<unsigned char>(w[0])) || w[0] == '_')) return false;
  for (char c : w)
    if (!(isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

bool Is_Number(const std::string &w) {
  return !w.empty() && w.size() <= 9 && w.find_first_not_of("0123456789") == std::string::npos;
}

// A number or a defined name's number.
bool Number_Of(const std::string &aWord, const Names &aNames, const std::string &aWhere, int *aOut) {
  if (Is_Number(aWord)) {
    *aOut = std::stoi(aWord);
    return true;
  }
  if (!Is_Name(aWord)) return Fail(aWhere, "bad number");
  auto it = aNames.mValues.find(aWord);
  if (it == aNames.mValues.end()) return Fail(aWhere, "name not defined: " + aWord);
  *aOut = static_cast<int>(it->second);
  return true;
}

bool Read_Header(const std::string &aPath, Names *aNames, const std::string &aWhere);

// "#define NAME NUMBER" and "#include \"FILE\"" (the line from the #);
// answers false with the error told.
bool Directive(const std::string &aLine, const std::string &aFrom, Names *aNames, const std::string &aWhere) {
  std::istringstream words(aLine);
  std::string word, name, value, rest;
  words >> word;
  if (word == "#define") {
    words >> name >> value;
    if (words >> rest && rest.compare(0, 2, "//") != 0) return Fail(aWhere, "text after the #define's number");
    if (!Is_Name(name) || !Is_Number(value)) return Fail(aWhere, "#define takes a name and a number");
    long v = std::stol(value);
    auto [it, added] = aNames->mValues.emplace(name, v);
    if (!added && it->second != v)
      return Fail(aWhere, name + " defined again as " + value + " (was " + std::to_string(it->second) + ")");
    return true;
  }
  size_t open = aLine.find('"'), close = aLine.rfind('"');
  if (open == std::string::npos || close <= open + 1 || aLine.find_first_not_of(" \t\r", close + 1) != std::string::npos)
    return Fail(aWhere, "#include takes \"FILE\"");
  std::string file = aLine.substr(open + 1, close - open - 1);
  namespace fs = std::filesystem;
  std::vector<fs::path> tries{fs::path(aFrom).parent_path() / file};
  for (const std::string &d : gIncludeDirs) tries.push_back(fs::path(d) / file);
  for (const fs::path &t : tries) {
    std::error_code ec;
    if (fs::is_regular_file(t, ec)) return Read_Header(fs::weakly_canonical(t).string(), aNames, aWhere);
  }
  return Fail(aWhere, "cannot find " + file);
}

bool Read_Header(const std::string &aPath, Names *aNames, const std::string &aWhere) {
  for (const std::string &o : aNames->mOpen)
    if (o == aPath) return Fail(aWhere, "include cycle through " + aPath);
  if (aNames->mRead.count(aPath)) return true;
  if (aNames->mOpen.size() >= kMaxIncludeDepth) return Fail(aWhere, "includes nested too deep at " + aPath);
  std::ifstream in(aPath);
  if (!in) return Fail(aWhere, aPath + " cannot be read");
  aNames->mOpen.push_back(aPath);
  std::string line;
  int n = 0;
  bool ok = true;
  while (ok && std::getline(in, line)) {
    ++n;
    std::string where = aPath + ":" + std::to_string(n);
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line.compare(first, 2, "//") == 0) continue;
    std::string text = line.substr(first);
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) text.pop_back();
    if (text == "#pragma once") continue;
    if (text.compare(0, 8, "#define ") == 0 || text.compare(0, 9, "#include ") == 0)
      ok = Directive(text, aPath, aNames, where);
    else
      ok = Fail(where, "a header for the resource tool holds only #define NAME NUMBER, #include and comments");
  }
  aNames->mOpen.pop_back();
  if (ok) aNames->mRead.insert(aPath);
  return ok;
}

bool Read_Source(const char *aPath, std::vector<Section> *aOut) {
  std::string path(aPath);
  if (path.size() > 4 && path.compare(path.size() - 4, 4, ".uid") == 0) return Read_Definitions(aPath, aOut);
  std::ifstream in(aPath);
  if (!in) return Fail(aPath, "cannot be read");
  Names names;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    std::string where = std::string(aPath) + ":" + std::to_string(n);
    if (line.compare(0, 8, "#define ") == 0 || line.compare(0, 9, "#include ") == 0) {
      std::string text = line;
      while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
      if (!Directive(text, path, &names, where)) return false;
      continue;
    }
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    if (line[first] == '"') {
      if (aOut->empty()) return Fail(where, "an item before any table or list");
      std::string text;
      if (!Parse_Text(line, first, &text)) return Fail(where, "unterminated text");
      aOut->back().mItems.push_back(Utf8_To_U16(text));
      continue;
    }
    std::istringstream words(line);
    std::string word, form, id, kind;
    Section s;
    words >> word;
    if (word == "table") {
      s.mTable = true;
      if (!(words >> id) || !Number_Of(id, names, where, &s.mId)) return id.empty() ? Fail(where, "bad number") : false;
      if (words >> s.mFirst) {
        if (s.mFirst < 1 || s.mFirst > 64) return Fail(where, "bad first item");
      } else {
        words.clear();
      }
    } else if (word == "list") {
      if (!(words >> kind >> id >> form)) return Fail(where, "bad number");
      if (!Number_Of(kind, names, where, &s.mKind) || !Number_Of(id, names, where, &s.mId)) return false;
      s.mPacked = form == "packed";
      if (!s.mPacked && form != "object") return Fail(where, "form must be packed or object");
    } else {
      return Fail(where, "unknown line");
    }
    if (!words || s.mId <= 0 || s.mId > 65535) return Fail(where, "bad number");
    aOut->push_back(s);
  }
  return true;
}

void Put_U16(std::vector<uint8_t> *b, uint32_t v) {
  b->push_back(static_cast<uint8_t>(v));
  b->push_back(static_cast<uint8_t>(v >> 8));
}
void Put_U32(std::vector<uint8_t> *b, uint32_t v) {
  Put_U16(b, v & 0xFFFF);
  Put_U16(b, v >> 16);
}

// The string list in its stored form.
bool List_Bytes(const Section &s, std::vector<uint8_t> *aOut) {
  std::vector<uint8_t> &b = *aOut;
  if (s.mCompiled) {
    b = s.mBytes;
    return true;
  }
  if (s.mPacked) {
    Put_U32(&b, 1);
    Put_U16(&b, static_cast<uint32_t>(s.mItems.size()));
    for (const std::u16string &t : s.mItems) {
      if (t.size() > 255) return Fail("list " + std::to_string(s.mId), "text over 255");
      b.push_back(static_cast<uint8_t>(t.size()));
      for (char16_t c : t) {
        if (c > 0x7F) return Fail("list " + std::to_string(s.mId), "packed text not ASCII");
        b.push_back(static_cast<uint8_t>(c));
      }
    }
    return true;
  }
  Put_U32(&b, 2);   // the object header: a 2-byte block holding the type tag 0
  Put_U16(&b, 0);
  Put_U32(&b, 2);   // character width
  Put_U32(&b, static_cast<uint32_t>(s.mItems.size()));
  for (const std::u16string &t : s.mItems) {
    Put_U16(&b, 1);
    Put_U32(&b, static_cast<uint32_t>(t.size() * 2));
    for (char16_t c : t) Put_U16(&b, c);
  }
  return true;
}

// String-table blocks: block k holds strings 16 (k - 1) .. 16 k - 1, each a
// 16-bit count and that many characters.
// The string number of a table's i-th item (from 0).
int String_Num(const Section &s, size_t i) { return s.mId * 64 + s.mFirst + static_cast<int>(i); }

std::map<int, std::vector<std::u16string>> Table_Blocks(const std::vector<Section> &aSecs) {
  std::map<int, std::vector<std::u16string>> blocks;
  for (const Section &s : aSecs) {
    if (!s.mTable) continue;
    for (size_t i = 0; i < s.mItems.size(); ++i) {
      int num = String_Num(s, i);
      std::vector<std::u16string> &blk = blocks[num / 16 + 1];
      blk.resize(16);
      blk[num % 16] = s.mItems[i];
    }
  }
  return blocks;
}

std::string Rc_Text(const std::u16string &t) {
  std::string out = "L\"";
  char hex[8];
  for (char16_t c : t) {
    if (c == '"') out += "\"\"";
    else if (c == '\\') out += "\\\\";
    else if (c == '\t') out += "\\t";
    else if (c >= 0x20 && c < 0x7F) out += static_cast<char>(c);
    else {
      snprintf(hex, sizeof hex, "\\x%04x", c);
      out += hex;
    }
  }
  return out + "\"";
}

bool Write_Rc(const char *aOut, const std::string &aBinDir, const std::vector<Section> &aSecs) {
  std::ofstream rc(aOut);
  rc << "// Made by the resource tool from the string-list sources; do not edit.\n"
     << "LANGUAGE 9, 1\n\nSTRINGTABLE\nBEGIN\n";
  for (const Section &s : aSecs) {
    if (!s.mTable) continue;
    for (size_t i = 0; i < s.mItems.size(); ++i)
      if (!s.mItems[i].empty()) rc << "  " << String_Num(s, i) << ", " << Rc_Text(s.mItems[i]) << "\n";
  }
  rc << "END\n\n";
  for (const Section &s : aSecs) {
    if (s.mTable) continue;
    std::vector<uint8_t> bytes;
    if (!List_Bytes(s, &bytes)) return false;
    std::string bin = aBinDir + "/k" + std::to_string(s.mKind) + "_" + std::to_string(s.mId) + ".bin";
    std::ofstream out(bin, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return Fail(bin, "cannot be written");
    rc << s.mId << " " << 1000 + s.mKind << " \"" << bin << "\"\n";
  }
  return static_cast<bool>(rc) || Fail(aOut, "cannot be written");
}

void Emit_Item(std::ostream &aOut, int aType, int aId, const std::vector<uint8_t> &aBytes, int aIndex,
               std::vector<std::string> *aItems) {
  aOut << "const uint8_t kRes" << aIndex << "[] = {";
  for (size_t i = 0; i < aBytes.size(); ++i) aOut << (i % 20 ? "" : "\n  ") << int(aBytes[i]) << ",";
  aOut << "0};\n";
  aItems->push_back("  {" + std::to_string(aType) + ", " + std::to_string(aId) + ", " +
                    std::to_string(aBytes.size()) + ", kRes" + std::to_string(aIndex) + "},");
}

bool Write_Table(const char *aOut, const std::vector<std::vector<Section>> &aSources) {
  std::ofstream cpp(aOut);
  cpp << "// Made by the resource tool from the string-list sources; do not edit.\n"
      << "#include \"os.h\"\n\nnamespace {\n";
  std::vector<std::string> items;
  int index = 0;
  for (const std::vector<Section> &secs : aSources) {
    for (const auto &[block, strs] : Table_Blocks(secs)) {
      std::vector<uint8_t> bytes;
      for (const std::u16string &t : strs) {
        Put_U16(&bytes, static_cast<uint32_t>(t.size()));
        for (char16_t c : t) Put_U16(&bytes, c);
      }
      Emit_Item(cpp, 6, block, bytes, index++, &items);
    }
    for (const Section &s : secs) {
      if (s.mTable) continue;
      std::vector<uint8_t> bytes;
      if (!List_Bytes(s, &bytes)) return false;
      Emit_Item(cpp, 1000 + s.mKind, s.mId, bytes, index++, &items);
    }
  }
  cpp << "}  // namespace\n\nextern const OsResItem gOsResTable[] = {\n";
  for (const std::string &i : items) cpp << i << "\n";
  cpp << "  {0, 0, 0, nullptr}};\nextern const uint32_t gOsResCount = " << items.size() << ";\n";
  return static_cast<bool>(cpp) || Fail(aOut, "cannot be written");
}

}  // namespace

namespace {

// The sources of one module after those of the modules searched before it:
// one (kind, ResID) twice in the module is an error; what an earlier
// module carries (a resource or a string number) is left out, since the
// lookup would never reach it.
bool Add_Module(const std::vector<Section> &aSecs, std::map<std::pair<int, int>, int> *aEarlier,
                std::vector<Section> *aOut) {
  std::map<std::pair<int, int>, int> own;
  for (Section s : aSecs) {
    if (s.mTable) {
      for (size_t i = 0; i < s.mItems.size(); ++i) {
        std::pair<int, int> num = {0, String_Num(s, i)};
        if (own[num]++)
          return Fail("table " + std::to_string(s.mId), "string " + std::to_string(num.second) + " defined twice");
        if (aEarlier->count(num)) s.mItems[i].clear();
      }
    } else {
      if (own[{s.mKind, s.mId}]++)
        return Fail("kind " + std::to_string(s.mKind) + " ResID " + std::to_string(s.mId), "defined twice");
      if (aEarlier->count({s.mKind, s.mId})) continue;
    }
    aOut->push_back(std::move(s));
  }
  aEarlier->insert(own.begin(), own.end());
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  // Leading "-I DIR" options: the folders headers are looked for in.
  while (argc >= 3 && !strcmp(argv[1], "-I")) {
    gIncludeDirs.push_back(argv[2]);
    argv += 2;
    argc -= 2;
  }
  if (argc >= 5 && !strcmp(argv[1], "rc")) {
    std::vector<Section> secs, module;
    std::map<std::pair<int, int>, int> earlier;
    for (int i = 4; i <= argc; ++i) {
      if (i < argc && strcmp(argv[i], "--")) {
        if (!Read_Source(argv[i], &module)) return 1;
        continue;
      }
      if (!Add_Module(module, &earlier, &secs)) return 1;
      module.clear();
    }
    return Write_Rc(argv[2], argv[3], secs) ? 0 : 1;
  }
  if (argc >= 4 && !strcmp(argv[1], "table")) {
    std::vector<std::vector<Section>> sources(static_cast<size_t>(argc - 3));
    for (int i = 3; i < argc; ++i)
      if (!Read_Source(argv[i], &sources[static_cast<size_t>(i - 3)])) return 1;
    return Write_Table(argv[2], sources) ? 0 : 1;
  }
  std::cerr << "usage: rescomp_tool [-I DIR]... rc OUT.rc BINDIR SOURCE... [-- SOURCE...]... | table OUT.cpp SOURCE...\n";
  return 2;
}
