#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

// Wall-clock times of single frames, summed up as percentiles in a benchmark's counters.
class FrameTimes
{
public:
    // Runs one frame and records how long it took.
    void time(const std::function<void()>& frame)
    {
        const auto start = std::chrono::steady_clock::now();
        frame();
        _ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    // The time under which the given share (0 to 1) of the frames took, in milliseconds.
    double percentile(double share) const
    {
        if (_ms.empty()) {
            return 0;
        }
        std::vector<double> sorted = _ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, size_t(share * double(sorted.size())))];
    }

    // Adds p50 and p99 under the given prefix to the counters.
    void report(benchmark::State& state, const std::string& prefix) const
    {
        state.counters[prefix + "p50_ms"] = percentile(0.5);
        state.counters[prefix + "p99_ms"] = percentile(0.99);
    }

private:
    std::vector<double> _ms;
};
