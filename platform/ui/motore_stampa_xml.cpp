#include "platform/ui/motore_stampa_xml.hpp"

#include <pugixml.hpp>

#include "platform/xml/documento_xml.hpp"

namespace kal::ui {

namespace {

constexpr int TWIPS_PER_PUNTO = 20;
constexpr int RIENTRO_PER_LIVELLO = 240;
constexpr int PESO_GRASSETTO = 700;

// The height of a line of the font: its size and a quarter more between lines.
int altezzaRiga(int punti) { return punti * TWIPS_PER_PUNTO * 5 / 4; }

// The text an element holds itself, its text and CDATA children one after the other.
std::string testoProprio(pugi::xml_node elemento) {
    std::string testo;
    for (pugi::xml_node figlio : elemento.children())
        if (figlio.type() == pugi::node_pcdata || figlio.type() == pugi::node_cdata)
            testo += figlio.value();
    return testo;
}

bool haElementi(pugi::xml_node elemento) {
    for (pugi::xml_node figlio : elemento.children())
        if (figlio.type() == pugi::node_element) return true;
    return false;
}

}  // namespace

void MotoreStampaXml::errore(int codice, const std::string& messaggio) {
    if (eventi_ != nullptr) eventi_->OnError(codice, messaggio);
}

void MotoreStampaXml::riserva(int altezza) {
    const DefinizionePagina& p = documento_.pagina;
    const bool nuova = documento_.pagine.empty() || y_ + altezza > p.altezza - p.inferiore;
    if (!nuova) return;
    documento_.pagine.emplace_back();
    y_ = p.superiore;
    if (eventi_ != nullptr)
        eventi_->OnAggiuntaPagina(documento_, p, static_cast<int>(documento_.pagine.size()));
}

void MotoreStampaXml::aggiungiSezione(SezioneStampaXml& sezione) {
    const CarattereSezione& c = sezione.Carattere();
    ElementoPagina riga;
    riga.tipo = TipoVoce::Testo;
    riga.stile.punti = c.Dimensione > 0 ? c.Dimensione : 9;
    riga.altezza = altezzaRiga(riga.stile.punti);
    riserva(riga.altezza);
    const DefinizionePagina& p = documento_.pagina;
    riga.x = p.sinistro + sezione.Livello() * RIENTRO_PER_LIVELLO;
    riga.y = y_;
    riga.larghezza = p.larghezza - p.destro - riga.x;
    if (sezione.NomeElemento() == TAG_SPECIALE_TESTO_AGGIUNTO) {
        riga.testo = sezione.Testo();
        riga.stile.grassetto = c.Grassetto || c.Peso >= PESO_GRASSETTO;
    } else if (sezione.Testo().empty()) {
        // A heading: the name of the element whose parts follow.
        riga.testo = sezione.NomeElemento();
        riga.stile.grassetto = true;
    } else {
        riga.testo = sezione.NomeElemento() + separatore_ + " " + sezione.Testo();
        riga.stile.grassetto = c.Grassetto || c.Peso >= PESO_GRASSETTO;
    }
    y_ += riga.altezza;
    documento_.pagine.back().elementi.push_back(std::move(riga));
}

bool MotoreStampaXml::Separazione(bool rigaVuota, bool linea) {
    if (documento_.pagine.empty() || documento_.pagine.back().elementi.empty()) return false;
    const DefinizionePagina& p = documento_.pagina;
    const int altezza = altezzaRiga(CarattereSezione{}.Dimensione);
    bool aggiunto = false;
    if (rigaVuota) {
        y_ += altezza;
        aggiunto = true;
    }
    if (linea && y_ + altezza <= p.altezza - p.inferiore) {
        ElementoPagina rigo;
        rigo.tipo = TipoVoce::Linea;
        rigo.x = p.sinistro;
        rigo.y = y_ + altezza / 2;
        rigo.larghezza = p.larghezza - p.sinistro - p.destro;
        documento_.pagine.back().elementi.push_back(rigo);
        y_ += altezza;
        aggiunto = true;
    }
    return aggiunto;
}

bool MotoreStampaXml::Stampa(const std::string& percorso, std::string& stampante) {
    documento_ = DocumentoStampa{};
    y_ = 0;
    pugi::xml_document documento;
    xml::ErroreCaricamento caricamento;
    if (!xml::CaricaFileXml(percorso, documento, caricamento)) {
        errore(ErroreStampaFile, percorso + ": " + caricamento.messaggio + " (linea " +
                                     std::to_string(caricamento.linea) + ", pos. " +
                                     std::to_string(caricamento.colonna) + ")");
        return false;
    }
    if (stampaTitolo_) {
        SezioneStampaXml titolo(TAG_SPECIALE_TESTO_AGGIUNTO, titolo_, 0);
        bool escluso = false;
        if (eventi_ != nullptr) eventi_->BeforeAggiungiSezione(titolo, escluso);
        if (!escluso) {
            aggiungiSezione(titolo);
            if (eventi_ != nullptr) eventi_->AfterAggiungiSezione(titolo);
        }
    }
    // Document order, without a stack of our own: down to the first child, else on to the next
    // sibling of the nearest element that has one.
    pugi::xml_node radice = documento.document_element();
    pugi::xml_node nodo = radice;
    int livello = 0;
    while (nodo) {
        if (nodo.type() == pugi::node_element) {
            SezioneStampaXml sezione(
                nodo.name(), haElementi(nodo) ? std::string() : testoProprio(nodo), livello);
            bool escluso = false;
            if (eventi_ != nullptr) eventi_->BeforeAggiungiSezione(sezione, escluso);
            if (!escluso) {
                aggiungiSezione(sezione);
                if (eventi_ != nullptr) eventi_->AfterAggiungiSezione(sezione);
            }
        }
        if (nodo.type() == pugi::node_element && nodo.first_child()) {
            nodo = nodo.first_child();
            ++livello;
            continue;
        }
        while (nodo && nodo != radice && !nodo.next_sibling()) {
            nodo = nodo.parent();
            --livello;
        }
        nodo = nodo == radice ? pugi::xml_node() : nodo.next_sibling();
    }
    DestinazioneStampa destinazione;
    destinazione.tipoUscita = stampante.empty() ? USCITA_ANTEPRIMA : USCITA_STAMPANTE;
    destinazione.stampante = stampante;
    destinazione.finestra = finestra_;
    destinazione.nomeDocumento = titolo_;
    std::string scritto;
    if (!consegnaStampa().consegna(documento_, destinazione, scritto)) {
        errore(ErroreStampaConsegna, "Stampa non riuscita: " + titolo_);
        return false;
    }
    stampante = scritto;
    return true;
}

}  // namespace kal::ui
