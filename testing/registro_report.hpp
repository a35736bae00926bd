#pragma once
// Records the lines that an engine hands to its report-line callback (text address and length in
// bytes), so that a test can compare them. The callback is a plain routine: it appends to the
// recorder that is active at the time.

#include <string>
#include <vector>

namespace kal::testing {

class RegistroReport {
public:
    RegistroReport();
    ~RegistroReport();
    RegistroReport(const RegistroReport&) = delete;
    RegistroReport& operator=(const RegistroReport&) = delete;

    // The routine to hand to the engine.
    static void callback(const char* testo, int lunghezza);

    const std::vector<std::string>& righe() const { return righe_; }
    void svuota() { righe_.clear(); }

private:
    std::vector<std::string> righe_;
    RegistroReport* precedente_;
};

}  // namespace kal::testing
