#pragma once
// "CIG autorizzata": one wage-supplement authorisation of the company declaration (a "CC" row of
// tele_da) and, under it, the adjustments the company reports for it in tele_cig: debit items
// ("AD") and further credit items ("AC") beside the authorisation's own credit amount. The
// authorisation is written on "Conferma"; the adjustment rows are written at once, each change
// posted into the company reconciliation through the editor, and stay when the dialog is
// abandoned (the section withdraws those of a new authorisation it does not keep).

#include <memory>
#include <string>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

class QGroupBox;
class QPushButton;

namespace kal::shell {
class ClsClientApplication;
}
namespace kal::toolbox {
class AISArchivio;
class PdsDescrittore;
}  // namespace kal::toolbox
namespace kal::ui {
class KalCombo;
}

namespace kal::desk::editor {

class ElencoDettaglio;
struct GuidaHtml;
class OspiteSezioni;

class frmInsModCongCig : public DialogoRiga {
  public:
    // The two lists of adjustment rows.
    enum Elenco { DEBITO = 0, CREDITO = 1 };

    frmInsModCongCig();
    ~frmInsModCongCig() override;

    // The editor that posts the rows into the reconciliation; the dialog does not own it.
    void FrmMain(OspiteSezioni* editor) { editor_ = editor; }
    void ChildApp(shell::ClsClientApplication* contesto) { contesto_ = contesto; }
    void Pds(const toolbox::PdsDescrittore* pds) { pds_ = pds; }
    void CodiceAzienda(int32_t codice) { codiceAzienda_ = codice; }
    // Accepted and ignored: the dialog knows its fields.
    void MacroCampi(const std::string&) {}
    void ImVar(int32_t modo) override;

    void Form_Load() override;
    void Form_Unload();

    // The next row progressive of a kind ("AD", "AC") under this authorisation: the last one
    // + 1 (numbers freed in the middle are not reused), 1 for the first, 0 when tele_cig does
    // not open.
    int32_t fnCercaUltimoRigo(const std::string& sTipoRec) const;
    // The credit causal of a kind of supplement (1 to 4); empty for any other.
    static std::string fnCausaleDaTipologia(int tipo);
    // The DM10 mapping of the rows of a list for a kind of supplement; 0 for none.
    static int32_t fnCodiceMappaturaRiga(Elenco elenco, int tipo);

    // The enabling of the authorisation's inputs, the causal of the kind, the frames' captions.
    void sbAbilitaCampiAutorizzazione();
    void sbImpostaCausaleTipologia();
    void sbImpostaTitoliRiquadri();
    void sbAbilitaDettaglio();
    // The detail of the additional contribution of the authorisation.
    void sbApriDettaglio();

    ElencoDettaglio& Lista(Elenco elenco) const;
    ui::KalCombo* Tipologia() const { return tipologia_; }
    ui::KalInput* Importo() const { return importo_; }
    QGroupBox* fraDebito() const { return fraDebito_; }
    QGroupBox* fraCredito() const { return fraCredito_; }
    QPushButton* cmdDettaglio() const { return dettaglio_; }

    // The form's keys: true when the key was used.
    bool KeyUp(int codiceTasto, Qt::KeyboardModifiers modificatori);
    bool KeyDown(int codiceTasto);

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void done(int esito) override;

  private:
    void sbInizializzaBrowse(Elenco elenco);
    void sbNuovaRigaBrowse(Elenco elenco);
    void sbModificaRigaBrowse(Elenco elenco);
    void sbEliminaRigaBrowse(Elenco elenco);
    void sbAggiornaQuadratura(Elenco elenco, bool elimina);
    std::unique_ptr<DialogoRiga> dialogoRiga(Elenco elenco) const;
    void eseguiRiga(DialogoRiga& dialogo) const;
    std::string valore(const char* campo) const;

    int32_t imVar_ = 0;
    bool caricato_ = false;
    OspiteSezioni* editor_ = nullptr;
    shell::ClsClientApplication* contesto_ = nullptr;
    const toolbox::PdsDescrittore* pds_ = nullptr;
    int32_t codiceAzienda_ = 0;
    ui::KalCombo* tipologia_ = nullptr;
    ui::KalInput* importo_ = nullptr;
    QGroupBox* fraDebito_ = nullptr;
    QGroupBox* fraCredito_ = nullptr;
    QPushButton* dettaglio_ = nullptr;
    std::unique_ptr<ElencoDettaglio> elenchi_[2];
    std::unique_ptr<toolbox::AISRecord> righe_[2];
    std::unique_ptr<toolbox::AISArchivio> teleCig_;
};

}  // namespace kal::desk::editor
