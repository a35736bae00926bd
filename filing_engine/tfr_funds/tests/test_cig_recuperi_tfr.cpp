// The TFR recoveries of a registration checked against the limit, and the report's warning.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/tfr_funds/cig_recuperi_tfr.hpp"
#include "platform/base/file.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using prova::dec7;

using core::Dec;

class RecuperiTFR : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        prova::creaDaModello("tele_ril");
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        for (auto [codice, sezione] : {std::pair{"RF01", 5}, {"PF30", 5}, {"X009", 9}}) {
            std::string r(512, ' ');
            r.replace(0, 4, codice);
            core::salvaInt16(r.data() + 191, static_cast<int16_t>(sezione));
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        for (auto [numero, matricola] : {std::pair{1, "1234567890"}, {2, "9999999999"}}) {
            std::string p(512, ' ');
            p[0] = 'A';
            core::salvaInt16(p.data() + 1, prova::AZIENDA);
            core::salvaInt16(p.data() + 3, static_cast<int16_t>(numero));
            p.replace(35, 10, matricola);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", p), 0);
        }
        for (auto [numero, cognome] : {std::pair{7, "ROSSI"}, {8, "BIANCHI"}}) {
            std::string d(2048, ' ');
            d[1] = 'A';
            core::salvaInt16(d.data() + 2, static_cast<int16_t>(numero));
            core::salvaInt16(d.data() + 1821, 2024);
            d.replace(6, std::string(cognome).size(), cognome);
            d.replace(31, 5, "MARIO");
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
        }
        // Registration 1234567890: two recoveries of 60 and 50 and an excluded PF30; another
        // registration's recovery does not count.
        ril(1, 8, {{"RF01", "50"}, {"X009", "500"}});
        ril(1, 7, {{"RF01", "40"}, {"PF30", "100"}, {"RF01", "20"}});
        ril(1, 9, {{"X009", "30"}});
        ril(2, 10, {{"RF01", "1000"}});
        prova::registraAziendaLavoro(prova::AZIENDA);
        sbAvviaReport(testing::RegistroReport::callback, 0);
        record_.assign(64, ' ');
        core::salvaInt16(record_.data() + 1, 2024);
        core::salvaInt16(record_.data() + 3, 3);
        record_.replace(7, 10, "1234567890");
    }
    void TearDown() override { fnChiudiReport(); }

    static void ril(int posizione, int dipendente,
                    std::vector<std::pair<const char*, const char*>> voci) {
        std::string r(2048, '\0');
        pds::recordVuoto(*pds::trovaTracciato("tele_ril"), r.data());
        r[0] = 'A';
        core::salvaInt16(r.data() + 1, 2024);
        core::salvaInt16(r.data() + 3, 3);
        core::salvaInt16(r.data() + 5, static_cast<int16_t>(posizione));
        core::salvaInt16(r.data() + 11, static_cast<int16_t>(dipendente));
        for (std::size_t j = 0; j < voci.size(); ++j) {
            r.replace(493 + 4 * j, 4, voci[j].first);
            r.replace(653 + 7 * j, 7, dec7(voci[j].second));
        }
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_ril", r), 0);
    }

    // The report's lines without their number column.
    std::vector<std::string> righe() const {
        std::vector<std::string> testo;
        for (const std::string& r : report.righe())
            if (r.size() > 11 && r[8] == ':') testo.push_back(r.substr(11));
        return testo;
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    testing::RegistroReport report;
    std::string record_;
};

TEST_F(RecuperiTFR, TotaleUgualeAlLimiteNonSegnala) {
    const std::string limite = dec7("110");
    EXPECT_EQ(fnVerificaRecuperiTFR(record_.data(), prova::AZIENDA, limite.data()), 0);
    EXPECT_TRUE(righe().empty());
}

TEST_F(RecuperiTFR, TotaleOltreIlLimiteElencaILavoratori) {
    const std::string limite = dec7("109.99");
    EXPECT_EQ(fnVerificaRecuperiTFR(record_.data(), prova::AZIENDA, limite.data()), 1);
    const std::vector<std::string> attese = {
        "Per la posizione con matricola 1234567890, il  totale  delle  quote",
        "TFR  indicate  nella  sezione  Recuperi fondo tesoreria,  chieste a",
        "rimborso  all'ente, e' maggiore  del  totale a  debito  (contributi",
        "dovuti al fondo tesoreria piu' l'eventuale ammontare dei contributi",
        "dovuti complessivamente agli enti previdenziali).",
        "In  tale condizione, il rimborso non potra' avvenire e la procedura",
        "INPS di validazione scartera' il file telematico.",
        "Tra tutte le buste di anticipazione/acconto/licenziamento  presenti",
        "nel mese, relative ai dipendenti di seguito elencati:",
        "- 0007 ROSSI                     MARIO                    ",
        "- 0008 BIANCHI                   MARIO                    ",
        "e'  necessario  o  selezionare la casella \"T.F.R. F.Tesoreria INPS\"",
        "(busta di licenziamento) o erogare  fino  a  capienza  delle  somme",
        "accantonate  in  azienda  (buste di anticipazione/acconto), in modo",
        "tale che le quote di recupero del TFR non siano maggiori del totale",
        "a debito.",
        "Successivamente  occorrera' eseguire  nuovamente  il  calcolo della",
        "denuncia Uniemens."};
    EXPECT_EQ(righe(), attese);
}

TEST_F(RecuperiTFR, PosizioneAccentrataContaOgniRecord) {
    // With a centralised position the other registration's 1,000.00 counts too.
    std::string p(512, ' ');
    p[0] = 'A';
    core::salvaInt16(p.data() + 1, prova::AZIENDA);
    core::salvaInt16(p.data() + 3, 3);
    p.replace(35, 10, "5555555555");
    p[487] = 'S';
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", p), 0);
    const std::string limite = dec7("1000");
    EXPECT_EQ(fnVerificaRecuperiTFR(record_.data(), prova::AZIENDA, limite.data()), 1);
    const std::vector<std::string> r = righe();
    ASSERT_GE(r.size(), 12u);
    EXPECT_EQ(r[9].substr(0, 6), "- 0007");
    EXPECT_EQ(r[10].substr(0, 6), "- 0008");
    EXPECT_EQ(r[11].substr(0, 6), "- 0010");
}

}  // namespace
}  // namespace kal::filing
