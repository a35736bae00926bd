#pragma once
// Month arithmetic and comparisons against the declaration period (the parameters' year and
// month). Dates are 4-byte day-number fields.

namespace kal::filing {

bool fnAnnoBisestile(int anno);
// 28/29 for February, 30 for April, June, September and November, 31 for any other value.
int fnGiorniMese(int mese, int anno);
void sbMeseAnnoPrecedente(int mese, int anno, int* mesePrecedente, int* annoPrecedente);
void sbMeseSuccessivo(int mese, int anno, int* meseSuccessivo, int* annoSuccessivo);

// Relations of a month to the declaration period.
enum : int {
    PERIODO_UGUALE = 0,
    PERIODO_PRECEDENTE = 1,
    PERIODO_NON_SUCCESSIVO = 2,
    PERIODO_SUCCESSIVO = 3,
    PERIODO_NON_PRECEDENTE = 4,
};
// 1 when the month relates to the declaration period as asked; 0 otherwise or for another relation.
int fnConfrontaConPeriodoDenuncia(const char* parametri, int mese, int anno, int relazione);
int fnPeriodoNonSuccessivo(const char* parametri, int anno, int mese);
int fnIsPeriodoDaMarzo2017(const char* parametri);

// 1 when the month lies between the months of two dates; no start date is month 0 of year 0, no
// end date month 99 of year 9999.
int fnMeseNelPeriodo(int mese, int anno, const char* dataInizio, const char* dataFine);
// 1 when the date is of that year (unless 0) and month (unless 0).
int fnDataInAnnoMese(const char* data, int anno, int mese);
void sbComponiData(int giorno, int mese, int anno, char* data);
int fnDataCompresa(const char* data, const char* dal, const char* al);

}  // namespace kal::filing
