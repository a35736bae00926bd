#pragma once
// The two one-off indemnities of 2022 paid in the payslip to the employees who declared they are
// entitled: INDENN, 200.00 in the July 2022 base payslip, for those who had the 0.8-point
// reduction of their own contribution between January and 23 June 2022 (items 10465 and 10468),
// and INDEN2, 150.00 in the November 2022 base payslip, when the month's social-security taxable
// pay does not exceed 1,538.00. The user pays either by hand with the locked items 10498 and 10508.

namespace kal::payslip {

struct CalcoloBustaContext;

// The July indemnity, in the pay-item preparation (payslip, employee master, company record).
void sbIndennitaUnaTantumINDENN(CalcoloBustaContext* ctx, const char* busta, const char* anagrafica,
                                const char* ditta);

// 1 when a payslip of January to June 2022 of the position (its master record `dip`) hired by 23
// June 2022 carries item 10465 or 10468; `giugno` is set to 1 when a June payslip of it already
// pays INDENN (left alone otherwise).
int fnEsoneroPrimoSemestre2022(int ditta, const char* dip, int* giugno);

// The November indemnity (payslip, employee master, company record, messages 0/1): the INDEN2
// row set or removed. Always 0.
int fnIndennitaUnaTantumINDEN2(CalcoloBustaContext* ctx, char* busta, char* anagrafica, char* ditta,
                               int messaggi);

// 1 when INDEN2 is due: the taxable pay `imponibile` and the theoretical pay `teorico` of the
// payslip (in: the payslip's own; out: the month's) with those of the employee's other November
// payslips; `rigaINDEN2` the row of a locked INDEN2 item left on the payslip (-1 none).
int fnVerificaImponibileNovembre2022(CalcoloBustaContext* ctx, int ditta, const char* anagrafica,
                                     const char* busta, char* imponibile, char* teorico,
                                     int messaggi, int rigaINDEN2);

// From an additional payslip of November 2022 that raised the taxable pay: the warning that the
// base payslip already pays INDEN2.
void CausaleDL144_2022_sbEsisteCausale(int ditta, const char* busta);

}  // namespace kal::payslip
