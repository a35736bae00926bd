// The numbered recovery rows of the month: names, log entries, the fifteen-row limit, and the
// rows set with their quantity, unit value, rounded amount and linked numbers.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/recuperi_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "payslip_engine/valori_modulo.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;

TEST(Recuperi, NomiNumeratiEVociDelRegistro) {
    struct Caso {
        const char* base;
        int n;
        const char* nome;  // empty: none
        int log;
    };
    // The first recovery keeps the base name. From the second on, the number replaces its last
    // letter as one hexadecimal digit, so 10 gives RECCIA and 15 gives RECCIF; 16 has no such
    // digit and is refused. Log entries run on from 254 for RECCIG and from 269 for RECASS: number
    // 12 of RECASS is 269 + 11 = 280.
    const Caso casi[] = {{"RECCIG", 1, "RECCIG", 254},  {"RECCIG", 2, "RECCI2", 255},
                         {"RECCIG", 9, "RECCI9", 262},  {"RECCIG", 10, "RECCIA", 263},
                         {"RECCIG", 15, "RECCIF", 268}, {"RECCIG", 16, "", 0},
                         {"RECASS", 1, "RECASS", 269},  {"RECASS", 12, "RECASC", 280},
                         {"RECASS", 15, "RECASF", 283}};
    for (const Caso& c : casi) {
        char nome[7];
        const bool fatto = sbNomeRecuperoNumerato(c.base, c.n, nome);
        EXPECT_EQ(fatto ? std::string(nome) : std::string(), c.nome) << c.base << " " << c.n;
        // The buffer starts uninitialised, so it is read only after a successful call.
        if (fatto) {
            EXPECT_EQ(fnCampoLogRecupero(nome), c.log) << nome;
        }
    }
    // A name outside the two recovery families has no log entry and gives 0.
    EXPECT_EQ(fnCampoLogRecupero("PAGBAS"), 0);
}

TEST(Recuperi, OgniEventoHaLeSueRigheELeOreTornanoAllaPagaOraria) {
    testing::RadiceTemporanea radice;
    // This value is shared by the whole process, so it is put back to 0 at the end of the test.
    valoriModulo().flagValuta = 1;
    prova::scriviDefinizioni(
        {prova::definizione(71, "RECCIG", '-'), prova::definizione(72, "RECCI2", '-'),
         prova::definizione(73, "RECASS", '+'), prova::definizione(74, "RECAS2", '+')});
    prova::Contesto ctx;
    prova::riga(ctx.get(), 0, 'T', 1, "PAGBAS");
    // Packs a decimal into the seven bytes the call expects. The temporary string lives until the
    // end of the full call expression, so its data pointer must not be kept beyond it.
    auto d = [](const char* t) {
        std::string s(7, '\0');
        testing::dec(t).salva(s.data(), 7);
        return s;
    };
    sbImpostaRigaRecupero(ctx.get(), "RECCIG", 'C', '-', d("8").data(), d("12.5").data(),
                          d("100.004").data(), 1, 0, 0);
    sbImpostaRigaRecupero(ctx.get(), "RECCIG", 'C', '-', d("4").data(), d("10").data(),
                          d("40").data(), 2, 0, 0);
    // Numbering is per family: this is number 1 of RECASS although two RECCIG rows precede it.
    sbImpostaRigaRecupero(ctx.get(), "RECASS", 'C', '+', d("8").data(), d("11.25").data(),
                          d("90").data(), 1, 3, 7);
    sbImpostaRigaRecupero(ctx.get(), "RECASS", 'C', '+', d("8").data(), d("11.25").data(),
                          d("90").data(), 16, 3, 7);  // past the fifteenth: nothing
    // Rows fill in call order after the pay row already in row 0.
    const int attesi[] = {1, 71, 72, 73};
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(codiceRiga(ctx.get(), n), attesi[n]) << n;
    EXPECT_EQ(codiceRiga(ctx.get(), 4), 0);
    const char* reccig = riga(ctx.get(), 1);
    EXPECT_EQ(testing::importo(reccig, f::RCB_IMPORTO), "100.00");
    EXPECT_EQ(testing::importo(reccig, f::RCB_ORE), "8.00");
    EXPECT_EQ(pds::lettera(reccig, f::RCB_BLOCCATA), 1);
    const char* recass = riga(ctx.get(), 3);
    // The last two arguments of the call land in words 1 and 2 of the field.
    EXPECT_EQ(leggiParola(recass, f::RCB_TERNA, 1), 3);
    EXPECT_EQ(leggiParola(recass, f::RCB_TERNA, 2), 7);
    valoriModulo().flagValuta = 0;
}

}  // namespace
}  // namespace kal::payslip
