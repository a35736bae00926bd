// The cycles of the hiring exemptions: when the arrears of kinds 29 and 30 and of kinds 31 and 32
// of 2021 start a new cycle of totals in the autumn of 2021.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/exemptions/anniversari_esonero.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

class CicloEsonero : public ::testing::Test {
  protected:
    CicloEsonero() {
        radice.cartellaDati("/usr/lav/0001");
        prova::creaDaModello("tele_rv");
        pds::setTesto(supplementari.data(), pds::dipa::DA_CODICE_ESONERO, "GI36");
    }
    // A "KC" item of the worker declared in (anno, mese) for the reference month given (of the
    // declaration year unless another is given).
    void voce(int anno, int mese, const char* lavoratore, const char* codice, int meseRif,
              int annoRif = 0) {
        std::string r =
            prova::recordTele("tele_rv", "KC", anno, mese, POSIZIONE, lavoratore, 1, 1, ++numero);
        namespace vv = pds::tele_rv_voce;
        pds::setTesto(r.data(), vv::RVV_CODICE, codice);
        pds::setIntero(r.data(), vv::RVV_MESE_RIFERIMENTO, meseRif);
        pds::setIntero(r.data(), vv::RVV_ANNO_RIFERIMENTO, annoRif != 0 ? annoRif : anno);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_rv", r), 0);
    }
    int assente(int anno, int mese, int tipo) const {
        const std::string p = prova::parametri(anno, mese);
        return fnArretratiTipo40_41NonDichiarati(p.data(), LAVORATORE, supplementari.data(), tipo);
    }
    std::string supplementari = std::string(2048, '\0');
    int numero = 0;
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
};

// Outside October and November 2021, or for another kind, the cycle never restarts here; October
// always starts it; November starts it unless October already claimed an earlier month.
TEST_F(CicloEsonero, ArretratiDi31e32NonAncoraDichiarati) {
    voce(2021, 10, "ALTROLAVORATORE1", "GI36", 3);  // another worker
    voce(2021, 10, LAVORATORE, "GI48", 4);          // another code
    voce(2021, 10, LAVORATORE, "GI36", 10);         // the October month itself
    struct Caso {
        int anno, mese, tipo, atteso;
    } casi[] = {
        {2021, 9, 31, 0},  {2021, 12, 31, 0}, {2022, 11, 32, 0}, {2021, 10, 40, 0},
        {2021, 10, 31, 1}, {2021, 11, 31, 1}, {2021, 11, 32, 1},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(assente(c.anno, c.mese, c.tipo), c.atteso)
            << c.tipo << " " << c.mese << "/" << c.anno;

    voce(2021, 10, LAVORATORE, "GI36", 2);  // October claimed February
    EXPECT_EQ(assente(2021, 11, 31), 0);
    EXPECT_EQ(assente(2021, 10, 31), 1);
}

// Kinds 29 and 30: the cycle starts while no declaration since November 2021 claimed a month of
// 2021; outside November 2021 to January 2022, or for another kind, never from this test.
TEST_F(CicloEsonero, ArretratiDi29e30NonAncoraDichiarati) {
    auto assenteDa2021 = [&](int anno, int mese, int tipo) {
        const std::string p = prova::parametri(anno, mese);
        return fnArretratiTipo38_39NonDichiarati(p.data(), LAVORATORE, supplementari.data(), tipo);
    };
    pds::setTesto(supplementari.data(), pds::dipa::DA_CODICE_ESONERO, "INDO");
    voce(2021, 11, LAVORATORE, "INDO", 12);  // November itself names no month up to November
    voce(2021, 12, LAVORATORE, "INDO", 6);   // December is not looked at
    struct Caso {
        int anno, mese, tipo, atteso;
    } casi[] = {
        {2021, 11, 29, 1}, {2021, 12, 30, 1}, {2022, 1, 29, 1},
        {2021, 10, 29, 0}, {2022, 2, 29, 0},  {2023, 1, 38, 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(assenteDa2021(c.anno, c.mese, c.tipo), c.atteso)
            << c.tipo << " " << c.mese << "/" << c.anno;

    voce(2022, 1, LAVORATORE, "INDO", 3, 2021);  // January 2022 claims March 2021
    EXPECT_EQ(assenteDa2021(2022, 1, 29), 0);
    EXPECT_EQ(assenteDa2021(2021, 12, 29), 1);
    voce(2021, 11, LAVORATORE, "INDO", 5);  // November 2021 claims May
    EXPECT_EQ(assenteDa2021(2021, 12, 29), 0);
}

TEST(CicloEsoneroSenzaArchivio, AperturaFallitaNonRiparte) {
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    radice.cartellaDati("/usr/lav/0001");
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0001/tele_rv");
    std::string supplementari(2048, '\0');
    pds::setTesto(supplementari.data(), pds::dipa::DA_CODICE_ESONERO, "GI36");
    const std::string p = prova::parametri(2021, 11);
    EXPECT_EQ(fnArretratiTipo40_41NonDichiarati(p.data(), LAVORATORE, supplementari.data(), 31), 0);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::filing
