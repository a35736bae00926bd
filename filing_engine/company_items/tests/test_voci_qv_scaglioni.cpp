// The banded rates of the company's QV items and of the workers' reconciliation amounts.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/voci_qv_scaglioni.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;

constexpr const char* POSIZIONE = "1234567890";

class VociQVScaglioni : public ::testing::Test {
  protected:
    VociQVScaglioni() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_ril"})
            creaDaModello(a);
        for (const char* a : {"codm10", "inps"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        std::string r(512, ' ');
        r.replace(0, 4, "Q013");
        core::salvaInt16(r.data() + 191, 13);
        kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        core::salvaInt16(azienda.data() + 1, AZIENDA);
        azienda[403] = 'S';
        scaglioni({"1000", "5000"}, {"1", "2"});
        atele[0] = 'A';
        core::salvaInt16(atele.data() + 1, 2024);
        core::salvaInt16(atele.data() + 3, 3);
        atele.replace(7, 10, POSIZIONE);
    }

    void scaglioni(std::vector<const char*> soglie, std::vector<const char*> aliquote) {
        for (std::size_t i = 0; i < 6; ++i) {
            azienda.replace(1821 + 7 * i, 7, dec7(i < soglie.size() ? soglie[i] : "0"));
            azienda.replace(1863 + 7 * i, 7, dec7(i < aliquote.size() ? aliquote[i] : "0"));
        }
    }

    void voceQV(const char* importo, char fermi = ' ') {
        std::string r = recordTele("tele_da", "QV", 2024, 3, POSIZIONE, "", 0);
        r.replace(121, 4, "Q013");
        r.replace(125, 7, dec7(importo));
        r[246] = fermi;
        ASSERT_EQ(aggiungi("/usr/lav/0001/tele_da", r), 0);
    }

    // A worker's reconciliation record with the code in a debit slot and its section-13 total.
    void lavoratore(const char* totale) {
        std::string r(2048, '\0');
        std::memset(r.data() + 13, ' ', 160);
        std::memset(r.data() + 493, ' ', 160);
        r[0] = 'A';
        core::salvaInt16(r.data() + 1, 2024);
        core::salvaInt16(r.data() + 3, 3);
        core::salvaInt16(r.data() + 11, 7);
        r.replace(17, 4, "Q013");
        r.replace(180, 7, dec7("5"));
        r.replace(973, 7, dec7(totale));
        ASSERT_EQ(aggiungi("/usr/lav/0001/tele_ril", r), 0);
    }

    static std::string qv() {
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_da"))
            esito += r.substr(121, 4) + " " + Dec::carica(r.data() + 125, 7).testo(2) + ";";
        return esito;
    }
    static std::string importoLavoratore() {
        return Dec::carica(tutti("/usr/lav/0001/tele_ril")[0].data() + 180, 7).testo(2);
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string azienda = std::string(2048, ' ');
    std::string atele = std::string(512, ' ');
};

TEST_F(VociQVScaglioni, PrimoScaglioneCheContieneLaBase) {
    voceQV("3000");
    lavoratore("1200");
    EXPECT_EQ(sbRicalcolaVociQV(azienda.data(), atele.data()), 0);
    EXPECT_EQ(qv(), "Q013 60.00;");
    EXPECT_EQ(importoLavoratore(), "24.00");
}

TEST_F(VociQVScaglioni, LavoratoriFermiConX) {
    voceQV("3000", 'X');
    lavoratore("1200");
    sbRicalcolaVociQV(azienda.data(), atele.data());
    EXPECT_EQ(qv(), "Q013 60.00;");
    EXPECT_EQ(importoLavoratore(), "5.00");
}

TEST_F(VociQVScaglioni, SenzaScaglioniVoceTolta) {
    azienda[403] = 'N';
    voceQV("3000");
    lavoratore("1200");
    sbRicalcolaVociQV(azienda.data(), atele.data());
    EXPECT_EQ(qv(), "");
    EXPECT_EQ(importoLavoratore(), "0.00");
}

TEST_F(VociQVScaglioni, BaseOltreLUltimaSogliaInvariata) {
    scaglioni({"1000", "2000", "3000", "4000", "5000", "6000"}, {"1", "1", "1", "1", "1", "2"});
    voceQV("7000");
    lavoratore("1200");
    sbRicalcolaVociQV(azienda.data(), atele.data());
    EXPECT_EQ(qv(), "Q013 7000.00;");
    EXPECT_EQ(importoLavoratore(), "5.00");
}

}  // namespace
}  // namespace kal::filing
