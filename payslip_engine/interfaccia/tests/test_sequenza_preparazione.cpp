// The pay-item preparation inside the calculation of a new payslip: its answers leave the
// calculation going, except a stop of the rows of the attendance sheet, after which nothing more
// is computed and the payslip goes back to the caller as refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "payslip_engine/causali/preparazione_causali.hpp"
#include "payslip_engine/interfaccia/passi_nuova_busta.hpp"
#include "payslip_engine/interfaccia/sequenza_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using P = PassoNuovaBusta;
constexpr std::size_t NUMERO_PASSI = static_cast<std::size_t>(P::NumeroPassi);

struct Registro {
    std::vector<P> eseguiti;
    std::array<int, NUMERO_PASSI> risposte{};
};
Registro registro;

template <std::size_t N>
int passoDiProva(CalcoloBustaContext*, ArgomentiPasso&) {
    registro.eseguiti.push_back(static_cast<P>(N));
    return registro.risposte[N];
}
template <std::size_t... N>
TabellaPassiNuovaBusta tuttiIPassi(std::index_sequence<N...>) {
    return {&passoDiProva<N>...};
}
bool eseguito(P p) {
    return std::find(registro.eseguiti.begin(), registro.eseguiti.end(), p) !=
           registro.eseguiti.end();
}

TEST(SequenzaPreparazione, UnFermoDelleRigheDaFoglioFermaLaBusta) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    const TabellaPassiNuovaBusta prima = passiNuovaBusta();
    struct Caso {
        int preparazione;
        int esito;
        bool prosegue;
    };
    // 1: an additional payslip of a direct transfer that keeps its rows; 0: rows prepared.
    for (const Caso c :
         {Caso{PREPARAZIONE_FERMATA, 1, false}, Caso{1, 0, true}, Caso{0, 0, true}}) {
        SCOPED_TRACE(c.preparazione);
        registro = {};
        registro.risposte[static_cast<std::size_t>(P::PreparaCausaliBusta)] = c.preparazione;
        passiNuovaBusta() = tuttiIPassi(std::make_index_sequence<NUMERO_PASSI>{});
        prova::Contesto ctx;
        pds::recordVuoto(pds::dip::tracciato, ctx->anagraficaDipendente);
        pds::setTesto(ctx->anagraficaDipendente, pds::dip::DIP_POSIZIONE, "1");
        std::memcpy(ctx->tipoOperazione, "IMM     ", 8);
        char importo[7] = {};
        testing::PromptScriptato prompt;
        EXPECT_EQ(
            fnCalcoloImmissioneBusta(ctx.get(), ctx->altriDatiBusta, nullptr, nullptr, importo),
            c.esito);
        EXPECT_TRUE(eseguito(P::PreparaCausaliBusta));
        // Neither the valuation of the rows nor the taxes follow a stop.
        EXPECT_EQ(eseguito(P::SottraiRigheASSING), c.prosegue);
        EXPECT_EQ(eseguito(P::CalcolaCausaliBusta), c.prosegue);
        EXPECT_EQ(eseguito(P::CalcolaImponibileIRPEF), c.prosegue);
        EXPECT_TRUE(prompt.esaurito());
    }
    passiNuovaBusta() = prima;
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
