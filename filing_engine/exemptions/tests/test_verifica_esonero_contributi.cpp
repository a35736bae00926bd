// The check of the two-year exemption wrongly declared for April 2017: who is listed, the blocks
// per INPS position with their totals, and silence when nobody is to be listed.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/exemptions/verifica_esonero_contributi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

constexpr int AZIENDA = 1, ANNO = 2017, MESE = 4;
namespace mt = pds::mtele;
namespace rv = pds::tele_rv;
namespace tr = pds::tele_r;

std::string chiave(char tipo, const char* posizione, const char* lavoratore) {
    // The worker key the three records share, as mtele lays it out.
    std::string k(34, ' ');
    const char genere[] = {tipo, 'C'};
    pds::setTesto(k.data(), mt::MT_TIPO, std::string_view(genere, 2));
    pds::setIntero(k.data(), mt::MT_MESE, MESE);
    pds::setIntero(k.data(), mt::MT_ANNO, ANNO);
    pds::setTesto(k.data(), mt::MT_POSIZIONE, posizione);
    pds::setTesto(k.data(), mt::MT_LAVORATORE, lavoratore);
    pds::setIntero(k.data(), mt::MT_PROGRESSIVO, 1);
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
        std::memcpy(pds::posto(m.data(), mt::MT_COGNOME), cognome, std::strlen(cognome));
        std::memcpy(pds::posto(m.data(), mt::MT_NOME), "MARIO", 5);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", m), 0);
        std::string r = chiave('R', posizione, codice);
        r.resize(2048, '\0');
        pds::setIntero(r.data(), tr::TR_PROGRESSIVO_2, 1);
        pds::setLettera(r, tr::TR_INDICATORE_SEZIONE_140, 'S');
        pds::setIntero(r.data(), tr::TR_TIPO_ESONERO, 0);
        // An event amount: the first of group 1.
        core::Dec::daTesto("50").value().salva(r.data() + fnOffsetImportoEvento1(1), 7);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_r", r), 0);
        int n = 0;
        for (auto [c, importo] : voci) {
            std::string v = chiave(c[0] == 'L' ? 'O' : 'V', posizione, codice);
            v.resize(512, '\0');
            pds::setIntero(v.data(), rv::RV_PROGRESSIVO_2, 1);
            pds::setIntero(v.data(), rv::RV_PROGRESSIVO_3, ++n);
            if (c[0] == 'L') {
                pds::setTesto(v.data(), rv::RV_CODICE_O, c);
                pds::setDec(v.data(), rv::RV_IMPORTO_O, core::Dec::daTesto(importo).value());
            } else {
                pds::setTesto(v.data(), rv::RV_CODICE_V, c);
                pds::setDec(v.data(), rv::RV_IMPORTO_V, core::Dec::daTesto(importo).value());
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
