/*
 * Checks the step that turns INPS positions and registry workers into monthly declaration records.
 * The fixture builds a temporary data root with company 1 and its two positions, and a parameter
 * record for March 2024. A test then adds workers to lavdip, runs fnCalcolaLavoratoriRegistroLav
 * for one letter, and reads back the keys it left in mtele and tele_r. The position tests run
 * fnScriviAteleDaPosizioniINPS instead and read atele. Seeding has to come before the call, since
 * the archives and the parameter record are the channel between a test and the code it runs.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/company_items/passo_posizioni.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using kal::testing::CostruttoreRecord;
namespace mt = pds::mtele;

// The lists are compared as vectors, so the order of the types counts as well as their presence. C
// and P lead to the same type, and a letter outside the table's known ones, here X, gives an empty
// list instead of an error.
TEST(TipiAtele, OrdineDeiTipiPerLettera) {
    using T = TipoAtele;
    const struct {
        char lettera;
        std::vector<T> attesi;
    } casi[] = {
        {'T', {T::PosizioniInps, T::Collaboratori, T::ExInpdap, T::ExEnpals, T::ExDmag}},
        {'D', {T::PosizioniInps}},
        {'C', {T::Collaboratori}},
        {'P', {T::Collaboratori}},
        {'I', {T::ExInpdap}},
        {'E', {T::ExEnpals}},
        {'M', {T::ExDmag}},
        {'X', {}},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the streamed letter tells which row
    // failed.
    for (const auto& c : casi)
        EXPECT_EQ(fnTipiAteleDaLettera(c.lettera), c.attesi) << c.lettera;
}

// One record of a worker: kind, position, worker code and progressives.
struct Chiave {
    // The texts are kept as read, padding included, so a blank position is ten spaces and not an
    // empty string.
    std::string tipo, posizione, lavoratore;
    int progressivo;
    // Comparing two vectors of keys relies on this member-by-member equality.
    bool operator==(const Chiave&) const = default;
};
// GoogleTest picks this up to print keys in failure messages; without it a mismatch would show as
// raw bytes.
std::ostream& operator<<(std::ostream& o, const Chiave& c) {
    return o << c.tipo << "/" << c.posizione << "/" << c.lavoratore << "/" << c.progressivo;
}

class PassoPosizioni : public ::testing::Test {
  protected:
    // The folders come first because the archives below are created inside them.
    void SetUp() override {
        for (const char* cartella : {"/usr/lav/base", "/usr/base", "/usr/lav/0001"})
            radice_.cartellaDati(cartella);
        prova::aggiungiAzienda(1, "ALFA", "SRL");
        kal::testing::creaArchivio("atele", "/usr/lav/base/atele");
        kal::testing::creaArchivio("lavinps", "/usr/lav/base/lavinps");
        prova::creaArchiviAzienda(1);
        // A registry worker refers to a position by its number, while the written records carry
        // its code: number 1 becomes 1111111111 and number 2 becomes 2222222222 in the expected
        // keys.
        for (auto [numero, codice] : {std::pair{1, "1111111111"}, std::pair{2, "2222222222"}})
            kal::testing::aggiungiRecord("/usr/lav/base/lavinps", CostruttoreRecord("lavinps")
                                                                      .testo("IN_TIPO", "A")
                                                                      .intero("IN_DITTA", 1)
                                                                      .intero("IN_NUMERO", numero)
                                                                      .testo("IN_CODICE", codice)
                                                                      .dati());
        // Blanking the whole record first leaves the position filter blank, which the tests use as
        // "no filter"; filtro sets it when a test wants one.
        std::fill(std::begin(par_.dati), std::end(par_.dati), ' ');
        namespace pr = pds::parametri;
        // Section, year, month and company are set together: a start date of 15 March 2024 falls
        // inside this month and 1 April 2024 after it.
        pds::setTesto(par_.dati, pr::PAR_SEZIONE, "T");
        pds::setIntero(par_.dati, pr::PAR_ANNO, 2024);
        pds::setIntero(par_.dati, pr::PAR_MESE, 3);
        pds::setIntero(par_.dati, pr::PAR_AZIENDA, 1);
    }

    // Takes exactly 10 characters from the pointer without looking for a terminator, so the
    // argument must be at least that long. Call it before the step runs.
    void filtro(const char* codice) {
        pds::setTesto(par_.dati, pds::parametri::PAR_FILTRO_POSIZIONE,
                      std::string_view(codice, 10));
    }

    // Adds one worker to the registry. The index of an S in flag selects the occurrence of
    // LV_DICHIARATO to set, so the string is positional and its leading blanks matter. A position
    // of 0 means that the worker indicates none.
    void registro(int numero, const char* codice, const char* flag, int posizione, int anno,
                  int mese, int giorno, int posizioneEnpals = 0) {
        CostruttoreRecord r("lavdip");
        r.intero("LV_POSIZIONE_ENPALS", posizioneEnpals);
        r.testo("LV_TIPO", "A")
            .intero("LV_NUMERO", numero)
            .testo("LV_COGNOME", "VERDI")
            .testo("LV_NOME", "LUCA")
            .testo("LV_CODICE_LAVORATORE", codice)
            .intero("LV_POSIZIONE_INPS", posizione)
            .data("LV_DATA_INIZIO", anno, mese, giorno);
        // For "   S" the first three characters are skipped and occurrence 3 alone is set; for
        // "SSS" occurrences 0, 1 and 2 are set.
        for (int i = 0; flag[i] != '\0'; ++i)
            if (flag[i] == 'S') r.testo("LV_DICHIARATO", "S", i);
        kal::testing::aggiungiRecord("/usr/lav/0001/lavdip", r.dati());
    }

    // Walks the archive from its first record until a read returns nonzero, which also ends the
    // loop on an empty archive. The keys come out in the archive's reading order, so expected
    // lists must follow that order and not the order of insertion.
    std::vector<Chiave> chiavi(const char* archivio) {
        std::vector<Chiave> out;
        isam::ArchivioAperto a(std::string("/usr/lav/0001/") + archivio, 'r', 'm');
        // ASSERT cannot be used here because it returns without a value and this method returns a
        // vector.
        EXPECT_TRUE(a);
        // The buffer takes its size from the opened archive, so the same code serves both mtele
        // and tele_r.
        std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()));
        // mtele and tele_r share the worker key.
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            out.push_back({std::string(pds::testo(r.data(), mt::MT_TIPO)),
                           std::string(pds::testo(r.data(), mt::MT_POSIZIONE)),
                           std::string(pds::testo(r.data(), mt::MT_LAVORATORE)),
                           pds::intero(r.data(), mt::MT_PROGRESSIVO)});
        return out;
    }
    // Same walk as chiavi, over the position archive in the base folder, keeping just the position
    // code of each record.
    std::vector<std::string> posizioniAtele() {
        std::vector<std::string> out;
        isam::ArchivioAperto a("/usr/lav/base/atele", 'r', 'm');
        std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()));
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            out.emplace_back(pds::testo(r.data(), pds::atele::AT_POSIZIONE));
        return out;
    }

    // Declared first, the temporary root is built before the other members and destroyed after
    // them.
    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    ParametriMensilizzazione par_;
    // Company record passed to both functions under test. No test here fills it in.
    std::vector<char> azienda_ = std::vector<char>(8192, 0);
};

// Sixteen characters with the trailing blank. The blank is needed because the codes read back from
// the archives keep their padding and are compared whole.
const std::string lav1 = "LAVORATORE00001 ", lav2 = "LAVORATORE00002 ", lav3 = "LAVORATORE00003 ";

// Three workers differ in start date and position, so the single expected key shows both
// exclusions at once.
TEST_F(PassoPosizioni, LavoratoreDelRegistroHaRecordDCeRC) {
    registro(1, lav1.c_str(), "S", 1, 2024, 3, 15);  // starts within the month
    registro(2, lav2.c_str(), "S", 1, 2024, 4, 1);   // starts after the month: nothing
    registro(3, lav3.c_str(), "S", 0, 2020, 1, 1);   // no position: nothing
    ASSERT_EQ(fnCalcolaLavoratoriRegistroLav(par_.dati, azienda_.data(), 'D', nullptr, 0), 0);
    // Position number 1 has been resolved to its code through lavinps.
    EXPECT_EQ(chiavi("mtele"), (std::vector<Chiave>{{"DC", "1111111111", lav1, 1}}));
    // The pay-side key matches the one in mtele except for the kind, RC in place of DC.
    EXPECT_EQ(chiavi("tele_r"), (std::vector<Chiave>{{"RC", "1111111111", lav1, 1}}));
    isam::ArchivioAperto m("/usr/lav/0001/mtele", 'r', 'm');
    std::vector<char> r(static_cast<std::size_t>(m.lunghezzaRecord()));
    // ASSERT stops the test here if nothing was read, since the field checks below would otherwise
    // look at an empty buffer.
    ASSERT_EQ(m.leggiPrimo(r), 0);
    EXPECT_EQ(pds::intero(r.data(), mt::MT_GIORNO_ASSUNZIONE), 15);  // hiring day of the month
    // The field is two characters wide, hence the blank after the 1.
    EXPECT_EQ(pds::testo(r.data(), mt::MT_CODICE_ASSUNZIONE), "1 ");
    // No working-time ratio: the workforce equivalent counts him by his percentage.
    EXPECT_EQ(pds::dec(r.data(), mt::MT_IMPORTO_TIPI_GH).testo(2), "-1.00");
    // Section flags 0 to 3.
    EXPECT_EQ(std::string(pds::posto(r.data(), mt::MT_INDICATORI_SEZIONE), 5), "SSSS ");
}

// One worker with three flags yields three records. The INPS position number 2 shows up in the DC
// key alone; CC and PC carry ten blanks. The keys are listed in reading order, not flag order.
TEST_F(PassoPosizioni, LetteraTDichiaraOgniTipoConProgressivo1) {
    registro(1, lav1.c_str(), "SSS", 2, 2020, 1, 1);
    ASSERT_EQ(fnCalcolaLavoratoriRegistroLav(par_.dati, azienda_.data(), 'T', nullptr, 0), 0);
    const std::string blank(10, ' ');
    EXPECT_EQ(chiavi("mtele"),
              (std::vector<Chiave>{
                  {"CC", blank, lav1, 1}, {"DC", "2222222222", lav1, 1}, {"PC", blank, lav1, 1}}));
    // A second pass finds the records and keeps them.
    ASSERT_EQ(fnCalcolaLavoratoriRegistroLav(par_.dati, azienda_.data(), 'T', nullptr, 0), 0);
    // Still 3 and not 6, so repeating the step for the same month must not add records.
    EXPECT_EQ(chiavi("mtele").size(), 3u);
}

// The messages of a run's report as one text, without the report's margin ("   1    :  ") and
// with each run of blanks (the wrapping and justifying of the lines) as one blank.
std::string testoReport(const kal::testing::RegistroReport& registro) {
    // Builds the text so that a sentence split over report lines can be searched as one string.
    // The margin is 11 characters with ":  " at offset 8, so the message starts at 11. Lines "   1
    // :  Per il  lav." and "   2    :  0001" become "Per il lav. 0001 ".
    std::string testo;
    // The length test comes first because compare throws when a line is shorter than its start
    // offset. The blank added to each line keeps its last word apart from the next line's first,
    // and blanks at the very start are dropped.
    for (const std::string& riga : registro.righe())
        if (riga.size() > 11 && riga.compare(8, 3, ":  ") == 0)
            for (const char c : riga.substr(11) + " ")
                if (c != ' ' || (!testo.empty() && testo.back() != ' ')) testo += c;
    return testo;
}

// An entertainment worker of the registry (flag 4) is declared in the former entertainment
// fund's record "EC": the position's first 9 characters, the position's number in the registry
// and section flags 0 to 2; no week-data record goes with it.
TEST_F(PassoPosizioni, LavoratoreDelRegistroExEnpalsHaRecordEC) {
    // The fixture does not create this archive, so the test does so before adding a record. The
    // layout is named posent while the file is named posenp.
    kal::testing::creaArchivio("posent", "/usr/lav/base/posenp");
    kal::testing::aggiungiRecord("/usr/lav/base/posenp", CostruttoreRecord("posent")
                                                             .testo("PE_TIPO", "A")
                                                             .intero("PE_DITTA", 1)
                                                             .intero("PE_CODICE", 3)
                                                             .testo("PE_POSIZIONE", "123456789X")
                                                             .dati());
    // INPS position 0 and entertainment position 3: the last argument has to match PE_CODICE above
    // for the position to be found.
    registro(1, lav1.c_str(), "    S", 0, 2020, 1, 1, 3);
    ASSERT_EQ(fnCalcolaLavoratoriRegistroLav(par_.dati, azienda_.data(), 'E', nullptr, 0), 0);
    // The stored position is "123456789X"; its tenth character is replaced by a blank in the key.
    EXPECT_EQ(chiavi("mtele"), (std::vector<Chiave>{{"EC", "123456789 ", lav1, 1}}));
    EXPECT_TRUE(chiavi("tele_r").empty());
    isam::ArchivioAperto m("/usr/lav/0001/mtele", 'r', 'm');
    std::vector<char> r(static_cast<std::size_t>(m.lunghezzaRecord()));
    ASSERT_EQ(m.leggiPrimo(r), 0);
    EXPECT_EQ(pds::intero(r.data(), mt::MTE_PROGRESSIVO_POSIZIONE), 3);
    EXPECT_EQ(pds::testo(r.data(), mt::MT_COGNOME).substr(0, 5), "VERDI");
    // Reading four characters checks the three flags and also that the next one stays blank.
    EXPECT_EQ(std::string(pds::posto(r.data(), mt::MT_INDICATORI_SEZIONE), 4), "SSS ");
}

// A registry worker whom a kind his flags ask for cannot declare is named in the report with the
// reason, and nothing is written for him in that kind: a kind-D worker without a position or
// with one the company does not have, and an entertainment worker whose position is missing.
TEST_F(PassoPosizioni, LavoratoreDelRegistroNonDenunciatoNominatoNelReport) {
    // Created but left empty, so entertainment position 4 in the last case cannot be found.
    kal::testing::creaArchivio("posent", "/usr/lav/base/posenp");
    // Position 0 and position 7 both fail, with different reasons: the first indicates nothing,
    // the second names a number missing from lavinps, which holds 1 and 2.
    const struct {
        const char* nome;
        const char* flag;
        int posizione, posizioneEnpals;
        const char* motivo;
    } casi[] = {
        {"dipendente senza posizione", "S", 0, 0,
         "lo dichiara con la posizione INPS ma non ne indica una"},
        {"dipendente di una posizione che l'azienda non ha", "S", 7, 0,
         "indica la posizione INPS n. 7 che l'azienda 0001 non ha"},
        {"spettacolo senza la sua posizione", "    S", 0, 4,
         "indica la posizione ex ENPALS n. 4 che l'azienda 0001 non ha"},
    };
    // Counting outside the loop gives each case its own worker number and code, as the registry is
    // not emptied between cases.
    int numero = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string codice = fmt::format("LAVORATORE{:05d} ", ++numero);
        registro(numero, codice.c_str(), c.flag, c.posizione, 2020, 1, 1, c.posizioneEnpals);
        kal::testing::RegistroReport report;
        sbAvviaReport(&kal::testing::RegistroReport::callback, 0);
        // The worker code is passed here because workers of earlier cases are still in the
        // registry; the report should concern the current one.
        ASSERT_EQ(
            fnCalcolaLavoratoriRegistroLav(par_.dati, azienda_.data(), 'T', codice.c_str(), 0), 0);
        // The report is closed before its lines are gathered.
        fnChiudiReport();
        const std::string testo = testoReport(report);
        // The number is printed with four digits, so the first case looks for "Per il lav. 0001".
        EXPECT_NE(testo.find(fmt::format("Per il lav. {:04d}", numero)), std::string::npos)
            << testo;
        EXPECT_NE(testo.find("VERDI"), std::string::npos) << testo;
        EXPECT_NE(testo.find(c.motivo), std::string::npos) << testo;
        EXPECT_NE(testo.find("non e' denunciato"), std::string::npos) << testo;
        // mtele is not recreated between cases, so this also confirms that the earlier ones wrote
        // nothing.
        EXPECT_TRUE(chiavi("mtele").empty());
    }
}

// A public employee of the registry (flag 3) is declared in the public-sector record "IC" with
// its pay record "IC": no position, section flags 0 to 2; without an entity and a seat of his own
// the administration of the company's public-sector record stands for both. A company without
// that record declares him with the entity and seat data blank.
TEST_F(PassoPosizioni, LavoratoreDelRegistroExInpdapHaRecordIC) {
    const std::string blank(10, ' ');
    // Both variants run in one test, so each pass has to rebuild the archives it depends on.
    for (const bool conDitta : {true, false}) {
        SCOPED_TRACE(conDitta ? "con ente" : "senza ente");
        kal::testing::creaArchivio("dmaditte", "/usr/lav/base/dmaditte");
        if (conDitta)
            kal::testing::aggiungiRecord("/usr/lav/base/dmaditte",
                                         CostruttoreRecord("dmaditte")
                                             .testo("DT_TIPO", "A")
                                             .intero("DT_AZIENDA", 1)
                                             .testo("DT_NOME", "COMUNE DI PROVA")
                                             .testo("DT_CODICE_FISCALE", "80012345678")
                                             .dati());
        // Starts the pass with fresh company archives; otherwise the second pass would meet the
        // worker and the records of the first.
        prova::creaArchiviAzienda(1);
        registro(1, lav1.c_str(), "   S", 0, 2020, 1, 1);
        ASSERT_EQ(fnCalcolaLavoratoriRegistroLav(par_.dati, azienda_.data(), 'I', nullptr, 0), 0);
        EXPECT_EQ(chiavi("mtele"), (std::vector<Chiave>{{"IC", blank, lav1, 1}}));
        EXPECT_EQ(chiavi("tele_r"), (std::vector<Chiave>{{"IC", blank, lav1, 1}}));
        isam::ArchivioAperto m("/usr/lav/0001/mtele", 'r', 'm');
        std::vector<char> r(static_cast<std::size_t>(m.lunghezzaRecord()));
        ASSERT_EQ(m.leggiPrimo(r), 0);
        EXPECT_EQ(pds::testo(r.data(), mt::MT_COGNOME).substr(0, 5), "VERDI");
        // Fields are blank-padded, so a missing entity is compared with 11 blanks for the code and
        // 15 for the start of the name, the lengths of the two sample values.
        const std::string codice = conDitta ? "80012345678" : std::string(11, ' ');
        const std::string nome = conDitta ? "COMUNE DI PROVA" : std::string(15, ' ');
        EXPECT_EQ(pds::testo(r.data(), mt::DM1_FRPARIVAA), codice);
        EXPECT_EQ(pds::testo(r.data(), mt::DM1_FRPARIVAS), codice);
        EXPECT_EQ(pds::testo(r.data(), mt::DM1_FRRAGA).substr(0, 15), nome);
        EXPECT_EQ(pds::testo(r.data(), mt::DM1_FRRAGS).substr(0, 15), nome);
        // Entity and seat codes stay 0 in both passes, even when the administration's name and tax
        // code are filled in.
        EXPECT_EQ(pds::intero(r.data(), mt::DM1_CODENTE), 0);
        EXPECT_EQ(pds::intero(r.data(), mt::DM1_CODSEDE), 0);
        EXPECT_EQ(std::string(pds::posto(r.data(), mt::MT_INDICATORI_SEZIONE), 4), "SSS ");
    }
}

// The filter is a position code while workers hold position numbers: worker 1 resolves to
// 1111111111 and is left out, worker 2 resolves to the filtered code. The second call shows that
// the same filter also limits what goes into atele.
TEST_F(PassoPosizioni, FiltroPosizione) {
    filtro("2222222222");
    registro(1, lav1.c_str(), "S", 1, 2020, 1, 1);
    registro(2, lav2.c_str(), "S", 2, 2020, 1, 1);
    ASSERT_EQ(fnCalcolaLavoratoriRegistroLav(par_.dati, azienda_.data(), 'D', nullptr, 0), 0);
    EXPECT_EQ(chiavi("mtele"), (std::vector<Chiave>{{"DC", "2222222222", lav2, 1}}));
    EXPECT_EQ(fnScriviAteleDaPosizioniINPS(par_.dati, azienda_.data(), "/usr/lav/base/lavinps", 1),
              0);
    EXPECT_EQ(posizioniAtele(), (std::vector<std::string>{"2222222222"}));
}

// With the filter left blank by SetUp, both positions of company 1 are written, one record for
// each.
TEST_F(PassoPosizioni, AteleUnoPerPosizione) {
    EXPECT_EQ(fnScriviAteleDaPosizioniINPS(par_.dati, azienda_.data(), "/usr/lav/base/lavinps", 1),
              0);
    EXPECT_EQ(posizioniAtele(), (std::vector<std::string>{"1111111111", "2222222222"}));
}

// An archive that cannot be opened is reported to the user, yet the call still returns 0, so a
// caller cannot detect this from the result.
TEST_F(PassoPosizioni, ArchivioPosizioniAssenteMostraLErrore) {
    // The expected message is scripted before the call that raises it.
    prompt_.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/base/manca");
    EXPECT_EQ(fnScriviAteleDaPosizioniINPS(par_.dati, azienda_.data(), "/usr/lav/base/manca", 1),
              0);
    EXPECT_TRUE(posizioniAtele().empty());
}

}  // namespace
}  // namespace kal::filing
