// The new payslip: the operation kinds of mode 0, the rebuild that follows an attendance answer,
// the adjustment marks of a January payslip, the days of a hiring inside the month, the step
// that does not exist yet, and the frame's refusals before anything is written.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/interfaccia/nuova_busta.hpp"
#include "payslip_engine/interfaccia/passi_nuova_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace bho = pds::busta_host_operazione;
using P = PassoNuovaBusta;
using base::GenereMessaggio;

constexpr std::size_t NUMERO_PASSI = static_cast<std::size_t>(P::NumeroPassi);

// What the test steps saw: the steps run in order, and the answer each gives.
struct Registro {
    std::vector<P> eseguiti;
    std::array<int, NUMERO_PASSI> risposte{};
    std::string tipoVistoDalHost;
    int chiamateHost = 0;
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

// The rebuild's test step calls the host, as the real one does when it asks for the payslip.
int ricostruzioneCheChiamaIlHost(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    registro.eseguiti.push_back(P::ImmissioneBustaDaArchivio);
    fnChiamaHost(ctx, 12);
    return 0;
}
int32_t hostDiProva(char* record, int32_t) {
    ++registro.chiamateHost;
    const char* tipo = pds::posto(host::operazione(record), bho::BHO_TIPO_OPERAZIONE);
    registro.tipoVistoDalHost.assign(tipo, strnlen(tipo, host::LUNGHEZZA_TIPO_OPERAZIONE));
    return 0;
}

bool eseguito(P p) {
    return std::find(registro.eseguiti.begin(), registro.eseguiti.end(), p) !=
           registro.eseguiti.end();
}
std::ptrdiff_t posizione(P p) {
    return std::find(registro.eseguiti.begin(), registro.eseguiti.end(), p) -
           registro.eseguiti.begin();
}

class NuovaBusta : public ::testing::Test {
  protected:
    void SetUp() override {
        passiPrecedenti_ = passiNuovaBusta();
        registro = {};
        passiNuovaBusta() = tuttiIPassi(std::make_index_sequence<NUMERO_PASSI>{});
        valoriModulo().annoBusta = 2024;
        std::snprintf(ctx->codiceDittaTesto, sizeof ctx->codiceDittaTesto, "%4d", 1);
        impostaTipo("IMM");
        // A full-time clerk hired in 2018, position '1', on the March 2024 base payslip.
        pds::recordVuoto(dip::tracciato, ctx->anagraficaDipendente);
        pds::setTesto(ctx->anagraficaDipendente, dip::DIP_POSIZIONE, "1");
        pds::setData(ctx->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
                     core::numeroGiorno(2018, 9, 3));
        pds::setIntero(ctx->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, 12);
    }
    void TearDown() override {
        passiNuovaBusta() = passiPrecedenti_;
        if (handle_ != 0) core::rilasciaHandle(handle_);
    }
    void impostaTipo(const char* tipo, std::size_t n = 0) {
        std::memset(ctx->tipoOperazione, 0, sizeof ctx->tipoOperazione);
        std::memcpy(ctx->tipoOperazione, tipo, n != 0 ? n : std::strlen(tipo));
        ctx->bustaDIP1 = std::memcmp(tipo, "DIP1", 4) == 0 ? 1 : 0;
    }
    int modoZero() {
        std::vector<char> buffer(host::DIMENSIONE_BUFFER_1, '\0');
        return fnGestioneNuovaBusta(ctx.get(), buffer.data());
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx;
    TabellaPassiNuovaBusta passiPrecedenti_{};
    BustaHostCallback callback_ = &hostDiProva;
    uint32_t handle_ = 0;
};

// Each operation kind reaches its routine; a kind that matches none is refused before any step.
TEST_F(NuovaBusta, TipiDiOperazione) {
    struct Caso {
        const char* nome;
        std::string tipo;
        bool ammesso;
        int risposta;     // of mode 0
        P passoAtteso;    // the routine the kind reaches
    };
    const Caso casi[] = {
        {"immissione", "IMM", true, 0, P::ArrotondaTotaliBusta},
        {"DIP con NUL", std::string("DIP\0", 4), true, 0, P::ImmissioneBustaDaArchivio},
        {"DIP2", "DIP2", true, 0, P::ImmissioneBustaDaArchivio},
        {"DIPX", "DIPX", false, 1, P::NumeroPassi},
        {"immissione collettiva", "BIM", true, 0, P::ImmissioneBustaBIM},
        {"cancellazione", "CANC", true, 1, P::CancellaBustaTemporanea},
        {"sconosciuto", "XYZ", false, 1, P::NumeroPassi},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        registro.eseguiti.clear();
        impostaTipo(c.tipo.data(), c.tipo.size());
        EXPECT_EQ(fnTipoOperazioneNuovaBusta(ctx->tipoOperazione), c.ammesso);
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        if (!c.ammesso) prompt.atteso(GenereMessaggio::Errore, "non previsto");
        EXPECT_EQ(modoZero(), c.risposta);
        if (c.ammesso) {
            EXPECT_TRUE(eseguito(c.passoAtteso));
        } else {
            EXPECT_TRUE(registro.eseguiti.empty());
        }
        EXPECT_TRUE(prompt.esaurito());
    }
}

// An attendance answer of -99 turns the immission into a "DIP1" rebuild on the same call, and
// the host called by the rebuild sees "DIP1".
TEST_F(NuovaBusta, MenoNovantanoveProsegueComeDip1) {
    handle_ = core::registraHandle(&callback_);
    ctx->callbackHost = handle_;
    ctx->gestionePresenze = 1;
    registro.risposte[static_cast<std::size_t>(P::GestionePresenzeBusta)] = -99;
    passiNuovaBusta()[static_cast<std::size_t>(P::ImmissioneBustaDaArchivio)] =
        ricostruzioneCheChiamaIlHost;
    EXPECT_EQ(modoZero(), 0);
    EXPECT_TRUE(eseguito(P::ImmissioneBustaDaArchivio));
    EXPECT_FALSE(eseguito(P::PreparaCausaliBusta));
    EXPECT_EQ(std::string(ctx->tipoOperazione, 4), "DIP1");
    EXPECT_EQ(registro.chiamateHost, 1);
    EXPECT_EQ(registro.tipoVistoDalHost, "DIP1");
}

// In a company adjusting in January, the January payslip of a worker hired in the payslip's year
// carries no adjustment marks even when the host sent them; one hired the year before keeps them.
TEST_F(NuovaBusta, GennaioAssuntoNellAnnoSenzaConguaglio) {
    struct Caso {
        int annoAssunzione;
        char atteso;
    };
    for (const Caso c : {Caso{2024, ' '}, Caso{2023, 'C'}}) {
        SCOPED_TRACE(c.annoAssunzione);
        pds::setIntero(ctx.busta(), bu::BU_MESE, 1);
        pds::setIntero(ctx->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, 1);
        pds::setData(ctx->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
                     core::numeroGiorno(c.annoAssunzione, 1, 8));
        ctx->segnoConguaglioFiscale = 'C';
        ctx->segnoConguaglioPrevidenziale = 'C';
        EXPECT_EQ(fnImmissioneBusta(ctx.get(), ctx->altriDatiBusta, nullptr, nullptr), 1);
        EXPECT_EQ(pds::lettera(ctx.busta(), bu::BU_CONGUAGLIO_FISCALE), c.atteso);
        EXPECT_EQ(pds::lettera(ctx.busta(), bu::BU_LETTERA_CONGUAGLIO_2), c.atteso);
        EXPECT_EQ(pds::lettera(ctx.busta(), bu::BU_STORICIZZATA), '0');
    }
}

// The calculation runs its steps in the fixed order: the header before the days, the pay items
// before their valuation, the valuation before contributions, tax and rounding. A worker hired on
// the 10th of a 31-day month is paid 22 days of it.
TEST_F(NuovaBusta, OrdineDeiPassiEGiorniDiUnAssuntoNelMese) {
    pds::setData(ctx->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
                 core::numeroGiorno(2024, 3, 10));
    EXPECT_EQ(fnImmissioneBusta(ctx.get(), ctx->altriDatiBusta, nullptr, nullptr), 1);
    EXPECT_EQ(pds::intero(ctx.busta(), bu::BU_GIORNI_DETRAZIONE), 22);
    const P ordine[] = {P::ControlliInserimentoBusta, P::CaricaTestataBusta,
                        P::ImpostaPeriodoBusta,       P::CaricaTabelleBase,
                        P::CalcolaGiorniLavoratiBusta, P::PreparaCausaliBusta,
                        P::CalcolaCausaliBusta,       P::CalcolaContributiINPS,
                        P::CalcolaImponibileIRPEF,    P::ArrotondaTotaliBusta,
                        P::ControlloMassimaleL335};
    for (std::size_t i = 1; i < std::size(ordine); ++i) {
        SCOPED_TRACE(nomePassoNuovaBusta(ordine[i]));
        EXPECT_LT(posizione(ordine[i - 1]), posizione(ordine[i]));
        EXPECT_LT(posizione(ordine[i]), static_cast<std::ptrdiff_t>(registro.eseguiti.size()));
    }
    EXPECT_EQ(pds::lettera(ctx.busta(), bu::BU_STATO_RAPPORTO), '1');
    EXPECT_EQ(pds::data(ctx.busta(), bu::BU_DATA_ASSUNZIONE), core::numeroGiorno(2024, 3, 10));
}

// A building worker paid through the Cassa Edile ends after the fixed elements with its fields
// cleared and no valuation of the rows.
TEST_F(NuovaBusta, CassaEdileFinisceDopoGliElementiFissi) {
    pds::setTesto(ctx->anagraficaDipendente, dip::DIP_TIPO_DIPENDENTE, "S");
    EXPECT_EQ(fnImmissioneBusta(ctx.get(), ctx->altriDatiBusta, nullptr, nullptr), 1);
    EXPECT_TRUE(eseguito(P::CalcolaElementiFissiGiorniLavorati));
    EXPECT_EQ(registro.eseguiti.back(), P::AzzeraCampiCassaEdileBusta);
    EXPECT_FALSE(eseguito(P::CalcolaCausaliBusta));
}

// A step the payslip needs that does not exist yet stops the immission there, says which, and
// nothing after it runs: mode 0 then ends the operation without its final steps.
TEST_F(NuovaBusta, PassoMancanteFermaIlCalcoloESpiegaDove) {
    struct Caso {
        P mancante;
        const char* nome;
    };
    for (const Caso c : {Caso{P::ControlliInserimentoBusta, "fnControlliInserimentoBusta"},
                         Caso{P::CalcolaCausaliBusta, "fnCalcolaCausaliBusta"},
                         Caso{P::CalcolaContributiINPS, "sbCalcolaContributiINPS"}}) {
        SCOPED_TRACE(c.nome);
        registro.eseguiti.clear();
        passiNuovaBusta() = tuttiIPassi(std::make_index_sequence<NUMERO_PASSI>{});
        passiNuovaBusta()[static_cast<std::size_t>(c.mancante)] = nullptr;
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore,
                      std::string("il passo ") + c.nome + " non e' ancora disponibile");
        EXPECT_EQ(modoZero(), 1);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_FALSE(eseguito(P::ArrotondaTotaliBusta));
        EXPECT_FALSE(eseguito(P::ControlloMassimaleL335));
    }
}

// A valuation of the pay items that answers 1 (a development that stopped, its message shown)
// ends the immission: no contributions, tax or rounding, and mode 0 answers that the payslip was
// not calculated, so the host does not save it.
TEST_F(NuovaBusta, ValorizzazioneFermataNonCalcolaLaBusta) {
    registro.risposte[static_cast<std::size_t>(P::CalcolaCausaliBusta)] = 1;
    EXPECT_EQ(modoZero(), 1);
    EXPECT_TRUE(eseguito(P::CalcolaCausaliBusta));
    EXPECT_FALSE(eseguito(P::CalcolaAssegniNucleoFamiliare));
    EXPECT_FALSE(eseguito(P::CalcolaContributiINPS));
    EXPECT_FALSE(eseguito(P::ArrotondaTotaliBusta));
}

// The production table holds the company set-up, checks, deadlines, working days, valuation, rest
// notice and the accrual reduction for wage-supplement hours.
TEST_F(NuovaBusta, IPassiCostruitiSonoNellaTabellaDiProduzione) {
    const TabellaPassiNuovaBusta produzione = passiPrecedenti_;
    for (const P p : {P::ImpostaDittaBusta, P::ControllaBustaPrimaPassaggioDiretto, P::ControlliInserimentoBusta,
                      P::ScadenzeMeseApprendistato, P::AllineaFlagBustaDipendente,
                      P::CalcolaGiorniLavoratiBusta, P::CalcolaGiorniLavoratiCalendario,
                      P::IsBustaAggiornata, P::CalcolaCausaliBusta, P::AvvisoRiposoCompensativo,
                      P::InserisciCausaleRICODE, P::ControllaFondoNegri,
                      P::CaricaDatiContrattoBusta, P::FigureContributiveBusta,
                      P::QuotaMetaDifferenzaDal2013, P::Esonero2022RequisitoOccupazionale,
                      P::AzzeraBustaMeseAssunzione, P::OpzioneScattoDaContratto,
                      P::AggiornaScattoAnzianita, P::MesiMaturazioneDaTabco,
                      P::MaturazioneFeriePermessiDuranteCig}) {
        SCOPED_TRACE(nomePassoNuovaBusta(p));
        EXPECT_NE(produzione[static_cast<std::size_t>(p)], nullptr);
    }
    EXPECT_STREQ(nomePassoNuovaBusta(P::MaturazioneFeriePermessiDuranteCig),
                 "fnMaturazioneFeriePermessiDuranteCig");
}

}  // namespace
}  // namespace kal::payslip
