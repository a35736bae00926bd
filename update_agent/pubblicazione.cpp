#include "update_agent/pubblicazione.hpp"

#include "update_agent/archivio_aggiornamenti.hpp"
#include "update_agent/blocco_processo.hpp"
#include "update_agent/importazione.hpp"
#include "update_agent/prodotto.hpp"
#include "update_agent/registro.hpp"
#include "update_agent/utilita_file.hpp"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace kal::update {

namespace {

std::string erroreInaspettato(int passo, const std::string& descrizione) {
    return "Errore inaspettato Step=" + std::to_string(passo) + " - 0 - " + descrizione;
}

bool esisteMarcatore(const std::string& cartella) {
    const std::string nome = TrovaIgnorandoMaiuscole(cartella, "Tvnet.ok");
    return !nome.empty() && FsoFileExists(Unisci(cartella, nome));
}

std::string statoFile(const ContestoRun& run) {
    return run.prodotto.PathCache("upgsw_response.json");
}

}  // namespace

bool PubblicaFile(UpdHlp& hlp, const std::string& sorgente, const std::string& cartella,
                  bool sposta) {
    const std::string destinazione = Unisci(cartella, fs::path(sorgente).filename().string());
    std::string operazione;
    try {
        if (EMarcatore(sorgente)) {
            operazione = "creazione file " + destinazione;
            std::ofstream f(destinazione, std::ios::binary | std::ios::trunc);
            if (!f) throw std::runtime_error("file non creato");
            operazione = "scrittura file " + destinazione;
            f << "from " << sorgente << "\r\n";
            operazione = "chiusura file " + destinazione;
            f.close();
            if (!f) throw std::runtime_error("file non scritto");
            if (sposta) {
                operazione = "VOK.DeleteFile " + sorgente;
                hlp.VOKDeleteFile(sorgente);
            }
            return true;
        }
        operazione =
            (sposta ? "FsoFileCopy 2.4 " : "FsoFileCopy ") + sorgente + " in " + destinazione;
        const bool copiato = FsoFileCopy(sorgente, destinazione, true, 0);
        if (copiato && sposta) {
            operazione = "VOK.DeleteFile " + sorgente;
            hlp.VOKDeleteFile(sorgente);
        }
        return copiato;
    } catch (const std::exception& e) {
        LogMessage(std::string("Error(0) ") + e.what(), "PubblicaFile()", 1);
        LogMessage("durante l'operazione: " + operazione, "PubblicaFile()", 1);
        return false;
    }
}

std::int16_t PubblicaZoShare(const ContestoRun& run, const std::vector<QueueEntry>& voci,
                             UpgSwResponse& risposta, const std::string& cartellaCondivisa,
                             const std::string& cartellaPacked) {
    constexpr const char* ROUTINE = "PubblicaZoShare";
    int passo = 1;
    try {
        const VokConfig* config = run.prodotto.Config();
        LockProcess bloccoProdotto(&run.hlp);
        if (!bloccoProdotto.Lock(2, config != nullptr ? config->VokProductCode : std::string()))
            return 1;
        passo = 2;
        LockProcess bloccoArchivio;
        if (!bloccoArchivio.Lock(1, run.prodotto.PathCache("lustorage"))) return 4;
        passo = 3;
        ArchivioAggiornamenti archivio;
        if (!archivio.Carica(run.prodotto.PathStorage("storage.config"))) return 10;
        passo = 4;
        bool tuttiPubblicati = true;
        std::int16_t pubblicati = 0;
        const ContestoPubblicazione contesto{run.hlp, run.prodotto, cartellaCondivisa};
        for (const QueueEntry& voce : voci)
            if (PublishSingleUpdate(contesto, archivio, voce, pubblicati, tuttiPubblicati) == 0)
                ++risposta.Imported;
        if (tuttiPubblicati) {
            for (const std::string& nome : GetFolderFiles(cartellaCondivisa, false)) {
                const std::string percorso = Unisci(cartellaCondivisa, nome);
                LogMessage("InSelectedAll-PubblicaFile -> " + percorso, ROUTINE, 3);
                if (!PubblicaFile(run.hlp, percorso, cartellaPacked, true))
                    throw std::runtime_error("Errore in fase di move di " + nome);
            }
            LogMessage("Pubblicato tutti i file del tvnet", ROUTINE, 3);
        } else {
            for (const char* nome : {"elenco.dav", "lista", "rep.log"}) {
                const std::string trovato = TrovaIgnorandoMaiuscole(cartellaCondivisa, nome);
                if (!trovato.empty())
                    PubblicaFile(run.hlp, Unisci(cartellaCondivisa, trovato), cartellaPacked,
                                 false);
            }
            if (!PubblicaFile(run.hlp, Unisci(cartellaCondivisa, "Tvnet.ok"), cartellaPacked,
                              false))
                throw std::runtime_error("Errore in fase di Copy di " + cartellaCondivisa +
                                         "Tvnet.ok");
            LogMessage("Pubblicato " + std::to_string(pubblicati) + " tvnet", ROUTINE, 2);
        }
        return 6;
    } catch (const std::exception& e) {
        LogMessage(erroreInaspettato(passo, e.what()), ROUTINE, 1);
        return 9;
    }
}

std::int16_t PublishUpdates(const ContestoRun& run, UpgSwResponse& risposta,
                            const std::string& cartellaCondivisa, const ModuleTable& moduli) {
    constexpr const char* ROUTINE = "PublishUpdates";
    int passo = 1;
    std::int32_t stato = 6;
    std::int16_t risultato = 0;
    const std::string percorsoStato = statoFile(run);
    try {
        SaveResponse(risposta, stato, percorsoStato);
        CreateFolderTree(run.prodotto.PathPacked());
        passo = 2;
        std::vector<QueueEntry> voci = run.hlp.VOKGetQueueInfo(true, true, true, moduli);
        risposta.found = static_cast<std::int16_t>(std::min<std::size_t>(voci.size(), INT16_MAX));
        SaveResponse(risposta, stato, percorsoStato);
        if (voci.empty()) {
            LogMessage("Nessun aggiornamento da pubblicare", ROUTINE, 3);
            risultato = 0;
        } else {
            stato = 7;
            risposta.Imported = 0;
            SaveResponse(risposta, stato, percorsoStato);
            bool fermo = false;
            if (esisteMarcatore(cartellaCondivisa)) {
                const std::int16_t r = PubblicaZoShare(run, voci, risposta, cartellaCondivisa,
                                                       run.prodotto.PathPacked());
                if (r != 6) {
                    LogMessage("Non e' stato possibile pubblicare result=" + std::to_string(r),
                               ROUTINE, 2);
                    risultato = 0;
                    fermo = true;
                }
            }
            if (!fermo) {
                if (run.mostraFinestra) {
                    if (run.finestra != nullptr)
                        run.finestra->Mostra(run.hlp, moduli, voci, cartellaCondivisa,
                                             run.prodotto.ProductName());
                    else
                        LogMessage("Finestra dei download non disponibile", ROUTINE, 2);
                    risposta.Vok.ZoShareState = GetZoShareState(cartellaCondivisa);
                    stato = 8;
                    SaveResponse(risposta, stato, percorsoStato);
                    if (esisteMarcatore(cartellaCondivisa)) {
                        voci = run.hlp.VOKGetQueueInfo(true, false, false, moduli);
                        PubblicaZoShare(run, voci, risposta, cartellaCondivisa,
                                        run.prodotto.PathPacked());
                    }
                }
                stato = 9;
                SaveResponse(risposta, stato, percorsoStato);
                run.hlp.UPDServer(moduli, true);
                risultato = 6;
            }
        }
    } catch (const std::exception& e) {
        LogMessage(erroreInaspettato(passo, e.what()), ROUTINE, 1);
        risultato = 9;
    }
    risposta.PublishResult = risultato;
    SaveResponse(risposta, stato, percorsoStato);
    return risultato;
}

}  // namespace kal::update
