// The worker's coded items written from a payslip: one item with its amounts and, on request,
// its reconciliation line; the items of pay item 10625 and of the section-30 result rows.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/chiave_busta_prova.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/esoneri_voci_lavoratore.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/busres30.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using prova::dec7;
using prova::tutti;
namespace vo = pds::tele_rv_voce;
namespace rs = pds::busres30;

// The position and the worker identify the person in the tele_r record, from which the posting
// functions take the owner of the items.
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

// The fixture prepares empty target archives, the code table and an October 2023 payslip of
// employee 7. The tests call one writer each and compare the whole of tele_rv as a text, so an
// item too many is noticed as well.
class VociLavoratore : public ::testing::Test {
  protected:
    VociLavoratore() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base", "/usr/pag/0001"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_rv", "tele_ril", "tsub_ril"})
            prova::creaDaModello(a);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // "ES99" is the code that the first test writes; it is filed in codm10 under section 5.
        std::string codice(512, ' ');
        pds::setTesto(codice.data(), pds::codm10::CDM_CODICE, "ES99");
        pds::setIntero(codice.data(), pds::codm10::CDM_SEZIONE, 5);
        kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice);
        // The company folder is set before cbuste is created and before a posting looks for the
        // pay items of the payslip.
        EXPECT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        kal::testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        pds::setIntero(par.data(), pds::parametri::PAR_DIPENDENTE, 7);
        pds::setIntero(par.data(), pds::parametri::PAR_LAVORO_3, 1);
        // The payslip stays in memory and is not added to an archive. Its key fields are what the
        // tests copy into the pay items and the section-30 rows.
        busta = testing::CostruttoreRecord("buste")
                    .testo("BU_TIPO", "B")
                    .intero("BU_ANNO", 2023)
                    .intero("BU_DIPENDENTE", 7)
                    .intero("BU_MESE", 10)
                    .testo("BU_GENERE", "B")
                    .dati();
    }
    // The filed items as "code month/year base amount text;".
    static std::string voci() {
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
            esito += std::string(pds::testo(r.data(), vo::RVV_CODICE)) + " " +
                     std::to_string(pds::intero(r.data(), vo::RVV_MESE_RIFERIMENTO)) + "/" +
                     std::to_string(pds::intero(r.data(), vo::RVV_ANNO_RIFERIMENTO)) + " " +
                     testing::importo(r.data(), vo::RVV_IMPORTO_1) + " " +
                     testing::importo(r.data(), vo::RVV_IMPORTO) + " " +
                     std::string(pds::testo(r.data(), vo::RVV_TESTO).substr(0, 4)) + ";";
        return esito;
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string par = prova::parametri(2023, 10);
    std::string teleR = prova::recordTele("tele_r", "RC", 2023, 10, POSIZIONE, LAVORATORE);
    std::string busta;
};

// The last argument asks for the reconciliation line. It is 1 with a zero amount, then 0, then 1
// with an amount, and only the last call leaves a record in tele_ril.
TEST_F(VociLavoratore, VoceConImportiERiconciliazione) {
    const std::string zero = dec7("0"), cento = dec7("100"), base = dec7("1000");
    // A base of 1000 is not enough to write an item: the amount decides, and the result is 0 even
    // though reconciliation is requested.
    EXPECT_EQ(fnScriviVoceTeleRVLavoratore(par.data(), teleR.data(), "ES99", "N", 2023, 9,
                                           base.data(), zero.data(), nullptr, 1),
              0)
        << "a zero amount writes nothing";
    EXPECT_GT(fnScriviVoceTeleRVLavoratore(par.data(), teleR.data(), "ES99", "2023-01-15", 2023, 9,
                                           base.data(), cento.data(), nullptr, 0),
              0);
    EXPECT_EQ(voci(), "ES99 9/2023 1000.00 100.00 2023;");
    EXPECT_TRUE(tutti("/usr/lav/0001/tele_ril").empty()) << "not reconciled";

    // The base may be null. Month 8 and the text "N" set this item apart from the previous one,
    // and its line takes the amount of 100.
    EXPECT_GT(fnScriviVoceTeleRVLavoratore(par.data(), teleR.data(), "ES99", "N", 2023, 8, nullptr,
                                           cento.data(), nullptr, 1),
              0);
    const auto righe = tutti("/usr/lav/0001/tele_ril");
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(pds::testo(righe[0].data(), pds::tele_ril::RIL_CODICE), "ES99");
    EXPECT_EQ(pds::dec(righe[0].data(), pds::tele_ril::RIL_IMPORTO), testing::dec("100"));
}

// Each pay item 10625 with an amount gives an item "L107" of the payslip's month.
TEST_F(VociLavoratore, Causali10625) {
    std::string voci10625(2048, '\0');
    pds::setTesto(voci10625.data(), pds::cbuste::CB_TIPO, "C");
    // The pay items are found through the key of the payslip, so it is copied here before the
    // record is stored.
    prova::copiaChiaveBusta(voci10625, pds::cbuste::CB_ANNO, busta);
    // The four entries share one record. The 99 belongs to another code and the zero entry adds
    // nothing, so 40 + 2.50 = 42.50 remains.
    const struct {
        int codice;
        const char* importo;
    } righe[] = {{10625, "40"}, {100, "99"}, {10625, "0"}, {10625, "2.50"}};
    for (int i = 0; i < 4; ++i) {
        pds::setIntero(voci10625.data(), pds::cbuste::CB_CODICE, righe[i].codice, i);
        pds::setDec(voci10625.data(), pds::cbuste::CB_IMPORTO, testing::dec(righe[i].importo), i);
    }
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", voci10625), 0);
    VociTeleRVBusta dati{par.data(), teleR.data()};
    // Both amounts have the same code, month and text, so they merge into one item. No base is
    // given, which shows as 0.00, and no reconciliation line is written.
    EXPECT_EQ(sbVociTeleRV10625(busta.data(), &dati), 1);
    EXPECT_EQ(voci(), "L107 10/2023 0.00 42.50 N   ;") << "one item of the code, merged";
    EXPECT_TRUE(tutti("/usr/lav/0001/tele_ril").empty());
}

// The section-30 rows give "M047" and "L328" items of their own month, with the row's text
// from April on.
TEST_F(VociLavoratore, RigheDellaSezione30) {
    // The archive is copied from its model files with a wildcard, and the test ends here if
    // nothing was copied.
    ASSERT_GT(base::MCopy("/usr/pag/idx/busres30.*", "/usr/pag/0001"), 0);
    // An ASSERT inside the lambda leaves only the lambda, so a row that cannot be stored marks the
    // test as failed while the steps after the call still run.
    auto riga = [&](int numero, int mese, const char* m047, const char* l328) {
        std::string r(2048, ' ');
        pds::setTesto(r.data(), rs::BR_TIPO, "A");
        prova::copiaChiaveBusta(r, rs::BR_ANNO, busta);
        pds::setIntero(r.data(), rs::BR_PROGRESSIVO, numero);
        pds::setIntero(r.data(), rs::BR_ANNO_SORGENTE, 2023);
        pds::setIntero(r.data(), rs::BR_MESE_SORGENTE, mese);
        pds::setTesto(r.data(), rs::BR_CODICE, "TICKET0000000042");
        pds::setDec(r.data(), rs::BR_IMPORTO_M047, testing::dec(m047));
        pds::setDec(r.data(), rs::BR_IMPORTO_L328, testing::dec(l328));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/busres30", r), 0);
    };
    // The rows have the same text and differ in month and in the amount that is filled. February
    // gives "M047" with "N" as its text, and May gives "L328" with the row's text.
    riga(1, 2, "10", "0");
    riga(2, 5, "0", "20");
    // Each row gives one item, as its zero amount writes nothing. The items carry months 2 and 5
    // of the rows and not month 10 of the payslip.
    sbVociTeleRVDaBusRes30(par.data(), busta.data(), teleR.data());
    EXPECT_EQ(voci(), "M047 2/2023 0.00 10.00 N   ;L328 5/2023 0.00 20.00 TICK;");
}

}  // namespace
}  // namespace kal::filing
