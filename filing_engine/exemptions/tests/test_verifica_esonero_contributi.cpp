// The check of the two-year exemption wrongly declared for April 2017: who is listed, the blocks
// per INPS position with their totals, and silence when nobody is to be listed.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/exemptions/verifica_esonero_contributi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

constexpr int AZIENDA = 1, ANNO = 2017, MESE = 4;

std::string chiave(char tipo, const char* posizione, const char* lavoratore) {
    std::string k(34, ' ');
    k[0] = tipo;
    k[1] = 'C';
    core::salvaInt16(k.data() + 2, MESE);
    core::salvaInt16(k.data() + 4, ANNO);
    k.replace(6, 10, posizione);
    k.replace(16, 16, std::string(lavoratore) + std::string(16 - std::strlen(lavoratore), ' '));
    core::salvaInt16(k.data() + 32, 1);
    return k;
}

class VerificaEsoneroContributi : public ::testing::Test {
  protected:
    VerificaEsoneroContributi() {
        radice.cartellaDati("/usr/lav/0001");
        prova::registraAziendaLavoro(AZIENDA);
        for (const char* a : {"mtele", "tele_r", "tele_rv"})
            kal::testing::creaArchivio(a, (std::string("/usr/lav/0001/") + a).c_str());
        sbAvviaReport(testing::RegistroReport::callback, 0);
    }
    ~VerificaEsoneroContributi() override { fnChiudiReport(); }

    // A worker with the exemption flag and an event amount, and his coded items.
    static void lavoratore(const char* posizione, const char* codice, const char* cognome,
                           std::vector<std::pair<const char*, const char*>> voci) {
        std::string m = chiave('D', posizione, codice);
        m.resize(2048, ' ');
        m.replace(34, std::strlen(cognome), cognome);
        m.replace(64, 5, "MARIO");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", m), 0);
        std::string r = chiave('R', posizione, codice);
        r.resize(2048, '\0');
        core::salvaInt16(r.data() + 34, 1);
        r[1052] = 'S';
        core::salvaInt16(r.data() + 1692, 0);
        core::Dec::daTesto("50").value().salva(r.data() + 1511, 7);  // an event amount
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_r", r), 0);
        int n = 0;
        for (auto [c, importo] : voci) {
            std::string v = chiave(c[0] == 'L' ? 'O' : 'V', posizione, codice);
            v.resize(512, '\0');
            core::salvaInt16(v.data() + 34, 1);
            core::salvaInt16(v.data() + 36, static_cast<int16_t>(++n));
            if (c[0] == 'L') {
                v.replace(183, 4, c);
                core::Dec::daTesto(importo).value().salva(v.data() + 187, 7);
            } else {
                v.replace(323, 4, c);
                core::Dec::daTesto(importo).value().salva(v.data() + 330, 7);
            }
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_rv", v), 0);
        }
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    testing::RegistroReport report;
};

TEST_F(VerificaEsoneroContributi, DuePosizioniConIlLoroTotale) {
    lavoratore("1111111111", "RSSMRA01", "ROSSI", {{"BIEN", "100"}, {"L702", "20.50"}});
    lavoratore("1111111111", "VRDMRA02", "VERDI", {{"BSUD", "10"}, {"BIEN", "99"}});
    lavoratore("2222222222", "BNCMRA03", "BIANCHI", {{"BIAG", "30"}});
    ASSERT_EQ(fnVerificaEsoneroAzienda(AZIENDA, MESE, ANNO), 0);
    std::string testo;
    for (const std::string& r : report.righe())
        testo += r + "\n";
    EXPECT_NE(testo.find("cessati prima di aprile/2017"), std::string::npos) << testo;
    EXPECT_NE(testo.find("Matricola: 1111111111"), std::string::npos) << testo;
    EXPECT_NE(testo.find("- RSSMRA01         ROSSI MARIO"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("VRDMRA02"), std::string::npos) << testo;  // South relief: not listed
    EXPECT_NE(testo.find("Matricola: 2222222222"), std::string::npos) << testo;
    const auto primo = testo.find("Totale versamento:");
    ASSERT_NE(primo, std::string::npos) << testo;
    EXPECT_NE(testo.find("120.50 euro", primo), std::string::npos) << testo;
    EXPECT_LT(primo, testo.find("Matricola: 2222222222"));
    EXPECT_NE(testo.find("30.00 euro", testo.find("Totale versamento:", primo + 1)),
              std::string::npos)
        << testo;
}

TEST_F(VerificaEsoneroContributi, NessunoDaElencareNessunaRiga) {
    lavoratore("1111111111", "VRDMRA02", "VERDI", {{"OCGI", "5"}, {"BIEN", "99"}});
    ASSERT_EQ(fnVerificaEsoneroAzienda(AZIENDA, MESE, ANNO), 0);
    EXPECT_TRUE(report.righe().empty());
}

}  // namespace
}  // namespace kal::filing
