#pragma once
// The description of one operand of a logged step: three 32-bit words, passed by value. Kind 0
// describes the operand by a text (the operand's address is the amount itself); kind 1 carries a
// byte offset, and the operand is then the field at that offset of the record whose address is
// passed, described by the engine's label of that field.
//
// The text word holds a text handle of the log (below), so that the descriptor keeps its 12 bytes.

#include <cstdint>

namespace kal::calclog {

enum : int32_t {
    ARG_TESTO = 0,
    ARG_NUMERO = 1,
};

struct LogCalcoliArg {
    int32_t valore;
    uint32_t testo;
    int32_t tipo;
};
static_assert(sizeof(LogCalcoliArg) == 12);

// Handle of a text for a descriptor: the same address always gives the same handle; null gives 0.
// The text is read through the handle when a step is logged, so it must live until then.
uint32_t handleTesto(const char* testo);
// The text behind a handle, or null for 0 or an unknown handle.
const char* testoDaHandle(uint32_t handle);
// Forgets the handle of a text that is about to be released (afree does it for its texts).
void dimenticaTesto(const char* testo);

// The address of the described operand: the record address plus the offset for kind 1, the
// address itself otherwise.
inline const char* indirizzoOperando(const char* indirizzo, const LogCalcoliArg& arg) {
    return arg.tipo == ARG_NUMERO ? indirizzo + arg.valore : indirizzo;
}
inline char* indirizzoOperando(char* indirizzo, const LogCalcoliArg& arg) {
    return arg.tipo == ARG_NUMERO ? indirizzo + arg.valore : indirizzo;
}

}  // namespace kal::calclog
