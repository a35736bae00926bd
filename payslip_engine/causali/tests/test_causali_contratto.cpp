// The contract's pay items of the employee's level: the level found from the master, the items
// in the table's order from the running count, a full grid that takes nothing past its last row,
// and an agreement table that cannot be read, reported with nothing written; an apprentice's
// items of his apprentices' level by the interval in force at the payslip's date.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "payslip_engine/causali/causali_contratto.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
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

constexpr int CONTRATTO = 37;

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

class CausaliContratto : public ::testing::Test {
  protected:
    CausaliContratto() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        radice.cartellaDati("/usr/pag/base");
        prova::scriviDefinizioni({prova::definizione(1, "PAGBAS", '+', 'M'),
                                  prova::definizione(7, "SUPERM", '+', 'M'),
                                  prova::definizione(9, "INDFUN", '+', 'M')});
        testing::creaArchivio("tabcoliv", "/usr/pag/base/tabcoliv");
        std::string livello(tv::LUNGHEZZA, '\0');
        pds::setLettera(livello.data(), tl::TL_TIPO, '2');
        pds::setIntero(livello.data(), tl::TL_CONTRATTO, CONTRATTO);
        pds::setLettera(livello.data(), tl::TL_VARIANTE, 'C');
        pds::setLettera(livello.data(), tl::TL_GENERE, 'N');
        pds::setIntero(livello.data(), tl::TL_PROGRESSIVO, 4);
        pds::setTesto(livello.data(), tl::TL_LIVELLO, "3S");
        testing::aggiungiRecord("/usr/pag/base/tabcoliv", livello);

        pds::setTesto(ctx->anagraficaDipendente, pds::dip::DIP_LIVELLO_QUALIFICA, "3S");
        pds::setLettera(chiave, tc::TC_TIPO, '1');
        pds::setIntero(chiave, tc::TC_CONTRATTO_NUMERO, CONTRATTO);
        pds::setLettera(chiave, tc::TC_LIVELLO, 'C');
    }
    ~CausaliContratto() override { env::impostaCartellaCorrente(""); }

    void voci() {
        testing::creaArchivio("tabcocau", "/usr/pag/base/tabcocau");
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
    prova::riga(ctx.get(), 0, 'T', 50, "ALTRA ");
    int conteggio = 1;
    sbCausaliContratto(ctx.get(), 'T', &conteggio, chiave);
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
    EXPECT_EQ(conteggio, 4);
    EXPECT_EQ(codice(3), 9);
}

TEST_F(CausaliContratto, GrigliaPienaNonOltreLUltimaRiga) {
    voci();
    for (int n = 0; n < 39; ++n) prova::riga(ctx.get(), n, 'T', 100 + n, "ALTRA ");
    const std::string dopo40(ctx->righeCausali[40], riga_causale::DIMENSIONE);
    int conteggio = 39;
    sbCausaliContratto(ctx.get(), 'T', &conteggio, chiave);
    EXPECT_EQ(conteggio, 40);
    EXPECT_EQ(codice(39), 1);
    EXPECT_EQ(std::string(ctx->righeCausali[40], riga_causale::DIMENSIONE), dopo40);

    const std::string piena = prova::griglia(ctx.get());
    sbCausaliContratto(ctx.get(), 'T', &conteggio, chiave);
    EXPECT_EQ(conteggio, 40);
    EXPECT_EQ(prova::griglia(ctx.get()), piena);
}

TEST_F(CausaliContratto, TabellaIlleggibileSegnalataSenzaScrivere) {
    const std::string prima = prova::griglia(ctx.get());
    int conteggio = 0;
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Errore <2> in apertura archivio: /usr/pag/base/tabcocau");
    testing::creaArchivio("dipcau", "/usr/pag/base/tabcoliv");  // a truncated level table
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Archivio /usr/pag/base/tabcoliv non valido");
    // First the item table is missing (the level comes from the master), then the level table
    // is of the wrong length.
    pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_PROGRESSIVO_LIVELLO, 4);
    sbCausaliContratto(ctx.get(), 'T', &conteggio, chiave);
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
    std::memcpy(contratto.data(), chiave, sizeof chiave);
    testing::aggiungiRecord("/usr/pag/base/tabco", contratto);
    testing::creaArchivio("tcontazp", "/usr/pag/base/tcontazp");
    for (const auto& [codice, livello] : {std::pair{5, 'C'}, std::pair{6, 'D'}}) {
        std::string t(tz::tracciato.lunghezza, '\0');
        pds::setLettera(t.data(), tz::TCZ_TIPO, 'A');
        pds::setIntero(t.data(), tz::TCZ_CODICE, codice);
        pds::setIntero(t.data(), tz::TCZ_CONTRATTO_NUMERO, CONTRATTO);
        pds::setLettera(t.data(), tz::TCZ_LIVELLO, livello);
        testing::aggiungiRecord("/usr/pag/base/tcontazp", t);
    }
    testing::creaArchivio("tabcoazi", "/usr/pag/base/tabcoazi");
    for (const int tabella : {5, 6}) {
        std::string r(tv::LUNGHEZZA, '\0');
        pds::setLettera(r.data(), td::TD_TIPO, '1');
        pds::setIntero(r.data(), td::TD_CONTRATTO, CONTRATTO);
        pds::setLettera(r.data(), td::TD_VARIANTE, 'C');
        pds::setLettera(r.data(), td::TD_GENERE, 'N');
        pds::setIntero(r.data(), td::TD_PROGRESSIVO, 4);
        pds::setIntero(r.data(), td::TD_TABELLA, tabella);
        pds::setIntero(r.data(), td::TD_NUMERO_TABELLA, 1);
        pds::setIntero(r.data(), tv::TV_AZI_CAUSALE, tabella == 5 ? 7 : 9);
        pds::setLettera(r.data(), tv::TV_AZI_TIPO_RIGA, 'T');
        pds::setDec(r.data(), tv::TV_AZI_IMPORTO, testing::dec("45.50"));
        pds::setIntero(r.data(), tv::TV_AZI_INTERVALLO, 1);
        testing::aggiungiRecord("/usr/pag/base/tabcoazi", r);
    }
    pds::setTesto(ctx.busta(), pds::buste::BU_CONTRATTO, pds::testo(chiave, tc::TC_CONTRATTO));
    pds::setLettera(ctx.busta(), pds::buste::BU_LIVELLO, 'C');
    struct Caso {
        int tabella;
        int codiceAtteso;  // 0: nothing added
    };
    for (const Caso c : {Caso{5, 7}, Caso{6, 0}, Caso{8, 0}}) {
        SCOPED_TRACE(c.tabella);
        sbAzzeraRigaCausale(&ctx->righeCausali[0][0], 0);
        pds::setIntero(ctx->altriDatiBusta, pds::abuste::AB_CONTRATTO_AZIENDA, c.tabella);
        int conteggio = 0;
        sbCausaliContrattoAzienda(ctx.get(), 'T', &conteggio);
        EXPECT_EQ(conteggio, c.codiceAtteso == 0 ? 0 : 1);
        EXPECT_EQ(codice(0), c.codiceAtteso);
        if (c.codiceAtteso != 0) {
            EXPECT_EQ(pds::dec(ctx->righeCausali[0], f::RCB_IMPORTO_UNITARIO),
                      testing::dec("45.50"));
        }
    }
}

}  // namespace
}  // namespace kal::payslip

namespace kal::payslip {
namespace {

constexpr int LIVELLO_APPRENDISTI = 6;

// An apprentices' item of the contract (level 6) or of the company table `tabella`.
std::string voceApprendista(int tabella, int numero, int codice, int selettore, const char* importo,
                            char percentuale = ' ') {
    std::string r(tv::LUNGHEZZA, '\0');
    pds::setLettera(r.data(), td::TD_TIPO, '1');
    pds::setIntero(r.data(), td::TD_CONTRATTO, CONTRATTO);
    pds::setLettera(r.data(), td::TD_VARIANTE, 'C');
    pds::setLettera(r.data(), td::TD_GENERE, 'A');
    pds::setIntero(r.data(), td::TD_PROGRESSIVO, LIVELLO_APPRENDISTI);
    if (tabella == 0) {
        pds::setIntero(r.data(), td::TD_NUMERO, numero);
        pds::setIntero(r.data(), tv::TV_CAA_CAUSALE, codice);
        pds::setLettera(r.data(), tv::TV_CAA_TIPO_RIGA, 'T');
        pds::setDec(r.data(), tv::TV_CAA_IMPORTO, testing::dec(importo));
        pds::setLettera(r.data(), tv::TV_CAA_PERCENTUALE, percentuale);
        pds::setIntero(r.data(), tv::TV_CAA_SELETTORE, selettore);
    } else {
        pds::setIntero(r.data(), td::TD_TABELLA, tabella);
        pds::setIntero(r.data(), td::TD_NUMERO_TABELLA, numero);
        pds::setIntero(r.data(), tv::TV_AZA_CAUSALE, codice);
        pds::setLettera(r.data(), tv::TV_AZA_TIPO_RIGA, 'T');
        pds::setDec(r.data(), tv::TV_AZA_IMPORTO, testing::dec(importo));
        pds::setIntero(r.data(), tv::TV_AZA_SELETTORE, selettore);
        pds::setIntero(r.data(), tv::TV_AZA_INTERVALLO, 1);
    }
    return r;
}

// An apprentice of level 3S hired on 1 March 2023, paid 70% in his first year and 80% in the
// second; his March 2024 payslip.
class CausaliContrattoApprendista : public CausaliContratto {
  protected:
    CausaliContrattoApprendista() {
        std::string livello(tv::LUNGHEZZA, '\0');
        pds::setLettera(livello.data(), tl::TL_TIPO, '2');
        pds::setIntero(livello.data(), tl::TL_CONTRATTO, CONTRATTO);
        pds::setLettera(livello.data(), tl::TL_VARIANTE, 'C');
        pds::setLettera(livello.data(), tl::TL_GENERE, 'A');
        pds::setIntero(livello.data(), tl::TL_PROGRESSIVO, LIVELLO_APPRENDISTI);
        pds::setTesto(livello.data(), tl::TL_LIVELLO, "3S");
        testing::aggiungiRecord("/usr/pag/base/tabcoliv", livello);
        testing::creaArchivio("tabcoint", "/usr/pag/base/tabcoint");
        for (const auto& [numero, percentuale] : {std::pair{1, 70}, std::pair{2, 80}}) {
            std::string r(tv::LUNGHEZZA, '\0');
            std::memcpy(r.data(), voceApprendista(0, numero, 0, 0, "0").data(),
                        static_cast<std::size_t>(td::TD_NUMERO.fine()));
            pds::setIntero(r.data(), tv::TV_INT_NUMERO, numero);
            pds::setIntero(r.data(), tv::TV_INT_MESI, 12);
            pds::setDec(r.data(), tv::TV_INT_PERCENTUALE, core::Dec::daIntero(percentuale));
            testing::aggiungiRecord("/usr/pag/base/tabcoint", r);
        }
        pds::setData(ctx->anagraficaDipendente, pds::dip::DIP_DATA_ASSUNZIONE,
                     core::numeroGiorno(2023, 3, 1));
        pds::setIntero(ctx.busta(), pds::buste::BU_MESE, 3);
        pds::setIntero(ctx.busta(), pds::buste::BU_ANNO, 2024);
        pds::setData(ctx.busta(), pds::buste::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
    }
};

TEST_F(CausaliContrattoApprendista, VociDelLivelloApprendistiPerIntervallo) {
    voci();  // the ordinary level's items, never an apprentice's
    for (const std::string& r :
         {voceApprendista(0, 1, 1, 0, "1200"), voceApprendista(0, 2, 7, 1, "60"),
          voceApprendista(0, 3, 9, 2, "80", 'P')})
        testing::aggiungiRecord("/usr/pag/base/tabcocau", r);
    struct Caso {
        const char* perche;
        int32_t inizioLivello;
        int secondo;          // item of the interval
        const char* importo;  // its unit amount
    } casi[] = {
        // From the hiring, March 2024 is the 13th month: the second interval, whose item goes
        // by its 80%.
        {"second year from the hiring", 0, 9, "64"},
        // From the level's date (1 September 2023) it is the seventh month: the first interval.
        {"first year from the level's date", core::numeroGiorno(2023, 9, 1), 7, "60"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        for (int n = 0; n < 3; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        pds::setData(ctx->anagraficaDipendente, pds::dip::DIP_DATA_LIVELLO, c.inizioLivello);
        int conteggio = 0;
        sbCausaliContrattoApprendista(ctx.get(), 'T', &conteggio, chiave);
        EXPECT_EQ(conteggio, 2);
        EXPECT_EQ(codice(0), 1);
        EXPECT_EQ(pds::dec(ctx->righeCausali[0], f::RCB_IMPORTO_UNITARIO), testing::dec("1200"));
        EXPECT_EQ(codice(1), c.secondo);
        EXPECT_EQ(pds::dec(ctx->righeCausali[1], f::RCB_IMPORTO_UNITARIO), testing::dec(c.importo));
        EXPECT_EQ(codice(2), 0);
    }
}

TEST_F(CausaliContrattoApprendista, GuardieSenzaVoci) {
    voci();
    testing::aggiungiRecord("/usr/pag/base/tabcocau", voceApprendista(0, 1, 1, 0, "1200"));
    const std::string vuota = prova::griglia(ctx.get());
    int conteggio = 0;
    // A level the apprentices' table does not know.
    pds::setTesto(ctx->anagraficaDipendente, pds::dip::DIP_LIVELLO_QUALIFICA, "9Z");
    sbCausaliContrattoApprendista(ctx.get(), 'T', &conteggio, chiave);
    EXPECT_EQ(conteggio, 0);
    EXPECT_EQ(prova::griglia(ctx.get()), vuota);
    // A full grid takes nothing.
    pds::setTesto(ctx->anagraficaDipendente, pds::dip::DIP_LIVELLO_QUALIFICA, "3S");
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        prova::riga(ctx.get(), n, 'T', 100 + n, "ALTRA ");
    const std::string piena = prova::griglia(ctx.get());
    conteggio = riga_causale::NUMERO_RIGHE;
    sbCausaliContrattoApprendista(ctx.get(), 'T', &conteggio, chiave);
    sbCausaliContrattoAziendaApprendista(ctx.get(), 'T', &conteggio);
    EXPECT_EQ(conteggio, riga_causale::NUMERO_RIGHE);
    EXPECT_EQ(prova::griglia(ctx.get()), piena);
}

TEST_F(CausaliContrattoApprendista, IntervalliIlleggibiliSegnalatiSenzaScrivere) {
    voci();
    testing::aggiungiRecord("/usr/pag/base/tabcocau", voceApprendista(0, 1, 1, 0, "1200"));
    testing::creaArchivio("dipcau", "/usr/pag/base/tabcoint");  // of the wrong length
    const std::string vuota = prova::griglia(ctx.get());
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "Archivio /usr/pag/base/tabcoint non valido");
    int conteggio = 0;
    sbCausaliContrattoApprendista(ctx.get(), 'T', &conteggio, chiave);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(conteggio, 0);
    EXPECT_EQ(prova::griglia(ctx.get()), vuota);
}

TEST_F(CausaliContrattoApprendista, TabellaAziendaleDegliApprendisti) {
    namespace tz = pds::tcontazp;
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    std::string contratto(tc::tracciato.lunghezza, '\0');
    std::memcpy(contratto.data(), chiave, sizeof chiave);
    testing::aggiungiRecord("/usr/pag/base/tabco", contratto);
    testing::creaArchivio("tcontazp", "/usr/pag/base/tcontazp");
    std::string t(tz::tracciato.lunghezza, '\0');
    pds::setLettera(t.data(), tz::TCZ_TIPO, 'A');
    pds::setIntero(t.data(), tz::TCZ_CODICE, 5);
    pds::setIntero(t.data(), tz::TCZ_CONTRATTO_NUMERO, CONTRATTO);
    pds::setLettera(t.data(), tz::TCZ_LIVELLO, 'C');
    testing::aggiungiRecord("/usr/pag/base/tcontazp", t);
    testing::creaArchivio("tabcoazi", "/usr/pag/base/tabcoazi");
    // The company's items of the apprentices' level: one for every interval, one for the first
    // and one for the second.
    for (const std::string& r :
         {voceApprendista(5, 1, 1, 0, "30"), voceApprendista(5, 2, 7, 1, "40"),
          voceApprendista(5, 3, 9, 2, "50")})
        testing::aggiungiRecord("/usr/pag/base/tabcoazi", r);
    pds::setTesto(ctx.busta(), pds::buste::BU_CONTRATTO, pds::testo(chiave, tc::TC_CONTRATTO));
    pds::setLettera(ctx.busta(), pds::buste::BU_LIVELLO, 'C');
    pds::setIntero(ctx->altriDatiBusta, pds::abuste::AB_CONTRATTO_AZIENDA, 5);
    pds::setIntero(ctx->recordDitta, pds::ditte::DT_CONTRATTO_AZIENDA, 5);
    int conteggio = 0;
    sbCausaliContrattoAziendaApprendista(ctx.get(), 'T', &conteggio);
    EXPECT_EQ(conteggio, 2);
    EXPECT_EQ(codice(0), 1);
    EXPECT_EQ(codice(1), 9);  // the second year's item
    EXPECT_EQ(pds::dec(ctx->righeCausali[1], f::RCB_IMPORTO_UNITARIO), testing::dec("50"));
}

}  // namespace
}  // namespace kal::payslip
