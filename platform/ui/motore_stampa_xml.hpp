#pragma once
// MotoreStampaXml: prints an XML file as it stands. The engine walks the file's elements in
// document order and adds one section for each, one line under the other, indented by its depth:
// an element holding text prints its name, the separator and the text; an element holding other
// elements prints its name alone, in bold, as the heading of what follows. Its owner decides,
// section by section, through the events, what stays out and which font a section gets, and can
// set parts apart (a blank line, a rule) with the separation step. The pages go to the output of
// the report engine (motore_stampa.hpp): a preview, a printer or a PDF file.

#include <cstdint>
#include <string>

#include "platform/ui/motore_stampa.hpp"

namespace kal::ui {

// The name of the section of a text that the engine adds by itself (the print title).
inline constexpr const char* TAG_SPECIALE_TESTO_AGGIUNTO = "TAG_SPECIALE_TESTO_AGGIUNTO";

// Numbers of the engine's errors.
enum ErroreStampaXml {
    ErroreStampaFile = 1,      // the file cannot be read or is not well formed
    ErroreStampaConsegna = 2,  // the pages did not reach their output
};

// The font of a section. The page keeps its size and boldness (a weight of 700 or more is bold).
struct CarattereSezione {
    std::string Nome = "Arial";
    int Dimensione = 9;
    bool Grassetto = false;
    int Peso = 400;
    int SetCaratteri = 0;
};

class SezioneStampaXml {
  public:
    SezioneStampaXml(std::string nome, std::string testo, int livello)
        : nome_(std::move(nome)), testo_(std::move(testo)), livello_(livello) {}
    // The element's name, or TAG_SPECIALE_TESTO_AGGIUNTO.
    const std::string& NomeElemento() const { return nome_; }
    // The element's own text (empty for an element holding only elements).
    const std::string& Testo() const { return testo_; }
    // The depth: the root is 0.
    int Livello() const { return livello_; }
    CarattereSezione& Carattere() { return carattere_; }
    const CarattereSezione& Carattere() const { return carattere_; }

  private:
    std::string nome_;
    std::string testo_;
    int livello_;
    CarattereSezione carattere_;
};

// The owner's events, on the caller's thread while Stampa runs.
class EventiStampaXml {
  public:
    virtual ~EventiStampaXml() = default;
    // A section is about to be added; Cancel true keeps it out (the elements inside it still
    // come).
    virtual void BeforeAggiungiSezione(SezioneStampaXml& oXPF, bool& Cancel) {}
    virtual void AfterAggiungiSezione(SezioneStampaXml& oXPF) {}
    // A page was begun (numbered from 1).
    virtual void OnAggiuntaPagina(const DocumentoStampa& report, const DefinizionePagina& area,
                                  int numeroPagina) {}
    virtual void OnError(int CodErr, const std::string& ErrMsg) {}
};

class MotoreStampaXml {
  public:
    void Eventi(EventiStampaXml* eventi) { eventi_ = eventi; }
    // The window a preview belongs to.
    void FinestraProprietaria(uint32_t finestra) { finestra_ = finestra; }
    uint32_t FinestraProprietaria() const { return finestra_; }
    void TitoloStampa(std::string titolo) { titolo_ = std::move(titolo); }
    const std::string& TitoloStampa() const { return titolo_; }
    // Whether the print title opens the print, as a section of its own.
    void StampaTitolo(bool stampa) { stampaTitolo_ = stampa; }
    bool StampaTitolo() const { return stampaTitolo_; }
    // What stands between an element's name and its text.
    void Separatore(std::string separatore) { separatore_ = std::move(separatore); }
    const std::string& Separatore() const { return separatore_; }

    // Prints the file. `stampante` names the printer (STAMPANTE_PDF for a PDF file); empty, a
    // preview. On return it holds the PDF file written, when one was. True when the pages reached
    // their output; otherwise OnError has been given the reason.
    bool Stampa(const std::string& percorso, std::string& stampante);

    // Sets what was printed so far apart from what follows: a blank line, a rule under it, or
    // both. Nothing at the top of a page. True when something was added.
    bool Separazione(bool rigaVuota, bool linea);

    // The document of the last print.
    const DocumentoStampa& Documento() const { return documento_; }

  private:
    void aggiungiSezione(SezioneStampaXml& sezione);
    void riserva(int altezza);
    void errore(int codice, const std::string& messaggio);

    EventiStampaXml* eventi_ = nullptr;
    uint32_t finestra_ = 0;
    std::string titolo_;
    bool stampaTitolo_ = false;
    std::string separatore_ = ":";
    DocumentoStampa documento_;
    int y_ = 0;  // where the next line goes, in twips from the page's top
};

}  // namespace kal::ui
