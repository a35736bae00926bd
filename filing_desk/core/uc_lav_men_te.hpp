#pragma once
// ucLavMenTe: the options page of the monthly declaration job, step 4 of its wizard. Its controls
// are bound by field name to the options record of "lavmente": the run letter TMPSESS ("C"
// computation, "V" view, "T" UniEmens file), the kind, year and months, the INPS position, the
// sender-table element and the options of the file. The page lays itself out for each run letter
// and number of companies, offers the F5 lists of the coded options, and on leaving the step
// validates the record, rebuilds the list of valid companies and, before a computation, has the
// engine check the substitute tax on severance pay.
//
// The same page serves the UniEmens-CIG job, which sets the mode word "UniemensCig".

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/pagina_wizard.hpp"

class QFrame;

namespace kal::ui {
class KalCheck;
class KalCombo;
class KalDisplay;
class KalInput;
class KalLabel;
class KalLavOpzioni;
class VistaTabella;
class WizardProcedura;
}  // namespace kal::ui

namespace kal::desk {

namespace editor {
struct GuidaHtml;
}

class GestoreOpzioniWizard;

inline constexpr const char* MODO_UNIEMENS_CIG = "UniemensCig";

class ucLavMenTe : public ui::PaginaWizard {
  public:
    // The engine's check of the substitute tax on severance pay: a copy of the first 512 bytes
    // of the options record (the engine writes into it), the number of companies and the path of
    // their list; 0 lets the run go on.
    using ControlloSostitutivaTFR = int32_t (*)(char* parametri, int32_t numeroDitte,
                                                const char* pathLista);

    explicit ucLavMenTe(QWidget* genitore = nullptr);
    ~ucLavMenTe() override;

    // Members the host sets before Load.
    void Record(toolbox::AISRecord* record) override;
    using PaginaWizard::Record;
    // The accounting year: the first non-zero value is kept.
    void Anno(int32_t anno);
    int32_t Anno() const { return anno_; }
    // The name of the list of valid companies in the wizard work folder.
    void VariantComodo1(const std::string& nomeListaValida) { nomeListaValida_ = nomeListaValida; }
    // "UniemensCig" sets the mode word; any other value clears it.
    void VariantComodo2(const std::string& modo);
    // The wizard that shows the page (not owned; it outlives the page).
    void ObjectComodo1(ui::WizardProcedura* wizard) { wizard_ = wizard; }
    // The wizard's saved option sets, whose events the page handles: a set applied lays the page
    // out again, a set to save must pass the page's validation. Not owned; it outlives the page.
    void GestoreOpzioni(GestoreOpzioniWizard* gestore);
    // The engine's check, when the engine offers it; without it the check is not made.
    void ImpostaControlloSostitutivaTFR(ControlloSostitutivaTFR controllo) {
        sostitutiva_ = controllo;
    }
    // The job's help object, which F1 on the page's controls shows (not owned).
    void HtmlHelp(editor::GuidaHtml* guida) { guida_ = guida; }
    editor::GuidaHtml* HtmlHelp() const { return guida_; }

    void Load() override;
    void OnStep() override;
    bool Validate() override;

    // Lays the page out for the run letter; `forzata` when a stored option set was applied.
    void sbImpostaMaschera(bool forzata);

    // The controls, by their index in the page's control arrays.
    ui::KalInput& Input(int indice) const { return *input_.at(static_cast<std::size_t>(indice)); }
    ui::KalCombo& Combo(int indice) const { return *combo_.at(static_cast<std::size_t>(indice)); }
    ui::KalLabel& Label(int indice) const { return *label_.at(static_cast<std::size_t>(indice)); }
    ui::KalCheck& Check(int indice) const { return *check_.at(static_cast<std::size_t>(indice)); }
    ui::KalLavOpzioni& Opzioni() const { return *opzioni_; }
    ui::KalDisplay& DisplayMese() const { return *displayMese_; }
    ui::KalDisplay& DisplayAlMese() const { return *displayAlMese_; }
    // The caption of the wizard's forward button and whether further steps follow this page.
    const std::string& TestoAvanti() const { return testoAvanti_; }
    bool PassiSuccessivi() const { return passiSuccessivi_; }

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    void costruisci();
    void sbAgganciaControlli(bool aggancia);
    void sbValoriIniziali();
    void sbCaricaTipiDenuncia(int anno);
    void sbImpostaMatricola();
    void sbAbilitaAlMese();
    void sbAbilitaTipoDichiarazione();
    void sbAbilitaTabellaMittente();
    void sbAbilitaIncludiCollaboratori();
    void sbModalitaUniemensCig();
    void sbListaSuMatricola();
    void sbListaSuMese();
    void sbAggiornaNomiMesi();
    void cambioAnno();
    void azioneInput(int indice, const QString& tasto);
    void listaCodici(int indice, const char* nomeLista);
    void listaMesi();
    void listaPosizioni();
    void listaMittenti();
    void mostraLista(ui::VistaTabella& vista, const std::string& nomeVista,
                     const std::string& percorso, std::string& chiave, int indice,
                     void (*scelta)(const std::string&, toolbox::AISRecord&));
    void pulsanteAvanti(const std::string& testo, bool passiSuccessivi);
    bool leggiMittenteDitta();

    std::string testo(const char* campo) const;
    long intero(const char* campo) const;
    void imposta(const char* campo, const std::string& valore);
    void impostaIntero(const char* campo, long valore);
    bool unaDitta() const { return NumeroDitte() == 1; }
    bool modoCig() const { return modo_ == MODO_UNIEMENS_CIG; }

    int32_t anno_ = 0;
    int32_t ultimaDitta_ = 0;
    std::string nomeListaValida_;
    std::string modo_;
    ui::WizardProcedura* wizard_ = nullptr;
    GestoreOpzioniWizard* gestore_ = nullptr;
    ControlloSostitutivaTFR sostitutiva_ = nullptr;
    editor::GuidaHtml* guida_ = nullptr;
    std::string testoAvanti_;
    bool passiSuccessivi_ = false;

    QFrame* frameParam_ = nullptr;
    ui::KalLavOpzioni* opzioni_ = nullptr;
    std::array<ui::KalInput*, 8> input_{};
    std::array<ui::KalCombo*, 6> combo_{};
    std::array<ui::KalLabel*, 10> label_{};
    std::array<ui::KalCheck*, 3> check_{};
    ui::KalDisplay* displayMese_ = nullptr;
    ui::KalDisplay* displayAlMese_ = nullptr;
    std::unique_ptr<ui::VistaTabella> vistaMittenti_;
};

}  // namespace kal::desk
