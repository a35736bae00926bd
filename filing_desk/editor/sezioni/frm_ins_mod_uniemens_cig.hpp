#pragma once
// "Uniemens-Cig": one UniEmens-CIG element of the worker's month, an event of wage supplement
// paid directly by INPS (a row of "unicig_r"), on four pages: the six weeks with their coverage
// and events and the credited events ("Accredito"); the daily calendar of the element's month
// (tele_cg, shared by every element of the worker-month and period letter); the direct payment;
// the additional information of the element's ticket (rows of "unicigrv", written at once by
// their own dialog). "Dal" decides whether the element is of the declaration month ("UC") or of
// the month before ("UP") and which month the calendar shows; days outside "Dal".."Al" keep their
// values locked. "Conferma" checks everything, numbers a new element within its kind, writes it
// and then the calendar's changed days; an element written whose calendar was not is said so and
// the dialog stays open for another try. Sports and entertainment workers fill the calendar, not
// the weeks.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace kal::toolbox {
class AISArchivio;
class PdsDescrittore;
}  // namespace kal::toolbox
namespace kal::ui {
class KalCheck;
class KalEdHGrid;
class KalSpread;
}  // namespace kal::ui

namespace kal::desk::editor {

class KalListView;

class frmInsModUniemensCig : public DialogoRiga {
  public:
    frmInsModUniemensCig();
    ~frmInsModUniemensCig() override;

    // Set by the section before the dialog shows.
    void RecordMTele(toolbox::AISRecord* mtele) { mtele_ = mtele; }
    void RecordTeleR(toolbox::AISRecord* teleR) { teleR_ = teleR; }
    void Pds(const toolbox::PdsDescrittore* pds) { pds_ = pds; }
    void ImVar(int32_t modo) override;
    int32_t ImVar() const { return imVar_; }

    void Form_Load() override;
    void Annulla() override;

    // The pages and controls, for the section's tests and the gallery.
    QTabWidget* SSTab() const { return schede_; }
    ui::KalSpread* KalSpread(int indice) const {
        return fogli_.at(static_cast<std::size_t>(indice));
    }
    ui::KalEdHGrid* KalGrid() const { return griglia_; }
    ui::KalCheck* KalCheck(int indice) const;
    KalListView* InfoAggiuntive() const { return lista_; }
    QLabel* TipoElemento() const { return lblTipoElemento_; }
    QPushButton* SelezionaTutti() const { return cmdCheckAll_; }
    QPushButton* DeselezionaTutti() const { return cmdUncheckAll_; }
    QPushButton* GestionePresenze() const { return cmdGestPresenze_; }
    toolbox::AISRecord* RecordCalendario() const { return calendario_.get(); }

    // The week blocks and the credited events.
    void sbAbilitaSettimana(int indiceProgressivo);
    void sbAbilitaRigheEventiSettimana(int foglio, int settimana, bool primaRiga);
    void sbCompattaEventiSettimana(const std::string& campo, int foglio);
    void sbAbilitaRigheAccredito();
    void sbCompattaRigheAccredito(int riga);
    // The daily calendar: the grid from the record, a day's rules, a cell the user changed.
    void sbCaricaCalendarioElemento();
    void sbCaricaGrigliaCalendario();
    void sbAbilitaRigaCalendario(int giorno);
    void sbAbilitaGrigliaCalendario();
    void sbCellaCalendarioCambiata(int giorno, int colonna);
    void sbSelezionaTuttiGiorni(bool seleziona);
    // "Dal" changed: the element's kind and its month.
    void sbCambioPeriodo();
    void sbAbilitaCampiPagamento();
    // The additional information of the element.
    void sbCaricaInfoAggiuntive();
    void sbNuovaInfoAggiuntiva();
    void sbModificaInfoAggiuntiva();
    void sbEliminaInfoAggiuntiva();
    int32_t fnCercaUltimoRigoInfoAgg(char tipoRecord) const;
    void cmdGestPresenze_Click();

    // Enter on the additional-information list changes its row; Shift+F8 and Shift+F7 add and
    // change one while its page is shown; Ctrl+F9 shows the worker's attendance.
    bool tastoGiu(int codiceTasto, Qt::KeyboardModifiers modificatori) override;
    bool tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) override;

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;
    bool fnScriviRiga() override;

  private:
    struct Fuoco {
        int pagina = -1;
        QWidget* controllo = nullptr;
        std::string campo;
        int riga = 0;
        int colonna = 0;
    };
    void costruisciSettimane(QWidget* pagina);
    void costruisciCalendario(QWidget* pagina);
    void costruisciPagamento(QWidget* pagina);
    void costruisciInfoAggiuntive(QWidget* pagina);
    void sbImpostaTipoElemento();
    void sbImpostaCalendarioSportSpettacolo();
    void sbAggiornaControlli();
    void sbAggiornaFoglio(int foglio);
    void sbMesePeriodo(int16_t& mese, int16_t& anno) const;
    std::string valore(const char* campo) const;
    long intero(const char* campo) const;
    bool vuoto(const std::string& campo) const;
    void imposta(const std::string& campo, const std::string& valore);
    bool sportivo() const;
    void segnala(ui::LogValidazione& log, Fuoco& primo, const std::string& testo, Fuoco fuoco);
    void sbPortaFuoco(const Fuoco& fuoco);

    toolbox::AISRecord* mtele_ = nullptr;
    toolbox::AISRecord* teleR_ = nullptr;
    const toolbox::PdsDescrittore* pds_ = nullptr;
    int32_t imVar_ = 0;
    bool elementoScritto_ = false;
    std::unique_ptr<toolbox::AISRecord> calendario_;
    std::unique_ptr<toolbox::AISRecord> rigaInfo_;
    std::unique_ptr<toolbox::AISArchivio> archivioInfo_;
    QTabWidget* schede_ = nullptr;
    QLabel* lblTipoElemento_ = nullptr;
    std::array<ui::KalSpread*, 7> fogli_{};
    QGroupBox* fraAccredito_ = nullptr;
    ui::KalEdHGrid* griglia_ = nullptr;
    QPushButton* cmdCheckAll_ = nullptr;
    QPushButton* cmdUncheckAll_ = nullptr;
    QLabel* lblInfoCopGiorn_ = nullptr;
    QPushButton* cmdGestPresenze_ = nullptr;
    ui::KalCheck* detLavoro_ = nullptr;
    ui::KalCheck* detFamiliari_ = nullptr;
    KalListView* lista_ = nullptr;
};

}  // namespace kal::desk::editor
