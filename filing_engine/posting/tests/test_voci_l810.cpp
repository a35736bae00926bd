// The code "L810": the two amounts of the worker's payslips of January to August, one
// information item per month and one contribution item with the total, declared once.

#include <string>
#include <vector>

#include "filing_engine/posting/tests/test_voci_datate_supporto.hpp"
#include "filing_engine/posting/voci_l810.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

namespace vo = pds::tele_rv_voce;

using prova::dec7;
namespace lf = labor::files;

// Worker 7 of position 1 with mtele records of January, February, March and September 2020.
class VociL810 : public prova::VociDatate {
  protected:
    // The base SetUp has to run first: this one appends to the mtele archive without creating it.
    // Only inps is created here, with the single position that the test payslips refer to by
    // number 1.
    void SetUp() override {
        VociDatate::SetUp();
        codici({"L810"});
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps",
                                               testing::CostruttoreRecord("inps")
                                                   .testo("IN_TIPO", "A")
                                                   .intero("IN_DITTA", 1)
                                                   .intero("IN_NUMERO", 1)
                                                   .testo("IN_CODICE", prova::POSIZIONE_DATATA)
                                                   .dati()),
                  0);
        // April to August have no mtele record. October has none stored either, although
        // vociL810(10) passes one built in memory.
        for (int mese : {1, 2, 3, 9})
            ASSERT_EQ(prova::aggiungi("/usr/lav/0001/mtele", mtele(2020, mese)), 0);
        // The worker starts out flagged, so a test that wants no declaration has to change
        // something explicitly.
        pds::setTesto(supplementari_.data(), pds::dipa::DA_FLAG_L810, "S");
    }

    // A payslip of 2020; base and additional payslips carry the amounts in their new adjustment
    // data, the others in their own record.
    static void busta(int mese, char genere, const char* importo1, const char* importo2) {
        // Builds the whole payslip before storing it, because where the two amounts go depends on
        // its kind: kinds A and B keep them in a separate data block, the other kinds in the
        // payslip record itself.
        testing::CostruttoreRecord c("buste");
        c.testo("BU_TIPO", "B")
            .intero("BU_ANNO", 2020)
            .intero("BU_DIPENDENTE", prova::DIPENDENTE_DATATO)
            .intero("BU_MESE", mese)
            .testo("BU_GENERE", std::string(1, genere))
            .intero("BU_NUMERO", 0)
            .data("BU_DATA", 2020, mese, 28);
        // The position number also sits in a different field according to the kind, and both
        // fields point to position 1 of the inps archive.
        if (genere == 'A' || genere == 'B')
            c.intero("BU_POSIZIONE_INPS", 1);
        else
            c.intero("BU_NUMERO_POSIZIONE", 1);
        std::string b = c.dati();
        if (genere == 'A' || genere == 'B') {
            // In this block importo1 goes into the field numbered 2 and importo2 into the one
            // numbered 1. The expected values are sums of the two, for example 100 + 20.50 =
            // 120.50.
            std::string nc(2048, '\0');
            pds::setTesto(nc.data(), pds::abuste::AB_NC_IMPORTO_2, dec7(importo1));
            pds::setTesto(nc.data(), pds::abuste::AB_NC_IMPORTO_1, dec7(importo2));
            // The payslip record is passed along with the block, so its identifying fields must
            // already be filled in at this point.
            ASSERT_EQ(
                lf::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), nc.data(), lf::MODO_SCRIVI, 1), 0);
        } else {
            pds::setTesto(b.data(), pds::buste::BU_IMPORTO_CIL_165, dec7(importo1));
            pds::setTesto(b.data(), pds::buste::BU_IMPORTO_L, dec7(importo2));
        }
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    }

    // Runs the posting for a month of 2020 with two copies of the same worker record: one
    // unchanged, and one serving as key.
    int vociL810(int mese) {
        const std::string p = prova::parametri(2020, mese);
        std::string chiave = mtele(2020, mese);
        // Only the first character of the type is overwritten; the rest of the key stays as
        // mtele() built it.
        pds::posto(chiave.data(), pds::mtele::MT_TIPO)[0] = 'R';
        return fnVociL810(p.data(), mtele(2020, mese).data(), chiave.data(), dipendente_.data(),
                          supplementari_.data());
    }

    // The information items "L810", as "month/year amount".
    static std::vector<std::string> informative() {
        // Both the type and the code are tested, so the contribution item with the total, which
        // postati() returns, does not appear among the monthly ones.
        std::vector<std::string> voci;
        for (const std::string& r : prova::tutti("/usr/lav/0001/tele_rv"))
            if (pds::inizia(r.data(), vo::RVV_TIPO, "KC") &&
                pds::inizia(r.data(), vo::RVV_CODICE, "L810"))
                voci.push_back(std::to_string(pds::intero(r.data(), vo::RVV_MESE_RIFERIMENTO)) +
                               "/" +
                               std::to_string(pds::intero(r.data(), vo::RVV_ANNO_RIFERIMENTO)) +
                               " " + testing::importo(r.data(), vo::RVV_IMPORTO));
        return voci;
    }

    std::string supplementari_ = std::string(2048, ' ');
};

// January's base payslip, February's adjustment payslip alone, March with nothing, September's
// payslip out of the months counted; October does not declare the code again.
TEST_F(VociL810, MesiDaGennaioAdAgostoUnaVolta) {
    busta(1, 'B', "100", "20.50");
    busta(2, 'C', "30", "0");
    busta(9, 'B', "999", "0");
    // January gives 100 + 20.50 = 120.50 and February 30 + 0 = 30.00, so the contribution item
    // carries 150.50 under the month of the call, 9/2020. September's 999 is in neither list.
    EXPECT_EQ(vociL810(9), 1);
    EXPECT_EQ(informative(), (std::vector<std::string>{"1/2020 120.50", "2/2020 30.00"}));
    EXPECT_EQ(postati(), (std::vector<std::string>{"L810 9/2020 150.50"}));
    // The second call works on the same archives, with the items of September still filed; the
    // result 0 and the unchanged sizes show that neither kind of item is added again.
    EXPECT_EQ(vociL810(10), 0);
    EXPECT_EQ(postati().size(), 1u);
    EXPECT_EQ(informative().size(), 2u);
}

TEST_F(VociL810, NienteDaDichiarare) {
    // Each case spoils one condition and keeps the other two good, so a result of 0 can be put
    // down to that condition alone.
    struct Caso {
        const char* descrizione;
        char flag;
        int qualifica;
        bool conBusta;
    } casi[] = {
        {"worker not flagged", ' ', prova::QUALIFICA_DATATA, true},
        {"no payslip of January to August", 'S', prova::QUALIFICA_DATATA, false},
        {"qualification missing from the table", 'S', 99, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        // Both archives are created afresh for each case; otherwise the January payslip stored by
        // the first case would still be there for the second, which needs none.
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        kal::testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        if (c.conBusta) busta(1, 'B', "100", "0");
        // Flag and qualification are written in every case, even when good, so that nothing
        // carries over from the case before.
        pds::setLettera(supplementari_, pds::dipa::DA_FLAG_L810, c.flag);
        pds::setIntero(dipendente_.data(), pds::dip::DIP_QUALIFICA, c.qualifica);
        EXPECT_EQ(vociL810(9), 0);
        EXPECT_TRUE(postati().empty());
    }
}

}  // namespace
}  // namespace kal::filing
