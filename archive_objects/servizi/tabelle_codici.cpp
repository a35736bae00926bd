#include "archive_objects/servizi/tabelle_codici.hpp"

#include <fmt/format.h>

#include <charconv>

#include "platform/descriptors/uniarc01/tabelle_codici_esterni.hpp"
#include "platform/isam/errori.hpp"

namespace kal::archivi {

namespace pu = pds::uniarc01;

const DefinizioneTabellaPaesi& tabellaPaesiEsteri() {
    static const DefinizioneTabellaPaesi d{
        pu::paesi_esteri::PERCORSO, &pu::paesi_esteri::tracciato, pu::paesi_esteri::PAECODICE.nome,
        pu::paesi_esteri::PAEDESCR.nome, pu::paesi_esteri::PAECEE.nome};
    return d;
}

const DefinizioneTabellaPaesi& tabellaPaesiIso() {
    static const DefinizioneTabellaPaesi d{
        pu::paesi_iso::PERCORSO, &pu::paesi_iso::tracciato, pu::paesi_iso::ISOCODICE.nome,
        pu::paesi_iso::ISODESCR.nome, pu::paesi_iso::ISOCEE.nome};
    return d;
}

TabellaPaesiArchivio::TabellaPaesiArchivio(const DefinizioneTabellaPaesi& definizione)
    : d_(definizione), record_(*definizione.tracciato) {}

TabellaPaesiArchivio::~TabellaPaesiArchivio() = default;

void TabellaPaesiArchivio::OpenArc(int modoApertura, int tipoBlocco, int chiave) {
    aperta_ = true;
    archivio_.OpenTable(d_.percorso, modoApertura, tipoBlocco, chiave);
    record_.ImpostaNumeroArchivio(archivio_.NumeroArchivio());
}

void TabellaPaesiArchivio::SetKey0(const std::string& codice) {
    record_.Svuota();
    chiaveValida_ = record_.Campo(d_.codice)->ImpostaValore(codice);
}

int TabellaPaesiArchivio::Read() {
    if (archivio_.NumeroArchivio() < 0) return -1;
    if (!chiaveValida_) return 1;
    return record_.Reposition();
}

std::string TabellaPaesiArchivio::Descrizione() const {
    return record_.Campo(d_.descrizione)->Valore();
}

bool TabellaPaesiArchivio::PaeseCEE() const {
    return record_.Campo(d_.cee)->Valore() == "S";
}

void TabellaPaesiArchivio::CloseArc() {
    archivio_.Chiudi();
    record_.ImpostaNumeroArchivio(-1);
}

const DefinizioneArchivioCodici& archivioRaggruppamenti() {
    static const DefinizioneArchivioCodici d{
        pu::raggruppamenti::NOME, &pu::raggruppamenti::tracciato,
        pu::raggruppamenti::RAGCODICE.nome, pu::raggruppamenti::RAGDESCR.nome, false};
    return d;
}

const DefinizioneArchivioCodici& archivioRitenute() {
    static const DefinizioneArchivioCodici d{pu::ritenute::NOME, &pu::ritenute::tracciato,
                                             pu::ritenute::RITCODICE.nome,
                                             pu::ritenute::RITDESCR.nome, true};
    return d;
}

ArchivioCodiciAzienda::ArchivioCodiciAzienda(const DefinizioneArchivioCodici& definizione)
    : d_(definizione), record_(*definizione.tracciato) {}

ArchivioCodiciAzienda::~ArchivioCodiciAzienda() = default;

void ArchivioCodiciAzienda::ImpostaCodiceAzienda(int32_t codice) {
    // Another company's codes are in another archive.
    if (codice != azienda_) CloseArchivio();
    azienda_ = codice;
}

std::string ArchivioCodiciAzienda::Percorso() const {
    return fmt::format("/usr/cont/{:05d}/{}", azienda_, d_.nome);
}

void ArchivioCodiciAzienda::segnala(const char* membro, const char* operazione, int numero) {
    if (!errore_) return;
    errore_->AddIsamError(fmt::format("{}.{}", d_.tracciato->nome, membro), numero,
                          isam::testoErrore(numero), Percorso(), operazione, ERR_ARCHIVIO);
}

int ArchivioCodiciAzienda::Leggi(const std::string& codice) {
    descrizione_.clear();
    record_.Svuota();
    bool valido;
    if (d_.codiceNumerico) {
        long numero = 0;
        const auto fine = codice.data() + codice.size();
        const auto [p, e] = std::from_chars(codice.data(), fine, numero);
        valido = e == std::errc{} && p == fine && record_.Campo(d_.codice)->ImpostaIntero(numero);
    } else {
        valido = record_.Campo(d_.codice)->ImpostaValore(codice);
    }
    if (!valido) return 1;
    const bool apertaQui = archivio_.NumeroArchivio() < 0;
    if (apertaQui) {
        if (!archivio_.OpenTable(Percorso(), 1, 1, 0)) {
            segnala("Leggi()", "<OpenTable>", archivio_.ErroreIsam());
            return -1;
        }
        record_.ImpostaNumeroArchivio(archivio_.NumeroArchivio());
    }
    const int esito = record_.Reposition();
    if (esito == 0)
        descrizione_ = record_.Campo(d_.descrizione)->Valore();
    else if (esito < 0)
        segnala("Leggi()", "<Reposition>", record_.ErroreIsam());
    if (apertaQui && !ottimizza_) CloseArchivio();
    return esito;
}

void ArchivioCodiciAzienda::CloseArchivio() {
    archivio_.Chiudi();
    record_.ImpostaNumeroArchivio(-1);
}

}  // namespace kal::archivi
