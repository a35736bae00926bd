// The second 2022 recovery of the apprentices' wage-supplement rates: the pay item of each pair
// of rates, and the series of the person's apprentice payslips of January to June posted with a
// payslip of September 2022 that holds the caller's pay item.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/cig/recupero_aliquote_bis_2022.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

TEST(VoceDaCoppiaAliquoteBis, CoppieDellaTabella) {
    // An expected item of 0 means that the pair is in no row: the function must then return 0
    // instead of 1.
    struct Caso {
        const char *prima, *seconda;
        int voce;
    };
    // The order within a pair matters: 0 and 0.90 give 10505, while 0.90 and 0 give 10507. The
    // last two pairs are made of rates that do occur in other rows, so matching each rate on its
    // own would accept them by mistake.
    const Caso casi[] = {{"0.27", "0.90", 10504}, {"0.09", "0.30", 10504}, {"0", "0.90", 10505},
                         {"0", "0.30", 10505},    {"0.27", "0", 10506},    {"0.90", "0", 10507},
                         {"0.90", "0.90", 0},     {"0.09", "0.90", 0}};
    for (const Caso& c : casi) {
        int voce = 0;
        EXPECT_EQ(fnVoceDaCoppiaAliquoteBis(dec7(c.prima).data(), dec7(c.seconda).data(), &voce),
                  c.voce != 0 ? 1 : 0)
            << c.prima << " " << c.seconda;
        // The item is an output that counts only when the pair is found, so nothing is asserted
        // about it after a result of 0.
        if (c.voce != 0) {
            EXPECT_EQ(voce, c.voce) << c.prima << " " << c.seconda;
        }
    }
}

// Builds employee 12 of 2022 with the archives the recovery reads. A case adds payslips with
// `busta`, runs `recupero` for one item and code, and compares what was posted in tele_rv through
// `voci`.
class RecuperoAliquoteBis : public ::testing::Test {
  protected:
    // The set-up is in the constructor, where gtest's ASSERT macros can't be used because they
    // return a value-less `return`; hence the EXPECT checks here.
    RecuperoAliquoteBis() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        fnCambiaCartellaAzienda(AZIENDA, "pag");
        for (const char* a : {"tele_rv", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        for (const char* a : {"dip", "dipc", "buste", "abuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        // The two qualifications differ only in number and class, so the class alone decides
        // whether a payslip counts as an apprentice's.
        qualifica(1, "D ");  // apprentice class
        qualifica(2, "X ");
        // The buffer is both stored in dip and handed to the recovery by `recupero`. Number 12 and
        // year 2022 must agree in dip, dipc and the payslips.
        dipendente.assign(2048, ' ');
        namespace dp = pds::dip;
        *pds::posto(dipendente.data(), dp::DIP_TIPO) = 'A';
        pds::setIntero(dipendente.data(), dp::DIP_NUMERO, 12);
        pds::setIntero(dipendente.data(), dp::DIP_ANNO, 2022);
        pds::setTesto(dipendente.data(), dp::DIP_CODICE_LAVORATORE, LAVORATORE);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", dipendente), 0);
        std::string d(labor::files::LUNGHEZZA_RECORD_DIPC, ' ');
        namespace dc = pds::dipc;
        *pds::posto(d.data(), dc::DC_TIPO) = 'A';
        pds::setIntero(d.data(), dc::DC_NUMERO, 12);
        pds::setIntero(d.data(), dc::DC_ANNO, 2022);
        pds::setIntero(d.data(), dc::DC_CLASSE, 2);  // first rate 0.90
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipc", d), 0);
        namespace cb = pds::cbuste;
        // Item 10504 is present although the employee's rates don't name it. A call for 10504 that
        // posts nothing is thus refused because of the pair, not because the item is absent.
        pds::setIntero(causali.data(), cb::CB_CODICE, 10504, 0);
        pds::setDec(causali.data(), cb::CB_IMPORTO, *core::Dec::daTesto("-3.00"), 0);
        pds::setIntero(causali.data(), cb::CB_CODICE, 10507, 1);
        pds::setDec(causali.data(), cb::CB_IMPORTO, *core::Dec::daTesto("-12.00"), 1);
        // Comes last because `busta` also writes to the buste archive, which must already exist.
        // This September payslip stays in the archive beside those the cases add.
        corrente = busta(9, 1, "0");
    }
    static void qualifica(int codice, const char* classe) {
        std::string q(2048, ' ');
        namespace tq = pds::tabqu;
        *pds::posto(q.data(), tq::TQ_TIPO) = '2';
        pds::setIntero(q.data(), tq::TQ_CODICE, codice);
        pds::setTesto(q.data(), tq::TQ_CLASSE, classe);
        pds::setDec(q.data(), tq::TQ_ALIQUOTA_APPRENDISTI, *core::Dec::daTesto("0"));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", q), 0);
    }
    // Stores the payslip and returns the same bytes, so the result can also serve as the caller's
    // current payslip. Employee and year are fixed; month, qualification and contribution base
    // vary.
    static std::string busta(int mese, int qualifica, const char* base) {
        std::string b(2048, '\0');
        namespace bu = pds::buste;
        *pds::posto(b.data(), bu::BU_TIPO) = 'B';
        pds::setIntero(b.data(), bu::BU_ANNO, 2022);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, 12);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        *pds::posto(b.data(), bu::BU_GENERE) = 'B';
        pds::setIntero(b.data(), bu::BU_QUALIFICA, qualifica);
        pds::setDec(b.data(), bu::BU_IMPONIBILE_CONTRIBUTI, *core::Dec::daTesto(base));
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        return b;
    }
    // Flattens the archive into one string, "code month/year base amount;" for each record. One
    // comparison then checks number, order and values, and an empty string means nothing was
    // posted.
    static std::string voci() {
        namespace rv = pds::tele_rv_voce;
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
            esito += std::string(pds::testo(r.data(), rv::RVV_CODICE)) + " " +
                     std::to_string(pds::intero(r.data(), rv::RVV_MESE_RIFERIMENTO)) + "/" +
                     std::to_string(pds::intero(r.data(), rv::RVV_ANNO_RIFERIMENTO)) + " " +
                     pds::dec(r.data(), rv::RVV_BASE_ACCUMULATA).testo(2) + " " +
                     pds::dec(r.data(), rv::RVV_IMPORTO).testo(2) + ";";
        return esito;
    }
    // The parameters always say September 2022. A case changes the month of the recovery only
    // through `corrente`, so the August refusal rests on the payslip.
    void recupero(int voce, const char* codice) {
        const std::string par = parametri(2022, 9);
        sbRecuperoAliquoteBisSettOtt2022(par.data(), azienda.data(), dipendente.data(),
                                         corrente.data(), causali.data(), altri.data(),
                                         nuovo.data(), mtele.data(), voce, codice);
    }

    // Members are initialised in this order before the constructor body runs, so the temporary
    // root is there first and is destroyed last, after the buffers.
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string mtele = recordTele("mtele", "DC", 2022, 9, POSIZIONE, LAVORATORE);
    std::string azienda = std::string(2048, ' ');
    std::string dipendente;
    std::string causali = std::string(2048, '\0');
    std::string altri = std::string(2048, '\0');
    std::string nuovo = std::string(2048, '\0');
    std::string corrente;
};

TEST_F(RecuperoAliquoteBis, LeBusteDegliApprendistiConLaCoppiaDellaVoce) {
    busta(1, 1, "1000.00");  // apprentice: 0.90 and 0 name 10507
    busta(2, 2, "800.00");   // not an apprentice
    busta(7, 1, "900.00");   // after June
    // The pair 0.90 and 0 belongs to 10507, so January isn't posted under 10504 even though the
    // current payslip holds that item.
    recupero(10504, "L027");
    EXPECT_EQ(voci(), "") << "the pair names another item";
    // 1,000.00 x 0.90 % = 9.00, posted under the code the caller passes. The payslips of February
    // and July add nothing.
    recupero(10507, "M032");
    EXPECT_EQ(voci(), "M032 1/2022 1000.00 9.00;");
}

TEST_F(RecuperoAliquoteBis, SenzaLaVoceNellaBustaOFuoriPeriodo) {
    busta(1, 1, "1000.00");
    // January would qualify for 10507, but 10506 is not among the items set by the constructor.
    recupero(10506, "M027");
    // Now the item is present and January still qualifies, so only the month of the current
    // payslip can stop the posting.
    corrente = busta(8, 1, "0");
    recupero(10507, "M032");
    EXPECT_EQ(voci(), "") << "no item 10506; August is not a month of this recovery";
}

}  // namespace
}  // namespace kal::filing
