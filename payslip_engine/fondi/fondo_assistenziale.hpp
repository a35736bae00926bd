#pragma once
// The assistance (health) fund of the employee's sector on the payslip: from the fund's record of
// "/usr/pag/base/tcoass" the company payment, the employee withholding and the payment made on the
// employee's behalf due on this payslip, each by its periodicity, into the payslip's new-adjustment
// data and S data, the solidarity contribution on the company share, and the withholding taken off
// the payslip's income-tax base.

namespace kal::payslip {

struct CalcoloBustaContext;

void sbCalcolaFondoAssistenziale(CalcoloBustaContext* ctx);
// 1 when the contributions of `periodicita` apply to a payslip of that kind and sub-kind.
int fnFondoAssistenzialeApplicabile(const char* fondo, char periodicita, char genere,
                                    char sottogenere);
// The months the contribution covers on this payslip into `mesi` (left unchanged when none).
void fnMesiPeriodicitaFondo(int* mesi, char periodicita, int meseVersamento, const char* busta,
                            const char* anagrafica);
// The month's amount of the company (0) or employee (1) side: month 1..12.
int fnOffsetImportoMeseFondo(int* offset, int mese, int latoDipendente);
// Sum over the months from `primo` to `ultimo` of (month amount - plain amount) / divisor; months
// without an amount are passed over.
void fnSommaImportiMensiliFondo(const char* fondo, int primo, int ultimo, const char* divisore,
                                char* totale, int latoDipendente);
// The fund base into new-adjustment 775; 0.
int sbImponibileFondoAssistenziale(CalcoloBustaContext* ctx, const char* fondo, char periodicita);
// The employee-side amounts for a periodicity and its months.
void sbImportiFondoAssistenziale(CalcoloBustaContext* ctx, const char* fondo, char periodicita,
                                 int mesi, char* trattenuta, char* parteAliquota, char* parteFissa,
                                 int meseVersamento);
// 1 when an earlier base payslip of the same month has a non-zero new-adjustment 656 (`c656`
// not -1), 677 (`c677`) or S data 159 (`c159`).
int fnEsisteBustaPrecedenteConValori(const char* busta, int c656, int c677, int c159);
// Scales `importo` in place by the payslip's part-time percentage, or the employee's for a
// fixed-amount employee.
void sbRiproporzionaPartTime(CalcoloBustaContext* ctx, const char* busta, char* importo);

}  // namespace kal::payslip
