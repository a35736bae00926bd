#include "payslip_engine/contesto/passi_detrazioni.hpp"

#include "platform/calctrace/modifica_log.hpp"
#include "platform/calctrace/passi_log.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
using Binaria = int (*)(LogCalcoliBinding, int, const char*, const char*, LogCalcoliArg,
                        const char*, LogCalcoliArg, char*, LogCalcoliArg);
using ConIntero = int (*)(LogCalcoliBinding, int, const char*, int, const char*, const char*,
                          LogCalcoliArg, char*, LogCalcoliArg);

LogCalcoliArg descrizione(const char* testo) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, testo == nullptr ? "" : testo);
}

Dec binaria(Binaria operazione, const LogCalcoliBinding& binding, int sezione,
            const char* marcatore, Dec a, const char* da, Dec b, const char* db, const char* dr) {
    char va[7], vb[7], vr[7] = {};
    a.salva(va, 7);
    b.salva(vb, 7);
    operazione(binding, sezione, marcatore, va, descrizione(da), vb, descrizione(db), vr,
               descrizione(dr));
    return Dec::carica(vr, 7);
}

Dec conIntero(ConIntero operazione, const LogCalcoliBinding& binding, int sezione,
              const char* marcatore, Dec a, const char* da, int n, const char* testoN,
              const char* dr) {
    char va[7], vr[7] = {};
    a.salva(va, 7);
    operazione(binding, sezione, marcatore, n, testoN, va, descrizione(da), vr, descrizione(dr));
    return Dec::carica(vr, 7);
}

}  // namespace

PassiDetrazioni::PassiDetrazioni(LogCalcoliBinding binding, int sezione)
    : binding_(binding), sezione_(sezione) {
    // A step of no section is computed through the same operation without a scratch area, so
    // that nothing is recorded.
    if (sezione_ < 0) binding_.areaLavoro = 0;
}

void PassiDetrazioni::azzeraSezione() {
    if (sezione_ >= 0) calclog::cancella_campo_log(binding_, sezione_);
}

void PassiDetrazioni::scrivi(const std::string& testo) {
    if (sezione_ >= 0) calclog::scrivi_log(binding_, sezione_, testo.c_str());
}

Dec PassiDetrazioni::piu(const char* m, Dec a, const char* da, Dec b, const char* db,
                         const char* dr) {
    return binaria(calclog::piu_dec_log, binding_, sezione_, m, a, da, b, db, dr);
}

Dec PassiDetrazioni::meno(const char* m, Dec a, const char* da, Dec b, const char* db,
                          const char* dr) {
    return binaria(calclog::meno_dec_log, binding_, sezione_, m, a, da, b, db, dr);
}

Dec PassiDetrazioni::per(const char* m, Dec a, const char* da, Dec b, const char* db,
                         const char* dr) {
    return binaria(calclog::mul_buf_log, binding_, sezione_, m, a, da, b, db, dr);
}

Dec PassiDetrazioni::diviso(const char* m, Dec a, const char* da, Dec b, const char* db,
                            const char* dr) {
    return binaria(calclog::div_buf_log, binding_, sezione_, m, a, da, b, db, dr);
}

Dec PassiDetrazioni::percentuale(const char* m, Dec a, const char* da, Dec p, const char* dp,
                                 const char* dr) {
    return binaria(calclog::perc_dec_log, binding_, sezione_, m, a, da, p, dp, dr);
}

Dec PassiDetrazioni::sposta(const char* m, Dec a, const char* da, const char* dr) {
    char va[7], vr[7] = {};
    a.salva(va, 7);
    calclog::movebyte_log(binding_, sezione_, m, vr, descrizione(dr), va, descrizione(da), 7);
    return Dec::carica(vr, 7);
}

Dec PassiDetrazioni::perIntero(const char* m, Dec a, const char* da, int n, const char* testoN,
                               const char* dr) {
    return conIntero(calclog::mul_intdec_log, binding_, sezione_, m, a, da, n, testoN, dr);
}

Dec PassiDetrazioni::divisoIntero(const char* m, Dec a, const char* da, int n, const char* testoN,
                                  const char* dr) {
    return conIntero(calclog::div_intdec_log, binding_, sezione_, m, a, da, n, testoN, dr);
}

}  // namespace kal::payslip
