#pragma once
// stampa_quadratura: the line (record type 14) of the reconciliation prints, in the text area of
// a print job: a code's line, a worker's detail line or a totals line. Each print fills the
// fields it uses; the rest keeps what earlier lines left.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::stampa_quadratura {

// Blank for codes beginning with "*" and for the pseudo-codes "10  " and "11  ".
inline constexpr Campo T14_CODICE{"T14_CODICE", 0, 4, TipoCampo::Testo, 0};
inline constexpr Campo T14_DESCRIZIONE{"T14_DESCRIZIONE", 4, 150, TipoCampo::Testo, 0};
inline constexpr Campo T14_DARE{"T14_DARE", 154, 7, TipoCampo::Decimale, 5};
inline constexpr Campo T14_AVERE{"T14_AVERE", 161, 7, TipoCampo::Decimale, 5};
// Worker name (surname and name) or the label of a group of lines.
inline constexpr Campo T14_NOME{"T14_NOME", 168, 51, TipoCampo::Testo, 0};
// Number of workers of a line of the print by cause.
inline constexpr Campo T14_LAVORATORI{"T14_LAVORATORI", 228, 2, TipoCampo::Intero, 0};
// Year and month of a worker's detail line; zero on totals lines.
inline constexpr Campo T14_ANNO{"T14_ANNO", 448, 2, TipoCampo::Intero, 0};
inline constexpr Campo T14_MESE{"T14_MESE", 450, 2, TipoCampo::Intero, 0};
// Further amounts: of a worker's detail line, or the third amount of a code on totals lines.
inline constexpr Campo T14_IMPORTO_1{"T14_IMPORTO_1", 452, 7, TipoCampo::Decimale, 5};
inline constexpr Campo T14_IMPORTO_2{"T14_IMPORTO_2", 459, 7, TipoCampo::Decimale, 5};
// The worker characteristics of a line of the print by cause.
inline constexpr Campo T14_TIPO_LAVORATORE{"T14_TIPO_LAVORATORE", 466, 1, TipoCampo::Testo, 0};
inline constexpr Campo T14_PART_TIME{"T14_PART_TIME", 467, 1, TipoCampo::Testo, 0};
inline constexpr Campo T14_TEMPO_DETERMINATO{"T14_TEMPO_DETERMINATO", 468, 1, TipoCampo::Testo, 0};
inline constexpr Campo T14_TIPO_CONTRIBUZIONE{"T14_TIPO_CONTRIBUZIONE", 469, 2, TipoCampo::Testo,
                                              0};
inline constexpr Campo T14_CATEGORIA{"T14_CATEGORIA", 471, 2, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {T14_CODICE,
                                  T14_DESCRIZIONE,
                                  T14_DARE,
                                  T14_AVERE,
                                  T14_NOME,
                                  T14_LAVORATORI,
                                  T14_ANNO,
                                  T14_MESE,
                                  T14_IMPORTO_1,
                                  T14_IMPORTO_2,
                                  T14_TIPO_LAVORATORE,
                                  T14_PART_TIME,
                                  T14_TEMPO_DETERMINATO,
                                  T14_TIPO_CONTRIBUZIONE,
                                  T14_CATEGORIA};

inline constexpr Tracciato tracciato{"stampa_quadratura", 1024, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::stampa_quadratura
