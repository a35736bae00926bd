// The agricultural payslip scans: the day events of a base payslip (its linked sickness payslips
// and its pay items) and their summary into the event accumulators of the DMAG items.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "filing_engine/cig/tests/test_eventi_cig_supporto.hpp"
#include "filing_engine/declarants/buste_dmag.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::filing {
namespace {

using namespace prova_eventi_cig;

TEST(BusteDmagIndice, ClassiEIndici) {
    struct Caso {
        uint32_t bassi, alti;
        int indice;
    } casi[] = {
        {0x10000, 0, 0},
        {0x80000000u, 0, 0},
        {0x4000, 0, 2},
        {0x20000, 0, 3},
        {0x40000, 0, 3},
        {2, 0, 4},
        {4, 0, 5},
        {0x10, 0, 6},
        {0, 4, 7},
        {0, 0x200, 7},
        {0, 8, 8},
        {0, 0x400, 8},
        {0, 0x800, 9},
        {0, 0x1000, 10},
        {0, 0x2000, 11},
        {0, 0x4000, 12},
        {0, 0x8000, 13},
        {0, 0x10000, 14},
        {0, 0x20000, 15},
        // No class, an unknown flag, two flags in one word or across both words.
        {0, 0, -1},
        {1, 0, -1},
        {0x20000 | 0x40000, 0, -1},
        {0x10000, 4, -1},
        {0, 4 | 8, -1},
        {0x8, 0, -1},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnIndiceAccumulatoreEvento(c.bassi, c.alti), c.indice)
            << std::hex << c.bassi << " " << c.alti;
}

TEST(BusteDmagOpzioni, TipoEOpzioneDellaBustaMalattia) {
    struct Caso {
        char tipo, opzione;
        uint32_t bit;
    } casi[] = {
        {'2', '1', 0x100002}, {'3', '1', 0x100002}, {'2', '2', 0x100004}, {'3', '2', 0x100010},
        {'3', '3', 0x100002}, {'3', '4', 0x100002}, {'2', '3', 0x104000}, {'4', '1', 0x104000},
        {' ', ' ', 0x104000}, {'2', '4', 0x104000},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnOpzioniPeriodiBustaAgricola(c.tipo, c.opzione), c.bit) << c.tipo << c.opzione;
}

TEST(BusteDmagAccumulatori, AzzeraSoloIPrimi) {
    AccumulatoreEvento a[NUMERO_ACCUMULATORI_EVENTI];
    for (AccumulatoreEvento& x : a)
        x = {Dec::daIntero(5), 10, 20, 3};
    sbAzzeraAccumulatoriEventi(a, 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(a[i].importo.zero());
        EXPECT_EQ(a[i].primaData, 0);
        EXPECT_EQ(a[i].ultimaData, 0);
        EXPECT_EQ(a[i].giorni, 0);
    }
    EXPECT_EQ(a[16].giorni, 3);
}

constexpr int VOCE_DOSAN = 701;
constexpr int VOCE_MCAREN = 702;

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cb = pds::cbuste;

// The payslip key of `busta` (kind, year, employee, month, kind and number) written into a key
// field of `verso`.
void chiaveBusta(char* verso, const std::string& busta, const pds::Campo& campo) {
    std::memcpy(pds::posto(verso, campo), pds::posto(busta.data(), bu::BU_TIPO), campo.lunghezza);
}

// The pay-item record of payslip `busta`: kind 'C' and the payslip's year, employee, month, kind
// and number.
void chiaveVoci(std::string& r, const std::string& busta) {
    pds::setTesto(r.data(), cb::CB_TIPO, "C");
    pds::setIntero(r.data(), cb::CB_ANNO, pds::intero(busta.data(), bu::BU_ANNO));
    pds::setIntero(r.data(), cb::CB_DIPENDENTE, pds::intero(busta.data(), bu::BU_DIPENDENTE));
    pds::setIntero(r.data(), cb::CB_MESE, pds::intero(busta.data(), bu::BU_MESE));
    pds::setTesto(r.data(), cb::CB_GENERE, pds::testo(busta.data(), bu::BU_GENERE));
    pds::setIntero(r.data(), cb::CB_NUMERO, pds::intero(busta.data(), bu::BU_NUMERO));
}

// The June 2024 base payslip of the CIG fixture's worker, with its pay items and linked payslips.
class BusteDmag : public FixtureEventiCig {
  protected:
    std::string causali = std::string(2048, '\0');
    AccumulatoreEvento acc[NUMERO_ACCUMULATORI_EVENTI];

    void SetUp() override {
        FixtureEventiCig::SetUp();
        b.resize(2048, '\0');
        for (auto [codice, classe, unita] :
             {std::tuple{VOCE_DOSAN, "DOSAN", "G"}, std::tuple{VOCE_MCAREN, "MCAREN", "G"}})
            aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                      .testo("CA_TIPO", " ")
                                                      .intero("CA_CODICE", codice)
                                                      .testo("CA_CLASSE", classe)
                                                      .testo("CA_UNITA", unita)
                                                      .dati());
        sbAzzeraAccumulatoriEventi(acc, NUMERO_ACCUMULATORI_EVENTI);
    }

    void opzioneAzienda(char c) {
        pds::setLettera(azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, c);
    }

    // Item `i` of the pay-item record: code, quantity, amount, percentage and June dates.
    void voce(int i, int codice, const char* quantita, const char* importo, int dal, int al,
              const char* percentuale = "0") {
        chiaveVoci(causali, b);
        pds::setIntero(causali.data(), cb::CB_CODICE, codice, i);
        pds::setDec(causali.data(), cb::CB_QUANTITA, dec(quantita), i);
        pds::setDec(causali.data(), cb::CB_IMPORTO, dec(importo), i);
        pds::setDec(causali.data(), cb::CB_PERCENTUALE, dec(percentuale), i);
        if (dal > 0) pds::setData(causali.data(), cb::CB_DATA_INIZIO, giorno(2024, 6, dal), i);
        if (al > 0) pds::setData(causali.data(), cb::CB_DATA_FINE, giorno(2024, 6, al), i);
    }

    void costruisci() {
        aggiungiRecord("/usr/pag/0001/buste", b);
        aggiungiRecord("/usr/pag/0001/cbuste", causali);
        sbCostruisciEventiBustaAgricola(righe.data(), azienda.data(), par.data(), dip.data(),
                                        b.data(), altri.data(), causali.data(), &flagClassi,
                                        classi.data());
    }

    int giorniConClasse(uint32_t bassi) {
        int n = 0;
        for (int g = 1; g <= 30; ++g)
            if (riga(2024, 6, g).stato == GIORNO_EVENTO && (riga(2024, 6, g).tipiBassi & bassi))
                ++n;
        return n;
    }
};

TEST_F(BusteDmag, DonazioneSangueSecondoLOpzioneDellAzienda) {
    // Without attendance timetables the day of blood donation is written from the item's dates,
    // with the day's pay less what the item pays; with them it comes from the attendance sheet
    // only (none here).
    struct Caso {
        char opzione;
        int giorni;
    } casi[] = {{'N', 1}, {' ', 1}, {'S', 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.opzione);
        TearDown();
        SetUp();
        opzioneAzienda(c.opzione);
        voce(0, VOCE_DOSAN, "1", "30", 11, 11);
        costruisci();
        EXPECT_EQ(giorniConClasse(0x10000), c.giorni);
        if (c.giorni == 1) {
            EXPECT_EQ(riga(2024, 6, 11).stato, GIORNO_EVENTO);
        }
    }
}

TEST_F(BusteDmag, VociSenzaEventi) {
    // A relapse waiting-day item paid at 100%, a donation item without quantity or dates.
    opzioneAzienda('N');
    voce(0, VOCE_MCAREN, "3", "300", 3, 5, "100");
    voce(1, VOCE_DOSAN, "0", "30", 11, 11);
    voce(2, VOCE_DOSAN, "1", "30", 0, 12);
    // The first empty code ends the items.
    voce(4, VOCE_DOSAN, "1", "30", 20, 20);
    costruisci();
    EXPECT_EQ(giorniConClasse(0x4000 | 0x10000), 0);
}

TEST_F(BusteDmag, LeRigheVengonoAzzerate) {
    riga(2024, 6, 3).stato = GIORNO_EVENTO;
    riga(2024, 6, 3).tipiBassi = 0x10000;
    flagClassi = 1;
    costruisci();  // no linked payslips, no pay items
    EXPECT_EQ(riga(2024, 6, 3).stato, GIORNO_LIBERO);
    EXPECT_EQ(riga(2024, 6, 3).tipiBassi, 0u);
}

TEST_F(BusteDmag, PeriodiDelleBusteCollegate) {
    // Base payslip with linked sickness/maternity payslips: an 'M' and an 'N' of its own, an 'M'
    // of another base payslip, and a kind 'P' before a further 'N' that the scan never reaches.
    pds::setTesto(b.data(), bu::BU_MALATTIA, "S");
    chiaveBusta(b.data(), b, bu::BU_CHIAVE_BUSTE_M);
    auto collegata = [&](char genere, int numero, const std::string& base, int dal, int al) {
        std::string m = busta(2024, DIPENDENTE, 6, genere, numero).dati();
        m.resize(2048, '\0');
        chiaveBusta(m.data(), base, bu::BU_CHIAVE_COLLEGATA);
        pds::setData(m.data(), bu::BU_INIZIO_FINESTRA, giorno(2024, 6, dal));
        pds::setData(m.data(), bu::BU_FINE_EVENTO, giorno(2024, 6, al));
        pds::setData(m.data(), bu::BU_INIZIO_AUTORIZZAZIONE_CIG, giorno(2024, 6, dal));
        pds::setData(m.data(), bu::BU_FINE_AUTORIZZAZIONE_CIG, giorno(2024, 6, al));
        pds::setTesto(m.data(), bu::BU_TIPO_EVENTO_M, "3");
        pds::setTesto(m.data(), bu::BU_SOTTOTIPO_ASSENZA, "1");
        pds::setData(m.data(), bu::BU_DATE_EVENTO_M, giorno(2024, 6, dal));
        pds::setData(m.data(), bu::BU_M_FINE_PERIODO_1, giorno(2024, 6, al));
        aggiungiRecord("/usr/pag/0001/buste", m);
    };
    std::string altra = b;
    pds::setIntero(altra.data(), bu::BU_NUMERO, 9);
    collegata('M', 1, b, 3, 7);
    collegata('M', 2, altra, 10, 14);
    collegata('N', 1, b, 17, 21);
    collegata('P', 1, b, 24, 24);
    costruisci();
    auto evento = [&](int g) { return (riga(2024, 6, g).tipiBassi & 2) != 0; };
    EXPECT_TRUE(evento(4));
    EXPECT_FALSE(evento(11)) << "another base payslip's";
    EXPECT_TRUE(evento(18));

    sbSommaEventiPerClasse(righe.data(), acc, par.data(), b.data(), dip.data(), azienda.data());
    EXPECT_EQ(acc[4].primaData, giorno(2024, 6, 3));
    EXPECT_EQ(acc[4].ultimaData, giorno(2024, 6, 21));
}

TEST_F(BusteDmag, OreCigDelleVoci) {
    // Ordinary CIG hours: without attendance timetables from the item's own dates (10 and 11
    // June); with them from the payslip's authorised event (10 to 14 June) on the days the
    // attendance sheet holds (none here), never from the item's dates.
    struct Caso {
        char opzione;
        int giorni;
    } casi[] = {{' ', 2}, {'N', 2}, {'S', 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.opzione);
        TearDown();
        SetUp();
        opzioneAzienda(c.opzione);
        voce(0, VOCE_CIGOR, "16", "150", 10, 11);
        aggiungiRecord("/usr/pag/0001/evcig", evento().dati());
        std::string e = CostruttoreRecord("evcigbs")
                            .testo("EB_TIPO", "A")
                            .intero("EB_EVENTO", EVENTO)
                            .intero("EB_CAUSALE", VOCE_CIGOR)
                            .dati();
        std::memcpy(e.data() + 1, b.data() + 1, 9);
        aggiungiRecord("/usr/pag/0001/evcigbs", e);
        costruisci();
        EXPECT_EQ(giorniConClasse(0x20000), c.giorni);
        if (c.giorni > 0) {
            EXPECT_EQ(riga(2024, 6, 10).stato, GIORNO_EVENTO);
            EXPECT_EQ(riga(2024, 6, 12).stato, GIORNO_ESTENSIONE);
        }
    }
}

TEST_F(BusteDmag, BusteBreviDelMesePrecedente) {
    // The June sickness payslip S (absence from 20 May, its period 1 to 10 June) and one May
    // sickness payslip Q of the worker's May base payslip: Q's period is written when Q is under
    // a week and starts with S but ends otherwise, or, for a relapse S, when Q is no relapse.
    struct Caso {
        int dal, al;
        char ricadutaS, ricadutaQ;
        bool scritta;
    } casi[] = {
        {20, 25, ' ', ' ', true},  {20, 26, ' ', ' ', false}, {13, 17, 'R', ' ', true},
        {13, 17, ' ', ' ', false}, {13, 17, 'R', 'R', false}, {13, 19, 'R', ' ', false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.dal << "-" << c.al << c.ricadutaS << c.ricadutaQ);
        TearDown();
        SetUp();
        pds::setTesto(b.data(), bu::BU_MALATTIA, "S");
        chiaveBusta(b.data(), b, bu::BU_CHIAVE_BUSTE_M);
        std::string maggio = busta(2024, DIPENDENTE, 5, 'B', 0)
                                 .decimale("BU_PAGA_GIORNALIERA", "100")
                                 .decimale("BU_ORE_GIORNALIERE", "8")
                                 .data("BU_PERIODO_INIZIO", 2024, 5, 1)
                                 .data("BU_PERIODO_FINE", 2024, 5, 31)
                                 .dati();
        maggio.resize(2048, '\0');
        aggiungiRecord("/usr/pag/0001/buste", maggio);
        std::string d(2048, '\0');
        pds::setTesto(d.data(), ab::AB_TIPO, "D");
        pds::setIntero(d.data(), ab::AB_ANNO, pds::intero(maggio.data(), bu::BU_ANNO));
        pds::setIntero(d.data(), ab::AB_DIPENDENTE, pds::intero(maggio.data(), bu::BU_DIPENDENTE));
        pds::setIntero(d.data(), ab::AB_MESE, pds::intero(maggio.data(), bu::BU_MESE));
        pds::setTesto(d.data(), ab::AB_GENERE, pds::testo(maggio.data(), bu::BU_GENERE));
        pds::setIntero(d.data(), ab::AB_NUMERO, pds::intero(maggio.data(), bu::BU_NUMERO));
        aggiungiRecord("/usr/pag/0001/abuste", d);
        auto malattia = [&](int mese, const std::string& base, int32_t inizio, int32_t fine,
                            int32_t dal, int32_t al, char ricaduta) {
            std::string m = busta(2024, DIPENDENTE, mese, 'M', 1).dati();
            m.resize(2048, '\0');
            chiaveBusta(m.data(), base, bu::BU_CHIAVE_COLLEGATA);
            pds::setData(m.data(), bu::BU_INIZIO_FINESTRA, inizio);
            pds::setData(m.data(), bu::BU_FINE_EVENTO, fine);
            pds::setData(m.data(), bu::BU_INIZIO_AUTORIZZAZIONE_CIG, dal);
            pds::setData(m.data(), bu::BU_FINE_AUTORIZZAZIONE_CIG, al);
            pds::setTesto(m.data(), bu::BU_TIPO_EVENTO_M, "3");
            *pds::posto(m.data(), bu::BU_RICADUTA) = ricaduta;
            pds::setTesto(m.data(), bu::BU_SOTTOTIPO_ASSENZA, "1");
            pds::setData(m.data(), bu::BU_DATE_EVENTO_M, dal);
            pds::setData(m.data(), bu::BU_M_FINE_PERIODO_1, al);
            aggiungiRecord("/usr/pag/0001/buste", m);
        };
        malattia(6, b, giorno(2024, 5, 20), giorno(2024, 6, 10), giorno(2024, 6, 1),
                 giorno(2024, 6, 10), c.ricadutaS);
        malattia(5, maggio, giorno(2024, 5, c.dal), giorno(2024, 5, c.al), giorno(2024, 5, c.dal),
                 giorno(2024, 5, c.al), c.ricadutaQ);
        costruisci();
        const RigaEvento& r = riga(2024, 5, c.dal + 2);
        EXPECT_EQ(r.stato == GIORNO_EVENTO && (r.tipiBassi & 2) != 0, c.scritta);
        EXPECT_EQ(riga(2024, 6, 4).stato, GIORNO_EVENTO) << "S's own period";
    }
}

TEST_F(BusteDmag, SommaPerClasse) {
    auto metti = [&](int g, char stato, uint32_t bassi, uint32_t alti, const char* paga,
                     const char* evento) {
        RigaEvento& r = riga(2024, 6, g);
        r.stato = stato;
        r.tipiBassi = bassi;
        r.tipiAlti = alti;
        r.pagaGiorno = dec(paga);
        r.pagaEvento = dec(evento);
    };
    metti(3, GIORNO_EVENTO, 0x10000, 0, "100", "20");
    metti(4, GIORNO_EVENTO_FESTIVO, 0x10000, 0, "50", "0");     // amount, no day
    metti(5, GIORNO_EVENTO, 0x10000, 0, "0", "0");              // dates only
    metti(6, GIORNO_EVENTO, 0x20000 | 0x40000, 0, "100", "0");  // two flags: none
    metti(7, GIORNO_NON_IN_FORZA, 0x10000, 0, "100", "0");
    metti(10, GIORNO_ESTENSIONE, 0x10000, 0, "100", "0");
    metti(11, GIORNO_EVENTO, 0, 0x800, "40", "10");
    sbSommaEventiPerClasse(righe.data(), acc, par.data(), b.data(), dip.data(), azienda.data());
    EXPECT_EQ(acc[0].importo, dec("130"));
    EXPECT_EQ(acc[0].giorni, 1);
    EXPECT_EQ(acc[0].primaData, giorno(2024, 6, 3));
    EXPECT_EQ(acc[0].ultimaData, giorno(2024, 6, 5));
    EXPECT_TRUE(acc[3].importo.zero());
    EXPECT_EQ(acc[3].primaData, 0);
    EXPECT_EQ(acc[9].importo, dec("30"));
    EXPECT_EQ(acc[9].giorni, 1);

    // Days outside the payslip's period are not summed.
    sbAzzeraAccumulatoriEventi(acc, NUMERO_ACCUMULATORI_EVENTI);
    pds::setData(b.data(), bu::BU_PERIODO_INIZIO, giorno(2024, 6, 8));
    sbSommaEventiPerClasse(righe.data(), acc, par.data(), b.data(), dip.data(), azienda.data());
    EXPECT_EQ(acc[0].primaData, 0);
    EXPECT_EQ(acc[9].giorni, 1);
}

}  // namespace
}  // namespace kal::filing
