// The once-only codes "M903" (November and December 2021, from the F data) and "M904" (first
// quarter of 2022, from the C data): posted once in their window, with the amount rounded.

#include <string>
#include <vector>

#include "filing_engine/posting/codici_una_tantum.hpp"
#include "filing_engine/posting/tests/test_voci_datate_supporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

namespace lf = labor::files;

// Checks that an amount kept in an employee's yearly data is posted once within its window of
// months, under M903 or M904. One helper writes both amounts, and two others set the employee's
// year, run the posting for a month and return 1 when a row was added or 0 when not. A row posted
// in one month is what stops the next, so months must run in order and the rows be cleared between
// cases.
class CodiciUnaTantum : public prova::VociDatate {
  protected:
    void SetUp() override {
        VociDatate::SetUp();
        codici({"M903", "M904"});
    }
    // The employee's F data of 2021 with the M903 amount, C data of 2022 with the M904 amount.
    void importi(const char* m903, const char* m904) {
        // The F data goes straight into its archive, while the longer C data is written through
        // the library call below. Each is stored under its own year, 2021 or 2022.
        std::string f = std::string(2048, '\0');
        pds::setTesto(f.data(), pds::dipf::DF_TIPO, "A");
        pds::setIntero(f.data(), pds::dipf::DF_NUMERO, prova::DIPENDENTE_DATATO);
        pds::setIntero(f.data(), pds::dipf::DF_ANNO, 2021);
        pds::setDec(f.data(), pds::dipf::DF_IMPORTO_M903, kal::testing::dec(m903));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipf", f), 0);
        std::string c = std::string(4096, '\0');
        pds::setTesto(c.data(), pds::dipc::DC_TIPO, "A");
        pds::setIntero(c.data(), pds::dipc::DC_NUMERO, prova::DIPENDENTE_DATATO);
        pds::setIntero(c.data(), pds::dipc::DC_ANNO, 2022);
        pds::setDec(c.data(), pds::dipc::DC_IMPORTO_2022, kal::testing::dec(m904));
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
                      c.data(), 2022, prova::DIPENDENTE_DATATO, lf::MODO_SCRIVI_ESTESO, 0),
                  0);
    }
    int m903(int mese, const char* qualifica = nullptr) {
        // The employee record is shared by both helpers, so each sets the year that matches its
        // own data before posting.
        pds::setIntero(dipendente_.data(), pds::dip::DIP_ANNO, 2021);
        const std::string p = prova::parametri(2021, mese);
        return fnPostaM903(p.data(), mtele(2021, mese).data(), dipendente_.data(), nullptr,
                           qualifica);
    }
    int m904(int mese) {
        pds::setIntero(dipendente_.data(), pds::dip::DIP_ANNO, 2022);
        const std::string p = prova::parametri(2022, mese);
        return fnPostaCodicePrimoTrimestre2022(p.data(), mtele(2022, mese).data(),
                                               dipendente_.data(), nullptr, nullptr, "M904");
    }
};

// Each case runs its months in order; the results and the items left are compared.
TEST_F(CodiciUnaTantum, PostatiUnaVoltaNellaFinestra) {
    // Each list of results pairs with the months: {11, 12} with {1, 0} means that November posts
    // and December finds it already done. The single row then keeps the month that came first.
    struct Caso {
        const char* descrizione;
        bool m903;
        std::vector<int> mesi;
        std::vector<int> esiti;
        std::vector<std::string> voci;
    } casi[] = {
        {"M903 in November and again in December", true, {11, 12}, {1, 0}, {"M903 11/2021 100.46"}},
        {"M903 in December alone", true, {12}, {1}, {"M903 12/2021 100.46"}},
        {"M904 in January, then February and March",
         false,
         {1, 2, 3},
         {1, 0, 0},
         {"M904 1/2022 250.00"}},
        {"M904 in February, then March", false, {2, 3}, {1, 0}, {"M904 2/2022 250.00"}},
        {"M904 in March alone", false, {3}, {1}, {"M904 3/2022 250.00"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        azzeraPostati();
        // Creating the archives again drops the previous case's data, so importi always writes
        // into empty ones.
        kal::testing::creaArchivio("dipf", "/usr/pag/0001/dipf");
        kal::testing::creaArchivio("dipc", "/usr/pag/0001/dipc");
        // The third decimal makes the rounding visible: 100.456 is expected as 100.46.
        importi("100.456", "250");
        std::vector<int> esiti;
        for (int mese : c.mesi)
            esiti.push_back(c.m903 ? m903(mese) : m904(mese));
        EXPECT_EQ(esiti, c.esiti);
        EXPECT_EQ(postati(), c.voci);
    }
}

TEST_F(CodiciUnaTantum, NienteDaDichiarare) {
    importi("0", "0");
    EXPECT_EQ(m903(11), 0) << "zero F amount";
    EXPECT_EQ(m904(1), 0) << "zero C amount";
    // With the archive recreated there is no F record left, and the result is the same 0 as for a
    // zero amount.
    kal::testing::creaArchivio("dipf", "/usr/pag/0001/dipf");
    EXPECT_EQ(m903(11), 0) << "no F data";
    EXPECT_TRUE(postati().empty());
}

// The qualification given is kept; without one the employee's must be in the table.
TEST_F(CodiciUnaTantum, Qualifica) {
    importi("10", "10");
    // Qualification 99 is not in the table, so the first call posts nothing and leaves the month
    // free for the second.
    pds::setIntero(dipendente_.data(), pds::dip::DIP_QUALIFICA, 99);
    EXPECT_EQ(m903(11), 0);
    const std::string data(2048, '\0');
    // The same employee and month now post, because a qualification record is passed, even one
    // made of zero bytes.
    EXPECT_EQ(m903(11, data.data()), 1);
    EXPECT_EQ(postati(), (std::vector<std::string>{"M903 11/2021 10.00"}));
}

}  // namespace
}  // namespace kal::filing
