#include "collab_payslip/contesto/messaggi_sub.hpp"

#include <cstdio>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "platform/base/messaggi.hpp"

namespace kal::collab {

void sbErroreSub(const std::string& testo) {
    base::errdisp(99, testo.c_str());
}

int fnMessaggioSub(int riga, int colonna, int riservato, int stile, const std::string& testo) {
    return base::KalMessaggio(riga, colonna, riservato, stile, testo.c_str());
}

void sbRifiutaCalcoloSub(CalcoloBustaSubContext* ctx, const std::string& testo) {
    if (ctx != nullptr)
        std::snprintf(ctx->motivoRifiuto, sizeof ctx->motivoRifiuto, "%s", testo.c_str());
    base::errdisp(99, testo.c_str());
}

void sbFermaGiaMostratoSub(CalcoloBustaSubContext* ctx, const char* testo) {
    if (ctx->motivoRifiuto[0] == '\0')
        std::snprintf(ctx->motivoRifiuto, sizeof ctx->motivoRifiuto, "%s", testo);
}

}  // namespace kal::collab
