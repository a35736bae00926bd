#pragma once
// The amounts shown beside an additional monthly pay (13th to 16th) on the payslip that pays it:
// the accrual deductions ("in detrazione": what the year's events did not let accrue) as the
// items DETR13 to DETR16 (full-time) and DET13P to DET16P (part-time), for employees whose INPS
// allowance or injury table asks for them; and the instalments already advanced as the items
// DANT13 to DANT16 and DAN13P to DAN16P. Each pass ends by removing the rows of the pays it did
// not process. A warning tells when the numeric sheet holds deductions the employee's table
// ignores.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when pay n (13 to 16) is skipped this month: the month after the company's month of payment
// (for the 13th only November/December and December/January), the pay not paid by both company
// and employee or the payslip a termination payslip, and for the 13th and 14th an employee
// accrual mode other than '2'.
int fnSaltaDetrazioneMese(const CalcoloBustaContext* ctx, int mensilita);

// The deduction pass over the payslip's pay rows (and, on a base payslip or an additional payslip
// that pays none of them, over the additional payslips of the month), then the clean-up. The
// clean-up's answer (0).
int sbCausaliDetrazioneRatei(CalcoloBustaContext* ctx, const char* altriDati);
// One pay's full-time (DETRn) or part-time (DETnP) deduction row: from the numeric sheet, the
// payslip's own other data and the earlier payslips not yet updated, or, from an additional
// payslip of the month, only the payslip's own amount. 1 processed, 0 not applicable.
int fnCausaleDetrazioneRateoFullTime(CalcoloBustaContext* ctx, const char* altriDati, int mensilita,
                                     int daBustaAggiuntiva);
int fnCausaleDetrazioneRateoPartTime(CalcoloBustaContext* ctx, const char* altriDati, int mensilita,
                                     int daBustaAggiuntiva);
// The total of the other-data amount `indice` of AB_DETRAZIONE_RATEI over the employee's earlier
// payslips of the year: into `tempoPieno` those not marked part-time, into `partTime` the others
// (either may be null; 7-byte decimals).
void sbSommaCampoAltriDatiBustePrecedenti(const char* busta, char* tempoPieno, char* partTime,
                                          int indice);
// Removes the deduction rows (and their log steps) of the pays whose result is 0; the results
// in the order 13 full-time, 13 part-time, 14 full-time ... 16 part-time. 0.
int sbPulisciCausaliDetrazioneRatei(CalcoloBustaContext* ctx, const int esiti[8]);

// The advance pass, with its rows and clean-up (results as above).
void sbCausaliRateiAnticipati(CalcoloBustaContext* ctx);
int fnCausaleRateiAnticipatiFullTime(CalcoloBustaContext* ctx, int mensilita);
int fnCausaleRateiAnticipatiPartTime(CalcoloBustaContext* ctx, int mensilita);
void sbPulisciCausaliRateiAnticipati(CalcoloBustaContext* ctx, const int esiti[8]);

// Tells the user that the numeric sheet holds deductions of the pays on the payslip that the
// employee's INPS allowance table does not show.
void sbAvvisoDetrazioniNumerica(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
