// The agricultural elements with a contribution code: the hiring exemptions by kind and period,
// the monthly cap of the exemptions of kinds 18 and 36, and the disabled workers' incentive by
// the kind of relationship. The elements written are recorded as the builder would write them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/elementi_contributivi_dmag.hpp"
#include "filing_engine/declarants/supporto_dmag.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::dec;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace ex = pds::exdmag;

class ElementiContributiviDmag : public ::testing::Test {
  protected:
    // The worker hired on the date with the supplementary record's incentive window open from
    // it, and the payslip of the month `mese`/`anno`.
    void prepara(int anno, int mese, int32_t assunzione, int tipoEsonero) {
        parametri_ = prova::parametri(anno, mese, 'M');
        pds::setTesto(supplementare_.data(), da::DA_ESONERO_PRESENTE, "S");
        pds::setData(supplementare_.data(), da::DA_DATA_ASSUNZIONE, assunzione);
        pds::setData(supplementare_.data(), da::DA_FINE_ESONERO, 0);
        pds::setIntero(supplementare_.data(), da::DA_TIPO_ESONERO, tipoEsonero);
        pds::setTesto(supplementare_.data(), da::DA_CODICE_ESONERO, "    ");
        pds::setDec(supplementare_.data(), da::DA_IMPORTO_INCENTIVO, dec("3000"));
        pds::setIntero(supplementare_.data(), da::DA_MESI_INCENTIVO, 12);
        pds::setTesto(supplementare_.data(), da::DA_INCENTIVO_DISABILE, "N");
        pds::setData(busta_.data(), bu::BU_DATA_ASSUNZIONE, assunzione);
        pds::setData(busta_.data(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(anno, mese, 1));
        pds::setData(busta_.data(), bu::BU_PERIODO_FINE,
                     core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese)));
        pds::setData(busta_.data(), bu::BU_DATA_CESSAZIONE, 0);
        pds::setIntero(elemento_.data(), ex::EXD_ANNO, anno);
        pds::setIntero(elemento_.data(), ex::EXD_MESE, mese);
    }

    // The elements written, as "type/code/pay".
    std::vector<std::string> elementi() {
        std::vector<std::string> scritti;
        ContestoElementiDmag c;
        c.parametri = parametri_.data();
        c.azienda = azienda_.data();
        c.dipendente = dipendente_.data();
        c.supplementare = supplementare_.data();
        c.busta = busta_.data();
        c.manodopera = MANODOPERA_OTD;
        c.elemento = elemento_.data();
        c.prepara = [&](char) { pds::setTesto(elemento_.data(), ex::DMAGR_CODAGIO, "  "); };
        c.scrivi = [&](char tipo, Dec paga, Dec, const Dec*, const char*) {
            scritti.push_back(std::string(1, tipo) + "/" +
                              std::string(pds::testo(elemento_.data(), ex::DMAGR_CODAGIO)) + "/" +
                              paga.testo(2));
        };
        sbElementiCodiceContributoDmag(c);
        return scritti;
    }

    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    std::string parametri_;
    std::string azienda_ = std::string(2048, ' ');
    std::string dipendente_ = std::string(2048, ' ');
    std::string supplementare_ = std::string(2048, ' ');
    std::string busta_ = std::string(LUNGHEZZA_BUSTA_AGRICOLA, '\0');
    std::string elemento_ = std::string(2048, ' ');
};

using Elementi = std::vector<std::string>;

// Kind 14 (a 2019 hiring of exemption type 7) is declared from April 2019 with the monthly
// amount, 3,000.00 over twelve months.
TEST_F(ElementiContributiviDmag, EsoneroTipo14DaAprile2019) {
    prepara(2019, 3, core::numeroGiorno(2019, 3, 1), 7);
    EXPECT_EQ(elementi(), Elementi{});
    prepara(2019, 4, core::numeroGiorno(2019, 3, 1), 7);
    EXPECT_EQ(elementi(), (Elementi{"Y/NE/250.00"}));
}

// Kind 18 (exemption type 11) carries the supplementary code with the monthly amount cut to the
// lower of the two monthly limits; a zero limit writes nothing.
TEST_F(ElementiContributiviDmag, EsoneroTipo18LimitatoAlMassimaleMensile) {
    prepara(2019, 11, core::numeroGiorno(2019, 11, 1), 11);
    pds::setTesto(supplementare_.data(), da::DA_CODICE_AGEVOLAZIONE_DMAG, "GT");
    pds::setDec(supplementare_.data(), da::DA_LIMITE_MENSILE, dec("400"), 0);
    pds::setDec(supplementare_.data(), da::DA_LIMITE_MENSILE, dec("180"), 1);
    EXPECT_EQ(elementi(), (Elementi{"Y/GT/180.00"}));
    pds::setDec(supplementare_.data(), da::DA_LIMITE_MENSILE, dec("0"), 1);
    EXPECT_EQ(elementi(), Elementi{});
}

// The disabled workers' incentive: 35 % of the contribution base for kind 2 on an open-ended
// relationship, at most the monthly cap; none on a fixed-term one.
TEST_F(ElementiContributiviDmag, IncentivoDisabiliPerTipoDiRapporto) {
    prepara(2024, 3, core::numeroGiorno(2014, 3, 1), 0);
    pds::setTesto(supplementare_.data(), da::DA_INCENTIVO_DISABILE, "S");
    pds::setIntero(supplementare_.data(), da::DA_TIPO_DISABILE, 2);
    pds::setIntero(supplementare_.data(), da::DA_ANNO_INIZIO_DISABILE, 2023);
    pds::setIntero(supplementare_.data(), da::DA_MESE_INIZIO_DISABILE, 6);
    pds::setIntero(supplementare_.data(), da::DA_ANNO_FINE_DISABILE, 2025);
    pds::setIntero(supplementare_.data(), da::DA_MESE_FINE_DISABILE, 5);
    pds::setDec(supplementare_.data(), da::DA_MASSIMALE_DISABILE, dec("500"));
    pds::setDec(busta_.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("1200"));
    pds::setTesto(busta_.data(), bu::BU_198, "I");
    EXPECT_EQ(elementi(), (Elementi{"Y/D2/420.00"}));
    pds::setDec(busta_.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("2000"));
    EXPECT_EQ(elementi(), (Elementi{"Y/D2/500.00"}));
    pds::setTesto(busta_.data(), bu::BU_198, "D");
    EXPECT_EQ(elementi(), Elementi{});
}

}  // namespace
}  // namespace kal::filing
