// The front computes a new March 2024 payslip of a construction worker paid by the hour, on the
// building workers' fund of his province, to its net.
//
// The sample's clerk taken on as a construction worker paid by the hour: 12.00 an hour on the
// 173-hour divisor (his monthly elements 2,076.00), 8 hours a day from Monday to Friday; he
// declares 30,000.00 of income for the year. The fund (table 31) as the clerk's fund test has it:
// gratuity 18.50 %, provision 14.20 %, contribution 1.875 % the company's and 0.375 % the
// worker's, the worker's exempt from income tax, both bearing the 15 % surcharge.
//
// March 2024 worked by hand:
//   21 working days (no holiday falls in the month) x 8 = 168 hours; 168 x 12.00 = 2,016.00, the
//   fund base and the gratuity and provision bases. Gratuity 2,016.00 x 18.50 % = 372.96 (gross
//   pay); provision 2,016.00 x 14.20 % = 286.27 (to the fund out of the net); company
//   contribution 2,016.00 x 1.875 % = 37.80, the worker's x 0.375 % = 7.56; surcharge 15 % of
//   45.36 = 6.80.
//   Gross 2,016.00 + 372.96 = 2,388.96. INPS base 2,388.96 + 6.80 = 2,395.76, 2,396 in whole euro;
//   the worker's 9.19 % less the 6 points of 2024 (a base between 1,923 and 2,692): 3.19 % =
//   76.43.
//   Taxable income 2,388.96 - 76.43 - 7.56 = 2,304.97, all in the 23 % bracket (up to 2,333.33 a
//   month): 530.14. Work deduction on 30,000.00: 1,910 x (50,000 - 30,000) / 22,000, the ratio
//   taken to four decimals (0.9090) = 1,736.19, plus the 65.00 due between 25,000 and 35,000 =
//   1,801.19 a year; 1,801.19 x 31 / 365 = 152.98 for March.
//   Net tax 530.14 - 152.98 = 377.16; net pay 2,388.96 - 76.43 - 377.16 - 7.56 - 286.27 =
//   1,641.54.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/busta_mese/tests/supporto_front.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/anagrafiche_esempio.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace {

using namespace kal;

using app::prova::Esecuzione;
using app::prova::eseguiCatturando;

using kal::testing::dec;

class BustaOperaioOrario : public ::testing::Test {
  protected:
    static constexpr int TABELLA_FONDO = 31;
    static constexpr int CALENDARIO_CINQUE_GIORNI = 1;

    void SetUp() override {
        ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice_.cartella() + "/campione"), 0);
        // A building worker on fund table 31, the rest of March 2024 as for a new payslip.
        ASSERT_NO_FATAL_FAILURE(app::prova::operaioEdile(TABELLA_FONDO, "30000.00", [](char* a) {
            namespace di = pds::dip;
            // Paid by the hour: 12.00 an hour on the 173-hour divisor, 8 hours a day from
            // Monday to Friday.
            pds::setLettera(a, di::DIP_CLASSE_ORARIO, '1');
            pds::setLettera(a, di::DIP_MODO_RIPROPORZIONE, ' ');
            pds::setDec(a, di::DIP_ORE_GIORNALIERE, dec("8"));
            pds::setIntero(a, di::DIP_CODICE_ORARIO, CALENDARIO_CINQUE_GIORNI);
            pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("173"));
            // His personal superminimum brings the level's pay to 12.00 x 173.
            pds::setDec(a, di::DIP_SUPERMINIMO_PERSONALE,
                        pds::dec(a, di::DIP_SUPERMINIMO_PERSONALE) - dec("74.00"));
        }));
    }
    kal::testing::RadiceTemporanea radice_;
};

// The new payslip of the hourly worker runs to its net on the hours the calendar gives him.
TEST_F(BustaOperaioOrario, NuovaBustaDiMarzoFinoAlNetto) {
    const Esecuzione e = app::prova::calcolaESalva(3, "IMM");
    ASSERT_EQ(e.esito, 0) << e.testo;
    namespace bu = pds::buste;
    const std::string b = app::prova::bustaMemorizzata(1, 3);
    ASSERT_FALSE(b.empty()) << e.testo;
    EXPECT_EQ(pds::intero(b.data(), bu::BU_CODICE_CASSA_EDILE), TABELLA_FONDO);
    struct Atteso {
        const pds::Campo& campo;
        const char* importo;
    };
    for (const Atteso& a : {Atteso{bu::BU_PAGA_ORARIA, "12.00"},
                            Atteso{bu::BU_ORE_LAVORATE, "168.00"},
                            Atteso{bu::BU_IMPONIBILE_CASSA_EDILE, "2016.00"},
                            Atteso{bu::BU_IMPONIBILE_GRATIFICA_CE, "2016.00"},
                            Atteso{bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, "2016.00"},
                            Atteso{bu::BU_GRATIFICA_FERIE_CE, "372.96"},
                            Atteso{bu::BU_ACCANTONAMENTI_CE, "286.27"},
                            Atteso{bu::BU_RITENUTE_CE_AZIENDA, "37.80"},
                            Atteso{bu::BU_RITENUTE_CE_DIPENDENTE, "7.56"},
                            Atteso{bu::BU_RITENUTE_CE_ESENTI_IRPEF, "7.56"},
                            Atteso{bu::BU_MAGGIORAZIONE_CE, "6.80"},
                            Atteso{bu::BU_TOTALE_LORDO, "2388.96"},
                            Atteso{bu::BU_IMPONIBILE_CONTRIBUTI, "2396.00"},
                            Atteso{bu::BU_RITENUTE_INPS, "76.43"},
                            Atteso{bu::BU_IMPONIBILE_IRPEF, "2304.97"},
                            Atteso{bu::BU_IMPOSTA_LORDA, "530.14"},
                            Atteso{bu::BU_DETRAZIONE_LAVORO_SPETTANTE, "1801.19"},
                            Atteso{bu::BU_DETRAZIONE_LAVORO_DIPENDENTE, "152.98"},
                            Atteso{bu::BU_IMPOSTA_DOVUTA, "377.16"},
                            Atteso{bu::BU_NETTO_EURO, "1641.54"}}) {
        SCOPED_TRACE(std::string(a.campo.nome));
        EXPECT_EQ(pds::dec(b.data(), a.campo).testo(2), a.importo) << e.testo;
    }
}

}  // namespace
