// The total of the company's "QV" items of a declaration's period and position.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/totale_voci_qv.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace da = pds::tele_da;
using core::Dec;

constexpr const char* TELE_DA = "/usr/lav/0001/tele_da";
constexpr const char* POSIZIONE = "1234567890";

class TotaleVociQV : public ::testing::Test {
  protected:
    testing::RadiceTemporanea radice{false};
    std::string azienda = std::string(2048, '\0');
    std::string denuncia = prova::recordTele("mtele", "DC", 2021, 5, POSIZIONE, "", 0);

    void SetUp() override {
        radice.cartellaDati("/usr/lav/0001");
        testing::creaArchivio("tele_da", TELE_DA);
        pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, prova::AZIENDA);
    }

    static void voce(int progressivo, const char* importo, char marca = ' ', int mese = 5,
                     const char* posizione = POSIZIONE, const char* tipo = "QV") {
        std::string r = prova::recordTele("tele_da", tipo, 2021, mese, posizione, "", progressivo);
        pds::setTesto(r, da::DA_CODICE_QV, "M050");
        std::memcpy(pds::posto(r, da::DA_IMPORTO_QV), prova::dec7(importo).data(),
                    da::DA_IMPORTO_QV.lunghezza);
        pds::setLettera(r, da::DA_QV_246, marca);
        testing::aggiungiRecord(TELE_DA, r);
    }

    Dec totale(int tralascia) {
        char t[7];
        prova::dec7("999").copy(t, 7);
        EXPECT_EQ(fnTotaleVociQV(nullptr, azienda.data(), denuncia.data(), t, tralascia), 0);
        return Dec::carica(t, 7);
    }
};

TEST_F(TotaleVociQV, SoloPeriodoEPosizioneDellaDenuncia) {
    voce(1, "100");
    voce(2, "40.50", 'X');
    voce(3, "7", ' ', 4);                   // another month
    voce(4, "8", ' ', 5, "9999999999");     // another position
    voce(5, "9", ' ', 5, POSIZIONE, "AC");  // another kind
    EXPECT_EQ(totale(0), *Dec::daTesto("140.50"));
    EXPECT_EQ(totale(1), *Dec::daTesto("100"));
}

TEST_F(TotaleVociQV, ArchivioMancanteSegnalato) {
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/tele_da");
    pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, 2);
    char t[7];
    EXPECT_EQ(fnTotaleVociQV(nullptr, azienda.data(), denuncia.data(), t, 0), -1);
}

}  // namespace
}  // namespace kal::filing
