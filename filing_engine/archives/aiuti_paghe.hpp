#pragma once
// Small helpers of the payroll readers: DM10 code and CIG pay-item tests, the birth date of a
// fiscal code, two legal dates, decimal and text helpers, the twelve monthly totals and the read
// that goes on after a deletion.

#include <cstdint>

namespace kal::filing {

// 1 for "M7XX" and for "M7" followed by two characters that read as a number from 1 to 99.
int fnIsCodiceM7XX(const char* codice);
// 1 for the CIG pay items (5 characters): CIGOR, CIGOS, CIGST, CIGSS, CIGDE, CIGFI, CGSFI,
// CGDFI, ASSCI.
int fnIsCausaleCIG(const char* codice);

// The birth date of a fiscal code (16 characters) as a 4-byte date of the record manager in
// `data`: day from the digits at 9 (less 40 for a woman), month from the letter at 8, year from
// the digits at 6 (19yy when `annoRiferimento` is before 20yy, else 20yy). 0 done; -1 when the
// code does not give a valid date (`data` is set to 0, no date).
int sbDataNascitaDaCodiceFiscale(int annoRiferimento, const char* codiceFiscale, char* data);

// 1 for October 2023.
int fnIsOttobre2023(int mese, int anno);
// 1 when the employee record has 'S' at 1622 and the month or the year is 0, or the period is
// March 2019 or later.
int fnAbilitatoFondoTesoreriaDa201903(const char* dipendente, int mese, int anno);

// The sum of a 7-byte decimal and an integer, as a 7-byte decimal.
void sbSommaInteroDecimale(const char* decimale, int intero, char* risultato);
// The decimal as a floating-point number, for display and reports only.
double fnDecimaleInDouble(const char* decimale, int lunghezza, int decimali);

// Removes leading and trailing blanks in place.
void sbAllTrim(char* testo);
// Removes trailing blanks in place; the index of the last character kept, -1 when all were
// blanks, 0 for an empty text.
int fnRTrim(char* testo);

// Twelve monthly totals: each entry a 32-bit month number and a 7-byte decimal.
struct TotaleMensile {
    int32_t mese;
    char importo[7];
};
constexpr int NUMERO_TOTALI_MENSILI = 12;
void sbAzzeraTotaliMensili(TotaleMensile* totali);
// Sets entry `mese` (1 to 12) to that month and adds `importo`; another month is ignored.
void sbSommaTotaleMensile(TotaleMensile* totali, int mese, const char* importo);

// With `successivo` set the next record, else the first record at or after the record's key
// (to go on after a deletion). The read's result (0 read).
int fnLeggiPrimoOSuccessivo(int fd, char* record, int riservato, int successivo);

}  // namespace kal::filing
