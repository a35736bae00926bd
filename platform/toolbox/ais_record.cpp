#include "platform/toolbox/ais_record.hpp"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "platform/descriptors/record.hpp"
#include "platform/isam/isam.hpp"

namespace kal::toolbox {

namespace {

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

struct AISRecord::Struttura {
    std::vector<DescrizioneCampo> campi;
    // The fields' indexes by name.
    IndiceNomi perNome;
    // A new record: the layout's empty form, with the fields that end past the layout emptied.
    std::string iniziale;
    // An emptied record: the layout's empty form, then the texts that overlay another field
    // blanked as well.
    std::string vuoto;
    // The fields' number: one of its own for each structure made, never reused.
    std::uint64_t identita = nuovaIdentita();
};

std::uint64_t AISRecord::nuovaIdentita() {
    static std::atomic<std::uint64_t> ultima{0};
    return ultima.fetch_add(1, std::memory_order_relaxed) + 1;
}

// The fields of a layout as a record appends them one by one: a repeated name is reachable at its
// first occurrence only, a field of a type that does not fit its length is left out.
std::unique_ptr<AISRecord::Struttura> AISRecord::componiStruttura(const pds::Tracciato& tracciato) {
    auto s = std::make_unique<Struttura>();
    s->iniziale.assign(static_cast<std::size_t>(tracciato.lunghezza), '\0');
    pds::recordVuoto(tracciato, s->iniziale.data());
    s->campi.reserve(tracciato.campi.size());
    s->perNome.riserva(tracciato.campi.size());
    std::vector<std::size_t> testiSovrapposti;
    for (const pds::Campo& c : tracciato.campi) {
        const int tipo = static_cast<int>(c.tipo);
        // The name enters the index under the field's place, unless it is there already.
        if (c.nome.empty() || !tipoAmmesso(tipo, c.lunghezza) ||
            !s->perNome.aggiungi(c.nome, static_cast<std::uint32_t>(s->campi.size())))
            continue;
        const std::size_t fine = std::size_t{c.offset} + c.lunghezza;
        const bool oltre = fine > s->iniziale.size();
        if (oltre) s->iniziale.resize(fine, '\0');
        s->campi.push_back(
            {std::string(c.nome), tipo, c.offset, c.lunghezza, cifreDi(c), c.decimali});
        const std::size_t indice = s->campi.size() - 1;
        const bool testo = tipo == static_cast<int>(TipoRecordField::Testo);
        if (testo &&
            (!c.ridefinisce.empty() || fine > static_cast<std::size_t>(tracciato.lunghezza)))
            testiSovrapposti.push_back(indice);
        if (oltre) std::memset(s->iniziale.data() + c.offset, testo ? ' ' : 0, c.lunghezza);
    }
    s->vuoto.assign(s->iniziale.size(), '\0');
    pds::recordVuoto(tracciato, s->vuoto.data(), static_cast<int>(s->vuoto.size()));
    for (std::size_t i : testiSovrapposti)
        std::memset(s->vuoto.data() + s->campi[i].offset, ' ',
                    static_cast<std::size_t>(s->campi[i].lunghezza));
    return s;
}

namespace {

// Whether two layouts give a record the same fields: the same length and the same fields in the
// same order, each with its name, place, type and repetitions.
bool stessiCampiTracciato(const pds::Tracciato& a, const pds::Tracciato& b) {
    if (a.lunghezza != b.lunghezza || a.campi.size() != b.campi.size()) return false;
    if (a.campi.data() == b.campi.data()) return true;
    for (std::size_t i = 0; i < a.campi.size(); ++i) {
        const pds::Campo& x = a.campi[i];
        const pds::Campo& y = b.campi[i];
        if (x.offset != y.offset || x.lunghezza != y.lunghezza || x.tipo != y.tipo ||
            x.decimali != y.decimali || x.ripetizioni != y.ripetizioni || x.passo != y.passo ||
            x.nome != y.nome || x.ridefinisce != y.ridefinisce)
            return false;
    }
    return true;
}

// The catalogue's layout that `tracciato` is a copy of: one of the same name with the same
// fields. A program or library linked apart from the platform holds copies of the catalogue's
// constants at addresses of its own, and builds its records from them. Null when there is none
// (a table built at run time, or a layout that differs from the catalogue's of its name).
const pds::Tracciato* originaleNelCatalogo(const pds::Tracciato& tracciato) {
    static const std::unordered_multimap<std::string_view, const pds::Tracciato*> perNome = [] {
        std::unordered_multimap<std::string_view, const pds::Tracciato*> m;
        for (const pds::Tracciato* t : pds::tracciati())
            m.emplace(t->nome, t);
        return m;
    }();
    const auto [da, a] = perNome.equal_range(tracciato.nome);
    for (auto it = da; it != a; ++it)
        if (stessiCampiTracciato(*it->second, tracciato)) return it->second;
    return nullptr;
}

}  // namespace

// The structures of the catalogue's layouts, made at the first record of each and kept for the
// process: the catalogue's layouts are constants, so their addresses never name another layout.
// A copy of one shares its structure, found again by name and fields at each record, never by
// its own address: a table built at run time may later lie where another one did. Null for a
// layout of fields the catalogue does not have.
const AISRecord::Struttura* AISRecord::strutturaCatalogo(const pds::Tracciato& tracciato) {
    const pds::Tracciato* catalogato = &tracciato;
    if (pds::immagineVuota(tracciato).empty()) {
        catalogato = originaleNelCatalogo(tracciato);
        if (catalogato == nullptr) return nullptr;
    }
    static std::mutex guardia;
    static std::unordered_map<const pds::Tracciato*, std::unique_ptr<Struttura>> strutture;
    const std::lock_guard<std::mutex> blocco(guardia);
    auto& s = strutture[catalogato];
    if (s == nullptr) s = componiStruttura(*catalogato);
    return s.get();
}

AISRecord::AISRecord(int lunghezza)
    : dati_(static_cast<std::size_t>(std::max(lunghezza, 0)), '\0'),
      vuoto_(&vuotoProprio_),
      vuotoProprio_(dati_),
      identitaCampi_(nuovaIdentita()) {}

AISRecord::AISRecord(const pds::Tracciato& tracciato) : struttura_(strutturaCatalogo(tracciato)) {
    if (struttura_ == nullptr) {
        strutturaPropria_ = componiStruttura(tracciato);
        struttura_ = strutturaPropria_.get();
    }
    dati_ = struttura_->iniziale;
    vuoto_ = &struttura_->vuoto;
    identitaCampi_ = struttura_->identita;
    legaCampiTracciato();
}

AISRecord::~AISRecord() = default;

void AISRecord::legaCampiTracciato() {
    numeroCampiTracciato_ = struttura_->campi.size();
    campiTracciato_.reset(new RecordField[numeroCampiTracciato_]);
    for (std::size_t i = 0; i < numeroCampiTracciato_; ++i) {
        campiTracciato_[i].record_ = this;
        campiTracciato_[i].d_ = &struttura_->campi[i];
    }
}

bool AISRecord::AggiungiCampo(std::string_view nome, int tipo, int offset, int lunghezza, int cifre,
                              int decimali) {
    if (nome.empty() || offset < 0 || !tipoAmmesso(tipo, lunghezza) || Campo(nome) != nullptr)
        return false;
    const std::size_t fine = static_cast<std::size_t>(offset) + static_cast<std::size_t>(lunghezza);
    const bool nuovo = fine > dati_.size();
    // The record's emptied form becomes its own, with the new field in it.
    if (vuoto_ != &vuotoProprio_) {
        vuotoProprio_ = *vuoto_;
        vuoto_ = &vuotoProprio_;
    }
    if (nuovo) {
        dati_.resize(fine, '\0');
        vuotoProprio_.resize(fine, '\0');
    }
    descrizioniAggiunte_.push_back({std::string(nome), tipo, offset, lunghezza, cifre, decimali});
    campiAggiunti_.emplace_back(*this, descrizioniAggiunte_.back());
    aggiuntiPerNome_.aggiungi(nome, static_cast<std::uint32_t>(campiAggiunti_.size() - 1));
    if (tipo == static_cast<int>(TipoRecordField::Testo))
        std::memset(vuotoProprio_.data() + offset, ' ', static_cast<std::size_t>(lunghezza));
    if (nuovo) campiAggiunti_.back().Svuota();
    // Other fields: an index found in the layout's records no longer says what this one holds.
    identitaCampi_ = nuovaIdentita();
    return true;
}

inline RecordField* AISRecord::cerca(std::string_view nome) const {
    const auto dove = reinterpret_cast<std::uintptr_t>(nome.data());
    NomeRicordato& r = ricordati_[((dove >> 3) ^ (dove >> 9) ^ nome.size()) % NomiRicordati];
    if (r.testo == nome.data() && r.campo != nullptr) {
        const std::string& proprio = r.campo->Nome();
        if (proprio.size() == nome.size() &&
            std::memcmp(proprio.data(), nome.data(), nome.size()) == 0)
            return r.campo;
    }
    RecordField* campo = cercaNegliIndici(nome);
    if (campo != nullptr) r = {nome.data(), campo};
    return campo;
}

RecordField* AISRecord::cercaNegliIndici(std::string_view nome) const {
    const int i = IndiceCampo(nome);
    return i < 0 ? nullptr : const_cast<AISRecord*>(this)->Campo(i);
}

// The name is hashed once for both indexes: the layout's, then the record's own fields.
int AISRecord::IndiceCampo(std::string_view nome) const {
    const IndiceNomi::Chiave chiave = IndiceNomi::chiave(nome);
    if (struttura_ != nullptr) {
        const std::uint32_t i = struttura_->perNome.trova(chiave);
        if (i != IndiceNomi::Assente) return static_cast<int>(i);
    }
    if (aggiuntiPerNome_.vuoto()) return -1;
    const std::uint32_t i = aggiuntiPerNome_.trova(chiave);
    return i != IndiceNomi::Assente ? static_cast<int>(numeroCampiTracciato_ + i) : -1;
}

RecordField* AISRecord::Campo(std::string_view nome) {
    return cerca(nome);
}

const RecordField* AISRecord::Campo(std::string_view nome) const {
    return cerca(nome);
}

RecordField* AISRecord::Campo(int indice) {
    if (indice < 0 || indice >= NumeroCampi()) return nullptr;
    const auto i = static_cast<std::size_t>(indice);
    return i < numeroCampiTracciato_ ? &campiTracciato_[i]
                                     : &campiAggiunti_[i - numeroCampiTracciato_];
}

const RecordField* AISRecord::Campo(int indice) const {
    return const_cast<AISRecord*>(this)->Campo(indice);
}

void AISRecord::ImpostaBuffer(std::string_view immagine) {
    const std::size_t lunghezza = dati_.size();
    const std::size_t n = std::min(immagine.size(), lunghezza);
    char* dati = dati_.data();
    const std::less<const char*> prima;
    const bool dalProprioBuffer =
        n > 0 && prima(immagine.data(), dati + lunghezza) && prima(dati, immagine.data() + n);
    if (dalProprioBuffer) {
        // An image taken from the record's own bytes reads them once emptied, as it always did.
        std::memcpy(dati, vuoto_->data(), lunghezza);
        std::memmove(dati, immagine.data(), n);
    } else {
        // The image's bytes, then the empty form of what it does not cover.
        if (n > 0) std::memcpy(dati, immagine.data(), n);
        std::memcpy(dati + n, vuoto_->data() + n, lunghezza - n);
    }
    modificato_ = true;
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
    if (static_cast<std::size_t>(lunghezzaArchivio) == dati_.size()) {
        // Of the same length the record is read in place: the record manager writes the
        // buffer only with the record it found, and leaves it as it was on a failure.
        if (lettura(numeroArchivio_, dati_.data(), modo) < 0) return esito(-1);
        modificato_ = false;
        notificaTutti();
        return esito(0);
    }
    appoggio_.assign(static_cast<std::size_t>(lunghezzaArchivio), '\0');
    const std::size_t comuni = std::min(appoggio_.size(), dati_.size());
    std::memcpy(appoggio_.data(), dati_.data(), comuni);
    if (lettura(numeroArchivio_, appoggio_.data(), modo) < 0) return esito(-1);
    // The part of the buffer that the archive's record does not cover takes its empty form.
    ImpostaBuffer(std::string_view(appoggio_.data(), comuni));
    modificato_ = false;
    return esito(0);
}

int AISRecord::scrivi(int (*scrittura)(int, const char*)) {
    const int lunghezzaArchivio = isam::GetRecSize(numeroArchivio_);
    if (lunghezzaArchivio <= 0) return esito(-1);
    const char* record = dati_.data();
    if (static_cast<std::size_t>(lunghezzaArchivio) != dati_.size()) {
        appoggio_.assign(static_cast<std::size_t>(lunghezzaArchivio), '\0');
        std::memcpy(appoggio_.data(), dati_.data(), std::min(appoggio_.size(), dati_.size()));
        record = appoggio_.data();
    }
    return esito(scrittura(numeroArchivio_, record) < 0 ? -1 : 0);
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
int AISRecord::MovePrevious() {
    return leggi(isam::isamrp, 0);
}
int AISRecord::MoveLast() {
    return leggi(isam::isamrl, 0);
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
    modificato_ = true;
    if (componenti_.empty()) return;
    // A copy: a component may detach itself while it is told.
    const auto componenti = componenti_;
    for (const auto& [componente, legato] : componenti)
        if (legato == &campo) componente->CampoAggiornato();
}

void AISRecord::notificaTutti() {
    if (componenti_.empty()) return;
    const auto componenti = componenti_;
    for (const auto& c : componenti)
        c.first->CampoAggiornato();
}

}  // namespace kal::toolbox
