/*
 * Checks which three-letter code a CIG event of an earlier period gets, and when it is noted for a
 * worker. The fixtures write payslip, event and detail rows into archives under a temporary root;
 * the scan then walks them and notes codes in a temporary archive, which the tests read back. That
 * archive must exist before a scan, so the set-up creates it, and tests with several cases run the
 * set-up again before each one. Further fixtures build on the same data to test the count of CIG
 * days and hours from attendance and the search of calendar weeks for an event.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/calendar/presenze_cig.hpp"
#include "filing_engine/cig/eventi_cig_periodi_precedenti.hpp"
#include "filing_engine/cig/tests/test_eventi_cig_supporto.hpp"
#include "filing_engine/cig/tipi_evento_cig_contribuzione.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/fonsol.hpp"

namespace kal::filing {
namespace {

using namespace prova_eventi_cig;

// This item is registered in causa by one test only, the one that needs an item of class CIGFIG to
// exist.
constexpr int VOCE_CIGFIG = 604;
constexpr int EVENTO_ORE = 21;
constexpr int EVENTO_FERIE = 22;
constexpr int VOCE_FERIE = 700;

// The events of an earlier period, with the payslip of the worker's June 2024 and the period's
// temporary archive; the company's position 1 is "1234567890".
class EventiCigPeriodo : public FixtureEventiCig {
  protected:
    // The base set-up has to run first: the causa archive that receives a row here is not created
    // in this function, whereas inps is.
    void SetUp() override {
        FixtureEventiCig::SetUp();
        creaArchivio("inps", "/usr/pag/base/inps");
        aggiungiRecord("/usr/pag/base/inps", posizione(1, "1234567890"));
        aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                  .testo("CA_TIPO", " ")
                                                  .intero("CA_CODICE", VOCE_FERIE)
                                                  .testo("CA_CLASSE", "FERIE")
                                                  .dati());
        // The scan notes its codes in this archive. Creating it here lets a test that calls SetUp
        // again check each case's codes separately.
        ASSERT_EQ(fnCreaArchivioTemporaneo(ARCHIVIO_EVENTI_PERIODO, et::tracciato.lunghezza), 0);
    }

    // An authorised event of June 2024 advanced through the payslip, of the new system.
    static CostruttoreRecord eventoAnticipato(int tipo) {
        auto e = evento(tipo);
        e.testo("EC_SISTEMA_MARZO_2017", "X").testo("EC_LETTERA_TIPO", "B");
        return e;
    }

    void registraEvento(const std::string& e) { aggiungiRecord("/usr/pag/0001/evcig", e); }

    // Writes one detail row tying the worker's June event to a payslip item. The progressive tells
    // apart rows that are otherwise equal, and without conData the start date stays blank, which
    // makes the scan ignore the row.
    void rigaEvCigBs(int voce, int progressivo, bool conData = true) {
        CostruttoreRecord r("evcigbs");
        r.testo("EB_TIPO", "A")
            .intero("EB_ANNO", 2024)
            .intero("EB_DIPENDENTE", DIPENDENTE)
            .intero("EB_MESE", 6)
            .testo("EB_GENERE", "B")
            .intero("EB_PROGRESSIVO", progressivo)
            .intero("EB_EVENTO", EVENTO)
            .intero("EB_CAUSALE", voce);
        if (conData) r.data("EB_DATA_INIZIO", 2024, 6, 10);
        aggiungiRecord("/usr/pag/0001/evcigbs", r.dati());
    }

    // Writes the amount paid directly to the worker for the event. It takes the place of the
    // evcigbs rows when the event is marked as direct payment, and an amount of zero leaves the
    // event without a code.
    void pagamentoDiretto(const char* importo = "300") {
        aggiungiRecord("/usr/pag/0001/evcigdip", CostruttoreRecord("evcigdip")
                                                     .intero("ED_ANNO", 2024)
                                                     .intero("ED_MESE", 6)
                                                     .intero("ED_POSIZIONE", 1)
                                                     .intero("ED_EVENTO", EVENTO)
                                                     .intero("ED_DIPENDENTE", DIPENDENTE)
                                                     .decimale("ED_IMPORTO_DIRETTO", importo)
                                                     .dati());
    }

    // Scans June 2024 with the fixture's current buffers. The tests get 1 when a code is noted, 0
    // when nothing qualifies and -1 when the payslip archive cannot be opened.
    int scorri() {
        return fnScorriEventiCigPeriodo(par.data(), b.data(), azienda.data(), dip.data(), 2024, 6,
                                        0);
    }

    // The codes noted in the period's archive, in key order.
    std::vector<std::string> codiciNotati() {
        std::vector<std::string> codici;
        isam::ArchivioAperto a(radice.home() + "/" + ARCHIVIO_EVENTI_PERIODO, 'r', 'm');
        std::vector<char> v(static_cast<std::size_t>(et::tracciato.lunghezza), 0);
        // Reading stops at the first nonzero result, so an empty archive gives an empty list. The
        // code is taken with an explicit length of 3 because the field has no terminator of its
        // own.
        for (int rc = a.leggiPrimo(v); rc == 0; rc = a.leggiSuccessivo(v))
            codici.emplace_back(pds::posto(v.data(), et::ET_CODICE), 3);
        return codici;
    }
};

// Type, payment and fund decide the code. Type 13 paid directly without a fund gives ASR, and type
// 14 with one gives F66, or M78 under the ceiling; type 13 not paid directly gives CGO even with a
// fund. Types 5 and 8 also depend on the contribution: type 8 paid directly with 81 gives CDR.
// Types 11, 12 and 15 give no code.
TEST(CodiceEventoCigPeriodo, CodiciPerTipoEPagamento) {
    std::string fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, ' ');
    // Each code has its own value, so a result shows which field of the fund it was read from.
    pds::setTesto(fondo.data(), pds::fonsol::FS_CODICE_AOR, "F63");
    pds::setTesto(fondo.data(), pds::fonsol::FS_CODICE_ASR, "F66");
    pds::setTesto(fondo.data(), pds::fonsol::FS_CODICE_AOR_MASSIMALE, "M75");
    pds::setTesto(fondo.data(), pds::fonsol::FS_CODICE_ASR_MASSIMALE, "M78");
    const struct {
        int tipo;
        const char* pagamento;
        bool conFondo;
        bool massimale;
        const char* contribuzione;
        const char* atteso;  // "" none
    } casi[] = {
        {1, "S", false, false, "  ", "COR"},  {3, "N", false, false, "  ", "CGO"},
        {6, "S", false, false, "  ", "COR"},  {9, "S", false, false, "  ", "AOR"},
        {9, "S", true, false, "  ", "F63"},   {10, "S", true, true, "  ", "M75"},
        {13, "S", false, false, "  ", "ASR"}, {14, "S", true, false, "  ", "F66"},
        {14, "S", true, true, "  ", "M78"},   {13, "N", true, false, "  ", "CGO"},
        {2, "S", false, false, "  ", "CSR"},  {7, "N", false, false, "  ", "CGS"},
        {5, "S", false, false, "83", "FDR"},  {8, "S", false, false, "81", "CDR"},
        {8, "N", false, false, "83", "CGD"},  {11, "S", true, false, "  ", ""},
        {12, "N", false, false, "  ", ""},    {15, "S", false, false, "  ", ""},
    };
    const std::string par = prova_anagrafica::parametri(2024, 6);
    for (const auto& c : casi) {
        // The trace joins type and fund in one number: type 10 with a fund shows as 101.
        SCOPED_TRACE(c.tipo * 10 + (c.conFondo ? 1 : 0));
        CostruttoreRecord e("evcig");
        e.intero("EC_TIPO", c.tipo)
            .testo("EC_PAGAMENTO_DIRETTO", c.pagamento)
            .testo("EC_SISTEMA_MARZO_2017", "X");
        e.testo("EC_TIPO_CONTRIBUZIONE", c.contribuzione);
        // The ceiling cases set the flag together with an effective start of 1 March 2022; the
        // other cases leave both blank.
        if (c.massimale) e.testo("EC_MASSIMALE_2022", "S").data("EC_INIZIO_EFFETTIVO", 2022, 3, 1);
        // Three letters and a closing zero; the comparison below still passes the length, so it
        // does not rely on the terminator.
        char codice[4] = {};
        const int esito = fnCodiceEventoCigPeriodo(par.data(), e.dati().data(),
                                                   c.conFondo ? fondo.data() : nullptr, codice);
        // The return value says whether a code was found, and the buffer is looked at only in that
        // case.
        EXPECT_EQ(esito, *c.atteso ? 1 : 0);
        if (*c.atteso) {
            EXPECT_EQ(std::string(codice, 3), c.atteso);
        }
    }
}

// Two separate conditions must hold: the period is March 2017 or later, and the event carries the
// new-system mark. The first two calls use the same event one month apart, so only the period
// changes the result from 0 to 1; the third has a late period but no mark.
TEST(CodiceEventoCigPeriodo, NienteCodicePrimaDiMarzo2017NeFuoriDalNuovoSistema) {
    char codice[4] = {};
    const std::string nuovo =
        CostruttoreRecord("evcig").intero("EC_TIPO", 1).testo("EC_SISTEMA_MARZO_2017", "X").dati();
    const std::string vecchio = CostruttoreRecord("evcig").intero("EC_TIPO", 1).dati();
    EXPECT_EQ(fnCodiceEventoCigPeriodo(prova_anagrafica::parametri(2017, 2).data(), nuovo.data(),
                                       nullptr, codice),
              0);
    EXPECT_EQ(fnCodiceEventoCigPeriodo(prova_anagrafica::parametri(2017, 3).data(), nuovo.data(),
                                       nullptr, codice),
              1);
    EXPECT_EQ(fnCodiceEventoCigPeriodo(prova_anagrafica::parametri(2024, 6).data(), vecchio.data(),
                                       nullptr, codice),
              0);
}

// The basic case that the tests below vary: an item with an amount on the payslip, an advanced
// event of a matching type, and dated detail rows for the same event and item. Together they give
// CGO.
TEST_F(EventiCigPeriodo, VociDellaBustaConRigheDellEvento) {
    registraBusta(b, 0, EVENTO, VOCE_CIGOR, "16");
    registraEvento(eventoAnticipato(1).dati());
    // Two rows of the same event and item note the event once.
    rigaEvCigBs(VOCE_CIGOR, 1);
    rigaEvCigBs(VOCE_CIGOR, 2);
    EXPECT_EQ(scorri(), 1);
    EXPECT_EQ(codiciNotati(), std::vector<std::string>{"CGO"});
}

// Each case changes one element of the working set-up above, and that alone must keep the event
// out: an event type that does not go with the item, a zero amount, a missing start date, or a
// type for which no item qualifies.
TEST_F(EventiCigPeriodo, VoceORigaCheNonFannoAlCaso) {
    const struct {
        const char* caso;
        int tipo;
        int voce;
        const char* ore;
        bool conData;
    } casi[] = {
        {"item of another family", 2, VOCE_CIGOR, "16", true},
        {"item without amount", 1, VOCE_CIGOR, "0", true},
        {"row without start date", 1, VOCE_CIGOR, "16", false},
        {"type without classes", 11, VOCE_CIGOR, "16", true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // gtest has already run the set-up once; calling it again gives every case its own
        // payslip, event and noted codes instead of adding to those of the previous case.
        SetUp();
        registraBusta(b, 0, EVENTO, c.voce, c.ore);
        registraEvento(eventoAnticipato(c.tipo).dati());
        rigaEvCigBs(c.voce, 1, c.conData);
        EXPECT_EQ(scorri(), 0);
        EXPECT_TRUE(codiciNotati().empty());
    }
}

// With direct payment no evcigbs row is needed: the amount of 300 in evcigdip and the item on the
// payslip are enough. The code is AOR, the one used when no fund supplies its own.
TEST_F(EventiCigPeriodo, PagamentoDirettoDelFondoVuoleUnaVoceCIGOR1) {
    registraBusta(b, 0, EVENTO, VOCE_SOLID1, "16");
    pagamentoDiretto();
    registraEvento(
        evento(10).testo("EC_SISTEMA_MARZO_2017", "X").testo("EC_PAGAMENTO_DIRETTO", "S").dati());
    EXPECT_EQ(scorri(), 1);
    EXPECT_EQ(codiciNotati(), std::vector<std::string>{"AOR"});
}

// Direct payment has two requirements, and each case lacks one. Type 6 has its amount but no item
// of the class it needs; type 10 has the right item but an amount of zero.
TEST_F(EventiCigPeriodo, PagamentoDirettoSenzaClasseOSenzaImporto) {
    const struct {
        const char* caso;
        int tipo;
        const char* importo;
    } casi[] = {
        {"class CIGFIG missing", 6, "300"},
        {"no direct amount", 10, "0"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        SetUp();
        registraBusta(b, 0, EVENTO, VOCE_SOLID1, "16");
        pagamentoDiretto(c.importo);
        registraEvento(evento(c.tipo)
                           .testo("EC_SISTEMA_MARZO_2017", "X")
                           .testo("EC_PAGAMENTO_DIRETTO", "S")
                           .dati());
        EXPECT_EQ(scorri(), 0);
        EXPECT_TRUE(codiciNotati().empty());
    }
    // With an item of class CIGFIG the type-6 event is written.
    SetUp();
    // Only this row separates the passing case from the failing one above. The payslip still
    // carries VOCE_SOLID1, so what counts is that an item of class CIGFIG exists in causa, not
    // that the worker has it.
    aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                              .testo("CA_TIPO", " ")
                                              .intero("CA_CODICE", VOCE_CIGFIG)
                                              .testo("CA_CLASSE", "CIGFIG")
                                              .dati());
    registraBusta(b, 0, EVENTO, VOCE_SOLID1, "16");
    pagamentoDiretto();
    registraEvento(
        evento(6).testo("EC_SISTEMA_MARZO_2017", "X").testo("EC_PAGAMENTO_DIRETTO", "S").dati());
    EXPECT_EQ(scorri(), 1);
    EXPECT_EQ(codiciNotati(), std::vector<std::string>{"COR"});
}

// All is as in the basic case except the event's position, 2 instead of 1, so an equal event
// number is not enough to match.
TEST_F(EventiCigPeriodo, EventoDiUnAltraPosizioneNonVale) {
    registraBusta(b, 0, EVENTO, VOCE_CIGOR, "16");
    registraEvento(eventoAnticipato(1).intero("EC_POSIZIONE", 2).dati());
    rigaEvCigBs(VOCE_CIGOR, 1);
    EXPECT_EQ(scorri(), 0);
}

// Three outcomes are told apart: a payslip was used, payslips exist but the position filter leaves
// them out, or the month has none. Only the parameters change between the calls.
TEST_F(EventiCigPeriodo, BustePeriodoUsataEsclusaONessuna) {
    registraBusta(b, 0, EVENTO, VOCE_CIGOR, "16");
    registraEvento(eventoAnticipato(1).dati());
    rigaEvCigBs(VOCE_CIGOR, 1);
    std::string rp(2048, ' ');
    // Seven zero bytes passed as the counted days; no supplementary record is given either, so
    // these calls are about the payslips and not the counters.
    const char zero[7] = {};
    EXPECT_EQ(
        fnEventiCigBustePeriodo(par.data(), azienda.data(), dip.data(), nullptr, rp.data(), zero),
        BUSTE_PERIODO_USATA);
    EXPECT_EQ(codiciNotati(), std::vector<std::string>{"CGO"});
    // Under another position filter the payslip is left out.
    const std::string altra = parametri(2024, 6, "9999999999");
    EXPECT_EQ(
        fnEventiCigBustePeriodo(altra.data(), azienda.data(), dip.data(), nullptr, rp.data(), zero),
        BUSTE_PERIODO_ESCLUSA);
    // No payslip in May.
    const std::string maggio = parametri(2024, 5);
    EXPECT_EQ(fnEventiCigBustePeriodo(maggio.data(), azienda.data(), dip.data(), nullptr, rp.data(),
                                      zero),
              BUSTE_PERIODO_NESSUNA);
}

// The counters in the record are rebuilt only when days were counted and the worker is not marked
// D. Each part starts from 7, a value that shows whether the function touched them.
TEST_F(EventiCigPeriodo, ContatoriDelRecordConContatoreGiorni) {
    registraBusta(b, 0, EVENTO, VOCE_CIGOR, "16");
    std::string rp(2048, ' ');
    auto contatori = [&]() {
        // The three counters are two-byte integers at these offsets of the record.
        for (int o : {89, 91, 947})
            core::salvaInt16(rp.data() + o, 7);
    };
    char giorni[7];
    // Two counted days, stored in the seven-byte decimal form that the function reads.
    Dec::daIntero(2).salva(giorni, 7);
    std::string mtele(2048, ' ');
    // A sports worker's counters come from another computation: left as they are.
    pds::setTesto(mtele.data(), pds::mtele::MT_SPORTIVO_SPETTACOLO, "D");
    contatori();
    fnEventiCigBustePeriodo(par.data(), azienda.data(), dip.data(), mtele.data(), rp.data(),
                            giorni);
    for (int o : {89, 91, 947})
        EXPECT_EQ(core::caricaInt16(rp.data() + o), 7) << o;
    // Any other worker's are cleared and rebuilt from the payslips whose data can be read (no
    // supplementary master here: nothing is added).
    pds::setTesto(mtele.data(), pds::mtele::MT_SPORTIVO_SPETTACOLO, " ");
    // This test registers no event, yet the result is still that a payslip was used: the outcome
    // concerns the payslip, not whether a code was noted.
    EXPECT_EQ(fnEventiCigBustePeriodo(par.data(), azienda.data(), dip.data(), mtele.data(),
                                      rp.data(), giorni),
              BUSTE_PERIODO_USATA);
    for (int o : {89, 91, 947})
        EXPECT_EQ(core::caricaInt16(rp.data() + o), 0) << o;
    // Without days counted the counters stay.
    contatori();
    // A default decimal is zero, so the counters must stay at 7 although the worker is no longer
    // marked D.
    Dec().salva(giorni, 7);
    fnEventiCigBustePeriodo(par.data(), azienda.data(), dip.data(), mtele.data(), rp.data(),
                            giorni);
    EXPECT_EQ(pds::intero(rp.data(), pds::tele_r::TR_GIORNI_RETRIBUITI), 7);
}

// The current folder is moved to company 2, which has no payslip archive. Both the call for the
// whole period and the single scan must give -1, so that a failed opening is not taken for a month
// without payslips.
TEST_F(EventiCigPeriodo, BusteChiusaDaErrore) {
    // The expected messages are queued before the calls that raise them, in the order in which
    // they appear.
    prompt.atteso(base::GenereMessaggio::Errore, "Errore <")
        .atteso(base::GenereMessaggio::Errore, "in apertura archivio: buste");
    radice.cartellaDati("/usr/pag/0002");
    ASSERT_EQ(fnCambiaCartellaAzienda(2, "pag"), 0);
    std::string rp(2048, ' ');
    const char zero[7] = {};
    EXPECT_EQ(
        fnEventiCigBustePeriodo(par.data(), azienda.data(), dip.data(), nullptr, rp.data(), zero),
        -1);
    EXPECT_EQ(scorri(), -1);
}

// The attendance sheet: events 21 (a CIG item) and 22 (holidays).
class GiorniOrePresenze : public EventiCigPeriodo {
  protected:
    void SetUp() override {
        EventiCigPeriodo::SetUp();
        // An attendance row names an event, the eventi row gives its item, and the item's class in
        // causa tells CIG from holidays.
        for (auto [ev, voce] : {std::pair{EVENTO_ORE, VOCE_CIGOR}, {EVENTO_FERIE, VOCE_FERIE}})
            aggiungiRecord("/usr/pag/base/eventi", CostruttoreRecord("eventi")
                                                       .testo("EV_TIPO", "A")
                                                       .intero("EV_CODICE", ev)
                                                       .intero("EV_CAUSALE", voce)
                                                       .dati());
    }

    // The first event slot always holds holidays and the event under test goes in the second with
    // its hours, so a CIG event is found only by looking beyond the first slot. The day's mark is
    // written straight to byte 94.
    void presenza(int g, char marca, int evento, const char* ore) {
        CostruttoreRecord p("pres");
        p.testo("PR_TIPO", "A")
            .intero("PR_ANNO", 2024)
            .intero("PR_MESE", 6)
            .intero("PR_GIORNO", g)
            .intero("PR_DIPENDENTE", DIPENDENTE)
            .intero("PR_EVENTO", EVENTO_FERIE, 0)
            .intero("PR_EVENTO", evento, 1)
            .decimale("PR_ORE_EVENTO", ore, 1)
            .byte(94, std::string(1, marca));
        aggiungiRecord("/usr/pag/0001/pres", p.dati());
    }
};

// The marked days from the first CIG day onwards are the 4th, 6th and 7th, which makes 3. The
// hours are 8 on the 4th plus 4.5 on the 6th, so 12.5: the unmarked 5th adds none, and neither do
// the holiday hours of the 7th.
TEST_F(GiorniOrePresenze, GiorniXDopoIlPrimoGiornoDiCig) {
    presenza(3, 'X', EVENTO_FERIE, "8");  // before any CIG day: not counted
    presenza(4, 'X', EVENTO_ORE, "8");
    presenza(5, ' ', EVENTO_ORE, "8");  // not marked
    presenza(6, 'X', EVENTO_ORE, "4.5");
    presenza(7, 'X', EVENTO_FERIE, "8");  // trailing day without CIG
    // Starting from -1 makes the check fail if the function never writes the result.
    int giorni = -1;
    char ore[7];
    EXPECT_EQ(
        fnGiorniOreCigPresenze(DIPENDENTE, giorno(2024, 6, 1), giorno(2024, 6, 30), &giorni, ore),
        0);
    EXPECT_EQ(giorni, 3);
    EXPECT_EQ(Dec::carica(ore, 7), dec("12.5"));
    // A range that holds only the last day.
    EXPECT_EQ(
        fnGiorniOreCigPresenze(DIPENDENTE, giorno(2024, 6, 7), giorno(2024, 6, 7), &giorni, ore),
        0);
    // The CIG days before the range are not considered, so the marked 7th has no CIG day ahead of
    // it and is not counted. The hours are overwritten with zero too, not left at 12.5.
    EXPECT_EQ(giorni, 0);
    EXPECT_TRUE(Dec::carica(ore, 7).zero());
}

// Class names are six characters, padded with blanks, and near matches must be refused: "SOLFIG"
// is accepted but "SOLFI " is not, and "CIGOR " is but "CIGO  " is not.
TEST(ClasseCigPresenze, ClassiDiCig) {
    for (const char* s : {"CIGOR ", "CIGOR1", "CGDFI ", "ASSCI ", "SOLID2", "SOLFIG"})
        EXPECT_EQ(fnIsClasseCigPresenze(s), 1) << s;
    for (const char* s : {"SOLFI ", "CIGO  ", "FERIE ", "CONOR "})
        EXPECT_EQ(fnIsClasseCigPresenze(s), 0) << s;
}

// The daily calendar of a sports worker: "AC" days of June 2024 in tele_cg.
class SettimaneCalendario : public EventiCigPeriodo {
  protected:
    std::string lavoratore = std::string(256, ' ');

    void SetUp() override {
        EventiCigPeriodo::SetUp();
        // The company's lav folder must exist before the calendar archive can be created in it.
        radice.cartellaDati("/usr/lav/0001");
        creaArchivio("tele_cg", "/usr/lav/0001/tele_cg");
        namespace mt = pds::mtele;
        pds::setTesto(lavoratore.data(), mt::MT_TIPO, "DC");
        pds::setTesto(lavoratore.data(), mt::MT_POSIZIONE, "1234567890");
        pds::setTesto(lavoratore.data(), mt::MT_LAVORATORE, "RSSMRA80A01H501U");
        pds::setIntero(lavoratore.data(), mt::MT_PROGRESSIVO, 1);
        // The calendar's key takes the bytes after the progressive as its pay-data number.
        pds::setIntero(lavoratore.data(), pds::tele_cg::TCGDATRET, 0);
    }

    // Adds one calendar day with its event code. The coverage character defaults to '0'; a test
    // passes 'X' to have the day ignored.
    void giornoCalendario(int g, const char* codice, char copertura = '0') {
        std::string r(pds::tele_cg::LUNGHEZZA_RECORD, ' ');
        namespace cg = pds::tele_cg;
        pds::setTesto(r.data(), cg::TCGTR_PER, "AC");
        pds::setIntero(r.data(), cg::TCGMESE, 6);
        pds::setIntero(r.data(), cg::TCGANNO, 2024);
        // The worker's key from his record, from the position to the pay-data number.
        for (const pds::Campo* c :
             {&cg::TCGMATRINPS, &cg::TCGCFDIP, &cg::TCGNUMELE, &cg::TCGDATRET})
            pds::copia(r.data(), lavoratore.data(), *c);
        pds::setIntero(r.data(), cg::TCGGIORNO, g);
        pds::setTesto(r.data(), cg::TCGEVE2COD, codice);
        *pds::posto(r.data(), cg::TCGTIPCOP) = copertura;
        aggiungiRecord("/usr/lav/0001/tele_cg", r);
    }

    // Looks for code CGO in the worker's calendar on behalf of an event running from dal to al
    // June 2024, both days included.
    int cerca(int dal, int al) {
        std::string e = evento(1)
                            .data("EC_PERIODO_INIZIO", 2024, 6, dal)
                            .data("EC_PERIODO_FINE", 2024, 6, al)
                            .dati();
        return fnEventoCigInSettimaneCalendario("CGO", lavoratore.data(), e.data(), par.data());
    }
};

TEST_F(SettimaneCalendario, EventoCheToccaDomenicaOSabatoDellaSettimana) {
    // Wednesday 12 June 2024: the week runs from Sunday 9 to Saturday 15.
    giornoCalendario(12, "CGO");
    // What counts is whether the event covers the Sunday or the Saturday of the week. Dates 9 to 9
    // and 15 to 20 each touch one of them and match; 10 to 14 touches neither and gives 0, even
    // though it includes the 12th itself; 16 to 20 starts after the week has ended.
    const struct {
        int dal, al, atteso;
    } casi[] = {
        {9, 9, 1}, {15, 20, 1}, {1, 30, 1}, {10, 14, 0}, {16, 20, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.dal * 100 + c.al);
        EXPECT_EQ(cerca(c.dal, c.al), c.atteso);
    }
}

// The event spans the whole month, so its dates cannot be the reason for the 0: the 12th has the
// right code but is excluded by its coverage, and the 19th has another code.
TEST_F(SettimaneCalendario, GiornoEsclusoOAltroCodice) {
    giornoCalendario(12, "CGO", 'X');
    giornoCalendario(19, "CGS");
    EXPECT_EQ(cerca(1, 30), 0);
}

// Company 2 has no calendar archive. Here that counts as not found and gives 0, unlike the payslip
// scan, which returns -1 when its archive is missing.
TEST_F(SettimaneCalendario, SenzaArchivio) {
    par = parametri(2024, 6);
    pds::setIntero(par.data(), pds::parametri::PAR_AZIENDA, 2);
    std::string e = evento(1).dati();
    EXPECT_EQ(fnEventoCigInSettimaneCalendario("CGO", lavoratore.data(), e.data(), par.data()), 0);
}

}  // namespace
}  // namespace kal::filing
