#pragma once
// The rebuild of a stored payslip ("DIP" + NUL, "DIP1", "DIP2", "DIP3"): the payslip of the
// host's key is computed again from empty records, the employee's current master data and the
// values the stored payslip keeps across a rebuild.

namespace kal::payslip {

struct CalcoloBustaContext;

// The lengths of the empty records copied over the host's records at the start of a rebuild.
inline constexpr int LUNGHEZZA_BUSTA_VUOTA = 2450;
inline constexpr int LUNGHEZZA_ALTRI_DATI_VUOTI = 2694;
inline constexpr int LUNGHEZZA_NUOVO_CONGUAGLIO_VUOTO = 2048;

// The rebuild of the payslip in the context's payslip slot, by the context's operation kind.
// The archives are never changed before the rebuilt payslip is complete: "DIP", "DIP1" and "DIP3"
// hand the computed payslip back to the host and write nothing; "DIP2" then registers it over the
// stored one. 0 the payslip is rebuilt and the operation goes on to its final steps; 1 it stops (a
// read failed, a check refused it, a step does not exist yet or the registration failed), with
// the archives as they were.
int fnImmissioneBustaDaArchivio(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                char* datiBusteCE);

}  // namespace kal::payslip
