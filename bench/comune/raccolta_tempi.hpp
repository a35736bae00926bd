#pragma once
// The console reporter of the benchmark programs that also keeps the median time of every
// benchmark (of the clock and of the processor), so that a program can print the ratios of the runs
// measured together.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace kal::bench {

class RaccoltaTempi : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median" &&
                !r.error_occurred) {
                tempi[nome(r)] =
                    r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
                tempiCpu[nome(r)] =
                    r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            }
        ConsoleReporter::ReportRuns(runs);
    }
    // Seconds per iteration, by "name" or "name/arguments": of the clock, and of the processor.
    std::map<std::string, double> tempi;
    std::map<std::string, double> tempiCpu;

  private:
    static std::string nome(const Run& r) {
        return r.run_name.args.empty() ? r.run_name.function_name
                                       : r.run_name.function_name + "/" + r.run_name.args;
    }
};

}  // namespace kal::bench
