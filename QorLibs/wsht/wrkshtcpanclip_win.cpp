// The panel worksheet's clipboard (wrkshtcpan.h): Copy puts the selected
// items on the clipboard as a "CPIT" record with, for other programs, a
// metafile picture of them; Paste reads a record whole or not at all and
// adds its items after the last of their types, at the same place
// relative to the panel as where they were taken.
#include <windows.h>

#include "cpan.h"
#include "grpict.h"
#include "itemaddcmd.h"
#include "itemscrapvlt.h"
#include "rectpt.h"
#include "tbxscrap.h"
#include "uwnd.h"
#include "wrkshtcpan.h"
#include "wrkshtitems.h"

namespace {

constexpr UINT kBeep = 64;

Rect WrkshtcpanclipWin_Union(const Rect &a, const Rect &b) {
  if (Rect_Is_Empty(a)) return b;
  if (Rect_Is_Empty(b)) return a;
  return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

// The picture of the items: each drawn alone into a metafile framed by
// their bounds; put beside the record, it is not needed by Paste.
void Put_Picture(cCPan *m, const cWrkShtSel &aSel, const Rect &aBounds) {
  if (Rect_Is_Empty(aBounds) || Gr_Begin_WMF_Port(aBounds, false, nullptr) != ErrNone) return;
  for (int32_t i = 0; i < aSel.Count(); ++i) {
    int16_t t = 0, n = 0;
    if (WrkSht_Sel_Item(aSel, i, &t, &n)) m->CPan_Draw_Items(t, n, n, 0);
  }
  if (Hdl bits = Gr_End_WMF_Port(aBounds)) {
    Gr_Put_WMF_Scrap(bits);
    Gr_Bits_Free(bits);
  }
}

}  // namespace

bool cWrkShtCPan::WrkShtCPan_Copy_Sel() {
  cCPan *m = WrkShtCPan_Model();
  if (!m || mSelMode != WrkShtSel_Items || mSel.Is_Empty()) return false;
  ItemClipHdr hdr;
  hdr.mPanel = mRect;
  cItemScrapVLT scrap;
  WrkShtCPan_Sel_Scrap(&scrap);
  {
    cUWnd *own = m->mWnd;
    m->mWnd = mWnd;   // measured on the worksheet, where it is drawn
    for (const ItemScrapLine &l : scrap.mLines) {
      Rect b{};
      if (m->CPan_Get_Item_Bounds(l.mType, l.mNum, &b)) hdr.mBounds = WrkshtcpanclipWin_Union(hdr.mBounds, b);
    }
    m->mWnd = own;
  }
  const std::vector<uint8_t> data = ItemClip_Write(hdr, scrap);
  if (!Scrap_Open()) {
    MessageBeep(kBeep);
    WrkShtCPan_Note("copy failed");
    return false;
  }
  Scrap_Empty();
  const bool ok = Scrap_Put(WrkSht_Scrap_CPIT, nullptr, 0, data.data(), static_cast<int32_t>(data.size()), false);
  if (ok) Put_Picture(m, mSel, hdr.mBounds);
  Scrap_Close();
  if (!ok) MessageBeep(kBeep);
  WrkShtCPan_Note(ok ? "copy" : "copy failed");
  return ok;
}

bool cWrkShtCPan::WrkShtCPan_Paste() {
  cCPan *m = WrkShtCPan_Model();
  if (!m || !CurUtil_Can_Leave()) return false;
  Hdl block = nullptr;
  int32_t size = 0;
  bool have = false;
  if (Scrap_Open()) {
    if (Scrap_Has_Type(WrkSht_Scrap_CPIT)) have = Scrap_Get(WrkSht_Scrap_CPIT, &block, &size);
    Scrap_Close();
  }
  if (!have) {
    Disp_Hdl(block);
    return false;
  }
  ItemClipHdr hdr;
  cItemScrapVLT scrap;
  const bool ok = ItemClip_Read(block, size > 0 ? static_cast<size_t>(size) : 0, &hdr, &scrap);
  Disp_Hdl(block);
  if (!ok || scrap.mOrder != m->mItems.mOrder) {
    WrkShtCPan_Note("paste refused");
    return true;
  }
  if (CurUtil) CurUtil_Leave();
  Util_Leave();
  const int16_t dx = static_cast<int16_t>(mRect.left - hdr.mPanel.left);
  const int16_t dy = static_cast<int16_t>(mRect.top - hdr.mPanel.top);
  // The pasted items are one undoable addition, so that an older command
  // is not left to act on items it never knew.
  if (WrkShtCPan_Insert_Scrap(scrap, true, dx, dy, false) > 0) Undo_Start_Cmd(new cItemAddCmd, mWnd, this, 0, 0);
  WrkShtCPan_Note("paste");
  return true;
}
