// The sample's leaver, LUCA VERDI (employee 101, hired 15 April 2019, metalworking clerk of level
// C3 paid 2,050.00 a month: the level's minimum 1,993.04 and 56.96 above it), resigns with his
// last day on Friday 15 March 2024 (INPS reason "1B"). His January and February are computed,
// saved and carried onto his numeric card, then his March payslip is entered as the consultant
// enters a termination payslip, with the end of the employment in its header (the day and the
// kind '2', a resignation), and the engine computes it. Worked by hand:
//   days paid: 13 of the month's 26 (Monday to Saturday, 1 to 15 March);
//   month's pay 2,050.00 x 13 / 26 = 1,025.00;
//   13th month accrued January to March: the two months the monthly update carried onto his
//   records and March, worked to the 15th (a month counts from 15 days), 3 x 2,050.00 / 12 =
//   512.50;
//   the holidays and leave he has not taken, paid by his standing items of March (NGOFEH, item
//   601, and NGOPER, item 602) on what his ledger holds with March's own accrual, 3 x 160 / 12
//   = 39.99999 hours of holidays and 3 x 104 / 12 = 26.00001 of leave, at 2,050.00 / 173 =
//   11.84971 an hour: 473.99 and 308.09;
//   gross 1,025.00 + 512.50 + 473.99 + 308.09 = 2,319.58;
//   INPS base 2,319.58 in whole euro 2,320.00, at the worker's 9.19 %: 213.21;
//   the 2024 relief of the worker's IVS share, 7 points on the month's pay up to 1,923.00 (the
//   13th-month accrual, 513.00 in whole euro, left out): 1,807.00 x 7 % = 126.49 (item 10465);
//   INPS withheld 213.21 - 126.49 = 86.72;
//   IRPEF taxable 2,319.58 - 86.72 = 2,232.86.
// The header's checks mark the payslip for the termination's tax adjustment, its period ends on
// the 15th and its end code is "1B"; the adjustment runs to its end and the save registers it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/busta_mese/tests/supporto_front.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/buste_esempio.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace {

using namespace kal;

constexpr int DIMESSO = 101;

// The payslip's figures worked by hand above, as the front prints them.
const char* const FIGURE_DEL_DIMESSO[] = {
    "Cessazione: 15/03/2024, codice 1B, periodo 01/03/2024-15/03/2024, conguaglio fiscale\n",
    "  C    601 NGOFEH quantita' 40.00 importo 473.99\n",
    "  C    602 NGOPER quantita' 26.00 importo 308.09\n",
    "  C      4 TREDI  quantita' 3.00 importo 512.50\n",
    "  C  10465        quantita' 1.00 importo 126.49\n",
    "Giorni retribuiti: 13\n",
    "Totale lordo: 2319.58\n",
    "Imponibile contributivo: 2320.00\n",
    "Ritenute INPS: 86.72\n",
    "Imponibile IRPEF: 2232.86\n"};

TEST(CessazioneEsempio, BustaDelDimessoCalcolataDalMotore) {
    kal::testing::RadiceTemporanea radice;
    ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice.cartella() + "/campione", 0, 0,
                                                  strumenti::BusteEsempio::DaCalcolare),
              0);
    // The installation leaves his payslips to the engine.
    ASSERT_TRUE(app::prova::bustaMemorizzata(DIMESSO, 3).empty());
    for (int mese : {1, 2}) {
        app::RichiestaBusta m{1, DIMESSO, 2024, mese};
        m.salva = true;
        const app::prova::Esecuzione e =
            app::prova::eseguiCatturando([&] { return app::calcolaBustaMese(m, stdout); });
        ASSERT_EQ(e.esito, 0) << e.testo;
        ASSERT_EQ(strumenti::riportaBusteMeseSuNumerica(1, DIMESSO, 2024, mese), 0) << mese;
    }

    app::RichiestaBusta r{1, DIMESSO, 2024, 3};
    r.salva = true;
    r.cessazione = core::numeroGiorno(2024, 3, 15);
    r.tipoFineRapporto = '2';
    const app::prova::Esecuzione e =
        app::prova::eseguiCatturando([&] { return app::calcolaBustaMese(r, stdout); });
    for (const char* riga : FIGURE_DEL_DIMESSO)
        EXPECT_NE(e.testo.find(riga), std::string::npos) << riga << e.testo;
    // The termination's tax adjustment runs to its end (its figures are worked in
    // tools/tests/test_cessato_esempio.cpp). The adjustment gives the payslip the accounting year
    // of the municipal surcharge, and the save checks the surcharge's table of his municipality
    // (Rome, his master's second code: the first was never written) before it registers the
    // payslip.
    EXPECT_EQ(e.testo.find("Calcolo della busta interrotto"), std::string::npos) << e.testo;
    EXPECT_NE(e.testo.find("Esito: 0 (busta calcolata)"), std::string::npos) << e.testo;
    EXPECT_NE(e.testo.find("Salvataggio: -1 (busta registrata)"), std::string::npos) << e.testo;
    EXPECT_EQ(e.esito, 0) << e.testo;
    const std::string registrata = app::prova::bustaMemorizzata(DIMESSO, 3);
    ASSERT_FALSE(registrata.empty());
    EXPECT_EQ(pds::dec(registrata.data(), pds::buste::BU_IMPONIBILE_IRPEF).testo(2), "2232.86");
    EXPECT_EQ(pds::data(registrata.data(), pds::buste::BU_DATA_CESSAZIONE),
              core::numeroGiorno(2024, 3, 15));
}

}  // namespace

// A header whose end of the employment its checks refuse stops the payslip, with the checks'
// message, and nothing is registered: a last day before the hiring (15 April 2019), or in a
// month after the payslip's.
TEST(CessazioneEsempio, UnaCessazioneRifiutataFermaLaBusta) {
    struct Caso {
        const char* nome;
        int32_t cessazione;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"prima dell'assunzione", core::numeroGiorno(2019, 4, 10),
         "La data di licenziamento risulta essere antecedente alla data di assunzione."},
        {"in un mese successivo", core::numeroGiorno(2024, 4, 15),
         "Il mese di licenziamento risulta essere successivo rispetto al mese di elaborazione "
         "della busta paga."}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        kal::testing::RadiceTemporanea radice;
        ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice.cartella() + "/campione", 0, 0,
                                                      strumenti::BusteEsempio::DaCalcolare),
                  0);
        app::RichiestaBusta r{1, DIMESSO, 2024, 3};
        r.salva = true;
        r.cessazione = c.cessazione;
        r.tipoFineRapporto = '2';
        const app::prova::Esecuzione e =
            app::prova::eseguiCatturando([&] { return app::calcolaBustaMese(r, stdout); });
        EXPECT_NE(e.esito, 0) << e.testo;
        EXPECT_NE(e.testo.find(c.messaggio), std::string::npos) << e.testo;
        EXPECT_NE(e.testo.find("Esito: 1 (busta non calcolata, nulla registrato)"),
                  std::string::npos)
            << e.testo;
        EXPECT_TRUE(app::prova::bustaMemorizzata(DIMESSO, 3).empty());
    }
}

// The leaver's stored termination payslip (the engine's, made with the installation over his
// January and February) computed again ("DIP"): the rebuild keeps its end of the employment and
// works the same figures as its entry, through the termination's tax adjustment, and the stored
// payslip stays as it was (the rebuild is not saved).
TEST(CessazioneEsempio, LaBustaDiCessazioneMemorizzataRicalcolata) {
    kal::testing::RadiceTemporanea radice;
    ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice.cartella() + "/campione"), 0);
    ASSERT_FALSE(app::prova::bustaMemorizzata(DIMESSO, 3).empty());
    const std::string prima = app::prova::bustaMemorizzata(DIMESSO, 3);

    app::RichiestaBusta r{1, DIMESSO, 2024, 3};
    r.operazione = "DIP";
    const app::prova::Esecuzione e =
        app::prova::eseguiCatturando([&] { return app::calcolaBustaMese(r, stdout); });
    for (const char* riga : FIGURE_DEL_DIMESSO)
        EXPECT_NE(e.testo.find(riga), std::string::npos) << riga << e.testo;
    EXPECT_EQ(e.testo.find("Calcolo della busta interrotto"), std::string::npos) << e.testo;
    EXPECT_EQ(e.esito, 0) << e.testo;
    EXPECT_TRUE(app::prova::bustaMemorizzata(DIMESSO, 3) == prima);
}
