// A document's forms: a manager of 100 forms of 60 objects each (every kind,
// a table among them) written to a memory stream and read back, and a
// point hit-tested against every object of a form from the top down, as a
// mouse move over a form editor asks it.
#include <benchmark/benchmark.h>

#include "formmgr.h"
#include "qorform.h"
#include "rwbf.h"
#include "tablectrl.h"
#include "vlt.h"

namespace {

constexpr int kForms = 100, kCtrls = 60;

cFormMgr *Make_Mgr() {
  VLT_Register_Makers();
  cFormMgr *m = FormMgr_New(nullptr, nullptr, 1);
  for (int f = 0; f < kForms; ++f) {
    cQorForm *form = m->FormMgr_Get_Form(m->FormMgr_New_Untitled());
    for (int i = 0; i < kCtrls; ++i) {
      int16_t kind = int16_t(1 + i % 7);
      cFormCtrl *c = form->QorForm_New_Ctrl(kind);
      int16_t x = int16_t(10 + (i % 10) * 70), y = int16_t(10 + (i / 10) * 60);
      c->Ctrl_Set_Rect(Rect{x, y, int16_t(x + 60), int16_t(y + 50)});
      if (kind == Ctrl_Table) static_cast<cTableCtrl *>(c)->TableCtrl_Add_Col(uint16_t(i), 40);
      form->QorForm_Add_Ctrl(c, 0);
    }
  }
  return m;
}

void BM_FormMgr_Write_Read(benchmark::State &aState) {
  cFormMgr *m = Make_Mgr();
  int64_t bytes = 0;
  for (auto _ : aState) {
    cMemRWBf *buf = MemRWBf_Make(1 << 16, true);
    m->Obj_PutTo_RWBf(buf);
    bytes = buf->mEnd;
    buf->RWBf_Fill();
    cObj *back = buf->RWBf_Get_Obj(FormMgr_New(nullptr, nullptr, 1));
    benchmark::DoNotOptimize(back);
    Disp_Obj(back);
    Disp_Obj(buf);
  }
  aState.counters["bytes"] = double(bytes);
  Disp_Obj(m);
}
BENCHMARK(BM_FormMgr_Write_Read)->Unit(benchmark::kMillisecond);

void BM_Form_Hit_Test(benchmark::State &aState) {
  cFormMgr *m = Make_Mgr();
  cQorForm *f = m->FormMgr_Get_Form_At_Pos(1);
  f->QorForm_Set_Frame(Rect{0, 0, 800, 600}, Pt{0, 0}, true);
  FormHit hit{};
  int16_t k = 0;
  for (auto _ : aState) {
    Pt p{int16_t(5 + k % 700), int16_t(5 + (k * 7) % 360)};
    benchmark::DoNotOptimize(f->QorForm_Hit_Test(p, &hit));
    ++k;
  }
  Disp_Obj(m);
}
BENCHMARK(BM_Form_Hit_Test);

}  // namespace

BENCHMARK_MAIN();
