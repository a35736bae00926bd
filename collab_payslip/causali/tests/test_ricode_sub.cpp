// The ceased collaborator's main payslip: the adjustment's result carried in the "RICODE" item,
// and the contract data it takes from the collaboration covering its month.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "collab_payslip/causali/ricode_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/contesto/tests/tabelle_prova_sub.hpp"
#include "collab_payslip/testata/riporto_contratto_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace rcb = pds::riga_causale_busta;
namespace co = pds::contratt;
using testing::dec;

constexpr int COLLABORATORE = 12;

class CausaleRICODE : public ::testing::Test {
  protected:
    void SetUp() override {
        prompt_.tolleraDiagnostiche();
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/sub/0001"));
        testing::creaArchivio("causa", "/usr/sub/base/causa");
        ctx_->busta = busta_.data();
        pds::setTesto(busta_.data(), sb::SB_TIPO, "B");
        pds::setIntero(busta_.data(), sb::SB_ANNO, 2024);
        pds::setIntero(busta_.data(), sb::SB_COLLABORATORE, COLLABORATORE);
        pds::setIntero(busta_.data(), sb::SB_MESE, 6);
        pds::setTesto(busta_.data(), sb::SB_GENERE, "B");
        valoriModuloSub().annoBusta = 2024;
        valoriModuloSub().flagValuta = 1;
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    char* busta() { return busta_.data(); }
    Dec campo(const pds::Campo& c) { return pds::dec(busta_.data(), c); }

    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    std::unique_ptr<CalcoloBustaSubContext> ctx_ = std::make_unique<CalcoloBustaSubContext>();
    std::string busta_ = std::string(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
};

// The adjustment leaves a net of 1,218.33 on the payslip: it goes into a '-' RICODE row of
// 1,218.33 and the payslip pays nothing; a payslip that could not bear 80.00 carries them in a
// '+' row; neither amount, no row. Without the item's definition the payslip stops and keeps its
// net (it would otherwise be lost).
TEST_F(CausaleRICODE, NettoORiportoNellaVoce) {
    prompt_.atteso(base::GenereMessaggio::Errore, "perca");
    prompt_.atteso(base::GenereMessaggio::Errore, "Manca la causale RICODE");
    pds::setDec(busta(), sb::SB_NETTO_EURO, dec("1218.33"));
    pds::setDec(busta(), sb::SB_NETTO, dec("1218.33"));
    sbInserisciCausaleRICODESub(ctx_.get(), busta());
    EXPECT_NE(std::string(ctx_->motivoRifiuto).find("RICODE"), std::string::npos);
    EXPECT_EQ(campo(sb::SB_NETTO_EURO), dec("1218.33"));
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 0);
    EXPECT_TRUE(prompt_.esaurito());
    ctx_->motivoRifiuto[0] = '\0';

    prova::definizioneVoceNetto(801, "CONGUAGLIO RIPORTATO", "RICODE", "-");
    prova::definizioneVoceNetto(802, "CONGUAGLIO RIPORTATO", "RICODE", "+");
    struct Caso {
        const char *netto, *riportare;
        char segno;
        const char* importo;
    } casi[] = {
        {"1218.33", "0", '-', "-1218.33"},
        {"0", "80", '+', "80"},
        {"0", "0", ' ', "0"},
    };
    for (const Caso& c : casi) {
        std::memset(ctx_->righe, 0, sizeof ctx_->righe);
        pds::setDec(busta(), sb::SB_NETTO_EURO, dec(c.netto));
        pds::setDec(busta(), sb::SB_NETTO, dec(c.netto));
        pds::setDec(busta(), sb::SB_DA_RIPORTARE, dec(c.riportare));
        sbInserisciCausaleRICODESub(ctx_.get(), busta());
        ASSERT_STREQ(ctx_->motivoRifiuto, "") << c.netto;
        EXPECT_TRUE(campo(sb::SB_NETTO_EURO).zero()) << c.netto;
        EXPECT_TRUE(campo(sb::SB_NETTO).zero()) << c.netto;
        EXPECT_TRUE(campo(sb::SB_DA_RIPORTARE).zero()) << c.netto;
        const char* r = ctx_->righe[0];
        if (c.segno == ' ') {
            EXPECT_EQ(codiceRiga(ctx_.get(), 0), 0);
            continue;
        }
        EXPECT_TRUE(personalizzazioneE(r, "RICODE")) << c.netto;
        EXPECT_EQ(pds::lettera(r, rcb::RCB_SEGNO), c.segno) << c.netto;
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO), dec(c.importo)) << c.netto;
        EXPECT_EQ(*pds::posto(r, rcb::RCB_BLOCCATA), 1);
    }
}

// The ceased collaborator's June payslip takes the INAIL code and the INPS position of the first
// open contract covering June (one without an end date runs on), not of the closed one; without a
// covering one, of the last open one (here the one that ended in March); without any, nothing.
TEST_F(CausaleRICODE, DatiDelContrattoCheCopreIlMese) {
    testing::creaArchivio("contratt", "/usr/sub/0001/contratt");
    auto contratto = [](int numero, int finoAlMese, const char* chiuso, int inail, int posizione) {
        pds::Record c(co::tracciato);
        c.setTesto(co::CO_TIPO, "A");
        c.setIntero(co::CO_ANNO, 2024);
        c.setIntero(co::CO_COLLABORATORE, COLLABORATORE);
        c.setIntero(co::CO_NUMERO, numero);
        c.setData(co::CO_DATA_INIZIO, core::numeroGiorno(2024, 1, 1));
        if (finoAlMese > 0)
            c.setData(co::CO_DATA_FINE,
                      core::numeroGiorno(2024, finoAlMese, core::giorniNelMese(2024, finoAlMese)));
        c.setTesto(co::CO_CHIUSO, chiuso);
        c.setIntero(co::CO_CODICE_INAIL, inail);
        c.setIntero(co::CO_NUMERO_POSIZIONE, posizione);
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/contratt", c.immagine()), 0);
    };
    EXPECT_EQ(fnRiportaDatiContrattoSub(busta()), 0);
    EXPECT_EQ(pds::intero(busta(), sb::SB_CODICE_INAIL), 0);
    contratto(1, 12, "S", 11, 1);
    contratto(2, 3, "N", 22, 2);
    EXPECT_EQ(fnRiportaDatiContrattoSub(busta()), 1);
    EXPECT_EQ(pds::intero(busta(), sb::SB_CODICE_INAIL), 22);
    contratto(3, 0, "N", 33, 3);
    contratto(4, 12, "N", 44, 4);
    EXPECT_EQ(fnRiportaDatiContrattoSub(busta()), 1);
    EXPECT_EQ(pds::intero(busta(), sb::SB_CODICE_INAIL), 33);
    EXPECT_EQ(pds::intero(busta(), sb::SB_NUMERO_POSIZIONE), 3);
}

}  // namespace
}  // namespace kal::collab
