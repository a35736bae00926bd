#include "filing_engine/declarants/lavoratore_dmag.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/righe_eventi.hpp"
#include "filing_engine/declarants/archivi_dma.hpp"
#include "filing_engine/declarants/buste_dmag.hpp"
#include "filing_engine/declarants/classificazione_dmag.hpp"
#include "filing_engine/declarants/dati_lavoratore_dmag.hpp"
#include "filing_engine/declarants/elementi_contributivi_dmag.hpp"
#include "filing_engine/declarants/elementi_dmag.hpp"
#include "filing_engine/declarants/preavviso_dmag.hpp"
#include "filing_engine/declarants/supporto_dmag.hpp"
#include "filing_engine/declarants/voci_dmag.hpp"
#include "filing_engine/tfr_funds/scansioni_accantonamento_tfr.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/cella_evento_dmag.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/acctfr.hpp"
#include "platform/descriptors/pag/busta_dmag.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fondo.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace ba = pds::busta_dmag;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace da = pds::dipa;
namespace dp = pds::dip;
namespace dt = pds::ditte;
namespace fo = pds::fondo;
namespace mt = pds::mtele;
namespace pa = pds::posagr;
namespace sb = pds::sbuste;
namespace lf = labor::files;
using core::Dec;

// Length of a payslip as the archive lays it out. Payslips being worked on sit in buffers of
// LUNGHEZZA_BUSTA_AGRICOLA instead, which must be at least this long because archive records are
// copied whole into them.
constexpr int LUNGHEZZA_BUSTA = bu::tracciato.lunghezza;
constexpr int LUNGHEZZA_DATI = lf::LUNGHEZZA_RECORD_DIPC;
// Size of the buffer used to read mtele back. The isam read calls get no length, so this must not
// be smaller than an mtele record.
constexpr int LUNGHEZZA_RECORD_LAVORATORE = 2048;
constexpr int VOCE_ASSEGNO_CIG = 10445;
// This fund code decides between two exclusive elements: a fund with it yields 'Z', any other fund
// 'G'.
constexpr int CODICE_FONDO_TESORERIA = 9999;
constexpr int LUNGHEZZA_CELLA = pds::cella_evento_dmag::tracciato.lunghezza;

using Buffer = std::vector<char>;
// Zero bytes are the starting state of every record here, which is why tests for a blank field
// accept '\0' as well as a space.
Buffer buffer(int lunghezza) {
    return Buffer(static_cast<std::size_t>(lunghezza), '\0');
}

// A 7-byte decimal of a work buffer.
struct Importo {
    // The constructor stores an encoded zero over the raw bytes, so valore() gives 0 even when the
    // routine that was handed b writes nothing into it.
    char b[7] = {};
    Importo() { Dec().salva(b, 7); }
    Dec valore() const { return Dec::carica(b, 7); }
};

// The company number is padded to four digits, so company 27 gives /usr/pag/0027/buste.
std::string percorsoBuste(const char* azienda) {
    return fmt::format("/usr/pag/{:04d}/buste", pds::intero(azienda, dt::DT_DITTA));
}

// The employee's supplementary-fund rate and whether the fund record was read.
struct Fondo {
    // The rate can be set while letto is false, since the two come from different records. The
    // code stays 0 unless letto is true.
    Dec aliquota;
    bool letto = false;
    int codice = 0;
};

// Makes two keyed reads of the fund archive with the same code and subcode: the 'S' record gives
// the rate, the 'F' record the fund's own code. With either number at zero, or an archive that
// does not open, only the employee's own rate can fill the result.
Fondo fnAliquotaFondoDipendente(const char* dipendente) {
    Fondo f;
    const int codice = pds::intero(dipendente, dp::DIP_CODICE_FONDO);
    const int sottocodice = pds::intero(dipendente, dp::DIP_SOTTOCODICE_FONDO);
    if (codice != 0 && sottocodice != 0) {
        isam::ArchivioAperto fondo("/usr/pag/base/fondo", 'r', 'm');
        if (fondo) {
            Buffer r = buffer(fondo.lunghezzaRecord());
            pds::setLettera(r, fo::FO_TIPO, 'S');
            pds::setIntero(r.data(), fo::FO_CODICE, codice);
            pds::setIntero(r.data(), fo::FO_SOTTOCODICE, sottocodice);
            // A missing 'S' record leaves the rate at zero and does not stop the 'F' lookup below.
            if (fondo.leggiEsatto(r) == 0) f.aliquota = pds::dec(r.data(), fo::FO_ALIQUOTA);
            Buffer g = buffer(fondo.lunghezzaRecord());
            pds::setLettera(g, fo::FO_TIPO, 'F');
            pds::setIntero(g.data(), fo::FO_CODICE, codice);
            pds::setIntero(g.data(), fo::FO_SOTTOCODICE, sottocodice);
            if (fondo.leggiEsatto(g) == 0) {
                f.letto = true;
                f.codice = pds::intero(g.data(), fo::FO_CODICE_FONDO);
            }
        }
    }
    // A non-zero rate on the employee replaces the fund's, even if no fund record was found. With
    // 50 on the fund and 100 on the employee the result is 100, and the test for a rate below 100
    // in scriviElementiFondi then fails.
    const Dec propria = pds::dec(dipendente, dp::DIP_ALIQUOTA_FONDO);
    if (!propria.zero()) f.aliquota = propria;
    return f;
}

// The payslip's companions that the builder reads; false when one cannot be read.
struct DatiBusta {
    // Each buffer starts zeroed and belongs to this one payslip. ElementiBusta::s points into
    // datiS, so these buffers must live as long as the elements are being written.
    Buffer causali = buffer(LUNGHEZZA_DATI);
    Buffer conguaglio = buffer(LUNGHEZZA_DATI);
    Buffer altri = buffer(LUNGHEZZA_DATI);
    Buffer datiS = buffer(LUNGHEZZA_DATI);
    bool leggi(const char* busta) {
        // The reads run in this order and stop at the first failure, leaving the later buffers
        // zeroed. The caller must drop the payslip on false rather than use what was read.
        return lf::fnLAVLeggiRecordCausaleW32(busta, causali.data(), lf::MODO_LEGGI, 0) == 0 &&
               lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), lf::MODO_LEGGI,
                                                      0) == 0 &&
               lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) == 0 &&
               lf::fnLAVAccessoDatiArchivioSBusteW32(busta, datiS.data(), lf::MODO_LEGGI_ESTESO,
                                                     0) == 0;
    }
};

// One base payslip as its elements see it: its companions, labour type and part-time code,
// notice pay, the classifiers' sums and event groups.
struct ElementiBusta {
    // The payslip is borrowed from the caller's list and is changed in place during processing.
    // Because s points into dati, a copied ElementiBusta would still refer to the buffers of the
    // one it was copied from.
    char* busta;
    DatiBusta dati{};
    char tipoLavoro = ' ';
    char partTime = ' ';
    int mese = 0;
    // importoPreavviso is the month's notice pay as found, while ulteriore is the same amount or
    // zero depending on how the payslip is paid. Most elements take ulteriore; the relieved
    // element 'Q' takes the unfiltered amount.
    Dec importoPreavviso{}, giorniPreavviso{}, ulteriore{}, ulterioriGiorni{};
    Importo f1{}, f2{}, frbeco{}, w1{}, w2{};
    // Filled by the first classifier and used here only as zero or not zero, to decide whether the
    // attendance element is looked for.
    int otdgor = 0, cig = 0;
    GruppoEventiDmag gruppi[NUMERO_GRUPPI_EVENTI_DMAG]{};
    int flagImporti = 0;
    // Null until bustaBase sets it, just before the first element is emitted;
    // scriviElementiOrdinari reads fields through it without a null check.
    const char* s = nullptr;
};

// The state of one builder call over the worker's payslips of the month.
struct Lavoratore {
    // The object owns none of the pointers it receives. The record, the parameters and the
    // progressive are the caller's and are modified through them, so they must outlive the object.
    Lavoratore(int m, char* r, char* p, char* a, const char* d, const char* s, const char* pos,
               int* prog)
        : mtele(m), record(r), parametri(p), azienda(a), dipendente(d), supplementare(s),
          posizione(pos), progressivo(prog) {}
    int mtele;
    char* record;
    char* parametri;
    char* azienda;
    const char* dipendente;
    const char* supplementare;
    const char* posizione;
    int* progressivo;
    // The clean starting element: its flags are set once per builder call and prepara copies it
    // over elemento, so nothing of an earlier element leaks into the next one.
    Buffer modello = buffer(LUNGHEZZA_ELEMENTO_DMAG);
    Buffer elemento = buffer(LUNGHEZZA_ELEMENTO_DMAG);
    // Copy of the last base payslip processed to the end. The steps after the payslip loop need
    // one to refer to, and it means something only while bustaMemorizzata is true.
    Buffer ultimaBusta = buffer(LUNGHEZZA_BUSTA_AGRICOLA);
    bool bustaMemorizzata = false;
    Importo totale10465, totale10466, totale10467;
    Fondo fondo;
    // Counts the ordinary elements written from the payslip's sums, not the attendance elements
    // written before them. The notice-termination test receives it, so its answer can change as
    // elements are added.
    int elementiOrdinari = 0;
    // Set anew by each base payslip and then read by the termination payslips that follow, which
    // see the value of the last base payslip classified.
    int flagOrdinario = 0;
    int fondoTesoreria = 0;  // a treasury-fund element was added for the worker
    // The notice pay of the months of the year: twelve amounts, then twelve day counts.
    Buffer preavviso = buffer(LUNGHEZZA_PREAVVISO_DMAG);
    // The payslip's day events, condensed into the seventeen event cells the elements take: the
    // rows of the history window, made with the first payslip that needs them (most workers of
    // the company have no agricultural payslip).
    std::vector<RigaEvento> righe;
    Buffer classi = buffer(LUNGHEZZA_CLASSI_GIORNO);
    Buffer celle = buffer(NUMERO_ACCUMULATORI_EVENTI * LUNGHEZZA_CELLA);
    // An index outside the table gives a null pointer instead of an address past the buffer. The
    // default index -1 of emetti relies on this to mean an element without an event cell.
    const char* cella(int indice) const {
        return indice >= 0 && indice < NUMERO_ACCUMULATORI_EVENTI
                   ? celle.data() + indice * LUNGHEZZA_CELLA
                   : nullptr;
    }
    // Rebuilds the event cells for one payslip in three steps: day rows, sums of the rows by
    // class, then a copy of the sums into the cell layout. It must run before any element that
    // names a cell, since cella() only hands out addresses in this table.
    void riempiCelle(const char* busta, const char* altri, const char* causali) {
        int flagClassi = 0;
        // The rows are allocated once and reused by the later payslips of the same worker.
        if (righe.empty()) righe.resize(RIGHE_FINESTRA);
        sbCostruisciEventiBustaAgricola(righe.data(), azienda, parametri, dipendente, busta, altri,
                                        causali, &flagClassi, classi.data());
        AccumulatoreEvento accumulatori[NUMERO_ACCUMULATORI_EVENTI];
        // The accumulators start from zero for each payslip, so the days of one payslip are not
        // added to those of the next.
        sbAzzeraAccumulatoriEventi(accumulatori, NUMERO_ACCUMULATORI_EVENTI);
        sbSommaEventiPerClasse(righe.data(), accumulatori, parametri, busta, dipendente, azienda);
        namespace ce = pds::cella_evento_dmag;
        // All the cells are rewritten, including those without events, so no date or amount of the
        // previous payslip stays behind.
        for (int k = 0; k < NUMERO_ACCUMULATORI_EVENTI; ++k) {
            char* c = celle.data() + k * LUNGHEZZA_CELLA;
            pds::setDec(c, ce::CE_IMPORTO, accumulatori[k].importo);
            pds::setData(c, ce::CE_DATA_DAL, accumulatori[k].primaData);
            pds::setData(c, ce::CE_DATA_AL, accumulatori[k].ultimaData);
            pds::setIntero(c, ce::CE_GIORNI, accumulatori[k].giorni);
        }
    }

    // A fresh element of the worker record for the labour type.
    void prepara(char tipoLavoro, const char* busta) {
        // Copying the model first discards the previous element. sbPreparaElementoDmag then adds
        // what depends on the worker record, the labour type and the payslip.
        elemento = modello;
        sbPreparaElementoDmag(record, elemento.data(), tipoLavoro, parametri, dipendente, busta);
    }
    // Writes one element of the given kind. partTimeElemento, when not '\0', replaces the
    // part-time code in the element itself while partTime is still passed alongside it; preparato
    // tells that elemento is ready and must not be reset from the model.
    void scrivi(char tipoLavoro, char partTime, char tipo, Dec paga, Dec giorni, const Dec* ore,
                Dec ulteriore, Dec ulterioriGiorni, const char* busta, int flagImporti,
                const char* datiS, char partTimeElemento = '\0', bool preparato = false,
                const char* eventoFigurativo = nullptr) {
        if (!preparato) prepara(tipoLavoro, busta);
        sbScriviElementoRetributivoDmag(elemento.data(), partTime,
                                        partTimeElemento != '\0' ? partTimeElemento : partTime,
                                        tipo, paga, giorni, ore, ulteriore, ulterioriGiorni,
                                        parametri, busta, dipendente, supplementare, azienda,
                                        flagImporti, eventoFigurativo, datiS);
    }

    // The worker record of the payslip: set up, filled and, when one of the labour type exists,
    // loaded from mtele.
    bool preparaRecord(const char* busta, char* indicatori) {
        // The section flags start blank so that an 'S' found later was put there by
        // sbSezioniCompilateMC and is not left-over stack content.
        std::fill(indicatori, indicatori + LUNGHEZZA_INDICATORI_SEZIONI, ' ');
        if (fnPreparaRecordMteleDmag(parametri, record, dipendente, posizione, *progressivo) != 0)
            return false;
        // The data are filled in before the search below, which may replace the record with the
        // one stored in mtele. The other order would write the fresh data over the stored record.
        sbDatiRecordMC(parametri, azienda, dipendente, supplementare, busta, posizione, record);
        fnCercaRecordMteleDmag(parametri, mtele, record, posizione, dipendente, supplementare,
                               busta);
        return true;
    }
    // Writes the worker record with its section flags; the progressive becomes the record's.
    void scriviRecord(const char* indicatori) {
        // The flags go into the record before it is written. After a successful write the caller's
        // progressive takes the record's own number, so a record stored as 3 leaves 3 here and the
        // increment that follows makes it 4; a failed write leaves the number alone.
        sbRiportaIndicatoriSezioni(indicatori, record, nullptr);
        if (fnScriviRecord(mtele, record, "mtele") == 0)
            *progressivo = pds::intero(record, mt::MT_PROGRESSIVO);
    }

    int* bustaTrovata = nullptr;
    void bustaBase(char* busta);
    bool bustaDellaPosizione(char* busta);
    // lavoro '\0' stands for the payslip's own labour type, and indiceCella -1 for no event cell.
    void emetti(const ElementiBusta& e, char tipo, Dec paga, Dec giorni, const Dec* ore = nullptr,
                char lavoro = '\0', int indiceCella = -1);
    void scriviElementiOrdinari(const ElementiBusta& e);
    void scriviElementiOti(const ElementiBusta& e);
    void scriviElementiFondi(const ElementiBusta& e);
    void scriviElementiCompensazione(const ElementiBusta& e);
    void bustaCessazione(char* busta);
};

// The base or additional payslip (kind 'A' or 'B') of the month: whether it is the worker's
// agricultural payslip of the position; a base payslip of a worker dismissed later in the month
// carries the dismissal.
bool Lavoratore::bustaDellaPosizione(char* busta) {
    // Besides answering yes or no, this completes the payslip in memory: the agricultural fields
    // are filled in and the termination date and reason may be replaced. Code that runs after it
    // works on the changed payslip.
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    // The hiring date ties a payslip to one employment. sbRapportiPrecedentiDipendente relies on
    // this by passing an employee copy with an earlier hiring date, which makes the same loop pick
    // that employment's payslips.
    if (pds::data(busta, bu::BU_DATA_ASSUNZIONE) != pds::data(dipendente, dp::DIP_DATA_ASSUNZIONE))
        return false;
    // Must come before the tariff-zone and position tests, because it fills the fields they read.
    sbDatiAgricoliBusta(busta);
    // A payslip without tariff zone (blank or never written) is not agricultural.
    if (pds::testo(busta, ba::BA_ZONA_TARIFFARIA).find_first_not_of(std::string_view(" \0", 2)) ==
        std::string_view::npos)
        return false;
    if (fnIsAziendaCongiuntaAltroReferente(parametri, busta) != 0) return false;
    if (pds::intero(busta, ba::BA_NUMERO_POSIZIONE) != pds::intero(posizione, pa::PA_POSIZIONE))
        return false;
    // Only kind 'A' payslips marked 'N' look for a dismissal. The date and reason are copied into
    // the work buffer alone; the archive is not written here.
    if (genere == 'A' && pds::lettera(busta, bu::BU_BASE_N) == 'N') {
        Buffer licenziamento = buffer(LUNGHEZZA_BUSTA);
        if (fnBustaLicenziamentoRapporto(parametri, azienda, dipendente, licenziamento.data()) ==
            1) {
            pds::setData(busta, bu::BU_DATA_CESSAZIONE,
                         pds::data(licenziamento.data(), bu::BU_DATA_CESSAZIONE));
            pds::setTesto(busta, bu::BU_MOTIVO_CESSAZIONE,
                          pds::testo(licenziamento.data(), bu::BU_MOTIVO_CESSAZIONE));
        }
    }
    return true;
}

// An element of the payslip with its labour type, part-time code, notice pay and event cell.
void Lavoratore::emetti(const ElementiBusta& e, char tipo, Dec paga, Dec giorni, const Dec* ore,
                        char lavoro, int indiceCella) {
    // Passing false for preparato makes each element sent this way start from a fresh copy of the
    // model, unlike the ordinary elements, which share one preparation.
    scrivi(lavoro != '\0' ? lavoro : e.tipoLavoro, e.partTime, tipo, paga, giorni, ore, e.ulteriore,
           e.ulterioriGiorni, e.busta, e.flagImporti, e.s, '\0', false, cella(indiceCella));
}

// The ordinary elements of a payslip with items: the attendance days of the OTD workers'
// "OTDGOR" events and of the OTI workers' CIG events of code 52 (an ordinary element of their
// own, whose days the next one carries as its third quantity), the ordinary element and the
// relieved element.
void Lavoratore::scriviElementiOrdinari(const ElementiBusta& e) {
    // Writes up to three elements in a fixed order: attendance, ordinary, relieved. The days of
    // the first are handed to the other two, so the order cannot be changed.
    char* busta = e.busta;
    const char tipoLavoro = e.tipoLavoro;
    // From April 2019 a payslip of a termination with notice meets the notice case.
    bool casoPreavviso = false;
    Importo totalePreavviso;
    // The tests short-circuit, so the notice check is not even called for earlier periods. A
    // payslip with zero contribution base does not count as a notice case here, whatever the check
    // answers.
    if (fnPeriodoDopoTrimestre(parametri, 2019, 1) != 0 &&
        fnIsCessazioneConPreavviso(parametri, dipendente, posizione, azienda, e.mese,
                                   elementiOrdinari, flagOrdinario, totalePreavviso.b,
                                   busta) != 0 &&
        !pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI).zero())
        casoPreavviso = true;
    // Steps a and c write with the element buffer prepared once for the payslip.
    prepara(tipoLavoro, busta);
    // Stays zero unless the attendance element is written, so the later elements then carry zero
    // as their third quantity.
    Dec giorniPresenze;
    if ((tipoLavoro == MANODOPERA_OTD && e.otdgor != 0) ||
        (tipoLavoro == MANODOPERA_OTI && e.cig != 0)) {
        Importo pagaPresenze, giorni, ore, oreEventi;
        sbGiorniPresenzeOtdgorCig(busta, azienda, dipendente, pagaPresenze.b, giorni.b, ore.b,
                                  oreEventi.b, tipoLavoro);
        // Either pay or days is enough to write the element; with both at zero nothing is written
        // and the days stay zero.
        if (!pagaPresenze.valore().zero() || !giorni.valore().zero()) {
            const Dec oreElemento = ore.valore();
            // The element gets '7' in place of the payslip's part-time code, which still travels
            // as the separate argument. The final true keeps the buffer prepared above, and the
            // ordinary element below reuses it too.
            scrivi(tipoLavoro, e.partTime, 'O', pagaPresenze.valore(), giorni.valore(),
                   &oreElemento, e.ulteriore, e.ulterioriGiorni, busta, e.flagImporti, e.s, '7',
                   true);
            giorniPresenze = giorni.valore();
        }
    }
    // With 1000 from the first classifier, 80 of waiting days and 20 of FRBECO the ordinary pay is
    // 1100. The last two amounts can also go out separately, as the 'M' and 'W' elements of
    // bustaBase.
    const Dec paga = e.f1.valore() + e.w1.valore() + e.frbeco.valore();
    const bool dal2019 = fnPeriodoDopoTrimestre(parametri, 2019, 1) != 0;
    // Up to March 2019 the ordinary element is written in all cases that reach this point. After
    // that it needs flagOrdinario, and in a notice case also a non-zero pay: flag 1 with pay 0 is
    // written for a normal payslip but not for a notice termination.
    if (!dal2019 || (flagOrdinario != 0 && (!casoPreavviso || !paga.zero()))) {
        scrivi(tipoLavoro, e.partTime, 'O', paga, e.f2.valore(), &giorniPresenze, e.ulteriore,
               e.ulterioriGiorni, busta, e.flagImporti, e.s, '\0', true);
        ++elementiOrdinari;
    }
    const char* s = e.s;
    // All three relieved amounts must be non-zero; a single zero suppresses the element. It is
    // prepared afresh, since it does not pass preparato.
    if (!pds::dec(s, sb::SB_IMPONIBILE_SGRAVATO).zero() &&
        !pds::dec(s, sb::SB_CONTRIBUTO_DIPENDENTE_SGRAVATO).zero() &&
        !pds::dec(s, sb::SB_CONTRIBUTO_SGRAVATO).zero()) {
        scrivi(tipoLavoro, e.partTime, 'Q', pds::dec(s, sb::SB_IMPONIBILE_SGRAVATO), e.f2.valore(),
               &giorniPresenze, e.importoPreavviso, e.giorniPreavviso, busta, e.flagImporti, s);
    }
}

// The OTI worker's elements: the family allowance and the maternity items, the CIG amount and
// allowance items, and the event groups (a CIG group with its pay item).
void Lavoratore::scriviElementiOti(const ElementiBusta& e) {
    char* busta = e.busta;
    Importo importo1, giorni1, importo2, giorni2;
    // The result is a bit mask. Bit 1 yields only 'R' and shuts out the others; without it bits 2
    // and 4 work independently. So 6 gives both 'B' and 'D', while 3 gives just 'R'.
    const int bit = fnVociInfamtInaomt(parametri, azienda, busta, dipendente, importo1.b, giorni1.b,
                                       importo2.b, giorni2.b);
    if ((bit & 1) != 0) {
        emetti(e, 'R', importo1.valore(), giorni1.valore(), nullptr, MANODOPERA_OTI, 4);
    } else {
        if ((bit & 2) != 0)
            emetti(e, 'B', importo1.valore(), giorni1.valore(), nullptr, MANODOPERA_OTI, 5);
        if ((bit & 4) != 0)
            emetti(e, 'D', importo2.valore(), giorni2.valore(), nullptr, MANODOPERA_OTI, 6);
    }
    // Either of the two amounts tested below opens the 'A' element, which then sums four amounts.
    // With 100 here, 50 in the second amount and zero in the rest, it carries 150. Its days come
    // from a separate counter of the payslip.
    const Dec cig859 = pds::dec(busta, bu::BU_IMPORTO_CIG);
    if (!cig859.zero() || !pds::dec(busta, ba::BA_IMPORTO_CIG_866).zero())
        emetti(e, 'A',
               cig859 + pds::dec(busta, bu::BU_IMPORTO_CIG_2) +
                   pds::dec(busta, ba::BA_IMPORTO_CIG_866) +
                   pds::dec(busta, ba::BA_IMPORTO_CIG_873),
               Dec::daIntero(pds::intero(busta, ba::BA_GIORNI_CIG)), nullptr, MANODOPERA_OTI);
    const char* c = e.dati.causali.data();
    // The item list ends at the first zero code, so items after a gap are not seen.
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(c, cb::CB_CODICE, i);
        if (codice == 0) break;
        if (codice != VOCE_ASSEGNO_CIG) continue;
        const Dec importo = pds::dec(c, cb::CB_IMPORTO, i);
        if (importo.zero()) continue;
        // Each allowance item becomes an 'A' element of its own. Its quantity is passed only when
        // the CIG amount is zero, because otherwise the element written above has already carried
        // the CIG days.
        emetti(e, 'A', importo, cig859.zero() ? pds::dec(c, cb::CB_QUANTITA, i) : Dec(), nullptr,
               MANODOPERA_OTI);
    }
    for (const GruppoEventiDmag& g : e.gruppi) {
        // Unused groups have a blank type, and a group whose amount, days and hours are all zero
        // yields nothing either. One non-zero value of the three is enough.
        if (g.tipo == ' ' || (g.importo.zero() && g.giorni.zero() && g.ore.zero())) continue;
        // Only an 'S' group passes its hours; the others go without them and need their pay item
        // in the parameters instead.
        if (g.tipo == 'S') {
            emetti(e, g.tipo, g.importo, g.giorni, &g.ore, MANODOPERA_OTI, g.cella);
        } else {
            // The group's pay item goes with the element (the CISOA data of a CIG group).
            pds::setIntero(parametri, pds::parametri::PAR_CAUSALE_EVENTO_DMAG, g.causale);
            // This must follow the assignment above, because the pay item reaches the element
            // writer through parametri and not as an argument.
            emetti(e, g.tipo, g.importo, g.giorni, nullptr, MANODOPERA_OTI, g.cella);
        }
    }
}

// The severance pay paid into the INPS treasury fund: the quotas collected in the month after
// the fund choice and the payslip's own, written into the payslip's other data ("F" with their
// sum); the supplementary fund ("G" for a fund of its own, "Z" for the fund of code 9999); the
// treasury-fund element of the worker.
void Lavoratore::scriviElementiFondi(const ElementiBusta& e) {
    char* busta = e.busta;
    // The treasury quota needs a year after 2006, the employee's 'S' flag, a quota in the month
    // and a supplementary rate below 100. At a rate of exactly 100 no 'F' element is made and the
    // payslip's other data are not updated.
    if (annoParametri(parametri) > 2006 && pds::lettera(dipendente, dp::DIP_TESORERIA) == 'S' &&
        fondo.aliquota < Dec::daIntero(100) && !pds::dec(busta, bu::BU_QUOTA_TFR_MESE).zero()) {
        const Dec mesiPrecedenti = sbTfrFondoTesoreriaMese(parametri, azienda, dipendente);
        const Dec corrente = sbTfrFondoTesoreriaCorrente(parametri, azienda, dipendente, busta);
        // The two parts are stored separately and even when their sum is zero or negative, whereas
        // the 'F' element needs a sum above zero.
        sbAggiornaAltriDatiBustaTfr(busta, mesiPrecedenti, corrente);
        const Dec tesoreria = mesiPrecedenti + corrente;
        if (tesoreria > Dec()) emetti(e, 'F', tesoreria, Dec());
    }
    if (annoParametri(parametri) > 2006 && fondo.letto && !fondo.aliquota.zero() &&
        fondo.codice != CODICE_FONDO_TESORERIA) {
        const Dec quote = pds::dec(busta, bu::BU_TESORERIA_1) + pds::dec(busta, bu::BU_TESORERIA_2);
        // The fund rate travels in the argument that other elements use for days. The 'Z' element
        // below does the same.
        if (!quote.zero()) emetti(e, 'G', quote, fondo.aliquota);
    }
    // For this code there is no test on the year or the rate: the fund record and a non-zero sum
    // of the two quotas are enough.
    if (fondo.letto && fondo.codice == CODICE_FONDO_TESORERIA) {
        const Dec quote = pds::dec(busta, bu::BU_TESORERIA_1) + pds::dec(busta, bu::BU_TESORERIA_2);
        if (!quote.zero()) emetti(e, 'Z', quote, fondo.aliquota);
    }
    // The flag is raised by the callee as soon as it writes an element, so later payslips skip the
    // call. If it finds nothing to write the flag stays 0 and the next payslip tries again.
    if (fondoTesoreria == 0)
        sbElementiFondoTesoreria(record, modello.data(), e.tipoLavoro, &fondoTesoreria, e.mese,
                                 e.partTime, e.ulteriore, e.ulterioriGiorni, parametri, busta,
                                 dipendente, supplementare, azienda);
}

// Compensation items ("CORRIN"), unless they are the ASpI or LICE share the supplementary data
// declare elsewhere; then the elements with a contribution code, on the same payslip data.
void Lavoratore::scriviElementiCompensazione(const ElementiBusta& e) {
    char* busta = e.busta;
    const char* causali = e.dati.causali.data();
    Importo corrin;
    // The total starts as an encoded zero, so a payslip without CORRIN items goes straight on to
    // the contribution-code elements.
    lf::fnLAVLeggiImportoCausaleW32(causali, corrin.b, "CORRIN", 0);
    if (!corrin.valore().zero()) {
        Importo aspi, lice;
        sbTotaliCausaliAspiLice(causali, aspi.b, lice.b);
        // Each exclusion needs both the declaration in the supplementary data and a non-zero total
        // on the payslip. With the ASpI flag at 'S' but an ASpI total of 0, the 'X' element is
        // still written unless the LICE condition holds.
        const bool escluso =
            (pds::lettera(supplementare, da::DA_FLAG_ASPI) == 'S' && !aspi.valore().zero()) ||
            (pds::lettera(supplementare, da::DA_FLAG_321) == 'S' &&
             pds::lettera(supplementare, da::DA_CODICE_322) == '4' && !lice.valore().zero());
        if (!escluso)
            scrivi(e.tipoLavoro, e.partTime, 'X', corrin.valore(), Dec(), nullptr, corrin.valore(),
                   e.ulterioriGiorni, busta, e.flagImporti, e.s);
    }
    Importo aspi, lice;
    sbTotaliCausaliAspiLice(causali, aspi.b, lice.b);
    // The context only borrows: most of its pointers lead to buffers of this object or of the
    // payslip, so it must not be kept beyond the call below.
    ContestoElementiDmag contesto;
    contesto.parametri = parametri;
    contesto.azienda = azienda;
    contesto.posizione = posizione;
    contesto.dipendente = dipendente;
    contesto.supplementare = supplementare;
    contesto.busta = busta;
    contesto.causali = causali;
    contesto.datiS = e.s;
    contesto.manodopera = e.tipoLavoro;
    // ASpI takes precedence over LICE when both conditions hold. When neither does,
    // totaleRiferimento keeps the context's default.
    if (pds::lettera(supplementare, da::DA_FLAG_ASPI) == 'S' && !aspi.valore().zero())
        contesto.totaleRiferimento = aspi.valore();
    else if (pds::lettera(supplementare, da::DA_FLAG_321) == 'S' &&
             pds::lettera(supplementare, da::DA_CODICE_322) == '4' && !lice.valore().zero())
        contesto.totaleRiferimento = lice.valore();
    contesto.lavoratore = record;
    contesto.modello = modello.data();
    contesto.elemento = elemento.data();
    contesto.celle = celle.data();
    contesto.partTime = e.partTime;
    contesto.ulteriore = e.ulteriore;
    contesto.ulterioriGiorni = e.ulterioriGiorni;
    contesto.flagImporti = e.flagImporti;
    sbElementiCodiceContributoDmag(contesto);
}

// Takes one base or additional payslip through selection, record preparation, companion data,
// classification, elements and storage. The early returns leave the caller's progressive
// unchanged; once the companions have been read the payslip counts as found and the progressive
// moves on, whether or not the record is stored.
void Lavoratore::bustaBase(char* busta) {
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (!bustaDellaPosizione(busta)) return;
    char indicatori[LUNGHEZZA_INDICATORI_SEZIONI];
    if (!preparaRecord(busta, indicatori)) return;
    // A blank or never written pay flag counts as 'N'. This must happen before flagBusta is read
    // below, where 'N' lets the notice amount through and is also given to the second classifier.
    if (pds::lettera(busta, bu::BU_FLAG_RETRIBUZIONE) == ' ' ||
        pds::lettera(busta, bu::BU_FLAG_RETRIBUZIONE) == '\0')
        pds::setLettera(busta, bu::BU_FLAG_RETRIBUZIONE, 'N');
    ElementiBusta e{busta};
    // A payslip whose companions cannot all be read is abandoned before it is marked as found.
    if (!e.dati.leggi(busta)) return;
    *bustaTrovata = 1;
    const char* causali = e.dati.causali.data();
    sbTotaliVoci10465(causali, totale10465.b, totale10466.b, totale10467.b);
    // The cells have to be ready before any element is emitted, as the OTI and contribution-code
    // elements point into them.
    riempiCelle(busta, e.dati.altri.data(), causali);
    e.tipoLavoro = fnTipoManodoperaDmag(parametri, dipendente, supplementare, busta);
    e.partTime = fnCodicePartTimeDmag(dipendente, busta, e.dati.conguaglio.data());
    const char flagBusta = pds::lettera(busta, bu::BU_FLAG_RETRIBUZIONE);

    // The notice pay of the month: its amount only on a payslip paid by the day or of a
    // horizontal part-time.
    e.mese = meseParametri(parametri);
    // The table holds 24 decimals of 7 bytes, amounts first and day counts after them. For March
    // the amount starts at byte 7 * 2 = 14 and the days at 7 * 14 = 98, so the month must lie
    // between 1 and 12.
    e.importoPreavviso = Dec::carica(preavviso.data() + 7 * (e.mese - 1), 7);
    e.giorniPreavviso = Dec::carica(preavviso.data() + 7 * (12 + e.mese - 1), 7);
    // Only the amount is filtered. The days are passed on in every case, so an element can carry
    // notice days with a zero amount.
    e.ulteriore =
        (flagBusta == 'N' || e.partTime == '3' || e.partTime == '2') ? e.importoPreavviso : Dec();
    e.ulterioriGiorni = e.giorniPreavviso;

    // First classifier: the ordinary element's sums.
    sbClassificaVociDmag(parametri, dipendente, busta, e.f1.b, e.f2.b, &e.otdgor, &e.cig, record);
    // For kind 'A' one reason out of three is enough: positive ordinary days, another payslip with
    // days, or a non-zero contribution base. The archive search comes second so that it is skipped
    // when the payslip already has days. Kind 'B' looks only at its own days.
    if (genere == 'A')
        flagOrdinario = (e.f2.valore() > Dec() ||
                         fnEsisteBustaConGiorni(annoParametri(parametri), e.mese,
                                                pds::intero(busta, bu::BU_DIPENDENTE), parametri,
                                                dipendente) != 0 ||
                         !pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI).zero())
                            ? 1
                            : 0;
    else
        flagOrdinario = (pds::intero(busta, bu::BU_GIORNI) > 0 || e.f2.valore() > Dec()) ? 1 : 0;
    // The return value is ignored because the amount is tested on its own further down, and a
    // negative total is also kept and used.
    fnTotaleVoceFrbeco(causali, e.frbeco.b);

    // Second classifier: waiting days and event groups.
    e.flagImporti = fnClassificaEventiDmag(parametri, busta, azienda, dipendente, flagBusta, e.w1.b,
                                           e.w2.b, e.partTime, e.gruppi);
    // Set before the first element is written, since the relieved amounts are read through this
    // pointer.
    e.s = e.dati.datiS.data();

    // A result of 0 means the payslip does have items. Without items the ordinary elements are
    // skipped, but all the steps below still run.
    if (fnBustaSenzaVociDmag(busta) == 0) scriviElementiOrdinari(e);
    if (e.flagImporti != 0) emetti(e, 'M', e.w1.valore(), e.w2.valore());
    if (fnPeriodoDopoTrimestre(parametri, 2019, 1) != 0) {
        Importo totalePreavviso;
        // The check is repeated rather than reused from scriviElementiOrdinari, because
        // elementiOrdinari may have grown in between and is one of its inputs. The amount written
        // comes from the payslip's monthly notice total, not from totalePreavviso.
        if (fnIsCessazioneConPreavviso(parametri, dipendente, posizione, azienda, e.mese,
                                       elementiOrdinari, flagOrdinario, totalePreavviso.b,
                                       busta) != 0) {
            Importo mensilita;
            sbTotalePreavvisoMensilita(busta, mensilita.b);
            if (!mensilita.valore().zero()) emetti(e, 'W', mensilita.valore(), Dec());
        }
    }
    // FRBECO gets its own 'W' element, so one payslip can produce two of that kind.
    if (!e.frbeco.valore().zero()) emetti(e, 'W', e.frbeco.valore(), Dec());
    if (e.tipoLavoro == MANODOPERA_OTI) scriviElementiOti(e);
    scriviElementiFondi(e);
    scriviElementiCompensazione(e);

    // Copied only after all elements are done, so a payslip rejected earlier never becomes the
    // reference for the steps that follow the loop.
    std::memcpy(ultimaBusta.data(), busta, LUNGHEZZA_BUSTA_AGRICOLA);
    bustaMemorizzata = true;
    // The section flags are worked out after the last element, since they tell which sections have
    // been filled in.
    sbSezioniCompilateMC(aziendaParametri(parametri), record, indicatori);
    // One reason is enough to store the record: section flag 6, a payslip with the CIG fund
    // customisation, or a kind 'B' payslip that has a termination date and a zero contribution
    // base.
    const bool scrivere =
        indicatori[6] == 'S' ||
        fnCercaPersonalizzazioneBusta(causali, &fnIsPersonalizzazioneCigFondo) != 0 ||
        (genere == 'B' && pds::data(busta, bu::BU_DATA_CESSAZIONE) != 0 &&
         pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI).zero());
    if (scrivere) scriviRecord(indicatori);
    // Moves on even when nothing was stored. If the record was stored, the number has just been
    // set to the record's own, so the next payslip starts right after it.
    ++*progressivo;
}

// A termination (kinds 'C', 'L') or linked (kind 'I') payslip of the month.
void Lavoratore::bustaCessazione(char* busta) {
    // Works with two payslips: the reference one found below supplies the labour type, part-time
    // code and worker record, while the amounts come from the termination payslip itself.
    // Confusing the two would describe the wrong employment data or lose the amounts.
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    Buffer riferimento = buffer(LUNGHEZZA_BUSTA_AGRICOLA);
    // Without a reference payslip no element is made, yet the caller still advances the
    // progressive.
    if (fnBustaRiferimentoCessazione(busta, riferimento.data(), parametri, dipendente, azienda,
                                     posizione) != 1)
        return;
    char indicatori[LUNGHEZZA_INDICATORI_SEZIONI];
    if (!preparaRecord(riferimento.data(), indicatori)) return;
    *bustaTrovata = 1;
    Buffer conguaglio = buffer(LUNGHEZZA_DATI);
    // A failed read is tolerated here, unlike in bustaBase: the part-time code is then worked out
    // with a null pointer in place of these data.
    const bool conConguaglio = lf::fnLAVAccessoDatiNuovoConguaglioW32(
                                   riferimento.data(), conguaglio.data(), lf::MODO_LEGGI, 0) == 0;
    const char partTime = fnCodicePartTimeDmag(dipendente, riferimento.data(),
                                               conConguaglio ? conguaglio.data() : nullptr);
    const char tipoLavoro =
        fnTipoManodoperaDmag(parametri, dipendente, supplementare, riferimento.data());
    // This lambda hides the member of the same name. Its elements have an amount only: no days,
    // hours, notice pay, event cell or supplementary payslip data.
    auto emetti = [&](char tipo, Dec paga) {
        scrivi(tipoLavoro, partTime, tipo, paga, Dec(), nullptr, Dec(), Dec(), riferimento.data(),
               0, nullptr);
    };
    Importo totale;
    // The amount is read only after the update has returned 1. Kinds 'C' and 'L' give 'K' unless
    // flag 780 is 'S'; kind 'I' gives 'H' without looking at that flag.
    if (fnAggiornaBustaCessazione(azienda, busta, totale.b) == 1) {
        const Dec importo = pds::dec(busta, bu::BU_IMPORTO_FONDO_TESORERIA);
        if ((genere == 'C' || genere == 'L') && pds::lettera(busta, bu::BU_FLAG_780) != 'S')
            emetti('K', importo);
        else if (genere == 'I')
            emetti('H', importo);
    }
    if (fondoTesoreria == 0)
        sbElementiFondoTesoreria(record, modello.data(), tipoLavoro, &fondoTesoreria,
                                 meseParametri(parametri), partTime, Dec(), Dec(), parametri,
                                 riferimento.data(), dipendente, supplementare, azienda);
    // Only kind 'L' gets the revaluation and its tax, and only if company and employee are both in
    // the treasury fund. The three fund parts are added before the zero test, so parts that cancel
    // out give no 'E' element.
    if (genere == 'L' && pds::lettera(azienda, dt::DT_FONDO_TESORERIA) == 'S' &&
        pds::lettera(dipendente, dp::DIP_TESORERIA) == 'S' &&
        pds::lettera(busta, bu::BU_FLAG_780) != 'S') {
        const Dec rivalutazione = pds::dec(busta, bu::BU_FONDO_1637) +
                                  pds::dec(busta, bu::BU_FONDO_1981) +
                                  pds::dec(busta, bu::BU_FONDO_2006);
        if (!rivalutazione.zero()) emetti('E', rivalutazione);
        const Dec imposta = pds::dec(busta, bu::BU_FONDO_1651);
        if (!imposta.zero()) emetti('U', imposta);
    }
    // Uses the ordinary-element count and flag left by the base payslips handled earlier in the
    // same builder call. If none was handled, both are still zero.
    if ((genere == 'C' || genere == 'L') && fnPeriodoDopoTrimestre(parametri, 2019, 1) != 0) {
        Importo totalePreavviso;
        if (fnIsCessazioneConPreavviso(parametri, dipendente, posizione, azienda,
                                       meseParametri(parametri), elementiOrdinari, flagOrdinario,
                                       totalePreavviso.b, busta) != 0 &&
            !totalePreavviso.valore().zero())
            emetti('W', totalePreavviso.valore());
    }
    sbSezioniCompilateMC(aziendaParametri(parametri), record, indicatori);
    // Only section flag 6 leads to a write here; the other reasons accepted by bustaBase do not
    // apply. An unstored record is left in the caller's buffer.
    if (indicatori[6] == 'S') scriviRecord(indicatori);
}

}  // namespace

// Adds the treasury-fund elements that depend on yearly figures rather than on a payslip amount:
// substitute tax ('U') and revaluation ('E'). It sets *aggiunto to 1 when it writes one and never
// clears it, so the caller must start it at 0.
void sbElementiFondoTesoreria(const char* lavoratore, const char* modello, char manodopera,
                              int* aggiunto, int mese, char partTime, Dec ulteriore,
                              Dec ulterioriGiorni, const char* parametri, const char* busta,
                              const char* dipendente, const char* supplementare,
                              const char* azienda) {
    // Both the company and the employee must have the flag at 'S'; otherwise *aggiunto stays as it
    // was.
    if (pds::lettera(azienda, dt::DT_FONDO_TESORERIA) != 'S' ||
        pds::lettera(dipendente, dp::DIP_TESORERIA) != 'S')
        return;
    namespace ac = pds::acctfr;
    const int anno = annoParametri(parametri);
    const int codiceAzienda = pds::intero(azienda, dt::DT_DITTA);
    const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
    Buffer elemento = buffer(LUNGHEZZA_ELEMENTO_DMAG);
    // Each element starts again from the model, so the tax element leaves nothing in the
    // revaluation element that may follow.
    const auto scrivi = [&](char tipo, Dec importo) {
        std::copy(modello, modello + LUNGHEZZA_ELEMENTO_DMAG, elemento.begin());
        sbPreparaElementoDmag(lavoratore, elemento.data(), manodopera, parametri, dipendente,
                              busta);
        sbScriviElementoRetributivoDmag(elemento.data(), partTime, partTime, tipo, importo, Dec(),
                                        nullptr, ulteriore, ulterioriGiorni, parametri, busta,
                                        dipendente, supplementare, azienda, 0, nullptr, nullptr);
        *aggiunto = 1;
    };
    // The substitute tax of the accrual settled in the month: the year's advance, then the
    // previous year's balance.
    struct Accantonamento {
        // The year selects both the accrual record and the employee card. A run in 2021 looks at
        // the advance of 2021 and the balance of 2020. The other members are references to field
        // descriptors, which let one loop handle both cases.
        int anno;
        const pds::Campo& definitivo;
        const pds::Campo& mese;
        const pds::Campo& importo;
    };
    const Accantonamento accantonamenti[] = {
        {anno, ac::AT_ACCONTO_DEFINITIVO, ac::AT_MESE_ACCONTO, dp::DIP_SCHEDA_ACCONTO_TFR},
        {anno - 1, ac::AT_SALDO_DEFINITIVO, ac::AT_MESE_SALDO, dp::DIP_SCHEDA_SALDO_TFR}};
    for (const Accantonamento& a : accantonamenti) {
        Buffer record = buffer(LUNGHEZZA_DATI);
        // A missing record skips only this entry; the other one and the revaluation are still
        // tried.
        if (fnLeggiAccantonamentoTFR(a.anno, record.data(), codiceAzienda) != 0) continue;
        // The tax belongs to the declaration only when the accrual is marked final with 'X' and
        // was settled in the month passed in.
        if (pds::lettera(record.data(), a.definitivo) != 'X' ||
            pds::intero(record.data(), a.mese) != mese)
            continue;
        Buffer scheda = buffer(lf::LUNGHEZZA_RECORD_DIPENDENTE);
        if (lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), a.anno, numero, lf::MODO_LEGGI,
                                                  0) != 0)
            continue;
        const Dec imposta = pds::dec(scheda.data(), a.importo);
        // Zero and negative tax give no element, while the revaluation at the end is written for
        // any non-zero value.
        if (imposta > Dec()) scrivi('U', imposta);
    }
    // The revaluation of the previous year: in January, or in February once per worker.
    const int meseRun = meseParametri(parametri);
    // In the other ten months the routine ends here, after the tax elements.
    if (meseRun != 1 && meseRun != 2) return;
    if (meseRun == 2) {
        Buffer riga = buffer(LUNGHEZZA_ELEMENTO_DMAG);
        // In February the worker's lower progressives are searched for an existing 'E' element,
        // and finding one ends the routine. With progressive 3 it looks at 1 and 2; with
        // progressive 1 there is nothing to search.
        for (int progressivo = 1; progressivo < pds::intero(lavoratore, mt::MT_PROGRESSIVO);
             ++progressivo)
            if (fnCercaRecordExDmag(aziendaParametri(parametri), 'E', anno, meseRun,
                                    pds::posto(lavoratore, mt::MT_POSIZIONE),
                                    pds::posto(lavoratore, mt::MT_LAVORATORE), progressivo,
                                    riga.data()) == 1)
                return;
    }
    Buffer scheda = buffer(lf::LUNGHEZZA_RECORD_DIPENDENTE);
    // Read from the previous year's card, so a worker without a card for that year gets no
    // revaluation.
    if (lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno - 1, numero, lf::MODO_LEGGI,
                                              0) != 0)
        return;
    const Dec rivalutazione = pds::dec(scheda.data(), dp::DIP_TFR_NUMERICA);
    if (!rivalutazione.zero()) scrivi('E', rivalutazione);
}

// Clears the total before asking for it, so the caller has a valid zero if the item is absent. The
// return value is 1 only for a positive total; a negative one gives 0 but stays in totale.
int fnTotaleVoceFrbeco(const char* causali, char* totale) {
    Dec().salva(totale, 7);
    lf::fnLAVLeggiImportoCausaleW32(causali, totale, "FRBECO", 0);
    return Dec::carica(totale, 7) > Dec() ? 1 : 0;
}

// Searches the employee's kind 'B' payslips for one with days, starting at the given month. The
// loop checks type, year and employee but not the month, so it reads on through the later months
// of the year. An archive that cannot be opened gives 0.
int fnEsisteBustaConGiorni(int anno, int mese, int dipendente, const char* parametri,
                           const char* anagrafica) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return 0;
    Buffer b = buffer(buste.lunghezzaRecord());
    pds::setLettera(b, bu::BU_TIPO, 'B');
    pds::setIntero(b.data(), bu::BU_ANNO, anno);
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(b.data(), bu::BU_MESE, mese);
    // Blank kind and number 0 are the lowest key values, so reading starts before the month's
    // first payslip.
    pds::setLettera(b, bu::BU_GENERE, ' ');
    pds::setIntero(b.data(), bu::BU_NUMERO, 0);
    const bool dal2019 = fnPeriodoDopoTrimestre(parametri, 2019, 1) != 0;
    for (int rc = buste.leggiDaChiave(b); rc == 0 && pds::lettera(b, bu::BU_TIPO) == 'B' &&
                                          pds::intero(b.data(), bu::BU_ANNO) == anno &&
                                          pds::intero(b.data(), bu::BU_DIPENDENTE) == dipendente;
         rc = buste.leggiSuccessivo(b)) {
        if (pds::lettera(b, bu::BU_GENERE) != 'B') continue;
        if (pds::intero(b.data(), bu::BU_GIORNI) != 0) return 1;
        // From April 2019 a payslip without days also counts if the classifier finds a pay or a
        // quantity in it.
        if (dal2019) {
            Buffer lavoro = buffer(LUNGHEZZA_BUSTA_AGRICOLA);
            // The classifier is given a full-size agricultural work buffer rather than the shorter
            // archive record; the part beyond the copied bytes stays zero.
            std::memcpy(lavoro.data(), b.data(), static_cast<std::size_t>(LUNGHEZZA_BUSTA));
            Importo s1, s2;
            sbClassificaVociDmag(parametri, anagrafica, lavoro.data(), s1.b, s2.b, nullptr,
                                 nullptr, nullptr);
            if (!s1.valore().zero() || !s2.valore().zero()) return 1;
        }
    }
    return 0;
}

// Runs the whole build for one employee and one hiring date: it loads the notice table and the
// payslips, processes them one by one, then adds what needs the complete month. *bustaTrovata is
// only ever set to 1 here, so the caller must clear it first.
void sbCostruisciLavoratoreDmag(int mtele, char* lavoratore, char* parametri, char* azienda,
                                const char* dipendente, const char* supplementare,
                                const char* posizione, int* bustaTrovata, uint32_t /*finestra*/,
                                int* progressivo) {
    Lavoratore l(mtele, lavoratore, parametri, azienda, dipendente, supplementare, posizione,
                 progressivo);
    l.bustaTrovata = bustaTrovata;
    sbInizializzaFlagElementoDmag(l.modello.data());
    l.fondo = fnAliquotaFondoDipendente(dipendente);
    // The zero-filled buffer is given 24 encoded zeros before the table is computed, so each of
    // its slots holds a valid decimal from the start.
    for (int i = 0; i < 24; ++i)
        Dec().salva(l.preavviso.data() + 7 * i, 7);
    sbPreavvisoMesiAnno(parametri, dipendente, posizione, l.preavviso.data(), azienda);
    const std::string percorso = percorsoBuste(azienda);
    std::vector<Buffer> buste;
    {
        // The inner block closes the archive before any payslip is processed, so it is not held
        // open while the look-ups open it again.
        isam::ArchivioAperto archivio(percorso, 'r', 'm');
        if (!archivio) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(),
                                 percorso);
            return;
        }
        const int anno = annoParametri(parametri), mese = meseParametri(parametri);
        const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
        Buffer b = buffer(archivio.lunghezzaRecord());
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b.data(), bu::BU_ANNO, anno);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, numero);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        pds::setLettera(b, bu::BU_GENERE, ' ');
        pds::setIntero(b.data(), bu::BU_NUMERO, 0);
        // The month's payslips are read first: the builder's look-ups read the archive again.
        for (int rc = archivio.leggiDaChiave(b);
             rc == 0 && pds::lettera(b, bu::BU_TIPO) == 'B' &&
             pds::intero(b.data(), bu::BU_ANNO) == anno &&
             pds::intero(b.data(), bu::BU_DIPENDENTE) == numero &&
             pds::intero(b.data(), bu::BU_MESE) == mese;
             rc = archivio.leggiSuccessivo(b)) {
            Buffer lavoro = buffer(LUNGHEZZA_BUSTA_AGRICOLA);
            // The archive record goes to the front of a zeroed work buffer, leaving the
            // agricultural fields empty until sbDatiAgricoliBusta fills them.
            std::copy(b.begin(), b.end(), lavoro.begin());
            buste.push_back(std::move(lavoro));
        }
    }
    // Payslips are handled in the order they were read. This matters because the flags and counts
    // set by base payslips are used by the termination payslips after them.
    for (Buffer& busta : buste) {
        const char genere = pds::lettera(busta, bu::BU_GENERE);
        if (genere == 'A' || genere == 'B') {
            // A payslip that fails its tests leaves the progressive as it is.
            l.bustaBase(busta.data());
        } else if (genere == 'C' || genere == 'I' || genere == 'L') {
            // A termination payslip is matched through its own reference fields: hiring date, a
            // non-zero code and the position number. One that does not match is skipped without
            // using a progressive; one that matches uses it even if bustaCessazione then produces
            // nothing.
            if (pds::data(busta.data(), bu::BU_DATA_ASSUNZIONE_CIL) !=
                    pds::data(dipendente, dp::DIP_DATA_ASSUNZIONE) ||
                pds::intero(busta.data(), bu::BU_CODICE_CIL) == 0 ||
                pds::intero(busta.data(), bu::BU_NUMERO_POSIZIONE_CIL) !=
                    pds::intero(posizione, pa::PA_POSIZIONE))
                continue;
            l.bustaCessazione(busta.data());
            ++*progressivo;
        } else {
            // Other kinds produce no element but still advance the number.
            ++*progressivo;
        }
    }
    // Last attempt for the treasury-fund elements, made when no payslip has added one. It needs a
    // base payslip processed to the end, and works without notice pay or adjustment data.
    if (l.fondoTesoreria == 0 && *bustaTrovata != 0 && l.bustaMemorizzata)
        sbElementiFondoTesoreria(lavoratore, l.modello.data(), fnTipoManodoperaDmag(
                                     parametri, dipendente, supplementare, l.ultimaBusta.data()),
                                 &l.fondoTesoreria, meseParametri(parametri),
                                 fnCodicePartTimeDmag(dipendente, l.ultimaBusta.data(), nullptr),
                                 Dec(), Dec(), parametri, l.ultimaBusta.data(), dipendente,
                                 supplementare, azienda);
    // The special rows are written once for the month, on the last base payslip, if at least one
    // of the three totals is not zero.
    if (l.bustaMemorizzata &&
        (!l.totale10465.valore().zero() || !l.totale10466.valore().zero() ||
         !l.totale10467.valore().zero()))
        fnRigheSpecialiCodici(parametri, lavoratore, l.ultimaBusta.data(), l.totale10465.valore(),
                              l.totale10466.valore(), l.totale10467.valore());
}

// Repeats the build for each earlier employment of the employee. The progressive runs on from one
// to the next, so records of different employments do not share a number.
void sbRapportiPrecedentiDipendente(int numero, char* lavoratore, char* parametri, char* azienda,
                                    const char* dipendente, const char* supplementare,
                                    const char* posizione, int mtele, uint32_t finestra,
                                    int* progressivo) {
    const std::string percorso =
        fmt::format("/usr/pag/{:04d}/dipprec", pds::intero(azienda, dt::DT_DITTA));
    // The hiring dates are collected first and the archive is closed before the builder runs for
    // any of them.
    std::vector<int32_t> assunzioni;
    {
        isam::ArchivioAperto archivio(percorso, 'r', 'm');
        if (!archivio) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(),
                                 percorso);
            return;
        }
        namespace pr = pds::dipprec;
        const int anno = pds::intero(dipendente, dp::DIP_ANNO);
        Buffer r = buffer(archivio.lunghezzaRecord());
        pds::setLettera(r, pr::DPR_TIPO, 'N');
        pds::setIntero(r.data(), pr::DPR_ANNO, anno);
        pds::setIntero(r.data(), pr::DPR_DIPENDENTE, numero);
        pds::setIntero(r.data(), pr::DPR_PROGRESSIVO, 0);
        // Reads all rows of this employee and year, but keeps the hiring date only of those whose
        // employment type is '4'.
        for (int rc = archivio.leggiDaChiave(r);
             rc == 0 && pds::lettera(r, pr::DPR_TIPO) == 'N' &&
             pds::intero(r.data(), pr::DPR_ANNO) == anno &&
             pds::intero(r.data(), pr::DPR_DIPENDENTE) == numero;
             rc = archivio.leggiSuccessivo(r))
            if (pds::lettera(r, pr::DPR_TIPO_RAPPORTO) == '4')
                assunzioni.push_back(pds::data(r.data(), pr::DPR_DATA_ASSUNZIONE));
    }
    for (int32_t assunzione : assunzioni) {
        // The builder selects payslips by the employee's hiring date, so changing it in a copy is
        // enough to switch employment. The caller's record stays as it was, and must be at least
        // as long as the range copied here.
        Buffer copia(dipendente, dipendente + lf::LUNGHEZZA_RECORD_DIPENDENTE);
        pds::setData(copia.data(), dp::DIP_DATA_ASSUNZIONE, assunzione);
        // Local to each pass, so a payslip found for one earlier employment does not influence the
        // next, and the caller is not told about it.
        int bustaTrovata = 0;
        sbCostruisciLavoratoreDmag(mtele, lavoratore, parametri, azienda, copia.data(),
                                   supplementare, posizione, &bustaTrovata, finestra, progressivo);
    }
}

// Looks for a kind 'L' payslip of this position whose date falls in the year before the run.
// Returns 1 with the payslip copied into busta, 0 when there is none and -1 when the archive does
// not open; busta is written only on 1 and must hold LUNGHEZZA_BUSTA_AGRICOLA bytes.
int fnEsisteCessazioneAnnoPrecedente(const char* parametri, const char* dipendente,
                                     const char* azienda, const char* posizione, char* busta) {
    const std::string percorso = percorsoBuste(azienda);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return -1;
    }
    const int annoRun = annoParametri(parametri);
    const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
    Buffer riferimento = buffer(LUNGHEZZA_BUSTA_AGRICOLA);
    // The reference search takes modifiable parameters, so it is given a copy and the caller's
    // stay untouched.
    Buffer parametriCopia(parametri, parametri + pds::parametri::tracciato.lunghezza);
    // Both years are read because a payslip filed under the run's year can carry a date of the
    // year before. For a run in 2021 the payslips of 2020 and then 2021 are scanned, and only a
    // date in 2020 is accepted.
    for (int anno : {annoRun - 1, annoRun}) {
        Buffer b = buffer(archivio.lunghezzaRecord());
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b.data(), bu::BU_ANNO, anno);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, numero);
        pds::setIntero(b.data(), bu::BU_MESE, 0);
        pds::setLettera(b, bu::BU_GENERE, ' ');
        pds::setIntero(b.data(), bu::BU_NUMERO, 0);
        for (int rc = archivio.leggiDaChiave(b);
             rc == 0 && pds::lettera(b, bu::BU_TIPO) == 'B' &&
             pds::intero(b.data(), bu::BU_ANNO) == anno &&
             pds::intero(b.data(), bu::BU_DIPENDENTE) == numero;
             rc = archivio.leggiSuccessivo(b)) {
            if (pds::lettera(b, bu::BU_GENERE) != 'L') continue;
            Buffer lavoro = buffer(LUNGHEZZA_BUSTA_AGRICOLA);
            std::copy(b.begin(), b.end(), lavoro.begin());
            if (fnBustaRiferimentoCessazione(lavoro.data(), riferimento.data(),
                                             parametriCopia.data(), dipendente, azienda,
                                             posizione) != 1)
                continue;
            const int32_t data = pds::data(lavoro.data(), bu::BU_DATA_ALTRE_BUSTE);
            // A zero date is ruled out first, so that it is never split into year, month and day.
            if (data == 0 || core::dataDaNumero(data).anno != annoRun - 1) continue;
            // The first match wins, so a payslip filed under the earlier year is preferred.
            std::memcpy(busta, lavoro.data(), LUNGHEZZA_BUSTA_AGRICOLA);
            return 1;
        }
    }
    return 0;
}

// Goes over the stored 'MC' records of all the company's workers for one position and month.
// Workers are listed first, then each one's records are gathered and passed on one at a time.
void sbRipassoElementiDipendente(const char* parametri, const char* azienda,
                                 const char* posizione, int mtele) {
    const std::string percorso =
        fmt::format("/usr/pag/{:04d}/dip", pds::intero(azienda, dt::DT_DITTA));
    std::vector<Buffer> dipendenti;
    {
        isam::ArchivioAperto dip(percorso, 'r', 'm');
        // If the employee archive or its worker key is unavailable, the routine ends without a
        // message.
        if (!dip || dip.selezionaChiave(dp::CHIAVE_LAVORATORE) != 0) return;
        const int anno = annoParametri(parametri);
        Buffer d = buffer(dip.lunghezzaRecord());
        pds::setLettera(d, dp::DIP_TIPO, 'A');
        pds::setIntero(d.data(), dp::DIP_ANNO, anno);
        pds::setTesto(d.data(), dp::DIP_CODICE_LAVORATORE, "");
        pds::setIntero(d.data(), dp::DIP_NUMERO, 0);
        std::string precedente;
        for (int rc = dip.leggiDaChiave(d); rc == 0 && pds::lettera(d, dp::DIP_TIPO) == 'A' &&
                                            pds::intero(d.data(), dp::DIP_ANNO) == anno;
             rc = dip.leggiSuccessivo(d)) {
            // Each worker once: his records of the period are passed over a single time.
            const std::string codice(pds::testo(d.data(), dp::DIP_CODICE_LAVORATORE));
            // Relies on the worker key, which keeps equal codes together. The code is remembered
            // only when a record is accepted, so if a worker's first record lacks position '1' a
            // later one can still be taken.
            if (codice == precedente || pds::lettera(d, dp::DIP_POSIZIONE) != '1') continue;
            precedente = codice;
            dipendenti.push_back(d);
        }
    }
    Buffer r = buffer(LUNGHEZZA_RECORD_LAVORATORE);
    for (const Buffer& d : dipendenti) {
        pds::setTesto(r.data(), mt::MT_TIPO, "MC");
        pds::setIntero(r.data(), mt::MT_MESE, meseParametri(parametri));
        pds::setIntero(r.data(), mt::MT_ANNO, annoParametri(parametri));
        // The bytes are copied as they are, with the length of the mtele field, so the source
        // fields must be at least that long.
        std::memcpy(pds::posto(r.data(), mt::MT_POSIZIONE),
                    pds::posto(posizione, pa::PA_POSIZIONE_INPS), mt::MT_POSIZIONE.lunghezza);
        std::memcpy(pds::posto(r.data(), mt::MT_LAVORATORE),
                    pds::posto(d.data(), dp::DIP_CODICE_LAVORATORE), mt::MT_LAVORATORE.lunghezza);
        // Progressive 0 makes the read start from the worker's first record.
        pds::setIntero(r.data(), mt::MT_PROGRESSIVO, 0);
        std::vector<Buffer> record;
        for (int rc = isam::isamrg(mtele, r.data(), 0); rc == 0;
             rc = isam::isamrn(mtele, r.data(), 0)) {
            // The sequential read has no upper bound of its own, so the first record with another
            // type, month, year, position or worker ends the group.
            if (pds::testo(r.data(), mt::MT_TIPO) != "MC" ||
                pds::intero(r.data(), mt::MT_MESE) != meseParametri(parametri) ||
                pds::intero(r.data(), mt::MT_ANNO) != annoParametri(parametri) ||
                std::memcmp(pds::posto(r.data(), mt::MT_POSIZIONE),
                            pds::posto(posizione, pa::PA_POSIZIONE_INPS),
                            mt::MT_POSIZIONE.lunghezza) != 0 ||
                std::memcmp(pds::posto(r.data(), mt::MT_LAVORATORE),
                            pds::posto(d.data(), dp::DIP_CODICE_LAVORATORE),
                            mt::MT_LAVORATORE.lunghezza) != 0)
                break;
            // A copy is needed because r is overwritten by the next read.
            record.push_back(r);
        }
        // Runs only after the worker's records have all been read, so whatever the routine does
        // cannot disturb the sequential read of mtele.
        for (const Buffer& mc : record)
            sbRipassoElementiRecordMC(parametri, mc.data(), azienda, d.data());
    }
}

}  // namespace kal::filing
