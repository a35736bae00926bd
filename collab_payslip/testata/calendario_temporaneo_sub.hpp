#pragma once
// The temporary calendar of a year: every day of every month marked with its kind (working day,
// Saturday, Sunday, national holiday) on a six-week grid, Monday first, with the month's counts,
// in the layout of the payroll calendars up to December's block. Saturdays are marked 'S'.

namespace kal::collab {

inline constexpr int LUNGHEZZA_CALENDARIO_TEMPORANEO = 682;

// Clears the record (682 bytes) and fills it for the year.
void sbCreaCalendarioTemporaneoSub(char* record, int anno);
// Fills the code, the year, the grids and the counters of the year.
void sbRiempiCalendarioTemporaneoSub(char* record, int anno);
// 1 when day `giorno` of month `mese` (1..12) is a holiday on a weekday ('F'); 0 otherwise, also
// for a day the month does not have.
int fnGiornoFestivoSub(int giorno, const char* calendario, int mese);

}  // namespace kal::collab
