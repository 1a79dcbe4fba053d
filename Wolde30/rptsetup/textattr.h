// Text Attributes as a model: the text styles of six areas of a report
// (column headings, column data, column summaries, the graph's top scales,
// the bar labels and the graph's bottom scales), each shown by one style
// taken from the report, edited, and applied to every style of its area.
//
// Contract: an area whose style was not edited is left alone (its
// targets may differ from the one style shown, as the lines of a scale
// do). Applying an edited area's style changes font, size, style bits,
// colour and the last word of every style of the area; each target keeps
// its own vertical alignment, alignment and leading. The styles shown name
// the system's fonts, as the style panel lists them; the report keeps
// font-map indexes, whose use counts follow the change.
#pragma once

#include <cstdint>

#include "teinfo.h"

class cIMSRpt;

enum : int16_t { TextArea_Hdgs = 1, TextArea_Data, TextArea_Sums, TextArea_TopScales, TextArea_BarLbls,
                 TextArea_BotScales };

// The area preselected for a report view's selection type.
int16_t TextAttr_Area_Of_SelType(int16_t aSelType);

class cTextAttr {
 public:
  TInfo mStyles[7] = {};   // 1..6, the areas as edited
  TInfo mShown[7] = {};    // as filled or last applied
  int16_t mCurLine = TextArea_Hdgs;
  bool mDataChanged = false;

  void TextAttr_Fill(cIMSRpt *aRpt, int16_t aArea);
  // Every area's style into the report; true when any style changed.
  bool TextAttr_Apply(cIMSRpt *aRpt);
};
