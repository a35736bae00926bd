#pragma once
// cbuste: the pay items of a payslip ('C' and the payslip key), in the company's payroll folder
// "/usr/pag/<company>/cbuste".

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::cbuste {

inline constexpr Campo CB_TIPO{"CB_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CB_ANNO{"CB_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo CB_DIPENDENTE{"CB_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo CB_MESE{"CB_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo CB_GENERE{"CB_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo CB_NUMERO{"CB_NUMERO", 8, 2, TipoCampo::Intero, 0};
// Forty pay items: code, mark, quantity, rate, amount, start and end dates.
inline constexpr Campo CB_CODICE{"CB_CODICE", 10, 2, TipoCampo::Intero, 0, "", 40, 2};
inline constexpr Campo CB_SEGNO{"CB_SEGNO", 90, 1, TipoCampo::Testo, 0, "", 40, 1};
inline constexpr Campo CB_QUANTITA{"CB_QUANTITA", 130, 7, TipoCampo::Decimale, 5, "", 40, 7};
// Amount already declared, subtracted by the reduced-rate adjustment.
// The percentage column of the items. Out of the checked list: its eleventh slot holds the amount
// already declared at 481.
inline constexpr Campo CB_PERCENTUALE{"CB_PERCENTUALE", 410, 7, TipoCampo::Decimale, 5, "", 40, 7};
inline constexpr Campo CB_GIA_DICHIARATO{"CB_GIA_DICHIARATO", 481, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CB_TARIFFA{"CB_TARIFFA", 690, 7, TipoCampo::Decimale, 5, "", 40, 7};
inline constexpr Campo CB_IMPORTO{"CB_IMPORTO", 970, 7, TipoCampo::Decimale, 5, "", 40, 7};
// The two building-fund codes of the ten RECAS classes (RECASS the first, RECAS2-9 by the digit,
// RECASA the tenth).
// The marker byte of each item (1: the total is the plain product of rate and quantity). Out of
// the checked list, so that the empty record keeps the markers zero.
inline constexpr Campo CB_MARCA{"CB_MARCA", 1250, 1, TipoCampo::Testo, 0, "", 40, 1};
inline constexpr Campo CB_CODICE_CASSA_EDILE{"CB_CODICE_CASSA_EDILE", 1310, 2, TipoCampo::Intero, 0,
                                             "", 10, 2};
inline constexpr Campo CB_CODICE_CASSA_EDILE_2{"CB_CODICE_CASSA_EDILE_2", 1330, 2,
                                               TipoCampo::Intero, 0, "", 10, 2};
// The first numbers of the linked triples (home-work items), ten slots; the second and third
// numbers are the two Cassa Edile code columns above.
inline constexpr Campo CB_PRIMO_NUMERO{"CB_PRIMO_NUMERO", 1290, 2, TipoCampo::Intero, 0, "", 10, 2};
// The marker ('X' or 'Y') of row i at 1310 + i, over the bytes of the two code columns: out of
// the checked list. A marker is written only where no linked number of the record stands.
inline constexpr Campo CB_MARCATORE{"CB_MARCATORE", 1310, 1, TipoCampo::Testo, 0, "", 40, 1};
// The day of the last re-processing of the payslip (the day plus 40 when the payslip was posted to
// the numeric card).
inline constexpr Campo CB_ANNO_RIELABORAZIONE{"CB_ANNO_RIELABORAZIONE", 1350, 2, TipoCampo::Intero,
                                              0};
inline constexpr Campo CB_MESE_RIELABORAZIONE{"CB_MESE_RIELABORAZIONE", 1352, 2, TipoCampo::Intero,
                                              0};
inline constexpr Campo CB_GIORNO_RIELABORAZIONE{"CB_GIORNO_RIELABORAZIONE", 1354, 2,
                                                TipoCampo::Intero, 0};
inline constexpr Campo CB_DATA_INIZIO{"CB_DATA_INIZIO", 1709, 4, TipoCampo::Data, 0, "", 40, 4};
inline constexpr Campo CB_DATA_FINE{"CB_DATA_FINE", 1869, 4, TipoCampo::Data, 0, "", 40, 4};
// The employee's option fields: number and code, at 1705 and 1356 for kinds A and B, at 587 and
// 1019 for the kinds C, I and L, whose item table is laid out differently.
inline constexpr Campo CB_OPZIONE_NUMERO{"CB_OPZIONE_NUMERO", 1705, 2, TipoCampo::Intero, 0};
// Kinds A and B: the agricultural qualification key (0 = none).
inline constexpr Campo CB_CHIAVE_QUALIFICA{"CB_CHIAVE_QUALIFICA", 1707, 2, TipoCampo::Intero, 0};
inline constexpr Campo CB_OPZIONE_CODICE{"CB_OPZIONE_CODICE", 1356, 2, TipoCampo::Testo, 0};
// Kinds A and B: the four 60-character note lines a new payslip hands back to its caller. They
// begin over the last of the reduced-rate contributions C, so they stay out of the field list.
inline constexpr Campo CB_RIGHE_NOTE{"CB_RIGHE_NOTE", 1465, 60, TipoCampo::Testo, 0,
                                     "CB_AGEALI_CONTRIBUTO_C", 4, 60};
// Three slots of the reduced-rate adjustment: base, contributions B and C.
inline constexpr Campo CB_AGEALI_BASE{"CB_AGEALI_BASE", 1406, 7, TipoCampo::Decimale, 5, "", 3, 7};
// 'S': the item's period is the period of the leave it pays.
// Shares bytes with the reduced-rate adjustment slots below: out of the checked list, so that the
// empty record keeps those amounts zero.
inline constexpr Campo CB_PERIODO_CONGEDO{"CB_PERIODO_CONGEDO", 1425, 1, TipoCampo::Testo, 0, "", 40, 1};
inline constexpr Campo CB_AGEALI_CONTRIBUTO_B{"CB_AGEALI_CONTRIBUTO_B", 1427, 7,
                                              TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo CB_AGEALI_CONTRIBUTO_C{"CB_AGEALI_CONTRIBUTO_C", 1448, 7,
                                              TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo CB_OPZIONE_NUMERO_CIL{"CB_OPZIONE_NUMERO_CIL", 587, 2, TipoCampo::Intero, 0};
inline constexpr Campo CB_OPZIONE_CODICE_CIL{"CB_OPZIONE_CODICE_CIL", 1019, 2,
                                             TipoCampo::Testo,        0,    "CB_IMPORTO"};

inline constexpr Campo campi[] = {CB_TIPO,
                                  CB_ANNO,
                                  CB_DIPENDENTE,
                                  CB_MESE,
                                  CB_GENERE,
                                  CB_NUMERO,
                                  CB_CODICE,
                                  CB_SEGNO,
                                  CB_QUANTITA,
                                  CB_GIA_DICHIARATO,
                                  CB_TARIFFA,
                                  CB_IMPORTO,
                                  CB_CODICE_CASSA_EDILE,
                                  CB_CODICE_CASSA_EDILE_2,
                                  CB_PRIMO_NUMERO,
                                  CB_ANNO_RIELABORAZIONE,
                                  CB_MESE_RIELABORAZIONE,
                                  CB_GIORNO_RIELABORAZIONE,
                                  CB_DATA_INIZIO,
                                  CB_DATA_FINE,
                                  CB_OPZIONE_NUMERO,
                                  CB_CHIAVE_QUALIFICA,
                                  CB_OPZIONE_CODICE,
                                  CB_AGEALI_BASE,
                                  CB_AGEALI_CONTRIBUTO_B,
                                  CB_AGEALI_CONTRIBUTO_C,
                                  CB_OPZIONE_NUMERO_CIL,
                                  CB_OPZIONE_CODICE_CIL};
// Left out: the RECAS codes and the amounts between 1250 and 1708, whose widths
// are not settled.

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"cbuste", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::cbuste
