#include "update_agent/finestra_download.hpp"

#include "update_agent/registro.hpp"
#include "update_agent/utilita_file.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace kal::update {

namespace {

int statoNumero(const std::string& testo) {
    int v = 0;
    std::size_t i = testo.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    while (i < testo.size() && std::isdigit(static_cast<unsigned char>(testo[i])) && v < 100000)
        v = v * 10 + (testo[i++] - '0');
    return v;
}

std::string maiuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

bool contieneIgnorandoMaiuscole(const std::string& testo, const std::string& parte) {
    return maiuscolo(testo).find(maiuscolo(parte)) != std::string::npos;
}

}  // namespace

std::string StatusText(int stato) {
    switch (stato) {
        case 0:
            return "Mancante";
        case 1:
            return "disponibile";
        case 2:
            return "download in coda";
        case 3:
            return "download in corso...";
        default:
            return {};
    }
}

void QueueOtherInfo::Load(const std::string& cartella) {
    cartella_ = cartella;
    Refresh();
}

void QueueOtherInfo::Refresh() {
    ultima_.clear();
    if (cartella_.empty() || !IsFolder(cartella_)) return;
    std::optional<fs::file_time_type> piuRecente;
    std::error_code ec;
    std::vector<fs::path> file;
    for (const auto& voce : fs::directory_iterator(cartella_, ec))
        if (voce.is_regular_file(ec)) file.push_back(voce.path());
    std::sort(file.begin(), file.end());
    for (const fs::path& p : file) {
        const std::string est = maiuscolo(p.extension().string());
        if (est != ".PDF" && est != ".ZIP") continue;
        const std::string nome = p.stem().string();
        const std::string chiave = nome.size() > 11 ? nome.substr(nome.size() - 11) : nome;
        const auto quando = fs::last_write_time(p, ec);
        if (ec) continue;
        if (!piuRecente || quando > *piuRecente) {
            piuRecente = quando;
            ultima_ = chiave;
        }
    }
}

bool QueueOtherInfo::ExistsKey(const std::string& chiave) const {
    for (const std::string& nome : GetFolderFiles(cartella_, false)) {
        // The pattern "*key*.*": the key somewhere before an extension.
        const std::size_t punto = nome.rfind('.');
        if (punto == std::string::npos) continue;
        if (contieneIgnorandoMaiuscole(nome.substr(0, punto), chiave)) return true;
    }
    return false;
}

ModelloFinestraDownload::ModelloFinestraDownload(UpdHlp& hlp, ModuleTable moduli,
                                                 std::vector<QueueEntry> voci, std::string cartella,
                                                 std::string nomeProdotto)
    : hlp_(hlp),
      moduli_(std::move(moduli)),
      voci_(std::move(voci)),
      cartella_(std::move(cartella)),
      caption_("Aggiornamenti " + nomeProdotto) {}

bool ModelloFinestraDownload::esisteMarcatore() const {
    return !TrovaIgnorandoMaiuscole(cartella_, "Tvnet.ok").empty();
}

void ModelloFinestraDownload::Form_Load() {
    righe_.clear();
    for (const QueueEntry& v : voci_) {
        RigaDownload r;
        r.descrizione = ElementoVoce(v, 1);
        r.descrizioneLunga = ElementoVoce(v, 9);
        r.versione = ElementoVoce(v, 3);
        r.numeroStato = statoNumero(ElementoVoce(v, 7));
        r.testoStato = StatusText(r.numeroStato);
        r.icona = r.numeroStato == 1 ? 1 : 0;
        righe_.push_back(std::move(r));
    }
    RefreshQueryInfo();
    RefreshGrid(esisteMarcatore());
    if (hlp_.VOKIsDownloadInProgress()) {
        puntatore_ = 13;
        intervallo_ = 1000;
        timer_ = true;
    }
}

void ModelloFinestraDownload::RefreshQueryInfo() {
    puntatore_ = 11;
    try {
        codaAggiornata_ = hlp_.VOKGetQueueInfo(true, true, true, moduli_);
        if (!altre_) {
            altre_.emplace();
            altre_->Load(cartella_);
        }
    } catch (const std::exception& e) {
        LogMessage(std::string("Error(0) ") + e.what(), "frmShowDownloads.RefreshQueryInfo", 1);
    }
    puntatore_ = statoGenerale_ == 1 || codaAggiornata_.empty() ? 0 : 13;
}

void ModelloFinestraDownload::RefreshGrid(bool tuttiDisponibili) {
    statoGenerale_ = 0;
    for (std::size_t r = 0; r < righe_.size() && r < voci_.size(); ++r) {
        RigaDownload& riga = righe_[r];
        const QueueEntry& e = voci_[r];
        std::error_code ec;
        riga.dimensione = 0;
        if (FsoFileExists(ElementoVoce(e, 0)))
            riga.dimensione += fs::file_size(ElementoVoce(e, 0), ec);
        if (!ElementoVoce(e, 6).empty() && FsoFileExists(ElementoVoce(e, 6)))
            riga.dimensione += fs::file_size(ElementoVoce(e, 6), ec);
        for (const QueueEntry& q : codaAggiornata_) {
            if (!UgualiIgnorandoMaiuscole(ElementoVoce(q, 3), riga.versione)) continue;
            const int stato = tuttiDisponibili ? 1 : statoNumero(ElementoVoce(q, 7));
            riga.testoStato = StatusText(stato);
            riga.numeroStato = stato;
            if (statoGenerale_ != 1) statoGenerale_ = stato;
            if (stato == 1) {
                riga.icona = 1;
            } else if (altre_ && altre_->ExistsKey(ElementoVoce(q, 2))) {
                if (ElementoVoce(q, 2) == altre_->LastDownloadKey()) {
                    riga.icona = 2;
                } else {
                    riga.icona = 1;
                    riga.testoStato.clear();
                }
            } else {
                riga.icona = 0;
            }
        }
    }
    UpdateMessages();
}

void ModelloFinestraDownload::UpdateMessages() {
    const auto inAttesa = std::count_if(righe_.begin(), righe_.end(),
                                        [](const RigaDownload& r) { return r.icona != 1; });
    const std::size_t n = righe_.size();
    if (inAttesa == 0) {
        etichetta0_ = "Download concluso.";
        etichetta1_ = std::to_string(n) +
                      (n > 1 ? " aggiornamenti disponibili." : " aggiornamento disponibile.");
        fatto_ = true;
        attesa_ = false;
        captionPulsante_ = "Prosegui";
        schema_ = 2;
        sfondoPulsante_ = RGB(200, 253, 211);
    } else {
        etichetta0_ = "Download in corso...";
        etichetta1_ = std::to_string(n) +
                      (n > 1 ? " aggiornamenti trovati." : " aggiornamento trovato.") + " " +
                      std::to_string(inAttesa) + " da completare.";
        fatto_ = false;
        attesa_ = true;
    }
}

void ModelloFinestraDownload::TimerTick() {
    if (!timer_) return;
    if (esisteMarcatore() || codaAggiornata_.empty()) {
        timer_ = false;
        intervallo_ = 2000;
        RefreshQueryInfo();
        RefreshGrid(true);
        puntatore_ = 0;
        UpdateMessages();
        return;
    }
    if (altre_) altre_->Refresh();
    if (statoGenerale_ == 2) {
        if (++tick_ >= 6) {
            if (hlp_.VOKIsDownloadInProgress()) {
                MarkDownloading(3);
                statoGenerale_ = 3;
            }
            tick_ = 0;
        }
    }
    RefreshGrid(false);
    puntatore_ = 13;
}

void ModelloFinestraDownload::MarkDownloading(int nuovoStato) {
    for (const RigaDownload& riga : righe_)
        for (QueueEntry& q : codaAggiornata_) {
            if (!UgualiIgnorandoMaiuscole(ElementoVoce(q, 3), riga.versione)) continue;
            if (q.size() < ELEMENTI_VOCE_CODA) q.resize(ELEMENTI_VOCE_CODA);
            q[7] = std::to_string(riga.numeroStato != 1 && nuovoStato != 0 ? nuovoStato
                                                                           : riga.numeroStato);
        }
}

bool ModelloFinestraDownload::CanClose(const Domanda& domanda) {
    if (!timer_) return true;
    timer_ = false;
    if (domanda("Si vuole chiudere il programma di aggiornamento e continuare il download?",
                "Download in corso...")) {
        return true;
    }
    timer_ = true;
    return false;
}

}  // namespace kal::update
