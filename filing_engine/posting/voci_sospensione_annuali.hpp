#pragma once
// Further contribution items of a payslip: the company-relief items of the contract's relief
// table (tabco) and of agricultural positions (posagr), the items of agricultural payslips (kinds
// 'M' and 'N') and the yearly company contribution of the general table (tabe). Records as in
// fondi_integrativi.hpp; `azienda` is the company's payroll record, `dipendente` the employee
// record, `rapporto` the employment data, `aliquotaApplicata` a 7-byte decimal rate.

namespace kal::filing {

// The relief rate (7-byte decimal at `aliquota`) of the company's agricultural position: 0 when
// found; 1 otherwise, after the message ("Azienda: %d - Pos.Agricola <%d> non presente in
// archivio" for a missing position).
int fnLeggiPosizioneAgricolaPag(int azienda, int posizione, char* aliquota);

// The company-relief item of the payslip under the relief table's codes, by the company's or the
// employee's relief class and the qualification's contribution kind; for a company of class '2'
// with an agricultural position the agricultural relief instead.
void sbPostaSgraviTabco(const char* parametri, const char* mtele, const char* azienda,
                        const char* dipendente, const char* rapporto, const char* busta,
                        const char* qualifica, const char* aliquotaApplicata);

// The agricultural relief: the payslip's base x the remaining rate % x the position's rate %,
// under the relief table's code at 1515.
void sbPostaSgravioAgricolo(const char* parametri, const char* mtele, const char* azienda,
                            const char* dipendente, const char* rapporto, const char* busta,
                            const char* qualifica, const char* aliquotaApplicata,
                            const char* tabco);

// The items of an agricultural payslip ("52  ", "53  ", "L063", "M053", "L060"). `flag` is kept by
// the caller for the worker: the linked payslip's "STRIND" items are added once.
void sbPostaVociAgricole(const char* parametri, const char* mtele, const char* busta,
                         const char* qualifica, int* flag);

// The yearly contribution of the general table in its month (tabe 269): base = `conteggio` x the
// company's yearly base (898, else tabe 449), contribution = base x tabe 484 %. 1 in that month
// (outputs 7-byte decimals, cleared first), else 0.
int fnImportoAnnualeTabe(const char* parametri, const char* azienda, const char* tabe,
                         int conteggio, char* imponibile, char* contributo);

// Posts the yearly contribution for an employee of the year before flagged for it (1885).
// `qualifica` and `busta` may be null.
void sbPostaContributoAnnuale(const char* parametri, const char* mtele, const char* azienda,
                              const char* dipendente, const char* qualifica, const char* busta);

}  // namespace kal::filing
