#pragma once
// "Quadratura": the reconciliation of the former-ENPALS contributions of a company's month and
// INPS position, one line per worker (surname and name from the company's worker registry, the
// ordinary, additional and solidarity contributions and the pension deductions), the four
// column totals and the print of the same figures. It lists the reconciliation archive that the
// entertainment company section built and keeps; it neither writes nor deletes it.

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/decimale.hpp"

class QToolButton;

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

// The worker of a tax code in the company's registry ("lavdip", year 0): true when found, with
// the record in `scheda`. With `mostraMessaggi` a registry that does not open, an absent worker
// ("Scheda anagrafica lavoratore <...> non presente in archivio.") or a failed read is told.
bool fnLeggiAnagraficaLavoratore(int32_t codiceAzienda, const std::string& codiceFiscale,
                                 std::string& scheda, bool mostraMessaggi);

class frmEnpQuadraturaAzi : public QDialog {
  public:
    explicit frmEnpQuadraturaAzi(QWidget* genitore = nullptr);
    ~frmEnpQuadraturaAzi() override;

    void BrowsePathArc(std::string percorso) { percorso_ = std::move(percorso); }
    void Record(toolbox::AISRecord* record) { atele_ = record; }
    void RecordOpzioni(toolbox::AISRecord* opzioni) { opzioni_ = opzioni; }
    void ChildApp(shell::ClsClientApplication* contesto) { contesto_ = contesto; }
    shell::ClsClientApplication* ChildApp() const { return contesto_; }
    void Pds(const toolbox::PdsDescrittore* pds) { pds_ = pds; }
    const toolbox::PdsDescrittore* Pds() const { return pds_; }
    void CodiceAzienda(int32_t codice) { codiceAzienda_ = codice; }
    void HtmlHelp(GuidaHtml* guida) { guida_ = guida; }

    // The load: the archive opened and listed, the totals summed from empty.
    void Carica();
    // The print by link of the archive shown, for the position of the company record.
    void sbStampaQuadraturaEnpals();

    KalListView* Lista() const { return lista_; }
    QToolButton* PulsanteStampa() const { return stampa_; }
    // The text of total n (0 ordinary, 1 additional, 2 solidarity, 3 pension deductions).
    std::string Totale(int indice) const;

  protected:
    void keyReleaseEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

  private:
    void sbImpostaBrowseQuadratura();
    void sbChiudi();

    std::string percorso_;
    toolbox::AISRecord* atele_ = nullptr;
    toolbox::AISRecord* opzioni_ = nullptr;
    shell::ClsClientApplication* contesto_ = nullptr;
    const toolbox::PdsDescrittore* pds_ = nullptr;
    GuidaHtml* guida_ = nullptr;
    int32_t codiceAzienda_ = 0;
    std::unique_ptr<toolbox::AISArchivio> archivio_;
    std::unique_ptr<toolbox::AISRecord> riga_;
    std::array<core::Dec, 4> totali_{};
    std::array<ui::KalDisplay*, 4> displayTotali_{};
    KalListView* lista_ = nullptr;
    QToolButton* stampa_ = nullptr;
};

}  // namespace kal::desk::editor
