// The warning before registering an adjustment payslip whose income for the work deduction stays
// within the first band of the year (2024: up to 15,000.00, where 1,955.00 is due for the whole
// year, in proportion to the days) and whose work deduction came out below the minimum the law
// grants whatever the days: 690.00 for a permanent contract, 1,380.00 for a fixed-term one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/imposta/avviso_detrazione_minima.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dz = pds::detraz;

core::Dec dec(const char* t) {
    return *core::Dec::daTesto(t);
}

class AvvisoDetrazioneMinima : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("detraz", "/usr/base/detraz");
        pds::Record t(dz::tracciato);
        t.setTesto(dz::DZ_TIPO, "I");
        t.setIntero(dz::DZ_ANNO, 2024);
        t.setDec(dz::DZ_LAVORO_LIMITE, dec("15000"));
        t.setDec(dz::DZ_LAVORO_MINIMA, dec("1955"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", t.immagine()), 0);
        pds::recordVuoto(pds::ditte::tracciato, ditta_.data());
        pds::recordVuoto(bu::tracciato, busta_.data());
        pds::setIntero(busta_.data(), bu::BU_ANNO_FISCALE, 2024);
        pds::setIntero(busta_.data(), bu::BU_MESE, 12);
        pds::setLettera(busta_.data(), bu::BU_CONGUAGLIO_FISCALE, 'C');
    }
    int avviso(char contratto, const char* reddito, const char* detrazione) {
        pds::setLettera(busta_.data(), bu::BU_CATEGORIA, contratto);
        pds::setDec(conguaglio_.data(), ab::AB_NC_REDDITO_ABITAZIONE_NOTAX, dec(reddito));
        pds::setDec(conguaglio_.data(), ab::AB_NC_DETRAZIONE_LAVORO_ANNUA, dec(detrazione));
        testo_.assign(2048, '\0');
        return fnMessaggioRedditoUtileCalcoloDetrazLavDip(
            ditta_.data(), busta_.data(), altri_.data(), conguaglio_.data(), testo_.data());
    }
    std::string testo() const { return testo_.c_str(); }

    testing::RadiceTemporanea radice_;
    std::vector<char> ditta_ = std::vector<char>(2048, '\0');
    std::vector<char> busta_ = std::vector<char>(2048, '\0');
    std::vector<char> altri_ = std::vector<char>(2048, '\0');
    std::vector<char> conguaglio_ = std::vector<char>(2048, '\0');
    std::string testo_;
};

// The adjustment's income and work deduction against the band's limit and the contract's minimum.
TEST_F(AvvisoDetrazioneMinima, RedditoEDetrazioneDelConguaglio) {
    const struct {
        const char* caso;
        char contratto;
        const char* reddito;
        const char* detrazione;
        int atteso;
    } casi[] = {
        {"fixed-term, a cent below the minimum", 'D', "9000", "1379.99", 1},
        {"fixed-term at the minimum", 'D', "9000", "1380", 0},
        {"permanent below its minimum", 'I', "6000", "689.99", 1},
        {"permanent: 1,379.99 is above its minimum", 'I', "6000", "1379.99", 0},
        {"income at the limit still warns", 'D', "15000", "1000", 1},
        {"income a cent above the limit", 'D', "15000.01", "1000", 0},
        {"no income", 'D', "0", "0", 0},
        {"another contract type", ' ', "9000", "500", 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(avviso(c.contratto, c.reddito, c.detrazione), c.atteso);
        EXPECT_EQ(testo().empty(), c.atteso == 0);
    }
}

// The text names the limit, the amount due for the year and the minimum (twice), each with two
// decimals in the display form.
TEST_F(AvvisoDetrazioneMinima, TestoConGliImportiDellaTabella) {
    ASSERT_EQ(avviso('D', "9000", "1379.99"), 1);
    EXPECT_EQ(testo(),
              "Il reddito utile al calcolo della detrazione lavoro dipendente non \xe8 superiore a "
              "15.000,00 euro, la detrazione spetta nella misura di 1.955,00 euro da rapportare ai "
              "giorni. La detrazione non pu\xf2 comunque essere inferiore a 1.380,00 euro.\nSe si "
              "vuole utilizzare come detrazione spettante 1.380,00 euro, occorre indicare 'S' in "
              "corrispondenza del campo \"Importo minimo\" presente nei dati di testata.\nSi vuole "
              "procedere comunque alla registrazione della busta paga?");
}

// Without the adjustment's own income, the income of the proportioning on the total income (the
// payslip's other data) is judged the same way. A payslip without the adjustment never warns.
TEST_F(AvvisoDetrazioneMinima, RedditoDellaRipartizioneEBustaSenzaConguaglio) {
    pds::setDec(altri_.data(), ab::AB_REDDITO_DETRAZIONI, dec("8000"));
    pds::setDec(altri_.data(), ab::AB_DETRAZIONE_LAVORO_PREC, dec("1200"));
    EXPECT_EQ(avviso('D', "0", "0"), 1);
    EXPECT_EQ(avviso('I', "0", "0"), 0);
    pds::setLettera(busta_.data(), bu::BU_CONGUAGLIO_FISCALE, ' ');
    EXPECT_EQ(avviso('D', "9000", "1000"), 0);
}

// In the company's deferred adjustment month (January) the table is the previous year's; a
// termination payslip of that month settles its own year, whose table is not there.
TEST_F(AvvisoDetrazioneMinima, MeseDifferitoLeggeLAnnoPrecedente) {
    pds::setIntero(ditta_.data(), pds::ditte::DT_MESE_CONGUAGLIO, 1);
    pds::setIntero(busta_.data(), bu::BU_ANNO_FISCALE, 2025);
    pds::setIntero(busta_.data(), bu::BU_MESE, 1);
    EXPECT_EQ(avviso('D', "9000", "1000"), 1);
    pds::setLettera(busta_.data(), bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
    EXPECT_EQ(avviso('D', "9000", "1000"), 0);
}

}  // namespace
}  // namespace kal::payslip
