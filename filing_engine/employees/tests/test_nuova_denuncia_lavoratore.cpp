// The further worker record of the month for a payslip of another declaration record.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/employees/nuova_denuncia_lavoratore.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/lettura_archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
namespace mt = pds::mtele;

// The same code goes into the employee record and into the existing mtele records. If the two
// differed, those records would belong to another worker and their numbers would not count as
// taken.
constexpr const char* LAVORATORE = "TSTRSS80A01H501D";
constexpr const char* POSIZIONE = "1234567890";

using testing::recordArchivio;

// Employee 7 of 2024 in position 1 with his base payslip of March 2024, the run of March.
class NuovaDenunciaLavoratore : public FixturePaghe {
  protected:
    // The order matters: the base fixture first, then the folder, then the empty archives, and
    // only then the rows. The records of employee, company and payslip are kept in memory and
    // passed straight to the function, not read from an archive.
    void SetUp() override {
        FixturePaghe::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        for (const char* a : {"inps", "tabqu", "tabco", "ditte"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"buste", "abuste", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"mtele", "tele_r", "tele_p"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        // Position 1 is the row that the employee's DIP_POSIZIONE_INPS refers to, and it supplies
        // the position code written in the new record.
        kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(1, POSIZIONE));
        // Code 1 matches BU_QUALIFICA of the March payslip, and the tabco row below matches its
        // contract 01 and level A. Change either side and the other must follow.
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu", testing::CostruttoreRecord("tabqu")
                                                                .testo("TQ_TIPO", "2")
                                                                .intero("TQ_CODICE", 1)
                                                                .dati());
        kal::testing::aggiungiRecord("/usr/pag/base/tabco", testing::CostruttoreRecord("tabco")
                                                                .testo("TC_TIPO", "1")
                                                                .testo("TC_CONTRATTO", "01")
                                                                .testo("TC_LIVELLO", "A")
                                                                .dati());
        ASSERT_EQ(fnCreaArchivioLavTmp(), 0);
        dip = testing::CostruttoreRecord("dip")
                  .testo("DIP_TIPO", "A")
                  .intero("DIP_NUMERO", 7)
                  .intero("DIP_ANNO", 2024)
                  .testo("DIP_COGNOME", "ROSSI")
                  .testo("DIP_NOME", "MARIO")
                  .testo("DIP_CODICE_LAVORATORE", LAVORATORE)
                  .intero("DIP_POSIZIONE_INPS", 1)
                  .decimale("DIP_ORE_TEMPO_PIENO", "40")
                  .dati();
        // Number 7 and year 2024 repeat those of the employee record and of the payslip, so that
        // all three describe the same worker and year.
        dipa = testing::CostruttoreRecord("dipa")
                   .testo("DA_TIPO", "A")
                   .intero("DA_NUMERO", 7)
                   .intero("DA_ANNO", 2024)
                   .dati();
        ditta =
            testing::CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati();
        par = parametri(2024, 3);
        bustaMarzo = busta(2024, 7, 3, 'B')
                         .intero("BU_QUALIFICA", 1)
                         .testo("BU_CONTRATTO", "01")
                         .testo("BU_LIVELLO", "A")
                         .data("BU_DATA_ASSUNZIONE", 2020, 1, 1)
                         .dati();
        // The payslip's other data and new adjustment data.
        for (const char tipo : {'D', 'E'}) {
            namespace ab = pds::abuste;
            namespace bu = pds::buste;
            std::string d(ab::tracciato.lunghezza, ' ');
            pds::setTesto(d.data(), ab::AB_TIPO, std::string(1, tipo));
            // The identifying fields are copied from the payslip as raw bytes, so the two rows
            // belong to exactly that payslip without any conversion. The length is taken from the
            // destination field, so each pair must have the same size and format in both layouts.
            for (auto [verso, da] :
                 {std::pair{&ab::AB_ANNO, &bu::BU_ANNO},
                  std::pair{&ab::AB_DIPENDENTE, &bu::BU_DIPENDENTE},
                  std::pair{&ab::AB_MESE, &bu::BU_MESE}, std::pair{&ab::AB_GENERE, &bu::BU_GENERE},
                  std::pair{&ab::AB_NUMERO, &bu::BU_NUMERO}})
                std::memcpy(pds::posto(d.data(), *verso), pds::posto(bustaMarzo.data(), *da),
                            verso->lunghezza);
            kal::testing::aggiungiRecord("/usr/pag/0001/abuste", d);
        }
    }

    // Adds a record equal to the one under test in type, month, year, position and worker. Only
    // the progressive number can tell them apart, so `progressivo` is then taken.
    void recordEsistente(int progressivo) {
        kal::testing::aggiungiRecord("/usr/lav/0001/mtele",
                                     testing::CostruttoreRecord("mtele")
                                         .testo("MT_TIPO", "DC")
                                         .intero("MT_MESE", 3)
                                         .intero("MT_ANNO", 2024)
                                         .testo("MT_POSIZIONE", POSIZIONE)
                                         .testo("MT_LAVORATORE", LAVORATORE)
                                         .intero("MT_PROGRESSIVO", progressivo)
                                         .dati());
    }

    // Runs the function on the fixture's records and returns its result: 0 when the records are
    // written, 1 when the position is not found. The new worker record and the tele_p record come
    // back in `nuovo` and `teleP`, where the tests read them.
    int crea() {
        isam::ArchivioAperto mtele("/usr/lav/0001/mtele", 'u', 'a');
        EXPECT_TRUE(static_cast<bool>(mtele));
        const std::string vuoto(2048, '\0');
        // `vuoto` is const, so the adjustment and reason buffers are copies of it that can be
        // passed as writable memory.
        std::string altri(2048, ' '), conguaglio = vuoto, causali = vuoto;
        return fnCreaNuovaDenunciaLavoratore(
            par.data(), ditta.data(), dip.data(), dipa.data(), bustaMarzo.data(), altri.data(),
            conguaglio.data(), causali.data(), mtele.handle(), nuovo.data(), teleP.data(), 0);
    }

    testing::PromptScriptato prompt;
    std::string dip, dipa, ditta, par, bustaMarzo;
    // These buffers are not cleared between calls: in a test that calls `crea` several times they
    // hold the result of the latest one.
    std::string nuovo = std::string(2048, '\0'), teleP = std::string(2048, '\0');
};

TEST_F(NuovaDenunciaLavoratore, IlPrimoProgressivoLiberoDelLavoratore) {
    struct Caso {
        std::vector<int> esistenti;
        int atteso;
    };
    // The number is the lowest free one, not the highest plus one: with 1 and 3 present the result
    // is 2, not 4, and with only 2 present it is 1. With no records it starts from 1.
    for (const Caso& c :
         {Caso{{}, 1}, Caso{{1}, 2}, Caso{{1, 2}, 3}, Caso{{2}, 1}, Caso{{1, 3}, 2}}) {
        SCOPED_TRACE(::testing::PrintToString(c.esistenti));
        // Creating mtele again empties it, so the records of the previous case do not occupy
        // numbers in this one. tele_r and tele_p are not reset, which is why the count below is
        // made on mtele alone.
        kal::testing::creaArchivio("mtele", "/usr/lav/0001/mtele");
        for (int p : c.esistenti)
            recordEsistente(p);
        ASSERT_EQ(crea(), 0);
        EXPECT_EQ(pds::intero(nuovo.data(), mt::MT_PROGRESSIVO), c.atteso);
        EXPECT_EQ(recordArchivio("/usr/lav/0001/mtele").size(), c.esistenti.size() + 1);
    }
}

TEST_F(NuovaDenunciaLavoratore, ScriveIlRecordDelLavoratoreConLeSezioniEIlTelePVuoto) {
    // With number 1 taken the new record gets 2. That value then shows that tele_r and tele_p
    // carry the number just assigned and not a default.
    recordEsistente(1);
    ASSERT_EQ(crea(), 0);
    const auto m = recordArchivio("/usr/lav/0001/mtele");
    ASSERT_EQ(m.size(), 2u);
    // The first record is the one added above; the check on progressive number 2 confirms that
    // this is the new one.
    const std::string& scritto = m[1];
    EXPECT_EQ(pds::testo(scritto.data(), mt::MT_TIPO), "DC");
    EXPECT_EQ(pds::intero(scritto.data(), mt::MT_MESE), 3);
    EXPECT_EQ(pds::intero(scritto.data(), mt::MT_ANNO), 2024);
    EXPECT_EQ(pds::testo(scritto.data(), mt::MT_POSIZIONE), POSIZIONE);
    EXPECT_EQ(pds::testo(scritto.data(), mt::MT_LAVORATORE), LAVORATORE);
    EXPECT_EQ(pds::intero(scritto.data(), mt::MT_PROGRESSIVO), 2);
    // Only the start is compared, as the field may be longer than the surname.
    EXPECT_TRUE(pds::inizia(scritto.data(), mt::MT_COGNOME, "ROSSI"));
    // The first four sections are the worker record's own flags.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pds::testo(scritto.data(), mt::MT_INDICATORI_SEZIONE, i), "S") << i;
    const auto r = recordArchivio("/usr/lav/0001/tele_r");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(pds::testo(r[0].data(), pds::tele_r::TR_TIPO)[0], 'R');
    EXPECT_EQ(pds::intero(r[0].data(), pds::tele_r::TR_PROGRESSIVO), 2);
    // Section 72, the 33rd of the flags from 40.
    EXPECT_EQ(pds::testo(r[0].data(), pds::tele_r::TR_INDICATORI_SEZIONE, 72 - 40), "S")
        << "the recalculated-months section";
    const auto p = recordArchivio("/usr/lav/0001/tele_p");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(pds::testo(p[0].data(), pds::tele_p::TP_TIPO)[0], 'P');
    EXPECT_EQ(pds::intero(p[0].data(), pds::tele_p::TP_PROGRESSIVO), 2);
    // The whole strings are compared, so the buffer handed back must equal the stored record in
    // every byte and in its length of 2048.
    EXPECT_EQ(p[0], teleP);
}

TEST_F(NuovaDenunciaLavoratore, SenzaPosizioneNonScriveNulla) {
    // Creating inps again drops the row written by SetUp, so position 1 of the employee no longer
    // leads to a code.
    kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
    EXPECT_EQ(crea(), 1);
    // The position has to be resolved before the first write: a result of 1 must leave all three
    // archives empty, with no worker record lacking its tele_r and tele_p companions.
    EXPECT_TRUE(recordArchivio("/usr/lav/0001/mtele").empty());
    EXPECT_TRUE(recordArchivio("/usr/lav/0001/tele_r").empty());
    EXPECT_TRUE(recordArchivio("/usr/lav/0001/tele_p").empty());
}

}  // namespace
}  // namespace kal::filing
