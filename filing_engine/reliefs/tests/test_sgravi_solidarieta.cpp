// The December 2014 relief of workers under a solidarity contract, posted as "L929".

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/reliefs/sgravi_solidarieta.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;

// Checks the solidarity relief for December 2014 when it is posted by a run of February 2015. The
// constructor lays out company, payroll and declaration archives in a temporary root, and each
// test then adds the employee and the relief table record, runs esegui and reads the company items
// back from tele_da. The relief depends on a chain of records: the employee's relief key leads to
// the table, the payslip's item leads to its class, and tele_r and tele_p give the contributions.
// A break in that chain shows as result 0 and no item.
constexpr int DIPENDENTE = 7;
// The tax code identifies the worker in the declaration records, while the payroll archives use
// the employee number.
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

// Employee 7 with relief 3 in 2014, a December 2014 base payslip with rate 1,000 and a
// solidarity item, the worker's December record with tele_r (rate 10, contribution 500) and tele_p
// (742 = 100).
class SgraviSolidarieta : public ::testing::Test {
  protected:
    SgraviSolidarieta() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        // The declaration archives are copied from the templates under idx; the archives created
        // below start empty.
        for (const char* nome : {"tele_p", "tele_r", "mtele", "tele_da"})
            base::MCopy((std::string("/usr/lav/idx/") + nome + ".*").c_str(), "/usr/lav/0001");
        kal::testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
        for (const char* a : {"buste", "cbuste", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "causa", "sgravi"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        std::string r(512, ' ');
        namespace cdm = pds::codm10;
        // L929 is the code under which the relief is posted; the table record of the employee
        // carries a different one, L930.
        pds::setTesto(r.data(), cdm::CDM_CODICE, "L929");
        for (const pds::Campo& flag : {cdm::CDM_FLAG_LAVORATORI, cdm::CDM_UNITA,
                                       cdm::CDM_FLAG_IMPONIBILE, cdm::CDM_FLAG_IMPORTO})
            pds::setTesto(r.data(), flag, "X");
        pds::setIntero(r.data(), cdm::CDM_SEZIONE, 9);
        kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        // The class SOLID1 is what makes item 610 a solidarity item; the payslip stores just the
        // number.
        kal::testing::aggiungiRecord("/usr/pag/base/causa", testing::CostruttoreRecord("causa")
                                                                .intero("CA_CODICE", 610)
                                                                .testo("CA_CLASSE", "SOLID1")
                                                                .dati());
        // The current folder is moved to the company's payroll folder before the payroll and
        // declaration data are built.
        fnCambiaCartellaAzienda(prova::AZIENDA, "pag");
        busta = testing::CostruttoreRecord("buste")
                    .testo("BU_TIPO", "B")
                    .intero("BU_ANNO", 2014)
                    .intero("BU_DIPENDENTE", DIPENDENTE)
                    .intero("BU_MESE", 12)
                    .testo("BU_GENERE", "B")
                    .dati();
        // Base of the employee's share: with the rate 10 in tele_r it gives 100, which is taken
        // off the contributions.
        pds::setDec(busta.data(), pds::buste::BU_ALIQUOTA, kal::testing::dec("1000"));
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta);
        kal::testing::aggiungiRecord("/usr/pag/0001/cbuste",
                                     testing::CostruttoreRecord("cbuste")
                                         .testo("CB_TIPO", "C")
                                         .intero("CB_ANNO", 2014)
                                         .intero("CB_DIPENDENTE", DIPENDENTE)
                                         .intero("CB_MESE", 12)
                                         .testo("CB_GENERE", "B")
                                         .intero("CB_NUMERO", 0)
                                         .intero("CB_CODICE", 610, 0)
                                         .decimale("CB_IMPORTO", "-80", 0)
                                         .dati());
        mtele = prova::recordTele("mtele", "DC", 2014, 12, "1234567890", LAVORATORE);
        kal::testing::aggiungiRecord("/usr/lav/0001/mtele", mtele);
        std::vector<char> teleR(2048, ' '), teleP(2048, ' ');
        pds::setDec(teleR.data(), pds::tele_r::TR_IMPONIBILE, kal::testing::dec("10"));
        pds::setDec(teleR.data(), pds::tele_r::TR_CONTRIBUTO, kal::testing::dec("500"));
        pds::setDec(teleP.data(), pds::tele_p::TP_CONTRIBUTO, kal::testing::dec("100"));
        // The worker's record in mtele supplies the key for both linked records, so tele_r and
        // tele_p belong to the December declaration and not to the month of the run.
        fnAccessoRecordTeleR(prova::AZIENDA, mtele.data(), teleR.data(), 'C', ACCESSO_SCRIVI);
        fnAccessoRecordTeleP(prova::AZIENDA, mtele.data(), teleP.data(), 'C', ACCESSO_SCRIVI);
        // The run is for February 2015 although the payslip and the declaration record are of
        // December 2014; the year 2014 is passed to the function separately.
        par = prova::parametri(2015, 2);
        pds::setIntero(par.data(), pds::parametri::PAR_DIPENDENTE, DIPENDENTE);
        pds::setIntero(par.data(), pds::parametri::PAR_LAVORO_3, 1);
        // The indicators live outside the fixture and outlast a test, so they are blanked to keep
        // one test from inheriting the state of another.
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
    }

    // codiceSgravio must equal the key given to sgravio, or the employee has no relief record. An
    // own rate of 0 means that the table's rate is used.
    static void dipendente(int codiceSgravio, const char* aliquotaPropria) {
        std::string d = testing::CostruttoreRecord("dip")
                            .testo("DIP_TIPO", "A")
                            .intero("DIP_NUMERO", DIPENDENTE)
                            .intero("DIP_ANNO", 2014)
                            .dati();
        pds::setIntero(d.data(), pds::dip::DIP_CODICE_SGRAVIO, codiceSgravio);
        pds::setDec(d.data(), pds::dip::DIP_ALIQUOTA_SGRAVIO, kal::testing::dec(aliquotaPropria));
        kal::testing::aggiungiRecord("/usr/pag/0001/dip", d);
    }
    // The table rate is fixed at 35, so cases differ by the relief code and by the employee's own
    // rate.
    static void sgravio(int chiave, const char* codice) {
        kal::testing::aggiungiRecord("/usr/pag/base/sgravi", testing::CostruttoreRecord("sgravi")
                                                                 .testo("SG_TIPO", "A")
                                                                 .intero("SG_CHIAVE", chiave)
                                                                 .testo("SG_CODICE", codice)
                                                                 .decimale("SG_ALIQUOTA", "35")
                                                                 .dati());
    }
    int esegui() {
        // The archive of posted codes is created before each posting run, ahead of the function
        // that posts.
        fnCreaArchivioCodiciPostati();
        return fnPostaSgravi(par.data(), mtele.data(), nullptr, busta.data(), nullptr, 2014);
    }

    // Inside namespace kal the plain name testing means kal::testing, which is why the gtest base
    // class needs its leading colons. Members are built before the constructor body runs, so the
    // temporary root is in place when the first folder is created.
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string busta, mtele, par;
};

// The employer's part is 500 + 100 - 100 = 500. At the table's 35 % that is 175.00; an own rate of
// 20 replaces the table's and gives 100.00. The code L942 does not qualify for this relief, so
// nothing is posted.
TEST_F(SgraviSolidarieta, SgravioDiDicembre) {
    struct Caso {
        const char* nome;
        const char* codiceTabella;
        const char* aliquotaPropria;
        int esito;
        const char* atteso;
    };
    // Contributions 500 + 100, employee's share 10 % of 1,000.
    const Caso casi[] = {
        {"aliquota della tabella", "L930", "0", 1, "L929 175.00;"},
        {"aliquota del dipendente", "L930", "20", 1, "L929 100.00;"},
        {"altro codice di sgravio", "L942", "0", 0, ""},
    };
    for (const Caso& c : casi) {
        // The three archives are emptied for each case: an old item in tele_da would add to the
        // expected text, and the employee and relief records of the previous case have the same
        // keys as the new ones.
        kal::testing::creaArchivio("tele_da", "/usr/lav/0001/tele_da");
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        kal::testing::creaArchivio("sgravi", "/usr/pag/base/sgravi");
        dipendente(3, c.aliquotaPropria);
        sgravio(3, c.codiceTabella);
        EXPECT_EQ(esegui(), c.esito) << c.nome;
        EXPECT_EQ(prova::vociTeleDA(false), c.atteso) << c.nome;
    }
}

TEST_F(SgraviSolidarieta, SenzaVoceDiSolidarietaNulla) {
    // Emptying cbuste removes the solidarity item. The rest equals the first case of the table
    // above, which does post, so the missing item alone decides the result.
    kal::testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
    dipendente(3, "0");
    sgravio(3, "L930");
    EXPECT_EQ(esegui(), 0);
    EXPECT_EQ(prova::vociTeleDA(false), "");
}

}  // namespace
}  // namespace kal::filing
