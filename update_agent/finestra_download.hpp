#pragma once
// The model of the download window: one row per update the service holds for the product, with
// its version, state and size, followed once a second while the service downloads, until the
// download set is complete. The view (a Qt dialog beside the program) shows the rows, the two
// message labels and the close button, calls `TimerTick` on its timer and `CanClose` before it
// closes; the model answers without a window.

#include "update_agent/pulsante_disegnato.hpp"
#include "update_agent/servizio_aggiornamenti.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kal::update {

// Which update the service is writing into the shared folder right now: the key (the last 11
// characters of the name without extension) of the newest ".zip" or ".pdf" there.
class QueueOtherInfo {
  public:
    void Load(const std::string& cartella);
    void Refresh();
    bool ExistsKey(const std::string& chiave) const;
    const std::string& LastDownloadKey() const { return ultima_; }

  private:
    std::string cartella_;
    std::string ultima_;
};

std::string StatusText(int stato);

struct RigaDownload {
    std::string descrizione, descrizioneLunga, versione;
    std::string testoStato;
    int numeroStato = 0;
    int icona = 0;  // 0 not downloaded, 1 downloaded, 2 being downloaded
    std::uint64_t dimensione = 0;
};

class ModelloFinestraDownload {
  public:
    // The question asked before closing during a download: true for Yes.
    using Domanda = std::function<bool(const std::string& testo, const std::string& titolo)>;

    ModelloFinestraDownload(UpdHlp& hlp, ModuleTable moduli, std::vector<QueueEntry> voci,
                            std::string cartella, std::string nomeProdotto);

    void Form_Load();
    void RefreshQueryInfo();
    void RefreshGrid(bool tuttiDisponibili);
    void UpdateMessages();
    void TimerTick();
    void MarkDownloading(int nuovoStato);
    bool CanClose(const Domanda& domanda);

    const std::string& Caption() const { return caption_; }
    const std::vector<RigaDownload>& Righe() const { return righe_; }
    const std::string& Etichetta0() const { return etichetta0_; }
    const std::string& Etichetta1() const { return etichetta1_; }
    const std::string& CaptionPulsante() const { return captionPulsante_; }
    int SchemaPulsante() const { return schema_; }
    Colore SfondoPulsante() const { return sfondoPulsante_; }
    bool AttesaVisibile() const { return attesa_; }
    bool FattoVisibile() const { return fatto_; }
    bool TimerAttivo() const { return timer_; }
    int IntervalloTimerMs() const { return intervallo_; }
    int Puntatore() const { return puntatore_; }  // 0 ordinary, 11 hourglass, 13 arrow+hourglass
    int StatoGenerale() const { return statoGenerale_; }

  private:
    bool esisteMarcatore() const;

    UpdHlp& hlp_;
    ModuleTable moduli_;
    std::vector<QueueEntry> voci_;
    std::vector<QueueEntry> codaAggiornata_;
    std::string cartella_;
    std::string caption_;
    std::vector<RigaDownload> righe_;
    std::optional<QueueOtherInfo> altre_;
    std::string etichetta0_, etichetta1_;
    std::string captionPulsante_ = "Chiudi";
    int schema_ = 2;
    Colore sfondoPulsante_ = RGB(240, 240, 240);
    bool attesa_ = false, fatto_ = false;
    bool timer_ = false;
    int intervallo_ = 0;
    int puntatore_ = 0;
    int statoGenerale_ = 0;
    int tick_ = 0;
};

}  // namespace kal::update
