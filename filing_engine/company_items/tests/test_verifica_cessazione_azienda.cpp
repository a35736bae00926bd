// The question asked when every worker of the company's month has an end of employment.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/verifica_cessazione_azienda.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace bu = pds::buste;
namespace dt = pds::ditte;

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
        azienda_.assign(static_cast<std::size_t>(dt::tracciato.lunghezza), ' ');
        pds::setIntero(azienda_.data(), dt::DT_DITTA, prova::AZIENDA);
        pds::setTesto(azienda_.data(), dt::DT_RAGIONE_SOCIALE, "EDILE ROSSI");
        pds::setTesto(azienda_.data(), dt::DT_RAGIONE_SOCIALE_2, "SRL");
        pds::setIntero(azienda_.data(), dt::DT_OPZIONE_ASPI, 0);
        statoCalcolo().fineRapportoTutti = false;
    }
    void TearDown() override { statoCalcolo().fineRapportoTutti = false; }

    void aggiungi(const Busta& c) {
        std::vector<char> d(static_cast<std::size_t>(pds::dip::tracciato.lunghezza), ' ');
        for (const pds::Campo* f : {&pds::dip::DIP_CENTRO_COSTO, &pds::dip::DIP_SEDE_LAVORO,
                                    &pds::dip::DIP_POSIZIONE_INPS})
            pds::setIntero(d.data(), *f, 0);
        if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(d.data(), ANNO, c.dipendente,
                                                              labor::files::MODO_LEGGI, 0) != 0) {
            ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(
                          d.data(), ANNO, c.dipendente, labor::files::MODO_SCRIVI, 0),
                      0);
        }
        std::string b(static_cast<std::size_t>(bu::tracciato.lunghezza), '\0');
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, ANNO);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, c.dipendente);
        pds::setIntero(b.data(), bu::BU_MESE, MESE);
        pds::setTesto(b.data(), bu::BU_GENERE, "B");
        pds::setIntero(b.data(), bu::BU_POSIZIONE_INPS, 1);
        *pds::posto(b.data(), bu::BU_NON_ATTIVO) = c.flag108;
        if (c.cessato)
            pds::setData(b.data(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(ANNO, MESE, 15));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string nc(static_cast<std::size_t>(pds::abuste::tracciato.lunghezza), '\0');
        pds::setDec(nc.data(), pds::abuste::AB_CONTRIBUTO_ASPI, kal::testing::dec(c.contributo));
        ASSERT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(b.data(), nc.data(),
                                                                               3, 1, 0),
                  0);
        std::string voci(static_cast<std::size_t>(pds::cbuste::tracciato.lunghezza), '\0');
        pds::setTesto(voci.data(), pds::cbuste::CB_TIPO, "C");
        for (const pds::Campo* f :
             {&pds::cbuste::CB_ANNO, &pds::cbuste::CB_DIPENDENTE, &pds::cbuste::CB_MESE,
              &pds::cbuste::CB_GENERE, &pds::cbuste::CB_NUMERO})
            pds::copia(voci.data(), b.data(), *f);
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
    pds::setIntero(azienda_.data(), dt::DT_OPZIONE_ASPI, GetParam().opzione);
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
