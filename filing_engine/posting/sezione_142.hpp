#pragma once
// The base of a section-142 sector body declared on the pay difference: the payslip's amount at
// 517 with its eligible pay items and the month's absence hours or days valued at the payslip's
// hourly or daily rate, less the contribution base; and the per-day event hours of an attendance
// record that the calendar steps use as well. Amounts, hours and counts are 7-byte decimals.

namespace kal::filing {

// The base into `imponibile` (never negative). `azienda` is the company's payroll record,
// `dipendente` the employee master record, `vociBusta` the payslip's pay-item record; the further
// payslip data are not used.
void fnImponibileDifferenzaSezione142(const char* azienda, const char* dipendente,
                                      const char* busta, const char* altriDati,
                                      const char* vociBusta, char* imponibile);

// The total of the payslip's pay items that count in the base, each valued by its definition's
// rule and rounded to the currency.
void fnTotaleCausaliRetribuzione(const char* vociBusta, char* totale);

// Adds the absence hours and the absence days (days with event hours and no worked hours) of the
// attendance of a base payslip's period to the outputs given (either may be null).
void fnOreGiorniEventiPresenze(const char* azienda, const char* dipendente, const char* busta,
                               char* ore, char* giorni);

// Modes of the holiday rule of sbSommaOreEventi.
constexpr int ORE_EVENTI_CALENDARIO = 0;
constexpr int ORE_EVENTI_PRESENZE = 1;
constexpr int ORE_EVENTI_CONTESTO = 2;

// Adds the hours of one attendance day record (`giorno`) to the outputs given: the worked hours,
// the presence hours and the absence-event hours. `archivioEventi` is an open events handle or -1;
// mode 2 reads the context record's byte 172; `sabato` makes a holiday Saturday end the day in
// mode 2 as a Sunday does.
void sbSommaOreEventi(int archivioEventi, const char* giorno, char* lavorate, char* presenze,
                      char* eventi, int modo, const char* contesto, int sabato);

// The hours (decimal at 673) and the count of the payslip's linked payslips of kinds 'M' and 'N'
// in the current folder's "buste"; the injury hours (decimal at 285) and count of its injury
// records in "infor". The outputs given are zeroed first. 0 done; 1 when the archive cannot be
// opened (shown).
int fnSommaBusteTipoMN(const char* busta, char* ore, char* conta);
int fnSommaInforTipoI(const char* busta, char* ore, char* conta);

}  // namespace kal::filing
