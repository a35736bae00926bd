#pragma once
// The ASpI/NASpI contribution owed when an employment ends: totalled from the new-adjustment data
// of the payslips, posted once under its code in the worker's declaration, and refused when the
// reconciliation of the month before or after already holds it.

#include "filing_engine/posting/voce_dm10.hpp"

namespace kal::filing {

// Adds the contribution of one payslip (new-adjustment data: 538 + 545 + 552 + 559 - 684) to the
// 7-byte decimal `totale`.
void sbSommaContributoAspiFineRapporto(const char* nuovoConguaglio, char* totale);

// The code of the payslip's contribution into `codice` (4 characters): "M400"; from 2018 by the
// end-of-relationship kind at 118: '7' "M501", '8' "M502", 'A' "M503".
void sbCodiceAspiFineRapporto(const char* busta, char* codice);

// 1 when the posting's code is already declared with an amount in the worker's reconciliation of
// the month before or of the month after the posting's period (in that order), with that month
// and year in `mese` and `anno`; 0 otherwise, also for a blank code, a code not in its table or a
// reconciliation archive that cannot be opened (shown).
int fnAspiGiaDichiarata(const VoceDM10* voce, int* mese, int* anno);

// Posts one contribution for the worker of `mtele` (employee master record `dipendente`, payslip
// `busta`). With `verifica` an amount already declared is refused, and with `segnala` the refusal
// is written to the report. 1 posted, 0 refused, -1 when the posting failed.
int fnPostaContributoAspi(const char* parametri, const char* mtele, const char* dipendente,
                          const char* busta, const char* codice, const char* importo, int verifica,
                          int segnala);

// The contribution of the payslip in hand, from its new-adjustment data: posted under the
// payslip's code, checked and reported, when positive.
void sbContributoAspiDaBusta(const char* parametri, const char* mtele, const char* dipendente,
                             const char* busta, const char* nuovoConguaglio);

// The contribution of the worker's base payslips of the month before the run's period, less what
// is already posted for "M400", "M501", "M502" and "M503" in that period; posted without check
// under the code of the payslip in hand when still positive. 1 posted, else 0.
int fnContributoAspiBustePrecedenti(const char* parametri, const char* mtele,
                                    const char* dipendente, const char* busta);

// The contributions of the worker's base and additional payslips of the month before the run's
// period, each posted (checked, not reported) under its own code on the worker's record of the
// month; a payslip with an INPS position that belongs to another declaration record of the worker
// is posted on that record, which is written with the first free progressive when the month has
// none. When the last contribution is refused as already declared, the refusal is reported.
// `dipendente` is the employee master record, `datiSupplementari` its supplementary data. The
// number of contributions posted; -1 when the payslip archive cannot be read.
int fnContributoAspiPeriodoPrecedente(char* parametri, const char* recordAzienda, const char* mtele,
                                      const char* dipendente, const char* datiSupplementari,
                                      const char* busta);

// The company-wide check of the payslips of months 1 to 4 whose box "ASpI/NASpI Fine Rapporto" is
// selected: each employee's contribution is posted as "M401" and recorded in the reconciliation;
// a selected box without contribution is reported. The work integers of the parameter record are
// set for each employee and restored. The highest payslip month posted, 0 when none; -1 when the
// employee archive cannot be opened (shown).
int fnContributoAspiFineRapportoAzienda(char* parametri, const char* azienda);

}  // namespace kal::filing
