#pragma once
// "ratescad", layout 30: the instalments of the payment terms, shared by every company under the
// data root's "Base" folder. Key 0: kind ("P", as the term's), the term's code, the instalment's
// number.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::rate_pagamenti {

inline constexpr Campo RSTIPREC{"RSTIPREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo RSCOD{"RSCOD", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo RSNRORATA{"RSNRORATA", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo RSTIPOSCADENZA{"RSTIPOSCADENZA", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo RSGIORNO{"RSGIORNO", 7, 2, TipoCampo::Intero, 0};
inline constexpr Campo RSDECORRENZA{"RSDECORRENZA", 9, 1, TipoCampo::Testo, 0};
inline constexpr Campo RSGIORNOSCAD{"RSGIORNOSCAD", 10, 2, TipoCampo::Intero, 0};
inline constexpr Campo RSANTICIPATA{"RSANTICIPATA", 12, 1, TipoCampo::Testo, 0};
// Shares of the document total, of the taxable amount and of the VAT, in per cent.
inline constexpr Campo RSPERCDOC{"RSPERCDOC", 13, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RSPERCIMP{"RSPERCIMP", 20, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RSPERCIVA{"RSPERCIVA", 27, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {RSTIPREC,  RSCOD,        RSNRORATA,    RSTIPOSCADENZA,
                                  RSGIORNO,  RSDECORRENZA, RSGIORNOSCAD, RSANTICIPATA,
                                  RSPERCDOC, RSPERCIMP,    RSPERCIVA};

inline constexpr ParteChiave chiave0[] = {parteTesto(RSTIPREC.offset, RSTIPREC.lunghezza),
                                          parteIntero(RSCOD.offset), parteIntero(RSNRORATA.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr int LAYOUT = 30;
inline constexpr Tracciato tracciato{"ratescad", 64, campi, chiavi, LAYOUT, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::rate_pagamenti
