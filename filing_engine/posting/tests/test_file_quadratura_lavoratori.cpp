// The workers' reconciliation work file: its lines from the reconciliation records, its totals,
// the descriptions of the codes and the rounded difference.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/posting/file_quadratura_lavoratori.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_quadratura_lavoratori.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace rq = pds::riga_quadratura_lavoratori;
using core::Dec;

// Both archives are filled by riepilogo() with the same tele_ril layout; only the path decides
// which of the two receives a record.
constexpr const char* TELE_RIL = "/usr/lav/0001/tele_ril";
constexpr const char* TSUB_RIL = "/usr/lav/0001/tsub_ril";

// Gives the seven-byte stored form of a decimal, which the difference function takes through plain
// pointers. The parse result is dereferenced unchecked, so the text must be a valid number.
// Calling dec7(...).data() inside an argument list works because the temporary string lives until
// the whole call has ended.
std::string dec7(const char* testo) {
    std::string d(7, '\0');
    campi::salvaDecimale(d.data(), 0, *Dec::daTesto(testo));
    return d;
}

// riepilogo() reads exactly four bytes of the code whatever the literal's length, so a shorter one
// must be padded with spaces: "10\x02 " is '1', '0', the byte 2 and a space.
struct Voce {
    const char* codice;  // 4 characters; "10\x02 " for a stored pseudo-code with its progressive
    const char* importo;
};

// One line as "type worker code kind debit credit".
std::string descrivi(const std::string& r) {
    // Type and kind are taken as the single byte at their position, while the code keeps its
    // padding. A pseudo-code "10" therefore prints as "10" and two spaces, followed by the
    // separator.
    return std::string(1, pds::posto(r.data(), rq::RQ_TIPO)[0]) + " " +
           std::to_string(pds::intero(r.data(), rq::RQ_LAVORATORE)) + " " +
           std::string(pds::testo(r.data(), rq::RQ_CODICE)) + " " +
           pds::posto(r.data(), rq::RQ_GENERE)[0] + " " + pds::dec(r.data(), rq::RQ_DARE).testo(2) +
           " " + pds::dec(r.data(), rq::RQ_AVERE).testo(2);
}

// googletest builds a new fixture for every test, so summaries and lines written by one test are
// not seen by the next.
class FileQuadraturaLavoratori : public ::testing::Test {
  protected:
    FileQuadraturaLavoratori() {
        // The folders come first because the archives below are created inside them.
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("tele_ril", TELE_RIL);
        kal::testing::creaArchivio("tsub_ril", TSUB_RIL);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // codtele uses the codm10 layout, which lets codiceDM10() fill both tables of codes.
        kal::testing::creaArchivio("codm10", "/usr/lav/base/codtele");
        // M202 has a description in two parts, so the tests can check that they are joined with a
        // space. "*E06" is put in codtele alone and is the only code here with section 5, which
        // the section test relies on.
        codiceDM10("/usr/pag/base/codm10", "M202", "CONTRIBUTO", "APPRENDISTI", 1);
        codiceDM10("/usr/lav/base/codtele", "*E06", "QUOTA", "", 5);
        for (const char* c : {"L551", "L552", "L235"})
            codiceDM10("/usr/pag/base/codm10", c, "CONGUAGLIO", "", 2);
        // Only the path is set here. The archive does not exist until a test calls the create
        // function, and ArchiviCheNonSiAprono depends on that.
        percorso = radice.home() + "/unieme_sta";
    }

    // The record starts as spaces, so an empty second description and the fields not set here stay
    // blank.
    static void codiceDM10(const char* archivio, const char* codice, const char* prima,
                           const char* seconda, int sezione) {
        namespace cdm = pds::codm10;
        std::string r(cdm::tracciato.lunghezza, ' ');
        pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
        pds::setTesto(r.data(), cdm::CDM_DESCRIZIONE, prima);
        pds::setTesto(r.data(), cdm::CDM_DESCRIZIONE_2, seconda);
        pds::setIntero(r.data(), cdm::CDM_SEZIONE, sezione);
        kal::testing::aggiungiRecord(archivio, r);
    }

    // Stores one monthly summary of a worker. The default month 3 is the one scrivi() asks for; a
    // test passes another month to get a record that must be left out.
    static void riepilogo(const char* archivio, int lavoratore, std::vector<Voce> dare,
                          std::vector<Voce> avere = {}, int mese = 3) {
        std::string r = kal::testing::CostruttoreRecord("tele_ril")
                            .testo("RIL_TIPO", "A")
                            .intero("RIL_ANNO", 2024)
                            .intero("RIL_MESE", mese)
                            .intero("RIL_NUMERO_POSIZIONE", 1)
                            .intero("RIL_DIPENDENTE", lavoratore)
                            .dati();
        namespace ril = pds::tele_ril;
        // Debit and credit items sit in separate repeated fields, both filled from slot 0. The
        // column of an item thus depends on the list it was passed in, not on its code.
        for (std::size_t i = 0; i < dare.size(); ++i) {
            const int k = static_cast<int>(i);
            pds::setTesto(r.data(), ril::RIL_CODICE_DEBITO, std::string_view(dare[i].codice, 4), k);
            pds::setDec(r.data(), ril::RIL_IMPORTO_DEBITO, kal::testing::dec(dare[i].importo), k);
        }
        for (std::size_t i = 0; i < avere.size(); ++i) {
            const int k = static_cast<int>(i);
            pds::setTesto(r.data(), ril::RIL_CODICE, std::string_view(avere[i].codice, 4), k);
            pds::setDec(r.data(), ril::RIL_IMPORTO, kal::testing::dec(avere[i].importo), k);
        }
        // A fatal assertion needs a void function and leaves only this helper: the calling test
        // would go on after a failure here.
        ASSERT_EQ(kal::testing::aggiungiRecord(archivio, r), 0);
    }

    // Writes March 2024 of company 1 without a position. With no code the lines are company totals
    // under worker 0; with a code there is a line per worker. The section restricts the codes, and
    // the options select workers or, with 1, the collaborators' archive.
    int scrivi(const char* codice = nullptr, int sezione = 0, int opzioni = 0) {
        return fnSezioneUniEmens_FileQuadraturaLavScriviRecord(
            percorso.c_str(), 1, 2024, 3, nullptr, nullptr, codice, sezione, opzioni);
    }

    // Reads the lines in the order the archive returns them, which the expected lists depend on.
    // Any non-zero result ends the loop, so a read error would look like the end of the archive.
    std::vector<std::string> righe() const {
        std::vector<std::string> v;
        isam::ArchivioAperto a(percorso, 'r', 'm');
        std::string r(LUNGHEZZA_RIGA_QUADRATURA, '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            v.push_back(r);
        return v;
    }
    std::vector<std::string> descritte() const {
        std::vector<std::string> v;
        for (const std::string& r : righe())
            v.push_back(descrivi(r));
        return v;
    }

    // Declared first, so it is built before the other members and destroyed after them; the
    // constructor body already needs it for the folders and for the path.
    kal::testing::RadiceTemporanea radice{false};
    kal::testing::PromptScriptato prompt;
    std::string percorso;
};

using Righe = std::vector<std::string>;

// Workers 3 and 5 add up to 10 + 15 = 25.00 on one M202 line with worker 0. The 99 of worker 7
// belongs to April and must not appear, and the credit L551 gets a line of type B.
TEST_F(FileQuadraturaLavoratori, SenzaCodiceFiscaleNeCodiceITotaliDellaDitta) {
    riepilogo(TELE_RIL, 3, {{"M202", "10"}}, {{"L551", "4"}});
    riepilogo(TELE_RIL, 5, {{"M202", "15"}});
    riepilogo(TELE_RIL, 7, {{"M202", "99"}}, {}, 4);
    ASSERT_GE(fnSezioneUniEmens_FileQuadraturaLavCrea(percorso.c_str(), 0), 0);
    EXPECT_EQ(scrivi(), 0);
    EXPECT_EQ(descritte(), (Righe{"A 0 M202 P 25.00 0.00", "B 0 L551 P 0.00 4.00"}));
    // Just the first 22 characters are compared, the length of the joined text, so what follows it
    // in the field does not matter.
    EXPECT_EQ(std::string(pds::testo(righe()[0].data(), rq::RQ_DESCRIZIONE)).substr(0, 22),
              "CONTRIBUTO APPRENDISTI");
    // A second write of the same selection adds to the lines.
    EXPECT_EQ(scrivi(), 0);
    // 25.00 already stored plus 25.00 written again. A caller who wants fresh figures has to
    // create the archive anew before writing.
    EXPECT_EQ(descritte()[0], "A 0 M202 P 50.00 0.00");
    // Created anew, the archive is empty again.
    ASSERT_GE(fnSezioneUniEmens_FileQuadraturaLavCrea(percorso.c_str(), 0), 0);
    EXPECT_TRUE(righe().empty());
}

// The same M202 amounts that would total 25.00 without a code stay apart as 10.00 and 15.00 under
// workers 3 and 5, and the L551 of worker 3 is filtered out.
TEST_F(FileQuadraturaLavoratori, ConCodiceLeRigheDiOgniLavoratore) {
    riepilogo(TELE_RIL, 3, {{"M202", "10"}, {"L551", "2"}});
    riepilogo(TELE_RIL, 5, {{"M202", "15"}});
    ASSERT_GE(fnSezioneUniEmens_FileQuadraturaLavCrea(percorso.c_str(), 0), 0);
    EXPECT_EQ(scrivi("M202"), 0);
    EXPECT_EQ(descritte(), (Righe{"A 3 M202 P 10.00 0.00", "A 5 M202 P 15.00 0.00"}));
}

// The byte after a pseudo-code is its progressive and does not reach the line. "*E06" is left out
// of the write without a section, although its 8 is in the summary.
TEST_F(FileQuadraturaLavoratori, PseudoCodiciEVoceE06) {
    riepilogo(TELE_RIL, 3, {{"10\x02 ", "100"}, {"*E06", "8"}}, {{"11\x01 ", "6"}});
    ASSERT_GE(fnSezioneUniEmens_FileQuadraturaLavCrea(percorso.c_str(), 0), 0);
    EXPECT_EQ(scrivi(), 0);
    const Righe senzaSezione = descritte();
    EXPECT_EQ(senzaSezione, (Righe{"A 0 10   P 100.00 0.00", "B 0 11   P 0.00 6.00"}));
    // The fixture stores no record for "10" or "11", so these descriptions do not come from the
    // codes it adds.
    EXPECT_EQ(std::string(pds::testo(righe()[0].data(), rq::RQ_DESCRIZIONE)).substr(0, 17),
              "Contributo totale");
    EXPECT_EQ(std::string(pds::testo(righe()[1].data(), rq::RQ_DESCRIZIONE)).substr(0, 27),
              "Variazioni dati retributivi");
    // With a section number only the codes of that section, "*E06" included.
    ASSERT_GE(fnSezioneUniEmens_FileQuadraturaLavCrea(percorso.c_str(), 0), 0);
    // "*E06" gets its section 5 from codtele. The two pseudo-codes present in the same summary now
    // drop out.
    EXPECT_EQ(scrivi(nullptr, 5), 0);
    EXPECT_EQ(descritte(), (Righe{"A 0 *E06 P 8.00 0.00"}));
}

// An option chooses whole workers, not single codes. Worker 3 has L235, so the M202 of 10 is
// written too, while the 15 of worker 5 is missing from the total. Nobody has L551, which leaves
// no lines and still returns 0.
TEST_F(FileQuadraturaLavoratori, BitDiOpzioneSelezionanoILavoratori) {
    riepilogo(TELE_RIL, 3, {{"M202", "10"}, {"L235", "1"}});
    riepilogo(TELE_RIL, 5, {{"M202", "15"}});
    struct Caso {
        int opzioni;
        Righe attese;
    } casi[] = {
        {OPZIONE_L233_L236, {"A 0 L235 P 1.00 0.00", "A 0 M202 P 10.00 0.00"}},
        {OPZIONE_L551, {}},
    };
    for (const Caso& c : casi) {
        // Without a new archive the lines of the first case would remain and the empty list of the
        // second could not match.
        ASSERT_GE(fnSezioneUniEmens_FileQuadraturaLavCrea(percorso.c_str(), 0), 0);
        EXPECT_EQ(scrivi(nullptr, 0, c.opzioni), 0);
        EXPECT_EQ(descritte(), c.attese) << c.opzioni;
    }
}

// Worker 3 exists in both archives with the same code, so only the kind, P or S, can tell the two
// lines apart.
TEST_F(FileQuadraturaLavoratori, LaFormaEstesaTieneSeparatiDipendentiECollaboratori) {
    riepilogo(TELE_RIL, 3, {{"M202", "10"}});
    riepilogo(TSUB_RIL, 3, {{"M202", "4"}});
    kal::testing::creaArchivio("inps", "/usr/sub/base/inps");
    for (auto [esteso, attese] :
         {std::pair{1, Righe{"A 3 M202 P 10.00 0.00", "A 3 M202 S 4.00 0.00"}},
          // The plain form has one line of the key: the last writer's kind, both amounts.
          std::pair{0, Righe{"A 3 M202 S 14.00 0.00"}}}) {
        // The form is fixed when the archive is created; the writing calls below are identical for
        // both. In the plain form the second write lands on the first line: 10 + 4 = 14.00, now
        // with kind S.
        ASSERT_GE(fnSezioneUniEmens_FileQuadraturaLavCrea(percorso.c_str(), esteso), 0);
        EXPECT_EQ(scrivi("M202"), 0);
        // The collaborators' lines need their position: without one nothing is added.
        EXPECT_EQ(scrivi("M202", 0, 1), 0);
        // Byte 305 receives the same position number that the next call passes as its fifth
        // argument, so the collaborators' lines can now be added.
        kal::testing::aggiungiRecord("/usr/sub/base/inps", kal::testing::CostruttoreRecord("inps")
                                                               .testo("IN_TIPO", "A")
                                                               .intero("IN_DITTA", 1)
                                                               .intero("IN_NUMERO", 1)
                                                               .byte(305, "1234567890")
                                                               .dati());
        EXPECT_EQ(fnSezioneUniEmens_FileQuadraturaLavScriviRecord(
                      percorso.c_str(), 1, 2024, 3, "1234567890", nullptr, "M202", 0, 1),
                  0);
        EXPECT_EQ(descritte(), attese) << esteso;
        // Empties the positions, so that the second pass again starts with none.
        kal::testing::creaArchivio("inps", "/usr/sub/base/inps");
    }
}

// L551 is entered as a debit here, so the debits give 5 + 7 = 12.00 and the credit L552 gives
// 3.00.
TEST_F(FileQuadraturaLavoratori, TotaliEDifferenzaArrotondata) {
    riepilogo(TELE_RIL, 3, {{"M202", "5"}, {"L551", "7"}}, {{"L552", "3"}});
    ASSERT_GE(fnSezioneUniEmens_FileQuadraturaLavCrea(percorso.c_str(), 0), 0);
    EXPECT_EQ(scrivi(), 0);
    Dec dare, avere;
    ASSERT_EQ(fnSezioneUniEmens_FileQuadraturaLavTotali(percorso.c_str(), dare, avere), 0);
    EXPECT_EQ(dare.testo(2), "12.00");
    EXPECT_EQ(avere.testo(2), "3.00");
    std::string d(7, '\0'), a(7, '\0'), differenza(7, '\0');
    campi::salvaDecimale(d.data(), 0, dare);
    campi::salvaDecimale(a.data(), 0, avere);
    // Operands and result are seven-byte stored decimals, and the result goes to a buffer owned by
    // the caller.
    sbQuadratura_CalcolaDifferenzaDebitoCredito(1, 2024, d.data(), a.data(), differenza.data());
    EXPECT_EQ(campi::decimale(differenza.data(), 0).testo(2), "9.00");
    // The amounts are rounded before the difference: 10.60 - 3.40 gives 11 - 3.
    sbQuadratura_CalcolaDifferenzaDebitoCredito(1, 2024, dec7("10.60").data(), dec7("3.40").data(),
                                                differenza.data());
    // Rounding after the subtraction would give 7, from 10.60 - 3.40 = 7.20, so this value tells
    // the two orders apart.
    EXPECT_EQ(campi::decimale(differenza.data(), 0).testo(2), "8.00");
}

// No test line creates the archive, so both functions fail on opening it, show an error naming the
// path and return -1. The expected message is registered before each call.
TEST_F(FileQuadraturaLavoratori, ArchiviCheNonSiAprono) {
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: " + percorso);
    EXPECT_EQ(scrivi(), -1);
    Dec dare, avere;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: " + percorso);
    EXPECT_EQ(fnSezioneUniEmens_FileQuadraturaLavTotali(percorso.c_str(), dare, avere), -1);
}

// The codes lie in debit slot 39 and credit slot 2, so a search that covers one column or just the
// first slots would fail.
TEST_F(FileQuadraturaLavoratori, CodiceContenutoNelRiepilogo) {
    std::string r(pds::tele_ril::tracciato.lunghezza, ' ');
    pds::setTesto(r.data(), pds::tele_ril::RIL_CODICE_DEBITO, "L903", 39);
    pds::setTesto(r.data(), pds::tele_ril::RIL_CODICE, "L551", 2);
    // Starting from -1 shows that the function writes the result both when it finds the code and
    // when it does not. The pointer may also be null, in which case the return value alone carries
    // the answer.
    int esito = -1;
    EXPECT_EQ(fnTeleRilContieneCodice(r.data(), "L903", &esito), 1);
    EXPECT_EQ(esito, 1);
    EXPECT_EQ(fnTeleRilContieneCodice(r.data(), "L551", nullptr), 1);
    EXPECT_EQ(fnTeleRilContieneCodice(r.data(), "L904", &esito), 0);
    EXPECT_EQ(esito, 0);
}

}  // namespace
}  // namespace kal::filing
