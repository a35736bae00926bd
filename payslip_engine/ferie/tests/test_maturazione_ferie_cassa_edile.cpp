// A building worker's payslip accrues the month's holidays only when his fund table leaves them
// in the payslip (or he has no fund table): a fund that pays holidays and leave itself keeps the
// payslip's accrual at nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "payslip_engine/ferie/maturazione_ferie_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace tc = pds::tabco;

TEST(MaturazioneFerieCassaEdile, SoloSeLaTabellaLeLasciaInBusta) {
    ::unsetenv("NEW_FERIE_PERMESSI_ALTRI");
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    testing::creaArchivio("feper", "/usr/pag/0001/feper");
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    std::string c(static_cast<std::size_t>(tc::tracciato.lunghezza), '\0');
    pds::setTesto(c, tc::TC_TIPO, "1");
    pds::setTesto(c, tc::TC_CONTRATTO, "07");
    pds::setTesto(c, tc::TC_LIVELLO, "A");
    pds::setDec(c.data(), tc::TC_ORE_GIORNALIERE, testing::dec("8"));
    pds::setLettera(c.data(), tc::TC_MATURAZIONE_FERIE, 'M');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);
    testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
    for (const auto& [codice, opzione] : {std::pair{5, " "}, std::pair{6, "S"}})
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae",
                                          testing::CostruttoreRecord("tabcae")
                                              .testo("TCE_TIPO", "2")
                                              .intero("TCE_CODICE", codice)
                                              .testo("TCE_FERIE_IN_BUSTA", opzione)
                                              .dati()),
                  0);
    struct Caso {
        int tabella;
        const char* maturato;
        const char* perche;
    } casi[] = {{0, "2.16667", "no fund table"},
                {5, "0.00000", "the fund pays holidays and leave"},
                {6, "2.16667", "the fund table leaves them in the payslip"}};
    for (const Caso& k : casi) {
        // A mason of March 2024 with 26 days of holidays a year, 2.16667 a month.
        prova::Contesto ctx;
        pds::setIntero(ctx->recordDitta, pds::ditte::DT_DITTA, 1);
        char* a = ctx->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, a);
        pds::setIntero(a, di::DIP_NUMERO, 12);
        pds::setTesto(a, di::DIP_CONTRATTO, "07");
        pds::setTesto(a, di::DIP_LIVELLO, "A");
        pds::setLettera(a, di::DIP_PERMESSI_IN_ORE, 'G');
        pds::setDec(a, di::DIP_ORE_GIORNALIERE, testing::dec("8"));
        pds::setDec(a, di::DIP_ORE_MENSILI, testing::dec("26"));
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, testing::dec("173"));
        char* b = ctx.busta();
        pds::setDec(b, bu::BU_RATEO_ANNUO_FERIE, testing::dec("26"));
        pds::setDec(b, bu::BU_RATEO_MENSILE_FERIE, testing::dec("2.16667"));
        pds::setIntero(b, bu::BU_CODICE_CASSA_EDILE, k.tabella);
        ASSERT_EQ(sbMaturazioneFeriePermessi(ctx.get(), ctx->altriDatiBusta), 0);
        EXPECT_EQ(pds::dec(b, bu::BU_MATURATO_FERIE).testo(5), k.maturato) << k.perche;
    }
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
