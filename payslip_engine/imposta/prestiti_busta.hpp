#pragma once
// Loans and salary assignments repaid through the payslip ("/usr/pag/%04d/prestiti", or the
// collaborators' "/usr/sub/%04d/prestiti"): each payslip that deducts an instalment leaves one
// movement per loan; the loan's master of the year is never rewritten, so a payslip computed
// again (its movements deleted first) deducts the same.

#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/labor/prestiti_rate.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

inline constexpr int LUNGHEZZA_RECORD_PRESTITO = labor::LUNGHEZZA_RECORD_PRESTITI;

// The whole deduction of one payslip: the old movements deleted, every loan of the year that
// applies deducted within its limits, and the payslip's amount to be paid (`importo`, the euro or
// the lire net) lowered by the instalments.
void sbTrattenutaPrestiti(CalcoloBustaContext* ctx, const char* ditta, const char* supplementari,
                          char* busta, const pds::Campo& importo, int collaboratore);

// Deletes the payslip's movements: 0 done, 1 the archive cannot be opened.
int fnCancellaPrestitiBusta(int azienda, const char* busta, int collaboratore);

// The total deducted in the payslip (7-byte decimal into `importo`) and whether it has movements.
void sbLeggiImportoTrattenutoPrestiti(int azienda, const char* busta, char* importo,
                                      int collaboratore, int* trovato);

// 1 when the loan is deducted in the payslip (its months, its exclusion, the additional payslip's
// option), else 0.
int fnIsPrestitoApplicabile(const char* prestito, const char* busta, int collaboratore);

// The instalment of one loan: `disponibile` the payslip's amount available, `nettoAltre` the net
// of the month's other payslips, `rateQuesto`/`rateAltri` what this loan and the others deducted
// there already. `rata` receives the instalment before rounding.
void sbCalcolaRataPrestito(const char* ditta, const char* prestito, const char* supplementari,
                           const char* busta, core::Dec disponibile, core::Dec nettoAltre,
                           core::Dec rateQuesto, core::Dec rateAltri, core::Dec* rata,
                           int collaboratore);

// The amounts of the pay items that count as a correction of the net for the loan type: from the
// context's rows (`fonte` 0) or the payslip's stored items (1).
core::Dec sbRettificaNettoCausaliPrestito(const char* busta, int fonte, CalcoloBustaContext* ctx,
                                          char tipoPrestito);

// The immission's step: the payslip's movements of the company deleted.
int fnCancellaPrestitiImmissione(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
