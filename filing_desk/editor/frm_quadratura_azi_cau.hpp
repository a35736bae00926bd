#pragma once
// The company reconciliation of a month broken down by cause ("Quadratura aziendale - Dettaglio
// per causale"): for every debit and credit cause of the position, split by the workers' five
// grouping codes (worker type, part time, fixed term, contribution type, category), how many
// workers carry it and the amount, with the debit and credit totals. The engine builds the lines
// into a work archive of the work folder that lives while the window is open; nothing is written
// back to the declaration.

#include <QDialog>
#include <memory>
#include <string>

class QToolButton;
class QPushButton;
class QLabel;

namespace kal::toolbox {
class AISArchivio;
class AISRecord;
class PdsDescrittore;
}  // namespace kal::toolbox
namespace kal::shell {
class ClsClientApplication;
}
namespace kal::ui {
class KalDisplay;
}

namespace kal::desk::editor {

struct GuidaHtml;
class KalListView;

// The line's display fields, after the 256 bytes the work archive keeps.
namespace riga_causale_vista {
inline constexpr const char* CODICE = "QAZI2_CODVIS";
inline constexpr const char* DEBITO = "QAZI2_VISDEB";
inline constexpr const char* CREDITO = "QAZI2_VISCRE";
}  // namespace riga_causale_vista

class frmQuadraturaAziCau : public QDialog {
  public:
    explicit frmQuadraturaAziCau(QWidget* genitore = nullptr);
    ~frmQuadraturaAziCau() override;

    void Record(toolbox::AISRecord* record) { atele_ = record; }
    void RecordOpzioni(toolbox::AISRecord* opzioni) { opzioni_ = opzioni; }
    void ChildApp(shell::ClsClientApplication* contesto) { contesto_ = contesto; }
    shell::ClsClientApplication* ChildApp() const { return contesto_; }
    void Pds(const toolbox::PdsDescrittore* pds) { pds_ = pds; }
    const toolbox::PdsDescrittore* Pds() const { return pds_; }
    void CodiceAzienda(int32_t codice) { codiceAzienda_ = codice; }
    void HtmlHelp(GuidaHtml* guida) { guida_ = guida; }

    // The load: the work archive built anew from the month's reconciliation records of the
    // position (employees, then collaborators), listed, the totals, the window sized to its lines.
    void Carica();
    void sbCaricaQuadraturaCausali();
    // The print by link of the reconciliation by cause of the shown company, month and position.
    void sbStampa();

    KalListView* Lista() const { return lista_; }
    QToolButton* PulsanteStampa() const { return stampa_; }
    const std::string& PercorsoLavoro() const { return percorso_; }
    // The debit (0) or credit (1) total as shown.
    std::string Totale(int indice) const;
    // The list rows the window shows without scrolling.
    int RigheVisibili() const { return righeVisibili_; }

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

  private:
    void sbChiudiLavoro();
    void sbDimensiona();

    toolbox::AISRecord* atele_ = nullptr;
    toolbox::AISRecord* opzioni_ = nullptr;
    shell::ClsClientApplication* contesto_ = nullptr;
    const toolbox::PdsDescrittore* pds_ = nullptr;
    GuidaHtml* guida_ = nullptr;
    int32_t codiceAzienda_ = 0;
    std::string percorso_;
    std::unique_ptr<toolbox::AISArchivio> archivio_;
    std::unique_ptr<toolbox::AISRecord> riga_;
    std::unique_ptr<toolbox::AISRecord> totali_;
    KalListView* lista_ = nullptr;
    ui::KalDisplay* totaleDebito_ = nullptr;
    ui::KalDisplay* totaleCredito_ = nullptr;
    QToolButton* stampa_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    int righeVisibili_ = 0;
};

// Shows the reconciliation-by-cause window modal over the company-month record and releases it.
void sbApriQuadraturaAziendaleCausale(int32_t codiceAzienda, shell::ClsClientApplication* contesto,
                                      GuidaHtml* guida, const toolbox::PdsDescrittore* pds,
                                      toolbox::AISRecord* atele, toolbox::AISRecord* opzioni,
                                      QWidget* proprietario = nullptr);

}  // namespace kal::desk::editor
