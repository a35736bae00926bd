#include "platform/xml/validazione_schema.hpp"

#include <libxml/parser.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <memory>

namespace kal::xml {

namespace {

void raccogliErrore(void* dati, xmlErrorPtr e) {
    if (e == nullptr) return;
    auto* errori = static_cast<std::vector<ErroreValidazione>*>(dati);
    std::string messaggio = e->message != nullptr ? e->message : "";
    while (!messaggio.empty() && (messaggio.back() == '\n' || messaggio.back() == ' '))
        messaggio.pop_back();
    errori->push_back({e->line, e->int2, std::move(messaggio)});
}

// Collects libxml2's messages for the time of one validation and forbids every network access
// (schemas and documents are read from local files only); both settings are put back after.
class GuardiaLibxml {
  public:
    explicit GuardiaLibxml(std::vector<ErroreValidazione>* errori)
        : caricatorePrecedente_(xmlGetExternalEntityLoader()) {
        xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
        xmlSetStructuredErrorFunc(errori, raccogliErrore);
    }
    ~GuardiaLibxml() {
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        xmlSetExternalEntityLoader(caricatorePrecedente_);
    }
    GuardiaLibxml(const GuardiaLibxml&) = delete;
    GuardiaLibxml& operator=(const GuardiaLibxml&) = delete;

  private:
    xmlExternalEntityLoader caricatorePrecedente_;
};

template <auto Libera>
struct Liberatore {
    template <typename T>
    void operator()(T* p) const {
        Libera(p);
    }
};

}  // namespace

EsitoValidazione ValidaFileConSchema(const std::string& percorsoFile,
                                     const std::string& percorsoSchema) {
    EsitoValidazione esito;
    GuardiaLibxml guardia(&esito.errori);
    constexpr int opzioni = XML_PARSE_NONET;

    std::unique_ptr<xmlDoc, Liberatore<xmlFreeDoc>> docSchema(
        xmlReadFile(percorsoSchema.c_str(), nullptr, opzioni));
    if (!docSchema) return esito;
    std::unique_ptr<xmlSchemaParserCtxt, Liberatore<xmlSchemaFreeParserCtxt>> parser(
        xmlSchemaNewDocParserCtxt(docSchema.get()));
    if (!parser) return esito;
    std::unique_ptr<xmlSchema, Liberatore<xmlSchemaFree>> schema(xmlSchemaParse(parser.get()));
    if (!schema) return esito;
    esito.schemaCaricato = true;

    // The file is checked as it is read, without building its tree: a declaration of thousands
    // of workers is read once, in a stream.
    std::unique_ptr<xmlSchemaValidCtxt, Liberatore<xmlSchemaFreeValidCtxt>> valida(
        xmlSchemaNewValidCtxt(schema.get()));
    if (!valida) return esito;
    esito.valido = xmlSchemaValidateFile(valida.get(), percorsoFile.c_str(), opzioni) == 0;
    return esito;
}

}  // namespace kal::xml
