#pragma once
// The calendar arithmetic of the day grids of the pay-data and calendar sections: the days of a
// month, the week number shown on Saturdays, the Italian day name, the month before a month.

#include <cstdint>
#include <string>

namespace kal::desk {

// 28 to 31; February has 29 days in the Gregorian leap years.
int16_t fnGiorniDelMese(int16_t mese, int16_t anno);
// On a Saturday the week of the year (weeks from Sunday to Saturday, week 1 the one holding
// 1 January), as the engine numbers it; 0 on any other day.
int32_t fnProgressivoSettimanaSabato(int16_t giorno, int16_t mese, int16_t anno);
// The day's name padded with blanks to 10 characters ("Lunedi'   ", ..., "Domenica  ").
std::string fnNomeGiorno(int16_t giorno, int16_t mese, int16_t anno);
// The month before: January gives December of the year before.
void sbPeriodoMesePrecedente(int16_t mese, int16_t anno, int16_t& mesePrecedente,
                             int16_t& annoPrecedente);

}  // namespace kal::desk
