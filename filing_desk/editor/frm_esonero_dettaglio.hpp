#pragma once
// The exemption detail of one contribution-exemption code of the company declaration of a month:
// how the company's contribution for the code breaks down (total, employees' share, funds,
// compensatory measures, other incentives, full and net company contribution), the exemption used,
// the residual and the exemption used to date, with the residual (the used exemption for the
// gender-parity codes) open to the consultant's correction. Four forms of one dialog, one per
// family of codes. The dialog edits only the credit row it is handed, in memory: "Annulla" puts
// the row back as it came, "Conferma" tells through `Changed` whether it was modified, and the
// opener writes it.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace kal::toolbox {
class AISRecord;
class PdsDescrittore;
}  // namespace kal::toolbox
namespace kal::shell {
class ClsClientApplication;
}
namespace kal::ui {
class KalDisplay;
class KalInput;
class KalLabel;
}  // namespace kal::ui
namespace kal::core {
class Dec;
}

namespace kal::desk::editor {

struct GuidaHtml;

// How the exemption and relief detail dialogs are shown modal: the dialog's own loop, or what a
// test installs.
void impostaEsecuzioneDialoghiEsoneri(std::function<void(QDialog&)> esegui);
void eseguiDialogoEsoneri(QDialog& dialogo);

// The two subtotals a detail dialog shows and never stores: `DSP_SUBTOT1` (the company's full
// contribution) and `DSP_SUBTOT2` (the net contribution), 7-byte amounts, cleared.
std::unique_ptr<toolbox::AISRecord> fnRecordSubtotali();

// The families of codes, each with its own rows and its own caption rules.
enum class FamigliaEsonero { DL104, DL016, DL104_88, L238 };

class DialogoEsonero : public QDialog {
  public:
    explicit DialogoEsonero(FamigliaEsonero famiglia, QWidget* genitore = nullptr);
    ~DialogoEsonero() override;

    // What the opener sets before showing the dialog.
    void CodiceDM(const std::string& codice) { codiceDM_ = codice; }
    const std::string& CodiceDM() const { return codiceDM_; }
    void Record(toolbox::AISRecord* atele) { atele_ = atele; }
    void RecordMTele(toolbox::AISRecord* mtele) { mtele_ = mtele; }
    // The code's credit row; a copy of its bytes is kept for "Annulla".
    void RecordTeleDA(toolbox::AISRecord* riga);
    void ChildApp(shell::ClsClientApplication* contesto) { contesto_ = contesto; }
    shell::ClsClientApplication* ChildApp() const { return contesto_; }
    void Pds(const toolbox::PdsDescrittore* pds) { pds_ = pds; }
    const toolbox::PdsDescrittore* Pds() const { return pds_; }
    void CodiceAzienda(int32_t codice) { codiceAzienda_ = codice; }
    void HtmlHelp(GuidaHtml* guida) { guida_ = guida; }
    // True once "Conferma" closed the dialog on a modified row; readable after the closing.
    bool Changed() const { return changed_; }

    // The opening: subtotals, caption, labels and buttons by code and period, the controls bound.
    // Done when the dialog is first shown; showing it again prepares nothing anew.
    void Prepara();

    // The buttons.
    void Conferma();
    void Annulla();
    void sbApriAltriIncentivi();
    void sbApriDettaglioQuadratura();

    // The controls, by their index in their control array.
    ui::KalLabel* Etichetta(int indice) const;
    ui::KalDisplay* Display(int indice) const;
    ui::KalInput* Input(int indice) const;
    QToolButton* PulsanteDettaglio() const { return cmdDettaglio_; }
    QPushButton* PulsanteAltriIncentivi() const { return cmdDettaglioIncentivi_; }
    QPushButton* PulsanteConferma() const { return cmdOK_; }
    QPushButton* PulsanteAnnulla() const { return cmdAnnulla_; }
    // The dialog's height and a control's top, in twips.
    int AltezzaTwips() const { return altezza_; }
    int AltoTwips(const QWidget* controllo) const;
    // A subtotal (1 or 2) as computed at the opening.
    core::Dec Subtotale(int quale) const;

  protected:
    void showEvent(QShowEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

  private:
    struct Geometria {
        int sinistra = 0;
        int alto = 0;
        int larghezza = 0;
        int altezza = 0;
    };
    void posiziona(QWidget* w, Geometria g);
    void spostaAlto(QWidget* w, int alto);
    void costruisciRighe();
    void sbImpostaDettaglio();
    void sbImpostaDettaglioDL104(int anno, int mese);
    void sbImpostaDettaglioDL016(int anno, int mese);
    void sbImpostaDettaglioL238();
    void sbDisponiRigheEsonero();
    void sbMostraBottoneDettaglio(bool mostra);
    void sbCalcolaSubtotali();
    void sbCollegaControlli(bool collega);
    core::Dec importo(const char* campo) const;

    FamigliaEsonero famiglia_;
    std::string codiceDM_;
    toolbox::AISRecord* atele_ = nullptr;
    toolbox::AISRecord* mtele_ = nullptr;
    toolbox::AISRecord* riga_ = nullptr;
    shell::ClsClientApplication* contesto_ = nullptr;
    const toolbox::PdsDescrittore* pds_ = nullptr;
    GuidaHtml* guida_ = nullptr;
    int32_t codiceAzienda_ = 0;
    std::string copia_;
    bool changed_ = false;
    bool preparato_ = false;
    bool collegato_ = false;
    bool chiusoDallaFinestra_ = false;
    std::unique_ptr<toolbox::AISRecord> subtotali_;

    QFrame* cornice_ = nullptr;
    std::map<int, ui::KalLabel*> etichette_;
    std::map<int, ui::KalDisplay*> display_;
    std::map<int, ui::KalInput*> input_;
    std::unordered_map<const QWidget*, Geometria> geometrie_;
    QToolButton* cmdDettaglio_ = nullptr;
    QPushButton* cmdDettaglioIncentivi_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdAnnulla_ = nullptr;
    int altezza_ = 0;
    int altezzaCornice_ = 0;
};

// The four members, one per family: art. 3 DL 104/2020 and the codes sharing its rows (L903,
// L904, L551, L553, L906); art. 16 DL 137/2020 with the INAIL row (L548, L556, L572); art. 88
// DL 104/2020 over two years (L233_L234, L235_L236); gender parity (L238, L239).
class frmEsoneroDL104_Dettaglio : public DialogoEsonero {
  public:
    explicit frmEsoneroDL104_Dettaglio(QWidget* genitore = nullptr)
        : DialogoEsonero(FamigliaEsonero::DL104, genitore) {}
};
class frmEsoneroDL016_Dettaglio : public DialogoEsonero {
  public:
    explicit frmEsoneroDL016_Dettaglio(QWidget* genitore = nullptr)
        : DialogoEsonero(FamigliaEsonero::DL016, genitore) {}
};
class frmEsoneroDL104_88_Dettaglio : public DialogoEsonero {
  public:
    explicit frmEsoneroDL104_88_Dettaglio(QWidget* genitore = nullptr)
        : DialogoEsonero(FamigliaEsonero::DL104_88, genitore) {}
};
class frmEsoneroL238_Dettaglio : public DialogoEsonero {
  public:
    explicit frmEsoneroL238_Dettaglio(QWidget* genitore = nullptr)
        : DialogoEsonero(FamigliaEsonero::L238, genitore) {}
};

// The member that serves a menu key: "L548", "L556", "L572" the INAIL form; "L233_L234" and
// "L235_L236" the two-year form; "L238" and "L239" the gender-parity form; any other key the
// art. 3 form.
std::unique_ptr<DialogoEsonero> fnCreaDialogoEsonero(const std::string& chiave,
                                                     QWidget* genitore = nullptr);

}  // namespace kal::desk::editor
