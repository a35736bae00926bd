#pragma once
// "Dettaglio contributi azienda": how the employer contribution that a contribution exemption of
// the worker's month works on is made up, from the figures the monthly computation stored in the
// worker's pay-data record and in its companion record: the total contribution less the
// employee's share, the solidarity funds, the additional contributions, INAIL (for the kinds that
// count it), the compensatory measures and the maternity top-up, and, by the kind of exemption,
// the share of it the exemption takes. Shown only: nothing is written.

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;

namespace kal::toolbox {
class AISRecord;
}
namespace kal::ui {
class KalDisplay;
}

namespace kal::desk::editor {

struct GuidaHtml;

class frmEsonero190_Dettaglio : public QDialog {
  public:
    explicit frmEsonero190_Dettaglio(QWidget* genitore = nullptr);
    ~frmEsonero190_Dettaglio() override;

    // The worker's pay-data record and its companion record (may be absent).
    void Record(toolbox::AISRecord* record) { record_ = record; }
    void RecordTelR2(toolbox::AISRecord* record) { recordTelR2_ = record; }
    void CodiceAzienda(int32_t codice) { codiceAzienda_ = codice; }
    void HtmlHelp(GuidaHtml* guida) { guida_ = guida; }

    // Lays the rows out by the kind of exemption, computes the subtotal and the share, binds the
    // amounts.
    void Form_Load();

    // Row n (1 to 12, as the window lists them): its caption, its amount and its sign.
    QLabel* Didascalia(int riga) const {
        return righe_.at(static_cast<std::size_t>(riga - 1)).didascalia;
    }
    ui::KalDisplay* Importo(int riga) const {
        return righe_.at(static_cast<std::size_t>(riga - 1)).importo;
    }
    QLabel* Segno(int riga) const { return righe_.at(static_cast<std::size_t>(riga - 1)).segno; }
    bool RigaVisibile(int riga) const;
    const toolbox::AISRecord& RecordLocale() const { return *locale_; }
    QPushButton* cmdOK() const { return cmdOK_; }

  protected:
    void done(int esito) override;
    // F1: the help of the focused control.
    void keyReleaseEvent(QKeyEvent* evento) override;

  private:
    struct Riga {
        QLabel* didascalia = nullptr;
        ui::KalDisplay* importo = nullptr;
        QLabel* segno = nullptr;
        QFrame* cornice = nullptr;
    };
    void sbImpostaDettaglio();
    void sbCollegaControlli(bool collega);

    toolbox::AISRecord* record_ = nullptr;
    toolbox::AISRecord* recordTelR2_ = nullptr;
    int32_t codiceAzienda_ = 0;
    GuidaHtml* guida_ = nullptr;
    std::unique_ptr<toolbox::AISRecord> locale_;
    std::vector<Riga> righe_;
    QFrame* fraContribInail_ = nullptr;
    QFrame* fraEsoBiennale_ = nullptr;
    QFrame* fraTotale_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

}  // namespace kal::desk::editor
