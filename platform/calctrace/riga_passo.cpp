#include "platform/calctrace/riga_passo.hpp"

#include <fmt/format.h>

#include "platform/calctrace/testi_log.hpp"

namespace kal::calclog {

AreaLavoroLog* areaDi(const LogCalcoliBinding& binding) {
    return core::risolviHandle<AreaLavoroLog>(binding.areaLavoro);
}

std::string descrizioneOperando(const LogCalcoliBinding& binding, const char* indirizzo,
                                const LogCalcoliArg& arg) {
    if (arg.tipo != ARG_NUMERO) {
        const char* t = testoDaHandle(arg.testo);
        return t == nullptr ? std::string() : std::string(t);
    }
    char testo[LUNGHEZZA_DESCRIZIONE_LOG] = {};
    if (auto descrivi = callbackLog<FnDescrizioneCampoLog>(binding.fnDescrizioneCampoLog)) {
        descrivi(binding, indirizzo, arg.valore, testo);
        testo[LUNGHEZZA_DESCRIZIONE_LOG - 1] = '\0';
    }
    if (testo[0] != '\0') return testo;
    return fmt::format("campo +{}", arg.valore);
}

std::string voce(const std::string& descrizione, core::Dec valore) {
    if (descrizione.empty()) return testoImporto(valore);
    return descrizione + " " + testoImporto(valore);
}

void registraRiga(AreaLavoroLog& area, int sezione, const char* marcatore,
                  const std::string& testo) {
    if (marcatore == nullptr || *marcatore == '\0') {
        area.aggiungi(sezione, testo);
    } else {
        area.aggiungi(sezione, std::string(marcatore) + " " + testo);
    }
}

}  // namespace kal::calclog
