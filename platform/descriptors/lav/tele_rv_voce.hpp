#pragma once
// Coded item of tele_rv ("KC" and the like): a 512-byte tele_rv record with a 4-character code at
// 454, its text at 458, the reference month and year and the amounts. It is a blank layout only:
// the records are stored in tele_rv.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tele_rv_voce {

inline constexpr Campo RVV_TIPO{"RVV_TIPO", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo RVV_MESE{"RVV_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo RVV_ANNO{"RVV_ANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo RVV_POSIZIONE{"RVV_POSIZIONE", 6, 10, TipoCampo::Testo, 0};
inline constexpr Campo RVV_LAVORATORE{"RVV_LAVORATORE", 16, 16, TipoCampo::Testo, 0};
inline constexpr Campo RVV_PROGRESSIVO{"RVV_PROGRESSIVO", 32, 2, TipoCampo::Intero, 0};
inline constexpr Campo RVV_PROGRESSIVO_2{"RVV_PROGRESSIVO_2", 34, 2, TipoCampo::Intero, 0};
inline constexpr Campo RVV_PROGRESSIVO_3{"RVV_PROGRESSIVO_3", 36, 2, TipoCampo::Intero, 0};
inline constexpr Campo RVV_IMPORTO_1{"RVV_IMPORTO_1", 38, 7, TipoCampo::Decimale, 5};
// The CIG items (unicigrv): the worker's ticket, over the amounts of the other items. Out of the
// field list: the blank record keeps zeros there.
inline constexpr Campo RVV_TICKET{"RVV_TICKET", 45, 16, TipoCampo::Testo, 0, "RVV_53"};
inline constexpr Campo RVV_53{"RVV_53", 53, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RVV_61{"RVV_61", 61, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RVV_IMPORTO{"RVV_IMPORTO", 147, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RVV_MESE_RIFERIMENTO{"RVV_MESE_RIFERIMENTO", 231, 2, TipoCampo::Intero, 0};
inline constexpr Campo RVV_ANNO_RIFERIMENTO{"RVV_ANNO_RIFERIMENTO", 270, 2, TipoCampo::Intero, 0};
// The pay-item class of an L074 or L075 item. Out of the field list: the blank record keeps zeros
// there.
inline constexpr Campo RVV_PERSONALIZZAZIONE{"RVV_PERSONALIZZAZIONE", 272, 6, TipoCampo::Testo, 0};
inline constexpr Campo RVV_CODICE{"RVV_CODICE", 454, 4, TipoCampo::Testo, 0};
inline constexpr Campo RVV_TESTO{"RVV_TESTO", 458, 30, TipoCampo::Testo, 0};
// The same bytes under the names of the desk's descriptor "lavmente" for the additional
// information rows "KC": the causal, the identifier it refers to (up to 50 characters), the
// reference month and year, the base and the amount of the reference month.
inline constexpr Campo TRVKINFOCAUS{"TRVKINFOCAUS", 454, 4, TipoCampo::Testo, 0, "RVV_CODICE"};
inline constexpr Campo TRVKINFOID{"TRVKINFOID", 458, 50, TipoCampo::Testo, 0, "RVV_TESTO"};
inline constexpr Campo TRVKINFOMESE{"TRVKINFOMESE",    231, 2,
                                    TipoCampo::Intero, 0,   "RVV_MESE_RIFERIMENTO"};
inline constexpr Campo TRVKINFOANNO{"TRVKINFOANNO",    270, 2,
                                    TipoCampo::Intero, 0,   "RVV_ANNO_RIFERIMENTO"};
// Base of the item rounded to the euro, before it is written as text into the identifier.
inline constexpr Campo RVV_BASE_ACCUMULATA{"RVV_BASE_ACCUMULATA", 278, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TRVKINFOBASE{"TRVKINFOBASE", 38, 7, TipoCampo::Decimale, 5, "RVV_IMPORTO_1"};
// Information item of the family allowance (code 0035): the identifier of the UniEmens-CIG element,
// over the amount at 53 of other items.
inline constexpr Campo RVV_IDENTIFICATIVO{"RVV_IDENTIFICATIVO", 45, 16,
                                          TipoCampo::Testo, 0, "RVV_53"};
inline constexpr Campo TRVKINFOIMP{"TRVKINFOIMP", 147, 7, TipoCampo::Decimale, 5, "RVV_IMPORTO"};
// The key under the names the desk's lists and row dialogs use for every kind of row.
inline constexpr Campo TRVTR_PER{"TRVTR_PER", 0, 2, TipoCampo::Testo, 0, "RVV_TIPO"};
inline constexpr Campo TRVMESE{"TRVMESE", 2, 2, TipoCampo::Intero, 0, "RVV_MESE"};
inline constexpr Campo TRVANNO{"TRVANNO", 4, 2, TipoCampo::Intero, 0, "RVV_ANNO"};
inline constexpr Campo TRVMATRINPS{"TRVMATRINPS", 6, 10, TipoCampo::Testo, 0, "RVV_POSIZIONE"};
inline constexpr Campo TRVCFDIP{"TRVCFDIP", 16, 16, TipoCampo::Testo, 0, "RVV_LAVORATORE"};
inline constexpr Campo TRVNUMELE{"TRVNUMELE", 32, 2, TipoCampo::Intero, 0, "RVV_PROGRESSIVO"};
inline constexpr Campo TRVDATRET{"TRVDATRET", 34, 2, TipoCampo::Intero, 0, "RVV_PROGRESSIVO_2"};
inline constexpr Campo TRVPROREC{"TRVPROREC", 36, 2, TipoCampo::Intero, 0, "RVV_PROGRESSIVO_3"};
// The row dialog's names of the amount and of the base, and the amount still due of the
// "NC23" and "NE23" rows (kept for the consultant, not declared).
inline constexpr Campo TRVKINFOIMPO{"TRVKINFOIMPO", 147, 7, TipoCampo::Decimale, 5, "RVV_IMPORTO"};
inline constexpr Campo TUKINFOBASERIF{"TUKINFOBASERIF", 38, 7, TipoCampo::Decimale, 5,
                                      "RVV_IMPORTO_1"};
inline constexpr Campo TRVKINFORESIDUO{"TRVKINFORESIDUO", 285, 7, TipoCampo::Decimale, 5};
// The ticket of the UniEmens-CIG element an information row of "unicigrv" belongs to.
inline constexpr Campo TUKINFOTICKET{"TUKINFOTICKET", 45, 16, TipoCampo::Testo, 0, "RVV_53"};

inline constexpr Campo campi[] = {RVV_TIPO,
                                  RVV_MESE,
                                  RVV_ANNO,
                                  RVV_POSIZIONE,
                                  RVV_LAVORATORE,
                                  RVV_PROGRESSIVO,
                                  RVV_PROGRESSIVO_2,
                                  RVV_PROGRESSIVO_3,
                                  RVV_IMPORTO_1,
                                  RVV_53,
                                  RVV_61,
                                  RVV_IMPORTO,
                                  RVV_MESE_RIFERIMENTO,
                                  RVV_ANNO_RIFERIMENTO,
                                  RVV_CODICE,
                                  RVV_TESTO,
                                  TRVKINFOCAUS,
                                  TRVKINFOID,
                                  TRVKINFOMESE,
                                  TRVKINFOANNO,
                                  RVV_BASE_ACCUMULATA,
                                  TRVKINFOBASE,
                                  RVV_IDENTIFICATIVO,
                                  TRVKINFOIMP,
                                  TRVKINFOIMPO,
                                  TUKINFOBASERIF,
                                  TRVKINFORESIDUO,
                                  TUKINFOTICKET,
                                  TRVTR_PER,
                                  TRVMESE,
                                  TRVANNO,
                                  TRVMATRINPS,
                                  TRVCFDIP,
                                  TRVNUMELE,
                                  TRVDATRET,
                                  TRVPROREC};
// The amount and the reference month and year are at 147, 231 and 270 (not 155, 239 and 278).

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2),  parteIntero(4),     parteIntero(2),
                                          parteTesto(6, 10), parteTesto(16, 16), parteIntero(32),
                                          parteIntero(34),   parteIntero(36)};
inline constexpr ParteChiave chiave1[] = {parteIntero(4),     parteIntero(2),  parteTesto(6, 10),
                                          parteTesto(16, 16), parteIntero(32), parteIntero(34),
                                          parteIntero(36)};
inline constexpr ParteChiave chiave2[] = {parteTesto(0, 2), parteTesto(6, 10), parteTesto(16, 16),
                                          parteIntero(4),   parteIntero(2),    parteIntero(32),
                                          parteIntero(34),  parteIntero(36)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}, {true, chiave2}};

inline constexpr Tracciato tracciato{"tele_rv_voce", 512, campi, chiavi, 36, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tele_rv_voce
