#pragma once
// eso190st: the work archive of the exemption print, in the "HOME" folder: one record per
// worker, year, measure codes and row (an exemption kind 1-12 or a month 1-12; 0 for the records
// of the special years), with ten amounts a-j. A unique key of kind, tax code, year, codes and
// row; a second one, duplicates allowed, of kind, year and codes.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::eso190st {

// "A" for every record.
inline constexpr Campo ES_TIPO{"ES_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo ES_CODICE_FISCALE{"ES_CODICE_FISCALE", 1, 16, TipoCampo::Testo, 0};
inline constexpr Campo ES_ANNO{"ES_ANNO", 17, 2, TipoCampo::Intero, 0};
inline constexpr Campo ES_RIGA{"ES_RIGA", 19, 2, TipoCampo::Intero, 0};
inline constexpr Campo ES_COGNOME{"ES_COGNOME", 21, 30, TipoCampo::Testo, 0};
inline constexpr Campo ES_NOME{"ES_NOME", 51, 20, TipoCampo::Testo, 0};
// The amounts a-j: a-e the month's or the kind's quota, available, applied, excess and carried
// amounts, f the additional amount, g-j the progressives.
inline constexpr Campo ES_IMPORTO_A{"ES_IMPORTO_A", 71, 7, TipoCampo::Decimale, 5};
inline constexpr Campo ES_IMPORTO_B{"ES_IMPORTO_B", 78, 7, TipoCampo::Decimale, 5};
inline constexpr Campo ES_IMPORTO_C{"ES_IMPORTO_C", 85, 7, TipoCampo::Decimale, 5};
inline constexpr Campo ES_IMPORTO_D{"ES_IMPORTO_D", 92, 7, TipoCampo::Decimale, 5};
inline constexpr Campo ES_IMPORTO_E{"ES_IMPORTO_E", 99, 7, TipoCampo::Decimale, 5};
inline constexpr Campo ES_IMPORTO_F{"ES_IMPORTO_F", 106, 7, TipoCampo::Decimale, 5};
inline constexpr Campo ES_IMPORTO_G{"ES_IMPORTO_G", 113, 7, TipoCampo::Decimale, 5};
inline constexpr Campo ES_IMPORTO_H{"ES_IMPORTO_H", 120, 7, TipoCampo::Decimale, 5};
inline constexpr Campo ES_IMPORTO_I{"ES_IMPORTO_I", 134, 7, TipoCampo::Decimale, 5};
inline constexpr Campo ES_IMPORTO_J{"ES_IMPORTO_J", 141, 7, TipoCampo::Decimale, 5};
inline constexpr Campo ES_QUALIFICA{"ES_QUALIFICA", 155, 2, TipoCampo::Intero, 0};
// The worker-type letter of the declaration record, blank-padded.
inline constexpr Campo ES_TIPO_LAVORATORE{"ES_TIPO_LAVORATORE", 157, 2, TipoCampo::Testo, 0};
// The codes of the measure.
inline constexpr Campo ES_CODICE{"ES_CODICE", 159, 4, TipoCampo::Testo, 0};
inline constexpr Campo ES_SECONDO_CODICE{"ES_SECONDO_CODICE", 163, 4, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {ES_TIPO,
                                  ES_CODICE_FISCALE,
                                  ES_ANNO,
                                  ES_RIGA,
                                  ES_COGNOME,
                                  ES_NOME,
                                  ES_IMPORTO_A,
                                  ES_IMPORTO_B,
                                  ES_IMPORTO_C,
                                  ES_IMPORTO_D,
                                  ES_IMPORTO_E,
                                  ES_IMPORTO_F,
                                  ES_IMPORTO_G,
                                  ES_IMPORTO_H,
                                  ES_IMPORTO_I,
                                  ES_IMPORTO_J,
                                  ES_QUALIFICA,
                                  ES_TIPO_LAVORATORE,
                                  ES_CODICE,
                                  ES_SECONDO_CODICE};

inline constexpr ParteChiave chiave0[] = {
    parteTesto(ES_TIPO.offset, ES_TIPO.lunghezza),
    parteTesto(ES_CODICE_FISCALE.offset, ES_CODICE_FISCALE.lunghezza),
    parteIntero(ES_ANNO.offset),
    parteTesto(ES_CODICE.offset, ES_CODICE.lunghezza),
    parteTesto(ES_SECONDO_CODICE.offset, ES_SECONDO_CODICE.lunghezza),
    parteIntero(ES_RIGA.offset)};
inline constexpr ParteChiave chiave1[] = {
    parteTesto(ES_TIPO.offset, ES_TIPO.lunghezza), parteIntero(ES_ANNO.offset),
    parteTesto(ES_CODICE.offset, ES_CODICE.lunghezza),
    parteTesto(ES_SECONDO_CODICE.offset, ES_SECONDO_CODICE.lunghezza)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"eso190st", 256, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::eso190st
