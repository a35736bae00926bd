// Look-ups in the shared tables of the labour and base areas.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/tabelle_condivise.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "platform/descriptors/base/studio.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/codcnel.hpp"
#include "platform/descriptors/lav/codcontr.hpp"
#include "platform/descriptors/lav/mapdm.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using base::GenereMessaggio;
using namespace prova;

class TabelleCondivise : public ::testing::Test {
  protected:
    TabelleCondivise() {
        radice.cartellaDati("/usr/lav/base");
        radice.cartellaDati("/usr/base");
    }
    // A table keyed on its first `lunghezzaChiave` characters.
    static void crea(const std::string& percorso, int lunghezzaChiave) {
        isam::DescrizioneChiave chiave{};
        chiave.numeroParti = 1;
        chiave.parti[0] = {isam::PARTE_CARATTERI, 0, static_cast<int16_t>(lunghezzaChiave)};
        ASSERT_EQ(isam::ais_build(percorso.c_str(), 2048, 0, &chiave, 1, 'C'), 0);
    }
    static std::string record(const std::string& chiave) {
        std::string r(2048, ' ');
        r.replace(0, chiave.size(), chiave);
        return r;
    }
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
};

TEST_F(TabelleCondivise, CodiceCnelSostituitoDopoLaDecorrenza) {
    crea("/usr/lav/base/codcnel", 5);
    std::string r = record("AC001");
    pds::setData(r.data(), pds::codcnel::CNEL_DATA_SOSTITUTO, core::numeroGiorno(2024, 6, 1));
    pds::setTesto(r.data(), pds::codcnel::CNEL_SOSTITUTO, "C002");
    kal::testing::aggiungiRecord("/usr/lav/base/codcnel", r);
    struct Caso {
        int anno, mese;
        const char* codice;
        int esito;
        const char* risultato;
    };
    const Caso casi[] = {
        {2024, 5, "C001", 1, "C002"},  // the period comes before the new code's start
        {2024, 6, "C001", 0, "C001"},
        {2025, 1, "C001", 0, "C001"},
        {2024, 5, "C999", 0, "C999"},
    };
    for (const Caso& c : casi) {
        std::string codice = c.codice;
        const std::string p = parametri(c.anno, c.mese);
        EXPECT_EQ(fnAggiornaCodiceCnel(p.data(), codice.data()), c.esito)
            << c.mese << "/" << c.anno;
        EXPECT_EQ(codice, c.risultato) << c.mese << "/" << c.anno;
    }
}

TEST_F(TabelleCondivise, CodiceContrattoUniemens) {
    crea("/usr/lav/base/codcontr", 5);
    std::string conCodice = record("AK001");
    pds::setTesto(conCodice.data(), pds::codcontr::CC_CODICE_UNIEMENS, "U001");
    kal::testing::aggiungiRecord("/usr/lav/base/codcontr", conCodice);
    kal::testing::aggiungiRecord("/usr/lav/base/codcontr", record("AK002"));
    std::string codice = "K001";
    EXPECT_EQ(fnLeggiCodiceContrattoUniemens(codice.data(), "DFLT"), 1);
    EXPECT_EQ(codice, "U001");
    codice = "K002";
    EXPECT_EQ(fnLeggiCodiceContrattoUniemens(codice.data(), "DFLT"), 1);
    EXPECT_EQ(codice, "DFLT");
    codice = "K002";
    EXPECT_EQ(fnLeggiCodiceContrattoUniemens(codice.data(), nullptr), 1);
    EXPECT_EQ(codice, "K002");
    codice = "K003";
    EXPECT_EQ(fnLeggiCodiceContrattoUniemens(codice.data(), "DFLT"), 0);
    EXPECT_EQ(codice, "K003");
}

TEST_F(TabelleCondivise, PersonalizzazioneDelloStudio) {
    std::string letto(2048, '\0');
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/base/studio");
    EXPECT_EQ(fnLeggiPersonalizzazioneStudio(letto.data()), -1);
    crea("/usr/base/studio", 4);
    prompt.atteso(GenereMessaggio::Avviso, "personalizzazione dello studio");
    EXPECT_EQ(fnLeggiPersonalizzazioneStudio(letto.data()), -1);
    std::string studio = record("lav ");
    pds::setIntero(studio.data(), pds::studio::ST_MESE_DECORRENZA, 3);
    pds::setIntero(studio.data(), pds::studio::ST_ANNO_DECORRENZA, 2024);
    kal::testing::aggiungiRecord("/usr/base/studio", studio);
    EXPECT_EQ(fnLeggiPersonalizzazioneStudio(letto.data()), 0);
    EXPECT_EQ(fnPeriodoDaPersonalizzazioneStudio(parametri(2024, 3).data()), 1);
    EXPECT_EQ(fnPeriodoDaPersonalizzazioneStudio(parametri(2024, 2).data()), 0);
}

TEST_F(TabelleCondivise, MappaturaDM) {
    isam::DescrizioneChiave chiave{};
    chiave.numeroParti = 2;
    chiave.parti[0] = {isam::PARTE_CARATTERI, 0, 1};
    chiave.parti[1] = {isam::PARTE_INTERO, 1, 2};
    ASSERT_EQ(isam::ais_build("/usr/lav/base/mapdm", 256, 0, &chiave, 1, 'C'), 0);
    std::string r(256, ' ');
    pds::setTesto(r.data(), pds::mapdm::MD_TIPO, "A");
    pds::setIntero(r.data(), pds::mapdm::MD_NUMERO, 12);
    r.replace(3, 4, "M012");
    kal::testing::aggiungiRecord("/usr/lav/base/mapdm", r);
    std::string letto(256, '\0');
    EXPECT_EQ(fnLeggiMappaturaDM(12, letto.data()), 0);
    EXPECT_EQ(letto.substr(3, 4), "M012");
    EXPECT_EQ(fnLeggiMappaturaDM(13, letto.data()), 1);
    std::string campo = "xxxxxx";
    sbCopiaTestoCampo(campo.data(), "ab", 6);
    EXPECT_EQ(campo, "abxxxx");
    sbCopiaTestoCampo(campo.data(), "12345678", 6);
    EXPECT_EQ(campo, "123456");
}

}  // namespace
}  // namespace kal::filing
