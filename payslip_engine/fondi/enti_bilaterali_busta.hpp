#pragma once
// The bilateral bodies (joint employer-union funds) on the payslip: one row per body the employee
// is enrolled in (supplementary data, up to five codes) in the company's "enbilbus" archive, made
// and deleted with the payslip, computed from the body's record of "/usr/pag/base/tabebi": its
// base, the employer and employee amounts of its five items, the solidarity contribution, and the
// employee total taken off the income-tax or the social-security base when the body says so.

#include "platform/core/decimale.hpp"
#include "platform/labor/enti_bilaterali.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The request of the company's bilateral-body rows of the payslip (its key, the company, the
// payslip record).
labor::bilaterali::StrutturaENBILBUS fnRichiestaEntiBilateraliBusta(CalcoloBustaContext* ctx,
                                                                    const char* busta);

// The company's workforce for the payslip's INPS position, year and month: the average of the
// six months before over the position's fund group, or the company's registered workforce when
// those months have no workers. A body's extra rates apply above 15 (15.01 and more).
core::Dec fnForzaAziendaleBusta(CalcoloBustaContext* ctx);

// The request of the bilateral-body rows of payslip `busta` (its key) in company `ditta`'s archive:
// the rows of body `codiceEnte`, or of every body with 0.
labor::bilaterali::StrutturaENBILBUS fnRichiestaEntiBilateraliBusta(const char* busta, int ditta,
                                                                    int codiceEnte);
void sbRegistraEntiBilateraliBusta(CalcoloBustaContext* ctx);
void sbCancellaEntiBilateraliBusta(CalcoloBustaContext* ctx);
void sbCalcolaEntiBilateraliBusta(CalcoloBustaContext* ctx);
// The read callback that computes one row; `struttura` is the request of the reading.
int fnCalcolaEnteBilateraleRiga(char* riga, void* struttura);
// 1 when the body's contributions apply to a payslip of that month, kind and sub-kind.
int fnEnteBilateraleApplicabile(const char* ente, int mese, char genere, char sottogenere);
// 1 when a base payslip of the same month with a lower number has a row of the body `codiceEnte`
// with a non-zero employer or employee amount in item `voce`.
int fnEnteBilateraleGiaAddebitato(int ditta, const char* busta, int codiceEnte, int voce);
// Puts the pay item on the payslip unless it is there (1 when it is there afterwards).
int fnInserisciCausaleCodice(CalcoloBustaContext* ctx, int codice);
// The amount of the pay item into `importo`: 1 when the payslip has it.
int fnImportoCausaleCodice(CalcoloBustaContext* ctx, int codice, char* importo);
// Writes the row: 0 done, -1 failed (with `mostraErrore` the error is shown).
int fnScriviRigaEnteBilaterale(int ditta, const char* riga, int mostraErrore);
// result = amount x the solidarity percentage of the rate record `codice`, rounded to the cent.
int fnContributoSolidarietaEnteBilaterale(CalcoloBustaContext* ctx, int codice, const char* importo,
                                          char* risultato);

// 1 for the craft companies' bilateral bodies (codes 10001 to 10004).
int fnEnteBilateraleArtigiano(int codiceEnte);
// The EBNA employer amounts of a row: the items the body codes "EBNA", every amount for a body of
// percentages, only the fixed EBNA amounts (7.65, 10.42, 10.84) for a body of fixed amounts.
core::Dec fnSommaContributiEBNA(const char* riga, const char* ente);
// The yearly employee total (row 138) on a December base payslip, a base payslip carrying the
// year's tax adjustment or a termination payslip, for a body that keeps it: the body's amounts on
// the numeric sheet of the year, on the month's earlier payslips and on this row; with the
// body's code of the total (row 136).
void sbTotaleAnnuoEnteBilaterale(int ditta, const char* busta, char* riga, const char* ente);

}  // namespace kal::payslip
