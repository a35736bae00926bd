#pragma once
// stampa_dm10vir: the line record (type 14) of the virtual DM10 print: a debit line and a credit
// line side by side, the company's address block of the heading and the totals of the position.
// It lives in the text area of a print job, with no archive of its own.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::stampa_dm10vir {

// Amounts of the debit and of the credit line.
inline constexpr Campo SV_DARE{"SV_DARE", 154, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SV_AVERE{"SV_AVERE", 161, 7, TipoCampo::Decimale, 5};
// Workers, days, rate and base of the debit line.
inline constexpr Campo SV_LAVORATORI{"SV_LAVORATORI", 228, 2, TipoCampo::Intero, 0};
inline constexpr Campo SV_GIORNI{"SV_GIORNI", 230, 2, TipoCampo::Intero, 0};
inline constexpr Campo SV_ALIQUOTA{"SV_ALIQUOTA", 232, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SV_IMPONIBILE{"SV_IMPONIBILE", 239, 7, TipoCampo::Decimale, 5};
// Heading: 30 characters of the company record, the address block, 20 characters of the INPS
// position record and the company's tax identifier.
inline constexpr Campo SV_AZIENDA{"SV_AZIENDA", 246, 30, TipoCampo::Testo, 0};
inline constexpr Campo SV_VIA{"SV_VIA", 276, 35, TipoCampo::Testo, 0};
inline constexpr Campo SV_CAP{"SV_CAP", 311, 5, TipoCampo::Testo, 0};
inline constexpr Campo SV_COMUNE{"SV_COMUNE", 316, 25, TipoCampo::Testo, 0};
inline constexpr Campo SV_PROVINCIA{"SV_PROVINCIA", 341, 2, TipoCampo::Testo, 0};
inline constexpr Campo SV_POSIZIONE{"SV_POSIZIONE", 343, 20, TipoCampo::Testo, 0};
inline constexpr Campo SV_CODICE_FISCALE{"SV_CODICE_FISCALE", 363, 16, TipoCampo::Testo, 0};
// Codes and descriptions of the credit and of the debit line.
inline constexpr Campo SV_CODICE_AVERE{"SV_CODICE_AVERE", 379, 4, TipoCampo::Testo, 0};
inline constexpr Campo SV_CODICE_DARE{"SV_CODICE_DARE", 383, 4, TipoCampo::Testo, 0};
inline constexpr Campo SV_DESCRIZIONE_AVERE{"SV_DESCRIZIONE_AVERE", 387, 20, TipoCampo::Testo, 0};
inline constexpr Campo SV_DESCRIZIONE_DARE{"SV_DESCRIZIONE_DARE", 412, 20, TipoCampo::Testo, 0};
// Totals of the position: workers, days and base.
inline constexpr Campo SV_TOTALE_LAVORATORI{"SV_TOTALE_LAVORATORI", 437, 2, TipoCampo::Intero, 0};
inline constexpr Campo SV_TOTALE_GIORNI{"SV_TOTALE_GIORNI", 439, 2, TipoCampo::Intero, 0};
inline constexpr Campo SV_TOTALE_IMPONIBILE{"SV_TOTALE_IMPONIBILE", 441, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {SV_DARE,
                                  SV_AVERE,
                                  SV_LAVORATORI,
                                  SV_GIORNI,
                                  SV_ALIQUOTA,
                                  SV_IMPONIBILE,
                                  SV_AZIENDA,
                                  SV_VIA,
                                  SV_CAP,
                                  SV_COMUNE,
                                  SV_PROVINCIA,
                                  SV_POSIZIONE,
                                  SV_CODICE_FISCALE,
                                  SV_CODICE_AVERE,
                                  SV_CODICE_DARE,
                                  SV_DESCRIZIONE_AVERE,
                                  SV_DESCRIZIONE_DARE,
                                  SV_TOTALE_LAVORATORI,
                                  SV_TOTALE_GIORNI,
                                  SV_TOTALE_IMPONIBILE};

inline constexpr Tracciato tracciato{"stampa_dm10vir", 1024, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::stampa_dm10vir
