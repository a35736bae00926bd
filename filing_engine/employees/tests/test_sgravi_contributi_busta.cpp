// The relief steps of a payslip: the employee's relief code posted among the run's temporary
// reduction items with the payslip's relief base and rate, and the cases that post nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/sgravi_contributi_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;

// Together with the month these identify the worker record handed to the procedure in each case.
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

// Relief-table keys of the employee and their codes; qualifications by their contribution kinds.
enum Chiave { L390 = 1, CODICE45 = 2, L206 = 3 };
// The values are the codes under which the constructor stores the qualifications, and each payslip
// refers to one of them.
enum Qualifica { ORDINARIA = 1, FONDO5 = 2, SENZA_CONTRIBUTI = 3 };

// Holds the tables and the two calls the tests need: esegui runs one case from an empty temporary
// archive and returns what was posted as a single text, so a case that posts nothing compares with
// an empty string.
class SgraviContributiBusta : public ::testing::Test {
  protected:
    // The members have been initialised by the time this body runs, which lets it use the
    // temporary root and adjust the run parameters. The folders are made before the archives
    // placed in them.
    SgraviContributiBusta() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base", "/usr/pag/0001"})
            radice.cartellaDati(c);
        // Two archives share the tele_rv layout: this one in the home folder collects the run's
        // temporary items and is the one the tests read, the next belongs to the company.
        kal::testing::creaArchivio("tele_rv", radice.home() + "/telrvtmp");
        kal::testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
        for (const char* a : {"codm10", "tabqu", "sgravi", "tabco", "tabe"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // Each code is four characters wide, hence the blanks after 45. The same spelling is used
        // in the relief table below, where the key leads to the code.
        for (const char* codice : {"L390", "45  ", "L206"}) {
            std::string r(512, ' ');
            namespace cdm = pds::codm10;
            pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
            // The same three flags are set for each code, so differences between the cases cannot
            // come from these records.
            for (const pds::Campo& flag :
                 {cdm::CDM_FLAG_LAVORATORI, cdm::CDM_FLAG_IMPONIBILE, cdm::CDM_FLAG_IMPORTO})
                pds::setTesto(r.data(), flag, "X");
            pds::setIntero(r.data(), cdm::CDM_SEZIONE, 124);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
        // The two characters are separate marks: the second holds the fund, 5 for FONDO5, and the
        // first holds 'A' for the qualification without contributions.
        for (auto [codice, tipi] :
             {std::pair{ORDINARIA, "  "}, {FONDO5, " 5"}, {SENZA_CONTRIBUTI, "A "}})
            kal::testing::aggiungiRecord("/usr/pag/base/tabqu", testing::CostruttoreRecord("tabqu")
                                                                    .testo("TQ_TIPO", "2")
                                                                    .intero("TQ_CODICE", codice)
                                                                    .testo("TQ_70", tipi)
                                                                    .dati());
        // The table's rate of 5 differs from the payslip's 4 so that the posted amount shows which
        // of the two was used: 50.00 or 40.00 on a base of 1000.
        for (auto [chiave, codice] : {std::pair{L390, "L390"}, {CODICE45, "45  "}, {L206, "L206"}})
            kal::testing::aggiungiRecord("/usr/pag/base/sgravi",
                                         testing::CostruttoreRecord("sgravi")
                                             .testo("SG_TIPO", "A")
                                             .intero("SG_CHIAVE", chiave)
                                             .testo("SG_CODICE", codice)
                                             .decimale("SG_ALIQUOTA", "5")
                                             .dati());
        // Contract and level match those of the employee built in esegui. In class 1 the company's
        // relief of 1 lowers the rate from 4 to 3.
        kal::testing::aggiungiRecord("/usr/pag/base/tabco",
                                     testing::CostruttoreRecord("tabco")
                                         .testo("TC_TIPO", "1")
                                         .testo("TC_CONTRATTO", "01")
                                         .testo("TC_LIVELLO", "A")
                                         .decimale("TC_SGRAVIO_CLASSE_1", "1")
                                         .decimale("TC_SGRAVIO_ALTRE_CLASSI", "0.5")
                                         .dati());
        // The accumulator must hold a valid decimal zero before the first run, because the
        // parameters record is handed to the procedure as it is.
        pds::setDec(par.data(), pds::parametri::PAR_ACCUMULO_RIDUZIONE, kal::testing::dec("0"));
    }

    // The first six fields are given for each case; the defaults describe an employee with relief,
    // in a company that declares reliefs, with a contribution base of 1500 and a relief base of
    // 1000. A case that tests an exception changes just the field concerned.
    struct Caso {
        const char* descrizione;
        char genere;
        int numero;
        Chiave chiave;
        Qualifica qualifica;
        const char* voci;  // the temporary reduction items, as "code amount;"
        char sgraviDenuncia = 'S';
        char flagSgravio = 'S';
        const char* aliquotaPropria = "0";
        char tabellaAziendale = ' ';
        char statoRapporto = ' ';
        const char* imponibile = "1500";
        const char* base = "1000";
    };

    // Builds the records of one case, runs the procedure and returns the temporary items as "code
    // amount;" in the order they are read. The run parameters and the worker record are members
    // and are shared by the cases of a test.
    std::string esegui(const Caso& c) {
        // Without this, the items posted by the previous case would appear again in this one's
        // text.
        azzera(radice.home() + "/telrvtmp");
        testing::CostruttoreRecord b("buste");
        b.testo("BU_TIPO", "B")
            .intero("BU_ANNO", 2024)
            .intero("BU_DIPENDENTE", 7)
            .intero("BU_MESE", 3)
            .testo("BU_GENERE", std::string(1, c.genere))
            .intero("BU_NUMERO", c.numero);
        std::string busta = b.dati();
        // A kind C payslip keeps its qualification and its relief base in fields of their own, so
        // the values have to be written where the procedure looks for that kind.
        const bool cil = c.genere == 'C';
        namespace bu = pds::buste;
        pds::setIntero(busta.data(), cil ? bu::BU_QUALIFICA_CIL : bu::BU_QUALIFICA, c.qualifica);
        pds::setTesto(busta.data(), bu::BU_STATO_RAPPORTO, std::string(1, c.statoRapporto));
        // Kept different from the relief base so that a posting worked out on the wrong one would
        // show: 4 % of 1500 is 60, not the expected 40.
        pds::setDec(busta.data(), bu::BU_IMPONIBILE_CONTRIBUTI, kal::testing::dec(c.imponibile));
        pds::setDec(busta.data(), cil ? bu::BU_BASE_SGRAVIO_CIL : bu::BU_BASE_SGRAVIO,
                    kal::testing::dec(c.base));
        // The base reserved to code 45; it is posted in full, so 80 gives 80.00 whatever the
        // payslip's rate of 4.
        pds::setDec(busta.data(), bu::BU_BASE_CODICE_45, kal::testing::dec("80"));
        pds::setDec(busta.data(), bu::BU_ALIQUOTA_SGRAVIO, kal::testing::dec("4"));
        const std::string dipendente = testing::CostruttoreRecord("dip")
                                           .testo("DIP_CONTRATTO", "01")
                                           .testo("DIP_LIVELLO", "A")
                                           .testo("DIP_FLAG_SGRAVIO", std::string(1, c.flagSgravio))
                                           .testo("DIP_CLASSE_SGRAVIO", "1")
                                           .decimale("DIP_ALIQUOTA_SGRAVIO", c.aliquotaPropria)
                                           .dati();
        // The relief key is set through its descriptor and not through the builder, which takes a
        // writable copy of the record.
        std::string d = dipendente;
        pds::setIntero(d.data(), pds::dip::DIP_CODICE_SGRAVIO, c.chiave);
        std::string azienda(2048, ' ');
        pds::setTesto(azienda.data(), pds::ditte::DT_SGRAVI_DENUNCIA,
                      std::string(1, c.sgraviDenuncia));
        pds::setTesto(azienda.data(), pds::ditte::DT_TABELLA_SGRAVI_CONTRATTO,
                      std::string(1, c.tabellaAziendale));
        const std::string dati(4096, ' ');
        // The results are not returned but left in the temporary archive, which is read next.
        sbElaboraSgraviEContributi(par.data(), mtele.data(), azienda.data(), d.data(), dati.data(),
                                   busta.data(), nullptr);
        std::string esito;
        // The code keeps its padding and is followed by a blank, so code 45 reads "45   80.00;"
        // with three blanks.
        for (const std::string& r : tutti(radice.home() + "/telrvtmp"))
            esito += std::string(pds::testo(r.data(), pds::tele_rv::RV_CODICE_O)) + " " +
                     kal::testing::importo(r.data(), pds::tele_rv::RV_IMPORTO_O) + ";";
        return esito;
    }
    // Empties an archive without recreating it. The buffer takes its size from the archive itself,
    // so it fits whatever layout is passed.
    static void azzera(const std::string& percorso) {
        isam::ArchivioAperto a(percorso, 'u', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        // Each pass reads the first record again because the one just read has been deleted; the
        // loop ends when the read finds nothing and returns a non-zero code.
        while (a.leggiPrimo(r) == 0)
            a.cancella(r);
    }

    // The root is declared first, so it exists before the records below are built and is destroyed
    // after them.
    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    std::string par = parametri(2024, 3);
    std::string mtele = recordTele("mtele", "DC", 2024, 3, POSIZIONE, LAVORATORE);
};

TEST_F(SgraviContributiBusta, SgravioDellaBusta) {
    // Fills the fields that have no default and leaves the others at their usual values.
    auto caso = [](const char* d, char genere, int numero, Chiave chiave, Qualifica q,
                   const char* voci) { return Caso{d, genere, numero, chiave, q, voci}; };
    // Amounts are base times rate: 1000 at 4 % gives 40.00, and a kind C payslip at the table's 5
    // % gives 50.00. The fund-5 qualification excludes L206 but not L390, and code 45 needs both
    // kind B and payslip number 0.
    std::vector<Caso> casi = {
        caso("the payslip's rate on its relief base", 'B', 0, L390, ORDINARIA, "L390 40.00;"),
        caso("a kind-C payslip takes the table's rate on 507", 'C', 0, L390, ORDINARIA,
             "L390 50.00;"),
        caso("code 45 at 100% of the payslip's 190", 'B', 0, CODICE45, ORDINARIA, "45   80.00;"),
        caso("code 45 only on the base payslip", 'B', 1, CODICE45, ORDINARIA, ""),
        caso("code 45 only on kind B", 'A', 0, CODICE45, ORDINARIA, ""),
        caso("L206 not on a fund-5 qualification", 'B', 0, L206, FONDO5, ""),
        caso("another code on a fund-5 qualification", 'B', 0, L390, FONDO5, "L390 40.00;"),
        caso("a qualification without contributions", 'B', 0, L390, SENZA_CONTRIBUTI, ""),
    };
    // The same variable serves the remaining cases. It is assigned anew each time, so a changed
    // field goes back to its default and does not leak into the next case.
    Caso c = caso("reliefs not in the company declaration", 'B', 0, L390, ORDINARIA, "");
    c.sgraviDenuncia = 'N';
    casi.push_back(c);
    c = caso("an employee without relief", 'B', 0, L390, ORDINARIA, "");
    c.flagSgravio = 'N';
    casi.push_back(c);
    // The employee's own 2.5 takes the place of the payslip's 4: 1000 at 2.5 % gives 25.00.
    c = caso("the employee's own rate first", 'B', 0, L390, ORDINARIA, "L390 25.00;");
    c.aliquotaPropria = "2.5";
    casi.push_back(c);
    // The contract's relief of 1 is taken off the rate: 4 - 1 = 3, and 1000 at 3 % gives 30.00.
    c = caso("less the company's own relief of the contract", 'B', 0, L390, ORDINARIA,
             "L390 30.00;");
    c.tabellaAziendale = 'S';
    casi.push_back(c);
    // With a base of zero no item is written at all, not even one with a zero amount.
    c = caso("no relief base", 'B', 0, L390, ORDINARIA, "");
    c.base = "0";
    casi.push_back(c);
    // State '2' alone does not stop the relief; the contribution base must be zero as well. The
    // case after it has the same state with the base of 1500 and posts the usual 40.00.
    c = caso("a relationship without pay or contribution base", 'B', 0, L390, ORDINARIA, "");
    c.statoRapporto = '2';
    c.imponibile = "0";
    casi.push_back(c);
    c = caso("without pay but with a contribution base", 'B', 0, L390, ORDINARIA, "L390 40.00;");
    c.statoRapporto = '2';
    casi.push_back(c);
    // The cases run in order within one test, and the description identifies the one that fails.
    for (const Caso& k : casi)
        EXPECT_EQ(esegui(k), k.voci) << k.descrizione;
}

}  // namespace
}  // namespace kal::filing
