// The INPS position of the payslip in work, read once for the steps of its computation.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/posting/ricerca_record_mese.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;

std::string codiceDi(const char* posizione) {
    return std::string(pds::posto(posizione, pds::inps::IN_CODICE), 10);
}

class PosizioneBustaInLavoro : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(1, "1111111111"));
        kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(2, "2222222222"));
    }

    static std::string letta(const std::string& b, int* esito) {
        char r[LUNGHEZZA_POSIZIONE_INPS];
        std::memset(r, '#', sizeof r);
        *esito = fnLeggiPosizioneINPS_BustaInLavoro(AZIENDA, b.data(), r);
        return {r, sizeof r};
    }
};

// Every read inside the payslip's memory gives what the tables give for the payslip's bytes of
// the moment: another position number, another record or a missing position are read afresh.
TEST_F(PosizioneBustaInLavoro, ComeLaLetturaDelleTabelle) {
    std::string b = busta(2024, 1, 3, 'B', 0, 1).dati();
    MemoriaPosizioneBusta memoria(b.data());
    int esito = 0;
    const std::string prima = letta(b, &esito);
    EXPECT_EQ(esito, 1);
    EXPECT_EQ(codiceDi(prima.data()), "1111111111");
    EXPECT_EQ(letta(b, &esito), prima);
    EXPECT_EQ(esito, 1);
    for (int numero : {2, 7, 1}) {
        SCOPED_TRACE(numero);
        pds::setIntero(b.data(), pds::buste::BU_POSIZIONE_INPS, numero);
        char attesa[LUNGHEZZA_POSIZIONE_INPS];
        std::memset(attesa, '#', sizeof attesa);
        const int atteso = fnLeggiPosizioneINPS_Busta(AZIENDA, b.data(), attesa);
        for (int volta = 0; volta < 2; ++volta) {
            EXPECT_EQ(letta(b, &esito), std::string(attesa, sizeof attesa));
            EXPECT_EQ(esito, atteso);
        }
    }
    // A copy of the payslip is not the payslip in work: a centralised position added since is
    // found for it.
    kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(3, "3333333333", true));
    const std::string copia = b;
    EXPECT_EQ(codiceDi(letta(copia, &esito).data()), "3333333333");
}

}  // namespace
}  // namespace kal::filing
