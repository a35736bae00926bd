#pragma once
// "Dati retributivi": one pay row of an agricultural worker's month (an exdmag row): tariff zone,
// municipality, contract, pay code, part time and its assisted periods, the relief code and the
// South/youth hiring incentive, with the figurative events of the row listed beneath it and kept
// in dmag_evf as they are entered. What is enabled follows the worker's kind of labour, the
// part-time code and the relief code as they stood when the row was opened or the part-time code
// last changed; "Conferma" runs fifteen checks, the events' among them.

#include <memory>
#include <string>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"

class QLabel;
class QPushButton;

namespace kal::toolbox {
class AISArchivio;
class PdsDescrittore;
}  // namespace kal::toolbox
namespace kal::ui {
class KalCheck;
class KalDisplay;
}  // namespace kal::ui

namespace kal::desk::editor {

class frmInsModDatRetExDmag : public DialogoRiga {
  public:
    frmInsModDatRetExDmag();
    ~frmInsModDatRetExDmag() override;

    // The worker's declaration of the month: its kind of labour ("1" OTD, "2" OTI).
    void RecordDenuncia(const toolbox::AISRecord* record) { recordDenuncia_ = record; }
    const toolbox::AISRecord* RecordDenuncia() const { return recordDenuncia_; }
    void Pds(const toolbox::PdsDescrittore* pds) { pds_ = pds; }
    void ImVar(int32_t modo) override { imVar_ = modo; }
    int32_t ImVar() const { return imVar_; }
    // Enter moves to the next input.
    void RetAsTab(bool si) { retAsTab_ = si; }
    bool RetAsTab() const { return retAsTab_; }

    // Opens the company's dmag_evf for the event list, sets the row's enabling and description.
    void Form_Load() override;
    void Form_Unload();

    // True when the value is NOT in the table behind the field: the agricultural contract codes
    // for DMAGR_TIPCONTRC, the municipalities for DMAGR_CODCOM (a table that cannot be read
    // refuses the value after its message); false for any other field.
    static bool fnControllaValoreConVista(const std::string& campo, const std::string& percorso,
                                          const std::string& valore);
    // The next progressive of an event of the row: the last one + 1 (gaps are not filled), 1 for
    // the first, 0 when dmag_evf does not open.
    int32_t fnCercaUltimoRigo() const;

    // The enabling of the row (label of the theoretical pay, the assisted part time, the South
    // incentive, the attendance button) and the pay code's description.
    void sbAggiornaAbilitazioni();
    void sbAbilitaCampiPTA();
    void sbAbilitaIncentivoSud();
    void sbAggiornaDescrizione();
    // The figurative events: new, change, delete of the selected one, and their check.
    void sbNuovaRigaBrowse();
    void sbModificaRigaBrowse();
    void sbEliminaRigaBrowse();
    bool fnValidaEventiFigurativi(ui::LogValidazione& log) const;
    // The payroll's attendance of the worker's month (also Ctrl+F9).
    void cmdGestPresenze_Click();
    // The form's keys: true when the key was used.
    bool KeyDown(int codiceTasto);
    bool KeyUp(int codiceTasto, Qt::KeyboardModifiers modificatori);

    ElencoDettaglio& Eventi() const { return *eventi_; }
    QPushButton* cmdGestPresenze() const { return presenze_; }
    QLabel* lblDescrizioneRetribuzione() const { return descrizioneRetribuzione_; }
    QLabel* lblEsonero50() const { return esonero50_; }
    QLabel* EtichettaRetribuzioneTeorica() const;
    ui::KalCheck* KalCheck(int indice) const;
    void Annulla() override;

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;
    void sbAbilitaCampi() override { sbAggiornaAbilitazioni(); }
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;

  private:
    void sbInizializzaBrowse();
    void eseguiEvento(DialogoRiga& dialogo) const;
    void listaCodici(int indice);
    void sbAggiornaIstat();
    // The key of the row's events, field of the event and value of the row.
    std::vector<std::pair<std::string, std::string>> chiaveEventi() const;

    const toolbox::AISRecord* recordDenuncia_ = nullptr;
    const toolbox::PdsDescrittore* pds_ = nullptr;
    std::unique_ptr<toolbox::AISArchivio> dmagEvf_;
    std::unique_ptr<toolbox::AISRecord> rigaEvento_;
    std::unique_ptr<ElencoDettaglio> eventi_;
    std::vector<ui::KalCheck*> check_;
    ui::KalDisplay* istat_ = nullptr;
    QLabel* descrizioneRetribuzione_ = nullptr;
    QLabel* esonero50_ = nullptr;
    QPushButton* presenze_ = nullptr;
    int32_t imVar_ = 0;
    bool retAsTab_ = false;
};

}  // namespace kal::desk::editor
