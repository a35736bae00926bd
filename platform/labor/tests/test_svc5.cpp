#include <gtest/gtest.h>

#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc5.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;

TEST(RilascioBusta, NumeroUnico) {
    struct Caso {
        int principale, secondaria, revisione;
        long atteso;
    } casi[] = {
        {14, 15, 0, 14150}, {13, 1, 2, 13012}, {14, 27, 0, 14270}, {0, 0, 0, 0}, {-1, 5, 1, 51}};
    for (const Caso& c : casi) {
        EXPECT_EQ(labor::svc5::fnRelease_ToLongW32(c.principale, c.secondaria, c.revisione),
                  c.atteso)
            << c.principale << "." << c.secondaria << "." << c.revisione;
        auto b = kal::testing::CostruttoreRecord("buste")
                     .intero("BU_RILASCIO", c.principale, 0)
                     .intero("BU_RILASCIO", c.secondaria, 1)
                     .intero("BU_RILASCIO", c.revisione, 2)
                     .dati();
        EXPECT_EQ(labor::svc5::PAG_fnReleaseBusta_ToLongW32(b.data()), c.atteso);
    }
    EXPECT_EQ(labor::svc5::PAG_fnReleaseBusta_ToLongW32(nullptr), 0);
}

}  // namespace

namespace {

using namespace kal;

class TipoContribuzione : public ::testing::Test {
  protected:
    kal::testing::RadiceTemporanea radice_{true};
    std::string busta_ = kal::testing::CostruttoreRecord("buste")
                             .testo("BU_TIPO", "B")
                             .intero("BU_ANNO", 2024)
                             .intero("BU_DIPENDENTE", 1)
                             .intero("BU_MESE", 3)
                             .testo("BU_GENERE", "B")
                             .dati();
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/0001");
        kal::testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
    }
    void scriviNuovoConguaglio(const char* tipo) {
        auto e = kal::testing::CostruttoreRecord("abuste")
                     .testo("AB_TIPO", "E")
                     .intero("AB_ANNO", 2024)
                     .intero("AB_DIPENDENTE", 1)
                     .intero("AB_MESE", 3)
                     .testo("AB_GENERE", "B")
                     .testo("AB_TIPO_CONTRIBUZIONE", tipo)
                     .dati();
        isam::ArchivioAperto a(env::percorsoReale("/usr/pag/0001/abuste").c_str(), 'u', 'a');
        ASSERT_TRUE(a);
        ASSERT_EQ(isam::isamwa(a.handle(), e.data()), 0);
    }
};

TEST_F(TipoContribuzione, ComesFromTheNewAdjustmentDataOfThePayslip) {
    char tipo[2] = {'x', 'x'};
    EXPECT_EQ(labor::svc5::fnLeggiTipoContribuzioneW32(busta_.data(), 2, tipo, 1, 0, 0), -1)
        << "no new-adjustment data";
    EXPECT_EQ(std::string(tipo, 2), "  ");
    scriviNuovoConguaglio("94");
    EXPECT_EQ(labor::svc5::fnLeggiTipoContribuzioneW32(busta_.data(), 2, tipo, 1, 0, 0), 1);
    EXPECT_EQ(std::string(tipo, 2), "94");
}

TEST(RapportoCorrente, ATerminationClosesTheCurrentHiringOnly) {
    struct Caso {
        int32_t assunzioneAnagrafica, assunzioneBusta, cessazione;
        int atteso;
    } casi[] = {
        {45000, 45000, 45500, 1},  // the payslip of the current hiring carries the termination
        {45000, 44000, 45500, 0},  // a termination of an earlier employment
        {45000, 45000, 0, 0},      // no termination on the payslip
        {0, 44000, 45500, 1},      // a master without a hiring date
    };
    for (const Caso& c : casi) {
        pds::Record dip(pds::dip::tracciato), busta(pds::buste::tracciato);
        dip.setData(pds::dip::DIP_DATA_ASSUNZIONE, c.assunzioneAnagrafica);
        busta.setData(pds::buste::BU_DATA_ASSUNZIONE, c.assunzioneBusta);
        busta.setData(pds::buste::BU_DATA_CESSAZIONE, c.cessazione);
        EXPECT_EQ(labor::svc5::fnLicenziamentoRapportoCorrenteW32(dip.dati(), busta.dati()),
                  c.atteso)
            << c.assunzioneAnagrafica << " " << c.assunzioneBusta << " " << c.cessazione;
    }
}

}  // namespace
