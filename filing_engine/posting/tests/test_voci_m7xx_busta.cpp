// The renewal item "M7XX" of a payslip: where count, base, amount and days or hours come from for
// base and other payslips, the rate with its reductions, the employee code it is filed under, and
// the walk over the payslips of the declaration month.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/posting/tests/test_voci_m7xx_supporto.hpp"
#include "filing_engine/posting/voci_m7xx_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {
namespace {

using namespace prova_m7xx;
using VociM7XXBusta = RinnoviM7XX;

TEST_F(VociM7XXBusta, AltreBusteDallaBustaStessa) {
    struct Caso {
        int conteggioBusta, conteggio;
        const char* importo;
        const char* ore;
        int esito;
        const char* attese;
    };
    const Caso casi[] = {
        {3, 0, "15.00", "0", 1, "$003 3 0 1000.00 15.00 G;"},
        {3, 0, "15.00", "8.00", 1, "$003 3 0 1000.00 15.00 H;"},
        {3, 5, "15.00", "0", 1, "$005 5 0 1000.00 15.00 G;"},
        {3, 0, "0", "0", 0, ""},
        {0, 0, "15.00", "0", 0, ""},
    };
    int numero = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(numero);
        const std::string lavoratore = "CASO" + std::to_string(numero);
        mtele = recordTele("mtele", "DC", 2019, 10, POSIZIONE, lavoratore);
        int postata = 0;
        EXPECT_EQ(posta(bustaAltra('C', c.conteggioBusta, "1000.00", c.importo, c.ore, numero++),
                        c.conteggio, nullptr, dipendente(), nullptr, &postata),
                  c.esito);
        EXPECT_EQ(postata, c.esito);
        EXPECT_EQ(voci(lavoratore), c.attese);
    }
}

TEST_F(VociM7XXBusta, LAliquotaConLeSueRiduzioni) {
    // Base 1,000.00, count 2, rate 0.50 %.
    struct Caso {
        const char* percentuale;
        const char* categoria;
        bool luglio2013;
        const char* importo;
    };
    const Caso casi[] = {
        {"0", "  ", false, "10.00"},
        {"10", "  ", false, "9.00"},
        {"10", "SP", false, "10.00"},  // the worker code "SP" keeps the whole rate
        {"10", "  ", true, "4.50"},
    };
    int numero = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(numero);
        const std::string lavoratore = "CASO" + std::to_string(numero++);
        kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        qualifica(c.percentuale);
        std::string supplementare(2048, '\0');
        pds::setTesto(supplementare.data(), pds::dipa::DA_RECUPERO_FONDO, c.luglio2013 ? "S" : " ");
        mtele = recordTele("mtele", "DC", 2019, 10, POSIZIONE, lavoratore);
        EXPECT_EQ(posta(bustaAltra('C', 0, "1000.00", "99.00"), 2, "0.50", dipendente(c.categoria),
                        supplementare.data()),
                  1);
        EXPECT_EQ(voci(lavoratore), std::string("$002 2 0 1000.00 ") + c.importo + " G;");
    }
}

TEST_F(VociM7XXBusta, BusteBaseDaiDatiCollegati) {
    EXPECT_EQ(posta(bustaBase('A', 2, "12.00")), 1);
    EXPECT_EQ(voci(), "$002 2 20 2000.00 12.00 G;");
}

TEST_F(VociM7XXBusta, BusteBaseDelloSpettacoloEPartTime) {
    pds::setTesto(mtele.data(), pds::mtele::MT_SPORTIVO_SPETTACOLO, "D");
    const std::string b = bustaBase('B', 2, "12.00", ' ', 'P');
    EXPECT_EQ(posta(b), 1);
    EXPECT_EQ(voci(), "$002 2 26 2000.00 12.00 H;");
}

TEST_F(VociM7XXBusta, SenzaDatiCollegatiNienteVoce) {
    std::string b = bustaAltra('A', 2, "1000.00", "12.00");
    EXPECT_EQ(posta(b), 0);
    EXPECT_EQ(voci(), "");
}

TEST_F(VociM7XXBusta, LaVoceVaAlCodiceDellAnagraficaDellAnno) {
    kal::testing::aggiungiRecord("/usr/pag/0001/dip", dipendente("  ", 9));
    EXPECT_EQ(posta(bustaAltra('C', 3, "1000.00", "15.00")), 1);
    const auto ril = tutti("/usr/lav/0001/tele_ril");
    ASSERT_EQ(ril.size(), 1u);
    EXPECT_EQ(pds::intero(ril[0].data(), pds::tele_ril::RIL_DIPENDENTE), 9);
    // The run's parameters keep the employee in work.
    EXPECT_EQ(pds::intero(par.data(), pds::parametri::PAR_DIPENDENTE), DIPENDENTE);
}

TEST_F(VociM7XXBusta, LeBusteDelMese) {
    auto archivia = [](const std::string& b) {
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    };
    const std::string base = bustaBase('A', 1, "1.00", 'N');
    archivia(base);
    archivia(bustaBase('B', 2, "2.00"));
    archivia(bustaAltra('C', 3, "1000.00", "3.00"));
    const std::string dip = dipendente();
    EXPECT_EQ(fnVociM7XXMese(par.data(), mtele.data(), dip.data(), nullptr, nullptr, 0), 1);
    EXPECT_EQ(voci(), "$003 3 0 1000.00 3.00 G;");
    EXPECT_EQ(fnVociM7XXMese(par.data(), mtele.data(), dip.data(), nullptr, nullptr, -1), 1);
    // The item of a count already posted merges into it.
    EXPECT_EQ(voci(),
              "$003 3 0 2000.00 6.00 G;$001 1 20 2000.00 1.00 G;"
              "$002 2 20 2000.00 2.00 G;");
    EXPECT_EQ(fnVociM7XXMese(par.data(), mtele.data(), dip.data(), nullptr, base.data(), 1), 1);
    EXPECT_EQ(voci(),
              "$003 3 0 2000.00 6.00 G;$001 1 40 4000.00 2.00 G;"
              "$002 2 20 2000.00 2.00 G;");
}

// The worker's master record of the year is looked up for every payslip, with or without a
// renewal to declare: an employee archive that cannot be opened (held whole by another program)
// is reported once for each payslip, and no item is posted.
TEST_F(VociM7XXBusta, AnagraficaNonApribileSegnalataPerOgniBusta) {
    const std::string principale = bustaBase('B', 0, "0");
    const std::string altra = bustaAltra('C', 0, "1000.00", "0", "0", 1);
    isam::ArchivioAperto tenuto("/usr/pag/0001/dip", 'u', 'x');
    ASSERT_TRUE(tenuto);
    for (int i = 0; i < 2; ++i)
        prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0001/dip");
    EXPECT_EQ(posta(principale), 0);
    EXPECT_EQ(posta(altra), 0);
    EXPECT_EQ(prompt.mostrati().size(), 2u);
    EXPECT_EQ(voci(), "");
}

}  // namespace
}  // namespace kal::filing
