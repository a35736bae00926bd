#pragma once
// cInvioTele: the UniEmens file builder. The monthly declaration job (run "T") creates one per
// run, sets ClsChildApp, Pds, RecOpzioni and Wizard in that order and calls InvioTelematico.
//
// The run loads the map "lav/base/uniemens.xml" of the data root into the XML export engine,
// writes the sender's header, walks the months, the selected companies, each company's INPS
// positions of "atele" and each position's workers of "mtele" kind by kind, asks the engine to
// write each element, flushes each company to the partial file, saves and finishes the file and
// shows the totals report. The engine raises BeforeExportSezione for every element inside its own
// calls; the handler fills or cancels the element from the walk's state kept in the members
// below.
//
// The sent flags of the exported workers are written back into "mtele" only after the file has
// been saved and has passed INPS's schema: a discarded output, a failed save or a file the schema
// refuses marks nobody as sent, so that the next run that leaves out the workers already sent
// does not lose them. A company with a worker the file cannot declare (no INPS position for him)
// has none of its workers marked as sent, unless the user excludes him by tax code.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "filing_desk/file/lettori_dati_retributivi.hpp"
#include "filing_desk/file/report_invio.hpp"
#include "platform/isam/blocco_file.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/scrittore_report.hpp"
#include "platform/ui/wizard_procedura.hpp"
#include "platform/xml/ascoltatore_esportazione.hpp"
#include "platform/xml/motore_esportazione_xml.hpp"

namespace kal::desk {

struct FamigliaSezioni;
struct RegolaFamiglia;
struct RegolaSezione;

// Outcome of a file run.
enum EsitoInvioTelematico : int {
    InvioSalvato = 0,             // the file was saved (and finished)
    InvioNienteDaEsportare = 1,   // no company had anything to export: no file
    InvioMappaNonCaricata = 2,    // the map could not be loaded: no file
    InvioDocumentoNonAperto = 3,  // the output could not be opened: no file
    InvioSalvataggioFallito = 4,  // the save failed: nobody was marked as sent
    // The saved file failed INPS's schema (or the schema could not be read): the file is kept
    // under a name that says so and nobody was marked as sent.
    InvioFileNonValido = 5,
    // The file was saved, but workers it should declare are not in it: those without an INPS
    // position of their company (none of the company's workers of the month is then marked as
    // sent) and those in error (a negative taxable amount). The report names each one.
    InvioLavoratoriNonEsportati = 6,
    // Another file run of the installation is in progress: nothing was read or written.
    InvioInCorso = 7,
    InvioErrore = -1,  // the run could not start (properties missing) or failed
};

inline constexpr const char* NOME_MAPPA_UNIEMENS = "uniemens";
inline constexpr const char* NOME_LOG_ERRORI_UNIEMENS = "uniemens_err_rep.log";
inline constexpr const char* NOME_FILE_PARZIALE_UNIEMENS = "EMensParziale.xml";

// The file runs of an installation share its work folder (the wizard's lists, the partial file,
// the reports): a run holds the installation's file-run lock (isam::BloccoCorsaUnica on
// isam::FILE_BLOCCO_INVIO_TELEMATICO of the work folder) from before it writes its lists to its
// end. Why a run that asked for the lock must not start (CP1252): another run holds it, or the
// lock file failed; empty when the lock is held.
std::string fnMotivoInvioNonRiservato(const isam::BloccoCorsaUnica& blocco);

class cInvioTele : public xml::AscoltatoreEsportazione {
  public:
    cInvioTele();
    ~cInvioTele() override;
    cInvioTele(const cInvioTele&) = delete;
    cInvioTele& operator=(const cInvioTele&) = delete;

    // The creator's objects; the builder keeps them for the run and does not own them.
    void ClsChildApp(shell::ClsClientApplication* contesto) { ctlClsChildApp_ = contesto; }
    shell::ClsClientApplication* ClsChildApp() const { return ctlClsChildApp_; }
    void Pds(toolbox::PdsDescrittore* pds) { oPds_ = pds; }
    toolbox::PdsDescrittore* Pds() const { return oPds_; }
    // Keeps the options record and copies year, first and last month, kind and INPS position
    // filter; the other options are read when needed.
    void RecOpzioni(toolbox::AISRecord* opzioni);
    toolbox::AISRecord* RecOpzioni() const { return oRecOpzioni_; }
    void Wizard(ui::WizardProcedura* wizard) { oWizard_ = wizard; }
    ui::WizardProcedura* Wizard() const { return oWizard_; }

    // Runs the whole build.
    int InvioTelematico();

    // The path of the saved file; empty until the final save succeeded.
    const std::string& FileSalvato() const { return m_sFileSalvato; }
    // The file that failed INPS's schema, under its marked name; empty when none did.
    const std::string& FileNonValido() const { return m_sFileNonValido; }
    // The totals report and the error log of the last run.
    const std::string& PercorsoReport() const { return percorsoReport_; }
    const std::string& PercorsoLogErrori() const { return percorsoLogErrori_; }

    // Engine events.
    void BeforeExportSezione(xml::SezioneEsportazione& oSezione, bool& Cancel) override;
    void AfterExportSezione(xml::SezioneEsportazione& oSezione) override;
    void OnAfterSave(const std::string& sPathFile) override;
    void OnError(int CodErr, const std::string& ErrMsg) override;

    // Labels of the progress text.
    std::string fnDescrizioneMeseAnno() const;
    std::string fnDescrizioneLavoratore() const;
    static std::string fnDescrizioneSezione(const xml::SezioneEsportazione& oSezione);
    // The UniEmens-CIG flow: option TMPQUAL "41".
    bool fnIsUniemensCig() const;
    // The sent-flag field of a worker kind.
    std::string fnCampoInviatoPerTipo(char tipo) const;

  private:
    // One worker to mark as sent once the file is saved: its company, the mtele key of the
    // record and the flag field.
    struct DenunciaDaSegnare {
        long azienda;
        std::string tipo;  // MTTR_PER
        long anno;
        long mese;
        std::string matricola;
        std::string codiceFiscale;
        long elemento;
        std::string campo;
        // A worker of the UniEmens-CIG flow marked under another month than his own: when that
        // month has no record of him nothing is marked, and nothing is reported.
        bool assenteSenzaErrore = false;
        // The hash of the key, taken once as the worker is queued: the queue's look-up table
        // asks for it again each time it grows.
        std::size_t impronta = 0;
    };

    int sbFunzioneInvioTelematico();
    // The saved file checked against INPS's schema; a file that fails is renamed with its mark,
    // its errors are reported with their lines and it stops being the run's file.
    bool fnFileSalvatoValido();
    // The tax codes of the option TMPCFESCL into esclusiUtente_; false (with the message) when
    // one is not a valid tax code.
    bool fnLeggiEsclusiUtente();
    // Whether the worker of the current mtele record is one the user left out; reported once.
    bool fnEsclusoDallUtente(const std::string& codiceFiscale);
    // Whether the worker of the current mtele record (of kind `tipo`) is one INPS would refuse:
    // a tax code with a wrong check character, or an employee's declaration without its
    // contract code. Reported, counted among those in error, and the company's month is not
    // marked as sent.
    bool fnLavoratoreRifiutato(char tipo);
    // Whether the tax codes of the run's sender (its own, the sending person's, the software
    // house's) are right; false, with the message, when one has a wrong check character.
    bool fnCodiciFiscaliMittenteValidi();
    // Whether the company's tax code in the current atele record has a wrong check character:
    // the position (named by `posizione`) is then left out, reported, and the company's month
    // is not marked as sent.
    bool fnCodiceFiscaleAziendaRifiutato(const std::string& posizione);
    // The workers of the company's month that the walk of its INPS positions cannot reach (no
    // position of "atele" for the position their record names), each reported; true when one
    // is left out that the user did not exclude.
    bool fnLavoratoriSenzaPosizione(const std::set<std::string>& posizioni);
    // The workers that the company's computation of the month left out of the declaration for
    // master data their payslips lack (archive tele_nd), who have no record the walk could find:
    // each reported; true when one is left out that the user did not exclude, or when the
    // archive cannot be read.
    bool fnLavoratoriNonDenunciatiDalCalcolo();
    // The first negative taxable amount of the employee's pay-data rows of the month (the
    // current mtele record), as text; empty when there is none.
    std::string fnImponibileNegativo();
    // The year of the employee's first credit-company recovery row of the month (tele_s kind
    // "R") that is not 2015, the only year INPS's file takes for the recovered bases; 0 when
    // every row is of 2015, when there is none or when the rows cannot be read.
    int fnAnnoRecuperoBaseNonAmmesso();
    // Walks the pay-data rows (tele_r) of the current mtele record's month in their key order,
    // until `visita` answers true. True when it did; false at the end of the rows or when they
    // cannot be read.
    bool fnScorriRetribuzioniLavoratore(
        const std::function<bool(const toolbox::AISRecord&)>& visita);
    // A worker the file does not declare: the line of the report and of the error log.
    void sbLavoratoreNonEsportato(std::string testo, bool esclusoDallUtente);
    // The company, worker and position of the current mtele record, as the report names them.
    std::string fnNomeLavoratoreAzienda(const toolbox::AISRecord& mtele) const;
    long fnEsportaAziende(ContatoriInvio& conta);
    void sbEsportaPosizione(ContatoriInvio& contaAzienda, bool& denunciaAziendale);
    long fnEsportaLavoratori(long& contaAzienda, long& contaPosizione, long& contaLista, char tipo,
                             const std::string& matricola, const std::string& codiceFiscale);
    void sbEsportaDenunciaPosPA();
    void sbEsportaParteAgricola(ContatoriInvio& contaAzienda);
    long fnEsportaLavoratoriAgricoli(long& contaAzienda, long& contaPosizione,
                                     const std::string& matricola, const std::string& somCida,
                                     const std::string& tipMan, const std::string& codiceFiscale,
                                     bool indiceAgricolo);
    bool fnLeggiAteleDaAteldmag();
    void sbChiudiListaPosPA();
    void sbChiudiPosSportSpet();
    std::vector<std::string> fnCodiciFiscaliSelezionati();
    bool fnEsistonoDipendentiDaInviare(const std::string& matricola);
    bool fnCreaRecordEArchivi();
    bool fnApriArchiviInvio();
    void sbChiudiArchiviInvio();
    void sbChiudiArchiviAzienda();
    void sbSegnaDenunciaInviata();
    // Queues a worker to mark once the file is saved, once whatever element wrote him.
    void sbAccodaDaSegnare(DenunciaDaSegnare d);
    // The UniEmens-CIG flow. Whether the worker of the current mtele record has UniEmens-CIG
    // elements behind one of the pay-data records of his month, with the month under which the
    // first was found; the state of his UniEmens-CIG sent flag for that month, and its marking.
    bool fnEsistonoDatiUniemensCig(long& anno, long& mese);
    std::string fnStatoInvioUniemensCig(long anno, long mese);
    void sbSegnaUniemensCigInviata(long anno, long mese);
    // The UniEmens-CIG elements of a pay-data record ("UC" of its month, then "UP" of the month
    // after), each loaded into the engine's records 37 and 16 (with its direct payment) and
    // written as `oSezione`; with `verifica` only whether one exists, with its month in `anno`
    // and `mese` unless they come in as -1.
    bool fnEsportaPagamentoDirettoCig(const xml::SezioneEsportazione* oSezione,
                                      const toolbox::AISRecord& paga, bool verifica, long& anno,
                                      long& mese);
    void sbScriviFlagInviati();
    bool esporta(std::string_view nome, int modo);
    void sbApplicaRegola(const struct RegolaSezione& regola, xml::SezioneEsportazione& oSezione,
                         bool& Cancel);
    void sbCaricaDatiMittente(long elemento);
    void sbRegolaSpeciale(xml::SezioneEsportazione& oSezione, bool& Cancel);
    // A text field of one of the engine's working records; empty when it has none.
    std::string testoRecord(int record, std::string_view campo);
    // True when the field of the working record is empty, or the record or field is missing.
    bool vuotoRecord(int record, std::string_view campo);
    // Whether the element is bound to a day-number field of its record (a map may bind the start
    // of a home worker's commission to another kind of field, which is written as mapped).
    bool campoData(const xml::SezioneEsportazione& oSezione);
    // The earlier amounts of the treasury fund in the tele_p record (the engine's record 6):
    // each occurrence is moved into the fields of the first and written when it holds a value.
    void sbEsportaImportiPregressi(toolbox::AISRecord& record,
                                   const xml::SezioneEsportazione& oSezione);
    // From July 2020 the family allowances are no longer declared in the file.
    bool fnDalLuglio2020() const;
    // Whether the worker has a qualifying row of one of the kind letters (tele_rv rows for
    // record 9, tele_s rows for record 7); the check runs under the family's flag.
    bool fnEsistonoRigheVoci(std::string_view tipi, int record, std::string_view famiglia);
    bool fnEsportaRigheTeleDA(const xml::SezioneEsportazione* oSezione, std::string_view codice,
                              std::string_view tipoFondo, bool verifica);
    // The worker's employee declaration ("DC") of another month of the company's mtele, by
    // position and tax code, into `record` (a record of the employee layout): 1 when found, 0
    // when not found or the archive cannot be opened.
    int fnLeggiDenunciaDipendenteMese(long anno, long mese, const std::string& matricola,
                                      const std::string& codiceFiscale, toolbox::AISRecord& record);
    // The notice periods of the tele_p record (the engine's record 6): one element per period,
    // each period moved into the fields of the first before it is written.
    void sbEsportaPreavviso(toolbox::AISRecord& record, const xml::SezioneEsportazione& oSezione);
    // The wage-supplement authorisations ("CC" rows of the company's items) of the position:
    // each one writes CIGAutorizzata and NumAutorizzazione, then the element of its kind of
    // supplement when it has an amount or recoveries. In check mode only whether one exists.
    bool fnEsportaAutorizzazioniCIG(bool verifica);
    // The recoveries of the authorisation in the engine's record 12 ("AD" to pay, "AC" to
    // recover), each loaded into the engine's record 17 and written as the family's element;
    // in check mode only whether one exists.
    bool fnEsportaConguagliCIG(const xml::SezioneEsportazione* oSezione,
                               const std::string& famiglia, std::string_view codice, bool verifica);
    // One element per row of the kind ("Z2" or "AC") of the company's public-sector amounts of
    // the month, in progressive order, each row loaded into the engine's record 22.
    void sbEsportaAltriImportiZ2(const xml::SezioneEsportazione& oSezione,
                                 std::string_view tipoRiga);
    // The element families with archives of their own (agricultural and entertainment pay rows,
    // figurative events, wage-supplement events): true when the element is one of theirs and
    // the answer is given.
    bool fnGestisciFamiglia(xml::SezioneEsportazione& oSezione, bool& Cancel);
    // The element names that fnGestisciFamiglia answers though no family holds them.
    static bool fnElementoFamigliaSenzaArchivio(std::string_view nome);
    void sbEsportaRadiceFamiglia(const FamigliaSezioni& famiglia,
                                 xml::SezioneEsportazione& oSezione, bool& Cancel);
    void sbRegolaFamigliaSpeciale(const RegolaFamiglia& regola, xml::SezioneEsportazione& oSezione,
                                  const toolbox::AISRecord& record, bool& Cancel);
    // Opens a family's archive of the company folder; a failure is shown once per archive and
    // run, logged, and keeps the worker from being marked as sent.
    bool fnArchivioFamigliaAperto(toolbox::AISArchivio& arc, std::string_view nome,
                                  std::string_view sezione);
    // One key part of a family's rows: the field and its value (text, trimmed, or number).
    struct ChiaveFamiglia {
        std::string_view campo;
        std::string testo;
        long intero;
        bool numerica;
    };
    // One element per row of the archive whose key begins with `chiave`, in the order of the
    // progressive field, each row loaded into the engine's working record of the layout.
    void sbEsportaRigheFamiglia(const xml::SezioneEsportazione& oSezione, std::string_view archivio,
                                int layout, const std::vector<ChiaveFamiglia>& chiave,
                                std::string_view progressivo);
    // The agricultural worker's pay rows of the month (exdmag, record 27), each with its
    // figurative-event periods (dmag_evf, record 33); the entertainment worker's pay rows
    // (exenpdet, record 24).
    void sbEsportaDatiAgriRetribuzione(const xml::SezioneEsportazione& oSezione);
    void sbEsportaPeriodiEventoFigurativo(const xml::SezioneEsportazione& oSezione);
    void sbEsportaDatiRetribuzioneExEnpals(const xml::SezioneEsportazione& oSezione);
    // One F1_Ammortamento per depreciation row (tele_f1 "F1") of the public employee's current
    // pay-data record, in progressive order.
    void sbEsportaAmmortamentiF1(const xml::SezioneEsportazione& oSezione);
    // One E1_FondoPensioneCompl per period of the public employee's month (his periods of the
    // month, then his earlier ones) whose tele_rpa record holds a supplementary pension fund
    // position, loaded into the engine's record 46. A position without its fund, or its start or
    // end date, or with the start date of one already written, is not written: the errors log
    // names it and the worker is not marked as sent.
    void sbEsportaFondoPensioneComplPA(const xml::SezioneEsportazione& oSezione);
    // The wage-supplement events ("BC", or "BP" for the previous month) of the pay-data record
    // being written, each loaded into the engine's record 16 and written as the element; without
    // an element only whether one exists.
    bool fnEsportaEventiCig(const xml::SezioneEsportazione* oSezione, bool mesePrecedente);
    // One qualification element per filled qualification of the event.
    void sbEsportaQualificheDid(const xml::SezioneEsportazione& oSezione,
                                const toolbox::AISRecord& evento);
    // The flight allowance's months of arrears of the worker's particular data (the engine's
    // record 6): one element per month with a year, each moved into the first group.
    static constexpr int NUMERO_MESI_ARRETRATI_VOLO = 5;
    bool fnEsistonoArretratiVolo();
    void sbEsportaIndennitaVoloArretrati(const xml::SezioneEsportazione& oSezione);
    // The public employee's relief recoveries of the period being written: one element per
    // filled row of the ten, each moved into row 1 of the engine's record 20.
    static constexpr int NUMERO_RECUPERI_SGRAVI = 10;
    void sbEsportaRecuperoSgravi(const xml::SezioneEsportazione& oSezione);
    // The paying bodies of the period being written (AltroEnteVersante_E0_P for a period of the
    // month, EnteVersante for an earlier one), kept in the tele_r2 record of the period's key:
    // one element per filled body of the twenty, each moved into body 01 of the engine's record
    // 34; an earlier period's body brings its year, month and rate of payment too.
    static constexpr int NUMERO_ENTI_VERSANTI = 20;
    void sbEsportaEntiVersanti(const xml::SezioneEsportazione& oSezione);
    // The tele_r2 record of the key of the period being written (its paying bodies, other
    // allowance and suspended ENPDEP contribution): read into `enti`, true when the period has
    // one; loaded into the engine's record 34 (empty without one) before the period's managements.
    // The same for the period's tele_rpa record (its adjustment of the taxable base), loaded into
    // the engine's record of its layout before the adjustment.
    bool fnLeggiDatiAggiuntiviPeriodo(toolbox::AISRecord& enti, std::string_view sezione,
                                      std::string_view archivio = "tele_r2",
                                      std::string_view prefisso = "TR2_");
    void sbCaricaDatiAggiuntiviPeriodo(std::string_view sezione, int layout = 34,
                                       std::string_view archivio = "tele_r2",
                                       std::string_view prefisso = "TR2_");
    bool& inCorso(const std::string& famiglia) { return m_bInCorso[famiglia]; }
    // Marks a family's export as in progress while it lasts and gives back the mark it found, so
    // that a nested export of the same family is refused and an outer one keeps its mark.
    class SegnoInCorso {
      public:
        explicit SegnoInCorso(bool& segno) : segno_(segno), prima_(segno) { segno_ = true; }
        ~SegnoInCorso() { segno_ = prima_; }
        SegnoInCorso(const SegnoInCorso&) = delete;
        SegnoInCorso& operator=(const SegnoInCorso&) = delete;

      private:
        bool& segno_;
        bool prima_;
    };
    void sbAggiornaEtichettaProgresso(const std::string& testo);
    // Whether the label of the element being written is due (see sbAggiornaEtichettaProgresso).
    bool fnEtichettaSezioneDovuta();
    // Whether the label of the worker being written is due: a few times a second at most.
    bool fnEtichettaLavoratoreDovuta() const;
    std::string opzione(std::string_view nome) const;
    std::string titolo() const;
    void riga(const std::string& testo);
    void traccia(std::string_view procedura, std::string_view testo) const;
    void erroreLog(const std::string& testo);

    // Creator's objects.
    shell::ClsClientApplication* ctlClsChildApp_ = nullptr;
    toolbox::PdsDescrittore* oPds_ = nullptr;
    toolbox::AISRecord* oRecOpzioni_ = nullptr;
    ui::WizardProcedura* oWizard_ = nullptr;

    // The run.
    std::unique_ptr<xml::MotoreEsportazioneXml> m_oExp;
    // The pay-data family of the handler, over the walk's state below.
    std::unique_ptr<LettoriDatiRetributivi> m_oLettoriDatiRetributivi;
    std::unique_ptr<ui::ScrittoreReport> m_oReport;
    std::unique_ptr<ui::ScrittoreReport> m_oReportErrori;
    bool m_bReport = false;
    uint32_t m_hEtichettaProgresso = 0;
    std::string m_sEtichettaMostrata;
    std::chrono::steady_clock::time_point m_tEtichettaMostrata;
    // The elements asked about since the clock was last read.
    int m_nElementiSenzaOrologio = 0;
    std::string m_sFileSalvato;
    std::string m_sFileNonValido;
    bool m_bSalvataggioFinale = false;
    // The workers the user leaves out (option TMPCFESCL), by tax code.
    std::set<std::string> esclusiUtente_;
    // The lines on the workers the file does not declare, for the end of the report, and their
    // counts: without a position (their company not marked), in error, left out by the user.
    struct LavoratoreNonEsportato {
        std::string testo;
        bool esclusoDallUtente = false;
    };
    std::vector<LavoratoreNonEsportato> lavoratoriNonEsportati_;
    long lavoratoriSenzaPosizione_ = 0;
    long lavoratoriInErrore_ = 0;
    long lavoratoriEsclusi_ = 0;
    // Workers that the company's computation of the month left out for missing master data.
    long lavoratoriNonDenunciati_ = 0;
    // The tax codes of the company being written already counted as left out by the user.
    std::set<std::string> esclusiContatiAzienda_;
    // Agricultural positions left out for want of their company record of the month, and
    // whether the company being written left out one.
    long posizioniNonEsportate_ = 0;
    bool aziendaIncompleta_ = false;
    // The company's agricultural positions of the month (position, CIDA, kind of workforce),
    // whatever the options pick, as the agricultural part found them.
    std::set<std::tuple<std::string, std::string, std::string>> posizioniAgricole_;
    // The workers picked in the wizard for the company being written, read once per company.
    std::optional<std::vector<std::string>> codiciSelezionati_;
    std::string percorsoReport_;
    std::string percorsoLogErrori_;
    std::vector<DenunciaDaSegnare> daSegnare_;
    // The queued workers by their key (company, kind, year, month, position, tax code and
    // element), as places in the queue, so that queueing one more costs one look-up however
    // many are queued; realigned whenever workers leave the queue.
    // A place in the queue with its worker's hash, which the table reads without the queue.
    struct VoceDaSegnare {
        std::size_t indice;
        std::size_t impronta;
    };
    struct HashDaSegnare {
        std::size_t operator()(const VoceDaSegnare& v) const { return v.impronta; }
    };
    struct StessaDaSegnare {
        const std::vector<DenunciaDaSegnare>* coda;
        bool operator()(const VoceDaSegnare& a, const VoceDaSegnare& b) const;
    };
    std::unordered_set<VoceDaSegnare, HashDaSegnare, StessaDaSegnare> chiaviDaSegnare_{
        0, HashDaSegnare{}, StessaDaSegnare{&daSegnare_}};
    void sbRiallineaChiaviDaSegnare();
    // The hash of a queued worker's key (the fields `StessaDaSegnare` compares).
    static std::size_t improntaDaSegnare(const DenunciaDaSegnare& d);
    // What the handler's tables answer for an element of the run's map, found once per run
    // (every element is asked about over and over, one worker after the other): the family with
    // archives of its own, the element's rule, whether the pay-data readers answer it.
    struct TabelleSezione {
        // The section the answers are for; none until it is first asked.
        const xml::SezioneEsportazione* sezione = nullptr;
        const FamigliaSezioni* famiglia = nullptr;
        const RegolaSezione* regola = nullptr;
        bool retributiva = false;
        // The element's place among the names with a rule of their own (0: none).
        int regolaSpeciale = 0;
        // One of the names that the families answer without a family of their own.
        bool famigliaSenzaArchivio = false;
        // The fields that the rule names, in the engine's record of the rule: found once for
        // that record, which lives as long as the engine (null: no such field).
        bool campiTrovati = false;
        const toolbox::AISRecord* recordCampi = nullptr;
        std::array<const toolbox::RecordField*, 8> campi = {};
    };
    // Asked several times for every element: the section's answers found already are read
    // without a call.
    const TabelleSezione& fnTabelleSezione(const xml::SezioneEsportazione& oSezione) {
        const auto indice = static_cast<std::size_t>(std::max(oSezione.Indice(), 0));
        if (indice < tabelleSezioni_.size() && tabelleSezioni_[indice].sezione == &oSezione)
            return tabelleSezioni_[indice];
        return fnTabelleSezioneNuove(oSezione);
    }
    const TabelleSezione& fnTabelleSezioneNuove(const xml::SezioneEsportazione& oSezione);
    // By the section's number in the map.
    std::vector<TabelleSezione> tabelleSezioni_;
    long ditteSelezionate_ = 0;

    // The walk's state, read by the handler.
    long m_lAnno = 0;
    long m_lMeseDa = 0;
    long m_lMeseA = 0;
    long m_lMese = 0;
    long m_lCodiceAzienda = 0;
    std::string m_sTipoDenuncia;
    std::string m_sMatricolaInps;
    std::string m_sDescrizioneAzienda;
    std::string m_sDescrizioneLavoratore;
    bool m_bAziendaAperta = false;
    bool m_bListaPosPAAperta = false;
    bool m_bPosSportSpetAperta = false;
    bool m_bPosAgriAperta = false;
    long m_lLavoratoriGiaInviati = 0;
    // The month of the UniEmens-CIG elements found for the worker being written.
    long m_lUniemensCigAnno = 0;
    long m_lUniemensCigMese = 0;
    std::string m_sTrUniQuaSel;
    // A reader could not read its archive while the current worker was written (the worker is
    // then not marked as sent), and at any time during the run (the report says so).
    bool m_bSorgenteIlleggibile = false;
    bool sorgentiIlleggibiliNelGiro_ = false;
    // The company's public-sector amounts could not be read while its list was closed: the
    // list's workers are then not marked as sent.
    bool m_bAltriImportiZ2Illeggibili = false;
    // The company's calendar archive of the wage-supplement events, and its company.
    toolbox::AISArchivio m_oArcTeleCgEventi;
    long m_lAziendaTeleCgEventi = -1;
    // The qualification being written by its reader.
    std::string m_sQualProfCorrente;
    // The family archives whose failure was already shown in this run.
    std::set<std::string> archiviFamiglieSegnalati_;
    // One re-entrancy flag per family of repeated elements, by the family's element name.
    std::map<std::string, bool> m_bInCorso;
    std::unique_ptr<toolbox::AISRecord> m_oRecAtele;
    std::unique_ptr<toolbox::AISRecord> m_oRecAteldmag;
    std::unique_ptr<toolbox::AISRecord> m_oRecMtele;
    // The fields of m_oRecMtele that every worker reads, found by name once per record: cleared
    // wherever the record is replaced.
    struct CampiMtele {
        const toolbox::AISRecord* record = nullptr;
        const toolbox::RecordField* tipo = nullptr;           // MTTR_PER
        const toolbox::RecordField* anno = nullptr;           // MTANNO
        const toolbox::RecordField* mese = nullptr;           // MTMESE
        const toolbox::RecordField* matricola = nullptr;      // MTMATRINPS
        const toolbox::RecordField* codiceFiscale = nullptr;  // MTCFDIP
        const toolbox::RecordField* elemento = nullptr;       // MTNUMELE
        const toolbox::RecordField* cognome = nullptr;        // MTCOGN
        const toolbox::RecordField* nome = nullptr;           // MTNOME
    };
    mutable CampiMtele campiMtele_;
    const CampiMtele& fnCampiMtele() const;
    // The options that the walk reads for every worker, found by name once the options record
    // holds them (a record's fields stay where they are); their values are read live.
    mutable const toolbox::RecordField* opzioneQualifica_ = nullptr;   // TMPQUAL
    mutable const toolbox::RecordField* opzioneGiaInviati_ = nullptr;  // TMPINTES
    const toolbox::RecordField* fnCampoOpzione(const toolbox::RecordField*& campo,
                                               std::string_view nome) const;
    std::unique_ptr<toolbox::AISRecord> m_oRecTeleR;
    std::unique_ptr<toolbox::AISRecord> m_oRecTeleP;
    toolbox::AISArchivio m_oArcAtele;
    toolbox::AISArchivio m_oArcAteldmag;
    toolbox::AISArchivio m_oArcMtele;
    toolbox::AISArchivio m_oArcTeleP;
    toolbox::AISArchivio m_oArcTeleR;
    // The company's items, open for the whole company: each item family reads it again.
    toolbox::AISArchivio m_oArcTeleDa;
    bool m_bTeleDaInUso = false;
};

}  // namespace kal::desk
