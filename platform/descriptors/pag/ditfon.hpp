#pragma once
// ditfon: the supplementary funds a company belongs to, "/usr/pag/base/ditfon", one record 'A'
// per company and fund, with the items the declaration carries in the month the company joins or
// leaves the fund.
// Key 0: 'A', company, number of the company's fund.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::ditfon {

inline constexpr Campo DF_TIPO{"DF_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo DF_DITTA{"DF_DITTA", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo DF_NUMERO{"DF_NUMERO", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo DF_VOCE_ADESIONE{"DF_VOCE_ADESIONE", 5, 4, TipoCampo::Testo, 0};
inline constexpr Campo DF_DATA_ADESIONE{"DF_DATA_ADESIONE", 9, 4, TipoCampo::Data, 0};
inline constexpr Campo DF_DATA_RECESSO{"DF_DATA_RECESSO", 13, 4, TipoCampo::Data, 0};
inline constexpr Campo DF_VOCE_RECESSO{"DF_VOCE_RECESSO", 17, 4, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {DF_TIPO,          DF_DITTA,        DF_NUMERO,      DF_VOCE_ADESIONE,
                                  DF_DATA_ADESIONE, DF_DATA_RECESSO, DF_VOCE_RECESSO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"ditfon", 64, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::ditfon
