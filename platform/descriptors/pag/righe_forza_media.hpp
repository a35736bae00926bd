#pragma once
// righe_forza_media: the work area in which the average workforce of an INPS position is
// detailed: six monthly lines of 34 bytes from 0, the number of months with workers and the
// average. It is a caller's buffer, with no archive of its own.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::righe_forza_media {

// Each line: month, year, full-time count, part-time value, other amount and month total.
inline constexpr Campo RFM_MESE{"RFM_MESE", 0, 2, TipoCampo::Intero, 0, "", 6, 34};
inline constexpr Campo RFM_ANNO{"RFM_ANNO", 2, 2, TipoCampo::Intero, 0, "", 6, 34};
inline constexpr Campo RFM_TEMPO_PIENO{"RFM_TEMPO_PIENO", 4, 2, TipoCampo::Intero, 0, "", 6, 34};
inline constexpr Campo RFM_TEMPO_PARZIALE{"RFM_TEMPO_PARZIALE", 6, 7, TipoCampo::Decimale, 5, "", 6,
                                          34};
inline constexpr Campo RFM_ALTRO{"RFM_ALTRO", 13, 7, TipoCampo::Decimale, 5, "", 6, 34};
inline constexpr Campo RFM_TOTALE{"RFM_TOTALE", 20, 7, TipoCampo::Decimale, 5, "", 6, 34};
// The sum of the monthly totals, the months with a total, their average and the value in force
// (the average, or the company's default when it is zero).
inline constexpr Campo RFM_SOMMA{"RFM_SOMMA", 204, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RFM_MESI_CONTATI{"RFM_MESI_CONTATI", 211, 2, TipoCampo::Intero, 0};
inline constexpr Campo RFM_MEDIA_MESI{"RFM_MEDIA_MESI", 213, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RFM_MEDIA{"RFM_MEDIA", 220, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {RFM_MESE,
                                  RFM_ANNO,
                                  RFM_TEMPO_PIENO,
                                  RFM_TEMPO_PARZIALE,
                                  RFM_ALTRO,
                                  RFM_TOTALE,
                                  RFM_SOMMA,
                                  RFM_MESI_CONTATI,
                                  RFM_MEDIA_MESI,
                                  RFM_MEDIA};

inline constexpr Tracciato tracciato{"righe_forza_media", 227, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::righe_forza_media
