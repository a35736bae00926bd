// The part-time tests of the employee, as one table of master fields and pay codes.

#include <gtest/gtest.h>

#include <cstring>

#include "payslip_engine/contesto/part_time.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::payslip {
namespace {

namespace dip = pds::dip;

TEST(PartTime, DipendentePartTimeENelMese) {
    struct Caso {
        const char* codice;
        char flag1452;
        const char* ore305;
        char tipo312, classe170, opzione664;
        int partTime, partTimeMese;
    };
    const Caso casi[] = {
        {"O2", ' ', "0", ' ', '1', ' ', 0, 0},   // coded part-time without own hours
        {"O1", 'S', "80", 'I', '1', ' ', 1, 1},  // flagged, with hours, kind 'I'
        {"I2", ' ', "80", 'V', '1', ' ', 1, 0},  // part-time of another kind
        {"O1", ' ', "0", ' ', '3', 'S', 0, 1},   // paid by the month's hours
        {"O2", ' ', "0", ' ', '3', 'S', 0, 0},
        {"O1", ' ', "80", ' ', '1', ' ', 0, 0},  // hours but neither flag nor code
    };
    for (const Caso& c : casi) {
        prova::Contesto ctx;
        std::memcpy(ctx->tabelle.codiceRetribuzioneQualifica, c.codice, 2);
        char* a = ctx->anagraficaDipendente;
        pds::setLettera(a, dip::DIP_FLAG_PART_TIME, c.flag1452);
        pds::setDec(a, dip::DIP_ORE_MENSILI_PROPRIE, testing::dec(c.ore305));
        pds::setLettera(a, dip::DIP_TIPO_PART_TIME, c.tipo312);
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, c.classe170);
        pds::setLettera(a, dip::DIP_MODO_RIPROPORZIONE, c.opzione664);
        EXPECT_EQ(fnDipendentePartTime(ctx.get()), c.partTime) << c.codice << " " << c.ore305;
        EXPECT_EQ(fnDipendentePartTimeMese(ctx.get()), c.partTimeMese)
            << c.codice << " " << c.ore305 << " " << c.classe170;
    }
}

}  // namespace
}  // namespace kal::payslip
