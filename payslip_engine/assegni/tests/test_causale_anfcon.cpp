// The ANFCON family-allowance item: days of the month at the daily amount within the monthly
// maximum that INPS communicated, net of what the month's earlier payslips paid.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "payslip_engine/assegni/causale_anfcon.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;
namespace bu = pds::buste;
namespace dc = pds::dipc;
using testing::dec;

// The same number goes into the master, the C data and the stored payslip, which is what ties the
// three together.
constexpr int DIPENDENTE = 12;
// SetUp writes a definition that gives ANFCON this code. The tests ask for the item by name and
// expect the code in the row.
constexpr int CODICE_ANFCON = 856;

// Sets up the archives and a context for one employee in September. Tests that loop over cases
// build a context of their own for each, so that rows written by one case do not reach the next.
class CausaleAnfcon : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        // The text is right-aligned in four characters, so 1 becomes three blanks and the digit.
        std::snprintf(ctx_->codiceDittaTesto, sizeof ctx_->codiceDittaTesto, "%4d", 1);
        pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 9);
        prova::scriviDefinizioni({prova::definizione(CODICE_ANFCON, "ANFCON", '+', 'G')});
        testing::creaArchivio("dipc", "/usr/pag/0001/dipc");
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
    }
    // The flag and the current folder are not part of the fixture, so both have to be put back for
    // the tests that follow.
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // The C data of the allowance year from July of `anno`: a couple without children with
    // 46.48 a month (1.79 a day) from the month given on.
    void datiC(int anno, int elemento, char inBusta = 'S') {
        pds::Record c(dc::tracciato);
        c.setTesto(dc::DC_TIPO, "A");
        c.setIntero(dc::DC_NUMERO, DIPENDENTE);
        c.setIntero(dc::DC_ANNO, anno);
        pds::setLettera(c.dati(), dc::DC_ASSEGNO_IN_BUSTA, inBusta);
        // The element counts months from July: September is 9 - 7 = 2, March is 3 + 12 - 7 = 8.
        // Only that element gets amounts, so a calculation that read a neighbouring month would
        // not find 1.79.
        pds::setDec(c.dati(), dc::DC_ANF_SECONDO_MENSILE, dec("46.48"), elemento);
        pds::setDec(c.dati(), dc::DC_ANF_SECONDO_GIORNALIERO, dec("1.79"), elemento);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipc", c.immagine()), 0);
    }
    // The month's first payslip, which already paid `anfcon` of ANFCON.
    void bustaPrecedente(const char* anfcon) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        b.setIntero(bu::BU_MESE, 9);
        b.setTesto(bu::BU_GENERE, "B");
        b.setIntero(bu::BU_NUMERO, 0);
        pds::setDec(b.dati(), bu::BU_IMPORTO_CIG, dec("0"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        pds::Record c(pds::cbuste::tracciato);
        // The item record takes the first ten bytes of the payslip so that the two belong
        // together. Its type is set after the copy, so it is C whatever the copied bytes hold.
        std::memcpy(c.dati(), b.dati(), 10);
        c.setTesto(pds::cbuste::CB_TIPO, "C");
        pds::setIntero(c.dati(), pds::cbuste::CB_CODICE, 1, 0);
        pds::setIntero(c.dati(), pds::cbuste::CB_CODICE, CODICE_ANFCON, 1);
        // Another item worth 1,500.00 comes first, so what was already paid has to be picked by
        // code: 40.00, not 1,540.00.
        pds::setDec(c.dati(), pds::cbuste::CB_IMPORTO, dec("1500"), 0);
        pds::setDec(c.dati(), pds::cbuste::CB_IMPORTO, dec(anfcon), 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(CausaleAnfcon, GiorniPerImportoGiornalieroEntroIlMassimoMensile) {
    datiC(2024, 2);  // September is element 2 of the allowance year from July
    // This payslip is stored for all the cases, but only the one numbered 1 takes it into account:
    // ten days pay 17.90 on number 0 and 46.48 - 40.00 = 6.48 on number 1.
    bustaPrecedente("40.00");
    struct Caso {
        const char* nome;
        int giorni;
        int numero;
        const char* importo;
    };
    // In the 30-day case the product is 53.70, which the monthly maximum cuts to 46.48.
    const Caso casi[] = {
        // 26 days pay the maximum, though 26 x 1.79 is 46.54.
        {"mese intero", 26, 0, "46.48"},
        {"dieci giorni", 10, 0, "17.90"},
        {"oltre il massimo", 30, 0, "46.48"},
        // The month's first payslip paid 40.00: 40.00 + 17.90 passes 46.48.
        {"seconda busta del mese", 10, 1, "6.48"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::Contesto ctx;
        std::snprintf(ctx->codiceDittaTesto, sizeof ctx->codiceDittaTesto, "%4d", 1);
        pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_NUMERO, DIPENDENTE);
        char* b = ctx.busta();
        pds::setIntero(b, bu::BU_MESE, 9);
        pds::setIntero(b, bu::BU_NUMERO, c.numero);
        pds::setIntero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI, c.giorni);
        // Row 0 is taken, so the new item has to go into the next row.
        prova::riga(ctx.get(), 0, 'T', 1, "PAGBAS");
        // The result 1 says that the item was written, not where: the January to June test also
        // gets 1, with the item in row 0.
        EXPECT_EQ(sbValorizzaCausaleAnfcon(ctx.get(), b, "ANFCON"), 1);
        const char* r = riga(ctx.get(), 1);
        EXPECT_EQ(codiceRiga(ctx.get(), 1), CODICE_ANFCON);
        EXPECT_EQ(pds::lettera(r, f::RCB_TIPO), 'C');
        // The hours field carries the days. The maximum changes only the amount, so quantity and
        // unit amount stay as they are and their product can exceed it: 26.00 x 1.79 is more than
        // the 46.48 paid.
        EXPECT_EQ(testing::importo(r, f::RCB_ORE), std::to_string(c.giorni) + ".00");
        EXPECT_EQ(testing::importo(r, f::RCB_IMPORTO_UNITARIO), "1.79");
        EXPECT_EQ(testing::importo(r, f::RCB_IMPORTO), c.importo);
        EXPECT_EQ(pds::lettera(r, f::RCB_BLOCCATA), 0);
    }
}

// The first half of the year belongs to the allowance year begun the July before, hence the record
// of 2023 for a payslip of 2024. The amount is 5 x 1.79 = 8.95, below the maximum.
TEST_F(CausaleAnfcon, DaGennaioAGiugnoValgonoIDatiCDellAnnoPrima) {
    datiC(2023, 8);  // March 2024 is element 8 of the allowance year from July 2023
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 3);
    pds::setIntero(ctx_.busta(), bu::BU_GIORNI_ASSEGNI_FAMILIARI, 5);
    EXPECT_EQ(sbValorizzaCausaleAnfcon(ctx_.get(), ctx_.busta(), "ANFCON"), 1);
    EXPECT_EQ(testing::importo(riga(ctx_.get(), 0), f::RCB_IMPORTO), "8.95");
}

// The C data is there and would allow the item, so the missing days are what removes the row. The
// row after it moves up, and the place it leaves reads code 0.
TEST_F(CausaleAnfcon, SenzaGiorniLaRigaVaELeRigheRestanoCompatte) {
    datiC(2024, 2);
    prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    prova::riga(ctx_.get(), 1, 'C', CODICE_ANFCON, "ANFCON");
    prova::riga(ctx_.get(), 2, 'C', 300, "STRAOR");
    EXPECT_EQ(sbValorizzaCausaleAnfcon(ctx_.get(), ctx_.busta(), "ANFCON"), 0);
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 1);
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 300);
    EXPECT_EQ(codiceRiga(ctx_.get(), 2), 0);
}

TEST_F(CausaleAnfcon, NessunaVoceSenzaAssegnoInBustaOSenzaCalcolo) {
    struct Caso {
        const char* nome;
        char inBusta;
        char calcolo;  // payslip byte 106
        bool grigliaPiena;
    };
    // Each case breaks one condition and keeps the other two, so a result of 0 has a single cause.
    const Caso casi[] = {
        {"assegno non pagato in busta", 'N', 'S', false},
        {"busta senza calcolo automatico", 'S', 'N', false},
        {"griglia piena", 'S', 'S', true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // datiC writes the same employee and year on every pass, with a mark that can differ, so
        // the archive is created again first.
        testing::creaArchivio("dipc", "/usr/pag/0001/dipc");
        datiC(2024, 2, c.inBusta);
        prova::Contesto ctx;
        pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_NUMERO, DIPENDENTE);
        char* b = ctx.busta();
        pds::setIntero(b, bu::BU_MESE, 9);
        pds::setIntero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 26);
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, c.calcolo);
        const int righe = c.grigliaPiena ? riga_causale::NUMERO_RIGHE : 1;
        for (int n = 0; n < righe; ++n)
            prova::riga(ctx.get(), n, 'C', 100 + n);
        // The copy is made by length and so includes zero bytes. Comparing the whole grid shows
        // that a refusal alters no row at all.
        const std::string prima(&ctx->righeCausali[0][0], sizeof ctx->righeCausali);
        EXPECT_EQ(sbValorizzaCausaleAnfcon(ctx.get(), b, "ANFCON"), 0);
        EXPECT_EQ(std::string(&ctx->righeCausali[0][0], sizeof ctx->righeCausali), prima);
    }
    // A null context is answered with 0, like the other cases that yield no item.
    EXPECT_EQ(sbValorizzaCausaleAnfcon(nullptr, ctx_.busta(), "ANFCON"), 0);
}

}  // namespace
}  // namespace kal::payslip
