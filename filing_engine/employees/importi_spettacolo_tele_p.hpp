#pragma once
// The three pay totals that the tele_p record of an entertainment worker of the categories "PM"
// and "MF" carries from the declarations of 2015: the pay of the month's base and additional
// payslips with the items of kind 'F', and the items of kinds 'V' and 'S'.

namespace kal::filing {

// Set to 'S' when the totals were collected for a worker in the run.
inline char MarcatoreImportiSpettacolo = ' ';

// For an employee of category "PM" or "MF" (the other data's 508 when filled, else the employee's
// 618; `fnIsCategoriaPM_MF`): over the employee's base and additional payslips of `mese` and
// `anno` in "/usr/pag/<company>/buste" with an INPS position of the run, that neither option N
// nor option S excludes, adds up the pay B (122, 136, 129, 143) and each pay item with a
// definition by its kind (definition CA_TIPO_VOCE) and row ('T' at 90 + i of the pay-item record):
// 'F' on a 'T' row into F1, 'F' on another row into F2 (a negative amount only when the payslip
// hires or ends in the month), 'V' and 'S' on a 'C' row into V and S. Amounts of kind 'V' or 'S'
// on a 'T' row, and B and F1 at the end, are converted by the employee's pay type with the
// payslip's factors (hours 39, days 37, 48). tele_p 1203 = B + F1 + F2, 1210 += V, 1217 += S,
// each never negative; 186 = 'S' when the employment record has 'S' at 440. Shows "Errore <%d> in
// apertura archivio: %s" when "buste" cannot be opened.
void sbImportiSpettacoloTeleP(const char* parametri, const char* dipendente, const char* rapporto,
                              const char* busta, const char* altriDati, char* teleP, int mese,
                              int anno);

}  // namespace kal::filing
