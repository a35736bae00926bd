#pragma once
// tele_ril: the reconciliation records of the month ('A', year, month and four numbers), in the
// company's labour folder "/usr/lav/<company>/tele_ril".

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tele_ril {

inline constexpr Campo RIL_TIPO{"RIL_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo RIL_ANNO{"RIL_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo RIL_MESE{"RIL_MESE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo RIL_NUMERO_POSIZIONE{"RIL_NUMERO_POSIZIONE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo RIL_PARAMETRO_1{"RIL_PARAMETRO_1", 7, 2, TipoCampo::Intero, 0};
inline constexpr Campo RIL_PARAMETRO_2{"RIL_PARAMETRO_2", 9, 2, TipoCampo::Intero, 0};
inline constexpr Campo RIL_DIPENDENTE{"RIL_DIPENDENTE", 11, 2, TipoCampo::Intero, 0};
// Debit block: forty codes and their amounts.
inline constexpr Campo RIL_CODICE_DEBITO{
    "RIL_CODICE_DEBITO", 13, 4, TipoCampo::Testo, 0, "", 40, 4};
inline constexpr Campo RIL_IMPORTO_DEBITO{
    "RIL_IMPORTO_DEBITO", 173, 7, TipoCampo::Decimale, 5, "", 40, 7};
// The DM10 class byte of each debit slot.
inline constexpr Campo RIL_CLASSE_DEBITO{"RIL_CLASSE_DEBITO", 453, 1, TipoCampo::Testo, 0, "", 40, 1};
// Other block: forty codes and their amounts.
inline constexpr Campo RIL_CODICE{"RIL_CODICE", 493, 4, TipoCampo::Testo, 0, "", 40, 4};
inline constexpr Campo RIL_IMPORTO{"RIL_IMPORTO", 653, 7, TipoCampo::Decimale, 5, "", 40, 7};
// The DM10 class byte of each credit slot, from the code's DM10 record.
inline constexpr Campo RIL_CLASSE{"RIL_CLASSE", 933, 1, TipoCampo::Testo, 0, "", 40, 1};
// The worker's total of the section-13 items.
inline constexpr Campo RIL_TOTALE_SEZIONE_13{"RIL_TOTALE_SEZIONE_13", 973, 7, TipoCampo::Decimale, 5};
// The secondary amount of each debit slot.
inline constexpr Campo RIL_IMPORTO_SECONDARIO{"RIL_IMPORTO_SECONDARIO", 980, 7, TipoCampo::Decimale, 5, "", 40, 7};
// The element number of each debit slot, then of each credit slot.
inline constexpr Campo RIL_ELEMENTO_DEBITO{"RIL_ELEMENTO_DEBITO", 1260, 2, TipoCampo::Intero, 0, "", 40, 2};
inline constexpr Campo RIL_ELEMENTO{"RIL_ELEMENTO", 1340, 2, TipoCampo::Intero, 0, "", 40, 2};
// The worker's totals of the codes M202, L221, L222, M032, L027, L028, M027, L029, L030, M029,
// M030, M031, M033, M034, M036, M037, M048, M049, M050, M045, M046 and M051, in this order.
inline constexpr Campo RIL_TOTALE_CODICE{"RIL_TOTALE_CODICE", 1420, 7, TipoCampo::Decimale, 5, "", 22, 7};

inline constexpr Campo campi[] = {
    RIL_TIPO,           RIL_ANNO,        RIL_MESE,       RIL_NUMERO_POSIZIONE,
    RIL_PARAMETRO_1,    RIL_PARAMETRO_2, RIL_DIPENDENTE, RIL_CODICE_DEBITO,
    RIL_IMPORTO_DEBITO,
    RIL_CLASSE_DEBITO, RIL_CODICE, RIL_CLASSE, RIL_TOTALE_SEZIONE_13, RIL_IMPORTO_SECONDARIO, RIL_ELEMENTO_DEBITO, RIL_ELEMENTO, RIL_TOTALE_CODICE,      RIL_IMPORTO};
// The amounts of the other block start at 653, after its forty codes.

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(5),   parteIntero(7), parteIntero(9),
                                          parteIntero(11)};
// Key 1: the order by position and worker of the month; key 2: the worker's records of the month,
// by which one worker's records are deleted.
inline constexpr ParteChiave chiave1[] = {parteTesto(0, 1), parteIntero(1),  parteIntero(3),
                                          parteIntero(5),   parteIntero(11), parteIntero(7),
                                          parteIntero(9)};
inline constexpr ParteChiave chiave2[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(11),  parteIntero(5), parteIntero(7),
                                          parteIntero(9)};
inline constexpr int CHIAVE_LAVORATORE = 2;
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}, {true, chiave2}};

inline constexpr Tracciato tracciato{"tele_ril", 2048, campi, chiavi, 13, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tele_ril
