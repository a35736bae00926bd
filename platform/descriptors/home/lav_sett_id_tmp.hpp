#pragma once
// lav_sett_id_tmp: the run's list of the workers whose qualification does not fit the company's
// six-month average workforce (the sector-identification requirement), 200 bytes, in the "HOME"
// folder. 'A' lists the workers above the requirement's maximum, 'B' those below its minimum;
// one index by kind, sector, sub-code and employee.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::lav_sett_id_tmp {

inline constexpr Campo LS_TIPO{"LS_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo LS_SETTORE{"LS_SETTORE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo LS_SOTTOCODICE{"LS_SOTTOCODICE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo LS_DIPENDENTE{"LS_DIPENDENTE", 5, 2, TipoCampo::Intero, 0};
// The descriptions of the sector and of the sub-code from the sector-identification table.
inline constexpr Campo LS_DESCRIZIONE_SETTORE{"LS_DESCRIZIONE_SETTORE", 7, 80, TipoCampo::Testo, 0};
inline constexpr Campo LS_DESCRIZIONE_SOTTOCODICE{"LS_DESCRIZIONE_SOTTOCODICE", 87, 50,
                                                  TipoCampo::Testo, 0};
// The requirement's bound the average missed, and the average itself.
inline constexpr Campo LS_SOGLIA{"LS_SOGLIA", 137, 2, TipoCampo::Intero, 0};
inline constexpr Campo LS_MEDIA{"LS_MEDIA", 139, 7, TipoCampo::Decimale, 5};
inline constexpr Campo LS_COGNOME{"LS_COGNOME", 146, 25, TipoCampo::Testo, 0};
inline constexpr Campo LS_NOME{"LS_NOME", 171, 25, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {LS_TIPO,
                                  LS_SETTORE,
                                  LS_SOTTOCODICE,
                                  LS_DIPENDENTE,
                                  LS_DESCRIZIONE_SETTORE,
                                  LS_DESCRIZIONE_SOTTOCODICE,
                                  LS_SOGLIA,
                                  LS_MEDIA,
                                  LS_COGNOME,
                                  LS_NOME};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(5)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"lav_sett_id_tmp", 200, campi, chiavi, 0, "home"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::lav_sett_id_tmp
