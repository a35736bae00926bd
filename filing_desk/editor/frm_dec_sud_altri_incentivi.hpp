#pragma once
// "Dettaglio altri incentivi": the other incentives that come before one contribution relief in
// the month's declaration, each item code with its description and amount, and their total. The
// relief is the South decontribution ("ACAS", the worker's own amounts) or an exemption code (the
// sums over the position's workers who have it). Whether a code comes before a relief is the
// relief's column of the code's DM10 record; between the South decontribution and an exemption
// only the record of "ACAS" decides. The lines come from a work archive of its own that the
// engine fills from the month's reconciliation and that the dialog deletes when it closes.

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/decimale.hpp"

class QTableWidget;
class QPushButton;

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

// The option bit the engine takes to keep only the workers who have the relief (0 for "ACAS" and
// for a code without a column).
int32_t fnBitOpzioneAltriIncentivi(std::string_view codiceDM);

// How one line of the work archive fares in the list of a relief.
enum class EsitoRigaIncentivi {
    Esclusa,      // left out
    SenzaCodice,  // kept as read: its code is in neither DM10 table, its amount is not counted
    Tenuta        // kept, with `importo` counted in the total
};
// `riga` is the work line, `mtele` the caller's worker-month record, `importo` in: the line's
// credit amount, out: the amount to show.
EsitoRigaIncentivi fnGiudicaRigaAltriIncentivi(std::string_view codiceDM, const std::string& riga,
                                               const std::string& mtele, int32_t codiceAzienda,
                                               core::Dec& importo);

class frmDecSudAltriIncentivi : public QDialog {
  public:
    explicit frmDecSudAltriIncentivi(QWidget* genitore = nullptr);
    ~frmDecSudAltriIncentivi() override;

    // What the caller sets, in this order, before `Carica`.
    void Record(toolbox::AISRecord* mtele) { mtele_ = mtele; }
    void ChildApp(shell::ClsClientApplication* contesto) { contesto_ = contesto; }
    shell::ClsClientApplication* ChildApp() const { return contesto_; }
    void Pds(const toolbox::PdsDescrittore* pds) { pds_ = pds; }
    const toolbox::PdsDescrittore* Pds() const { return pds_; }
    void CodiceAzienda(int32_t codice) { codiceAzienda_ = codice; }
    void CodiceDM(const std::string& codice) { codiceDM_ = codice; }
    void HtmlHelp(GuidaHtml* guida) { guida_ = guida; }

    // The work archive built anew for the month and the list loaded from it.
    void Carica();

    // What the list shows: its rows from 0, each row's code column, amount and description; the
    // total of the kept amounts.
    int Righe() const;
    std::string Codice(int riga) const;
    std::string Importo(int riga) const;
    core::Dec Totale() const { return totale_; }
    const std::string& PercorsoLavoro() const { return percorso_; }

  protected:
    void closeEvent(QCloseEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;

  private:
    void sbCreaArchivioAltriIncentivi();
    void sbCaricaListaAltriIncentivi();
    void sbChiudiLavoro();

    toolbox::AISRecord* mtele_ = nullptr;
    shell::ClsClientApplication* contesto_ = nullptr;
    const toolbox::PdsDescrittore* pds_ = nullptr;
    GuidaHtml* guida_ = nullptr;
    int32_t codiceAzienda_ = 0;
    std::string codiceDM_;
    std::string percorso_;
    std::unique_ptr<toolbox::AISArchivio> archivio_;
    std::unique_ptr<toolbox::AISRecord> riga_;
    QTableWidget* lista_ = nullptr;
    ui::KalDisplay* totaleVisto_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    core::Dec totale_;
};

}  // namespace kal::desk::editor
