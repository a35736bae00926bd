// The one-off indemnities of 2022: the payslip's items of personalisation "INDENN" and "INDEN2"
// declared as "L031" and "L033" items of the worker, each with its reconciliation line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/voci_indennita_2022.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace vo = pds::tele_rv_voce;

using core::Dec;
using namespace prova;

// Every item voci() prints comes from a worker record built with this position and tax code, so
// rows filed by one test share one identity and can merge.
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

// Each test fills rows of causali with voce(), hands the in-memory records to a posting function
// and reads the result back from the tele_rv archive through voci(). The class of an item is not
// in the row: it is reached through the item's code in the causa archive.
class VociIndennita2022 : public ::testing::Test {
  protected:
    // The folders come first because the archives are created inside them, and causa has to exist
    // before its three definitions are appended.
    VociIndennita2022() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_rv", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        causa(301, "INDENN");
        causa(302, "INDEN2");
        causa(303, "PAGA  ");
        pds::setIntero(busta.data(), pds::buste::BU_ANNO, 2022);
        pds::setIntero(busta.data(), pds::buste::BU_MESE, 7);
        pds::setDec(sbuste.data(), pds::sbuste::SB_BASE_INDEN2, testing::dec("1500.00"));
    }
    // A void helper, since ASSERT_EQ returns from the function on failure and so cannot stand in a
    // constructor.
    static void causa(int codice, const char* classe) {
        std::string c(2048, ' ');
        pds::setIntero(c.data(), pds::causa::CA_CODICE, codice);
        pds::setTesto(c.data(), pds::causa::CA_CLASSE, classe);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
    }
    // riga is the zero-based row; writing the same row again replaces its code and amount, which
    // the tests use to take an item away.
    void voce(int riga, int codice, const char* importo) {
        pds::setIntero(causali.data(), pds::cbuste::CB_CODICE, codice, riga);
        pds::setDec(causali.data(), pds::cbuste::CB_IMPORTO, testing::dec(importo), riga);
    }
    // The filed items as "code month/year base amount;".
    static std::string voci() {
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
            esito += std::string(pds::testo(r.data(), vo::RVV_CODICE)) + " " +
                     std::to_string(pds::intero(r.data(), vo::RVV_MESE_RIFERIMENTO)) + "/" +
                     std::to_string(pds::intero(r.data(), vo::RVV_ANNO_RIFERIMENTO)) + " " +
                     testing::importo(r.data(), vo::RVV_IMPORTO_1) + " " +
                     testing::importo(r.data(), vo::RVV_IMPORTO) + " " +
                     std::string(pds::testo(r.data(), vo::RVV_TESTO).substr(0, 1)) + ";";
        return esito;
    }

    // Declared first, so the temporary root is in place before the other members are built and is
    // removed after them.
    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    std::string mtele = recordTele("mtele", "DC", 2022, 7, POSIZIONE, LAVORATORE);
    std::string busta = std::string(2048, ' ');
    std::string causali = std::string(2048, '\0');
    std::string sbuste = std::string(4096, '\0');
};

TEST_F(VociIndennita2022, OgniVoceINDENNDiventaUnaL031DelMeseDellaBusta) {
    voce(0, 303, "900.00");
    voce(1, 301, "200.00");
    voce(2, 302, "150.00");
    voce(3, 301, "0");  // without an amount
    voce(4, 301, "100.00");
    const std::string par = parametri(2022, 7);
    // Rows 1 and 4 have class INDENN, so 200.00 + 100.00 = 300.00; row 0 (PAGA) and row 2 (INDEN2)
    // are passed over. The base stays 0.00.
    EXPECT_EQ(fnPostaVociINDENN(par.data(), busta.data(), causali.data(), mtele.data()), 1);
    // The two items of the same identity merge into one.
    EXPECT_EQ(voci(), "L031 7/2022 0.00 300.00 N;");
}

TEST_F(VociIndennita2022, FuoriDal2022OSenzaVociNiente) {
    voce(0, 301, "200.00");
    const std::string par = parametri(2023, 1);
    // The payslip still says July 2022 here, so it is the period in the parameters, January 2023,
    // that stops the posting.
    EXPECT_EQ(fnPostaVociINDENN(par.data(), busta.data(), causali.data(), mtele.data()), 0);
    // Row 0 changes from code 301 to 303, which leaves no INDENN item in a period that would
    // otherwise be accepted.
    voce(0, 303, "200.00");
    const std::string par22 = parametri(2022, 7);
    EXPECT_EQ(fnPostaVociINDENN(par22.data(), busta.data(), causali.data(), mtele.data()), 0);
    EXPECT_EQ(voci(), "");
}

TEST_F(VociIndennita2022, LaVoceINDEN2VaANovembre2022ConLaBaseDeiDatiUlteriori) {
    voce(0, 301, "200.00");
    voce(1, 302, "150.00");
    const std::string par = parametri(2023, 2);
    // The parameters say February 2023, yet the item is referred to 11/2022. Its base is the
    // 1500.00 set in sbuste by the constructor, and the INDENN item of row 0 is left out of the
    // amount.
    EXPECT_EQ(fnPostaVociINDEN2(par.data(), causali.data(), mtele.data(), sbuste.data()), 1);
    EXPECT_EQ(voci(), "L033 11/2022 1500.00 150.00 N;");
}

}  // namespace
}  // namespace kal::filing
