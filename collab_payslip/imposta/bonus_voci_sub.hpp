#pragma once
// The pay items that pay the income-tax bonuses to the collaborator: the IRPEF bonus of D.L.
// 66/2014 ("BONIRP", at a previous-year adjustment "BIRPAP"; May 2014 to June 2020) and the
// tax-wedge bonus that replaced it, the integrative treatment ("CUNIRP", "CUNIAP"; from July
// 2020), with the instalment item "CUNRAT" of what the year-end adjustment takes back. Each month
// pays the year's amount due less what earlier employments and earlier payslips paid, over the
// deduction days still to come; the adjustment pays or takes back the whole balance.

#include <string_view>

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The amounts of the '+' items of a bonus personalisation in the collaborator's base payslips of
// the year before the payslip's month, and their deduction days; with `ancheRiportate` the
// payslips already carried onto the numeric sheet count too. False when "buste" or a payslip's
// items cannot be read.
bool sbImportoBonusErogatoSub(const char* busta, std::string_view personalizzazione,
                              bool ancheRiportate, core::Dec& totale, int& giorni);
// The bonus paid by the collaborator's earlier employments of the year (company's "dipprec").
void sbBonusRapportiPrecedentiSub(const char* ditta, const char* anagrafica, core::Dec& totale);

// Sets or removes the IRPEF bonus row of the payslip from the year's amount due (`dovuto`).
void sbCalcolaBonusIrpefSub(CalcoloBustaSubContext* ctx, core::Dec dovuto, bool conguaglio,
                            int sezione);
// Sets or removes the tax-wedge bonus rows from the year's amount due. At the adjustment a
// negative balance is taken back, in instalments ("CUNRAT") when the collaborators' table allows
// it; `minimo` (the adjustment balance's settlement only) is what the instalment plan takes at
// least.
// The new-adjustment data `datiConguaglio` receive what is taken back.
void sbCalcolaBonusCuneoFiscaleSub(CalcoloBustaSubContext* ctx, char* datiConguaglio,
                                   core::Dec dovuto, bool conguaglio, int sezione,
                                   const core::Dec* minimo = nullptr);

// The "CUNRAP" and "DETRAP" rows: what earlier employments of the year paid in excess of the
// tax-wedge bonus and of the deductions, as the numeric sheet gives it, taken back less what
// earlier payslips took: monthly on the main base payslip by the sheet's instalments (the whole
// rest in the last month), at the adjustment all of it on the payslip that ends the
// collaboration.
void sbCausaleBonusCuneoRapportiPrecedentiSub(CalcoloBustaSubContext* ctx, bool conguaglio);
void sbCausaleDetrazioniRapportiPrecedentiSub(CalcoloBustaSubContext* ctx, bool conguaglio);

// What the collaborator's latest adjustment payslip before `busta` (the previous December's or
// one of this year) left to take back of the tax-wedge bonus in instalments: the bonus it had to
// take back less what it took, less the "CUNRAT" rows of the payslips after it; 0 without such an
// adjustment. False when "buste", or the adjustment data or pay items of a payslip that counts,
// cannot be read.
bool fnResiduoRateRecuperoBonusSub(const char* busta, core::Dec& residuo);

// The amount of the adjustment that the tax-wedge instalments take back (new-adjustment data's
// amount to reclaim) when a "CUNRAT" row stands and the table allows instalments: 1 with the
// amount when it is positive, else 0 (amount 0).
int fnRecuperoBonusRateSub(CalcoloBustaSubContext* ctx, const char* datiConguaglio,
                           core::Dec& importo);

}  // namespace kal::collab
