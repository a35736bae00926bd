#pragma once
// The recovery, in monthly instalments, of what earlier employers of the year paid in excess:
// the tax-wedge credit (CUNRAP) and the further deduction (DETRAP) recorded in the employee's
// data C, less what the year's base payslips already recovered.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The instalment of the credit (CUNRAP) or of the further deduction (DETRAP) into its row. With
// `cessazione` 1 (the adjustment) the whole residual, on a termination payslip only; with 0 the
// monthly instalment on the main base payslip, the whole residual on the last instalment.
void sbCausaleBonusCuneoRapportiPrecedenti(CalcoloBustaContext* ctx, char* anagrafica,
                                           char* anagraficaSupplementare, char* busta,
                                           char* datiConguaglio, int cessazione);
void sbCausaleDetrazioniRapportiPrecedenti(CalcoloBustaContext* ctx, char* anagrafica,
                                           char* anagraficaSupplementare, char* busta,
                                           char* datiConguaglio, int cessazione);

// The CUNRAP (DETRAP) items of the employee's base payslips of the year before `busta`, each
// taken positive, into `totale`, and the number of payslips whose items were read into
// `conteggio`.
void fnTotaleCUNRAPAnno(const char* busta, core::Dec* totale, int* conteggio);
void fnTotaleDETRAPAnno(const char* busta, core::Dec* totale, int* conteggio);

}  // namespace kal::payslip
