// One styled line drawn on the current drawing port.
#include <windows.h>

#include <algorithm>

#include "grclip.h"
#include "grstate.h"
#include "grtext.h"
#include "str.h"
#include "teinfo.h"

void TInfo_Draw_String(const TInfo &aInfo, int16_t aXOffset, int16_t aYOffset, const Rect &aRect,
                       const Rect &aClip, const cStr *aStr) {
  if (!aStr || aStr->mLen < 1) return;
  Rect clip{std::max(aRect.left, aClip.left), std::max(aRect.top, aClip.top), std::min(aRect.right, aClip.right),
            std::min(aRect.bottom, aClip.bottom)};
  Gr_Set_Clip_Rect_Inset(clip, 1, 1);
  Gr_Set_Text_Font(aInfo.TFont, aInfo.TSize, uint8_t(aInfo.TStyle), true);
  if (aInfo.TColor != NilLong) Gr_Set_Color_Index(aInfo.TColor);
  int32_t x = TInfo_Line_X(aInfo, aXOffset, aRect, Str_Get_Width(aStr));
  x = x < -32768 ? -32768 : x > 32767 ? 32767 : x;
  Str_Draw(aStr, int16_t(x), int16_t(int32_t(aRect.top) + aYOffset));
}
