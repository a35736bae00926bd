#pragma once
// The bilateral bodies of a payslip (sector bodies of the contract) as declaration items: a
// body's DM10 codes, its bilateral-body items ("9003") and its rate-record contribution from the
// payslip's body rows, and the assistance contribution of the contract (tcoass) named by the
// payslip's new-adjustment data. Two groups of bodies entered the monthly declaration during
// 2010: "EBNA" and "VITA" from September, "ASSP", "CIFE", "EBUC", "EST1" from November; the
// months before are then declared as arrears.
//
// A body row is the image the bilateral-body rows of a payslip are read into (an "enbilbus"
// record): the payslip key, the tabebi key, the base, a second base and a contribution, five first
// parts and five second parts, and an amount. Other
// records as in fondi_integrativi.hpp; `nuovoConguaglio` is the payslip's new-adjustment data.

namespace kal::filing {

// 1 when `mese` closes a period of `periodicita` months (1, 2, 3, 4, 6 or 12), with the period's
// first month in `*primoMese` and the month in `*meseOut`; 0 otherwise, also for any other
// periodicity.
int fnPrimoMesePeriodoEnte(int periodicita, int mese, int* primoMese, int* meseOut);

// 1 when the body code (4 characters) is not declared yet in a run of that year and month
// ("EBNA", "VITA" before September 2010; "ASSP", "CIFE", "EBUC", "EST1" before November 2010).
int fnCodiceEnteEscluso2010(int anno, int mese, const char* codice);

// The body rows of a payslip of kind 'A' or 'B' (the bilateral-body rows of the payroll): for
// each row whose body is in the table, first its DM10 codes, monthly or, on the month that closes
// the body's period, those of every payslip of the period; then its "9003" items and its
// rate-record contribution. In September and November 2010 the payslip that posts the periods
// also declares the items of the bodies entered that month from the payslips of the two months
// before, each with its own month. `vociBusta` is the payslip's pay-item record.
void sbPostaEntiBilaterali(const char* parametri, const char* mtele, const char* busta,
                           const char* vociBusta, const char* qualifica);

// The DM10 codes of the body (the tabebi record) from the rows of every payslip of the period
// from `primoMese` to `ultimoMese`, each with its own payslip and qualification record.
void sbPostaCodiciEntePeriodo(const char* parametri, const char* mtele, const char* busta,
                              int primoMese, int ultimoMese, const char* tabebi);

// On a payment month of the rate record, the rate-record contribution of the body (tabebi key
// `chiaveTabebi`) from the rows of every payslip of the period.
void sbPostaContributoEnteTcosolPeriodo(const char* parametri, const char* mtele, const char* busta,
                                        const char* tcosol, int chiaveTabebi);

// Posts the five DM10 codes of the row's body (tabebi 152 + 4i) whose parts are not both zero:
// the row's base (the payslip's contribution base with its "AUTOTR" items for "X000", "XZ00",
// "S480") and the two parts' sum.
void sbPostaCodiciEnteBilaterale(const char* riga, const char* parametri, const char* mtele,
                                 const char* busta, const char* tabebi, const char* qualifica);

// Posts the row's rate-record contribution (second base and contribution of the row, both not
// zero) under the rate record's code.
void sbPostaContributoEnteTcosol(const char* riga, const char* parametri, const char* mtele,
                                 const char* busta, const char* tcosol, const char* qualifica);

// The "9003" items of one body row, of the payslip's month and year: the declared items of the
// body (tabebi 245 + i, code at 352 + 4i) not yet declared in the run's month, gathered per body
// code.
void sbPostaVociEnteRiga9003(const char* riga, const char* parametri, const char* mtele,
                             const char* busta, const char* tabebi);

// The assistance contribution of the contract for a payslip of kind 'A' or 'B': its "9003" items
// (with a fixed part, which for "EBMQ" also takes the payslip's "ARREST" items), the 2010
// arrears, and its rate-record contribution, monthly or on the payment month for the period.
void sbPostaEnteBilateraleTcoass(const char* parametri, const char* mtele, const char* busta,
                                 const char* vociBusta, const char* nuovoConguaglio,
                                 const char* qualifica);

// Posts the assistance contribution (new-adjustment 663 on the base at 656) under the rate
// record's code.
void sbPostaContributoTcoass(const char* parametri, const char* mtele, const char* busta,
                             const char* nuovoConguaglio, const char* tcosol,
                             const char* qualifica);

// On a payment month of the rate record, the assistance contribution of every payslip of the
// period.
void sbPostaContributoTcoassPeriodo(const char* parametri, const char* mtele, const char* busta,
                                    const char* tcosol);

}  // namespace kal::filing
