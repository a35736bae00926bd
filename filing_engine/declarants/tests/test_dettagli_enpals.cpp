// The entertainment workers' detail rows: the clean-up and deletion pass, the reconciliation file
// that totals a position worker by worker, the reconciliation print through recorded callbacks,
// and the company records of the declaration in atele.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/dettagli_enpals.hpp"
#include "filing_engine/declarants/dettagli_enpals_record.hpp"
#include "filing_engine/declarants/stampa_quadratura_enpals.hpp"
#include "filing_engine/driver/stampe.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/opzioni_stampa.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/labor/archivi_lavoro_busta.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using namespace enpals;
using kal::testing::importo;
namespace at = pds::atele;
namespace par = pds::parametri;
namespace sp = pds::stampa_parametri;
namespace os = pds::opzioni_stampa;
using base::GenereMessaggio;

constexpr const char* EXENPDET = "/usr/lav/0001/exenpdet";
// Nine digits and a closing blank fill the ten characters of the position field. The blank is part
// of the key, so it has to be written in the rows, the worker record and the company records
// alike.
constexpr const char* POSIZIONE = "123456789 ";
constexpr const char* ALTRA_POSIZIONE = "555555555 ";
constexpr const char* ROSSI = "RSSMRA70A01H501S";
constexpr const char* VERDI = "VRDLGU80B02F205X";
constexpr int ANNO = 2014;
constexpr int MESE = 5;

// One detail row as the tables below write it. The tables fill the members by position, so their
// order must not change and a new member belongs at the end. Members left out take their defaults:
// a row given only up to `base` has "0" as its last two amounts.
struct Riga {
    const char* lavoratore;
    int progressivo;
    const char* codice;
    int giorni = 0;
    const char* imponibile = "0";
    int inizio = 0, fine = 0;  // days of May 2014, 0 none
    const char* posizione = POSIZIONE;
    int mese = MESE;
    const char* trattenuta = "0";
    const char* base = "0";
    const char* aggiuntivo = "0";
    const char* solidarieta = "0";
};

// The day number of a day of the month (only the difference of two dates counts here).
int32_t giornoDiMaggio(int giorno) {
    // Day 0 stays 0, the value for no date, and is not shifted with the others. The 10th and the
    // 14th differ by 4, which makes a period of five days with both ends counted.
    return giorno == 0 ? 0 : 41757 + giorno;
}

// Turns a table row into a record of exenpdet. Year and first progressive are fixed, here to 2014
// and 1, and match those of the worker record built by `lavoratore`; otherwise the rows would not
// be found for that worker.
std::string immagine(const Riga& d) {
    std::string r = kal::testing::CostruttoreRecord("exenpdet")
                        .intero("EXE_ANNO", ANNO)
                        .intero("EXE_MESE", d.mese)
                        .testo("EXE_POSIZIONE", d.posizione)
                        .testo("EXE_LAVORATORE", d.lavoratore)
                        .intero("EXE_PROGRESSIVO", 1)
                        .intero("EXE_PROGRESSIVO_2", d.progressivo)
                        .testo("EXE_CODICE", d.codice)
                        .intero("EXE_GIORNI", d.giorni)
                        .decimale("EXE_IMPONIBILE", d.imponibile)
                        .decimale("EXE_TRATPENS", d.trattenuta)
                        .decimale("EXE_CONBASE", d.base)
                        .decimale("EXE_CONAGG", d.aggiuntivo)
                        .decimale("EXE_CONSOL", d.solidarieta)
                        .dati();
    // The two dates are set directly in the finished record, as day numbers, since the builder
    // calls above handle only texts, integers and decimals.
    pds::setData(r.data(), ex::EXE_INIZIO, giornoDiMaggio(d.inizio));
    pds::setData(r.data(), ex::EXE_FINE, giornoDiMaggio(d.fine));
    return r;
}

// The worker record of mtele whose key selects the rows.
std::string lavoratore(const char* codiceFiscale) {
    // Month, year, position, tax code and first progressive repeat the values that `immagine`
    // writes. Rows that differ in one of them, such as those of June or of the other position, are
    // outside this worker's selection.
    return kal::testing::CostruttoreRecord("mtele")
        .testo("MT_TIPO", "EC")
        .intero("MT_MESE", MESE)
        .intero("MT_ANNO", ANNO)
        .testo("MT_POSIZIONE", POSIZIONE)
        .testo("MT_LAVORATORE", codiceFiscale)
        .intero("MT_PROGRESSIVO", 1)
        .dati();
}

// Provides an empty detail archive for company 1. Company 2 has no folder here, and the tests use
// that to provoke a failed opening.
class DettagliEnpals : public ::testing::Test {
  protected:
    DettagliEnpals() {
        radice.cartellaDati("/usr/lav/0001");
        radice.cartellaDati("/usr/lav/base");
        kal::testing::creaArchivio("exenpdet", EXENPDET);
    }
    // Adds the rows to what the archive already holds; nothing is cleared first. The derived
    // fixtures and single tests build on this by adding further rows to the same archive.
    static void righe(const std::vector<Riga>& elenco) {
        for (const Riga& d : elenco)
            ASSERT_EQ(kal::testing::aggiungiRecord(EXENPDET, immagine(d)), 0);
    }
    // The rows left, as "tax code initial/row progressive/days", in key order.
    static std::vector<std::string> rimaste() {
        // The first part has three characters: the month, the first digit of the position and the
        // initial of the tax code. "51V/1/20" is thus May, position 123456789, Verdi, row 1 with
        // 20 days, and "61R/1/31" is Rossi's row of June.
        std::vector<std::string> esito;
        for (const std::string& r : prova::tutti(EXENPDET))
            esito.push_back(std::to_string(pds::intero(r.data(), ex::EXE_MESE)) +
                            std::string(pds::testo(r.data(), ex::EXE_POSIZIONE).substr(0, 1)) +
                            std::string(pds::testo(r.data(), ex::EXE_LAVORATORE).substr(0, 1)) +
                            "/" + std::to_string(pds::intero(r.data(), ex::EXE_PROGRESSIVO_2)) +
                            "/" + std::to_string(pds::intero(r.data(), ex::EXE_GIORNI)));
        return esito;
    }

    kal::testing::RadiceTemporanea radice{false};
    kal::testing::PromptScriptato prompt;
};

// Rossi's rows: 1 ordinary of 30 days, 2 ordinary with a negative taxable pay, 3 a negative
// sickness event from the 10th to the 14th with 7 days, 4 without a code, 5 a 13th-month row of
// 40 days without dates. Verdi's row of the same position, a row of another position and a row
// of another month stand beside them.
const std::vector<Riga> righeProva = {
    {ROSSI, 1, "RN", 30, "100.456"},
    {ROSSI, 2, "P1", 3, "-5"},
    {ROSSI, 3, "IM", 7, "-10", 10, 14},
    {ROSSI, 4, "", 2},
    {ROSSI, 5, "TR", 40},
    {VERDI, 1, "RN", 20},
    {ROSSI, 1, "RN", 31, "0", 0, 0, ALTRA_POSIZIONE},
    {ROSSI, 1, "RN", 31, "0", 0, 0, POSIZIONE, 6},
};

TEST_F(DettagliEnpals, OpzioniDiCancellazioneECorrezione) {
    // One option of the pass with the rows it must leave in the whole archive and the count it
    // must return. Listing the whole archive also shows that the neighbouring rows were not
    // touched.
    struct Caso {
        int opzioni;
        const char* filtro;  // the run's position filter (option 4)
        std::vector<std::string> attese;
        // In the clean-up cases this is the number of the worker's rows still there afterwards:
        // with five rows and one deleted, 4. The three deletion cases expect 0.
        int contate;
    };
    // The negative option deletes row 2 but leaves row 3, a sickness event that is also below
    // zero. The limit cuts row 1 from 30 to 26 days and row 3 from 7 to 5, the length of its
    // period, but leaves the 40 days of the 13th-month row. The full clean-up does all this at
    // once: rows 2 and 4 go and three remain. Deleting the month keeps only June, plus the other
    // position when the filter is set.
    const Caso casi[] = {
        {ENPALS_CANCELLA_LAVORATORE, "", {"51V/1/20", "55R/1/31", "61R/1/31"}, 0},
        {ENPALS_CANCELLA_NEGATIVI,
         "",
         {"51R/1/30", "51R/3/7", "51R/4/2", "51R/5/40", "51V/1/20", "55R/1/31", "61R/1/31"},
         4},
        {ENPALS_CANCELLA_SENZA_CODICE,
         "",
         {"51R/1/30", "51R/2/3", "51R/3/7", "51R/5/40", "51V/1/20", "55R/1/31", "61R/1/31"},
         4},
        {ENPALS_LIMITA_GIORNI,
         "",
         {"51R/1/26", "51R/2/3", "51R/3/5", "51R/4/2", "51R/5/40", "51V/1/20", "55R/1/31",
          "61R/1/31"},
         5},
        {ENPALS_PULIZIA_LAVORATORE,
         "",
         {"51R/1/26", "51R/3/5", "51R/5/40", "51V/1/20", "55R/1/31", "61R/1/31"},
         3},
        {ENPALS_CANCELLA_MESE, POSIZIONE, {"55R/1/31", "61R/1/31"}, 0},
        {ENPALS_CANCELLA_MESE, "", {"61R/1/31"}, 0},
    };
    for (const Caso& c : casi) {
        // The whole set of rows is written anew for each case, since the pass before it deleted or
        // changed some of them.
        righe(righeProva);
        const std::string parametri = prova::parametri(ANNO, MESE, 'E', 0, c.filtro);
        int32_t contatore = 0;
        // The worker record is a temporary that lives until the call returns, so its pointer is
        // good for the length of the call and no longer.
        ExEnpals_sbAggiornaCancellaDettagliModelloW32(
            1, parametri.c_str(), lavoratore(ROSSI).data(), c.opzioni, &contatore);
        EXPECT_EQ(rimaste(), c.attese) << "options " << c.opzioni << " filter '" << c.filtro << "'";
        EXPECT_EQ(contatore, c.contate) << "options " << c.opzioni;
        // Leaves an empty archive for the next round. Without it the rows left over would meet the
        // same keys again when the set is added.
        kal::testing::creaArchivio("exenpdet", EXENPDET);
    }
}

TEST_F(DettagliEnpals, LaPuliziaArrotondaGliImportiAlCentesimo) {
    righe({{ROSSI, 1, "RN", 26, "100.456"}});
    // Neither parameters nor counter are passed: the full clean-up of one worker works from the
    // worker record alone.
    ExEnpals_sbAggiornaCancellaDettagliModello(1, nullptr, lavoratore(ROSSI).data(),
                                               ENPALS_PULIZIA_LAVORATORE, nullptr);
    const std::vector<std::string> r = prova::tutti(EXENPDET);
    ASSERT_EQ(r.size(), 1u);
    // Five decimals are printed so that the stored value itself is seen to be rounded. With two
    // decimals, 100.456 would read as 100.46 even if it had been left as it was.
    EXPECT_EQ(pds::dec(r[0].data(), ex::EXE_IMPONIBILE).testo(5), "100.46000");
}

TEST_F(DettagliEnpals, ArchivioMancante) {
    prompt.atteso(GenereMessaggio::Errore,
                  "Errore <2> in apertura archivio: /usr/lav/0002/exenpdet");
    // The counter starts at 0 and must still be 0 after the failure, so a caller sees no rows
    // counted.
    int32_t contatore = 0;
    ExEnpals_sbAggiornaCancellaDettagliModello(2, nullptr, lavoratore(ROSSI).data(),
                                               ENPALS_CANCELLA_LAVORATORE, &contatore);
    EXPECT_EQ(contatore, 0);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(DettagliEnpals, LaMatricolaSiCopiaPerLaLunghezzaData) {
    // Nine marks to be overwritten and one that must survive. Copying 9 of the source's ten
    // characters leaves the '!' in place, which also shows that no terminator is written after the
    // copied part.
    char destinazione[] = "#########!";
    ExEnpals_sbMatricolaEnpalsW32("1234567890", destinazione, 9);
    EXPECT_STREQ(destinazione, "123456789!");
}

// Adds rows with contribution amounts and an empty file to total them into. Three rows belong to
// the position and month under test; the last two, one of another position and one of June, carry
// amounts that would change the total if they were taken in.
class QuadraturaEnpals : public DettagliEnpals {
  protected:
    QuadraturaEnpals() {
        righe({
            {ROSSI, 1, "RN", 26, "1000", 0, 0, POSIZIONE, MESE, "10", "100", "5", "1"},
            {ROSSI, 2, "TR", 0, "200", 0, 0, POSIZIONE, MESE, "0", "20"},
            {VERDI, 1, "RN", 20, "500", 0, 0, POSIZIONE, MESE, "0", "50"},
            {VERDI, 1, "RN", 20, "500", 0, 0, ALTRA_POSIZIONE, MESE, "0", "70"},
            {VERDI, 1, "RN", 20, "500", 0, 0, POSIZIONE, 6, "0", "90"},
        });
        // The reconciliation file has the same layout as the detail archive, which is why it is
        // created from the same descriptor. The path has no extension.
        file = radice.home() + "/quadratura";
        kal::testing::creaArchivio("exenpdet", file);
    }
    std::string file;
};

TEST_F(QuadraturaEnpals, UnRecordPerLavoratoreConLeSommeDelleSueRighe) {
    char totale[7];
    // The seven bytes are overwritten with marks so that the total read back can only come from
    // the function.
    std::memset(totale, '#', sizeof totale);
    EXPECT_EQ(ExEnpals_fnFileQuadraturaScriviW32(file.c_str(), 1, ANNO, MESE, POSIZIONE, totale),
              0);
    // The first row gives 10 + 100 + 5 + 1 = 116, the second 20 and Verdi's 50, together 186. The
    // 70 of the other position and the 90 of June are not in it.
    EXPECT_EQ(core::Dec::carica(totale, 7).testo(2), "186.00")
        << "the four amounts of the three rows of the position and month";
    const std::vector<std::string> r = prova::tutti(file);
    // Three rows become two records, because Rossi's two rows are added into one.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(pds::testo(r[0].data(), ex::EXE_LAVORATORE), ROSSI);
    EXPECT_EQ(pds::intero(r[0].data(), ex::EXE_PROGRESSIVO), 1);
    EXPECT_EQ(pds::intero(r[0].data(), ex::EXE_PROGRESSIVO_2), 1);
    EXPECT_EQ(importo(r[0].data(), ex::EXE_TRATPENS), "10.00");
    EXPECT_EQ(importo(r[0].data(), ex::EXE_CONBASE), "120.00")
        << "the ordinary and the 13th-month rows";
    EXPECT_EQ(importo(r[0].data(), ex::EXE_CONAGG), "5.00");
    EXPECT_EQ(importo(r[0].data(), ex::EXE_CONSOL), "1.00");
    EXPECT_EQ(importo(r[0].data(), ex::EXE_IMPONIBILE), "0.00")
        << "only the four amounts are totalled";
    // The sums must start again from zero when the tax code changes. Verdi's 50 would otherwise
    // read 170, with Rossi's 120 still in it.
    EXPECT_EQ(pds::testo(r[1].data(), ex::EXE_LAVORATORE), VERDI);
    EXPECT_EQ(importo(r[1].data(), ex::EXE_CONBASE), "50.00") << "nothing of the worker before him";
    EXPECT_EQ(importo(r[1].data(), ex::EXE_TRATPENS), "0.00");
}

TEST_F(QuadraturaEnpals, ArchiviCheNonSiAprono) {
    struct Caso {
        int azienda;
        std::string percorso, messaggio;
    };
    // The first case fails on the detail archive, since company 2 has no folder; the second fails
    // on the file to be written, which was never created.
    const Caso casi[] = {
        {2, file, "Errore <2> in apertura archivio: /usr/lav/0002/exenpdet"},
        {1, radice.home() + "/manca",
         "Errore <2> in apertura archivio: " + radice.home() + "/manca"},
    };
    for (const Caso& c : casi) {
        prompt.atteso(GenereMessaggio::Errore, c.messaggio);
        char totale[7];
        std::memset(totale, '#', sizeof totale);
        EXPECT_EQ(ExEnpals_fnFileQuadraturaScrivi(c.percorso.c_str(), c.azienda, ANNO, MESE,
                                                  POSIZIONE, totale),
                  -1)
            << c.messaggio;
        // The marks put into the buffer have become a valid zero although the call failed, so a
        // caller that reads the total after -1 finds 0.00.
        EXPECT_EQ(core::Dec::carica(totale, 7).testo(2), "0.00");
    }
    EXPECT_TRUE(prompt.esaurito());
    // The file named in the first case exists and must still be empty: the failure on the detail
    // archive came before anything was written to it.
    EXPECT_TRUE(prova::tutti(file).empty());
}

// The print, through callbacks that record what they are asked.
std::vector<std::string> eventi;
// Copies of the records handed to the print. The callbacks are plain functions without access to
// the fixture, so they write into these namespace-level vectors, and the fixture must empty them
// before each test.
std::vector<std::string> consegnati;

// The first four callbacks log a word, two of them with the number they are given, and return 0.
// The tests compare the resulting list in full, so both the order and the number of calls are
// checked.
int32_t slot0(char**, int32_t) {
    eventi.push_back("aree");
    return 0;
}
int32_t slot1(char**, int32_t n) {
    eventi.push_back("sezione" + std::to_string(n));
    return 0;
}
int32_t slot2(char**, int32_t n) {
    eventi.push_back("parte" + std::to_string(n));
    return 0;
}
int32_t slot3(char**, int32_t) {
    eventi.push_back("avanza");
    return 0;
}
// A null pointer is a call without a record: only its type is logged and no copy is made.
// Otherwise exactly `lunghezza` bytes are copied, zero bytes included, so the tests can check the
// size and the tail of each record.
int32_t slot4(char**, const char* dati, int32_t tipo, int32_t lunghezza) {
    if (dati == nullptr) {
        eventi.push_back("svuota" + std::to_string(tipo));
        return 0;
    }
    eventi.push_back("record" + std::to_string(tipo));
    consegnati.emplace_back(dati, static_cast<std::size_t>(lunghezza));
    return 0;
}
// Handles are registered for the address of a function pointer and not for the function itself.
// The pointers therefore need objects that outlive the handles, which these have at namespace
// scope.
CallbackStampa c0 = &slot0, c1 = &slot1, c2 = &slot2, c3 = &slot3;
CallbackRecordStampa c4 = &slot4;

struct Etichetta : EtichettaProgresso {
    std::vector<std::string> testi;
    void impostaTesto(std::string_view t) override { testi.emplace_back(t); }
};

// Prepares everything the print reads: company records, names, callbacks and the options inside
// the print parameters. The base fixture has already filled the detail archive, so a test only
// adds positions with `posizione` and starts the print.
class StampaQuadraturaEnpals : public QuadraturaEnpals {
  protected:
    StampaQuadraturaEnpals() : stampa(LUNGHEZZA_STAMPA_PARAMETRI, '\0') {
        eventi.clear();
        consegnati.clear();
        temporanea = radice.cartella() + "/tmp";
        std::filesystem::create_directories(temporanea);
        // The value is copied into a string before the variable is set, because setting it may
        // invalidate the pointer that getenv returned. An empty string stands for a variable that
        // was not set.
        const char* prima = std::getenv("TMPDIR");
        tmpdirPrecedente = prima != nullptr ? prima : "";
        ::setenv("TMPDIR", temporanea.c_str(), 1);
        // The reconciliation file lies in the process's own work folder inside it.
        temporanea = labor::fnCartellaTemporaneaLavoro();
        // The last character is dropped because the tests append "/exenpst" with a slash of their
        // own.
        temporanea.pop_back();

        // The empty detail archive the reconciliation file is copied from.
        kal::testing::creaArchivio("exenpdet", "/usr/lav/idx/exenpdet");
        kal::testing::creaArchivio("atele", "/usr/lav/base/atele");
        kal::testing::creaArchivio("lavdip", "/usr/lav/0001/lavdip");
        // Only Rossi has a name record. Verdi is left without one on purpose, so that the blank
        // name in his printed row can be checked.
        kal::testing::aggiungiRecord("/usr/lav/0001/lavdip",
                                     kal::testing::CostruttoreRecord("lavdip")
                                         .testo("LV_TIPO", "A")
                                         .intero("LV_NUMERO", 4)
                                         .intero("LV_ANNO", 0)
                                         .testo("LV_CODICE_LAVORATORE", ROSSI)
                                         .testo("LV_COGNOME", "ROSSI")
                                         .testo("LV_NOME", "MARIO")
                                         .dati());
        // The position in this list matters: 0 to 4 are the callbacks in the order of their slots,
        // with the record callback last, and 5 is the progress label.
        handle = {core::registraHandle<CallbackStampa>(&c0),
                  core::registraHandle<CallbackStampa>(&c1),
                  core::registraHandle<CallbackStampa>(&c2),
                  core::registraHandle<CallbackStampa>(&c3),
                  core::registraHandle<CallbackRecordStampa>(&c4),
                  core::registraHandle<EtichettaProgresso>(&etichetta)};
        for (int s = 0; s < 5; ++s)
            pds::setIntero(stampa.data(), sp::SP_CALLBACK,
                           static_cast<int32_t>(handle[static_cast<std::size_t>(s)]), s);
        pds::setIntero(stampa.data(), sp::SP_FINESTRA, static_cast<int32_t>(handle[5]));
        // The options lie inside the print parameters, so this pointer is into `stampa` itself.
        // What is set through it arrives with the one buffer that is passed to the print.
        char* o = pds::posto(stampa.data(), sp::SP_OPZIONI);
        pds::setIntero(o, par::PAR_ANNO, ANNO);
        pds::setIntero(o, par::PAR_MESE, MESE);
        pds::setIntero(o, par::PAR_AZIENDA, 1);
        pds::setTesto(o, par::PAR_FILTRO_POSIZIONE, "");
        pds::setTesto(stampa.data(), sp::SP_CODICE_LAVORO, "QENP");
        azienda = kal::testing::CostruttoreRecord("lavditte")
                      .testo("LD_RAGIONE_SOCIALE", "ALFA SRL")
                      .dati();
    }
    // Handles and environment are restored here, before the base fixture is destroyed, so the
    // temporary root still exists while TMPDIR points into it.
    ~StampaQuadraturaEnpals() override {
        for (uint32_t h : handle)
            core::rilasciaHandle(h);
        if (tmpdirPrecedente.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", tmpdirPrecedente.c_str(), 1);
    }

    // Adds a position of company 1 for the month. `categoria` separates the declarations, 'E'
    // being the one printed here and 'P' that of the employees. `calcolata` says whether the
    // position was computed; only 'S' is printed.
    static void posizione(const char* codice, char categoria, char calcolata) {
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/atele",
                                               kal::testing::CostruttoreRecord("atele")
                                                   .testo("AT_TIPO", "A")
                                                   .intero("AT_ANNO", ANNO)
                                                   .intero("AT_MESE", MESE)
                                                   .intero("AT_DITTA", 1)
                                                   .testo("AT_POSIZIONE", codice)
                                                   .testo("AT_CATEGORIA", std::string(1, categoria))
                                                   .testo("AT_EMENS", std::string(1, calcolata))
                                                   .dati()),
                  0);
    }
    // The path field of the options, zero-terminated.
    char* percorso() {
        // Two steps: the options inside the print parameters, then the path inside the options.
        // The pointer can be written to, and the test that prints an existing file puts its path
        // there.
        return pds::posto(pds::posto(stampa.data(), sp::SP_OPZIONI),
                          os::OS_PERCORSO_QUADRATURA_ENPALS);
    }
    std::string percorsoNelleOpzioni() { return std::string(percorso()); }

    std::string stampa, azienda, temporanea, tmpdirPrecedente;
    Etichetta etichetta;
    std::vector<uint32_t> handle;
};

TEST_F(StampaQuadraturaEnpals, TestataERigheDeiLavoratoriDellaPosizione) {
    posizione(POSIZIONE, 'E', 'S');
    posizione(ALTRA_POSIZIONE, 'E', 'N');  // not computed
    posizione("777777777 ", 'P', 'S');     // the employees' declaration of the month
    EXPECT_EQ(ExEnpals_fnStampaQuadraturaAzienda(stampa.data(), azienda.data(), 0), 1);
    // After the clearing call comes the heading, then the areas. Each worker is a record followed
    // by section 1; section 2, part 1 and the advance close the position. Neither the position
    // that was not computed nor the employees' one adds an event.
    EXPECT_EQ(eventi,
              (std::vector<std::string>{"svuota3", "record3", "aree", "record24", "sezione1",
                                        "record24", "sezione1", "sezione2", "parte1", "avanza"}));
    // One heading and two workers, in the order of the tax codes. The heading is 1024 bytes long,
    // while a worker's record is handed over with 4096.
    ASSERT_EQ(consegnati.size(), 3u);
    const std::string& testata = consegnati[0];
    EXPECT_EQ(testata.size(), 1024u);
    EXPECT_EQ(pds::testo(testata.data(), at::AT_POSIZIONE), POSIZIONE);
    EXPECT_EQ(pds::testo(testata.data(), at::AT_STAMPA_CODICE), "QENP");
    EXPECT_TRUE(pds::inizia(testata.data(), at::AT_STAMPA_NOME, "ALFA SRL"));
    EXPECT_EQ(pds::testo(testata.data(), at::AT_STAMPA_MESE), "Maggio         ");

    const std::string& rossi = consegnati[1];
    EXPECT_EQ(rossi.size(), 4096u);
    EXPECT_EQ(pds::testo(rossi.data(), ex::EXE_LAVORATORE), ROSSI);
    EXPECT_EQ(importo(rossi.data(), ex::EXE_CONBASE), "120.00");
    EXPECT_TRUE(pds::inizia(rossi.data(), ex::EXE_COGNOME, "ROSSI "));
    EXPECT_TRUE(pds::inizia(rossi.data(), ex::EXE_NOMINATIVO, "ROSSI MARIO "));
    // The row proper ends at LUNGHEZZA_RIGA_STAMPA, and the rest of the 4096 bytes must be zeros
    // and not leftovers of a buffer.
    EXPECT_EQ(rossi.substr(LUNGHEZZA_RIGA_STAMPA), std::string(4096 - LUNGHEZZA_RIGA_STAMPA, '\0'));
    const std::string& verdi = consegnati[2];
    EXPECT_EQ(pds::testo(verdi.data(), ex::EXE_LAVORATORE), VERDI);
    EXPECT_EQ(pds::testo(verdi.data(), ex::EXE_NOMINATIVO), std::string(51, ' '))
        << "no lavdip record";

    // The path of the file just made is written back into the options, which is where a later
    // print without a new calculation looks for it.
    EXPECT_EQ(percorsoNelleOpzioni(), temporanea + "/exenpst");
    EXPECT_EQ(prova::tutti(temporanea + "/exenpst").size(), 2u);
    EXPECT_EQ(etichetta.testi.front(), "Azienda    [   1] [ALFA SRL" + std::string(27, ' ') + "]|");
}

TEST_F(StampaQuadraturaEnpals, IlFileSiRifaPerOgniPosizione) {
    // Gives Verdi a second row in the other position, so that its total differs from any single
    // row: 70 + 70 = 140.
    righe({{VERDI, 2, "RN", 20, "500", 0, 0, ALTRA_POSIZIONE, MESE, "0", "70"}});
    posizione(POSIZIONE, 'E', 'S');
    posizione(ALTRA_POSIZIONE, 'E', 'S');
    EXPECT_EQ(ExEnpals_fnStampaQuadraturaAzienda(stampa.data(), azienda.data(), 0), 1);
    // Second position: Verdi alone, without the first position's workers.
    ASSERT_EQ(consegnati.size(), 5u);
    // Five records were handed over: heading, Rossi and Verdi for the first position, then heading
    // and Verdi for the second. Index 4 is therefore the only worker of the second position.
    EXPECT_EQ(pds::testo(consegnati[4].data(), ex::EXE_LAVORATORE), VERDI);
    EXPECT_EQ(importo(consegnati[4].data(), ex::EXE_CONBASE), "140.00")
        << "his two rows of that position";
    // One record at the end shows that the file was emptied between the positions. Had it been
    // continued, Rossi would still be in it.
    EXPECT_EQ(prova::tutti(temporanea + "/exenpst").size(), 1u);
}

TEST_F(StampaQuadraturaEnpals, SenzaPosizioniCalcolateNonStampaNulla) {
    // The only position is not computed, so the print returns 0 after the clearing call. It makes
    // no heading and does not even create the reconciliation file.
    posizione(POSIZIONE, 'E', 'N');
    EXPECT_EQ(ExEnpals_fnStampaQuadraturaAzienda(stampa.data(), azienda.data(), 0), 0);
    EXPECT_EQ(eventi, std::vector<std::string>{"svuota3"});
    EXPECT_FALSE(std::filesystem::exists(temporanea + "/exenpst.dat"));
}

TEST_F(StampaQuadraturaEnpals, SoloStampaUsaIlFileDelleOpzioni) {
    posizione(POSIZIONE, 'E', 'S');
    char totale[7];
    // The file is written beforehand, as an earlier calculation would have left it, and lies
    // outside the work folder.
    ASSERT_EQ(ExEnpals_fnFileQuadraturaScrivi(file.c_str(), 1, ANNO, MESE, POSIZIONE, totale), 0);
    // The extra byte copies the terminator, which the zero-terminated path field needs.
    std::memcpy(percorso(), file.c_str(), file.size() + 1);
    // With 1 as the last argument the file named in the options is printed as it is. That exenpst
    // does not appear in the work folder proves that nothing was calculated again.
    EXPECT_EQ(ExEnpals_fnStampaQuadraturaAzienda(stampa.data(), azienda.data(), 1), 1);
    EXPECT_EQ(consegnati.size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(temporanea + "/exenpst.dat"));

    // A path that leads nowhere prints the heading alone.
    eventi.clear();
    // The result is still 1, because the heading was printed before the file was looked for. No
    // area, section or worker event follows it.
    const std::string nessuno = temporanea + "/nessuno";
    std::memcpy(percorso(), nessuno.c_str(), nessuno.size() + 1);
    EXPECT_EQ(ExEnpals_fnStampaQuadraturaAzienda(stampa.data(), azienda.data(), 1), 1);
    EXPECT_EQ(eventi, (std::vector<std::string>{"svuota3", "record3"}));
}

TEST_F(StampaQuadraturaEnpals, AteleMancante) {
    // The fixture created this archive, so its data file is removed again. Here the print shows
    // the message and returns 0, the same result as when there is nothing to print.
    std::filesystem::remove(radice.cartellaDati("/usr/lav/base") + "/atele.dat");
    prompt.atteso(GenereMessaggio::Errore, "Errore <2> in apertura archivio: /usr/lav/base/atele");
    EXPECT_EQ(ExEnpals_fnStampaQuadraturaAzienda(stampa.data(), azienda.data(), 0), 0);
    EXPECT_TRUE(prompt.esaurito());
}

// Prepares the archives from which the company records of the declaration are made: the positions,
// the company with its sender code and an empty atele to write to.
class AteleEnpals : public ::testing::Test {
  protected:
    AteleEnpals() {
        for (const char* c : {"/usr/lav/base", "/usr/pag/base"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("atele", ATELE_PROVA);
        kal::testing::creaArchivio("lavditte", "/usr/lav/base/lavditte");
        kal::testing::aggiungiRecord("/usr/lav/base/lavditte",
                                     kal::testing::CostruttoreRecord("lavditte")
                                         .testo("LD_TIPO", "A")
                                         .intero("LD_DITTA", 1)
                                         .intero("LD_CODICE_MITTENTE", 7)
                                         .dati());
        kal::testing::creaArchivio("posent", POSENT);
        kal::testing::creaArchivio("posent", POSENP);
        struct Posizione {
            int azienda, codice;
            const char* numero;
            const char* ente;
        };
        // Both archives get the same four positions, so a difference in the results comes from the
        // area and not from the data. For company 1 there is one of `ente` "0001", one of "0002"
        // and one without number; the fourth belongs to company 2.
        for (const char* archivio : {POSENT, POSENP})
            for (const Posizione& p :
                 {Posizione{1, 1, "123456789 ", "0001"}, Posizione{1, 2, "222222222 ", "0002"},
                  Posizione{1, 3, "          ", "0001"}, Posizione{2, 1, "333333333 ", "0001"}})
                kal::testing::aggiungiRecord(archivio, kal::testing::CostruttoreRecord("posent")
                                                           .testo("PE_TIPO", "A")
                                                           .intero("PE_DITTA", p.azienda)
                                                           .intero("PE_CODICE", p.codice)
                                                           .testo("PE_POSIZIONE", p.numero)
                                                           .testo("PE_CODICE_ENTE", p.ente)
                                                           .dati());
    }
    static std::vector<std::string> posizioni() {
        std::vector<std::string> esito;
        // The number keeps its ten characters, so the closing blank stands before the category:
        // "123456789 E".
        for (const std::string& r : prova::tutti(ATELE_PROVA))
            esito.push_back(std::string(pds::testo(r.data(), at::AT_POSIZIONE)) +
                            std::string(pds::testo(r.data(), at::AT_CATEGORIA)));
        return esito;
    }

    static constexpr const char* ATELE_PROVA = "/usr/lav/base/atele";
    static constexpr const char* POSENT = "/usr/pag/base/posent";
    static constexpr const char* POSENP = "/usr/lav/base/posenp";
    kal::testing::RadiceTemporanea radice{false};
    kal::testing::PromptScriptato prompt;
};

TEST_F(AteleEnpals, PosizioniScelteDaAreaEFiltro) {
    struct Caso {
        const char* archivio;
        int area;
        const char* filtro;
        std::vector<std::string> attese;
    };
    // Area 1 takes only the position of `ente` "0001". Area 0 takes "222222222 " as well, so the
    // `ente` does not count there, and the filter then narrows it to that one. The position
    // without number and the one of company 2 appear in no case.
    const Caso casi[] = {
        {POSENT, 1, "", {"123456789 E"}},
        {POSENP, 0, "", {"123456789 E", "222222222 E"}},
        {POSENP, 0, "222222222 ", {"222222222 E"}},
    };
    for (const Caso& c : casi) {
        // A fresh atele for each case; otherwise the positions of the case before would still be
        // listed.
        kal::testing::creaArchivio("atele", ATELE_PROVA);
        const std::string parametri = prova::parametri(ANNO, MESE, 'E', 0, c.filtro);
        EXPECT_EQ(fnAggiornaAteleEnpals(parametri.c_str(), nullptr, c.archivio, c.area), 0);
        EXPECT_EQ(posizioni(), c.attese) << c.archivio << " area " << c.area;
    }
}

TEST_F(AteleEnpals, IlRecordEsistenteTieneICampiNonScritti) {
    // Type, year, month, company, position and category are those the update will look for, so it
    // must find this record and change it instead of adding a second one.
    std::string esistente = kal::testing::CostruttoreRecord("atele")
                                .testo("AT_TIPO", "A")
                                .intero("AT_ANNO", ANNO)
                                .intero("AT_MESE", MESE)
                                .intero("AT_DITTA", 1)
                                .testo("AT_POSIZIONE", "123456789 ")
                                .testo("AT_CATEGORIA", "E")
                                .testo("AT_EMENS", "N")
                                .testo("ATCODFIS", "01234567897")
                                .testo("ATRAG", "SPETTACOLI ROMANI SRL")
                                .testo("AT_MOMCODCAU", "044")
                                .testo("AT_MOMDAREAVERE", "D")
                                .dati();
    pds::setDec(esistente.data(), at::ATDADATQUADEB, kal::testing::dec("12.34"));
    pds::setDec(esistente.data(), at::AT_MOMIMPCAU, kal::testing::dec("9"));
    kal::testing::aggiungiRecord(ATELE_PROVA, esistente);
    const std::string parametri = prova::parametri(ANNO, MESE, 'E');
    ASSERT_EQ(fnAggiornaAteleEnpals(parametri.c_str(), nullptr, POSENT, 1), 0);
    const std::vector<std::string> r = prova::tutti(ATELE_PROVA);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(pds::intero(r[0].data(), at::AT_CODICE_MITTENTE), 7) << "the sender code of lavditte";
    EXPECT_EQ(pds::testo(r[0].data(), at::AT_EMENS), "S");
    // The position is split into two fields: the first six characters, "123456", stay text, and
    // the following three, 789, are stored as a number.
    EXPECT_EQ(pds::testo(r[0].data(), at::AT_MOMCODGR), "123456");
    EXPECT_EQ(pds::intero(r[0].data(), at::AT_MOMNUMATT), 789);
    // Strips the closing blanks. For a field that is blank throughout the search returns npos, and
    // adding 1 wraps it to 0, so the whole text is erased and the result is empty.
    const auto testo = [&r](const pds::Campo& campo) {
        std::string t(pds::testo(r[0].data(), campo));
        t.erase(t.find_last_not_of(' ') + 1);
        return t;
    };
    // The month's causal starts again empty.
    EXPECT_EQ(testo(at::AT_MOMCODCAU), "");
    EXPECT_EQ(testo(at::AT_MOMDAREAVERE), "");
    // The stored record had the causal "044", the sign "D" and the amount 9. All three are reset,
    // while the 12.34 outside the causal is kept.
    EXPECT_EQ(importo(r[0].data(), at::AT_MOMIMPCAU), "0.00");
    EXPECT_EQ(pds::data(r[0].data(), at::AT_MOMDAINIZIO), 0);
    EXPECT_EQ(importo(r[0].data(), at::ATDADATQUADEB), "12.34") << "kept from the stored record";
    // The company's tax code and name, which the readers put into the record, are not written
    // over by the position's data.
    EXPECT_EQ(testo(at::ATCODFIS), "01234567897");
    EXPECT_EQ(testo(at::ATRAG), "SPETTACOLI ROMANI SRL");
}

TEST_F(AteleEnpals, ArchiviCheNonSiAprono) {
    prompt.atteso(GenereMessaggio::Errore, "Errore <2> in apertura archivio: /usr/sub/base/posent");
    const std::string parametri = prova::parametri(ANNO, MESE, 'E');
    // The folder of the collaborators' positions was never made here, so the first opening fails
    // and the function returns 1. It returned 0 in the runs that succeeded.
    EXPECT_EQ(fnAggiornaAteleEnpals(parametri.c_str(), nullptr, "/usr/sub/base/posent", 2), 1);
    std::filesystem::remove(radice.cartellaDati("/usr/lav/base") + "/atele.dat");
    prompt.atteso(GenereMessaggio::Errore, "Errore <2> in apertura archivio: /usr/lav/base/atele");
    // Now the positions open and atele is the archive missing. The result is 1 again, so only the
    // message tells the two failures apart.
    EXPECT_EQ(fnAggiornaAteleEnpals(parametri.c_str(), nullptr, POSENT, 1), 1);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::filing
