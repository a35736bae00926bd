#include "payslip_engine/contesto/aritmetica_log.hpp"

#include "platform/base/aritmetica.hpp"
#include "platform/base/campi.hpp"
#include "platform/calctrace/passi_log.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using calclog::indirizzoOperando;
using Semplice = int (*)(const char*, const char*, char*);
using Registrato = int (*)(LogCalcoliBinding, int, const char*, const char*, LogCalcoliArg,
                           const char*, LogCalcoliArg, char*, LogCalcoliArg);

int passo(Semplice semplice, Registrato registrato, CalcoloBustaContext* ctx, int campo,
          const char* marcatore, const char* a, const LogCalcoliArg& da, const char* b,
          const LogCalcoliArg& db, char* risultato, const LogCalcoliArg& dr) {
    if (ctx != nullptr) {
        return registrato(fnLogCalcoliContesto(ctx), campo, marcatore, a, da, b, db, risultato, dr);
    }
    return semplice(indirizzoOperando(a, da), indirizzoOperando(b, db),
                    indirizzoOperando(risultato, dr));
}

}  // namespace

int piu_dec_log(CalcoloBustaContext* ctx, int campo, const char* marcatore, const char* a,
                LogCalcoliArg da, const char* b, LogCalcoliArg db, char* risultato,
                LogCalcoliArg dr) {
    return passo(base::piu_dec, calclog::piu_dec_log, ctx, campo, marcatore, a, da, b, db,
                 risultato, dr);
}

int meno_dec_log(CalcoloBustaContext* ctx, int campo, const char* marcatore, const char* a,
                 LogCalcoliArg da, const char* b, LogCalcoliArg db, char* risultato,
                 LogCalcoliArg dr) {
    return passo(base::meno_dec, calclog::meno_dec_log, ctx, campo, marcatore, a, da, b, db,
                 risultato, dr);
}

int mul_buf_log(CalcoloBustaContext* ctx, int campo, const char* marcatore, const char* a,
                LogCalcoliArg da, const char* b, LogCalcoliArg db, char* risultato,
                LogCalcoliArg dr) {
    return passo(base::mul_buf, calclog::mul_buf_log, ctx, campo, marcatore, a, da, b, db,
                 risultato, dr);
}

int div_buf_log(CalcoloBustaContext* ctx, int campo, const char* marcatore, const char* a,
                LogCalcoliArg da, const char* b, LogCalcoliArg db, char* risultato,
                LogCalcoliArg dr) {
    return passo(base::div_buf, calclog::div_buf_log, ctx, campo, marcatore, a, da, b, db,
                 risultato, dr);
}

int perc_dec_log(CalcoloBustaContext* ctx, int campo, const char* marcatore, const char* a,
                 LogCalcoliArg da, const char* percentuale, LogCalcoliArg dp, char* risultato,
                 LogCalcoliArg dr) {
    return passo(base::perc_dec, calclog::perc_dec_log, ctx, campo, marcatore, a, da, percentuale,
                 dp, risultato, dr);
}

int movebyte_log(CalcoloBustaContext* ctx, int campo, const char* marcatore, char* destinazione,
                 LogCalcoliArg dd, const char* sorgente, LogCalcoliArg ds, int lunghezza) {
    if (ctx != nullptr) {
        return calclog::movebyte_log(fnLogCalcoliContesto(ctx), campo, marcatore, destinazione, dd,
                                     sorgente, ds, lunghezza);
    }
    base::movebyte(indirizzoOperando(destinazione, dd), indirizzoOperando(sorgente, ds), lunghezza);
    return 0;
}

int cfinit_log(CalcoloBustaContext* ctx, int campo, const char* marcatore, char* record,
               LogCalcoliArg dc, int lunghezza, int tipo) {
    if (ctx != nullptr) {
        return calclog::cfinit_log(fnLogCalcoliContesto(ctx), campo, marcatore, record, dc,
                                   lunghezza, tipo);
    }
    return base::cfinit(record, dc.tipo == calclog::ARG_NUMERO ? dc.valore : 0, lunghezza, tipo);
}

int ArrotondLire_Euro_log(CalcoloBustaContext* ctx, int campo, const char* marcatore, char* importo,
                          LogCalcoliArg di, int modo, int flagEuro) {
    if (ctx != nullptr) {
        return calclog::ArrotondLire_Euro_log(fnLogCalcoliContesto(ctx), campo, marcatore, importo,
                                              di, modo, flagEuro);
    }
    return labor::svc4::fnArrotondLire_EuroW32(indirizzoOperando(importo, di), modo, flagEuro);
}

}  // namespace kal::payslip
