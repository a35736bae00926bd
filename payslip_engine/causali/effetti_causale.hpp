#pragma once
// What a valued pay-item row does besides adding its amount: the question whether a notice or TFR
// item is an other TFR indemnity, the advances and recoveries it settles, the partial totals of
// particular items, and then the row's subjections.

namespace kal::payslip {

struct CalcoloBustaContext;

// RIPEN rows: the amount into the payslip's pension withholdings, with the sign changed.
void sbCausaleRIPEN(CalcoloBustaContext* ctx, int n);
// ANTCE rows: the Cassa Edile advance, told when it exceeds the month's provision.
void sbAnticipazioneCassaEdile(CalcoloBustaContext* ctx, int n);
// GRACIG rows: the integration bonus from the hourly pay; the row's amount is cleared.
void sbGratificaIntegrazioneGRACIG(CalcoloBustaContext* ctx, int n);

// Takes a row's amount out of the payslip's totals and bases ('-') or puts it back ('+'),
// following its subjection codes, around the revaluation of a stored payslip.
void sbAggiornaCausaleRicalcolo(CalcoloBustaContext* ctx, char* altriDati, int n, char segno);
// risultato = obiettivo + importo for '+', obiettivo - importo for any other sign (7-byte
// decimals).
void sbSommaSottraiDecimale(const char* obiettivo, const char* importo, char* risultato,
                            char segno);

}  // namespace kal::payslip
