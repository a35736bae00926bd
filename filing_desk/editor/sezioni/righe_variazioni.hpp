#pragma once
// The row dialogs of the worker's pay variations and additional information (tele_rv):
// - "Variabili retributive incluse" (kind "A"): an amount of taxable pay, and for most causes of
//   contribution, that belongs to an earlier year and month, with its cause and the worker's
//   classification in that period;
// - "Variabili retributive escluse" (kind "M"): the holidays and reduced-hours leave taken after
//   the term, declared but kept out of the company reconciliation;
// - "Informazioni aggiuntive" (kind "K"): an additional-information cause with its identifier,
//   month, base and amount, and for the exemption causes the exemption figures of the month.
// Each dialog checks the row and writes it itself on "Conferma"; "Annulla" puts it back.

#include <memory>
#include <string>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "platform/core/decimale.hpp"

class QGroupBox;
class QLabel;
class QPushButton;

namespace kal::ui {
class KalCombo;
class KalDisplay;
class VistaStatica;
}  // namespace kal::ui

namespace kal::desk::editor {

// The month items of the period combos ("1 - Gennaio;1|" ... "12 - Dicembre;12|").
extern const char* const VOCI_MESI;

class frmVariazioneRetributiva : public DialogoRiga {
  public:
    frmVariazioneRetributiva();
    ~frmVariazioneRetributiva() override;

    // The causes AUMIMP, DIMIMP, AIMPFI and DIMPFI carry no contribution: its input is then
    // disabled and the field emptied; every other cause, and none, asks for it.
    void sbAbilitaContributo();
    // The eighteen causes of an included pay variation (only for the field TRVVRCAUS).
    static void sbCaricaVistaCausale(const std::string& campo, ui::VistaStatica& lista);
    ui::KalCombo* KalCombo() const { return mese_; }
    void RecordMTele(toolbox::AISRecord* record) { recordMTele_ = record; }
    // The company whose INPS positions the list of "Matricola INPS" offers.
    void CodiceAzienda(int32_t codice) { codiceAzienda_ = codice; }
    // The dialog works alike on a new row and on a change: every input stays open.
    void ImVar(int32_t) override {}

  protected:
    void sbPrimaDelCollegamento() override { sbAbilitaContributo(); }
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    void sbLookup(int indice, const QString& azione);
    ui::KalCombo* mese_ = nullptr;
    toolbox::AISRecord* recordMTele_ = nullptr;
    int32_t codiceAzienda_ = 0;
};

class frmVariazioneRetributiva2 : public DialogoRiga {
  public:
    frmVariazioneRetributiva2();
    ~frmVariazioneRetributiva2() override;

    // The two causes of an excluded pay variation, "FERIE " and "ROL   " (field TRVVRCAUS).
    static void sbCaricaVistaCausali(const std::string& campo, ui::VistaStatica& lista);
    ui::KalCombo* KalCombo() const { return mese_; }
    void RecordMTele(toolbox::AISRecord* record) { recordMTele_ = record; }
    void ImVar(int32_t) override {}

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    ui::KalCombo* mese_ = nullptr;
    toolbox::AISRecord* recordMTele_ = nullptr;
};

class frmInsModInfoAgg : public DialogoRiga {
  public:
    frmInsModInfoAgg();
    ~frmInsModInfoAgg() override;

    // The worker-month's pay-data records: the month's own record (read only), the second one
    // (handed to the detail window) and the worker's record (kept).
    void RecordTeleR(toolbox::AISRecord* record) { recordTeleR_ = record; }
    void RecordTelR2(toolbox::AISRecord* record) { recordTelR2_ = record; }
    void RecordMTele(toolbox::AISRecord* record) { recordMTele_ = record; }
    void CodiceAzienda(int32_t codice) { codiceAzienda_ = codice; }
    // 0 a new row, 1 a change: the exemption figures are shown only for a change. The cause
    // stays open in a change too.
    void ImVar(int32_t modo) override { modo_ = modo; }

    // Prepares the window for the row it was given (exemption frame, captions, enabling,
    // description).
    void Form_Load() override;
    // The cause's fields open only once a cause is given; the amount still due only for NC23
    // and NE23.
    void sbAbilitaCampiInfo();
    void sbAggiornaDescrizioneCausale();
    bool fnStessoMeseDenuncia() const;
    bool fnCausaleConEsonero() const;
    static std::string fnSuffissoMese(int mese);
    bool fnMostraEsoneri();

    ui::KalCombo* KalCombo() const { return mese_; }
    QLabel* lblDescCausale() const { return descrizione_; }
    QGroupBox* fraEsoIncVari() const { return esoneri_; }
    QGroupBox* fraProgressivi() const { return progressivi_; }
    QPushButton* cmdDettaglio() const { return dettaglio_; }
    QLabel* Label(int indice) const;
    ui::KalDisplay* KalDisplay(int indice) const;
    toolbox::AISRecord* RecordEsoneri() const { return esonero_.get(); }

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    void sbCaricaImportiEsonero();
    void sbImpostaEtichetteEsonero();
    std::string causale() const;

    ui::KalCombo* mese_ = nullptr;
    QLabel* descrizione_ = nullptr;
    QGroupBox* esoneri_ = nullptr;
    QGroupBox* progressivi_ = nullptr;
    QPushButton* dettaglio_ = nullptr;
    std::vector<std::pair<int, QLabel*>> etichette_;
    std::vector<std::pair<int, ui::KalDisplay*>> display_;
    std::unique_ptr<toolbox::AISRecord> esonero_;
    toolbox::AISRecord* recordTeleR_ = nullptr;
    toolbox::AISRecord* recordTelR2_ = nullptr;
    toolbox::AISRecord* recordMTele_ = nullptr;
    int32_t codiceAzienda_ = 0;
    int32_t modo_ = 0;
};

}  // namespace kal::desk::editor
