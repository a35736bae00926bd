// Look-ups in the public-sector declaration tables: funds by management, alphanumeric codes, fund
// tables, seats, coefficients and the management of a fund field.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filing_desk/core/tabelle_dma.hpp"
#include "platform/descriptors/base/coef07.hpp"
#include "platform/descriptors/base/tmag.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/dmasedi.hpp"
#include "platform/descriptors/lav/tabcqdma.hpp"
#include "platform/descriptors/lav/tabdma.hpp"
#include "platform/descriptors/lav/tabfgdma.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/tabelle_dma_prova.hpp"

namespace kal::desk {
namespace {

using base::GenereMessaggio;

// The fields are given as stored, blank-padded to their width.
std::string senzaSpazi(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

class TabelleDma : public ::testing::Test {
  protected:
    void SetUp() override {
        // Fund 7 of the "Previdenziale" management, and a kind "S" code "AB".
        using testing::CostruttoreRecord;
        testing::creaArchivio(pds::tabdma::tracciato, "/usr/lav/base/tabdma",
                              {testing::rigaTabDma("C", 7, "2", "CASSA SETTE"),
                               CostruttoreRecord(pds::tabdma::tracciato)
                                   .testo("TBDMA_TREC", "S")
                                   .intero("TBDMA_CODICE", 1)
                                   .testo("TBDMA_DESCR", "SERVIZIO AB")
                                   .testo("TBDMA_CODALFA", "AB")
                                   .dati()});
        testing::creaArchivio(pds::tabfgdma::tracciato, "/usr/lav/base/tabfgdma",
                              {CostruttoreRecord(pds::tabfgdma::tracciato)
                                   .testo("FGDMA_TREC", "F")
                                   .testo("FGDMA_CODICE", "FONDO1")
                                   .testo("FGDMA_DESCR", "FONDO UNO")
                                   .dati()});
        testing::creaArchivio(pds::dmasedi::tracciato, "/usr/lav/base/dmasedi",
                              {CostruttoreRecord(pds::dmasedi::tracciato)
                                   .testo("DMA_SSTR", "A")
                                   .intero("DMA_SSCODAZI", 5)
                                   .intero("DMA_SSCODIENTE", 2)
                                   .intero("DMA_SSCODI", 3)
                                   .testo("DMA_SSDESCR", "SEDE CENTRALE")
                                   .dati()});
        testing::creaArchivio(pds::coef07::tracciato, "/usr/base/coef07",
                              {testing::codiceAteco("C1")});
        testing::creaArchivio(pds::tmag::tracciato, "/usr/base/tmag",
                              {CostruttoreRecord(pds::tmag::tracciato)
                                   .testo("TMAGCORMAG", "01")
                                   .testo("TMAGDESCR1", "MAGGIORAZIONE UNO")
                                   .dati()});
        // A contract and one of its qualifications.
        testing::creaArchivio(pds::tabcqdma::tracciato, "/usr/lav/base/tabcqdma",
                              {CostruttoreRecord(pds::tabcqdma::tracciato)
                                   .testo("TCQDMA_TR", "A")
                                   .testo("TCQDMA_CODCO", "AC00")
                                   .testo("TCQDMA_DESCR", "REGIONI E AUTONOMIE LOCALI")
                                   .dati(),
                               CostruttoreRecord(pds::tabcqdma::tracciato)
                                   .testo("TCQDMA_TR", "A")
                                   .testo("TCQDMA_CODCO", "AC00")
                                   .testo("TCQDMA_CODQU", "000061")
                                   .testo("TCQDMA_DESCR", "ISTRUTTORE")
                                   .dati()});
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
    EXPECT_EQ(pds::testo(immagine.data(), pds::dmasedi::DMA_SSDESCR).substr(0, 4), "SEDE");
    EXPECT_FALSE(fnLeggiSedeDma(5, 2, 4, descrizione, immagine));
}

TEST_F(TabelleDma, MaggiorazioniEContratti) {
    EXPECT_TRUE(fnEsisteCodiceTmag("01"));
    EXPECT_FALSE(fnEsisteCodiceTmag("02"));
    EXPECT_FALSE(fnEsisteCodiceTmag("012")) << "a code longer than the key";
    const struct {
        const char* contratto;
        const char* qualifica;
        bool atteso;
        const char* descrizione;
    } casi[] = {
        {"AC00", "", true, "REGIONI E AUTONOMIE LOCALI"},
        {"AC00", "000061", true, "ISTRUTTORE"},
        {"AC00", "000062", false, "(prima)"},
    };
    for (const auto& c : casi) {
        std::string descrizione = "(prima)";
        EXPECT_EQ(fnLeggiDescrizioneTabCqDma(c.contratto, c.qualifica, descrizione), c.atteso)
            << c.qualifica;
        EXPECT_EQ(senzaSpazi(descrizione), c.descrizione) << c.qualifica;
    }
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
