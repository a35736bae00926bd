#pragma once
// stampa_cf03: the print record (type 99) of the CF03 recovery: the company heading, then per
// worker the twelve monthly amounts, rates and recoveries with their total. It lives in the text
// area of a print job, with no archive of its own.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::stampa_cf03 {

// Company heading: the job's code, the company and its name.
inline constexpr Campo R_CODICE_STAMPA{"R_CODICE_STAMPA", 0, 4, TipoCampo::Testo, 0};
// The same bytes as the print job fills them: the print date.
inline constexpr Campo R_DATA_STAMPA{"R_DATA_STAMPA", 0, 4, TipoCampo::Data, 0, "R_CODICE_STAMPA"};
inline constexpr Campo R_AZIENDA{"R_AZIENDA", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo R_NOME_AZIENDA{"R_NOME_AZIENDA", 6, 66, TipoCampo::Testo, 0};
// Worker: employee code, name and year.
inline constexpr Campo R_DIPENDENTE{"R_DIPENDENTE", 76, 2, TipoCampo::Intero, 0};
inline constexpr Campo R_NOME{"R_NOME", 128, 51, TipoCampo::Testo, 0};
inline constexpr Campo R_ANNO{"R_ANNO", 179, 2, TipoCampo::Intero, 0};
// Twelve monthly amounts each, January first.
inline constexpr Campo R_IMPORTI_TIPO_A{"R_IMPORTI_TIPO_A", 181, 7, TipoCampo::Decimale, 5, "", 12,
                                        7};
inline constexpr Campo R_IMPORTI_ALTRI{"R_IMPORTI_ALTRI", 265, 7, TipoCampo::Decimale, 5, "", 12, 7};
inline constexpr Campo R_IMPORTI_TOTALI{"R_IMPORTI_TOTALI", 349, 7, TipoCampo::Decimale, 5, "", 12,
                                        7};
inline constexpr Campo R_ALIQUOTE_MEDIE{"R_ALIQUOTE_MEDIE", 433, 7, TipoCampo::Decimale, 5, "", 12,
                                        7};
inline constexpr Campo R_CONTRIBUTI{"R_CONTRIBUTI", 517, 7, TipoCampo::Decimale, 5, "", 12, 7};
inline constexpr Campo R_TOTALE_CONTRIBUTI{"R_TOTALE_CONTRIBUTI", 601, 7, TipoCampo::Decimale, 5};
inline constexpr Campo R_CODICE_FISCALE{"R_CODICE_FISCALE", 608, 16, TipoCampo::Testo, 0};
inline constexpr Campo R_IMPONIBILI{"R_IMPONIBILI", 624, 7, TipoCampo::Decimale, 5, "", 12, 7};

inline constexpr Campo campi[] = {
    R_CODICE_STAMPA,  R_DATA_STAMPA, R_AZIENDA,           R_NOME_AZIENDA,   R_DIPENDENTE,
    R_NOME,           R_ANNO,        R_IMPORTI_TIPO_A,    R_IMPORTI_ALTRI,  R_IMPORTI_TOTALI,
    R_ALIQUOTE_MEDIE, R_CONTRIBUTI,  R_TOTALE_CONTRIBUTI, R_CODICE_FISCALE, R_IMPONIBILI};

inline constexpr Tracciato tracciato{"stampa_cf03", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::stampa_cf03
