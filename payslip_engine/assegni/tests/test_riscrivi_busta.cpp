// The rewrite of a stored payslip in "buste": by its key, a missing payslip left alone and told
// only when asked.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/assegni/riscrivi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;

pds::Record busta(int mese, int giorni) {
    pds::Record r(bu::tracciato);
    r.setTesto(bu::BU_TIPO, "B");
    r.setIntero(bu::BU_ANNO, 2024);
    r.setIntero(bu::BU_DIPENDENTE, 12);
    r.setIntero(bu::BU_MESE, mese);
    r.setTesto(bu::BU_GENERE, "B");
    pds::setIntero(r.dati(), bu::BU_GIORNI_ASSEGNI_FAMILIARI, giorni);
    return r;
}

TEST(RiscriviBusta, PerChiaveENienteSeManca) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    // No archive: told, nothing written.
    EXPECT_EQ(sbRiscriviBustaPaga(busta(7, 26).dati(), 0), 1);
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", busta(7, 0).immagine()), 0);

    EXPECT_EQ(sbRiscriviBustaPaga(busta(7, 26).dati(), 0), 0);
    // August is not stored: not added.
    EXPECT_EQ(sbRiscriviBustaPaga(busta(8, 26).dati(), 1), 1);

    const int fd = isam::isamoo("buste", 'r', 'm');
    ASSERT_GE(fd, 0);
    pds::Record letto = busta(7, 0);
    EXPECT_EQ(isam::isamrk(fd, letto.dati(), 0), 0);
    EXPECT_EQ(pds::intero(letto.dati(), bu::BU_GIORNI_ASSEGNI_FAMILIARI), 26);
    pds::Record agosto = busta(8, 0);
    EXPECT_NE(isam::isamrk(fd, agosto.dati(), 0), 0);
    isam::isamcl(fd);
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
