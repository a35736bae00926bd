#pragma once
// The stored line of a calculation log: records of 2,048 bytes in the log archives ("bustelog"
// and "bustelog<year>"), one per line, in the order of payslip key, section and line. The
// catalogue's layout "bustelog" names its fields: the payslip key, the section (the log field
// number), the line number within the section from 1, and the text, blank-filled and cut.

namespace kal::calclog {

constexpr int LUNGHEZZA_RECORD_LOG = 2048;
constexpr int LUNGHEZZA_CHIAVE_BUSTA = 10;

// Opens a log archive named as the binding names it (a bare name lives in the current company
// folder) for update, creating it empty when it does not exist. The handle, or -1 with the
// record manager's error in get_iserrno().
int apriArchivioLog(const char* nome);

}  // namespace kal::calclog
