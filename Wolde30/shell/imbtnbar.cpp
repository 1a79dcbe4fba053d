// The button bar's actions and their menu commands.
#include "imbtnbar.h"

namespace {
enum : int16_t { kImbtnbarFile = 0, kEdit = 1, kImbtnbarReport = 2, kRecord = 4, kTools = 5, kData = 2 };

// Actions 2 to 40.
const IMBtnAction kActions[39] = {
    {501, kImbtnbarFile},   {504, kImbtnbarFile},   {512, kImbtnbarFile},   {513, kImbtnbarFile},     {515, kEdit},   {516, kEdit},
    {517, kEdit},   {518, kEdit},   {522, kEdit},   {523, kEdit},     {747, kRecord}, {746, kRecord},
    {530, kImbtnbarReport}, {529, kImbtnbarReport}, {535, kImbtnbarReport}, {533, kImbtnbarReport},   {534, kImbtnbarReport}, {753, kTools},
    {754, kTools},  {508, kImbtnbarFile},   {507, kImbtnbarFile},   {752, kTools},    {750, kRecord}, {751, kRecord},
    {748, kRecord}, {749, kRecord}, {0, 0},         {0, 0},           {755, kTools},  {756, kTools},
    {525, kEdit},   {526, kEdit},   {527, kEdit},   {772, kData},     {773, kData},   {774, kData},
    {775, kData},   {776, kData},   {777, kData},
};
}  // namespace

IMBtnAction IMBtnBar_Action_Cmd(int16_t aAction) {
  if (aAction < 2 || aAction > 40) return IMBtnAction{0, 0};
  return kActions[aAction - 2];
}
