// The win tree's benchmark harness (benchmark/benchmark.h): registration,
// the runs and their repetitions, the console lines and the JSON report.
// Iterations grow as the native library's do until a repetition has taken
// the least time asked for; a benchmark given Iterations runs that many.
#include "benchmark/benchmark.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>

namespace benchmark {
namespace {

struct Flags {
  std::string mFilter = ".", mOut, mOutFormat = "json";
  double mMinSecs = 0.5;
  int mRepetitions = 1;
} gFlags;

std::vector<internal::Benchmark *> &All() {
  static std::vector<internal::Benchmark *> all;
  return all;
}

double Cpu_Secs() {
  FILETIME made, ended, kernel, user;
  if (!GetProcessTimes(GetCurrentProcess(), &made, &ended, &kernel, &user)) return 0;
  auto secs = [](const FILETIME &aTime) {
    return double((uint64_t(aTime.dwHighDateTime) << 32) | aTime.dwLowDateTime) * 1e-7;
  };
  return secs(kernel) + secs(user);
}

double Real_Secs() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Result {
  std::string mName;
  int mRepetition;
  int64_t mIterations;
  double mCpu, mReal;   // per iteration, in the benchmark's unit
  const char *mUnit;
  std::map<std::string, Counter> mCounters;
  bool mFailed;
  std::string mWhy;
};

double Unit_Scale(TimeUnit aUnit, const char **aName) {
  switch (aUnit) {
    case kSecond: *aName = "s"; return 1;
    case kMillisecond: *aName = "ms"; return 1e3;
    case kMicrosecond: *aName = "us"; return 1e6;
    default: *aName = "ns"; return 1e9;
  }
}

State Run_Once(const internal::Benchmark &aBench, const std::vector<int64_t> &aArgs, int64_t aIterations) {
  State state(aIterations, aArgs);
  aBench.mFn(state);
  return state;
}

// One repetition: a fixed count, or counts grown until the least time is reached.
State Run_Repetition(const internal::Benchmark &aBench, const std::vector<int64_t> &aArgs) {
  if (aBench.mIterations > 0) return Run_Once(aBench, aArgs, aBench.mIterations);
  int64_t count = 1;
  for (;;) {
    State state = Run_Once(aBench, aArgs, count);
    const double secs = state.mCpuSecs;
    if (state.mFailed || secs >= gFlags.mMinSecs || count >= 1000000000) return state;
    double grow = secs / gFlags.mMinSecs > 0.1 ? gFlags.mMinSecs * 1.4 / std::max(secs, 1e-9) : 10.0;
    grow = std::min(grow, 10.0);
    count = std::max(count + 1, int64_t(double(count) * grow + 0.5));
  }
}

std::string Json_Text(const std::string &aText) {
  std::string out;
  for (char c : aText) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

void Write_Json(const std::vector<Result> &aResults) {
  FILE *f = std::fopen(gFlags.mOut.c_str(), "w");
  if (!f) {
    std::fprintf(stderr, "cannot write %s\n", gFlags.mOut.c_str());
    return;
  }
  std::fprintf(f, "{\n  \"context\": {\"library_build_type\": \"win tree harness\"},\n  \"benchmarks\": [\n");
  for (size_t i = 0; i < aResults.size(); ++i) {
    const Result &r = aResults[i];
    std::fprintf(f,
                 "    {\"name\": \"%s\", \"run_name\": \"%s\", \"run_type\": \"iteration\", \"repetitions\": %d, "
                 "\"repetition_index\": %d, \"iterations\": %lld, \"real_time\": %.6g, \"cpu_time\": %.6g, "
                 "\"time_unit\": \"%s\"",
                 Json_Text(r.mName).c_str(), Json_Text(r.mName).c_str(), gFlags.mRepetitions, r.mRepetition,
                 (long long)r.mIterations, r.mReal, r.mCpu, r.mUnit);
    if (r.mFailed)
      std::fprintf(f, ", \"error_occurred\": true, \"error_message\": \"%s\"", Json_Text(r.mWhy).c_str());
    for (const auto &c : r.mCounters) std::fprintf(f, ", \"%s\": %.6g", Json_Text(c.first).c_str(), c.second.value);
    std::fprintf(f, "}%s\n", i + 1 < aResults.size() ? "," : "");
  }
  std::fprintf(f, "  ]\n}\n");
  std::fclose(f);
}

std::string Name_Of(const internal::Benchmark &aBench, const int64_t *aArg) {
  std::string name = aBench.mName;
  if (aArg) name += "/" + std::to_string(*aArg);
  if (aBench.mIterations > 0) name += "/iterations:" + std::to_string(aBench.mIterations);
  return name;
}

void Run_Case(const internal::Benchmark &aBench, const int64_t *aArg, std::vector<Result> *aResults) {
  const std::string name = Name_Of(aBench, aArg);
  if (!std::regex_search(name, std::regex(gFlags.mFilter))) return;
  std::vector<int64_t> args;
  if (aArg) args.push_back(*aArg);
  const char *unit = "ns";
  const double scale = Unit_Scale(aBench.mUnit, &unit);
  for (int rep = 0; rep < gFlags.mRepetitions; ++rep) {
    State s = Run_Repetition(aBench, args);
    const double per = s.iterations() > 0 ? scale / double(s.iterations()) : 0;
    Result r{name, rep, s.iterations(), s.mCpuSecs * per, s.mRealSecs * per, unit, s.counters, s.mFailed, s.mWhy};
    if (r.mFailed)
      std::printf("%-44s ERROR: %s\n", name.c_str(), r.mWhy.c_str());
    else
      std::printf("%-44s %12.4g %s %12.4g %s %10lld\n", name.c_str(), r.mReal, unit, r.mCpu, unit,
                  (long long)r.mIterations);
    std::fflush(stdout);
    aResults->push_back(r);
  }
}

}  // namespace

State::Iterator State::begin() {
  ResumeTiming();
  return Iterator{this};
}

bool State::Keep_Running() {
  if (mDone < mMax && !mFailed) return true;
  if (mRunning) PauseTiming();
  return false;
}

void State::PauseTiming() {
  if (!mRunning) return;
  mCpuSecs += Cpu_Secs() - mCpuAt;
  mRealSecs += Real_Secs() - mRealAt;
  mRunning = false;
}

void State::ResumeTiming() {
  if (mRunning) return;
  mCpuAt = Cpu_Secs();
  mRealAt = Real_Secs();
  mRunning = true;
}

void State::SkipWithError(const char *aWhy) {
  mFailed = true;
  mWhy = aWhy ? aWhy : "";
}

internal::Benchmark *internal::Register(const char *aName, void (*aFn)(State &)) {
  All().push_back(new Benchmark(aName, aFn));
  return All().back();
}

// Takes the flags it knows out of the arguments and leaves the others.
void Initialize(int *aArgc, char **aArgv) {
  int kept = 1;
  for (int i = 1; i < *aArgc; ++i) {
    const char *a = aArgv[i];
    auto value = [a](const char *aFlag) -> const char * {
      const size_t n = std::strlen(aFlag);
      return std::strncmp(a, aFlag, n) == 0 && a[n] == '=' ? a + n + 1 : nullptr;
    };
    if (const char *v = value("--benchmark_filter")) gFlags.mFilter = v;
    else if (const char *v = value("--benchmark_min_time")) gFlags.mMinSecs = std::atof(v);
    else if (const char *v = value("--benchmark_repetitions")) gFlags.mRepetitions = std::max(1, std::atoi(v));
    else if (const char *v = value("--benchmark_out")) gFlags.mOut = v;
    else if (const char *v = value("--benchmark_out_format")) gFlags.mOutFormat = v;
    else if (std::strncmp(a, "--benchmark_", 12) == 0) continue;   // aggregates, interleaving: nothing to do here
    else aArgv[kept++] = aArgv[i];
  }
  *aArgc = kept;
  aArgv[kept] = nullptr;
}

size_t RunSpecifiedBenchmarks() {
  std::vector<Result> results;
  std::printf("%-44s %15s %15s %10s\n", "Benchmark", "Time", "CPU", "Iterations");
  for (const internal::Benchmark *b : All()) {
    if (b->mArgs.empty()) Run_Case(*b, nullptr, &results);
    for (const int64_t &arg : b->mArgs) Run_Case(*b, &arg, &results);
  }
  if (!gFlags.mOut.empty()) Write_Json(results);
  return results.size();
}

void Shutdown() {}

}  // namespace benchmark
