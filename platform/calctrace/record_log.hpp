#pragma once
// The stored line of a calculation log: records of 2,048 bytes in the log archives ("bustelog"
// and "bustelog<year>"), one per line, in the order of payslip key, section and line.
//
//   0   10 bytes  the payslip key (letter, year, employee, month, kind, number)
//   10  int16     section (the log field number)
//   12  int16     line number within the section, from 1
//   14  2,034     text, blank-filled and cut
//
// The catalogue holds the same layout as "bustelog".

namespace kal::calclog {

constexpr int LUNGHEZZA_RECORD_LOG = 2048;
constexpr int LUNGHEZZA_CHIAVE_BUSTA = 10;
constexpr int OFFSET_SEZIONE_LOG = 10;
constexpr int OFFSET_RIGA_LOG = 12;
constexpr int OFFSET_TESTO_LOG = 14;
constexpr int LUNGHEZZA_TESTO_LOG = LUNGHEZZA_RECORD_LOG - OFFSET_TESTO_LOG;

// Opens a log archive named as the binding names it (a bare name lives in the current company
// folder) for update, creating it empty when it does not exist. The handle, or -1 with the
// record manager's error in get_iserrno().
int apriArchivioLog(const char* nome);

}  // namespace kal::calclog
