// The faces of control-panel items: the pixel work for labels, group
// frames, static texts, push, punch and invisible buttons, check boxes,
// radio buttons and the arrows of edit fields, drawn on the current port
// after the look's set-up (look3d.h). The faces read the item record and
// its text; they keep no state except the arrows' pressed flags.
#pragma once

#include "cpanitems.h"
#include "pt.h"
#include "str.h"

// The arrows record an edit field's stepper is drawn from.
struct ArrowsRec {
  uint8_t mVisible;
  uint8_t mEnabled;
  Rect mRect;
  int16_t mLayout;   // 0 spin, 1 drop-down
  uint8_t mPressed[2];
};
enum : int16_t { Arrows_Spin = 0, Arrows_Drop = 1 };

// A face's view of an item record.
struct FaceItem {
  const CPanItems *mItems;
  uint8_t *mRec;
  int16_t mType;
  bool Visible() const { return mRec[CtlOff_Visible] != 0; }
  bool Enabled() const { return mRec[CtlOff_Enabled] != 0; }
  int16_t I16(int16_t aOff) const { return mItems->Get_I16(mRec, aOff); }
  Rect R(int16_t aOff = CtlOff_Rect) const { return mItems->Get_Rect(mRec, aOff); }
};

void Label_Select_Font(const FaceItem &aItem);
void Label_Center(FaceItem &aItem, const cStr *aText, CPanItems *aItems);
Rect Label_Get_Rect(const FaceItem &aItem, const cStr *aText);
void Label_Erase(const FaceItem &aItem, const cStr *aText);
void Label_Draw(const FaceItem &aItem, bool aEnabled, const cStr *aText);

void Face_Draw_GFrame(const FaceItem &aItem, const cStr *aText);
void Face_Draw_SText(const FaceItem &aItem, const cStr *aText);
void Face_Draw_Butt(const FaceItem &aItem, const cStr *aText);
void Face_Draw_PunchB(const FaceItem &aItem, const cStr *aText);
void Face_Draw_Check(const FaceItem &aItem, const cStr *aText, bool aPressed);
void Face_Draw_RButt(const FaceItem &aItem, const cStr *aText, bool aPressed);
void Face_Show_Pressed(const FaceItem &aItem, bool aPressed);
void Face_Erase(const FaceItem &aItem, const cStr *aText);
bool Face_Hit(const FaceItem &aItem, Pt aPt);
// Tracks a press until the button goes up: true when released inside. The
// callback gets whether the mouse is inside at each step; false ends.
typedef bool (*FaceTrackProc)(bool aInside, void *aData);
bool Face_Track_Press(const FaceItem &aItem, FaceTrackProc aProc, void *aData);

void Arrows_Init(const FaceItem &aField, ArrowsRec *aOut);
void Arrows_Draw(const ArrowsRec &aRec);
bool Look3D_Get_Part_Rect(const ArrowsRec &aRec, int16_t aPart, Rect *aOut);
bool Arrows_Hit_Part(const ArrowsRec &aRec, Pt aPt, int16_t *aPart);
void Arrows_Set_Pressed(ArrowsRec *aRec, bool aPressed, int16_t aPart);
typedef bool (*ArrowsStepProc)(ArrowsRec *aRec, int16_t aPart, void *aData);
bool Arrows_Track(ArrowsRec *aRec, Pt aPt, int16_t aPart, ArrowsStepProc aProc, void *aData);
