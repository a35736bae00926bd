#pragma once
// The deductions of the payslip out of the amounts due for the year: the employment deduction and
// the D.L. 3/2020 further deduction by the payslip's days, each family deduction as what remains
// of the year's amount after what was already paid, spread over the months left. Every step is
// written in the calculation log; amounts that come out zero or negative are cleared.

namespace kal::payslip {

struct CalcoloBustaContext;
struct StrutturaCalcoloDetrazioni;
struct ImportiDetrazioni;

// Kinds 1, 2 and 3 (the field groups 1, 2 and 3 of the target record and of the SBuste record of
// the context). 0.
int sbRipartisciDetrazioniMese(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s,
                               char* destinazione, char* busta, char* nuovoConguaglio,
                               char* anagrafica, char* numerica, char* datiC, int spostamento,
                               int ultimoMese, int tipo, int bustaUlteriore);

// The group-1 deductions of the employee's base payslips of the year before the current one
// added into the amounts (employment, spouse, child in the spouse's place, children, other
// members, and from July 2020 the further deduction of their SBuste records).
int fnSommaDetrazioniMesiPrecedenti(const char* busta, ImportiDetrazioni* importi);

// 1 when the further deduction of D.L. 3/2020 applies to the employee's supplementary master:
// its year before 2022 and its flag set.
int fnUlterioreDetrazioneDL32020Spettante(const char* anagraficaSupplementare);

}  // namespace kal::payslip
