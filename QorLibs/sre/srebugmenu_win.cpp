// The report engine's debug menu and the view's dumps (see srebugmenu.h).
#include "srebugmenu.h"

#include "bug.h"
#include "menumgr.h"
#include "sre.h"
#include "srptdump.h"
#include "srptlrbf.h"
#include "uwnd.h"

namespace {

bool gAdded = false;

void Dump_Rect(const char *aLabel, const Rect &r) { Bug_Str_Rect(aLabel, r.left, r.top, r.right, r.bottom); }

void Dump_SelTbl(cSRE *v) {
  Bug_Str_3Long("SelType, SelActCNum, SelCellLNum = ", v->SelType, v->SelActCNum, v->SelCellLNum);
  if (!v->SelTbl) return;
  int16_t t = v->SelType;
  const char *heading = t == 9 ? "LineNum, VisItemNum, LnkNum"
                        : (t == 8 || t == 10 || t == 14) ? "LineNum, ItemType, ItemID"
                                                          : "LineNum, ColNum";
  v->SelTbl->VLT_Dump("SelTbl", heading);
  for (int32_t i = 1; i <= v->SRE_Num_Sel(); ++i) {
    SelEntry e = v->SRE_Get_Sel(i);
    if (t == 8 || t == 9 || t == 10 || t == 14) Bug_TblLine_3Long(i, e.LineNum, SelEntry_Lo(e), SelEntry_Hi(e));
    else Bug_TblLine_2Long(i, e.LineNum, e.ColNum);
  }
}

// The lines the view shows: its own table, or the report's that it takes
// as its own; RecIDs are unsigned.
void Dump_Lines(cSRE *v) {
  cVLT *lines = v->SRE_Lines();
  if (!lines) return;
  lines->VLT_Dump("RecDisTbl", "RecID");
  for (int32_t i = 1; lines->mSizeLine >= 2 && i <= lines->mNumLines; ++i) {
    uint16_t rec = 0;
    lines->VLT_Get_Line_Bytes(i, 0, &rec, 2);
    Bug_TblLine_Long(i, rec);
  }
}

void Dump_LRBf(cSRE *v) {
  cSRptLRBf *b = v->LRBf;
  if (!b) {
    Bug_Str("NIL LRBf");
    return;
  }
  if (b->mFileList) b->mFileList->VLT_Dump_Shorts("FileOrdTbl", "FileID");
  Bug_Str("RBfTbl");
  Bug_Str("FileID, RecID, ExistingRec");
  for (int32_t i = 1; b->mRBfTbl && i <= b->mRBfTbl->mNumLines; ++i) {
    cRBf *r = static_cast<cRBf *>(b->mRBfTbl->ObjVLT_Get_Obj(i));
    if (r) Bug_TblLine_3Long(i, r->mFileID, r->mRecID, r->mExists);
  }
}

void Dump_Gridlines(cSRE *v) {
  cVLT *t = v->ScalevGridlineTbl[1];
  if (!t) {
    Bug_Str("NIL");
    return;
  }
  t->VLT_Dump("ScalevGridlineTbl[Scrl]", "xCoord, Units, Scale, SLNum");
  for (int32_t i = 1; i <= t->mNumLines; ++i) {
    SchdlGridline g = {};
    t->VLT_Get_Line(i, &g);
    Bug_TblLine_4Long(i, g.xCoord, g.Units, int32_t(reinterpret_cast<uintptr_t>(g.Scale) & 0x7FFFFFFF), g.SLNum);
  }
}

void Dump_ColsTbl(cSRE *v) {
  if (!v->ColsTbl) return;
  v->ColsTbl->VLT_Dump("ColsTbl", "Left, Right");
  for (int32_t i = 1; i <= v->ColsTbl->mNumLines; ++i) {
    ColEdges e = {};
    v->ColsTbl->VLT_Get_Line(i, &e);
    Bug_TblLine_2Long(i, e.Left, e.Right);
  }
}

void Dump_VView(int32_t aLine, const VViewRec &r) {
  Bug_TblLineN(aLine, 11, int32_t(r.VRptRect[0]), int32_t(r.VRptRect[1]), int32_t(r.Top.HthHdg),
               int32_t(r.Top.HdgOffset), int32_t(r.Bot.HthHdg), int32_t(r.Bot.HdgOffset), r.Lines.TopLine,
               int32_t(r.Lines.LineOffset), r.Lines.BotLine, int32_t(r.Lines.HthLines), 0);
}

void Dump_HView(int32_t aLine, const HViewRec &r) {
  const ColBand *b[3] = {&r.LLck, &r.Scrl, &r.RLck};
  Bug_TblLineN(aLine, 14, int32_t(r.VRptRect[0]), int32_t(r.VRptRect[1]), b[0]->FirstCol, int32_t(b[0]->ColOffset),
               b[0]->LastCol, int32_t(b[0]->WthCols), b[1]->FirstCol, int32_t(b[1]->ColOffset), b[1]->LastCol,
               int32_t(b[1]->WthCols), b[2]->FirstCol, int32_t(b[2]->ColOffset), b[2]->LastCol,
               int32_t(b[2]->WthCols));
}

void Dump_PgBrk(cSRE *v, bool aVert) {
  if (aVert) {
    Bug_Str("VRptRect[TB], Top[HthHdg, HdgOffset], Bot[HthHdg, HdgOffset], Lines[TopLine, LineOffset, BotLine, "
            "HthLines]");
  } else {
    Bug_Str("VRptRect[LR], LLck[FirstCol, ColOffset, LastCol, WthCols], Scrl[FirstCol, ColOffset, LastCol, "
            "WthCols], RLck[FirstCol, ColOffset, LastCol, WthCols]");
  }
  cVLT *t = aVert ? v->vPgBrkTbl : v->hPgBrkTbl;
  if (!t) {
    Bug_Str(aVert ? "Wnd vView" : "Wnd hView");
    if (aVert) Dump_VView(1, v->vView);
    else Dump_HView(1, v->hView);
    return;
  }
  t->VLT_Dump(aVert ? "vPgBrkTbl" : "hPgBrkTbl", nullptr);
  for (int32_t i = 1; i <= t->mNumLines; ++i) {
    if (aVert) {
      VViewRec r = {};
      t->VLT_Get_Line(i, &r);
      Dump_VView(i, r);
    } else {
      HViewRec r = {};
      t->VLT_Get_Line(i, &r);
      Dump_HView(i, r);
    }
  }
}

}  // namespace

void SRpt_Add_BugMenu() {
  if (gAdded) return;
  MenuMgr_Append_TopMenu(SRpt_BugMenu_ResID, true);
  gAdded = true;
}

bool SRpt_BugMenu_Added() { return gAdded; }

bool Do_SRpt_SRE_BugMenu(int16_t aCmd, cSRE *aView, int16_t aUtilKind) {
  if (!gAdded || aCmd < SRptBugCmd_First || aCmd > SREBugCmd_Last) return false;
  if (!aView && aUtilKind != NilShort) aView = dynamic_cast<cSRE *>(Util_Find_Shown(aUtilKind, 0));
  if (!aView) return false;
  if (aCmd <= SRptBugCmd_BLast) return true;
  if (aCmd <= SRptBugCmd_Last) Do_SRpt_BugMenu(aCmd, aView->Rpt);
  else Do_SRE_BugMenu(aCmd, aView);
  return true;
}

void Do_SRE_BugMenu(int16_t aCmd, cSRE *v) {
  if (!v) return;
  switch (aCmd) {
    case SREBugCmd_FrontSRE: {
      Bug_Str_2Long("ColOrigin, ColOffset = ", v->ColOrigin, v->ColOffset);
      Bug_Str_2Long("LineOrigin, LineOffset = ", v->LineOrigin, v->LineOffset);
      int32_t vv = 0, vt = 0, hv = 0, ht = 0;
      v->SRE_Get_SBar_Sizes(&vv, &vt, &hv, &ht);
      Bug_Str_4Long("Vis, Tot, Max, Offset = ", vv, vt, vt > vv ? vt - vv : 0, v->VBarPos);
      break;
    }
    case SREBugCmd_Rects:
      Dump_Rect("ViewRect = ", v->ViewRect);
      Dump_Rect("RptRect = ", v->RptRect);
      Dump_Rect("ContRect = ", v->ContRect);
      Dump_Rect("BordRect = ", v->BordRect);
      Dump_Rect("ColRect[LLck] = ", v->ColRect[0]);
      Dump_Rect("ColRect[Scrl] = ", v->ColRect[1]);
      Dump_Rect("ColRect[RLck] = ", v->ColRect[2]);
      Dump_Rect("HdgRect[Top] = ", v->HdgRect[0]);
      Dump_Rect("HdgRect[Bot] = ", v->HdgRect[1]);
      Dump_Rect("HdgRect[Sums] = ", v->HdgRect[2]);
      Dump_Rect("LinesRect = ", v->LinesRect);
      Dump_Rect("SchdlRect[Scrl] = ", v->SchdlRect[1]);
      break;
    case SREBugCmd_SelTbl: Dump_SelTbl(v); break;
    case SREBugCmd_LRBf: Dump_LRBf(v); break;
    case SREBugCmd_ScalevGLineTbl: Dump_Gridlines(v); break;
    case SREBugCmd_LinesTbl:
      if (v->LinesTbl) v->LinesTbl->VLT_Dump_Shorts("LinesTbl", "Top");
      break;
    case SREBugCmd_ColsTbl: Dump_ColsTbl(v); break;
    case SREBugCmd_vPgBrk: Dump_PgBrk(v, true); break;
    case SREBugCmd_hPgBrk: Dump_PgBrk(v, false); break;
    case SREBugCmd_RecDisTbl: Dump_Lines(v); break;
    default: Bug_Str_Long("Do_SRE_BugMenu - ", aCmd); break;
  }
}
