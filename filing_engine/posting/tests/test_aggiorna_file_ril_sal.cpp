// Setting an item of a worker's month in the reconciliation records: the new amount spread over
// the records in proportion to what they hold, or evenly, and the compaction of a side.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/aggiorna_file_ril_sal.hpp"
#include "filing_engine/posting/file_quadratura_lavoratori.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_quadratura_lavoratori.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;

namespace ril = pds::tele_ril;
namespace rq = pds::riga_quadratura_lavoratori;
using kal::testing::dec;

constexpr int ANNO = 2024;
constexpr int MESE = 3;

// An empty reconciliation record: zero bytes, blank codes on both sides.
std::string recordVuoto() {
    // The layout starts as zero bytes, which leaves the amounts at zero, and then the codes of
    // both sides are blanked, because a free slot is a blank code. Credit and debit are blanked in
    // one loop that runs over the repetitions of the credit side.
    std::string r(ril::tracciato.lunghezza, '\0');
    for (int i = 0; i < ril::RIL_CODICE.ripetizioni; ++i) {
        pds::setTesto(r.data(), ril::RIL_CODICE_DEBITO, "", i);
        pds::setTesto(r.data(), ril::RIL_CODICE, "", i);
    }
    return r;
}

// Each test gets its own temporary root with an empty tele_ril and a codm10 that knows C001, C002
// and C003. The members are initialised before the constructor body runs, so the root and the
// scripted prompt are in place when the first archive is created.
class AggiornaFileRilSal : public ::testing::Test {
  protected:
    AggiornaFileRilSal() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        for (const char* codice : {"C001", "C002", "C003"}) {
            std::string r(pds::codm10::tracciato.lunghezza, ' ');
            pds::setTesto(r.data(), pds::codm10::CDM_CODICE, codice);
            pds::setIntero(r.data(), pds::codm10::CDM_SEZIONE, 9);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
    }

    // A record of the month for `dipendente` with the credit items given.
    static void record(int dipendente, std::vector<std::pair<const char*, const char*>> voci) {
        // Builds on the empty record, so the slots after the given items stay blank and an empty
        // list gives a record that exists but holds no code. The employee number is what tells the
        // records of one month apart.
        std::string r = recordVuoto();
        pds::setTesto(r.data(), ril::RIL_TIPO, "A");
        pds::setIntero(r.data(), ril::RIL_ANNO, ANNO);
        pds::setIntero(r.data(), ril::RIL_MESE, MESE);
        pds::setIntero(r.data(), ril::RIL_DIPENDENTE, dipendente);
        int i = 0;
        for (auto [codice, importo] : voci) {
            pds::setTesto(r.data(), ril::RIL_CODICE, codice, i);
            pds::setDec(r.data(), ril::RIL_IMPORTO, dec(importo), i);
            ++i;
        }
        kal::testing::aggiungiRecord("/usr/lav/0001/tele_ril", r);
    }
    // "code amount;" of the credit side of every record, a record per "|".
    static std::string stato() {
        // Turns the whole archive into one string, so a test compares records, order of slots and
        // amounts at once. A record without items still adds its "|", which lets "||" tell an
        // emptied record from one that was deleted.
        std::string esito;
        const int fd = isam::isamoo("/usr/lav/0001/tele_ril", 'r', 'm');
        std::string r(ril::tracciato.lunghezza, '\0');
        for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0)) {
            for (int i = 0; i < ril::RIL_CODICE.ripetizioni; ++i) {
                const std::string codice(pds::testo(r.data(), ril::RIL_CODICE, i));
                // A slot counts as free with four blanks or four zero bytes, since a record may
                // have been filled either way.
                if (codice == "    " || codice == std::string(4, '\0')) continue;
                esito += codice + " " + kal::testing::importo(r.data(), ril::RIL_IMPORTO, i) + ";";
            }
            esito += "|";
        }
        isam::isamcl(fd);
        return esito;
    }
    static int imposta(const char* codice, const char* importo) {
        // The amount travels as a seven-byte stored decimal, the same form the records use, so the
        // text is converted here and not in the tests.
        char valore[7];
        Dec::daTesto(importo).value().salva(valore, 7);
        return fnAggiornaRilSalBase(prova::AZIENDA, ANNO, MESE, "1234567890", nullptr, 0, codice,
                                    valore, 0);
    }

    testing::RadiceTemporanea radice{false};
    testing::PromptScriptato prompt;
};

TEST_F(AggiornaFileRilSal, RipartizioneSuiRecordDelMese) {
    struct Caso {
        const char* nome;
        std::vector<std::vector<std::pair<const char*, const char*>>> records;
        const char* importo;
        const char* atteso;
    };
    const Caso casi[] = {
        {"in proporzione, il resto all'ultimo",
         {{{"C001", "60"}}, {{"C001", "40"}}},
         "150",
         "C001 90.00;|C001 60.00;|"},
        {"in parti uguali quando nessuno la ha",
         {{{"C002", "1"}}, {}, {}},
         "100",
         "C002 1.00;C001 33.33;|C001 33.33;|C001 33.34;|"},
        {"azzerata e tolta da ogni record",
         {{{"C001", "5"}, {"C002", "2"}}, {{"C001", "7"}}},
         "0",
         "C002 2.00;||"},
    };
    for (const Caso& c : casi) {
        // Creates the archive anew for each case, because the expected string covers every record
        // and leftovers of the previous case would also take a share of the amount.
        kal::testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
        int dipendente = 1;
        for (const auto& voci : c.records)
            record(dipendente++, voci);
        EXPECT_EQ(imposta("C001", c.importo), 0) << c.nome;
        EXPECT_EQ(stato(), c.atteso) << c.nome;
    }
}

// With no record in the month there is nothing to spread over, so the amount must end up whole in
// a new record.
TEST_F(AggiornaFileRilSal, SenzaRecordNeCreaUno) {
    EXPECT_EQ(imposta("C003", "12.5"), 0);
    EXPECT_EQ(stato(), "C003 12.50;|");
}

// A blank code marks a free slot, so it cannot name an item: the call succeeds and must not create
// a record, unlike the previous test.
TEST_F(AggiornaFileRilSal, CodiceVuotoNulla) {
    EXPECT_EQ(imposta("", "12.5"), 0);
    EXPECT_EQ(stato(), "");
}

// The edited work archive written back: an amount already present is replaced, a code not there
// takes a free slot, a worker without record gets one keyed by the line, lines of the other kind
// are left out, and the stored amounts make the total.
TEST_F(AggiornaFileRilSal, RiscritturaDaArchivioDiLavoro) {
    record(1, {{"C001", "60"}, {"C002", "5"}});
    const std::string percorso = radice.home() + "/unieme_sta";
    ASSERT_GE(fnSezioneUniEmens_FileQuadraturaLavCrea(percorso.c_str(), 0), 0);
    // Adds one line to the work archive, with the amount on the credit side (RQ_AVERE). The ASSERT
    // inside leaves the lambda and not the test, so a line that fails to be added is reported but
    // the test goes on.
    auto riga = [&](int lavoratore, const char* codice, const char* avere, char genere) {
        std::string r(LUNGHEZZA_RIGA_QUADRATURA, '\0');
        sbAzzeraRigaQuadratura(r.data());
        pds::setTesto(r.data(), rq::RQ_TIPO, "B");
        pds::setIntero(r.data(), rq::RQ_LAVORATORE, lavoratore);
        pds::setTesto(r.data(), rq::RQ_CODICE, codice);
        pds::setDec(r.data(), rq::RQ_AVERE, dec(avere));
        pds::setTesto(r.data(), rq::RQ_GENERE, std::string(1, genere));
        pds::setIntero(r.data(), rq::RQ_ANNO, ANNO);
        pds::setIntero(r.data(), rq::RQ_MESE, MESE);
        ASSERT_EQ(kal::testing::aggiungiRecord(percorso.c_str(), r), 0);
    };
    // The five lines cover one case each: C001 of worker 1 replaces 60 with 75, C003 takes a free
    // slot beside the untouched C002, and worker 2 has no record yet. Worker 3 has one line of
    // kind 'S' and one with X999, a code codm10 does not hold, and so must end without a record.
    riga(1, "C001", "75", 'P');
    riga(1, "C003", "10", 'P');
    riga(2, "C002", "4", 'P');
    riga(3, "C002", "9", 'S');
    riga(3, "X999", "9", 'P');
    char totale[7];
    // Starts the total at a value that cannot come out of the lines, so the check below shows that
    // it is replaced and not added to.
    Dec::daTesto("123").value().salva(totale, 7);
    EXPECT_EQ(fnSezioneUniEmens_AggiornaFileRilSalDaTemporaneo(percorso.c_str(), prova::AZIENDA,
                                                               ANNO, MESE, nullptr, totale, 0),
              0);
    EXPECT_EQ(stato(), "C001 75.00;C002 5.00;C003 10.00;|C002 4.00;|");
    // 75 + 10 + 4 = 89: the C002 of 5.00 that was already stored has no line and does not count,
    // and neither do the two lines of worker 3.
    EXPECT_EQ(Dec::carica(totale, 7).testo(2), "89.00");

    // The expected message has to be announced before the call that raises it. A work archive that
    // cannot be opened gives -1, distinct from the 0 of a completed run.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: ");
    EXPECT_EQ(
        fnSezioneUniEmens_AggiornaFileRilSalDaTemporaneo(
            (radice.home() + "/manca").c_str(), prova::AZIENDA, ANNO, MESE, nullptr, totale, 0),
        -1);
}

// Slots A, B and C hold 5, 0 and 7. Compaction drops B for its zero amount although its code is
// filled, moves C to the second slot with its 7.00, and clears the third slot in both code and
// amount, so that C is not counted twice. The order of the remaining items is kept.
TEST(CompattaLatoTeleRil, LeVociNonZeroInTesta) {
    std::string r = recordVuoto();
    for (int i = 0; i < 3; ++i)
        pds::setTesto(r.data(), ril::RIL_CODICE, std::string(4, static_cast<char>('A' + i)), i);
    pds::setDec(r.data(), ril::RIL_IMPORTO, dec("5"), 0);
    pds::setDec(r.data(), ril::RIL_IMPORTO, dec("7"), 2);
    sbCompattaLatoTeleRil(r.data(), LATO_CREDITO_RIL);
    std::string codici;
    for (int i = 0; i < 3; ++i)
        codici += pds::testo(r.data(), ril::RIL_CODICE, i);
    EXPECT_EQ(codici, "AAAACCCC    ");
    EXPECT_EQ(kal::testing::importo(r.data(), ril::RIL_IMPORTO, 1), "7.00");
    EXPECT_TRUE(pds::dec(r.data(), ril::RIL_IMPORTO, 2).zero());
}

}  // namespace
}  // namespace kal::filing
