#pragma once
// The credit of D.L. 3/2020 for lower incomes (from July 2020) and its further deduction of 2020
// and 2021, for one deduction computation; and the credit of the month when the year's adjustment
// lies in another payslip.

#include "payslip_engine/contributi/fondo_solidarieta_semestri.hpp"
#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;
struct StrutturaCalcoloDetrazioni;

// The work deduction that the gross tax must exceed for the credit: from the table year 2022 the
// deduction less 75.00 a year by the days (at most 365); before, the deduction itself.
core::Dec fnDetrazioneCapienzaCredito(core::Dec detrazione, int annoTabella, int giorni);

// The days of July to December 2020, over which the further deduction of that year is spread.
inline constexpr int GIORNI_SECONDO_SEMESTRE_2020 = 184;

// The routine of the solidarity-fund days that the 2020 adjustment takes into the first
// half-year: (company record, payslip, employee, year, reading mode, last month, first-half
// total out, second-half total out or null, bound flag): the company's payslips of the year. When
// it is missing the 2020 adjustment stops with the engine's message.
struct AgganciCreditoDL32020 {
    int (*fnGiorniFondoSolidarietaSemestri)(
        const char* ditta, const char* busta, int dipendente, int anno, int modo, int ultimoMese,
        int* primo, int* secondo, int vincolo) = &::kal::payslip::fnGiorniFondoSolidarietaSemestri;
};
AgganciCreditoDL32020& agganciCreditoDL32020();

// The credit into the computation's credit figure.
void sbCalcolaCreditoDL32020(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s,
                             char* anagrafica, char* busta);
// The further deduction into the computation's figure, with its computed flag.
void sbCalcolaUlterioreDetrazioneDL32020(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s,
                                         char* anagrafica, char* busta);
// The credit from the figures of the adjustment made in another payslip.
void sbBonusCuneoMese(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s, char* busta,
                      char* anagrafica, core::Dec reddito, core::Dec imposta, core::Dec detrazione);

}  // namespace kal::payslip
