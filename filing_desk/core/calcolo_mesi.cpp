#include "filing_desk/core/calcolo_mesi.hpp"

#include <fmt/format.h>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"

namespace kal::desk {

namespace {

// A missing engine routine makes every month a failure, never a silent success.
constexpr int32_t ESITO_ROUTINE_ASSENTE = -1;

}  // namespace

EsitoCalcoloMesi fnCalcolaMesi(std::string& parametri, int32_t primoMese, int32_t ultimoMese,
                               const SelezioneCalcolo& selezione, uint32_t finestraProgresso,
                               filing::CallbackRigaReport callbackRiga) {
    EsitoCalcoloMesi esito;
    parametri.resize(LUNGHEZZA_PARAMETRI_MENSILIZZAZIONE, ' ');
    const auto calcola = routineMotore().fnCalcoloMensilizzazioneW32;
    // The paths travel with their terminating NUL, which std::string keeps after its text.
    const std::string pathLista = selezione.pathLista;
    const std::string pathLista2 = selezione.pathLista2;
    for (int32_t mese = primoMese; mese <= ultimoMese; ++mese) {
        pds::setIntero(parametri.data(), pds::parametri::PAR_MESE, mese);
        if (calcola == nullptr) {
            esito.mesiFalliti.push_back({mese, ESITO_ROUTINE_ASSENTE});
            continue;
        }
        const filing::RisultatoConMessaggi r =
            calcola(parametri.data(), selezione.numeroDitte, pathLista.c_str(),
                    selezione.numeroDitte2, pathLista2.c_str(), finestraProgresso,
                    &esito.contatoreMessaggi, callbackRiga, MASCHERA_MODULI_TUTTI);
        ++esito.numeroChiamate;
        if (filing::esitoRisultato(r) != 0)
            esito.mesiFalliti.push_back({mese, filing::esitoRisultato(r)});
    }
    return esito;
}

std::string fnTestoMesiFalliti(const EsitoCalcoloMesi& esito, int32_t anno) {
    if (esito.mesiFalliti.empty()) return {};
    std::string testo = "Il calcolo della denuncia UNIEMENS non \xE8 stato completato per:";
    for (const MeseFallito& m : esito.mesiFalliti)
        testo += fmt::format("\r\nmese {:02d}/{:04d} (errore {})", m.mese, anno, m.esito);
    return testo;
}

}  // namespace kal::desk
