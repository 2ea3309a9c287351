#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The console report, followed by each measured benchmark's median time over its floor's, both
// taken in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Pairs of (benchmark, its floor), by the names given to BENCHMARK.
    explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs)
        : ConsoleReporter(OO_Tabular), pairs_(std::move(pairs))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.aggregate_name == "median" ||
                (run.aggregate_name.empty() && !medians_.contains(run.run_name.function_name)))
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }

    void printRatios() const
    {
        for (const auto& [measured, floor] : pairs_)
            if (medians_.contains(measured) && medians_.contains(floor))
                std::printf("%s / %s = %.2f\n", measured.c_str(), floor.c_str(),
                            medians_.at(measured) / medians_.at(floor));
    }

  private:
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::map<std::string, double> medians_;
};
