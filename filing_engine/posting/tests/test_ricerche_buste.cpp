/*
 * Checks payslip look-ups and small decisions about a worker against records that each test builds
 * itself. FixturePaghe supplies the base set-up, RicercheBuste adds the payslip and position
 * archives, and RapportoDenuncia adds employee records, a qualification and adjustment data on
 * top. Records that go with a payslip repeat its key, that is its year, employee, month, kind and
 * number, so the payslip is built first and its key copied from it. The parameter record sets the
 * month of the run and, in one test, a position to filter on. The two plain tests work on records
 * in memory without an archive.
 */
#include <cstring>
#include <string>
#include <utility>

#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/chiave_busta_prova.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
namespace bu = pds::buste;

class RicercheBuste : public FixturePaghe {
  protected:
    // The base set-up has to run first, since this one adds archives to the folders without
    // creating any. Two positions are stored so that a test can ask for one to which no payslip
    // belongs.
    void SetUp() override {
        FixturePaghe::SetUp();
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(1, "1111111111"));
        kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(2, "2222222222"));
    }
    // Takes the builder by value, so a test can pass a fresh payslip or a chain of field changes
    // on one and keep nothing itself.
    void aggiungiBusta(testing::CostruttoreRecord b) {
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", b.dati());
    }
};

// Of the payslips of employee 5, month 6 of 2023 is the latest that qualifies: months 8 and 7 are
// passed over for their kind and their missing position, month 2 is earlier, and 2022 loses to the
// more recent year although its month 11 is higher. The additional payslip, kind A, counts as well
// as the base one, kind B.
TEST_F(RicercheBuste, AnniPrecedentiUltimaBustaDellAnnoPiuRecente) {
    aggiungiBusta(busta(2022, 5, 11, 'B'));
    aggiungiBusta(busta(2023, 5, 2, 'B'));
    aggiungiBusta(busta(2023, 5, 6, 'A'));
    aggiungiBusta(busta(2023, 5, 7, 'B', 0, 0));  // no position
    aggiungiBusta(busta(2023, 5, 8, 'C'));        // not a base or additional payslip
    aggiungiBusta(busta(2024, 5, 4, 'B'));        // after the run's month
    char b[2048];
    const std::string p = parametri(2024, 3);
    EXPECT_EQ(fnCercaBustaAnniPrecedenti(p.data(), 5, 2024, b), 1);
    EXPECT_EQ(pds::intero(b, bu::BU_ANNO), 2023);
    EXPECT_EQ(pds::intero(b, bu::BU_MESE), 6);
    // Employee 9 has no payslips at all, which gives 0 as a normal result.
    EXPECT_EQ(fnCercaBustaAnniPrecedenti(p.data(), 9, 2024, b), 0);
    // Filtered on position 2: no payslip of that position.
    const std::string filtrato = parametri(2024, 3, "2222222222");
    EXPECT_EQ(fnCercaBustaAnniPrecedenti(filtrato.data(), 5, 2024, b), 0);
}

TEST_F(RicercheBuste, PeriodoDellaBusta) {
    struct Caso {
        const char* nome;
        char flagAzienda;
        bool dateBusta;
        int32_t inizio, fine;
    };
    // The payslip's own dates win, 4 to 20 March, unless the company has the flag S or the payslip
    // has no dates; both of these give the whole month, 1 to 31 March. The second row keeps the
    // payslip dates filled in, so it proves that the flag overrides them.
    const Caso casi[] = {
        {"date della busta", ' ', true, giorno(2024, 3, 4), giorno(2024, 3, 20)},
        {"azienda con date calcolate", 'S', true, giorno(2024, 3, 1), giorno(2024, 3, 31)},
        {"busta senza date", ' ', false, giorno(2024, 3, 1), giorno(2024, 3, 31)},
    };
    for (const Caso& c : casi) {
        auto b = busta(2024, 5, 3, 'B');
        if (c.dateBusta)
            b.data("BU_PERIODO_INIZIO", 2024, 3, 4).data("BU_PERIODO_FINE", 2024, 3, 20);
        const std::string r = b.dati();
        const std::string ditta = testing::CostruttoreRecord("ditte")
                                      .testo("DT_ORARIO_CALCOLATO", std::string(1, c.flagAzienda))
                                      .dati();
        const std::string p = parametri(2024, 3);
        char inizio[4], fine[4];
        int32_t gi = 0, gf = 0;
        // The period comes back in two forms, as four stored bytes and as a plain integer, and
        // both must hold the same day number.
        sbDatePeriodoBusta(p.data(), ditta.data(), r.data(), inizio, fine, &gi, &gf);
        EXPECT_EQ(gi, c.inizio) << c.nome;
        EXPECT_EQ(gf, c.fine) << c.nome;
        EXPECT_EQ(core::caricaInt32(inizio), c.inizio) << c.nome;
        EXPECT_EQ(core::caricaInt32(fine), c.fine) << c.nome;
    }
}

// A second payslip of the same month starts on the day after the date of the one before it: number
// 0 is dated 10 March, so number 1 covers 11 to 31 March. Number 1 is never stored; it is passed
// in as a record, and the look-up goes by its key.
TEST_F(RicercheBuste, PeriodoDopoLaBustaPrecedenteDelMese) {
    aggiungiBusta(busta(2024, 5, 3, 'B', 0).data("BU_DATA", 2024, 3, 10));
    const std::string seconda = busta(2024, 5, 3, 'B', 1).dati();
    char precedente[2048];
    // The result is the number of the preceding payslip, so 0 is a hit here and not a failure.
    EXPECT_EQ(fnUltimoNumeroBusta(seconda.data(), precedente), 0);
    const std::string ditta = testing::CostruttoreRecord("ditte").dati();
    const std::string p = parametri(2024, 3);
    int32_t gi = 0, gf = 0;
    // The two byte outputs may be null when the caller wants just the integers.
    sbDatePeriodoBusta(p.data(), ditta.data(), seconda.data(), nullptr, nullptr, &gi, &gf);
    EXPECT_EQ(gi, giorno(2024, 3, 11));
    EXPECT_EQ(gf, giorno(2024, 3, 31));
    const std::string prima = busta(2024, 5, 3, 'B', 0).dati();
    // Payslip number 0 has none before it, which gives -1. The archive does hold number 0 itself,
    // so the payslip asked about is not counted as its own predecessor.
    EXPECT_EQ(fnUltimoNumeroBusta(prima.data(), nullptr), -1);
}

TEST_F(RicercheBuste, FinestraCigTraDueESeiAnni) {
    kal::testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
    // Kind and start vary, while EC_ANNO_2 and EC_MESE_2 stay at March 2024, the month of the run.
    // The length in years follows from the start: 2021 to 2024 touches four calendar years and
    // 2015 to 2024 touches ten.
    auto evento = [](int numero, int tipo, int annoInizio, int meseInizio) {
        return testing::CostruttoreRecord("evcig")
            .intero("EC_ANNO", 2024)
            .intero("EC_MESE", 3)
            .intero("EC_EVENTO", numero)
            .intero("EC_TIPO", tipo)
            .data("EC_PERIODO_INIZIO", annoInizio, meseInizio, 1)
            .intero("EC_ANNO_2", 2024)
            .intero("EC_MESE_2", 3)
            .dati();
    };
    kal::testing::aggiungiRecord("/usr/pag/0001/evcig", evento(1, 1, 2021, 3));  // 4 years
    kal::testing::aggiungiRecord("/usr/pag/0001/evcig",
                                 evento(2, 11, 2015, 1));  // 10 years, kind 11
    const std::string p = parametri(2024, 3);
    struct Caso {
        const char* flag341;
        const char* flag572;
        int atteso;
    };
    // The events are the same in all three rows. Without a flag the window stays at 2 years; with
    // either flag, one being enough, the ten-year event brings it to 6 and not to 10.
    const Caso casi[] = {{" ", " ", 2}, {"S", " ", 6}, {" ", "S", 6}};
    for (const Caso& c : casi) {
        const std::string ditta = testing::CostruttoreRecord("ditte")
                                      .testo("DT_341", c.flag341)
                                      .testo("DT_VOCI_CDSR", c.flag572)
                                      .dati();
        EXPECT_EQ(fnAnniFinestraCig(p.data(), ditta.data()), c.atteso)
            << c.flag341 << "/" << c.flag572;
    }
}

// With the event from March 2021 to March 2024 alone, the window is 4 years, a value between the
// lower 2 and the upper 6.
TEST_F(RicercheBuste, FinestraCigDallEventoPiuLungo) {
    kal::testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
    kal::testing::aggiungiRecord("/usr/pag/0001/evcig", testing::CostruttoreRecord("evcig")
                                                            .intero("EC_EVENTO", 1)
                                                            .intero("EC_TIPO", 1)
                                                            .data("EC_PERIODO_INIZIO", 2021, 3, 1)
                                                            .intero("EC_ANNO_2", 2024)
                                                            .intero("EC_MESE_2", 3)
                                                            .dati());
    const std::string ditta = testing::CostruttoreRecord("ditte").testo("DT_341", "S").dati();
    EXPECT_EQ(fnAnniFinestraCig(parametri(2024, 3).data(), ditta.data()), 4);
    // The same event does not count for a run of February 2024, one month before its EC_MESE_2, so
    // the result falls back to 2 even with the flag set.
    EXPECT_EQ(fnAnniFinestraCig(parametri(2024, 2).data(), ditta.data()), 2);
}

// A worker with employee records 5 (2024) in dip and dipa, the qualification 1 and payslips with
// their new adjustment data.
class RapportoDenuncia : public RicercheBuste {
  protected:
    void SetUp() override {
        RicercheBuste::SetUp();
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        kal::testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
        kal::testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        // The code 1 is the one that bustaConDati writes into BU_QUALIFICA, which ties the
        // payslips to this qualification.
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu", testing::CostruttoreRecord("tabqu")
                                                                .testo("TQ_TIPO", "2")
                                                                .intero("TQ_CODICE", 1)
                                                                .dati());
        // The worker's code here must equal the one in denuncia and in the dip records of the
        // tests, since it links the declaration to the employee. The year matters too: employee 5
        // has records for 2024 and for no other year.
        kal::testing::aggiungiRecord("/usr/pag/0001/dip",
                                     testing::CostruttoreRecord("dip")
                                         .testo("DIP_TIPO", "A")
                                         .intero("DIP_NUMERO", 5)
                                         .intero("DIP_ANNO", 2024)
                                         .testo("DIP_CODICE_LAVORATORE", "TSTRSS80A01H501D")
                                         .dati());
        kal::testing::aggiungiRecord("/usr/pag/0001/dipa", testing::CostruttoreRecord("dipa")
                                                               .testo("DA_TIPO", "A")
                                                               .intero("DA_NUMERO", 5)
                                                               .intero("DA_ANNO", 2024)
                                                               .dati());
    }
    // Stores a payslip and its adjustment record together and returns the payslip, so that a test
    // can pass the very bytes that are in the archive. The part-time code defaults to F, the value
    // that denuncia gets for the full-time record.
    std::string bustaConDati(int mese, char genere, char stato, const char* partTime = "F") {
        const std::string b = busta(2024, 5, mese, genere)
                                  .intero("BU_QUALIFICA", 1)
                                  .testo("BU_PART_TIME", partTime)
                                  .testo("BU_STATO_RAPPORTO", std::string(1, stato))
                                  .dati();
        // The finished record is put into a new builder as a block from byte 0, because
        // aggiungiBusta takes a builder and not a string.
        aggiungiBusta(testing::CostruttoreRecord("buste").byte(0, b));
        std::string nc(2048, ' ');
        pds::setTesto(nc.data(), pds::abuste::AB_TIPO, "E");
        // The key is copied from the payslip itself, so the adjustment record cannot drift away
        // from it when the month or kind changes.
        prova::copiaChiaveBusta(nc, pds::abuste::AB_ANNO, b);
        kal::testing::aggiungiRecord("/usr/pag/0001/abuste", nc);
        return b;
    }
    // The worker is the same in every record; only position, part-time code and fixed-term code
    // vary, and these are what tell one declaration record of the worker from another.
    static std::string denuncia(const char* posizione, const char* partTime,
                                const char* determinato) {
        return testing::CostruttoreRecord("mtele")
            .testo("MT_TIPO", "DC")
            .testo("MT_POSIZIONE", posizione)
            .testo("MT_LAVORATORE", "TSTRSS80A01H501D")
            .testo("MT_PART_TIME", partTime)
            .testo("MT_TEMPO_DETERMINATO", determinato)
            .dati();
    }
};

// The result is 1 when the payslip belongs to another record than the declaration. A difference in
// the part-time or the fixed-term code is enough by itself, without a position record. The
// position counts only when its record is passed: 2222222222 against position 1 gives 1, but the
// same declaration with a null position gives 0.
TEST_F(RapportoDenuncia, AltroRapportoPerCodiciEPosizione) {
    const std::string b = bustaConDati(3, 'B', '5');
    const std::string p = parametri(2024, 3);
    const std::string posizione1 = posizione(1, "1111111111");
    const struct {
        const char* nome;
        const char* posizione;
        const char* partTime;
        const char* determinato;
        bool conPosizione;
        int atteso;
    } casi[] = {
        {"stesso rapporto", "1111111111", "F", " ", true, 0},
        {"part-time diverso", "1111111111", "P", " ", false, 1},
        {"tempo determinato diverso", "1111111111", "F", "D", false, 1},
        {"altra posizione", "2222222222", "F", " ", true, 1},
        {"posizione non data", "2222222222", "F", " ", false, 0},
    };
    for (const auto& c : casi) {
        const std::string d = denuncia(c.posizione, c.partTime, c.determinato);
        EXPECT_EQ(fnIsBustaAltroRapportoDenuncia(p.data(), nullptr, d.data(), b.data(), nullptr,
                                                 c.conPosizione ? posizione1.data() : nullptr),
                  c.atteso)
            << c.nome;
    }
    // An employee without records of the payslip's year belongs to no other record.
    const std::string altroAnno = busta(2023, 5, 3, 'B').testo("BU_PART_TIME", "P").dati();
    const std::string d = denuncia("1111111111", "F", " ");
    // The part-time codes differ, P against F, which gave 1 for the 2024 payslip. For 2023 there
    // are no employee records, and the result is 0.
    EXPECT_EQ(fnIsBustaAltroRapportoDenuncia(p.data(), nullptr, d.data(), altroAnno.data(), nullptr,
                                             nullptr),
              0);
}

// State 5 ends the record and state 2 does not. January is passed over for its state, and February
// is returned although March has state 5 too, so the earliest match wins.
TEST_F(RapportoDenuncia, BustaCheChiudeIlRapporto) {
    bustaConDati(1, 'B', '2');
    bustaConDati(2, 'B', '5');
    bustaConDati(3, 'B', '5');
    const std::string p = parametri(2024, 3);
    const std::string ditta = testing::CostruttoreRecord("ditte").dati();
    const std::string dip =
        testing::CostruttoreRecord("dip").testo("DIP_CODICE_LAVORATORE", "TSTRSS80A01H501D").dati();
    const std::string d = denuncia("1111111111", "F", " ");
    char b[2048];
    ASSERT_EQ(fnCercaBustaFineRapporto(p.data(), ditta.data(), dip.data(), d.data(), b), 1);
    EXPECT_EQ(pds::intero(b, bu::BU_MESE), 2);
    const std::string altro = denuncia("1111111111", "P", " ");
    // All three payslips are full-time, so a part-time declaration finds none and gets 0.
    EXPECT_EQ(fnCercaBustaFineRapporto(p.data(), ditta.data(), dip.data(), altro.data(), b), 0);
}

// The walk passes over a payslip that ends another declaration record of the worker and one of
// the record that does not end it, and stops at the first that does both.
TEST_F(RapportoDenuncia, BustaCheChiudeIlRapportoDopoQuelleDiAltriRapporti) {
    bustaConDati(1, 'B', '5', "P");
    bustaConDati(2, 'B', '2');
    bustaConDati(3, 'B', '5');
    bustaConDati(4, 'B', '5');
    // The run is set to April, the month of the last payslip, so that March has to win over a
    // later payslip that would also match.
    const std::string p = parametri(2024, 4);
    const std::string ditta = testing::CostruttoreRecord("ditte").dati();
    const std::string dip =
        testing::CostruttoreRecord("dip").testo("DIP_CODICE_LAVORATORE", "TSTRSS80A01H501D").dati();
    char b[2048];
    ASSERT_EQ(fnCercaBustaFineRapporto(p.data(), ditta.data(), dip.data(),
                                       denuncia("1111111111", "F", " ").data(), b),
              1);
    EXPECT_EQ(pds::intero(b, bu::BU_MESE), 3);
    // The part-time declaration is served by January, the payslip that the full-time search had to
    // skip for its part-time code.
    ASSERT_EQ(fnCercaBustaFineRapporto(p.data(), ditta.data(), dip.data(),
                                       denuncia("1111111111", "P", " ").data(), b),
              1);
    EXPECT_EQ(pds::intero(b, bu::BU_MESE), 1);
}

TEST_F(RicercheBuste, QuoteOrariaEGiornalieraDaiDatiR) {
    kal::testing::creaArchivio("rbuste", "/usr/pag/0001/rbuste");
    // Builds the type R record that goes with a payslip. The five key fields are copied as raw
    // bytes, which needs each pair of fields to have the same width and encoding. The switch goes
    // into RB_TABELLA_FONDO, where 0 turns the rates off.
    auto datiR = [](const std::string& b, int abilita) {
        namespace rb = pds::rbuste;
        namespace bu = pds::buste;
        std::string r(rb::tracciato.lunghezza, ' ');
        pds::setTesto(r.data(), rb::RB_TIPO, "R");
        for (auto [verso, da] :
             {std::pair{&rb::RB_ANNO, &bu::BU_ANNO},
              std::pair{&rb::RB_DIPENDENTE, &bu::BU_DIPENDENTE},
              std::pair{&rb::RB_MESE, &bu::BU_MESE}, std::pair{&rb::RB_GENERE, &bu::BU_GENERE},
              std::pair{&rb::RB_NUMERO, &bu::BU_NUMERO}})
            std::memcpy(pds::posto(r.data(), *verso), pds::posto(b.data(), *da), verso->lunghezza);
        pds::setIntero(r.data(), rb::RB_TABELLA_FONDO, abilita);
        return r;
    };
    struct Caso {
        const char* nome;
        int mese;
        const char* partTime;
        const char* flag572;
        int abilita;
        const char* percentuale;
        const char* oreMensili;
        const char* giornaliera;
        const char* oraria;
    };
    // All rows use a monthly pay of 1690, 40 full-time hours and 8 daily hours. The hourly field
    // is 1690 / 40 = 42.25. The daily field is 1690 / 169 = 10.00, and half of that, 5.00, at 50
    // percent part-time. A part-time worker without a percentage gets 42.25 * 8 = 338.00. Without
    // the company flag or the switch in the R record both stay 0.00, and zero monthly hours leave
    // just the daily field at 0.00.
    const Caso casi[] = {
        {"tempo pieno", 1, "F", "S", 1, "0", "169", "10.00", "42.25"},
        {"part-time con percentuale", 2, "P", "S", 1, "50", "169", "5.00", "42.25"},
        {"part-time senza percentuale", 3, "P", "S", 1, "0", "169", "338.00", "42.25"},
        {"azienda senza quote", 4, "F", " ", 1, "0", "169", "0.00", "0.00"},
        {"dati R senza quote", 5, "F", "S", 0, "0", "169", "0.00", "0.00"},
        {"ore mensili a zero", 6, "F", "S", 1, "0", "0", "0.00", "42.25"},
    };
    testing::RegistroReport registro;
    // The report has to be open before the loop, since its lines reach the register through this
    // callback during the calls.
    sbAvviaReport(&testing::RegistroReport::callback, 0);
    for (const Caso& c : casi) {
        // Each row has its own month, so the six R records differ in key and a row cannot pick up
        // the switch of another. The string is not const because the function writes both rates
        // back into it.
        std::string b = busta(2024, 5, c.mese, 'B')
                            .testo("BU_PART_TIME", c.partTime)
                            .decimale("BU_RETRIBUZIONE_MENSILE", "1690")
                            .data("BU_DATA", 2024, c.mese, 28)
                            .dati();
        kal::testing::aggiungiRecord("/usr/pag/0001/rbuste", datiR(b, c.abilita));
        const std::string ditta =
            testing::CostruttoreRecord("ditte").testo("DT_VOCI_CDSR", c.flag572).dati();
        const std::string dip = testing::CostruttoreRecord("dip")
                                    .decimale("DIP_ORE_MENSILI", c.oreMensili)
                                    .decimale("DIP_ORE_TEMPO_PIENO", "40")
                                    .decimale("DIP_ORE_GIORNALIERE", "8")
                                    .decimale("DIP_PERCENTUALE_PART_TIME", c.percentuale)
                                    .data("DIP_DECORRENZA_ORE_ULTERIORI", 2020, 1, 1)
                                    .dati();
        sbQuotaOrariaRBuste(ditta.data(), dip.data(), b.data());
        EXPECT_EQ(pds::dec(b.data(), bu::BU_PAGA_GIORNALIERA).testo(2), c.giornaliera) << c.nome;
        EXPECT_EQ(pds::dec(b.data(), bu::BU_PAGA_ORARIA).testo(2), c.oraria) << c.nome;
    }
    fnChiudiReport();
    std::string testo;
    for (const std::string& riga : registro.righe())
        testo += riga;
    // One report spans all six rows, so this shows that a line with the word was written but not
    // which row caused it.
    EXPECT_NE(testo.find("mensili"), std::string::npos) << testo;
}

// The three checks build on each other: an empty archive gives 0, an event of kind 9 still gives
// 0, and adding one of kind 10 gives 1. The first event stays in place, so the search must go on
// past a kind that does not count.
TEST_F(RicercheBuste, EventoCigDellaBusta) {
    kal::testing::creaArchivio("evcigbs", "/usr/pag/0001/evcigbs");
    const std::string ditta =
        testing::CostruttoreRecord("ditte").intero("DT_DITTA", AZIENDA).dati();
    const std::string b = busta(2024, 5, 3, 'B').dati();
    EXPECT_EQ(fnHaEventoCigBusta(ditta.data(), b.data()), 0);
    auto evento = [&](int progressivo, int tipo) {
        testing::CostruttoreRecord e("evcigbs");
        // The progressive number keeps two events of one payslip apart, as the rest of their key
        // is the same.
        e.testo("EB_TIPO", "A").intero("EB_TIPO_CIG", tipo).intero("EB_PROGRESSIVO", progressivo);
        std::string r = e.dati();
        prova::copiaChiaveBusta(r, pds::evcigbs::EB_ANNO, b);
        return r;
    };
    kal::testing::aggiungiRecord("/usr/pag/0001/evcigbs", evento(1, 9));
    EXPECT_EQ(fnHaEventoCigBusta(ditta.data(), b.data()), 0);
    kal::testing::aggiungiRecord("/usr/pag/0001/evcigbs", evento(2, 10));
    EXPECT_EQ(fnHaEventoCigBusta(ditta.data(), b.data()), 1);
}

TEST_F(RicercheBuste, FlagDatePeriodoDellAzienda) {
    const std::string ditta = testing::CostruttoreRecord("ditte")
                                  .testo("DT_TIPO", "A")
                                  .intero("DT_DITTA", AZIENDA)
                                  .testo("DT_ORARIO_CALCOLATO", "V")
                                  .dati();
    // No company archive exists yet, so the V can come only from the record passed in.
    EXPECT_EQ(fnFlagDatePeriodoAzienda(AZIENDA, ditta.data()), 'V');
    EXPECT_EQ(fnFlagDatePeriodoAzienda(AZIENDA, nullptr), ' ');  // no company archive
    kal::testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    kal::testing::aggiungiRecord("/usr/pag/base/ditte", ditta);
    // With a null record the flag is read from the archive. A company that is not found gives a
    // blank, the same as a missing archive, so a caller cannot tell the two apart.
    EXPECT_EQ(fnFlagDatePeriodoAzienda(AZIENDA, nullptr), 'V');
    EXPECT_EQ(fnFlagDatePeriodoAzienda(AZIENDA + 1, nullptr), ' ');
}

TEST(DatiCessazioneDip, OgniCampoConta) {
    const struct {
        const char* campo;
        bool data;
    } campi[] = {{"DIP_TIPO_CESSAZIONE_486", false}, {"DIP_DATA_CESSAZIONE_488", true},
                 {"DIP_CESSAZIONE_492", false},      {"DIP_CESSAZIONE_495", false},
                 {"DIP_DATA_CESSAZIONE_498", true},  {"DIP_CESSAZIONE_504", false}};
    EXPECT_EQ(fnHaDatiCessazioneDip(testing::CostruttoreRecord("dip").dati().data()), 0);
    // Each round starts from a new record, so exactly one field is filled and each must be enough
    // by itself. The date marker picks the setter, because a date is stored differently from a
    // text.
    for (const auto& c : campi) {
        testing::CostruttoreRecord d("dip");
        if (c.data)
            d.data(c.campo, 2024, 3, 1);
        else
            d.testo(c.campo, "1");
        EXPECT_EQ(fnHaDatiCessazioneDip(d.dati().data()), 1) << c.campo;
    }
    // DIP_CESSAZIONE_502 is numeric and needs the integer setter, so it stands outside the table.
    EXPECT_EQ(fnHaDatiCessazioneDip(
                  testing::CostruttoreRecord("dip").intero("DIP_CESSAZIONE_502", 3).dati().data()),
              1);
}

TEST(VerificheLavoratore, CodiciEPosizioneDellaBusta) {
    std::string nc(2048, ' '), dipa(2048, ' '), qualifica(2048, ' ');
    // With no record at all the code is a blank. The checks that follow fill one more record each
    // time, without clearing the earlier ones, and so prove the order: the adjustment data go
    // before dipa, and dipa before the qualification. A blank code passes the choice on to the
    // next record.
    EXPECT_EQ(fnCodiceTipoQualifica(nullptr, nullptr, nullptr), ' ');
    *pds::posto(qualifica.data(), pds::tabqu::TQ_TIPO_LAVORATORE) = 'Q';
    EXPECT_EQ(fnCodiceTipoQualifica(nc.data(), dipa.data(), qualifica.data()), 'Q');
    *pds::posto(dipa.data(), pds::dipa::DA_TIPO_LAVORATORE) = 'D';
    EXPECT_EQ(fnCodiceTipoQualifica(nc.data(), dipa.data(), qualifica.data()), 'D');
    *pds::posto(nc.data(), pds::abuste::AB_TIPO_LAVORATORE) = 'N';
    EXPECT_EQ(fnCodiceTipoQualifica(nc.data(), dipa.data(), qualifica.data()), 'N');

    char destinazione[2];
    // The second code wins unless it is blank, and then the first is the default. The destination
    // holds two characters and no terminator, so the length is given when it is read.
    sbCodiceOPredefinito("AA", "BB", destinazione);
    EXPECT_EQ(std::string(destinazione, 2), "BB");
    sbCodiceOPredefinito("AA", "  ", destinazione);
    EXPECT_EQ(std::string(destinazione, 2), "AA");

    // Kinds that share a layout share an offset. Kinds D and E give -1, which has to be tested for
    // before the result is added to a record pointer.
    const struct {
        char genere;
        int posizione;
    } posizioni[] = {{'A', 162}, {'B', 162}, {'C', 10}, {'I', 10}, {'L', 10},
                     {'M', 850}, {'N', 850}, {'E', -1}, {'D', -1}};
    for (const auto& o : posizioni)
        EXPECT_EQ(fnOffsetPosizioneINPS(o.genere), o.posizione) << o.genere;

    // Without the flag S the result is 0 whatever the category. With it, SX and SC count while PA
    // and a blank do not. A null category means that none was asked about, and then the flag alone
    // decides.
    const struct {
        const char* flag;
        const char* categoria;
        int atteso;
    } spettacolo[] = {{"S", "SX", 1}, {"S", "SC", 1},    {"S", "PA", 0},   {"S", "  ", 0},
                      {" ", "SX", 0}, {"S", nullptr, 1}, {" ", nullptr, 0}};
    for (const auto& s : spettacolo) {
        const std::string d =
            testing::CostruttoreRecord("dip").testo("DIP_SPETTACOLO", s.flag).dati();
        // Streaming a null character pointer is undefined, so the message puts a text in its
        // place.
        EXPECT_EQ(fnIsCategoriaSpettacoloSport(d.data(), s.categoria), s.atteso)
            << s.flag << (s.categoria != nullptr ? s.categoria : "(none)");
    }
}

// Only state 1 marks a payslip here: the additional one with state 2 gives 0, and the base one
// with state 1, added to the same month, gives 1. The mark holds for its own month, so April still
// gives 0.
TEST_F(RicercheBuste, BustaContrassegnataDelMese) {
    aggiungiBusta(busta(2024, 5, 3, 'A').testo("BU_STATO_RAPPORTO", "2"));
    const std::string dip = testing::CostruttoreRecord("dip").intero("DIP_NUMERO", 5).dati();
    EXPECT_EQ(fnEsisteBustaDipendenteAnno(2024, 3, dip.data(), AZIENDA), 0);
    aggiungiBusta(busta(2024, 5, 3, 'B').testo("BU_STATO_RAPPORTO", "1"));
    EXPECT_EQ(fnEsisteBustaDipendenteAnno(2024, 3, dip.data(), AZIENDA), 1);
    EXPECT_EQ(fnEsisteBustaDipendenteAnno(2024, 4, dip.data(), AZIENDA), 0);
    // A flagged payslip of a kind other than A and B does not count.
    aggiungiBusta(busta(2024, 5, 4, 'C').testo("BU_STATO_RAPPORTO", "1"));
    EXPECT_EQ(fnEsisteBustaDipendenteAnno(2024, 4, dip.data(), AZIENDA), 0);
}

}  // namespace
}  // namespace kal::filing
