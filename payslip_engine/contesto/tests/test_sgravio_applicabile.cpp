// Whether the employee's contribution relief applies to the payslip's month.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/sgravio_applicabile.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace sg = pds::sgravi;

// Two relief records go into an archive under a temporary root, then fnSgravioApplicabile is
// called on company, employee and payslip records built in memory. The table varies the flags, the
// code and the month; the last block tries the option argument, which is null in every table case.
TEST(SgravioApplicabile, DittaDipendenteEValiditaDelloSgravio) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    testing::creaArchivio("sgravi", "/usr/pag/base/sgravi");
    // Relief 7 holds from July 2023 to June 2024; relief 8 has no validity.
    for (const int codice : {7, 8}) {
        // The record starts as zero bytes, so a field that is not set below reads as zero. Relief
        // 8 is therefore stored with its four validity fields at 0.
        std::string r(2048, '\0');
        pds::setLettera(r, sg::SG_TIPO, 'A');
        pds::setIntero(r, sg::SG_CHIAVE, codice);
        if (codice == 7) {
            pds::setIntero(r, sg::SG_MESE_INIZIO, 7);
            pds::setIntero(r, sg::SG_ANNO_INIZIO, 2023);
            pds::setIntero(r, sg::SG_MESE_FINE, 6);
            pds::setIntero(r, sg::SG_ANNO_FINE, 2024);
        }
        // A failed append ends the test here, since the cases for codes 7 and 8 depend on these
        // two records.
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/sgravi", r), 0);
    }
    struct Caso {
        const char* perche;
        char ditta, dipendente;
        int codice, mese, anno, atteso;
    };
    // The first two cases use March 2024, inside relief 7's validity, so their 0 can come only
    // from the flag set to 'N'. June 2024 and July 2023 are the two ends and both count; July 2024
    // is one month past the end and gives 0. Code 0 and code 9 have no record here and still give
    // 1.
    const Caso casi[] = {
        {"the company does not declare reliefs", 'N', 'S', 7, 3, 2024, 0},
        {"the employee has no relief", 'S', 'N', 7, 3, 2024, 0},
        {"a relief without a code", 'S', 'S', 0, 3, 2024, 1},
        {"within the validity", 'S', 'S', 7, 6, 2024, 1},
        {"the first month of the validity", 'S', 'S', 7, 7, 2023, 1},
        {"after the validity", 'S', 'S', 7, 7, 2024, 0},
        {"a relief without validity", 'S', 'S', 8, 7, 2030, 1},
        {"a code without a record", 'S', 'S', 9, 7, 2030, 1},
    };
    for (const Caso& c : casi) {
        // New zeroed records for each case keep a value of one case from reaching the next.
        std::string ditta(2048, '\0'), anagrafica(2048, '\0'), busta(3000, '\0');
        pds::setLettera(ditta, pds::ditte::DT_SGRAVI_DENUNCIA, c.ditta);
        pds::setLettera(anagrafica, pds::dip::DIP_FLAG_SGRAVIO, c.dipendente);
        pds::setIntero(anagrafica, pds::dip::DIP_CODICE_SGRAVIO, c.codice);
        pds::setIntero(busta, pds::buste::BU_MESE, c.mese);
        pds::setIntero(busta, pds::buste::BU_ANNO, c.anno);
        EXPECT_EQ(fnSgravioApplicabile(ditta.data(), anagrafica.data(), busta.data(), nullptr),
                  c.atteso)
            << c.perche;
    }
    // Both flags are 'S' and the code stays 0, a combination that gives 1 in the table when the
    // option pointer is null. Here the pointer leads to 'N', and the expected answer turns to 0.
    const char no = 'N';
    std::string ditta(2048, '\0'), anagrafica(2048, '\0'), busta(3000, '\0');
    pds::setLettera(ditta, pds::ditte::DT_SGRAVI_DENUNCIA, 'S');
    pds::setLettera(anagrafica, pds::dip::DIP_FLAG_SGRAVIO, 'S');
    EXPECT_EQ(fnSgravioApplicabile(ditta.data(), anagrafica.data(), busta.data(), &no), 0)
        << "the relief option refused";
}

}  // namespace
}  // namespace kal::payslip
