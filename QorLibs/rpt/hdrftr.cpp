// The header/footer model, its stream through every version, the page
// variables and the drawing of its columns.
#include "hdrftr.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include "datetime.h"
#include "db.h"
#include "dbfpkg.h"
#include "fontmap.h"
#include "rwbf.h"
#include "swap.h"
#include "srpt.h"
#include "te.h"
#include "temeasure.h"

// Row heights and drawing measure as the text layer does: the screen's
// measurer on Windows, fixed widths without one.
static TEMeasure *Measure() {
  static TEFixedMeasure fixed;
  const TESystem *sys = TE_System();
  return sys && sys->mMeasure ? sys->mMeasure : &fixed;
}

// One stored item: three shorts, the 16-byte style, the text flag.
constexpr int32_t Item_Min_Bytes = 2 * 3 + TInfo_Bytes + 2;

HdrFtrItem HdrFtr_Make_Item(int16_t aCol, int16_t aType, const TInfo *aStyle) {
  HdrFtrItem it{};
  it.Col = aCol;
  it.Type = aType;
  it.mTInfo = aStyle ? *aStyle : TInfo_Make(0, 9, 0, -1, 0, 0);
  it.mTInfo.TAlignment = aCol == 0 ? -1 : aCol == 1 ? 0 : 1;
  return it;
}

void HdrFtr_Get_Option_Name(int16_t aOption, cStr *aOut) {
  aOut->Str_Get_StrList_Item(6, HdrFtr_OptNames_ID, aOption + 1);
}

cHdrFtr *HdrFtr_Finish_New(cHdrFtr *aHdrFtr) { return static_cast<cHdrFtr *>(Obj_Finish_New(aHdrFtr)); }

void cHdrFtr::Obj_Init() {
  mCalc = static_cast<cHdrFtrCalc *>(Calc_Finish_New(new cHdrFtrCalc));
  if (mCalc) mCalc->mHdrFtr = this;
  mTextTbl = VLT_New(new cVLT, sizeof(cStr *));
  bool ok = mCalc && mTextTbl;
  for (int i = 0; i < 3; ++i) {
    mHeaderCols[i] = VLT_New(new cVLT, sizeof(HdrFtrItem));
    mFooterCols[i] = VLT_New(new cVLT, sizeof(HdrFtrItem));
    ok = ok && mHeaderCols[i] && mFooterCols[i];
  }
  if (!ok) mErr = ErrStream;
}

static void Free_Texts(cVLT *aTbl) {
  for (int32_t i = 1; aTbl && i <= aTbl->mNumLines; ++i) {
    cStr *s = nullptr;
    aTbl->VLT_Get_Line(i, &s);
    delete s;
  }
}

void cHdrFtr::Obj_Dispose() {
  Disp_Obj(mCalc);
  mCalc = nullptr;
  Free_Texts(mTextTbl);
  Disp_Obj(mTextTbl);
  mTextTbl = nullptr;
  for (int i = 0; i < 3; ++i) {
    Disp_Obj(mHeaderCols[i]);
    Disp_Obj(mFooterCols[i]);
    mHeaderCols[i] = mFooterCols[i] = nullptr;
  }
  cObj::Obj_Dispose();
}

cHdrFtr *cHdrFtr::HdrFtr_New_Empty() { return HdrFtr_Finish_New(new cHdrFtr(mOwner)); }

cVLT *cHdrFtr::HdrFtr_Col(int16_t aCol, bool aFooter) const {
  if (aCol < 0 || aCol > 2) return nullptr;
  return aFooter ? mFooterCols[aCol] : mHeaderCols[aCol];
}

int32_t cHdrFtr::HdrFtr_Num_Rows(int16_t aCol, bool aFooter) const {
  cVLT *t = HdrFtr_Col(aCol, aFooter);
  return t ? t->mNumLines : 0;
}

static const cStr *Text_At(cVLT *aTbl, int16_t aIndex) {
  cStr *s = nullptr;
  if (aTbl && aIndex > 0) aTbl->VLT_Get_Line(aIndex, &s);
  return s;
}

bool cHdrFtr::HdrFtr_Get_Item(int32_t aRow, int16_t aCol, bool aFooter, HdrFtrItem *aItem,
                              const cStr **aText) const {
  cVLT *t = HdrFtr_Col(aCol, aFooter);
  HdrFtrItem it;
  if (!t || !t->VLT_Get_Line(aRow, &it)) return false;
  if (aItem) *aItem = it;
  if (aText) *aText = Text_At(mTextTbl, it.Index);
  return true;
}

// Blank cells from the column's end up to the row before aRow.
static bool Fill_Blanks(cVLT *aTbl, int16_t aCol, int32_t aRow) {
  HdrFtrItem blank = HdrFtr_Make_Item(aCol, HFItem_Blank, nullptr);
  while (aTbl->mNumLines < aRow - 1)
    if (!aTbl->VLT_Insert_Line(aTbl->mNumLines + 1, &blank)) return false;
  return true;
}

bool cHdrFtr::HdrFtr_Get_Item_Or_Add(int32_t aRow, int16_t aCol, bool aFooter, HdrFtrItem *aItem) {
  cVLT *t = HdrFtr_Col(aCol, aFooter);
  if (!t || aRow < 1) return false;
  if (aRow > t->mNumLines) {
    HdrFtrItem blank = HdrFtr_Make_Item(aCol, HFItem_Blank, nullptr);
    if (!Fill_Blanks(t, aCol, aRow) || !t->VLT_Insert_Line(aRow, &blank)) return false;
  }
  return t->VLT_Get_Line(aRow, aItem);
}

bool cHdrFtr::HdrFtr_Insert_Item(HdrFtrItem aItem, int32_t aRow, bool aFooter, cStr *aText) {
  cVLT *t = HdrFtr_Col(aItem.Col, aFooter);
  if (!t || aRow < 1) {
    delete aText;
    return false;
  }
  aItem.Index = 0;
  if (aItem.Type != HFItem_Blank) {
    if (!aText) aText = new (std::nothrow) cStr;
    // An item names its text by a 16-bit line.
    if (!aText || mTextTbl->mNumLines >= INT16_MAX || !mTextTbl->VLT_Insert_Line(mTextTbl->mNumLines + 1, &aText)) {
      delete aText;
      return false;
    }
    aItem.Index = static_cast<int16_t>(mTextTbl->mNumLines);
  } else {
    delete aText;
  }
  return t->VLT_Insert_Line(aRow > t->mNumLines ? t->mNumLines + 1 : aRow, &aItem);
}

// A text that begins with "=" is a formula: the "=" and the blanks after it
// go, and so do any further "=" and blanks in front, so that a formula never
// begins with "=" and one written and read back stays as it is.
static void Take_Formula(HdrFtrItem *aItem, cStr *aText) {
  if (!aText || aText->mLen < 1 || aText->Str_Get_Char(0) != '=') return;
  int32_t n = 1;
  while (n < aText->mLen && (aText->Str_Get_Char(n) == ' ' || aText->Str_Get_Char(n) == '=')) ++n;
  aText->Str_Delete(0, n - 1);
  aItem->Type = HFItem_Var;
}

bool cHdrFtr::HdrFtr_Set_Item_At(HdrFtrItem aItem, int32_t aRow, bool aFooter, cStr *aText) {
  cVLT *t = HdrFtr_Col(aItem.Col, aFooter);
  if (!t || aRow < 1) {
    delete aText;
    return false;
  }
  if (aRow <= t->mNumLines) {
    HdrFtrItem old;
    t->VLT_Get_Line(aRow, &old);
    if (old.Index > 0) {
      cStr *s = const_cast<cStr *>(Text_At(mTextTbl, old.Index));
      delete s;
      cStr *none = nullptr;
      mTextTbl->VLT_Set_Line(old.Index, &none);
    }
    t->VLT_Delete_Line(aRow);
  }
  if (!Fill_Blanks(t, aItem.Col, aRow)) {
    delete aText;
    return false;
  }
  Take_Formula(&aItem, aText);
  return HdrFtr_Insert_Item(aItem, aRow, aFooter, aText);
}

void cHdrFtr::HdrFtr_Delete_Item(int32_t aRow, int16_t aCol, bool aFooter) {
  cVLT *t = HdrFtr_Col(aCol, aFooter);
  HdrFtrItem it;
  if (!t || !t->VLT_Get_Line(aRow, &it)) return;
  if (it.Index > 0) {
    delete const_cast<cStr *>(Text_At(mTextTbl, it.Index));
    cStr *none = nullptr;
    mTextTbl->VLT_Set_Line(it.Index, &none);
  }
  t->VLT_Delete_Line(aRow);
  HdrFtr_Trim_Column(aCol, aFooter);
}

void cHdrFtr::HdrFtr_Trim_Column(int16_t aCol, bool aFooter) {
  cVLT *t = HdrFtr_Col(aCol, aFooter);
  HdrFtrItem it;
  while (t && t->mNumLines > 0 && t->VLT_Get_Line(t->mNumLines, &it) && it.Type == HFItem_Blank)
    t->VLT_Delete_Line(t->mNumLines);
}

void cHdrFtr::HdrFtr_Trim_All() {
  for (int16_t c = 0; c < 3; ++c) {
    HdrFtr_Trim_Column(c, false);
    HdrFtr_Trim_Column(c, true);
  }
}

bool cHdrFtr::HdrFtr_Move_Item(int16_t aCol, int32_t aFrom, bool aFooter, int32_t aTo) {
  cVLT *t = HdrFtr_Col(aCol, aFooter);
  HdrFtrItem it;
  if (!t || aTo < 1 || !t->VLT_Get_Line(aFrom, &it)) return false;
  if (aTo > t->mNumLines && !Fill_Blanks(t, aCol, aTo)) return false;
  t->VLT_Delete_Line(aFrom);
  t->VLT_Insert_Line(aTo > t->mNumLines ? t->mNumLines + 1 : aTo, &it);
  HdrFtr_Trim_Column(aCol, aFooter);
  return true;
}

bool cHdrFtr::HdrFtr_Update_Item(int32_t aRow, bool aFooter, const HdrFtrItem &aItem) {
  cVLT *t = HdrFtr_Col(aItem.Col, aFooter);
  HdrFtrItem old;
  if (!t || !t->VLT_Get_Line(aRow, &old)) return false;
  HdrFtrItem it = aItem;
  it.Index = old.Index;   // the text stays with its row
  it.Type = old.Type == HFItem_Blank ? HFItem_Blank : (it.Type == HFItem_Blank ? old.Type : it.Type);
  t->VLT_Set_Line(aRow, &it);
  return true;
}

void cHdrFtr::HdrFtr_Get_Item_Text(int32_t aRow, int16_t aCol, bool aFooter, cStr *aOut) const {
  aOut->Str_Clear();
  HdrFtrItem it;
  const cStr *text = nullptr;
  if (!HdrFtr_Get_Item(aRow, aCol, aFooter, &it, &text) || it.Type == HFItem_Blank) return;
  if (it.Type == HFItem_Var) aOut->Str_Set_CStr("= ");
  if (text) aOut->Str_Append(text);
}

bool cHdrFtr::HdrFtr_Add_Var_Item(int32_t aRow, int16_t aCol, bool aFooter, int16_t aVar) {
  cStr name;
  int16_t list = HdrFtr_Get_VarList_ID();
  if (!list || !name.Str_Get_StrList_Item(6, list, aVar)) return false;
  cStr *f = new (std::nothrow) cStr("[");
  if (!f) return false;
  f->Str_Append(&name);
  f->Str_Append_CStr("]");
  HdrFtrItem it = HdrFtr_Make_Item(aCol, HFItem_Var, nullptr);
  return HdrFtr_Set_Item_At(it, aRow, aFooter, f);
}

bool cHdrFtr::HdrFtr_Is_Empty() const {
  for (int16_t c = 0; c < 6; ++c) {
    cVLT *t = HdrFtr_Col(c % 3, c >= 3);
    HdrFtrItem it;
    for (int32_t r = 1; t && r <= t->mNumLines; ++r)
      if (t->VLT_Get_Line(r, &it) && it.Type != HFItem_Blank) return false;
  }
  return true;
}

cSRptView *cHdrFtr::HdrFtr_Get_View() const { return mOwner ? mOwner->SRpt_Get_SRE(1) : nullptr; }

int16_t cHdrFtr::HdrFtr_Print_Page() const {
  cSRptView *v = HdrFtr_Get_View();
  return v ? v->SRptView_Get_PrintPage() : 0;
}

int16_t cHdrFtr::HdrFtr_Num_Print_Pages() const {
  cSRptView *v = HdrFtr_Get_View();
  return v ? v->SRptView_Get_NumPrintPages() : 0;
}

bool cHdrFtr::HdrFtr_Show_On_Page(int32_t aRow, int16_t aCol, bool aFooter, int16_t aPage) {
  if (aPage == 0) return true;
  HdrFtrItem it;
  if (!HdrFtr_Get_Item_Or_Add(aRow, aCol, aFooter, &it)) return true;
  switch (it.Option) {
    case HFOpt_First: return aPage == 1;
    case HFOpt_NotFirst: return aPage != 1;
    case HFOpt_Last: return aPage == HdrFtr_Num_Print_Pages();
    default: return true;
  }
}

bool cHdrFtr::HdrFtr_Eval_Item(cStr *aOut, const cStr *aFormula) {
  if (!mCalc) return false;
  CalcAtom atom;
  CalcAtom_Init(&atom, false);
  bool ok = mCalc->Calc_Set_Formula(aFormula) && mCalc->_Build_TokenTbl() == 0;
  if (ok) {
    mCalc->Calc_Reset_Eval();
    CalcRange rng{0, 0};
    ok = mCalc->Calc_Eval_Expr(&atom, &rng) && mCalc->Calc_Get_EvalErrCd() == 0 && CalcAtom_Get_Str(&atom, aOut);
  }
  if (!ok) aOut->Str_Set_CStr("#ERROR#");
  CalcAtom_Disp(&atom);
  return true;
}

// ---- page variables ----------------------------------------------------------------------------

int16_t cHdrFtrCalc::Calc_Bind_Var(const cStr *aName, int32_t aStart, int16_t aLen) {
  CalcToken tok = {Tok_Var, 0};
  if (!Calc_Add_Token(tok, aStart - 1, static_cast<int16_t>(aLen + 2))) return 0;
  cStr item;
  for (int16_t i = 1; i <= HdrFtr_Var_Count; ++i) {
    if (item.Str_Get_StrList_Item(6, HdrFtr_VarNames_ID, i) && item.Str_Cmp(aName) == 0 &&
        item.mLen == aName->mLen) {
      Calc_Set_TokenVal(&i, 2);
      return 0;
    }
  }
  int16_t list = mHdrFtr ? mHdrFtr->HdrFtr_Get_VarList_ID() : 0;
  for (int16_t k = 1; list && item.Str_Get_StrList_Item(6, list, k); ++k) {
    if (item.Str_Cmp(aName) == 0 && item.mLen == aName->mLen) {
      int16_t n = static_cast<int16_t>(k + HdrFtr_Var_Count);
      Calc_Set_TokenVal(&n, 2);
      return 0;
    }
  }
  return 0;
}

bool cHdrFtrCalc::Calc_Get_VarVal(const CalcToken &aTok, int32_t aTokNum, CalcAtom *aAtom) {
  int16_t var = 0;
  uint8_t *p = nullptr;
  int32_t len = 0;
  if (aTok.mType == Tok_Var && aTok.mKind == 0 && mValTbl &&
      mValTbl->BlkTbl_Get_Blk(aTokNum, false, nullptr, &p, &len) && len == 2)
    memcpy(&var, p, 2);
  uint8_t buf[HdrFtr_Var_MaxChars * 2];
  int32_t size = 0;
  int16_t type = 0;
  if (!var || !mHdrFtr || !mHdrFtr->HdrFtr_Get_Var_Value(var, buf, sizeof buf, &size, &type)) {
    CalcAtom_Set_Type(aAtom, 0);
    return false;
  }
  return CalcAtom_Set_Data(aAtom, type, buf, size);
}

static void Put_Text(const cStr &aText, uint8_t *aBuf, int32_t aCap, int32_t *aSize) {
  int32_t n = aText.mLen < aCap / 2 ? aText.mLen : aCap / 2;
  for (int32_t i = 0; i < n; ++i) {
    UniChar c = aText.Str_Get_Char(i);
    memcpy(aBuf + i * 2, &c, 2);
  }
  *aSize = n * 2;
}

bool cHdrFtr::HdrFtr_Get_Var_Value(int16_t aVar, uint8_t *aBuf, int32_t aCap, int32_t *aSize, int16_t *aType) {
  if (aVar < 1 || aVar > HdrFtr_Var_Count || aCap < 8) return false;
  cDB *db = mOwner ? mOwner->mDB : nullptr;
  cStr text;
  *aType = DTyp_Text;
  switch (aVar) {
    case HFVar_Date: case HFVar_Time: case HFVar_FileDate: case HFVar_FileTime: {
      DateTime now = DateTime_Get_Now();
      int32_t day = now.mDay;
      int16_t mins = now.mMins;
      if ((aVar == HFVar_FileDate || aVar == HFVar_FileTime) && db) db->DB_Get_CurDate(&day, &mins);
      bool date = aVar == HFVar_Date || aVar == HFVar_FileDate;
      *aType = date ? DTyp_Date : DTyp_Time;
      *aSize = date ? 4 : 2;
      if (date) memcpy(aBuf, &day, 4);
      else memcpy(aBuf, &mins, 2);
      return true;
    }
    case HFVar_RptName: if (mOwner) mOwner->DBRpt_Get_Name(&text); break;
    case HFVar_FileName: if (db) DB_Get_Title(db, &text); break;
    case HFVar_PageNum: text.Str_Append_Long(HdrFtr_Print_Page()); break;
    case HFVar_TotalPages: text.Str_Append_Long(HdrFtr_Num_Print_Pages()); break;
    case HFVar_FilePath:
      if (db && DB_Get_Pkg(db)) text.Str_Set_WStr(DB_Get_Pkg(db)->FilePkg_Path());
      break;
  }
  Put_Text(text, aBuf, aCap, aSize);
  return true;
}

// ---- fonts ---------------------------------------------------------------------------------------

void cHdrFtr::HdrFtr_Convert_Fonts(int16_t aMode, bool aCountUses) {
  FontMap *map = mOwner ? mOwner->mFontMap : nullptr;
  if (!map) return;
  for (int16_t c = 0; c < 6; ++c) {
    cVLT *t = HdrFtr_Col(c % 3, c >= 3);
    for (int32_t r = 1; t && r <= t->mNumLines; ++r) {
      HdrFtrItem it;
      t->VLT_Get_Line(r, &it);
      int16_t f = it.mTInfo.TFont;
      if (aMode == 1) {
        it.mTInfo.TFont = map->FontMap_Get_FontID(f);
        if (aCountUses) map->FontMap_Release(f);
      } else {
        int16_t idx = map->FontMap_Get_Index(f, false);
        if (aCountUses) idx = map->FontMap_Add_Ref(idx, f);
        it.mTInfo.TFont = idx;
      }
      t->VLT_Set_Line(r, &it);
    }
  }
}

// ---- stream ----------------------------------------------------------------------------------------

ErrCd cHdrFtr::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_Short(HdrFtr_Version);
  if (!err) err = aBuf->RWBf_Put_UChar(mShowHeader);
  if (!err) err = aBuf->RWBf_Put_UChar(mShowFooter);
  if (!err) err = aBuf->RWBf_Put_Short(mHeaderDist);
  if (!err) err = aBuf->RWBf_Put_Short(mFooterDist);
  // An item's text flag is the line its text gets when read back: the texts
  // numbered in the order written. The lines they hold here may be in
  // another order or have gaps (deleted texts, items stored in a column
  // other than their own), which reading would number anew and so write
  // differently.
  int16_t texts = 0;
  for (int c = 0; !err && c < 6; ++c) {
    cVLT *t = HdrFtr_Col(static_cast<int16_t>(c % 3), c >= 3);
    err = t ? aBuf->RWBf_Put_Long(t->mNumLines) : ErrStream;
    for (int32_t r = 1; !err && r <= t->mNumLines; ++r) {
      HdrFtrItem it;
      t->VLT_Get_Line(r, &it);
      const cStr *text = Text_At(mTextTbl, it.Index);
      err = aBuf->RWBf_Put_Short(it.Col);
      if (!err) err = aBuf->RWBf_Put_Short(it.Type);
      if (!err) err = aBuf->RWBf_Put_Short(it.Option);
      if (!err) err = TInfo_Put_RWBf(aBuf, it.mTInfo);
      if (!err) err = aBuf->RWBf_Put_Short(it.Index ? ++texts : int16_t(0));
      if (!err && it.Index) {
        cStr empty;
        err = (text ? text : &empty)->Str_PutTo_RWBf(aBuf);
      }
    }
  }
  return mErr = err;
}

ErrCd cHdrFtr::Get_Column(cRWBf *aBuf, int16_t aVersion, bool aFooter) {
  int32_t n = 0;
  ErrCd err = aBuf->RWBf_Get_Long(&n);
  if (err) return err;
  // Every version's item takes at least Item_Min_Bytes.
  if (n < 0 || n > aBuf->RWBf_Bytes_Left() / Item_Min_Bytes) return ErrStream;
  for (int32_t r = 1; r <= n; ++r) {
    HdrFtrItem it{};
    int16_t skip = 0, flag = 0;
    err = aBuf->RWBf_Get_Short(&it.Col);
    if (!err && aVersion <= 2) err = aBuf->RWBf_Get_Short(&skip);
    if (!err) err = aBuf->RWBf_Get_Short(&it.Type);
    if (!err && aVersion > 2) err = aBuf->RWBf_Get_Short(&it.Option);
    if (!err) err = TInfo_Get_RWBf(aBuf, &it.mTInfo);
    if (!err) err = aBuf->RWBf_Get_Short(&flag);
    if (err) return err;
    if (it.Col < 0 || it.Col > 2 || it.Type < HFItem_Static || it.Type > HFItem_Var) return ErrStream;
    cStr *text = nullptr;
    if (flag) {
      text = new (std::nothrow) cStr;
      if (!text) return ErrStream;
      err = aVersion <= 4 ? text->Str_GetFrom_CBlock(aBuf) : text->Str_GetFrom_RWBf(aBuf);
      if (err) {
        delete text;
        return ErrStream;
      }
    }
    // Each item goes to the table of its own column, at its row.
    if (!HdrFtr_Set_Item_At(it, r, aFooter, text)) return ErrStream;
  }
  return 0;
}

ErrCd cHdrFtr::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  // The object readers hand over storage that was constructed but never
  // finished (the report's own, or the factory's by tag): it gets its
  // calculation and tables first, so a read one evaluates and draws.
  if (!mTextTbl) {
    Obj_Init();
    if (mErr) return mErr;
  }
  cObj::Obj_GetFlds_RWBf(aBuf);
  int16_t version = 0;
  ErrCd err = aBuf->RWBf_Get_Short(&version);
  if (err) return mErr = err;
  if (version < 2) return mErr = 0;
  // Read into a fresh object, so a refused read changes nothing here.
  cHdrFtr *tmp = HdrFtr_Finish_New(new cHdrFtr(mOwner));
  if (!tmp) return mErr = ErrStream;
  err = aBuf->RWBf_Get_UChar(&tmp->mShowHeader);
  if (!err) err = aBuf->RWBf_Get_UChar(&tmp->mShowFooter);
  if (!err) err = aBuf->RWBf_Get_Short(&tmp->mHeaderDist);
  if (!err) err = aBuf->RWBf_Get_Short(&tmp->mFooterDist);
  for (int c = 0; !err && c < 6; ++c) err = tmp->Get_Column(aBuf, version, c >= 3);
  if (!err) {
    std::swap(mShowHeader, tmp->mShowHeader);
    std::swap(mShowFooter, tmp->mShowFooter);
    std::swap(mHeaderDist, tmp->mHeaderDist);
    std::swap(mFooterDist, tmp->mFooterDist);
    std::swap(mTextTbl, tmp->mTextTbl);
    for (int i = 0; i < 3; ++i) {
      std::swap(mHeaderCols[i], tmp->mHeaderCols[i]);
      std::swap(mFooterCols[i], tmp->mFooterCols[i]);
    }
  }
  Disp_Obj(tmp);
  return mErr = err;
}

cHdrFtr *cHdrFtr::HdrFtr_Clone() {
  cMemRWBf *buf = MemRWBf_Make(512, true);
  if (!buf) return nullptr;
  cHdrFtr *copy = nullptr;
  if (Obj_PutFlds_RWBf(buf) == 0) {
    buf->mEnd = buf->mPos;
    buf->mPos = 0;
    copy = HdrFtr_New_Empty();
    int32_t n = 0;
    Disp_Hdl(buf->RWBf_Get_Block(&n));
    if (copy && copy->Obj_GetFlds_RWBf(buf) != 0) {
      Disp_Obj(copy);
      copy = nullptr;
    }
  }
  Disp_Obj(buf);
  return copy;
}

// ---- geometry and drawing --------------------------------------------------------------------------

int16_t cHdrFtr::HdrFtr_Get_Row_Height(int32_t aRow, int16_t aCol, bool aFooter) {
  HdrFtrItem it;
  if (!HdrFtr_Get_Item_Or_Add(aRow, aCol, aFooter, &it)) return 0;
  EInfo e = EInfo_Make(it.mTInfo, 0, 0, 0, 0, false, false, Measure());
  return static_cast<int16_t>(EInfo_Lines_Height(e, 1));
}

int16_t cHdrFtr::Col_Height(int16_t aCol, bool aFooter) {
  int32_t h = 0;
  for (int32_t r = 1; r <= HdrFtr_Num_Rows(aCol, aFooter); ++r) h += HdrFtr_Get_Row_Height(r, aCol, aFooter);
  return static_cast<int16_t>(h > 0x7FFF ? 0x7FFF : h);
}

int16_t cHdrFtr::HdrFtr_Get_Header_Height() {
  int16_t h = 0;
  for (int16_t c = 0; c < 3; ++c) h = std::max(h, Col_Height(c, false));
  return h;
}

int16_t cHdrFtr::HdrFtr_Get_Footer_Height() {
  int16_t h = 0;
  for (int16_t c = 0; c < 3; ++c) h = std::max(h, Col_Height(c, true));
  return h;
}

void cHdrFtr::HdrFtr_Get_Area(const Rect &aPaper, const Rect &aUsable, const Rect &aContent, Rect *aArea) const {
  bool emptyUse = aUsable.right <= aUsable.left || aUsable.bottom <= aUsable.top;
  const Rect &use = emptyUse ? aPaper : aUsable;
  int16_t res = wScreenPPI;
  Rect r = aPaper;
  r.top = static_cast<int16_t>(r.top + mHeaderDist * res / 100);
  r.bottom = static_cast<int16_t>(r.bottom - mFooterDist * res / 100);
  r.top = std::max(r.top, use.top);
  r.bottom = std::min(r.bottom, use.bottom);
  r.left = aContent.left;
  r.right = aContent.right;
  *aArea = r;
}

void cHdrFtr::HdrFtr_Draw(const Rect &aPaper, const Rect &aUsable, const Rect &aContent) {
  Rect area;
  HdrFtr_Get_Area(aPaper, aUsable, aContent, &area);
  mFramed = 0;
  if (mShowHeader) {
    Rect b = area;
    b.bottom = static_cast<int16_t>(area.top + HdrFtr_Get_Header_Height());
    HdrFtr_Draw_Rows(b, false);
  }
  if (mShowFooter) {
    Rect b = area;
    b.top = static_cast<int16_t>(area.bottom - HdrFtr_Get_Footer_Height());
    HdrFtr_Draw_Rows(b, true);
  }
}

void cHdrFtr::HdrFtr_Draw_Rows(const Rect &aBlock, bool aFooter) {
  mDrawRect = aBlock;
  int16_t page = HdrFtr_Print_Page();
  for (int16_t c = 0; c < 3; ++c) {
    int32_t y = aBlock.top, prev = 0;
    for (int32_t r = 1; r <= HdrFtr_Num_Rows(c, aFooter); ++r) {
      HdrFtrItem it;
      const cStr *text = nullptr;
      if (!HdrFtr_Get_Item(r, c, aFooter, &it, &text) || !HdrFtr_Show_On_Page(r, c, aFooter, page)) continue;
      y += prev;
      cStr shown;
      if (it.Type == HFItem_Static && text) shown.Str_Set(text);
      else if (it.Type == HFItem_Var && text) HdrFtr_Eval_Item(&shown, text);
      if (it.Type != HFItem_Blank) {
        Rect dest{aBlock.left, static_cast<int16_t>(y), aBlock.right, aBlock.bottom};
        EInfo e = EInfo_Make(it.mTInfo, 0, 0, 0, 0, false, false, Measure());
        TE_Draw_Text(it.mTInfo, e, dest, dest, &shown, false);
      }
      prev = HdrFtr_Get_Row_Height(r, c, aFooter);
    }
  }
}

Hdl HdrFtr_To_Scrap(cHdrFtr *aHdrFtr, int32_t *aSize) {
  *aSize = 0;
  cMemRWBf *buf = MemRWBf_Make(512, true);
  if (!buf) return nullptr;
  Hdl out = nullptr;
  if (aHdrFtr->Obj_PutTo_RWBf(buf) == 0 && (out = Hdl_New(buf->mPos)) != nullptr) {
    memcpy(out, buf->mData, static_cast<size_t>(buf->mPos));
    *aSize = buf->mPos;
  }
  Disp_Obj(buf);
  return out;
}

cHdrFtr *HdrFtr_From_Scrap(cHdrFtr *aModel, const void *aData, int32_t aSize) {
  cMemRWBf *buf = MemRWBf_Make_Reader(aData, aSize);
  cHdrFtr *h = buf ? (aModel ? aModel->HdrFtr_New_Empty() : HdrFtr_Finish_New(new cHdrFtr)) : nullptr;
  int32_t n = 0;
  Hdl tag = h ? buf->RWBf_Get_Block(&n) : nullptr;
  bool ok = tag && n == 2 && Bytes_Get_U16(tag, Byte_Little) == uint16_t(HdrFtr_Type) && h->Obj_GetFlds_RWBf(buf) == 0;
  Disp_Hdl(tag);
  Disp_Obj(buf);
  if (!ok) {
    Disp_Obj(h);
    return nullptr;
  }
  return h;
}
