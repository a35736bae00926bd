// The tele_cig sections of the DM10 codes and the removal of a period's tele_cig records, with
// the company reconciliation following.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/cig/sezioni_tele_cig.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cig.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

// Gives the tests a root with the DM10 code table filled and no tele_cig archive. Tests that need
// tele_cig or tele_ril create them, which lets the last test rely on their absence.
class SezioniTeleCig : public ::testing::Test {
  protected:
    SezioniTeleCig() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // Four codes with their sections are enough to tell the predicates apart: 15 and 17 belong
        // to tele_cig, 16 to the other group, and 30 to none of them.
        for (auto [codice, sezione] :
             {std::pair{"C015", 15}, {"C016", 16}, {"C017", 17}, {"C030", 30}}) {
            std::string r(512, ' ');
            pds::setTesto(r.data(), pds::codm10::CDM_CODICE, codice);
            pds::setIntero(r.data(), pds::codm10::CDM_SEZIONE, sezione);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
    }
    // The records share March 2024 and one position, so type, progressive and sequence are what
    // distinguish them when the removal selects. It returns void because a gtest ASSERT can't be
    // used in a function that returns a value.
    static void teleCig(const char* tipo, int progressivo, int sequenza, const char* codice) {
        std::string r(2048, '\0');
        namespace tc = pds::tele_cig;
        pds::setTesto(r.data(), tc::CIG_TIPO, tipo);
        pds::setIntero(r.data(), tc::CIG_MESE, 3);
        pds::setIntero(r.data(), tc::CIG_ANNO, 2024);
        pds::setTesto(r.data(), tc::CIG_POSIZIONE, "1234567890");
        pds::setIntero(r.data(), tc::CIG_PROGRESSIVO, progressivo);
        pds::setIntero(r.data(), tc::CIG_SEQUENZA, sequenza);
        pds::setTesto(r.data(), tc::CIG_CODICE_AD, codice);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_cig", r), 0);
    }
    // Lists the surviving records as type, progressive, slash and sequence, each followed by a
    // blank, in the order the archive yields them. An empty archive gives an empty string, since
    // the first read already fails.
    static std::string rimasti() {
        std::string s;
        isam::ArchivioAperto a("/usr/lav/0001/tele_cig", 'r', 'm');
        std::string r(2048, '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            s += r.substr(0, 2) +
                 std::to_string(pds::intero(r.data(), pds::tele_cig::CIG_PROGRESSIVO)) + "/" +
                 std::to_string(pds::intero(r.data(), pds::tele_cig::CIG_SEQUENZA)) + " ";
        return s;
    }

    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;
};

TEST_F(SezioniTeleCig, SezioniDeiCodici) {
    struct Caso {
        const char* codice;
        int sezione, teleCig, s17, s16;
    } casi[] = {
        {"C015", 15, 1, 0, 0}, {"C016", 16, 0, 0, 1}, {"C017", 17, 1, 1, 0}, {"C030", 30, 0, 0, 0}};
    // C017 answers yes to two predicates, being both a tele_cig section and one of the 17 group,
    // while C016 is in the 16 group without being a tele_cig section. The groups must not be
    // treated as nested or exclusive.
    for (const Caso& c : casi) {
        EXPECT_EQ(fnSezioneCodiceDM10(c.codice, nullptr), c.sezione) << c.codice;
        EXPECT_EQ(fnIsSezioneTeleCig(c.codice), c.teleCig) << c.codice;
        EXPECT_EQ(fnIsSezioneCig17_20_23(c.codice), c.s17) << c.codice;
        EXPECT_EQ(fnIsSezioneCig16_19_22_24(c.codice), c.s16) << c.codice;
    }
    // With no code, the section is taken from the record passed in. 21 is not in the table filled
    // above, so the answer can't have come from the archive.
    std::string record(512, ' ');
    pds::setIntero(record.data(), pds::codm10::CDM_SEZIONE, 21);
    EXPECT_EQ(fnSezioneCodiceDM10(nullptr, record.data()), 21);
}

// Both sequences of AD progressive 2 must go. AC with the same progressive and AD with
// progressives 1 and 3 must stay, so the type and the progressive both take part in the selection.
TEST_F(SezioniTeleCig, CancellaIRecordDelProgressivoEAggiornaLaQuadratura) {
    kal::testing::creaArchivio("tele_cig", "/usr/lav/0001/tele_cig");
    kal::testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
    teleCig("AD", 1, 1, "C030");
    teleCig("AD", 2, 1, "C015");
    teleCig("AD", 2, 2, "C017");
    teleCig("AD", 3, 1, "C016");
    teleCig("AC", 2, 1, "C016");
    // The company reconciliation holds the item of progressive 2.
    std::string ril(2048, '\0');
    namespace tr = pds::tele_ril;
    // The record starts as zero bytes, so the code fields are blanked by hand: an unused entry is
    // then blank text, the same form the check below expects for a cleared one.
    for (int i = 0; i < tr::RIL_CODICE.ripetizioni; ++i) {
        pds::setTesto(ril.data(), tr::RIL_CODICE_DEBITO, "", i);
        pds::setTesto(ril.data(), tr::RIL_CODICE, "", i);
    }
    *pds::posto(ril.data(), tr::RIL_TIPO) = 'A';
    pds::setIntero(ril.data(), tr::RIL_ANNO, 2024);
    pds::setIntero(ril.data(), tr::RIL_MESE, 3);
    pds::setTesto(ril.data(), tr::RIL_CODICE, "C015");
    pds::setDec(ril.data(), tr::RIL_IMPORTO, core::Dec::daTesto("50").value());
    // The element number links this item to tele_cig progressive 2. It is what lets the removal
    // find the item to clear.
    pds::setIntero(ril.data(), tr::RIL_ELEMENTO, 2);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_ril", ril), 0);

    EXPECT_EQ(fnSezioneUniEmens_CancellaFileTeleCig(1, "AD", 2024, 3, "1234567890", 0, 2), 0);
    EXPECT_EQ(rimasti(), "AC2/1 AD1/1 AD3/1 ");
    isam::ArchivioAperto a("/usr/lav/0001/tele_ril", 'r', 'm');
    ASSERT_EQ(a.leggiPrimo(ril), 0);
    // The reconciliation record itself is still there; the code of its item has been blanked.
    EXPECT_EQ(pds::testo(ril.data(), pds::tele_ril::RIL_CODICE, 0), "    ");

    // Nothing to delete: done, nothing changed.
    EXPECT_EQ(fnSezioneUniEmens_CancellaFileTeleCig(1, "AD", 2024, 4, "1234567890", 0, 2), 0);
    EXPECT_EQ(rimasti(), "AC2/1 AD1/1 AD3/1 ");
}

// Neither archive was created here, so the opening fails. The expected message is registered
// before the call that raises it.
TEST_F(SezioniTeleCig, ArchivioMancanteEUnFallimento) {
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: ");
    EXPECT_EQ(fnSezioneUniEmens_CancellaFileTeleCig(1, "AD", 2024, 3, "1234567890", 0, 2), -1);
}

}  // namespace
}  // namespace kal::filing
