// The sample installation's 2024 INPS values as the payslip's contribution steps load them: the
// L.335/95 ceiling and the first pension band of 2024, none for 2023.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/contributi_inps.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/modelli.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/inps_2024.hpp"

namespace {

using namespace kal;

std::string valore(const char (&v)[7]) {
    return core::Dec::carica(v, 7).testo(2);
}

TEST(InpsEsempio, MassimaleEFasciaDel2024) {
    kal::testing::RadiceTemporanea radice;
    ASSERT_EQ(pds::generaModelli(env::radiceDati()), 0);
    kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
    kal::testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    ASSERT_EQ(strumenti::scriviContributiInps2024(), 0);
    for (int anno : {2024, 2023}) {
        SCOPED_TRACE(anno);
        auto ctx = std::make_unique<payslip::CalcoloBustaContext>();
        std::memset(ctx.get(), 0, sizeof(payslip::CalcoloBustaContext));
        std::string busta(2048, '\0');
        std::string nuovoConguaglio(2048, '\0');
        pds::setIntero(busta.data(), pds::buste::BU_ANNO, anno);
        ctx->recordBusta = busta.data();
        ctx->datiNuovoConguaglio = nuovoConguaglio.data();
        payslip::sbCaricaValoriContributiINPS(ctx.get());
        const auto& c = ctx->contributiInps;
        EXPECT_EQ(valore(c.massimaleL335), anno == 2024 ? "119650.00" : "0.00");
        EXPECT_EQ(valore(c.fasciaAnnua), anno == 2024 ? "55448.00" : "0.00");
        EXPECT_EQ(valore(c.fasciaMensile), anno == 2024 ? "4621.00" : "0.00");
    }
}

}  // namespace
