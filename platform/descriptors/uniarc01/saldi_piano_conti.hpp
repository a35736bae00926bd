#pragma once
// A balance record of an account of the chart of accounts, as the accounting program hands it
// to the customer and supplier classes: debits, credits, opening, closing and effective closing
// balance of one period. Layout and place chosen here: the five amounts one after the other, in
// the format of the balance block the customer and supplier records carry (11 bytes, 18 digits,
// 2 decimals).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::saldi_piano_conti {

inline constexpr Campo PSDARE{"PSDARE", 0, 11, TipoCampo::Decimale, 2};
inline constexpr Campo PSAVERE{"PSAVERE", 11, 11, TipoCampo::Decimale, 2};
inline constexpr Campo PSSALDOINI{"PSSALDOINI", 22, 11, TipoCampo::Decimale, 2};
inline constexpr Campo PSSALDOFIN{"PSSALDOFIN", 33, 11, TipoCampo::Decimale, 2};
inline constexpr Campo PSSALDOEFF{"PSSALDOEFF", 44, 11, TipoCampo::Decimale, 2};

inline constexpr Campo campi[] = {PSDARE, PSAVERE, PSSALDOINI, PSSALDOFIN, PSSALDOEFF};

inline constexpr Tracciato tracciato{"cntpds", 55, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

// The formats of the customer and supplier balance block the deviations are written into: an
// amount as the balances above, a percentage in 7 bytes with 2 decimals.
inline constexpr int LUNGHEZZA_IMPORTO_SALDI = PSSALDOFIN.lunghezza;
inline constexpr int LUNGHEZZA_PERCENTUALE_SALDI = 7;

}  // namespace kal::pds::uniarc01::saldi_piano_conti
