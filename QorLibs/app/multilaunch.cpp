// The hand-over block's text and the command line's arguments.
#include "multilaunch.h"

#include <cstring>

int32_t MultiLaunch_Fill_Block(uint8_t *aBlock, int32_t aBlockLen, const char *aText, int32_t aLen) {
  if (!aBlock || aBlockLen < 1) return 0;
  memset(aBlock, 0, static_cast<size_t>(aBlockLen));
  if (!aText || aLen < 1) return 0;
  int32_t n = aLen < aBlockLen - 1 ? aLen : aBlockLen - 1;
  const void *end = memchr(aText, 0, static_cast<size_t>(n));
  if (end) n = static_cast<int32_t>(static_cast<const char *>(end) - aText);
  memcpy(aBlock, aText, static_cast<size_t>(n));
  return n;
}

int32_t MultiLaunch_Read_Block(const uint8_t *aBlock, int32_t aBlockLen, char *aOut, int32_t aCap) {
  if (!aOut || aCap < 1) return 0;
  aOut[0] = 0;
  if (!aBlock || aBlockLen < 1) return 0;
  int32_t limit = (aBlockLen < MultiLaunch_Block_Size ? aBlockLen : MultiLaunch_Block_Size) - 1;
  if (limit > aCap - 1) limit = aCap - 1;
  int32_t n = 0;
  while (n < limit && aBlock[n]) {
    aOut[n] = static_cast<char>(aBlock[n]);
    ++n;
  }
  aOut[n] = 0;
  return n;
}

int16_t MultiLaunch_Next_Arg(const UniChar *aText, int32_t *aPos, UniChar *aOut, int32_t aCap) {
  if (aCap > 0) aOut[0] = 0;
  if (!aText) return MLArg_None;
  int32_t i = *aPos;
  while (aText[i] == ' ' || aText[i] == '\t') ++i;
  if (!aText[i]) {
    *aPos = i;
    return MLArg_None;
  }
  bool quoted = false, fits = true;
  int32_t n = 0;
  for (; aText[i]; ++i) {
    UniChar c = aText[i];
    if (c == '"') {
      quoted = !quoted;
      continue;
    }
    if (!quoted && (c == ' ' || c == '\t')) break;
    if (n < aCap - 1) aOut[n++] = c;
    else fits = false;
  }
  *aPos = i;
  if (aCap > 0) aOut[fits ? n : 0] = 0;
  return fits ? MLArg_Got : MLArg_TooLong;
}
