#pragma once
// The console reporter that also keeps each benchmark's real time per iteration, so that a
// program can print its summary against its targets after the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                const double seconds = run.GetAdjustedRealTime() * Seconds(run.time_unit);
                m_seconds[run.benchmark_name()] = seconds;
                m_rounds[run.run_name.str()].push_back(seconds);
            }
        ConsoleReporter::ReportRuns(runs);
    }
    // Real time per iteration in microseconds (0 when the benchmark did not run).
    double Us(const std::string& name) const {
        auto it = m_seconds.find(name);
        return it == m_seconds.end() ? 0.0 : it->second * 1e6;
    }

    // The median over a benchmark's repetitions, in microseconds (0 when it did not run).
    double MedianUs(const std::string& name) const {
        auto it = m_rounds.find(name);
        if (it == m_rounds.end() || it->second.empty()) return 0.0;
        std::vector<double> rounds = it->second;
        std::sort(rounds.begin(), rounds.end());
        const size_t n = rounds.size();
        return (n % 2 ? rounds[n / 2] : (rounds[n / 2 - 1] + rounds[n / 2]) / 2) * 1e6;
    }

private:
    static double Seconds(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kNanosecond: return 1e-9;
        case benchmark::kMicrosecond: return 1e-6;
        case benchmark::kMillisecond: return 1e-3;
        case benchmark::kSecond: return 1.0;
        }
        return 1.0;
    }
    std::map<std::string, double> m_seconds;
    std::map<std::string, std::vector<double>> m_rounds;
};
