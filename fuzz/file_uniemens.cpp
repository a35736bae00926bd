// A saved UniEmens file as the file run reads it back: the finishing that removes the empty pay
// data and lays the file out again, then the check against INPS's schema. Any bytes give a
// parse or a schema error with its place, never a crash; a file that does not parse is left as
// it was; a file in which nothing is removed stays byte for byte; a finished file parses.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/lavoro_b.hpp"
#include "platform/xml/documento_xml.hpp"
#include "platform/xml/rifinitura_file.hpp"
#include "platform/xml/validazione_schema.hpp"

namespace {

std::string schema;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The schema the repository keeps, found from the source tree (the test's environment names
    // it; the fuzz build runs from the tree itself).
    const char* origine = std::getenv("KAL_ORIGINE_SORGENTI");
    schema = std::string(origine != nullptr ? origine : ".") + "/schemas/uniemens/UniEMENSind.xsd";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const auto percorso = (kal::fuzz::cartellaLavoro("file_uniemens") / "uniemens.xml").string();
    kal::fuzz::scriviFile(percorso, dati, dimensione);
    const std::string originale(reinterpret_cast<const char*>(dati), dimensione);

    const kal::xml::EsitoRifinitura esito = kal::xml::RifinisciFileSalvato(percorso);
    const std::string dopo = kal::fuzz::leggiFile(percorso);
    if (!esito.caricato) {
        if (esito.errore.empty() || esito.linea < 1 || esito.colonna < 1) std::abort();
        if (dopo != originale) std::abort();
    } else if (esito.rimossi == 0) {
        if (dopo != originale) std::abort();
    } else {
        if (!esito.salvato) std::abort();
        pugi::xml_document doc;
        kal::xml::ErroreCaricamento errore;
        if (!kal::xml::CaricaFileXml(percorso, doc, errore)) std::abort();
    }

    // The check against the schema is of a file that parses (the schema is compiled anew for
    // each file, which is slow).
    if (!esito.caricato) return 0;
    const kal::xml::EsitoValidazione valida = kal::xml::ValidaFileConSchema(percorso, schema);
    if (!valida.schemaCaricato) std::abort();
    if (!valida.valido && valida.errori.empty()) std::abort();
    return 0;
}
