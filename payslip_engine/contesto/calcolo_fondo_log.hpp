#pragma once
// The logged arithmetic of the pension-fund computations on amounts held by value: each step
// computes what the base library's step computes and, with a context, files its line in the given
// section of the calculation log with the description texts of the operands.

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "platform/core/decimale.hpp"

namespace kal::payslip::fondo_log {

using core::Dec;

struct Sezione {
    CalcoloBustaContext* ctx;
    int campo;
};

inline LogCalcoliArg descrizione(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t != nullptr ? t : "");
}
inline int valuta() {
    return valoriModulo().flagValuta != 0 ? 1 : 0;
}

using Passo = int (*)(CalcoloBustaContext*, int, const char*, const char*, LogCalcoliArg,
                      const char*, LogCalcoliArg, char*, LogCalcoliArg);

inline Dec passo(Passo f, Sezione s, Dec a, const char* ta, Dec b, const char* tb) {
    char x[7], y[7], r[7] = {};
    a.salva(x, 7);
    b.salva(y, 7);
    f(s.ctx, s.campo, "&", x, descrizione(ta), y, descrizione(tb), r, descrizione(""));
    return Dec::carica(r, 7);
}
// a + b, a - b, a x b / 100, a / b, a x b.
inline Dec piu(Sezione s, Dec a, const char* ta, Dec b, const char* tb) {
    return passo(piu_dec_log, s, a, ta, b, tb);
}
inline Dec meno(Sezione s, Dec a, const char* ta, Dec b, const char* tb) {
    return passo(meno_dec_log, s, a, ta, b, tb);
}
inline Dec perc(Sezione s, Dec a, const char* ta, Dec p, const char* tp) {
    return passo(perc_dec_log, s, a, ta, p, tp);
}
inline Dec dividi(Sezione s, Dec a, const char* ta, Dec b, const char* tb) {
    return passo(div_buf_log, s, a, ta, b, tb);
}
inline Dec moltiplica(Sezione s, Dec a, const char* ta, Dec b, const char* tb) {
    return passo(mul_buf_log, s, a, ta, b, tb);
}
// The amount rounded to the operation's currency (mode 0: to the cent in euro).
inline Dec arrotonda(Sezione s, Dec a) {
    char x[7];
    a.salva(x, 7);
    ArrotondLire_Euro_log(s.ctx, s.campo, "@", x, descrizione(""), 0, valuta());
    return Dec::carica(x, 7);
}
// The amount taken as the log's text describes it (a copy line).
inline Dec copia(Sezione s, Dec a, const char* ta) {
    char x[7], r[7] = {};
    a.salva(x, 7);
    movebyte_log(s.ctx, s.campo, "&", r, descrizione(""), x, descrizione(ta), 7);
    return Dec::carica(r, 7);
}
inline Dec nonNegativo(Dec v) {
    return v < Dec{} ? Dec{} : v;
}

}  // namespace kal::payslip::fondo_log
