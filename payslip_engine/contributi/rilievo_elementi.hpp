#pragma once
// The amounts of the wage-cost survey's elements: the pay of the month not covered by another
// element, the fund contributions, the additional monthly pays paid and accrued, the holiday,
// ex-holiday and permit hours taken and accrued, compensatory rest and the TFR. Each yields one
// amount, rounded to the currency unless its own comment says otherwise.

#include "payslip_engine/contributi/rilievo_costi.hpp"
#include "platform/core/decimale.hpp"

namespace kal::payslip {

// Element 1; `quirco` receives the QUIRCO/QUIRFI items met on the way.
core::Dec sbImportoRetribuzioneRilSalari(const RecordRilievo& r, const VociRilievo& voci,
                                         core::Dec* quirco);
// 1 when the personalisation begins with "RECCI".
int fnIsCausaleRECCI(const char* personalizzazione);
// Element 59: payslip 545 as it stands.
core::Dec sbImportoBusta545RilSalari(const char* busta);
// Element 3: compensatory rest at the contract's percentages (unrounded when a definition that
// cannot be read cut the walk short).
core::Dec sbRiposiCompensativiRilSalari(const RecordRilievo& r, const VociRilievo& voci);
// Element 4, pension and assistance funds.
core::Dec sbFondiPensioneRilSalari(const RecordRilievo& r, const VociRilievo& voci);
// Element 50, the treasury fund.
core::Dec sbFondoTesoreriaRilSalari(const RecordRilievo& r, const VociRilievo& voci);
// Element 5: the sector entities remapped to "0001" with the sector's reduction and unit amount.
core::Dec sbContributoIvsAltriDatiBusta(const char* anagrafica, const char* busta,
                                        const char* altriDati, const char* sbuste);
// Element 6: the sector entities without an entity field, and the building fund's entities when
// the fund's table lets the payment be chosen.
core::Dec sbContributiEntiRilSalari(const char* anagrafica, const char* busta,
                                    const char* altriDati);
// 1 when the payslip has a building-fund table one of whose payment items carries option '1'.
int fnCassaEdileConOpzioneVersamento(const char* busta);
// Element 8, the building fund: the company's contribution (the other data's when the fund's
// table lets the payment be chosen, else the payslip's), the company share of the old
// calculation and, from 2019, the health-fund and its arrears items; the fund items alone go to
// `quotaFondi`.
core::Dec sbCalcolaContrCassaEdile_RilSalari(const RecordRilievo& r, const VociRilievo& voci,
                                             core::Dec* quotaFondi);
// The company's share of the old building-fund calculation: the table's rate on the payslip's
// Cassa Edile base, when the company's option asks for it.
core::Dec sbQuotaCassaEdileAzienda(const char* busta, const char* recordDitta);
// Element 7: the eight further contributions of the other data.
core::Dec sbAltriContributiRilSalari(const char* busta, const char* altriDati);
// Element 69: items of code 10454 of a payslip without a building-fund code (unrounded).
core::Dec sbImportoCausale10454RilSalari(const RecordRilievo& r, const VociRilievo& voci);
// Element 60: compensatory rest at the hourly or daily pay (unrounded).
core::Dec sbRiposiCompensativiValorizzatiRilSalari(const RecordRilievo& r, const VociRilievo& voci);
// Element 71: the "INAILG" items.
core::Dec sbImportoCausaliINAILGRilSalari(const RecordRilievo& r, const VociRilievo& voci);
// Element 48: the new-adjustment base 656.
core::Dec sbImportoBaseNuovoConguaglioRilSalari(const RecordRilievo& r, const VociRilievo& voci);
// Element 49: the company's share of the payslip's bilateral-body contributions.
core::Dec sbImportoEntiBilateraliRilSalari(const RecordRilievo& r);

// Additional pays paid: 13th (with the building-fund rule), 14th, 15th, 16th.
core::Dec sbImportoTredicesimaRilSalari(const RecordRilievo& r, const VociRilievo& voci);
core::Dec sbImportoQuattordicesimaRilSalari(const RecordRilievo& r, const VociRilievo& voci);
core::Dec sbImportoQuindicesimaRilSalari(const RecordRilievo& r, const VociRilievo& voci);
core::Dec sbImportoSedicesimaRilSalari(const RecordRilievo& r, const VociRilievo& voci);
// Items whose personalisation begins with the 5-character prefix ("IMP13", "IMP14").
core::Dec sbImportoCausalePrefissoRilSalari(const RecordRilievo& r, const VociRilievo& voci,
                                            const char* prefisso);
// The same for a base payslip only ("ACC13", "ACC14").
core::Dec sbRateoCausaleRilSalari(const RecordRilievo& r, const VociRilievo& voci,
                                  const char* prefisso);

// Accruals of the additional pays (elements 24, 27, 30, 33) and the further accrual (66).
core::Dec sbRateoTredicesimaRilSalari(const RecordRilievo& r);
core::Dec sbRateoQuattordicesimaRilSalari(const RecordRilievo& r);
core::Dec sbRateoQuindicesimaRilSalari(const RecordRilievo& r);
core::Dec sbRateoSedicesimaRilSalari(const RecordRilievo& r);
core::Dec sbRateoAltraMensilitaRilSalari(const RecordRilievo& r);
// Holiday, ex-holiday and permit accruals of a base payslip (elements 36, 39, 42).
core::Dec sbRateoFerieRilSalari(const RecordRilievo& r);
core::Dec sbRateoExFestivitaRilSalari(const RecordRilievo& r);
core::Dec sbRateoPermessiRilSalari(const RecordRilievo& r);
// Accrual 62: the STFIG items valued.
core::Dec sbRateoSTFIGRilSalari(const RecordRilievo& r, const VociRilievo& voci);

// Holiday, ex-holiday and permit hours taken, valued (elements 17, 19, 21).
core::Dec sbFerieGoduteRilSalari(const RecordRilievo& r, const VociRilievo& voci);
core::Dec sbExFestivitaGoduteRilSalari(const RecordRilievo& r, const VociRilievo& voci);
core::Dec sbPermessiGodutiRilSalari(const RecordRilievo& r, const VociRilievo& voci);
// The quantity of the absence items of the element's classes that carry second class '4'.
core::Dec fnOreAssenzaCausaliRilSalari(const RecordRilievo& r, const VociRilievo& voci,
                                       int elemento, bool* trovate);

// The additional-pay and compensatory-rest items taken out of the INAIL base of element 23.
core::Dec sbImportoCausaliEsclusePremioINAILRilSalari(const VociRilievo& voci);

// The TFR of the month (element 45's own part), also stored into new-adjustment 13.
core::Dec sbRateoTFRRilSalari(const RecordRilievo& r);
// The TFR share accrued on an accrual.
core::Dec sbQuotaTFRRateoRilSalari(const RecordRilievo& r, core::Dec rateo);

// The previous year's holidays ('F'), ex-holidays ('A') or permits ('P') taken in the payslip
// (ledger movement 8, sub-code P) valued at the current pay and at the pay of the previous year's
// December base payslip, with the difference, into the S data. The survey passes the upper-case
// kinds and stores the current value (clearing the contributions on it, which its contribution
// elements recompute); the lower-case kinds recompute only the December value and the difference
// against the current value stored. 0, or the company reader's error (nothing more is done).
int fnCalcolaDiCuiRateiAnnoPrecedente(const char* busta, int ditta, const char* anagrafica,
                                      char* sbuste, char tipo);
// Payslip-walk visitor: copies the payslip (2,048 bytes) into the caller's buffer, marks it found
// and stops the walk.
int fnCopiaBustaLetta(char* busta, void* dati);
// The bases of the previous-year residue `residuo` inside an element of amount `importoElemento`
// split into `ordinario` and `aggiuntivo` (the part that bears the additional rate): the residue
// takes the additional-rate part first, the rest of the element the ordinary part; a residue
// larger than the element takes both whole.
void sbBasiResiduoAnnoPrecedente(core::Dec importoElemento, core::Dec residuo, core::Dec ordinario,
                                 core::Dec aggiuntivo, core::Dec* residuoOrdinario,
                                 core::Dec* residuoAggiuntivo);
// The employer contributions of the previous-year residue inside contribution element `tipo`
// (18 holidays, 20 ex-holidays, 22 permits) of an element of amount `importoElemento` with its
// ordinary and additional-rate bases: the residue takes the additional-rate base first. Stores the
// contributions, those at the current rate on the December value and their difference into the
// S data. False when a routine the contributions need is missing.
bool sbContributiResiduiAnnoPrecedenteRilSalari(const RecordRilievo& r, const VociRilievo& voci,
                                                const RiduzioniContributiveBusta& rid,
                                                core::Dec importoElemento, core::Dec ordinario,
                                                core::Dec aggiuntivo, int tipo);

}  // namespace kal::payslip
