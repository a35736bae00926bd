// The employer's L430 recovery of 2013: each employee of the declaration's position with a
// worker record of the month and an amount granted gets his own L430 item.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/recupero_l430.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using kal::testing::dec;
using namespace prova;
namespace cdm = pds::codm10;
namespace dp = pds::dip;
namespace in = pds::inps;
namespace tr = pds::tele_ril;

// The same code must appear in the inps record, in the employees' month records and in the
// declaration, because the recovery is worked out for one position.
constexpr const char* POSIZIONE = "1234567890";

class RecuperoL430 : public ::testing::Test {
  protected:
    // Setup lives in the constructor, where GoogleTest's ASSERT macros cannot be used, so the
    // checks on added records are EXPECT.
    RecuperoL430() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base", "/usr/pag/0001"})
            radice.cartellaDati(c);
        fnCambiaCartellaAzienda(AZIENDA, "pag");
        for (const char* a : {"tele_da", "tele_rv", "tele_ril", "tele_s", "mtele"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        for (const char* a : {"dip", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "inps"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // Records are built from a blank buffer of the layout's length, so the fields not set
        // below stay blank. The same pattern is used for inps, dip and the company record.
        std::string codice(static_cast<std::size_t>(cdm::tracciato.lunghezza), ' ');
        pds::setTesto(codice.data(), cdm::CDM_CODICE, "L430");
        for (const pds::Campo* f :
             {&cdm::CDM_FLAG_LAVORATORI, &cdm::CDM_FLAG_IMPONIBILE, &cdm::CDM_FLAG_IMPORTO})
            pds::setTesto(codice.data(), *f, "X");
        pds::setIntero(codice.data(), cdm::CDM_SEZIONE, 9);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice), 0);
        // The second position exists so that an employee can belong to a real position other than
        // the declared one.
        for (int numero : {1, 2}) {
            std::string inps(static_cast<std::size_t>(in::tracciato.lunghezza), ' ');
            pds::setTesto(inps.data(), in::IN_TIPO, "A");
            pds::setIntero(inps.data(), in::IN_DITTA, 1);
            pds::setIntero(inps.data(), in::IN_NUMERO, numero);
            pds::setTesto(inps.data(), in::IN_CODICE, numero == 1 ? POSIZIONE : "9876543210");
            pds::setTesto(inps.data(), in::IN_ACCENTRAMENTO, "N");
            EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", inps), 0);
        }
        azienda.assign(static_cast<std::size_t>(pds::ditte::tracciato.lunghezza), ' ');
        pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, 1);
    }
    // An employee of 2013 with his master, supplementary data and, when asked, his worker record
    // of October.
    static void dipendente(int numero, const char* codiceFiscale, const char* recupero,
                           char stato = '1', int posizione = 1, bool recordMese = true) {
        std::string d(static_cast<std::size_t>(dp::tracciato.lunghezza), ' ');
        pds::setTesto(d.data(), dp::DIP_TIPO, "A");
        pds::setIntero(d.data(), dp::DIP_NUMERO, numero);
        pds::setIntero(d.data(), dp::DIP_ANNO, 2013);
        pds::setTesto(d.data(), dp::DIP_CODICE_LAVORATORE, codiceFiscale);
        // The one-character state is turned into a string because the field is set as text.
        pds::setTesto(d.data(), dp::DIP_CLASSE_LAVORATORE, std::string(1, stato));
        pds::setIntero(d.data(), dp::DIP_CENTRO_COSTO, numero * 10);
        pds::setIntero(d.data(), dp::DIP_SEDE_LAVORO, 0);
        pds::setIntero(d.data(), dp::DIP_POSIZIONE_INPS, posizione);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
        // The same buffer goes on to serve as the dipa record, so the number, year and other
        // fields set for dip carry over. The amount is set after dip has been written and
        // therefore does not end up there.
        pds::setDec(d.data(), pds::dipa::DA_RECUPERO_L430, dec(recupero));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipa", d), 0);
        // Leaves the employee with master and supplementary data but no record for October.
        if (!recordMese) return;
        // The month record carries POSIZIONE whatever the posizione argument says. Employee 4
        // therefore has a record under the declared position, and only his master data place him
        // elsewhere.
        ASSERT_EQ(kal::testing::aggiungiRecord(
                      "/usr/lav/0001/mtele",
                      recordTele("mtele", "DC", 2013, 10, POSIZIONE, codiceFiscale)),
                  0);
    }

    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    std::string azienda;
};

// Employees 2 to 5 each miss a single condition, so dropping any one of those checks would change
// the result. Employees 1 and 6 meet them all.
TEST_F(RecuperoL430, UnaVocePerDipendenteConImporto) {
    dipendente(1, "RSSMRA80A01H501U", "120.50");
    dipendente(2, "VRDLGU75B12F205B", "80.00", '2');   // not in force
    dipendente(3, "BNCGPP82C03L219J", "0");            // nothing granted
    dipendente(4, "NREFNC90D44A662K", "45.00", '1', 2);  // another position
    dipendente(5, "GLLSRA85E55D612B", "60.00", '1', 1, false);  // no record of the month
    dipendente(6, "BRNLCU78H10G273M", "30.25");
    // Kept as a modifiable string because the function works on the parameter record in place; the
    // comparison after the call needs a freshly built copy.
    std::string par = parametri(2013, 10);
    const std::string denuncia = recordTele("mtele", "DC", 2013, 10, POSIZIONE, "", 0);
    // The result counts the items written, here those of employees 1 and 6.
    EXPECT_EQ(sbRecuperoL430(par.data(), azienda.data(), denuncia.data()), 2);
    EXPECT_EQ(par, parametri(2013, 10)) << "the worker integers are put back";
    // Looks through all the repeated item slots of each record, so the check does not depend on
    // the slot an item landed in. Employee, amount and code are taken from the same record, with
    // the amount at the same index as the code.
    std::string voci;
    for (const std::string& r : tutti("/usr/lav/0001/tele_ril"))
        for (int i = 0; i < tr::RIL_CODICE.ripetizioni; ++i)
            if (pds::testo(r.data(), tr::RIL_CODICE, i) == "L430")
                voci += std::to_string(pds::intero(r.data(), tr::RIL_DIPENDENTE)) + " " +
                        kal::testing::importo(r.data(), tr::RIL_IMPORTO, i) + ";";
    EXPECT_EQ(voci, "1 120.50;6 30.25;");
    // The declaration's own item holds the total of the individual ones: 120.50 + 30.25 = 150.75.
    EXPECT_EQ(vociTeleDA(false), "L430 150.75;");
}

}  // namespace
}  // namespace kal::filing
