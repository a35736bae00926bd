#pragma once
// The sizes the benchmarks measure and where they keep what does not fit in memory.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace kal::bench {

// The size of the largest company, measured only when KAL_BENCH_DIECIMILA is set (`make bench`
// sets it where the machine's memory allows).
constexpr int DipendentiGrandi = 10000;

inline bool conDiecimila() {
    const char* d = std::getenv("KAL_BENCH_DIECIMILA");
    return d != nullptr && *d != '\0' && std::strcmp(d, "0") != 0;
}

// The sizes given, with 10,000 after them when it is asked for.
inline std::vector<int> dimensioni(std::vector<int> v) {
    if (conDiecimila()) v.push_back(DipendentiGrandi);
    return v;
}

// The folder on the disk for a bench's large work files (not the memory-backed one, whose files
// take the memory the run measures): KAL_BENCH_CARTELLA_DISCO, or /var/tmp.
inline std::string cartellaDisco() {
    const char* c = std::getenv("KAL_BENCH_CARTELLA_DISCO");
    return c != nullptr && *c != '\0' ? c : "/var/tmp";
}

}  // namespace kal::bench
