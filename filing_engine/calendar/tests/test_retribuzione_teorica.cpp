// Theoretical pay of the month: the scaling of an amount by the employee's working-time class.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/report.hpp"
#include "filing_engine/calendar/riproporzione_importo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/scala_retribuzione.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using core::Dec;

using testing::decimaleSalvato;

// Reads the amount back from the same buffer that was handed to the scaling, which writes its
// result over its input.
Dec in(const std::string& campo) {
    return Dec::carica(campo.data(), 7);
}

TEST(RiproporzioneImporto, PerClasseOrario) {
    struct Caso {
        const char* nome;
        // partTime is written into the payslip and the other three into the employee record: the
        // choice of the pair draws on both.
        char classe, partTime, tipoPartTime, opzione;
        const char* oreBusta;
        const char *gDiv, *gMolt, *oDiv, *oMolt;
        const char* atteso;
        // The pair left in the scale is the one used, 160 and 40 for part-time of kind I. Option S
        // with 26 over 26 keeps the 1000 and leaves 0 and 0, while 25 and 10 scale as usual. A
        // zero divisor gives 0 and still records the multiplier 120.
        const char *divisoreScala, *moltiplicatoreScala;
    } casi[] = {
        {"hourly worker", '1', 'F', ' ', ' ', "0", "25", "10", "160", "120", "750", "160", "120"},
        {"daily worker", '2', 'P', 'I', ' ', "80", "25", "10", "160", "120", "400", "25", "10"},
        {"monthly worker by days", '3', 'F', ' ', ' ', "0", "25", "10", "160", "120", "400", "25",
         "10"},
        {"part-time of kind I by its own hours", '3', 'P', 'I', ' ', "80", "25", "10", "160", "120",
         "250", "160", "40"},
        {"part-time of another kind", '3', 'P', 'O', ' ', "80", "25", "10", "160", "120", "750",
         "160", "120"},
        {"part-time mark without hours", '3', 'P', 'I', ' ', "0", "25", "10", "160", "120", "400",
         "25", "10"},
        {"whole month kept", '3', 'F', ' ', 'S', "0", "26", "26", "160", "120", "1000", "0", "0"},
        {"option S with fewer days", '3', 'F', ' ', 'S', "0", "25", "10", "160", "120", "400", "25",
         "10"},
        {"zero divisor", '1', 'F', ' ', ' ', "0", "25", "10", "0", "120", "0", "0", "120"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Made anew for each case because a scale keeps the divisor of its first call: one carried
        // over would show the pair of an earlier case.
        std::string dipendente(2048, ' '), busta(2048, ' '), scala(2200, '\0');
        pds::setTesto(dipendente.data(), pds::dip::DIP_CLASSE_ORARIO, std::string(1, c.classe));
        pds::setTesto(dipendente.data(), pds::dip::DIP_TIPO_PART_TIME,
                      std::string(1, c.tipoPartTime));
        pds::setTesto(dipendente.data(), pds::dip::DIP_MODO_RIPROPORZIONE,
                      std::string(1, c.opzione));
        pds::setTesto(busta.data(), pds::buste::BU_PART_TIME, std::string(1, c.partTime));
        pds::setDec(busta.data(), pds::buste::BU_ORE, *Dec::daTesto(c.oreBusta));
        std::string importo = decimaleSalvato("1000");
        const std::string gd = decimaleSalvato(c.gDiv), gm = decimaleSalvato(c.gMolt),
                          od = decimaleSalvato(c.oDiv), om = decimaleSalvato(c.oMolt),
                          pt = decimaleSalvato("40");
        sbRiproporzionaImporto(dipendente.data(), busta.data(), scala.data(), importo.data(),
                               gd.data(), gm.data(), od.data(), om.data(), pt.data());
        EXPECT_EQ(in(importo), *Dec::daTesto(c.atteso));
        EXPECT_EQ(pds::dec(scala.data(), pds::scala_retribuzione::SR_DIVISORE),
                  *Dec::daTesto(c.divisoreScala));
        EXPECT_EQ(pds::dec(scala.data(), pds::scala_retribuzione::SR_MOLTIPLICATORE),
                  *Dec::daTesto(c.moltiplicatoreScala));
    }
}

// Two scalings run on one amount and one scale. The first gives 1000 x 10 / 25 = 400, the second
// starts from there and gives 400 x 10 / 20 = 200. The amount follows both calls, while the scale
// keeps the first divisor, 25.
TEST(RiproporzioneImporto, IlPrimoDivisoreRestaNellaScala) {
    std::string dipendente(2048, ' '), busta(2048, ' '), scala(2200, '\0');
    pds::setTesto(dipendente.data(), pds::dip::DIP_CLASSE_ORARIO, "2");
    std::string importo = decimaleSalvato("1000");
    const std::string a = decimaleSalvato("25"), b = decimaleSalvato("10"),
                      c = decimaleSalvato("20"), e = decimaleSalvato("10");
    // The same strings serve as day pair and hour pair, so the outcome does not hang on which is
    // chosen; a class 2 worker needs no part-time value.
    sbRiproporzionaImporto(dipendente.data(), busta.data(), scala.data(), importo.data(), a.data(),
                           b.data(), a.data(), b.data(), nullptr);
    sbRiproporzionaImporto(dipendente.data(), busta.data(), scala.data(), importo.data(), c.data(),
                           e.data(), c.data(), e.data(), nullptr);
    EXPECT_EQ(in(importo), *Dec::daTesto("200"));
    EXPECT_EQ(pds::dec(scala.data(), pds::scala_retribuzione::SR_DIVISORE), *Dec::daTesto("25"));
    EXPECT_EQ(pds::dec(scala.data(), pds::scala_retribuzione::SR_MOLTIPLICATORE),
              *Dec::daTesto("10"));
}

TEST(RiproporzioneImporto, DivisoreAZeroSegnalato) {
    testing::RegistroReport registro;
    sbAvviaReport(&testing::RegistroReport::callback, 0);
    std::string dipendente(2048, ' '), busta(2048, ' ');
    pds::setTesto(dipendente.data(), pds::dip::DIP_CLASSE_ORARIO, "2");
    // Puts 42 at offset 2 of the employee record, the number looked for below as "42:" in the
    // reported text.
    core::salvaInt16(dipendente.data() + 2, 42);
    std::string importo = decimaleSalvato("1000");
    const std::string zero = decimaleSalvato("0"), dieci = decimaleSalvato("10");
    // With a null scale the pair is recorded nowhere, yet the amount is still zeroed and the
    // divisor reported.
    sbRiproporzionaImporto(dipendente.data(), busta.data(), nullptr, importo.data(), zero.data(),
                           dieci.data(), zero.data(), dieci.data(), nullptr);
    fnChiudiReport();
    EXPECT_TRUE(in(importo).zero());
    std::string testo;
    for (const std::string& riga : registro.righe())
        testo += riga;
    // The line is justified: its words are looked for one by one.
    EXPECT_NE(testo.find("42:"), std::string::npos) << testo;
    EXPECT_NE(testo.find("divisore"), std::string::npos) << testo;
}

// A zero amount needs no divisor: nothing is lost, nothing is reported.
TEST(RiproporzioneImporto, ImportoZeroSenzaSegnalazione) {
    testing::RegistroReport registro;
    sbAvviaReport(&testing::RegistroReport::callback, 0);
    std::string dipendente(2048, ' '), busta(2048, ' ');
    pds::setTesto(dipendente.data(), pds::dip::DIP_CLASSE_ORARIO, "2");
    std::string importo = decimaleSalvato("0");
    const std::string zero = decimaleSalvato("0"), dieci = decimaleSalvato("10");
    sbRiproporzionaImporto(dipendente.data(), busta.data(), nullptr, importo.data(), zero.data(),
                           dieci.data(), zero.data(), dieci.data(), nullptr);
    fnChiudiReport();
    EXPECT_TRUE(in(importo).zero());
    // The amount ends at zero here as in the test before, so the empty report is what tells the
    // two outcomes apart.
    EXPECT_TRUE(registro.righe().empty());
}

}  // namespace
}  // namespace kal::filing
