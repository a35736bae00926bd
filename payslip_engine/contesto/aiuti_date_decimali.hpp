#pragma once
// Small date and decimal routines of the payslip engine: arithmetic between a 7-byte decimal and
// an integer, proportions, truncation to a number of decimals, tests of a date against a year and
// month, the next month, and two tests of the payslip's kind. None of them logs its step.

namespace kal::payslip {

// risultato = decimale / intero.
void sbDividiDecimalePerIntero(const char* decimale, int intero, char* risultato);
// risultato = decimale x intero; 0.
int fnMoltiplicaDecimalePerIntero(int intero, const char* decimale, char* risultato);
// risultato = decimale / intero; 0.
int fnDividiDecimalePerIntero(int intero, const char* decimale, char* risultato);
// risultato = (a / b) x c, the quotient kept at the working precision.
int fnRapportoPerDecimale(const char* a, const char* b, const char* c, char* risultato);
// risultato = (a / b) x n.
int fnRapportoPerIntero(const char* a, const char* b, int n, char* risultato);
// risultato = decimale + intero.
void sbSommaInteroADecimale(const char* decimale, int intero, char* risultato);
// Truncates the decimal in place: multiplied by the factor ("100", "10000"), written with
// `decimali` decimals, cut to its whole part and divided by the factor again.
void sbTroncaDecimali(char* decimale, const char* fattore, int decimali);
// The decimal as a double, for an outside caller: written with the width and decimals given and
// read back with "." as the decimal point whatever the locale.
double fnDecimaleInDouble(const char* decimale, int larghezza, int decimali);

// Days of the month: February by the Gregorian leap-year rule.
int fnGiorniMese(int mese, int anno);
// 1 when the date's year is `anno` (0: any) and its month is `mese` (0: any); else 0.
int fnDataInAnnoMese(const char* data, int anno, int mese);
// -1 when the date is earlier than year/month/day, 1 when later, 0 when equal; a month of 0 or
// less compares the years only, a day of 0 or less years and months only.
int fnConfrontaDataMeseAnno(const char* data, int anno, int mese, int giorno);
// The month after: December gives January of the next year.
void sbMeseSuccessivo(int mese, int anno, int* meseDopo, int* annoDopo);
// The number of characters after the first comma; -1 for an empty text or one without comma.
int fnNumeroDecimaliTesto(const char* testo);
// 0 for the main base payslip (kind 'B', number 0), 1 for every other payslip.
int fnIsBustaSecondaria(const char* busta);
// 1 for an additional payslip (kind 'A') whose additional kind (byte 12) is 'N'.
int fnIsBustaAggiuntivaTipoN(const char* busta);

}  // namespace kal::payslip
