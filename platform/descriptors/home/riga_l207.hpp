#pragma once
// riga_l207: the print line (record type 96) of the building-sector reduction (L207) arrears
// print. Its first 1,024 bytes are the work record of the payslip (record_l207, read by that
// layout's fields); the print fields follow.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::riga_l207 {

inline constexpr Campo RG_AZIENDA{"RG_AZIENDA", 1024, 2, TipoCampo::Intero, 0};
// The company name, 66 characters filled.
inline constexpr Campo RG_NOME_AZIENDA{"RG_NOME_AZIENDA", 1026, 70, TipoCampo::Testo, 0};
// The registration number of the line's INPS position.
inline constexpr Campo RG_MATRICOLA{"RG_MATRICOLA", 1096, 10, TipoCampo::Testo, 0};
// The period text: month name, payslip kind and number.
inline constexpr Campo RG_PERIODO{"RG_PERIODO", 1106, 15, TipoCampo::Testo, 0};
// The position totals of the bases and of the reductions.
inline constexpr Campo RG_TOTALE_IMPONIBILE{"RG_TOTALE_IMPONIBILE", 1135, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RG_TOTALE_RIDUZIONE{"RG_TOTALE_RIDUZIONE", 1156, 7, TipoCampo::Decimale, 5};
// Surname and name joined.
inline constexpr Campo RG_NOMINATIVO{"RG_NOMINATIVO", 1163, 51, TipoCampo::Testo, 0};
inline constexpr Campo RG_CODICE_STAMPA{"RG_CODICE_STAMPA", 1214, 4, TipoCampo::Testo, 0};
// The same bytes as the print job fills them: the print date.
inline constexpr Campo RG_DATA_STAMPA{"RG_DATA_STAMPA", 1214, 4,
                                      TipoCampo::Data,  0,    "RG_CODICE_STAMPA"};

inline constexpr Campo campi[] = {RG_AZIENDA,    RG_NOME_AZIENDA,      RG_MATRICOLA,
                                  RG_PERIODO,    RG_TOTALE_IMPONIBILE, RG_TOTALE_RIDUZIONE,
                                  RG_NOMINATIVO, RG_CODICE_STAMPA,     RG_DATA_STAMPA};

inline constexpr Tracciato tracciato{"riga_l207", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::riga_l207
