#pragma once
// dmaditte: the companies of the public-sector declaration, "/usr/lav/base/dmaditte". One 'A'
// record per company: 'A' at 0 and the company code (2-byte integer) at 1; the flag at 84 is "S"
// when the company applies the reduction of the workers' contribution.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dmaditte {

inline constexpr Campo DT_TIPO{"DT_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo DT_AZIENDA{"DT_AZIENDA", 1, 2, TipoCampo::Intero, 0};
// The code compared with the entity tax code of the worker records, and the company's name.
inline constexpr Campo DT_CODICE_ENTE{"DT_CODICE_ENTE", 3, 11, TipoCampo::Testo, 0};
inline constexpr Campo DT_NOME{"DT_NOME", 19, 40, TipoCampo::Testo, 0};
inline constexpr Campo DT_RIDUZIONE{"DT_RIDUZIONE", 84, 1, TipoCampo::Testo, 0};
inline constexpr Campo DT_CODICE_FISCALE{"DT_CODICE_FISCALE", 85, 11, TipoCampo::Testo, 0};
// The company's progressive code in the public-sector declaration.
inline constexpr Campo DT_PROGRESSIVO{"DT_PROGRESSIVO", 96, 5, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {DT_TIPO,
                                  DT_AZIENDA,
                                  DT_CODICE_ENTE,
                                  DT_NOME,
                                  DT_RIDUZIONE,
                                  DT_CODICE_FISCALE,
                                  DT_PROGRESSIVO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"dmaditte", 512, campi, chiavi, 0, "lav/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::dmaditte
