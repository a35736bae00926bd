#pragma once
// The reads of one payslip (`AmbitoLettureBusta`): while a scope is open, a record that the
// payslip's steps read again and again and that nothing changes under it (the employee's C data,
// the contract of his level, the TEMP folder's name) is read once and then handed out again.
// What is kept belongs to the scope that read it and is dropped when the scope closes, so that
// the next payslip reads afresh what a user or another process changed between two payslips;
// within a scope, each keeper drops its copy when the payslip itself writes what it keeps.
// Scopes nest: only the outermost one begins and ends the reads.

#include <cstdint>

namespace kal::labor {

class AmbitoLettureBusta {
  public:
    AmbitoLettureBusta();
    ~AmbitoLettureBusta();
    AmbitoLettureBusta(const AmbitoLettureBusta&) = delete;
    AmbitoLettureBusta& operator=(const AmbitoLettureBusta&) = delete;
};

// The number of the open outermost scope, new for each one; 0 when none is open (nothing is to
// be kept then). A value kept under a number is good only while that number is current.
std::uint64_t numeroAmbitoLetture();

}  // namespace kal::labor
