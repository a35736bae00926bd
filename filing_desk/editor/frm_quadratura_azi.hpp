#pragma once
// The company reconciliation of a month for one INPS position ("Quadratura aziendale"): one line
// per item code and side, with the employees' and the collaborators' amounts summed, and the
// debit and credit totals; and, for one code, how its amount splits over the workers ("Dettaglio
// quadratura aziendale"). Both are read-only: each has the engine build a work archive of its own
// in the work folder from the reconciliation archives, lists it and deletes it when it closes.

#include <QDialog>
#include <functional>
#include <cstdint>
#include <memory>
#include <string>

class QToolButton;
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
namespace kal::core {
class Dec;
}

namespace kal::desk::editor {

struct GuidaHtml;
class KalListView;

// An amount as the reconciliation lists show it: thousands points, decimal comma, two decimals;
// blank for zero unless `vuotoSeZero` is false.
std::string fnImportoQuadraturaVisto(const core::Dec& importo, bool vuotoSeZero = true);

// How the reconciliation windows are shown modal: the window's own loop, or what a test installs.
void impostaEsecuzioneFinestreQuadratura(std::function<void(QDialog&)> esegui);
void eseguiFinestraQuadratura(QDialog& finestra);

// Gives a reconciliation window the position's month, the run's options and the context, loads it
// and shows it modal: the two reconciliation windows are opened the same way.
template <typename Finestra>
void sbApriFinestraQuadratura(Finestra& finestra, int32_t codiceAzienda,
                              shell::ClsClientApplication* contesto, GuidaHtml* guida,
                              const toolbox::PdsDescrittore* pds, toolbox::AISRecord* atele,
                              toolbox::AISRecord* opzioni) {
    finestra.Record(atele);
    finestra.RecordOpzioni(opzioni);
    finestra.ChildApp(contesto);
    finestra.Pds(pds);
    finestra.CodiceAzienda(codiceAzienda);
    finestra.HtmlHelp(guida);
    finestra.Carica();
    eseguiFinestraQuadratura(finestra);
}

// The work archive of a reconciliation window, shared by both windows: its path in the work
// folder (empty without a work folder: nothing is written elsewhere in its place), the
// position, year and month of the company-month record the engine fills it for, its opening
// (a failure is told), the zero debit and credit totals before the engine sums them, and its
// closing, which lets the list and the line go and has the engine delete the archive.
std::string fnPercorsoArchivioQuadratura(const shell::ClsClientApplication* contesto,
                                         const char* nomeArchivio);
struct PeriodoQuadratura {
    std::string posizione;
    int anno = 0;
    int mese = 0;
};
PeriodoQuadratura fnPeriodoQuadratura(const toolbox::AISRecord* atele);
void sbApriArchivioQuadratura(toolbox::AISArchivio& archivio, const std::string& percorso);
std::pair<std::string, std::string> fnTotaliQuadraturaZero();
void sbChiudiArchivioQuadratura(toolbox::AISArchivio& archivio, toolbox::AISRecord* riga,
                                KalListView* lista, std::string& percorso,
                                void (*cancella)(const char* percorso));

// The work line's display fields, after the 256 bytes the work archive keeps.
namespace riga_vista {
inline constexpr const char* CODICE = "TMP_CODVIS";
inline constexpr const char* DEBITO = "TMP_VISDEB";
inline constexpr const char* CREDITO = "TMP_VISCRE";
inline constexpr const char* IMPORTO = "TMP_IMPORTO";
inline constexpr const char* PROVENIENZA = "TMP_DESPROV";
inline constexpr const char* COGNOME = "TMP_COGN";
inline constexpr const char* NOME = "TMP_NOME";
}  // namespace riga_vista

// What both windows share: the properties the opener sets, the work archive and its line record.
class FinestraQuadratura : public QDialog {
  public:
    explicit FinestraQuadratura(const char* nomeArchivio, QWidget* genitore);
    ~FinestraQuadratura() override;

    void Record(toolbox::AISRecord* record) { atele_ = record; }
    void ChildApp(shell::ClsClientApplication* contesto) { contesto_ = contesto; }
    shell::ClsClientApplication* ChildApp() const { return contesto_; }
    void Pds(const toolbox::PdsDescrittore* pds) { pds_ = pds; }
    const toolbox::PdsDescrittore* Pds() const { return pds_; }
    void CodiceAzienda(int32_t codice) { codiceAzienda_ = codice; }
    void HtmlHelp(GuidaHtml* guida) { guida_ = guida; }

    KalListView* Lista() const { return lista_; }
    const std::string& PercorsoLavoro() const { return percorso_; }

  protected:
    // The work archive built anew (the extended form keeps employees and collaborators apart)
    // and opened, the list bound to it (it walks the archive in its own key order).
    void sbCostruisciArchivio(bool esteso, const std::string& codice);
    // The debit and credit totals of the work archive.
    std::pair<std::string, std::string> fnTotali() const;
    void closeEvent(QCloseEvent* evento) override;
    void sbChiudiLavoro();

    toolbox::AISRecord* atele_ = nullptr;
    shell::ClsClientApplication* contesto_ = nullptr;
    const toolbox::PdsDescrittore* pds_ = nullptr;
    GuidaHtml* guida_ = nullptr;
    int32_t codiceAzienda_ = 0;
    std::string percorso_;
    std::unique_ptr<toolbox::AISArchivio> archivio_;
    std::unique_ptr<toolbox::AISRecord> riga_;
    KalListView* lista_ = nullptr;
    QPushButton* cmdOK_ = nullptr;

  private:
    const char* nomeArchivio_;
};

// The company reconciliation window.
class frmQuadraturaAzi : public FinestraQuadratura {
  public:
    explicit frmQuadraturaAzi(QWidget* genitore = nullptr);
    ~frmQuadraturaAzi() override;

    void RecordOpzioni(toolbox::AISRecord* opzioni) { opzioni_ = opzioni; }
    // The load: the work archive of every worker's lines of the month and position, listed, and
    // the totals.
    void Carica();
    // The list's rows as the window was sized.
    int RigheVisibili() const { return righeVisibili_; }
    void sbCaricaQuadraturaAziendale();
    // The detail of the current line's code.
    void sbApriDettaglioCausale();
    // The print by link of the shown company, month and position.
    void sbStampaQuadratura();

    QToolButton* PulsanteDettaglio() const { return dettaglio_; }
    QToolButton* PulsanteStampa() const { return stampa_; }
    QPushButton* PulsanteDettaglioPerCausale() const { return cmdDettaglio_; }
    std::string Totale(int indice) const;

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    toolbox::AISRecord* opzioni_ = nullptr;
    std::unique_ptr<toolbox::AISRecord> totali_;
    ui::KalDisplay* totaleDebito_ = nullptr;
    ui::KalDisplay* totaleCredito_ = nullptr;
    QToolButton* dettaglio_ = nullptr;
    QToolButton* stampa_ = nullptr;
    QPushButton* cmdDettaglio_ = nullptr;
    int righeVisibili_ = 0;
};

// The detail of one code over the workers.
class frmQuadrAzi_Dettaglio : public FinestraQuadratura {
  public:
    explicit frmQuadrAzi_Dettaglio(QWidget* genitore = nullptr);
    ~frmQuadrAzi_Dettaglio() override;

    // The code whose lines are shown: four characters ("10  " and "11  " the pay-data codes).
    void CodiceDM(const std::string& codice);
    const std::string& CodiceDM() const { return codiceDM_; }
    void Carica();
    void sbCaricaDettaglioCausale();
    std::string Totale() const;

  private:
    std::string codiceDM_ = "    ";
    std::unique_ptr<toolbox::AISRecord> totali_;
    ui::KalDisplay* totale_ = nullptr;
};

// Shows the company reconciliation window modal over the company-month record and releases it.
void sbApriQuadraturaAziendale(int32_t codiceAzienda, shell::ClsClientApplication* contesto,
                               GuidaHtml* guida, const toolbox::PdsDescrittore* pds,
                               toolbox::AISRecord* atele, toolbox::AISRecord* opzioni,
                               QWidget* proprietario = nullptr);

}  // namespace kal::desk::editor
