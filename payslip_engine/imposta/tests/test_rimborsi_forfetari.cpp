// The flat tax refunds of 2007: the December 2007 base payslip (or January 2008 when December
// paid none) of a worker with zero net tax in 2006 takes his own refund and those of his
// dependants, once the operator agrees.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/rimborsi_forfetari.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/detra.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace dr = pds::detra;
using testing::dec;

// Writes small payroll archives into a temporary folder, calls sbRimborsiForfetariArt44 on a
// payslip held in memory and reads the resulting pay-item rows back by name. The fixture prepares
// the archives, the pay-item definitions and a December 2007 payslip; a test then adjusts the
// payslip if it needs to, stores the worker's records with dati(), scripts the operator's answer
// with domanda() and makes the call. That order matters, because dati() takes the payslip's year
// from the context. The records share one worker number, which links the master, the dependants
// and the December payslip.
constexpr int DIPENDENTE = 12;

// The defaults describe a worker who qualifies, so a test case changes just the value it is about.
// The cases fill this struct by position, so reordering the fields would silently change what they
// mean.
struct Dati2006 {
    const char* reddito = "18000.00";
    const char* imposta = "0";
    char proprio = 'S';    // master 665
    char familiari = 'S';  // master 1601
    // Only the year varies; anagrafica() turns it into 1 March of that year.
    int assunzione = 2004;
};

// Each test gets a fresh fixture, and so its own folder, scripted prompt and payslip context.
class RimborsiForfetari : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"dip", "dipd", "detra", "buste", "cbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // The refunds are found by name in the rows but by code in a stored payslip, so codes 801
        // to 803 must agree with those passed to dicembreConVoce().
        prova::scriviDefinizioni({prova::definizione(1, "PAGBAS", '+', 'M'),
                                  prova::definizione(801, "RIMFOD", '-', 'M'),
                                  prova::definizione(802, "RIMFOC", '-', 'M'),
                                  prova::definizione(803, "RIMFOA", '-', 'M')});
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2007);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 12);
        pds::recordVuoto(dip::tracciato, ctx_->anagraficaDipendente);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_NUMERO, DIPENDENTE);
    }
    void TearDown() override {
        // The currency flag and the current folder live outside the fixture, so they are put back
        // for the tests that follow.
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // Writes one master record for the given type and year. Income and net tax go only onto type
    // 'N'; type 'A' carries the hire date, the switches and the family members.
    void anagrafica(char tipo, int anno, const Dati2006& d) {
        pds::Record m(dip::tracciato);
        m.setTesto(dip::DIP_TIPO, std::string(1, tipo));
        m.setIntero(dip::DIP_NUMERO, DIPENDENTE);
        m.setIntero(dip::DIP_ANNO, anno);
        pds::setData(m.dati(), dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(d.assunzione, 3, 1));
        pds::setLettera(m.dati(), dip::DIP_CATEGORIA_LAVORATORE, d.proprio);
        pds::setLettera(m.dati(), dip::DIP_DETRAZIONI_FAMILIARI, d.familiari);
        pds::setIntero(m.dati(), dip::DIP_ANNO_FAMILIARI, 2006);
        pds::setDec(m.dati(), dip::DIP_REDDITO_ABITAZIONE, dec("0"));
        pds::setDec(m.dati(), dip::DIP_ALTRO_REDDITO_1655, dec("0"));
        // Two children and, as the third member, another dependant.
        pds::setLettera(m.dati(), dip::DIP_PARENTELA_FAMILIARI, 'F', 0);
        pds::setLettera(m.dati(), dip::DIP_PARENTELA_FAMILIARI, 'F', 1);
        pds::setLettera(m.dati(), dip::DIP_PARENTELA_FAMILIARI, 'A', 2);
        if (tipo == 'N') {
            pds::setDec(m.dati(), dip::DIP_N_REDDITO_ANNO, dec(d.reddito));
            pds::setDec(m.dati(), dip::DIP_N_IMPOSTA_NETTA, dec(d.imposta));
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", m.immagine()), 0);
    }
    // The worker of 2006 and his dependants: the spouse all year; the first child at 100 %, the
    // second at 100 % in January and 50 % from June; the other dependant at 50 % in December.
    void dati(const Dati2006& d = {}) {
        // Three records are needed: both types for 2006, the year that decides the right to the
        // refund, and type 'A' for the payslip's own year.
        anagrafica('A', 2006, d);
        anagrafica('N', 2006, d);
        anagrafica('A', pds::intero(ctx_.busta(), bu::BU_ANNO), d);
        pds::Record a(pds::dipd::tracciato);
        a.setIntero(pds::dipd::DD_ANNO, pds::intero(ctx_.busta(), bu::BU_ANNO));
        a.setIntero(pds::dipd::DD_DIPENDENTE, DIPENDENTE);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipd", a.immagine()), 0);
        pds::Record r(dr::tracciato);
        r.setTesto(dr::DR_TIPO, "A");
        r.setIntero(dr::DR_DIPENDENTE, DIPENDENTE);
        r.setIntero(dr::DR_ANNO, 2006);
        // The family arrays are flat, with twelve months per member: the index is 12 x member +
        // month, both from zero. The first child takes 0 to 11, the second 12 to 23, the other
        // dependant 24 to 35.
        for (int m = 0; m < 12; ++m) {
            pds::setLettera(r.dati(), dr::DR_MESI_CONIUGE, 'S', m);
            pds::setLettera(r.dati(), dr::DR_MESI_FAMILIARE, 'S', m);
            pds::setDec(r.dati(), dr::DR_PERCENTUALE, dec("100"), m);
        }
        pds::setLettera(r.dati(), dr::DR_MESI_FAMILIARE, 'S', 12);
        pds::setDec(r.dati(), dr::DR_PERCENTUALE, dec("100"), 12);
        // Month 5 is June, so this fills 17 to 23 and leaves February to May (13 to 16) blank. The
        // percentage thus changes during the year, which shows that December's 50 % counts and not
        // January's 100 %.
        for (int m = 5; m < 12; ++m) {
            pds::setLettera(r.dati(), dr::DR_MESI_FAMILIARE, 'S', 12 + m);
            pds::setDec(r.dati(), dr::DR_PERCENTUALE, dec("50"), 12 + m);
        }
        pds::setLettera(r.dati(), dr::DR_MESI_FAMILIARE, 'S', 24 + 11);
        pds::setDec(r.dati(), dr::DR_PERCENTUALE, dec("50"), 24 + 11);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/detra", r.immagine()), 0);
    }
    // Stores a December 2007 base payslip and its pay-item record under matching keys, with the
    // given code in the first slot.
    void dicembreConVoce(int codice) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2007);
        b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        b.setIntero(bu::BU_MESE, 12);
        b.setTesto(bu::BU_GENERE, "B");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        pds::Record v(cb::tracciato);
        v.setTesto(cb::CB_TIPO, "C");
        v.setIntero(cb::CB_ANNO, 2007);
        v.setIntero(cb::CB_DIPENDENTE, DIPENDENTE);
        v.setIntero(cb::CB_MESE, 12);
        v.setTesto(cb::CB_GENERE, "B");
        pds::setIntero(v.dati(), cb::CB_CODICE, codice, 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", v.immagine()), 0);
    }
    // Gives "-" when no row has that name, so a missing refund can't be mistaken for one of 0.00.
    std::string importo(const char* nome) {
        const int n = fnTrovaRigaPersonalizzazione(ctx_.get(), nome);
        return n < 0 ? "-" : pds::dec(ctx_->righeCausali[n], f::RCB_IMPORTO).testo(2);
    }
    // Scripts the one question expected; 0 accepts the refunds and 1 declines them.
    void domanda(int risposta = 0) {
        prompt_.atteso(base::GenereMessaggio::Domanda, "rimborsi forfetari", risposta);
    }
    testing::RadiceTemporanea radice_;
    testing::PromptScriptato prompt_;
    prova::Contesto ctx_;
};

TEST_F(RimborsiForfetari, DicembreDelDipendenteEDeiFamiliari) {
    dati();
    prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    domanda();
    sbRimborsiForfetariArt44(ctx_.get(), ctx_.busta());
    EXPECT_EQ(importo("RIMFOD"), "150.00");
    EXPECT_EQ(importo("RIMFOC"), "150.00");
    // 150.00 + 75.00 (last month at 50 %) + 75.00.
    EXPECT_EQ(importo("RIMFOA"), "300.00");
    const int n = fnTrovaRigaPersonalizzazione(ctx_.get(), "RIMFOD");
    EXPECT_EQ(pds::lettera(ctx_->righeCausali[n], f::RCB_BLOCCATA), 1);
    // A new calculation rebuilds the rows instead of adding them.
    domanda();
    sbRimborsiForfetariArt44(ctx_.get(), ctx_.busta());
    // PAGBAS and the three refunds fill rows 0 to 3, so refunds added a second time would show up
    // from row 4.
    EXPECT_EQ(codiceRiga(ctx_.get(), 4), 0);
}

// An answer of -1 means that the worker is excluded before any question, so none is scripted. The
// "risposta no" case uses the qualifying defaults, leaving the refusal as the only reason for no
// refund.
TEST_F(RimborsiForfetari, CondizioniCheLiEscludono) {
    struct Caso {
        const char* nome;
        Dati2006 d;
        int risposta;
    } casi[] = {
        {"reddito oltre 50.000", {"50000.01", "0", 'S', 'S', 2004}, -1},
        {"reddito zero", {"0", "0", 'S', 'S', 2004}, -1},
        {"imposta negativa", {"18000.00", "-1.00", 'S', 'S', 2004}, -1},
        {"assunto nel 2007", {"18000.00", "0", 'S', 'S', 2007}, -1},
        {"risposta no", {}, 1},
    };
    for (const Caso& c : casi) {
        // The archives are created again for each case, so that the previous worker's records,
        // which have the same keys, don't decide the result.
        for (const char* a : {"dip", "dipd", "detra"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        dati(c.d);
        if (c.risposta >= 0) domanda(c.risposta);
        // The whole grid is compared, so a change to any row it shows fails the case, not just a
        // refund row.
        const std::string prima = prova::griglia(ctx_.get());
        sbRimborsiForfetariArt44(ctx_.get(), ctx_.busta());
        EXPECT_EQ(prova::griglia(ctx_.get()), prima) << c.nome;
    }
    // Exactly 50,000.00 qualifies; without the family switch only the worker's own refund.
    for (const char* a : {"dip", "dipd", "detra"})
        testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    dati({"50000.00", "0", 'S', 'N', 2004});
    domanda();
    sbRimborsiForfetariArt44(ctx_.get(), ctx_.busta());
    EXPECT_EQ(importo("RIMFOD"), "150.00");
    EXPECT_EQ(importo("RIMFOC"), "-");
}

TEST_F(RimborsiForfetari, GennaioSoloSeDicembreNonLiHaPagati) {
    // The year must be set before dati(), which stores the current master and dependants' records
    // under it.
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2008);
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 1);
    dati({"18000.00", "0", 'S', 'N', 2007});
    // No December base payslip: nothing.
    sbRimborsiForfetariArt44(ctx_.get(), ctx_.busta());
    EXPECT_EQ(importo("RIMFOD"), "-");
    // December carries RIMFOC: nothing either.
    dicembreConVoce(802);
    sbRimborsiForfetariArt44(ctx_.get(), ctx_.busta());
    EXPECT_EQ(importo("RIMFOD"), "-");
    // December without the refunds: January pays; hired in 2007 passes in 2008.
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
    // Code 1 is PAGBAS, so December exists but holds none of the refund codes.
    dicembreConVoce(1);
    domanda();
    sbRimborsiForfetariArt44(ctx_.get(), ctx_.busta());
    EXPECT_EQ(importo("RIMFOD"), "150.00");
}

TEST_F(RimborsiForfetari, GrigliaPienaNienteInserito) {
    dati();
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        prova::riga(ctx_.get(), n, 'T', 1, "PAGBAS");
    // The explicit size keeps the zero bytes in the copy, so the comparison covers every byte of
    // the rows. The worker qualifies and the operator agrees, which leaves the lack of a free row
    // as the only obstacle.
    const std::string prima(&ctx_->righeCausali[0][0], sizeof ctx_->righeCausali);
    domanda();
    sbRimborsiForfetariArt44(ctx_.get(), ctx_.busta());
    EXPECT_EQ(std::string(&ctx_->righeCausali[0][0], sizeof ctx_->righeCausali), prima);
}

}  // namespace
}  // namespace kal::payslip
