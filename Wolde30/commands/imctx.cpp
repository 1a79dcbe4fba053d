// The context menus' items and the report view's choice of menu.
#include "imctx.h"

#include "menucmds.h"

namespace {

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

constexpr IMCtxItem kRpt[] = {Act(IMCtxAct_RptSetup), kNone, kImctxTextAttr, Act(IMCtxAct_HdrFtr), kNone,
                              Cmd(MenuCmd_Report_Organize)};
constexpr IMCtxItem kHdgSort[] = {Cmd(MenuCmd_Data_SortUp), Cmd(MenuCmd_Data_SortDown), kNone, Act(IMCtxAct_RptSetup),
                                  Act(IMCtxAct_Hide), kNone, Act(IMCtxAct_RptSetup), kImctxTextAttr, kNone,
                                  Cmd(MenuCmd_File_FieldSetup), Cmd(MenuCmd_File_DefineFields)};
// A calculated column's Define Fields opens its formula.
constexpr IMCtxItem kHdgCalc[] = {Cmd(MenuCmd_Data_SortUp), Cmd(MenuCmd_Data_SortDown), kNone, Act(IMCtxAct_RptSetup),
                                  Act(IMCtxAct_Hide), kNone, Act(IMCtxAct_RptSetup), kImctxTextAttr, kNone,
                                  Cmd(MenuCmd_File_FieldSetup), Act(IMCtxAct_DefineCalc)};
constexpr IMCtxItem kGraph[] = {Act(IMCtxAct_RptGraph), Act(IMCtxAct_RptSetup), Act(IMCtxAct_TextAttr, 5), kNone,
                                Cmd(MenuCmd_Report_Organize)};
constexpr IMCtxItem kBar[] = {Act(IMCtxAct_SetupBar), Act(IMCtxAct_RptGraph)};
constexpr IMCtxItem kScale[] = {Act(IMCtxAct_RptGraph), kImctxTextAttr};
constexpr IMCtxItem kColSum[] = {Act(IMCtxAct_RptSetup), kImctxTextAttr};
constexpr IMCtxItem kCell[] = {Cmd(MenuCmd_Edit_Cut), Cmd(MenuCmd_Edit_Copy), kImctxPaste, Cmd(MenuCmd_Edit_Delete),
                               kNone, Act(IMCtxAct_DeleteLine), kNone, Cmd(MenuCmd_Data_FilterSel),
                               Cmd(MenuCmd_Data_FilterExcl), kNone, Cmd(MenuCmd_Record_Edit), kImctxTextAttr, kNone,
                               Cmd(MenuCmd_Edit_PasteDate), Cmd(MenuCmd_Edit_PasteTime), kCalendar};
constexpr IMCtxItem kRow[] = {Cmd(MenuCmd_Record_New), Cmd(MenuCmd_Record_Edit), Cmd(MenuCmd_Record_Duplicate),
                              Cmd(MenuCmd_Record_Delete), kNone, Cmd(MenuCmd_Edit_Insert), kNone,
                              Cmd(MenuCmd_Tools_Waiting), kNone, Cmd(MenuCmd_Data_HideSel), Cmd(MenuCmd_Data_HideUnsel),
                              kNone, kImctxTextAttr};
constexpr IMCtxItem kRowGen[] = {Cmd(MenuCmd_Record_New), Cmd(MenuCmd_Record_Edit), Cmd(MenuCmd_Record_Duplicate),
                                 Cmd(MenuCmd_Record_Delete), kNone, kImctxTextAttr};
constexpr IMCtxItem kFormFld[] = {Act(IMCtxAct_EditField), kNone, Cmd(MenuCmd_File_FieldSetup),
                                  Cmd(MenuCmd_File_DefineFields)};
constexpr IMCtxItem kFormText[] = {Cmd(MenuCmd_Edit_Cut), Cmd(MenuCmd_Edit_Copy), kImctxPaste, Cmd(MenuCmd_Edit_Delete),
                                   kNone, Cmd(MenuCmd_File_FieldSetup), Cmd(MenuCmd_File_DefineFields), kNone,
                                   Cmd(MenuCmd_Edit_PasteDate), Cmd(MenuCmd_Edit_PasteTime), kCalendar};
constexpr IMCtxItem kWhatsThis[] = {Act(IMCtxAct_Help, 36)};
constexpr IMCtxItem kImctxPreview[] = {Cmd(MenuCmd_File_Print), Cmd(MenuCmd_Export_Picture), kNone,
                                       Cmd(MenuCmd_File_PageOptions), Cmd(MenuCmd_File_PageSetup), kNone,
                                       Act(IMCtxAct_HdrFtr), kNone, Act(IMCtxAct_Zoom, 1), Act(IMCtxAct_Zoom, 3), kNone,
                                       Cmd(MenuCmd_File_Close)};
constexpr IMCtxItem kListForm[] = {Cmd(MenuCmd_Edit_Cut), Cmd(MenuCmd_Edit_Copy), kImctxPaste, Cmd(MenuCmd_Edit_Delete),
                                   kNone, Act(IMCtxAct_ListSort, 1), Act(IMCtxAct_ListSort, 2), kNone,
                                   Cmd(MenuCmd_Edit_PasteDate), Cmd(MenuCmd_Edit_PasteTime), kCalendar, kNone, kDone};
constexpr IMCtxItem kSpclForm[] = {Cmd(MenuCmd_Edit_Cut), Cmd(MenuCmd_Edit_Copy), kImctxPaste, Cmd(MenuCmd_Edit_Delete),
                                   kNone, Cmd(MenuCmd_Edit_PasteDate), Cmd(MenuCmd_Edit_PasteTime), kCalendar, kNone,
                                   kDone};
constexpr IMCtxItem kListDlg[] = {Cmd(MenuCmd_Edit_Cut), Cmd(MenuCmd_Edit_Copy), kImctxPaste, Cmd(MenuCmd_Edit_Delete),
                                  kNone, kDone};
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
