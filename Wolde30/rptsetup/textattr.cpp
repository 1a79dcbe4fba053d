// Text Attributes' areas, their shown styles and applying them; see
// textattr.h.
#include "textattr.h"

#include "colsum.h"
#include "fontmap.h"
#include "imsrpt.h"
#include "imsrptgen.h"
#include "scaleln.h"

namespace {

TStyle Dflt_Style() { return RptStl_Make(0, 9, 0, -1, 0, 0); }

// The first label style of a table of scale tables (the current one first).
bool First_Scale_Style(cSRpt *aRpt, bool aTop, TStyle *aOut) {
  cScaleLineTbl *t = aTop ? aRpt->SRpt_Get_TopLineTbl() : aRpt->SRpt_Get_BotLineTbl();
  if (!t || !t->Lines || t->Lines->mNumLines < 1) return false;
  ScaleLine l;
  t->Lines->VLT_Get_Line(1, &l);
  *aOut = l.LabelTInfo;
  return true;
}

// The change's font is the system's; the map gives the report's index for
// it and counts the use.
struct Applier {
  TInfo mChange;
  FontMap *mMap;
  bool mAny = false;
  void Apply(TStyle *aTarget) {
    TInfo t = TInfo_From_Stored(*aTarget);
    bool changed = TInfo_Apply_Change(mChange, &t, mMap);
    if (changed) *aTarget = TInfo_To_Stored(t);
    mAny = mAny || changed;
  }
  void Scales(cObjVLT *aTbl) {
    for (int32_t s = 1; aTbl && s <= aTbl->mNumLines; ++s) {
      auto *t = static_cast<cScaleLineTbl *>(aTbl->ObjVLT_Get_Obj(s));
      for (int32_t i = 1; t && t->Lines && i <= t->Lines->mNumLines; ++i) {
        ScaleLine l;
        t->Lines->VLT_Get_Line(i, &l);
        Apply(&l.LabelTInfo);
        t->Lines->VLT_Set_Line(i, &l);
      }
    }
  }
};

// A summary without a style of its own is drawn in its column's value
// style: the change starts from that one (taking a use of its font), so the
// alignment, vertical alignment and leading it keeps are the column's, and a
// result equal to the column's style goes back to following the column.
void Apply_Sum(Applier &aApp, cSRpt *aRpt, uint16_t aColID) {
  cColSum *sums = aRpt->ColSum;
  ColSumBlk blk;
  if (!sums || !sums->ColSum_Get_Blk(aColID, false, &blk)) return;
  FontMap *map = aApp.mMap;
  const bool own = !RptStl_Equal(blk.SumTInfo, RptStl_Unset());
  const TStyle from = own ? blk.SumTInfo : sums->ColSum_Get_TInfo(aColID);
  if (!own && map && from.mFont) map->FontMap_Add_Ref(from.mFont, map->FontMap_Get_FontID(from.mFont));
  TStyle s = from;
  const bool any = aApp.mAny;
  aApp.mAny = false;
  aApp.Apply(&s);
  const bool changed = aApp.mAny;
  aApp.mAny = any || changed;
  if (!changed) {
    if (!own && map && from.mFont) map->FontMap_Release(from.mFont);
    return;
  }
  const int32_t pos = aRpt->SRpt_Get_ColPos(aColID);
  if (pos > 0 && RptStl_Equal(s, aRpt->SRpt_Get_Col_DataTInfo(pos))) {
    if (map && s.mFont) map->FontMap_Release(s.mFont);
    blk.SumTInfo = RptStl_Unset();
  } else {
    blk.SumTInfo = s;
  }
  sums->ColSum_Put_Blk(aColID, blk);
}

// The data's text decides how high a line must be: the default height and
// the lines' total follow a new size at once, measured in the report's
// window, and with the Generator on so does every line's own height. A
// report no window shows stays marked for the window that shows it next.
void Data_Hths_Follow(cIMSRpt *aRpt) {
  cIMRptView *view = IMSRpt_Get_Open_SRE(aRpt);
  if (view) IMSRpt_Leave_SREs(aRpt, 0);
  IMSRpt_Calc_Dflt_LineHth(aRpt, view);
  aRpt->SRpt_Recount_TotHth(false);
  if (!view) aRpt->GenFlags |= NeedsGen;
  else if (!(aRpt->GenFlags & GenOff)) IMSRpt_Gen_LineHths(aRpt, view);
}

}  // namespace

int16_t TextAttr_Area_Of_SelType(int16_t aSelType) {
  switch (aSelType) {
    case 3: return TextArea_TopScales;
    case 4: return TextArea_BotScales;
    case 5: case 6: case 7: return TextArea_Data;
    case 8: return TextArea_BarLbls;
    case 13: return TextArea_Sums;
    default: return TextArea_Hdgs;
  }
}

void cTextAttr::TextAttr_Fill(cIMSRpt *aRpt, int16_t aArea) {
  TStyle s[7];
  for (TStyle &t : s) t = Dflt_Style();
  ColRec *first = aRpt->SRpt_Get_Col(1);
  if (first) s[TextArea_Hdgs] = first->HdgTInfo, s[TextArea_Data] = first->DataTInfo;
  for (int32_t pos = 1; aRpt->ColSum && pos <= aRpt->SRpt_Num_DisCols(); ++pos) {
    uint16_t id = aRpt->SRpt_Get_ColID(pos);
    if (!aRpt->ColSum->ColSum_Has_Entry(id)) continue;
    s[TextArea_Sums] = aRpt->ColSum->ColSum_Get_TInfo(id);
    break;
  }
  First_Scale_Style(aRpt, true, &s[TextArea_TopScales]);
  s[TextArea_BarLbls] = aRpt->BarLblTInfo;
  First_Scale_Style(aRpt, false, &s[TextArea_BotScales]);
  for (int k = 1; k <= 6; ++k) {
    mStyles[k] = mShown[k] = TInfo_From_Stored(s[k]);
    if (aRpt->mFontMap) mStyles[k].TFont = mShown[k].TFont = aRpt->mFontMap->FontMap_Get_FontID(s[k].mFont);
  }
  mCurLine = aArea >= 1 && aArea <= 6 ? aArea : int16_t(TextArea_Hdgs);
}

bool cTextAttr::TextAttr_Apply(cIMSRpt *aRpt) {
  bool any = false, sums = false;
  mDataChanged = false;
  for (int16_t area = 1; area <= 6; ++area) {
    if (TInfo_Is_Equal(mStyles[area], mShown[area])) continue;
    Applier a{mStyles[area], aRpt->mFontMap};
    a.mChange.TVAlign = TIKeep_VAlign;
    a.mChange.TAlignment = TIKeep_Align;
    a.mChange.TLeading = TIKeep_Leading;
    for (int32_t pos = 1; pos <= aRpt->SRpt_Num_DisCols() && area <= TextArea_Sums; ++pos) {
      ColRec *c = aRpt->SRpt_Get_Col(pos);
      if (area == TextArea_Hdgs) a.Apply(&c->HdgTInfo);
      if (area == TextArea_Data) a.Apply(&c->DataTInfo);
      uint16_t id = aRpt->SRpt_Get_ColID(pos);
      if (area == TextArea_Sums) Apply_Sum(a, aRpt, id);
    }
    if (area == TextArea_TopScales) a.Scales(aRpt->ScaleTbl);
    if (area == TextArea_BotScales) a.Scales(aRpt->BotScaleTbl);
    if (area == TextArea_BarLbls) a.Apply(&aRpt->BarLblTInfo);
    if (area == TextArea_Data && a.mAny) mDataChanged = true;
    if (area == TextArea_Sums && a.mAny) sums = true;
    any = any || a.mAny;
    mShown[area] = mStyles[area];
  }
  if (any) {
    aRpt->SRpt_Set_Changed();
    // The band under the lines is as high as the summaries' text needs,
    // and the bottom scale's lines are fitted to it.
    if (sums) {
      if (cIMRptView *view = IMSRpt_Get_Open_SRE(aRpt)) view->IMRptView_Set_Port();
      aRpt->SRpt_Calc_BotScaleHth();
    }
    if (mDataChanged) Data_Hths_Follow(aRpt);
    aRpt->SRpt_Update_SREs(1, 1);
  }
  return any;
}
