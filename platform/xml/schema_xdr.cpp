#include "platform/xml/schema_xdr.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <pugixml.hpp>

namespace kal::xml {

namespace {

// Deeper templates than this are refused, so that a damaged file cannot exhaust the stack.
constexpr int LIVELLI_MASSIMI = 64;

int decimaliDi(const pugi::xml_node& sezione) {
    const pugi::xml_attribute d = sezione.attribute("decimali");
    if (!d) return 0;
    const int v = d.as_int(0);
    return std::clamp(v, 0, 5);
}

}  // namespace

std::vector<const ElementoXdr*> ElementoXdr::Seguenti() const {
    std::vector<const ElementoXdr*> seguenti;
    if (padre_ == nullptr) return seguenti;
    const auto& fratelli = padre_->figli_;
    auto it = std::find(fratelli.begin(), fratelli.end(), this);
    if (it != fratelli.end()) seguenti.assign(it + 1, fratelli.end());
    return seguenti;
}

bool SchemaXdr::Carica(const std::string& percorso, std::string& errore) {
    std::ifstream file(percorso, std::ios::binary);
    if (!file) {
        Chiudi();
        errore = "file non trovato: " + percorso;
        return false;
    }
    const std::string testo((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    return CaricaDaTesto(testo, errore);
}

bool SchemaXdr::CaricaDaTesto(std::string_view testo, std::string& errore) {
    Chiudi();
    pugi::xml_document doc;
    const pugi::xml_parse_result esito = doc.load_buffer(testo.data(), testo.size());
    if (!esito) {
        errore = esito.description();
        return false;
    }
    const pugi::xml_node radice = doc.document_element().child("Sezione");
    if (!radice || radice.next_sibling("Sezione")) {
        errore = "serve una sola sezione radice";
        return false;
    }
    bool troppoProfondo = false;
    auto aggiungi = [&](auto&& self, const pugi::xml_node& sezione, ElementoXdr* padre,
                        int livello) -> void {
        if (livello > LIVELLI_MASSIMI) {
            troppoProfondo = true;
            return;
        }
        if (std::string_view(sezione.attribute("attributo").value()) == "si") return;
        auto e = std::make_unique<ElementoXdr>();
        const pugi::xml_attribute elemento = sezione.attribute("elemento");
        e->nome_ = elemento ? elemento.value() : sezione.attribute("nome").value();
        e->padre_ = padre;
        e->decimali_ = decimaliDi(sezione);
        e->regola_ = sezione.attribute("unione").value();
        e->chiavi_ = sezione.attribute("chiavi").value();
        ElementoXdr* corrente = e.get();
        if (padre != nullptr) padre->figli_.push_back(corrente);
        perNome_[corrente->nome_].push_back(corrente);
        definizioni_.push_back(std::move(e));
        for (const pugi::xml_node& figlio : sezione.children("Sezione"))
            self(self, figlio, corrente, livello + 1);
    };
    aggiungi(aggiungi, radice, nullptr, 1);
    if (troppoProfondo) {
        Chiudi();
        errore = "sezioni annidate troppo a fondo";
        return false;
    }
    return true;
}

void SchemaXdr::Chiudi() {
    perNome_.clear();
    definizioni_.clear();
}

const std::vector<const ElementoXdr*>& SchemaXdr::Definizioni(std::string_view nome) const {
    static const std::vector<const ElementoXdr*> nessuna;
    const auto it = perNome_.find(std::string(nome));
    return it != perNome_.end() ? it->second : nessuna;
}

}  // namespace kal::xml
