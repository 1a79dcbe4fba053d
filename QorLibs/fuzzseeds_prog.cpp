// Writes committed fuzz seeds through the libraries' own writers, each
// with the leading mode byte its target reads first where it has one:
// fuzzseeds_prog TOP (the source tree; files go to each target's
// fuzz-seeds/<unit>/ folder). Answers 0 when every file was written.
#include <cstdio>
#include <string>
#include <vector>

#include "fontmap.h"
#include "numfmt.h"
#include "rwbf.h"
#include "spellchk.h"
#include "str.h"
#include "sysfonttbl.h"
#include "wpostbl.h"
#include "wrkcal.h"

namespace {

using Bytes = std::vector<uint8_t>;

bool gOk = true;

void Save(const std::string &aPath, const Bytes &aBytes) {
  FILE *f = fopen(aPath.c_str(), "wb");
  bool ok = f && fwrite(aBytes.data(), 1, aBytes.size(), f) == aBytes.size();
  if (f && fclose(f) != 0) ok = false;
  if (!ok) fprintf(stderr, "fuzzseeds_prog: cannot write %s\n", aPath.c_str());
  gOk = gOk && ok;
}

// The bytes a writer put into a fresh buffer, after aMode.
template <typename Fn>
Bytes Written(uint8_t aMode, Fn aWrite) {
  Bytes out{aMode};
  cMemRWBf *buf = MemRWBf_Make(256, true);
  if (buf && aWrite(buf) == 0) out.insert(out.end(), buf->mData, buf->mData + buf->mEnd);
  else gOk = false;
  Disp_Obj(buf);
  return out;
}

// Work calendars in the current stream (mode 8): the default week, and
// one with a short Monday, a Saturday at work and three untypical days.
void Write_WrkCals(const std::string &aDir) {
  cWrkCal *cal = WrkCal_New(new cWrkCal);
  Save(aDir + "/default.bin", Written(8, [&](cRWBf *b) { return cal->Obj_PutTo_RWBf(b); }));
  WrkDay shortDay = cal->mDays[1];
  shortDay.mMins = 240;
  shortDay.mIntv[1] = WrkIntv{NilShort, NilShort};
  cal->WrkCal_Set_TypDay(2, shortDay, false);
  cal->WrkCal_Set_TypDay(7, cal->mDays[2], false);
  cal->WrkCal_Set_Day(16436, shortDay);
  cal->WrkCal_Set_Day(16437, cal->mDays[0]);
  cal->WrkCal_Set_Day(16441, cal->mDays[2]);
  Save(aDir + "/untypical.bin", Written(8, [&](cRWBf *b) { return cal->Obj_PutTo_RWBf(b); }));
  Disp_Obj(cal);
}

// A font map of the document stream (mode 0) over a system table of three
// families.
void Write_FontMaps(const std::string &aDir) {
  Font_New_Table(true);
  for (const char *name : {"Arial", "Courier New", "Tahoma"}) {
    cStr family(name), script("Western");
    Font_Add_Family(&family, &script, nullptr, 0, 4);
  }
  FontMap *map = static_cast<FontMap *>(Obj_Finish_New(new FontMap));
  if (!map) {
    gOk = false;
    return;
  }
  map->FontMap_Set_Default_Font();
  Save(aDir + "/default.bin", Written(0, [&](cRWBf *b) { return map->Obj_PutTo_RWBf(b); }));
  Disp_Obj(map);
}

// Stored strings (mode 0): texts the scanners and the number parser take
// apart, then a number format and the number symbols.
void Write_Strs(const std::string &aDir) {
  NumFmt_Init();
  const char *texts[][4] = {{"Budget 2027", "(1,234.50)", "-12.5%", "a \"quoted\" word"},
                            {"Line one\rLine two", "  padded  ", "1e9", ""}};
  int k = 0;
  for (auto &set : texts) {
    Save(aDir + "/texts" + std::to_string(++k) + ".bin", Written(0, [&](cRWBf *b) {
           ErrCd err = 0;
           for (const char *t : set) {
             cStr s(t);
             if (!err) err = s.Str_PutTo_RWBf(b);
           }
           NumFmt fmt{1, 1, 0, 1, 0, 0, 0, 2};
           return err ? err : NumFmt_PutTo_RWBf(b, &fmt);
         }));
  }
  Save(aDir + "/symbols.bin", Written(0, [](cRWBf *b) { return NumFmt_Put_Syms(b); }));
}

void Write_Spell_Settings(const std::string &aDir) {
  SpellSettings set;
  Save(aDir + "/default.bin", Spell_Settings_Write(set));
  set.mAlwaysSuggest = 0;
  set.mDoubledWords = 0;
  set.mWords = {u"Varnel", u"rebar", u"formwork"};
  Save(aDir + "/words.bin", Spell_Settings_Write(set));
}

void Write_WPos(const std::string &aDir) {
  cWPosTbl t;
  t.WPosTbl_Put(WPosSave_ResID, 128, Rect{40, 60, 400, 700});
  Bytes one;
  int32_t size = 0;
  Hdl h = t.WPosTbl_Write(&size);
  if (h) one.assign(h, h + size);
  Disp_Hdl(h);
  Save(aDir + "/one.bin", one);
  t.WPosTbl_Put(WPosSave_RefNum, 3, Rect{0, 0, 200, 300});
  t.WPosTbl_Put(WPosSave_ResID, 901, Rect{100, 120, 180, 420});
  h = t.WPosTbl_Write(&size);
  Bytes three;
  if (h) three.assign(h, h + size);
  Disp_Hdl(h);
  Save(aDir + "/three.bin", three);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: fuzzseeds_prog TOP\n");
    return 2;
  }
  const std::string top = argv[1];
  Write_WrkCals(top + "/QorLibs/db/fuzz-seeds/wrkcal");
  Write_FontMaps(top + "/QorLibs/text/fuzz-seeds/fontmap");
  Write_Strs(top + "/QorLibs/text/fuzz-seeds/str");
  Write_Spell_Settings(top + "/QorLibs/spell/fuzz-seeds/spellchk");
  Write_WPos(top + "/QorLibs/wnd/fuzz-seeds/wpostbl");
  return gOk ? 0 : 1;
}
