#include "filing_desk/core/archivio_temporaneo.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/base/messaggi.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"

namespace kal::desk {

namespace {

constexpr int LUNGHEZZA_MASSIMA = 32767;

void boxErrore(const std::string& testo, const char* titolo) {
    base::Messaggio messaggio;
    messaggio.genere = base::GenereMessaggio::Errore;
    messaggio.testo = testo;
    messaggio.titolo = titolo;
    base::servizioMessaggi().mostra(messaggio);
}

std::string trim(std::string_view testo) {
    const auto inizio = testo.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return {};
    const auto fine = testo.find_last_not_of(' ');
    return std::string(testo.substr(inizio, fine - inizio + 1));
}

// Removes the archive's two files; true when one of them was there.
bool rimuoviFile(const std::string& nome) {
    bool trovato = false;
    for (const char* estensione : {".dat", ".idx"}) {
        const std::filesystem::path file = env::percorsoReale(nome + estensione);
        std::error_code errore;
        if (std::filesystem::exists(file, errore)) {
            trovato = true;
            std::filesystem::remove(file, errore);
        }
    }
    return trovato;
}

}  // namespace

cCreaArchivio::~cCreaArchivio() {
    if (archivio_ != nullptr) archivio_->Chiudi();
}

toolbox::AISArchivio* cCreaArchivio::CreaArchivio(std::string_view sNomeArchivio, int NBytes,
                                                  bool bSiMsg) {
    constexpr const char* TESTO_TEMPORANEO =
        "Errore in fase di creazione degll'archivio temporaneo.\n\nImpossibile proseguire.";
    rec_ = std::make_unique<toolbox::AISRecord>();
    if (OnCreaArchivio) OnCreaArchivio(rec_);
    if (rec_ == nullptr) {
        boxErrore("Specificare un archivio", "Attenzione!!");
        return nullptr;
    }
    if (trim(sNomeArchivio).empty()) {
        if (bSiMsg)
            boxErrore("Errore in fase di creazione degll'archivio.\n\nImpossibile proseguire.",
                      "Attenzione!");
        return archivio_.get();
    }
    nomeArchivio_ = std::string(sNomeArchivio);
    if (archivio_ != nullptr) archivio_->Chiudi();
    rimuoviFile(nomeArchivio_);
    archivio_ = std::make_unique<toolbox::AISArchivio>();
    chiavi_ = 0;
    if (OnAggiuntaChiavi) OnAggiuntaChiavi();
    if (chiavi_ == 0 && rec_->NumeroCampi() > 0) AggiungiChiave({rec_->Campo(0)->Nome()});
    // A layout that does not fit the records, or a record too long for the record manager.
    const bool campiNelRecord = [&] {
        for (int i = 0; i < rec_->NumeroCampi(); ++i) {
            const toolbox::RecordField* c = rec_->Campo(i);
            if (c->Offset() + c->Lunghezza() > NBytes) return false;
        }
        return true;
    }();
    if (NBytes < 1 || NBytes > LUNGHEZZA_MASSIMA || !campiNelRecord ||
        !archivio_->Costruisci(nomeArchivio_, NBytes, true)) {
        archivio_.reset();
        boxErrore(TESTO_TEMPORANEO, "Attenzione!");
        return nullptr;
    }
    archivio_ = std::make_unique<toolbox::AISArchivio>();
    if (archivio_->OpenTable(nomeArchivio_, 3, 2)) {
        rec_->ImpostaNumeroArchivio(archivio_->NumeroArchivio());
    } else if (bSiMsg) {
        boxErrore("Errore in fase di creazione degli indici.\n\nImpossibile proseguire.",
                  "Attenzione!");
    }
    return archivio_.get();
}

void cCreaArchivio::AggiungiChiave(const std::vector<std::string>& vArrayCampi) {
    if (archivio_ == nullptr || rec_ == nullptr) return;
    std::vector<toolbox::ParteChiaveArchivio> parti;
    for (const std::string& nome : vArrayCampi) {
        const toolbox::RecordField* c = rec_->Campo(nome);
        if (c == nullptr) continue;
        // A four-byte key field is a four-byte integer part.
        const int tipo =
            c->Tipo() == static_cast<int>(toolbox::TipoRecordField::ChiaveLunga) ? 2 : c->Tipo();
        parti.push_back({c->Offset(), tipo, c->Lunghezza()});
    }
    archivio_->DefinisciChiave(chiavi_ > 0, std::move(parti));
    ++chiavi_;
}

bool cCreaArchivio::CancellaArchivio(bool) {
    if (archivio_ != nullptr) archivio_->Chiudi();
    archivio_.reset();
    if (rec_ != nullptr) rec_->ImpostaNumeroArchivio(-1);
    if (trim(nomeArchivio_).empty()) {
        boxErrore("Specificare un archivio", "Attenzione!!");
        return false;
    }
    const bool trovato = rimuoviFile(nomeArchivio_);
    return trovato;
}

bool fnScriviCancellaRecordBrowse(std::string_view percorso, const toolbox::AISRecord* record,
                                  bool cancella) {
    if (record == nullptr) return false;
    toolbox::AISArchivio archivio;
    const std::string p(percorso);
    if (!archivio.OpenTable(p, 3, 2, 0)) {
        boxErrore(fmt::format("Errore <{}> in apertura archivio: {}", archivio.ErroreIsam(), p),
                  "Errore!!");
        return false;
    }
    toolbox::AISRecord riga(record->Lunghezza());
    riga.ImpostaBuffer(record->Buffer());
    riga.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    const int stato = cancella ? riga.Delete() : riga.Save(1);
    bool esito = true;
    if (stato != 0) {
        boxErrore(fmt::format("Errore <{}> in {} archivio: {}", riga.ErroreIsam(),
                              cancella ? "cancellazione" : "scrittura", p),
                  "Errore!!");
        esito = false;
    }
    archivio.Chiudi();
    return esito;
}

bool fnCancellaFileArchivio(const std::string& percorso) {
    isam::rilasciaArchivio(percorso.c_str());
    bool cancellati = true;
    for (const char* estensione : {".dat", ".dat-wal", ".dat-shm", ".idx"}) {
        std::error_code e;
        const std::string file = env::percorsoReale(percorso + estensione);
        std::filesystem::remove(file, e);
        if (std::filesystem::exists(file, e)) cancellati = false;
    }
    return cancellati;
}

}  // namespace kal::desk
