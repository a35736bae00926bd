// What a saved payslip carries onto the employee's records: a March 2024 part-timer's deductions
// (employment deduction of the year 1,955.00 on an income of 12,030.60, the 1,200.00 supplement
// due) onto the numeric sheet, the supplementary data and the master; the no-tax area and no-tax
// family figures of a 2006 payslip onto the numeric sheet. Payslips that must not carry anything
// leave every record as it was.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/imposta/riporto_scheda_numerica.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace nu = pds::numerica;
namespace dp = pds::dip;
namespace da = pds::dipa;
namespace dc = pds::dipc;
namespace lf = labor::files;

using testing::dec;

class RiportoSchedaNumerica : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0003"));
        for (const char* a : {"dip", "dipa", "dipc"})
            testing::creaArchivio(a, std::string("/usr/pag/0003/") + a);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 3);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, 12);
        ctx_->datiSBuste = sbuste_.data();
        for (int anno : {2006, 2024}) {
            pds::Record a(dp::tracciato);
            a.setTesto(dp::DIP_TIPO, "A");
            a.setIntero(dp::DIP_NUMERO, 12);
            a.setIntero(dp::DIP_ANNO, anno);
            a.setTesto(dp::DIP_COGNOME, "BIANCHI");
            a.setTesto(dp::DIP_USA_REDDITO_PRESUNTO, "N");
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0003/dip", a.immagine()), 0);
            pds::Record n(nu::tracciato);
            n.setTesto(nu::NU_TIPO, "N");
            n.setIntero(nu::NU_NUMERO, 12);
            n.setIntero(nu::NU_ANNO, anno);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0003/dip", n.immagine()), 0);
        }
        pds::Record s(da::tracciato);
        s.setTesto(da::DA_TIPO, "A");
        s.setIntero(da::DA_NUMERO, 12);
        s.setIntero(da::DA_ANNO, 2024);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0003/dipa", s.immagine()), 0);
        pds::Record c(dc::tracciato);
        c.setTesto(dc::DC_TIPO, "A");
        c.setIntero(dc::DC_NUMERO, 12);
        c.setIntero(dc::DC_ANNO, 2024);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0003/dipc", c.immagine()), 0);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The part-timer's March 2024 base payslip as the deductions left it: 91 days of the year,
    // the employment deduction of the year on 12,030.60 (income up to 15,000: 1,955.00), the
    // supplement due 1,200.00, a spouse share of 0 and one child at 50 %.
    void bustaMarzo2024() { bustaMarzo2024(ctx_); }
    void bustaMarzo2024(prova::Contesto& ctx) {
        ctx->datiSBuste = sbuste_.data();
        if (&ctx != &ctx_) std::memcpy(ctx->recordDitta, ctx_->recordDitta, DIMENSIONE_RECORD);
        char* b = ctx.busta();
        pds::setIntero(b, bu::BU_GIORNI_NOTAX, 91);
        pds::setDec(b, bu::BU_DETRAZIONE_LAVORO_SPETTANTE, dec("1955.00"));
        pds::setDec(b, bu::BU_REDDITO_NOTAX, dec("12030.60"));
        pds::setLettera(b, bu::BU_MINIMO_DETRAZIONE, 'N');
        char* nc = ctx->datiNuovoConguaglio;
        pds::setDec(nc, ab::AB_NC_BONUS_SPETTANTE, dec("1200.00"));
        pds::setDec(nc, ab::AB_NC_DETRAZIONE_FIGLI_SPETTANTE, dec("475.00"));
        pds::setDec(sbuste_.data(), pds::sbuste::SB_CREDITO_DL32020_SPETTANTE, dec("0.00"));
    }
    static std::string leggi(int (*accesso)(char*, int, int, int, int), int anno) {
        std::string r(DIMENSIONE_RECORD, '\0');
        EXPECT_EQ(accesso(r.data(), anno, 12, 1, 0), 0);
        return r;
    }
    static std::string scheda(int anno) {
        return leggi(lf::fnLAVAccessoNumericaDipendentiW32, anno);
    }
    static std::string anagrafica(int anno) {
        return leggi(lf::fnLAVAccessoAnagraficaDipendentiW32, anno);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> sbuste_ = std::vector<char>(host::DIMENSIONE_SBUSTE, 0);
};

TEST_F(RiportoSchedaNumerica, LeDetrazioniDellaBustaSalvataVannoSuiDatiDelDipendente) {
    bustaMarzo2024();
    ASSERT_EQ(fnRiportaDetrazioniSuDatiDipendente(ctx_.get(), ctx_.busta()), 0);
    const std::string n = scheda(2024);
    EXPECT_EQ(pds::intero(n.data(), nu::NU_GIORNI_DETRAZIONE), 91);
    EXPECT_EQ(pds::dec(n.data(), nu::NU_DETRAZIONE_LAVORO), dec("1955.00"));
    EXPECT_EQ(pds::dec(n.data(), nu::NU_DETRAZIONE_FIGLI), dec("475.00"));
    EXPECT_EQ(pds::lettera(n.data(), nu::NU_MINIMO_DETRAZIONE), 'N');
    const std::string s = leggi(lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32, 2024);
    EXPECT_EQ(pds::dec(s.data(), da::DA_BONUS_REGISTRATO), dec("1200.00"));
    const std::string a = anagrafica(2024);
    EXPECT_EQ(pds::dec(a.data(), dp::DIP_REDDITO_PRESUNTO), dec("12030.60"));
    EXPECT_EQ(pds::lettera(a.data(), dp::DIP_USA_REDDITO_PRESUNTO), 'S');
    EXPECT_TRUE(pds::testo(a.data(), dp::DIP_COGNOME).starts_with("BIANCHI"));
}

// Payslips whose figures must not reach the employee's records leave them all as they were.
TEST_F(RiportoSchedaNumerica, LeBusteEscluseNonToccanoNulla) {
    struct Caso {
        const char* nome;
        void (*prepara)(CalcoloBustaContext*, char*);
    };
    const Caso casi[] = {
        {"gia' sulla scheda",
         [](CalcoloBustaContext*, char* b) { pds::setLettera(b, bu::BU_AGGIORNA_SCHEDA, 'S'); }},
        {"aggiuntiva",
         [](CalcoloBustaContext*, char* b) { pds::setLettera(b, bu::BU_GENERE, 'A'); }},
        {"conguaglio di dicembre",
         [](CalcoloBustaContext*, char* b) {
             pds::setIntero(b, bu::BU_MESE, 12);
             pds::setLettera(b, bu::BU_CONGUAGLIO_FISCALE, 'C');
         }},
        {"posizione 4",
         [](CalcoloBustaContext*, char* b) { pds::setLettera(b, bu::BU_STATO_RAPPORTO, '4'); }},
        {"calcolo di tipo 2", [](CalcoloBustaContext* c, char*) { c->modoCalcolo = 2; }},
    };
    const std::string schedaPrima = scheda(2024), anagraficaPrima = anagrafica(2024);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::Contesto ctx;
        bustaMarzo2024(ctx);
        c.prepara(ctx.get(), ctx.busta());
        EXPECT_EQ(fnRiportaDetrazioniSuDatiDipendente(ctx.get(), ctx.busta()), 0);
        EXPECT_EQ(scheda(2024), schedaPrima);
        EXPECT_EQ(anagrafica(2024), anagraficaPrima);
    }
}

// The February adjustment of the previous tax year carries its figures; without an income and
// with an estimate code other than 'N' the master is left alone; a missing numeric sheet fails.
TEST_F(RiportoSchedaNumerica, ConguaglioDiFebbraioRedditoNulloESchedaMancante) {
    bustaMarzo2024();
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, 2);
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 2);
    pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_FISCALE, 'C');
    pds::setDec(ctx_.busta(), bu::BU_REDDITO_NOTAX, core::Dec());
    const std::string anagraficaPrima = anagrafica(2024);
    ASSERT_EQ(fnRiportaDetrazioniSuDatiDipendente(ctx_.get(), ctx_.busta()), 0);
    EXPECT_EQ(pds::dec(scheda(2024).data(), nu::NU_DETRAZIONE_LAVORO), dec("1955.00"));
    EXPECT_EQ(anagrafica(2024), anagraficaPrima);

    pds::setIntero(ctx_.busta(), bu::BU_DIPENDENTE, 13);
    EXPECT_NE(fnRiportaDetrazioniSuDatiDipendente(ctx_.get(), ctx_.busta()), 0);
    EXPECT_EQ(fnRiportaBustaSchedaNumerica(ctx_.get(), ctx_.busta()), 1);
}

// A 2006 payslip: the no-tax area on an income of 20,000.00 (coefficient (33,000 + 7,500 -
// 20,000) / 33,000, 62.12 %: 1,863.60 + 2,795.40 = 4,659.00) and the no-tax family deduction of a
// spouse and a child (coefficient (78,000 + 6,100 - 20,000) / 78,000, 82.18 %: 2,629.76 +
// 2,383.22 = 5,012.98) go onto the 2006 numeric sheet, the income into the master.
TEST_F(RiportoSchedaNumerica, UnaBustaDel2006PortaNoTaxAreaENoTaxFamilySullaScheda) {
    char* b = ctx_.busta();
    pds::setIntero(b, bu::BU_ANNO, 2006);
    pds::setIntero(b, bu::BU_GIORNI_NOTAX, 90);
    pds::setDec(b, bu::BU_NOTAX_PERCENTUALE, dec("62.12"));
    pds::setDec(b, bu::BU_NOTAX_DEDUZIONE, dec("4659.00"));
    pds::setDec(b, bu::BU_NOTAX_QUOTA_BASE, dec("1863.60"));
    pds::setDec(b, bu::BU_NOTAX_QUOTA_AGGIUNTIVA, dec("2795.40"));
    pds::setLettera(b, bu::BU_NOTAX_BASE_PER_GIORNI, 'S');
    pds::setDec(b, bu::BU_REDDITO_NOTAX, dec("20000.00"));
    char* nc = ctx_->datiNuovoConguaglio;
    pds::setDec(nc, ab::AB_NC_NOTAX_FAMILY_PERCENTUALE, dec("82.18"));
    pds::setDec(nc, ab::AB_NC_NOTAX_FAMILY_TOTALE, dec("5012.98"));
    pds::setDec(nc, ab::AB_NC_DETRAZIONE_CONIUGE_SPETTANTE, dec("2629.76"));
    pds::setDec(nc, ab::AB_NC_DETRAZIONE_FIGLI_SPETTANTE, dec("2383.22"));

    ASSERT_EQ(fnRiportaBustaSchedaNumerica(ctx_.get(), b), 0);
    ASSERT_EQ(fnRiportaNoTaxFamilySuNumerica(ctx_.get()), 0);
    const std::string n = scheda(2006);
    EXPECT_EQ(pds::intero(n.data(), nu::NU_GIORNI_DETRAZIONE), 90);
    EXPECT_EQ(pds::dec(n.data(), nu::NU_NOTAX_PERCENTUALE), dec("62.12"));
    EXPECT_EQ(pds::dec(n.data(), nu::NU_NOTAX_DEDUZIONE), dec("4659.00"));
    EXPECT_EQ(pds::dec(n.data(), nu::NU_NOTAX_QUOTA_BASE), dec("1863.60"));
    EXPECT_EQ(pds::dec(n.data(), nu::NU_NOTAX_QUOTA_AGGIUNTIVA), dec("2795.40"));
    EXPECT_EQ(pds::lettera(n.data(), nu::NU_CONGUAGLIO_SENZA_GIORNI), 'S');
    EXPECT_EQ(pds::dec(n.data(), nu::NU_NOTAX_FAMILY_PERCENTUALE), dec("82.18"));
    EXPECT_EQ(pds::dec(n.data(), nu::NU_NOTAX_FAMILY_TOTALE), dec("5012.98"));
    EXPECT_EQ(pds::dec(n.data(), nu::NU_NOTAX_FAMILY_CONIUGE), dec("2629.76"));
    EXPECT_EQ(pds::dec(n.data(), nu::NU_NOTAX_FAMILY_FIGLI), dec("2383.22"));
    const std::string a = anagrafica(2006);
    EXPECT_EQ(pds::dec(a.data(), dp::DIP_REDDITO_PRESUNTO), dec("20000.00"));
    EXPECT_EQ(pds::lettera(a.data(), dp::DIP_USA_REDDITO_PRESUNTO), 'S');

    // With the adjustment already made and not repeated the no-tax family figures stay.
    pds::setDec(nc, ab::AB_NC_NOTAX_FAMILY_TOTALE, dec("1.00"));
    ctx_->tipoConguaglio = 2;
    ASSERT_EQ(fnRiportaNoTaxFamilySuNumerica(ctx_.get()), 0);
    EXPECT_EQ(pds::dec(scheda(2006).data(), nu::NU_NOTAX_FAMILY_TOTALE), dec("5012.98"));
}

}  // namespace
}  // namespace kal::payslip
