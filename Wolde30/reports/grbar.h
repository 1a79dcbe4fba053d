// Time-bar definitions of a report: GrBarLineTL, a list of GrBarLine
// records (on which graph line a record's bar lies, where its two ends take
// their date, time and label) with the looks of each bar's start point, body
// and finish point.
//
// Contract: a line owns its two label texts; the list frees them when a line
// is deleted, replaced or the list is cleared or disposed. In memory a line
// keeps its looks beside the record, so moving or deleting a line moves or
// deletes its looks with it; the stored form writes them field by field.
//
// Stream (version 5 written): u16 version, i32 count, then per line: i16
// graph line; each point: u16 date file, date field, time file, time field;
// from version 4 u16 label file and label field, then the label text (a
// 1-byte block in version 4, a presence word and a string from 5); from 2
// u32 static date and i16 static time; from 3 u8 empty-to-current; then i16
// start shape and finish shape and the three looks. From version 4 every
// point read has a text object; an empty text is written as absent. The
// count is bounded by the bytes left before anything is allocated; a
// version above 5 is refused.
#pragma once

#include <cstdint>

#include "rwbf.h"
#include "str.h"
#include "vlt.h"

constexpr uint16_t GrBar_NoFld = 0xFFFE;   // the value is not taken from a field
constexpr uint16_t GrBarLineTL_Version = 5;
constexpr int16_t GrBar_Start = 1;
constexpr int16_t GrBar_Finish = 3;

enum : int16_t {
  GrBarErr_NoGraphLine = 100,
  GrBarErr_NoStartDate = 101,
  GrBarErr_NoStartTime = 102,
  GrBarErr_NoFinishDate = 103,
  GrBarErr_NoFinishTime = 104,
};

struct GrBarPoint {
  uint16_t DateFile, DateFld;
  uint16_t TimeFile, TimeFld;
  uint16_t LabelFile, LabelFld;
  cStr *LabelText;     // owned, may be null
  int32_t StaticDate;  // day number, nil when not used
  int16_t StaticTime;  // minutes after midnight, nil when not used
  uint8_t EmptyToCur;
};

struct GrBarLine {
  int16_t GraphLine;
  GrBarPoint Start;
  GrBarPoint Finish;
  int16_t StartShape;
  int16_t FinishShape;
};

struct GrBarPointLook {
  int16_t Size;
  int16_t FillPat;
  int32_t FillColor;
  int16_t OutlineWth;   // hundredths of a pixel
  int16_t OutlinePat;
  int32_t OutlineColor;
  int16_t XOffset, YOffset;
};

struct GrBarLook {
  int16_t Height;
  int16_t FillPat;
  int32_t FillColor;
  int16_t OutlineWth;
  int16_t OutlinePat;
  int32_t OutlineColor;
};

struct GrBarLooks {
  GrBarPointLook StartLook;
  GrBarLook BodyLook;
  GrBarPointLook FinishLook;
};

// One line of the list in memory.
struct GrBarEntry {
  GrBarLine Line;
  GrBarLooks Looks;
};

GrBarPointLook GrBar_Dflt_PointLook();
GrBarLook GrBar_Dflt_BodyLook();

class GrBarLineTL : public cVLT {
 public:
  uint16_t Version = GrBarLineTL_Version;

  void VLT_Disp_Lines() override;

  int32_t GrBarLineTL_Num_Lines() const { return mNumLines; }
  GrBarEntry *GrBarLineTL_Entry(int32_t aLine);
  // A copy of line i's record (label texts shared with the list, not owned).
  bool GrBarLineTL_Get_Line(int32_t aLine, GrBarLine *aOut);
  bool GrBarLineTL_Insert_New(const GrBarLine &aRec, int32_t aLine);
  void GrBarLineTL_Set_Line(int32_t aLine, const GrBarLine &aRec);
  void GrBarLineTL_Set_Look(int32_t aLine, const GrBarLooks &aLooks, int16_t aStartShape,
                            int16_t aFinishShape);
  void GrBarLineTL_Move_Line(int32_t aFrom, int32_t aTo);
  void GrBarLineTL_Delete_Line(int32_t aLine);
  void GrBarLineTL_Clear();
};

GrBarLineTL *GrBarLineTL_New(GrBarLineTL *aStorage);
ErrCd GrBarLineTL_PutTo_RWBf(GrBarLineTL *aList, cRWBf *aBuf);
ErrCd GrBarLineTL_GetFrom_RWBf(GrBarLineTL *aList, cRWBf *aBuf);
GrBarLineTL *GrBarLineTL_Duplicate(GrBarLineTL *aList);

void GrBarLine_Clear(GrBarLine *aRec);
// Frees the record's two label texts.
void GrBarLine_Free_Labels(GrBarLine *aRec);
bool GrBarLine_VDate(GrBarLine *aRec, bool aFix, int16_t *aCode);
int16_t GrBarLine_Get_FldEnds(const GrBarLine &aRec);
GrBarPoint *GrBarLine_Get_Point(GrBarLine *aRec, int16_t aWhich);
void GrBarLine_Get_Label_Text(GrBarLine *aRec, int16_t aWhich, cStr *aOut);
void GrBarLine_Set_Label_Text(GrBarLine *aRec, int16_t aWhich, const cStr *aText);
void GrBarLine_Set_Label_Fld(GrBarLine *aRec, int16_t aWhich, uint16_t aFileID, uint16_t aFldID);
