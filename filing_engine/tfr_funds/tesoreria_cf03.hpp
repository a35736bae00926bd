#pragma once
// The "CF03" recovery of the INPS treasury fund for severance pay: for a reference year, the
// share of the fund contribution that the worker's pay items of that year bore, recovered when
// later payslips tell that a recovery is due, and posted for the worker with its year.

#include <vector>

#include "platform/core/decimale.hpp"

namespace kal::filing {

// The recovery of one reference year, month by month (index 0 January).
struct RiepilogoCF03 {
    // The employee record of the year the sums are made on (2,048 bytes; empty when missing).
    std::vector<char> dipendente;
    core::Dec importiTipoA[12];
    core::Dec importiAltri[12];
    core::Dec totaleVoci;
    core::Dec importiDaRecuperare[12];
    core::Dec totaleDaRecuperare;
    // The company and the employee both take the recovery ('S' at 217 and at 546).
    bool recuperoAttivo = false;
    core::Dec importiRiproporzionati[12];
    core::Dec aliquote[12];
    int numeroBuste[12] = {};
    // Month of the later payslips looked at; 0 for the window of the year.
    int mese = 0;
};

// Clears the recovery; the month set is cleared too.
void sbAzzeraRiepilogoCF03(RiepilogoCF03* riepilogo);

// Fills `riepilogo` for reference year `anno` of the employee (payroll company record,
// employee record): nothing is summed when the employee record of the year is missing or has no
// ceiling (396), or no payslip of the window holds a recovery (other data 1742 or 1756). The
// payslips are those of "buste" in the current company folder.
void sbCalcolaRiepilogoCF03(const char* parametri, const char* recordAzienda,
                            const char* dipendente, int anno, RiepilogoCF03* riepilogo);

// The recoveries of 2010 and 2011: their total is kept in the supplementary data (74); each
// year's total, when the recovery is active, is posted under "CF03" with its year for the worker
// of `record` (the mtele "DC" record), the worker's tele_p record `teleP` written before and read
// back after. `handleTeleP`, when given and open, is the caller's tele_p handle: it is closed
// around the write and opened again for update. 1 when tele_p was written and read back, else 0.
int fnPostaCF03Anni2010_2011(const char* parametri, const char* recordAzienda,
                             const char* dipendente, char* teleP, int* handleTeleP, char* record);

// The same for the year before the payslip's year alone: its total is kept at 1032 of the
// supplementary data, and the first 34 bytes of `teleP` are copied into `record` before the
// write, so that the tele_p key is the worker key of the posting.
int fnPostaCF03AnnoPrecedente(const char* parametri, const char* recordAzienda,
                              const char* dipendente, const char* busta, char* teleP,
                              int* handleTeleP, char* record);

}  // namespace kal::filing
