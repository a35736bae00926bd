#pragma once
// The codes the deadline record stores for its enumerated values: a value outside its table gives
// the empty text (or the number 0), a code outside its table the value 0. Codes are compared
// exactly: case counts and nothing is trimmed.

#include <cstdint>
#include <string>
#include <string_view>

namespace kal::archivi {

// The side of a deadline: 1 receivable, 2 payable.
enum enScadenzaAttivaPassiva : int32_t { ScadenzaAttiva = 1, ScadenzaPassiva = 2 };

// The payment type; the stored numbers do not follow the values (64 is stored as 5, 16 and 32 as
// 6 and 7).
enum enTipoPagamento : int32_t {
    RimessaDiretta = 1,
    RicevutaBancaria = 2,
    Tratta = 4,
    Cambiale = 8,
    Altro1 = 16,
    Altro2 = 32,
    Contanti = 64,
};

// "A" 1, "P" 2.
int32_t fnEnumScadenzaAttivaPassivaFromValue(std::string_view codice);
std::string fnValueScadenzaAttivaPassivaFromEnum(int32_t valore);
// Stored numbers 1-7 and the values of `enTipoPagamento`.
int32_t fnEnumTipoPagamentoFromValue(int32_t numero);
int32_t fnValueTipoPagamentoFromEnum(int32_t valore);

}  // namespace kal::archivi
