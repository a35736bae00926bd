// The contract pay of the month against the pay record's theoretical pay: monthly amount on a
// whole month, the hourly amount over the level's hours on part of a month, the hourly contract
// times the month's hours, and only ever raising the pay.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/employees/retribuzione_contrattuale.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::dec;
using prova_anagrafica::giorno;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace tco = pds::tabco;

// Each test sets up one month for one employee in four in-memory records and adds contract and,
// where needed, level rows to the table archive. The routine under test then rewrites the
// theoretical pay in place, and the tests read it back as text with two decimals. Every test
// starts from a pay of 1,000.00, so an expected 1000.00 means that nothing was raised. Since the
// pay record keeps the result, a second call in the same test starts from the pay the first one
// left.
class RetribuzioneContrattuale : public prova_anagrafica::FixturePaghe {
  protected:
    // Also called by hand inside the table-driven tests, so everything a case may change has to be
    // set again here. The employee's contract code "ED" matches the row of contratto(), and the
    // payslip's "L1" and "B" match the row of livello(). Neither row is added here: a test without
    // livello() runs with no level found.
    void SetUp() override {
        FixturePaghe::SetUp();
        kal::testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        kal::testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        dipendente_.assign(2048, ' ');
        pds::setTesto(dipendente_.data(), pds::dip::DIP_CODICE_CONTRATTO_SPETTACOLO, "ED");
        busta_ = prova_anagrafica::FixturePaghe::busta(2024, 7, 3, 'A').dati();
        pds::setTesto(busta_.data(), bu::BU_CONTRATTO, "L1");
        pds::setTesto(busta_.data(), bu::BU_LIVELLO, "B");
        mese(1, 31);
        nuovo_.assign(2048, '\0');
        pds::setDec(nuovo_.data(), ab::AB_NC_ORE, dec("80"));
        pds::setDec(nuovo_.data(), ab::AB_NC_PAGA_ORARIA, dec("10"));
        pds::setDec(nuovo_.data(), ab::AB_NC_ORE_MESE, dec("100"));
        teleR_.assign(2048, '\0');
        pds::setDec(teleR_.data(), pds::tele_r::TR_RETRIBUZIONE_TEORICA, dec("1000"));
    }
    // March has 31 days, so mese(1, 31) is a whole month and any later first day makes it a part
    // of one, which moves the calculation from the monthly to the hourly amount.
    void mese(int dal, int al) {
        pds::setData(busta_.data(), bu::BU_PERIODO_INIZIO, giorno(2024, 3, dal));
        pds::setData(busta_.data(), bu::BU_PERIODO_FINE, giorno(2024, 3, al));
    }
    // Adds the type 4 row of contract "ED". A failed ASSERT_EQ leaves only this helper, not the
    // calling test, which would then go on without the row.
    void contratto(const char* mensile, const char* orario, const char* paga, char flag) {
        std::string c(2048, ' ');
        pds::setTesto(c.data(), tco::TC_TIPO, "4");
        pds::setTesto(c.data(), tco::TC_CONTRATTO, "ED");
        pds::setTesto(c.data(), tco::TC_LIVELLO, "M");
        pds::setDec(c.data(), tco::TC_MINIMO_MENSILE, dec(mensile));
        pds::setDec(c.data(), tco::TC_IMPORTO_ORARIO, dec(orario));
        pds::setDec(c.data(), tco::TC_PAGA_ORARIA, dec(paga));
        pds::setTesto(c.data(), tco::TC_FLAG_ORARIO, std::string(1, flag));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);
    }
    // The two hour figures are divisors in different calculations: 160 for part of a month, 5 for
    // the hourly contract's pay.
    void livello() {
        std::string l(2048, ' ');
        pds::setTesto(l.data(), tco::TC_TIPO, "1");
        pds::setTesto(l.data(), tco::TC_CONTRATTO, "L1");
        pds::setTesto(l.data(), tco::TC_LIVELLO, "B");
        pds::setDec(l.data(), tco::TC_ORE_GIORNALIERE, dec("160"));
        pds::setDec(l.data(), tco::TC_ORE_SETTIMANALI, dec("5"));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabco", l), 0);
    }
    // Not a plain getter: each call runs the calculation again and may raise the pay in teleR_.
    std::string teorica() {
        sbRetribuzioneContrattuale(dipendente_.data(), busta_.data(), nuovo_.data(), teleR_.data());
        return kal::testing::importo(teleR_.data(), pds::tele_r::TR_RETRIBUZIONE_TEORICA);
    }

    std::string dipendente_, busta_, nuovo_, teleR_;
};

TEST_F(RetribuzioneContrattuale, ImportoMensileSuMeseInteroSoloSePiuAlto) {
    contratto("1500", "12", "0", ' ');
    EXPECT_EQ(teorica(), "1500.00");
    // Without this reset the second call would start from the 1,500.00 just written; 2,000.00 is
    // above the contract's 1,500.00 and has to survive.
    pds::setDec(teleR_.data(), pds::tele_r::TR_RETRIBUZIONE_TEORICA, dec("2000"));
    EXPECT_EQ(teorica(), "2000.00");
}

// The monthly 1,500.00 is still in the row, so a result of 1200.00 also shows that it is not used
// once the period starts on the 10th.
TEST_F(RetribuzioneContrattuale, ParteDelMeseDalleOreDelLivello) {
    contratto("1500", "2400", "0", ' ');
    livello();
    mese(10, 31);
    // 2,400 x 80 / 160.
    EXPECT_EQ(teorica(), "1200.00");
}

// The hourly pay is multiplied by the 100 hours of the month: 11 x 100 = 1,100.00 from the table,
// or 24 x 100 = 2,400.00 when the level is found. With the employee's flag blank there are no
// hours, and the pay stays at 1,000.00.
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
        // Brings the pay back to 1,000.00; otherwise the 2,400.00 of the second case would still
        // be there in the third.
        SetUp();
        contratto("0", "12", "11", 'S');
        if (c.conLivello) livello();
        pds::setTesto(dipendente_.data(), pds::dip::DIP_ORE_DICHIARATE, std::string(1, c.flag530));
        // With the level: 10 x 12 / 5 = 24 an hour.
        EXPECT_EQ(teorica(), c.atteso);
    }
}

// The contract's own hourly flag is blank here, so the employee's 'S' alone brings in the hourly
// pay: 15 x 100 = 1,500.00. Kind 'B' comes first because it must leave the pay unchanged; after
// the kind 'A' call the record would already hold 1,500.00.
TEST_F(RetribuzioneContrattuale, PagaOrariaConIlFlagDelDipendenteESoloBusteBase) {
    contratto("0", "0", "15", ' ');
    pds::setTesto(dipendente_.data(), pds::dip::DIP_ORE_DICHIARATE, "S");
    pds::setTesto(busta_.data(), bu::BU_GENERE, "B");
    EXPECT_EQ(teorica(), "1000.00");
    pds::setTesto(busta_.data(), bu::BU_GENERE, "A");
    EXPECT_EQ(teorica(), "1500.00");
}

// A part-time payslip of an hourly contract: the hours of the month are the employee's own for
// pay kind 'I'; the new-adjustment data (a 2,048-byte record) carry none for pay kind 'R', which
// then raises nothing (and reads nothing past the record).
TEST_F(RetribuzioneContrattuale, OreDelMesePartTimePerTipoDiPaga) {
    struct Caso {
        const char* tipo;
        const char* atteso;
    } const casi[] = {{"I", "1100.00"}, {"R", "1000.00"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        SetUp();
        contratto("0", "12", "11", 'S');
        pds::setTesto(busta_.data(), bu::BU_PART_TIME, "P");
        pds::setTesto(dipendente_.data(), pds::dip::DIP_TIPO_PART_TIME, c.tipo);
        // The declared-hours flag stays blank, which gave no raise in ContrattoOrario; here kind
        // 'I' still reaches 11 x 100 = 1,100.00.
        pds::setDec(dipendente_.data(), pds::dip::DIP_ORE_MENSILI_PROPRIE, dec("100"));
        EXPECT_EQ(teorica(), c.atteso);
    }
}

}  // namespace
}  // namespace kal::filing
