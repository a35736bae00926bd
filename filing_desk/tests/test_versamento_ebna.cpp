// The EBNA payment of a company: the payment month by the company's timing flag, and the search
// of the "EBNA" line among the INPS lines of the unified payment form.

#include <gtest/gtest.h>

#include "filing_desk/file/versamento_ebna.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

// Pins the four outcomes of the flag: '1' keeps the month, '2' moves to the next one, '3' does the
// same but holds December in its own year, and another flag gives {0, 0}. For December 2024, '2'
// yields 2025/1 while '3' stays at 2024/12.
TEST(VersamentoEbna, MeseDiVersamentoPerTempistica) {
    struct Caso {
        char flag;
        int16_t anno, mese;
        MeseVersamento atteso;
    } casi[] = {
        {'1', 2024, 3, {2024, 3}}, {'2', 2024, 3, {2024, 4}},   {'2', 2024, 12, {2025, 1}},
        {'3', 2024, 5, {2024, 6}}, {'3', 2024, 12, {2024, 12}}, {' ', 2024, 3, {0, 0}},
        {'4', 2024, 3, {0, 0}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(fnMeseVersamento(c.flag, c.anno, c.mese), c.atteso)
            << "flag '" << c.flag << "' " << c.anno << "/" << c.mese;
}

class RicercaVersamento : public ::testing::Test {
  protected:
    // Company 4 gets neither a record nor an archive, which is what the "senza archivio" case
    // relies on. The February row of company 1, amount 1100, is there to expose a search that
    // strays outside the payment month.
    void SetUp() override {
        testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        ditta(1, '1');
        ditta(2, ' ');
        ditta(3, '2');
        testing::creaArchivio("unific", "/usr/pag/0001/unific");
        riga(1, 2024, 3, 1, "DM10", "1234", "", "4800");
        riga(1, 2024, 3, 2, "EBNA", "1234", "1234567890", "1250");
        riga(1, 2024, 3, 3, "EBNA", "5678", "9876543210", "300");
        riga(1, 2024, 4, 1, "DM10", "1234", "", "4900");
        riga(1, 2024, 5, 1, "EBNA", "1234", "1234567890", "");
        riga(1, 2024, 2, 1, "EBNA", "1234", "1234567890", "1100");
        testing::creaArchivio("unific", "/usr/pag/0002/unific");
        // This row would match March 2024, so the false result for company 2 can come from its
        // blank flag alone.
        riga(2, 2024, 3, 1, "EBNA", "1234", "1234567890", "1250");
        testing::creaArchivio("unific", "/usr/pag/0003/unific");
        riga(3, 2025, 1, 1, "EBNA", "1234", "1234567890", "1400");
    }
    // ASSERT_EQ returns from the enclosing function, so this helper and the next must return void.
    static void ditta(int codice, char tempistica) {
        auto d = testing::CostruttoreRecord("ditte")
                     .testo("DT_TIPO", "A")
                     .intero("DT_DITTA", codice)
                     .dati();
        pds::setLettera(d.data(), pds::ditte::DT_MESE_VERSAMENTO_CONTRIBUTI, tempistica);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", d), 0);
    }
    static void riga(int ditta, int anno, int mese, int elemento, const char* codice,
                     const char* sede, const char* matricola, const char* pagato) {
        testing::CostruttoreRecord r("unific");
        r.testo("SCTIRE", "I").intero("SCANNO", anno).intero("SCMESE", mese);
        r.intero("SCNUMEL", elemento).testo("SCCACON", codice).testo("SCCOSED", sede);
        r.testo("SCMATR_NEW", matricola);
        // An empty amount leaves SCPAGA unwritten; the May row uses this to be found and still
        // give no amount.
        if (pagato[0] != '\0') r.decimale("SCPAGA", pagato);
        // 32 bytes hold the path even for the widest int: 9 + 11 + 7 characters and the terminator
        // make 28.
        char percorso[32];
        std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/unific", ditta);
        ASSERT_EQ(testing::aggiungiRecord(percorso, r.dati()), 0);
    }
    // As a member it is constructed before SetUp runs, so the root is in place when the first
    // archive is created.
    testing::RadiceTemporanea radice_{true};
};

// The month passed in is the contribution month, not the one searched: company 3 has flag '2', so
// December 2024 leads to the row of January 2025 and its 1400.
TEST_F(RicercaVersamento, RigaEbnaDelMeseDiVersamento) {
    struct Caso {
        const char* nome;
        int16_t azienda, anno, mese;
        const char* sede;
        const char* matricola;
        bool trovato;
        const char* importo;  // empty: the caller's value is kept
    } casi[] = {
        // The lower element number wins among two EBNA lines.
        {"qualsiasi sede", 1, 2024, 3, "", "", true, "1250"},
        {"sede della seconda riga", 1, 2024, 3, "5678", "", true, "300"},
        {"sede e matricola", 1, 2024, 3, "1234", "1234567890", true, "1250"},
        {"sede sconosciuta", 1, 2024, 3, "9999", "", false, ""},
        {"matricola di un'altra sede", 1, 2024, 3, "1234", "9876543210", false, ""},
        {"solo altri contributi", 1, 2024, 4, "", "", false, ""},
        {"importo vuoto", 1, 2024, 5, "", "", true, ""},
        {"tempistica non valida", 2, 2024, 3, "", "", false, ""},
        {"dicembre pagato a gennaio", 3, 2024, 12, "", "", true, "1400"},
        {"senza archivio", 4, 2024, 3, "", "", false, ""},
    };
    for (const auto& c : casi) {
        // Declared inside the loop so that an amount from one case can't pass for the result of
        // the next.
        std::optional<core::Dec> importo;
        EXPECT_EQ(fnEsisteVersamentoEbna(c.azienda, c.anno, c.mese, c.sede, c.matricola, importo),
                  c.trovato)
            << c.nome;
        // No amount is expected both when no line is found and when the line found has an empty
        // one; the boolean above tells the two apart.
        if (c.importo[0] == '\0')
            EXPECT_FALSE(importo.has_value()) << c.nome;
        else
            EXPECT_EQ(importo, core::Dec::daTesto(c.importo)) << c.nome;
    }
}

}  // namespace
}  // namespace kal::desk
