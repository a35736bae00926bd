// The COVID-suspension items of a position: the marked "QV" items of the suspended months posted
// again in the declaration and added to its reconciliation, and the handler of a suspension row.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/voci_sospensione_covid.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace da = pds::tele_da;
using core::Dec;

constexpr const char* TELE_DA = "/usr/lav/0001/tele_da";
constexpr const char* TELE_RIL = "/usr/lav/0001/tele_ril";
constexpr const char* POSIZIONE = "1234567890";
constexpr int CREDITO_CODICI = 493, CREDITO_IMPORTI = 653;

// Declaration May 2021 of position 1234567890; code M050 of section 9.
class VociSospensioneCovid : public ::testing::Test {
  protected:
    testing::RadiceTemporanea radice{false};
    std::string par = prova::parametri(2021, 5);
    std::string azienda = std::string(2048, '\0');
    std::string denuncia = prova::recordTele("mtele", "DC", 2021, 5, POSIZIONE, "", 0);
    std::string atele = std::string(2048, ' ');

    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        testing::creaArchivio("tele_da", TELE_DA);
        testing::creaArchivio("tele_ril", TELE_RIL);
        testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        std::string c(512, ' ');
        c.replace(0, 4, "M050");
        c.replace(131, 4, "XXXX");
        c[129] = 'C';
        core::salvaInt16(c.data() + 191, 9);
        testing::aggiungiRecord("/usr/pag/base/codm10", c);
        core::salvaInt16(azienda.data() + 1, prova::AZIENDA);
        atele.replace(7, 10, POSIZIONE);
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
    }

    static void voceQV(int mese, int progressivo, const char* importo, char marca = 'X',
                       const char* posizione = POSIZIONE) {
        std::string r = prova::recordTele("tele_da", "QV", 2021, mese, posizione, "", progressivo);
        r.replace(static_cast<std::size_t>(da::DA_CODICE_QV.offset), 4, "M050");
        r.replace(static_cast<std::size_t>(da::DA_IMPORTO_QV.offset), 7, prova::dec7(importo));
        r[da::DA_QV_246.offset] = marca;
        testing::aggiungiRecord(TELE_DA, r);
    }

    // The declaration's posted M050 amount (tele_da records other than "QV").
    static Dec postato() {
        Dec t;
        for (const std::string& r : prova::tutti(TELE_DA))
            if (r.compare(0, 2, "QV") != 0 && r.compare(75, 4, "M050") == 0)
                t += Dec::carica(r.data() + 92, 7);
        return t;
    }
    // The reconciliation's M050 amount of May.
    static Dec riconciliato() {
        Dec t;
        for (const std::string& r : prova::tutti(TELE_RIL))
            for (int i = 0; i < 40; ++i)
                if (core::caricaInt16(r.data() + 3) == 5 &&
                    r.compare(CREDITO_CODICI + 4 * i, 4, "M050") == 0)
                    t += Dec::carica(r.data() + CREDITO_IMPORTI + 7 * i, 7);
        return t;
    }
};

TEST_F(VociSospensioneCovid, VociMarcateDeiMesiSospesiFinoAlMesePrecedente) {
    voceQV(2, 1, "10");
    voceQV(3, 1, "20");
    voceQV(3, 2, "500", ' ');                // not marked
    voceQV(3, 3, "0");                       // no amount
    voceQV(3, 4, "700", 'X', "9999999999");  // another position
    voceQV(4, 1, "30");
    voceQV(5, 1, "1000");  // the declaration month itself
    sbVociSospensioneCovid(par.data(), azienda.data(), denuncia.data(), atele.data(), 5, 2021, 2,
                           2021, 12, 2021);
    EXPECT_EQ(postato(), *Dec::daTesto("60"));
    EXPECT_EQ(riconciliato(), *Dec::daTesto("60"));
}

TEST_F(VociSospensioneCovid, RigaDellaDenunciaSoltanto) {
    voceQV(3, 1, "20");
    // Row: active, from 3/2021 to 3/2021, declared in 4/2021 (index 0) and 5/2021 (index 1).
    std::string riga(256, '\0');
    riga[14] = 'S';
    core::salvaInt16(riga.data() + 5, 2021);
    core::salvaInt16(riga.data() + 7, 3);
    core::salvaInt16(riga.data() + 9, 2021);
    core::salvaInt16(riga.data() + 11, 3);
    core::salvaInt16(riga.data() + 128, 4);
    core::salvaInt16(riga.data() + 141, 2021);
    core::salvaInt16(riga.data() + 130, 5);
    core::salvaInt16(riga.data() + 143, 2021);
    core::salvaInt16(par.data() + PAR_LAVORO_3, 7);
    ContestoSospensioneCovid contesto{denuncia.data(), par.data(), azienda.data(), atele.data(), 2};
    EXPECT_EQ(fnGestisciSospensioneCovid(riga.data(), 0, &contesto), 3);
    EXPECT_EQ(fnGestisciSospensioneCovid(riga.data(), -1, &contesto), 3);
    EXPECT_TRUE(postato().zero());
    riga[14] = 'N';
    EXPECT_EQ(fnGestisciSospensioneCovid(riga.data(), 1, &contesto), 3);
    EXPECT_TRUE(postato().zero());
    riga[14] = 'S';
    EXPECT_EQ(fnGestisciSospensioneCovid(riga.data(), 1, &contesto), 3);
    EXPECT_EQ(postato(), *Dec::daTesto("20"));
    EXPECT_EQ(riconciliato(), *Dec::daTesto("20"));
    EXPECT_EQ(core::caricaInt16(par.data() + PAR_LAVORO_3), 7);
}

}  // namespace
}  // namespace kal::filing
