#pragma once
// The logged arithmetic of the building workers' fund steps on the payslip's fields: each step
// changes one payslip field and goes to the calculation log under the log field of that payslip
// field, with the descriptions of its operands.

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/descriptors/campi.hpp"

namespace kal::payslip::cassa_edile_log {

using core::Dec;

// Log fields of the fund's payslip fields.
inline constexpr int LOG_TFR = 0;
inline constexpr int LOG_IRPEF = 1;
inline constexpr int LOG_IMPONIBILE = 2;
inline constexpr int LOG_IMPONIBILE_ACCANTONAMENTO = 3;
inline constexpr int LOG_IMPONIBILE_GRATIFICA = 4;
inline constexpr int LOG_INPS_NETTO = 5;
inline constexpr int LOG_MALATTIA = 8;
inline constexpr int LOG_GRATIFICA_MALATTIA = 9;
inline constexpr int LOG_PREVIDENZIALE = 10;
inline constexpr int LOG_LORDO = 14;
inline constexpr int LOG_ACCANTONAMENTO_INFORTUNIO = 15;
inline constexpr int LOG_GRATIFICA_INFORTUNIO = 16;
inline constexpr int LOG_GRATIFICA = 17;
inline constexpr int LOG_ACCANTONAMENTO = 18;
inline constexpr int LOG_RITENUTE_DIPENDENTE = 19;
inline constexpr int LOG_RITENUTE_AZIENDA = 20;
inline constexpr int LOG_ESENTI_INPS = 21;
inline constexpr int LOG_ESENTI_IRPEF = 22;
inline constexpr int LOG_MAGGIORAZIONE = 23;
inline constexpr int LOG_CONTRIBUTO_AZIENDA_IRPEF = 318;
inline constexpr int LOG_IMPONIBILE_GNF = 319;
inline constexpr int LOG_IMPONIBILE_CONTRIBUTI = 320;
inline constexpr int LOG_IMPONIBILE_TFR = 321;
inline constexpr int LOG_IMPONIBILE_GNM = 416;

inline constexpr int TIPO_DECIMALE = 5;

inline LogCalcoliArg campoLog(const pds::Campo& c) {
    return {c.offset, 0, calclog::ARG_NUMERO};
}
inline LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

// field += v
inline void piu(CalcoloBustaContext* ctx, int log, char* record, const pds::Campo& f, Dec v,
                const char* descrizione) {
    char x[7];
    valori::scrivi(x, v);
    piu_dec_log(ctx, log, "", record, campoLog(f), x, testoLog(descrizione), record, campoLog(f));
}
// field -= v
inline void meno(CalcoloBustaContext* ctx, int log, char* record, const pds::Campo& f, Dec v,
                 const char* descrizione) {
    char x[7];
    valori::scrivi(x, v);
    meno_dec_log(ctx, log, "", record, campoLog(f), x, testoLog(descrizione), record, campoLog(f));
}
// a x b, logged
inline Dec per(CalcoloBustaContext* ctx, int log, Dec a, const char* da, Dec b, const char* db) {
    char x[7], y[7], r[7];
    valori::scrivi(x, a);
    valori::scrivi(y, b);
    mul_buf_log(ctx, log, "", x, testoLog(da), y, testoLog(db), r, testoLog(""));
    return valori::leggi(r);
}
// a x p / 100, logged
inline Dec percento(CalcoloBustaContext* ctx, int log, Dec a, const char* da, Dec p,
                    const char* dp) {
    char x[7], y[7], r[7];
    valori::scrivi(x, a);
    valori::scrivi(y, p);
    perc_dec_log(ctx, log, "", x, testoLog(da), y, testoLog(dp), r, testoLog(""));
    return valori::leggi(r);
}
// field cleared with its log record
inline void azzera(CalcoloBustaContext* ctx, int log, char* record, const pds::Campo& f) {
    cfinit_log(ctx, log, "", record, campoLog(f), 7, TIPO_DECIMALE);
    pds::setDec(record, f, Dec{});
}

}  // namespace kal::payslip::cassa_edile_log
