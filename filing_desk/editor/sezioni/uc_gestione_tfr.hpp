#pragma once
// ucGestioneTFR: the worker's severance pay of the month, on his special-data record (tele_p) and
// in rows of tele_s under it. The first tab says where the severance pay goes: the kind and date
// of the worker's choice, his enrolment in compulsory and complementary pension schemes, the
// complementary-pension form with its quota, the treasury-fund choice. The second holds the
// month's amounts on four inner tabs: the treasury fund's payments and contributions (with the
// five rows of earlier contributions, filled from the top, and the current amount, the total of
// the worker's reconciliation lines of mapping 126), the financed QuIR with its list of paid-out
// months (rows "Q"), the Fondinps amounts, and the compensatory measures to pay and to recover
// (rows "F" and "G", each change posted to the worker's reconciliation). Saving checks the codes
// against their lists and the contribution rows (an amount needs a DM10 contribution type of
// mapping 125), warns when the contribution recovery changed (it stands in the company
// declaration too), and on a clean check posts the rows' contribution types to the worker's
// reconciliation: one post per type with the sum of its rows, and a zero post for a type that
// left the rows since the last post.

#include <memory>
#include <string>
#include <vector>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/sezione_elenco.hpp"

class QFrame;
class QTabWidget;

namespace kal::ui {
class KalCombo;
class KalSpread;
class VistaStatica;
}  // namespace kal::ui

namespace kal::desk::editor {

// The DM10 mapping of the contribution types of the severance-pay rows.
inline constexpr int32_t MAPPATURA_TIPI_CONTRIBUTO_TFR = 125;

// "QuIR finanziato liquidato": the month, year and amount of a financed QuIR paid out (a tele_s
// row "Q"); the year and the month are required.
class frmInsModQuIRFinLiq : public DialogoRiga {
  public:
    frmInsModQuIRFinLiq();

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;
};

// "Recupero TFR aziende credito": the year, month and the two calculation bases a credit company
// recovers for a month of 2012 (a tele_s row "R"); the year and the month are required.
class frmInsModRecTFRAziCred : public DialogoRiga {
  public:
    frmInsModRecTFRAziCred();
    ui::KalCombo* KalCombo(int indice) const { return indice == 0 ? mese_ : nullptr; }

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    ui::KalCombo* mese_ = nullptr;
};

// Whether the complementary-pension form of the code is in the register of the forms
// ("/usr/lav/base/covip", record type "A"). Without the register the forms cannot be checked: the
// desk says so once and lets every form pass, so that a register not yet installed does not
// refuse every worker.
bool fnEsisteFormaPensionistica(long codice);

class ucGestioneTFR : public BrowseSection {
  public:
    // The lists by their place in the section.
    static constexpr int ELENCO_MISURE_DEBITO = 0;
    static constexpr int ELENCO_MISURE_CREDITO = 1;
    static constexpr int ELENCO_QUIR_FINANZIATO = 2;
    static constexpr int ELENCO_RECUPERO_TFR = 3;
    // The inner tabs of "Mese TFR".
    static constexpr int SCHEDA_MESE_QUIR = 1;
    static constexpr int SCHEDA_MISURE_COMPENSATIVE = 3;
    static constexpr int RIGHE_CONTRIBUTO = 5;  // the contribution rows of the severance pay

    ucGestioneTFR();
    ~ucGestioneTFR() override;

    void Show() override;
    void IUCGest_Refresh() override;
    void IUCGest_TerminaUSC() override;
    void IUCGest_sbAttachDetachCtls(bool bAttach) override;
    // True when a compensatory-measure list holds a row.
    bool AltriCampiCompilati(toolbox::AISRecord& record) override;

    // The code list of an input ("TPTFRTIPSCE", "TPTFRISCPREVOBB", "TPTFRISCPREVCOM",
    // "TPTFRTIPQUO"): its title, the header line and its codes; empty for any other field.
    static void sbCaricaVistaCodiciTFR(const std::string& campo, ui::VistaStatica& lista);

    ui::KalSpread* Griglia() const { return griglia_; }
    QTabWidget* SchedeMese() const { return schedeMese_; }
    // A row's date and type are open only with its amount, a row's amount only when the row
    // above has one.
    void sbAbilitaRigheContribuzione();

    // "Elimina" ticked opens the cancelled choice's four inputs; not ticked empties and closes
    // them.
    void sbAbilitaSezioneElimina();

  protected:
    bool fnControlliSezione(cValidate& cVal) override;
    void sbAbilitaCampiSezione() override {
        sbAbilitaRigheContribuzione();
        sbAbilitaSezioneElimina();
    }
    // Alt, Shift and Ctrl with F8 and F7: the financed QuIR list and the two compensatory-measure
    // lists, each while its inner tab is shown; Ctrl+F1 the current amount's detail.
    bool tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) override;
    // Level 1: the month's inner tab.
    void selezionaPagina(int livello, int32_t pagina) override;

  private:
    // The record as it stood at the last show, refresh or clean check, and the stored bytes of
    // the contribution recovery at the last show or refresh.
    void sbSalvaStato();
    void sbPostaContributi();
    // The contribution types typed into the grid, in upper case.
    void sbMaiuscoloTipi();
    std::string fnTesto(const std::string& etichetta, const std::string& difetto) const;
    // The F5 list of "Forma": the forms of the register, each with its kind.
    void sbListaForme();

    std::unique_ptr<toolbox::AISRecord> copia_;
    std::string recuperoSalvato_;
    ui::KalSpread* griglia_ = nullptr;
    QTabWidget* schedeMese_ = nullptr;
    std::vector<QFrame*> fraMese_;
};

}  // namespace kal::desk::editor
