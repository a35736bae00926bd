// The contract's pay items of the employee's level: the level found from the master, the items
// in the table's order from the running count, a full grid that takes nothing past its last row,
// and an agreement table that cannot be read, reported with nothing written.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "payslip_engine/causali_contratto.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/descriptors/pag/tcontazp.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace tc = pds::tabco;
namespace tl = pds::tabcoliv;
namespace td = pds::tabco_dettaglio;
namespace tv = pds::tabco_voci;
namespace f = prova::rcb;

// The level, the items, the company tables and the lookup key all carry this number; a record with
// another one would not belong to the agreement under test.
constexpr int CONTRATTO = 37;

// Builds one item of the agreement's level with progressive 4, the same progressive that the level
// record of the fixture gives to "3S". `numero` sets its place in the table and `tipoRiga` the
// kind of row that asks for it.
std::string voce(int numero, int codice, char tipoRiga, const char* importo) {
    std::string r(tv::LUNGHEZZA, '\0');
    pds::setLettera(r.data(), td::TD_TIPO, '1');
    pds::setIntero(r.data(), td::TD_CONTRATTO, CONTRATTO);
    pds::setLettera(r.data(), td::TD_VARIANTE, 'C');
    pds::setLettera(r.data(), td::TD_GENERE, 'N');
    pds::setIntero(r.data(), td::TD_PROGRESSIVO, 4);
    pds::setIntero(r.data(), td::TD_NUMERO, numero);
    pds::setIntero(r.data(), tv::TV_CAU_CAUSALE, codice);
    pds::setLettera(r.data(), tv::TV_CAU_TIPO_RIGA, tipoRiga);
    pds::setDec(r.data(), tv::TV_CAU_SECONDO_IMPORTO, testing::dec(importo));
    pds::setIntero(r.data(), tv::TV_CAU_INTERVALLO, 1);
    return r;
}

// The constructor prepares the level table and the pay item definitions but not the item table, so
// that a test can also run without it.
class CausaliContratto : public ::testing::Test {
  protected:
    CausaliContratto() {
        // The company folder must be current before the definitions are written, and the base
        // folder must exist before archives are created in it.
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        radice.cartellaDati("/usr/pag/base");
        // Codes 1, 7 and 9 are the ones used by the items below.
        prova::scriviDefinizioni({prova::definizione(1, "PAGBAS", '+', 'M'),
                                  prova::definizione(7, "SUPERM", '+', 'M'),
                                  prova::definizione(9, "INDFUN", '+', 'M')});
        testing::creaArchivio("tabcoliv", "/usr/pag/base/tabcoliv");
        std::string livello(tv::LUNGHEZZA, '\0');
        // This record links the text "3S" to progressive 4. The employee's master holds only the
        // text, so finding the items takes two steps: from text to progressive here, then from
        // progressive to items.
        pds::setLettera(livello.data(), tl::TL_TIPO, '2');
        pds::setIntero(livello.data(), tl::TL_CONTRATTO, CONTRATTO);
        pds::setLettera(livello.data(), tl::TL_VARIANTE, 'C');
        pds::setLettera(livello.data(), tl::TL_GENERE, 'N');
        pds::setIntero(livello.data(), tl::TL_PROGRESSIVO, 4);
        pds::setTesto(livello.data(), tl::TL_LIVELLO, "3S");
        testing::aggiungiRecord("/usr/pag/base/tabcoliv", livello);

        pds::setTesto(ctx->anagraficaDipendente, pds::dip::DIP_LIVELLO_QUALIFICA, "3S");
        // The four bytes hold the type, the contract number and the level, and are passed as the
        // agreement's key to the function under test.
        pds::setLettera(chiave, tc::TC_TIPO, '1');
        pds::setIntero(chiave, tc::TC_CONTRATTO_NUMERO, CONTRATTO);
        pds::setLettera(chiave, tc::TC_LIVELLO, 'C');
    }
    // The current folder is process-wide state, so it is cleared for the tests that follow.
    ~CausaliContratto() override { env::impostaCartellaCorrente(""); }

    void voci() {
        testing::creaArchivio("tabcocau", "/usr/pag/base/tabcocau");
        // The items are written as 2, 1, 3 on purpose: the grid must follow their number, not the
        // order in which they were added.
        for (const std::string& r : {voce(2, 7, 'T', "120"), voce(1, 1, 'T', "1850.40"),
                                     voce(3, 9, 'C', "35")})
            testing::aggiungiRecord("/usr/pag/base/tabcocau", r);
    }

    int codice(int n) { return leggiParola(ctx->righeCausali[n], f::RCB_CODICE); }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    char chiave[4] = {};
};

TEST_F(CausaliContratto, VociDelLivelloDallaRigaCorrente) {
    voci();
    // Row 0 is already taken, so with a count of 1 the new items must start at row 1 and leave
    // this one alone.
    prova::riga(ctx.get(), 0, 'T', 50, "ALTRA ");
    int conteggio = 1;
    sbCausaliContratto(ctx.get(), 'T', &conteggio, chiave);
    // Only the two 'T' items are taken, codes 1 and 7, so the count goes from 1 to 3. The 'C' item
    // with code 9 is left out and row 3 stays empty.
    EXPECT_EQ(conteggio, 3);
    EXPECT_EQ(codice(0), 50);
    EXPECT_EQ(codice(1), 1);
    EXPECT_EQ(codice(2), 7);
    EXPECT_EQ(pds::dec(ctx->righeCausali[1], f::RCB_IMPORTO_UNITARIO), testing::dec("1850.40"));
    EXPECT_EQ(codice(3), 0);

    // The master's own progressive wins over its level text.
    pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_PROGRESSIVO_LIVELLO, 5);
    conteggio = 3;
    sbCausaliContratto(ctx.get(), 'C', &conteggio, chiave);
    EXPECT_EQ(conteggio, 3);  // level 5 has no items
    pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_PROGRESSIVO_LIVELLO, 4);
    sbCausaliContratto(ctx.get(), 'C', &conteggio, chiave);
    // The same call with progressive 4 finds the single 'C' item: the count goes from 3 to 4 and
    // code 9 lands in row 3.
    EXPECT_EQ(conteggio, 4);
    EXPECT_EQ(codice(3), 9);
}

TEST_F(CausaliContratto, GrigliaPienaNonOltreLUltimaRiga) {
    voci();
    // Rows 0 to 38 are filled, which leaves row 39 as the only free one.
    for (int n = 0; n < 39; ++n) prova::riga(ctx.get(), n, 'T', 100 + n, "ALTRA ");
    // The row after the last usable one is saved as raw bytes with an explicit length, because it
    // may contain zeros that would end a C string early.
    const std::string dopo40(ctx->righeCausali[40], riga_causale::DIMENSIONE);
    int conteggio = 39;
    sbCausaliContratto(ctx.get(), 'T', &conteggio, chiave);
    // Two 'T' items are available but only the first fits: code 1 takes row 39 and code 7 is
    // dropped without a message.
    EXPECT_EQ(conteggio, 40);
    EXPECT_EQ(codice(39), 1);
    EXPECT_EQ(std::string(ctx->righeCausali[40], riga_causale::DIMENSIONE), dopo40);

    const std::string piena = prova::griglia(ctx.get());
    // Called with the count already at 40, the function must leave both the count and the whole
    // grid as they are.
    sbCausaliContratto(ctx.get(), 'T', &conteggio, chiave);
    EXPECT_EQ(conteggio, 40);
    EXPECT_EQ(prova::griglia(ctx.get()), piena);
}

TEST_F(CausaliContratto, TabellaIlleggibileSegnalataSenzaScrivere) {
    // The grid is saved before either failure, so the final comparison covers both calls.
    const std::string prima = prova::griglia(ctx.get());
    int conteggio = 0;
    testing::PromptScriptato prompt;
    // The two messages are scripted in the order in which the calls below raise them.
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Errore <2> in apertura archivio: /usr/pag/base/tabcocau");
    // Creating from the "dipcau" template at the level table's path replaces that table with an
    // archive of another record length, which is what makes it invalid.
    testing::creaArchivio("dipcau", "/usr/pag/base/tabcoliv");  // a truncated level table
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Archivio /usr/pag/base/tabcoliv non valido");
    // First the item table is missing (the level comes from the master), then the level table
    // is of the wrong length.
    pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_PROGRESSIVO_LIVELLO, 4);
    // With progressive 4 in the master the level table is not consulted, so the missing item table
    // is the first thing to fail.
    sbCausaliContratto(ctx.get(), 'T', &conteggio, chiave);
    // Zero means that the master gives no progressive, so the level has to be found from its text
    // and the invalid level table is now read.
    pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_PROGRESSIVO_LIVELLO, 0);
    sbCausaliContratto(ctx.get(), 'T', &conteggio, chiave);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(conteggio, 0);
    EXPECT_EQ(prova::griglia(ctx.get()), prima);
}

// A company's own contract table adds its items only for the agreement and level it belongs to.
TEST_F(CausaliContratto, TabellaAziendaleDelContrattoEDelLivello) {
    namespace tz = pds::tcontazp;
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    std::string contratto(tc::tracciato.lunghezza, '\0');
    // The agreement record starts with the same four bytes as the lookup key, so copying the key
    // is enough to identify it.
    std::memcpy(contratto.data(), chiave, sizeof chiave);
    testing::aggiungiRecord("/usr/pag/base/tabco", contratto);
    testing::creaArchivio("tcontazp", "/usr/pag/base/tcontazp");
    // Both tables belong to contract 37, but table 5 is for level 'C' and table 6 for level 'D'.
    for (const auto& [codice, livello] : {std::pair{5, 'C'}, std::pair{6, 'D'}}) {
        std::string t(tz::tracciato.lunghezza, '\0');
        pds::setLettera(t.data(), tz::TCZ_TIPO, 'A');
        pds::setIntero(t.data(), tz::TCZ_CODICE, codice);
        pds::setIntero(t.data(), tz::TCZ_CONTRATTO_NUMERO, CONTRATTO);
        pds::setLettera(t.data(), tz::TCZ_LIVELLO, livello);
        testing::aggiungiRecord("/usr/pag/base/tcontazp", t);
    }
    testing::creaArchivio("tabcoazi", "/usr/pag/base/tabcoazi");
    // Table 6 gets an item too, so when nothing is added for it the reason is its level and not an
    // empty table.
    for (const int tabella : {5, 6}) {
        std::string r(tv::LUNGHEZZA, '\0');
        pds::setLettera(r.data(), td::TD_TIPO, '1');
        pds::setIntero(r.data(), td::TD_CONTRATTO, CONTRATTO);
        pds::setLettera(r.data(), td::TD_VARIANTE, 'C');
        pds::setLettera(r.data(), td::TD_GENERE, 'N');
        pds::setIntero(r.data(), td::TD_PROGRESSIVO, 4);
        pds::setIntero(r.data(), td::TD_TABELLA, tabella);
        pds::setIntero(r.data(), td::TD_NUMERO_TABELLA, 1);
        // The codes differ by table, 7 for table 5 and 9 for table 6, so an item taken from the
        // wrong one would be recognised.
        pds::setIntero(r.data(), tv::TV_AZI_CAUSALE, tabella == 5 ? 7 : 9);
        pds::setLettera(r.data(), tv::TV_AZI_TIPO_RIGA, 'T');
        pds::setDec(r.data(), tv::TV_AZI_IMPORTO, testing::dec("45.50"));
        pds::setIntero(r.data(), tv::TV_AZI_INTERVALLO, 1);
        testing::aggiungiRecord("/usr/pag/base/tabcoazi", r);
    }
    // The payslip carries contract 37 and level 'C', which only table 5 matches.
    pds::setTesto(ctx.busta(), pds::buste::BU_CONTRATTO, pds::testo(chiave, tc::TC_CONTRATTO));
    pds::setLettera(ctx.busta(), pds::buste::BU_LIVELLO, 'C');
    struct Caso {
        int tabella;
        int codiceAtteso;  // 0: nothing added
    };
    // Table 5 adds its item, table 6 is refused because of its level, and table 8 does not exist.
    for (const Caso c : {Caso{5, 7}, Caso{6, 0}, Caso{8, 0}}) {
        SCOPED_TRACE(c.tabella);
        // Without clearing, code 7 left by the first case would still be in row 0 when the next
        // ones expect it empty.
        sbAzzeraRigaCausale(&ctx->righeCausali[0][0], 0);
        pds::setIntero(ctx->altriDatiBusta, pds::abuste::AB_CONTRATTO_AZIENDA, c.tabella);
        int conteggio = 0;
        sbCausaliContrattoAzienda(ctx.get(), 'T', &conteggio);
        EXPECT_EQ(conteggio, c.codiceAtteso == 0 ? 0 : 1);
        EXPECT_EQ(codice(0), c.codiceAtteso);
        if (c.codiceAtteso != 0) {
            EXPECT_EQ(pds::dec(ctx->righeCausali[0], f::RCB_IMPORTO_UNITARIO), testing::dec("45.50"));
        }
    }
}

}  // namespace
}  // namespace kal::payslip
