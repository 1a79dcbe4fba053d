// The drawing state of the current port: colour, pen, fill pattern and
// font, and the GDI objects made from them.
//
// Setters only store a value and mark the matching object out of date (a
// value that does not change marks nothing, except that colour setters
// always mark); the appliers make and select an object only when a drawing
// or measuring operation needs it. Each object the port makes replaces one
// in the context; remaking it selects the replaced one back and deletes the
// port's own, and releasing the port does so for all of them, so stock
// objects are never deleted and nothing leaks.
//
// Colours of documents are indexes 0 to 15 of one fixed palette (others
// draw black); fill pattern 0 and 1 fill solid, n > 1 with the 8 x 8
// monochrome bitmap resource 1000 + n (0 bits in the colour, 1 bits in the
// background), solid when that bitmap does not load. Pattern menus list the
// patterns of number list 128; colour menus the palette, item n = index n - 1.
#pragma once

#include <windows.h>

#include "qtypes.h"

constexpr uint16_t Gr_Pat_List_ResID = 128;
constexpr int16_t Gr_Pat_Res_Base = 1000;

COLORREF Gr_Index_To_Color(int32_t aIndex);
void Gr_Set_Color(COLORREF aColor);
void Gr_Set_RGB_Color(uint16_t aRed, uint16_t aGreen, uint16_t aBlue, bool aSixteenBit);
void Gr_Set_Color_Index(int32_t aIndex);
void Gr_Set_Pen_Size(int16_t aWidth);
void Gr_Set_Pen_Size_Frac(int16_t aNum, int16_t aDenom);
void Gr_Set_Pat(int16_t aPat);
void Gr_Set_HStripe_Pat(int16_t y);
void Gr_Set_VStripe_Pat(int16_t x);
void Gr_Set_Font_Num(int16_t aNumber);
void Gr_Set_Font_ID(int16_t aID);
void Gr_Set_Font_Size(int16_t aPoints);
void Gr_Set_Font_Style(uint8_t aStyle);
void Gr_Set_Text_Font(int16_t aID, int16_t aPoints, uint8_t aStyle, bool aCreateNow);
void Gr_Pen_Normal();

void Gr_Apply_Pen();
void Gr_Apply_Brush();
void Gr_Apply_Font();
void Gr_Apply_Text_Color();
// Selects the object a port object replaced back into the context and
// deletes the port's own; and deletes an object the port owns alone.
void Gr_Deselect_Object(HGDIOBJ *aSlot, HGDIOBJ *aOwn);
void Gr_Delete_Object(HGDIOBJ *aObj);
// The pattern's bitmap from the program's resources; null when it has none.
HBITMAP Gr_Load_Pat_Bitmap(int16_t aPat);

int16_t Gr_Color_To_MenuItem(int32_t aIndex);
int32_t Gr_MenuItem_To_Color(int16_t aItem);
int16_t Gr_MenuItem_To_Pat(int16_t aItem);
int16_t Gr_Pat_To_MenuItem(int16_t aPat);
