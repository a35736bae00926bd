// The last automatic items of the pay-item preparation: each item takes the first free row in
// the order of the preparation, the running count follows the rows in use, a full grid takes
// nothing, and a stop word set by a step ends the preparation before the fringe-benefit year end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/causali_ulteriori.hpp"
#include "payslip_engine/imposta/rate_sospese.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigdip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dc = pds::dipc;
using testing::dec;

constexpr int DIPENDENTE = 12;

class CausaliUlteriori : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"dipa", "dipc", "dip", "buste", "cbuste", "evcig", "evcigdip"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        prova::scriviDefinizioni(
            {prova::definizione(1, "PAGBAS", '+', 'M'), prova::definizione(600, "IRPSOS", '-', 'M'),
             prova::definizione(610, "IRPFOR", '-', 'M'),
             prova::definizione(620, "BONFAM", '+', 'M'),
             prova::definizione(480, "RIMB10", '+', 'M'), prova::definizione(71, "RECCIG", '-'),
             prova::definizione(73, "RECASS", '+'), prova::definizione(702, "FRBECO", '+', 'M')});
        char* m = ctx_->anagraficaDipendente;
        pds::recordVuoto(pds::dip::tracciato, m);
        pds::setIntero(m, pds::dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(m, pds::dip::DIP_ANNO, 2024);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // March 2024: a family bonus of 150.00, the fifth of ten instalments of a suspended income
    // tax of 1,000.00, the C data's tax of 600.00 in six instalments of 100.00 from January and
    // their reimbursement of 85.00.
    void datiDelMese() {
        pds::Record d(da::tracciato);
        d.setTesto(da::DA_TIPO, "A");
        d.setIntero(da::DA_NUMERO, DIPENDENTE);
        d.setIntero(da::DA_ANNO, 2024);
        for (const pds::Campo* c :
             {&da::DA_IRPSOS_RATA, &da::DA_IRPSOS_PAGATO, &da::DA_I10SOS_TOTALE,
              &da::DA_ITSSOS_TOTALE, &da::DA_REGSOS_TOTALE, &da::DA_COMSOS_TOTALE,
              &da::DA_ACCSOS_TOTALE, &da::DA_IALSOS_TOTALE, &da::DA_SOSPESI_PERCENTUALE_RIDUZIONE})
            pds::setDec(d.dati(), *c, core::Dec{});
        d.setIntero(da::DA_SOSPESI1_ANNO, 2023);
        d.setIntero(da::DA_SOSPESI1_MESE, 11);
        d.setIntero(da::DA_SOSPESI1_RATE, 10);
        pds::setDec(d.dati(), da::DA_IRPSOS_TOTALE, dec("1000.00"));
        d.setIntero(da::DA_MESE_BONUS_FAMIGLIA, 3);
        pds::setDec(d.dati(), da::DA_IMPORTO_BONUS_FAMIGLIA, dec("150.00"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", d.immagine()), 0);
        pds::Record c(dc::tracciato);
        c.setTesto(dc::DC_TIPO, "A");
        c.setIntero(dc::DC_NUMERO, DIPENDENTE);
        c.setIntero(dc::DC_ANNO, 2024);
        pds::setIntero(c.dati(), dc::DC_RATE_FOR_MESE_INIZIO, 1);
        pds::setIntero(c.dati(), dc::DC_RATE_FOR_NUMERO, 6);
        pds::setDec(c.dati(), dc::DC_IRPFOR_TOTALE, dec("600.00"));
        pds::setDec(c.dati(), dc::DC_IRPFOR_RATA, dec("100.00"));
        pds::setDec(c.dati(), dc::DC_IRPFOR_PAGATO, dec("200.00"));
        // A tax-assistance reimbursement of 85.00 still to be paid.
        pds::setLettera(c.dati(), dc::DC_RECUPERO_RIMBORSO_IN_BUSTA, 'N');
        pds::setDec(c.dati(), dc::DC_RIMBORSO_RIMB10, dec("85.00"));
        pds::setDec(c.dati(), dc::DC_RECUPERO_RECTAS, core::Dec{});
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipc", c.immagine()), 0);
    }
    testing::RadiceTemporanea radice_;
    testing::PromptScriptato prompt_;
    prova::Contesto ctx_;
};

TEST_F(CausaliUlteriori, LeVociNellOrdineDellaPreparazione) {
    datiDelMese();
    // A CIG event of January settled in March: 8 hours and 80.00 advanced beyond the authorised,
    // on the January payslip paid at 10.50 an hour.
    pds::setIntero(ctx_.busta(), bu::BU_POSIZIONE_INPS, 5);
    pds::Record b(bu::tracciato);
    b.setTesto(bu::BU_TIPO, "B");
    b.setIntero(bu::BU_ANNO, 2024);
    b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
    b.setIntero(bu::BU_MESE, 1);
    pds::setLettera(b.dati(), bu::BU_GENERE, 'B');
    pds::setDec(b.dati(), bu::BU_PAGA_ORARIA, dec("10.50"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
    pds::Record e(pds::evcig::tracciato);
    e.setIntero(pds::evcig::EC_ANNO, 2024);
    e.setIntero(pds::evcig::EC_MESE, 1);
    e.setIntero(pds::evcig::EC_POSIZIONE, 5);
    e.setIntero(pds::evcig::EC_EVENTO, 1);
    e.setIntero(pds::evcig::EC_TIPO, 1);
    pds::setIntero(e.dati(), pds::evcig::EC_MESE_CONGUAGLIO, 3);
    pds::setIntero(e.dati(), pds::evcig::EC_ANNO_CONGUAGLIO, 2024);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcig", e.immagine()), 0);
    pds::Record ev(pds::evcigdip::tracciato);
    ev.setIntero(pds::evcigdip::ED_ANNO, 2024);
    ev.setIntero(pds::evcigdip::ED_MESE, 1);
    ev.setIntero(pds::evcigdip::ED_POSIZIONE, 5);
    ev.setIntero(pds::evcigdip::ED_EVENTO, 1);
    ev.setIntero(pds::evcigdip::ED_DIPENDENTE, DIPENDENTE);
    pds::setLettera(ev.dati(), pds::evcigdip::ED_GENERE_BUSTA, 'B');
    pds::setDec(ev.dati(), pds::evcigdip::ED_ORE_INTEGRATE, dec("16"));
    pds::setDec(ev.dati(), pds::evcigdip::ED_ORE_AUTORIZZATE, dec("8"));
    pds::setDec(ev.dati(), pds::evcigdip::ED_IMPORTO_INTEGRATO, dec("160.00"));
    pds::setDec(ev.dati(), pds::evcigdip::ED_IMPORTO_AUTORIZZATO, dec("80.00"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcigdip", ev.immagine()), 0);
    prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    // A FRBECO row of an earlier calculation goes: an ordinary payslip makes no year-end rows.
    prova::riga(ctx_.get(), 1, 'C', 702, "FRBECO");
    pds::setLettera(ctx_->righeCausali[1], f::RCB_SEGNO, '+');
    int conteggio = 2;
    EXPECT_EQ(fnCausaliUlterioriPreparazione(ctx_.get(), nullptr, &conteggio), 0);
    struct Attesa {
        int codice;
        const char* importo;
    } attese[] = {{1, "0"},      {610, "100.00"}, {620, "150.00"}, {600, "100.00"},
                  {71, "80.00"}, {73, "84.00"},   {480, "85.00"}};
    for (int n = 0; n < 7; ++n) {
        EXPECT_EQ(codiceRiga(ctx_.get(), n), attese[n].codice) << n;
        // The reimbursement carries its unit value: the row valuation makes its amount.
        const pds::Campo& valore =
            attese[n].codice == 480 ? f::RCB_IMPORTO_UNITARIO : f::RCB_IMPORTO;
        if (n > 0) {
            EXPECT_EQ(pds::dec(ctx_->righeCausali[n], valore), dec(attese[n].importo)) << n;
        }
    }
    EXPECT_EQ(codiceRiga(ctx_.get(), 7), 0);
    EXPECT_EQ(conteggio, 7);
}

TEST_F(CausaliUlteriori, AltriDatiDelChiamante) {
    // The second suspended INPS amount: 240.00 in 4 instalments from January 2024, written into
    // the other-data record handed over; the context keeps its own.
    pds::Record d(da::tracciato);
    d.setTesto(da::DA_TIPO, "A");
    d.setIntero(da::DA_NUMERO, DIPENDENTE);
    d.setIntero(da::DA_ANNO, 2024);
    d.setIntero(da::DA_SOSPESI2_ANNO, 2024);
    d.setIntero(da::DA_SOSPESI2_MESE, 1);
    d.setIntero(da::DA_SOSPESI2_RATE, 4);
    pds::setDec(d.dati(), da::DA_INPSOS2_TOTALE, dec("240.00"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", d.immagine()), 0);
    std::vector<char> altri(host::DIMENSIONE_SLOT, 0);
    char* propri = ctx_->altriDatiBusta;
    int conteggio = 0;
    EXPECT_EQ(fnCausaliUlterioriPreparazione(ctx_.get(), altri.data(), &conteggio), 0);
    EXPECT_EQ(pds::dec(altri.data(), pds::abuste::AB_RATA_INPS_SOSPESA), dec("60.00"));
    EXPECT_EQ(pds::dec(propri, pds::abuste::AB_RATA_INPS_SOSPESA), core::Dec{});
    EXPECT_EQ(ctx_->altriDatiBusta, propri);
}

TEST_F(CausaliUlteriori, BonusFamigliaSoloNelMeseDellaBustaBasePrincipale) {
    datiDelMese();
    struct Caso {
        int mese;
        char genere;
        int numero;
        bool atteso;
    } casi[] = {{3, 'B', 0, true}, {4, 'B', 0, false}, {3, 'A', 0, false}, {3, 'B', 1, false}};
    for (const Caso& c : casi) {
        pds::setIntero(ctx_.busta(), bu::BU_MESE, c.mese);
        pds::setLettera(ctx_.busta(), bu::BU_GENERE, c.genere);
        pds::setIntero(ctx_.busta(), bu::BU_NUMERO, c.numero);
        // A hand-entered BONFAM row is rebuilt from the supplementary data.
        prova::riga(ctx_.get(), 0, 'C', 620, "BONFAM");
        pds::setDec(ctx_->righeCausali[0], f::RCB_IMPORTO, dec("99.00"));
        sbInserisciCausaleBONFAM(ctx_.get());
        const char* r = ctx_->righeCausali[0];
        EXPECT_EQ(pds::dec(r, f::RCB_IMPORTO), dec(c.atteso ? "150.00" : "99.00")) << c.mese;
        if (c.atteso) {
            EXPECT_EQ(pds::dec(r, f::RCB_IMPORTO_UNITARIO), dec("150.00"));
            EXPECT_EQ(pds::lettera(r, f::RCB_BLOCCATA), 1);
        }
        sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], 0);
    }
}

TEST_F(CausaliUlteriori, GrigliaPienaNienteInseritoNienteOltre) {
    datiDelMese();
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        prova::riga(ctx_.get(), n, 'T', 1, "PAGBAS");
    const std::string prima(&ctx_->righeCausali[0][0], sizeof ctx_->righeCausali);
    int conteggio = riga_causale::NUMERO_RIGHE;
    EXPECT_EQ(fnCausaliUlterioriPreparazione(ctx_.get(), nullptr, &conteggio), 0);
    EXPECT_EQ(std::string(&ctx_->righeCausali[0][0], sizeof ctx_->righeCausali), prima);
    EXPECT_EQ(conteggio, riga_causale::NUMERO_RIGHE);
}

TEST_F(CausaliUlteriori, ParolaDiErroreFermaPrimaDelConguaglioBenefit) {
    prova::riga(ctx_.get(), 0, 'C', 702, "FRBECO");
    pds::setLettera(ctx_->righeCausali[0], f::RCB_SEGNO, '+');
    ctx_->preparazioneCausali.parolaErrore = 7;
    int conteggio = 1;
    EXPECT_EQ(fnCausaliUlterioriPreparazione(ctx_.get(), nullptr, &conteggio), 7);
    // The year-end step did not run: its rows stay.
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 702);
    // Nor does it run on a payslip that excludes it.
    ctx_->preparazioneCausali.parolaErrore = 0;
    pds::setLettera(ctx_.busta(), bu::BU_SENZA_SOGLIA_BENEFIT, 'X');
    EXPECT_EQ(fnCausaliUlterioriPreparazione(ctx_.get(), nullptr, &conteggio), 0);
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 702);
    pds::setLettera(ctx_.busta(), bu::BU_SENZA_SOGLIA_BENEFIT, ' ');
    EXPECT_EQ(fnCausaliUlterioriPreparazione(ctx_.get(), nullptr, &conteggio), 0);
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 0);
    EXPECT_EQ(fnCausaliUlterioriPreparazione(nullptr, nullptr, &conteggio), -1);
    EXPECT_EQ(fnCausaliUlterioriPreparazione(ctx_.get(), nullptr, nullptr), -1);
}

// An employee paid the accruals month by month gets the MAGMEN and MAGTFR contract rows he is
// due, without amount, after the other rows; one who is not paid them monthly gets none.
TEST_F(CausaliUlteriori, RigheDelleMaggiorazioniMensili) {
    prova::scriviDefinizioni({prova::definizione(1, "PAGBAS", '+', 'M'),
                              prova::definizione(810, "MAGMEN", '+', 'M'),
                              prova::definizione(811, "MAGFPA", '+', 'M'),
                              prova::definizione(812, "MAGTFR", '+', 'M')});
    char* m = ctx_->anagraficaDipendente;
    pds::setLettera(m, pds::dip::DIP_MAGMEN, 'S');
    pds::setLettera(m, pds::dip::DIP_MAGTFR, 'S');
    for (const char mensili : {'S', 'N'}) {
        SCOPED_TRACE(mensili);
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[n][0], 0);
        pds::setLettera(m, pds::dip::DIP_ORE_DICHIARATE, mensili);
        prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
        int conteggio = 1;
        EXPECT_EQ(fnCausaliUlterioriPreparazione(ctx_.get(), nullptr, &conteggio), 0);
        if (mensili == 'S') {
            EXPECT_EQ(conteggio, 3);
            for (const int n : {1, 2}) {
                EXPECT_EQ(codiceRiga(ctx_.get(), n), n == 1 ? 810 : 812);
                EXPECT_EQ(pds::lettera(ctx_->righeCausali[n], f::RCB_TIPO), 'T');
                EXPECT_EQ(pds::dec(ctx_->righeCausali[n], f::RCB_IMPORTO), core::Dec{});
            }
        } else {
            EXPECT_EQ(conteggio, 1);
        }
    }
}

}  // namespace
}  // namespace kal::payslip
