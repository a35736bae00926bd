// The monthly FSTA items of the employees with the fund code in their C data: the amount of a
// month from its base payslips by the selector of the C data, the months of June 2022 and the
// gates of the payslip, the fund and the code.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/tfr_funds/voci_fsta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;
namespace lf = labor::files;

// The position and worker codes just fill the worker record that esegui passes to fnPostaVociFSTA;
// the strings the tests compare do not contain them.
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace ca = pds::causa;
namespace dp = pds::dip;
namespace ab = pds::abuste;
namespace rvv = pds::tele_rv_voce;

using testing::dec;

// The employee, the solidarity fund and the year of the fixtures.
constexpr struct {
    int numero;
    int fondo;
    int anno;
} DIPENDENTE{12, 10, 2022};

// Each test builds its case with bustaMese for the stored payslips and datiC for the fund code and
// selector, then runs esegui and compares voci. The constructor supplies the fund, the pay causes,
// the company and the employee, so a test can close a single gate and see the item disappear.
class VociFSTA : public ::testing::Test {
  protected:
    // The members are built before this body runs, so radice can already hand out folders and the
    // two record buffers can be filled here.
    VociFSTA() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_rv", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        for (const char* a : {"buste", "abuste", "cbuste", "dipc"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"causa", "fonsol"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        std::string f(2048, ' ');
        pds::setTesto(f.data(), pds::fonsol::FS_TIPO, "F");
        pds::setIntero(f.data(), pds::fonsol::FS_CODICE, DIPENDENTE.fondo);
        // A fatal ASSERT cannot stand in a constructor, since it returns from a void function;
        // causa below is a plain void method and can use it.
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fonsol", f), 0);
        // Flag and class decide where an amount goes. 301 is flagged and is divided by the
        // payslip's days or hours, 303 is unflagged and joins the monthly pay, and 302 stays out
        // although it is flagged. If 302 counted, selector '1' would give 3252.69 instead of
        // 2100.00.
        causa(301, "PAGA  ", 'S');
        causa(302, "ASTFR ", 'S');
        causa(303, "FERET ", ' ');
        pds::setIntero(azienda.data(), pds::ditte::DT_CAMPO_FONDO, DIPENDENTE.fondo);
        pds::setIntero(dipendente.data(), dp::DIP_NUMERO, DIPENDENTE.numero);
        pds::setIntero(dipendente.data(), dp::DIP_ANNO, DIPENDENTE.anno);
        // These equal the 26 days and 130 hours of the stored payslip, so the quotients come out
        // even: 1560 / 26 = 60 and 1560 / 130 = 12.
        pds::setDec(dipendente.data(), dp::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(dipendente.data(), dp::DIP_ORE_TEMPO_PIENO, dec("130"));
    }
    static void causa(int codice, const char* classe, char flag) {
        std::string c(2048, ' ');
        pds::setIntero(c.data(), ca::CA_CODICE, codice);
        pds::setTesto(c.data(), ca::CA_CLASSE, classe);
        pds::setTesto(c.data(), ca::CA_575, std::string(1, flag));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
    }
    // The selector loop calls this several times for the same employee and year, and its
    // expectations hold only if the latest call is the one read back.
    void datiC(const char* codice, char selettore) {
        std::string d(lf::LUNGHEZZA_RECORD_DIPC, '\0');
        pds::setTesto(d.data(), pds::dipc::DC_CODICE_FONDO, codice);
        pds::setTesto(d.data(), pds::dipc::DC_SELETTORE_FSTA, std::string(1, selettore));
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
                      d.data(), 2022, DIPENDENTE.numero, lf::MODO_SCRIVI_ESTESO, 0),
                  0);
    }
    // Builds just the key fields in memory and stores nothing. The payslip given to esegui
    // therefore carries no amounts, and whatever is filed must come from the record that bustaMese
    // stored under the same key.
    static std::string busta(int mese, char genere, int numero) {
        std::string b(2048, '\0');
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, DIPENDENTE.anno);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, DIPENDENTE.numero);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        pds::setTesto(b.data(), bu::BU_GENERE, std::string(1, genere));
        pds::setIntero(b.data(), bu::BU_NUMERO, numero);
        return b;
    }
    // A stored base payslip of the month: monthly pay 1300.00, 26 days, 130 hours, the accrual
    // 1200.00 over 13 months, 130.00 of other data and the pay items 301 (260.00), 302 (999.00,
    // left out) and 303 (130.00), all of row type 'C'.
    void bustaMese(int mese, char partTime = ' ') {
        // The payslip comes first because its key leads the three writes that follow: the accrual,
        // the other data and the pay items.
        std::string b = busta(mese, 'B', 0);
        pds::setDec(b.data(), bu::BU_RETRIBUZIONE_MENSILE, dec("1300.00"));
        pds::setIntero(b.data(), bu::BU_GIORNI, 26);
        pds::setDec(b.data(), bu::BU_ORE_LAVORATE, dec("130"));
        pds::setTesto(b.data(), bu::BU_PART_TIME, std::string(1, partTime));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string e(2048, '\0');
        // 1200.00 x 13 / 12 gives 1300.00, while a part-time payslip uses 1300.00 x 13 / 12 =
        // 1408.33, so the result shows which of the two amounts was taken.
        pds::setDec(e.data(), ab::AB_NC_MENSILITA, dec("13"));
        pds::setDec(e.data(), ab::AB_NC_RATEO, dec("1200.00"));
        ASSERT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), e.data(), lf::MODO_SCRIVI, 0),
                  0);
        std::string d(2048, '\0');
        pds::setDec(d.data(), ab::AB_IMPORTI_FSTA, dec("130.00"));
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), d.data(), lf::MODO_SCRIVI, 0), 0);
        std::string c(2048, '\0');
        // The items record shares the payslip's key except for the first letter, 'C' in place of
        // 'B'.
        pds::setTesto(c.data(), cb::CB_TIPO, "C");
        // The payslip's key after its letter.
        c.replace(1, 9, b.substr(1, 9));
        const std::pair<int, const char*> voci[] = {
            {301, "260.00"}, {302, "999.00"}, {303, "130.00"}};
        // Each item fills one occurrence of the three repeated fields. The occurrences after the
        // third keep code 0.
        for (int i = 0; i < 3; ++i) {
            pds::setIntero(c.data(), cb::CB_CODICE, voci[i].first, i);
            pds::setTesto(c.data(), cb::CB_SEGNO, "C", i);
            pds::setDec(c.data(), cb::CB_IMPORTO, dec(voci[i].second), i);
        }
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
    }
    // The filed items as "code month/year amount identifier;".
    static std::string voci() {
        // Joins the records in the order the archive returns them and filters nothing, so an
        // unexpected extra item also breaks the comparison. Just the first character of the text
        // field is kept.
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
            esito += std::string(pds::testo(r.data(), rvv::RVV_CODICE)) + " " +
                     std::to_string(pds::intero(r.data(), rvv::RVV_MESE_RIFERIMENTO)) + "/" +
                     std::to_string(pds::intero(r.data(), rvv::RVV_ANNO_RIFERIMENTO)) + " " +
                     pds::dec(r.data(), rvv::RVV_IMPORTO).testo(2) + " " +
                     std::string(pds::testo(r.data(), rvv::RVV_TESTO).substr(0, 1)) + ";";
        return esito;
    }
    // The run's period and the worker record share the month passed in, while the payslip is
    // chosen apart. The result must be 0 even when a gate is closed and nothing is filed.
    void esegui(int mese, const std::string& b) {
        const std::string par = parametri(2022, mese);
        const std::string mtele = recordTele("mtele", "DC", 2022, mese, POSIZIONE, LAVORATORE);
        EXPECT_EQ(
            fnPostaVociFSTA(par.data(), azienda.data(), dipendente.data(), b.data(), mtele.data()),
            0);
    }

    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    // A blank company record leaves the flag for code 11 unset until a test writes 'S' to it.
    std::string azienda = std::string(2048, ' ');
    std::string dipendente = std::string(2048, '\0');
};

// '0': the accrual (or, part-time, the monthly pay) times the months over twelve; '1': pay, other
// data and holiday items over the days of the employee plus the flagged items over the payslip's
// days, times 30; '2': the same over hours, times the employee's hours.
TEST_F(VociFSTA, ImportoDelMesePerSelettore) {
    struct Caso {
        char selettore;
        const char* atteso;
    } casi[] = {
        {'0', "FSTA 7/2022 1300.00 N;"},  // 1200 x 13 / 12
        {'1', "FSTA 7/2022 2100.00 N;"},  // ((1300 + 130 + 130) / 26 + 260 / 26) x 30
        {'2', "FSTA 7/2022 1820.00 N;"},  // ((1300 + 130 + 130) / 130 + 260 / 130) x 130
        {'3', ""},
    };
    // Stored once, outside the loop: the selectors are all applied to the same payslip, and
    // nothing but the C data changes between cases.
    bustaMese(7);
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.selettore));
        // Recreating the archive drops the previous selector's item; otherwise the strings would
        // pile up from one case to the next.
        kal::testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
        datiC("18", c.selettore);
        esegui(7, busta(7, 'B', 0));
        EXPECT_EQ(voci(), c.atteso);
    }
}

// A part-time payslip takes the monthly pay over the months in place of the accrual.
TEST_F(VociFSTA, PartTimeConLaRetribuzioneDelMese) {
    // The adjusted pay also feeds selector '1': 1538.33333 / 26 + 10 = 69.16667, times 30 is
    // 2075.00. One amount of 130.00 enters that sum; with two of them, as for a full-time payslip,
    // it would be 2225.00.
    bustaMese(7, 'P');
    datiC("18", '0');
    esegui(7, busta(7, 'B', 0));
    EXPECT_EQ(voci(), "FSTA 7/2022 1408.33 N;");  // 1300 x 13 / 12
    kal::testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
    datiC("18", '1');
    esegui(7, busta(7, 'B', 0));
    EXPECT_EQ(voci(), "FSTA 7/2022 2075.00 N;");  // ((1408.33333 + 130) / 26 + 10) x 30
}

// A single run for June files one item per month, each under its own reference month. April and
// June have stored payslips, so both give 1200 x 13 / 12, and May adds no zero item.
TEST_F(VociFSTA, GiugnoDichiaraAncheAprileEMaggio) {
    datiC("18", '0');
    bustaMese(4);
    bustaMese(6);
    esegui(6, busta(6, 'B', 0));
    EXPECT_EQ(voci(), "FSTA 4/2022 1300.00 N;FSTA 6/2022 1300.00 N;")
        << "May has no payslip and no amount";
}

// The steps build on each other: code 11 and the company flag stay set to the end, so in the last
// step the fund number is the one condition that has changed.
TEST_F(VociFSTA, NienteSenzaBustaPrincipaleCodiceOFondo) {
    bustaMese(7);
    datiC("18", '0');
    esegui(5, busta(5, 'B', 0));
    // The July payslip is stored under number 0, so the number 1 in this key is what closes the
    // gate.
    esegui(7, busta(7, 'B', 1));
    EXPECT_EQ(voci(), "") << "before June 2022, or not the main payslip";
    datiC("11", '0');
    esegui(7, busta(7, 'B', 0));
    EXPECT_EQ(voci(), "") << "code 11 without the company's flag";
    pds::setTesto(azienda.data(), pds::ditte::DT_FONDO_FIS_FSTA, "S");
    esegui(7, busta(7, 'B', 0));
    EXPECT_EQ(voci(), "FSTA 7/2022 1300.00 N;");
    // The item filed by the previous step has to go first, or the empty result expected below
    // could not be told from it.
    kal::testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
    // The constructor stored a fund row for number 10 alone, so 99 finds none.
    pds::setIntero(azienda.data(), pds::ditte::DT_CAMPO_FONDO, 99);
    esegui(7, busta(7, 'B', 0));
    EXPECT_EQ(voci(), "") << "no solidarity fund";
}

}  // namespace
}  // namespace kal::filing
