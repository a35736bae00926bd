#pragma once
// "Dettaglio decontribuzione SUD": for one worker and month, how the South decontribution is made
// up: the taxable base and rates, the total contribution, the deductions down to the company's
// full contribution, the other incentives down to the net contribution, and the relief itself
// (30% of the net). Read-only: every amount but the two subtotals comes from the worker's records.

#include <QDialog>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace kal::toolbox {
class AISRecord;
class PdsDescrittore;
}  // namespace kal::toolbox
namespace kal::shell {
class ClsClientApplication;
}
namespace kal::ui {
class KalDisplay;
}
namespace kal::core {
class Dec;
}

namespace kal::desk::editor {

struct GuidaHtml;

class frmDecontribSud_Dettaglio : public QDialog {
  public:
    explicit frmDecontribSud_Dettaglio(QWidget* genitore = nullptr);
    ~frmDecontribSud_Dettaglio() override;

    // What the caller sets, in this order, before showing it: the worker's pay-data record, his
    // declaration record of the month, his further record with the relief's amounts.
    void Record(toolbox::AISRecord* teleR) { teleR_ = teleR; }
    void RecordMTele(toolbox::AISRecord* mtele) { mtele_ = mtele; }
    void RecordTelR2(toolbox::AISRecord* teleR2) { teleR2_ = teleR2; }
    void ChildApp(shell::ClsClientApplication* contesto) { contesto_ = contesto; }
    shell::ClsClientApplication* ChildApp() const { return contesto_; }
    void Pds(const toolbox::PdsDescrittore* pds) { pds_ = pds; }
    const toolbox::PdsDescrittore* Pds() const { return pds_; }
    void CodiceAzienda(int32_t codice) { codiceAzienda_ = codice; }
    void HtmlHelp(GuidaHtml* guida) { guida_ = guida; }

    // The loading: subtotals, caption, the controls bound, the thirteenth-month column kept only
    // for December 2020. Done when first shown.
    void Prepara();
    void sbApriAltriIncentivi();

    // The display of a field, the subtotals, the column of thirteenth-month accruals.
    ui::KalDisplay* Display(const std::string& campo) const;
    core::Dec Subtotale(int quale) const;
    bool ColonnaRateiVisibile() const;
    QPushButton* PulsanteAltriIncentivi() const { return cmdDettaglioIncentivi_; }

  protected:
    void showEvent(QShowEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void done(int esito) override;

  private:
    void sbCalcolaSubtotali();
    void sbCollegaControlli(bool collega);
    void sbNascondiColonnaRatei();

    toolbox::AISRecord* teleR_ = nullptr;
    toolbox::AISRecord* mtele_ = nullptr;
    toolbox::AISRecord* teleR2_ = nullptr;
    shell::ClsClientApplication* contesto_ = nullptr;
    const toolbox::PdsDescrittore* pds_ = nullptr;
    GuidaHtml* guida_ = nullptr;
    int32_t codiceAzienda_ = 0;
    bool preparato_ = false;
    bool collegato_ = false;
    std::unique_ptr<toolbox::AISRecord> subtotali_;
    std::map<std::string, ui::KalDisplay*> display_;
    std::vector<QWidget*> colonnaRatei_;
    QPushButton* cmdDettaglioIncentivi_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

}  // namespace kal::desk::editor
