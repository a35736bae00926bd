#include "platform/toolbox/ais_record.hpp"

#include <algorithm>
#include <cstring>

#include "platform/isam/isam.hpp"

namespace kal::toolbox {

namespace {

// Field names are ASCII identifiers: only the letters a-z have another case.
inline unsigned char maiuscola(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - ('a' - 'A')) : u;
}

// Display digits of a catalogued field, which the catalogue does not hold.
int cifreDi(const pds::Campo& c) {
    switch (c.tipo) {
        case pds::TipoCampo::Testo:
            return c.lunghezza;
        case pds::TipoCampo::Intero:
            return 5;
        case pds::TipoCampo::Long:
        case pds::TipoCampo::Data:
            return 10;
        case pds::TipoCampo::Decimale:
            return 2 * c.lunghezza - 1;
    }
    return c.lunghezza;
}

}  // namespace

std::size_t AISRecord::HashNome::operator()(std::string_view nome) const {
    std::size_t h = 14695981039346656037ULL;
    for (char c : nome) {
        h ^= maiuscola(c);
        h *= 1099511628211ULL;
    }
    return h;
}

bool AISRecord::UgualeNome::operator()(std::string_view a, std::string_view b) const {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return maiuscola(x) == maiuscola(y);
           });
}

AISRecord::AISRecord(int lunghezza)
    : dati_(static_cast<std::size_t>(std::max(lunghezza, 0)), '\0') {}

AISRecord::AISRecord(const pds::Tracciato& tracciato)
    : dati_(static_cast<std::size_t>(tracciato.lunghezza), '\0'), tracciato_(&tracciato) {
    pds::recordVuoto(tracciato, dati_.data());
    campi_.reserve(tracciato.campi.size());
    perNome_.reserve(tracciato.campi.size());
    // A repeated field is reachable by name at its first occurrence. The layout's empty form
    // already blanks its own texts, except those that overlay another field.
    for (const pds::Campo& c : tracciato.campi)
        aggiungi(c.nome, static_cast<int>(c.tipo), c.offset, c.lunghezza, cifreDi(c), c.decimali,
                 !c.ridefinisce.empty() || c.offset + c.lunghezza > tracciato.lunghezza);
}

bool AISRecord::AggiungiCampo(std::string_view nome, int tipo, int offset, int lunghezza, int cifre,
                              int decimali) {
    return aggiungi(nome, tipo, offset, lunghezza, cifre, decimali, true);
}

bool AISRecord::aggiungi(std::string_view nome, int tipo, int offset, int lunghezza, int cifre,
                         int decimali, bool svuotaDaSe) {
    if (nome.empty() || offset < 0 || !tipoAmmesso(tipo, lunghezza) || Campo(nome) != nullptr)
        return false;
    const std::size_t fine = static_cast<std::size_t>(offset) + static_cast<std::size_t>(lunghezza);
    const bool nuovo = fine > dati_.size();
    if (nuovo) dati_.resize(fine, '\0');
    campi_.push_back(std::make_unique<RecordField>(*this, std::string(nome), tipo, offset,
                                                   lunghezza, cifre, decimali));
    perNome_.emplace(campi_.back()->Nome(), campi_.back().get());
    if (svuotaDaSe && tipo == static_cast<int>(TipoRecordField::Testo))
        testiDaSvuotare_.push_back(campi_.back().get());
    if (nuovo) campi_.back()->Svuota();
    return true;
}

RecordField* AISRecord::Campo(std::string_view nome) {
    const auto trovato = perNome_.find(nome);
    return trovato != perNome_.end() ? trovato->second : nullptr;
}

const RecordField* AISRecord::Campo(std::string_view nome) const {
    return const_cast<AISRecord*>(this)->Campo(nome);
}

RecordField* AISRecord::Campo(int indice) {
    if (indice < 0 || indice >= NumeroCampi()) return nullptr;
    return campi_[static_cast<std::size_t>(indice)].get();
}

void AISRecord::ImpostaBuffer(std::string_view immagine) {
    const std::size_t n = std::min(immagine.size(), dati_.size());
    std::fill(dati_.begin(), dati_.end(), '\0');
    // The layout's own empty form first (every occurrence of its repeated fields), then the
    // fields appended to it.
    if (tracciato_ != nullptr)
        pds::recordVuoto(*tracciato_, dati_.data(), static_cast<int>(dati_.size()));
    for (const RecordField* c : testiDaSvuotare_)
        std::memset(dati_.data() + c->Offset(), ' ', static_cast<std::size_t>(c->Lunghezza()));
    if (n > 0) std::memcpy(dati_.data(), immagine.data(), n);
    notificaTutti();
}

void AISRecord::Svuota() {
    ImpostaBuffer({});
}

// A read goes through a buffer of the archive's own length, so that neither side is overrun;
// the key travels in its first bytes.
int AISRecord::leggi(int (*lettura)(int, char*, int), int modo) {
    const int lunghezzaArchivio = isam::GetRecSize(numeroArchivio_);
    if (lunghezzaArchivio <= 0) return esito(-1);
    std::string appoggio(static_cast<std::size_t>(lunghezzaArchivio), '\0');
    const std::size_t comuni = std::min(appoggio.size(), dati_.size());
    std::memcpy(appoggio.data(), dati_.data(), comuni);
    if (lettura(numeroArchivio_, appoggio.data(), modo) < 0) return esito(-1);
    // The part of the buffer that the archive's record does not cover takes its empty form.
    ImpostaBuffer(std::string_view(appoggio.data(), comuni));
    return esito(0);
}

int AISRecord::scrivi(int (*scrittura)(int, const char*)) {
    const int lunghezzaArchivio = isam::GetRecSize(numeroArchivio_);
    if (lunghezzaArchivio <= 0) return esito(-1);
    std::string appoggio(static_cast<std::size_t>(lunghezzaArchivio), '\0');
    std::memcpy(appoggio.data(), dati_.data(), std::min(appoggio.size(), dati_.size()));
    return esito(scrittura(numeroArchivio_, appoggio.data()) < 0 ? -1 : 0);
}

int AISRecord::esito(int rc) {
    if (rc == 0) {
        stato_ = 0;
        erroreIsam_ = 0;
        return stato_;
    }
    erroreIsam_ = isam::get_iserrno();
    if (numeroArchivio_ < 0 && erroreIsam_ == 0) erroreIsam_ = isam::ENOCURR;
    const bool assente = erroreIsam_ == isam::ENOREC || erroreIsam_ == isam::ENOCURR;
    stato_ = assente ? 1 : -1;
    return stato_;
}

int AISRecord::Refresh(bool) {
    return leggi(isam::isamrk, 0);
}
int AISRecord::Reposition(bool) {
    return leggi(isam::isamrk, 0);
}
int AISRecord::Requery() {
    return leggi(isam::isamrg, 0);
}
int AISRecord::MoveNext() {
    return leggi(isam::isamrn, 0);
}

int AISRecord::Save(int modo) {
    switch (modo) {
        case 1:
            if (scrivi(isam::isamwa) == 0 || erroreIsam_ != isam::EDUPL) return stato_;
            return scrivi(isam::isamrw);
        case 2:
            if (scrivi(isam::isamwa) != 0 && erroreIsam_ == isam::EDUPL) stato_ = 1;
            return stato_;
        case 3:
            return scrivi(isam::isamrw);
        default:
            stato_ = -1;
            erroreIsam_ = 0;
            return stato_;
    }
}

int AISRecord::Delete() {
    return scrivi(isam::isamdr);
}

bool AISRecord::Attach(ComponenteCampo& componente) {
    const RecordField* campo = Campo(componente.NomeCampo());
    if (campo == nullptr) return false;
    Detach(componente);
    componenti_.emplace_back(&componente, campo);
    componente.CampoAggiornato();
    return true;
}

void AISRecord::Detach(ComponenteCampo& componente) {
    std::erase_if(componenti_, [&](const auto& c) { return c.first == &componente; });
}

void AISRecord::notificaCampo(const RecordField& campo) {
    // A copy: a component may detach itself while it is told.
    const auto componenti = componenti_;
    for (const auto& [componente, legato] : componenti)
        if (legato == &campo) componente->CampoAggiornato();
}

void AISRecord::notificaTutti() {
    const auto componenti = componenti_;
    for (const auto& c : componenti)
        c.first->CampoAggiornato();
}

}  // namespace kal::toolbox
