// The marks of two or three consecutive months corrected by a timetable whose cycle works every
// day: each month's rest days ('S', 'D') become worked ones ('X', 'Y') at its own positions, the
// payslip's month reaching the position after its last day.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/calendario/calendario_evento.hpp"
#include "payslip_engine/calendario/marche_giorni_mesi.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace orr = pds::orari;

class MarcheGiorniMesi : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        std::string o(orr::tracciato.lunghezza, '\0');
        pds::setLettera(o, orr::OR_TIPO, 'A');
        pds::setIntero(o, orr::OR_CODICE, 5);
        pds::setIntero(o, orr::OR_CALENDARIO, 5);
        pds::setIntero(o, orr::OR_LUNGHEZZA_TURNO, 7);
        for (int g = 0; g < 7; ++g) {
            pds::setDec(o.data(), orr::OR_ORE_GIORNO, testing::dec("8"), g);
            pds::setLettera(o.data(), orr::OR_RIPOSO, 'N', g);
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/orari", o), 0);
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_NUMERO, 12);
        pds::setIntero(a, dip::DIP_CODICE_ORARIO, 5);
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        for (int m = 0; m < 12; ++m)
            pds::setIntero(a, dip::DIP_INIZIO_TURNO, 1, m);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(MarcheGiorniMesi, OgniMeseAlleSuePosizioni) {
    struct Caso {
        int anno, mese;
        bool treMesi;
        int marcate;  // the positions corrected, from position 1
    };
    // January 2024 begins with the 31 days of December 2023; March with February's 29; the
    // three months of March end with April's 30 and the position after them.
    for (const Caso& k :
         {Caso{2024, 1, false, 31 + 31 + 1}, Caso{2024, 3, false, 29 + 31 + 1},
          Caso{2024, 3, true, 29 + 31 + 30 + 1}, Caso{2024, 12, true, 30 + 31 + 31 + 1}}) {
        SCOPED_TRACE(k.mese);
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, k.anno);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, k.mese);
        std::string marche(LUNGHEZZA_GIORNI_CALENDARIO, 'D');
        marche[0] = ' ';
        if (k.treMesi)
            sbMarcaGiorniTreMesi(ctx_.get(), ctx_.busta(), marche.data(), k.anno, k.mese, 0);
        else
            sbMarcaGiorniDueMesi(ctx_.get(), ctx_.busta(), marche.data(), k.anno, k.mese, 0);
        EXPECT_EQ(marche.substr(1, static_cast<std::size_t>(k.marcate)),
                  std::string(static_cast<std::size_t>(k.marcate), 'Y'));
        EXPECT_EQ(marche[static_cast<std::size_t>(k.marcate) + 1], 'D');
    }
}

}  // namespace
}  // namespace kal::payslip
