// The declaration of a month without a payslip, built from the worker's last payslip.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/tests/chiave_busta_prova.hpp"
#include "filing_engine/employees/denuncia_ultima_busta.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/lettura_archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::filing {
namespace {

// The payslip's key after its letter (year to number) into a companion record, whose key has the
// same layout behind its own letter.
void chiaveBusta(std::string& compagno, const std::string& busta) {
    // The copy starts at the year, so the letter in front of it is left as it was; each caller
    // writes its own letter beforehand.
    prova::copiaChiaveBusta(compagno, pds::buste::BU_ANNO, busta);
}

using namespace prova_anagrafica;

// The same code goes into the employee record and into the mtele record that one test adds
// beforehand, and that match is what makes the month count as already declared.
constexpr const char* LAVORATORE = "TSTRSS80A01H501D";

using testing::recordArchivio;

// Employee 7 of 2024 in position 1; his last payslip is the base payslip of February 2024.
class DenunciaUltimaBusta : public FixturePaghe {
  protected:
    // Creates every archive empty and fills just the base tables, so a test that adds no payslip
    // sees an employee without payslips rather than an archive that cannot be opened. The month's
    // records can then be counted from zero.
    void SetUp() override {
        FixturePaghe::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        for (const char* a : {"inps", "tabqu", "tabco", "ditte"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"buste", "abuste", "cbuste", "dip", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"mtele", "tele_r", "tele_p"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        // The employee carries position 1, not the number itself. The declaration has to look the
        // number up here, which is why the last test expects 1234567890 in MT_POSIZIONE.
        kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(1, "1234567890"));
        // Qualification 1 here, and contract 01 with level A in the next record, are the values
        // that the February payslip refers to. Change one side and the other must follow.
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu", testing::CostruttoreRecord("tabqu")
                                                                .testo("TQ_TIPO", "2")
                                                                .intero("TQ_CODICE", 1)
                                                                .dati());
        kal::testing::aggiungiRecord("/usr/pag/base/tabco", testing::CostruttoreRecord("tabco")
                                                                .testo("TC_TIPO", "1")
                                                                .testo("TC_CONTRATTO", "01")
                                                                .testo("TC_LIVELLO", "A")
                                                                .dati());
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the temporary archive.
        ASSERT_EQ(fnCreaArchivioLavTmp(), 0);
        // Type A, number 7 and year 2024 are repeated in the supplementary record below, and
        // number and year also in the payslip. The three must stay equal for the records to belong
        // to one employee.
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
        dipa = testing::CostruttoreRecord("dipa")
                   .testo("DA_TIPO", "A")
                   .intero("DA_NUMERO", 7)
                   .intero("DA_ANNO", 2024)
                   .dati();
        ditta =
            testing::CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati();
        // The month to declare is March 2024, one month after the payslip, so the results show the
        // requested month and not that of the payslip.
        par = parametri(2024, 3);
    }

    // Writes the payslip and its companions, all with one key: two abuste records, lettered D and
    // E, and one cbuste record, lettered C. It is left out of SetUp because one test needs the
    // employee without it.
    void bustaFebbraio() {
        const std::string b = busta(2024, 7, 2, 'B')
                                  .intero("BU_QUALIFICA", 1)
                                  .testo("BU_CONTRATTO", "01")
                                  .testo("BU_LIVELLO", "A")
                                  .data("BU_DATA_ASSUNZIONE", 2020, 1, 1)
                                  .dati();
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", b);
        for (const char tipo : {'D', 'E'}) {
            std::string d(2048, ' ');
            *pds::posto(d.data(), pds::abuste::AB_TIPO) = tipo;
            // The letter is already in place and the key goes behind it, so the D and E records
            // differ in that one character.
            chiaveBusta(d, b);
            kal::testing::aggiungiRecord("/usr/pag/0001/abuste", d);
        }
        std::string c(2048, '\0');
        *pds::posto(c.data(), pds::cbuste::CB_TIPO) = 'C';
        chiaveBusta(c, b);
        kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c);
    }

    // Runs the declaration on the fixture's own records. The tests judge the run by reading the
    // archives back, so a second call within a test works on what the first one wrote.
    void crea() {
        sbCreaDenunciaDaUltimaBusta(par.data(), ditta.data(), dip.data(), dipa.data(), 0, ' ');
    }

    testing::PromptScriptato prompt;
    std::string dip, dipa, ditta, par;
};

TEST_F(DenunciaUltimaBusta, SenzaBusteNelRapportoNonScriveNulla) {
    crea();
    EXPECT_TRUE(recordArchivio("/usr/lav/0001/mtele").empty());
    EXPECT_TRUE(recordArchivio("/usr/lav/0001/tele_p").empty());
}

// The record already present has position 9999999999 while the employee's is 1234567890. It still
// blocks the declaration, so another position does not make room for a second record of the same
// worker and month.
TEST_F(DenunciaUltimaBusta, ConUnRecordDelMeseNonScriveNulla) {
    bustaFebbraio();
    kal::testing::aggiungiRecord("/usr/lav/0001/mtele", testing::CostruttoreRecord("mtele")
                                                            .testo("MT_TIPO", "DC")
                                                            .intero("MT_MESE", 3)
                                                            .intero("MT_ANNO", 2024)
                                                            .testo("MT_POSIZIONE", "9999999999")
                                                            .testo("MT_LAVORATORE", LAVORATORE)
                                                            .intero("MT_PROGRESSIVO", 1)
                                                            .dati());
    crea();
    // The one record is the one added above; a count of 2 would mean that the run had written its
    // own beside it.
    EXPECT_EQ(recordArchivio("/usr/lav/0001/mtele").size(), 1u);
    EXPECT_TRUE(recordArchivio("/usr/lav/0001/tele_p").empty());
}

TEST_F(DenunciaUltimaBusta, DallUltimaBustaIRecordDelMese) {
    bustaFebbraio();
    crea();
    const auto m = recordArchivio("/usr/lav/0001/mtele");
    // This check must be fatal, because the lines below read element 0, which an empty result does
    // not have.
    ASSERT_EQ(m.size(), 1u);
    namespace mt = pds::mtele;
    EXPECT_EQ(pds::testo(m[0].data(), mt::MT_TIPO), "DC");
    EXPECT_EQ(pds::intero(m[0].data(), mt::MT_MESE), 3);
    EXPECT_EQ(pds::testo(m[0].data(), mt::MT_POSIZIONE), "1234567890");
    EXPECT_EQ(pds::testo(m[0].data(), mt::MT_LAVORATORE), LAVORATORE);
    // Compares just the beginning of the field, so whatever follows the surname does not matter.
    EXPECT_TRUE(pds::inizia(m[0].data(), mt::MT_COGNOME, "ROSSI"));
    // The fixture sets the qualification on the payslip and not on the employee record, so a 1
    // here shows that the payslip was used.
    EXPECT_EQ(pds::intero(m[0].data(), mt::MT_QUALIFICA), 1);
    const auto r = recordArchivio("/usr/lav/0001/tele_r");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(*pds::posto(r[0].data(), pds::tele_r::TR_1399), 'N');
    const auto p = recordArchivio("/usr/lav/0001/tele_p");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(*pds::posto(p[0].data(), pds::tele_p::TP_186), 'N');
    // The bound comes from the field's descriptor, so each repetition is checked even if their
    // number changes; a failure prints the index.
    for (int i = 0; i < pds::tele_p::TP_INDICATORI_1128.ripetizioni; ++i)
        EXPECT_EQ(*pds::posto(p[0].data(), pds::tele_p::TP_INDICATORI_1128, i), 'N') << i;
    // A second run leaves the month as it is.
    crea();
    EXPECT_EQ(recordArchivio("/usr/lav/0001/mtele").size(), 1u);
}

}  // namespace
}  // namespace kal::filing
