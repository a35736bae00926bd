// The CIG recovery buttons of the company declaration: enabled by the codes with an amount in
// the period's reconciliation records of the position shown, the pay-data pseudo-codes read
// without their progressive.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/cig/bottoni_conguagli_cig.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/bottoni_cig.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using kal::testing::CostruttoreRecord;
namespace bc = pds::bottoni_cig;

// Fixture with company 1, two ordinary INPS positions and a button table whose first four buttons
// carry codes and whose fifth is blank. The tele_ril archive is not created here: tests that need
// records create it first and then call riepilogo.
class BottoniConguagliCig : public ::testing::Test {
  protected:
    // The table is filled with 'x' so that a flag nobody wrote differs from both 0 and 1; accesi()
    // then shows it as '?'. The members declared before it, including the temporary root, are
    // already built when the body creates folders and archives.
    BottoniConguagliCig() : bottoni(NUMERO_BOTTONI_CIG * LUNGHEZZA_BOTTONE_CIG, 'x') {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        posizione(1, "1111111111", ' ');
        posizione(2, "2222222222", ' ');
        const char* codici[] = {"C001", "C002", "10  ", "11  "};
        for (int i = 0; i < 4; ++i)
            std::memcpy(pds::posto(bottoni.data(), bc::BC_CODICE, i), codici[i], 4);
        std::memset(pds::posto(bottoni.data(), bc::BC_CODICE, 4), ' ', 4);
    }
    static void posizione(int numero, const char* codice, char accentrata) {
        ASSERT_EQ(
            kal::testing::aggiungiRecord("/usr/pag/base/inps",
                                         CostruttoreRecord("inps")
                                             .testo("IN_TIPO", "A")
                                             .intero("IN_DITTA", 1)
                                             .intero("IN_NUMERO", numero)
                                             .testo("IN_CODICE", codice)
                                             .testo("IN_ACCENTRAMENTO", std::string(1, accentrata))
                                             .dati()),
            0);
    }
    // A record of the period: debit items first, then credit items ("code" + amount).
    static void riepilogo(int posizione, int dipendente,
                          std::vector<std::pair<std::string, const char*>> dare,
                          std::vector<std::pair<std::string, const char*>> avere = {}) {
        namespace ril = pds::tele_ril;
        // All codes are blanked after the zero fill, so unused slots hold spaces rather than zero
        // bytes. The debit and credit loops both use the repetition count of the debit field.
        std::string r(2048, '\0');
        for (int i = 0; i < ril::RIL_CODICE_DEBITO.ripetizioni; ++i) {
            pds::setTesto(r.data(), ril::RIL_CODICE_DEBITO, "", i);
            pds::setTesto(r.data(), ril::RIL_CODICE, "", i);
        }
        *pds::posto(r.data(), ril::RIL_TIPO) = 'A';
        // Year and month match the ones attiva() asks for; only position and employee vary between
        // records.
        pds::setIntero(r.data(), ril::RIL_ANNO, 2024);
        pds::setIntero(r.data(), ril::RIL_MESE, 3);
        pds::setIntero(r.data(), ril::RIL_NUMERO_POSIZIONE, posizione);
        pds::setIntero(r.data(), ril::RIL_DIPENDENTE, dipendente);
        for (std::size_t i = 0; i < dare.size(); ++i) {
            const int k = static_cast<int>(i);
            pds::setTesto(r.data(), ril::RIL_CODICE_DEBITO, dare[i].first, k);
            pds::setDec(r.data(), ril::RIL_IMPORTO_DEBITO,
                        core::Dec::daTesto(dare[i].second).value(), k);
        }
        for (std::size_t i = 0; i < avere.size(); ++i) {
            const int k = static_cast<int>(i);
            pds::setTesto(r.data(), ril::RIL_CODICE, avere[i].first, k);
            pds::setDec(r.data(), ril::RIL_IMPORTO, core::Dec::daTesto(avere[i].second).value(), k);
        }
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_ril", r), 0);
    }
    // Turns the flags into text, one character per button: '1' on, '0' off, '?' for any other
    // value. The flag is copied out with memcpy because its place in the byte buffer need not be
    // aligned. Only the first five buttons, those set up by the constructor, are returned.
    std::string accesi() const {
        std::string s;
        for (int i = 0; i < NUMERO_BOTTONI_CIG; ++i) {
            int32_t f;
            std::memcpy(&f, pds::posto(bottoni.data(), bc::BC_ATTIVO, i), 4);
            s += f == 1 ? '1' : (f == 0 ? '0' : '?');
        }
        return s.substr(0, 5);
    }
    int attiva(const char* posizione = "1111111111") {
        return fnDenunciaAziendaleConguagliCIG_AttivaDisattivaBottoni(1, 2024, 3, posizione,
                                                                      bottoni.data());
    }

    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;
    std::vector<char> bottoni;
};

TEST_F(BottoniConguagliCig, SenzaRiepiloghiTuttiSpenti) {
    EXPECT_EQ(attiva(), 0);
    EXPECT_EQ(accesi(), "00000");
}

TEST_F(BottoniConguagliCig, CodiciConImportoDellaPosizione) {
    kal::testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
    // The explicit length 4 keeps the zero byte inside the code; a plain literal would end after
    // "10". The third byte differs between "10\0 " and "11\x01 ", while the buttons hold a space
    // there, so matching must ignore it.
    riepilogo(1, 1, {{"C001", "5"}, {"C002", "0"}, {std::string("10\0 ", 4), "3"}, {"Z999", "1"}},
              {{std::string("10\0 ", 4), "2"}, {std::string("11\x01 ", 4), "4"}});
    riepilogo(2, 1, {{"C002", "9"}});
    EXPECT_EQ(attiva(), 0);
    // C002 has an amount only in the other position; the "10" of the credit list is not read
    // as the pseudo-code; the blank button takes nothing.
    EXPECT_EQ(accesi(), "10110");
}

// The position asked for is still the first, which has no records and no flag of its own. The 'S'
// on the third position is enough for the amount of the second to light C002, the same record that
// the previous test expects to be left out.
TEST_F(BottoniConguagliCig, PosizioneAccentrataLeggeTutteLePosizioni) {
    kal::testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
    posizione(3, "3333333333", 'S');
    riepilogo(2, 1, {{"C002", "9"}});
    EXPECT_EQ(attiva(), 0);
    EXPECT_EQ(accesi(), "01000");
}

}  // namespace
}  // namespace kal::filing
