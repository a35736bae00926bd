// The question asked when every worker of the company's month has an end of employment.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/verifica_cessazione_azienda.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using prova::dec7;

constexpr int ANNO = 2023, MESE = 3;

// One base payslip of the month: an end of employment or not, the flag at 108 and the
// contribution at 538 of its new-adjustment data.
struct Busta {
    int dipendente;
    bool cessato;
    char flag108;
    const char* contributo;
};

class VerificaCessazioneAzienda : public ::testing::Test {
  protected:
    void SetUp() override {
        prova::registraAziendaLavoro(prova::AZIENDA);
        for (const char* a : {"dip", "buste", "cbuste", "abuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        azienda_.assign(2048, ' ');
        core::salvaInt16(azienda_.data() + 1, prova::AZIENDA);
        azienda_.replace(19, 11, "EDILE ROSSI");
        azienda_.replace(59, 3, "SRL");
        core::salvaInt16(azienda_.data() + 1459, 0);
        statoCalcolo().fineRapportoTutti = false;
    }
    void TearDown() override { statoCalcolo().fineRapportoTutti = false; }

    void aggiungi(const Busta& c) {
        std::vector<char> d(2048, ' ');
        for (int offset : {233, 235, 1399})
            core::salvaInt16(d.data() + offset, 0);
        if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(d.data(), ANNO, c.dipendente,
                                                              labor::files::MODO_LEGGI, 0) != 0) {
            ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(
                          d.data(), ANNO, c.dipendente, labor::files::MODO_SCRIVI, 0),
                      0);
        }
        std::string b(2048, '\0');
        b[0] = 'B';
        core::salvaInt16(b.data() + 1, ANNO);
        core::salvaInt16(b.data() + 3, static_cast<int16_t>(c.dipendente));
        core::salvaInt16(b.data() + 5, MESE);
        b[7] = 'B';
        core::salvaInt16(b.data() + 162, 1);
        b[108] = c.flag108;
        if (c.cessato) core::salvaInt32(b.data() + 1765, core::numeroGiorno(ANNO, MESE, 15));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string nc(2048, '\0');
        nc.replace(538, 7, dec7(c.contributo));
        ASSERT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(b.data(), nc.data(),
                                                                               3, 1, 0),
                  0);
        std::string voci(2048, '\0');
        voci[0] = 'C';
        voci.replace(1, 9, b.substr(1, 9));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", voci), 0);
    }

    void verifica() {
        const std::string p = prova::parametri(ANNO, MESE);
        sbVerificaCessazioneAzienda(p.data(), azienda_.data());
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string azienda_;
};

constexpr const char* DOMANDA =
    "Per l'azienda [0001] [EDILE ROSSI SRL], periodo Marzo/2023, \xe8 "
    "stata riscontrata una data di fine rapporto per tutti i dipendenti in elaborazione.\nSe "
    "l'azienda";

TEST_F(VerificaCessazioneAzienda, TuttiCessatiConContributoChiedeEAlSiAlzaIlFlag) {
    aggiungi({7, true, ' ', "100"});
    aggiungi({8, true, ' ', "20"});
    prompt.atteso(base::GenereMessaggio::Domanda, DOMANDA, 0);
    verifica();
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_TRUE(statoCalcolo().fineRapportoTutti);
}

TEST_F(VerificaCessazioneAzienda, RispostaNoLasciaIlFlagSpento) {
    aggiungi({7, true, ' ', "100"});
    prompt.atteso(base::GenereMessaggio::Domanda, "periodo Marzo/2023", 1);
    verifica();
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_FALSE(statoCalcolo().fineRapportoTutti);
}

TEST_F(VerificaCessazioneAzienda, LavoratoreNonCessatoCon108NonConta) {
    aggiungi({7, true, ' ', "100"});
    aggiungi({8, false, 'S', "0"});
    prompt.atteso(base::GenereMessaggio::Domanda, "periodo Marzo/2023", 0);
    verifica();
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_TRUE(statoCalcolo().fineRapportoTutti);
}

// Cases that ask nothing: the scripted prompt fails on any message.
struct CasoSenzaDomanda {
    const char* nome;
    std::vector<Busta> buste;
    int opzione;
};

class NessunaDomanda : public VerificaCessazioneAzienda,
                       public ::testing::WithParamInterface<CasoSenzaDomanda> {};

TEST_P(NessunaDomanda, FlagSpento) {
    for (const Busta& b : GetParam().buste)
        aggiungi(b);
    core::salvaInt16(azienda_.data() + 1459, static_cast<int16_t>(GetParam().opzione));
    verifica();
    EXPECT_FALSE(statoCalcolo().fineRapportoTutti);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, NessunaDomanda,
    ::testing::Values(
        CasoSenzaDomanda{"TotaleNullo", {{7, true, ' ', "0"}}, 0},
        CasoSenzaDomanda{"LavoratoreAttivoDopo", {{7, true, ' ', "100"}, {8, false, ' ', "0"}}, 0},
        CasoSenzaDomanda{"LavoratoreAttivoPrima", {{5, false, ' ', "0"}, {7, true, ' ', "100"}}, 0},
        CasoSenzaDomanda{"OpzioneSempreDichiarato", {{7, true, ' ', "100"}}, 1},
        CasoSenzaDomanda{"NessunaBusta", {}, 0}),
    [](const ::testing::TestParamInfo<CasoSenzaDomanda>& info) { return info.param.nome; });

}  // namespace
}  // namespace kal::filing
