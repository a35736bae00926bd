#pragma once
// The pay-data family of the UniEmens file builder's section handler: the readers that write one
// DatiRetributivi per pay-data record of the worker's month (tele_r "R" + month letter, with its
// tele_p and home-work records), the previous month behind MesePrecedente ("RP", "PP", "DP"), the
// variations and incentives (tele_rv), the union dues and arrears (tele_s), the weeks, credited
// differences, contributions paid abroad, earlier wage supplements and the company's
// authorisation codes, and the answers the handler gives for the pay-data elements (periods, the
// zero rules of the contribution counts, the notice period's weeks or days).
//
// The builder hands over the walk's state by reference (`StatoInvioRetributivi`) and asks
// `fnGestisciSezione` first for every element; an element the family does not know is left to
// the builder's other rules.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/xml/motore_esportazione_xml.hpp"

namespace kal::desk {

// The walk's state that the pay-data readers read and rebind; every member refers to the
// builder's own.
struct StatoInvioRetributivi {
    xml::MotoreEsportazioneXml& motore;
    toolbox::PdsDescrittore& pds;
    const long& anno;
    const long& mese;
    const long& azienda;
    // The company record of the period and the worker-month record being exported.
    std::unique_ptr<toolbox::AISRecord>& recAtele;
    std::unique_ptr<toolbox::AISRecord>& recMtele;
    // The current pay-data record and its tele_p record, bound to the company's archives.
    std::unique_ptr<toolbox::AISRecord>& recTeleR;
    std::unique_ptr<toolbox::AISRecord>& recTeleP;
    // The raw TRUNIQUASEL of the current pay-data record.
    std::string& trUniQuaSel;
    // Set when a reader could not open its archive: for the worker being written, and for the run.
    bool& sorgenteIlleggibile;
    bool& sorgentiIlleggibiliNelGiro;
    // The UniEmens-CIG flow, and the month of the UniEmens-CIG elements found for the worker.
    bool uniemensCig = false;
    const long* uniemensCigAnno = nullptr;
    const long* uniemensCigMese = nullptr;
};

class LettoriDatiRetributivi {
  public:
    explicit LettoriDatiRetributivi(StatoInvioRetributivi stato);
    LettoriDatiRetributivi(const LettoriDatiRetributivi&) = delete;
    LettoriDatiRetributivi& operator=(const LettoriDatiRetributivi&) = delete;

    // The handler's answer for an element of the family: true when the element is one of its
    // own (the answer is then given: `Valore` or `Cancel` set, or rows exported), false for any
    // other element.
    bool fnGestisciSezione(xml::SezioneEsportazione& oSezione, bool& Cancel);
    // Whether an element of that name is one of the family's: for any other `fnGestisciSezione`
    // answers false at once.
    static bool fnElementoDellaFamiglia(std::string_view nome);

    // Readers (each sets its family's flag for its whole run).
    void sbEsportaDatiRetributivi();
    // The public-sector periods of the month (E0_PeriodoNelMese); with `soloVerifica` (or no
    // element) only the first period is loaded and nothing is written.
    void sbEsportaSezionePerRecordTeleR(const xml::SezioneEsportazione* oSezione,
                                        bool soloVerifica);
    // The public employee's earlier periods (V1_PeriodoPrecedente): one element per record "IP"
    // of the worker's month and element, in key order, each loaded into the engine's record 20.
    void sbEsportaPeriodiPrecedenti(const xml::SezioneEsportazione& oSezione);
    bool fnEsportaMesePrecedente(bool soloVerifica);
    void sbEsportaVarRetributive(const xml::SezioneEsportazione& oSezione);
    void sbEsportaInfoAggCausali(const xml::SezioneEsportazione& oSezione);
    // One element per row of the type in the company's archive (tele_rv layout) that belongs to
    // the current pay-data record, each row loaded into the engine's record of the layout.
    void sbEsportaRigheTeleRv(const xml::SezioneEsportazione& oSezione, std::string_view archivio,
                              std::string_view tipoRiga, int layoutMotore);
    void sbEsportaAgevolazioni(const xml::SezioneEsportazione& oSezione);
    // The worker's rows of one kind letter (tele_rv into the engine's record 9, or tele_s into
    // record 7) of the declaration month, from the pay data of the current tele_p record on: one
    // element per row that carries its amount. In check mode (`oSezione` null) only whether such a
    // row exists. The family's flag is the element's name (or `famiglia` in check mode).
    bool fnEsportaRigheVociLavoratore(const xml::SezioneEsportazione* oSezione, char tipo,
                                      int layoutMotore, std::string_view famiglia);
    void sbEsportaContributiSindacali(const xml::SezioneEsportazione& oSezione);
    // The notice periods of the public-sector funds and of the former postal fund (tele_s).
    void sbEsportaPreavvisoTeleS(const xml::SezioneEsportazione& oSezione);
    void sbEsportaSettimane(const xml::SezioneEsportazione& oSezione);
    void sbEsportaSettimaneDomic(const xml::SezioneEsportazione& oSezione);
    void sbEsportaDifferenzeAccredito(const xml::SezioneEsportazione& oSezione);
    void sbEsportaPartite(const xml::SezioneEsportazione& oSezione);
    void sbEsportaCodiciAutorizzazione(const xml::SezioneEsportazione& oSezione);
    void sbEsportaCIGPregressa();
    // The daily calendar of the pay-data record being exported, for "GiornoRetr" (the month's
    // days) or "GiornoRetrMP" (the previous month's), from the company's tele_cg.
    void sbEsportaCalendarioGiornaliero(const xml::SezioneEsportazione& oSezione);
    // The worker's daily calendar of 2011 (the tele_p "C" record of the pay-data record, year
    // 2011): for each flagged month one Mese2011 with its IdMese and one Giorno2011 per day of
    // that month in 2011, each with its day and whether it was worked. False when the record is
    // missing or flags no month (nothing is written then).
    bool fnEsportaCalendario2011();
    void sbEsportaGiorno2011(const toolbox::AISRecord& calendario, int mese, int giorno);
    // The worker's bilateral conventions: the ordinary causals of INPS's table, then the special
    // ones in their order, for the element "Conv".
    void sbEsportaConvenzioniBilaterali(const xml::SezioneEsportazione& oSezione);

    // The UniEmens-CIG flow: the weeks and event totals of the elements of the current pay-data
    // record ("UC" of its month, else "UP" of the month after) into the pay-data working record;
    // the figures of the worker's pay data "RP" of another month (worker category, theoretical
    // pay, hours, days and weeks); both for pay-data record n, the second only when the elements
    // were filed under another month than the worker's.
    bool fnUnisciSettimaneUniemensCig();
    bool fnCopiaDatiMesePrecedenteCig(long numero, long anno, long mese);
    void sbCompletaDatiRetributiviUniemensCig(long numero);

    // Loaders of the records that go with a pay-data record n.
    void sbCaricaRecordCollegatiDatiRetributivi(long numero);
    bool fnCaricaDatiRetributiviMP(long numero);
    bool fnCaricaTelePMP(long numero);
    // The companion of a tele_p record into the engine's record of its layout; false when none
    // is stored (the engine's record is then empty).
    bool fnCaricaCompagnoTeleP(const toolbox::AISRecord& teleP);
    // The previous month's entertainment company of an "RP" record (its tele_rmp companion, or
    // while that is blank the record's own four-character fields) into the engine's record of the
    // companion's layout, in the digits INPS declares; emptied there when there is none.
    void sbCaricaAziendaSportSpetMP(const toolbox::AISRecord& rp);

    // The kept TRUNIQUASEL written back into the pay-data working record (20 for public-sector
    // workers, 5 for the others).
    void sbRipristinaCampoTrUniQuaSel();

    bool InCorso(const std::string& famiglia) const;

  private:
    // A reader's own handle on an archive of the company folder, closed when it goes.
    class ArchivioAzienda;

    bool& inCorso(const std::string& famiglia) { return inCorso_[famiglia]; }
    std::string meseLettera() const;
    char tipoLavoratore() const;
    bool fnIsLavoratoreSportSpettacolo() const;
    bool fnRegolaFoglia(xml::SezioneEsportazione& oSezione, bool& Cancel);
    // Whether the worker's particular data hold a month of arrears of the flight allowance.
    bool fnArretratiVolo() const;
    void chiaveTeleR(toolbox::AISRecord& r, const std::string& tipo, long numero) const;
    // Whether the company's archive of pay-data rows (tele_r, tele_rv or tele_s, open as archive
    // `numeroArchivio`, read with records of `layout` whose field names begin with `prefisso`)
    // holds any row of the kind for the month. Asked once per company, archive, kind and month of
    // a run: the company's archives are read in one snapshot while it is written, and a kind most
    // companies have no row of is then not looked up again for each of their workers.
    bool fnRigheDelMese(int numeroArchivio, std::string_view archivio, int layout,
                        std::string_view prefisso, const std::string& tipo, long anno, long mese);
    toolbox::AISRecord& recordProprio(std::unique_ptr<toolbox::AISRecord>& r, int layout,
                                      const toolbox::AISRecord& legatoA);
    void copiaInMotore(int layout, const toolbox::AISRecord& sorgente);
    void svuotaInMotore(int layout);
    void sorgenteNonLeggibile(int errore);

    // A company archive a reader opened, kept open for the next reader of the same company
    // while nobody else walks it.
    struct ArchivioCondiviso {
        long azienda = -1;
        std::unique_ptr<toolbox::AISArchivio> archivio;
        bool inUso = false;
    };

    // An empty record of a layout lent to one reader; it goes back to the family's stock when the
    // reader is done, so that the records of the large layouts are built once per run, not once
    // per worker.
    using RecordPrestato =
        std::unique_ptr<toolbox::AISRecord, std::function<void(toolbox::AISRecord*)>>;
    RecordPrestato recordVuoto(int layout);

    StatoInvioRetributivi s_;
    std::map<std::string, bool> inCorso_;
    std::map<int, std::vector<std::unique_ptr<toolbox::AISRecord>>> scortaRecord_;
    std::map<std::string, ArchivioCondiviso, std::less<>> archiviCondivisi_;
    std::map<std::tuple<long, std::string, std::string, long, long>, bool> righeDelMese_;
    std::unique_ptr<toolbox::AISRecord> m_oRecTeleRDomicilio;
    // The 2011 calendar's month and day being written and the day's worked mark.
    long m_lMese2011 = 0;
    long m_lGiorno2011 = 0;
    std::string m_sLavorato2011;
    std::unique_ptr<toolbox::AISRecord> m_oRecTeleRMP;
    // The public employee's earlier period being written, for the elements below it.
    std::unique_ptr<toolbox::AISRecord> m_oRecTeleRPeriodoPrecedente;
    std::unique_ptr<toolbox::AISRecord> m_oRecTelePMP;
    // The company's tele_p2, opened once per company, and its record.
    long m_lAziendaTeleP2 = -1;
    std::unique_ptr<toolbox::AISArchivio> m_oArcTeleP2;
    std::unique_ptr<toolbox::AISRecord> m_oRecTeleP2;
    std::unique_ptr<toolbox::AISRecord> m_oRecTeleRDomicilioMP;
    // The company's tele_rmp, opened once per company, and its record.
    long m_lAziendaTeleRMp = -1;
    std::unique_ptr<toolbox::AISArchivio> m_oArcTeleRMp;
    std::unique_ptr<toolbox::AISRecord> m_oRecTeleRMp;
};

}  // namespace kal::desk
