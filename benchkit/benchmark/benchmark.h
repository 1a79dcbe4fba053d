// The benchmark programs' timing harness for the win tree, where no build of
// the native tree's benchmark library exists: the part of that library's
// interface the programs use (BENCHMARK with Arg, Unit and Iterations, a
// State looped over with PauseTiming, ResumeTiming, SkipWithError, range and
// counters, DoNotOptimize), its command-line flags (filter, min_time,
// repetitions, out, out_format=json) and its JSON report, so that one
// program source builds in both trees and scripts/bench_table.py reads both
// trees' reports alike. A time is the process's processor time, as the
// native library's is.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace benchmark {

enum TimeUnit { kNanosecond, kMicrosecond, kMillisecond, kSecond };

struct Counter {
  double value = 0;
  Counter(double aValue = 0) : value(aValue) {}   // NOLINT: assigned from a number, as the native one is
  operator double() const { return value; }
};

class State {
 public:
  State(int64_t aIterations, const std::vector<int64_t> &aArgs) : mMax(aIterations), mArgs(aArgs) {}

  struct Value {
    ~Value() {}   // the loop's variable goes unused: a type with a destructor draws no warning
  };
  struct Iterator {
    State *mState;
    bool operator!=(const Iterator &) { return mState->Keep_Running(); }
    void operator++() { ++mState->mDone; }
    Value operator*() const { return Value{}; }
  };
  Iterator begin();
  Iterator end() { return Iterator{this}; }

  void PauseTiming();
  void ResumeTiming();
  void SkipWithError(const char *aWhy);
  int64_t range(size_t aAt = 0) const { return aAt < mArgs.size() ? mArgs[aAt] : 0; }
  int64_t iterations() const { return mDone; }

  std::map<std::string, Counter> counters;
  bool mFailed = false;
  std::string mWhy;
  double mCpuSecs = 0, mRealSecs = 0;

 private:
  bool Keep_Running();
  int64_t mMax, mDone = 0;
  std::vector<int64_t> mArgs;
  bool mRunning = false;
  double mCpuAt = 0, mRealAt = 0;
};

namespace internal {
class Benchmark {
 public:
  Benchmark(const char *aName, void (*aFn)(State &)) : mName(aName), mFn(aFn) {}
  Benchmark *Arg(int64_t aArg) {
    mArgs.push_back(aArg);
    return this;
  }
  Benchmark *Unit(TimeUnit aUnit) {
    mUnit = aUnit;
    return this;
  }
  Benchmark *Iterations(int64_t aCount) {
    mIterations = aCount;
    return this;
  }
  std::string mName;
  void (*mFn)(State &);
  std::vector<int64_t> mArgs;
  TimeUnit mUnit = kNanosecond;
  int64_t mIterations = 0;   // 0: as many as the least time asks
};
Benchmark *Register(const char *aName, void (*aFn)(State &));
}  // namespace internal

void Initialize(int *aArgc, char **aArgv);
size_t RunSpecifiedBenchmarks();
void Shutdown();

template <class T>
inline void DoNotOptimize(T const &aValue) {
  asm volatile("" : : "r,m"(aValue) : "memory");
}
template <class T>
inline void DoNotOptimize(T &aValue) {
  asm volatile("" : "+r,m"(aValue) : : "memory");
}
inline void ClobberMemory() { asm volatile("" : : : "memory"); }

}  // namespace benchmark

#define BENCHMARK_JOIN2(a, b) a##b
#define BENCHMARK_JOIN(a, b) BENCHMARK_JOIN2(a, b)
#define BENCHMARK(fn) \
  static ::benchmark::internal::Benchmark *BENCHMARK_JOIN(benchmark_reg_, __COUNTER__) = \
      ::benchmark::internal::Register(#fn, fn)
#define BENCHMARK_MAIN()                          \
  int main(int argc, char **argv) {               \
    ::benchmark::Initialize(&argc, argv);         \
    ::benchmark::RunSpecifiedBenchmarks();        \
    ::benchmark::Shutdown();                      \
    return 0;                                     \
  }                                               \
  int main(int, char **)
