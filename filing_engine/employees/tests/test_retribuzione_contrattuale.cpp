// The contract pay of the month against the pay record's theoretical pay: monthly amount on a
// whole month, the hourly amount over the level's hours on part of a month, the hourly contract
// times the month's hours, and only ever raising the pay.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/employees/retribuzione_contrattuale.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using prova_anagrafica::giorno;

void decimale(std::string& record, int offset, const char* valore) {
    Dec::daTesto(valore)->salva(record.data() + offset, 7);
}

class RetribuzioneContrattuale : public prova_anagrafica::FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        kal::testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        kal::testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        dipendente_.assign(2048, ' ');
        dipendente_.replace(256, 2, "ED");
        busta_ = prova_anagrafica::FixturePaghe::busta(2024, 7, 3, 'A').dati();
        busta_.replace(164, 2, "L1");
        busta_[2032] = 'B';
        mese(1, 31);
        nuovo_.assign(2048, '\0');
        decimale(nuovo_, 78, "80");
        decimale(nuovo_, 279, "10");
        decimale(nuovo_, 517, "100");
        teleR_.assign(2048, '\0');
        decimale(teleR_, 800, "1000");
    }
    void mese(int dal, int al) {
        core::salvaInt32(busta_.data() + 1969, giorno(2024, 3, dal));
        core::salvaInt32(busta_.data() + 1973, giorno(2024, 3, al));
    }
    void contratto(const char* mensile, const char* orario, const char* paga, char flag) {
        std::string c(2048, ' ');
        c[0] = '4';
        c.replace(1, 2, "ED");
        c[3] = 'M';
        decimale(c, 44, mensile);
        decimale(c, 51, orario);
        decimale(c, 58, paga);
        c[72] = flag;
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);
    }
    void livello() {
        std::string l(2048, ' ');
        l[0] = '1';
        l.replace(1, 2, "L1");
        l[3] = 'B';
        decimale(l, 72, "160");
        decimale(l, 100, "5");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabco", l), 0);
    }
    std::string teorica() {
        sbRetribuzioneContrattuale(dipendente_.data(), busta_.data(), nuovo_.data(), teleR_.data());
        return Dec::carica(teleR_.data() + 800, 7).testo(2);
    }

    std::string dipendente_, busta_, nuovo_, teleR_;
};

TEST_F(RetribuzioneContrattuale, ImportoMensileSuMeseInteroSoloSePiuAlto) {
    contratto("1500", "12", "0", ' ');
    EXPECT_EQ(teorica(), "1500.00");
    decimale(teleR_, 800, "2000");
    EXPECT_EQ(teorica(), "2000.00");
}

TEST_F(RetribuzioneContrattuale, ParteDelMeseDalleOreDelLivello) {
    contratto("1500", "2400", "0", ' ');
    livello();
    mese(10, 31);
    // 2,400 x 80 / 160.
    EXPECT_EQ(teorica(), "1200.00");
}

TEST_F(RetribuzioneContrattuale, ContrattoOrario) {
    struct Caso {
        const char* nome;
        bool conLivello;
        char flag530;
        const char* atteso;
    } const casi[] = {
        {"hourly pay of the table times the adjustment hours", false, 'S', "1100.00"},
        {"hourly pay from the level", true, 'S', "2400.00"},
        {"no hours of the month", false, ' ', "1000.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        contratto("0", "12", "11", 'S');
        if (c.conLivello) livello();
        dipendente_[530] = c.flag530;
        // With the level: 10 x 12 / 5 = 24 an hour.
        EXPECT_EQ(teorica(), c.atteso);
    }
}

TEST_F(RetribuzioneContrattuale, PagaOrariaConIlFlagDelDipendenteESoloBusteBase) {
    contratto("0", "0", "15", ' ');
    dipendente_[530] = 'S';
    busta_[7] = 'B';
    EXPECT_EQ(teorica(), "1000.00");
    busta_[7] = 'A';
    EXPECT_EQ(teorica(), "1500.00");
}

}  // namespace
}  // namespace kal::filing
