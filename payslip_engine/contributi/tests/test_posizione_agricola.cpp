// The agricultural position data of a payslip: where the position's code comes from, what the
// host sees in its window (action 8) and what the context keeps afterwards.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contributi/posizione_agricola.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace tc = pds::tabco;
namespace pa = pds::posagr;

// What the host saw in its window, and its correction of the position's integer.
struct Finestra {
    // The -1 values cannot be mistaken for what a call leaves behind in these tests, and the
    // counter tells a missing call from a repeated one.
    int chiamate = 0;
    int azione = -1;
    int posizione = -1;
    int dato = -1;
    std::string codice;
};
// The callback is a plain function with no pointer to the fixture, so what it sees has to go
// through this shared object, which is reset before each test and each case.
Finestra finestra;

// Stands in for the host program: it notes the payslip found inside the host record, then changes
// one integer there, so the test can follow the change back into the context.
int32_t host(char* record, int32_t azione) {
    char* busta = pds::posto(record, pds::busta_host::BH_SLOT_BUSTA);
    ++finestra.chiamate;
    finestra.azione = azione;
    finestra.posizione = pds::intero(busta, bu::BU_POSIZIONE_AGRICOLA);
    finestra.dato = pds::intero(busta, bu::BU_DATO_POSIZIONE_AGRICOLA);
    finestra.codice = std::string(pds::testo(busta, bu::BU_CODICE_POSIZIONE_AGRICOLA));
    // Written only after the value was noted above; otherwise finestra.dato would hold the
    // correction instead of what the engine had offered.
    pds::setIntero(busta, bu::BU_DATO_POSIZIONE_AGRICOLA, 3);
    return 1;
}

class PosizioneAgricola : public ::testing::Test {
  protected:
    void SetUp() override {
        finestra = {};
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        testing::creaArchivio("posagr", "/usr/pag/base/posagr");
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        // Pay type '1' is the one for which the position data are set; the second test swaps it
        // for '2'.
        contratto('1');
        std::string p(static_cast<std::size_t>(pa::tracciato.lunghezza), '\0');
        pds::setTesto(p, pa::PA_TIPO, "A");
        // Company 1 matches DT_DITTA below and position 4 the number the tests store in the
        // pay-item record. Its code "OT" is the last resort, used when neither the pay items nor
        // the employee's data give one.
        pds::setIntero(p, pa::PA_DITTA, 1);
        pds::setIntero(p, pa::PA_POSIZIONE, 4);
        pds::setTesto(p, pa::PA_CODICE_BUSTA, "OT");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/posagr", p), 0);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        pds::setTesto(ctx_->anagraficaDipendente, pds::dip::DIP_CONTRATTO, "07");
        pds::setTesto(ctx_->anagraficaDipendente, pds::dip::DIP_LIVELLO, "A");
        // The handle is registered on the address of this pointer, so the pointer is a fixture
        // member and lives until TearDown has released the handle.
        callback_ = &host;
        handle_ = core::registraHandle(&callback_);
        ctx_->callbackHost = handle_;
    }
    void TearDown() override {
        core::rilasciaHandle(handle_);
        env::impostaCartellaCorrente("");
    }
    void contratto(char tipoPaga) {
        // The archive is created again before its single record is added, so a later call replaces
        // the contract's pay type instead of adding a second record with the same key.
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        std::string c(static_cast<std::size_t>(tc::tracciato.lunghezza), '\0');
        pds::setTesto(c, tc::TC_TIPO, "1");
        pds::setTesto(c, tc::TC_CONTRATTO, "07");
        pds::setTesto(c, tc::TC_LIVELLO, "A");
        pds::setLettera(c, tc::TC_TIPO_PAGA, tipoPaga);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);
    }
    // The stored pay-item record of the payslip, with the position number and the two codes.
    void causali(int posizione, const char* codice) {
        // Type, year, employee, month and genre identify employee 12's base payslip of March 2024,
        // the one the context is working on.
        std::string r(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
        pds::setTesto(r, cb::CB_TIPO, "C");
        pds::setIntero(r, cb::CB_ANNO, 2024);
        pds::setIntero(r, cb::CB_DIPENDENTE, 12);
        pds::setIntero(r, cb::CB_MESE, 3);
        pds::setTesto(r, cb::CB_GENERE, "B");
        pds::setIntero(r, cb::CB_OPZIONE_NUMERO, posizione);
        pds::setTesto(r, cb::CB_OPZIONE_CODICE, codice);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", r), 0);
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    BustaHostCallback callback_ = nullptr;
    uint32_t handle_ = 0;
};

TEST_F(PosizioneAgricola, IlCodiceDellaPosizioneEIlDatoCorrettoDalHost) {
    struct Caso {
        const char* nome;
        const char* codiceCausali;        // stored on the opened payslip's pay-item record
        const char* codiceSupplementari;  // the employee's own
        const char* atteso;
    };
    // Each row blanks one more source, which fixes their order: the opened payslip's "CT" wins
    // over the employee's "SA", "SA" counts when the first is blank, and the table's "OT" when
    // both are.
    const Caso casi[] = {{"dalla busta aperta", "CT", "SA", "CT"},
                         {"dai dati supplementari", "  ", "SA", "SA"},
                         {"dalla tabella delle posizioni", "  ", "  ", "OT"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        finestra = {};
        // Starting the archive afresh leaves only this case's pay-item record to be found.
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        causali(4, c.codiceCausali);
        pds::setTesto(ctx_->datiSupplementariDipendente, pds::dipa::DA_CODICE_POSIZIONE_AGRICOLA,
                      c.codiceSupplementari);
        ctx_->modoCalcolo = 1;
        ASSERT_EQ(sbImpostaDatiContrattoBusta(ctx_.get()), 0);
        EXPECT_EQ(finestra.chiamate, 1);
        EXPECT_EQ(finestra.azione, 8);
        EXPECT_EQ(finestra.posizione, 4);
        EXPECT_EQ(finestra.dato, 1);  // not set: the host sees 1
        EXPECT_EQ(finestra.codice, c.atteso);
        // The host's correction stays in the context.
        EXPECT_EQ(core::caricaInt16(ctx_->uscita1707), 3);
        // Exactly two characters are taken, so the comparison does not depend on a terminator
        // after the code.
        EXPECT_EQ(std::string(ctx_->uscita1356, 2), c.atteso);
        EXPECT_EQ(datiPosizioneAgricola(ctx_.get()).impostati, 1);
    }
}

TEST_F(PosizioneAgricola, SenzaContrattoAgricoloOSenzaCausaliNulla) {
    // A copy of the whole payslip record, compared byte by byte at the end, since none of the
    // three calls below may alter it.
    const std::string prima(ctx_.busta(), 2048);
    ctx_->modoCalcolo = 1;
    // The opened payslip has no pay-item record: nothing to set.
    EXPECT_EQ(sbImpostaDatiContrattoBusta(ctx_.get()), 0);
    causali(4, "CT");
    // With the pay items now stored, only the contract stands in the way: pay type '2' returns 1,
    // while contract "99", which is not in the table, returns 0 like the missing pay items.
    contratto('2');
    EXPECT_EQ(sbImpostaDatiContrattoBusta(ctx_.get()), 1);
    pds::setTesto(ctx_->anagraficaDipendente, pds::dip::DIP_CONTRATTO, "99");
    EXPECT_EQ(sbImpostaDatiContrattoBusta(ctx_.get()), 0);
    EXPECT_EQ(finestra.chiamate, 0);
    EXPECT_EQ(std::string(ctx_.busta(), 2048), prima);
    EXPECT_EQ(datiPosizioneAgricola(ctx_.get()).impostati, 0);
}

TEST_F(PosizioneAgricola, UnArchivioDelleCausaliMancanteSiDice) {
    // No cbuste archive is created in this company's folder, while the contract table under
    // /usr/pag/base is still there, so the call gets past the contract and stops at the pay items.
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0002"));
    testing::PromptScriptato prompt;
    // The message has to be announced before the call; esaurito() at the end then confirms that it
    // was really shown.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: cbuste");
    const std::string prima(ctx_.busta(), 2048);
    ctx_->modoCalcolo = 1;
    // A missing archive gives -1, unlike a missing record in an existing archive, which gives 0
    // without a message.
    EXPECT_EQ(sbImpostaDatiContrattoBusta(ctx_.get()), -1);
    EXPECT_EQ(finestra.chiamate, 0);
    EXPECT_EQ(std::string(ctx_.busta(), 2048), prima);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
