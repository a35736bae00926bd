// A collaborator of a year found by tax code.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/declarants/collaboratori_codice_fiscale.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

// Each test starts from four records that the fixture writes into an archive under a temporary
// root, then searches them by year, tax code and starting number. The search answers in three ways
// at once: it returns the collaborator's number or -1, sets a found flag and, on a match, leaves
// the record in the caller's buffer. The cases only read, so their order does not matter.
constexpr const char* DIP = "/usr/sub/0001/dip";
constexpr const char* ROSSI = "RSSMRA80A01H501U";
constexpr const char* VERDI = "VRDLGU70B02F205V";

class CollaboratorePerCodiceFiscale : public ::testing::Test {
  protected:
    CollaboratorePerCodiceFiscale() {
        radice.cartellaDati("/usr/sub/0001");
        kal::testing::creaArchivio("dip", DIP);
        // Collaborator 2 of 2023 and 2024, 4 of 2024 with another tax code, 6 of 2024.
        for (auto [numero, anno, codice] :
             {std::tuple{2, 2023, ROSSI}, {2, 2024, ROSSI}, {4, 2024, VERDI}, {6, 2024, ROSSI}})
            kal::testing::aggiungiRecord(DIP, kal::testing::CostruttoreRecord("dip")
                                                  .testo("DIP_TIPO", "A")
                                                  .intero("DIP_NUMERO", numero)
                                                  .intero("DIP_ANNO", anno)
                                                  .testo("DIP_CODICE_LAVORATORE", codice)
                                                  .dati());
    }

    kal::testing::RadiceTemporanea radice;
};

TEST_F(CollaboratorePerCodiceFiscale, DalNumeroDiPartenza) {
    struct Caso {
        int anno, primo;
        const char* codice;
        int atteso;
    } casi[] = {{2024, 1, ROSSI, 2}, {2024, 3, ROSSI, 6}, {2024, 7, ROSSI, -1},
                {2023, 1, ROSSI, 2}, {2024, 1, VERDI, 4}, {2025, 1, ROSSI, -1}};
    // For 2024 and ROSSI, start 1 stops at number 2, while start 3 must pass over number 4, which
    // carries VERDI, and reach 6. Start 7 is beyond the last number and gives -1.
    for (const Caso& c : casi) {
        std::string record(2048, '\0');
        int trovato = -1;
        EXPECT_EQ(fnCercaCollaboratorePerCodiceFiscale(1, c.anno, c.codice, c.primo, &trovato,
                                                       record.data(), DIP),
                  c.atteso)
            << c.anno << " " << c.primo;
        // The flag starts at -1, a value that is neither answer, so a search that left it
        // untouched would fail here.
        EXPECT_EQ(trovato, c.atteso > 0 ? 1 : 0);
        if (c.atteso > 0) {
            // ROSSI has number 2 in both 2023 and 2024, so the number alone cannot show that the
            // right year's record was read.
            EXPECT_EQ(pds::intero(record.data(), pds::dip::DIP_ANNO), c.anno);
        }
    }
}

TEST_F(CollaboratorePerCodiceFiscale, ArchivioMancante) {
    std::string record(2048, '\0');
    int trovato = -1;
    // A missing archive gives the same answer as no match.
    EXPECT_EQ(fnCercaCollaboratorePerCodiceFiscale(1, 2024, ROSSI, 1, &trovato, record.data(),
                                                   "/usr/sub/0002/dip"),
              -1);
    EXPECT_EQ(trovato, 0);
}

}  // namespace
}  // namespace kal::filing
