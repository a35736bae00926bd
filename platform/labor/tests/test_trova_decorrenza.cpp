// The element of the sector-identification table in force at a payslip's date.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/labor/trova_decorrenza.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/date_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
namespace lf = labor::files;
using kal::testing::CostruttoreRecord;

constexpr const char* IDSETT = "/usr/pag/base/idsett";

std::string elemento(int settore, int fascia, int numero, int anno, int mese, int giorno,
                     const char* aliquota) {
    return CostruttoreRecord("idsett")
        .testo("IS_TIPO", "D")
        .intero("IS_SETTORE", settore)
        .intero("IS_FASCIA", fascia)
        .intero("IS_ELEMENTO", numero)
        .data("IS_DECORRENZA", anno, mese, giorno)
        .decimale("IS_ALIQUOTA_IVS", aliquota)
        .intero("IS_REQUISITO_MINIMO", 16)
        .intero("IS_REQUISITO_MASSIMO", 50)
        .dati();
}

using kal::testing::dataSalvata;

class ElementoSettore : public ::testing::Test {
  protected:
    void SetUp() override {
        kal::testing::creaArchivio("idsett", IDSETT);
        // Sector 93 band 2: three changes of rate, the third entered with an earlier start than
        // the second; the sector and band records and the neighbouring bands share the keys.
        elementi_ = {elemento(93, 2, 1, 2016, 1, 1, "23.81"), elemento(93, 2, 2, 2022, 7, 1, "20"),
                     elemento(93, 2, 3, 2019, 1, 1, "22")};
        for (const auto& e : elementi_)
            ASSERT_EQ(kal::testing::aggiungiRecord(IDSETT, e), 0);
        const std::string altri[] = {
            CostruttoreRecord("idsett").testo("IS_TIPO", "A").intero("IS_SETTORE", 93).dati(),
            CostruttoreRecord("idsett")
                .testo("IS_TIPO", "B")
                .intero("IS_SETTORE", 93)
                .intero("IS_FASCIA", 2)
                .testo("IS_DESCRIZIONE", "INDUSTRIA (16-50)")
                .dati(),
            elemento(93, 1, 1, 2010, 1, 1, "30"),
            elemento(93, 3, 1, 2010, 1, 1, "31"),
            elemento(94, 2, 1, 2010, 1, 1, "32"),
        };
        for (const auto& r : altri)
            ASSERT_EQ(kal::testing::aggiungiRecord(IDSETT, r), 0);
    }

    kal::testing::RadiceTemporanea radice_{true};
    std::vector<std::string> elementi_;
};

TEST_F(ElementoSettore, ElementoInVigoreAllaData) {
    struct Caso {
        int settore, fascia, anno, mese, giorno;
        int esito;
        int copiato;  // index into elementi_, -1 none
    } casi[] = {
        {93, 2, 2015, 12, 31, 0, 0},  // only later elements: the earliest applies
        {93, 2, 2016, 1, 1, 1, 0},    // in force from its first day
        {93, 2, 2018, 12, 31, 1, 0},  //
        {93, 2, 2020, 5, 1, 2, 2},    // the element entered last, by its start
        {93, 2, 2022, 6, 30, 2, 2},   //
        {93, 2, 2022, 7, 1, 3, 1},    //
        {93, 2, 2030, 1, 1, 3, 1},    //
        {93, 4, 2022, 7, 1, -1, -1},  // a band without elements
        {95, 2, 2022, 7, 1, -1, -1},  // a sector without elements
    };
    for (const Caso& c : casi) {
        std::vector<char> buffer(lf::LUNGHEZZA_ELEMENTO_SETTORE, 'x');
        const std::string d = dataSalvata(c.anno, c.mese, c.giorno);
        EXPECT_EQ(lf::fnLAVTrovaDecorrenzaW32(c.settore, c.fascia, d.data(), buffer.data()),
                  c.esito)
            << c.settore << "/" << c.fascia << " " << c.anno << "-" << c.mese << "-" << c.giorno;
        const std::string letto(buffer.begin(), buffer.end());
        if (c.copiato < 0)
            EXPECT_EQ(letto, std::string(lf::LUNGHEZZA_ELEMENTO_SETTORE, 'x'))
                << "the buffer is left as it was";
        else
            EXPECT_EQ(letto, elementi_[c.copiato]) << c.anno << "-" << c.mese << "-" << c.giorno;
    }
}

TEST_F(ElementoSettore, SoloRispostaSenzaBufferEArgomentiMancanti) {
    const std::string d = dataSalvata(2022, 7, 1);
    EXPECT_EQ(lf::fnLAVTrovaDecorrenzaW32(93, 2, d.data(), nullptr), 3);
    std::vector<char> buffer(lf::LUNGHEZZA_ELEMENTO_SETTORE, 'x');
    EXPECT_LT(lf::fnLAVTrovaDecorrenzaW32(93, 2, nullptr, buffer.data()), 0);
    EXPECT_EQ(buffer[0], 'x');
}

TEST(ElementoSettoreSenzaTabella, RispostaNegativa) {
    kal::testing::RadiceTemporanea radice;
    const std::string d = dataSalvata(2022, 7, 1);
    std::vector<char> buffer(lf::LUNGHEZZA_ELEMENTO_SETTORE, 'x');
    EXPECT_LT(lf::fnLAVTrovaDecorrenzaW32(93, 2, d.data(), buffer.data()), 0);
    EXPECT_EQ(buffer[0], 'x');
}

}  // namespace
