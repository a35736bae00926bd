/*
 * Validates an XML file against an XML Schema with libxml2 and reports to an optional listener.
 * Valida compiles the schema, parses the file, announces its elements and only then validates, so
 * the OnTagStart calls all come before the first OnMsg. Library messages are collected by Raccolta
 * during validation and turned into counters and OnMsg calls once it has ended. A failure on the
 * way goes to OnError and ends the check.
 */
#include "platform/xml/validatore_xml.hpp"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <memory>
#include <vector>

namespace kal::xml {

namespace {

// Makes a deleter type out of a libxml2 free function, so that unique_ptr needs no stored function
// pointer.
template <auto Libera>
struct Liberatore {
    template <typename T>
    void operator()(T* p) const {
        Libera(p);
    }
};

std::string senzaFineRiga(const char* testo) {
    std::string t = testo != nullptr ? testo : "";
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r' || t.back() == ' '))
        t.pop_back();
    return t;
}

// The messages of libxml2 for the time of one step, and no network access at all.
class Raccolta {
  public:
    Raccolta() : caricatore_(xmlGetExternalEntityLoader()) {
        // XML_PARSE_NONET covers only the document read with it. The loader also applies to the
        // documents that schema compilation opens by itself, such as those named by xs:import.
        xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
        xmlSetStructuredErrorFunc(this, &Raccolta::raccogli);
    }
    ~Raccolta() {
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        xmlSetExternalEntityLoader(caricatore_);
    }
    Raccolta(const Raccolta&) = delete;
    Raccolta& operator=(const Raccolta&) = delete;

    // Entry i here and entry i of testi are the same message. The copy of xmlError is shallow and
    // its strings stay the library's, so the text must be read from testi.
    std::vector<xmlError> errori;
    std::vector<std::string> testi;

    std::string primo() const { return testi.empty() ? std::string() : testi.front(); }

  private:
    static void raccogli(void* dati, xmlErrorPtr e) {
        if (e == nullptr) return;
        auto* r = static_cast<Raccolta*>(dati);
        r->errori.push_back(*e);
        r->testi.push_back(senzaFineRiga(e->message));
    }
    xmlExternalEntityLoader caricatore_;
};

// Also true for an element with no children; comments do not count as elements.
bool soloTesto(xmlNodePtr n) {
    for (xmlNodePtr f = n->children; f != nullptr; f = f->next)
        if (f->type == XML_ELEMENT_NODE) return false;
    return true;
}

// Announces a parent before its children and siblings in file order: a holding b and c gives a, b,
// c. Names come without their namespace prefix.
void visita(xmlNodePtr n, AscoltatoreValidazioneXml* a) {
    for (; n != nullptr; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        a->OnTagStart(reinterpret_cast<const char*>(n->name));
        visita(n->children, a);
    }
}

}  // namespace

bool ValidatoreXml::Valida() {
    errori_ = erroriFatali_ = anomalie_ = 0;
    // Set in advance so that each early return leaves this state; only the end of the check
    // replaces it.
    stato_ = STATO_INTERROTTA;
    AscoltatoreValidazioneXml* a = ascoltatore_;
    auto fallito = [&](int codice, const std::string& testo) {
        if (a != nullptr) a->OnError(codice, testo);
        return false;
    };
    constexpr int OPZIONI = XML_PARSE_NONET;

    // Declared outside the block because validation needs it later, while the block's Raccolta
    // must restore the handlers before the next one installs its own.
    std::unique_ptr<xmlSchema, Liberatore<xmlSchemaFree>> schema;
    {
        Raccolta r;
        std::unique_ptr<xmlDoc, Liberatore<xmlFreeDoc>> docSchema(
            xmlReadFile(schema_.c_str(), nullptr, OPZIONI));
        if (!docSchema)
            return fallito(
                3, "impossibile leggere " + schema_ + (r.testi.empty() ? "" : ": " + r.primo()));
        std::unique_ptr<xmlSchemaParserCtxt, Liberatore<xmlSchemaFreeParserCtxt>> lettore(
            xmlSchemaNewDocParserCtxt(docSchema.get()));
        if (lettore) schema.reset(xmlSchemaParse(lettore.get()));
        if (!schema) return fallito(4, schema_ + ": " + r.primo());
    }

    Raccolta r;
    std::unique_ptr<xmlDoc, Liberatore<xmlFreeDoc>> doc(
        xmlReadFile(file_.c_str(), nullptr, OPZIONI));
    if (!doc) return fallito(1, r.testi.empty() ? "impossibile leggere " + file_ : r.primo());
    if (doc->intSubset != nullptr || doc->extSubset != nullptr)
        return fallito(2, "il file contiene una dichiarazione DOCTYPE, non ammessa");
    // Messages from parsing, such as warnings, must not be counted as validation results.
    r.errori.clear();
    r.testi.clear();
    if (a != nullptr) visita(xmlDocGetRootElement(doc.get()), a);

    std::unique_ptr<xmlSchemaValidCtxt, Liberatore<xmlSchemaFreeValidCtxt>> valida(
        xmlSchemaNewValidCtxt(schema.get()));
    if (!valida) return fallito(4, schema_);
    const int esito = xmlSchemaValidateDoc(valida.get(), doc.get());
    for (std::size_t i = 0; i < r.errori.size(); ++i) {
        const xmlError& e = r.errori[i];
        MessaggioValidazioneXml m;
        m.errore = true;
        m.tipo = e.level == XML_ERR_FATAL ? 2 : e.level == XML_ERR_WARNING ? 3 : 1;
        m.linea = e.line;
        m.testo = r.testi[i];
        // The node belongs to doc, which is still alive here. For a message without an element
        // node, name and value stay empty.
        if (auto* nodo = static_cast<xmlNodePtr>(e.node);
            nodo != nullptr && nodo->type == XML_ELEMENT_NODE) {
            m.nomeElemento = reinterpret_cast<const char*>(nodo->name);
            if (soloTesto(nodo)) {
                xmlChar* valore = xmlNodeGetContent(nodo);
                if (valore != nullptr) m.valoreElemento = reinterpret_cast<const char*>(valore);
                xmlFree(valore);
            }
        }
        (m.tipo == 2 ? erroriFatali_ : m.tipo == 3 ? anomalie_ : errori_) += 1;
        if (a != nullptr) a->OnMsg(m);
    }
    // The verdict comes from the library's result and not from the counters, so a file with
    // warnings alone is still valid.
    stato_ = esito == 0 ? STATO_VALIDO : STATO_NON_VALIDO;
    return true;
}

}  // namespace kal::xml
