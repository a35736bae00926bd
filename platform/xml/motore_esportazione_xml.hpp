#pragma once
// The XML export engine (`MotoreEsportazioneXml`): builds one document from an export map. Each
// exported section becomes an element under the latest element of its parent section, placed
// among its siblings in the map's order; a section that maps a field takes its text from the
// engine's working record of that layout number (`RecordMappa`).
//
//   MotoreEsportazioneXml m;
//   m.ImpostaAscoltatore(&handler);
//   bool ok = false;
//   m.CaricaMappa(datiRoot + "/lav/base/uniemens.xml", ok);
//   std::string out;                                   // empty: the engine chooses the file
//   if (ok && m.ApriDocumento(out)) {
//       if (m.StatoDocumento() == MotoreEsportazioneXml::StatoNuovo)
//           m.EsportaSezione("DatiMittente", 5, ok);
//       ...
//       m.SalvaDocumento();
//   }
//
// Modes of EsportaSezione: 5 writes the element with its whole subtree; 0 writes the element alone
// (its text when it maps a field); 1 writes the element and its leaves (the child sections that
// hold no elements of their own, with their attributes), and the caller exports the containers
// below it. A leaf written by its parent's mode 1 and then exported again by name below the same
// element is replaced by that export, not repeated. A section of the
// subtree is written only when the listener does not cancel it; a leaf (a section without child
// elements) whose text is empty after the listener is not written (INPS wants no empty elements;
// the listener gives "0" where one is required). Containers are written even when nothing ends
// up below them; their text, if any, is ignored.
//
// No call throws; failures answer false and raise OnError.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/toolbox/ais_record.hpp"
#include "platform/xml/ascoltatore_esportazione.hpp"
#include "platform/xml/mappa_esportazione.hpp"

namespace kal::xml {

class MotoreEsportazioneXml {
  public:
    static constexpr int StatoChiuso = 0;
    // A document just opened, nothing exported yet: the caller writes the sender's header.
    static constexpr int StatoNuovo = 5;
    static constexpr int StatoInCorso = 6;

    MotoreEsportazioneXml();
    ~MotoreEsportazioneXml();
    MotoreEsportazioneXml(const MotoreEsportazioneXml&) = delete;
    MotoreEsportazioneXml& operator=(const MotoreEsportazioneXml&) = delete;

    // The listener of the events (not owned; null: no events).
    void ImpostaAscoltatore(AscoltatoreEsportazione* ascoltatore) { ascoltatore_ = ascoltatore; }
    // The caller's progress window handle; kept for the caller's handlers.
    void ImpostaFinestraProgresso(std::uint32_t handle) { finestraProgresso_ = handle; }
    std::uint32_t FinestraProgresso() const { return finestraProgresso_; }

    // Loads the map file; `caricata` true when loaded.
    void CaricaMappa(const std::string& percorso, bool& caricata);
    MappaEsportazione& Mappa() { return mappa_; }

    // Opens a new output document. An empty `percorso` makes the engine create a file of its own
    // with a unique name in the temporary folder and answer its path there. True when open; a map
    // must be loaded first.
    bool ApriDocumento(std::string& percorso);
    int StatoDocumento() const;
    bool DocumentoAperto() const { return aperto_; }
    const std::string& PercorsoDocumento() const { return percorso_; }

    // The working record of catalogue layout n, created empty on first use; null for a layout the
    // catalogue does not know.
    // Asked for at every section: the records of the low layout numbers made already are found
    // by position without a call.
    toolbox::AISRecord* RecordMappa(int numeroLayout) {
        if (numeroLayout > 0 && static_cast<std::size_t>(numeroLayout) < recordPerPosizione_.size())
            if (toolbox::AISRecord* r = recordPerPosizione_[static_cast<std::size_t>(numeroLayout)])
                return r;
        return recordMappaDaCreare(numeroLayout);
    }

    // Exports the first section of that name whose parent section holds an element (the most
    // recently written parent when several do). `esito` true when written, false when cancelled
    // by the listener or failed (failures also raise OnError).
    void EsportaSezione(std::string_view nome, int modo, bool& esito);
    // The same under the element `nodo` (a null node: as EsportaSezione). `nodo` becomes the
    // latest element of the parent section.
    void EsportaSezioneInNodo(std::string_view nome, pugi::xml_node nodo, int modo, bool& esito);

    // The nodes of the document being built that the XPath selects (relative to the document);
    // an empty set for a bad expression or no document. Values from data go in `variabili` and
    // are named in the expression as $name, never pasted into it. The nodes hold until the next
    // AccodaParziale, AnnullaDocumento or ChiudiDocumento.
    pugi::xpath_node_set SelezionaNodi(std::string_view xpath) const;
    pugi::xpath_node_set SelezionaNodi(std::string_view xpath,
                                       const std::map<std::string, std::string>& variabili) const;

    // True when no field mapped by the section or any section below it holds a value.
    bool SezioneVuota(const SezioneEsportazione& sezione);
    // True when the section maps a non-empty value; with `sottoSezioni`, also when any section
    // below it does.
    bool SezioneValorizzata(const SezioneEsportazione& sezione, bool sottoSezioni);

    // Writes the root's children exported since the last call to the partial file `percorso`
    // (a document of its own under the root element) and moves them to the output; `esito` true
    // when written. The moved elements are no longer in the document being built.
    void AccodaParziale(const std::string& percorso, bool& esito);

    // Discards the output: nothing is saved, the file the engine created is removed, the document
    // is closed.
    void AnnullaDocumento();
    // Writes the output file (root named as the map's root section is named now), then raises
    // OnAfterSave with its path. True when saved; the document stays open.
    bool SalvaDocumento();
    void ChiudiDocumento();

    // The document being built (the elements not yet moved to the output).
    const pugi::xml_document& Documento() const { return documento_; }

  private:
    struct Stato;
    // What is written below a section besides the element itself.
    enum class Estensione { Elemento, Foglie, Albero };
    bool esporta(SezioneEsportazione& sezione, pugi::xml_node padre, int modo);
    bool esportaAlbero(SezioneEsportazione& sezione, pugi::xml_node padre, Estensione estensione);
    void togliSeVuoto(SezioneEsportazione& sezione, pugi::xml_node padre);
    toolbox::AISRecord* recordMappaDaCreare(int numeroLayout);
    pugi::xml_node inserisci(SezioneEsportazione& sezione, pugi::xml_node padre);
    pugi::xml_node padreDi(const SezioneEsportazione& sezione) const;
    SezioneEsportazione* scegliSezione(std::string_view nome) const;
    const toolbox::RecordField* campoMappato(const SezioneEsportazione& sezione);
    bool valoreCampo(const SezioneEsportazione& sezione, std::string& valore, bool& vuoto);
    void errore(int codice, const std::string& testo);

    AscoltatoreEsportazione* ascoltatore_ = nullptr;
    std::uint32_t finestraProgresso_ = 0;
    MappaEsportazione mappa_;
    std::map<int, std::unique_ptr<toolbox::AISRecord>> record_;
    // The same records of the layouts below LayoutPerPosizione, by number (null: not made yet).
    static constexpr int LayoutPerPosizione = 256;
    std::vector<toolbox::AISRecord*> recordPerPosizione_;
    pugi::xml_document documento_;
    std::unique_ptr<Stato> stato_;
    std::string percorso_;
    bool percorsoProprio_ = false;
    bool aperto_ = false;
};

}  // namespace kal::xml
