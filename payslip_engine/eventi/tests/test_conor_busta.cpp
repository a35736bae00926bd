// The CONOR leave data a new payslip takes from the employee's previous payslips: the earlier
// payslip of the same month, the month before, December for January, and payslips without the
// items leaving the data alone.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/eventi/conor_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace sb = pds::sbuste;

// Stored and current payslips share this employee number, so the cases differ only by year, month
// and number.
constexpr int DIPENDENTE = 12;

// Each case stores earlier payslips with busta(), describes the new one with corrente(), runs the
// function under test and reads the outcome through importo() and dati() or straight from s_.
// corrente() has to come before each call, since it also wipes what the previous call left in the
// context.
class DatiConor : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"buste", "cbuste", "abuste", "sbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // 801 and 803 are the two CONOR items; 810 is the ordinary one that must not trigger a
        // carry-over.
        prova::scriviDefinizioni({prova::definizione(801, "CONORE", '-', 'H'),
                                  prova::definizione(803, "CONOR3", '-', 'H'),
                                  prova::definizione(810, "ORDINA", '+', 'H')});
        // The context keeps a bare pointer into s_, so s_ may be refilled in place but never
        // resized.
        ctx_->datiSBuste = s_.data();
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // A stored payslip with its items, its CONOR amount and running data, and the third block of
    // its "S" record.
    void busta(int anno, int mese, int numero, const std::vector<int>& codici, const char* importo,
               const std::string& dati) {
        // This record's key fields also serve below to address the conguaglio data and the "S"
        // record, so they must be complete before those calls.
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, anno);
        b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        b.setIntero(bu::BU_MESE, mese);
        b.setTesto(bu::BU_GENERE, "B");
        b.setIntero(bu::BU_NUMERO, numero);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        pds::Record c(cb::tracciato);
        c.setTesto(cb::CB_TIPO, "C");
        c.setIntero(cb::CB_ANNO, anno);
        c.setIntero(cb::CB_DIPENDENTE, DIPENDENTE);
        c.setIntero(cb::CB_MESE, mese);
        c.setTesto(cb::CB_GENERE, "B");
        c.setIntero(cb::CB_NUMERO, numero);
        // The position in the list becomes the item's slot, so {810, 803} puts the CONOR item in
        // the second slot.
        for (std::size_t i = 0; i < codici.size(); ++i)
            pds::setIntero(c.dati(), cb::CB_CODICE, codici[i], static_cast<int>(i));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
        std::vector<char> e(DIMENSIONE_RECORD, 0);
        pds::setDec(e.data(), ab::AB_NC_IMPORTO_CONOR, testing::dec(importo));
        // The same text goes here and into the "S" record, so a test can tell which of the two
        // copies was carried over.
        pds::setTesto(e.data(), ab::AB_PRIMO_ASSISTITO, dati);
        ASSERT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioW32(b.dati(), e.data(), 3, 0), 0);
        std::vector<char> s(4096, 0);
        pds::setTesto(s.data(), sb::SB_ASSISTITO, dati, 1);
        ASSERT_EQ(labor::files::fnLAVAccessoDatiArchivioSBusteW32(
                      b.dati(), s.data(), labor::files::MODO_SCRIVI_ESTESO, 0),
                  0);
    }
    void corrente(int anno, int mese, int numero) {
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, anno);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, mese);
        pds::setIntero(ctx_.busta(), bu::BU_NUMERO, numero);
        pds::setIntero(ctx_.busta(), bu::BU_DIPENDENTE, DIPENDENTE);
        // Without this wipe, an amount from the previous case would survive: the April case would
        // read 7.00 instead of 0.00.
        std::fill(s_.begin(), s_.end(), '\0');
        std::fill(ctx_->datiNuovoConguaglio, ctx_->datiNuovoConguaglio + DIMENSIONE_RECORD, '\0');
    }
    std::string importo() {
        return pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPORTO_CONOR).testo(2);
    }
    // A 16-byte data block without its padding.
    static std::string senzaRiempimento(std::string_view t) {
        // The explicit length 2 keeps the NUL in the set of padding characters; built from the
        // bare literal, the view would end at the blank.
        const std::size_t fine = t.find_last_not_of(std::string_view(" \0", 2));
        return std::string(fine == std::string_view::npos ? "" : t.substr(0, fine + 1));
    }
    std::string dati() {
        return senzaRiempimento(pds::testo(ctx_->datiNuovoConguaglio, ab::AB_PRIMO_ASSISTITO));
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> s_ = std::vector<char>(4096, '\0');
};

TEST_F(DatiConor, LaBustaContinuaDaQuellaPrecedente) {
    busta(2023, 12, 0, {810, 803}, "3.5", "DICEMBRE");
    busta(2024, 2, 0, {801}, "7", "FEBBRAIO");
    busta(2024, 3, 0, {801, 810}, "12.5", "MARZO");
    // The amount 99 and its text are stored although the payslip has only item 810, so the items
    // decide, not the presence of data.
    busta(2024, 4, 0, {810}, "99", "APRILE");

    corrente(2024, 3, 1);  // the further payslip of March takes March's number 0
    EXPECT_GE(sbRiportaDatiConorBustaPrecedente(ctx_.get()), 0);
    EXPECT_EQ(importo(), "12.50");
    EXPECT_EQ(dati(), "MARZO");

    // March number 0 is itself in the archive with 12.50, so 7.00 shows that a main payslip does
    // not take its own stored data.
    corrente(2024, 3, 0);  // the main payslip of March takes February's
    sbRiportaDatiConorBustaPrecedente(ctx_.get());
    EXPECT_EQ(importo(), "7.00");
    EXPECT_EQ(dati(), "FEBBRAIO");

    // The search does not go further back either: March's 12.50 is not taken in April's place.
    corrente(2024, 5, 0);  // April carries no CONOR item: nothing is taken
    sbRiportaDatiConorBustaPrecedente(ctx_.get());
    EXPECT_EQ(importo(), "0.00");

    // Month 1 of 2024 has to become month 12 of 2023, so the year changes along with the month.
    corrente(2024, 1, 0);  // January takes December's CONOR3 block and amount
    sbRiportaDatiConorBustaPrecedente(ctx_.get());
    EXPECT_EQ(importo(), "3.50");
    EXPECT_EQ(senzaRiempimento(pds::testo(s_.data(), sb::SB_ASSISTITO, 1)), "DICEMBRE");
    // With item 803 the text arrives only in the "S" data, while the amount uses the same field as
    // with item 801.
    EXPECT_EQ(dati(), "");
}

}  // namespace
}  // namespace kal::payslip
