#pragma once
// "Assegnazione data inizio congedo": writes one identifier (the start date of a maternity leave
// taken before the expected birth, in the place of the tax code) into the first event of chosen
// days of the worker's daily calendar, only where that event is "MA1". The days are a run from a
// start to an end day, or any days ticked on a month calendar that shows the attendance sheet's
// holidays in red and greys the days that cannot be chosen. Nothing but the calendar record
// changes, and only on "OK".

#include <QDialog>
#include <array>
#include <memory>
#include <string>

class QGroupBox;
class QLabel;
class QRadioButton;

namespace kal::toolbox {
class AISRecord;
}
namespace kal::ui {
class KalDisplay;
class KalInput;
class KalSpread;
}  // namespace kal::ui

namespace kal::desk::editor {

struct IntervalloGiorni {
    int16_t primo = 0;
    int16_t ultimo = 0;
};

class frmAssegIdentEv : public QDialog {
  public:
    explicit frmAssegIdentEv(QWidget* genitore = nullptr);
    ~frmAssegIdentEv() override;

    // What the section gives before showing the window.
    void RecCalGio(toolbox::AISRecord* record) { calendario_ = record; }
    void GGInizio(int16_t giorno) { inizio_ = giorno; }
    void GGFine(int16_t giorno) { fine_ = giorno; }
    void Mese(int16_t mese) { mese_ = mese; }
    void Anno(int16_t anno) { anno_ = anno; }
    void CodAzi(int16_t azienda) { azienda_ = azienda; }
    void CodFiscDip(std::string cf) { codiceFiscale_ = std::move(cf); }
    // Confirmed and assigned.
    bool Ok() const { return ok_; }

    // Builds the record, binds the controls, draws and colours the month and proposes the
    // whole month as the run of days.
    void Form_Load();
    // The ticked days as runs of consecutive days; true when a day is ticked.
    bool fnRaccogliGiorniSelezionati();
    // The checks of the mode in use; true when there are faults (shown, focus on the first).
    bool fnDatiNonValidi();
    void sbAssegnaIdentificativo();
    void cmdOK_Click();

    const std::array<IntervalloGiorni, 42>& Intervalli() const { return intervalli_; }
    toolbox::AISRecord& RecordAssegnazione() const { return *record_; }
    QRadioButton* OptTipo(int indice) const { return indice == 2 ? nonConsecutivi_ : consecutivi_; }
    ui::KalSpread* spreadCalendario() const { return griglia_; }
    ui::KalInput* KalInput(int indice) const;
    QGroupBox* frameRipartizioneAssegnazione() const { return frameConsecutivi_; }
    QGroupBox* frameAssegnEventiNonCons() const { return frameCalendario_; }
    int16_t CodDipPaghe() const { return dipendente_; }

  protected:
    void reject() override;

  private:
    void sbDefinisciRecord();
    void sbCollegaControlli(bool collega);
    void sbPulisciCalendario();
    void sbDisegnaCalendario(int16_t mese, int16_t anno);
    void sbEvidenziaPresenze();
    void sbCambiaModo();

    std::unique_ptr<toolbox::AISRecord> record_;
    toolbox::AISRecord* calendario_ = nullptr;
    int16_t inizio_ = 1, fine_ = 31, mese_ = 1, anno_ = 2000, azienda_ = 0, dipendente_ = 0;
    std::string codiceFiscale_;
    bool ok_ = false;
    std::array<IntervalloGiorni, 42> intervalli_{};
    QRadioButton* consecutivi_ = nullptr;
    QRadioButton* nonConsecutivi_ = nullptr;
    QLabel* testa_ = nullptr;
    QGroupBox* frameConsecutivi_ = nullptr;
    QGroupBox* frameCalendario_ = nullptr;
    ui::KalSpread* griglia_ = nullptr;
    std::array<ui::KalInput*, 3> input_{};
    std::array<ui::KalDisplay*, 4> display_{};
};

}  // namespace kal::desk::editor
