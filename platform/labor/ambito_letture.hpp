#pragma once
// The reads of one payslip (`AmbitoLettureBusta`): while a scope is open, a record that the
// payslip's steps read again and again and that nothing changes under it (the employee's C data,
// the contract of his level, the TEMP folder's name) is read once and then handed out again.
// What is kept belongs to the scope that read it and is dropped when the scope closes, so that
// the next payslip reads afresh what a user or another process changed between two payslips;
// within a scope, each keeper drops its copy when the payslip itself writes what it keeps.
// The month's run opens one for each person's step, which reads his records as often.
// Scopes nest: only the outermost one begins and ends the reads.

#include <cstddef>
#include <cstdint>
#include <string_view>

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

// A record read within the open scope, kept as the reader handed it out: its answer and the
// bytes the caller got. The shared tables and the employee's records are read this way: a
// payslip asks for the same table record or master dozens of times.
struct LetturaTenuta {
    int esito = 0;
    std::string_view dati;
};
// The copy of the read `domanda` (the bytes that tell one read of the archive from another: the
// key, the record kind, the length) of the archive `percorso` in the current company folder;
// null when no scope is open, none is kept, or this process has changed an archive of that name
// since the copy was taken (a write of the payslip's own, by whatever route, is read afresh).
const LetturaTenuta* letturaTenuta(std::string_view percorso, std::string_view domanda);
// The count of the archive's changes to take before a read that is to be kept.
std::uint64_t modificheLettura(std::string_view percorso);
// Keeps the answer of a read for the rest of the scope (nothing when none is open):
// `modifiche` is the count modificheLettura gave before the read.
void tieniLettura(std::string_view percorso, std::string_view domanda, std::uint64_t modifiche,
                  int esito, const char* dati, std::size_t lunghezza);

}  // namespace kal::labor
