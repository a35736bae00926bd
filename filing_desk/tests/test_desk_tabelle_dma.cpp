// Look-ups in the public-sector declaration tables: funds by management, alphanumeric codes, fund
// tables, seats, coefficients and the management of a fund field.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filing_desk/core/tabelle_dma.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/campi.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/interi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

using base::GenereMessaggio;

using testing::interoSalvato2;

std::string record(std::size_t lunghezza,
                   const std::vector<std::pair<std::size_t, std::string>>& parti) {
    std::string r(lunghezza, ' ');
    for (const auto& [offset, valore] : parti)
        r.replace(offset, valore.size(), valore);
    return r;
}

// The fields are given as stored, blank-padded to their width.
std::string senzaSpazi(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

void tabella(const std::string& percorso,
             const std::vector<std::vector<toolbox::ParteChiaveArchivio>>& chiavi,
             const std::vector<std::string>& records) {
    std::filesystem::create_directories(
        std::filesystem::path(env::percorsoReale(percorso)).parent_path());
    toolbox::AISArchivio archivio;
    for (const auto& chiave : chiavi)
        archivio.DefinisciChiave(false, chiave);
    ASSERT_TRUE(archivio.Costruisci(percorso, 2048, true));
    for (const std::string& r : records)
        ASSERT_EQ(testing::aggiungiRecord(percorso, r), 0);
}

class TabelleDma : public ::testing::Test {
  protected:
    void SetUp() override {
        // Fund 7 of the "Previdenziale" management, and a kind "S" code "AB".
        tabella(
            "/usr/lav/base/tabdma", {{{0, 0, 1}, {1, 1, 2}}, {{0, 0, 1}, {2038, 0, 4}}},
            {record(2048, {{0, "C"}, {1, interoSalvato2(7)}, {3, "2"}, {4, "CASSA SETTE"}}),
             record(2048, {{0, "S"}, {1, interoSalvato2(1)}, {4, "SERVIZIO AB"}, {2038, "AB"}})});
        tabella("/usr/lav/base/tabfgdma", {{{0, 0, 1}, {1, 0, 8}}},
                {record(2048, {{0, "F"}, {1, "FONDO1"}, {9, "FONDO UNO"}})});
        tabella("/usr/lav/base/dmasedi", {{{0, 0, 1}, {1, 1, 2}, {3, 1, 2}, {5, 1, 2}}},
                {record(2048, {{0, "A"},
                               {1, interoSalvato2(5)},
                               {3, interoSalvato2(2)},
                               {5, interoSalvato2(3)},
                               {7, "SEDE CENTRALE"}})});
        tabella("/usr/base/coef07", {{{0, 0, 6}}}, {record(2048, {{0, "C1    "}})});
    }
    testing::RadiceTemporanea radice;
};

TEST_F(TabelleDma, DescrizioniEGestioni) {
    struct Caso {
        const char* tipo;
        int codice;
        const char* gestione;
        bool atteso;
        const char* descrizione;
    };
    const Caso casi[] = {
        {"C", 7, "Previdenziale", true, "CASSA SETTE"},
        {"C", 7, "Credito", false, "CASSA SETTE"},  // the description is still given
        {"C", 7, "", true, "CASSA SETTE"},
        {"C", 7, "Altra", true, "CASSA SETTE"},
        {"C", 8, "", false, "(prima)"},
    };
    for (const Caso& c : casi) {
        std::string descrizione = "(prima)";
        EXPECT_EQ(fnLeggiDescrizioneTabDma("tabdma", c.tipo, c.codice, descrizione, c.gestione),
                  c.atteso)
            << c.codice << " " << c.gestione;
        EXPECT_EQ(senzaSpazi(descrizione), c.descrizione) << c.codice << " " << c.gestione;
    }
    std::string descrizione;
    EXPECT_TRUE(fnLeggiDescrizioneTabDmaAlfa("tabdma", "S", "AB", descrizione, "Credito"));
    EXPECT_EQ(senzaSpazi(descrizione), "SERVIZIO AB");
    EXPECT_FALSE(fnLeggiDescrizioneTabDmaAlfa("tabdma", "S", "AC", descrizione, ""));
    EXPECT_TRUE(fnLeggiDescrizioneFgdma("tabfgdma", "F", "FONDO1", descrizione));
    EXPECT_EQ(senzaSpazi(descrizione), "FONDO UNO");
    std::string immagine;
    EXPECT_TRUE(fnLeggiSedeDma(5, 2, 3, descrizione, immagine));
    EXPECT_EQ(senzaSpazi(descrizione), "SEDE CENTRALE");
    EXPECT_EQ(immagine.substr(7, 4), "SEDE");
    EXPECT_FALSE(fnLeggiSedeDma(5, 2, 4, descrizione, immagine));
}

TEST_F(TabelleDma, CoefficientiETabellaMancante) {
    EXPECT_TRUE(fnEsisteCodiceCoef07("C1"));
    EXPECT_FALSE(fnEsisteCodiceCoef07("C2"));
    std::filesystem::remove(env::percorsoReale("/usr/base/coef07.dat"));
    std::filesystem::remove(env::percorsoReale("/usr/base/coef07.idx"));
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "> in apertura archivio \"\\usr\\base\\coef07\"");
    EXPECT_TRUE(fnEsisteCodiceCoef07("C2")) << "a table that cannot be read refuses nothing";
    EXPECT_TRUE(prompt.esaurito());
}

TEST(TabelleDmaGestioni, GestioneDalCampoCassa) {
    const std::pair<const char*, const char*> casi[] = {
        {"DM2_E0CASSAPENS", "1"}, {"DM2_E0CASSAPREV", "2"}, {"DM2_E0CASSACRED", "3"},
        {"DM2_E0CASSAENPD", "4"}, {"DM2_E0CASSAENAM", "5"}, {"DMB_F1CASSA", ""},
        {"dm2_e0cassapens", ""},
    };
    for (const auto& [campo, codice] : casi)
        EXPECT_EQ(fnTipoGestioneDaCampoCassa(campo), codice) << campo;
}

}  // namespace
}  // namespace kal::desk
