// The button bar's actions and their menu commands.
#include "imbtnbar.h"

namespace {
enum : int16_t { kFile = 0, kEdit = 1, kReport = 2, kRecord = 4, kTools = 5, kData = 2 };

// Actions 2 to 40.
const IMBtnAction kActions[39] = {
    {501, kFile},   {504, kFile},   {512, kFile},   {513, kFile},     {515, kEdit},   {516, kEdit},
    {517, kEdit},   {518, kEdit},   {522, kEdit},   {523, kEdit},     {747, kRecord}, {746, kRecord},
    {530, kReport}, {529, kReport}, {535, kReport}, {533, kReport},   {534, kReport}, {753, kTools},
    {754, kTools},  {508, kFile},   {507, kFile},   {752, kTools},    {750, kRecord}, {751, kRecord},
    {748, kRecord}, {749, kRecord}, {0, 0},         {0, 0},           {755, kTools},  {756, kTools},
    {525, kEdit},   {526, kEdit},   {527, kEdit},   {772, kData},     {773, kData},   {774, kData},
    {775, kData},   {776, kData},   {777, kData},
};
}  // namespace

IMBtnAction IMBtnBar_Action_Cmd(int16_t aAction) {
  if (aAction < 2 || aAction > 40) return IMBtnAction{0, 0};
  return kActions[aAction - 2];
}
