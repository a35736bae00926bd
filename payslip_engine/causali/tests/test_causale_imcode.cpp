// The carried-over adjustment item IMCODE: the first payslip of the employment in the year and its
// RICODE items, the IMCODE items of the later payslips, and the row that is left.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "payslip_engine/causali/causale_imcode.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace f = prova::rcb;

const int32_t ASSUNZIONE = core::numeroGiorno(2023, 11, 6);

class CausaleIMCODE : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        archivi();
        prova::scriviDefinizioni(
            {prova::definizione(1, "PAGBAS", '+', 'M'), prova::definizione(90, "RICODE", '-', 'M'),
             prova::definizione(91, "RICODE", '+', 'M'), prova::definizione(92, "IMCODE", '+', 'M'),
             prova::definizione(93, "IMCODE", '-', 'M')});
        char* m = ctx_->anagraficaDipendente;
        pds::recordVuoto(pds::dip::tracciato, m);
        pds::setIntero(m, pds::dip::DIP_NUMERO, 12);
        pds::setData(m, pds::dip::DIP_DATA_ASSUNZIONE, ASSUNZIONE);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 4);
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    static void archivi() {
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
    }
    // A stored base payslip of 2024 with one pay item and its amount.
    static void busta(int mese, int codice, const char* importo, int32_t assunzione = ASSUNZIONE) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, 12);
        b.setIntero(bu::BU_MESE, mese);
        b.setTesto(bu::BU_GENERE, "B");
        pds::setData(b.dati(), bu::BU_DATA_ASSUNZIONE, assunzione);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        pds::Record c(cb::tracciato);
        c.setTesto(cb::CB_TIPO, "C");
        c.setIntero(cb::CB_ANNO, 2024);
        c.setIntero(cb::CB_DIPENDENTE, 12);
        c.setIntero(cb::CB_MESE, mese);
        c.setTesto(cb::CB_GENERE, "B");
        pds::setIntero(c.dati(), cb::CB_CODICE, 1, 0);
        pds::setDec(c.dati(), cb::CB_IMPORTO, testing::dec("1850"), 0);
        pds::setIntero(c.dati(), cb::CB_CODICE, codice, 1);
        pds::setDec(c.dati(), cb::CB_IMPORTO, testing::dec(importo), 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(CausaleIMCODE, QuelloCheRestaDelRimborsoDellaPrimaBusta) {
    struct Caso {
        const char* nome;
        const char* ricode;          // the RICODE item of January
        const char* imcode[2];       // the IMCODE items of February and March
        int32_t assunzioneGennaio;   // of the employment January belongs to
        int codice;                  // 0: no row
        const char* importo;
    };
    const int32_t prima = core::numeroGiorno(2019, 4, 1);
    const Caso casi[] = {
        {"rimborso di 100, 40 gia recuperati", "100", {"-25", "-15"}, ASSUNZIONE, 93, "60.00"},
        {"recupero di 100, 40 gia resi", "-100", {"25", "15"}, ASSUNZIONE, 92, "60.00"},
        {"tutto recuperato", "100", {"-60", "-40"}, ASSUNZIONE, 0, nullptr},
        {"la prima busta e di un altro rapporto", "100", {"-25", "-15"}, prima, 93, "25.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        archivi();
        busta(1, 90, c.ricode, c.assunzioneGennaio);
        // With January in another employment, February is the first payslip of this one and
        // carries the refund.
        busta(2, c.assunzioneGennaio == ASSUNZIONE ? 93 : 90,
              c.assunzioneGennaio == ASSUNZIONE ? c.imcode[0] : "40");
        busta(3, 93, c.imcode[1]);
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
        prova::riga(ctx_.get(), 1, 'C', 93, "IMCODE");  // the row of an earlier preparation
        sbInserisciCausaleIMCODE(ctx_.get(), ctx_.busta());
        EXPECT_EQ(codiceRiga(ctx_.get(), 1), c.codice);
        EXPECT_EQ(codiceRiga(ctx_.get(), 2), 0);
        if (c.codice != 0) {
            const char* r = riga(ctx_.get(), 1);
            EXPECT_EQ(pds::dec(r, f::RCB_IMPORTO_UNITARIO), testing::dec(c.importo));
            EXPECT_EQ(pds::lettera(r, f::RCB_BLOCCATA), 1);
        }
    }
}

TEST_F(CausaleIMCODE, SenzaPrimaBustaOSenzaArchivio) {
    // No payslip of the year: the old row goes and none comes.
    prova::riga(ctx_.get(), 0, 'C', 93, "IMCODE");
    sbInserisciCausaleIMCODE(ctx_.get(), ctx_.busta());
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 0);
    EXPECT_EQ(fnMesePrimaBustaRapportoCorrente(ctx_.get(), 12, nullptr), 0);
    std::filesystem::remove(radice_.cartellaDati("/usr/pag/0001") + "/buste.dat");
    std::filesystem::remove(radice_.cartellaDati("/usr/pag/0001") + "/buste.idx");
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "Errore <2> in apertura archivio: buste");
    EXPECT_EQ(fnMesePrimaBustaRapportoCorrente(ctx_.get(), 12, nullptr), -1);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
