#pragma once
// The pay a worker lost in a CIG event, the base of the additional contribution: each CIG pay
// item of the worker's payslips of the event's month valued at the worker's pay by the month,
// the hour or the week.
//
// Records: the run's parameter record, the company's payroll record, the employee master, the
// worker's mtele record (may be null), the "evcig" event, the payslip with its new-adjustment
// data and pay-item record, and the cigcongd record that takes the figures of the computation
// (LUNGHEZZA_RECORD_CIGCONG bytes).

#include "platform/core/decimale.hpp"

namespace kal::filing {

// The payslip in work for the lost pay of its pay items.
struct BustaRetribuzionePersa {
    const char* parametri;
    int azienda;
    const char* dipendente;
    const char* busta;
    const char* nuovoConguaglio;
    const char* causali;
    const char* archivioTemporaneo;  // "evcigtm3": the hours of the attendance are deducted
    int flag;                        // set: the evcigdip hours at 67 replace the item's
};

// Adds to `retribuzionePersa` the lost pay of pay-item row `riga` of the payslip (with `evento`,
// the event the item belongs to, or null) and its figures to the cigcongd record.
void sbRetribuzionePersaVoce(const BustaRetribuzionePersa& b, int riga, const char* evento,
                             core::Dec* retribuzionePersa, char* cigcongd);

// The lost pay of the event over the employee's base and additional payslips of the event's
// year and month in the company's payroll archive; `retribuzionePersa` is set. With `mtele` only
// the payslips with an INPS position count. The number of payslips read, -1 when the payslip
// archive cannot be opened.
int fnCalcolaRetribuzionePersa(const char* parametri, const char* azienda, const char* dipendente,
                               const char* mtele, const char* evento, core::Dec* retribuzionePersa,
                               char* cigcongd, const char* archivioTemporaneo, int flag);

}  // namespace kal::filing
