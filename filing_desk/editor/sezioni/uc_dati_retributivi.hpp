#pragma once
// The pay-data sections of a worker's declaration: the month under review (ucDatiRetributivi,
// "Denunce individuali - Dati retributivi") and, for employees, the month before it
// (ucDatiRetributivi_P). Both show the pay inputs of the month, the six weeks of the month (week
// number, coverage and up to nineteen event codes each) and the credit rows ("Accredito": event,
// credit difference, week or days). The grids keep their rows without gaps and open only the next
// free row; the checks name the week, the row or the credit row of a fault. The section edits the
// worker's records only: the editor writes them once every section has validated.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/decimale.hpp"

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_eve_cig.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "filing_desk/editor/sezioni/vista_tipo_lavoratore.hpp"

class QGroupBox;
class QLabel;
class QPushButton;

namespace kal::ui {
class KalEdHGrid;
class KalSpread;
class VistaStatica;
}

namespace kal::desk::editor {

class SezioneDatiRetributivi : public SezioneLavoratore {
  public:
    ~SezioneDatiRetributivi() override;
    static constexpr int RIGHE = 19;
    static constexpr int GRIGLIA_ACCREDITO = 6;
    static constexpr int GRIGLIA_RETTIFICHE = 7;

    void Show() override;
    void IUCGest_sbAttachDetachCtls(bool bAttach) override;
    void IUCGest_sbAbilitaDisabilitaCampi() override;
    void IUCGest_Refresh() override;
    bool IUCGest_Validate(cValidate& cVal) override;
    void IUCGest_OnSettaFocusCampoErrato(cValidate& cVal) override;
    bool AltriCampiCompilati(toolbox::AISRecord& record) override;
    void IUCGest_OnAzzeraCampi(toolbox::AISRecord&) override { sbCaricaElencoEventiCig(); }

    ui::KalSpread* KalSpread(int indice) const;
    QGroupBox* fraAccredito() const { return fraAccredito_; }
    bool SchedaSettimaneVisibile() const { return schedaSettimaneVisibile_; }

    // Weeks: opens or closes the week of a progressive input (2, 3, 5, 7, 9, 11); the code rows
    // of week grid 0-5 (mode 1 an open week, mode 0 by the codes alone); the credit rows.
    void sbAbilitaGrigliaSettimana(int indiceProgressivo);
    void sbAbilitaRigheSettimana(int griglia, int modo);
    void sbAbilitaGrigliaAccredito();
    // Closing a gap: the codes below an emptied code move up; the credit rows below an emptied
    // event move up with their difference and week.
    void sbCompattaCodiciSettimana(const std::string& campo, int griglia);
    void sbCompattaRigheAccredito(int griglia, int riga);
    // The digits of the credit grid's third column (3 weeks, 4 days).
    void sbImpostaLunghezzaColonnaAccredito(int cifre);
    // What the grids do after a cell's field took the user's value.
    void sbCellaCambiata(int griglia, const std::string& campo, int riga);
    // F5 on a grid cell: the code list of the field, the chosen code written into it.
    void sbListaCodiciCella(int griglia, int colonna, int riga);

    // Whether a cell takes input (enabled grid and enabled cell).
    bool CellaAbilitata(int griglia, int colonna, int riga) const;

    // The list of the worker-month's wage-supplement events (list 1) and its operations.
    ElencoDettaglio& ElencoEventiCig() const { return *eventiCig_; }
    void sbCaricaElencoEventiCig();
    void sbNuovoEventoCig();
    void sbModificaEventoCig();
    void sbEliminaEventoCig();
    // The next progressive of the worker-month's events of that kind ("B"): 1 when none, 0 when
    // the archive does not open.
    int32_t fnCercaUltimoRigoEveCig(const std::string& tipo) const;

    static int fnIndiceInputCopertura(int settimana);
    static int fnIndiceInputProgressivo(int settimana);

    // The daily calendar of the month (third page): a row per day with its week progressive on
    // Saturdays, number and weekday, whether it was worked, the day's coverage and up to three
    // events (code, hours, type, identifier). Every edit goes at once into the calendar record
    // (RecordCalGio), the day marked modified; the editor writes such days on saving.
    ui::KalEdHGrid* KalGrid() const { return calendario_; }
    void sbImpostaCalendario();
    void sbCalendarioDaRecord();
    // One day into the record, or every day when the day is below 1.
    void sbCalendarioARecord(int32_t giorno);
    void sbAbilitaRigaCalendario(int32_t giorno);
    bool fnRigaCalendarioCompilata(int32_t giorno) const;
    bool fnCalendarioCompilato() const;
    // A maternity or paternity leave day ("MA1" as first event) while the calendar is shown.
    bool fnEsisteEventoMA1() const;
    void sbCellaCalendarioModificata(int32_t giorno, int32_t colonna);
    // The column's action string, or "Pronto", in the editor's status bar (-1: no column).
    void sbMostraAzioniColonna(int32_t colonna);
    bool fnTastoAzioneColonna(const std::string& tasto, int32_t colonna) const;
    int32_t KalGrid_KalHelp() const;
    // "Assegna Identificativo (ALT+F9)": the leave start date into the days' "MA1" events.
    QPushButton* cmdAssegnIdentif() const { return cmdAssegnIdentif_; }
    // "Seleziona tutti (Ctrl+F7)" and "Deseleziona tutti (Ctrl+F8)" of a sport or entertainment
    // worker's calendar: weekdays worked, Saturdays paid, Sundays not; every day not worked.
    QPushButton* cmdCheckAll() const { return cmdCheckAll_; }
    QPushButton* cmdUncheckAll() const { return cmdUncheckAll_; }
    // "Info copertura giornaliera", beside the two buttons: the topic of the day coverage codes
    // in the help file that the setting "GuidaCoperturaGiornaliera" names (nothing without it).
    static constexpr const char* IMPOSTAZIONE_GUIDA_COPERTURA = "GuidaCoperturaGiornaliera";
    static constexpr int32_t ARGOMENTO_INFO_COPERTURA = 2200;
    QLabel* lblInfoCopGiorn() const { return lblInfoCopGiorn_; }
    void lblInfoCopGiorn_Click();
    void sbSelezionaTuttiGiorni(bool seleziona);
    void sbMostraSelezioneGiorni();
    void cmdAssegnIdentif_Click();
    void sbAbilitaAssegnaIdentificativo();
    // "Visualizza presenze (CTRL+F9)": the payroll's attendance job on the worker's sheet of the
    // month, open while the company keeps its attendance with the module and the worker's
    // payroll employee has a sheet of the month.
    QPushButton* cmdGestPresenze() const { return cmdGestPresenze_; }
    void sbAbilitaGestionePresenze();
    void cmdGestPresenze_Click();

  protected:
    SezioneDatiRetributivi(std::string nomeClasse, bool meseCorrente);

    // The path the checks name ("Denunce individuali - Dati retributivi", ...).
    std::string percorso() const;
    // Whether the worker's credit rows count days (sport and entertainment workers).
    virtual bool fnLavoratoreGiornaliero() const = 0;
    // The month's own enabling rules after the weeks and the credit rows.
    virtual void sbAbilitaAltriCampi() {}
    // The month's own checks of the pay inputs (worker type, hours, ...), before the weeks; and
    // its own checks after the credit rows.
    virtual void sbValidaDatiRetributivi(cValidate& cVal, bool& valido) = 0;
    virtual void sbValidaAltro(cValidate&, bool&) {}
    // A cell of a grid of the month's own changed.
    virtual void sbAltraCellaCambiata(int, const std::string&, int) {}
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    QWidget* controlloDelCampo(const std::string& campo) const override;

    void creaSchedaSettimane(QWidget* pagina);
    // Connects the grids' changes and F5 once every grid exists.
    void collegaGriglie();
    // Applies the weeks or days layout of the credit rows.
    void sbMostraSchedaSettimane(bool bMostra);
    void ridisegna(int griglia);
    void segnalaErrore(cValidate& cVal, bool& valido, int livello, const std::string& testo,
                       QWidget* controllo, int pagina, const std::string& macro = {});

    // Builds the CIG-event frame in the page.
    void creaElencoEventiCig(QWidget* pagina);
    // Builds the daily calendar grid in its page.
    void creaCalendario(QWidget* pagina);
    // The month the calendar shows and whether the worker is a sport or entertainment worker
    // for it.
    virtual void sbMeseAnnoCalendario(int16_t& mese, int16_t& anno) const;
    virtual bool fnSportivoCalendario() const;
    void sbValidaCalendario(cValidate& cVal, bool& valido);
    std::vector<std::pair<std::string, std::string>> chiaveEventi(const std::string& tipo) const;
    bool tastoGiu(int codiceTasto, Qt::KeyboardModifiers modificatori) override;
    bool tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) override;
    bool aiutoGriglia(const QWidget* controllo, int32_t& argomento) const override;
    // The look-ups of the worker type (input 0).
    void collegaTipoLavoratore();

    bool meseCorrente_;
    std::unique_ptr<ElencoDettaglio> eventiCig_;
    std::unique_ptr<toolbox::AISRecord> rigaEventoCig_;
    std::unique_ptr<toolbox::AISArchivio> archivioTeleCg_;
    std::array<ui::KalSpread*, 8> griglie_{};
    QGroupBox* fraAccredito_ = nullptr;
    QWidget* paginaSettimane_ = nullptr;
    QWidget* paginaCalendario_ = nullptr;
    bool schedaSettimaneVisibile_ = true;
    bool inCambio_ = false;
    ui::KalEdHGrid* calendario_ = nullptr;
    QPushButton* cmdAssegnIdentif_ = nullptr;
    QPushButton* cmdGestPresenze_ = nullptr;
    QPushButton* cmdCheckAll_ = nullptr;
    QPushButton* cmdUncheckAll_ = nullptr;
    QLabel* lblInfoCopGiorn_ = nullptr;
};

class ucDatiRetributivi : public SezioneDatiRetributivi {
  public:
    ucDatiRetributivi();

    // Days or hours contributed: only one of the two holds a value (the days stay).
    void sbAbilitaGiorniOreContrattuali();
    // The former-ENPALS collaborator's contribution, and the "Dettaglio DESU" button.
    void sbAbilitaContributoExEnpals();
    void sbAbilitaDettaglioDesu();
    // The pay corrections of earlier periods (grid 7 over RecordTelR2): the rows open one after
    // the other, a row whose year is emptied closes up, the totals row sums the three amounts.
    void sbAbilitaRigheRettifiche(int griglia);
    void sbTotaliRettifiche(int griglia);
    bool fnCompattaRigheRettifiche(int griglia, int riga);
    static int16_t fnLunghezzaPrefissoCampo(const std::string& campo);
    void IUCGest_sbAttachDetachCtls(bool bAttach) override;
    QPushButton* cmdDettaglioACAS() const { return cmdDettaglioACAS_; }

    // The lists of the worker-month's rows: 0 the included pay variations ("A"), 1 the CIG
    // events ("B"), 2 the additional information ("K"), 3 the excluded pay variations ("M", of
    // the worker's current and earlier periods). Lists 0, 2 and 3 read tele_rv.
    ~ucDatiRetributivi() override;
    void Show() override;
    void IUCGest_Refresh() override;
    void IUCGest_OnAzzeraCampi(toolbox::AISRecord& record) override;
    ElencoDettaglio& Elenco(int indice) const;
    bool AltriCampiCompilati(toolbox::AISRecord& record) override;
    void sbCaricaElenco(int indice);
    void sbNuovoElemento(int indice);
    void sbModificaElemento(int indice);
    void sbEliminaElemento(int indice);
    // The next progressive of a new tele_rv row of that kind of the worker-month: the last one
    // + 1 (gaps are not reused), 1 when none, 0 when the archive does not open.
    int32_t fnCercaUltimoRigoVarRet(const std::string& tipo) const;
    static std::string fnTipoRecordElenco(int indice);
    static int fnNumeroTracciatoVarRet(const std::string& tipo);
    static std::string fnCampiQuadraturaElenco(int indice);
    // MANMAS and AUMMAS are one class of causes; every other cause is the other class.
    static bool fnIsCausaleManmasAummas(const std::string& causale);
    // The reconciliation record of the included variations: the cause last changed and the
    // contribution total of its class.
    toolbox::AISRecord* RecordQuadraturaVarRet() const { return quadraturaVarRet_.get(); }

  protected:
    bool fnLavoratoreGiornaliero() const override;
    void sbAbilitaAltriCampi() override;
    void sbValidaDatiRetributivi(cValidate& cVal, bool& valido) override;
    void sbValidaAltro(cValidate& cVal, bool& valido) override;
    void sbAltraCellaCambiata(int griglia, const std::string& campo, int riga) override;

    bool tastoGiu(int codiceTasto, Qt::KeyboardModifiers modificatori) override;
    bool tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) override;

  private:
    void creaGrigliaRettifiche(QWidget* pagina);
    void creaElencoVarRet(int indice, QWidget* pagina);
    // The key of the worker-month's tele_rv rows of that kind (every key field but the
    // progressive).
    std::vector<std::pair<std::string, std::string>> chiaveVarRet(const std::string& tipo) const;
    void sbCaricaElenchiVarRet();
    // A row just read: its period column, the excluded rows of later periods hidden, the
    // reconciliation totals.
    bool sbRigaLetta(int indice, toolbox::AISRecord& riga);
    bool fnCodiceInfoAggInQuadratura(const std::string& codice) const;
    void sbQuadraturaVarRet();
    void sbQuadraturaInfoAgg(toolbox::AISRecord& riga, bool elimina = false);
    std::unique_ptr<DialogoRiga> creaDialogo(int indice) const;

    QPushButton* cmdDettaglioACAS_ = nullptr;
    std::array<std::unique_ptr<ElencoDettaglio>, 4> elenchi_;
    std::array<std::unique_ptr<toolbox::AISRecord>, 4> righe_;
    std::unique_ptr<toolbox::AISArchivio> archivioTeleRv_;
    std::unique_ptr<toolbox::AISRecord> quadraturaVarRet_;
    std::string causaleInfoAgg_, causaleInfoAggPrec_;
    core::Dec totaleInfoAgg_, totaleInfoAggPrec_;
};

class ucDatiRetributivi_P : public SezioneDatiRetributivi {
  public:
    ucDatiRetributivi_P();

    // The month the previous month's data refer to: TRMP_MESE/TRMP_ANNO when both are filled,
    // else the month before the declaration's.
    void sbMeseAnnoRiferimento(int16_t& mese, int16_t& anno) const;
    // The daily layout from 2015: a sport or entertainment worker declared from 2015 whose
    // reference year is 2015 or later (or not given).
    bool fnIsSportSpettacoloDal2015() const;

  protected:
    bool fnLavoratoreGiornaliero() const override { return fnIsSportSpettacoloDal2015(); }
    void sbMeseAnnoCalendario(int16_t& mese, int16_t& anno) const override {
        sbMeseAnnoRiferimento(mese, anno);
    }
    bool fnSportivoCalendario() const override { return fnIsSportSpettacoloDal2015(); }
    void sbValidaDatiRetributivi(cValidate& cVal, bool& valido) override;
};

}  // namespace kal::desk::editor
