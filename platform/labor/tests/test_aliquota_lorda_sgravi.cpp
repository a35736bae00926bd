// The gross rate of a relief whose rate comes from the sector-identification table.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/aliquota_lorda_sgravi.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/date_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
namespace lf = labor::files;
using kal::testing::CostruttoreRecord;
using kal::testing::dataSalvata;

constexpr const char* IDSETT = "/usr/pag/base/idsett";

// An industrial company of 16 to 50 workers (sector 93, band 2): from 2016 the 2024 IVS rates,
// 33.00 % in all, 9.19 % of them the worker's; the employer's share is 33.00 - 9.19 = 23.81 %.
class AliquotaLordaSgravi : public ::testing::Test {
  protected:
    void SetUp() override {
        kal::testing::creaArchivio("idsett", IDSETT);
        ASSERT_EQ(
            kal::testing::aggiungiRecord(IDSETT, CostruttoreRecord("idsett")
                                                     .testo("IS_TIPO", "D")
                                                     .intero("IS_SETTORE", 93)
                                                     .intero("IS_FASCIA", 2)
                                                     .intero("IS_ELEMENTO", 1)
                                                     .data("IS_DECORRENZA", 2016, 1, 1)
                                                     .decimale("IS_ALIQUOTA_IVS", "33")
                                                     .decimale("IS_ALIQUOTA_IVS_DIPENDENTE", "9.19")
                                                     .dati()),
            0);
    }
    static std::string sgravio(const char* percentuale) {
        return CostruttoreRecord("sgravi")
            .testo("SG_TIPO", "A")
            .intero("SG_CHIAVE", 7)
            .testo("SG_CODICE", "L206")
            .decimale("SG_ALIQUOTA_CALCOLATA", percentuale)
            .dati();
    }
    kal::testing::RadiceTemporanea radice_{true};
};

TEST_F(AliquotaLordaSgravi, QuotaDellAliquotaDatorialeInVigore) {
    struct Caso {
        int settore, fascia, anno, mese;
        const char* percentuale;
        int aspi;
        int esito;
        const char* aliquota;
    } casi[] = {
        {93, 2, 2024, 3, "100", 0, 1, "23.81"},  // 23.81 x 100 / 100
        {93, 2, 2024, 3, "50", 0, 1, "11.905"},  // 23.81 x 50 / 100
        // A fixed-term worker owing the additional NASpI contribution: (23.81 + 1.40) x 100 %.
        {93, 2, 2024, 3, "100", 1, 1, "25.21"},
        {93, 2, 2024, 3, "35", 1, 1, "8.8235"},  // 25.21 x 35 / 100
        {93, 2, 2012, 3, "100", 1, 0, "0"},      // 2012: the band's element starts in 2016
        {93, 2, 2015, 12, "100", 0, 0, "0"},     // only a later element: none in force
        {93, 3, 2024, 3, "100", 0, 0, "0"},      // a band without elements
        {93, 0, 2024, 3, "100", 0, -1, "0"},     // no band
        {0, 2, 2024, 3, "100", 0, -1, "0"},      // no sector
    };
    for (const Caso& c : casi) {
        const std::string data = dataSalvata(c.anno, c.mese, 1);
        const std::string s = sgravio(c.percentuale);
        std::string aliquota(7, 'x');
        EXPECT_EQ(
            lf::fnLAVCalcolaAliquotaLordaTabellaSgraviW32(
                aliquota.data(), c.settore, c.fascia, data.data(), s.data(), c.aspi, c.anno, 'N'),
            c.esito)
            << c.settore << "/" << c.fascia << " " << c.anno << "-" << c.mese << " "
            << c.percentuale;
        EXPECT_EQ(core::Dec::carica(aliquota.data(), 7), *core::Dec::daTesto(c.aliquota))
            << c.settore << "/" << c.fascia << " " << c.anno << " " << c.percentuale;
    }
}

// The additional contribution exists from 2013: a fixed-term worker of 2012 adds nothing.
TEST_F(AliquotaLordaSgravi, AddizionaleSoloDal2013) {
    const std::string data = dataSalvata(2016, 6, 1);
    const std::string s = sgravio("100");
    std::string aliquota(7, 'x');
    ASSERT_EQ(lf::fnLAVCalcolaAliquotaLordaTabellaSgraviW32(aliquota.data(), 93, 2, data.data(),
                                                            s.data(), 1, 2012, 'N'),
              1);
    EXPECT_EQ(core::Dec::carica(aliquota.data(), 7), *core::Dec::daTesto("23.81"));
}

// The fixed-term condition comes from the employee's supplementary master of the year.
TEST(CondizioneAddizionaleAspi, DalMasterSupplementare) {
    kal::testing::RadiceTemporanea radice{true};
    radice.cartellaDati("/usr/pag/0001");
    kal::testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
    for (const auto& [dipendente, segno] : {std::pair{12, 'S'}, {13, 'N'}}) {
        std::string supplementare(2048, '\0');
        *pds::posto(supplementare.data(), pds::dipa::DA_ADDIZIONALE_NASPI) = segno;
        ASSERT_EQ(lf::fnLAVAccessoAnagraficaSupplementareDipendentiExW32(
                      "/usr/pag/0001/dipa", supplementare.data(), 2024, dipendente, 3, 1),
                  0);
    }
    struct Caso {
        int ditta, anno, dipendente, esito;
    } casi[] = {
        {1, 2024, 12, 1},  // subject to the additional contribution
        {1, 2024, 13, 0},  // not subject
        {1, 2023, 12, 0},  // no record of the year
        {1, 2024, 14, 0},  // no record of the employee
        {2, 2024, 12, 0},  // another company: no archive
    };
    for (const Caso& c : casi)
        EXPECT_EQ(lf::fnLAVIsCondizioneAddizionaleAspiTDW32(c.ditta, c.anno, c.dipendente), c.esito)
            << c.ditta << " " << c.anno << " " << c.dipendente;
}

}  // namespace
