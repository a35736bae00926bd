// The October 2023 parental-leave steps of the immission: which payslips run them, the leave at
// 30 % of January to June 2023 collected per child and limited to 30 days less those already paid
// at 80 %, before the child's sixth birthday.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/causali/congedo_ottobre_2023.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_causa.hpp"
#include "payslip_engine/contesto/bus_res30.hpp"
#include "payslip_engine/eventi/congedo_ottobre_2023.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/descriptors/pag/busres30.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;

// GoogleTest builds a new fixture object for each test, so context and temporary root aren't
// shared between tests. The BusRes30 archive is created in SetUp because the steps under test work
// on an existing one; a failed assertion there keeps the test body from running.
class Ottobre2023 : public ::testing::Test {
  protected:
    void SetUp() override {
        char percorso[LUNGHEZZA_PERCORSO];
        ASSERT_GT(fnPathArchivioBusRes30(0, percorso), 0);
        ASSERT_EQ(fnCreaArchivioBusRes30(percorso), 1);
        // "%4d" pads with blanks, so company 1 becomes three spaces and "1", not "0001".
        std::snprintf(ctx_->codiceDittaTesto, sizeof ctx_->codiceDittaTesto, "%4d", 1);
    }
    // Four fields of the context's payslip are overwritten and the rest is left as it was. A test
    // can therefore move the same payslip from one month to another by calling this again.
    void busta(int mese, int anno, char genere, int numero) {
        pds::setIntero(ctx_.busta(), bu::BU_MESE, mese);
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, anno);
        pds::setLettera(ctx_.busta(), bu::BU_GENERE, genere);
        pds::setIntero(ctx_.busta(), bu::BU_NUMERO, numero);
    }

    // The root is declared before the context, so it is built first and destroyed last: the folder
    // exists for as long as the context does.
    testing::RadiceTemporanea radice_{true};
    prova::Contesto ctx_;
};

TEST_F(Ottobre2023, BusteIdonee) {
    struct Caso {
        int mese, anno;
        char genere;
        int numero;
        int atteso;
    };
    // Each refused case differs from the accepted first one in a single field: number, month, year
    // or kind. A failure thus points to one condition.
    const Caso casi[] = {{10, 2023, 'B', 0, 1},
                         {10, 2023, 'B', 1, 0},
                         {11, 2023, 'B', 0, 0},
                         {10, 2024, 'B', 0, 0},
                         {10, 2023, 'A', 0, 0}};
    for (const Caso& c : casi) {
        busta(c.mese, c.anno, c.genere, c.numero);
        pds::setLettera(ctx_.busta(), bu::BU_SOTTOGENERE, 'T');
        EXPECT_EQ(fnBustaIdoneaOttobre2023(ctx_.get(), ctx_.busta()), c.atteso)
            << c.mese << "/" << c.anno << " " << c.genere << c.numero;
    }
}

// An employee of company 0001 (employee 12) with two children: Mario, born 15 March 2020, and
// Luca, born 10 January 2017, six since 10 January 2023. Leave at 30 % (item 501, CONOR L062,
// daily amount 60.00): Mario 20 days in March and 15 in May, Luca 5 days in March; in August
// Mario has 4 days at 80 % (item 502, CONOR L328).
//   Mario: 30 - 4 = 26 days left: March's 20 stay (20 x 60.00 = 1,200.00: 30 % 360.00, 80 %
//   960.00); May is cut to 6 (360.00: 30 % 108.00, 80 % 288.00).
//   Luca: six before his leave began, his March record goes.
TEST_F(Ottobre2023, RaccoltaELimiteDeiCongedi) {
    // Both codes are exactly 16 characters long, which the memcpy of 16 bytes below relies on. The
    // items hold pointers to these strings, so they must outlive the calls that use them.
    const std::string mario = "RSSMRA20C15H501Y", luca = "BNCLCU17A10F205J";
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
    for (const char* a : {"buste", "cbuste"})
        testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    char percorsoCausa[LUNGHEZZA_PERCORSO];
    ASSERT_GT(fnPathArchivioBusCausa(1, percorsoCausa), 0);
    ASSERT_EQ(fnCreaArchivioBusCausa(percorsoCausa), 1);
    // Both items are CONORE; the DM10 code alone tells the leave at 30 % from the leave at 80 %.
    pds::Record al30 = prova::definizione(501, "CONORE", '+', 'G');
    al30.setTesto(pds::causa::CA_CODICE_DM10, "L062");
    pds::Record al80 = prova::definizione(502, "CONORE", '+', 'G');
    al80.setTesto(pds::causa::CA_CODICE_DM10, "L328");
    prova::scriviDefinizioni({al30, al80});
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);

    struct Voce {
        int codice;
        const std::string* figlio;
        int giorno;
        const char* giorni;
    };
    // Builds one payslip of 2023 in three linked parts: the payslip, its items record under the
    // same key with type 'C', and a work record per item that names the child. An assertion that
    // fails in here leaves the lambda, not the test.
    auto bustaMese = [&](int mese, std::vector<Voce> voci) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2023);
        b.setIntero(bu::BU_DIPENDENTE, 12);
        b.setIntero(bu::BU_MESE, mese);
        b.setTesto(bu::BU_GENERE, "B");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        pds::Record c(pds::cbuste::tracciato);
        prova::copiaChiave(c.dati(), b.dati(), 'C');
        for (int i = 0; i < static_cast<int>(voci.size()); ++i) {
            pds::setIntero(c.dati(), pds::cbuste::CB_CODICE, voci[i].codice, i);
            pds::setDec(c.dati(), pds::cbuste::CB_QUANTITA, testing::dec(voci[i].giorni), i);
            pds::setDec(c.dati(), pds::cbuste::CB_TARIFFA, testing::dec("60"), i);
            pds::setData(c.dati(), pds::cbuste::CB_DATA_INIZIO,
                         core::numeroGiorno(2023, mese, voci[i].giorno), i);
            char lavoro[bus_causa::LUNGHEZZA] = {};
            // Item slots count from 0 but work-record rows from 1. In March Mario is slot 0 and
            // row 1, Luca slot 1 and row 2; without the + 1 the children would be tied to the
            // wrong items. The record is first fetched for its payslip and row, then given the
            // child's code and written back.
            ASSERT_EQ(fnLeggiAzzeraBusCausa(percorsoCausa, b.dati(), i + 1, lavoro), 0);
            std::memcpy(pds::posto(lavoro, pds::buscausa::BC_CODICE), voci[i].figlio->data(), 16);
            ASSERT_EQ(fnScriviRecordBusCausa(percorsoCausa, lavoro), 0);
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    };
    bustaMese(3, {{501, &mario, 1, "20"}, {501, &luca, 6, "5"}});
    bustaMese(5, {{501, &mario, 2, "15"}});
    // August lies outside the months whose 30 % leave is collected, yet its four days at 80 %
    // still reduce Mario's limit from 30 to 26.
    bustaMese(8, {{502, &mario, 7, "4"}});

    // The step returns 0 for March 2024, which isn't eligible, and for October 2023 alike, so the
    // return value doesn't show whether anything was collected. The work records read below do.
    busta(3, 2024, 'B', 0);
    EXPECT_EQ(fnCongediOttobre2023Immissione(ctx_.get()), 0);
    busta(10, 2023, 'B', 0);
    EXPECT_EQ(fnCongediOttobre2023Immissione(ctx_.get()), 0);

    char percorso[LUNGHEZZA_PERCORSO];
    ASSERT_GT(fnPathArchivioBusRes30(0, percorso), 0);
    std::vector<std::string> letti;
    // The lambda captures nothing, so it can be passed as a plain callback; the vector travels
    // through the untyped pointer and is cast back inside. Returning 1 lets the walk go on to the
    // next record.
    fnScorriRecordLavoroBusta(
        percorso, ctx_.busta(),
        [](const char* r, void* dati) {
            namespace rs = pds::busres30;
            static_cast<std::vector<std::string>*>(dati)->push_back(
                std::string(pds::testo(r, rs::BR_CODICE)) + " " +
                std::to_string(pds::intero(r, rs::BR_MESE_SORGENTE)) + " " +
                testing::importo(r, rs::BR_GIORNI) + " " +
                testing::importo(r, rs::BR_IMPORTO_M047) + " " +
                testing::importo(r, rs::BR_IMPORTO_L328));
            return 1;
        },
        &letti);
    // Comparing the whole list checks more than Mario's amounts: March must come before May, and a
    // record left for Luca would make the lists differ.
    EXPECT_EQ(letti, (std::vector<std::string>{mario + " 3 20.00 360.00 960.00",
                                               mario + " 5 6.00 108.00 288.00"}));
}

// A child with his 30 days already paid at 80 % has no difference: his records go.
TEST_F(Ottobre2023, TrentaGiorniGiaPagatiAl80) {
    namespace rs = pds::busres30;
    const std::string mario = "RSSMRA20C15H501Y";
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
    for (const char* a : {"buste", "cbuste"})
        testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    char percorsoCausa[LUNGHEZZA_PERCORSO];
    ASSERT_GT(fnPathArchivioBusCausa(1, percorsoCausa), 0);
    ASSERT_EQ(fnCreaArchivioBusCausa(percorsoCausa), 1);
    // The 30 % item isn't defined here, because the record to be limited is written directly below
    // instead of being collected from payslips.
    pds::Record al80 = prova::definizione(502, "CONORE", '+', 'G');
    al80.setTesto(pds::causa::CA_CODICE_DM10, "L328");
    prova::scriviDefinizioni({al80});
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
    pds::Record b(bu::tracciato);
    b.setTesto(bu::BU_TIPO, "B");
    b.setIntero(bu::BU_ANNO, 2023);
    b.setIntero(bu::BU_DIPENDENTE, 12);
    b.setIntero(bu::BU_MESE, 8);
    b.setTesto(bu::BU_GENERE, "B");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
    pds::Record c(pds::cbuste::tracciato);
    prova::copiaChiave(c.dati(), b.dati(), 'C');
    pds::setIntero(c.dati(), pds::cbuste::CB_CODICE, 502, 0);
    // Thirty days at 80 % use up the whole allowance, 30 - 30 = 0, so nothing is left for the
    // April leave.
    pds::setDec(c.dati(), pds::cbuste::CB_QUANTITA, testing::dec("30"), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    char lavoro[bus_causa::LUNGHEZZA] = {};
    ASSERT_EQ(fnLeggiAzzeraBusCausa(percorsoCausa, b.dati(), 1, lavoro), 0);
    std::memcpy(pds::posto(lavoro, pds::buscausa::BC_CODICE), mario.data(), 16);
    ASSERT_EQ(fnScriviRecordBusCausa(percorsoCausa, lavoro), 0);

    busta(10, 2023, 'B', 0);
    char percorso[LUNGHEZZA_PERCORSO];
    ASSERT_GT(fnPathArchivioBusRes30(0, percorso), 0);
    char record[2048];
    // Ten days at 60.00 make 600.00, and 30 % of that is the 180.00 checked next, before the limit
    // is applied. On 3 April 2023 Mario is three, so his age can't be what removes the record; the
    // days already paid are.
    ASSERT_EQ(fnScriviRecordCongedoAl30(percorso, ctx_.busta(), 4, 2023,
                                        core::numeroGiorno(2023, 4, 3), 0, mario.c_str(),
                                        testing::dec("60"), testing::dec("10"), b.dati(), record),
              1);
    EXPECT_EQ(testing::importo(record, rs::BR_IMPORTO_M047), "180.00");
    EXPECT_EQ(fnLimitaCongediAl30Giorni(ctx_->recordDitta, percorso, ctx_.busta()), 0);
    // The order matters: the limit is worked out on the stored records first, and this step then
    // settles the payslip's records. The walk after it has to find none.
    ASSERT_EQ(fnConfermaOCancellaBusRes30Busta(percorso, ctx_.busta(), 1), 0);
    EXPECT_EQ(fnScorriRecordLavoroBusta(percorso, ctx_.busta(), nullptr, nullptr), 0);
}

}  // namespace
}  // namespace kal::payslip
