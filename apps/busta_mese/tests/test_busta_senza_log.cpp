// The calculation log only describes the arithmetic: the sample clerk's March 2024 payslip,
// computed and registered once without the payslip's log and once with it, leaves every record of
// every payroll archive of the company byte for byte the same (the log archives aside).

#include <gtest/gtest.h>

#include <string>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/busta_mese/tests/supporto_front.hpp"
#include "payslip_engine/interfaccia/passi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/record.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace {

using namespace kal;
using app::prova::Esecuzione;

// The payroll archives of the company without the calculation-log archives.
app::prova::RecordArchivi archiviSenzaLog() {
    auto tutti = app::prova::recordAzienda();
    std::erase_if(tutti, [](const auto& a) { return a.first.starts_with("bustelog"); });
    return tutti;
}

TEST(BustaSenzaLog, GliArchiviSonoGliStessiConESenzaLogDeiCalcoli) {
    kal::testing::RadiceTemporanea radice;
    ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice.cartella() + "/campione"), 0);

    auto& passi = payslip::passiBusta();
    const payslip::PassiBusta salvati = passi;
    passi.sbImpostaLogCalcoliBinding = nullptr;
    const Esecuzione senza = app::prova::calcolaESalva(3, "DIP2");
    const auto archiviSenza = archiviSenzaLog();
    const std::string bustaSenza = app::prova::bustaMemorizzata(1, 3);
    passi = salvati;
    ASSERT_EQ(senza.esito, 0) << senza.testo;

    const auto logPrima = app::prova::recordAzienda();
    const Esecuzione con = app::prova::calcolaESalva(3, "DIP2");
    ASSERT_EQ(con.esito, 0) << con.testo;
    // The log was really kept this time: its archive took the payslip's rows.
    EXPECT_NE(app::prova::diversi(app::prova::recordAzienda(), logPrima).find("bustelog"),
              std::string::npos);

    EXPECT_EQ(app::prova::diversi(archiviSenzaLog(), archiviSenza), "");
    const std::string bustaCon = app::prova::bustaMemorizzata(1, 3);
    ASSERT_FALSE(bustaCon.empty());
    EXPECT_EQ(bustaCon, bustaSenza);
    EXPECT_EQ(pds::dec(bustaCon.data(), pds::buste::BU_NETTO_EURO).testo(2), "1792.12");
}

}  // namespace
