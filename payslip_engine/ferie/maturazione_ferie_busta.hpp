#pragma once
// The month's accrual of holidays, leave and other absences as the payslip decides it: whether
// the month counts as a full month of accrual, whether a military-service suspension covers the
// month, and the re-proportioning of a reduction against the annual entitlement.

namespace kal::payslip {

struct CalcoloBustaContext;

// The balances of a kind in the context's work values (`FeriePermessiContesto`), in order, and
// the kinds in the order of the balances.
namespace saldo_ferie {
enum Valore {
    ANNUO,
    MENSILE,
    RESIDUO_PRECEDENTE,
    GODUTO_PRECEDENTE,
    MATURATO,
    GODUTO_ANNO,
    RESIDUO,
    RIDUZIONE,
    VALORI
};
enum IndiceTipo { TIPO_FERIE, TIPO_PERMESSI, TIPO_ALTRI };
}  // namespace saldo_ferie

// Under monthly accrual: `pieno` becomes 0 when the month does not count as a full month for kind
// `tipo` ('F', 'P', 'A'): a termination in the month up to the 14th or in an earlier month, an end
// of period before the 15th, a hiring in the month with fewer than 15 days of it left, or a month
// whose accrual the ledger-year start already applied (`giaApplicato`). Each test stands only
// when the company does not accrue the kind on partial months. Answers `pieno`.
int fnMesePienoMaturazione(CalcoloBustaContext* ctx, int* pieno, int giaApplicato, char tipo);

// 1 when the payslip's suspension period (military service, status "4") covers the month: both
// dates set and the month's last day within them; an end in the month before the 15th gives 0, a
// start in the month 1 only with at least 15 days of the month left from it.
int fnPeriodoSospensioneMese(CalcoloBustaContext* ctx);

// Re-proportions the quantity `quantita` (7-byte decimal, in and out) of unit `unita` against the
// annual entitlement `annuo`: quantity over twelve months of the employee's hour or day base,
// times the entitlement, rounded to 3 decimals (per whole base unit when it is a whole number).
void sbRiproporzionaMaturazione(CalcoloBustaContext* ctx, const char* annuo, char* quantita,
                                char unita);

// The first month of each kind's ledger year: every balance starts again from the carried-in
// one; for a kind whose company start month is the payslip's, unless suspended, the year's
// reduction is re-proportioned, what was left becomes the earlier residue and the year starts
// from the entitlement (annual accrual) or the month's accrual (monthly; the month then counts
// as accrued).
void sbAvvioAnnoFeriePermessi(CalcoloBustaContext* ctx, bool annuale, bool sospeso);

// An intermittent worker (master flag at 530): with the flag of no accrual (690) the month
// accrues nothing; otherwise each kind's month accrues the entitlement over 52 weeks of the
// contract's weekly hours for the hours worked (other data) less the DISINT rows' hours, rounded
// to 3 decimals. Nothing when those hours are negative or the contract has no weekly hours.
void sbMaturazioneLavoratoreIntermittente(CalcoloBustaContext* ctx, const char* contratto,
                                          const char* altriDati);

// The month of holidays and of leave: the month's accrual once per month (monthly accrual, a
// full month of a base payslip not accrued by an earlier one), the rows taken charged to the
// year's residue and to the earlier residue by their class, a late hiring and a termination.
void sbMaturazioneFerieMese(CalcoloBustaContext* ctx, bool annuale);
void sbMaturazionePermessiMese(CalcoloBustaContext* ctx, bool annuale);
// The month of other absences: the quantity taken (a field of the payslip) charged to the
// earlier residue first.
void sbMaturazioneAltriPermessiMese(CalcoloBustaContext* ctx, bool annuale);

// The accrual of the payslip: the balances of holidays, leave and other absences from the values
// carried in, the ledger-year start, the month's accrual and the absence rows taken, copied into
// the payslip and its other data; then the month's ledger movements. 0 done or nothing to accrue,
// -1 when the contract record cannot be read.
int sbMaturazioneFeriePermessi(CalcoloBustaContext* ctx, char* altriDati);

// Copies the balances of this calculation (the carried-in ones when nothing was accrued) into the
// payslip and its other data.
void sbRiportaFeriePermessiInBusta(CalcoloBustaContext* ctx, char* altriDati);

// Loads, once in the operation, the balances carried in from the earlier payslips, and takes
// them as this calculation's when nothing was accrued yet.
void sbCaricaFeriePermessiRiportati(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip
