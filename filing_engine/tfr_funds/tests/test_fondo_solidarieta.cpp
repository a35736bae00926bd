// The solidarity fund of a payslip, its rates by validity step and workforce band, and the
// average workforce of a position over the six months before the month.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/tfr_funds/aliquote_fondo_periodo.hpp"
#include "filing_engine/tfr_funds/fondo_solidarieta.hpp"
#include "filing_engine/tfr_funds/forza_media_fondo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using prova::dec7;

constexpr int AZIENDA = 1;

std::string decimaleTesto(const char* campo) {
    return Dec::carica(campo, 7).testo(2);
}

// A fonsol record with its validity steps: {month, year, rate, employee rate}.
struct Passo {
    int mese, anno;
    const char* aliquota;
    const char* aliquotaDip;
};

std::string fondo(int codice, const char* tipo, std::initializer_list<Passo> passi,
                  char forza = ' ') {
    std::string f(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, ' ');
    f[0] = 'F';
    core::salvaInt16(f.data() + 1, static_cast<int16_t>(codice));
    f.replace(84, 2, tipo);
    f[86] = forza;
    const int mesi[] = {59, 339, 341}, anni[] = {61, 343, 345}, aliquote[] = {45, 347, 354},
              dip[] = {52, 361, 368};
    int i = 0;
    for (const Passo& p : passi) {
        core::salvaInt16(f.data() + mesi[i], static_cast<int16_t>(p.mese));
        core::salvaInt16(f.data() + anni[i], static_cast<int16_t>(p.anno));
        f.replace(aliquote[i], 7, dec7(p.aliquota));
        f.replace(dip[i], 7, dec7(p.aliquotaDip));
        ++i;
    }
    for (; i < 3; ++i) {
        core::salvaInt16(f.data() + mesi[i], 0);
        core::salvaInt16(f.data() + anni[i], 0);
    }
    return f;
}

class FondoSolidarieta : public ::testing::Test {
  protected:
    FondoSolidarieta() {
        for (const char* c : {"/usr/pag/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        fnCambiaCartellaAzienda(AZIENDA, "pag");
        for (const char* a : {"buste", "abuste", "dip", "busdimd"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"fonsol", "fosoltip", "ditte", "inps"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        aggiungiFondo(fondo(10, "12", {{1, 2020, "0.50", "0.20"}}));
        aggiungiFondo(fondo(20, "13", {{1, 2020, "0.80", "0.30"}}));
    }

    void aggiungiFondo(const std::string& f) {
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fonsol", f), 0);
    }

    static std::string busta(char genere) {
        std::string b(2048, ' ');
        b[0] = 'B';
        core::salvaInt16(b.data() + 1, 2024);
        core::salvaInt16(b.data() + 3, 7);
        core::salvaInt16(b.data() + 5, 3);
        b[7] = genere;
        core::salvaInt16(b.data() + 8, 0);
        return b;
    }

    static void altriDati(const std::string& b, int codiceFondo) {
        std::string d(2048, '\0');
        core::salvaInt16(d.data() + 215, static_cast<int16_t>(codiceFondo));
        ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiBustaW32(b.data(), d.data(),
                                                              labor::files::MODO_SCRIVI, 0),
                  0);
    }

    kal::testing::RadiceTemporanea radice;
};

TEST_F(FondoSolidarieta, IlFondoDellaBustaPrevaleSuQuelloDellAzienda) {
    struct Caso {
        char genere;
        int codiceBusta;  // fund named by the other data; 0 none
        int campoFondo;
        int esito, codice;
    };
    const Caso casi[] = {
        {'B', 20, 10, 1, 20}, {'A', 20, 10, 1, 20}, {'B', 0, 10, 1, 10},
        {'C', 20, 10, 1, 10}, {'B', 30, 10, 0, -1}, {'C', 0, 0, 0, -1},
    };
    for (const Caso& c : casi) {
        const std::string b = busta(c.genere);
        altriDati(b, c.codiceBusta);
        std::string letto(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, 'x');
        EXPECT_EQ(fnLeggiFondoSolidarieta(AZIENDA, c.campoFondo, 1, letto.data(), b.data()),
                  c.esito)
            << c.genere << c.codiceBusta;
        if (c.codice > 0)
            EXPECT_EQ(core::caricaInt16(letto.data() + 1), c.codice) << c.genere << c.codiceBusta;
        else
            EXPECT_EQ(letto, std::string(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, 'x'));
    }
}

TEST_F(FondoSolidarieta, AliquoteDelPassoInVigore) {
    const std::string f = fondo(
        40, "12", {{1, 2020, "0.50", "0.20"}, {7, 2022, "0.60", "0.25"}, {0, 2023, "9", "9"}});
    struct Caso {
        int mese, anno;
        const char *aliquota, *aliquotaDip;
    };
    const Caso casi[] = {{12, 2019, "0.00", "0.00"},
                         {1, 2020, "0.50", "0.20"},
                         {6, 2022, "0.50", "0.20"},
                         {7, 2022, "0.60", "0.25"},
                         {5, 2024, "0.60", "0.25"}};
    for (const Caso& c : casi) {
        char a1[7], a2[7];
        EXPECT_EQ(
            fnAliquotaFondoPeriodo(AZIENDA, c.mese, c.anno, f.data(), ' ', nullptr, a1, a2, 0), 40);
        EXPECT_EQ(decimaleTesto(a1), c.aliquota) << c.mese << "/" << c.anno;
        EXPECT_EQ(decimaleTesto(a2), c.aliquotaDip) << c.mese << "/" << c.anno;
    }
}

class FondoPerForzaAziendale : public FondoSolidarieta {
  protected:
    FondoPerForzaAziendale() {
        // Type "11": up to 5 workers fund 51, from 5.01 to 15 fund 52, from 15.01 fund 53.
        std::string t(LUNGHEZZA_RECORD_TIPO_FONDO, ' ');
        t[0] = 'A';
        t.replace(1, 2, "11");
        t.replace(105, 7, dec7("0"));
        t.replace(112, 7, dec7("5"));
        core::salvaInt16(t.data() + 119, 51);
        t.replace(121, 7, dec7("5.01"));
        t.replace(128, 7, dec7("15"));
        core::salvaInt16(t.data() + 135, 52);
        t.replace(137, 7, dec7("15.01"));
        core::salvaInt16(t.data() + 144, 53);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fosoltip", t), 0);
        aggiungiFondo(fondo(51, "11", {{1, 2020, "0.45", "0.15"}}));
        aggiungiFondo(fondo(52, "11", {{1, 2020, "0.65", "0.22"}}));
        aggiungiFondo(fondo(53, "11", {{1, 2020, "1.10", "0.37"}}));
    }

    void ditta(char riduzione) {
        std::string d(2048, ' ');
        d[0] = 'A';
        core::salvaInt16(d.data() + 1, AZIENDA);
        d[276] = riduzione;
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/ditte", d), 0);
    }

    std::string fis = fondo(50, "11", {{1, 2020, "0.30", "0.10"}}, 'S');
};

TEST_F(FondoPerForzaAziendale, LaFasciaSceglieIlFondo) {
    struct Caso {
        const char* forza;
        int codice;
        const char* aliquota;
    };
    const Caso casi[] = {{"3", 51, "0.45"},
                         {"5", 51, "0.45"},
                         {"5.01", 52, "0.65"},
                         {"15", 52, "0.65"},
                         {"60", 53, "1.10"}};
    for (const Caso& c : casi) {
        char a1[7];
        const std::string forza = dec7(c.forza);
        EXPECT_EQ(
            fnAliquotaFondoPeriodo(AZIENDA, 3, 2024, fis.data(), 'S', forza.data(), a1, nullptr, 0),
            c.codice)
            << c.forza;
        EXPECT_EQ(decimaleTesto(a1), c.aliquota) << c.forza;
    }
    // Without the workforce mode the fund's own rates.
    char a1[7];
    const std::string forza = dec7("60");
    EXPECT_EQ(
        fnAliquotaFondoPeriodo(AZIENDA, 3, 2024, fis.data(), 'N', forza.data(), a1, nullptr, 0),
        50);
    EXPECT_EQ(decimaleTesto(a1), "0.30");
}

TEST_F(FondoPerForzaAziendale, FisOltreCinquantaAnticipaLeAliquote2023) {
    ditta('S');
    const std::string forza = dec7("60");
    struct Caso {
        int mese, alternativo;
        const char *aliquota, *aliquotaDip;
    };
    // 1.10 - 0.56 = 0.54; the employee's share a third of it.
    const Caso casi[] = {{9, 0, "0.54", "0.18"},
                         {3, 0, "1.10", "0.37"},
                         {3, 1, "0.54", "0.18"},
                         {9, 1, "1.10", "0.37"}};
    for (const Caso& c : casi) {
        char a1[7], a2[7];
        fnAliquotaFondoPeriodo(AZIENDA, c.mese, 2022, fis.data(), 'S', forza.data(), a1, a2,
                               c.alternativo);
        EXPECT_EQ(decimaleTesto(a1), c.aliquota) << c.mese << " " << c.alternativo;
        EXPECT_EQ(decimaleTesto(a2), c.aliquotaDip) << c.mese << " " << c.alternativo;
    }
}

TEST_F(FondoPerForzaAziendale, SenzaRichiestaDellAziendaNessunAnticipo) {
    ditta('N');
    const std::string forza = dec7("60");
    char a1[7];
    fnAliquotaFondoPeriodo(AZIENDA, 9, 2022, fis.data(), 'S', forza.data(), a1, nullptr, 0);
    EXPECT_EQ(decimaleTesto(a1), "1.10");
}

TEST_F(FondoSolidarieta, PeriodoDallaBustaPerGenere) {
    const std::string f = fondo(40, "12", {{1, 2020, "0.50", "0.20"}, {3, 2024, "0.60", "0.25"}});
    std::string b = busta('C');
    core::salvaInt16(b.data() + 1, 2030);  // year and month of the key are not the period
    core::salvaInt32(b.data() + 121, core::numeroGiorno(2024, 3, 15));
    char a1[7];
    fnElaboraPosizioniINPSAziendaV(AZIENDA, b.data(), f.data(), 'I', nullptr, a1, nullptr);
    EXPECT_EQ(decimaleTesto(a1), "0.60");
    core::salvaInt32(b.data() + 121, core::numeroGiorno(2024, 2, 29));
    fnElaboraPosizioniINPSAziendaV(AZIENDA, b.data(), f.data(), 'I', nullptr, a1, nullptr);
    EXPECT_EQ(decimaleTesto(a1), "0.50");
}

class ForzaMedia : public FondoSolidarieta {
  protected:
    void presenza(int posizione, int anno, int mese, int dipendente, char genere,
                  const char* valore = "0") {
        std::string r(128, ' ');
        r[0] = 'A';
        core::salvaInt16(r.data() + 1, static_cast<int16_t>(posizione));
        core::salvaInt16(r.data() + 3, static_cast<int16_t>(anno));
        core::salvaInt16(r.data() + 5, static_cast<int16_t>(mese));
        core::salvaInt16(r.data() + 7, static_cast<int16_t>(dipendente));
        r[9] = genere;
        r.replace(10, 7, dec7(valore));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/busdimd", r), 0);
    }

    void posizione(int numero, int gruppo) {
        std::string r(512, ' ');
        r[0] = 'A';
        core::salvaInt16(r.data() + 1, AZIENDA);
        core::salvaInt16(r.data() + 3, static_cast<int16_t>(numero));
        core::salvaInt16(r.data() + 505, static_cast<int16_t>(gruppo));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", r), 0);
    }

    std::string media(int pos, int anno, int mese, std::string* righe = nullptr) {
        char m[7];
        std::string r(LUNGHEZZA_RIGHE_FORZA_MEDIA, '\0');
        fnElaboraPosizioniINPSAzienda(AZIENDA, pos, anno, mese, r.data(), m);
        if (righe != nullptr) *righe = r;
        return decimaleTesto(m);
    }
};

TEST_F(ForzaMedia, SeiMesiPrecedenti) {
    std::string righe;
    media(1, 2024, 8, &righe);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(core::caricaInt16(righe.data() + 34 * i), 2 + i);
        EXPECT_EQ(core::caricaInt16(righe.data() + 34 * i + 2), 2024);
    }
    media(1, 2024, 3, &righe);
    EXPECT_EQ(core::caricaInt16(righe.data()), 9);
    EXPECT_EQ(core::caricaInt16(righe.data() + 2), 2023);
    EXPECT_EQ(core::caricaInt16(righe.data() + 34 * 5), 2);
    EXPECT_EQ(core::caricaInt16(righe.data() + 34 * 5 + 2), 2024);
}

TEST_F(ForzaMedia, TempoParzialeEAltriLavoratori) {
    posizione(1, 0);
    // July: one part-time worker at 50% alone counts 1. June: two full-time, two part-time
    // at 50% (0.9999 -> 1.00) and an other worker of 0.40: 3.40, whole workers 3.
    presenza(1, 2024, 7, 1, 'P', "50");
    presenza(1, 2024, 6, 1, 'F');
    presenza(1, 2024, 6, 2, 'F');
    presenza(1, 2024, 6, 3, 'P', "50");
    presenza(1, 2024, 6, 4, 'P', "50");
    presenza(1, 2024, 6, 5, 'I', "0.40");
    std::string righe;
    EXPECT_EQ(media(1, 2024, 8, &righe), "2.00");
    EXPECT_EQ(decimaleTesto(righe.data() + 34 * 5 + 20), "1.00");
    EXPECT_EQ(decimaleTesto(righe.data() + 34 * 4 + 20), "3.00");
    EXPECT_EQ(core::caricaInt16(righe.data() + 211), 2);
}

TEST_F(ForzaMedia, PosizioniDelGruppoEDipendentiEsclusi) {
    posizione(1, 5);
    posizione(2, 5);
    posizione(3, 0);
    presenza(0, 2024, 7, 1, 'F');
    presenza(1, 2024, 7, 2, 'F');
    presenza(2, 2024, 7, 3, 'F');
    presenza(3, 2024, 7, 4, 'F');
    presenza(2, 2024, 7, 9, 'F');
    std::string escluso(2048, ' ');
    escluso[194] = '7';
    escluso.replace(1550, 4, "Z000");
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiExW32(
                  "/usr/pag/0001/dip", escluso.data(), 2024, 9, labor::files::MODO_SCRIVI, 0),
              0);
    // Group 5: positions 0, 1 and 2 without the excluded employee 9; no group: 0 and 3.
    EXPECT_EQ(media(1, 2024, 8), "3.00");
    EXPECT_EQ(media(3, 2024, 8), "2.00");
}

TEST_F(ForzaMedia, SenzaLavoratoriLaForzaDellAzienda) {
    std::string d(2048, ' ');
    d[0] = 'A';
    core::salvaInt16(d.data() + 1, AZIENDA);
    d.replace(2014, 7, dec7("12.50"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/ditte", d), 0);
    EXPECT_EQ(media(1, 2024, 8), "12.50");
}

TEST(FasciaForzaFondo, LimitiDelleFasce) {
    std::string t(LUNGHEZZA_RECORD_TIPO_FONDO, '\0');
    t.replace(105, 7, dec7("0"));
    t.replace(112, 7, dec7("5"));
    t.replace(121, 7, dec7("5.01"));
    t.replace(128, 7, dec7("15"));
    struct Caso {
        const char* forza;
        int fascia;
    };
    for (const Caso& c :
         {Caso{"0", 0}, Caso{"5", 0}, Caso{"5.005", -1}, Caso{"15", 1}, Caso{"16", -1}}) {
        EXPECT_EQ(fnFasciaForzaFondo(t.data(), dec7(c.forza).data()), c.fascia) << c.forza;
    }
    t.replace(137, 7, dec7("15.01"));
    EXPECT_EQ(fnFasciaForzaFondo(t.data(), dec7("100").data()), 2);
}

}  // namespace
}  // namespace kal::filing
