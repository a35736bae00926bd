#pragma once
// stampa_dmag: the print record (type 30) of the virtual agricultural declaration, in the text
// area of a print job (1,024 characters, no archive of its own): the company heading, the
// worker's block and one pay element's line. Only these fields are written; the rest keeps what
// earlier workers left.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::stampa_dmag {

// Heading: period of the print, the company's code and name, the position filter.
inline constexpr Campo SD_ANNO{"SD_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo SD_MESE{"SD_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo SD_ULTIMO_MESE{"SD_ULTIMO_MESE", 19, 2, TipoCampo::Intero, 0};
inline constexpr Campo SD_CODICE_AZIENDA{"SD_CODICE_AZIENDA", 36, 16, TipoCampo::Testo, 0};
inline constexpr Campo SD_NOME_AZIENDA{"SD_NOME_AZIENDA", 52, 40, TipoCampo::Testo, 0};
inline constexpr Campo SD_NOME_AZIENDA_2{"SD_NOME_AZIENDA_2", 92, 25, TipoCampo::Testo, 0};
inline constexpr Campo SD_POSIZIONE{"SD_POSIZIONE", 121, 10, TipoCampo::Testo, 0};
// Worker: code, surname and first name.
inline constexpr Campo SD_LAVORATORE{"SD_LAVORATORE", 133, 16, TipoCampo::Testo, 0};
inline constexpr Campo SD_COGNOME{"SD_COGNOME", 149, 30, TipoCampo::Testo, 0};
inline constexpr Campo SD_NOME{"SD_NOME", 179, 20, TipoCampo::Testo, 0};
// Worker's registry data: birth town code, sex, birth town and province, address (blanked for
// its whole width before the copy), town of residence, its province and postal code.
inline constexpr Campo SD_COMUNE_NASCITA{"SD_COMUNE_NASCITA", 199, 4, TipoCampo::Testo, 0};
inline constexpr Campo SD_SESSO{"SD_SESSO", 203, 1, TipoCampo::Testo, 0};
inline constexpr Campo SD_LUOGO_NASCITA{"SD_LUOGO_NASCITA", 204, 25, TipoCampo::Testo, 0};
inline constexpr Campo SD_PROVINCIA_NASCITA{"SD_PROVINCIA_NASCITA", 229, 2, TipoCampo::Testo, 0};
inline constexpr Campo SD_INDIRIZZO{"SD_INDIRIZZO", 231, 35, TipoCampo::Testo, 0};
inline constexpr Campo SD_RESIDENZA{"SD_RESIDENZA", 266, 25, TipoCampo::Testo, 0};
inline constexpr Campo SD_PROVINCIA{"SD_PROVINCIA", 291, 2, TipoCampo::Testo, 0};
inline constexpr Campo SD_CAP{"SD_CAP", 293, 5, TipoCampo::Testo, 0};
// Labour type ("1" OTD, "2" OTI) and the previous year's severance-pay accruals.
inline constexpr Campo SD_TIPO_MANODOPERA{"SD_TIPO_MANODOPERA", 298, 1, TipoCampo::Testo, 0};
inline constexpr Campo SD_ACCANTONAMENTO_2{"SD_ACCANTONAMENTO_2", 300, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SD_ACCANTONAMENTO_1{"SD_ACCANTONAMENTO_1", 307, 7, TipoCampo::Decimale, 5};
// Pay element line.
inline constexpr Campo SD_MESE_ELEMENTO{"SD_MESE_ELEMENTO", 314, 2, TipoCampo::Intero, 0};
inline constexpr Campo SD_ZONA{"SD_ZONA", 331, 2, TipoCampo::Testo, 0};
inline constexpr Campo SD_CONTRATTO{"SD_CONTRATTO", 333, 3, TipoCampo::Testo, 0};
inline constexpr Campo SD_CATEGORIA{"SD_CATEGORIA", 336, 2, TipoCampo::Testo, 0};
inline constexpr Campo SD_AREA{"SD_AREA", 338, 1, TipoCampo::Testo, 0};
inline constexpr Campo SD_LIVELLO{"SD_LIVELLO", 339, 2, TipoCampo::Testo, 0};
inline constexpr Campo SD_TIPO_RETRIBUZIONE{"SD_TIPO_RETRIBUZIONE", 341, 1, TipoCampo::Testo, 0};
inline constexpr Campo SD_GIORNI{"SD_GIORNI", 343, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SD_RETRIBUZIONE{"SD_RETRIBUZIONE", 350, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SD_ISTAT{"SD_ISTAT", 357, 6, TipoCampo::Testo, 0};
inline constexpr Campo SD_ASSUNZIONE{"SD_ASSUNZIONE", 363, 4, TipoCampo::Data, 0};
inline constexpr Campo SD_CESSAZIONE{"SD_CESSAZIONE", 367, 4, TipoCampo::Data, 0};
inline constexpr Campo SD_DIMISSIONI{"SD_DIMISSIONI", 371, 1, TipoCampo::Testo, 0};
inline constexpr Campo SD_PART_TIME{"SD_PART_TIME", 372, 1, TipoCampo::Testo, 0};
inline constexpr Campo SD_ORE_INTERE{"SD_ORE_INTERE", 373, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SD_FLAG_78{"SD_FLAG_78", 380, 1, TipoCampo::Testo, 0};
inline constexpr Campo SD_FLAG_79{"SD_FLAG_79", 381, 1, TipoCampo::Testo, 0};
// The print job's code.
inline constexpr Campo SD_CODICE_STAMPA{"SD_CODICE_STAMPA", 385, 4, TipoCampo::Testo, 0};
// The same bytes as the print job fills them: the print date.
inline constexpr Campo SD_DATA_STAMPA{"SD_DATA_STAMPA", 385, 4,
                                      TipoCampo::Data,  0,   "SD_CODICE_STAMPA"};
// The labour type's text.
inline constexpr Campo SD_TESTO_MANODOPERA{"SD_TESTO_MANODOPERA", 389, 35, TipoCampo::Testo, 0};
inline constexpr Campo SD_RETRIBUZIONE_TEORICA{"SD_RETRIBUZIONE_TEORICA", 429, 7,
                                               TipoCampo::Decimale, 5};
// The element's first figurative event: period and daily lost pay (zero when none).
inline constexpr Campo SD_EVENTO_DAL{"SD_EVENTO_DAL", 436, 4, TipoCampo::Data, 0};
inline constexpr Campo SD_EVENTO_AL{"SD_EVENTO_AL", 440, 4, TipoCampo::Data, 0};
inline constexpr Campo SD_EVENTO_RETRIBUZIONE_PERSA{"SD_EVENTO_RETRIBUZIONE_PERSA", 444, 7,
                                                    TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {SD_ANNO,
                                  SD_MESE,
                                  SD_ULTIMO_MESE,
                                  SD_CODICE_AZIENDA,
                                  SD_NOME_AZIENDA,
                                  SD_NOME_AZIENDA_2,
                                  SD_POSIZIONE,
                                  SD_LAVORATORE,
                                  SD_COGNOME,
                                  SD_NOME,
                                  SD_COMUNE_NASCITA,
                                  SD_SESSO,
                                  SD_LUOGO_NASCITA,
                                  SD_PROVINCIA_NASCITA,
                                  SD_INDIRIZZO,
                                  SD_RESIDENZA,
                                  SD_PROVINCIA,
                                  SD_CAP,
                                  SD_TIPO_MANODOPERA,
                                  SD_ACCANTONAMENTO_2,
                                  SD_ACCANTONAMENTO_1,
                                  SD_MESE_ELEMENTO,
                                  SD_ZONA,
                                  SD_CONTRATTO,
                                  SD_CATEGORIA,
                                  SD_AREA,
                                  SD_LIVELLO,
                                  SD_TIPO_RETRIBUZIONE,
                                  SD_GIORNI,
                                  SD_RETRIBUZIONE,
                                  SD_ISTAT,
                                  SD_ASSUNZIONE,
                                  SD_CESSAZIONE,
                                  SD_DIMISSIONI,
                                  SD_PART_TIME,
                                  SD_ORE_INTERE,
                                  SD_FLAG_78,
                                  SD_FLAG_79,
                                  SD_CODICE_STAMPA,
                                  SD_DATA_STAMPA,
                                  SD_TESTO_MANODOPERA,
                                  SD_RETRIBUZIONE_TEORICA,
                                  SD_EVENTO_DAL,
                                  SD_EVENTO_AL,
                                  SD_EVENTO_RETRIBUZIONE_PERSA};

inline constexpr Tracciato tracciato{"stampa_dmag", 1024, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::stampa_dmag
