// XML files as the suite loads them to finish or re-lay them out (a saved UniEmens file, a
// document of the desk): any bytes are loaded without a crash; a refusal names a place inside the
// file; a document accepted, laid out and saved reads back, and laying it out again or writing it
// straight from the tree gives the same text.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "fuzz/lavoro_b.hpp"
#include "platform/xml/documento_xml.hpp"

namespace {

struct ScrittoreTesto : pugi::xml_writer {
    std::string testo;
    void write(const void* dati, size_t n) override {
        testo.append(static_cast<const char*>(dati), n);
    }
};

// An element holding both a text and elements: its layout merges into the text when the file is
// read again, so such a document is laid out anew by each save and read.
bool contenutoMisto(pugi::xml_node nodo) {
    bool testo = false, elementi = false;
    for (pugi::xml_node f = nodo.first_child(); f; f = f.next_sibling()) {
        if (f.type() == pugi::node_element) {
            elementi = true;
            if (contenutoMisto(f)) return true;
        } else if (f.type() == pugi::node_cdata) {
            testo = true;
        } else if (f.type() == pugi::node_pcdata) {
            // Blanks with a line break are the layout's; anything else is a text.
            const std::string_view v = f.value();
            testo = testo || v.find_first_not_of(" \t\r\n") != std::string_view::npos ||
                    v.find_first_of("\r\n") == std::string_view::npos;
        }
    }
    return testo && elementi;
}

std::string testoGrezzo(const pugi::xml_document& doc) {
    ScrittoreTesto w;
    doc.save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(w.testo);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const auto& cartella = kal::fuzz::cartellaLavoro("documento_xml");
    const std::string letto = (cartella / "letto.xml").string();
    const std::string salvato = (cartella / "salvato.xml").string();
    kal::fuzz::scriviFile(letto, dati, dimensione);

    pugi::xml_document doc;
    kal::xml::ErroreCaricamento errore;
    if (!kal::xml::CaricaFileXml(letto, doc, errore)) {
        // The place of a refusal lies inside the file.
        if (errore.messaggio.empty() || errore.linea < 1 || errore.colonna < 1) std::abort();
        if (static_cast<std::size_t>(errore.linea) > dimensione + 1) std::abort();
        return 0;
    }
    const bool misto = contenutoMisto(doc);
    const pugi::xml_node radice = doc.document_element();
    if (radice) {
        // Written straight from the tree or laid out in place: the same text.
        std::string diretto;
        kal::xml::AccodaTestoNodoXml(radice, 0, diretto);
        pugi::xml_document copia;
        copia.reset(doc);
        const std::string impaginato = kal::xml::TestoNodoXml(copia.document_element(), 0);
        if (diretto != impaginato) std::abort();
    }
    kal::xml::IndentaDocumentoXml(doc);
    const std::string unaVolta = testoGrezzo(doc);
    kal::xml::IndentaDocumentoXml(doc);
    if (testoGrezzo(doc) != unaVolta) std::abort();

    std::string motivo;
    if (!kal::xml::SalvaDocumentoXml(doc, salvato, motivo)) std::abort();
    pugi::xml_document riletto;
    if (!kal::xml::CaricaFileXml(salvato, riletto, errore)) std::abort();
    if (misto) return 0;
    // The save gives a document without a declaration of its own the one of the engine's files.
    if (doc.first_child().type() != pugi::node_declaration) {
        if (riletto.first_child().type() != pugi::node_declaration) std::abort();
        riletto.remove_child(riletto.first_child());
    }
    kal::xml::IndentaDocumentoXml(riletto);
    if (testoGrezzo(riletto) != unaVolta) std::abort();
    return 0;
}
