#pragma once
// riga_causale: a line of the company reconciliation by cause, in a work archive whose path the
// caller gives: for a debit or credit cause and the worker characteristics that split it, the
// number of workers counted, the cause's description and the amounts. One unique key of the first
// seven fields.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::riga_causale {

// "A" debit, "B" credit.
inline constexpr Campo RC_TIPO{"RC_TIPO", 0, 1, TipoCampo::Testo, 0};
// The cause; "10  " and "11  " for the two pay-data families.
inline constexpr Campo RC_CAUSALE{"RC_CAUSALE", 1, 4, TipoCampo::Testo, 0};
// The worker's characters of his declaration record (mtele) and his category (tele_r).
inline constexpr Campo RC_TIPO_LAVORATORE{"RC_TIPO_LAVORATORE", 5, 1, TipoCampo::Testo, 0};
inline constexpr Campo RC_PART_TIME{"RC_PART_TIME", 6, 1, TipoCampo::Testo, 0};
inline constexpr Campo RC_TEMPO_DETERMINATO{"RC_TEMPO_DETERMINATO", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo RC_TIPO_CONTRIBUZIONE{"RC_TIPO_CONTRIBUZIONE", 8, 2, TipoCampo::Testo, 0};
inline constexpr Campo RC_CATEGORIA{"RC_CATEGORIA", 10, 2, TipoCampo::Testo, 0};
// Number of workers counted for the line.
inline constexpr Campo RC_LAVORATORI{"RC_LAVORATORI", 12, 2, TipoCampo::Intero, 0};
inline constexpr Campo RC_DESCRIZIONE{"RC_DESCRIZIONE", 18, 150, TipoCampo::Testo, 0};
inline constexpr Campo RC_DARE{"RC_DARE", 168, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RC_AVERE{"RC_AVERE", 175, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {RC_TIPO,
                                  RC_CAUSALE,
                                  RC_TIPO_LAVORATORE,
                                  RC_PART_TIME,
                                  RC_TEMPO_DETERMINATO,
                                  RC_TIPO_CONTRIBUZIONE,
                                  RC_CATEGORIA,
                                  RC_LAVORATORI,
                                  RC_DESCRIZIONE,
                                  RC_DARE,
                                  RC_AVERE};

inline constexpr ParteChiave chiave0[] = {
    parteTesto(RC_TIPO.offset, RC_TIPO.lunghezza),
    parteTesto(RC_CAUSALE.offset, RC_CAUSALE.lunghezza),
    parteTesto(RC_TIPO_LAVORATORE.offset, RC_TIPO_LAVORATORE.lunghezza),
    parteTesto(RC_PART_TIME.offset, RC_PART_TIME.lunghezza),
    parteTesto(RC_TEMPO_DETERMINATO.offset, RC_TEMPO_DETERMINATO.lunghezza),
    parteTesto(RC_TIPO_CONTRIBUZIONE.offset, RC_TIPO_CONTRIBUZIONE.lunghezza),
    parteTesto(RC_CATEGORIA.offset, RC_CATEGORIA.lunghezza)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"riga_causale", 256, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::riga_causale
