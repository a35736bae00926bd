// An XML file of the desk (a saved UniEmens file, a validator's answer) loaded as the desk loads
// it: any bytes give the document or one line in the run's log, "Errore caricamento file XML:
// linea L, pos. P - reason", never a crash. A document loaded is laid out by the desk's
// re-indentation as by the export engine's, and laying it out again changes nothing.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "filing_desk/core/carica_xml.hpp"
#include "filing_desk/core/indenta_xml.hpp"
#include "fuzz/lavoro_b.hpp"
#include "platform/ui/scrittore_report.hpp"
#include "platform/xml/documento_xml.hpp"

namespace {

struct ScrittoreTesto : pugi::xml_writer {
    std::string testo;
    void write(const void* dati, size_t n) override {
        testo.append(static_cast<const char*>(dati), n);
    }
};

std::string testoGrezzo(const pugi::xml_document& doc) {
    ScrittoreTesto w;
    doc.save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(w.testo);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The report goes to the work folder of the setting "HOME": this process's own.
    ::setenv("HOME", kal::fuzz::cartellaLavoro("carica_xml").c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const auto percorso = (kal::fuzz::cartellaLavoro("carica_xml") / "file.xml").string();
    kal::fuzz::scriviFile(percorso, dati, dimensione);
    kal::ui::ScrittoreReport log;
    if (log.Apri("fuzz_carica_xml.log") != 0) std::abort();
    const auto documento = kal::desk::fnCaricaFileXML(percorso, &log);
    if (documento != nullptr) {
        if (log.righe() != 0) std::abort();
        pugi::xml_document motore;
        motore.reset(*documento);
        kal::xml::IndentaDocumentoXml(motore);
        kal::desk::sbIndentaDocumentoXML(*documento);
        const std::string impaginato = testoGrezzo(*documento);
        if (impaginato != testoGrezzo(motore)) std::abort();
        if (pugi::xml_node radice = documento->document_element()) {
            kal::desk::sbIndentaNodoXML(radice, 0);
            if (testoGrezzo(*documento) != impaginato) std::abort();
        }
        return 0;
    }
    if (log.righe() != 1) std::abort();
    return 0;
}
