#pragma once
// tabrconv: the conventional pay tables of the building workers' funds, "/usr/pag/base/tabrconv":
// the record kind 'C' at 0 and the table's code (2-byte integer, named by the fund table at
// 1232) at 1; the contract the table was drawn up for (contract code and its qualifier, as the
// payslip holds them at 164 and 2032) and the date its values hold from. The amounts themselves
// are kept by contract level beside the contract table (tabcorcv).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabrconv {

inline constexpr Campo TR_TIPO{"TR_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TR_CODICE{"TR_CODICE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR_CONTRATTO{"TR_CONTRATTO", 33, 2, TipoCampo::Intero, 0};
inline constexpr Campo TR_LIVELLO{"TR_LIVELLO", 35, 1, TipoCampo::Testo, 0};
inline constexpr Campo TR_DECORRENZA{"TR_DECORRENZA", 36, 4, TipoCampo::Data, 0};

inline constexpr Campo campi[] = {TR_TIPO, TR_CODICE, TR_CONTRATTO, TR_LIVELLO, TR_DECORRENZA};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tabrconv", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tabrconv
