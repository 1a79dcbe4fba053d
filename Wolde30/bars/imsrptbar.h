// The bars of a report's records as its bar definitions give them: the
// dates and times of a bar's two ends, its item records, its labels and the
// ends a drag may write; for the bars' drawing, hit tests and drags.
#pragma once

#include <cstdint>

#include "imsrpt.h"

// Bars of a record (imsrptbar.cpp). A point's date and time come from a
// field of the item record, from the report's current date-time or from the
// point's static values; see grbar.h for the point's sources.
bool IMSRpt_Get_Fixed_Date(cIMSRpt *aRpt, const GrBarPoint &aPoint, int32_t *aDay);
bool IMSRpt_Get_Fixed_Time(cIMSRpt *aRpt, const GrBarPoint &aPoint, int16_t *aMins);
bool IMSRpt_Get_Point_DateTime(cIMSRpt *aRpt, const GrBarPoint &aPoint, uint16_t aItemRecID, DateTime *aOut,
                               bool aCurWhenEmpty);
void IMSRpt_Get_Bar_DateTimes(cIMSRpt *aRpt, const GrBarLine &aDef, uint16_t aStartItem, uint16_t aFinishItem,
                              DateTime *aStart, DateTime *aFinish, bool *aStartCur, bool *aFinishCur);
// The fixed date-time of definition n's start (aEnd 1) or finish (aEnd 3).
bool IMSRpt_Get_Fixed_DateTime(cIMSRpt *aRpt, int32_t aDefNum, int16_t aEnd, DateTime *aOut);
bool IMSRpt_Find_BarDef_Of_Fld(cIMSRpt *aRpt, uint16_t aFileID, uint16_t aFldID, int32_t *aNum);
// The label of one end of a drawn bar in the report's label style, and its
// text: the static text, or the label field's value for the item record.
void IMSRpt_Get_Bar_Label_Look(cIMSRpt *aRpt, struct GrBarLabel *aLabel, const struct GrBarDraw &aRec,
                               int16_t aWhich);
void IMSRpt_Get_Bar_Label_Text(cIMSRpt *aRpt, cStr *aOut, const GrBarPoint &aPoint, uint16_t aItemRecID);
// The item records of a bar whose ends lie in subfiles: per end the table of
// the record's rows in the end's subfile (null for the record's own file, a
// static or an absent date), which the caller disposes; the larger row
// count, or NilLong when the bar is the record's own. Item k of each end is
// its row k (0 beyond its rows), or the record itself; true when k is within
// the count.
int32_t IMSRpt_Get_Bar_SubTbls(cIMSRpt *aRpt, const GrBarLine &aDef, uint16_t aRecID, cVLT *aTbls[2]);
void IMSRpt_Disp_Bar_SubTbls(cVLT *aTbls[2]);
bool IMSRpt_Get_Bar_SubRecs(int32_t aCount, cVLT *const aTbls[2], int32_t k, uint16_t aRecID, uint16_t *aStart,
                            uint16_t *aFinish);
bool IMSRpt_Get_Line_Bar_DateTimes(cIMSRpt *aRpt, uint16_t aRecID, int32_t aDefNum, int32_t k, DateTime *aStart,
                                   DateTime *aFinish, bool *aStartCur, bool *aFinishCur);
// Bit 1 when the start's date may be written by a drag, bit 2 the finish's
// (an absent end counts as writable; a field that may not be typed into
// does not).
int16_t IMSRpt_Get_Editable_Ends(cIMSRpt *aRpt, const GrBarLine &aDef);
