// The R668 arrears print: the workers with an archived R668 posting at the end of 2017, their
// catch-up months computed again, the order of the report's callbacks and the lines they get.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/driver/stampe.hpp"
#include "filing_engine/employees/lunghezza_lavoro_tele_r.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/reliefs/recupero_r668.hpp"
#include "filing_engine/reliefs/stampa_arretrati_r668.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_r668.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using namespace prova;
using Eventi = std::vector<std::string>;
namespace rg = pds::riga_r668;
namespace sp = pds::stampa_parametri;

// Links the archives: the INPS record number 1 carries this code, the declaration records repeat
// it, and the payslips refer to it through position number 1.
constexpr const char* POSIZIONE = "1234567890";
// Stands both in the employee's master and in the declaration records, and so joins a declaration
// to employee number 7.
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int DIPENDENTE = 7;

// Filled by the callbacks, which have no context argument, and emptied by the fixture's
// constructor so that no test sees the events of another.
Eventi eventi;
std::vector<std::string> righe;
template <int Slot>
int32_t registra(char**, int32_t n) {
    eventi.push_back("slot" + std::to_string(Slot) + ":" + std::to_string(n));
    return 0;
}
// Logs the length along with the type, so the tests also pin the size passed for both clearing and
// sending. A clearing adds nothing to righe, whose indexes count the sent records only.
int32_t registraRecord(char**, const char* dati, int32_t tipo, int32_t lunghezza) {
    if (dati == nullptr) {
        eventi.push_back("svuota" + std::to_string(tipo) + ":" + std::to_string(lunghezza));
        return 0;
    }
    eventi.push_back("record" + std::to_string(tipo) + ":" + std::to_string(lunghezza));
    righe.emplace_back(dati, static_cast<std::size_t>(lunghezza));
    return 0;
}
// Slot 5 has no callback here; slot 6 is the one the tests expect first, before the report's
// record is cleared.
CallbackStampa c0 = &registra<0>, c1 = &registra<1>, c2 = &registra<2>, c3 = &registra<3>,
               c6 = &registra<6>;
CallbackRecordStampa c4 = &registraRecord;

// Repetitions count from 0, so the six amounts of a month's line are 0 to 5.
std::string importo(const std::string& r, const pds::Campo& campo, int ripetizione = 0) {
    return testing::importo(r.data(), campo, ripetizione);
}

// Prepares the archives of one company, the report's parameters and a relief plan held in memory.
// A test then writes the employee with dipendente(), his months with mese(), the posting that
// selects him with postaR668() and the company list with seleziona(), before it starts the print.
class StampaArretratiR668 : public ::testing::Test {
  protected:
    StampaArretratiR668() : stampa(LUNGHEZZA_STAMPA_PARAMETRI, '\0') {
        eventi.clear();
        righe.clear();
        // The folders must exist before the archives below are created in them: lav holds the
        // declarations, pag the payslips and masters, and base the tables common to the companies.
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_rv", "tele_r", "tele_s", "tele_ril", "tsub_ril", "mtele"})
            creaDaModello(a);
        for (const char* a : {"buste", "abuste", "cbuste", "dip", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "tabqu", "inps", "ditte"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // The entry of the code table for R668, the same code that postaR668() puts in its
        // posting.
        std::string codice(512, ' ');
        namespace cdm = pds::codm10;
        pds::setTesto(codice.data(), cdm::CDM_CODICE, "R668");
        pds::setTesto(codice.data(), cdm::CDM_TIPO, "D");
        for (const pds::Campo& flag :
             {cdm::CDM_FLAG_LAVORATORI, cdm::CDM_FLAG_IMPONIBILE, cdm::CDM_FLAG_IMPORTO})
            pds::setTesto(codice.data(), flag, "X");
        pds::setIntero(codice.data(), cdm::CDM_SEZIONE, 123);
        kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice);
        kal::testing::aggiungiRecord("/usr/pag/base/inps", testing::CostruttoreRecord("inps")
                                                               .testo("IN_TIPO", "A")
                                                               .intero("IN_DITTA", 1)
                                                               .intero("IN_NUMERO", 1)
                                                               .testo("IN_CODICE", POSIZIONE)
                                                               .dati());
        std::string ditta = testing::CostruttoreRecord("ditte")
                                .testo("DT_TIPO", "A")
                                .intero("DT_DITTA", 1)
                                .testo("DT_RAGIONE_SOCIALE", "ALFA")
                                .testo("DT_RAGIONE_SOCIALE_2", "COSTRUZIONI SRL")
                                .dati();
        kal::testing::aggiungiRecord("/usr/pag/base/ditte", ditta);
        EXPECT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);

        handle = {core::registraHandle<CallbackStampa>(&c0),
                  core::registraHandle<CallbackStampa>(&c1),
                  core::registraHandle<CallbackStampa>(&c2),
                  core::registraHandle<CallbackStampa>(&c3),
                  core::registraHandle<CallbackRecordStampa>(&c4),
                  core::registraHandle<CallbackStampa>(&c6)};
        // Here slots 0 to 4 match the vector's indexes. Slot 6 breaks the match, as its handle is
        // the sixth registered and sits at index 5, so it is set apart below.
        for (int s : {0, 1, 2, 3, 4})
            pds::setIntero(stampa.data(), sp::SP_CALLBACK,
                           static_cast<int32_t>(handle[static_cast<std::size_t>(s)]), s);
        pds::setIntero(stampa.data(), sp::SP_CALLBACK, static_cast<int32_t>(handle[5]), 6);
        pds::setTesto(stampa.data(), sp::SP_CODICE_LAVORO, "R668");
        pds::setTesto(stampa.data(), sp::SP_OPZIONI, "");
        // The options are a record nested in the parameters: posto gives its start, and the PAR_
        // fields are placed from there and not from the start of the parameters.
        pds::setIntero(pds::posto(stampa.data(), sp::SP_OPZIONI), pds::parametri::PAR_ANNO, 2024);
        const std::string lista = radice.home() + "/ditte.sel";
        // string::copy adds no terminator. The path ends properly because the parameters were
        // filled with zeros at construction.
        lista.copy(pds::posto(stampa.data(), sp::SP_LISTA_DITTE), lista.size());

        // A plan with 10 % of the taxable pay and a catch-up of September and October 2017.
        namespace da = pds::dipa;
        char* s = supplementari.data();
        pds::setTesto(s, da::DA_PIANO_R668, "S");
        // The limit of 1000.00 stays well above the amounts in these tests, so the 10 % decides
        // them.
        pds::setDec(s, da::DA_R668_MASSIMO, kal::testing::dec("1000.00"));
        pds::setDec(s, da::DA_R668_PERCENTUALE, kal::testing::dec("10"));
        // The plan runs from September 2017 to December 2018, while the catch-up covers only its
        // first two months. The first pair spells out its type, with a reference to the field, and
        // the bare pairs take it over.
        for (auto [campo, v] : {std::pair<const pds::Campo&, int>{da::DA_R668_DA_MESE, 9},
                                {da::DA_R668_DA_ANNO, 2017},
                                {da::DA_R668_A_MESE, 12},
                                {da::DA_R668_A_ANNO, 2018},
                                {da::DA_R668_ARRETRATO_DA_MESE, 9},
                                {da::DA_R668_ARRETRATO_DA_ANNO, 2017},
                                {da::DA_R668_ARRETRATO_A_MESE, 10},
                                {da::DA_R668_ARRETRATO_A_ANNO, 2017}})
            pds::setIntero(s, campo, v);
    }
    // The handles are registered outside the fixture, so they would stay behind after each test if
    // not released here.
    ~StampaArretratiR668() override {
        for (uint32_t h : handle)
            core::rilasciaHandle(h);
    }

    // Writes the file whose path the constructor put in the parameters, one company per line, and
    // sets the matching count. The stream closes on return, so the list is complete on disk before
    // the print starts.
    void seleziona(const std::vector<int>& codici) {
        std::ofstream lista(radice.home() + "/ditte.sel");
        for (int c : codici)
            lista << c << "\n";
        pds::setIntero(stampa.data(), sp::SP_NUMERO_DITTE, static_cast<int32_t>(codici.size()));
    }
    // The employee's master and, unless left out, supplementary master of 2017.
    void dipendente(bool conSupplementari = true) {
        std::string d(2048, '\0');
        pds::setTesto(d.data(), pds::dip::DIP_TIPO, "A");
        pds::setIntero(d.data(), pds::dip::DIP_NUMERO, DIPENDENTE);
        pds::setTesto(d.data(), pds::dip::DIP_CODICE_LAVORATORE, LAVORATORE);
        pds::setIntero(d.data(), pds::dip::DIP_ANNO, 2017);
        EXPECT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(d.data(), 2017, DIPENDENTE,
                                                                    labor::files::MODO_SCRIVI, 1),
                  0);
        // Without this record the plan prepared in the constructor stays in memory only, and the
        // worker has no R668 data on file.
        if (conSupplementari) {
            EXPECT_EQ(labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                          supplementari.data(), 2017, DIPENDENTE, labor::files::MODO_SCRIVI, 1),
                      0);
        }
    }
    // The worker's declaration record of a month with its tele_r record (unless left out) and the
    // base payslip of the month with its adjustment data.
    std::string mese(int anno, int m, const char* imponibile, bool conTeleR = true) {
        // The record is kept and returned because a posting is made from it: the callers pass it
        // on to postaR668().
        std::string r = recordTele("mtele", "DC", anno, m, POSIZIONE, LAVORATORE, 1);
        pds::setTesto(r.data(), pds::mtele::MT_COGNOME, "ROSSI");
        pds::setTesto(r.data(), pds::mtele::MT_NOME, "MARIO");
        EXPECT_EQ(aggiungi("/usr/lav/0001/mtele", r), 0);
        // The taxable pay of the month is stored only here. With conTeleR false the declaration
        // and the payslip exist, but the imponibile argument is not used.
        if (conTeleR) {
            std::vector<char> t(LUNGHEZZA_LAVORO_TELE_R, '\0');
            pds::setDec(t.data(), pds::tele_r::TR_IMPONIBILE, kal::testing::dec(imponibile));
            EXPECT_EQ(fnAccessoRecordTeleR(AZIENDA, r.data(), t.data(), 'C', ACCESSO_SCRIVI), 0);
        }
        // The payslip points at position number 1, the INPS record that carries POSIZIONE, so it
        // agrees with the declaration written above.
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", anno)
                            .intero("BU_DIPENDENTE", DIPENDENTE)
                            .intero("BU_MESE", m)
                            .testo("BU_GENERE", "B")
                            .intero("BU_NUMERO", 0)
                            .intero("BU_POSIZIONE_INPS", 1)
                            .dati();
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string c(2048, '\0');
        // Stores zero-filled adjustment data for the payslip just built.
        EXPECT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), c.data(),
                                                                   labor::files::MODO_SCRIVI, 1),
                  0);
        return r;
    }
    // An archived R668 posting of the record's month.
    static void postaR668(const std::string& mtele, int anno, int m) {
        const std::string par = parametri(anno, m);
        auto v = std::make_unique<VoceDM10>();
        // Initialised first from the month's parameters and the declaration record; the code and
        // the amount are then written over the result.
        sbInizializzaVoceDM10(v.get(), par.data(), mtele.data());
        // Four bytes without a terminator, and below seven bytes of packed decimal: the fields are
        // filled as raw bytes.
        std::memcpy(v->Codice, "R668", 4);
        dec7("1.00").copy(v->Importo, 7);
        ASSERT_GE(fnPostaVoceDM10(v.get()), 0);
    }
    bool archivioPresente() const {
        // Matches on the start of the name, so any file of the work archive counts, whatever its
        // extension. Only HOME itself is searched, not its subfolders.
        for (const auto& f : std::filesystem::directory_iterator(radice.home()))
            if (f.path().filename().string().rfind("arr668st", 0) == 0) return true;
        return false;
    }

    // First member, so it is built before the constructor's body creates folders in it and
    // destroyed after the rest.
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string stampa;
    std::string supplementari = std::string(2048, '\0');
    std::vector<uint32_t> handle;
};

// One worker with an R668 posting in November 2017 and a catch-up of two months: his header
// sections, a line per month with the six amounts and the total of the results.
TEST_F(StampaArretratiR668, LavoratoreConDueMesiDiArretrato) {
    dipendente();
    mese(2017, 9, "333.33");
    mese(2017, 10, "300.00");
    // November lies outside the catch-up of September and October. Its posting only selects the
    // worker, and its taxable pay of 0 adds no line.
    postaR668(mese(2017, 11, "0"), 2017, 11);
    seleziona({1});
    // The job's year keeps lire: the amounts still follow the euro of 2017.
    pds::setIntero(pds::posto(stampa.data(), sp::SP_OPZIONI), pds::parametri::PAR_ANNO, 1999);
    sbStampaArretratiR668W32(stampa.data());
    // After slot 6 and the clearing come the print's header record, then the company's with slot
    // 0. The worker has his own record and sections 1 and 2, one record and section 3 for each
    // month, and a record and section 4 for the total. Slot 2 closes the company and slot 3 the
    // print.
    EXPECT_EQ(eventi, (Eventi{"slot6:0", "svuota97:2048", "record97:2048", "record97:2048",
                              "slot0:0", "record97:2048", "slot1:1", "slot1:2", "record97:2048",
                              "slot1:3", "record97:2048", "slot1:3", "record97:2048", "slot1:4",
                              "slot2:1", "slot3:0"}));
    // Fatal, as the indexes are used below: 0 is the print's header, 1 the company's record, 2 the
    // worker's, 3 and 4 the two months, 5 the total.
    ASSERT_EQ(righe.size(), 6u);
    const std::string& testata = righe[0];
    EXPECT_EQ(std::string(pds::testo(testata.data(), rg::RR_CODICE_STAMPA)), "R668");
    EXPECT_EQ(pds::intero(testata.data(), rg::RR_AZIENDA), 1);
    // The company's two name fields are joined by one blank.
    EXPECT_EQ(std::string(pds::testo(testata.data(), rg::RR_NOME_AZIENDA).substr(0, 21)),
              "ALFA COSTRUZIONI SRL ");
    // No position filter was set, so its label stays blank.
    EXPECT_EQ(std::string(pds::testo(testata.data(), rg::RR_ETICHETTA_FILTRO)),
              std::string(20, ' '));

    const std::string& lavoratore = righe[2];
    EXPECT_EQ(pds::intero(lavoratore.data(), rg::RR_DIPENDENTE), DIPENDENTE);
    EXPECT_EQ(std::string(pds::testo(lavoratore.data(), rg::RR_CODICE_FISCALE)), LAVORATORE);
    EXPECT_EQ(std::string(pds::testo(lavoratore.data(), rg::RR_NOMINATIVO).substr(0, 12)),
              "ROSSI MARIO ");
    EXPECT_EQ(importo(lavoratore, rg::RR_MASSIMO), "1000.00");
    EXPECT_EQ(importo(lavoratore, rg::RR_PERCENTUALE), "10.00");

    // 10 % of the taxable pay is what is due; 80 % of it is taken back.
    struct Riga {
        // Index in righe of the month's line.
        std::size_t indice;
        const char* mese;
        const char* dovuto;
        const char* risultato;
        const char* imponibile;
    } attese[] = {{3, "Settembre", "33.33", "26.67", "333.33"},
                  {4, "Ottobre  ", "30.00", "24.00", "300.00"}};
    for (const Riga& r : attese) {
        const std::string& l = righe[r.indice];
        // The field takes ten bytes: the name padded with blanks to nine, then a zero byte, which
        // the comparison must include.
        EXPECT_EQ(std::string(pds::testo(l.data(), rg::RR_MESE)), std::string(r.mese) + '\0')
            << r.mese;
        EXPECT_EQ(pds::intero(l.data(), rg::RR_ANNO), 2017);
        EXPECT_EQ(importo(l, rg::RR_IMPORTI), r.dovuto);
        // The four amounts between the one due and the result are zero, since these months hold
        // nothing but the taxable pay.
        for (int k = 1; k < 5; ++k)
            EXPECT_EQ(importo(l, rg::RR_IMPORTI, k), "0.00") << r.mese << k;
        // September's 26.67 agrees with 80 % of the unrounded 33.333, which is 26.6664. Starting
        // from the rounded 33.33 would give 26.664 and so 26.66.
        EXPECT_EQ(importo(l, rg::RR_IMPORTI, 5), r.risultato);
        EXPECT_EQ(importo(l, rg::RR_IMPONIBILE), r.imponibile);
    }
    EXPECT_EQ(std::string(pds::testo(righe[5].data(), rg::RR_MESE).substr(0, 6)), "TOTALE");
    // 26.67 and 24.00 make 50.67, the sum of the amounts as printed.
    EXPECT_EQ(importo(righe[5], rg::RR_TOTALE), "50.67");
    EXPECT_FALSE(archivioPresente()) << "the work archive goes at the end";
}

// A worker without an archived R668 posting in the three months gets no line; with an INPS
// position filter the header shows it.
TEST_F(StampaArretratiR668, SenzaR668NessunaRiga) {
    dipendente();
    mese(2017, 9, "500.00");
    const std::string dicembre = mese(2017, 12, "0");
    // The only posting is of February 2018, past the months looked at, while the December
    // declaration has none. The catch-up month of September alone must not bring the worker in.
    postaR668(mese(2018, 2, "0"), 2018, 2);
    pds::setTesto(pds::posto(stampa.data(), sp::SP_OPZIONI), pds::parametri::PAR_FILTRO_POSIZIONE,
                  POSIZIONE);
    seleziona({1});
    sbStampaArretratiR668W32(stampa.data());
    // The header is sent, but no company page is opened, so the closing calls to slots 2 and 3 are
    // missing too.
    EXPECT_EQ(eventi, (Eventi{"slot6:0", "svuota97:2048", "record97:2048"}));
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(std::string(pds::testo(righe[0].data(), rg::RR_ETICHETTA_FILTRO).substr(0, 14)),
              "Matricola INPS");
    EXPECT_EQ(std::string(pds::testo(righe[0].data(), rg::RR_FILTRO)), POSIZIONE);
    EXPECT_FALSE(archivioPresente());
}

// Without the months of the catch-up the worker prints his two header sections and no total;
// without his supplementary master he gets no record at all.
TEST_F(StampaArretratiR668, RecordDelLavoratoreSenzaMesi) {
    dipendente();
    // September has its declaration and payslip but no tele_r record, and October has nothing at
    // all, so no month can be computed.
    mese(2017, 9, "500.00", false);
    const std::string novembre = mese(2017, 11, "0");
    postaR668(novembre, 2017, 11);
    // This test calls the writer and the print of the archive directly, without the loop over the
    // company list, so it sets the company in the options itself.
    pds::setIntero(pds::posto(stampa.data(), sp::SP_OPZIONI), pds::parametri::PAR_AZIENDA, 1);
    // The creation returns an open descriptor. It is closed at once because the calls below are
    // not given it.
    ASSERT_EQ(isam::isamcl(fnCreaArchivioArretratiR668()), 0);
    std::vector<char> busta(2048, '\0');
    // Returns 1 although no month was found: the worker's own record is enough to be written.
    EXPECT_EQ(
        fnScriviArretratiR668Lavoratore(stampa.data(), nullptr, novembre.data(), busta.data()), 1);
    EXPECT_EQ(fnStampaArchivioArretratiR668(stampa.data(), nullptr), 1);
    // Slot 6, the clearing and slots 2 and 3 are absent because they come from the full print, not
    // from this function. Sections 3 and 4 are absent because there are no months.
    EXPECT_EQ(eventi, (Eventi{"record97:2048", "slot0:0", "record97:2048", "slot1:1", "slot1:2"}));

    // A new creation empties the archive of the worker's record written above, so the final check
    // sees only the second attempt.
    ASSERT_EQ(isam::isamcl(fnCreaArchivioArretratiR668()), 0);
    // Replaces the supplementary archive with an empty one. The employee's master stays, so the
    // missing supplementary data is the only difference from the first attempt.
    kal::testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
    EXPECT_EQ(
        fnScriviArretratiR668Lavoratore(stampa.data(), nullptr, novembre.data(), busta.data()), 0);
    EXPECT_TRUE(tutti(radice.home() + "/arr668st").empty());
}

// A company whose declarations do not open still closes its page and ends the print.
TEST_F(StampaArretratiR668, DenunceMancantiFermanoLaStampa) {
    // Removes the whole folder of the company's declarations after the constructor filled it, so
    // that opening them fails while payslips and tables are still there.
    std::filesystem::remove_all(radice.cartellaDati("/usr/lav/0001"));
    // The error message must be announced to the scripted prompt before the print raises it.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio");
    // The same company is listed twice so that a loop going on after the failure would show as a
    // second page.
    seleziona({1, 1});
    sbStampaArretratiR668W32(stampa.data());
    // The company's record and slot 0 come before the failure, so the page is already open and
    // slot 2 has to close it. No slot 1 call appears, since no worker was reached.
    EXPECT_EQ(eventi, (Eventi{"slot6:0", "svuota97:2048", "record97:2048", "record97:2048",
                              "slot0:0", "slot2:1", "slot3:0"}))
        << "one company only: -1 ends the loop";
    // The work archive must be gone after a failed run as well as after a complete one.
    EXPECT_FALSE(archivioPresente());
}

}  // namespace
}  // namespace kal::filing
