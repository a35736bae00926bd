#pragma once
// A further worker record of the month: when a payslip belongs to another declaration record of
// the worker than the ones the month already holds, the worker gets a new mtele "DC" record with
// the next free progressive, its tele_r record of kind 'R' and an empty tele_p record.

namespace kal::filing {

// Builds and writes the further worker record of the payslip: `nuovoRecord` (2,048 bytes)
// receives the new mtele "DC" record, added to the open mtele archive `fdMtele`, and `teleP`
// (2,048 bytes) the empty tele_p record written with it. The progressive is the first one from 1
// up that no "DC" record of the period, position and worker holds. `moduli` is handed on to the
// worker-record builder. 0 written; 1 when a record cannot be prepared, filled or written.
int fnCreaNuovaDenunciaLavoratore(char* parametri, const char* recordAzienda,
                                  const char* dipendente, const char* datiSupplementari,
                                  const char* busta, const char* altriDatiBusta,
                                  const char* nuovoConguaglio, const char* causaliBusta,
                                  int fdMtele, char* nuovoRecord, char* teleP, int moduli);

}  // namespace kal::filing
