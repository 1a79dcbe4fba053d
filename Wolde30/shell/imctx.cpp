// The context menus' items and the report view's choice of menu.
#include "imctx.h"

#include "imbarhit.h"
#include "srehit.h"

namespace {

enum : int16_t {
  kImctxCut = 516, kImctxCopy = 517, kImctxDelete = 520, kInsert = 521, kDate = 522, kTime = 523,
  kDefFlds = 507, kImctxFldSetup = 508, kPageOpts = 510, kImctxPageSetup = 511, kImctxClose = 503, kImctxPrint = 513,
  kOrganize = 535, kNewRec = 746, kEditRec = 747, kDupRec = 748, kDelRec = 749, kImctxWaiting = 754,
  kImctxExportPict = 771, kHideSel = 772, kHideUnsel = 773, kFilterSel = 774, kFilterExcl = 775,
  kSortUp = 776, kSortDown = 777,
};

constexpr IMCtxItem kNone{IMCtxAct_None, 0};
constexpr IMCtxItem Cmd(int16_t aCmd) { return {IMCtxAct_Cmd, aCmd}; }
constexpr IMCtxItem Act(IMCtxAct aAct, int16_t aArg = 0) { return {aAct, aArg}; }

constexpr IMCtxItem kImctxTextAttr = Act(IMCtxAct_TextAttr, 0);
constexpr IMCtxItem kImctxPaste = Act(IMCtxAct_Paste);
constexpr IMCtxItem kCalendar = Act(IMCtxAct_Calendar);
constexpr IMCtxItem kDone = Act(IMCtxAct_Done);

struct Menu {
  int16_t mID;
  int16_t mCount;
  const IMCtxItem *mItems;
};

constexpr IMCtxItem kRpt[] = {Act(IMCtxAct_RptSetup), kNone, kImctxTextAttr, Act(IMCtxAct_HdrFtr), kNone, Cmd(kOrganize)};
constexpr IMCtxItem kHdgSort[] = {Cmd(kSortUp), Cmd(kSortDown), kNone, Act(IMCtxAct_RptSetup), Act(IMCtxAct_Hide), kNone,
                                  Act(IMCtxAct_RptSetup), kImctxTextAttr, kNone, Cmd(kImctxFldSetup), Cmd(kDefFlds)};
// A calculated column's Define Fields opens its formula.
constexpr IMCtxItem kHdgCalc[] = {Cmd(kSortUp), Cmd(kSortDown), kNone, Act(IMCtxAct_RptSetup), Act(IMCtxAct_Hide), kNone,
                                  Act(IMCtxAct_RptSetup), kImctxTextAttr, kNone, Cmd(kImctxFldSetup), Act(IMCtxAct_DefineCalc)};
constexpr IMCtxItem kGraph[] = {Act(IMCtxAct_RptGraph), Act(IMCtxAct_RptSetup), Act(IMCtxAct_TextAttr, 5), kNone,
                                Cmd(kOrganize)};
constexpr IMCtxItem kBar[] = {Act(IMCtxAct_SetupBar), Act(IMCtxAct_RptGraph)};
constexpr IMCtxItem kScale[] = {Act(IMCtxAct_RptGraph), kImctxTextAttr};
constexpr IMCtxItem kColSum[] = {Act(IMCtxAct_RptSetup), kImctxTextAttr};
constexpr IMCtxItem kCell[] = {Cmd(kImctxCut), Cmd(kImctxCopy), kImctxPaste, Cmd(kImctxDelete), kNone, Act(IMCtxAct_DeleteLine), kNone,
                               Cmd(kFilterSel), Cmd(kFilterExcl), kNone, Cmd(kEditRec), kImctxTextAttr, kNone,
                               Cmd(kDate), Cmd(kTime), kCalendar};
constexpr IMCtxItem kRow[] = {Cmd(kNewRec), Cmd(kEditRec), Cmd(kDupRec), Cmd(kDelRec), kNone, Cmd(kInsert), kNone,
                              Cmd(kImctxWaiting), kNone, Cmd(kHideSel), Cmd(kHideUnsel), kNone, kImctxTextAttr};
constexpr IMCtxItem kRowGen[] = {Cmd(kNewRec), Cmd(kEditRec), Cmd(kDupRec), Cmd(kDelRec), kNone, kImctxTextAttr};
constexpr IMCtxItem kFormFld[] = {Act(IMCtxAct_EditField), kNone, Cmd(kImctxFldSetup), Cmd(kDefFlds)};
constexpr IMCtxItem kFormText[] = {Cmd(kImctxCut), Cmd(kImctxCopy), kImctxPaste, Cmd(kImctxDelete), kNone, Cmd(kImctxFldSetup),
                                   Cmd(kDefFlds), kNone, Cmd(kDate), Cmd(kTime), kCalendar};
constexpr IMCtxItem kWhatsThis[] = {Act(IMCtxAct_Help, 36)};
constexpr IMCtxItem kImctxPreview[] = {Cmd(kImctxPrint), Cmd(kImctxExportPict), kNone, Cmd(kPageOpts), Cmd(kImctxPageSetup), kNone,
                                  Act(IMCtxAct_HdrFtr), kNone, Act(IMCtxAct_Zoom, 1), Act(IMCtxAct_Zoom, 3), kNone,
                                  Cmd(kImctxClose)};
constexpr IMCtxItem kListForm[] = {Cmd(kImctxCut), Cmd(kImctxCopy), kImctxPaste, Cmd(kImctxDelete), kNone, Act(IMCtxAct_ListSort, 1),
                                   Act(IMCtxAct_ListSort, 2), kNone, Cmd(kDate), Cmd(kTime), kCalendar, kNone, kDone};
constexpr IMCtxItem kSpclForm[] = {Cmd(kImctxCut), Cmd(kImctxCopy), kImctxPaste, Cmd(kImctxDelete), kNone, Cmd(kDate), Cmd(kTime),
                                   kCalendar, kNone, kDone};
constexpr IMCtxItem kListDlg[] = {Cmd(kImctxCut), Cmd(kImctxCopy), kImctxPaste, Cmd(kImctxDelete), kNone, kDone};
constexpr IMCtxItem kDocView[] = {Act(IMCtxAct_DocHelp)};
constexpr IMCtxItem kLink[] = {Act(IMCtxAct_LinkLaunch), Act(IMCtxAct_LinkEdit), kNone, Act(IMCtxAct_LinkCopy),
                               Act(IMCtxAct_LinkShortcut)};

template <int N>
constexpr Menu M(int16_t aID, const IMCtxItem (&aItems)[N]) {
  return {aID, int16_t(N), aItems};
}

constexpr Menu kMenus[] = {
    M(IMCtx_Rpt, kRpt),           M(IMCtx_GenTab, kRpt),         M(IMCtx_ColHdg, kHdgSort),
    M(IMCtx_ColHdg_Calc, kHdgCalc), M(IMCtx_Graph, kGraph),      M(IMCtx_Bar, kBar),
    M(IMCtx_BarTab, kBar),        M(IMCtx_Scale, kScale),        M(IMCtx_ColSum, kColSum),
    M(IMCtx_Cell, kCell),         M(IMCtx_Row, kRow),            M(IMCtx_Row_Gen, kRowGen),
    M(IMCtx_FormFld, kFormFld),   M(IMCtx_FormText, kFormText),  M(IMCtx_WhatsThis, kWhatsThis),
    M(IMCtx_Preview, kImctxPreview),   M(IMCtx_ListForm, kListForm),  M(IMCtx_SpclForm, kSpclForm),
    M(IMCtx_ListDlg, kListDlg),   M(IMCtx_DocView, kDocView),    M(IMCtx_HyperLink, kLink),
};

}  // namespace

IMCtxItem IMCtx_Item(int16_t aMenu, int16_t aItem) {
  // The headings without sort items are the sorting ones shifted by three.
  if (aMenu == IMCtx_ColHdg_NoSort) return aItem < 1 ? kNone : IMCtx_Item(IMCtx_ColHdg, int16_t(aItem + 3));
  if (aMenu == IMCtx_ColHdg_Calc_NoSort) return aItem < 1 ? kNone : IMCtx_Item(IMCtx_ColHdg_Calc, int16_t(aItem + 3));
  for (const Menu &m : kMenus)
    if (m.mID == aMenu) return aItem >= 1 && aItem <= m.mCount ? m.mItems[aItem - 1] : kNone;
  return kNone;
}

int16_t IMCtx_ColHdg_Menu(bool aGenOff, bool aCalcFld) {
  if (aGenOff) return aCalcFld ? IMCtx_ColHdg_Calc : IMCtx_ColHdg;
  return aCalcFld ? IMCtx_ColHdg_Calc_NoSort : IMCtx_ColHdg_NoSort;
}

int16_t IMCtx_Row_Menu(bool aGenOff) { return aGenOff ? IMCtx_Row : IMCtx_Row_Gen; }

int16_t IMCtx_SRE_Menu(const IMCtxSpot &aSpot, const char **aTrace) {
  if (aTrace) *aTrace = nullptr;
  if (aSpot.mOnSummary) return IMCtx_ColSum;
  if (aSpot.mOnActnHdg) {
    if (aTrace) *aTrace = "Action Heading";
    return 0;
  }
  if (aSpot.mOnActnCell) return IMCtx_Row_Menu(aSpot.mGenOff);
  if (aSpot.mInHeader) return IMCtx_Rpt;
  switch (aSpot.mHitKind) {
    case 0:
      if (aSpot.mInContent) return IMCtx_Rpt;
      if (aTrace) *aTrace = "Context analyze blew (from cIMSRE)";
      return 0;
    case Hit_TopScaleLine: case Hit_BotScaleLine: return IMCtx_Scale;
    case Hit_Col_Title: return IMCtx_ColHdg_Menu(aSpot.mGenOff, aSpot.mCalcFld);
    // The chart answers the bars' own kind wherever they react (the
    // Generator off), the plain chart kind elsewhere: both are the chart.
    case Hit_SchdlLines: case Hit_Bar: return aSpot.mOnBar ? IMCtx_Bar : IMCtx_Graph;
    case Hit_Cell: return IMCtx_Row_Menu(aSpot.mGenOff);
    case Hit_Text_Cell: return IMCtx_Cell;
    case Hit_Hot_Cell: return aSpot.mLinkFld ? IMCtx_HyperLink : 0;
    default: return 0;
  }
}
