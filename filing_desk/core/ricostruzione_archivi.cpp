#include "filing_desk/core/ricostruzione_archivi.hpp"

#include "filing_desk/core/progresso_elaborazione.hpp"
#include "filing_desk/core/routine_motore.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/labor/ricostruzione_archivi.hpp"

namespace kal::desk {

namespace {

constexpr std::size_t LUNGHEZZA_PARAMETRI = 512;

}  // namespace

bool fnRicostruzioneArchivioDitte(uint32_t finestra, toolbox::PdsDescrittore& pds,
                                  shell::ClsClientApplication& contesto,
                                  const std::string& titolo) {
    int esito = 0;
    {
        ProgressoElaborazione progresso(contesto, pds,
                                        titolo.empty() ? fnTitoloUniemens(pds) : titolo, finestra);
        pds.Sincronizza();
        esito = labor::svc5::fnRicostruzioneArchivioDitteLAVW32(progresso.finestraTesto());
        pds.Sincronizza();
    }
    return esito == 0;
}

bool fnRicostruzioneArchiviDipendenti(uint32_t finestraPadre, const std::string& titolo,
                                      toolbox::PdsDescrittore& pds, toolbox::AISRecord& opzioni,
                                      int32_t numeroDitte, const std::string& fileLista) {
    shell::ClsClientApplication contesto;
    const std::string lista = contesto.CartellaWizard() + "/" + fileLista;
    std::string parametri = opzioni.Buffer().substr(0, LUNGHEZZA_PARAMETRI);
    parametri.resize(LUNGHEZZA_PARAMETRI, ' ');
    int dipendenti = 0, righe = 0;
    {
        ProgressoElaborazione progresso(contesto, pds, titolo, finestraPadre);
        pds.Sincronizza();
        dipendenti = labor::svc5::fnRicostruzioneArchiviDipLAVW32(
            static_cast<int32_t>(opzioni.Campo("TMPANNO")->Intero()), numeroDitte, lista.c_str(),
            parametri.data(), progresso.finestraTesto());
        const auto adegua = routineMotore().fnAdeguaArchivioTele_RVW32;
        if (adegua == nullptr) {
            base::Messaggio m;
            m.genere = base::GenereMessaggio::Errore;
            m.titolo = "Errore!!";
            m.testo =
                "Il motore delle denunce non offre l'adeguamento delle informazioni "
                "aggiuntive: elaborazione annullata";
            base::servizioMessaggi().mostra(m);
            righe = -1;
        } else if (dipendenti == 0) {
            righe = adegua(numeroDitte, lista.c_str(), parametri.data(), progresso.finestraTesto());
        }
        pds.Sincronizza();
    }
    // The parameter record each service hands back goes on to the next one only: the options
    // record keeps the run's own choices (the engine's adjustment writes each company's code in
    // its copy as it goes).
    return dipendenti == 0 && righe == 0;
}

bool fnRicostruzioneArchiviDipendentiDelPasso(bool tuttePosizioni, uint32_t finestraPadre,
                                              const std::string& titolo,
                                              toolbox::PdsDescrittore& pds,
                                              toolbox::AISRecord& opzioni, int32_t numeroDitte,
                                              const std::string& fileLista) {
    toolbox::RecordField* inps = opzioni.Campo("TMPINPS");
    const toolbox::RecordField* tipo = opzioni.Campo("TMPTIPCE");
    const bool togliePosizione = tuttePosizioni && inps != nullptr && tipo != nullptr &&
                                 tipo->Valore() == "D" && numeroDitte == 1 &&
                                 !inps->Valore().empty();
    const std::string posizione = togliePosizione ? inps->Valore() : std::string();
    if (togliePosizione) inps->Svuota();
    const bool riuscita = fnRicostruzioneArchiviDipendenti(finestraPadre, titolo, pds, opzioni,
                                                           numeroDitte, fileLista);
    if (togliePosizione) inps->ImpostaValore(posizione);
    return riuscita;
}

}  // namespace kal::desk
