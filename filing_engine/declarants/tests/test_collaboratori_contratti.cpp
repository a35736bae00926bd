// A collaborator payslip's contract and the earliest of his contracts, and the worker records of
// the month written for one collaborator payslip: its first and second contribution and, from July
// 2023, the further record of a contract with a second relationship type.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/collaboratori_record_busta.hpp"
#include "filing_engine/declarants/contratti_collaboratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_nd.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace mt = pds::mtele;

// A payslip points to its contract by number and year, and the contract decides which worker
// records the payslip yields. The tests follow that path in steps: reading the contract, finding
// the earliest start among a collaborator's contracts, then writing the month's records and
// advancing the running number shared by successive payslips. When the contract is missing, the
// same call writes no worker record and leaves its trace in the report and in the archive of
// workers left out. The helpers build payslip and collaborator in memory, while contracts go
// through the archive.
constexpr int COLLABORATORE = 42;

class ContrattiCollaboratore : public ::testing::Test {
  protected:
    // Creating the archives again leaves them empty, which is why a test may call this once more
    // between its cases to drop the contracts and records of the case before.
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/sub/0001", "/usr/sub/base"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("contratt", "/usr/sub/0001/contratt");
        kal::testing::creaArchivio("mtele", "/usr/lav/0001/mtele");
    }

    // The two blanks given by default for the second type mean a contract with a single
    // relationship type. A start of 0 is accepted and stands for a contract without a start date.
    static void contratto(int anno, int collaboratore, int numero, int32_t inizio,
                          const char* tipoSecondo = "  ") {
        const std::string c = testing::CostruttoreRecord("contratt")
                                  .testo("CO_TIPO", "A")
                                  .intero("CO_ANNO", anno)
                                  .intero("CO_COLLABORATORE", collaboratore)
                                  .intero("CO_NUMERO", numero)
                                  .testo("CO_TIPO_RAPPORTO", "D3")
                                  .testo("CO_ATTIVITA", "01")
                                  .testo("CO_TIPO_SECONDO", tipoSecondo)
                                  .dati();
        std::string r = c;
        pds::setData(r.data(), pds::contratt::CO_DATA_INIZIO, inizio);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/0001/contratt", r), 0);
    }

    // A payslip of contract `numero` of 2023 with its first contribution (and a second one when
    // given).
    static std::string busta(int numero, const char* secondaAliquota = nullptr) {
        std::string b(2400, '\0');
        pds::setTesto(b.data(), pds::sub_buste::SB_TIPO, "B");
        pds::setIntero(b.data(), pds::sub_buste::SB_COLLABORATORE, COLLABORATORE);
        // Number and year together choose the contract, so a contract with the right number but of
        // another year does not match.
        pds::setIntero(b.data(), pds::sub_buste::SB_NUMERO_CONTRATTO, numero);
        pds::setIntero(b.data(), pds::sub_buste::SB_ANNO_CONTRATTO, 2023);
        pds::setIntero(b.data(), sb::SB_NUMERO_POSIZIONE, 1);
        pds::setDec(b.data(), sb::SB_IMPONIBILE, kal::testing::dec("1000"));
        pds::setDec(b.data(), sb::SB_ALIQUOTA, kal::testing::dec("33.72"));
        // The further record's rate and base are present in each payslip built here. Whether they
        // produce a record therefore depends only on the contract's second type and on the month,
        // which is what the cases vary.
        pds::setDec(b.data(), sb::SB_ALIQUOTA_SECONDO_RECORD, kal::testing::dec("10"));
        pds::setDec(b.data(), sb::SB_IMPONIBILE_SECONDO_RECORD, kal::testing::dec("250"));
        if (secondaAliquota != nullptr) {
            pds::setDec(b.data(), sb::SB_IMPONIBILE_SECONDO, kal::testing::dec("500"));
            // The second contribution's rate is the second occurrence of the same field (index 1),
            // while its base has a field of its own.
            pds::setDec(b.data(), sb::SB_ALIQUOTA, kal::testing::dec(secondaAliquota), 1);
        }
        return b;
    }

    static std::string collaboratore() {
        std::string c(2048, ' ');
        pds::setIntero(c.data(), sd::SD_CODICE, COLLABORATORE);
        pds::setTesto(c.data(), sd::SD_COGNOME, "BIANCHI                  ");
        pds::setTesto(c.data(), sd::SD_NOME, "LUCA                     ");
        pds::setTesto(c.data(), sd::SD_CODICE_FISCALE, "BNCLCU70C10F205X");
        return c;
    }

    // Each "CC" record as "progressive type rate base".
    static std::vector<std::string> recordScritti() {
        std::vector<std::string> esito;
        // The rate is kept as text without a decimal point, so 33.72 reads "3372" and 10 reads
        // "1000". The base is shown with two decimals, hence "1 D3 3372 1000.00" for the first
        // contribution.
        for (const std::string& r : prova::tutti("/usr/lav/0001/mtele"))
            esito.push_back(std::to_string(pds::intero(r.data(), mt::MT_PROGRESSIVO)) + " " +
                            std::string(pds::testo(r.data(), mt::MT_TIPO_RAPPORTO)) + " " +
                            std::string(pds::testo(r.data(), mt::MT_ALIQUOTA_COLLABORATORE)) + " " +
                            kal::testing::importo(r.data(), mt::MT_IMPONIBILE_COLLABORATORE));
        return esito;
    }

    testing::RadiceTemporanea radice{false};
};

// The three results are kept apart: 0 when the contract is read, 1 when the archive has no such
// contract, -1 when the company's archive itself is missing.
TEST_F(ContrattiCollaboratore, ContrattoDellaBusta) {
    contratto(2023, COLLABORATORE, 3, core::numeroGiorno(2023, 1, 1));
    contratto(2022, COLLABORATORE, 4, core::numeroGiorno(2022, 1, 1));
    const std::string p = prova::parametri(2023, 7, 'C');
    std::vector<char> c(LUNGHEZZA_CONTRATTO_COLLABORATORE, '\0');
    EXPECT_EQ(fnLeggiContrattoCollaboratore(p.data(), busta(3).data(), c.data()), 0);
    EXPECT_EQ(pds::intero(c.data(), pds::contratt::CO_NUMERO), 3);
    EXPECT_EQ(pds::testo(c.data(), pds::contratt::CO_TIPO_RAPPORTO), "D3");
    // Contract 4 is of 2022: the payslip's contract year is 2023.
    EXPECT_EQ(fnLeggiContrattoCollaboratore(p.data(), busta(4).data(), c.data()), 1);
    std::string senzaArchivio = prova::parametri(2023, 7, 'C');
    // The company number in the parameters leads to the archive, and nothing has been created for
    // company 2.
    pds::setIntero(senzaArchivio.data(), pds::parametri::PAR_AZIENDA, 2);
    EXPECT_EQ(fnLeggiContrattoCollaboratore(senzaArchivio.data(), busta(3).data(), c.data()), -1);
}

// The date is both input and output: it may only move back, and 0 on entry means that no date is
// known yet. With contracts starting on 1 January 2023 and 1 March 2022, an entry of 0 or of 1
// June 2022 becomes 1 March 2022, while 1 January 2019 is already earlier and stays. The contract
// without a date must not win as the smallest number, nor may the 2020 contract of another
// collaborator count.
TEST_F(ContrattiCollaboratore, InizioPiuAnticoDeiContratti) {
    contratto(2023, COLLABORATORE, 1, core::numeroGiorno(2023, 1, 1));
    contratto(2022, COLLABORATORE, 2, core::numeroGiorno(2022, 3, 1));
    contratto(2021, COLLABORATORE, 3, 0);                                   // no start date
    contratto(2020, COLLABORATORE + 1, 1, core::numeroGiorno(2020, 1, 1));  // someone else
    const std::string c = collaboratore();
    struct Caso {
        int32_t data, attesa;
    } casi[] = {{0, core::numeroGiorno(2022, 3, 1)},
                {core::numeroGiorno(2022, 6, 1), core::numeroGiorno(2022, 3, 1)},
                {core::numeroGiorno(2019, 1, 1), core::numeroGiorno(2019, 1, 1)}};
    for (Caso caso : casi) {
        int32_t data = caso.data;
        sbLeggiContrattiCollaboratore(prova::AZIENDA, c.data(), &data);
        EXPECT_EQ(data, caso.attesa) << caso.data;
    }
    // A value no contract could have produced shows that the date is left alone when the archive
    // is missing.
    int32_t data = 7;
    sbLeggiContrattiCollaboratore(2, c.data(), &data);
    EXPECT_EQ(data, 7) << "no contract archive";
}

TEST_F(ContrattiCollaboratore, RecordDellaBusta) {
    struct Caso {
        int anno, mese;
        const char* tipoSecondo;
        const char* secondaAliquota;
        std::vector<std::string> attesi;
        int sequenza;
    };
    const Caso casi[] = {
        {2023, 6, "D5", nullptr, {"1 D3 3372 1000.00"}, 1},
        {2023, 7, "  ", "24.00", {"1 D3 3372 1000.00", "2 D3 2400 500.00"}, 2},
        // From July 2023 the contract's second type gets a record of its own; the next payslip
        // is numbered after it.
        {2023, 7, "D5", nullptr, {"1 D3 3372 1000.00", "2 D5 1000 250.00"}, 2},
    };
    for (const Caso& c : casi) {
        // Without this the contract of the previous case would still be in the archive, with
        // another second type under the same number, and its worker records would be counted too.
        SetUp();
        contratto(2023, COLLABORATORE, 3, core::numeroGiorno(2023, 1, 1), c.tipoSecondo);
        std::string p = prova::parametri(c.anno, c.mese, 'C');
        // Opened after the archives are created again, and local to the loop body, so that no
        // handle from one case is still in use when the next one replaces the file.
        isam::ArchivioAperto mtele("/usr/lav/0001/mtele", 'u', 'm');
        ASSERT_TRUE(mtele);
        // The caller passes the number for the payslip's first record and gets back the last one
        // used: 1 after a single record, 2 when a second contribution or a second type added one.
        int sequenza = 1;
        EXPECT_EQ(
            fnCompilaRecordCollaboratoreBusta(p.data(), mtele.handle(), collaboratore().data(),
                                              busta(3, c.secondaAliquota).data(), &sequenza),
            0);
        EXPECT_EQ(recordScritti(), c.attesi) << c.mese << c.tipoSecondo;
        EXPECT_EQ(sequenza, c.sequenza) << c.mese << c.tipoSecondo;
    }
}

// A payslip whose contract is missing writes no record, and the report names the collaborator
// and the contract.
TEST_F(ContrattiCollaboratore, SenzaContrattoNessunRecord) {
    // The contract archive exists but is empty, so the outcome is 1 for a contract not found and
    // not the -1 of a missing archive.
    std::string p = prova::parametri(2023, 7, 'C');
    isam::ArchivioAperto mtele("/usr/lav/0001/mtele", 'u', 'm');
    kal::testing::RegistroReport registro;
    sbAvviaReport(&kal::testing::RegistroReport::callback, 0);
    int sequenza = 1;
    EXPECT_EQ(fnCompilaRecordCollaboratoreBusta(p.data(), mtele.handle(), collaboratore().data(),
                                                busta(3).data(), &sequenza),
              1);
    fnChiudiReport();
    EXPECT_TRUE(recordScritti().empty());
    // The message's lines joined, without the number and the margin.
    std::string report;
    // A report line keeps its first eight columns for the number, then ":  ", then text from
    // column 11. The length is tested first because comparing from position 8 would throw on a
    // shorter line. The blank added after each piece rejoins sentences that the report broke
    // across lines.
    for (const std::string& riga : registro.righe())
        if (riga.size() > 11 && riga.compare(8, 3, ":  ") == 0) report += riga.substr(11) + " ";
    for (const char* testo :
         {"Per il coll. 0042 ", "BIANCHI",
          "non e' stata elaborata: il contratto n. 3 dell'anno 2023 indicato nella busta manca "
          "nell'archivio dei contratti; il collaboratore non e' denunciato per questa busta."})
        EXPECT_NE(report.find(testo), std::string::npos) << testo << "\n" << report;
    // The collaborator is kept for the file run among the workers left out of the month.
    const auto esclusi = prova::tutti("/usr/lav/0001/tele_nd");
    // Fatal on purpose, since taking the front of an empty list is undefined.
    ASSERT_EQ(esclusi.size(), 1u);
    const char* e = esclusi.front().data();
    namespace nd = pds::tele_nd;
    EXPECT_EQ(pds::testo(e, nd::ND_TIPO), "CC");
    EXPECT_EQ(pds::intero(e, nd::ND_ANNO), 2023);
    EXPECT_EQ(pds::intero(e, nd::ND_MESE), 7);
    EXPECT_EQ(pds::testo(e, nd::ND_LAVORATORE), "BNCLCU70C10F205X");
    EXPECT_EQ(pds::intero(e, nd::ND_NUMERO_LAVORATORE), COLLABORATORE);
    // Only the start of the field is compared, so whatever follows the sentence in it is not
    // checked.
    EXPECT_TRUE(pds::inizia(e, nd::ND_MANCANTE,
                            "il contratto n. 3 dell'anno 2023 indicato nella busta manca "
                            "nell'archivio dei contratti"));
}

}  // namespace
}  // namespace kal::filing
