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

void aggiungiVoce(std::string& testo, const std::string& descrizione, core::Dec valore) {
    if (!descrizione.empty()) {
        testo += descrizione;
        testo += ' ';
    }
    testo += testoImporto(valore);
}

std::string voce(const std::string& descrizione, core::Dec valore) {
    std::string testo;
    aggiungiVoce(testo, descrizione, valore);
    return testo;
}

std::string inizioRiga(const char* marcatore, std::size_t lunghezza) {
    std::string riga;
    riga.reserve(lunghezza + 8);
    if (marcatore != nullptr && *marcatore != '\0') {
        riga += marcatore;
        riga += ' ';
    }
    return riga;
}

void registraRiga(AreaLavoroLog& area, int sezione, const char* marcatore,
                  const std::string& testo) {
    std::string riga = inizioRiga(marcatore, testo.size());
    riga += testo;
    area.aggiungi(sezione, std::move(riga));
}

}  // namespace kal::calclog
