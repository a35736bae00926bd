/*
 * Checks how a month's CIG events, the payslip's items and the records that link them turn into
 * day rows, and how the monthly walk marks the events it has used. The first group hands an event
 * in memory straight to the two row builders. The second stores the event in evcig and goes
 * through fnElaboraEventiCigBusta, and the third adds the worker record and reads the items posted
 * to tele_rv. Each fixture extends the one before, so all three share the rows, the payslip and
 * the archives. Archives must be filled before the call, and loops over several cases run SetUp
 * again so that each begins afresh.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/cig/eventi_cig_giornalieri.hpp"
#include "filing_engine/cig/massimale_cig_2022.hpp"
#include "filing_engine/cig/tests/test_eventi_cig_supporto.hpp"
#include "filing_engine/employees/elabora_eventi_cig.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {
namespace {

using namespace prova_eventi_cig;

constexpr uint32_t TIPO_CGO = 1u << TIPO_CIG_ORDINARIA;
constexpr uint32_t TIPO_COR = 1u << 24;
// Kinds are spread over two 32-bit words, and kind 32 falls on bit 0 of the upper one. It is
// therefore compared with tipiAlti, while the two masks above belong to tipiBassi.
constexpr uint32_t TIPO_AOR_ALTO = 1u << 0;  // kind bit 32

// The June payslip's CIG items and their links to the event: a CIGOR item of 16 hours tied by
// its work record to event 7 over Monday 10 to Friday 14 June.
class EventiCigGiornalieri : public FixtureEventiCig {
  protected:
    // Writes the pay item and, unless `conLavoro` is false, the evcigbs record that ties the same
    // item to the event and gives its dates. Without that record the item is on the payslip but
    // belongs to no event.
    void registraCig(int voce = VOCE_CIGOR, const char* ore = "16", bool conLavoro = true) {
        registraBusta(b, 0, EVENTO + 50, voce, ore);
        if (!conLavoro) return;
        CostruttoreRecord w("evcigbs");
        w.testo("EB_TIPO", "A")
            .intero("EB_ANNO", 2024)
            .intero("EB_DIPENDENTE", DIPENDENTE)
            .intero("EB_MESE", 6)
            .testo("EB_GENERE", "B")
            .intero("EB_TIPO_CIG", 1)
            .intero("EB_PROGRESSIVO", 1)
            .intero("EB_EVENTO", EVENTO)
            .intero("EB_CAUSALE", voce)
            .data("EB_DATA_INIZIO", 2024, 6, 10)
            .data("EB_DATA_FINE", 2024, 6, 14);
        aggiungiRecord("/usr/pag/0001/evcigbs", w.dati());
    }

    // The two amounts feed different paths: `importo` is what INPS pays directly and `anticipato`
    // what the employer advances. A test gives the one its path reads and leaves the other at 0.
    void registraPagamentoDiretto(const char* importo, const char* anticipato = "0") {
        aggiungiRecord("/usr/pag/0001/evcigdip", CostruttoreRecord("evcigdip")
                                                     .intero("ED_ANNO", 2024)
                                                     .intero("ED_MESE", 6)
                                                     .intero("ED_POSIZIONE", 1)
                                                     .intero("ED_EVENTO", EVENTO)
                                                     .intero("ED_DIPENDENTE", DIPENDENTE)
                                                     .decimale("ED_IMPORTO_DIRETTO", importo)
                                                     .decimale("ED_IMPORTO_ANTICIPATO", anticipato)
                                                     .dati());
    }

    static CostruttoreRecord eventoCig(int tipo) {
        return evento(tipo).testo("EC_LETTERA_TIPO", "B");
    }

    // Runs the builder that starts from the payslip's items. It returns 1 when the event was
    // placed on the days and 0 when nothing was built; the rows it changes belong to the fixture.
    int perVoci(const std::string& ev) {
        return fnEventiCigVociBusta(righe.data(), azienda.data(), par.data(), dip.data(), b.data(),
                                    ev.data(), 2024, 6, &flagClassi, classi.data());
    }

    // Same arguments and same rows as perVoci, but through the builder for events paid directly,
    // which takes its amount from evcigdip.
    int diretto(const std::string& ev) {
        return fnEventiCigPagamentoDiretto(righe.data(), azienda.data(), par.data(), dip.data(),
                                           b.data(), ev.data(), 2024, 6, &flagClassi,
                                           classi.data());
    }
};

// The 16 hours are spread over the five days from 10 to 14 June, 3.2 a day. The day's pay drops
// from 100 to 60, a cut of 40 percent, which is the share 3.2 hours have in a day of 8.
TEST_F(EventiCigGiornalieri, CigOrdinariaAnticipataInBusta) {
    registraCig();
    EXPECT_EQ(perVoci(eventoCig(1).dati()), 1);
    for (int g = 10; g <= 14; ++g) {
        SCOPED_TRACE(g);
        const RigaEvento& r = riga(2024, 6, g);
        EXPECT_EQ(r.stato, GIORNO_EVENTO);
        EXPECT_EQ(r.tipiBassi, TIPO_CGO);
        EXPECT_EQ(r.pagaGiorno, dec("100"));
        EXPECT_EQ(r.pagaEvento, dec("60"));
        EXPECT_EQ(r.oreEvento, dec("3.2"));
        EXPECT_EQ(r.tipoIdentificativo, 'A');
        EXPECT_EQ(std::string(r.identificativo, 7), "AUT0001");
    }
    // Saturday 15 June, the day after the last one, must stay free: the end date is included but
    // not passed.
    EXPECT_EQ(riga(2024, 6, 15).stato, GIORNO_LIBERO);
}

// An item counts only if it is of the event's family and has a work record of that event. Each
// case breaks one of the two conditions and keeps the other.
TEST_F(EventiCigGiornalieri, VociCheNonPortanoLEvento) {
    const struct {
        const char* caso;
        int voce;
        bool conLavoro;
    } casi[] = {
        {"item of the extraordinary family", VOCE_CIGST, true},
        {"no work record of the event", VOCE_CIGOR, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // GoogleTest has already run SetUp once for the whole test, so it is repeated here to keep
        // the records of one case out of the next.
        SetUp();
        registraCig(c.voce, "16", c.conLavoro);
        EXPECT_EQ(perVoci(eventoCig(1).dati()), 0);
        EXPECT_EQ(riga(2024, 6, 12).stato, GIORNO_LIBERO);
    }
}

// The payslip's item has zero hours, so the 16 must come from ED_IMPORTO_ANTICIPATO. Over five
// days they again leave 60 of pay, the same as a real item of 16 hours.
TEST_F(EventiCigGiornalieri, Tipo15ConVoceSinteticaDaEvcigdip) {
    registraBusta(b, 0, EVENTO + 50, VOCE_SOLID1, "0");
    registraPagamentoDiretto("0", "16");
    EXPECT_EQ(perVoci(eventoCig(15).dati()), 1);
    const RigaEvento& r = riga(2024, 6, 12);
    EXPECT_EQ(r.tipiBassi, TIPO_CGO);
    // Only bit 12 is compared, so other qualifiers may be set without failing the test.
    EXPECT_EQ(r.qualificatoriAlti & (1u << 12), 1u << 12);
    EXPECT_EQ(r.pagaEvento, dec("60"));
}

// Kind 9 is reported as kind 32, hence the check on tipiAlti. The two lower qualifier bits are
// required together, and the mask leaves the others out.
TEST_F(EventiCigGiornalieri, Tipo9PagatoDirettamenteColMassimale2022) {
    registraBusta(b, 0, EVENTO + 50, VOCE_SOLID1, "0");
    registraPagamentoDiretto("16");
    const std::string ev = eventoCig(9)
                               .testo("EC_LETTERA_TIPO", "D")
                               .testo("EC_PAGAMENTO_DIRETTO", "S")
                               .testo("EC_DESCRIZIONE", "")
                               .testo("EC_MASSIMALE_2022", "S")
                               .data("EC_INIZIO_EFFETTIVO", 2022, 1, 1)
                               .dati();
    // Confirms first that the event falls under the 2022 ceiling, so that a failure below points
    // to the row builder and not to the event's dates.
    EXPECT_EQ(fnTestCigMassimaleUnico2022(ev.data()), 1);
    EXPECT_EQ(diretto(ev), 1);
    const RigaEvento& r = riga(2024, 6, 12);
    EXPECT_EQ(r.tipiAlti, TIPO_AOR_ALTO);
    EXPECT_EQ(r.qualificatoriBassi & ((1u << 0) | (1u << 23)), (1u << 0) | (1u << 23));
    // Without an amount, or paid in another month, nothing is built.
    SetUp();
    // The same event with a direct amount of 0: the result must be 0 even though the evcigdip
    // record exists.
    registraBusta(b, 0, EVENTO + 50, VOCE_SOLID1, "0");
    registraPagamentoDiretto("0");
    EXPECT_EQ(diretto(ev), 0);
}

// The flag 'S' is necessary but not sufficient. With a start in 2021 and an end in 2022 the result
// is 1, with both in 2021 it is 0, and without the flag even two dates in 2022 give 0.
TEST(MassimaleCig2022, FlagEDateDal2022) {
    const struct {
        char flag;
        int anno274;
        int anno278;
        int atteso;
    } casi[] = {{'S', 2021, 2022, 1}, {'S', 2021, 2021, 0}, {'N', 2022, 2022, 0}};
    for (const auto& c : casi) {
        std::string ev(2048, '\0');
        *pds::posto(ev.data(), pds::evcig::EC_MASSIMALE_2022) = c.flag;
        pds::setData(ev.data(), pds::evcig::EC_INIZIO_EFFETTIVO,
                     core::numeroGiorno(c.anno274, 3, 1));
        // The second year of the case goes to the effective end and the first to the effective
        // start, both on 1 March.
        pds::setData(ev.data(), pds::evcig::EC_FINE_EFFETTIVA, core::numeroGiorno(c.anno278, 3, 1));
        EXPECT_EQ(fnTestCigMassimaleUnico2022(ev.data()), c.atteso);
    }
}

// The month's walk of the company's events.
class ElaboraEventiCig : public EventiCigGiornalieri {
  protected:
    // Leaves out the last arguments, the worker record among them, so this call builds rows and
    // marks events but posts no items.
    int elabora(int modo = 0) {
        return fnElaboraEventiCigBusta(righe.data(), par.data(), b.data(), azienda.data(),
                                       dip.data(), 2024, 6, modo);
    }
};

// The event is read back from the archive, because the mark 'S' in EC_DICHIARATO has to be stored
// and not just set in the walk's own copy.
TEST_F(ElaboraEventiCig, EventoAutorizzatoDelMesePresoESegnato) {
    registraCig();
    aggiungiRecord("/usr/pag/0001/evcig", eventoCig(1).dati());
    EXPECT_EQ(elabora(), 1);
    EXPECT_EQ(pds::lettera(eventoArchiviato(), ec::EC_DICHIARATO), 'S');
    EXPECT_EQ(riga(2024, 6, 12).tipiBassi, TIPO_CGO);
}

// Same item and work record as in the test before, but EC_CHIUSO is blank. The walk must neither
// build rows nor mark the event, so it can still be taken once it is authorised.
TEST_F(ElaboraEventiCig, EventoNonAutorizzatoNonElaborato) {
    registraCig();
    aggiungiRecord("/usr/pag/0001/evcig", eventoCig(1).testo("EC_CHIUSO", " ").dati());
    EXPECT_EQ(elabora(), 0);
    EXPECT_NE(pds::lettera(eventoArchiviato(), ec::EC_DICHIARATO), 'S');
    EXPECT_EQ(riga(2024, 6, 12).stato, GIORNO_LIBERO);
}

// A directly paid event of the month is written over its own days, 10 to 14 June, not over the
// whole period of the payslip (1 to 30 June) that the walk passes it with.
TEST_F(ElaboraEventiCig, PagamentoDirettoSuiGiorniDellEvento) {
    registraBusta(b, 0, EVENTO + 50, VOCE_SOLID1, "0");
    registraPagamentoDiretto("16");
    aggiungiRecord("/usr/pag/0001/evcig", eventoCig(1)
                                              .testo("EC_440", "S")
                                              .testo("EC_PAGAMENTO_DIRETTO", "S")
                                              .testo("EC_SISTEMA_MARZO_2017", "X")
                                              .dati());
    EXPECT_EQ(elabora(), 1);
    // An event of kind 1 gives TIPO_COR here, not the TIPO_CGO of the tests above: the 'X' and the
    // direct payment flag on the event change the kind shown on the day.
    EXPECT_EQ(riga(2024, 6, 12).tipiBassi, TIPO_COR);
    // Two working days before the event and two after it. They lie inside the payslip's period of
    // 1 to 30 June, so they would be filled if that period were used for the days.
    for (int giorno : {3, 7, 17, 28}) {
        SCOPED_TRACE(giorno);
        EXPECT_EQ(riga(2024, 6, giorno).stato, GIORNO_LIBERO);
    }
    // The stored event must still run from 10 to 14 June: the period the walk works with must not
    // be written back along with the mark.
    const std::string ev = eventoArchiviato();
    EXPECT_EQ(pds::data(ev.data(), ec::EC_PERIODO_INIZIO), core::numeroGiorno(2024, 6, 10));
    EXPECT_EQ(pds::data(ev.data(), ec::EC_PERIODO_FINE), core::numeroGiorno(2024, 6, 14));
}

// The stored event must read 'N' and blank in the two system fields, while the day carries
// TIPO_COR and not the TIPO_CGO that kind 15 gets when perVoci is called directly.
TEST_F(ElaboraEventiCig, Tipo15DelNuovoSistemaNelSecondoPasso) {
    registraBusta(b, 0, EVENTO + 50, VOCE_SOLID1, "0");
    registraPagamentoDiretto("0", "16");
    aggiungiRecord("/usr/pag/0001/evcig", eventoCig(15).testo("EC_DESCRIZIONE", "").dati());
    EXPECT_EQ(elabora(), 1);
    const std::string ev = eventoArchiviato();
    EXPECT_EQ(pds::lettera(ev, ec::EC_PAGAMENTO_DIRETTO), 'N');
    EXPECT_EQ(pds::lettera(ev, ec::EC_SISTEMA_MARZO_2017), ' ');
    EXPECT_EQ(pds::lettera(ev, ec::EC_DICHIARATO), 'S');
    const RigaEvento& r = riga(2024, 6, 12);
    EXPECT_EQ(r.tipiBassi, TIPO_COR);
    EXPECT_EQ(r.qualificatoriBassi & ((1u << 8) | (1u << 1)), (1u << 8) | (1u << 1));
    EXPECT_EQ(codiceTemporaneo(), "AUA");
}

// The month's walk with the worker record: the company items of an event go to the worker's
// declaration of the event's INPS position.
class ElaboraEventiCigVoci : public ElaboraEventiCig {
  protected:
    static constexpr int VOCE_CIGDE1 = 605;
    // This worker belongs to position 1234567890, the first of the two in the inps archive. An
    // event of position 2 therefore has to be posted to a declaration other than this one.
    std::string lavoratore =
        prova::recordTele("mtele", "DC", 2024, 6, "1234567890", "RSSMRA80A01H501U");

    // The base SetUp comes first because it prepares the root in which the further folder and
    // archives are created. The test that loops over positions calls this again for each case.
    void SetUp() override {
        ElaboraEventiCig::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        for (const char* a : {"tele_da", "tele_ril", "tsub_ril", "mtele", "tele_rv", "tele_cig"})
            creaArchivio(a, std::string("/usr/lav/0001/") + a);
        for (const char* a : {"codm10", "inps", "tabe"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        // The record is built by hand on a blank buffer: code 9002 in section 9001, with the flags
        // for workers, taxable base and amount all set to 'X'.
        std::string codice(512, ' ');
        namespace cdm = pds::codm10;
        pds::setTesto(codice.data(), cdm::CDM_CODICE, "9002");
        for (const pds::Campo* f :
             {&cdm::CDM_FLAG_LAVORATORI, &cdm::CDM_FLAG_IMPONIBILE, &cdm::CDM_FLAG_IMPORTO})
            *pds::posto(codice.data(), *f) = 'X';
        pds::setIntero(codice.data(), cdm::CDM_SEZIONE, 9001);
        aggiungiRecord("/usr/pag/base/codm10", codice);
        // These two records turn the event's position number into the code seen in the results: 1
        // into 1234567890 and 2 into 2222222222.
        aggiungiRecord("/usr/pag/base/inps", posizione(1, "1234567890"));
        aggiungiRecord("/usr/pag/base/inps", posizione(2, "2222222222"));
        aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                  .testo("CA_TIPO", " ")
                                                  .intero("CA_CODICE", VOCE_CIGDE1)
                                                  .testo("CA_CLASSE", "CIGDE1")
                                                  .testo("CA_UNITA", "H")
                                                  .dati());
    }
    // A derogation event of position `posizione` that INPS does not pay directly, with the
    // worker's amount in the direct-payment archive.
    void registraEvento(int posizione) {
        // The item on the payslip has zero hours, so the amount of 16 can come only from the
        // evcigdip record below.
        registraBusta(b, 0, EVENTO + 50, VOCE_SOLID1, "0");
        aggiungiRecord("/usr/pag/0001/evcigdip", CostruttoreRecord("evcigdip")
                                                     .intero("ED_ANNO", 2024)
                                                     .intero("ED_MESE", 6)
                                                     .intero("ED_POSIZIONE", posizione)
                                                     .intero("ED_EVENTO", EVENTO)
                                                     .intero("ED_DIPENDENTE", DIPENDENTE)
                                                     .decimale("ED_IMPORTO_DIRETTO", "16")
                                                     .dati());
        // The position is written in both the amount and the event, and the two must agree for the
        // amount to belong to this event.
        aggiungiRecord(
            "/usr/pag/0001/evcig",
            evento(5).testo("EC_LETTERA_TIPO", "D").intero("EC_POSIZIONE", posizione).dati());
    }
    // The positions of the worker's information items of the event.
    static std::vector<std::string> posizioniVoci() {
        // Reads tele_rv from the first record to the last and keeps those with the event's
        // authorisation AUT0001 anywhere in them. The ten characters from offset 6 are the
        // position code. Any nonzero result ends the loop.
        std::vector<std::string> esito;
        isam::ArchivioAperto rv("/usr/lav/0001/tele_rv", 'r', 'm');
        std::string r(static_cast<std::size_t>(rv.lunghezzaRecord()), '\0');
        for (int rc = rv.leggiPrimo(r); rc == 0; rc = rv.leggiSuccessivo(r))
            if (r.find("AUT0001") != std::string::npos) esito.push_back(r.substr(6, 10));
        return esito;
    }
    int elaboraConLavoratore() {
        return fnElaboraEventiCigBusta(righe.data(), par.data(), b.data(), azienda.data(),
                                       dip.data(), 2024, 6, 0, nullptr, lavoratore.data());
    }
};

// The expected list has exactly one element, so the test fails both if the item goes to the wrong
// position and if it is posted twice.
TEST_F(ElaboraEventiCigVoci, VociDellaPosizioneDellEvento) {
    const struct {
        int posizione;
        const char* codice;
    } casi[] = {{1, "1234567890"}, {2, "2222222222"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.posizione);
        SetUp();
        registraEvento(c.posizione);
        EXPECT_EQ(elaboraConLavoratore(), 1);
        EXPECT_EQ(posizioniVoci(), std::vector<std::string>{c.codice});
    }
}

// Without the worker record the walk posts nothing, as before.
TEST_F(ElaboraEventiCigVoci, SenzaLavoratoreNessunaVoce) {
    registraEvento(1);
    // The result is still 1: the event is taken and its rows are built, and only the posting
    // depends on the worker record.
    EXPECT_EQ(elabora(), 1);
    EXPECT_TRUE(posizioniVoci().empty());
}

}  // namespace
}  // namespace kal::filing
