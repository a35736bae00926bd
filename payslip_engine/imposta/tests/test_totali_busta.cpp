// The rounding of a payslip's totals to the cent, the contribution bases a negative total
// without RETFIG items gives up, and the suspended taxes of an employee in a suspended area.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/totali_busta.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace sb = pds::sbuste;
using testing::dec;

// The tests fill payslip records in memory through field descriptors, call one totals function and
// read the fields back as text. They share a context and a zeroed SBuste record, which SetUp
// attaches to the context because the rounding reaches that record through it. The tests that need
// item definitions also build a temporary company folder, make it the current one before writing
// any archive, and reset the current folder at their end.
class TotaliBusta : public ::testing::Test {
  protected:
    void SetUp() override {
        // The currency flag lives outside the fixture and the lire cases leave it at 0, so it is
        // set again to euro before each test.
        valoriModulo().flagValuta = 1;
        // The context holds a bare pointer into the string's buffer: resizing or reassigning
        // sbuste_ in a test could leave it pointing at freed memory.
        ctx_->datiSBuste = sbuste_.data();
    }
    // Five decimals are shown so that an amount left unrounded is visible: an untouched 1530.455
    // reads "1530.45500", whereas two decimals could hide the difference.
    std::string importo(const char* record, const pds::Campo& campo, int i = 0) {
        return pds::dec(record, campo, i).testo(5);
    }
    prova::Contesto ctx_;
    std::string sbuste_ = std::string(4096, '\0');
};

// One call must round fields of three records: the payslip, the new-adjustment record and the
// SBuste record, single fields as well as array elements.
TEST_F(TotaliBusta, ImportiAlCentesimo) {
    char* busta = ctx_.busta();
    pds::setDec(busta, bu::BU_TOTALE_LORDO, dec("1530.455"));
    pds::setDec(busta, bu::BU_IMPORTI_TOTALI, dec("12.344"), 0);
    // A negative half cent moves away from zero: -7.125 becomes -7.13, where rounding halves
    // upwards would give -7.12.
    pds::setDec(busta, bu::BU_IMPORTI_TOTALI, dec("-7.125"), 26);
    // Just below the half cent, this shows that rounding happens in one step: going through three
    // decimals first would make it 1530.455 and then 1530.46 instead of 1530.45.
    pds::setDec(busta, bu::BU_IMPONIBILE_CONTRIBUTI, dec("1530.45499"));
    pds::setDec(busta, bu::BU_IMPORTO_COVEL, dec("15.305"));
    pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPONIBILE_CONGUAGLIO, dec("0.005"));
    pds::setDec(sbuste_.data(), sb::SB_DETRAZIONI_ONERI, dec("3.14159"), 3);
    // A quantity that is not an amount keeps its decimals.
    pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, dec("21.66667"));
    sbArrotondaTotaliBusta(ctx_.get());
    EXPECT_EQ(importo(busta, bu::BU_TOTALE_LORDO), "1530.46000");
    EXPECT_EQ(importo(busta, bu::BU_IMPORTI_TOTALI, 0), "12.34000");
    EXPECT_EQ(importo(busta, bu::BU_IMPORTI_TOTALI, 26), "-7.13000");
    EXPECT_EQ(importo(busta, bu::BU_IMPONIBILE_CONTRIBUTI), "1530.45000");
    EXPECT_EQ(importo(busta, bu::BU_IMPORTO_COVEL), "15.31000");
    EXPECT_EQ(importo(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPONIBILE_CONGUAGLIO), "0.01000");
    EXPECT_EQ(importo(sbuste_.data(), sb::SB_DETRAZIONI_ONERI, 3), "3.14000");
    // Rounded by mistake as an amount, this quantity would read 21.67000.
    EXPECT_EQ(importo(busta, bu::BU_GG_ORE_RETRIBUITE), "21.66667");
}

// Amounts already in whole cents, or in whole lire when the payslip is in lire, come out as they
// went in; the others are rounded to the unit of the currency, half away from zero.
TEST_F(TotaliBusta, ImportiGiaArrotondatiEInLire) {
    // The euro member is written straight into the currency flag, 1 for cents and 0 for whole
    // lire; the expected text has the five decimals that importo returns.
    struct Caso {
        int euro;
        const char* importo;
        const char* atteso;
    };
    const Caso casi[] = {
        {1, "1530.46", "1530.46000"}, {1, "-7.10", "-7.10000"},   {1, "0.005", "0.01000"},
        {1, "-0.005", "-0.01000"},    {1, "12.001", "12.00000"},  {0, "1530", "1530.00000"},
        {0, "12.50", "13.00000"},     {0, "-12.50", "-13.00000"}, {0, "12.34", "12.00000"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.importo) + (c.euro == 1 ? " euro" : " lire"));
        valoriModulo().flagValuta = c.euro;
        char* busta = ctx_.busta();
        pds::setDec(busta, bu::BU_TOTALE_LORDO, dec(c.importo));
        // The same amount goes into a single field and an array element, so both paths are checked
        // for each case; both are overwritten on each pass and nothing carries over.
        pds::setDec(busta, bu::BU_IMPORTI_TOTALI, dec(c.importo), 3);
        sbArrotondaTotaliBusta(ctx_.get());
        EXPECT_EQ(importo(busta, bu::BU_TOTALE_LORDO), c.atteso);
        EXPECT_EQ(importo(busta, bu::BU_IMPORTI_TOTALI, 3), c.atteso);
    }
}

// The rounding on given records, as a pay item's subjections end: the payslip and new-adjustment
// records given and the context's SBuste record are rounded, the fourth record given is not
// touched, and nothing is cleared by a negative total.
TEST_F(TotaliBusta, ArrotondamentoSuiRecordDati) {
    // These buffers are separate from the context's own records, so a change in them can come only
    // from the pointers passed to the call.
    std::string busta(2048, '\0'), nuovo(2048, '\0'), altro(4096, '\0');
    pds::setDec(busta.data(), bu::BU_TOTALE_LORDO, dec("-100.005"));
    pds::setDec(busta.data(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec("250.125"));
    pds::setDec(nuovo.data(), ab::AB_NC_TOTALE_DETRAZIONI_ANNUE, dec("1741.025"));
    pds::setDec(sbuste_.data(), sb::SB_ULTERIORE_DETRAZIONE, dec("10.005"));
    // The same 10.005 sits in the context's SBuste record and in the fourth record: afterwards
    // 10.01 in one and 10.005 in the other tell which of the two was rounded.
    pds::setDec(altro.data(), sb::SB_ULTERIORE_DETRAZIONE, dec("10.005"));
    sbArrotondaTotaliBustaRecord(ctx_.get(), busta.data(), nuovo.data(), altro.data());
    EXPECT_EQ(importo(busta.data(), bu::BU_TOTALE_LORDO), "-100.01000");
    EXPECT_EQ(importo(busta.data(), bu::BU_IMPONIBILE_PREVIDENZIALE), "250.13000");
    EXPECT_EQ(importo(nuovo.data(), ab::AB_NC_TOTALE_DETRAZIONI_ANNUE), "1741.03000");
    EXPECT_EQ(importo(sbuste_.data(), sb::SB_ULTERIORE_DETRAZIONE), "10.01000");
    EXPECT_EQ(importo(altro.data(), sb::SB_ULTERIORE_DETRAZIONE), "10.00500");
}

// The bases are cleared when the gross total is negative and the RETFIG amount is zero; with
// 250.00 of RETFIG the same total of -40.00 leaves them at 100.00.
TEST_F(TotaliBusta, TotaleNegativoSenzaRetfigAzzeraLeBasi) {
    for (const bool retfig : {false, true}) {
        SCOPED_TRACE(retfig ? "con RETFIG" : "senza RETFIG");
        char* busta = ctx_.busta();
        // The RETFIG amount is a stored decimal of seven bytes in the context, not a payslip
        // field, so it is saved with its length.
        dec(retfig ? "250.00" : "0").salva(ctx_->valutazione.importoRetfig, 7);
        pds::setDec(busta, bu::BU_TOTALE_LORDO, dec("-40.00"));
        // The bases are filled again on each pass, because the pass without RETFIG leaves them at
        // zero and the next one expects 100.00.
        for (const pds::Campo* c :
             {&bu::BU_IMPONIBILE_PREVIDENZIALE, &bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO,
              &bu::BU_BASE_SGRAVIO_C, &bu::BU_IMPONIBILE_1202})
            pds::setDec(busta, *c, dec("100.00"));
        sbArrotondaTotaliBusta(ctx_.get());
        const std::string atteso = retfig ? "100.00000" : "0.00000";
        EXPECT_EQ(importo(busta, bu::BU_IMPONIBILE_PREVIDENZIALE), atteso);
        EXPECT_EQ(importo(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO), atteso);
        EXPECT_EQ(importo(busta, bu::BU_BASE_SGRAVIO_C), atteso);
        EXPECT_EQ(importo(busta, bu::BU_IMPONIBILE_1202), atteso);
    }
}

// March 2024 of an employee whose withholdings are suspended up to December: the month's tax
// (210.00 due plus 15.00 at 1265) goes to IRPSOS, the surcharge instalments of the REGION and
// COMUN rows to REGSOS and COMSOS; an employee without the suspension gets none of them.
TEST_F(TotaliBusta, RitenuteSospese) {
    namespace rcb = pds::riga_causale_busta;
    namespace dip = pds::dip;
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    auto d = [](int codice, const char* nome, char segno) {
        return prova::definizione(codice, nome, segno, 'M');
    };
    // The suspended items have the opposite sign to the surcharge items they mirror: COMUN and
    // REGION are '-', COMSOS and REGSOS '+'.
    prova::scriviDefinizioni({d(420, "COMUN ", '-'), d(421, "REGION", '-'), d(430, "COMSOS", '+'),
                              d(433, "REGSOS", '+'), d(436, "IRPSOS", '+')});
    testing::creaArchivio("dipc", "/usr/pag/0001/dipc");
    pds::Record c(pds::dipc::tracciato);
    c.setTesto(pds::dipc::DC_TIPO, "A");
    // Number and year match those put in the employee's master below, 12 and 2024.
    c.setIntero(pds::dipc::DC_NUMERO, 12);
    c.setIntero(pds::dipc::DC_ANNO, 2024);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipc", c.immagine()), 0);

    for (const char sospeso : {'N', 'S'}) {
        SCOPED_TRACE(sospeso == 'S' ? "sospeso" : "non sospeso");
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_NUMERO, 12);
        pds::setIntero(a, dip::DIP_ANNO, 2024);
        pds::setLettera(a, dip::DIP_RITENUTE_SOSPESE, sospeso);
        pds::setData(a, dip::DIP_DATA_SOSPENSIONE, core::numeroGiorno(2024, 12, 31));
        // Rows are looked up by name afterwards, so those of the previous pass must go first or
        // they could be taken for new ones.
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        prova::riga(ctx_.get(), 0, 'C', 421, "REGION");
        pds::setDec(ctx_->righeCausali[0], rcb::RCB_IMPORTO_UNITARIO, dec("38.57"));
        prova::riga(ctx_.get(), 1, 'C', 420, "COMUN ");
        pds::setDec(ctx_->righeCausali[1], rcb::RCB_IMPORTO_UNITARIO, dec("15.27"));
        pds::setDec(ctx_.busta(), bu::BU_IMPOSTA_DOVUTA, dec("210.00"));
        pds::setDec(ctx_.busta(), bu::BU_IMPOSTA_ULTERIORE, dec("15.00"));

        sbTotaliCausaliSospese(ctx_.get());
        // A negative index means that no row has the name; it becomes "nessuna", which keeps a
        // missing row distinct from one with a zero amount.
        auto sospesa = [this](const char* nome) {
            const int n = fnTrovaRigaPersonalizzazione(ctx_.get(), nome);
            return n < 0 ? std::string("nessuna")
                         : pds::dec(ctx_->righeCausali[n], rcb::RCB_IMPORTO_UNITARIO).testo(2);
        };
        EXPECT_EQ(sospesa("IRPSOS"), sospeso == 'S' ? "225.00" : "nessuna");
        EXPECT_EQ(sospesa("REGSOS"), sospeso == 'S' ? "38.57" : "nessuna");
        EXPECT_EQ(sospesa("COMSOS"), sospeso == 'S' ? "15.27" : "nessuna");
    }
    // The current folder is reset while the temporary root still exists, since radice is destroyed
    // only when the test returns.
    env::impostaCartellaCorrente("");
}

// The gross total is cleared along with the bases, while the INAIL base must survive the call.
TEST_F(TotaliBusta, BasiAzzeratePrimaDellaMensilitaAggiuntiva) {
    char* busta = ctx_.busta();
    const pds::Campo* basi[] = {&bu::BU_IMPONIBILE_TFR_MESE,
                                &bu::BU_IMPONIBILE_PREVIDENZIALE,
                                &bu::BU_IMPONIBILE_IRPEF,
                                &bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO,
                                &bu::BU_IMPONIBILE_1202,
                                &bu::BU_TOTALE_ELEMENTI_TESTATA,
                                &bu::BU_BASE_SGRAVIO,
                                &bu::BU_IMPONIBILE_CASSA_EDILE,
                                &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE,
                                &bu::BU_IMPONIBILE_GRATIFICA_CE,
                                &bu::BU_TOTALE_LORDO};
    // A nonzero start is needed for the check to mean anything: a field the call skipped would
    // still read 2150.00000.
    for (const pds::Campo* c : basi)
        pds::setDec(busta, *c, dec("2150.00"));
    pds::setDec(busta, bu::BU_IMPONIBILE_INAIL, dec("2150.00"));
    sbAzzeraImponibiliMensilitaAggiuntive(ctx_.get());
    for (const pds::Campo* c : basi)
        EXPECT_EQ(importo(busta, *c), "0.00000") << c->nome;
    EXPECT_EQ(importo(busta, bu::BU_IMPONIBILE_INAIL), "2150.00000");
}

// The SGRMAR relief at 70 % of the month's taxes (210.00 due, 15.00 at 1265, 4.00 substitute
// tax); on an adjustment payslip 1265 stays out and part of the relief is taken back.
TEST_F(TotaliBusta, SgravioSgrmar) {
    namespace rcb = pds::riga_causale_busta;
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    // Both definitions carry the same name and differ in code and sign: 470 grants the relief, 471
    // takes part of it back.
    prova::scriviDefinizioni(
        {prova::definizione(470, "SGRMAR", '+', 'M'), prova::definizione(471, "SGRMAR", '-', 'M')});
    dec("70").salva(ctx_->netto.percentualeSgrmar, 7);
    char* busta = ctx_.busta();
    pds::setDec(busta, bu::BU_IMPOSTA_DOVUTA, dec("210.00"));
    pds::setDec(busta, bu::BU_IMPOSTA_ULTERIORE, dec("15.00"));
    pds::setDec(ctx_->altriDatiBusta, ab::AB_IMPOSTA_SOSTITUTIVA_PRODUTTIVITA, dec("4.00"));
    // The percentage and the taxes are already set, but the employee's SGRMAR flag is not: the
    // call still returns 0 and row 0 stays free, with code 0.
    EXPECT_EQ(sbValorizzaCausaleSgrmar(ctx_.get()), 0);
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 0);

    pds::setLettera(ctx_->datiSupplementariDipendente, pds::dipa::DA_SGRAVIO_SGRMAR, 'S');
    EXPECT_EQ(sbValorizzaCausaleSgrmar(ctx_.get()), 0);
    ASSERT_EQ(codiceRiga(ctx_.get(), 0), 470);
    // (210.00 + 15.00 + 4.00) x 70 % = 160.30.
    EXPECT_EQ(pds::dec(riga(ctx_.get(), 0), rcb::RCB_IMPORTO).testo(2), "160.30");

    // The rows are emptied so that the relief of the ordinary payslip is not read as the
    // adjustment's result.
    for (int n = 0; n < RIGHE_CONTESTO; ++n)
        sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
    pds::setLettera(busta, bu::BU_CONGUAGLIO_FISCALE, 'C');
    pds::setDec(busta, bu::BU_SALDO_CONGUAGLIO, dec("50.00"));
    pds::setDec(busta, bu::BU_1560, dec("30.00"));
    EXPECT_EQ(sbValorizzaCausaleSgrmar(ctx_.get()), 0);
    // Without the 15.00 at 1265 the base is 210.00 + 4.00, and 214.00 x 70 % = 149.80.
    EXPECT_EQ(pds::dec(riga(ctx_.get(), 0), rcb::RCB_IMPORTO).testo(2), "149.80");
    ASSERT_EQ(codiceRiga(ctx_.get(), 1), 471);
    // The part taken back is 70 % of the 30.00 in BU_1560; 70 % of the 50.00 balance would be
    // 35.00.
    EXPECT_EQ(pds::dec(riga(ctx_.get(), 1), rcb::RCB_IMPORTO).testo(2), "21.00");
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
