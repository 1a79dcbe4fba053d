// The function table: one 14-byte line per function (category, signature
// list, description list, item, argument code) or per category header, as
// the formula editor lists them by name or by category.
#include <cstring>

#include "calceng.h"

namespace {

// Category, id and argument code of the 66 functions, in their list order.
const uint8_t kFuncts[Calc_NumFuncts][3] = {
    {3, 1, 2},  {3, 2, 2},  {4, 5, 1},  {3, 3, 2},  {3, 62, 2}, {3, 4, 2},  {1, 6, 2},  {2, 7, 2},  {1, 8, 1},
    {1, 9, 1},  {4, 10, 2}, {4, 11, 2}, {1, 12, 1}, {1, 13, 1}, {4, 14, 2}, {2, 15, 2}, {2, 16, 2}, {2, 17, 2},
    {2, 18, 1}, {2, 19, 1}, {2, 20, 1}, {2, 21, 1}, {2, 22, 1}, {2, 23, 1}, {2, 24, 2}, {2, 25, 1}, {2, 61, 1},
    {2, 26, 2}, {2, 27, 1}, {1, 28, 2}, {1, 29, 2}, {1, 30, 2}, {1, 31, 2}, {1, 32, 2}, {1, 33, 2}, {1, 34, 2},
    {1, 35, 2}, {1, 66, 2}, {5, 36, 2}, {5, 37, 2}, {5, 38, 2}, {5, 39, 2}, {5, 40, 2}, {5, 41, 2}, {5, 42, 1},
    {5, 43, 1}, {5, 63, 1}, {2, 44, 2}, {2, 45, 2}, {2, 46, 2}, {2, 47, 2}, {2, 48, 2}, {2, 49, 2}, {4, 50, 2},
    {4, 51, 2}, {4, 52, 2}, {1, 53, 0}, {4, 54, 2}, {5, 55, 2}, {1, 56, 1}, {1, 57, 1}, {1, 58, 1}, {5, 59, 0},
    {5, 60, 0}, {1, 64, 2}, {1, 65, 2}};

void Line_From(const CalcFunctEntry &e, uint8_t *aLine) {
  const uint16_t v[7] = {e.mCateg, e.mSigKind, e.mSigList, e.mDescKind, e.mDescList, e.mItem, e.mArgCode};
  memcpy(aLine, v, sizeof v);
}

bool Is_Header(const CalcFunctEntry &e) { return e.mCateg == 0; }



}  // namespace

cVLT *Calc_New_FunctTbl() { return VLT_New(new cVLT, FunctTbl_LineSize); }

bool Calc_Add_FunctEntry(cVLT *aTbl, uint16_t aCateg, uint16_t aSigKind, uint16_t aSigList, uint16_t aItem,
                         uint16_t aDescKind, uint16_t aDescList, uint16_t aArgCode) {
  CalcFunctEntry e = {aCateg, aSigKind, aSigList, aDescKind, aDescList, aItem, aArgCode};
  uint8_t line[FunctTbl_LineSize];
  Line_From(e, line);
  return aTbl && aTbl->VLT_Insert_Line(aTbl->mNumLines + 1, line);
}

bool Calc_Get_FunctLine(cVLT *aTbl, int32_t aLine, CalcFunctEntry *aEntry) {
  uint16_t v[7];
  if (!aTbl || aTbl->mSizeLine != FunctTbl_LineSize || !aTbl->VLT_Get_Line(aLine, v)) return false;
  *aEntry = {v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
  return true;
}

void cCalculation::Calc_Register_Functs(cVLT *aTbl) {
  for (const auto &f : kFuncts)
    Calc_Add_FunctEntry(aTbl, f[0], 6, CalcRes_FunctSigs, f[1], 6, CalcRes_FunctDescs, f[2]);
}

int16_t Calc_Get_FunctEntry(cVLT *aTbl, int32_t aLine, cStr *aText) {
  CalcFunctEntry e;
  aText->Str_Clear();
  if (!Calc_Get_FunctLine(aTbl, aLine, &e)) return 0;
  Calc_Get_ListItem(static_cast<int16_t>(e.mSigList), static_cast<int16_t>(e.mItem), aText);
  return static_cast<int16_t>(e.mCateg);
}

bool Calc_Get_FunctDesc(cVLT *aTbl, int32_t aLine, cStr *aText) {
  CalcFunctEntry e;
  aText->Str_Clear();
  return Calc_Get_FunctLine(aTbl, aLine, &e) &&
         Calc_Get_ListItem(static_cast<int16_t>(e.mDescList), static_cast<int16_t>(e.mItem), aText);
}

bool Calc_Get_FunctSel(cVLT *aTbl, int32_t aLine, cStr *aText, bool *aSelect, int32_t *aStart,
                       int32_t *aLen) {
  CalcFunctEntry e;
  *aSelect = false;
  *aStart = *aLen = 0;
  if (!Calc_Get_FunctLine(aTbl, aLine, &e)) return false;
  Calc_Get_FunctEntry(aTbl, aLine, aText);
  int32_t open = -1, stop = -1;
  for (int32_t i = 0; i < aText->mLen; i++) {
    UniChar c = aText->Str_Get_Char(i);
    if (c == '(' && open < 0) open = i;
    else if (open >= 0 && stop < 0 && ((e.mArgCode == 1 && c == ',') || c == ')')) stop = i;
  }
  if (e.mArgCode == 0 || open < 0 || stop < 0) return true;
  *aSelect = true;
  *aStart = 0;
  *aLen = stop - open - 1;
  return true;
}

cVLT *Calc_FunctTbl_By_Categ(cVLT *aTbl, uint16_t aCateg) {
  cVLT *out = Calc_New_FunctTbl();
  CalcFunctEntry e;
  for (int32_t i = 1; out && Calc_Get_FunctLine(aTbl, i, &e); i++) {
    if (e.mCateg != aCateg) continue;
    uint8_t line[FunctTbl_LineSize];
    Line_From(e, line);
    if (!out->VLT_Insert_Line(out->mNumLines + 1, line)) {
      Disp_Obj(out);
      return nullptr;
    }
  }
  return out;
}

bool Calc_FunctTbl_Group(cVLT *aTbl) {
  cVLT *out = Calc_New_FunctTbl();
  if (!out) return false;
  CalcFunctEntry e, g;
  bool ok = true, seen[6] = {};
  for (int32_t i = 1; ok && Calc_Get_FunctLine(aTbl, i, &e); i++) {
    if (Is_Header(e) || e.mCateg > 5 || seen[e.mCateg]) continue;
    seen[e.mCateg] = true;
    ok = Calc_Add_FunctEntry(out, 0, 6, CalcRes_Categories, e.mCateg, 6, CalcRes_Categories, 0);
    for (int32_t k = i; ok && Calc_Get_FunctLine(aTbl, k, &g); k++) {
      if (g.mCateg != e.mCateg) continue;
      uint8_t line[FunctTbl_LineSize];
      Line_From(g, line);
      ok = out->VLT_Insert_Line(out->mNumLines + 1, line);
    }
  }
  ok = ok && aTbl->VLT_Set_NumLines(0) && aTbl->VLT_Set_From_Block(out->mData, 0, nullptr,
                                                                    out->mNumLines * FunctTbl_LineSize);
  Disp_Obj(out);
  return ok;
}

bool Calc_FunctTbl_Sort(cVLT *aTbl) {
  CalcFunctEntry e;
  for (int32_t i = aTbl->mNumLines; i >= 1; i--)
    if (Calc_Get_FunctLine(aTbl, i, &e) && Is_Header(e)) aTbl->VLT_Delete_Line(i);
  cStr a, b;
  // Insertion sort: an entry moves before the first one that compares greater.
  for (int32_t i = 2; i <= aTbl->mNumLines; i++) {
    Calc_Get_FunctEntry(aTbl, i, &a);
    for (int32_t k = 1; k < i; k++) {
      Calc_Get_FunctEntry(aTbl, k, &b);
      if (b.Str_Cmp(&a) > 0) {
        aTbl->VLT_Move_Line(i, k);
        break;
      }
    }
  }
  return true;
}
