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
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using prova::dec7;

using core::Dec;
using kal::testing::CostruttoreRecord;

// The declaration period of the fixtures.
struct Periodo {
    int anno;
    int mese;
};
// The reconciliation, employee and declaration records all take their period from here; if one
// differed, its data would no longer belong to the month being checked.
constexpr Periodo PERIODO{2024, 3};

// SetUp builds a month whose countable recoveries for the declared registration add up to 110.00,
// and each test then varies the limit or the positions. The report runs through a callback that
// records its lines, which righe gives back for comparison.
class RecuperiTFR : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        // The archives must exist before records are added: ril writes into tele_ril at the end of
        // SetUp.
        prova::creaDaModello("tele_ril");
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        // The codes cover both ways of being left out: X009 belongs to section 9, while PF30 is
        // excluded although it shares section 5 with RF01.
        for (auto [codice, sezione] : {std::pair{"RF01", 5}, {"PF30", 5}, {"X009", 9}}) {
            const std::string r = CostruttoreRecord("codm10")
                                      .testo("CDM_CODICE", codice)
                                      .intero("CDM_SEZIONE", sezione)
                                      .dati();
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        // Reconciliation records carry the position number and the declaration carries the
        // registration number; these records link the two, 1 to 1234567890 and 2 to 9999999999.
        for (auto [numero, matricola] : {std::pair{1, "1234567890"}, {2, "9999999999"}})
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps",
                                                   posizione(numero, matricola).dati()),
                      0);
        // Workers 9 and 10 get no employee record. Worker 9 has no countable recovery and is never
        // listed; worker 10 appears only in the centralised case.
        for (auto [numero, cognome] : {std::pair{7, "ROSSI"}, {8, "BIANCHI"}}) {
            const std::string d = CostruttoreRecord("dip")
                                      .testo("DIP_TIPO", "A")
                                      .intero("DIP_NUMERO", numero)
                                      .intero("DIP_ANNO", PERIODO.anno)
                                      .testo("DIP_COGNOME", cognome)
                                      .testo("DIP_NOME", "MARIO")
                                      .dati();
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
        }
        // Registration 1234567890: two recoveries of 60 and 50 and an excluded PF30; another
        // registration's recovery does not count.
        ril(1, 8, {{"RF01", "50"}, {"X009", "500"}});
        // Worker 7 counts 40 + 20 = 60, so items with the same code are summed within a record. He
        // is added after worker 8 but expected before him, so the list does not follow the order
        // of insertion.
        ril(1, 7, {{"RF01", "40"}, {"PF30", "100"}, {"RF01", "20"}});
        ril(1, 9, {{"X009", "30"}});
        ril(2, 10, {{"RF01", "1000"}});
        prova::registraAziendaLavoro(prova::AZIENDA);
        // The report has to be open before the check prints its warning; TearDown closes it after
        // each test, including those that print nothing.
        sbAvviaReport(testing::RegistroReport::callback, 0);
        record_ = CostruttoreRecord("atele")
                      .intero("AT_ANNO", PERIODO.anno)
                      .intero("AT_MESE", PERIODO.mese)
                      .testo("AT_POSIZIONE", "1234567890")
                      .dati();
    }
    void TearDown() override { fnChiudiReport(); }

    // Occurrence j of the code and of the amount together form one item. The function returns void
    // because the ASSERT macros require it, and a failed ASSERT leaves this helper, not its
    // caller.
    static void ril(int posizione, int dipendente,
                    std::vector<std::pair<const char*, const char*>> voci) {
        CostruttoreRecord r("tele_ril");
        r.testo("RIL_TIPO", "A")
            .intero("RIL_ANNO", PERIODO.anno)
            .intero("RIL_MESE", PERIODO.mese)
            .intero("RIL_NUMERO_POSIZIONE", posizione)
            .intero("RIL_DIPENDENTE", dipendente);
        for (std::size_t j = 0; j < voci.size(); ++j)
            r.testo("RIL_CODICE", voci[j].first, static_cast<int>(j))
                .decimale("RIL_IMPORTO", voci[j].second, static_cast<int>(j));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_ril", r.dati()), 0);
    }

    // An INPS position of the company with its registration number.
    static CostruttoreRecord posizione(int numero, const char* matricola) {
        CostruttoreRecord p("inps");
        p.testo("IN_TIPO", "A")
            .intero("IN_DITTA", prova::AZIENDA)
            .intero("IN_NUMERO", numero)
            .testo("IN_CODICE", matricola);
        // The builder is returned, not the finished record, so that a test can add a field before
        // calling dati, as the centralised case does.
        return p;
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
    // 60.00 + 50.00 = 110.00 meets the limit exactly, and the check is strict: only a total above
    // the limit gives 1 and a warning.
    const std::string limite = dec7("110");
    EXPECT_EQ(fnVerificaRecuperiTFR(record_.data(), prova::AZIENDA, limite.data()), 0);
    EXPECT_TRUE(righe().empty());
}

TEST_F(RecuperiTFR, TotaleOltreIlLimiteElencaILavoratori) {
    // One cent below the total is enough to trigger the warning.
    const std::string limite = dec7("109.99");
    EXPECT_EQ(fnVerificaRecuperiTFR(record_.data(), prova::AZIENDA, limite.data()), 1);
    // The double blanks and the padding after surname and name are part of the expected text.
    // Since the whole list is compared, it also proves that workers 9 and 10 are not named.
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
    const std::string p = posizione(3, "5555555555").testo("IN_ACCENTRAMENTO", "S").dati();
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", p), 0);
    // Neither part exceeds this limit alone: 110.00 is below it and 1,000.00 equals it. Only the
    // sum of 1,110.00 gives a warning.
    const std::string limite = dec7("1000");
    EXPECT_EQ(fnVerificaRecuperiTFR(record_.data(), prova::AZIENDA, limite.data()), 1);
    const std::vector<std::string> r = righe();
    // Nine lines of text come before the list, so the workers stand at indexes 9 to 11; the size
    // is asserted first because those elements are read without a further check.
    ASSERT_GE(r.size(), 12u);
    EXPECT_EQ(r[9].substr(0, 6), "- 0007");
    EXPECT_EQ(r[10].substr(0, 6), "- 0008");
    // Only the start of each line is compared, as worker 10 has no employee record to supply his
    // name.
    EXPECT_EQ(r[11].substr(0, 6), "- 0010");
}

}  // namespace
}  // namespace kal::filing
