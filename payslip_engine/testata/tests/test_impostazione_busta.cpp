// The flag the payslip shares with the employee master, aligned in either direction only for the
// months the supplementary data cover.

#include <gtest/gtest.h>

#include "payslip_engine/testata/impostazione_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"

namespace kal::payslip {
namespace {

TEST(AllineamentoFlag, SoloFinoAlMeseDeiDatiSupplementari) {
    struct Caso {
        int anno, mese, direzione;
        char atteso;  // the target after the alignment
    };
    // Supplementary data set to March 2024; master flag 'S', payslip flag 'X'.
    const Caso casi[] = {{2024, 4, 0, ' '}, {2024, 3, 0, 'S'}, {2023, 12, 0, 'S'},
                         {2025, 1, 0, ' '}, {2024, 4, 1, ' '}, {2024, 2, 1, 'X'}};
    for (const Caso& c : casi) {
        char busta[2048] = {}, anagrafica[2048] = {}, supplementari[2048] = {};
        pds::setIntero(busta, pds::buste::BU_ANNO, c.anno);
        pds::setIntero(busta, pds::buste::BU_MESE, c.mese);
        pds::setLettera(busta, pds::buste::BU_1784, 'X');
        pds::setLettera(anagrafica, pds::dip::DIP_1234, 'S');
        pds::setIntero(supplementari, pds::dipa::DA_ANNO_ALLINEAMENTO, 2024);
        pds::setIntero(supplementari, pds::dipa::DA_MESE_ALLINEAMENTO, 3);
        sbAllineaFlagBustaDipendente(busta, anagrafica, supplementari, c.direzione);
        const char obiettivo = c.direzione == 0 ? pds::lettera(busta, pds::buste::BU_1784)
                                                : pds::lettera(anagrafica, pds::dip::DIP_1234);
        EXPECT_EQ(obiettivo, c.atteso) << c.mese << "/" << c.anno << " direction " << c.direzione;
        // The source is never changed.
        EXPECT_EQ(c.direzione == 0 ? pds::lettera(anagrafica, pds::dip::DIP_1234)
                                   : pds::lettera(busta, pds::buste::BU_1784),
                  c.direzione == 0 ? 'S' : 'X');
    }
}

}  // namespace
}  // namespace kal::payslip
