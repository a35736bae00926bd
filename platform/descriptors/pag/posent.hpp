#pragma once
// posent: the company's positions with the entities of its sector, "/usr/pag/base/posent": kind
// 'A', the company and the position's code; the position number with the entity (10 characters)
// and the two codes of the position that the declaration reports for the years up to 2014.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::posent {

inline constexpr Campo PE_TIPO{"PE_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo PE_DITTA{"PE_DITTA", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo PE_CODICE{"PE_CODICE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo PE_POSIZIONE{"PE_POSIZIONE", 65, 10, TipoCampo::Testo, 0};
// The entity the position belongs to ("0001": the entertainment workers' fund).
inline constexpr Campo PE_CODICE_ENTE{"PE_CODICE_ENTE", 75, 4, TipoCampo::Testo, 0};
inline constexpr Campo PE_CODICE_6{"PE_CODICE_6", 127, 6, TipoCampo::Testo, 0};
inline constexpr Campo PE_CODICE_3{"PE_CODICE_3", 133, 3, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {PE_TIPO,
                                  PE_DITTA,
                                  PE_CODICE,
                                  PE_POSIZIONE,
                                  PE_CODICE_ENTE,
                                  PE_CODICE_6,
                                  PE_CODICE_3};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"posent", 512, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::posent
