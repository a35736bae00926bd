#pragma once
// tele_f1: the public employees' records (kind "F1"), in the company's labour folder
// "/usr/lav/<company>/tele_f1". The year comes before the month.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tele_f1 {

inline constexpr Campo F1_TIPO{"F1_TIPO", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo F1_ANNO{"F1_ANNO", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo F1_MESE{"F1_MESE", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo F1_LAVORATORE{"F1_LAVORATORE", 6, 16, TipoCampo::Testo, 0};
inline constexpr Campo F1_PROGRESSIVO{"F1_PROGRESSIVO", 22, 2, TipoCampo::Intero, 0};
inline constexpr Campo F1_PROGRESSIVO_2{"F1_PROGRESSIVO_2", 24, 2, TipoCampo::Intero, 0};
inline constexpr Campo F1_PROGRESSIVO_3{"F1_PROGRESSIVO_3", 26, 2, TipoCampo::Intero, 0};

// The depreciation row "F1" of a public employee's pay record under the names of the desk's
// descriptor "lavmente": the key (element number and the pay record's number within the worker's
// declaration) and the row's data as the desk keys them in: reference month, month of a payment
// not declared, fund, kind of plan, its start and end, instalment, reinstatement, before the
// takeover, amount, kind of operation and the other paying entity.
inline constexpr Campo DMB_F1TREC{"DMB_F1TREC", 0, 2, TipoCampo::Testo, 0, "F1_TIPO"};
inline constexpr Campo DMB_F1ANNO{"DMB_F1ANNO", 2, 2, TipoCampo::Intero, 0, "F1_ANNO"};
inline constexpr Campo DMB_F1MESE{"DMB_F1MESE", 4, 2, TipoCampo::Intero, 0, "F1_MESE"};
inline constexpr Campo DMB_F1CODFI{"DMB_F1CODFI", 6, 16, TipoCampo::Testo, 0, "F1_LAVORATORE"};
inline constexpr Campo DMB_F1NUELE{"DMB_F1NUELE", 22, 2, TipoCampo::Intero, 0, "F1_PROGRESSIVO"};
inline constexpr Campo DMB_F1NURET{"DMB_F1NURET", 24, 2, TipoCampo::Intero, 0, "F1_PROGRESSIVO_2"};
inline constexpr Campo DMB_F1PROG{"DMB_F1PROG", 26, 2, TipoCampo::Intero, 0, "F1_PROGRESSIVO_3"};
inline constexpr Campo DMB_F1ANNORIF{"DMB_F1ANNORIF", 28, 2, TipoCampo::Intero, 0};
inline constexpr Campo DMB_F1MESERIF{"DMB_F1MESERIF", 30, 2, TipoCampo::Intero, 0};
inline constexpr Campo DMB_F1ANNOVER{"DMB_F1ANNOVER", 32, 2, TipoCampo::Intero, 0};
inline constexpr Campo DMB_F1MESEVER{"DMB_F1MESEVER", 34, 2, TipoCampo::Intero, 0};
// The fund as a number: INPS writes it without leading zeros.
inline constexpr Campo DMB_F1CASSA{"DMB_F1CASSA", 36, 2, TipoCampo::Intero, 0};
inline constexpr Campo DMB_F1TIPOLOGIA{"DMB_F1TIPOLOGIA", 38, 2, TipoCampo::Testo, 0};
inline constexpr Campo DMB_F1DATINIZ{"DMB_F1DATINIZ", 40, 4, TipoCampo::Data, 0};
inline constexpr Campo DMB_F1DATSCAD{"DMB_F1DATSCAD", 44, 4, TipoCampo::Data, 0};
inline constexpr Campo DMB_F1PRORATA{"DMB_F1PRORATA", 48, 2, TipoCampo::Intero, 0};
inline constexpr Campo DMB_F1TOTRATE{"DMB_F1TOTRATE", 50, 2, TipoCampo::Intero, 0};
inline constexpr Campo DMB_F1DATRIPR{"DMB_F1DATRIPR", 52, 4, TipoCampo::Data, 0};
inline constexpr Campo DMB_F1ANTESUB{"DMB_F1ANTESUB", 56, 1, TipoCampo::Testo, 0};
inline constexpr Campo DMB_F1IMPORTO{"DMB_F1IMPORTO", 57, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DMB_F1TIPOPERAZ{"DMB_F1TIPOPERAZ", 64, 1, TipoCampo::Testo, 0};
inline constexpr Campo DMB_F1CFAZI{"DMB_F1CFAZI", 65, 16, TipoCampo::Testo, 0};
inline constexpr Campo DMB_F1PRGAZI{"DMB_F1PRGAZI", 81, 5, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {
    F1_TIPO,          F1_ANNO,          F1_MESE,         F1_LAVORATORE, F1_PROGRESSIVO,
    F1_PROGRESSIVO_2, F1_PROGRESSIVO_3, DMB_F1TREC,      DMB_F1ANNO,    DMB_F1MESE,
    DMB_F1CODFI,      DMB_F1NUELE,      DMB_F1NURET,     DMB_F1PROG,    DMB_F1ANNORIF,
    DMB_F1MESERIF,    DMB_F1ANNOVER,    DMB_F1MESEVER,   DMB_F1CASSA,   DMB_F1TIPOLOGIA,
    DMB_F1DATINIZ,    DMB_F1DATSCAD,    DMB_F1PRORATA,   DMB_F1TOTRATE, DMB_F1DATRIPR,
    DMB_F1ANTESUB,    DMB_F1IMPORTO,    DMB_F1TIPOPERAZ, DMB_F1CFAZI,   DMB_F1PRGAZI};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2),  parteIntero(2),  parteIntero(4),
                                          parteTesto(6, 16), parteIntero(22), parteIntero(24),
                                          parteIntero(26)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tele_f1", 2048, campi, chiavi, 21, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tele_f1
