#pragma once
// cStampaTele: prints a UniEmens file through the XML print engine, with a progress window whose
// status line follows the sections. The root gives no section of its own; positions, worker
// declarations and companies are set apart from what precedes them, a company also from what
// follows it, and the print title gets its own font. A job of the desk creates the object, sets
// its properties (the options record gives the file's path, AGGFILE, and its name, AGGNOMEFILE)
// and calls StampaTelematico.
//
// Beside it, the filter that gives the print its file: a copy of a UniEmens file holding only one
// company's declarations of one year and only the chosen workers.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/ui/motore_stampa_xml.hpp"

namespace kal::toolbox {
class AISRecord;
class PdsDescrittore;
}  // namespace kal::toolbox
namespace kal::shell {
class ClsClientApplication;
}
namespace kal::ui {
class WizardProcedura;
}

namespace kal::desk {

inline constexpr const char* TESTO_ERRORE_STAMPA_TELE =
    "Errore durante la stampa del file telematico: ";
inline constexpr const char* AVVISO_NESSUNA_AZIENDA =
    "Il file selezionato non contiene dati per l'azienda selezionata";
inline constexpr const char* AVVISO_NESSUN_ANNO =
    "Il file selezionato non contiene dati per l'anno selezionato";
inline constexpr const char* AVVISO_NESSUN_LAVORATORE =
    "Il file selezionato non contiene dati per i lavoratori selezionati";

class cStampaTele : private ui::EventiStampaXml {
  public:
    cStampaTele() = default;
    cStampaTele(const cStampaTele&) = delete;
    cStampaTele& operator=(const cStampaTele&) = delete;

    void Pds(toolbox::PdsDescrittore* pds) { pds_ = pds; }
    toolbox::PdsDescrittore* Pds() const { return pds_; }
    void RecOpzioni(toolbox::AISRecord* opzioni) { opzioni_ = opzioni; }
    toolbox::AISRecord* RecOpzioni() const { return opzioni_; }
    void ClsChildApp(shell::ClsClientApplication* contesto) { contesto_ = contesto; }
    shell::ClsClientApplication* ClsChildApp() const { return contesto_; }
    void Wizard(ui::WizardProcedura* wizard) { wizard_ = wizard; }
    ui::WizardProcedura* Wizard() const { return wizard_; }

    // Prints the file of AGGFILE; always 0. A failure outside the engine is told in one message.
    int32_t StampaTelematico();

    // The last print's pages and the number of pages the engine reported.
    const ui::DocumentoStampa& Documento() const { return documento_; }
    int32_t Pagine() const { return pagine_; }

  private:
    void BeforeAggiungiSezione(ui::SezioneStampaXml& oXPF, bool& Cancel) override;
    void AfterAggiungiSezione(ui::SezioneStampaXml& oXPF) override;
    void OnAggiuntaPagina(const ui::DocumentoStampa&, const ui::DefinizionePagina&, int) override {
        ++pagine_;
    }
    void OnError(int CodErr, const std::string& ErrMsg) override;
    void sbAggiornaEtichettaProgresso(const std::string& elemento);

    toolbox::PdsDescrittore* pds_ = nullptr;
    toolbox::AISRecord* opzioni_ = nullptr;
    shell::ClsClientApplication* contesto_ = nullptr;
    ui::WizardProcedura* wizard_ = nullptr;
    ui::MotoreStampaXml* m_oXMLPrint = nullptr;  // held only while a print runs
    ui::DocumentoStampa documento_;
    int32_t pagine_ = 0;
    uint32_t finestraStato_ = 0;
};

// The tax codes of the workers chosen in the wizard for the company: each worker of the wizard's
// worker list, by the tax code of his card in the declaration area (a worker without a card is
// told once and left out).
std::set<std::string> fnLavoratoriSelezionati(const ui::WizardProcedura& wizard,
                                              const shell::ClsClientApplication& contesto,
                                              int32_t codiceAzienda);

// Prunes a company's element to the chosen workers: in every position that declares workers the
// declarations of other workers go, and a position left without any goes with them; a position
// that declared none stays as it is. True when a worker is left anywhere.
bool fnFiltraLavoratoriAzienda(pugi::xml_node azienda, const std::set<std::string>& selezionati);

// Writes into `copia` the copy of `file` that the print shows: its sender and every company
// element of the company's tax code (`codiceFiscaleAzienda`, compared without the blanks around
// it) whose month falls in `anno`, pruned to the chosen workers. False, after its notice or
// message, when there is nothing to print or the file cannot be read or written.
bool sbFiltraFileAzienda(const std::string& file, const std::string& copia,
                         const std::string& codiceFiscaleAzienda, int32_t anno,
                         const std::set<std::string>& selezionati);

// The text without the blanks at either end.
std::string fnTestoSenzaBlanchi(std::string_view testo);

// The company's tax code, by its record of the labour company register and its record of the
// unified register; empty when the company is not in the labour register.
std::string fnCodiceFiscaleAziendaLavoro(int32_t codiceAzienda);

}  // namespace kal::desk
