// Reading the context-menu string lists into menu entries.
#include "ctxmenudef.h"

#include "strlist.h"

namespace {

struct Line {
  UniChar mText[CtxMenu_Text_Max + 1];
  int32_t mLen;
};

int32_t Find(const Line &aLine, const char *aMarker) {
  int32_t m = 0;
  while (aMarker[m]) ++m;
  for (int32_t i = 0; i + m <= aLine.mLen; ++i) {
    int32_t j = 0;
    while (j < m && aLine.mText[i + j] == UniChar(aMarker[j])) ++j;
    if (j == m) return i;
  }
  return -1;
}

void Trim(Line *aLine) {
  int32_t s = 0, e = aLine->mLen;
  while (s < e && aLine->mText[s] == ' ') ++s;
  while (e > s && aLine->mText[e - 1] == ' ') --e;
  for (int32_t i = s; i < e; ++i) aLine->mText[i - s] = aLine->mText[i];
  aLine->mLen = e - s;
}

// Cuts the line at the marker and trims it; false when it has none.
bool Cut_At(Line *aLine, const char *aMarker) {
  const int32_t at = Find(*aLine, aMarker);
  if (at < 0) return false;
  aLine->mLen = at;
  Trim(aLine);
  return true;
}

bool Is_Separator(const Line &aLine) { return aLine.mLen == 2 && aLine.mText[0] == '(' && aLine.mText[1] == '-'; }

class cLayoutReader {
 public:
  cLayoutReader(cStrList *aList, cCtxMenuBuilder *aBuilder) : mList(aList), mBuilder(aBuilder) {}

  // Fills one level from line aFirst; answers the line after its last.
  int32_t Level(int32_t aFirst, int16_t aNumber) {
    int16_t k = 1;
    int32_t i = aFirst;
    while (i <= mList->mCount && !mStopped) {
      Line line;
      line.mLen = StrList_Get_Str(mList, i, line.mText, CtxMenu_Text_Max + 1);
      ++i;
      const bool opens = Cut_At(&line, ":>");
      const bool closes = Cut_At(&line, ":<");
      if (opens) {
        const int16_t sub = ++mCount;
        if (!mBuilder->CtxBuild_Open(aNumber, sub, line.mText, line.mLen)) {
          mStopped = true;
          break;
        }
        i = Level(i, sub);
      } else if (Is_Separator(line)) {
        mBuilder->CtxBuild_Separator(aNumber, int16_t(CtxMenu_Cmd(aNumber, k)));
      } else if (Find(line, ":_Mac") >= 0) {
        if (closes) break;
        continue;   // another platform's entry takes no number
      } else {
        Cut_At(&line, ":_PC");
        mBuilder->CtxBuild_Item(aNumber, int16_t(CtxMenu_Cmd(aNumber, k)), line.mText, line.mLen);
      }
      ++k;
      if (closes) break;
    }
    return i;
  }

  int16_t mCount = 0;

 private:
  cStrList *mList;
  cCtxMenuBuilder *mBuilder;
  bool mStopped = false;
};

}  // namespace

int16_t CtxMenu_Build_Layout(cStrList *aList, cCtxMenuBuilder *aBuilder) {
  if (!aList || !aBuilder) return 0;
  cLayoutReader reader(aList, aBuilder);
  reader.Level(1, 0);
  return reader.mCount;
}
