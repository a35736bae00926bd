#pragma once
// The unattended run of a job ("OPK"): the job is created by its ProgID, receives the options
// record as its Buffer and Show's parameters (the host window's handle, False, "OPK", the number of
// companies and the full path of their list), and runs without any window being shown. The report
// of the run is printed on the standard output, messages and logs on the standard error.
// Needs a running QApplication (the job's windows exist, unseen).

#include "apps/desk/riga_comando.hpp"

namespace kal::desk_host {

// 0 when the job ran; 1 when it could not be created; 2 for options or a company list that cannot
// be used.
int fnEseguiOpk(const RigaComando& riga);

}  // namespace kal::desk_host
