/*
 * Checks how home-work deliveries kept in domi reach the declaration of the month whose payslip
 * pays them. The first tests call the helpers on records in memory: the dates of a period, whether
 * it counts, and the adding of a payslip's base. The others run the whole step on archives:
 * consegna writes deliveries, bustaMaggio makes a payslip and elabora processes it. Then recordD
 * reads the records written to tele_r, and domicilio looks at the event rows. Archives and rows
 * keep their content between calls in a test, so tables of cases that need a fresh start call
 * rinnova.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "filing_engine/archives/tests/chiave_busta_prova.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/righe_eventi.hpp"
#include "filing_engine/calendar/tabella_settimana.hpp"
#include "filing_engine/employees/lavoro_domestico.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/domi.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using base::GenereMessaggio;
using core::Dec;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;

namespace dm = pds::domi;
namespace tr = pds::tele_r;

// Dates are day numbers, and 0 stands for a date that is not set.
void dateConsegna(std::string& r, int32_t inizio, int32_t fine, int32_t riferimento) {
    pds::setData(r.data(), dm::DO_INIZIO_PERIODO, inizio);
    pds::setData(r.data(), dm::DO_FINE_PERIODO, fine);
    pds::setData(r.data(), dm::DO_DATA_RIFERIMENTO, riferimento);
}

std::string consegnaConDate(int32_t inizio, int32_t fine, int32_t riferimento) {
    std::string r(512, '\0');
    dateConsegna(r, inizio, fine, riferimento);
    return r;
}

// The result is 0 when both ends of the period are set and 1 when either is missing. The dates are
// handed over in both cases, so a caller has to look at the result before using the period.
TEST(LavoroDomestico, PeriodoDellaConsegna) {
    const int32_t a = giorno(2024, 4, 2), b = giorno(2024, 4, 20), rif = giorno(2024, 4, 30);
    const struct {
        const char* nome;
        int32_t inizio, fine;
        int esito;
    } casi[] = {{"entrambe le date", a, b, 0},
                {"senza fine", a, 0, 1},
                {"senza inizio", 0, b, 1},
                {"nessuna data", 0, 0, 1}};
    for (const auto& c : casi) {
        PeriodoDomestico p;
        const std::string r = consegnaConDate(c.inizio, c.fine, rif);
        EXPECT_EQ(fnDatePeriodoDomestico(r.data(), p), c.esito) << c.nome;
        EXPECT_EQ(p.inizio, c.inizio) << c.nome;
        EXPECT_EQ(p.fine, c.fine) << c.nome;
        EXPECT_EQ(p.riferimento, rif) << c.nome;
    }
}

// A period counts when its reference date is set, lies before the first day of the month and is
// not earlier than the hiring. For May 2024, 30 April counts and 1 May does not. With hiring on 1
// March, 1 March itself counts and 29 February does not. A hiring date of 0 sets no lower limit.
TEST(LavoroDomestico, PeriodoDaDichiarareNelMese) {
    const int32_t primo = giorno(2024, 5, 1);
    const struct {
        const char* nome;
        int32_t riferimento, assunzione;
        int atteso;
    } casi[] = {
        {"mese precedente", giorno(2024, 4, 30), giorno(2020, 1, 1), 1},
        {"giorno dell'assunzione", giorno(2024, 3, 1), giorno(2024, 3, 1), 1},
        {"prima dell'assunzione", giorno(2024, 2, 29), giorno(2024, 3, 1), 0},
        {"primo giorno del mese", primo, giorno(2020, 1, 1), 0},
        {"nel mese", giorno(2024, 5, 10), giorno(2020, 1, 1), 0},
        {"senza assunzione", giorno(2024, 4, 1), 0, 1},
        {"senza riferimento", 0, 0, 0},
    };
    for (const auto& c : casi) {
        // The period's own dates are the same in all cases, so the result hangs on the reference
        // date and the hiring date.
        PeriodoDomestico p{giorno(2024, 4, 1), giorno(2024, 4, 30), c.riferimento};
        EXPECT_EQ(fnPeriodoDomesticoDaDichiarare(p, primo, c.assunzione), c.atteso) << c.nome;
    }
}

TEST(LavoroDomestico, UnImportoCheNonEntraNonSiPerde) {
    std::string teleR(2048, '\0');
    // The largest amount of a 7-byte field: a further cent does not fit.
    const Dec massimo = Dec::daScalato((Dec::Grezzo(1) << 55) - 1);
    // Has to succeed for the test to mean anything: the field must really hold its maximum before
    // the cent is added.
    ASSERT_TRUE(pds::setDec(teleR.data(), tr::TR_IMPORTO_DOMESTICO, massimo));
    const std::string busta =
        CostruttoreRecord("buste").decimale("BU_IMPONIBILE_CONTRIBUTI", "0.01").dati();
    // The overflow is reported with 1, and the next line checks that the old amount is still
    // there, neither wrapped nor cut.
    EXPECT_EQ(fnSommaImponibileDomestico(teleR.data(), busta.data()), 1);
    EXPECT_EQ(pds::dec(teleR.data(), tr::TR_IMPORTO_DOMESTICO), massimo);
}

constexpr int DIPENDENTE = 5;
constexpr int ORARIO = 10;
// The pay item that SetUp defines with class "LADOM", the class that marks home-work lines.
constexpr int VOCE_LADOM = 700;

// Sets the number of years in the shared calculation state for the life of the object and puts the
// old value back at the end, even when a test leaves early on a failed ASSERT. Without this the
// value would carry over into later tests.
class ProfonditaStorico {
  public:
    explicit ProfonditaStorico(int anni) : precedente_(statoCalcolo().anniFinestraCig) {
        statoCalcolo().anniFinestraCig = anni;
    }
    ~ProfonditaStorico() { statoCalcolo().anniFinestraCig = precedente_; }

  private:
    int precedente_;
};

// A year's default calendar as a record. The code is set after the default has been filled in and
// has to match OR_CALENDARIO of the worker's schedule.
std::string calendario(int anno) {
    std::vector<char> r(LUNGHEZZA_CALENDARIO, 0);
    sbCreaCalendarioPredefinito(anno, 1, 0, 0, r.data());
    pds::setIntero(r.data(), pds::calenda::CA_CODICE, 1);
    return std::string(r.begin(), r.end());
}

// The May 2024 declaration of a home worker hired on 1 March 2024 (five-day calendar 1): his
// payslips of May pay the domestic-work lines of deliveries made before May.
class PeriodiDomestici : public FixturePaghe {
  protected:
    testing::PromptScriptato prompt;
    ProfonditaStorico profondita{1};
    const std::string par = parametri(2024, 5);
    std::string azienda = CostruttoreRecord("ditte")
                              .testo("DT_TIPO", "A")
                              .intero("DT_DITTA", AZIENDA)
                              .testo("DT_CONTRIBUTI_ENTI_BASE_PROPRIA", " ")
                              .dati();
    std::string dip = CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", DIPENDENTE)
                          .intero("DIP_ANNO", 2024)
                          .intero("DIP_CODICE_ORARIO", ORARIO)
                          .data("DIP_DATA_ASSUNZIONE", 2024, 3, 1)
                          .testo("DIP_LAVORO_DOMICILIO", "S")
                          .dati();
    std::string lavoratore = CostruttoreRecord("mtele")
                                 .testo("MT_TIPO", "DC")
                                 .intero("MT_MESE", 5)
                                 .intero("MT_ANNO", 2024)
                                 .testo("MT_POSIZIONE", "1234567890")
                                 .testo("MT_LAVORATORE", "TSTRSS80A01H501D")
                                 .intero("MT_PROGRESSIVO", 1)
                                 .dati();
    // One item, at index 0, is filled in by SetUp; the rest stay zero.
    std::string causali = std::string(2048, '\0');
    std::vector<RigaEvento> righe = std::vector<RigaEvento>(RIGHE_FINESTRA);

    // The base SetUp runs first, because the archives below go into the folders of the test root.
    // Both the 2023 and 2024 calendars are written, so days before the declared year have one too.
    void SetUp() override {
        FixturePaghe::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        for (const char* a : {"calenda", "orari", "ditte", "tabco", "tabqu", "eventi", "causa"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"dip", "ripres", "pres", "buste", "domi"})
            creaArchivio(a, std::string("/usr/pag/0001/") + a);
        creaArchivio("tele_r", "/usr/lav/0001/tele_r");
        aggiungiRecord("/usr/pag/base/ditte", azienda);
        aggiungiRecord("/usr/pag/0001/dip", dip);
        aggiungiRecord("/usr/pag/base/calenda", calendario(2023));
        aggiungiRecord("/usr/pag/base/calenda", calendario(2024));
        aggiungiRecord("/usr/pag/base/orari", CostruttoreRecord("orari")
                                                  .testo("OR_TIPO", "A")
                                                  .intero("OR_CODICE", ORARIO)
                                                  .intero("OR_CALENDARIO", 1)
                                                  .dati());
        aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                  .testo("CA_TIPO", " ")
                                                  .intero("CA_CODICE", VOCE_LADOM)
                                                  .testo("CA_CLASSE", "LADOM")
                                                  .dati());
        // Puts the "LADOM" item on the payslip. Without it the whole step does nothing, as a later
        // test shows.
        pds::setIntero(causali.data(), pds::cbuste::CB_CODICE, VOCE_LADOM);
        sbAzzeraRigheEventi(righe.data(), RIGHE_FINESTRA);
    }

    // Empty domi and tele_r and a cleared event table, for the next case of a table.
    void rinnova() {
        // The archives are emptied because a delivery of the previous case would still be paid by
        // the May payslip, and its D record would take in the next case's base as well.
        creaArchivio("domi", "/usr/pag/0001/domi");
        creaArchivio("tele_r", "/usr/lav/0001/tele_r");
        sbAzzeraRigheEventi(righe.data(), RIGHE_FINESTRA);
    }

    // A May payslip of the worker with its contribution base.
    std::string bustaMaggio(const char* imponibile, char genere = 'A', int numero = 0) {
        // Payslips of the same kind differ by their number, so a test can process two of them in
        // the month.
        return busta(2024, DIPENDENTE, 5, genere, numero)
            .decimale("BU_IMPONIBILE_CONTRIBUTI", imponibile)
            .data("BU_PERIODO_INIZIO", 2024, 5, 1)
            .data("BU_PERIODO_FINE", 2024, 5, 31)
            .dati();
    }

    // Delivery `numero` of the worker with its period and reference date, and its line paid by
    // the payslip of `mesePagamento` 2024.
    void consegna(int numero, int32_t inizio, int32_t fine, int32_t riferimento,
                  int mesePagamento = 5) {
        // A delivery takes two rows with the same number in DO_11. Row "A" carries the dates, row
        // "B" the year and month of the payslip that pays it. Neither is enough alone: the payment
        // is found on one and the period on the other.
        for (const char* tipo : {"A", "B"}) {
            CostruttoreRecord r("domi");
            r.testo("DO_TIPO", tipo)
                .intero("DO_ANNO", 2024)
                .intero("DO_DIPENDENTE", DIPENDENTE)
                .intero("DO_7", tipo[0] == 'A' ? 0 : 1)
                .intero("DO_11", numero);
            if (tipo[0] == 'A') {
                std::string d = r.dati();
                dateConsegna(d, inizio, fine, riferimento);
                aggiungiRecord("/usr/pag/0001/domi", d);
            } else {
                aggiungiRecord(
                    "/usr/pag/0001/domi",
                    r.intero("DO_ANNO_BUSTA", 2024).intero("DO_MESE_BUSTA", mesePagamento).dati());
            }
        }
    }

    // Runs the step for May 2024 and returns 0 on success. A null mtele stands for a worker
    // without a record; the overload below passes the fixture's own.
    int elabora(const std::string& b, const char* mtele) {
        return fnElaboraLavoroDomestico(righe.data(), par.data(), azienda.data(), dip.data(),
                                        nullptr, b.data(), nullptr, mtele, causali.data(), 2024, 5);
    }
    int elabora(const std::string& b) { return elabora(b, lavoratore.data()); }

    // Collects the records of tele_r whose type begins with 'D'. An archive that cannot be opened
    // gives an empty list, the same as one without such records.
    std::vector<std::string> recordD() {
        std::vector<std::string> esito;
        const int fd = isam::isamoo(env::percorsoReale("/usr/lav/0001/tele_r").c_str(), 'r', 'm');
        if (fd < 0) return esito;
        std::string r(2048, '\0');
        for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0))
            if (pds::posto(r.data(), tr::TR_TIPO)[0] == 'D') esito.push_back(r);
        // Closed before returning, since the next case of a table creates this archive again.
        isam::isamcl(fd);
        return esito;
    }

    // Tells whether a day of 2024 is marked as home work. The day is turned into its row in the
    // window of the declared month, so it has to lie inside that window; the type is one bit of
    // the row's mask.
    bool domicilio(int mese, int g) {
        const int i = fnIndiceGiornoFinestra(par.data(), giorno(2024, mese, g));
        return (righe[static_cast<std::size_t>(i)].tipiBassi & (1u << TIPO_LAVORO_DOMICILIO)) != 0;
    }
};

// Runs the counting rule through the whole step. A delivery that does not count is no error: the
// step still returns 0 but writes no record and marks no days. Where two deliveries count, the
// record takes the earlier date, 4 March and not 8 April.
TEST_F(PeriodiDomestici, PeriodiCheContanoNelRecordD) {
    struct Consegna {
        int32_t inizio, fine, riferimento;
        int mesePagamento;
    };
    const struct {
        const char* nome;
        std::vector<Consegna> consegne;
        bool scritto;
        int32_t data;
    } casi[] = {
        {"prima del mese e dopo l'assunzione",
         {{giorno(2024, 4, 2), giorno(2024, 4, 20), giorno(2024, 4, 2), 5}},
         true,
         giorno(2024, 4, 2)},
        {"senza ultimo giorno", {{giorno(2024, 4, 2), 0, giorno(2024, 4, 2), 5}}, false, 0},
        {"riferimento nel mese",
         {{giorno(2024, 5, 2), giorno(2024, 5, 20), giorno(2024, 5, 2), 5}},
         false,
         0},
        {"prima dell'assunzione",
         {{giorno(2024, 2, 5), giorno(2024, 2, 20), giorno(2024, 2, 5), 5}},
         false,
         0},
        {"pagata da un'altra busta",
         {{giorno(2024, 4, 2), giorno(2024, 4, 20), giorno(2024, 4, 2), 4}},
         false,
         0},
        {"due righe della stessa busta: la data piu' vecchia",
         {{giorno(2024, 4, 8), giorno(2024, 4, 26), giorno(2024, 4, 8), 5},
          {giorno(2024, 3, 4), giorno(2024, 3, 22), giorno(2024, 3, 4), 5}},
         true,
         giorno(2024, 3, 4)},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        rinnova();
        int numero = 1;
        // Numbers start at 1 in each case and keep the deliveries of one case apart.
        for (const Consegna& k : c.consegne)
            consegna(numero++, k.inizio, k.fine, k.riferimento, k.mesePagamento);
        ASSERT_EQ(elabora(bustaMaggio("1000.50")), 0);
        const std::vector<std::string> d = recordD();
        // Stops the test on a mismatch, since the checks below read the first record.
        ASSERT_EQ(d.size(), c.scritto ? 1u : 0u);
        // A counted period becomes home-work days of the event table.
        for (const Consegna& k : c.consegne) {
            // Looks at the day after the start, for instance 3 April for a period from 2 April. In
            // all the cases that is a weekday, which matters on a five-day calendar.
            const core::DataCivile dal = core::dataDaNumero(k.inizio);
            EXPECT_EQ(domicilio(dal.mese, dal.giorno + 1), c.scritto);
        }
        if (!c.scritto) continue;
        EXPECT_EQ(pds::testo(d[0].data(), tr::TR_TIPO), "DC");
        EXPECT_EQ(pds::data(d[0].data(), tr::TR_DATA_DOMESTICO), c.data);
        // The payslip's base once, however many of its lines count.
        EXPECT_EQ(testing::importo(d[0].data(), tr::TR_IMPORTO_DOMESTICO), "1000.50");
    }
}

// The second call finds the record of the first and adds to it, 1000 + 250.25 = 1250.25, instead
// of writing another one. The date stays at 8 April, because the same delivery is met again.
TEST_F(PeriodiDomestici, LeBusteDelMeseSiSommanoInUnSoloRecord) {
    consegna(1, giorno(2024, 4, 8), giorno(2024, 4, 26), giorno(2024, 4, 8));
    ASSERT_EQ(elabora(bustaMaggio("1000")), 0);
    // A second payslip of May pays the same lines again: one record, both bases, earliest date.
    ASSERT_EQ(elabora(bustaMaggio("250.25", 'A', 1)), 0);
    const std::vector<std::string> d = recordD();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(testing::importo(d[0].data(), tr::TR_IMPORTO_DOMESTICO), "1250.25");
    EXPECT_EQ(pds::data(d[0].data(), tr::TR_DATA_DOMESTICO), giorno(2024, 4, 8));
    EXPECT_TRUE(domicilio(4, 10));
    // The marked days are those of the delivery in April. The payslip's own month stays unmarked,
    // although that is where the base is declared.
    EXPECT_FALSE(domicilio(5, 10));
}

// The paid days of 21.6 are declared as 22 whole days. Two deliveries are paid by this payslip, so
// adding the days once per line would give about twice as many.
TEST_F(PeriodiDomestici, GiorniRetribuitiDellaBustaBaseUnaVolta) {
    // A full-time base payslip of 21.6 days of contract "01" level 'A' (40 weekly hours), with
    // its other data, paying two lines.
    for (const char* a : {"abuste", "dipa"})
        creaArchivio(a, std::string("/usr/pag/0001/") + a);
    // The position number has to be the one in the worker's MT_POSIZIONE.
    creaArchivio("inps", "/usr/pag/base/inps");
    aggiungiRecord("/usr/pag/base/inps", posizione(1, "1234567890"));
    aggiungiRecord("/usr/pag/base/tabqu",
                   CostruttoreRecord("tabqu").testo("TQ_TIPO", "2").intero("TQ_CODICE", 1).dati());
    aggiungiRecord("/usr/pag/base/tabco", CostruttoreRecord("tabco")
                                              .testo("TC_TIPO", "1")
                                              .testo("TC_CONTRATTO", "01")
                                              .testo("TC_LIVELLO", "A")
                                              .decimale("TC_ORE_SETTIMANALI", "40")
                                              .dati());
    // Changes the copy in memory that elabora passes on; the record SetUp stored in the dip
    // archive stays without contract and level. Both values must match the tabco row above to
    // reach its 40 weekly hours.
    pds::setTesto(dip.data(), pds::dip::DIP_CONTRATTO, "01");
    pds::setTesto(dip.data(), pds::dip::DIP_LIVELLO, "A");
    aggiungiRecord("/usr/pag/0001/dipa", CostruttoreRecord("dipa")
                                             .testo("DA_TIPO", "A")
                                             .intero("DA_NUMERO", DIPENDENTE)
                                             .intero("DA_ANNO", 2024)
                                             .dati());
    std::string b = busta(2024, DIPENDENTE, 5, 'B')
                        .intero("BU_QUALIFICA", 1)
                        .testo("BU_PART_TIME", "F")
                        .decimale("BU_GG_ORE_RETRIBUITE", "21.6")
                        .decimale("BU_IMPONIBILE_CONTRIBUTI", "1000")
                        .data("BU_PERIODO_INIZIO", 2024, 5, 1)
                        .data("BU_PERIODO_FINE", 2024, 5, 31)
                        .dati();
    // The other tests pass the payslip in memory alone. Here it is also stored, together with its
    // two abuste records, all three under the same key.
    aggiungiRecord("/usr/pag/0001/buste", b);
    std::string altri(2048, ' ');
    std::string nuovo(2048, ' ');
    // One record for each of the letters "D" and "E", told apart by that letter alone.
    for (auto [r, lettera] : {std::pair{&altri, "D"}, std::pair{&nuovo, "E"}}) {
        pds::setTesto(r->data(), pds::abuste::AB_TIPO, lettera);
        // The payslip's key after its letter, year to number.
        prova::copiaChiaveBusta(*r, pds::abuste::AB_ANNO, b);
    }
    aggiungiRecord("/usr/pag/0001/abuste", altri);
    aggiungiRecord("/usr/pag/0001/abuste", nuovo);
    consegna(1, giorno(2024, 4, 8), giorno(2024, 4, 26), giorno(2024, 4, 8));
    consegna(2, giorno(2024, 3, 4), giorno(2024, 3, 22), giorno(2024, 3, 4));
    ASSERT_EQ(elabora(b), 0);
    const std::vector<std::string> d = recordD();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(pds::intero(d[0].data(), tr::TR_GIORNI_DOMESTICO), 22);
}

// Without a worker's record there is nothing to attach a D record to, yet the step succeeds and
// still marks the days of the delivery.
TEST_F(PeriodiDomestici, SenzaRecordLavoratoreSoloGliEventi) {
    consegna(1, giorno(2024, 4, 8), giorno(2024, 4, 26), giorno(2024, 4, 8));
    ASSERT_EQ(elabora(bustaMaggio("1000"), nullptr), 0);
    EXPECT_TRUE(recordD().empty());
    EXPECT_TRUE(domicilio(4, 10));
}

// The delivery would count in any other test, so just the two switches can stop it: no "LADOM"
// item on the payslip, or a worker not flagged for home work.
TEST_F(PeriodiDomestici, SenzaVoceLADOMONonADomicilioNienteDaFare) {
    consegna(1, giorno(2024, 4, 8), giorno(2024, 4, 26), giorno(2024, 4, 8));
    const struct {
        const char* nome;
        int voce;
        char domicilio;
    } casi[] = {{"nessuna voce LADOM", 0, 'S'}, {"dipendente con 'N'", VOCE_LADOM, 'N'}};
    // tele_r is not even opened: its absence shows no message.
    isam::rilasciaArchivio("/usr/lav/0001/tele_r");
    for (const char* estensione : {".dat", ".idx"})
        std::filesystem::remove(env::percorsoReale("/usr/lav/0001/tele_r") + estensione);
    for (const auto& c : casi) {
        // The second case puts the item back, which leaves the worker's 'N' as the one reason for
        // doing nothing.
        pds::setIntero(causali.data(), pds::cbuste::CB_CODICE, c.voce);
        *pds::posto(dip.data(), pds::dip::DIP_LAVORO_DOMICILIO) = c.domicilio;
        EXPECT_EQ(elabora(bustaMaggio("1000")), 0) << c.nome;
        EXPECT_FALSE(domicilio(4, 10)) << c.nome;
    }
}

// Unlike a delivery that does not count, a missing archive ends the step with 1 and a message. The
// two texts differ in the blank before the colon and are expected exactly so.
TEST_F(PeriodiDomestici, ArchiviMancantiSegnalati) {
    const struct {
        const char* nome;
        const char* archivio;
        const char* messaggio;
    } casi[] = {
        {"domi", "/usr/pag/0001/domi", "Errore <2> in apertura archivio : domi"},
        {"tele_r", "/usr/lav/0001/tele_r", "Errore <2> in apertura archivio: tele_r"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Also brings back the archive that the previous case removed, so that one archive at a
        // time is missing.
        rinnova();
        consegna(1, giorno(2024, 4, 8), giorno(2024, 4, 26), giorno(2024, 4, 8));
        isam::rilasciaArchivio(c.archivio);
        for (const char* estensione : {".dat", ".idx"})
            std::filesystem::remove(env::percorsoReale(c.archivio) + estensione);
        prompt.atteso(GenereMessaggio::Errore, c.messaggio);
        EXPECT_EQ(elabora(bustaMaggio("1000")), 1);
        // For domi this shows that nothing was written before the failure. For tele_r the list is
        // empty because the archive itself is gone.
        EXPECT_TRUE(recordD().empty());
    }
}

}  // namespace
}  // namespace kal::filing
