// Writing and reading back a stream of 100,000 small objects, in image form
// and field-wise form, through a memory buffer.
#include <benchmark/benchmark.h>

#include <cstring>

#include "obj_testkit.h"

namespace {

constexpr int kCount = 100000;

template <typename T>
T *Make_One(int i) {
  T *obj = static_cast<T *>(Obj_Finish_New(new T));
  if constexpr (std::is_same_v<T, cTestImg>) {
    obj->mA = static_cast<int16_t>(i);
    obj->mB = i;
    obj->mD = i * 0.5;
  } else {
    strcpy(obj->mName, "Record");
  }
  return obj;
}

template <typename T>
void BM_Stream(benchmark::State &state) {
  Test_Register_Makers();
  T *proto[16];
  for (int i = 0; i < 16; ++i) proto[i] = Make_One<T>(i);
  size_t bytes = 0;
  for (auto _ : state) {
    cMemRWBf *buf = MemRWBf_Make(4096, true);
    for (int i = 0; i < kCount; ++i) Put_Obj(proto[i & 15], buf);
    buf->RWBf_Fill();
    bytes = static_cast<size_t>(buf->mEnd);
    for (int i = 0; i < kCount; ++i) {
      cObj *obj = buf->RWBf_Get_New_Obj();
      if (!obj) {
        state.SkipWithError("read failed");
        break;
      }
      Disp_Obj(obj);
    }
    Disp_Obj(buf);
  }
  for (T *p : proto) Disp_Obj(p);
  state.SetItemsProcessed(state.iterations() * kCount);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

BENCHMARK(BM_Stream<cTestImg>)->Name("write_read_100k_image_objects")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stream<cTestFlds>)->Name("write_read_100k_fieldwise_objects")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
