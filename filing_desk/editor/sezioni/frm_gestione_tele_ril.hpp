#pragma once
// The reconciliation detail of one mapped amount of a worker's month: the worker's debit and
// credit lines of the mapping's DM10 codes, copied by the declaration engine from the
// reconciliation archives (employees' and collaborators') into a work archive of the work folder,
// where the user adds, changes and removes them. "Conferma" writes the lines back into the
// reconciliation archives and hands the total of the written amounts to the section, which stores
// it in the amount's field; "Annulla" and the close box leave the reconciliation as it was. The
// work archive is deleted when the window closes.

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

class QLabel;
class QPushButton;

namespace kal::shell {
class ClsClientApplication;
}
namespace kal::toolbox {
class AISArchivio;
class AISRecord;
class PdsDescrittore;
}  // namespace kal::toolbox
namespace kal::ui {
class KalDisplay;
}

namespace kal::desk::editor {

struct GuidaHtml;
class ElencoDettaglio;

// The line record of the work archive as the reconciliation detail shows and edits it: the
// stored line and, after it, the code and the amount as shown.
namespace riga_mappatura {
inline constexpr const char* CODICE_VISTO = "TMP_CODVIS";
inline constexpr const char* IMPORTO = "TMP_IMPORTO";
}  // namespace riga_mappatura
std::unique_ptr<toolbox::AISRecord> sbDefinisciRecordTmpQuadratura();

// One line of the work archive, new or changed: the DM10 code of the mapping (F5 lists them), its
// amount, the INPS position (never edited) and the cost centre and sub-centre. A valid line takes
// its side from the code (debit "A", credit "B") and is written into the work archive.
class frmInsModTeleRil : public DialogoRiga {
  public:
    frmInsModTeleRil();
    // 0 new line, 1 change of a line (its code and cost centre then stay as they are).
    void ImVar(int32_t modo) override;
    int32_t ImVar() const { return imVar_; }
    void CodiceMappatura(int16_t codice) { mappatura_ = codice; }
    // The work archive, for a new line's check against the lines already there.
    void PathTmp(std::string percorso) { percorso_ = std::move(percorso); }
    void MatricolaInps(std::string matricola) { matricola_ = std::move(matricola); }
    void RecordMTele(toolbox::AISRecord* record) { recordMTele_ = record; }
    void CodiceAzienda(int32_t codice) { codiceAzienda_ = codice; }
    // The caption, the shown code and amount of a changed line, the position of a new line, the
    // inputs enabled; after `Record`.
    void Form_Load() override;
    void sbListaCodici();
    // Whether a line with that code, position, centre and sub-centre already holds an amount;
    // the employee code of the first line of that code, position, centre and sub-centre.
    bool fnCausaleGiaPresente(const std::string& codice, int posizione, int centro, int sottocentro,
                              int16_t& dipendente) const;

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    bool collaboratore() const;
    int32_t imVar_ = 0;
    int16_t mappatura_ = 0;
    std::string percorso_;
    std::string matricola_;
    toolbox::AISRecord* recordMTele_ = nullptr;
    int32_t codiceAzienda_ = 0;
};

class frmGestioneTeleRil : public QDialog {
  public:
    static constexpr const char* ARCHIVIO_LAVORO = "telril_mod";

    explicit frmGestioneTeleRil(QWidget* genitore = nullptr);
    ~frmGestioneTeleRil() override;

    // Set by the opener before `Form_Load`.
    void Record(toolbox::AISRecord* record) { record_ = record; }
    void RecordMTele(toolbox::AISRecord* record) { recordMTele_ = record; }
    toolbox::AISRecord* RecordMTele() const { return recordMTele_; }
    void AnnoDenuncia(int16_t anno) { anno_ = anno; }
    void MeseDenuncia(int16_t mese) { mese_ = mese; }
    void CodiceFiscale(std::string codice) { codiceFiscale_ = std::move(codice); }
    void MatricolaInps(std::string matricola) { matricola_ = std::move(matricola); }
    void CodiceMappatura(int16_t codice) { mappatura_ = codice; }
    void ChildApp(shell::ClsClientApplication* contesto) { contesto_ = contesto; }
    shell::ClsClientApplication* ChildApp() const { return contesto_; }
    void Pds(const toolbox::PdsDescrittore* pds) { pds_ = pds; }
    void CodiceAzienda(int32_t codice) { codiceAzienda_ = codice; }
    void HtmlHelp(GuidaHtml* guida) { guida_ = guida; }

    // True after "Conferma"; the total of the written amounts as the 7 bytes of a stored decimal.
    bool Changed() const { return changed_; }
    const std::string& TotaleCampo() const { return totaleCampo_; }

    // Caption from the mapping, the work archive built from the reconciliation archives, listed,
    // and its total.
    void Form_Load();

    // The buttons and the toolbar.
    void Conferma();
    void Annulla();
    void sbNuovaCausale();
    void sbModificaCausale();
    void sbCancellaCausale();

    ElencoDettaglio& Elenco() const { return *elenco_; }
    ui::KalDisplay* Totale() const { return totale_; }
    const std::string& PercorsoLavoro() const { return percorso_; }

  protected:
    void reject() override { Annulla(); }
    void done(int esito) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;

  private:
    void sbCaricaFileTemporaneo();
    void sbImpostaLista();
    void sbAggiornaTotali();
    void sbRiapriArchivio();
    void Form_Unload();

    toolbox::AISRecord* record_ = nullptr;
    toolbox::AISRecord* recordMTele_ = nullptr;
    int16_t anno_ = 0;
    int16_t mese_ = 0;
    std::string codiceFiscale_;
    std::string matricola_;
    int16_t mappatura_ = 0;
    shell::ClsClientApplication* contesto_ = nullptr;
    const toolbox::PdsDescrittore* pds_ = nullptr;
    GuidaHtml* guida_ = nullptr;
    int32_t codiceAzienda_ = 0;
    bool changed_ = false;
    std::string totaleCampo_;
    std::string percorso_;
    std::unique_ptr<toolbox::AISArchivio> archivio_;
    std::unique_ptr<toolbox::AISRecord> riga_;
    std::unique_ptr<toolbox::AISRecord> totali_;
    std::unique_ptr<ElencoDettaglio> elenco_;
    ui::KalDisplay* totale_ = nullptr;
};

}  // namespace kal::desk::editor
