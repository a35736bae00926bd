// The attendance switch of a payslip operation: a company that keeps its attendance with the
// attendance module (its payroll folder holds the day-by-day sheet) has its payslips computed
// from the sheet, and a termination entered there is taken as the end of employment.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bh = pds::busta_host;
namespace bu = pds::buste;

TEST(ContestoPresenze, IlModuloPresenzeDellaDittaAccendeLeBusteDaFoglio) {
    testing::RadiceTemporanea radice;
    // Company 7 keeps the day-by-day sheet; company 8 only the monthly summaries, which do not
    // reach the payslips; company 9 has the archives its folder was made with, empty.
    std::string giorno(static_cast<std::size_t>(pds::pres::tracciato.lunghezza), '\0');
    pds::setLettera(giorno, pds::pres::PR_TIPO, 'A');
    pds::setIntero(giorno, pds::pres::PR_ANNO, 2024);
    pds::setIntero(giorno, pds::pres::PR_MESE, 3);
    pds::setIntero(giorno, pds::pres::PR_GIORNO, 1);
    pds::setIntero(giorno, pds::pres::PR_DIPENDENTE, 1);
    std::string mese(static_cast<std::size_t>(pds::ripres::tracciato.lunghezza), '\0');
    pds::setLettera(mese, pds::ripres::RP_TIPO, 'R');
    pds::setIntero(mese, pds::ripres::RP_ANNO, 2024);
    pds::setIntero(mese, pds::ripres::RP_MESE, 3);
    pds::setIntero(mese, pds::ripres::RP_DIPENDENTE, 1);
    for (const char* ditta : {"/usr/pag/0007/", "/usr/pag/0008/", "/usr/pag/0009/"}) {
        testing::creaArchivio("pres", std::string(ditta) + "pres");
        testing::creaArchivio("ripres", std::string(ditta) + "ripres");
    }
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0007/pres", giorno), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0007/ripres", mese), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0008/ripres", mese), 0);
    struct Caso {
        int azienda;
        char cessazione;  // payslip byte 1920
        int presenze;
        int cessazioneConPresenze;
    };
    for (const Caso c :
         {Caso{7, 'S', 1, 1}, Caso{7, ' ', 1, 0}, Caso{8, 'S', 0, 0}, Caso{9, 'S', 0, 0}}) {
        SCOPED_TRACE(c.azienda);
        std::vector<char> host(host::DIMENSIONE, '\0');
        scriviParola(host.data(), bh::BH_AZIENDA, c.azienda);
        char* busta = pds::posto(host.data(), bh::BH_SLOT_BUSTA);
        pds::setIntero(busta, bu::BU_ANNO, 2024);
        pds::setIntero(busta, bu::BU_MESE, 3);
        pds::setLettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE, c.cessazione);
        auto ctx = std::make_unique<CalcoloBustaContext>();
        // The parameters alone, as a run over employees sets them up for each one.
        fnInizializzaContestoBusta(ctx.get(), host.data());
        EXPECT_EQ(ctx->gestionePresenze, c.presenze);
        EXPECT_EQ(ctx->cessazioneConPresenze, c.cessazioneConPresenze);
    }
}

}  // namespace
}  // namespace kal::payslip
