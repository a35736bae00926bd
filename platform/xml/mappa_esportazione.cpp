#include "platform/xml/mappa_esportazione.hpp"

#include <charconv>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/xml/documento_xml.hpp"

namespace kal::xml {

namespace {

bool leggiIntero(const char* testo, int minimo, int& valore) {
    const char* fine = testo + std::strlen(testo);
    auto [p, ec] = std::from_chars(testo, fine, valore);
    return ec == std::errc() && p == fine && valore >= minimo;
}

// A name the document can hold as an element's or an attribute's: a letter or "_" first, then
// letters, digits, "_", "-" and ".".
bool nomeXml(std::string_view nome) {
    const auto lettera = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    if (nome.empty() || !lettera(nome.front())) return false;
    for (const char c : nome)
        if (!lettera(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.') return false;
    return true;
}

// A name with a namespace prefix ("xsi:noNamespaceSchemaLocation"), as an element or attribute
// of a file that names its schema: two names joined by one colon.
bool nomeQualificato(std::string_view nome) {
    const auto due = nome.find(':');
    return due != std::string_view::npos && nomeXml(nome.substr(0, due)) &&
           nomeXml(nome.substr(due + 1));
}

// The most repetitions a section may allow: the readers walk every occurrence the map allows,
// and the UniEmens file's longest list is the days of a month.
constexpr int OccorrenzeMassime = 999;

// The last map the process built from a file, with the file's path and text, and the maps of it
// that finished engines gave back, ready for the next load.
struct MappaDelProcesso {
    std::mutex m;
    std::string percorso;
    std::string testo;
    std::unique_ptr<MappaEsportazione> mappa;
    // Counts the maps built: a map given back of an earlier one is not kept.
    std::uint64_t generazione = 0;
    std::vector<std::unique_ptr<MappaEsportazione>> restituite;
};

// Enough for the runs of one process that hold a map at the same time.
constexpr std::size_t MappeRestituite = 2;

MappaDelProcesso& mappaDelProcesso() {
    static MappaDelProcesso* m = new MappaDelProcesso;
    return *m;
}

}  // namespace

MappaEsportazione::~MappaEsportazione() {
    restituisci();
}

void MappaEsportazione::restituisci() {
    if (generazione_ == 0) return;
    const std::uint64_t presaDa = generazione_;
    generazione_ = 0;
    // Kept by the process as a map of its own, which gives nothing back when it goes.
    auto data = std::make_unique<MappaEsportazione>();
    scambia(*data);
    MappaDelProcesso& p = mappaDelProcesso();
    std::lock_guard lock(p.m);
    if (presaDa == p.generazione && p.mappa != nullptr && p.restituite.size() < MappeRestituite) {
        data->riportaA(*p.mappa);
        p.restituite.push_back(std::move(data));
    }
}

void MappaEsportazione::scambia(MappaEsportazione& altra) {
    sezioni_.swap(altra.sezioni_);
    perNome_.swap(altra.perNome_);
    // The index views the names of the nodes, which go with the swap.
    indice_.swap(altra.indice_);
    std::swap(radice_, altra.radice_);
    std::swap(generazione_, altra.generazione_);
}

void MappaEsportazione::riportaA(const MappaEsportazione& modello) {
    // The copy keeps the sections in the model's order.
    for (std::size_t i = 0; i < sezioni_.size() && i < modello.sezioni_.size(); ++i) {
        SezioneEsportazione& s = *sezioni_[i];
        const SezioneEsportazione& m = *modello.sezioni_[i];
        if (s.nome_ != m.nome_) s.nome_ = m.nome_;
        if (s.elemento_ != m.elemento_) s.elemento_ = m.elemento_;
        s.valore_.clear();
        s.occorrenza_ = m.occorrenza_;
        s.flagSezione_ = m.flagSezione_;
        s.recordRisolto_ = nullptr;
        s.campoRisolto_ = nullptr;
    }
}

bool MappaEsportazione::Carica(const std::string& percorso, std::string& errore) {
    restituisci();
    // The map of the same text as last time is taken as built; the text itself is read every
    // time, so that a changed file is never taken for the one already known.
    std::string testo;
    bool completo = false;
    const bool letto = LeggiFileIntero(percorso, testo, &completo) && completo;
    if (letto) {
        MappaDelProcesso& p = mappaDelProcesso();
        std::lock_guard lock(p.m);
        if (p.mappa != nullptr && p.percorso == percorso && p.testo == testo) {
            if (!p.restituite.empty()) {
                scambia(*p.restituite.back());
                p.restituite.pop_back();
            } else {
                copiaDa(*p.mappa);
            }
            generazione_ = p.generazione;
            return true;
        }
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result r =
        letto ? doc.load_buffer(testo.data(), testo.size()) : doc.load_file(percorso.c_str());
    if (!r) {
        sezioni_.clear();
        perNome_.clear();
        indice_.clear();
        radice_ = nullptr;
        errore = r.status == pugi::status_file_not_found
                     ? fmt::format("mappa {} non trovata", percorso)
                     : fmt::format("mappa {} non valida: {} (byte {})", percorso, r.description(),
                                   r.offset);
        return false;
    }
    if (!costruisci(doc, errore)) return false;
    if (letto) {
        auto copia = std::make_unique<MappaEsportazione>();
        copia->copiaDa(*this);
        std::vector<std::unique_ptr<MappaEsportazione>> superate;
        MappaDelProcesso& p = mappaDelProcesso();
        std::lock_guard lock(p.m);
        p.percorso = percorso;
        p.testo = std::move(testo);
        p.mappa = std::move(copia);
        ++p.generazione;
        superate.swap(p.restituite);
        // This map is one of the process's too: given back when done with, as a copy would be.
        generazione_ = p.generazione;
    }
    return true;
}

void MappaEsportazione::copiaDa(const MappaEsportazione& altra) {
    sezioni_.clear();
    perNome_.clear();
    indice_.clear();
    radice_ = nullptr;
    sezioni_.reserve(altra.sezioni_.size());
    // A parent comes before its children in the list, so that it is copied first.
    std::unordered_map<const SezioneEsportazione*, SezioneEsportazione*> nuove;
    nuove.reserve(altra.sezioni_.size());
    for (const auto& da : altra.sezioni_) {
        SezioneEsportazione* padre = da->padre_ != nullptr ? nuove.at(da->padre_) : nullptr;
        auto s = std::make_unique<SezioneEsportazione>(da->nome_, padre);
        s->elemento_ = da->elemento_;
        s->nomeCampo_ = da->nomeCampo_;
        s->numeroRecord_ = da->numeroRecord_;
        s->numeroOccorrenze_ = da->numeroOccorrenze_;
        s->decimali_ = da->decimali_;
        s->letteraIndice_ = da->letteraIndice_;
        s->attributo_ = da->attributo_;
        s->contenitore_ = da->contenitore_;
        s->vuotaAmmessa_ = da->vuotaAmmessa_;
        s->posizione_ = da->posizione_;
        s->indice_ = static_cast<int>(sezioni_.size());
        s->figli_.reserve(da->figli_.size());
        nuove.emplace(da.get(), s.get());
        sezioni_.push_back(std::move(s));
    }
    for (std::size_t i = 0; i < sezioni_.size(); ++i)
        for (const SezioneEsportazione* f : altra.sezioni_[i]->figli_)
            sezioni_[i]->figli_.push_back(nuove.at(f));
    for (const auto& [nome, elenco] : altra.perNome_) {
        auto& mio =
            perNome_.emplace_hint(perNome_.end(), nome, std::vector<SezioneEsportazione*>{})
                ->second;
        mio.reserve(elenco.size());
        for (const SezioneEsportazione* s : elenco)
            mio.push_back(nuove.at(s));
    }
    radice_ = altra.radice_ != nullptr ? nuove.at(altra.radice_) : nullptr;
    indicizza();
}

void MappaEsportazione::indicizza() {
    indice_.clear();
    indice_.reserve(perNome_.size());
    for (const auto& [nome, elenco] : perNome_)
        indice_.emplace(nome, &elenco);
    // Each section's mapped sections below it: a child's list comes after the child itself.
    // The list holds parents before children, so it is filled from its end.
    for (auto it = sezioni_.rbegin(); it != sezioni_.rend(); ++it) {
        SezioneEsportazione& s = **it;
        s.mappateSotto_.clear();
        if (s.MappaValore()) s.mappateSotto_.push_back(&s);
        for (const SezioneEsportazione* f : s.figli_)
            s.mappateSotto_.insert(s.mappateSotto_.end(), f->mappateSotto_.begin(),
                                   f->mappateSotto_.end());
        s.mappateSottoPronte_ = true;
    }
}

bool MappaEsportazione::CaricaDaTesto(std::string_view testo, std::string& errore) {
    restituisci();
    pugi::xml_document doc;
    const pugi::xml_parse_result r = doc.load_buffer(testo.data(), testo.size());
    if (!r) {
        sezioni_.clear();
        perNome_.clear();
        indice_.clear();
        radice_ = nullptr;
        errore = fmt::format("mappa non valida: {} (byte {})", r.description(), r.offset);
        return false;
    }
    return costruisci(doc, errore);
}

bool MappaEsportazione::costruisci(const pugi::xml_document& doc, std::string& errore) {
    sezioni_.clear();
    perNome_.clear();
    indice_.clear();
    radice_ = nullptr;
    const pugi::xml_node mappa = doc.child("MappaEsportazione");
    if (!mappa) {
        errore = "mappa non valida: manca l'elemento MappaEsportazione";
        return false;
    }
    // The sections are read one within the other: a map nests no deeper than a file of the
    // suite may.
    if (ElementoOltreLivelli(mappa, LivelliMassimiXml)) {
        errore =
            fmt::format("mappa non valida: sezioni annidate oltre {} livelli", LivelliMassimiXml);
        return false;
    }
    int radici = 0;
    for (pugi::xml_node n : mappa.children("Sezione"))
        (void)n, ++radici;
    if (radici != 1) {
        errore = "mappa non valida: serve una sola sezione radice";
        return false;
    }

    // Depth-first over the file, keeping the map's document order for the look-ups by name.
    std::string difetto;
    auto aggiungi = [&](auto&& self, pugi::xml_node nodo,
                        SezioneEsportazione* padre) -> SezioneEsportazione* {
        const std::string nome = nodo.attribute("nome").value();
        if (nome.empty()) {
            difetto = "sezione senza nome";
            return nullptr;
        }
        // The section's name is its element's unless the map names one.
        const pugi::xml_attribute e = nodo.attribute("elemento");
        if (!e && !nomeXml(nome)) {
            difetto = fmt::format("sezione {}: il nome non e' un nome di elemento XML", nome);
            return nullptr;
        }
        auto s = std::make_unique<SezioneEsportazione>(nome, padre);
        SezioneEsportazione* sp = s.get();
        sp->indice_ = static_cast<int>(sezioni_.size());
        sezioni_.push_back(std::move(s));
        perNome_[nome].push_back(sp);

        if (e) {
            if (*e.value() == '\0') {
                difetto = fmt::format("sezione {}: elemento vuoto", nome);
                return nullptr;
            }
            if (!nomeXml(e.value()) && !nomeQualificato(e.value())) {
                difetto =
                    fmt::format("sezione {}: l'elemento {} non e' un nome XML", nome, e.value());
                return nullptr;
            }
            sp->elemento_ = e.value();
        }
        const pugi::xml_attribute record = nodo.attribute("record");
        const pugi::xml_attribute campo = nodo.attribute("campo");
        if (record || campo) {
            if (!record || !campo || *campo.value() == '\0' ||
                !leggiIntero(record.value(), 1, sp->numeroRecord_)) {
                difetto = fmt::format("sezione {}: record e campo vanno dati insieme", nome);
                return nullptr;
            }
            sp->nomeCampo_ = campo.value();
        }
        if (const pugi::xml_attribute o = nodo.attribute("occorrenze")) {
            if (!leggiIntero(o.value(), 1, sp->numeroOccorrenze_) ||
                sp->numeroOccorrenze_ > OccorrenzeMassime) {
                difetto = fmt::format("sezione {}: occorrenze da 1 a {}", nome, OccorrenzeMassime);
                return nullptr;
            }
        }
        if (const pugi::xml_attribute d = nodo.attribute("decimali")) {
            if (!leggiIntero(d.value(), 0, sp->decimali_) || sp->decimali_ > 5) {
                difetto = fmt::format("sezione {}: decimali da 0 a 5", nome);
                return nullptr;
            }
        }
        if (const pugi::xml_attribute i = nodo.attribute("indice")) {
            const std::string_view v = i.value();
            if (v.size() != 1) {
                difetto = fmt::format("sezione {}: indice di una sola lettera", nome);
                return nullptr;
            }
            sp->letteraIndice_ = v[0];
        }
        if (const pugi::xml_attribute a = nodo.attribute("attributo")) {
            const std::string_view v = a.value();
            if (v != "si" && v != "no") {
                difetto = fmt::format("sezione {}: attributo vale si o no", nome);
                return nullptr;
            }
            sp->attributo_ = v == "si";
        }
        if (const pugi::xml_attribute a = nodo.attribute("vuota")) {
            const std::string_view v = a.value();
            if (v != "si" && v != "no") {
                difetto = fmt::format("sezione {}: vuota vale si o no", nome);
                return nullptr;
            }
            sp->vuotaAmmessa_ = v == "si";
        }
        for (pugi::xml_node figlio : nodo.children()) {
            if (figlio.type() != pugi::node_element) continue;
            if (std::strcmp(figlio.name(), "Sezione") != 0) {
                difetto = fmt::format("sezione {}: elemento {} inatteso", nome, figlio.name());
                return nullptr;
            }
            SezioneEsportazione* f = self(self, figlio, sp);
            if (f == nullptr) return nullptr;
            f->posizione_ = static_cast<int>(sp->figli_.size());
            sp->figli_.push_back(f);
            if (!f->attributo_) sp->contenitore_ = true;
        }
        if (sp->attributo_ && (!sp->figli_.empty() || padre == nullptr)) {
            difetto = fmt::format("sezione {}: un attributo non ha sezioni sotto di se'", nome);
            return nullptr;
        }
        return sp;
    };
    SezioneEsportazione* radice = aggiungi(aggiungi, mappa.child("Sezione"), nullptr);
    if (radice == nullptr) {
        sezioni_.clear();
        perNome_.clear();
        indice_.clear();
        errore = "mappa non valida: " + difetto;
        return false;
    }
    radice_ = radice;
    indicizza();
    return true;
}

SezioneEsportazione* MappaEsportazione::Sezione(std::string_view nome) const {
    const auto it = indice_.find(nome);
    return it == indice_.end() ? nullptr : it->second->front();
}

const std::vector<SezioneEsportazione*>& MappaEsportazione::SezioniDiNome(
    std::string_view nome) const {
    static const std::vector<SezioneEsportazione*> nessuna;
    const auto it = indice_.find(nome);
    return it == indice_.end() ? nessuna : *it->second;
}

}  // namespace kal::xml
