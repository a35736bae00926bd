#pragma once
// MotoreStampa: the report engine of the print jobs. It opens a format (formato_stampa.hpp),
// holds the records of its record files, places areas one under the other on pages of the
// format's usable height and hands the finished document to the output: a preview window, a
// printer or a PDF file. Every run also keeps a transcript of what it did (document start, pages,
// areas placed with their texts, areas refused), which tests compare.
//
// An area that does not fit above the page bottom less the reserve is refused, unless the page is
// still empty: there it is always placed, clipped to the page with a diagnostic, so that a caller
// that begins new pages until an area fits always ends.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/formato_stampa.hpp"

namespace kal::ui {

// One thing drawn on a page, in twips from the page's top left corner.
struct ElementoPagina {
    TipoVoce tipo = TipoVoce::Testo;  // Testo or Linea
    int x = 0, y = 0, larghezza = 0, altezza = 0;
    StileTesto stile;
    std::string testo;  // UTF-8
};
struct PaginaDocumento {
    std::vector<ElementoPagina> elementi;
};
struct DocumentoStampa {
    DefinizionePagina pagina;
    std::vector<PaginaDocumento> pagine;
};

// Output kinds, as the printer dialog and the print module number them.
enum TipoUscitaStampa : int { USCITA_ANTEPRIMA = 0, USCITA_STAMPANTE = 1 };

// The printer name that writes a PDF file into the output folder instead of a printer.
inline constexpr const char* STAMPANTE_PDF = "File PDF";

// Where a finished document goes.
struct DestinazioneStampa {
    int tipoUscita = USCITA_STAMPANTE;
    std::string stampante;
    int copie = 1;
    uint32_t finestra = 0;       // the parent window of a preview
    std::string cartellaUscita;  // where PDF files are written
    std::string nomeDocumento;   // the format's name, for the PDF file's name
};

// Hands a finished document to its output; the default one (uscita_stampa.hpp) draws it with Qt.
// Tests install one that keeps the document.
class ConsegnaStampa {
  public:
    virtual ~ConsegnaStampa() = default;
    // True when the document reached its output; `file` receives the path of a PDF written.
    virtual bool consegna(const DocumentoStampa& documento, const DestinazioneStampa& destinazione,
                          std::string& file) = 0;
    // True when the printer can be used.
    virtual bool stampanteDisponibile(std::string_view stampante) = 0;
};
// Installs the process-wide output; null puts the Qt one back. The caller keeps ownership.
void impostaConsegnaStampa(ConsegnaStampa* consegna);
ConsegnaStampa& consegnaStampa();

// The owner's events (the print job's).
class EventiStampa {
  public:
    virtual ~EventiStampa() = default;
    // Before an area is placed; Cancel true refuses it, as an area without room.
    virtual void BeforeStampaArea(const std::string& NomeArea, bool& Cancel) {}
    // Before a page begins (numbered from 1).
    virtual void WillNewPage(int PageNumber) {}
    // The text of a job field ("@NAME" in the format) of an area; `Testo` arrives with the
    // value of the record field the format names for it, or empty.
    virtual void WillPrintField(const std::string& NomeArea, const std::string& NomeCampo,
                                std::string& Testo) {}
    // Whether the field's secondary mask is used; asked only for fields that have one.
    virtual void UseSecondaryMaskField(const VoceArea& objField, bool& Use) {}
};

// An area of the open format with its run-time state.
class AreaStampa {
  public:
    explicit AreaStampa(const DefinizioneArea& definizione)
        : def_(&definizione), altezza_(definizione.altezza) {}
    const std::string& Nome() const { return def_->nome; }
    int Tipo() const { return def_->tipo; }
    int Altezza() const { return altezza_; }
    void Altezza(int twips) { altezza_ = twips < 0 ? 0 : twips; }
    bool Stampata() const { return stampata_; }
    void Stampata(bool valore) { stampata_ = valore; }
    // The record file whose every record the area shows once (empty: no such rule), and the
    // record of it the area last showed.
    const std::string& UnaVoltaPerRecord() const { return def_->unaVoltaPerRecord; }
    int64_t RecordMostrato() const { return recordMostrato_; }
    void RecordMostrato(int64_t numero) { recordMostrato_ = numero; }
    // The area's texts, fields and rules.
    const std::vector<VoceArea>& Campi() const { return def_->voci; }

  private:
    const DefinizioneArea* def_;
    int altezza_;
    bool stampata_ = false;
    int64_t recordMostrato_ = -1;
};

// A record file of the open format: the record whose buffer the callbacks set.
class FileRecordStampa {
  public:
    explicit FileRecordStampa(const DefinizioneRecord& definizione)
        : def_(&definizione), buffer_(static_cast<std::size_t>(definizione.lunghezza), '\0') {}
    const std::string& Nome() const { return def_->nome; }
    const std::string& Buffer() const { return buffer_; }
    // Takes the bytes given, cut or padded with zero bytes to the record's length.
    void ImpostaBuffer(std::string_view dati);
    void Svuota();
    // How many records were set so far: each ImpostaBuffer or Svuota is a new one.
    int64_t NumeroRecord() const { return numeroRecord_; }

  private:
    const DefinizioneRecord* def_;
    std::string buffer_;
    int64_t numeroRecord_ = 0;
};

class MotoreStampa {
  public:
    MotoreStampa();
    ~MotoreStampa();
    MotoreStampa(const MotoreStampa&) = delete;
    MotoreStampa& operator=(const MotoreStampa&) = delete;

    void Eventi(EventiStampa* eventi) { eventi_ = eventi; }
    // The folder where PDF files are written.
    void CartellaUscita(std::string cartella) {
        destinazione_.cartellaUscita = std::move(cartella);
    }

    // Selects the printer by its device name (driver and port are not needed here); false when
    // the output cannot use it.
    bool ImpostaStampante(std::string_view dispositivo, std::string_view driver,
                          std::string_view porta);
    // Opens a format (a path with "\" or "/"; letter case of the file name ignored); false when it
    // cannot be read, with the reason in UltimoErrore.
    bool ApriFormato(const std::string& percorso);
    // Starts the document; a second start before anything was placed takes the new output kind,
    // copies and window.
    bool IniziaStampa(int tipoUscita, int copie, uint32_t finestra);

    // The areas of the format in its order, and one by name (null when absent).
    std::vector<AreaStampa>& Aree() { return aree_; }
    AreaStampa* Area(std::string_view nome);
    FileRecordStampa* FileRecord(std::string_view nome);
    // The section file of the open format; empty without a format.
    const std::string& FileSezioni() const;

    // Places the area under the previous one: true when placed (or already shown for the current
    // record of its once-per-record file), false when it does not fit above the page bottom less
    // `riserva` or BeforeStampaArea cancelled it.
    bool StampaArea(std::string_view nome, int riserva, int tipo);
    // Begins a new page; nothing when the current page is still empty.
    void Avanza();
    // The page's usable height, the height used on it and its number (0 before the first area).
    int AltezzaUtile() const;
    int AltezzaUsata() const { return usata_; }
    int NumeroPagina() const { return static_cast<int>(documento_.pagine.size()); }

    // Ends the document and hands it to its output; true when it got there (a document without
    // pages goes nowhere and is true).
    bool FineStampa();
    // Ends (when started) and closes the format.
    void ChiudiReport();

    bool Aperto() const { return formato_ != nullptr; }
    bool Iniziato() const { return iniziato_; }
    const DestinazioneStampa& Destinazione() const { return destinazione_; }
    // The PDF file the last document was written to; empty when none.
    const std::string& FileScritto() const { return fileScritto_; }
    const std::string& UltimoErrore() const { return errore_; }
    // What the engine did since the format was opened, one line per event.
    const std::vector<std::string>& Trascrizione() const { return trascrizione_; }

  private:
    void nuovaPagina();
    void chiudiPagina();
    void disponi(const AreaStampa& area, int top, int altezza);
    std::string testoVoce(const AreaStampa& area, const VoceArea& voce);

    EventiStampa* eventi_ = nullptr;
    std::unique_ptr<FormatoStampa> formato_;
    std::vector<AreaStampa> aree_;
    std::vector<FileRecordStampa> record_;
    DestinazioneStampa destinazione_;
    DocumentoStampa documento_;
    bool iniziato_ = false;
    bool paginaAperta_ = false;
    int usata_ = 0;
    std::string fileScritto_;
    std::string errore_;
    std::vector<std::string> trascrizione_;
};

}  // namespace kal::ui
