// The section description of an item code: pseudo-codes by name, codes by their DM mapping, the
// S12x codes by their own short description, unknown codes blank.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/reconciliation/descrizione_mappatura_codice.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

// Checks the text that the description function writes for an item code, using a hand-built mapdm
// archive and two codm10 records. A code is looked up in codm10, its section leads to the mapdm
// record with the same number, and that record's text is the description. The two codm10 records
// are alike except for the code, so only the S12x rule can explain why S121 gives its own short
// text.
TEST(DescrizioneMappaturaCodice, DallaSezioneDelCodice) {
    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    for (const char* c : {"/usr/lav/base", "/usr/pag/base"})
        radice.cartellaDati(c);
    isam::DescrizioneChiave chiave{};
    // The key is the type character at 0 followed by the two-byte section number at 1, the same
    // places filled in the record below.
    chiave.numeroParti = 2;
    chiave.parti[0] = {isam::PARTE_CARATTERI, 0, 1};
    chiave.parti[1] = {isam::PARTE_INTERO, 1, 2};
    ASSERT_EQ(isam::ais_build("/usr/lav/base/mapdm", 1024, 0, &chiave, 1, 0), 0);
    std::string mappatura(1024, ' ');
    mappatura[0] = 'A';
    // The 7 must match the section of the codm10 records, otherwise C001 would find no
    // description.
    core::salvaInt16(mappatura.data() + 1, 7);
    mappatura.replace(3, 16, "Denuncia mensile");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/mapdm", mappatura), 0);

    kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
    for (const char* codice : {"C001", "S121"}) {
        std::string r(512, ' ');
        pds::setTesto(r.data(), pds::codm10::CDM_CODICE, codice);
        pds::setTesto(r.data(), pds::codm10::CDM_CHIAVE2, "BREVE S121     ");
        pds::setIntero(r.data(), pds::codm10::CDM_SEZIONE, 7);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
    }

    struct Caso {
        const char* codice;
        int lunghezza;
        std::string atteso;
    } casi[] = {
        {"10  ", 40, "Contributo - Dati retributivi"},
        {"11  ", 12, "Variazioni r"},
        {"C001", 20, "Denuncia mensile"},
        {"S121", 20, "BREVE S121"},
        {"X999", 10, ""},
        {"", 10, ""},
    };
    for (const Caso& c : casi) {
        // Two extra '#' follow the output area; they must survive, which proves that nothing is
        // written past `lunghezza`, not even a terminator.
        std::string uscita(c.lunghezza + 2, '#');
        sbSezioneUniEmens_DescrizioneMappaturaDaCodiceDM10(c.codice, uscita.data(), c.lunghezza);
        // The result is cut or blank-filled to exactly `lunghezza`: "Variazioni r" fills its 12
        // characters, while "BREVE S121" gets ten blanks to reach 20.
        std::string atteso = c.atteso.substr(0, c.lunghezza);
        atteso.resize(c.lunghezza, ' ');
        EXPECT_EQ(uscita, atteso + "##") << c.codice;
    }
}

}  // namespace
}  // namespace kal::filing
