// The agricultural worker's theoretical pay, lost pay and figurative events, and the day counts
// they rest on.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/report.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/declarants/retribuzione_teorica_dmag.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/dmag_evf.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/descriptors/lav/tinail.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using prova_anagrafica::FixturePaghe;
using prova_anagrafica::giorno;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;

// These numbers link records written in different archives: the calendar code goes into the
// calendar and the worker, the table number into the worker and the minimum-pay row.
constexpr int DIPENDENTE = 7;
constexpr int CALENDARIO = 1;
constexpr int TABELLA_MINIMALE = 12;
constexpr int CIG = 601;

Dec in(const char* r, const pds::Campo& campo) {
    return pds::dec(r, campo);
}
// The theoretical daily pay handed to and from the routines: one 7-byte decimal.
Dec teorica(const std::string& cella) {
    return Dec::carica(cella.data(), 7);
}
using kal::testing::dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace eb = pds::evcigbs;
namespace ev = pds::dmag_evf;
namespace ex = pds::exdmag;

// The key fields of a record tied to a payslip: its kind, then the payslip's year, employee,
// month, kind and number.
struct ChiaveBusta {
    // The members are references, so the descriptors they name must outlive the struct. All six
    // have the same type: an initialiser in the wrong order would still compile and would write
    // the key into the wrong fields.
    const pds::Campo &tipo, &anno, &dipendente, &mese, &genere, &numero;
};
const ChiaveBusta CHIAVE_ALTRI_DATI{ab::AB_TIPO, ab::AB_ANNO,   ab::AB_DIPENDENTE,
                                    ab::AB_MESE, ab::AB_GENERE, ab::AB_NUMERO};
const ChiaveBusta CHIAVE_VOCI{cb::CB_TIPO, cb::CB_ANNO,   cb::CB_DIPENDENTE,
                              cb::CB_MESE, cb::CB_GENERE, cb::CB_NUMERO};
const ChiaveBusta CHIAVE_EVENTI_CIG{eb::EB_TIPO, eb::EB_ANNO,   eb::EB_DIPENDENTE,
                                    eb::EB_MESE, eb::EB_GENERE, eb::EB_NUMERO};

// Copies the payslip's identity into a record of another archive. The given tipo is that record's
// own kind, not the payslip's. The target must already have its full size, and the payslip's
// number must be final, because later changes to it are not carried over.
void chiaveBusta(std::string& r, const std::string& b, const char* tipo, const ChiaveBusta& k) {
    pds::setTesto(r.data(), k.tipo, tipo);
    pds::setIntero(r.data(), k.anno, pds::intero(b.data(), bu::BU_ANNO));
    pds::setIntero(r.data(), k.dipendente, pds::intero(b.data(), bu::BU_DIPENDENTE));
    pds::setIntero(r.data(), k.mese, pds::intero(b.data(), bu::BU_MESE));
    pds::setTesto(r.data(), k.genere, pds::testo(b.data(), bu::BU_GENERE));
    pds::setIntero(r.data(), k.numero, pds::intero(b.data(), bu::BU_NUMERO));
}
using testing::impostaDecimale;

// Company 1 with calendar 1 of 2019 and 2021; June 2021 of the calendar has every day worked, so
// that the Sundays are only told apart by the weekday rule.
class RetribuzioneTeoricaDmag : public FixturePaghe {
  protected:
    // Builds the company, its calendars, the empty archives and a worker without a minimum-pay
    // table. Tests that need the table call minimale; those that need a stored payslip call
    // registra, as busta by itself writes nothing.
    void SetUp() override {
        FixturePaghe::SetUp();
        creaArchivio("ditte", "/usr/pag/base/ditte");
        azienda_ = CostruttoreRecord("ditte")
                       .testo("DT_TIPO", "A")
                       .intero("DT_DITTA", prova_anagrafica::AZIENDA)
                       .dati();
        pds::setTesto(azienda_.data(), pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "N");
        pds::setTesto(azienda_.data(), pds::ditte::DT_ORARIO_CALCOLATO, "N");
        aggiungiRecord("/usr/pag/base/ditte", azienda_);
        creaArchivio("calenda", "/usr/pag/base/calenda");
        // There is no calendar for 2020 on purpose: one of the day-count cases asks for that year
        // and expects 0.
        for (int anno : {2019, 2021}) {
            std::vector<char> c(LUNGHEZZA_CALENDARIO, 0);
            sbCreaCalendarioPredefinito(anno, CALENDARIO, 0, 0, c.data());
            pds::setIntero(c.data(), pds::calenda::CA_CODICE, CALENDARIO);
            if (anno == 2021)
                for (int k = 0; k < pds::calenda::CA_GRIGLIA.lunghezza; ++k) {
                    // The month index starts at 0, so 5 is June. Cells marked 'N' are left alone
                    // and the others become worked days, Sundays and holidays included, which
                    // makes a plain count of the month 30.
                    char& cella = pds::posto(c.data(), pds::calenda::CA_GRIGLIA, 5)[k];  // June
                    if (cella != 'N') cella = 'L';
                }
            aggiungiRecord("/usr/pag/base/calenda", std::string(c.begin(), c.end()));
        }
        for (const char* a : {"causa", "tabco"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"buste", "cbuste", "abuste", "evcigbs", "evcig"})
            creaArchivio(a, a);
        creaArchivio("dmag_evf", "/usr/lav/0001/dmag_evf");
        creaArchivio("lavditte", "/usr/lav/base/lavditte");
        aggiungiRecord("/usr/lav/base/lavditte",
                       CostruttoreRecord("lavditte")
                           .testo("LD_TIPO", "A")
                           .intero("LD_DITTA", prova_anagrafica::AZIENDA)
                           .testo("LD_RAGIONE_SOCIALE", "AZIENDA AGRICOLA")
                           .dati());
        dipendente_ = CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", DIPENDENTE)
                          .testo("DIP_COGNOME", "ROSSI")
                          .testo("DIP_NOME", "MARIO")
                          .intero("DIP_CODICE_ORARIO", CALENDARIO)
                          .dati();
        // The routines take bare pointers, so the records are given a roomy zero-filled buffer
        // instead of the exact length of their layout.
        dipendente_.resize(2048, '\0');
        supplementare_.assign(2048, '\0');
        elemento_.assign(2048, '\0');
        teorica_.assign(7, '\0');
    }

    // Does two things that belong together: it points the worker to the table and writes the
    // table's row. Without this call the worker has no table, which is the case that leads to the
    // report message.
    void minimale(const char* mensile, const char* giornaliero) {
        pds::setIntero(dipendente_.data(), pds::dip::DIP_TABELLA_MINIMI, TABELLA_MINIMALE);
        std::string r(2048, '\0');
        pds::setTesto(r.data(), pds::tabco::TC_TIPO, "4");
        pds::setIntero(r.data(), pds::tabco::TC_CONTRATTO_NUMERO, TABELLA_MINIMALE);
        pds::setTesto(r.data(), pds::tabco::TC_LIVELLO, "M");
        pds::setDec(r.data(), pds::tabco::TC_MINIMO_MENSILE, dec(mensile));
        pds::setDec(r.data(), pds::tabco::TC_MINIMO_GIORNALIERO, dec(giornaliero));
        aggiungiRecord("/usr/pag/base/tabco", r);
    }

    // Builds the payslip in memory with the whole month as its period and returns it. Keeping this
    // apart from registra lets a test set pay, number or period before anything is stored or any
    // key is copied from it.
    std::string busta(int anno, int mese, char partTime = 'F', char genere = 'A') {
        std::string b = FixturePaghe::busta(anno, DIPENDENTE, mese, genere).dati();
        b.resize(2048, '\0');
        *pds::posto(b.data(), bu::BU_PART_TIME) = partTime;
        pds::setData(b.data(), bu::BU_PERIODO_INIZIO, giorno(anno, mese, 1));
        // The last day comes from the length of the month, so February 2019 ends on the 28th, as a
        // later test checks.
        pds::setData(b.data(), bu::BU_PERIODO_FINE,
                     giorno(anno, mese, core::giorniNelMese(anno, mese)));
        return b;
    }
    void registra(const std::string& b) { aggiungiRecord("/usr/pag/0001/buste", b); }
    // Writes the record of kind "D" for a payslip. Its amount is added to the monthly pay when the
    // daily pay of the reference payslip is worked out.
    void altriDati(const std::string& b, const char* importo) {
        std::string a(2048, '\0');
        chiaveBusta(a, b, "D", CHIAVE_ALTRI_DATI);
        pds::setDec(a.data(), ab::AB_IMPORTI_FSTA, dec(importo));
        aggiungiRecord("/usr/pag/0001/abuste", a);
    }
    // Writes the record of kind "E", which lies in the same archive as kind "D" and differs from
    // it in the kind alone, so a payslip can have both.
    void nuovoConguaglio(const std::string& b, const char* mensile, char cadenza = 'M') {
        std::string a(2048, '\0');
        chiaveBusta(a, b, "E", CHIAVE_ALTRI_DATI);
        *pds::posto(a.data(), ab::AB_NC_TIPO_RETRIBUZIONE) = cadenza;
        pds::setDec(a.data(), ab::AB_NC_RATEO, dec(mensile));
        aggiungiRecord("/usr/pag/0001/abuste", a);
    }

    // Starts again from zero bytes, so results stored by an earlier case cannot leak into the
    // next. Year and month stay June 2021 whatever a case declares: the rules that change with
    // time are driven by the parameters and the payslip.
    void elemento(char lavoro, char tipo, char partTime = ' ', const char* giorni = "0") {
        elemento_.assign(2048, '\0');
        pds::setIntero(elemento_.data(), ex::EXD_ANNO, 2021);
        pds::setIntero(elemento_.data(), ex::EXD_MESE, 6);
        pds::setTesto(elemento_.data(), ex::EXD_POSIZIONE, "0123456789");
        pds::setTesto(elemento_.data(), ex::EXD_LAVORATORE, "RSSMRA80A01H501U");
        pds::setIntero(elemento_.data(), ex::EXD_PROGRESSIVO, 1);
        pds::setIntero(elemento_.data(), ex::EXD_PROGRESSIVO_2, 1);
        *pds::posto(elemento_.data(), ex::DMAGR_TIPO_LAVORO) = lavoro;
        *pds::posto(elemento_.data(), ex::EXD_LETTERA) = tipo;
        *pds::posto(elemento_.data(), ex::DMAGR_PARTTIME) = partTime;
        impostaDecimale(elemento_, ex::DMAGR_GIORNI, giorni);
    }

    // Joins the report lines with line ends, so that a test can search the whole report in one
    // string.
    std::string testoReport() const {
        std::string t;
        for (const std::string& r : registro_.righe())
            t += r + "\n";
        return t;
    }

    testing::RegistroReport registro_;
    std::string azienda_, dipendente_, supplementare_, elemento_, teorica_;
};

// With rule 1 the Sundays are left out, with rule 0 they count. June 2021 has 30 days and four
// Sundays, hence 26. From the 1st to the 6th there are six days, the last a Sunday, hence 5.
TEST_F(RetribuzioneTeoricaDmag, GiorniCalendarioPeriodo) {
    const std::string b = busta(2021, 6);
    struct Caso {
        const char* nome;
        int anno, mese;
        int32_t dal, al;
        int regola;
        int atteso;
    } casi[] = {
        {"whole June, Sundays left out", 2021, 6, giorno(2021, 6, 1), giorno(2021, 6, 30), 1, 26},
        {"whole June, every day", 2021, 6, giorno(2021, 6, 1), giorno(2021, 6, 30), 0, 30},
        {"from the 10th", 2021, 6, giorno(2021, 6, 10), giorno(2021, 7, 15), 0, 21},
        {"to the 6th (a Sunday)", 2021, 6, giorno(2021, 5, 1), giorno(2021, 6, 6), 1, 5},
        {"last day before the first", 2021, 6, giorno(2021, 6, 20), giorno(2021, 6, 10), 0, 0},
        {"no calendar record", 2020, 6, giorno(2020, 6, 1), giorno(2020, 6, 30), 0, 0},
    };
    // Periods reaching beyond the month are cut to it, and a reversed period or a year without a
    // calendar gives 0 rather than an error.
    for (const Caso& c : casi)
        EXPECT_EQ(
            fnGiorniCalendarioPeriodo(nullptr, c.anno, c.dal, c.al, c.mese, CALENDARIO,
                                      dipendente_.data(), b.data(), azienda_.data(), c.regola),
            c.atteso)
            << c.nome;
}

// The first three sets admit several types in March 2019; in April, of the types tried here, just
// 'O' passes. Set 4 admits not even that one.
TEST_F(RetribuzioneTeoricaDmag, TipiAmmessiPerInsiemeEPeriodo) {
    const std::string marzo = prova_anagrafica::parametri(2019, 3);
    const std::string aprile = prova_anagrafica::parametri(2019, 4);
    struct Caso {
        int insieme;
        char tipo;
        int prima, dopo;
    } casi[] = {
        {1, 'M', 1, 0}, {1, 'O', 1, 1}, {1, 'B', 0, 0}, {2, '0', 1, 0},
        {2, 'T', 1, 0}, {2, 'O', 1, 1}, {2, 'U', 0, 0}, {3, 'Q', 1, 0},
        {3, 'O', 1, 1}, {3, 'N', 0, 0}, {4, 'O', 0, 0},
    };
    for (const Caso& c : casi) {
        // The element itself is dated June 2021 in both calls, so the different answers can come
        // only from the declared month in the parameters.
        elemento('2', c.tipo);
        EXPECT_EQ(fnTipoTeoricoAmmesso(c.insieme, elemento_.data(), marzo.data()), c.prima)
            << c.insieme << " " << c.tipo;
        EXPECT_EQ(fnTipoTeoricoAmmesso(c.insieme, elemento_.data(), aprile.data()), c.dopo)
            << c.insieme << " " << c.tipo;
    }
}

// Checks how a pay item's definition decides its part in the theoretical pay: counted whole,
// halved, reduced by a rate times the quantity, or left out. Positive and negative amounts go to
// separate totals.
TEST_F(RetribuzioneTeoricaDmag, VociDiClasseC) {
    struct Definizione {
        int codice;
        char teorica, calcolo;
        const char* tariffa;
    } definizioni[] = {
        {701, 'S', ' ', "0"}, {702, 'S', '2', "0"}, {703, 'S', '3', "4"},
        {704, 'S', '3', "4"}, {705, 'N', ' ', "0"}, {706, 'S', ' ', "0"},
    };
    for (const Definizione& def : definizioni) {
        // The definition is widened before fields are set in it, as the later calls write through
        // its data pointer.
        std::string c = CostruttoreRecord("causa").intero("CA_CODICE", def.codice).dati();
        c.resize(2048, '\0');
        pds::setTesto(c.data(), pds::causa::CA_TIPO, " ");
        *pds::posto(c.data(), pds::causa::CA_575) = def.teorica;
        *pds::posto(c.data(), pds::causa::CA_ASSOGGETTAMENTO) = def.calcolo;
        pds::setDec(c.data(), pds::causa::CA_ALIQUOTA_QUANTITA, dec(def.tariffa));
        aggiungiRecord("/usr/pag/base/causa", c);
    }
    const std::string b = busta(2021, 6);
    std::string voci(2048, '\0');
    // The payslip is not stored in buste here. The routine finds the items through the key copied
    // from it, so that key is all that links them.
    chiaveBusta(voci, b, "C", CHIAVE_VOCI);
    struct Voce {
        int codice;
        char classe;
        const char* importo;
        const char* quantita;
    } righe[] = {
        {701, 'C', "100.00", "0"},  // counted whole
        {702, 'C', "50.01", "0"},   // halved to the cent: 25.01
        {703, 'C', "60.00", "10"},  // less 4 x 10: 20.00
        {704, 'C', "30.00", "10"},  // below 0: nothing
        {705, 'C', "999.00", "0"},  // not in the theoretical pay
        {701, 'X', "999.00", "0"},  // row of another class
        {706, 'C', "-15.50", "0"},  // to the negative total
        {0, 'C', "999.00", "0"},    // end of the list
        {701, 'C', "999.00", "0"},
    };
    // The order of the rows matters: the zero code in the middle ends the list, so the valid item
    // after it must not be counted.
    for (int i = 0; i < static_cast<int>(std::size(righe)); ++i) {
        pds::setIntero(voci.data(), cb::CB_CODICE, righe[i].codice, i);
        *pds::posto(voci.data(), cb::CB_SEGNO, i) = righe[i].classe;
        pds::setDec(voci.data(), cb::CB_IMPORTO, dec(righe[i].importo), i);
        pds::setDec(voci.data(), cb::CB_QUANTITA, dec(righe[i].quantita), i);
    }
    aggiungiRecord("/usr/pag/0001/cbuste", voci);
    Dec positivi, negativi;
    sbVociClasseC(b.data(), &positivi, &negativi);
    // 100.00 + 25.01 + 20.00 + 0 = 145.01. The half of 50.01 is 25.005, rounded up to the cent,
    // and 30.00 less 40.00 is held at zero instead of lowering the total.
    EXPECT_EQ(positivi, dec("145.01"));
    // The negative total is handed back without its sign: -15.50 becomes 15.50.
    EXPECT_EQ(negativi, dec("15.50"));
}

// Events are numbered from 1 within their element. Adding twice for the same element gives 1 and
// 2, although the same event buffer is passed again.
TEST_F(RetribuzioneTeoricaDmag, EventiFigurativiNumeratiPerElemento) {
    std::string evento(2048, '\0');
    elemento('2', 'N');
    for (int atteso : {1, 2}) {
        ASSERT_EQ(fnAggiungiEventoFigurativoDmag(1, elemento_.data(), evento.data()), 0);
        EXPECT_EQ(pds::intero(evento.data(), ev::EVF_PROGRESSIVO_3), atteso);
    }
    // Changing the second progressive makes it another element, so the numbering has to start
    // again.
    pds::setIntero(elemento_.data(), ex::EXD_PROGRESSIVO_2, 2);
    ASSERT_EQ(fnAggiungiEventoFigurativoDmag(1, elemento_.data(), evento.data()), 0);
    EXPECT_EQ(pds::intero(evento.data(), ev::EVF_PROGRESSIVO_3), 1) << "another element";

    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Errore <2> in apertura archivio: /usr/lav/0002/dmag_evf");
    // The company number selects the archive. Company 2 has none, so the message is raised and the
    // result is 1 instead of 0.
    EXPECT_EQ(fnAggiungiEventoFigurativoDmag(2, elemento_.data(), evento.data()), 1);
}

// Lost pay is the event's amount divided by its days, with a floor for type 'N', and from October
// 2019 the theoretical daily pay times the days. One sickness of 500.00 over 10 days is used in
// the four cases, so just the type, the date and the table change.
TEST_F(RetribuzioneTeoricaDmag, RetribuzionePersaGiornaliera) {
    const CellaEventoFigurativo malattia{dec("500"), dec("10"), dec("0"), giorno(2019, 11, 4),
                                         giorno(2019, 11, 13)};
    struct Caso {
        const char* nome;
        int anno, mese;
        char tipo;
        bool conMinimale;
        const char* attesa;
    } casi[] = {
        {"500.00 over 10 days", 2019, 3, 'O', true, "50"},
        {"type N raised to the daily minimum", 2019, 3, 'N', true, "55"},
        {"from October 2019: 10 x the theoretical 52.00", 2019, 11, 'N', true, "520"},
        {"type N without a minimum table", 2019, 3, 'N', false, "50"},
    };
    // The row is stored once and stays in the archive. Each case then turns it on or off through
    // the table number on the worker's record.
    minimale("0", "55");
    for (const Caso& c : casi) {
        // Table number 0 means no table: the floor is then not applied and the result stays 500.00
        // / 10 = 50.00.
        pds::setIntero(dipendente_.data(), pds::dip::DIP_TABELLA_MINIMI,
                       c.conMinimale ? TABELLA_MINIMALE : 0);
        elemento('2', c.tipo, ' ', "10");
        dec("52").salva(teorica_.data(), 7);
        // The theoretical pay is given both in its own cell and in the element, with the same
        // 52.00. For November 2019 the expected result is 10 x 52.00 = 520.00.
        impostaDecimale(elemento_, ex::DMAGR_RETEGI12, "52");
        const std::string par = prova_anagrafica::parametri(c.anno, c.mese);
        std::string evento(2048, '\0');
        Dec persa;
        bool daScrivere = false;
        int messaggio = 0;
        sbAvviaReport(&testing::RegistroReport::callback, 0);
        // The collected lines are dropped before the call, so that a message from an earlier case
        // cannot satisfy the search below.
        registro_.svuota();
        sbRetribuzionePersaDmag(elemento_.data(), malattia, teorica_.data(), dipendente_.data(),
                                azienda_.data(), par.data(), evento.data(), dec("500.40"), &persa,
                                &daScrivere, &messaggio);
        fnChiudiReport();
        // Type 'O' stays at 50.00 although the daily minimum is 55.00, while type 'N' is raised to
        // it.
        EXPECT_EQ(persa, dec(c.attesa)) << c.nome;
        EXPECT_TRUE(daScrivere) << c.nome;
        // The event takes its start date, days and amount from the sickness cell as they are, even
        // where the declared month is March and the dates are in November.
        EXPECT_EQ(pds::data(evento.data(), ev::EVF_DAT_DAL), malattia.dal) << c.nome;
        EXPECT_EQ(in(evento.data(), ev::EVF_EVE_GG), dec("10")) << c.nome;
        EXPECT_EQ(in(evento.data(), ev::EVF_IMPORTO), dec("500")) << c.nome;
        // The flag is raised only in the case without a table, the same one in which the report
        // names the worker.
        EXPECT_EQ(messaggio, c.conMinimale ? 0 : 1) << c.nome;
        if (!c.conMinimale) {
            EXPECT_NE(testoReport().find("Dip.0007 ROSSI MARIO"), std::string::npos);
            EXPECT_NE(testoReport().find("retribuzione persa"), std::string::npos);
        }
    }
}

// A minimum-table row that holds neither minimum leaves the floor to the INAIL table's daily
// minimum of the employee's year, 48.74 in 2019. March 2019, OTI worker of type O with assisted
// part-time code 1: 1,040.00 / 26 = 40.00 a day is raised to 48.74. His sickness of 10 days paid
// 400.00 (type N) loses 40.00 a day, raised to 48.74 as well. Without the INAIL table of the
// year no floor applies: 40.00 both.
TEST_F(RetribuzioneTeoricaDmag, MinimaleInailSenzaMinimiDellaTabella) {
    // The row exists but holds two zeros, which differs from having no table: another source of
    // the minimum is tried and no message is due.
    minimale("0", "0");
    pds::setIntero(dipendente_.data(), pds::dip::DIP_ANNO, 2019);
    creaArchivio("tinail", "/usr/lav/base/tinail");
    const CellaEventoFigurativo malattia{dec("400"), dec("10"), dec("0"), giorno(2019, 3, 4),
                                         giorno(2019, 3, 13)};
    const std::string par = prova_anagrafica::parametri(2019, 3);
    // The round without the INAIL record has to come first, since the record stays in the archive
    // once added.
    for (bool conTabellaInail : {false, true}) {
        SCOPED_TRACE(conTabellaInail);
        if (conTabellaInail) {
            std::string t(static_cast<std::size_t>(pds::tinail::tracciato.lunghezza), '\0');
            pds::setIntero(t.data(), pds::tinail::TN_ANNO, 2019);
            pds::setDec(t.data(), pds::tinail::TN_MINIMALE_GIORNALIERO, dec("48.74"));
            aggiungiRecord("/usr/lav/base/tinail", t);
        }
        const char* attesa = conTabellaInail ? "48.74" : "40";
        // The element is rebuilt for each half of the round: the first half computes theoretical
        // pay for type 'O', the second lost pay for type 'N'.
        elemento('2', 'O');
        std::string b = busta(2019, 3, 'F');
        impostaDecimale(b, bu::BU_RETRIBUZIONE_MENSILE, "1040");
        sbRetribuzioneTeoricaDmag(elemento_.data(), b.data(), dipendente_.data(),
                                  supplementare_.data(), azienda_.data(), par.data(), '1',
                                  teorica_.data());
        EXPECT_EQ(teorica(teorica_), dec(attesa));
        // Before April 2019 the element keeps the daily amount, so it equals the value handed
        // back.
        EXPECT_EQ(in(elemento_.data(), ex::DMAGR_RETEGI12), dec(attesa));

        elemento('2', 'N', ' ', "10");
        // The result of the first half is replaced by 52.00 here. The expected 40.00 or 48.74 then
        // shows that lost pay in March 2019 rests on the event and the floor, not on the
        // theoretical pay.
        dec("52").salva(teorica_.data(), 7);
        impostaDecimale(elemento_, ex::DMAGR_RETEGI12, "52");
        std::string evento(2048, '\0');
        Dec persa;
        bool daScrivere = false;
        int messaggio = 0;
        sbRetribuzionePersaDmag(elemento_.data(), malattia, teorica_.data(), dipendente_.data(),
                                azienda_.data(), par.data(), evento.data(), dec("400"), &persa,
                                &daScrivere, &messaggio);
        EXPECT_EQ(persa, dec(attesa));
        EXPECT_EQ(messaggio, 0);
    }
}

TEST_F(RetribuzioneTeoricaDmag, TeoricaPartTimeAssistito) {
    minimale("0", "45");
    pds::setTesto(dipendente_.data(), pds::dip::DIP_CLASSE_ORARIO, "3");
    // The monthly hours give the hourly pay on which the lost part rests: 1,300.00 / 100 = 13.00.
    impostaDecimale(dipendente_, pds::dip::DIP_ORE_MENSILI, "100");
    struct Caso {
        const char* nome;
        int anno;
        const char* base;
        const char* percentuale;
        const char* giornaliera;  // element's 201
        const char* uscita;
        const char* perpt12;
        const char* repegi12;  // hourly 13.00 less the part-time share, raised to the minimum
        const char* ggpers12;  // 20 calendar days of February 2019 less the part-time share
    } casi[] = {
        {"1300.00 / 26 above the minimum", 2019, "1300", "50", "50", "50", "50", "45", "10"},
        {"raised to the daily minimum", 2019, "1040", "50", "45", "45", "50", "45", "10"},
        {"30% part-time: the reduction is 70", 2019, "1300", "30", "50", "50", "0", "45", "14"},
    };
    for (const Caso& c : casi) {
        elemento('2', 'O', '1', "10");
        // The payslip is marked 'P' here, unlike the full-time cases, and its percentage is the
        // part worked. The reduction is what is left to 100.
        std::string b = busta(c.anno, 2, 'P');
        impostaDecimale(b, bu::BU_RETRIBUZIONE_MENSILE, c.base);
        impostaDecimale(b, bu::BU_PERCENTUALE_PART_TIME, c.percentuale);
        const std::string par = prova_anagrafica::parametri(c.anno, 2);
        int messaggio = 0;
        sbRetribuzioneTeoricaDmag(elemento_.data(), b.data(), dipendente_.data(),
                                  supplementare_.data(), azienda_.data(), par.data(), '1',
                                  teorica_.data(), &messaggio);
        EXPECT_EQ(in(elemento_.data(), ex::DMAGR_RETEGI12), dec(c.giornaliera)) << c.nome;
        EXPECT_EQ(teorica(teorica_), dec(c.uscita)) << c.nome;
        EXPECT_EQ(in(elemento_.data(), ex::DMAGR_PERPT12), dec(c.perpt12)) << c.nome;
        EXPECT_EQ(in(elemento_.data(), ex::DMAGR_REPEGI12), dec(c.repegi12)) << c.nome;
        // The lost days are the 20 calendar days times the reduction: 50% gives 10, and a 30%
        // part-time with a reduction of 70% gives 14.
        EXPECT_EQ(in(elemento_.data(), ex::DMAGR_GGPERS12), dec(c.ggpers12)) << c.nome;
        // The period stored in the element is that of the payslip, from the first to the last day
        // of February.
        EXPECT_EQ(pds::data(elemento_.data(), ex::DMAGR_PERDAL12), giorno(2019, 2, 1)) << c.nome;
        EXPECT_EQ(pds::data(elemento_.data(), ex::DMAGR_PERAL12), giorno(2019, 2, 28)) << c.nome;
        EXPECT_EQ(messaggio, 0) << c.nome;
    }
}

// From April 2019 the two results part ways for assisted part-time: the daily pay is handed back,
// while the element holds the amount for its days. 1,300.00 / 26 = 50.00 is raised to 55.00, and
// 55.00 x 10 days = 550.00.
TEST_F(RetribuzioneTeoricaDmag, TeoricaDaAprile2019PerIGiorniDellElemento) {
    minimale("0", "55");
    elemento('2', 'O', '1', "10");
    std::string b = busta(2019, 5, 'F');
    impostaDecimale(b, bu::BU_RETRIBUZIONE_MENSILE, "1300");
    const std::string par = prova_anagrafica::parametri(2019, 5);
    sbRetribuzioneTeoricaDmag(elemento_.data(), b.data(), dipendente_.data(), supplementare_.data(),
                              azienda_.data(), par.data(), '1', teorica_.data());
    EXPECT_EQ(teorica(teorica_), dec("55"));
    EXPECT_EQ(in(elemento_.data(), ex::DMAGR_RETEGI12), dec("550"));
}

// Here the assisted code is blank and the table has only a monthly minimum of 1,430.00, which is
// 55.00 a day over 26 days. The cases cross the April 2019 change with the two kinds of work.
TEST_F(RetribuzioneTeoricaDmag, TeoricaTempoPienoDalConguaglio) {
    minimale("1430", "0");
    struct Caso {
        const char* nome;
        int anno;
        char lavoro;
        const char* base;
        const char* teorica;  // element's 201
        const char* uscita;
    } casi[] = {
        // 1560.00 / 26 = 60.00, above the monthly minimum.
        {"OTI before April 2019", 2019, '2', "1560", "60", "60"},
        // Below the minimum: the monthly minimum / 26 = 55.00.
        {"OTI below the minimum", 2019, '2', "1300", "55", "55"},
        // From April 2019 the monthly pay is kept as a period amount.
        {"OTI from April 2019", 2019 + 1, '2', "1560", "1560", "60"},
        {"OTI from April 2019 below the minimum", 2019 + 1, '2', "1300", "1430", "55"},
        {"OTD from April 2019", 2019 + 1, '1', "1560", "60", "60"},
    };
    // Several cases fall in the same year and month, so the number is what keeps their payslip
    // keys apart.
    int numero = 0;
    for (const Caso& c : casi) {
        elemento(c.lavoro, 'O');
        std::string b = busta(c.anno, 2, 'F');
        pds::setIntero(b.data(), bu::BU_NUMERO, ++numero);  // a payslip of its own
        impostaDecimale(b, bu::BU_RETRIBUZIONE_MENSILE, c.base);
        // This must follow the setting of the number, because the key of the new record is copied
        // from the payslip at this moment.
        nuovoConguaglio(b, c.base);
        const std::string par = prova_anagrafica::parametri(c.anno, 2);
        sbRetribuzioneTeoricaDmag(elemento_.data(), b.data(), dipendente_.data(),
                                  supplementare_.data(), azienda_.data(), par.data(), ' ',
                                  teorica_.data());
        // From April 2019 an OTI element keeps the monthly amount, raised to the monthly minimum
        // where lower, so 1,300.00 becomes 1,430.00. An OTD element still keeps the daily 60.00.
        EXPECT_EQ(in(elemento_.data(), ex::DMAGR_RETEGI12), dec(c.teorica)) << c.nome;
        // The value handed back is a daily one in all five cases, whatever the element holds.
        EXPECT_EQ(teorica(teorica_), dec(c.uscita)) << c.nome;
    }
}

// No call to minimale is made, so the worker has no table. The pay would be enough to compute
// 50.00 a day, yet the result must be zero, with a message in the report.
TEST_F(RetribuzioneTeoricaDmag, TabellaMinimaleMancanteUnaVoltaPerLavoratore) {
    elemento('2', 'O', '1', "10");
    std::string b = busta(2019, 2, 'F');
    impostaDecimale(b, bu::BU_RETRIBUZIONE_MENSILE, "1300");
    const std::string par = prova_anagrafica::parametri(2019, 2);
    sbAvviaReport(&testing::RegistroReport::callback, 0);
    // The flag is declared outside the loop and passed to both calls; it carries the fact that the
    // worker has already been reported from one call to the next.
    int messaggio = 0;
    for (int volta = 0; volta < 2; ++volta)
        sbRetribuzioneTeoricaDmag(elemento_.data(), b.data(), dipendente_.data(),
                                  supplementare_.data(), azienda_.data(), par.data(), '1',
                                  teorica_.data(), &messaggio);
    fnChiudiReport();
    EXPECT_TRUE(teorica(teorica_).zero());
    EXPECT_TRUE(in(elemento_.data(), ex::DMAGR_RETEGI12).zero());
    const std::string t = testoReport();
    EXPECT_NE(t.find("Dip.0007 ROSSI MARIO"), std::string::npos) << t;
    // The report text is in a single-byte encoding, so the accented letter is given as one byte.
    // The space after it also ends the hexadecimal escape.
    EXPECT_NE(
        t.find("Non \xe8 stato possibile valorizzare la retribuzione teorica per assenza della"),
        std::string::npos)
        << t;
    // Searching from both ends finds the same place, which means one occurrence. The search for
    // the name above rules out that both simply found nothing.
    EXPECT_EQ(t.find("Dip.0007"), t.rfind("Dip.0007")) << "one message per worker\n" << t;
}

// The two modes count different days of the same sheets. Mode 0 takes the worked day and the
// leave, 2 in all; mode 1 takes the worked day, the event of kind 'A' and the holiday slot, 3 in
// all.
TEST_F(RetribuzioneTeoricaDmag, GiorniLavoratiDaiFogliPresenze) {
    creaArchivio("eventi", "/usr/pag/base/eventi");
    struct Evento {
        int codice;
        const char* classe;
        char genere;
    } eventi[] = {{50, "FER", ' '}, {51, "MAL", 'A'}, {52, "XXX", ' '}};
    for (const Evento& e : eventi) {
        std::string r = CostruttoreRecord("eventi")
                            .testo("EV_TIPO", "A")
                            .intero("EV_CODICE", e.codice)
                            .testo("EV_MARCA", e.classe)
                            .testo("EV_GENERE", std::string(1, e.genere))
                            .dati();
        aggiungiRecord("/usr/pag/base/eventi", r);
    }
    creaArchivio("pres", "pres");
    struct Giorno {
        int giorno, dipendente;
        const char* ore;
        int evento;
        const char* marca;
    } giorni[] = {
        {1, DIPENDENTE, "8", 0, "   "},      // worked
        {2, DIPENDENTE, "0", 50, "   "},     // leave: mode 0 only
        {3, DIPENDENTE, "0", 51, "   "},     // event of kind 'A': mode 1 only
        {4, DIPENDENTE, "0", 52, "FES"},     // holiday slot: mode 1 only
        {6, DIPENDENTE + 1, "8", 0, "   "},  // another worker
        {11, DIPENDENTE, "8", 0, "   "},     // after the payslip's period
    };
    // The sheets carry the month and the worker in each row, so the other worker's day lies in the
    // same archive and has to be left out by the routine.
    for (const Giorno& g : giorni)
        aggiungiRecord("/usr/pag/0001/pres", CostruttoreRecord("pres")
                                                 .testo("PR_TIPO", "A")
                                                 .intero("PR_ANNO", 2021)
                                                 .intero("PR_MESE", 6)
                                                 .intero("PR_GIORNO", g.giorno)
                                                 .intero("PR_DIPENDENTE", g.dipendente)
                                                 .decimale("PR_ORE", g.ore)
                                                 .intero("PR_EVENTO", g.evento)
                                                 .testo("PR_MARCA_EVENTO", g.marca)
                                                 .dati());
    std::string b = busta(2021, 6);
    // The period is shortened to the 10th so that the sheet of the 11th, worked and otherwise
    // valid, falls outside it.
    pds::setData(b.data(), bu::BU_PERIODO_FINE, giorno(2021, 6, 10));
    const std::string par = prova_anagrafica::parametri(2021, 6);
    EXPECT_EQ(
        fnGiorniLavoratiPresenze(b.data(), azienda_.data(), dipendente_.data(), par.data(), 0), 2);
    EXPECT_EQ(
        fnGiorniLavoratiPresenze(b.data(), azienda_.data(), dipendente_.data(), par.data(), 1), 3);
}

// A payslip counts as having such events when a row of type 3 is tied to it; no rows at all, or
// rows of types 0 and 5, give 0.
TEST_F(RetribuzioneTeoricaDmag, BustaConEventiCigBase) {
    const std::string b = busta(2021, 6);
    EXPECT_EQ(fnBustaConEventiCigBase(azienda_.data(), b.data()), 0);
    // The rows pile up in the archive from one round to the next, so type 3 has to come last for
    // the earlier zeros to mean anything.
    for (int tipo : {0, 5, 3}) {
        std::string r(2048, '\0');
        chiaveBusta(r, b, "A", CHIAVE_EVENTI_CIG);
        pds::setIntero(r.data(), pds::evcigbs::EB_TIPO_CIG, tipo);
        aggiungiRecord("/usr/pag/0001/evcigbs", r);
        EXPECT_EQ(fnBustaConEventiCigBase(azienda_.data(), b.data()), tipo == 3 ? 1 : 0) << tipo;
    }
}

// The CIG pay item 601 of a June 2021 payslip, tied to authorised event 9.
class ElementoCisoaDmag : public RetribuzioneTeoricaDmag {
  protected:
    // Adds to the base fixture the chain that leads from the pay item to its event: the definition
    // of item 601, a stored June payslip and the row that ties the two to event 9. The authorised
    // event itself is left to each test.
    void SetUp() override {
        RetribuzioneTeoricaDmag::SetUp();
        std::string c =
            CostruttoreRecord("causa").intero("CA_CODICE", CIG).testo("CA_CLASSE", "CIGOR").dati();
        // The kind in the first byte is made blank, as the routines look for pay item definitions
        // of that kind.
        c[0] = ' ';
        aggiungiRecord("/usr/pag/base/causa", c);
        corrente_ = busta(2021, 6);
        registra(corrente_);
        std::string base(2048, '\0');
        chiaveBusta(base, corrente_, "A", CHIAVE_EVENTI_CIG);
        pds::setIntero(base.data(), pds::evcigbs::EB_EVENTO, 9);
        pds::setIntero(base.data(), pds::evcigbs::EB_CAUSALE, CIG);
        aggiungiRecord("/usr/pag/0001/evcigbs", base);
        pds::setTesto(dipendente_.data(), pds::dip::DIP_CLASSE_ORARIO, "3");
    }

    // Writes event 9 for June 2021, the number that SetUp put on the payslip's row; with another
    // number the chain would be broken. Ticket and authorisation are passed separately because the
    // result depends on which of them is filled.
    void autorizzato(const std::string& ticket, const std::string& numero) {
        std::string e(2048, '\0');
        namespace ec = pds::evcig;
        pds::setIntero(e.data(), ec::EC_ANNO, 2021);
        pds::setIntero(e.data(), ec::EC_MESE, 6);
        pds::setIntero(e.data(), ec::EC_POSIZIONE, 1);
        pds::setIntero(e.data(), ec::EC_EVENTO, 9);
        pds::setTesto(e.data(), ec::EC_TICKET_CISOA, ticket);
        pds::setTesto(e.data(), ec::EC_AUTORIZZAZIONE_CISOA, numero);
        aggiungiRecord("/usr/pag/0001/evcig", e);
    }

    // Runs the routine on the current payslip and item 601. The tests show three results: 0 when
    // there is nothing to declare, -1 for a ticket without an authorisation number, and 1 when the
    // event has been filled.
    int cisoa(std::string& evento) {
        const std::string par = prova_anagrafica::parametri(2021, 6);
        return fnElementoCisoaDmag(evento.data(), corrente_.data(), dipendente_.data(),
                                   azienda_.data(), par.data(), CIG);
    }

    std::string corrente_;
};

// Two different causes give 0: an item that has no definition, and a proper item whose event is
// not in the archive.
TEST_F(ElementoCisoaDmag, VoceNonCigONonAutorizzata) {
    std::string evento(2048, '\0');
    const std::string par = prova_anagrafica::parametri(2021, 6);
    EXPECT_EQ(fnElementoCisoaDmag(evento.data(), corrente_.data(), dipendente_.data(),
                                  azienda_.data(), par.data(), 999),
              0);
    EXPECT_EQ(cisoa(evento), 0) << "no authorised event";
}

TEST_F(ElementoCisoaDmag, TicketSenzaAutorizzazione) {
    autorizzato("TICKET-0001", "");
    std::string evento(2048, '\0');
    // The negative result keeps a request still waiting for its number apart from a payslip with
    // nothing to declare.
    EXPECT_EQ(cisoa(evento), -1);
}

// Three months before June without payslips: the search stops at May and June's payslip is the
// reference.
TEST_F(ElementoCisoaDmag, SenzaBusteNeiMesiPrecedentiRiferimentoCorrente) {
    autorizzato("TICKET-0001", "AUT-42");
    // This payslip is a decoy. If the search went on past the empty months to March, the daily pay
    // would be 2,600.00 / 26 = 100.00 instead of the 60.00 expected below.
    std::string marzo = busta(2021, 3, 'F', 'B');
    impostaDecimale(marzo, bu::BU_RETRIBUZIONE_MENSILE, "2600");
    registra(marzo);
    altriDati(marzo, "0");
    // The payslip in the archive was stored by SetUp before this pay was set. The routine gets the
    // updated copy in memory, whose key is unchanged, so the extra amount still attaches to it.
    impostaDecimale(corrente_, bu::BU_RETRIBUZIONE_MENSILE, "1300");
    altriDati(corrente_, "260");
    std::string riferimento(2048, '\0');
    int giorni = -1;
    const std::string par = prova_anagrafica::parametri(2021, 6);
    // The result 0 says that no earlier payslip was found; the choice of the current one as
    // reference is then made by the caller, as the amount below shows.
    EXPECT_EQ(fnBustaRiferimentoMesePrecedente(par.data(), azienda_.data(), dipendente_.data(),
                                               corrente_.data(), riferimento.data(), &giorni),
              0);
    std::string evento(2048, '\0');
    ASSERT_EQ(cisoa(evento), 1);
    // Only the leading part is compared, as long as the text that was stored, so padding at the
    // end of the field plays no role.
    EXPECT_EQ(pds::testo(evento.data(), ev::EVF_TICKCISOA).substr(0, 11), "TICKET-0001");
    EXPECT_EQ(pds::testo(evento.data(), ev::EVF_NAUTCISOA).substr(0, 6), "AUT-42");
    // Monthly-paid: (1300.00 + 260.00) / 26.
    EXPECT_EQ(in(evento.data(), ev::EVF_RETGGMPREC), dec("60"));
}

// With a payslip in May the reference is that month, even though it is of kind 'B'.
TEST_F(ElementoCisoaDmag, RiferimentoNelMesePrecedente) {
    autorizzato("TICKET-0001", "AUT-42");
    std::string maggio = busta(2021, 5, 'F', 'B');
    impostaDecimale(maggio, bu::BU_RETRIBUZIONE_MENSILE, "2600");
    registra(maggio);
    altriDati(maggio, "0");
    // The only record with a pay basis belongs to June, while the reference pay is in May. This
    // lets the test see which of the two payslips supplies each result.
    nuovoConguaglio(corrente_, "1300", 'G');
    std::string riferimento(2048, '\0');
    // The starting value -1 is not a possible count, so the 0 checked below must have been written
    // by the routine.
    int giorni = -1;
    const std::string par = prova_anagrafica::parametri(2021, 6);
    ASSERT_EQ(fnBustaRiferimentoMesePrecedente(par.data(), azienda_.data(), dipendente_.data(),
                                               corrente_.data(), riferimento.data(), &giorni),
              1);
    EXPECT_EQ(pds::intero(riferimento.data(), pds::buste::BU_MESE), 5);
    EXPECT_EQ(giorni, 0) << "no attendance sheets";
    std::string evento(2048, '\0');
    ASSERT_EQ(cisoa(evento), 1);
    // The daily pay comes from May: 2,600.00 plus an extra amount of 0, divided by 26, is 100.00.
    EXPECT_EQ(in(evento.data(), ev::EVF_RETGGMPREC), dec("100"));
    // The basis 'G' is that of the June record, so the amount and its basis are taken from
    // different payslips.
    EXPECT_EQ(*pds::posto(evento.data(), ev::EVF_CADRETR), 'G');
}

}  // namespace
}  // namespace kal::filing
