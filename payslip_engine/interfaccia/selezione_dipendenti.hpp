#pragma once
// The selection file of the batch run over selected employees: the employee codes one after the
// other, four bytes each, least significant byte first, in the work folder.

#include <cstdint>
#include <string>

namespace kal::payslip {

inline constexpr const char* FILE_SELEZIONE_DIPENDENTI = "calccc_seldip";

// The largest selection read: every employee code of a company (up to 32767) four times over.
// A larger file is no selection.
inline constexpr std::uint64_t DIMENSIONE_MASSIMA_SELEZIONE = 4u * 4u * 32768u;

// The path of the selection file in the folder of the "HOME" setting.
std::string fnPercorsoSelezioneDipendenti();

// 1 when `dipendente` is one of the 4-byte employee codes of the file at `percorso`; 0 when it
// is not, or the file cannot be opened (a missing file selects nobody), or it is not a regular
// file (a folder, a device, a pipe) or is larger than `DIMENSIONE_MASSIMA_SELEZIONE`. Bytes after
// the last whole code are no code.
int fnDipendenteInSelezione(int dipendente, const char* percorso);

}  // namespace kal::payslip
