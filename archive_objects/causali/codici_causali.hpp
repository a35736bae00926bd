#pragma once
// The code tables of a causal's coded fields: the VAT register, the kind of takings register, the
// movement type and the handling of deadlines. Each value is a single bit; the record stores a
// short text code. A code outside its table reads 0, a value outside its table writes an empty
// text, and a value without a description describes as an empty text.

#include <cstdint>
#include <string>
#include <string_view>

namespace kal::archivi {

int32_t fnEnumTipoRegistroIvaCauFromValue(std::string_view codice);
std::string fnValueTipoRegistroIvaCauFromEnum(int32_t valore);
std::string fnDescrizioneTipoRegistroIvaCau(int32_t valore, bool abbreviata = false,
                                            bool maiuscolo = false);

// "0" to "9" give 2 to the power of the digit.
int32_t fnEnumTipoRegistroCorrispettiviCauFromValue(std::string_view codice);
std::string fnValueTipoRegistroCorrispettiviCauFromEnum(int32_t valore);
std::string fnDescrizioneTipoRegistroCorrispettiviCau(int32_t valore, bool abbreviata = false,
                                                      bool maiuscolo = false);

// "9" is the chained accounting operation (64) on the accounting-operation register (64), and the
// document neither collected nor paid (512) on any other register.
int32_t fnEnumTipoMovimentoCauFromValue(std::string_view codice, int32_t tipoRegistroIva);
std::string fnValueTipoMovimentoCauFromEnum(int32_t valore);
std::string fnDescrizioneTipoMovimentoCau(int32_t valore, bool abbreviata = false,
                                          bool maiuscolo = false);

int32_t fnEnumTipoPagScadCauFromValue(std::string_view codice);
std::string fnValueTipoPagScadCauFromEnum(int32_t valore);
std::string fnDescrizioneTipoPagScadCau(int32_t valore, bool abbreviata = false,
                                        bool maiuscolo = false);

// The activity of a causal's customisation: 1, 2 or 3 for exactly "1", "2" or "3", else 0; the
// reverse gives an empty text for any other number.
int32_t fnEnumTipoAttivitaFromValue(std::string_view codice);
std::string fnValueTipoAttivitaFromEnum(int32_t valore);

}  // namespace kal::archivi
