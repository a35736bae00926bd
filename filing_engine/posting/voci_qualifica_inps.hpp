#pragma once
// Contribution items of a payslip named by the qualification record (tabqu) and by the INPS data
// table of the year (dinps), the yearly codes of the payslip's further data and the codes of the
// "AUTOTR" items. Records as in fondi_integrativi.hpp; amounts are 7-byte decimals. The payslip
// base is its contribution base (698) with its "AUTOTR" items, or its decimal at 437 for kinds
// 'C', 'I', 'L'.

#include "platform/core/decimale.hpp"

namespace kal::filing {

// Posts `codice` (4 characters; nothing when blank) with `base` (may be null) as contribution
// base and `importo` as amount; with `giorni` the payslip's days and hours, with `conta` the
// worker counted on the code's first posting in the payslip.
void sbPostaVoceBusta(const char* parametri, const char* mtele, const char* busta,
                      const char* qualifica, const char* codice, const core::Dec* base,
                      core::Dec importo, bool giorni, bool conta);

// The payslip base into `imponibile`.
void sbImponibileBusta(const char* busta, char* imponibile);

// The qualification's four further codes (315 + 4k, rates at 363 + 7k): payslip base x rate %.
// Nothing when the new-adjustment values at 1943 and 1315 are both positive.
void sbPostaCodiciQualifica(const char* parametri, const char* mtele, const char* azienda,
                            const char* dipendente, const char* busta, const char* qualifica);

// The qualification's codes at 1475 and 1487, their amounts also into `primo` and `secondo`
// (zero when not posted).
void sbPostaCodiciAggiuntiviQualifica(const char* parametri, const char* mtele, const char* busta,
                                      const char* qualifica, char* primo, char* secondo);

// The qualification's code at 1483 (payslip base x rate 1204 %), its amount also into `importo`.
void sbPostaCodiceQualifica1483(const char* parametri, const char* mtele, const char* busta,
                                const char* qualifica, char* importo);

// The capped contribution of the qualification (code 331), kept within the ceiling left by the
// three given amounts, and with 'S' at 537 the base under the code at 335; for employees with 'S'
// at 1603.
void sbPostaContributoMassimale(const char* parametri, const char* mtele, const char* azienda,
                                const char* dipendente, const char* rapporto, const char* busta,
                                const char* qualifica, const char* importo1, const char* importo2,
                                const char* importo3, const char* aliquotaApplicata);

// The INPS data code of the payslip's amounts at 391 (debit or credit) or 370 (base).
void sbPostaDatiInpsBusta(const char* parametri, const char* mtele, const char* dipendente,
                          const char* busta, const char* qualifica);

// The INPS data code of the further data's adjustment (1434 - 206).
void sbPostaDatiInpsConguaglio(const char* parametri, const char* mtele, const char* dipendente,
                               const char* busta, const char* altriDati, const char* qualifica);

// The INPS data amount of the payslip (`importo`, else new-adjustment 370 for kinds 'A' and 'B',
// payslip 1557 otherwise). Posting mode (`totale` null): under dinps 33, and for kind 'B' the
// new-adjustment amount at 377 under dinps 37. Total mode: when dinps 33 is blank the amount is
// added to `totale` and, when `aliquota` is given, the year's rate (dinps 26) goes there, reduced
// by the qualification's percentage at 121 for categories other than "SP", halved for a grant
// from July 2013 (`datiRapporto`, the employee's supplementary data), to four decimals.
void sbPostaDatiInps(const char* parametri, const char* mtele, const char* azienda,
                     const char* dipendente, const char* datiRapporto, const char* busta,
                     const char* nuovoConguaglio, const char* qualifica, char* totale,
                     char* aliquota, const char* importo);

// The four yearly codes of the payslip's further data (amounts at 1742 + 7i), by the payslip's
// year and month.
void sbPostaCodiciAnnuali(const char* parametri, const char* mtele, const char* busta,
                          const char* qualifica);
void sbPostaCodiceAnnuale(const char* parametri, const char* mtele, const char* busta,
                          const char* qualifica, const char* codice, const char* imponibile,
                          const char* importo);

// The "AUTOTR" items of a payslip of 2008 ("H600") or 2009 ("H700").
void sbPostaCodiceAUTOTR(const char* parametri, const char* mtele, const char* busta,
                         const char* qualifica);

}  // namespace kal::filing
