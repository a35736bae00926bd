#pragma once
// record_l207: the work record of the building-sector reduction (L207) arrears print, 1,024
// bytes, one per qualifying payslip, in a work archive of the "HOME" folder named by the run. Its
// only index (unique) runs by kind, INPS position, employee, year, month, payslip kind and number.
// The print line (riga_l207) carries this record in its first 1,024 bytes.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::record_l207 {

inline constexpr Campo RL_TIPO{"RL_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo RL_POSIZIONE{"RL_POSIZIONE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo RL_DIPENDENTE{"RL_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
// The payslip's year, month, kind and number.
inline constexpr Campo RL_ANNO{"RL_ANNO", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo RL_MESE{"RL_MESE", 7, 2, TipoCampo::Intero, 0};
inline constexpr Campo RL_GENERE{"RL_GENERE", 9, 1, TipoCampo::Testo, 0};
inline constexpr Campo RL_NUMERO{"RL_NUMERO", 10, 2, TipoCampo::Intero, 0};
inline constexpr Campo RL_COGNOME{"RL_COGNOME", 12, 25, TipoCampo::Testo, 0};
inline constexpr Campo RL_NOME{"RL_NOME", 37, 25, TipoCampo::Testo, 0};
// The payslip's contribution base, the reduction rate (percent) and the reduction.
inline constexpr Campo RL_IMPONIBILE{"RL_IMPONIBILE", 83, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RL_ALIQUOTA{"RL_ALIQUOTA", 104, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RL_RIDUZIONE{"RL_RIDUZIONE", 111, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {RL_TIPO,       RL_POSIZIONE, RL_DIPENDENTE, RL_ANNO,
                                  RL_MESE,       RL_GENERE,    RL_NUMERO,     RL_COGNOME,
                                  RL_NOME,       RL_IMPONIBILE, RL_ALIQUOTA,  RL_RIDUZIONE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1),  parteIntero(1), parteIntero(3),
                                          parteIntero(5),    parteIntero(7), parteTesto(9, 1),
                                          parteIntero(10)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"record_l207", 1024, campi, chiavi, 0, "home"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::record_l207
