// The small writers of the employee's month: the 'Q' section record, the count of the first 'O'
// section record and the move of the "L810" recoveries to the open-ended record.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filing_engine/archives/aiuti_costruttori.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using prova::dec7;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
const std::string TELE_S = "/usr/lav/0001/tele_s";
const std::string TELE_RV = "/usr/lav/0001/tele_rv";
const std::string TELE_R = "/usr/lav/0001/tele_r";

namespace ts = pds::tele_s;
namespace rv = pds::tele_rv;
namespace tr = pds::tele_r;

class AiutiCostruttori : public ::testing::Test {
  protected:
    AiutiCostruttori() {
        radice.cartellaDati("/usr/lav/0001");
        for (const char* a : {"tele_s", "tele_rv", "tele_r", "mtele"})
            prova::creaDaModello(a);
    }

    static std::string mtele(int progressivo, char tempo) {
        std::string m =
            prova::recordTele("mtele", "DC", 2024, 3, POSIZIONE, LAVORATORE, progressivo);
        *pds::posto(m.data(), pds::mtele::MT_TEMPO_DETERMINATO) = tempo;
        return m;
    }

    // A tele_rv "OC" item of the worker.
    static std::string voce(int progressivo, const char* codice, const char* importo, int terzo) {
        std::string v = prova::recordTele("tele_rv", "OC", 2024, 3, POSIZIONE, LAVORATORE,
                                          progressivo, 1, terzo);
        pds::setTesto(v.data(), rv::RV_CODICE_O, codice);
        pds::setDec(v.data(), rv::RV_IMPORTO_O, testing::dec(importo));
        return v;
    }

    // Each item as "progressive third-progressive code amount".
    static std::vector<std::string> voci() {
        std::vector<std::string> esito;
        for (const std::string& r : prova::tutti(TELE_RV))
            esito.push_back(std::to_string(pds::intero(r, rv::RV_PROGRESSIVO)) + " " +
                            std::to_string(pds::intero(r, rv::RV_PROGRESSIVO_3)) + " " +
                            std::string(pds::testo(r.data(), rv::RV_CODICE_O)) + " " +
                            testing::importo(r.data(), rv::RV_IMPORTO_O));
        return esito;
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string parametri = prova::parametri(2024, 3);
};

TEST_F(AiutiCostruttori, ScriviTeleSQNumeraIRecord) {
    const std::string m = mtele(1, 'I');
    ASSERT_EQ(fnScriviTeleSQ(parametri.data(), m.data(), 11, 2023, dec7("12.50").data()), 0);
    ASSERT_EQ(fnScriviTeleSQ(parametri.data(), m.data(), 12, 2023, dec7("7").data()), 0);
    const auto tutti = prova::tutti(TELE_S);
    ASSERT_EQ(tutti.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        const std::string& r = tutti[static_cast<std::size_t>(k)];
        EXPECT_EQ(pds::testo(r.data(), ts::TS_TIPO), "QC");
        EXPECT_EQ(pds::testo(r.data(), ts::TS_POSIZIONE), POSIZIONE);
        EXPECT_EQ(pds::testo(r.data(), ts::TS_LAVORATORE), LAVORATORE);
        EXPECT_EQ(pds::intero(r, ts::TS_PROGRESSIVO_3), k + 1);
        EXPECT_EQ(pds::intero(r, ts::TS_ANNO_Q), 2023);
        EXPECT_EQ(pds::intero(r, ts::TS_MESE_Q), 11 + k);
    }
    EXPECT_EQ(testing::importo(tutti[0].data(), ts::TS_IMPORTO_Q), "12.50");
}

TEST_F(AiutiCostruttori, AggiornaTeleSOSoloIlPrimoRegolare) {
    // The worker's tele_r record gives both the key and the count.
    std::string teleR = prova::recordTele("tele_r", "RC", 2024, 3, POSIZIONE, LAVORATORE, 1, 1);
    // A first record of another pay type, then two regular ones.
    const struct {
        int terzo;
        const char* tipo;
        int conteggio;
    } record[] = {{1, "XX", 30}, {2, "P3", 26}, {3, "RN", 26}};
    for (const auto& d : record) {
        std::string o =
            prova::recordTele("tele_s", "OC", 2024, 3, POSIZIONE, LAVORATORE, 1, 1, d.terzo);
        pds::setTesto(o.data(), ts::TS_277, d.tipo);
        pds::setIntero(o.data(), ts::TS_GIORNI_PERIODO, d.conteggio);
        ASSERT_EQ(prova::aggiungi(TELE_S, o), 0);
    }
    const std::vector<std::pair<int, std::vector<int>>> casi = {{30, {30, 26, 26}},
                                                                {20, {30, 20, 26}}};
    for (const auto& [limite, attesi] : casi) {
        pds::setIntero(teleR.data(), tr::TR_GIORNI_RETRIBUITI, limite);
        sbAggiornaTeleSO(prova::AZIENDA, teleR.data(), teleR.data());
        std::vector<int> letti;
        for (const std::string& r : prova::tutti(TELE_S))
            letti.push_back(pds::intero(r, ts::TS_GIORNI_PERIODO));
        EXPECT_EQ(letti, attesi) << limite;
    }
}

TEST_F(AiutiCostruttori, SpostaVociL810SulRecordIndeterminato) {
    ASSERT_EQ(prova::aggiungi("/usr/lav/0001/mtele", mtele(1, 'D')), 0);
    ASSERT_EQ(prova::aggiungi("/usr/lav/0001/mtele", mtele(2, 'I')), 0);
    std::string teleR = prova::recordTele("tele_r", "RC", 2024, 3, POSIZIONE, LAVORATORE, 2, 1);
    ASSERT_EQ(prova::aggiungi(TELE_R, teleR), 0);
    for (const std::string& v : {voce(1, "L810", "40", 1), voce(1, "L810", "0", 2),
                                 voce(1, "M100", "5", 3), voce(2, "L810", "9", 1)})
        ASSERT_EQ(prova::aggiungi(TELE_RV, v), 0);

    ASSERT_EQ(sbSpostaVociL810(parametri.data()), 0);
    EXPECT_EQ(voci(), (std::vector<std::string>{"1 2 L810 0.00", "1 3 M100 5.00", "2 1 L810 9.00",
                                                "2 2 L810 40.00"}));
    const auto r = prova::tutti(TELE_R);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(*pds::posto(r[0].data(), tr::TR_INDICATORE_SEZIONE_124), 'S');
    EXPECT_EQ(*pds::posto(r[0].data(), tr::TR_INDICATORE_SEZIONE_124_2), 'S');
}

TEST_F(AiutiCostruttori, SpostaVociL810ConUnSoloRecordNonSposta) {
    ASSERT_EQ(prova::aggiungi("/usr/lav/0001/mtele", mtele(1, 'D')), 0);
    ASSERT_EQ(prova::aggiungi(TELE_RV, voce(1, "L810", "40", 1)), 0);
    ASSERT_EQ(sbSpostaVociL810(parametri.data()), 0);
    EXPECT_EQ(voci(), std::vector<std::string>{"1 1 L810 40.00"});
}

TEST_F(AiutiCostruttori, SpostaVociL810SenzaArchivio) {
    for (const auto& f : std::filesystem::directory_iterator(radice.cartellaDati("/usr/lav/0001")))
        if (f.path().filename().string().rfind("tele_rv.", 0) == 0) std::filesystem::remove(f);
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: tele_rv [W]");
    EXPECT_EQ(sbSpostaVociL810(parametri.data()), 1);
}

}  // namespace
}  // namespace kal::filing
