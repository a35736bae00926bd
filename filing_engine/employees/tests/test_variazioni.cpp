// Pay variations of earlier periods: "AC" or "MC" by how far back the holidays or leave lie, the
// worker list and the reconciliation that go with them, the merging of equal variations, the
// reference period of a worker with a category, and the sum of the current-year leave items.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/employees/variazioni_periodi.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/lav_tmp.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/lettura_archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;

// The key of the records built with recordTele below. The tests expect to find LAVORATORE again in
// the variation and in the worker list, so the two ends must use the same constants.
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr const char* POSIZIONE = "1234567890";
namespace rv = pds::tele_rv;
using kal::testing::importo;

using testing::decimaleSalvato;

// A 7-byte amount kept in a buffer of its own.
std::string testoDec(const std::string& valore) {
    // The result is text with two decimals, such as "18.01". The pointer carries no length, so the
    // string must hold at least seven bytes.
    return Dec::carica(valore.data(), 7).testo(2);
}

using testing::recordArchivio;

// Gives each test company 1 with empty declaration archives, one "11" code and an empty worker
// list. scrivi performs one write of a variation; variazioni and lista then read the archives back
// from disk, so the checks see what was stored and not what was passed.
class Variazioni : public ::testing::Test {
  protected:
    Variazioni() {
        // The folders come first, because the archives created below are placed inside them.
        for (const char* c : {"/usr/base", "/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_rv", "tele_ril", "mtele", "tele_r"})
            creaDaModello(a);
        aggiungiAzienda(AZIENDA, "ROSSI COSTRUZIONI", "S.R.L.");
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // A blank record of 512 bytes in which only the code and the type are filled in. It is the
        // code under which the tests look for the reconciled contributions.
        std::string codice(512, ' ');
        pds::setTesto(codice.data(), pds::codm10::CDM_CODICE, "11  ");
        pds::setTesto(codice.data(), pds::codm10::CDM_TIPO, "D");
        kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice);
        fnCreaArchivioLavTmp();
    }

    // The variation written for a run of `anno`/`mese`, the worker's key from the month's record.
    void scrivi(int anno, int mese, int annoRif, int meseRif, const char* nome,
                const char* dipendente = nullptr, const char* altriDati = nullptr,
                const char* importo = "100.00", const char* contributi = "30.00") {
        // Employee 7 is also the number of the employee record that the category test builds, so
        // parameters and employee agree.
        std::string par = parametri(anno, mese);
        pds::setIntero(par.data(), pds::parametri::PAR_DIPENDENTE, 7);
        // One record serves for both record arguments of the call below.
        const std::string corrente = recordTele("mtele", "DC", anno, mese, POSIZIONE, LAVORATORE);
        // The saved amounts are kept in named strings because the call receives bare pointers into
        // them, which must stay valid until it returns.
        const std::string i = decimaleSalvato(importo), c = decimaleSalvato(contributi);
        // The called function takes the reference month before the reference year, while scrivi
        // takes the year first. All are plain integers, so a swap would compile: scrivi(2021, 6,
        // 2021, 2, ...) has to pass 2 and then 2021.
        sbScriviVariazioneRetributiva(par.data(), corrente.data(), corrente.data(), dipendente,
                                      nullptr, altriDati, meseRif, annoRif, nome, i.data(),
                                      c.data());
    }

    static std::vector<std::string> variazioni() { return recordArchivio("/usr/lav/0001/tele_rv"); }
    // The worker list lies under HOME and not in the company's folder. The variable is read at
    // each call.
    std::vector<std::string> lista() {
        return recordArchivio(env::KalGetEnv32("HOME") + "/lav_tmp");
    }

    // Members are built before the constructor body runs, so the temporary root is there when the
    // body asks it for folders.
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
};

// Holidays and leave more than 18 months back in 2019, or 12 from 2020, are no longer a
// variation of the declaration: "MC", and the worker is listed under 75.
TEST_F(Variazioni, FeriePermessiTroppoIndietroDiventanoMC) {
    // The first five fields are the arguments of scrivi; tipo is the expected outcome.
    struct Caso {
        int anno, mese, annoRif, meseRif;
        const char* nome;
        const char* tipo;
    };
    // Distance is counted in whole months: from 2018/4 to 2019/12 it is 12 + 8 = 20. Each limit is
    // tested from both sides, and the limit itself (18 or 12) still gives "AC". The last two rows
    // are 35 and 29 months back, and remain "AC" because of the year of the run and of the name.
    const Caso casi[] = {
        {2019, 12, 2018, 4, "FERIE ", "MC"},  // 20 months back
        {2019, 12, 2018, 6, "FERIE ", "AC"},  // 18 months back
        {2021, 6, 2020, 5, "FERIE ", "MC"},   // 13 months back
        {2021, 6, 2020, 6, "FERIE ", "AC"},   // 12 months back
        {2021, 6, 2020, 5, "ROL   ", "MC"},
        {2018, 12, 2016, 1, "FERIE ", "AC"},  // before 2019 no period is too far back
        {2021, 6, 2019, 1, "FRIBEN", "AC"},   // not holidays or leave
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.anno) + "/" + std::to_string(c.mese) + " " + c.nome +
                     std::to_string(c.annoRif) + "/" + std::to_string(c.meseRif));
        // The checks below count records, so each case needs empty archives; a record left by the
        // case before would be counted too.
        kal::testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
        kal::testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
        // The list is emptied as well: the second case expects no worker in it, and the first one
        // has just added one.
        fnCreaArchivioLavTmp();
        scrivi(c.anno, c.mese, c.annoRif, c.meseRif, c.nome);
        const auto v = variazioni();
        // A fatal check, since the next lines read v[0]. It ends the whole test, so the remaining
        // cases are not run.
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(pds::testo(v[0].data(), rv::RV_TIPO), c.tipo);
        EXPECT_EQ(pds::testo(v[0].data(), rv::RV_LAVORATORE), LAVORATORE);
        EXPECT_EQ(pds::intero(v[0].data(), rv::RV_ANNO_RIFERIMENTO), c.annoRif);
        EXPECT_EQ(pds::intero(v[0].data(), rv::RV_MESE_RIFERIMENTO), c.meseRif);
        EXPECT_EQ(pds::testo(v[0].data(), rv::RV_DENOMINAZIONE), c.nome);
        EXPECT_EQ(importo(v[0].data(), rv::RV_278), "100.00");
        EXPECT_EQ(importo(v[0].data(), rv::RV_285), "30.00");
        // The type decides between two exclusive effects: "MC" puts the worker in the list and
        // reconciles nothing, "AC" reconciles the contributions and leaves the list empty.
        const bool mc = std::string(c.tipo) == "MC";
        const auto l = lista();
        ASSERT_EQ(l.size(), mc ? 1u : 0u);
        if (mc) {
            // The kind is a single byte holding the number 75, not the two digits as text, hence
            // the comparison through posto.
            EXPECT_EQ(*pds::posto(l[0].data(), pds::lav_tmp::LT_TIPO), 75);
            EXPECT_EQ(pds::testo(l[0].data(), pds::lav_tmp::LT_CODICE_LAVORATORE), LAVORATORE);
        }
        // The contributions of an "AC" variation are reconciled under "11  |<name>".
        const auto ril = recordArchivio("/usr/lav/0001/tele_ril");
        ASSERT_EQ(ril.size(), mc ? 0u : 1u);
        if (!mc) {
            // Only the beginning of the code is compared, because the variation's name follows it.
            // The reconciled amount is the contributions, 30.00, and not the pay of 100.00.
            EXPECT_TRUE(pds::inizia(ril[0].data(), pds::tele_ril::RIL_CODICE, "11"));
            EXPECT_EQ(importo(ril[0].data(), pds::tele_ril::RIL_IMPORTO), "30.00");
        }
    }
}

// Variations are equal when the reference period and the name both match. Four writes therefore
// leave three records: the first two become 100 + 50 = 150.00 of pay and 30 + 15 = 45.00 of
// contributions.
TEST_F(Variazioni, VariazioniUgualiSiSommano) {
    scrivi(2021, 6, 2021, 2, "FERIE ");
    scrivi(2021, 6, 2021, 2, "FERIE ", nullptr, nullptr, "50.00", "15.00");
    scrivi(2021, 6, 2021, 3, "FERIE ");  // another reference month
    scrivi(2021, 6, 2021, 2, "ROL   ");  // another name
    const auto v = variazioni();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(importo(v[0].data(), rv::RV_278), "150.00");
    EXPECT_EQ(importo(v[0].data(), rv::RV_285), "45.00");
    // A merged write must not use up a progressive number: the numbers stay 1, 2, 3 although four
    // variations were written.
    std::vector<int> progressivi;
    for (const auto& r : v)
        progressivi.push_back(pds::intero(r.data(), rv::RV_PROGRESSIVO_3));
    EXPECT_EQ(progressivi, (std::vector<int>{1, 2, 3}));
}

// A worker with a category other than the entertainment ones refers the variation to December
// of the year before the run.
TEST_F(Variazioni, LaCategoriaPortaADicembreDellAnnoPrima) {
    struct Caso {
        const char* categoria;
        int annoRif, meseRif;
    };
    // The run is June 2021, so "A1" moves the reference from 2021/3 to 2020/12. "SY" is one of the
    // entertainment categories and the blank stands for no category: both keep the period passed
    // in.
    const Caso casi[] = {{"A1", 2020, 12}, {"SY", 2021, 3}, {"  ", 2021, 3}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.categoria);
        // The reference period is read from v[0], so the record of the previous category must be
        // gone. The other archives are not examined here and are left as they are.
        kal::testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
        const std::string dip = kal::testing::CostruttoreRecord("dip")
                                    .intero("DIP_NUMERO", 7)
                                    .testo("DIP_CATEGORIA", c.categoria)
                                    .dati();
        // The category cases pass both an employee record and a block of other data; the tests
        // above leave the two null.
        const std::string altri(2048, ' ');
        scrivi(2021, 6, 2021, 3, "FRIBEN", dip.data(), altri.data());
        const auto v = variazioni();
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(pds::intero(v[0].data(), rv::RV_ANNO_RIFERIMENTO), c.annoRif);
        EXPECT_EQ(pds::intero(v[0].data(), rv::RV_MESE_RIFERIMENTO), c.meseRif);
    }
}

// Company 2 has a folder but no archives, so the openings fail and the function has to give up
// with messages alone.
TEST_F(Variazioni, SenzaArchivioNonScriveNulla) {
    radice.cartellaDati("/usr/lav/0002");
    std::string par = parametri(2021, 6);
    pds::setIntero(par.data(), pds::parametri::PAR_AZIENDA, 2);
    const std::string corrente = recordTele("mtele", "DC", 2021, 6, POSIZIONE, LAVORATORE);
    // The expected messages are scripted before the call that shows them, in the order in which
    // they appear: mtele first, then tele_rv.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/mtele");
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: tele_rv");
    sbScriviVariazioneRetributiva(par.data(), corrente.data(), corrente.data(), nullptr, nullptr,
                                  nullptr, 3, 2021, "FRIBEN", nullptr, nullptr);
    // variazioni reads the archive of company 1, which does exist: the failed run for company 2
    // must not have written there.
    EXPECT_TRUE(variazioni().empty());
}

// Does not use the fixture: a root with the item definitions is enough. The amounts of the items
// whose class is a current-year one are added to a total that already holds a value.
TEST(SommaFeriePermessi, SoloLeClassiDellAnnoCorrenteArrotondate) {
    testing::RadiceTemporanea radice{false};
    radice.cartellaDati("/usr/pag/base");
    kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
    // The classes that count here have "CO" as fourth and fifth letters; FGOACG has "AC" there, so
    // its 99.00 stays out of the total.
    const std::pair<int, const char*> definizioni[] = {
        {1, "FERCOG"}, {2, "FGOACG"}, {3, "PERCOH"}, {4, "ALTCOH"}};
    for (const auto& [codice, classe] : definizioni) {
        // Kind blank: the definitions read by table code 32.
        const std::string d = kal::testing::CostruttoreRecord("causa")
                                  .testo("CA_TIPO", " ")
                                  .intero("CA_CODICE", codice)
                                  .testo("CA_CLASSE", classe)
                                  .dati();
        kal::testing::aggiungiRecord("/usr/pag/base/causa", d);
    }
    namespace cb = pds::cbuste;
    // Filled with zeros and not blanks, so that the positions not set below hold code 0, which
    // ends the list.
    std::string voci(cb::tracciato.lunghezza, '\0');
    // Code 9 has no definition and its 7.00 is skipped, but the walk goes on: the 1.00 of code 4
    // behind it is still added.
    const std::pair<int, const char*> righe[] = {
        {1, "10.004"}, {2, "99.00"}, {3, "5.006"}, {9, "7.00"}, {4, "1.00"}};
    for (int i = 0; i < static_cast<int>(std::size(righe)); ++i) {
        pds::setIntero(voci.data(), cb::CB_CODICE, righe[i].first, i);
        pds::setDec(voci.data(), cb::CB_IMPORTO, *Dec::daTesto(righe[i].second), i);
    }
    // Item 9 has no definition; the list ends at the first empty code.
    pds::setIntero(voci.data(), cb::CB_CODICE, 0, 5);
    pds::setIntero(voci.data(), cb::CB_CODICE, 1, 6);
    // Starting from 2.00 instead of zero shows that the function adds to the total it is given and
    // does not replace it.
    std::string totale = decimaleSalvato("2.00");
    fnSommaCausaliFeriePermessi(voci.data(), totale.data());
    EXPECT_EQ(testoDec(totale), "18.01");  // 2 + 10.00 + 5.01 + 1.00
}

}  // namespace
}  // namespace kal::filing
