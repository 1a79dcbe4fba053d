// The Generator: regeneration with the Generator on and off, the missing
// (waiting) records, switching the Generator, and the report's views and
// hooks.
#include "imsrptgen.h"

#include <chrono>
#include <optional>
#include <vector>

#include "applists.h"
#include "bug.h"
#include "db.h"
#include "imsrptgen_int.h"
#include "srelayout.h"

namespace {

IMGenHooks gHooks;

}  // namespace

void IMSRpt_Install_GenHooks(const IMGenHooks &aHooks) { gHooks = aHooks; }
const IMGenHooks &IMSRpt_Get_GenHooks() { return gHooks; }

void IMGen_Progress_Start(int16_t aItem, int32_t aMax) {
  if (gHooks.mProgress_Start) gHooks.mProgress_Start(aItem, aMax);
}
void IMGen_Progress_Step(int32_t aAt) {
  if (gHooks.mProgress_Step) gHooks.mProgress_Step(aAt);
}
void IMGen_Progress_End() {
  if (gHooks.mProgress_End) gHooks.mProgress_End();
}
void IMGen_VDate_Palettes() {
  if (gHooks.mVDate_Palettes) gHooks.mVDate_Palettes();
}
bool IMGen_Can_Leave_Util() { return !gHooks.mCan_Leave_Util || gHooks.mCan_Leave_Util(); }

// ---- views ------------------------------------------------------------------------------------

int16_t cIMRptView::IMRptView_Cell_Hth(int32_t aLine, int32_t aViewCol) {
  cSRELayout layout;
  layout.Rpt = mGenRpt;
  return layout.SRE_Get_CellHth(aLine, aViewCol);
}

cIMRptView *IMSRpt_Get_Open_SRE(cIMSRpt *aRpt) {
  return aRpt && aRpt->SRpt_Num_SREs() > 0 ? dynamic_cast<cIMRptView *>(aRpt->SRpt_Get_SRE(1)) : nullptr;
}

void IMSRpt_Add_View(cIMSRpt *aRpt, cIMRptView *aView) {
  aView->mGenRpt = aRpt;
  aRpt->SRpt_Add_SRE(aView);
}

void IMSRpt_Remove_View(cIMSRpt *aRpt, cIMRptView *aView) {
  aRpt->SRpt_Remove_SRE(aView);
  aView->mGenRpt = nullptr;
}

bool IMSRpt_Leave_SREs(cIMSRpt *aRpt, int16_t aMode) {
  for (int32_t i = 1; i <= aRpt->SRpt_Num_SREs(); ++i) {
    auto *v = dynamic_cast<cIMRptView *>(aRpt->SRpt_Get_SRE(i));
    if (!v || !v->SRptView_Is_Open()) continue;
    v->IMRptView_Scroll_To(1, 0);
    if (aMode < 0 || aMode > 2) continue;
    if (!v->IMRptView_Leave(aMode)) return false;
  }
  return true;
}

bool IMRptView_Store_Leave(cIMRptView *aView, int32_t aGone) {
  if (!aView) return true;
  int32_t line = 0, col = 0;
  const bool gone = aGone > 0 && aView->IMRptView_Get_SelType() == IMSel_Cell &&
                    aView->IMRptView_Get_Sel(1, &line, &col) && line == aGone;
  return aView->IMRptView_Leave(gone ? 0 : 2);
}

// ---- regeneration -------------------------------------------------------------------------------

void IMSRpt_Set_Dirty(cIMSRpt *aRpt, bool aDirty) {
  if (aDirty) aRpt->GenFlags |= NeedsGen;
  else aRpt->GenFlags &= static_cast<uint16_t>(~NeedsGen);
}

void IMSRpt_Regenerate(cIMSRpt *aRpt) {
  IMSRpt_Set_Dirty(aRpt, true);
  IMSRpt_Gen_IfNecessary(aRpt, 1, 2, false);
}

bool IMSRpt_Rec_Matches(cIMSRpt *aRpt, uint16_t aRecID) {
  return !aRpt->DBSrch || aRpt->DBSrch->DBSearch_Match_Rec(aRecID);
}

namespace {

bool Gen_On(cIMSRpt *aRpt, int16_t aLayout, int16_t aRedraw) {
  cIMSelSave *save = IMSelSave_New(aRpt, nullptr);
  Bug_Str("Generating ...");
  if (!IMSRpt_Leave_SREs(aRpt, 2)) {
    Disp_Obj(save);
    return false;
  }
  aRpt->SRpt_Reset_Lines();
  IMSRpt_Gen_Recs(aRpt);
  IMSRpt_Gen_LineHths(aRpt, nullptr);
  aRpt->SRpt_Update_SREs(aLayout, aRedraw);
  Bug_Str("*Done Generating ...");
  IMSelSave_Restore(save, true);
  return true;
}

// Typing left open in a view is stored first, as with the Generator on; a
// view that refuses it stops the pass and the report stays dirty.
bool Imsrptgen_Gen_Off(cIMSRpt *aRpt, bool aForce) {
  cIMSelSave *save = IMSelSave_New(aRpt, nullptr);
  if (!IMSRpt_Leave_SREs(aRpt, 2)) {
    Disp_Obj(save);
    return false;
  }
  int32_t first = IMSRpt_VDate_Deleted_Recs(aRpt);
  if (aForce) first = 1;
  if (first > 0) aRpt->SRpt_Lines_Changed_From(first);
  IMSRpt_Check_Missing_Recs(aRpt, true);
  aRpt->SRpt_Regenerate_Sums(true);
  aRpt->SRpt_Update_SREs(0, 2);
  IMSelSave_Restore(save, true);
  IMSRpt_Set_Dirty(aRpt, false);
  return true;
}

}  // namespace

void IMSRpt_Gen_IfNecessary(cIMSRpt *aRpt, int16_t aLayout, int16_t aRedraw, bool aForce) {
  Bug_Str_Hex("Gen IfNecessary: ", aRpt->GenFlags);
  if (!(aRpt->GenFlags & NeedsGen)) {
    Bug_Str("!Necessary: NotDirty");
    return;
  }
  cIMRptView *view = IMSRpt_Get_Open_SRE(aRpt);
  if (!view) return;
  view->IMRptView_Commit_Form();
  if (!(aRpt->GenFlags & GenOff)) {
    if (!Gen_On(aRpt, aLayout, aRedraw)) return;
  } else if (!Imsrptgen_Gen_Off(aRpt, aForce)) {
    return;
  }
  IMGen_VDate_Palettes();
}

namespace {

// The matching records of the base file in RecID order; nothing changes
// the search or the fields meanwhile, so one pass serves them all.
void Collect_Matches(cIMSRpt *aRpt, cDBFile *aFile, std::vector<uint16_t> *aOut) {
  std::optional<DBSearchPass> pass;
  if (aRpt->DBSrch) pass.emplace(aRpt->DBSrch);
  IMGen_For_Used_RecIDs(aFile, [&](uint16_t aRecID) {
    if (!pass || pass->DBSearchPass_Match(aRecID)) aOut->push_back(aRecID);
    IMGen_Progress_Step(aRecID);
  });
}

// One record after the other at the position the sort's rule gives.
void Place_One_By_One(cIMSRpt *aRpt, const std::vector<uint16_t> &aRecs, std::vector<uint16_t> *aOut) {
  cVLT *keys = aRpt->mDBSort->DBSort_New_KeyTbl(NilLong);
  cVLT *placed = VLT_New(new cVLT, 2);
  for (uint16_t rec : aRecs) {
    if (!placed) break;
    int32_t pos = aRpt->mDBSort->DBSort_Get_Insert_Pos(rec, placed, 0, 0, keys);
    placed->VLT_Insert_Line(pos, &rec);
  }
  aOut->clear();
  for (int32_t i = 1; placed && i <= placed->mNumLines; ++i) {
    uint16_t rec = 0;
    placed->VLT_Get_Line(i, &rec);
    aOut->push_back(rec);
  }
  aRpt->mDBSort->DBSort_Disp_KeyTbl(keys);
  Disp_Obj(placed);
}

}  // namespace

void IMSRpt_Gen_Recs(cIMSRpt *aRpt) {
  Bug_Str("* Generating Records ...");
  auto start = std::chrono::steady_clock::now();
  cDBFile *file = aRpt->mDB ? aRpt->mDB->DB_Get_File(aRpt->mBaseFileID) : nullptr;
  if (!file || !aRpt->RecDisTbl) return;
  // the lines are built whole: any left from before go first
  if (aRpt->SRpt_Get_NumLines() > 0) aRpt->SRpt_Reset_Lines();
  IMGen_Progress_Start(IMGen_Prog_Gen, file->mRecSrv ? file->mRecSrv->mLastID : 0);
  std::vector<uint16_t> found, lines;
  Collect_Matches(aRpt, file, &found);
  const std::vector<uint16_t> *order = &found;
  if (aRpt->mDBSort && aRpt->mDBSort->DBSort_Num_Lines() > 0) {
    std::vector<int32_t> placed;
    if (IMGen_Place_Sorted(aRpt->mDBSort, found, &placed)) {
      for (int32_t i : placed) lines.push_back(found[size_t(i)]);
    } else {
      Place_One_By_One(aRpt, found, &lines);
    }
    order = &lines;
  }
  // the lines were emptied: every line has the default height
  int32_t n = int32_t(order->size());
  if (aRpt->RecDisTbl->VLT_Set_From_Block(nullptr, 0, order->data(), 2 * n)) {
    aRpt->TotHthLines += n * aRpt->DefLineHth;
    if (aRpt->MstrTotHthLines != NilLong) aRpt->MstrTotHthLines += n * aRpt->DefLineHth;
  }
  aRpt->SRpt_Regenerate_Sums(false);
  IMSRpt_Set_Dirty(aRpt, false);
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  Bug_Str_Long("Time: ", static_cast<int32_t>(ms));
  Bug_Str("* Done Generating Records ...");
  IMGen_Progress_End();
}

int32_t IMSRpt_VDate_Deleted_Recs(cIMSRpt *aRpt) {
  Bug_Str("* VDating for Deleted Records ...");
  cDBFile *file = aRpt->mDB ? aRpt->mDB->DB_Get_File(aRpt->mBaseFileID) : nullptr;
  if (!file) return 0;
  int32_t first = 0;
  for (int32_t line = aRpt->SRpt_Get_NumLines(); line >= 1; --line) {
    uint16_t rec = aRpt->SRpt_Get_RecID(line);
    if (!rec || !file->DBFile_Is_RecID_Free(rec, nullptr)) continue;
    IMSRpt_Delete_Line(aRpt, line);
    first = line;
  }
  Bug_Str("* Done VDating for Deleted Records ...");
  return first;
}

int32_t IMSRpt_Append_Missing_Recs(cIMSRpt *aRpt, cIMRptView *aView, int16_t aMode) {
  Bug_Str_Long("* Appending Missing Records ... Mode = ", aMode);
  cDBFile *file = aRpt->mDB ? aRpt->mDB->DB_Get_File(aRpt->mBaseFileID) : nullptr;
  if (!file) return 0;
  std::vector<uint8_t> shown(65536, 0);
  for (int32_t line = 1; line <= aRpt->SRpt_Get_NumLines(); ++line) shown[aRpt->SRpt_Get_RecID(line)] = 1;
  IMGen_Progress_Start(IMGen_Prog_Append, file->mRecSrv ? file->mRecSrv->mLastID : 0);
  int32_t count = 0, firstNew = 0;
  bool stop = false;
  IMGen_For_Used_RecIDs(file, [&](uint16_t aRecID) {
    if (stop || shown[aRecID] || !IMSRpt_Rec_Matches(aRpt, aRecID)) return;
    ++count;
    if (aMode == 1) stop = true;
    if (aMode != 3) return;
    int32_t line = aRpt->SRpt_Get_NumLines() + 1;
    IMSRpt_Insert_Rec_Line(aRpt, line, aRecID, NilShort, false);
    if (!firstNew) firstNew = line;
    if (aView) IMSRpt_Gen_Line_LineHth(aRpt, aView, line);
    IMGen_Progress_Step(aRecID);
  });
  IMGen_Progress_End();
  if (aMode == 3 && firstNew) {
    aRpt->SRpt_Regenerate_Sums(true);
    aRpt->SRpt_Lines_Changed_From(firstNew);
  }
  Bug_Str("* Done Appending Missing Records ...");
  return count;
}

void IMSRpt_Check_Missing_Recs(cIMSRpt *aRpt, bool aCount) {
  if (!(aRpt->GenFlags & GenOff)) return;
  bool missing = aCount && IMSRpt_Append_Missing_Recs(aRpt, IMSRpt_Get_Open_SRE(aRpt), 1) > 0;
  if (missing == bool(aRpt->GenFlags & MissingRecs)) return;
  if (missing) aRpt->GenFlags |= MissingRecs;
  else aRpt->GenFlags &= static_cast<uint16_t>(~MissingRecs);
  IMGen_VDate_Palettes();
}

void IMSRpt_Run_Generator(cIMSRpt *aRpt, cIMRptView *aView) {
  if (!aView) aView = IMSRpt_Get_Open_SRE(aRpt);
  if (!(aRpt->GenFlags & MissingRecs)) return;
  IMSRpt_Append_Missing_Recs(aRpt, aView, 3);
  IMSRpt_Check_Missing_Recs(aRpt, false);
}

// ---- switching ---------------------------------------------------------------------------------

void IMSRpt_Set_Generator(cIMSRpt *aRpt, bool aOn) {
  if (aOn == !(aRpt->GenFlags & GenOff)) return;
  if (aOn) aRpt->GenFlags &= static_cast<uint16_t>(~(GenOff | MissingRecs));
  else aRpt->GenFlags |= GenOff;
  if (aOn) IMSRpt_Regenerate(aRpt);
  else IMGen_VDate_Palettes();
  cIMRptView *view = IMSRpt_Get_Open_SRE(aRpt);
  if (!view) return;
  view->IMRptView_Update_GenState();
  if (gHooks.mTip) gHooks.mTip(3);
}

void IMSRpt_Set_GenMode(cIMSRpt *aRpt, int16_t aMode) {
  if (aMode == aRpt->GenMode) return;
  aRpt->GenMode = aMode;
  if (aMode == IMSRpt_GenAlwaysOn) IMSRpt_Set_Generator(aRpt, true);
  else if (aMode == IMSRpt_GenAlwaysOff) IMSRpt_Set_Generator(aRpt, false);
  IMGen_VDate_Palettes();
}

bool IMSRpt_Check_Generator_Off(cIMSRpt *aRpt) {
  if (aRpt->GenFlags & GenOff) return true;
  if (aRpt->GenMode == IMSRpt_GenAlwaysOn) {
    if (gHooks.mTell) gHooks.mTell(DocMsg_List, 7);
    return false;
  }
  if (!gHooks.mAsk || !gHooks.mAsk(DocAsk_List, 4)) return false;
  IMSRpt_Set_Generator(aRpt, false);
  return true;
}
