// An export map as the export engine uses it: a map the loader accepts is exported whole, each
// mapped field holding a value with the characters XML escapes, and saved. Never a crash or an
// unbounded run; the file saved parses, and its root is the map's root section.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/lavoro_b.hpp"
#include "platform/xml/documento_xml.hpp"
#include "platform/xml/motore_esportazione_xml.hpp"

namespace {

using kal::xml::SezioneEsportazione;

class Ascoltatore : public kal::xml::AscoltatoreEsportazione {
  public:
    void BeforeExportSezione(SezioneEsportazione&, bool&) override {}
    void AfterExportSezione(SezioneEsportazione&) override {}
    void OnAfterSave(const std::string&) override { ++salvati; }
    void OnError(int, const std::string&) override {}
    int salvati = 0;
};

// Every field a section maps, at any occurrence the map allows, given a value.
void valorizza(kal::xml::MotoreEsportazioneXml& motore, SezioneEsportazione& s) {
    if (s.MappaValore()) {
        if (kal::toolbox::AISRecord* r = motore.RecordMappa(s.NumeroRecord())) {
            for (int o = 1; o <= s.NumeroOccorrenze(); ++o) {
                s.ImpostaOccorrenza(o);
                if (kal::toolbox::RecordField* c = r->Campo(s.NomeCampoRisolto())) {
                    if (!c->ImpostaValore("A&<\"'>\x01")) c->ImpostaValore("7");
                }
            }
            s.ImpostaOccorrenza(1);
        }
    }
    for (SezioneEsportazione* f : s.Figli())
        valorizza(motore, *f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const auto& cartella = kal::fuzz::cartellaLavoro("esportazione_mappa");
    const std::string mappa = (cartella / "mappa.xml").string();
    kal::fuzz::scriviFile(mappa, dati, dimensione);

    kal::xml::MotoreEsportazioneXml motore;
    Ascoltatore ascoltatore;
    motore.ImpostaAscoltatore(&ascoltatore);
    bool caricata = false;
    motore.CaricaMappa(mappa, caricata);
    if (!caricata) return 0;
    SezioneEsportazione* radice = motore.Mappa().Radice();
    valorizza(motore, *radice);
    std::string uscita = (cartella / "uscita.xml").string();
    if (!motore.ApriDocumento(uscita)) std::abort();
    bool esito = false;
    motore.EsportaSezione(radice->Nome(), 5, esito);
    if (!motore.SalvaDocumento() || ascoltatore.salvati != 1) std::abort();

    pugi::xml_document doc;
    kal::xml::ErroreCaricamento errore;
    if (!kal::xml::CaricaFileXml(uscita, doc, errore)) std::abort();
    if (radice->NomeElemento() != doc.document_element().name()) std::abort();
    return 0;
}
