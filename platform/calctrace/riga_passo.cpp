/*
 * Builds the pieces of a log line, from operand label to finished text, and hands the line to the
 * work area under its section. The appending forms do the work, and those that return a string
 * wrap them.
 */
#include "platform/calctrace/riga_passo.hpp"

#include <fmt/format.h>

#include <iterator>

#include "platform/calctrace/testi_log.hpp"

namespace kal::calclog {

AreaLavoroLog* areaDi(const LogCalcoliBinding& binding) {
    return core::risolviHandle<AreaLavoroLog>(binding.areaLavoro);
}

bool aggiungiDescrizione(std::string& testo, const LogCalcoliBinding& binding,
                         const char* indirizzo, const LogCalcoliArg& arg) {
    const std::size_t prima = testo.size();
    // A descriptor of another kind carries its own text; a null or empty one appends nothing and
    // answers false.
    if (arg.tipo != ARG_NUMERO) {
        if (const char* t = testoDaHandle(arg.testo)) testo += t;
        return testo.size() != prima;
    }
    // Zeroed first, so a missing callback, or one that writes nothing, leads to the fallback
    // below.
    char etichetta[LUNGHEZZA_DESCRIZIONE_LOG] = {};
    if (auto descrivi = callbackLog<FnDescrizioneCampoLog>(binding.fnDescrizioneCampoLog)) {
        descrivi(binding, indirizzo, arg.valore, etichetta);
        // Ends the label inside the buffer even if the callback filled it whole.
        etichetta[LUNGHEZZA_DESCRIZIONE_LOG - 1] = '\0';
    }
    // With no label, offset 12 gives "campo +12", so this branch never answers false.
    if (etichetta[0] != '\0')
        testo += etichetta;
    else
        fmt::format_to(std::back_inserter(testo), "campo +{}", arg.valore);
    return true;
}

std::string descrizioneOperando(const LogCalcoliBinding& binding, const char* indirizzo,
                                const LogCalcoliArg& arg) {
    std::string testo;
    aggiungiDescrizione(testo, binding, indirizzo, arg);
    return testo;
}

void aggiungiVoce(std::string& testo, const std::string& descrizione, core::Dec valore) {
    if (!descrizione.empty()) {
        testo += descrizione;
        testo += ' ';
    }
    aggiungiImporto(testo, valore);
}

std::string voce(const std::string& descrizione, core::Dec valore) {
    std::string testo;
    aggiungiVoce(testo, descrizione, valore);
    return testo;
}

std::string inizioRiga(const char* marcatore, std::size_t lunghezza) {
    std::string riga;
    // The 8 extra characters cover a short marker and its blank; a longer one merely makes the
    // string grow.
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
