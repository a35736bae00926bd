// The logged arithmetic with and without a calculation context gives the same fields; only the
// step with a context is logged.

#include "payslip_engine/contesto/aritmetica_log.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/calctrace/area_lavoro_log.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::payslip {
namespace {

// Two amounts of the payslip record and the amount that takes the results.
constexpr const pds::Campo& A = pds::buste::BU_IMPONIBILE_CONTRIBUTI;
constexpr const pds::Campo& B = pds::buste::BU_RITENUTE_INPS;
constexpr const pds::Campo& R = pds::buste::BU_ALIQUOTA_SGRAVIO;

// A numeric descriptor carries the offset of a field and is passed next to the start of the
// record. A text descriptor goes with the address of the value itself, as in one side of the copy
// step.
LogCalcoliArg numero(const pds::Campo& campo) {
    LogCalcoliArg d;
    return fnLogArgNumero(&d, campo.offset);
}
LogCalcoliArg testo(const char* t) {
    LogCalcoliArg d;
    return fnLogArgTesto(&d, t);
}

TEST(LogAritmetica, WithAndWithoutContextTheFieldsAgree) {
    auto ctx = std::make_unique<CalcoloBustaContext>();
    std::string busta(3000, '\0');
    ctx->recordBusta = busta.data();
    sbImpostaLogCalcoliBinding(ctx.get());
    // Lines already in the working area would be added to those counted at the end, so it is
    // emptied first.
    calclog::cancella_log(fnLogCalcoliContesto(ctx.get()));

    using Passo = std::function<int(CalcoloBustaContext*, char*)>;
    struct Caso {
        const char* nome;
        Passo passo;
    } casi[] = {
        {"sum",
         [](auto* c, char* r) {
             return piu_dec_log(c, 1, "", r, numero(A), r, numero(B), r, numero(R));
         }},
        {"difference over an operand",
         [](auto* c, char* r) {
             // The result goes back into A, so this step overwrites one of its own operands.
             return meno_dec_log(c, 1, "", r, numero(A), r, numero(B), r, numero(A));
         }},
        {"product",
         [](auto* c, char* r) {
             return mul_buf_log(c, 1, "", r, numero(A), r, numero(B), r, numero(R));
         }},
        {"quotient",
         [](auto* c, char* r) {
             return div_buf_log(c, 1, "", r, numero(A), r, numero(B), r, numero(R));
         }},
        {"percentage",
         [](auto* c, char* r) {
             return perc_dec_log(c, 1, "", r, numero(A), r, numero(B), r, numero(R));
         }},
        {"copy",
         [](auto* c, char* r) {
             return movebyte_log(c, 1, "", r, numero(R), pds::posto(r, A), testo(""), A.lunghezza);
         }},
        {"clear", [](auto* c, char* r) { return cfinit_log(c, 1, "", r, numero(A), 7, 5); }},
        {"currency rounding",
         [](auto* c, char* r) { return ArrotondLire_Euro_log(c, 1, "", r, numero(A), 1, 1); }},
    };
    for (const auto& c : casi) {
        // Each case gets two fresh zeroed records, so no step sees the result of an earlier one.
        char conContesto[3000] = {}, senza[3000] = {};
        for (char* r : {conContesto, senza}) {
            pds::setDec(r, A, testing::dec("1234.56"));
            pds::setDec(r, B, testing::dec("9.19"));
        }
        // The two runs work on separate buffers, so the order in which these arguments are
        // evaluated does not matter.
        EXPECT_EQ(c.passo(ctx.get(), conContesto), c.passo(nullptr, senza)) << c.nome;
        // The whole record is compared, not just the result field, so a stray write made in only
        // one of the two runs fails as well.
        EXPECT_EQ(0, std::memcmp(conContesto, senza, sizeof senza)) << c.nome;
    }
    auto* area =
        core::risolviHandle<calclog::AreaLavoroLog>(fnLogCalcoliContesto(ctx.get()).areaLavoro);
    ASSERT_NE(nullptr, area);
    // Eight cases run twice, sixteen calls in all, and must leave eight lines: one for each call
    // with a context and none for a call with a null one.
    EXPECT_EQ(std::size(casi), area->righe().size()) << "only the steps with a context are logged";
    calclog::cancella_log(fnLogCalcoliContesto(ctx.get()));
}

}  // namespace
}  // namespace kal::payslip
