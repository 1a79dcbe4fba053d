// Time bars on a report of 60,000 records, the Generator off, with one bar
// definition on the records' own Start and Finish dates and one over the
// rows of a project log (two rows on each of the first 100 records): one
// tracking step of a drag (the move with its constraint and snapping and the
// outline's rectangles worked out twice), the release's write-back with
// the report's update, and the drawing records of one screen of 40 rows.
// The program prints the times (best of the runs) after the benchmarks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "db.h"
#include "dbfile.h"
#include "imbarhit.h"
#include "imdb.h"
#include "imfactory.h"
#include "imfld.h"
#include "imsrpt.h"
#include "imsrptgen.h"
#include "lrbf.h"
#include "numfmt.h"

namespace {

constexpr int kRecs = 60000, kLogged = 100, kScreen = 40;
constexpr int32_t kDay0 = 16000;
enum : uint16_t { kStart = 1, kFinish = 2 };

double gStep = 1e9, gWrite = 1e9, gWriteLog = 1e9, gScreen = 1e9;
int32_t gLines = 0, gBars = 0;

double Ms_Since(std::chrono::steady_clock::time_point aStart) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - aStart).count();
}

struct Doc {
  cIMDB *mDB = nullptr;
  cIMSRpt *mRpt = nullptr;
  cIMRptView mRptView;
  cSREHit mView;
  uint16_t mLog = 0;

  Doc() {
    cStr name("Bench"), items("Items"), start("Start"), finish("Finish"), plan("Plan");
    mDB = IMDB_New(&name, nullptr);
    mDB->DB_Add_File(0, new cDBFile, &items, true, true);
    mDB->DB_Add_Fld(1, mDB->DB_New_Fld(FldType_Date), &start, true, true);
    mDB->DB_Add_Fld(1, mDB->DB_New_Fld(FldType_Date), &finish, true, true);
    cIMOneToManyFld *log = IMDB_Add_Special_Fld(mDB, 1, IMFldType_ProjLog, &plan);
    mLog = log ? log->mChildFileID : 0;
    cDBFile *file = mDB->DB_Get_File(1);
    for (int i = 0; i < kRecs; ++i) {
      uint16_t rec = file->DBFile_New_RecID();
      int32_t s = kDay0 + i % 20, f = s + 3 + i % 5;
      file->DBFile_Put_FldVal(kStart, rec, FldValRef_Make(nullptr, 0, &s, 4));
      file->DBFile_Put_FldVal(kFinish, rec, FldValRef_Make(nullptr, 0, &f, 4));
    }
    for (uint16_t rec = 1; rec <= kLogged && mLog; ++rec)
      for (int k = 0; k < 2; ++k) Add_Row(rec, kDay0 + k * 4);
    mRpt = IMSRpt_New(mDB, 1);
    mRpt->SRpt_Add_FldCol(1, kStart, 0);
    mRpt->SRpt_Add_FldCol(1, kFinish, 0);
    IMSRpt_Add_View(mRpt, &mRptView);
    IMSRpt_Regenerate(mRpt);
    IMSRpt_Set_Generator(mRpt, false);
    Setup_Schedule();
    Add_Def(1, 1, kStart, kFinish);
    Add_Def(2, mLog, ProjLog_StartDate, ProjLog_FinishDate);
    mView.Rpt = mRpt;
    mView.SRE_Layout_View({0, 0, 900, static_cast<int16_t>(kScreen * 60 + 40)});
  }
  ~Doc() {
    mView.Rpt = nullptr;
    IMSRpt_Remove_View(mRpt, &mRptView);
    Disp_Obj(mDB);
  }
  void Add_Row(uint16_t aOwner, int32_t aDay) {
    cLRBf *set = LRBf_Setup(new cLRBf, mDB, mLog);
    set->LRBf_New_Rec(false);
    set->LRBf_Set_CurRec(mDB->DB_Get_MainFileID(), aOwner, true);
    set->LRBf_Put_Date(mLog, ProjLog_StartDate, aDay);
    IMDB_VDate_SubFld_LRBf(mDB, mLog, ProjLog_StartDate, set, false);
    set->LRBf_Put_Date(mLog, ProjLog_FinishDate, aDay + 2);
    IMDB_VDate_SubFld_LRBf(mDB, mLog, ProjLog_FinishDate, set, false);
    set->LRBf_Save_If_Changed();
    Disp_Obj(set);
  }
  void Setup_Schedule() {
    mRpt->SchdlBeforeRptCol = 2;
    mRpt->NumSchdlCols = 30;
    mRpt->BaseUnits = 2;
    mRpt->UnitWth[2] = 24;
    mRpt->NumLLckCols = 1;
    mRpt->SchdlStart = DateTime{kDay0, 0};
    mRpt->SRpt_Schdl_Changed();
    mRpt->BarRowHth = 20;
    mRpt->SRpt_Set_DefLineHth(60, true, false);
  }
  void Add_Def(int16_t aGraphLine, uint16_t aFile, uint16_t aStartFld, uint16_t aFinishFld) {
    IMSRpt_Make_BarDefTbl(mRpt);
    GrBarLine def;
    GrBarLine_Clear(&def);
    def.GraphLine = aGraphLine;
    def.Start = GrBarPoint{aFile, aStartFld, GrBar_NoFld, 1, 0, 0, nullptr, NilLong, 480, 0};
    def.Finish = GrBarPoint{aFile, aFinishFld, GrBar_NoFld, 1, 0, 0, nullptr, NilLong, 1020, 0};
    mRpt->BarDefTbl->GrBarLineTL_Insert_New(def, 0);
  }
  // A drag of definition aDef's finish on line 1 by aDays, written back.
  double Drag_Finish(int32_t aDef, int32_t aItem, int32_t aDays) {
    IMSRpt_Set_CurBarDef(mRpt, aDef);
    GrBarDraw bar;
    IMSRE_Fill_Bar_Draw(&mView, 1, aDef, aItem, NilShort, &bar);
    Pt press{bar.FinishX, bar.CenterY};
    HitRec rec = {};
    int32_t cursor = 0;
    IMSRE_Bar_Hit(&mView, press, &rec, &cursor);
    IMBarHit hit = IMSRE_Bar_Hit_Of(rec);
    IMBarTrk trk;
    if (!hit.Bar || !IMSRE_Setup_Bar_Track(&mView, hit, press, &trk)) return 1e9;
    int16_t x = static_cast<int16_t>(press.x + aDays * 24);
    IMBarTrk_Track_To(&trk, mView.SRE_X_To_DateTime(IMBar_Pane, IMBarTrk_Track_X(trk, x)), press.y);
    auto start = std::chrono::steady_clock::now();
    int16_t n = IMSRE_Bar_Write_Back(&mView, hit, trk);
    double ms = Ms_Since(start);
    return n == 1 ? ms : 1e9;
  }
};

void BM_Bars(benchmark::State &state) {
  NumFmt_Set_Dflt_Syms();
  GrBarShape_Init_Table();
  Doc d;
  gLines = d.mRpt->SRpt_Get_NumLines();
  for (auto _ : state) {
    // One screen of bars: the drawing records of both definitions on 40 rows.
    auto start = std::chrono::steady_clock::now();
    int32_t bars = 0;
    for (int32_t line = d.mView.vView.Lines.TopLine; line < d.mView.vView.Lines.TopLine + kScreen; ++line)
      for (int32_t def = 1; def <= 2; ++def)
        for (int32_t item = 1; item <= (def == 1 ? 1 : 2); ++item) {
          GrBarDraw bar;
          bars += IMSRE_Fill_Bar_Draw(&d.mView, line, def, item, NilShort, &bar) && bar.StartX != NilShort;
        }
    gScreen = std::min(gScreen, Ms_Since(start));
    gBars = bars;

    // Tracking steps of a body drag, each with its outline twice.
    IMSRpt_Set_CurBarDef(d.mRpt, 1);
    GrBarDraw bar;
    IMSRE_Fill_Bar_Draw(&d.mView, 1, 1, 1, NilShort, &bar);
    Pt press{static_cast<int16_t>(bar.StartX + 10), bar.CenterY};
    HitRec rec = {};
    int32_t cursor = 0;
    IMSRE_Bar_Hit(&d.mView, press, &rec, &cursor);
    IMBarTrk trk;
    IMSRE_Setup_Bar_Track(&d.mView, IMSRE_Bar_Hit_Of(rec), press, &trk);
    constexpr int kSteps = 10000;
    start = std::chrono::steady_clock::now();
    for (int k = 0; k < kSteps; ++k) {
      int16_t x = static_cast<int16_t>(press.x + (k % 200) - 100);
      IMBarTrk_Track_To(&trk, d.mView.SRE_X_To_DateTime(IMBar_Pane, IMBarTrk_Track_X(trk, x)), press.y);
      Rect s, b, f;
      GrBarDraw_Outline_Rects(trk.Draw, &s, &b, &f);
      GrBarDraw_Outline_Rects(trk.Draw, &s, &b, &f);
      benchmark::DoNotOptimize(b);
    }
    gStep = std::min(gStep, Ms_Since(start) / kSteps);

    // Releases: the record's own finish, then a project log row's.
    gWrite = std::min(gWrite, std::max(d.Drag_Finish(1, 1, 2), d.Drag_Finish(1, 1, -2)));
    gWriteLog = std::min(gWriteLog, std::max(d.Drag_Finish(2, 1, 2), d.Drag_Finish(2, 1, -2)));
  }
}

BENCHMARK(BM_Bars)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char **argv) {
  IMApp_Register_Makers();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("report of %d lines, Generator off\n", gLines);
  std::printf("one tracking step (move, snap, outline twice): %.4f ms\n", gStep);
  std::printf("release's write-back with the report's update: own dates %.2f ms, a project log row %.2f ms\n",
              gWrite, gWriteLog);
  std::printf("one screen of %d rows, %d bars laid out: %.3f ms\n", kScreen, gBars, gScreen);
  return 0;
}
