#pragma once
// ucLavEbna: the options page of the EBNA declaration job, step 4 of its wizard. Its controls are
// bound by field name to the job's options record ("lavmente"): the year TMPANNO, the one month
// TMPMESE (TMPALMES always follows it: the bilateral body's file is monthly), the INPS position
// TMPINPS (one company only) and the sender-table element TMPRINAI. On leaving the step it checks
// the fields, then keeps the selected companies that paid the EBNA contribution of the month in
// the list of valid companies and tells each company it drops. F1 shows the help topic of the
// control that has the focus.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/pagina_wizard.hpp"

class QFrame;
class QEvent;

namespace kal::ui {
class KalCombo;
class KalDisplay;
class KalInput;
class KalLabel;
class LogValidazione;
}  // namespace kal::ui

namespace kal::desk {

namespace editor {
struct GuidaHtml;
}

inline constexpr const char* NOME_PAGINA_LAV_EBNA = "ucLavEbna";

// The company check of the EBNA page: the first `numeroDitte` companies of the selection list
// `pathSelezione` (up to the first entry that holds no company) that paid the EBNA contribution
// of the year and month go, in the selection's order, into the list `pathValide`; every other one
// is told in `log` (when given). A valid list that cannot be written examines no company. The
// number of companies kept.
int32_t fnControllaVersamentiEbna(const std::string& pathSelezione, const std::string& pathValide,
                                  int32_t numeroDitte, int32_t anno, int32_t mese,
                                  ui::LogValidazione* log);

class ucLavEbna : public ui::PaginaWizard {
  public:
    // Indices of the page's control arrays.
    enum : int { IN_ANNO = 0, IN_MESE = 1, IN_AL_MESE = 2, IN_MATRICOLA = 3, IN_MITTENTE = 4 };
    enum : int { CB_MESE = 1, CB_AL_MESE = 2 };

    explicit ucLavEbna(QWidget* genitore = nullptr);
    ~ucLavEbna() override;

    // Members the host sets.
    void Record(toolbox::AISRecord* record) override;
    using PaginaWizard::Record;
    // The company the wizard has as current: the last month follows the month again.
    void CodiceAzienda(int codice) override;
    using PaginaWizard::CodiceAzienda;
    // The default year: the first non-zero value is kept.
    void Anno(int32_t anno) {
        if (anno_ == 0) anno_ = anno;
    }
    int32_t Anno() const { return anno_; }
    // The name of the list of valid companies in the wizard work folder.
    void VariantComodo1(const std::string& nomeListaValida) { nomeListaValida_ = nomeListaValida; }
    // The caption of the month list ("<descriptor title> UNIEMENS").
    void TitoloListaMesi(const std::string& titolo) { titoloListaMesi_ = titolo; }
    // The job's help object; null: F1 shows nothing.
    void HtmlHelp(editor::GuidaHtml* guida) { guida_ = guida; }
    editor::GuidaHtml* HtmlHelp() const { return guida_; }

    void Load() override;
    void OnStep() override;
    bool Validate() override;

    // The controls, for the host's focus and the tests.
    ui::KalInput* Input(int indice) const { return input_[static_cast<std::size_t>(indice)]; }
    ui::KalCombo* Combo(int indice) const { return combo_[static_cast<std::size_t>(indice)]; }
    ui::KalLabel* Label(int indice) const { return label_[static_cast<std::size_t>(indice)]; }
    ui::KalDisplay* DisplayMese() const { return displayMese_; }

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    void costruisci();
    void sbAgganciaControlli(bool aggancia);
    void sbImpostaMaschera();
    bool sbMittenteDitta();
    void sbMeseUnico();
    void sbAggiornaNomiMesi();
    void azioneInput(int indice, const QString& tasto);
    void listaMesi();
    void listaPosizioni();
    void listaMittenti();
    long intero(const char* campo) const;
    std::string testo(const char* campo) const;
    void impostaIntero(const char* campo, long valore);
    void imposta(const char* campo, const std::string& valore);
    bool unaDitta() const { return NumeroDitte() == 1; }

    QFrame* frameParam_ = nullptr;
    std::array<ui::KalInput*, 5> input_{};
    std::array<ui::KalCombo*, 3> combo_{};  // 1 month, 2 last month
    std::array<ui::KalLabel*, 5> label_{};
    ui::KalDisplay* displayMese_ = nullptr;
    ui::KalDisplay* displayAlMese_ = nullptr;
    int32_t anno_ = 0;
    int32_t ultimaDitta_ = 0;
    std::string nomeListaValida_;
    std::string titoloListaMesi_;
    editor::GuidaHtml* guida_ = nullptr;
};

}  // namespace kal::desk
