#pragma once
// QUIZKIT_BENCH_ITERATIONS=N runs every benchmark exactly N times, so that an instruction
// count under callgrind divides into a count per iteration; without it Google Benchmark
// chooses the number of iterations by time.

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace quiz::bench {

inline void fixedIterations(benchmark::internal::Benchmark* b) {
    if (const char* n = std::getenv("QUIZKIT_BENCH_ITERATIONS"); n && std::atoll(n) > 0)
        b->Iterations(std::atoll(n));
}

} // namespace quiz::bench
