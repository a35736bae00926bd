#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/settimane_tele_r.hpp"
#include "filing_engine/calendar/compila_settimana.hpp"
#include "filing_engine/calendar/tabella_settimana.hpp"
#include "filing_engine/tests/test_anagrafica_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::filing {
namespace {

using core::Dec;

Dec dec(const char* t) {
    return *Dec::daTesto(t);
}

constexpr int TRECORD = 2048;
constexpr int MA0 = 0, MB0 = 8, SLR = 27;

// A pay-data record of a given type, blank company, employee and payslip records (no attendance
// sheet, no solidarity fund) and an empty week table of a declaration of April 2024.
class CompilaSettimana : public prova_anagrafica::FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        nuovoRecord("RC");
        core::salvaInt16(parametri.data() + PAR_ANNO, 2024);
        core::salvaInt16(parametri.data() + PAR_MESE, 4);
        svuotaTabella();
    }

    void nuovoRecord(const char* tipo) {
        record.assign(TRECORD, ' ');
        std::memcpy(record.data(), tipo, 2);
        sbAzzeraSettimaneRecord(record.data());
        for (int i = 0; i < NUMERO_CODICI_EVENTO; ++i) {
            Dec{}.salva(record.data() + 527 + 7 * i, 7);
            core::salvaInt16(record.data() + 660 + 2 * i, 0);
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
                                  record.data(), nullptr, settimana,
                                  conTabella ? tabella : nullptr);
    }

    int numero(int n) const { return core::caricaInt16(record.data() + 110 + 60 * n); }
    char copertura(int n) const { return record[112 + 60 * n]; }
    std::string codice(int n, int i) const {
        return std::string(record.data() + 113 + 60 * n + 3 * i, 3);
    }
    std::string accredito(int i) const { return std::string(record.data() + 470 + 3 * i, 3); }
    Dec importo(int i) const { return campi::decimale(record.data(), 527 + 7 * i); }
    int conteggio(int i) const { return core::caricaInt16(record.data() + 660 + 2 * i); }

    std::vector<char> parametri = std::vector<char>(LUNGHEZZA_PARAMETRI, '\0');
    std::vector<char> azienda = std::vector<char>(TRECORD, ' ');
    std::vector<char> dipendente = std::vector<char>(TRECORD, ' ');
    std::vector<char> busta = std::vector<char>(TRECORD, ' ');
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
    EXPECT_EQ(record[834], 'N');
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

TEST_F(CompilaSettimana, RigaConteggiataSommaLeOre) {
    RigaEvento& r = riga(MB0, "0", "0");  // "MB0" enters even without a difference
    r.oreGiorno = dec("7.6666");
    compila(5);
    riga(MB0, "0", "0").oreGiorno = dec("1");
    compila(5);
    EXPECT_EQ(accredito(0), "MB0");
    EXPECT_EQ(conteggio(0), 766 + 100);
    EXPECT_EQ(record[2017], 'X');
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
    EXPECT_NE(record[834], 'N');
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
    Dec::daIntero(5200).salva(tabe.data() + 845, 7);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", tabe), 0);
    dipendente[170] = '1';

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
        core::salvaInt16(record.data() + 4, static_cast<int16_t>(c.anno));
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
    std::memcpy(fondo.data() + 63, "AO1", 3);
    std::memcpy(fondo.data() + 66, "AS1", 3);
    std::memcpy(fondo.data() + 375, "AO2", 3);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/fonsol", fondo), 0);
    core::salvaInt16(azienda.data() + 1189, 3);
    core::salvaInt16(parametri.data() + PAR_AZIENDA, prova_anagrafica::AZIENDA);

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

}  // namespace
}  // namespace kal::filing
