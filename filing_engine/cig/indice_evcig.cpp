#include "filing_engine/cig/indice_evcig.hpp"

#include "platform/base/messaggi.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::filing {

namespace {

constexpr int CHIAVE_PERIODO_PAGAMENTO = 2;
constexpr int CODICE_ERRORE = 99;

// Adds key 2 to the archive opened exclusively; false when it cannot be added.
bool aggiungiChiave(const std::string& percorso) {
    isam::ArchivioAperto esclusivo(percorso, 'u', 'x');
    if (!esclusivo) return false;
    // An archive that gained the key meanwhile needs nothing more.
    if (esclusivo.selezionaChiave(CHIAVE_PERIODO_PAGAMENTO) == 0) return true;
    const auto descrizioni = pds::descrizioniChiavi(pds::evcig::tracciato);
    return isam::ais_addindex(esclusivo.handle(), &descrizioni[CHIAVE_PERIODO_PAGAMENTO]) >= 0;
}

}  // namespace

int fnVerificaIndiceEvCig(std::optional<isam::ArchivioAperto>& evcig, const std::string& percorso) {
    if (evcig && *evcig && evcig->selezionaChiave(CHIAVE_PERIODO_PAGAMENTO) == 0) return 0;
    // The key can be added only with the archive held exclusively: the caller's handle goes.
    evcig.reset();
    int esito = 0;
    if (!aggiungiChiave(percorso)) {
        base::errdisp(CODICE_ERRORE, "Errore in aggiunta nuova chiave: evcig");
        esito = 1;
    }
    evcig.emplace(percorso, 'u', 'm');
    if (!*evcig) {
        evcig.reset();
        return 1;
    }
    if (esito == 0 && evcig->selezionaChiave(CHIAVE_PERIODO_PAGAMENTO) != 0) esito = 1;
    return esito;
}

}  // namespace kal::filing
