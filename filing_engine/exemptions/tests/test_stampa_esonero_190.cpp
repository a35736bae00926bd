// The L.190/2014 exemption print: the merge of the work records, the codes of the measures, the
// records of a worker's month, the two layouts and the company run with the report's callbacks
// recorded.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/driver/stampe.hpp"
#include "filing_engine/employees/lunghezza_lavoro_tele_r.hpp"
#include "filing_engine/exemptions/archivio_esonero_190.hpp"
#include "filing_engine/exemptions/prospetti_esonero_190.hpp"
#include "filing_engine/exemptions/stampa_esonero_190.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/eso190st.hpp"
#include "platform/descriptors/home/stampa_esonero_190.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/lavdip.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace sp = pds::stampa_parametri;

using namespace prova;
using Eventi = std::vector<std::string>;
namespace es = pds::eso190st;
namespace pr = pds::stampa_esonero_190;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr const char* ALTRO = "VRDGPP75B02F205E";

// The recorded calls and the records printed are global because the callbacks are plain functions
// that receive no context. They keep growing until they are cleared, which the fixture does at the
// start of each test.
Eventi eventi;
std::vector<std::string> righe;
// The callback is not told which slot it was called through, so the slot number is a template
// argument and each slot gets a function of its own. A call through slot 1 with the value 2 is
// recorded as "slot1:2".
template <int Slot>
int32_t registra(char**, int32_t n) {
    eventi.push_back("slot" + std::to_string(Slot) + ":" + std::to_string(n));
    return 0;
}
// A null record is a request of another kind: it is recorded as "svuota" with the type and adds
// nothing to righe. The positions in righe therefore count the "record" events alone.
int32_t registraRecord(char**, const char* dati, int32_t tipo, int32_t lunghezza) {
    if (dati == nullptr) {
        eventi.push_back("svuota" + std::to_string(tipo));
        return 0;
    }
    eventi.push_back("record" + std::to_string(tipo));
    // The bytes are copied by the length given, because a record may contain zeros, and the copy
    // stays valid after the callback returns.
    righe.emplace_back(dati, static_cast<std::size_t>(lunghezza));
    return 0;
}
// The handles registered by the fixture refer to these variables, not directly to the functions,
// so the variables must outlive the handles. At namespace scope they do.
CallbackStampa c0 = &registra<0>, c1 = &registra<1>, c2 = &registra<2>, c3 = &registra<3>,
               c6 = &registra<6>;
CallbackRecordStampa c4 = &registraRecord;

std::string importo(const std::string& r, const pds::Campo& campo, int ripetizione = 0) {
    return kal::testing::importo(r.data(), campo, ripetizione);
}
void imposta(std::vector<char>& r, const pds::Campo& campo, const char* valore) {
    pds::setDec(r.data(), campo, kal::testing::dec(valore));
}
// An event amount of the tele_r work record, where the event-group accessors place it.
void impostaEvento(std::vector<char>& r, int offsetEvento, const char* valore) {
    // Overwrites seven bytes in place. The event groups have no descriptor field, so the caller
    // passes the offset computed for the group.
    dec7(valore).copy(r.data() + offsetEvento, 7);
}
using testing::testo;

// The work record's two codes of the measure.
void impostaCodici(std::vector<char>& r, const char* codici) {
    // Reads exactly eight characters, four for each code. A measure with one code has to be padded
    // with blanks, as in "GECO    ".
    pds::setTesto(r.data(), es::ES_CODICE, std::string_view(codici, 4));
    pds::setTesto(r.data(), es::ES_SECONDO_CODICE, std::string_view(codici + 4, 4));
}
// The order is a to f, and descritti prints the amounts in this same order; the expected strings
// of the tests depend on it.
constexpr const pds::Campo* IMPORTI_A_F[] = {&es::ES_IMPORTO_A, &es::ES_IMPORTO_B,
                                             &es::ES_IMPORTO_C, &es::ES_IMPORTO_D,
                                             &es::ES_IMPORTO_E, &es::ES_IMPORTO_F};

class StampaEsonero190 : public ::testing::Test {
  protected:
    // Builds the parameter block the print receives, zero-filled, and the archives it reads. What
    // is set here is common to the tests; the selections of companies and workers are left to each
    // test.
    StampaEsonero190() : stampa(LUNGHEZZA_STAMPA_PARAMETRI, '\0') {
        eventi.clear();
        righe.clear();
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_rv", "tele_r", "tele_r2", "tele_da", "mtele"})
            creaDaModello(a);
        for (const char* a : {"dip", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"tabqu", "ditte"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // The worker registry of the declaration is of the kind lavdip but its file is called dip,
        // in the lav folder. It is not the dip of the pag folder created just above.
        kal::testing::creaArchivio("lavdip", "/usr/lav/0001/dip");
        kal::testing::aggiungiRecord("/usr/pag/base/ditte",
                                     testing::CostruttoreRecord("ditte")
                                         .testo("DT_TIPO", "A")
                                         .intero("DT_DITTA", 1)
                                         .testo("DT_RAGIONE_SOCIALE", "ALFA SRL")
                                         .dati());
        EXPECT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);
        // Six handles for slots 0 to 4 and 6. The position in the vector equals the slot up to 4,
        // while the last one, at position 5, belongs to slot 6 and is set apart after the loop.
        // Slot 5 remains zero.
        handle = {core::registraHandle<CallbackStampa>(&c0),
                  core::registraHandle<CallbackStampa>(&c1),
                  core::registraHandle<CallbackStampa>(&c2),
                  core::registraHandle<CallbackStampa>(&c3),
                  core::registraHandle<CallbackRecordStampa>(&c4),
                  core::registraHandle<CallbackStampa>(&c6)};
        for (int s : {0, 1, 2, 3, 4})
            pds::setIntero(stampa.data(), sp::SP_CALLBACK,
                           static_cast<int32_t>(handle[static_cast<std::size_t>(s)]), s);
        pds::setIntero(stampa.data(), sp::SP_CALLBACK, static_cast<int32_t>(handle[5]), 6);
        std::memcpy(pds::posto(stampa.data(), sp::SP_CODICE_LAVORO), "E190", 4);
        // The options are a parameter record nested inside the print block, from January to
        // December 2024. Fields of that record, such as the last year set below, must be reached
        // from the place of SP_OPZIONI and not from the start of the block.
        const std::string p = parametri(2024, 1, 'D', 12);
        std::memcpy(pds::posto(stampa.data(), sp::SP_OPZIONI), p.data(), p.size());
        pds::setIntero(pds::posto(stampa.data(), sp::SP_OPZIONI), pds::parametri::PAR_ULTIMO_ANNO,
                       2024);
        const std::string lista = radice.home() + "/ditte.sel";
        // The copy adds no terminator; the path ends properly because the block was filled with
        // zeros. Only the name is set here, the list file itself is written by seleziona.
        lista.copy(pds::posto(stampa.data(), sp::SP_LISTA_DITTE), lista.size());
        // Creating the archive returns it open, so it is closed at once. The tests start from an
        // empty, closed work archive and open it themselves when they need to.
        EXPECT_EQ(isam::isamcl(fnCreaArchivioEsonero190()), 0);
    }
    ~StampaEsonero190() override {
        for (uint32_t h : handle)
            core::rilasciaHandle(h);
    }

    // Writes one company code per line and sets the count to match. The list and SP_NUMERO_DITTE
    // describe the same selection, so they are changed together here.
    void seleziona(const std::vector<int>& codici) {
        std::ofstream lista(radice.home() + "/ditte.sel");
        for (int c : codici)
            lista << c << "\n";
        pds::setIntero(stampa.data(), sp::SP_NUMERO_DITTE, static_cast<int32_t>(codici.size()));
    }
    static std::string mtele(int anno, int mese, const char* lavoratore = LAVORATORE) {
        std::string r = recordTele("mtele", "DC", anno, mese, POSIZIONE, lavoratore, 1);
        pds::setTesto(r.data(), pds::mtele::MT_COGNOME, "ROSSI");
        pds::setTesto(r.data(), pds::mtele::MT_NOME, "MARIO");
        return r;
    }
    // The worker's tele_r record of the month with its exemption type.
    static std::vector<char> teleR(const std::string& m, int tipo) {
        // The buffer has the length of the work form of tele_r and exists only in memory. A test
        // that needs it in the archive stores it with ACCESSO_SCRIVI after setting the amounts.
        std::vector<char> r(LUNGHEZZA_LAVORO_TELE_R, '\0');
        fnAccessoRecordTeleR(AZIENDA, m.data(), r.data(), 'C', ACCESSO_SOLO_CHIAVE);
        pds::setIntero(r.data(), pds::tele_r::TR_TIPO_ESONERO, tipo);
        return r;
    }
    static std::vector<std::string> lavoro() { return tutti(percorsoArchivio()); }
    static std::string percorsoArchivio() { return env::KalGetEnv32("HOME") + "/eso190st"; }
    // Each work record as "year/row code second a b c d e f".
    static std::vector<std::string> descritti() {
        // The two codes are joined without a separator and keep their blanks: "TRIE" with a blank
        // second code is followed by five spaces before the first amount, four from the code and
        // one as separator.
        std::vector<std::string> v;
        for (const std::string& r : lavoro()) {
            std::string d = std::to_string(pds::intero(r.data(), es::ES_ANNO)) + "/" +
                            std::to_string(pds::intero(r.data(), es::ES_RIGA)) + " " +
                            testo(r, es::ES_CODICE) + testo(r, es::ES_SECONDO_CODICE);
            for (const pds::Campo* importoA_F : IMPORTI_A_F)
                d += " " + importo(r, *importoA_F);
            v.push_back(d);
        }
        return v;
    }
    int scrivi(const std::string& m, const std::vector<char>& t, const char* aggiuntivo = "0",
               const char* codice = nullptr) {
        // Year and month of the run are taken from the tele_r record, so the two cannot disagree.
        // The result is 1 when something was written and 0 for a month without amounts; a null
        // code leaves the codes to the exemption type.
        const std::string p = parametri(pds::intero(t.data(), pds::tele_r::TR_ANNO),
                                        pds::intero(t.data(), pds::tele_r::TR_MESE));
        return fnScriviEsonero190Lavoratore(p.data(), AZIENDA, nullptr, m.data(), t.data(),
                                            dec7(aggiuntivo).data(), codice);
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string stampa;
    std::vector<uint32_t> handle;
};

// A record with no amount is not written; on merge a and b add up (or are replaced), c, d and f
// add up, e takes the latest value and g-j are replaced only by a record that has any of them.
TEST_F(StampaEsonero190, FusioneDeiRecord) {
    isam::ArchivioAperto a(percorsoArchivio(), 'u', 'm');
    std::vector<char> r(LUNGHEZZA_RECORD_ESO190ST, '\0');
    pds::setTesto(r.data(), es::ES_TIPO, "A");
    pds::setTesto(r.data(), es::ES_CODICE_FISCALE, LAVORATORE);
    pds::setIntero(r.data(), es::ES_ANNO, 2024);
    pds::setIntero(r.data(), es::ES_RIGA, 3);
    impostaCodici(r, "TRIEL700");
    // The result 1 here means that nothing was written, and 0 below means written or merged.
    EXPECT_EQ(fnAggiornaRecordEsonero190(a.handle(), r.data(), false), 1) << "all zero";
    EXPECT_TRUE(lavoro().empty());
    for (const pds::Campo* importoA_F : IMPORTI_A_F)
        imposta(r, *importoA_F, "10");
    imposta(r, es::ES_IMPORTO_G, "10");
    EXPECT_EQ(fnAggiornaRecordEsonero190(a.handle(), r.data(), false), 0);
    // The two cases build on each other, so their order matters. The record starts at 10
    // everywhere. The first adds 5: a and c become 15, e becomes 5, and g stays 10 because the new
    // g is zero. The second replaces a with 5, adds c up to 20 and takes the new g, 7.
    struct Caso {
        bool sostituisci;
        const char* g;
        const char* a;
        const char* c;
        const char* e;
        const char* gAtteso;
    } casi[] = {{false, "0", "15.00", "15.00", "5.00", "10.00"},
                {true, "7", "5.00", "20.00", "5.00", "7.00"}};
    for (const Caso& c : casi) {
        std::vector<char> n = r;
        for (const pds::Campo* importoA_F : IMPORTI_A_F)
            imposta(n, *importoA_F, "5");
        imposta(n, es::ES_IMPORTO_G, c.g);
        EXPECT_EQ(fnAggiornaRecordEsonero190(a.handle(), n.data(), c.sostituisci), 0);
        const auto tuttiRecord = lavoro();
        // Still one record: the key and the codes are the same, so the update merged instead of
        // adding a second one.
        ASSERT_EQ(tuttiRecord.size(), 1u);
        const std::string& l = tuttiRecord[0];
        EXPECT_EQ(importo(l, es::ES_IMPORTO_A), c.a) << c.sostituisci;
        EXPECT_EQ(importo(l, es::ES_IMPORTO_B), c.a) << c.sostituisci;
        EXPECT_EQ(importo(l, es::ES_IMPORTO_C), c.c) << c.sostituisci;
        EXPECT_EQ(importo(l, es::ES_IMPORTO_D), c.c) << c.sostituisci;
        EXPECT_EQ(importo(l, es::ES_IMPORTO_F), c.c) << c.sostituisci;
        EXPECT_EQ(importo(l, es::ES_IMPORTO_E), c.e) << c.sostituisci;
        EXPECT_EQ(importo(l, es::ES_IMPORTO_G), c.gAtteso) << c.sostituisci;
    }
}

// The codes of the measure by the exemption type: fixed pairs, the qualification test of type 2
// and the codes of the worker's items "O" for the types declared by coded items.
TEST_F(StampaEsonero190, CodiciDellaMisura) {
    const std::string m = mtele(2024, 3);
    // The coded item of the worker for the same month. It is the source of the code D367 expected
    // for type 3, which has no fixed pair in the table.
    std::string voce = recordTele("tele_rv", "OC", 2024, 3, POSIZIONE, LAVORATORE, 1);
    pds::setTesto(voce.data(), pds::tele_rv::RV_CODICE_V, "D367");
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_rv", voce), 0);
    // Qualification 40 is the one that changes the result of type 2: with it the codes are
    // BIAGL703, with qualification 0, which has no record here, they are BIENL702.
    std::string registrata =
        testing::CostruttoreRecord("tabqu").testo("TQ_TIPO", "2").intero("TQ_CODICE", 40).dati();
    pds::setTesto(registrata.data(), pds::tabqu::TQ_CLASSE, "3 ");
    pds::setIntero(registrata.data(), pds::tabqu::TQ_CLASSE_INPS, 5);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", registrata), 0);
    struct Caso {
        int tipo;
        int qualifica;
        const char* attesi;
    } casi[] = {{1, 0, "TRIEL700"},  {2, 0, "BIENL702"},  {2, 40, "BIAGL703"}, {5, 0, "BASLL709"},
                {8, 0, "GAPP    "},  {33, 0, "INDO    "}, {41, 0, "EG48    "}, {3, 0, "D367    "},
                {10, 0, "        "}, {99, 0, "        "}};
    for (const Caso& c : casi) {
        std::vector<char> record(LUNGHEZZA_RECORD_ESO190ST, '\0');
        pds::setIntero(record.data(), es::ES_QUALIFICA, c.qualifica);
        pds::posto(record.data(), es::ES_TIPO_LAVORATORE)[0] = ' ';
        // The codes start with visible marks, so that types 10 and 99 prove that both fields are
        // blanked and not just left as they were.
        impostaCodici(record, "XXXXYYYY");
        sbCodiciEsonero190(AZIENDA, teleR(m, c.tipo).data(), record.data());
        EXPECT_EQ(std::string(pds::testo(record.data(), es::ES_CODICE)) +
                      std::string(pds::testo(record.data(), es::ES_SECONDO_CODICE)),
                  c.attesi)
            << c.tipo;
    }
}

// Two kinds in one month give one record each and the month record; the month record of March
// merges with the record of kind 3. Type 23 replaces a and b of an existing record.
TEST_F(StampaEsonero190, RecordDelMeseDelLavoratore) {
    const std::string m = mtele(2024, 3);
    std::vector<char> t = teleR(m, 1);
    // Traced through the call: group 1 has only a, so row 1 gets 100.00. Group 3 has b 20 and the
    // month itself, March, also falls in row 3 with a 1, b 2 and the additional 4 in f. Merged,
    // row 3 shows a 1.00, b 20 + 2 = 22.00 and f 4.00.
    impostaEvento(t, fnOffsetImportoEvento1(1), "100");    // kind 1, amount a
    impostaEvento(t, fnOffsetImportoEvento2(3), "20");     // kind 3, amount b
    imposta(t, pds::tele_r::TR_QUOTA_ESONERO, "1");        // the month's a
    imposta(t, pds::tele_r::TR_DISPONIBILE_ESONERO, "2");  // the month's b
    EXPECT_EQ(scrivi(m, t, "4"), 1);
    EXPECT_EQ(descritti(),
              (std::vector<std::string>{"2024/1 TRIEL700 100.00 0.00 0.00 0.00 0.00 0.00",
                                        "2024/3 TRIEL700 1.00 22.00 0.00 0.00 0.00 4.00"}));

    std::vector<char> t23 = teleR(m, 23);
    impostaEvento(t23, fnOffsetImportoEvento1(1), "7");
    impostaEvento(t23, fnOffsetImportoEvento2(1), "8");
    EXPECT_EQ(scrivi(m, t23, "0", "TRIE"), 1);
    // The same month is written twice to show that a repeated run does not double the amounts.
    // There are three records afterwards, since the code given, "TRIE" with a blank second code,
    // does not match the "TRIEL700" of the two earlier ones.
    EXPECT_EQ(scrivi(m, t23, "0", "TRIE"), 1);
    const auto v = descritti();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0], "2024/1 TRIE     7.00 8.00 0.00 0.00 0.00 0.00") << "replaced, not 14 and 16";
    // A month without amounts writes nothing.
    EXPECT_EQ(scrivi(mtele(2024, 4), teleR(mtele(2024, 4), 1)), 0);
}

// Types 29-32 of September 2023 go to the year of their kind; type 29 of January 2022 to 2021.
TEST_F(StampaEsonero190, AnniDelleCopie) {
    // The row of the record is the event group and the year depends on type, month and group. For
    // example, October 2023 with type 29 and group 7 is filed under 2022, row 7, although the
    // declaration is of 2023.
    struct Caso {
        int anno, mese, tipo, gruppo;
        const char* atteso;
    } casi[] = {{2023, 9, 31, 1, "2023/1 GI36    "},
                {2023, 10, 29, 7, "2022/7 TURI    "},
                {2022, 1, 29, 1, "2021/1 TURI    "}};
    for (const Caso& c : casi) {
        // The archive is created again for each row, which empties it, so the single record found
        // belongs to the case being tested.
        ASSERT_EQ(isam::isamcl(fnCreaArchivioEsonero190()), 0);
        const std::string m = mtele(c.anno, c.mese);
        std::vector<char> t = teleR(m, c.tipo);
        impostaEvento(t, fnOffsetImportoEvento1(c.gruppo), "3");
        EXPECT_EQ(scrivi(m, t), 1);
        const auto v = descritti();
        ASSERT_EQ(v.size(), 1u) << c.atteso;
        // Year, slash, one digit of row, a space and the eight characters of the codes make
        // fifteen. A row of two digits would need a longer cut.
        EXPECT_EQ(v[0].substr(0, 15), c.atteso);
    }
}

// Layout 2 prints one group line even from an empty archive; layout 1 prints nothing then.
TEST_F(StampaEsonero190, ProspettiDaArchivioVuoto) {
    // The first function prints layout 2 and the second layout 1. The events are cleared between
    // them, so that the empty list really belongs to layout 1.
    sbStampaRiepilogoEsonero190(stampa.data(), nullptr);
    EXPECT_EQ(eventi, (Eventi{"record98", "slot1:2"}));
    eventi.clear();
    sbStampaLavoratoriEsonero190(stampa.data(), nullptr);
    EXPECT_TRUE(eventi.empty());
}

// The records of row 0 (the 2018 and 2019 records) add to the totals only, in both layouts.
TEST_F(StampaEsonero190, RigaZeroSoloNeiTotali) {
    {
        // The inner block closes the archive before the prints open it for themselves.
        isam::ArchivioAperto a(percorsoArchivio(), 'u', 'm');
        for (int riga : {0, 2}) {
            std::vector<char> r(LUNGHEZZA_RECORD_ESO190ST, '\0');
            pds::setTesto(r.data(), es::ES_TIPO, "A");
            pds::setTesto(r.data(), es::ES_CODICE_FISCALE, LAVORATORE);
            pds::setIntero(r.data(), es::ES_ANNO, 2019);
            pds::setIntero(r.data(), es::ES_RIGA, riga);
            impostaCodici(r, "GECO    ");
            // Row 0 gets 50 and row 2 gets 5, so the total of b must be 55.00 while the monthly
            // column of February shows 5.00.
            imposta(r, es::ES_IMPORTO_B, riga == 0 ? "50" : "5");
            ASSERT_EQ(fnAggiornaRecordEsonero190(a.handle(), r.data(), false), 0);
        }
    }
    for (int prospetto : {1, 2}) {
        righe.clear();
        if (prospetto == 1)
            sbStampaLavoratoriEsonero190(stampa.data(), nullptr);
        else
            sbStampaRiepilogoEsonero190(stampa.data(), nullptr);
        // The last record printed is the group line in both layouts; layout 1 prints other records
        // before it. The columns repeat by month from zero, so row 2 is found at repetition 1 and
        // January, at repetition 0, stays at 0.00.
        const std::string& l = righe.back();
        EXPECT_EQ(importo(l, pr::SE_COLONNA_B), "0.00") << prospetto;
        EXPECT_EQ(importo(l, pr::SE_COLONNA_B, 1), "5.00") << prospetto;
        EXPECT_EQ(importo(l, pr::SE_TOTALE_B), "55.00") << prospetto;
        EXPECT_EQ(pds::intero(l.data(), pr::SE_ANNO), 2019);
        EXPECT_EQ(testo(l, pr::SE_CODICE), "GECO");
        EXPECT_EQ(testo(l, pr::SE_MESI, 1), std::string("Febbraio ") + '\0');
    }
    // Only righe is cleared between the layouts, so this list holds both runs: seven events of
    // layout 1, then three of layout 2.
    EXPECT_EQ(eventi, (Eventi{"record98", "slot0:0", "record98", "slot1:1", "record98", "slot1:2",
                              "slot1:3", "slot0:0", "record98", "slot1:2"}));
}

// One company with two workers: the header, the gathering of the months of the range and layout
// 1 with a header and a group per worker; the work archive goes at the end.
TEST_F(StampaEsonero190, StampaDiUnaDitta) {
    // Each worker needs both records: the mtele record by which he is found in the month and the
    // tele_r record with his amounts, here 30 as the a of kind 1.
    for (const char* cf : {LAVORATORE, ALTRO}) {
        const std::string m = mtele(2024, 2, cf);
        ASSERT_EQ(aggiungi("/usr/lav/0001/mtele", m), 0);
        std::vector<char> t = teleR(m, 1);
        impostaEvento(t, fnOffsetImportoEvento1(1), "30");
        ASSERT_EQ(fnAccessoRecordTeleR(AZIENDA, m.data(), t.data(), 'C', ACCESSO_SCRIVI), 0);
    }
    // Outside the range of the options (up to December 2024).
    const std::string fuori = mtele(2025, 1);
    // The amount 99 of January 2025 would show up in the first worker's figures if the range were
    // not respected; his total is expected to stay at 30.00.
    ASSERT_EQ(aggiungi("/usr/lav/0001/mtele", fuori), 0);
    std::vector<char> t = teleR(fuori, 1);
    impostaEvento(t, fnOffsetImportoEvento1(1), "99");
    ASSERT_EQ(fnAccessoRecordTeleR(AZIENDA, fuori.data(), t.data(), 'C', ACCESSO_SCRIVI), 0);
    // Company 2 has no folder: with two companies selected every worker is gathered.
    seleziona({1, 2});
    sbStampaEsoneroLegge190_2014W32(stampa.data(), 1);
    // The sequence is slot 6, the emptying of record 98 and the company header, then for each
    // worker his header with "slot1:1" and his group with "slot1:2" and "slot1:3", and at the end
    // slots 2 and 3. The six "record98" events match the six entries of righe checked below, since
    // the emptying leaves none.
    EXPECT_EQ(eventi, (Eventi{"slot6:0", "svuota98", "record98", "record98", "slot0:0", "record98",
                              "slot1:1", "record98", "slot1:2", "slot1:3", "record98", "slot1:1",
                              "record98", "slot1:2", "slot1:3", "slot2:1", "slot3:0"}));
    ASSERT_EQ(righe.size(), 6u);
    EXPECT_EQ(testo(righe[0], pr::SE_CODICE_STAMPA), "E190");
    EXPECT_EQ(testo(righe[0], pr::SE_NOME_AZIENDA).substr(0, 9), "ALFA SRL ");
    EXPECT_EQ(testo(righe[2], pr::SE_CODICE_FISCALE), LAVORATORE);
    EXPECT_EQ(testo(righe[2], pr::SE_NOMINATIVO).substr(0, 12), "ROSSI MARIO ");
    EXPECT_EQ(importo(righe[3], pr::SE_COLONNA_A), "30.00");
    EXPECT_EQ(importo(righe[3], pr::SE_TOTALE_A), "30.00");
    EXPECT_EQ(testo(righe[3], pr::SE_CODICE), "TRIE");
    EXPECT_EQ(testo(righe[4], pr::SE_CODICE_FISCALE), ALTRO);
    EXPECT_FALSE(std::filesystem::exists(percorsoArchivio() + ".dat"));
    bool resta = false;
    // The search goes by the beginning of the name, so it also finds companion files of the work
    // archive, not just the data file checked above.
    for (const auto& f : std::filesystem::directory_iterator(radice.home()))
        if (f.path().filename().string().rfind("eso190st", 0) == 0) resta = true;
    EXPECT_FALSE(resta);
}

// With one company selected only the selected workers are gathered; a worker missing from the
// declaration's registry stops the gathering with a negative result, which still prints.
TEST_F(StampaEsonero190, LavoratoriSelezionati) {
    for (const char* cf : {LAVORATORE, ALTRO}) {
        const std::string m = mtele(2024, 2, cf);
        ASSERT_EQ(aggiungi("/usr/lav/0001/mtele", m), 0);
        std::vector<char> t = teleR(m, 1);
        impostaEvento(t, fnOffsetImportoEvento1(1), "30");
        ASSERT_EQ(fnAccessoRecordTeleR(AZIENDA, m.data(), t.data(), 'C', ACCESSO_SCRIVI), 0);
    }
    // Only the second worker is entered in the registry, with number 7. The first has amounts in
    // the same month but is not selected, and number 8 of the second case has no record here.
    std::string l(2048, ' ');
    pds::setTesto(l.data(), pds::lavdip::LV_TIPO, "A");
    pds::setIntero(l.data(), pds::lavdip::LV_NUMERO, 7);
    pds::setIntero(l.data(), pds::lavdip::LV_ANNO, 0);
    pds::setTesto(l.data(), pds::lavdip::LV_CODICE_LAVORATORE, ALTRO);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/dip", l), 0);
    const std::string dipendenti = radice.home() + "/dip.sel";
    dipendenti.copy(pds::posto(stampa.data(), sp::SP_LISTA_DIPENDENTI), dipendenti.size());
    // The number is the count of lines in the list. With 7 alone the result is 1. With 7 and 8,
    // worker 7 is gathered first and the missing 8 then gives -1, but the record already written
    // remains, so the same content is expected in both cases.
    struct Caso {
        const char* lista;
        int numero;
        int atteso;
    } casi[] = {{"7\n", 1, 1}, {"7\n8\n", 2, -1}};
    for (const Caso& c : casi) {
        // Starts each case from an empty work archive; otherwise the record of the first case
        // would still be there and the second would prove nothing.
        ASSERT_EQ(isam::isamcl(fnCreaArchivioEsonero190()), 0);
        std::ofstream(dipendenti) << c.lista;
        pds::setIntero(stampa.data(), sp::SP_NUMERO_DITTE, 1);
        pds::setIntero(stampa.data(), sp::SP_NUMERO_DIPENDENTI, c.numero);
        pds::setIntero(pds::posto(stampa.data(), sp::SP_OPZIONI), pds::parametri::PAR_AZIENDA, 1);
        EXPECT_EQ(fnStampaEsonero190Azienda(stampa.data(), std::string(2048, ' ').data(), 2),
                  c.atteso)
            << c.lista;
        std::vector<std::string> codici;
        for (const std::string& r : lavoro())
            codici.push_back(testo(r, es::ES_CODICE_FISCALE));
        EXPECT_EQ(codici, std::vector<std::string>{ALTRO})
            << "kind 1 only: the month has no amount";
    }
}

}  // namespace
}  // namespace kal::filing
