/*
 * Describes four record layouts as compile-time constants, so code that reads these archives can
 * find a value by its descriptor instead of by hand-written offsets. In each namespace the fields
 * and key parts are gathered into arrays, and these feed one tracciato, which is checked during
 * the build. The four layouts share their first 16 bytes: year, position, control code and
 * position code sit at the same offsets and open each key in the same order. A reader can
 * therefore carry those values from a position to its items, then to their rates and elements. The
 * array and layout names repeat across namespaces and need qualifying.
 */
#pragma once
// The company's INAIL archives of the labour area ("/usr/lav/<company>/..."), by year: the
// insurance position (inailc: the position number and control code of the INAIL table, and the
// position's own code), the tariff items insured under it (inailv: the 4-character tariff item and
// its kind), the rates of each item by period (inailp: validity within the year, the rate per
// thousand and an alternative rate) and the elements of each rate record (inailvt: the share of
// the pay insured under the item, per cent, and the premium's reduction, per cent; each with a
// second value that replaces it when set).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::inailc {
// The numbers give the field's offset and length in bytes. This one covers bytes 0 and 1 and the
// next starts at 4, so no field describes bytes 2 and 3.
inline constexpr Campo IC_ANNO{"IC_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo IC_POSIZIONE{"IC_POSIZIONE", 4, 8, TipoCampo::Testo, 0};
inline constexpr Campo IC_CONTROLLO{"IC_CONTROLLO", 12, 2, TipoCampo::Testo, 0};
inline constexpr Campo IC_CODICE{"IC_CODICE", 14, 2, TipoCampo::Intero, 0};
inline constexpr Campo IC_DESCRIZIONE{"IC_DESCRIZIONE", 16, 40, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {IC_ANNO, IC_POSIZIONE, IC_CONTROLLO, IC_CODICE, IC_DESCRIZIONE};
// Key parts repeat the offsets and text lengths as literals instead of taking them from the
// fields. Moving a field means changing both places, or the key would address other bytes than the
// field.
inline constexpr ParteChiave chiave0[] = {parteIntero(0), parteTesto(4, 8), parteTesto(12, 2),
                                          parteIntero(14)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr Tracciato tracciato{"inailc", 512, campi, chiavi, 0, "lav"};
// Evaluated by the compiler, so a layout that tracciatoValido rejects stops the build.
static_assert(tracciatoValido(tracciato));
}  // namespace kal::pds::inailc

namespace kal::pds::inailv {
inline constexpr Campo IV_ANNO{"IV_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo IV_POSIZIONE{"IV_POSIZIONE", 4, 8, TipoCampo::Testo, 0};
inline constexpr Campo IV_CONTROLLO{"IV_CONTROLLO", 12, 2, TipoCampo::Testo, 0};
inline constexpr Campo IV_CODICE{"IV_CODICE", 14, 2, TipoCampo::Intero, 0};
inline constexpr Campo IV_VOCE{"IV_VOCE", 16, 4, TipoCampo::Testo, 0};
// The kind has a different offset in each archive: 35 here, 183 in inailp, 22 in inailvt. Use the
// descriptor of the archive being read.
inline constexpr Campo IV_TIPO{"IV_TIPO", 35, 1, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {IV_ANNO, IV_POSIZIONE, IV_CONTROLLO, IV_CODICE, IV_VOCE, IV_TIPO};
// Covers all the fields described for this archive, so an item must be known in full, kind
// included, to build the whole key.
inline constexpr ParteChiave chiave0[] = {parteIntero(0),  parteTesto(4, 8),  parteTesto(12, 2),
                                          parteIntero(14), parteTesto(16, 4), parteTesto(35, 1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr Tracciato tracciato{"inailv", 512, campi, chiavi, 0, "lav"};
static_assert(tracciatoValido(tracciato));
}  // namespace kal::pds::inailv

namespace kal::pds::inailp {
inline constexpr Campo IP_ANNO{"IP_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo IP_POSIZIONE{"IP_POSIZIONE", 4, 8, TipoCampo::Testo, 0};
inline constexpr Campo IP_CONTROLLO{"IP_CONTROLLO", 12, 2, TipoCampo::Testo, 0};
inline constexpr Campo IP_CODICE{"IP_CODICE", 14, 2, TipoCampo::Intero, 0};
inline constexpr Campo IP_VOCE{"IP_VOCE", 16, 4, TipoCampo::Testo, 0};
inline constexpr Campo IP_NUMERO{"IP_NUMERO", 20, 2, TipoCampo::Intero, 0};
// The period's bounds hold day and month without a year, which comes from IP_ANNO. The day is
// stored before the month, so compare months first: 31/01 precedes 01/02 although 31 is greater
// than 1.
inline constexpr Campo IP_GIORNO_INIZIO{"IP_GIORNO_INIZIO", 37, 2, TipoCampo::Intero, 0};
inline constexpr Campo IP_MESE_INIZIO{"IP_MESE_INIZIO", 39, 2, TipoCampo::Intero, 0};
inline constexpr Campo IP_GIORNO_FINE{"IP_GIORNO_FINE", 41, 2, TipoCampo::Intero, 0};
inline constexpr Campo IP_MESE_FINE{"IP_MESE_FINE", 43, 2, TipoCampo::Intero, 0};
// Takes 7 bytes, 45 to 51, and has five decimals. IP_TASSO_ALTERNATIVO has the same form.
inline constexpr Campo IP_TASSO{"IP_TASSO", 45, 7, TipoCampo::Decimale, 5};
inline constexpr Campo IP_TIPO{"IP_TIPO", 183, 1, TipoCampo::Testo, 0};
inline constexpr Campo IP_TASSO_ALTERNATIVO{"IP_TASSO_ALTERNATIVO", 268, 7, TipoCampo::Decimale, 5};
inline constexpr Campo campi[] = {
    IP_ANNO,   IP_POSIZIONE,     IP_CONTROLLO,        IP_CODICE,      IP_VOCE,
    IP_NUMERO, IP_GIORNO_INIZIO, IP_MESE_INIZIO,      IP_GIORNO_FINE, IP_MESE_FINE,
    IP_TASSO,  IP_TIPO,          IP_TASSO_ALTERNATIVO};
// The kind, at byte 183, comes before the number, at byte 20, so key order differs from record
// order. The dates are not in the key: for one item and kind, records can differ in key only by
// IP_NUMERO, and finding the rate for a given day means checking the periods.
inline constexpr ParteChiave chiave0[] = {parteIntero(0),  parteTesto(4, 8),  parteTesto(12, 2),
                                          parteIntero(14), parteTesto(16, 4), parteTesto(183, 1),
                                          parteIntero(20)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr Tracciato tracciato{"inailp", 512, campi, chiavi, 0, "lav"};
static_assert(tracciatoValido(tracciato));
}  // namespace kal::pds::inailp

namespace kal::pds::inailvt {
inline constexpr Campo IT_ANNO{"IT_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo IT_POSIZIONE{"IT_POSIZIONE", 4, 8, TipoCampo::Testo, 0};
inline constexpr Campo IT_CONTROLLO{"IT_CONTROLLO", 12, 2, TipoCampo::Testo, 0};
inline constexpr Campo IT_CODICE{"IT_CODICE", 14, 2, TipoCampo::Intero, 0};
inline constexpr Campo IT_VOCE{"IT_VOCE", 16, 4, TipoCampo::Testo, 0};
inline constexpr Campo IT_NUMERO{"IT_NUMERO", 20, 2, TipoCampo::Intero, 0};
inline constexpr Campo IT_TIPO{"IT_TIPO", 22, 1, TipoCampo::Testo, 0};
// The four decimals are contiguous 7-byte fields: 27 + 7 = 34, then 41 and 48, ending before byte
// 55. Changing one length shifts those after it.
inline constexpr Campo IT_ELEMENTO{"IT_ELEMENTO", 27, 7, TipoCampo::Decimale, 5};
inline constexpr Campo IT_SECONDO_ELEMENTO{"IT_SECONDO_ELEMENTO", 34, 7, TipoCampo::Decimale, 5};
inline constexpr Campo IT_ELEMENTO_VARIATO{"IT_ELEMENTO_VARIATO", 41, 7, TipoCampo::Decimale, 5};
inline constexpr Campo IT_SECONDO_ELEMENTO_VARIATO{"IT_SECONDO_ELEMENTO_VARIATO", 48, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo campi[] = {IT_ANNO,
                                  IT_POSIZIONE,
                                  IT_CONTROLLO,
                                  IT_CODICE,
                                  IT_VOCE,
                                  IT_NUMERO,
                                  IT_TIPO,
                                  IT_ELEMENTO,
                                  IT_SECONDO_ELEMENTO,
                                  IT_ELEMENTO_VARIATO,
                                  IT_SECONDO_ELEMENTO_VARIATO};
// Same seven values in the same order as the inailp key, so a rate record supplies all that is
// needed to look up its elements. The kind must be placed at byte 22 here, not 183.
inline constexpr ParteChiave chiave0[] = {parteIntero(0),  parteTesto(4, 8),  parteTesto(12, 2),
                                          parteIntero(14), parteTesto(16, 4), parteTesto(22, 1),
                                          parteIntero(20)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr Tracciato tracciato{"inailvt", 128, campi, chiavi, 0, "lav"};
static_assert(tracciatoValido(tracciato));
}  // namespace kal::pds::inailvt
