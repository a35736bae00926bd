// The solidarity-fund rates and amounts of a payslip, and its rate differences against the
// sector rates in force.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/tfr_funds/aliquote_contributive.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using prova::dec7;
namespace lf = labor::files;

constexpr int AZIENDA = 1;
constexpr int DIPENDENTE = 7;
constexpr int QUALIFICA = 12;

std::string testo(const char* campo) {
    return Dec::carica(campo, 7).testo(2);
}

class AliquoteContributive : public ::testing::Test {
  protected:
    AliquoteContributive() {
        for (const char* c : {"/usr/pag/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        fnCambiaCartellaAzienda(AZIENDA, "pag");
        for (const char* a : {"buste", "abuste", "dip", "dipa", "busdimd"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"fonsol", "fosoltip", "ditte", "inps", "tabqu", "idsett"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        supplementari(' ');
        ditta(10);
        fondoSemplice(10, ' ', "0.50", "0.20");
        qualifica("1.00", "0.30", "0.20", "0.50");
    }

    void supplementari(char escluso) {
        std::string d(2048, '\0');
        d[439] = escluso;
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipendentiW32(d.data(), 2024, DIPENDENTE,
                                                                 lf::MODO_SCRIVI, 0),
                  0);
    }

    static void ditta(int fondo) {
        std::string d(2048, ' ');
        d[0] = 'A';
        core::salvaInt16(d.data() + 1, AZIENDA);
        core::salvaInt16(d.data() + 1189, static_cast<int16_t>(fondo));
        d.replace(2014, 7, dec7("0"));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/ditte", d), 0);
    }

    static std::string fondo(int codice, char flag44, const char* a1, const char* a2,
                             char flag86 = ' ', const char* tipo = "12") {
        std::string f(2048, ' ');
        f[0] = 'F';
        core::salvaInt16(f.data() + 1, static_cast<int16_t>(codice));
        f[44] = flag44;
        f[86] = flag86;
        f.replace(84, 2, tipo);
        f.replace(45, 7, dec7(a1));
        f.replace(52, 7, dec7(a2));
        core::salvaInt16(f.data() + 59, 1);
        core::salvaInt16(f.data() + 61, 2020);
        for (int o : {339, 341, 343, 345})
            core::salvaInt16(f.data() + o, 0);
        return f;
    }
    static void fondoSemplice(int codice, char flag44, const char* a1, const char* a2) {
        ASSERT_EQ(
            kal::testing::aggiungiRecord("/usr/pag/base/fonsol", fondo(codice, flag44, a1, a2)), 0);
    }

    static void qualifica(const char* a72, const char* a79, const char* a86, const char* a93) {
        std::string q(2048, ' ');
        q[0] = '2';
        core::salvaInt16(q.data() + 1, QUALIFICA);
        q.replace(72, 7, dec7(a72));
        q.replace(79, 7, dec7(a79));
        q.replace(86, 7, dec7(a86));
        q.replace(93, 7, dec7(a93));
        core::salvaInt16(q.data() + 1943, 93);
        core::salvaInt16(q.data() + 1315, 2);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", q), 0);
    }

    // A payslip of March 2024 of the employee; kinds C, I, L carry their date at 121.
    static std::string busta(char genere, char rapporto = 'I') {
        std::string b(2048, ' ');
        b[0] = 'B';
        core::salvaInt16(b.data() + 1, 2024);
        core::salvaInt16(b.data() + 3, DIPENDENTE);
        core::salvaInt16(b.data() + 5, 3);
        b[7] = genere;
        core::salvaInt16(b.data() + 8, 0);
        core::salvaInt32(b.data() + 33, core::numeroGiorno(2024, 3, 31));
        core::salvaInt32(b.data() + 121, core::numeroGiorno(2024, 3, 31));
        core::salvaInt16(b.data() + 571, QUALIFICA);
        core::salvaInt16(b.data() + 1747, QUALIFICA);
        core::salvaInt16(b.data() + 162, 1);
        core::salvaInt16(b.data() + 10, 1);
        b[198] = rapporto;
        b.replace(437, 7, dec7("2000"));
        b.replace(698, 7, dec7("1000"));
        return b;
    }

    static void nuovoConguaglio(const std::string& b, const char* a1, const char* a2) {
        std::string e(2048, '\0');
        e.replace(1626, 7, dec7(a1));
        e.replace(1633, 7, dec7(a2));
        ASSERT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), e.data(), lf::MODO_SCRIVI, 0),
                  0);
    }

    struct Esito {
        std::string a1 = "-", a2 = "-", i1 = "-", i2 = "-";
    };
    Esito calcola(const std::string& b, const std::string& f) {
        char a1[7], a2[7], i1[7], i2[7];
        for (char* c : {a1, a2, i1, i2})
            dec7("-1").copy(c, 7);
        sbCalcolaAliquoteContributive(b.data(), par.data(), a1, a2, i1, i2, f.data());
        Esito e;
        auto leggi = [](const char* c) {
            return Dec::carica(c, 7) == Dec::daIntero(-1) ? std::string("-") : testo(c);
        };
        e.a1 = leggi(a1);
        e.a2 = leggi(a2);
        e.i1 = leggi(i1);
        e.i2 = leggi(i2);
        return e;
    }

    kal::testing::RadiceTemporanea radice;
    std::string par = prova::parametri(2024, 3);
};

TEST_F(AliquoteContributive, BustaBaseConLeAliquoteDelConguaglio) {
    const std::string b = busta('B');
    nuovoConguaglio(b, "0.50", "0.20");
    const Esito e = calcola(b, fondo(10, ' ', "9", "9"));
    EXPECT_EQ(e.a1, "0.50");
    EXPECT_EQ(e.a2, "0.20");
    EXPECT_EQ(e.i1, "5.00");
    EXPECT_EQ(e.i2, "2.00");
}

TEST_F(AliquoteContributive, ConUnaSolaAliquotaNienteScritto) {
    const std::string b = busta('B');
    nuovoConguaglio(b, "0.50", "0");
    const Esito e = calcola(b, fondo(10, ' ', "9", "9"));
    EXPECT_EQ(e.a1, "-");
    EXPECT_EQ(e.i1, "-");
}

TEST_F(AliquoteContributive, LavoratoreEsclusoDalFondo) {
    supplementari('S');
    const std::string b = busta('B');
    nuovoConguaglio(b, "0.50", "0.20");
    EXPECT_EQ(calcola(b, fondo(10, ' ', "9", "9")).a1, "-");
}

TEST_F(AliquoteContributive, AltriGeneriDalFondoEDalRapporto) {
    struct Caso {
        char rapporto, soloIndeterminato;
        const char *a1, *i1;
    };
    const Caso casi[] = {{'I', ' ', "0.50", "10.00"},
                         {'D', ' ', "0.50", "10.00"},
                         {'I', 'S', "0.50", "10.00"},
                         {'D', 'S', "-", "-"}};
    for (const Caso& c : casi) {
        const std::string b = busta('C', c.rapporto);
        nuovoConguaglio(b, "0", "0");
        const Esito e = calcola(b, fondo(10, c.soloIndeterminato, "0.50", "0.20"));
        EXPECT_EQ(e.a1, c.a1) << c.rapporto << c.soloIndeterminato;
        EXPECT_EQ(e.i1, c.i1) << c.rapporto << c.soloIndeterminato;
        if (c.a1[0] != '-') {
            EXPECT_EQ(e.i2, "4.00");
        }
    }
}

TEST_F(AliquoteContributive, FondoPerForzaDallaBustaBaseDelMese) {
    std::string t(512, ' ');
    t[0] = 'A';
    t.replace(1, 2, "11");
    t.replace(105, 7, dec7("0"));
    t.replace(112, 7, dec7("15"));
    core::salvaInt16(t.data() + 119, 51);
    t.replace(137, 7, dec7("15.01"));
    core::salvaInt16(t.data() + 144, 53);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fosoltip", t), 0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fonsol", fondo(51, ' ', "0.45", "0.15")),
              0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fonsol", fondo(53, ' ', "0.80", "0.30")),
              0);
    const std::string fis = fondo(50, ' ', "0.30", "0.10", 'S', "11");
    const std::string b = busta('C');
    nuovoConguaglio(b, "0", "0");
    // No base payslip in the month: no rates.
    EXPECT_EQ(calcola(b, fis).a1, "-");

    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta('B')), 0);
    EXPECT_EQ(calcola(b, fis).a1, "0.45");
    // Twenty full-time workers of the company's position 1 in each of the six months before.
    std::string posizione(512, ' ');
    posizione[0] = 'A';
    core::salvaInt16(posizione.data() + 1, AZIENDA);
    core::salvaInt16(posizione.data() + 3, 1);
    core::salvaInt16(posizione.data() + 505, 0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione), 0);
    for (int mese : {9, 10, 11, 12, 1, 2})
        for (int d = 1; d <= 20; ++d) {
            std::string r(128, ' ');
            r[0] = 'A';
            core::salvaInt16(r.data() + 1, 1);
            core::salvaInt16(r.data() + 3, static_cast<int16_t>(mese > 3 ? 2023 : 2024));
            core::salvaInt16(r.data() + 5, static_cast<int16_t>(mese));
            core::salvaInt16(r.data() + 7, static_cast<int16_t>(d));
            r[9] = 'F';
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/busdimd", r), 0);
        }
    const Esito e = calcola(b, fis);
    EXPECT_EQ(e.a1, "0.80");
    EXPECT_EQ(e.i2, "6.00");
}

TEST_F(AliquoteContributive, DifferenzeDelleAliquote) {
    struct Caso {
        char genere;
        const char* elemento;  // IVS rates of the sector element in force; null none
        const char *d1, *d2;
    };
    // Qualification 1.00/0.30 and 0.50/0.20; the fund's first rate 0.50 is added to the first.
    const Caso casi[] = {{'C', nullptr, "1.20", "0.30"},
                         {'C', "0.70", "0.80", "0.00"},
                         {'M', nullptr, "0.00", "0.00"}};
    for (const Caso& c : casi) {
        if (c.elemento != nullptr) {
            const std::string e = kal::testing::CostruttoreRecord("idsett")
                                      .testo("IS_TIPO", "D")
                                      .intero("IS_SETTORE", 93)
                                      .intero("IS_FASCIA", 2)
                                      .intero("IS_ELEMENTO", 1)
                                      .data("IS_DECORRENZA", 2020, 1, 1)
                                      .decimale("IS_ALIQUOTA_IVS", c.elemento)
                                      .decimale("IS_ALIQUOTA_IVS_DIPENDENTE", c.elemento)
                                      .dati();
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/idsett", e), 0);
        }
        const std::string b = busta(c.genere);
        nuovoConguaglio(b, "0", "0");
        char d1[7], d2[7];
        dec7("9").copy(d1, 7);
        dec7("9").copy(d2, 7);
        sbCalcolaDifferenzeAliquote(par.data(), b.data(), nullptr, d1, d2);
        EXPECT_EQ(testo(d1), c.d1) << c.genere << (c.elemento ? c.elemento : "");
        EXPECT_EQ(testo(d2), c.d2) << c.genere << (c.elemento ? c.elemento : "");
    }
}

}  // namespace
}  // namespace kal::filing
