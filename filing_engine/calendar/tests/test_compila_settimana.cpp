#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/settimane_tele_r.hpp"
#include "filing_engine/calendar/compila_settimana.hpp"
#include "filing_engine/calendar/tabella_settimana.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/studio.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/codici_settimana.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

using kal::testing::dec;

using core::Dec;

namespace tr = pds::tele_r;
namespace cg = pds::tele_cg;

constexpr int TRECORD = 2048;
constexpr int MA0 = 0, MB0 = 8, SLR = 27;

// A pay-data record of a given type, blank company, employee and payslip records (no attendance
// sheet, no solidarity fund) and an empty week table of a declaration of April 2024.
class CompilaSettimana : public prova_anagrafica::FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        nuovoRecord("RC");
        pds::setIntero(parametri.data(), pds::parametri::PAR_ANNO, 2024);
        pds::setIntero(parametri.data(), pds::parametri::PAR_MESE, 4);
        svuotaTabella();
    }

    void nuovoRecord(const char* tipo) {
        record.assign(TRECORD, ' ');
        pds::setTesto(record.data(), tr::TR_TIPO, tipo);
        sbAzzeraSettimaneRecord(record.data());
        for (int i = 0; i < NUMERO_CODICI_EVENTO; ++i) {
            pds::setDec(record.data(), tr::TR_EVENTO_IMPORTO, Dec{}, i);
            pds::setIntero(record.data(), tr::TR_EVENTO_NUMERO, 0, i);
        }
    }
    void svuotaTabella() { sbAzzeraRigheEventi(tabella, RIGHE_SETTIMANA); }

    // Row `bit` of the week table: its kind alone and its two amounts.
    RigaEvento& riga(int bit, const char* paga, const char* evento) {
        RigaEvento& r = tabella[bit];
        r.stato = GIORNO_EVENTO;
        r.tipiBassi = bit < 32 ? 1u << bit : 0;
        r.tipiAlti = bit < 32 ? 0 : 1u << (bit - 32);
        r.pagaGiorno = dec(paga);
        r.pagaEvento = dec(evento);
        return r;
    }

    int compila(int settimana, bool conTabella = true) {
        return fnCompilaSettimana(parametri.data(), azienda.data(), dipendente.data(), busta.data(),
                                  altriDati.data(), voci.data(), nuovoConguaglio.data(),
                                  mtele.data(), record.data(), nullptr, classi.data(), data,
                                  settimana, conTabella ? tabella : nullptr, 0);
    }

    int numero(int n) const { return pds::intero(record.data(), tr::TR_SETTIMANA_NUMERO, n); }
    char copertura(int n) const { return *pds::posto(record.data(), tr::TR_SETTIMANA_TIPO, n); }
    // Event code i of week group n, among the group's 3-character cells.
    std::string codice(int n, int i) const {
        const char* gruppo = pds::posto(record.data(), tr::TR_SETTIMANA_EVENTI, n);
        return std::string(pds::testo(gruppo, pds::codici_settimana::CS_CODICE, i));
    }
    std::string accredito(int i) const {
        return std::string(pds::testo(record.data(), tr::TR_EVENTO_CODICE, i));
    }
    Dec importo(int i) const { return pds::dec(record.data(), tr::TR_EVENTO_IMPORTO, i); }
    int conteggio(int i) const { return pds::intero(record.data(), tr::TR_EVENTO_NUMERO, i); }
    char rigaInserita() const { return *pds::posto(record.data(), tr::TR_834); }

    std::vector<char> parametri = std::vector<char>(LUNGHEZZA_PARAMETRI, '\0');
    std::vector<char> azienda = std::vector<char>(TRECORD, ' ');
    std::vector<char> dipendente = std::vector<char>(TRECORD, ' ');
    std::vector<char> busta = std::vector<char>(TRECORD, ' ');
    std::vector<char> altriDati = std::vector<char>(TRECORD, ' ');
    std::vector<char> voci = std::vector<char>(TRECORD, '\0');
    std::vector<char> nuovoConguaglio = std::vector<char>(TRECORD, ' ');
    std::vector<char> mtele = std::vector<char>(TRECORD, ' ');
    std::vector<char> classi = std::vector<char>(2233, 'L');
    char data[4] = {};
    std::vector<char> record;
    RigaEvento tabella[RIGHE_SETTIMANA];
};

TEST_F(CompilaSettimana, MalattiaConQualificatorePG0InGruppoEInElenco) {
    riga(MA0, "100", "0").qualificatoriAlti = 1u << 13;
    EXPECT_EQ(compila(15), SETTIMANA_COMPILATA);
    EXPECT_EQ(numero(0), 15);
    EXPECT_EQ(copertura(0), '1');
    EXPECT_EQ(codice(0, 0), "PG0");
    EXPECT_EQ(accredito(0), "PG0");
    EXPECT_EQ(importo(0), dec("100"));
    EXPECT_EQ(rigaInserita(), 'N');
}

TEST_F(CompilaSettimana, CoperturaDallaPagaDellaSettimana) {
    riga(14, "100", "100");  // "MAL" fully paid
    EXPECT_EQ(compila(15), SETTIMANA_COMPILATA);
    EXPECT_EQ(copertura(0), 'X');
    EXPECT_EQ(codice(0, 0), "   ");  // no difference, no code
    EXPECT_EQ(accredito(0), "   ");

    nuovoRecord("RC");
    svuotaTabella();
    riga(14, "100", "0.01");
    compila(15);
    EXPECT_EQ(copertura(0), '2');
    EXPECT_EQ(codice(0, 0), "MAL");
    EXPECT_EQ(importo(0), dec("99.99"));
}

TEST_F(CompilaSettimana, DueCompilazioniDellaStessaSettimanaFondonoLaCopertura) {
    struct Caso {
        const char* tipo;
        const char* primoEvento;
        const char* secondoEvento;
        char attesa;
    };
    // Event pay 0 gives '1', 50 gives '2', 100 (all the pay) gives 'X'.
    const Caso casi[] = {{"RC", "0", "50", '2'}, {"RC", "50", "0", '2'},  {"RC", "100", "0", '1'},
                         {"RP", "50", "0", '1'}, {"RP", "0", "100", 'X'}, {"RC", "0", "100", '1'}};
    for (const Caso& c : casi) {
        nuovoRecord(c.tipo);
        svuotaTabella();
        riga(14, "100", c.primoEvento);
        compila(20);
        svuotaTabella();
        riga(14, "100", c.secondoEvento);
        compila(20);
        EXPECT_EQ(copertura(0), c.attesa)
            << c.tipo << " " << c.primoEvento << "/" << c.secondoEvento;
        EXPECT_EQ(numero(0), 20);
        EXPECT_EQ(numero(1), 0);
    }
}

TEST_F(CompilaSettimana, GruppiInOrdineESettimaGruppoPersa) {
    riga(14, "100", "0");
    for (int s : {10, 12, 14, 16, 18, 20})
        compila(s);
    // An earlier week takes its place in order; the last one is pushed out.
    compila(11);
    const int attese[] = {10, 11, 12, 14, 16, 18};
    for (int n = 0; n < NUMERO_SETTIMANE_TELE_R; ++n)
        EXPECT_EQ(numero(n), attese[n]) << n;
    EXPECT_EQ(codice(1, 0), "MAL");
    EXPECT_EQ(codice(1, 1), "   ");
    // A week after six earlier ones finds no group.
    EXPECT_EQ(compila(30), SETTIMANA_COMPILATA);
    for (int n = 0; n < NUMERO_SETTIMANE_TELE_R; ++n)
        EXPECT_EQ(numero(n), attese[n]) << n;
}

TEST_F(CompilaSettimana, RecordCigConDueCodiciDiventaCOS) {
    nuovoRecord("CC");
    riga(17, "100", "20");  // "CGO"
    compila(9);
    EXPECT_EQ(codice(0, 0), "CGO");
    svuotaTabella();
    riga(18, "100", "20");  // "CGS"
    compila(9);
    EXPECT_EQ(codice(0, 0), "COS");
    EXPECT_EQ(codice(0, 1), "   ");
}

TEST_F(CompilaSettimana, ElencoAccreditiTieneDiciannoveCodici) {
    // Twenty kinds with a difference: the twentieth code has no entry (and no cell in the group).
    for (int b = 14; b < 34; ++b)
        if (b != 19 && b != 20) riga(b, "10", "0");
    riga(34, "10", "0");
    riga(35, "10", "0");
    compila(3);
    EXPECT_EQ(accredito(18), "MV2");
    EXPECT_EQ(codice(0, 18), "MV2");
    for (int i = 0; i < NUMERO_CODICI_EVENTO; ++i) {
        EXPECT_NE(accredito(i), "MV3");
        EXPECT_NE(codice(0, i), "MV3");
    }
}

TEST_F(CompilaSettimana, SolidarietaSLRDal2017ComeCSROCGS) {
    struct Caso {
        uint32_t qualificatori;
        const char* atteso;
    };
    for (const Caso& c : {Caso{1u << 8 | 1u << 1, "CSR"}, Caso{1u << 8, "CGS"}, Caso{0, "SLR"}}) {
        nuovoRecord("RC");
        svuotaTabella();
        riga(SLR, "100", "40").qualificatoriBassi = c.qualificatori;
        compila(7);
        EXPECT_EQ(codice(0, 0), c.atteso);
        EXPECT_EQ(accredito(0), c.atteso);
    }
    // The fund's own pay adds nothing with qualifier 8; without it the difference goes in.
    EXPECT_EQ(importo(0), dec("60"));
}

// A wage supplement the institute or a fund pays directly credits the pay lost, as every other
// code does: without the month's event archive its difference would go without an amount.
TEST_F(CompilaSettimana, CigPagataDirettamenteAccreditaLaPagaPersa) {
    constexpr int COR = 24, CGD = 23, AOR = 32;
    for (int tipo : {COR, CGD, AOR}) {
        SCOPED_TRACE(tipo);
        nuovoRecord("RC");
        svuotaTabella();
        riga(tipo, "94.80", "0").qualificatoriBassi = 1u << 8 | 1u << 1;
        compila(10);
        EXPECT_EQ(importo(0), dec("94.80"));
    }
}

TEST_F(CompilaSettimana, RigaConteggiataSommaLeOre) {
    RigaEvento& r = riga(MB0, "0", "0");  // "MB0" enters even without a difference
    r.oreGiorno = dec("7.6666");
    compila(5);
    riga(MB0, "0", "0").oreGiorno = dec("1");
    compila(5);
    EXPECT_EQ(accredito(0), "MB0");
    EXPECT_EQ(conteggio(0), 766 + 100);
    EXPECT_EQ(pds::testo(record.data(), tr::TR_MARCA_CONTEGGIO, 0), "X");
    EXPECT_TRUE(importo(0).zero());
}

TEST_F(CompilaSettimana, SenzaTabella) {
    // A week without events takes its number and coverage 'X'; a UniEmens-CIG record gets nothing.
    EXPECT_EQ(compila(8, false), SETTIMANA_COMPILATA);
    EXPECT_EQ(numero(0), 8);
    EXPECT_EQ(copertura(0), 'X');
    nuovoRecord("UC");
    EXPECT_EQ(compila(8, false), SETTIMANA_SENZA_DATI);
    EXPECT_EQ(numero(0), 0);
}

TEST_F(CompilaSettimana, DomenicheEFestivitaNonEntrano) {
    riga(19, "100", "0");  // "DOM"
    riga(20, "100", "0");  // "PNR"
    compila(4);
    EXPECT_EQ(codice(0, 0), "   ");
    EXPECT_EQ(accredito(0), "   ");
    EXPECT_NE(rigaInserita(), 'N');
}

// Days marked with qualifier 14: CIG and fund kinds leave the week, and the coverage is decided
// again from what is left (no attendance sheet here: no holiday changes it).
TEST_F(CompilaSettimana, QualificatoreQuattordiciRidecideLaCopertura) {
    struct Caso {
        int tipo;  // a second kind beside the CIG day, -1 none
        const char* evento;
        char attesa;
        int risultato;
    };
    const Caso casi[] = {
        {-1, "0", ' ', SETTIMANA_DA_TOGLIERE},  // only CIG: nothing left of a '1' week
        {14, "0", '1', SETTIMANA_COMPILATA},    // sickness without event pay: holidays decide
        {14, "30", '2', SETTIMANA_COMPILATA},   // sickness with event pay
        {29, "0", '2', SETTIMANA_COMPILATA},    // "DVO": any other kind gives '2'
    };
    for (const Caso& c : casi) {
        nuovoRecord("RC");
        svuotaTabella();
        riga(17, "100", "0").qualificatoriBassi = 1u << 14;  // "CGO"
        if (c.tipo >= 0) riga(c.tipo, "100", c.evento).qualificatoriBassi = 1u << 14;
        EXPECT_EQ(compila(6), c.risultato) << c.tipo;
        EXPECT_EQ(copertura(0), c.attesa) << c.tipo;
        EXPECT_EQ(codice(0, 0), c.tipo == 14 ? "MAL" : c.tipo == 29 ? "DVO" : "   ");
    }
}

// The "MC1" difference is capped from the yearly amount of the event table: by week in a week
// without pay, by day (times the row's days) in a week with pay.
TEST_F(CompilaSettimana, MC1LimitatoDallaTabellaEventi) {
    testing::creaArchivio("tabe", "/usr/pag/base/tabe");
    std::string tabe =
        testing::CostruttoreRecord("tabe").testo("TE_TIPO", "1").intero("TE_NUMERO", 1).dati();
    pds::setDec(tabe.data(), pds::tabe::TE_IMPORTO_MC1, Dec::daIntero(5200));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", tabe), 0);
    pds::setTesto(dipendente.data(), pds::dip::DIP_CLASSE_ORARIO, "1");

    struct Caso {
        const char* paga;
        const char* evento;
        int anno;
        const char* atteso;
    };
    // 5200 / 52 = 100 a week; 5200 / 365 = 14.24 and 5200 / 366 = 14.20 a day, times 3 days.
    for (const Caso& c : {Caso{"150", "0", 2023, "100"}, Caso{"100", "50", 2023, "42.72"},
                          Caso{"100", "50", 2024, "42.6"}, Caso{"100", "90", 2023, "10"}}) {
        nuovoRecord("RC");
        pds::setIntero(record.data(), tr::TR_ANNO, c.anno);
        svuotaTabella();
        riga(22, c.paga, c.evento).contatore = 3;
        compila(2);
        EXPECT_EQ(accredito(0), "MC1");
        EXPECT_EQ(importo(0), dec(c.atteso)) << c.evento << " " << c.anno;
    }
}

TEST_F(CompilaSettimana, FondoDiSolidarietaDaIlSuoCodice) {
    testing::creaArchivio("fonsol", "/usr/pag/base/fonsol");
    std::string fondo =
        testing::CostruttoreRecord("fonsol").testo("FS_TIPO", "F").intero("FS_CODICE", 3).dati();
    pds::setTesto(fondo.data(), pds::fonsol::FS_CODICE_AOR, "AO1");
    pds::setTesto(fondo.data(), pds::fonsol::FS_CODICE_ASR, "AS1");
    pds::setTesto(fondo.data(), pds::fonsol::FS_CODICE_AOR_MASSIMALE, "AO2");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/fonsol", fondo), 0);
    pds::setIntero(azienda.data(), pds::ditte::DT_FONDO_SOLIDARIETA, 3);
    pds::setIntero(parametri.data(), pds::parametri::PAR_AZIENDA, prova_anagrafica::AZIENDA);

    struct Caso {
        int tipo;
        uint32_t qualificatori;
        const char* atteso;
    };
    for (const Caso& c : {Caso{32, 0, "AO1"}, Caso{32, 1u << 23, "AO2"}, Caso{33, 0, "AS1"}}) {
        nuovoRecord("RC");
        svuotaTabella();
        riga(c.tipo, "100", "0").qualificatoriBassi = c.qualificatori;
        compila(12);
        EXPECT_EQ(codice(0, 0), c.atteso);
        EXPECT_EQ(accredito(0), c.atteso);
    }
}

// Covid leave alone (low kind 0x100000) in a week without pay: a week of the current month is
// dropped, one of a previous month is declared without coverage.
TEST_F(CompilaSettimana, SettimanaDiCongedoCovid) {
    riga(20, "100", "0").tipiBassi = 0x100000;
    EXPECT_EQ(compila(15), SETTIMANA_SENZA_DATI);
    EXPECT_EQ(numero(0), 0);

    nuovoRecord("RP");
    EXPECT_EQ(compila(15), SETTIMANA_COMPILATA);
    EXPECT_EQ(numero(0), 15);
    EXPECT_EQ(copertura(0), '0');
}

// A category-4 leave S123 row is not an event of the week group nor of the credited list.
TEST_F(CompilaSettimana, CongedoCategoria4NonEntraNeiCodici) {
    nuovoRecord("RP");
    RigaEvento& r = riga(46, "100", "0");
    r.tipiBassi = 0;
    r.tipiAlti = 0x4000;
    r.qualificatoriBassi = 0x200000;
    EXPECT_EQ(compila(15), SETTIMANA_COMPILATA);
    EXPECT_EQ(copertura(0), '0');
    EXPECT_EQ(codice(0, 0), "   ");
    EXPECT_EQ(accredito(0), "   ");
    EXPECT_NE(rigaInserita(), 'N');
}

// With the attendance option, a week of ordinary CIG alone takes its coverage from the sheet:
// CIG hours with worked hours make it a week with pay.
TEST_F(CompilaSettimana, SettimanaDiSolaCigDalleOreDelFoglioPresenze) {
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    testing::creaArchivio("causa", "/usr/pag/base/causa");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", testing::CostruttoreRecord("eventi")
                                                                  .testo("EV_TIPO", "A")
                                                                  .intero("EV_CODICE", 30)
                                                                  .testo("EV_MARCA", "CIG")
                                                                  .testo("EV_GENERE", "A")
                                                                  .intero("EV_CAUSALE", 601)
                                                                  .dati()),
              0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/causa", testing::CostruttoreRecord("causa")
                                                                 .testo("CA_TIPO", " ")
                                                                 .intero("CA_CODICE", 601)
                                                                 .testo("CA_CLASSE", "CIGOR ")
                                                                 .dati()),
              0);
    for (int g = 10; g <= 14; ++g) {
        std::string p = testing::CostruttoreRecord("pres")
                            .testo("PR_TIPO", "A")
                            .intero("PR_ANNO", 2024)
                            .intero("PR_MESE", 6)
                            .intero("PR_GIORNO", g)
                            .intero("PR_DIPENDENTE", 5)
                            .decimale("PR_ORE", "4")
                            .decimale("PR_ORE_EVENTO", "4")
                            .intero("PR_EVENTO", 30)
                            .dati();
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", p), 0);
    }
    pds::setIntero(busta.data(), pds::buste::BU_DIPENDENTE, 5);
    core::salvaInt32(data, core::numeroGiorno(2024, 6, 14));
    riga(17, "100", "0");  // "CGO" without event pay: '1' by the pay
    EXPECT_EQ(compila(24), SETTIMANA_COMPILATA);
    EXPECT_EQ(copertura(0), '1') << "without the attendance option";

    nuovoRecord("RC");
    pds::setTesto(azienda.data(), pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "S");
    EXPECT_EQ(compila(24), SETTIMANA_COMPILATA);
    EXPECT_EQ(copertura(0), '2');
    EXPECT_EQ(codice(0, 0), "CGO");

    // The same from the sheet for a week of the Covid types (second qualifier 12).
    nuovoRecord("RC");
    svuotaTabella();
    riga(17, "100", "0").qualificatoriAlti = 1u << 12;
    EXPECT_EQ(compila(24), SETTIMANA_COMPILATA);
    EXPECT_EQ(copertura(0), '2');

    // Days of a direct payment by the institute (first qualifier bit 0) keep the coverage of
    // their pay.
    nuovoRecord("RC");
    svuotaTabella();
    riga(17, "100", "0").qualificatoriBassi = 1u;
    EXPECT_EQ(compila(24), SETTIMANA_COMPILATA);
    EXPECT_EQ(copertura(0), '1');
}

// A vertical part-time worker's fully paid week: without any event with hours in the attendance
// sheet it is a week without work ('D'); with only unpaid absences it is dropped. The check runs
// only from the studio's starting period.
TEST_F(CompilaSettimana, SettimanaPartTimeSenzaLavoro) {
    radice.cartellaDati("/usr/base");
    isam::DescrizioneChiave chiave{};
    chiave.numeroParti = 1;
    chiave.parti[0] = {isam::PARTE_CARATTERI, 0, 4};
    ASSERT_EQ(isam::ais_build("/usr/base/studio", 2048, 0, &chiave, 1, 'C'), 0);
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", testing::CostruttoreRecord("eventi")
                                                                  .testo("EV_TIPO", "A")
                                                                  .intero("EV_CODICE", 32)
                                                                  .testo("EV_MARCA", "ASS")
                                                                  .testo("EV_GENERE", "A")
                                                                  .dati()),
              0);
    pds::setIntero(parametri.data(), pds::parametri::PAR_AZIENDA, prova_anagrafica::AZIENDA);
    pds::setTesto(busta.data(), pds::buste::BU_PART_TIME, "P");
    pds::setIntero(busta.data(), pds::buste::BU_DIPENDENTE, 5);
    pds::setData(busta.data(), pds::buste::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 4, 1));
    pds::setTesto(dipendente.data(), pds::dip::DIP_PART_TIME_TIPO, "V");
    const auto settimana = [&] {
        nuovoRecord("RC");
        svuotaTabella();
        riga(14, "100", "100");  // "MAL" fully paid: 'X'
        return compila(15);      // 7 to 13 April 2024
    };
    EXPECT_EQ(settimana(), SETTIMANA_COMPILATA);
    EXPECT_EQ(copertura(0), 'X') << "before the studio's starting period";

    std::string studio(2048, ' ');
    pds::setTesto(studio.data(), pds::studio::ST_PROCEDURA, "lav ");
    pds::setIntero(studio.data(), pds::studio::ST_MESE_DECORRENZA, 3);
    pds::setIntero(studio.data(), pds::studio::ST_ANNO_DECORRENZA, 2024);
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/studio", studio), 0);
    EXPECT_EQ(settimana(), SETTIMANA_COMPILATA);
    EXPECT_EQ(copertura(0), 'D');

    std::string p = testing::CostruttoreRecord("pres")
                        .testo("PR_TIPO", "A")
                        .intero("PR_ANNO", 2024)
                        .intero("PR_MESE", 4)
                        .intero("PR_GIORNO", 8)
                        .intero("PR_DIPENDENTE", 5)
                        .decimale("PR_ORE_EVENTO", "8")
                        .intero("PR_EVENTO", 32)
                        .dati();
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", p), 0);
    EXPECT_EQ(settimana(), SETTIMANA_SENZA_DATI);
}

// A sports or entertainment worker: the week's date goes into his daily calendar with its
// coverage and up to three events; a solidarity "SLR" row from March 2017 is "CSR" there.
class CompilaSettimanaSportSpettacolo : public CompilaSettimana {
  protected:
    void SetUp() override {
        CompilaSettimana::SetUp();
        testing::creaArchivio("tele_cg", "/usr/lav/0001/tele_cg");
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        pds::setIntero(parametri.data(), pds::parametri::PAR_AZIENDA, prova_anagrafica::AZIENDA);
        pds::setTesto(mtele.data(), pds::mtele::MT_SPORTIVO_SPETTACOLO, "D");
        pds::setIntero(record.data(), tr::TR_MESE, 4);
        pds::setIntero(record.data(), tr::TR_ANNO, 2024);
        pds::setTesto(record.data(), tr::TR_LAVORATORE, "RSSMRA80A01H501U");
        pds::setIntero(record.data(), tr::TR_PROGRESSIVO, 1);
        pds::setIntero(record.data(), tr::TR_PROGRESSIVO_2, 1);
        core::salvaInt32(data, core::numeroGiorno(2024, 4, 10));  // a Wednesday
        pds::setData(dipendente.data(), pds::dip::DIP_DATA_CESSAZIONE, 0);
        pds::setTesto(busta.data(), pds::buste::BU_GENERE, "B");
    }

    std::string giorno(int g) {
        isam::ArchivioAperto a("/usr/lav/0001/tele_cg", 'r', 'm');
        std::vector<char> v(cg::LUNGHEZZA_RECORD, '\0');
        // The day's key: family 'A', then the pay-data record's kind letter and key bytes.
        std::memcpy(v.data(), record.data(), cg::TCGGIORNO.offset);
        *pds::posto(v.data(), cg::TCGTR_PER) = 'A';
        pds::setIntero(v.data(), cg::TCGGIORNO, g);
        if (a.leggiEsatto(v) != 0) return "";
        return std::string(v.begin(), v.end());
    }
    static std::string evento(const std::string& g, int k) {
        return std::string(pds::testo(g.data(), cg::TCGEVECOD, k));
    }
};

TEST_F(CompilaSettimanaSportSpettacolo, SolidarietaSLRScrittaCSRNelCalendario) {
    RigaEvento& r = riga(SLR, "100", "40");
    r.qualificatoriBassi = 1u << 8;
    r.oreEvento = dec("8");
    r.tipoIdentificativo = 'A';
    std::memcpy(r.identificativo, "AUT0001         ", 16);
    EXPECT_EQ(compila(15), SETTIMANA_COMPILATA);
    EXPECT_EQ(codice(0, 0), "CGS");
    const std::string g = giorno(10);
    ASSERT_FALSE(g.empty());
    EXPECT_EQ(pds::intero(g.data(), cg::TCGANNORIF), 2024);
    EXPECT_EQ(pds::intero(g.data(), cg::TCGMESERIF), 4);
    EXPECT_EQ(pds::testo(g.data(), cg::TCGNOMEGIORNO), "Mercoledi'");
    EXPECT_EQ(pds::testo(g.data(), cg::TCGTIPCOP), "2");
    EXPECT_EQ(evento(g, 0), "CSR");
    EXPECT_EQ(pds::dec(g.data(), cg::TCGEVE1ORE), dec("800"));
    EXPECT_EQ(pds::testo(g.data(), cg::TCGEVE1TIP), "A");
    EXPECT_EQ(pds::testo(g.data(), cg::TCGEVE1ID).substr(0, 7), "AUT0001");
}

TEST_F(CompilaSettimanaSportSpettacolo, TreEventiAlGiorno) {
    for (int b : {14, 15, 16, 17})  // "MAL", "INF", "DON", "CGO"
        riga(b, "100", "10");
    riga(30, "100", "10").qualificatoriBassi = 1u << 5;  // "PAP" with qualifier 5: left out
    compila(15);
    const std::string g = giorno(10);
    ASSERT_FALSE(g.empty());
    EXPECT_EQ(evento(g, 0), "MAL");
    EXPECT_EQ(evento(g, 1), "INF");
    EXPECT_EQ(evento(g, 2), "DON");
    EXPECT_EQ(codice(0, 3), "CGO") << "the week group keeps all its codes";
}

TEST_F(CompilaSettimanaSportSpettacolo, BustaAggiuntivaSenzaBustaBase) {
    pds::setTesto(busta.data(), pds::buste::BU_GENERE, "A");
    riga(14, "100", "10");
    compila(15);
    const std::string g = giorno(10);
    ASSERT_FALSE(g.empty());
    EXPECT_EQ(pds::testo(g.data(), cg::TCGLAV), "N");
    EXPECT_EQ(pds::testo(g.data(), cg::TCGTIPCOP), "0");
}

TEST_F(CompilaSettimanaSportSpettacolo, AltriLavoratoriSenzaCalendario) {
    pds::setTesto(mtele.data(), pds::mtele::MT_SPORTIVO_SPETTACOLO, " ");
    riga(14, "100", "10");
    compila(15);
    EXPECT_TRUE(giorno(10).empty());
}

}  // namespace
}  // namespace kal::filing
