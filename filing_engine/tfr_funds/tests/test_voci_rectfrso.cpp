// The TFR recoveries of a solidarity-contract worker without a payslip of the month: posted
// straight from rectfrso under the solidarity table's codes, or listed when a code is missing.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voce_dm10_archivio.hpp"
#include "filing_engine/tfr_funds/lista_tabelle_solidarieta.hpp"
#include "filing_engine/tfr_funds/voci_rectfrso.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/cosoltmp.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;

using kal::testing::CostruttoreRecord;
namespace pr = pds::parametri;
namespace dp = pds::dip;

// The worker of the fixtures.
constexpr struct { int numero; } DIPENDENTE{7};
// The declaration period.
constexpr struct {
    // The recoveries, the run parameters and the worker record all take this period, so a recovery
    // is not set aside because of its month.
    int anno;
    int mese;
} PERIODO{2024, 3};

// Tests add recoveries with recupero, run the step with elabora, and then look at three outcomes:
// the amounts read back by postato, the value left in flag_ and the rows of the cosoltmp list.
class VociRectfrso : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_rv", "tele_ril", "mtele"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        for (const char* a : {"codm10", "inps", "tabe"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        kal::testing::creaArchivio("rectfrso", "/usr/pag/0001/rectfrso");
        // Both codes need a row here before an amount can be posted or read back under them,
        // because the row gives the section where the item is kept.
        for (const char* codice : {"PF10", "PF20"}) {
            const std::string r = CostruttoreRecord("codm10")
                                      .testo("CDM_CODICE", codice)
                                      .testo("CDM_FLAG_LAVORATORI", "X")
                                      .testo("CDM_FLAG_IMPONIBILE", "X")
                                      .testo("CDM_FLAG_IMPORTO", "X")
                                      .intero("CDM_SEZIONE", 5)
                                      .dati();
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        // Links position number 1, which the employee and most recoveries carry, to the code
        // written in the worker record. The unknown-position test breaks this link by changing the
        // code in that record.
        const std::string p = CostruttoreRecord("inps")
                                  .testo("IN_TIPO", "A")
                                  .intero("IN_DITTA", prova::AZIENDA)
                                  .intero("IN_NUMERO", 1)
                                  .testo("IN_CODICE", "1234567890")
                                  .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", p), 0);
        // Table 12 has a code for both kinds of quota. Table 13 lacks the first, so a recovery
        // with a blank quota kind has nothing to be posted under.
        tabella(12, "PF10", "PF20");
        tabella(13, "    ", "PF20");
        ASSERT_EQ(sbCreaListaTabelleSolidarieta(), 0);
        // Cost centre 4, workplace 5 and position 1 differ from one another, so postato finds the
        // amount only if each went into its own parameter.
        dipendente_ = CostruttoreRecord("dip")
                          .intero("DIP_NUMERO", DIPENDENTE.numero)
                          .intero("DIP_CENTRO_COSTO", 4)
                          .intero("DIP_SEDE_LAVORO", 5)
                          .intero("DIP_POSIZIONE_INPS", 1)
                          .dati();
        // The person in work before the step: other integers, given back after it.
        pds::setIntero(par_.data(), pr::PAR_DIPENDENTE, 99);
        // 99 and 98 match nothing in the employee's record, so finding them again after the run
        // proves that they were put back.
        pds::setIntero(par_.data(), pr::PAR_LAVORO_1, 98);
        fnCreaArchivioCodiciPostati();
    }
    // Pairs with the creation at the end of SetUp, so that each test starts from its own archive
    // of posted codes.
    void TearDown() override { sbCancellaArchivioCodiciPostati(); }

    static void tabella(int numero, const char* ante, const char* post) {
        const std::string t = CostruttoreRecord("tabe")
                                  .testo("TE_TIPO", "S")
                                  .intero("TE_NUMERO", numero)
                                  .testo("TE_CODICE_TFR_ANTE", ante)
                                  .testo("TE_CODICE_TFR_POST", post)
                                  .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabe", t), 0);
    }
    // The progressive n just keeps the keys apart. A blank quota kind leads to the table's first
    // code and 'X' to the second, while posizione decides whether the recovery belongs to the
    // employee's position.
    static void recupero(int n, int posizione, const char* importo, char quota, int tabella) {
        const std::string r = CostruttoreRecord("rectfrso")
                                  .testo("RS_TIPO", "A")
                                  .intero("RS_CHIAVE_1", n)
                                  .intero("RS_DIPENDENTE", DIPENDENTE.numero)
                                  .intero("RS_ANNO", PERIODO.anno)
                                  .intero("RS_MESE", PERIODO.mese)
                                  .decimale("RS_IMPORTO", importo)
                                  .testo("RS_TIPO_QUOTA", std::string(1, quota))
                                  .intero("RS_POSIZIONE", posizione)
                                  .intero("RS_TABELLA", tabella)
                                  .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/rectfrso", r), 0);
    }
    void elabora() {
        sbVociRectfrso(par_.data(), mtele_.data(), nullptr, dipendente_.data(), busta_.data(),
                       nullptr, &flag_);
    }
    // The amount posted for the worker under `codice`, "" when none.
    std::string postato(const char* codice) {
        // Works on a copy, because the tests check par_ itself after the run. The copy receives
        // the employee's number, cost centre, workplace and position, the values the step posts
        // under before it restores the caller's own.
        std::string p = par_;
        const char* d = dipendente_.data();
        pds::setIntero(p.data(), pr::PAR_DIPENDENTE, pds::intero(d, dp::DIP_NUMERO));
        pds::setIntero(p.data(), pr::PAR_LAVORO_1, pds::intero(d, dp::DIP_CENTRO_COSTO));
        pds::setIntero(p.data(), pr::PAR_LAVORO_2, pds::intero(d, dp::DIP_SEDE_LAVORO));
        pds::setIntero(p.data(), pr::PAR_LAVORO_3, pds::intero(d, dp::DIP_POSIZIONE_INPS));
        auto v = std::make_unique<VoceDM10>();
        // Initialise first, then set the code, then read. The amount is copied out of the section
        // record only after a successful read, so a missing item gives "" and not a zero.
        sbInizializzaVoceDM10(v.get(), p.data(), mtele_.data());
        std::memcpy(v->Codice, codice, 4);
        if (fnLeggiVoceDM10Archivio(v.get()) != 1) return "";
        sbCopiaImportoRecordSezione(v.get());
        return Dec::carica(v->Importo, 7).testo(2);
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string par_ = prova::parametri(PERIODO.anno, PERIODO.mese);
    // The position code has to equal the one in the inps row of SetUp.
    std::string mtele_ = prova::recordTele("mtele", "DC", PERIODO.anno, PERIODO.mese, "1234567890",
                                           "RSSMRA80A01H501U");
    std::string dipendente_;
    // A blank record stands for the month without a payslip.
    std::string busta_ = std::string(2048, ' ');
    int flag_ = 0;
};

// The blank quota gives PF10 100.00, and the two 'X' recoveries add up to PF20 25.00 + 5.00 =
// 30.00. If position 2 were not left out, PF10 would show 1100.00.
TEST_F(VociRectfrso, PostaLeDueQuoteConICodiciDellaTabella) {
    recupero(1, 1, "100.00", ' ', 12);
    recupero(2, 1, "25.00", 'X', 12);
    recupero(3, 1, "5.00", 'X', 12);
    recupero(4, 2, "1000.00", ' ', 12);  // another position
    elabora();
    EXPECT_EQ(postato("PF10"), "100.00");
    EXPECT_EQ(postato("PF20"), "30.00");
    EXPECT_EQ(flag_, FLAG_VOCI_RECTFRSO);
    EXPECT_EQ(pds::intero(par_.data(), pr::PAR_DIPENDENTE), 99);
    EXPECT_EQ(pds::intero(par_.data(), pr::PAR_LAVORO_1), 98);
    EXPECT_TRUE(prova::tutti(env::KalGetEnv32("HOME") + "/cosoltmp").empty());
}

// The recovery needs the blank first code of table 13, so nothing is posted and flag_ stays 0. The
// list then receives one row that names the company, the table and the employee.
TEST_F(VociRectfrso, SenzaCodiceLaTabellaVaNellElenco) {
    recupero(1, 1, "40.00", ' ', 13);
    elabora();
    EXPECT_EQ(postato("PF10"), "");
    EXPECT_EQ(flag_, 0);
    const auto elenco = prova::tutti(env::KalGetEnv32("HOME") + "/cosoltmp");
    // Fatal on purpose: the lines below read elenco[0], which does not exist in an empty list.
    ASSERT_EQ(elenco.size(), 1u);
    EXPECT_EQ(pds::intero(elenco[0].data(), pds::cosoltmp::LT_AZIENDA), prova::AZIENDA);
    EXPECT_EQ(pds::intero(elenco[0].data(), pds::cosoltmp::LT_TABELLA), 13);
    EXPECT_EQ(pds::intero(elenco[0].data(), pds::cosoltmp::LT_DIPENDENTE), DIPENDENTE.numero);
}

// Table 12 has both codes, so the position is the one obstacle here. The step must end without a
// message as well as without a posting.
TEST_F(VociRectfrso, PosizioneSconosciutaNienteDaPostare) {
    recupero(1, 1, "40.00", ' ', 12);
    pds::setTesto(mtele_.data(), pds::mtele::MT_POSIZIONE, "0000000000");
    elabora();
    EXPECT_EQ(flag_, 0);
    EXPECT_TRUE(prompt.mostrati().empty());
}

TEST_F(VociRectfrso, ArchivioMancanteSegnalato) {
    // Both the data and the index file are removed, after SetUp has created them, so that opening
    // the archive fails.
    for (const char* estensione : {".dat", ".idx"})
        std::remove((env::percorsoReale("/usr/pag/0001/rectfrso") + estensione).c_str());
    // The message has to be announced before the run; esaurito then confirms that it was really
    // shown.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0001/rectfrso");
    elabora();
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(flag_, 0);
}

}  // namespace
}  // namespace kal::filing
