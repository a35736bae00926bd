#include <cstring>
#include <string>

#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/posting/sezione_125.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using core::Dec;

// The tele_p record of a worker and the employee 7 hired on 3 February 2020.
class Sezione125 : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        kal::testing::aggiungiRecord("/usr/pag/0001/dip",
                                     testing::CostruttoreRecord("dip")
                                         .testo("DIP_TIPO", "A")
                                         .intero("DIP_NUMERO", 7)
                                         .intero("DIP_ANNO", 2024)
                                         .data("DIP_DATA_ASSUNZIONE", 2020, 2, 3)
                                         .dati());
    }
    int accumula(const char* codice, const char* importo, int anno = 0, int mese = 0) {
        VoceDM10 voce{};
        std::memcpy(voce.Codice, codice, 4);
        Dec::daTesto(importo)->salva(voce.Importo, 7);
        voce.Anno = 2024;
        voce.Dipendente = 7;
        voce.Valore1 = anno;
        voce.Valore2 = mese;
        return sbAccumulaVoceTeleP125(&voce, record.data());
    }
    std::string codice(int i) const {
        const CampoVoce125 c = codiceVoce125(i);
        return std::string(pds::testo(record.data(), c.campo, c.ripetizione));
    }
    int32_t data(int i) const {
        const CampoVoce125 d = dataVoce125(i);
        return pds::data(record.data(), d.campo, d.ripetizione);
    }
    Dec importo(int i) const {
        const CampoVoce125 v = importoVoce125(i);
        return pds::dec(record.data(), v.campo, v.ripetizione);
    }
    // As the blank layout leaves it: no codes, no dates, zero amounts.
    std::string record = std::string(2048, '\0');
};

TEST_F(Sezione125, StessoCodiceEDataInUnaVoce) {
    EXPECT_EQ(accumula("CF01", "100"), 1);
    EXPECT_EQ(accumula("CF01", "50.5"), 1);
    EXPECT_EQ(codice(0), "CF01");
    EXPECT_EQ(data(0), giorno(2020, 2, 3));
    EXPECT_EQ(importo(0), *Dec::daTesto("150.5"));
    EXPECT_TRUE(importo(1).zero());
}

TEST_F(Sezione125, CF03DatataAllUltimoGiornoDelMese) {
    EXPECT_EQ(accumula("CF03", "10", 2024, 2), 1);
    EXPECT_EQ(accumula("CF03", "20", 2024, 3), 1);
    EXPECT_EQ(accumula("CF03", "5", 2024, 2), 1);
    EXPECT_EQ(data(0), giorno(2024, 2, 29));
    EXPECT_EQ(importo(0), *Dec::daTesto("15"));
    EXPECT_EQ(data(1), giorno(2024, 3, 31));
    EXPECT_EQ(importo(1), *Dec::daTesto("20"));
}

TEST_F(Sezione125, NienteDaRegistrare) {
    const std::string prima = record;
    EXPECT_EQ(accumula("    ", "10"), 0);
    EXPECT_EQ(accumula("CF01", "0"), 0);
    EXPECT_EQ(record, prima);
}

TEST_F(Sezione125, CinqueVociOccupateLImportoNonERegistrato) {
    for (int mese = 1; mese <= NUMERO_VOCI_SEZIONE_125; ++mese)
        ASSERT_EQ(accumula("CF03", "1", 2024, mese), 1);
    const std::string pieno = record;
    EXPECT_EQ(accumula("CF03", "1", 2024, 6), -1);
    EXPECT_EQ(record, pieno);
    // An entry of the same code and date still takes it.
    EXPECT_EQ(accumula("CF03", "1", 2024, 5), 1);
    EXPECT_EQ(importo(4), *Dec::daTesto("2"));
}

}  // namespace
}  // namespace kal::filing
