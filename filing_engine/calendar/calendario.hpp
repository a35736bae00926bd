#pragma once
// Weekdays, weeks and working days of the declaration's calendars.

namespace kal::filing {

// Stores the date and copies `lunghezza` bytes of the weekday's ten-character Italian name; the
// weekday (1 Monday ... 7 Sunday, 0 for no date).
int fnNomeGiornoSettimana(int anno, int mese, int giorno, char* data, char* nome, int lunghezza);

// Moves `dataInizio` back to the Sunday on or before it and gives the weeks from there to the end
// date, a started week counting as one.
int fnNumeroSettimaneDaDomenica(char* dataInizio, const char* dataFine);
int fnNumeroDomenichePeriodo(const char* dal, const char* al);

// Working days of a worker's period from the month's holiday marks (one character per day, 'F' a
// holiday): 26 less one per holiday over a whole month, else one per day that is neither a Sunday
// nor a holiday; at most 26.
int fnGiorniLavorativiDaCalendario(const char* giorniCalendario, const char* dal, const char* al);

// 3n - 2 for n above 0, else 0.
int fnIndiceTerna(int n);

}  // namespace kal::filing
