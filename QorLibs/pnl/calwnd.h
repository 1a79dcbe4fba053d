// The pop-up calendar's panel and window: the months on the left, the day
// grid of 6 weeks in the middle, eight years with their arrows on the
// right, the chosen date and "Today" below (panel definition 3100 in the
// resource library). A click on a day accepts it at once; months and years
// only change the shown date; the arrow keys move it by days and weeks,
// Return accepts and Escape closes. The dates and the geometry are the
// portable calpanel.h's.
#pragma once

#include <string>

#include "calpanel.h"
#include "cpan.h"
#include "uwnd.h"

class cCalPanel : public cCPan {
 public:
  CalDates mDates;
  // Called with the accepted date's text before the window closes.
  void (*mAccept)(const char *aText, void *aCtx) = nullptr;
  void *mAcceptCtx = nullptr;

  void CPan_Draw_User(uint8_t *aRec, int16_t aNum) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool Util_Do_KeyDown() override;
  void Util_Set_Active(bool aActive) override;

  Rect CalPanel_Item(int16_t aNum);
  void CalPanel_Date_Text(char *aOut, size_t aSize) const;
  void CalPanel_Accept();
  void CalPanel_Close();
  // Follows the mouse from a press; released over a day, accepts it.
  void CalPanel_Track(int16_t aItem, Pt aStart);
  void CalPanel_Redraw();
  // After a press on a year arrow: while the button stays down, the list
  // scrolls one more year every half second over either arrow.
  void CalPanel_Hold_Years();

 private:
  void Draw_Grid(const Rect &aItem);
  void Draw_Months(const Rect &aItem);
  void Draw_Years(const Rect &aItem);
  void Draw_Date(const Rect &aItem);
};

// Opens the calendar's floating window at a screen point on the date a
// field's text holds (today when it holds none); null when it cannot.
// Without aFloating the window is an ordinary one of the same look; aWnd,
// when given, is the new window object to use (a class that hears of the close).
cUWnd *Cal_Open_At(Pt aTopLeft, const char *aFieldText, void (*aAccept)(const char *, void *), void *aCtx,
                   cCalPanel **aPanel, bool aFloating = true, cUWnd *aWnd = nullptr);
