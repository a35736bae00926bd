// The pending renewal items "$nnn" of tele_rv: their total for a worker, their conversion at
// the company's end into M701-M708 in place, or into M709 groups and a remainder, and the
// cleaning of the final items left with nothing to declare.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/voci_m7xx_pendenti.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/isam/isam.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;
namespace rv = pds::tele_rv;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr const char* TELE_RV = "/usr/lav/0001/tele_rv";

class VociM7XXPendenti : public ::testing::Test {
  protected:
    VociM7XXPendenti() {
        radice.cartellaDati("/usr/lav/0001");
        creaDaModello("tele_rv");
    }

    // An "NC" item of October 2019 with its code and amount.
    static void voce(const char* codice, const char* importo, int progressivo = 1,
                     const char* lavoratore = LAVORATORE, int mese = 10,
                     const char* posizione = POSIZIONE, int primo = 1) {
        std::string r =
            recordTele("tele_rv", "NC", 2019, mese, posizione, lavoratore, primo, 0, progressivo);
        pds::setTesto(r.data(), rv::RV_CODICE_N, codice);
        pds::setDec(r.data(), rv::RV_IMPORTO_N, testing::dec(importo));
        ASSERT_EQ(aggiungi(TELE_RV, r), 0);
    }

    // Code and amount of each item in key order (of one worker when given), as "M709 45.00;".
    static std::string voci(const std::string& lavoratore = "") {
        std::string esito;
        for (const std::string& r : tutti(TELE_RV))
            if (lavoratore.empty() || pds::inizia(r.data(), rv::RV_LAVORATORE, lavoratore))
                esito += std::string(pds::testo(r.data(), rv::RV_CODICE_N)) + " " +
                         testing::importo(r.data(), rv::RV_IMPORTO_N) + ";";
        return esito;
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
};

TEST_F(VociM7XXPendenti, LaConversioneDelleVociPendenti) {
    struct Caso {
        const char* codice;
        const char* importo;
        const char* attese;
    };
    const Caso casi[] = {
        {"$005", "30.00", "M705 30.00;"},
        {"$009", "90.00", "M709 90.00;"},
        {"$020", "100.00", "M709 45.00;M709 45.00;M702 10.00;"},
        {"$010", "33.33", "M709 30.00;M701 3.33;"},
        {"$000", "5.00", ""},
        {"M703", "7.00", "M703 7.00;"},  // a final code is left alone
    };
    // One worker for each case, all converted in one run.
    auto lavoratore = [](const Caso& c) { return std::string("CASO") + (c.codice + 1); };
    for (const Caso& c : casi)
        voce(c.codice, c.importo, 1, lavoratore(c).c_str());
    EXPECT_EQ(fnM7XX_ConvertiVociPendenti(parametri(2019, 10).data()), 0);
    for (const Caso& c : casi)
        EXPECT_EQ(voci(lavoratore(c)), c.attese) << c.codice;
}

TEST_F(VociM7XXPendenti, LePartiSiNumeranoDopoLeVociDelLavoratore) {
    voce("$010", "90.00", 1);
    voce("$003", "6.00", 2);
    voce("$012", "12.00", 1, "VRDGPP70B02F205Z");
    voce("$004", "8.00", 1, LAVORATORE, 11);  // another month: untouched
    EXPECT_EQ(fnM7XX_ConvertiVociPendenti(parametri(2019, 10).data()), 0);
    const auto r = tutti(TELE_RV);
    std::vector<std::string> chiavi;
    for (const std::string& x : r)
        chiavi.push_back(std::string(pds::testo(x.data(), rv::RV_LAVORATORE).substr(0, 1)) +
                         std::to_string(pds::intero(x.data(), rv::RV_MESE)) + "/" +
                         std::to_string(pds::intero(x.data(), rv::RV_PROGRESSIVO_3)) + " " +
                         std::string(pds::testo(x.data(), rv::RV_CODICE_N)));
    EXPECT_EQ(chiavi, (std::vector<std::string>{"R10/2 M703", "R10/3 M709", "R10/4 M701",
                                                "V10/2 M709", "V10/3 M703", "R11/1 $004"}));
}

TEST_F(VociM7XXPendenti, IlFiltroDellaPosizioneLimitaLaConversione) {
    voce("$002", "2.00", 1, LAVORATORE, 10, "9999999999");
    voce("$003", "3.00");
    EXPECT_EQ(fnM7XX_ConvertiVociPendenti(parametri(2019, 10, 'D', 0, POSIZIONE).data()), 0);
    EXPECT_EQ(voci(), "M703 3.00;$002 2.00;");
}

TEST_F(VociM7XXPendenti, SenzaArchivioLaConversioneFallisce) {
    std::filesystem::remove(radice.cartellaDati("/usr/lav/0001") + "/tele_rv.idx");
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio");
    EXPECT_EQ(fnM7XX_ConvertiVociPendenti(parametri(2019, 10).data()), 1);
}

TEST_F(VociM7XXPendenti, LaSommaDelleVociPendentiDelLavoratore) {
    voce("$005", "30.00", 1);
    voce("$012", "12.50", 2);
    voce("M703", "7.00", 3);                                // final code
    voce("$002", "1.00", 4, LAVORATORE, 10, POSIZIONE, 2);  // other integer
    voce("$002", "2.00", 1, "VRDGPP70B02F205Z");            // other worker
    std::string totale = dec7("1.00");
    EXPECT_EQ(fnSommaVociM7XXPendenti(parametri(2019, 10).data(), LAVORATORE, 1, 0, totale.data()),
              1);
    EXPECT_EQ(Dec::carica(totale.data(), 7), *Dec::daTesto("43.50"));
    totale = dec7("0");
    EXPECT_EQ(fnSommaVociM7XXPendenti(parametri(2019, 11).data(), LAVORATORE, 1, 0, totale.data()),
              0);
    EXPECT_EQ(Dec::carica(totale.data(), 7), Dec());
}

// The company's end removes the month's final renewal items that declare nothing, and only those.
TEST_F(VociM7XXPendenti, LaPuliziaTogliSoloLeVociM7Vuote) {
    const char* ALTRO = "VRDGPP70B02F205Z";
    // An empty item of the worker with the code, and one figure set when given.
    auto vuota = [](const char* codice, int progressivo, void (*imposta)(char*) = nullptr) {
        std::string r =
            recordTele("tele_rv", "NC", 2019, 10, POSIZIONE, LAVORATORE, 1, 0, progressivo);
        pds::setTesto(r.data(), rv::RV_CODICE_N, codice);
        if (imposta != nullptr) imposta(r.data());
        ASSERT_EQ(aggiungi(TELE_RV, r), 0);
    };
    vuota("M703", 1);                                                          // removed
    vuota("M709", 2);                                                          // removed
    voce("M701", "12.40", 3);                                                  // an amount: kept
    vuota("M702", 4, [](char* r) { pds::setIntero(r, rv::RV_GIORNI_N, 3); });  // days: kept
    vuota("M704", 5, [](char* r) { pds::setDec(r, rv::RV_ORE_N, testing::dec("400")); });
    vuota("M705", 6, [](char* r) { pds::setDec(r, rv::RV_IMPONIBILE_N, testing::dec("1500.00")); });
    vuota("M7XX", 7);                               // not a final code: kept
    vuota("M700", 8);                               // not a renewal code: kept
    vuota("$003", 9);                               // pending: kept
    vuota("P300", 10);                              // another cause: kept
    voce("M706", "0", 1, ALTRO);                    // another worker, empty: removed
    voce("M706", "0", 1, LAVORATORE, 11);           // another month: untouched
    voce("M707", "0", 2, ALTRO, 10, "9999999999");  // another position, empty: removed
    // Another company's archive is not touched.
    radice.cartellaDati("/usr/lav/0002");
    base::MCopy("/usr/lav/idx/tele_rv.*", "/usr/lav/0002");
    std::string altra = recordTele("tele_rv", "NC", 2019, 10, POSIZIONE, LAVORATORE, 1, 0, 1);
    pds::setTesto(altra.data(), rv::RV_CODICE_N, "M703");
    ASSERT_EQ(aggiungi("/usr/lav/0002/tele_rv", altra), 0);

    sbPuliziaTeleRvM7(parametri(2019, 10).data());
    EXPECT_EQ(voci(LAVORATORE),
              "M701 12.40;M702 0.00;M704 0.00;M705 0.00;M7XX 0.00;M700 0.00;$003 0.00;"
              "P300 0.00;M706 0.00;");
    EXPECT_EQ(voci(ALTRO), "");
    EXPECT_EQ(tutti("/usr/lav/0002/tele_rv").size(), 1U);
}

TEST_F(VociM7XXPendenti, LaPuliziaRispettaIlFiltroDellaPosizione) {
    voce("M703", "0", 1, LAVORATORE, 10, "9999999999");
    voce("M704", "0", 2);
    sbPuliziaTeleRvM7(parametri(2019, 10, 'D', 0, POSIZIONE).data());
    EXPECT_EQ(voci(), "M703 0.00;");
}

TEST_F(VociM7XXPendenti, UnaCancellazioneRifiutataEMostrata) {
    voce("M703", "0", 1);
    const std::string dat = radice.cartellaDati("/usr/lav/0001") + "/tele_rv.dat";
    ASSERT_EQ(isam::rilasciaArchivio(TELE_RV), 0);
    const std::string comando = "sqlite3 '" + dat +
                                "' \"CREATE TRIGGER guasto BEFORE DELETE ON rec BEGIN SELECT "
                                "RAISE(ABORT, 'guasto'); END;\" >/dev/null 2>&1";
    if (std::system(comando.c_str()) != 0) GTEST_SKIP() << "sqlite3 command not available";
    prompt.atteso(base::GenereMessaggio::Errore,
                  "in cancellazione archivio: /usr/lav/0001/tele_rv");
    sbPuliziaTeleRvM7(parametri(2019, 10).data());
    EXPECT_EQ(voci(), "M703 0.00;");
}

}  // namespace
}  // namespace kal::filing
