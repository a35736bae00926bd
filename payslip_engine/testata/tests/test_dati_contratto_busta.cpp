// The contract data of the payslip: the employee's contract record in the work record for every
// payslip, and for a payslip read back the header figures of its stored pay-item record.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/testata/dati_contratto_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace tc = pds::tabco;

// Loads the contract data into a payslip context and checks what lands in its work record and in
// the output field. The setup stores one contract, code 01 level 5, and gives the employee the
// same two values, which are how the loader finds it. The stored pay-item record is read only in
// the second test, which switches the calculation mode to 1.
class DatiContrattoBusta : public ::testing::Test {
  public:
    void SetUp() override {
        pds::Record c(tc::tracciato);
        pds::setTesto(c.dati(), tc::TC_TIPO, "1");
        pds::setTesto(c.dati(), tc::TC_CONTRATTO, "01");
        pds::setTesto(c.dati(), tc::TC_LIVELLO, "5");
        pds::setTesto(c.dati(), tc::TC_DESCRIZIONE, "METALMECCANICI INDUSTRIA");
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c.immagine()), 0);
        char* a = ctx_->anagraficaDipendente;
        // Blanking comes before the contract and level are written, since it clears the whole
        // record.
        pds::recordVuoto(dip::tracciato, a);
        pds::setTesto(a, dip::DIP_CONTRATTO, "01");
        pds::setTesto(a, dip::DIP_LIVELLO, "5");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(DatiContrattoBusta, IlContrattoNelRecordDiLavoro) {
    testing::PromptScriptato prompt;
    EXPECT_EQ(sbCaricaDatiContrattoBusta(ctx_.get()), 0);
    // The text is cut to 24 characters, the length of the expected description, because the field
    // may be longer and padded.
    EXPECT_EQ(std::string(pds::testo(ctx_->recordLavoro, tc::TC_DESCRIZIONE)).substr(0, 24),
              "METALMECCANICI INDUSTRIA");
    // A contract without its record leaves the key and no data.
    pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_LIVELLO, "7");
    // A missing contract is no error: the result is still 0, and the blank description shows that
    // the data of the earlier load has gone.
    EXPECT_EQ(sbCaricaDatiContrattoBusta(ctx_.get()), 0);
    EXPECT_EQ(std::string(pds::testo(ctx_->recordLavoro, tc::TC_DESCRIZIONE)).substr(0, 5),
              "     ");
}

TEST_F(DatiContrattoBusta, LaBustaRiapertaRiprendeLeCifreDelRecordCausali) {
    ctx_->modoCalcolo = 1;
    pds::Record r(cb::tracciato);
    pds::setTesto(r.dati(), cb::CB_TIPO, "C");
    // Year, employee, month and kind must agree with the fixture's payslip, or the record would
    // not be found.
    pds::setIntero(r.dati(), cb::CB_ANNO, 2024);
    pds::setIntero(r.dati(), cb::CB_DIPENDENTE, 12);
    pds::setIntero(r.dati(), cb::CB_MESE, 3);
    pds::setTesto(r.dati(), cb::CB_GENERE, "B");
    pds::setIntero(r.dati(), cb::CB_OPZIONE_NUMERO, 4);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", r.immagine()), 0);
    testing::PromptScriptato prompt;
    EXPECT_EQ(sbCaricaDatiContrattoBusta(ctx_.get()), 0);
    char atteso[2];
    // The expected bytes are taken from the stored field itself, so the comparison holds whatever
    // way the number 4 is laid out.
    std::memcpy(atteso, pds::posto(r.dati(), cb::CB_OPZIONE_NUMERO), 2);
    EXPECT_EQ(std::memcmp(ctx_->uscita1705, atteso, 2), 0);
    // The contract is read after it, over the same work record.
    EXPECT_EQ(pds::lettera(ctx_->recordLavoro, tc::TC_TIPO), '1');
}

}  // namespace
}  // namespace kal::payslip
