// The recomputation of a company declaration's reconciliation totals, with the totals routine
// recorded: each call adds 1 to the debit and 2 to the credit.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/ricalcolo_quadratura.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace at = pds::atele;

std::vector<std::string> chiamate;

std::string lavoratoreDi(const char* campo) {
    std::string s(campo, 16);
    return s.erase(s.find_last_not_of(' ') + 1);
}

int registraTotali(int, int, int, const char*, const char* lavoratore, int progressivo, int,
                   const char* teleR, const char* teleP, int vociAzienda, int vociLavoratore,
                   char* dare, char* avere, int solaLettura) {
    EXPECT_EQ(solaLettura, 1);
    if (teleR != nullptr)
        chiamate.push_back("R:" + lavoratoreDi(pds::posto(teleR, pds::tele_r::TR_LAVORATORE)));
    if (teleP != nullptr)
        chiamate.push_back("P:" + lavoratoreDi(pds::posto(teleP, pds::tele_p::TP_LAVORATORE)));
    if (vociLavoratore)
        chiamate.push_back("L:" + lavoratoreDi(lavoratore) + ":" + std::to_string(progressivo));
    if (vociAzienda) chiamate.push_back("A");
    (core::Dec::carica(dare, 7) + core::Dec::daIntero(1)).salva(dare, 7);
    (core::Dec::carica(avere, 7) + core::Dec::daIntero(2)).salva(avere, 7);
    return 0;
}

class Ricalcolo : public ::testing::Test {
  protected:
    Ricalcolo() : atele(512, '\0') {
        chiamate.clear();
        for (const char* cartella : {"/usr/lav/base", "/usr/base", "/usr/lav/0001"})
            radice.cartellaDati(cartella);
        prova::aggiungiAzienda(1, "ALFA", "SRL");
        prova::creaArchiviAzienda(1);
        using prova::recordTele;
        for (const char* w : {"W1", "W2"})
            kal::testing::aggiungiRecord("/usr/lav/0001/mtele",
                                         recordTele("mtele", "DC", 2024, 3, "P1", w, 1));
        kal::testing::aggiungiRecord("/usr/lav/0001/mtele",
                                     recordTele("mtele", "DC", 2024, 4, "P1", "W3", 1));
        kal::testing::aggiungiRecord("/usr/lav/0001/mtele",
                                     recordTele("mtele", "DC", 2024, 3, "P2", "W4", 1));
        kal::testing::aggiungiRecord("/usr/lav/0001/tele_r",
                                     recordTele("tele_r", "RC", 2024, 3, "P1", "W2", 1, 1));
        kal::testing::aggiungiRecord("/usr/lav/0001/tele_p",
                                     recordTele("tele_p", "PC", 2024, 3, "P1", "W2", 1, 1));
        pds::recordVuoto(*pds::trovaTracciato("atele"), atele.data());
        pds::setTesto(atele.data(), at::AT_TIPO, "A");
        pds::setIntero(atele.data(), at::AT_ANNO, 2024);
        pds::setIntero(atele.data(), at::AT_MESE, 3);
        pds::setIntero(atele.data(), at::AT_DITTA, 1);
        pds::setTesto(atele.data(), at::AT_POSIZIONE, "P1");
    }
    void ricalcola(const LavoratoreInModifica& l = {nullptr, nullptr, nullptr}) {
        sbQuadratura_Ricalcolo(1, 2024, 3, "P1        ", l, atele.data(), {}, &registraTotali);
    }
    long totale(const pds::Campo& campo) {
        return static_cast<long>(pds::dec(atele.data(), campo).scalato() / core::Dec::SCALA);
    }
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string atele;
};

TEST_F(Ricalcolo, SenzaLavoratoreContaOgniRecordDC) {
    ricalcola();
    EXPECT_EQ(chiamate, (std::vector<std::string>{"L:W1:1", "L:W2:1", "R:W2", "P:W2", "A"}));
    EXPECT_EQ(totale(at::ATDADATQUADEB), 5);
    EXPECT_EQ(totale(at::ATDAQUADEB_ORI), 5);
    EXPECT_EQ(totale(at::ATDADATQUACRE), 10);
    EXPECT_EQ(totale(at::ATDAQUACRE_ORI), 10);
}

TEST_F(Ricalcolo, IlLavoratoreInModificaContaDaiSuoiRecord) {
    const std::string r = prova::recordTele("tele_r", "RC", 2024, 3, "P1", "W1", 1, 1);
    const std::string p = prova::recordTele("tele_p", "PC", 2024, 3, "P1", "W1", 1, 1);
    const std::string codice = "W1              ";
    ricalcola({codice.c_str(), r.data(), p.data()});
    EXPECT_EQ(chiamate,
              (std::vector<std::string>{"R:W1", "P:W1", "L:W1:1", "L:W2:1", "R:W2", "P:W2", "A"}));
    EXPECT_EQ(totale(at::ATDADATQUADEB), 7);
}

TEST_F(Ricalcolo, TotaliCongelatiORecordInvariato) {
    pds::setTesto(atele.data(), at::ATQUACALMAN, "S");
    pds::setDec(atele.data(), at::ATDADATQUADEB, core::Dec::daIntero(9));
    const std::string prima = atele;
    ricalcola();
    EXPECT_EQ(atele, prima);
    EXPECT_TRUE(chiamate.empty());
}

TEST_F(Ricalcolo, ArchivioMancanteLasciaIlRecord) {
    for (const auto& f : std::filesystem::directory_iterator(radice.cartellaDati("/usr/lav/0001")))
        if (f.path().stem() == "tele_p") std::filesystem::remove(f.path());
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0001/tele_p");
    const std::string prima = atele;
    ricalcola();
    EXPECT_EQ(atele, prima);
    EXPECT_TRUE(chiamate.empty());
}

}  // namespace
}  // namespace kal::filing
