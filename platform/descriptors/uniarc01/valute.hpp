#pragma once
// Layout 11 of "UniArc01": the currencies, archive "<data root>/Base/valuta" of the installation:
// a header record (type "1") per currency with its code, its kind (euro, lira, other) and its
// name. Keys: 0 type, code, exchange date (empty on the headers); 1 type, name; 2 type, exchange
// date (kept by number: the class sets no bounds on it); 3 type, kind.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::valute {

inline constexpr int LAYOUT = 11;
inline constexpr Campo VAL1TIPREC{"VAL1TIPREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo VAL1CODICE{"VAL1CODICE", 1, 3, TipoCampo::Testo, 0};
inline constexpr Campo VAL1DATACAMBIO{"VAL1DATACAMBIO", 4, 4, TipoCampo::Data, 0};
inline constexpr Campo VAL1DESCR{"VAL1DESCR", 8, 40, TipoCampo::Testo, 0};
inline constexpr Campo VAL1TIPOVALUTA{"VAL1TIPOVALUTA", 48, 1, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {VAL1TIPREC, VAL1CODICE, VAL1DATACAMBIO, VAL1DESCR,
                                  VAL1TIPOVALUTA};
inline constexpr ParteChiave tipo = parteTesto(VAL1TIPREC.offset, VAL1TIPREC.lunghezza);
inline constexpr ParteChiave chiave0[] = {tipo, parteTesto(VAL1CODICE.offset, VAL1CODICE.lunghezza),
                                          parteData(VAL1DATACAMBIO.offset)};
inline constexpr ParteChiave chiave1[] = {tipo, parteTesto(VAL1DESCR.offset, VAL1DESCR.lunghezza)};
inline constexpr ParteChiave chiave2[] = {tipo, parteData(VAL1DATACAMBIO.offset)};
inline constexpr ParteChiave chiave3[] = {
    tipo, parteTesto(VAL1TIPOVALUTA.offset, VAL1TIPOVALUTA.lunghezza)};
inline constexpr Chiave chiavi[] = {
    {false, chiave0}, {true, chiave1}, {true, chiave2}, {true, chiave3}};
inline constexpr Tracciato tracciato{"valuta", 128, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::valute
