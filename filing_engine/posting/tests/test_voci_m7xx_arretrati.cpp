// The October 2019 arrears of the renewal contribution: the payslips of a window within July
// 2018 to August 2019, the stored renewal entries of the employee, and the fixed-term contract
// details counted from the first renewal on or after 14 July 2018.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/posting/tests/test_voci_m7xx_supporto.hpp"
#include "filing_engine/posting/voci_m7xx_arretrati.hpp"
#include "platform/core/codifiche.hpp"

namespace kal::filing {
namespace {

using namespace prova_m7xx;
using VociM7XXArretrati = RinnoviM7XX;

int32_t giorno(int anno, int mese, int g) {
    return core::numeroGiorno(anno, mese, g);
}

// A payslip of kind C of the month, dated at 131, with base 1,000.00 and count 1.
void bustaDatata(int anno, int mese, int g, int numero = 0) {
    std::string b = RinnoviM7XX::bustaAltra('C', 1, "1000.00", "1.00", "0", numero);
    core::salvaInt16(b.data() + 1, static_cast<int16_t>(anno));
    core::salvaInt16(b.data() + 5, static_cast<int16_t>(mese));
    core::salvaInt32(b.data() + 131, giorno(anno, mese, g));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
}

// A fixed-term contract detail of 2019 of the employee.
void dettaglio(char tipo, int numero, int32_t inizio, int32_t fine, const char* aliquota) {
    std::string r(256, '\0');
    core::salvaInt16(r.data() + 0, DIPENDENTE);
    core::salvaInt16(r.data() + 2, 2019);
    r[4] = tipo;
    core::salvaInt16(r.data() + 5, static_cast<int16_t>(numero));
    core::salvaInt32(r.data() + 7, inizio);
    core::salvaInt32(r.data() + 11, fine);
    r.replace(17, 7, dec7(aliquota));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/diptpdet", r), 0);
}

TEST_F(VociM7XXArretrati, IlPeriodoSiLimitaADaLuglio2018AdAgosto2019) {
    bustaDatata(2018, 6, 15);
    bustaDatata(2018, 9, 15);
    bustaDatata(2019, 3, 10);
    bustaDatata(2019, 9, 10);
    const std::string dip = dipendente();
    const std::string aliquota = dec7("0.50");
    auto periodo = [&](int32_t prima, int32_t ultima) {
        return fnVociM7XXPeriodo(par.data(), mtele.data(), dip.data(), nullptr, prima, ultima, 2,
                                 aliquota.data(), nullptr);
    };
    EXPECT_EQ(periodo(giorno(2017, 1, 1), giorno(2018, 6, 30)), 0);
    EXPECT_EQ(voci(), "");
    // Base 1,000.00 x 0.50 % x 2 renewals on each payslip of the window.
    EXPECT_EQ(periodo(giorno(2018, 1, 1), giorno(2019, 12, 31)), 1);
    EXPECT_EQ(voci(), "$002 2 0 2000.00 20.00 G;");
}

TEST_F(VociM7XXArretrati, LaDataDelRapportoLegaIlPeriodoAUnaSolaAssunzione) {
    for (auto [mese, assunzione] : {std::pair{3, 10}, std::pair{4, 20}}) {
        std::string b = bustaAltra('C', 1, "1000.00", "1.00");
        core::salvaInt16(b.data() + 5, static_cast<int16_t>(mese));
        core::salvaInt16(b.data() + 1, 2019);
        core::salvaInt32(b.data() + 131, giorno(2019, mese, 28));
        core::salvaInt32(b.data() + 12, giorno(2019, 1, assunzione));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    }
    const std::string dip = dipendente();
    int data = 0;
    EXPECT_EQ(fnVociM7XXPeriodo(par.data(), mtele.data(), dip.data(), nullptr, giorno(2019, 1, 1),
                                giorno(2019, 8, 31), 3, nullptr, &data),
              1);
    EXPECT_EQ(data, giorno(2019, 1, 10));
    EXPECT_EQ(voci(), "$003 3 0 1000.00 1.00 G;");
}

TEST_F(VociM7XXArretrati, LeVociMemorizzateNeiDatiC) {
    std::string dipc(4096, '\0');
    auto voce = [&](int f, int conteggio, const char* imponibile, const char* aliquota, int giorni,
                    const char* ore) {
        core::salvaInt16(dipc.data() + 1141 + 2 * f, static_cast<int16_t>(conteggio));
        dipc.replace(1151 + 7 * f, 7, dec7(imponibile));
        dipc.replace(1186 + 7 * f, 7, dec7(aliquota));
        core::salvaInt16(dipc.data() + 1221 + 2 * f, static_cast<int16_t>(giorni));
        dipc.replace(1231 + 7 * f, 7, dec7(ore));
    };
    voce(0, 3, "1000.00", "0.50", 20, "0");  // 1,000.00 x (3 x 0.50) %
    voce(1, 2, "1000.00", "0", 20, "0");     // no rate: no amount
    voce(4, 1, "100.00", "1.00", 0, "8.00");
    using namespace labor::files;
    ASSERT_EQ(fnLAVAccessoDatiSupplementariDipcDipendentiExW32(
                  "/usr/pag/0001/dipc", dipc.data(), 2019, DIPENDENTE, MODO_SCRIVI_ESTESO, 0),
              0);
    const std::string dip = dipendente();
    EXPECT_EQ(fnVociM7XXArretrati(par.data(), mtele.data(), dip.data(), nullptr), 1);
    EXPECT_EQ(voci(), "$003 3 20 1000.00 15.00 G;$001 1 0 100.00 1.00 H;");
}

TEST_F(VociM7XXArretrati, DipendentiEDatiEsclusi) {
    std::string dipc(4096, '\0');
    core::salvaInt16(dipc.data() + 1141, 1);
    dipc.replace(1151, 7, dec7("100.00"));
    dipc.replace(1186, 7, dec7("1.00"));
    using namespace labor::files;
    ASSERT_EQ(fnLAVAccessoDatiSupplementariDipcDipendentiExW32(
                  "/usr/pag/0001/dipc", dipc.data(), 2019, DIPENDENTE, MODO_SCRIVI_ESTESO, 0),
              0);
    struct Caso {
        int offsetDipendente, offsetSupplementare;
        char valore;
    };
    const Caso casi[] = {{1982, -1, 'S'}, {194, -1, '6'}, {-1, 295, 'T'}, {-1, 793, '5'}};
    for (const Caso& c : casi) {
        std::string dip = dipendente();
        std::string supplementare(2048, ' ');
        if (c.offsetDipendente >= 0) dip[c.offsetDipendente] = c.valore;
        if (c.offsetSupplementare >= 0) supplementare[c.offsetSupplementare] = c.valore;
        EXPECT_EQ(fnVociM7XXArretrati(par.data(), mtele.data(), dip.data(), supplementare.data()),
                  0)
            << c.valore;
    }
    EXPECT_EQ(voci(), "");
    const std::string dip = dipendente();
    EXPECT_EQ(fnVociM7XXArretrati(par.data(), mtele.data(), dip.data(), nullptr), 1);
}

TEST_F(VociM7XXArretrati, IlConteggioParteDalPrimoRinnovoDal14Luglio2018) {
    struct Caso {
        int giornoRinnovo;
        const char* attese;
    };
    const Caso casi[] = {{1, ""}, {14, "$002 2 0 1000.00 10.00 G;"}};
    bustaDatata(2018, 9, 15);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.giornoRinnovo);
        kal::testing::creaArchivio("diptpdet", "/usr/pag/0001/diptpdet");
        dettaglio('R', 2, giorno(2018, 7, c.giornoRinnovo), giorno(2018, 12, 31), "0.50");
        const std::string dip = dipendente();
        EXPECT_EQ(fnVociM7XXArretrati(par.data(), mtele.data(), dip.data(), nullptr),
                  c.attese[0] ? 1 : 0);
        EXPECT_EQ(voci(), c.attese);
    }
}

TEST_F(VociM7XXArretrati, LaProrogaDaMetaMeseContaDalMeseSeguente) {
    dettaglio('R', 1, giorno(2018, 7, 14), giorno(2018, 12, 31), "0.50");
    dettaglio('P', 1, giorno(2019, 3, 15), giorno(2019, 6, 30), "0.50");
    bustaDatata(2019, 3, 20);
    bustaDatata(2019, 4, 10);
    const std::string dip = dipendente();
    EXPECT_EQ(fnVociM7XXArretrati(par.data(), mtele.data(), dip.data(), nullptr), 1);
    // Only the April payslip: 1,000.00 x 0.50 % x 1.
    EXPECT_EQ(voci(), "$001 1 0 1000.00 5.00 G;");
}

}  // namespace
}  // namespace kal::filing
