// The hiring incentive of art. 1 D.L. 76/2013 on a March 2024 payslip of 2,400.00 INPS base: a
// third of the base up to 650.00, both proportioned when the validity starts or ends within the
// month, less what an earlier payslip of the month took; the payslip's own incentive rows stand;
// a refusal asks nothing more. The row setter makes no row for a zero amount.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/incentivo_dl76.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;
namespace rcb = pds::riga_causale_busta;
using testing::dec;

constexpr int INCGIO = 501;

class IncentivoDL76 : public ::testing::Test {
  protected:
    IncentivoDL76() {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        prova::scriviDefinizioni({prova::definizione(INCGIO, "INCGIO", '-', 'G'),
                                  prova::definizione(502, "INDISP", '+', 'G')});
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_ANNO, 2024);
        pds::setIntero(b, bu::BU_DIPENDENTE, 1);
        pds::setIntero(b, bu::BU_MESE, 3);
        pds::setLettera(b, bu::BU_GENERE, 'B');
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
        pds::setDec(b, bu::BU_IMPONIBILE_CONTRIBUTI, dec("2400"));
        validita(core::numeroGiorno(2024, 1, 1), core::numeroGiorno(2025, 6, 30));
    }
    ~IncentivoDL76() override { valoriModulo().flagValuta = 0; }
    void validita(int32_t dal, int32_t al) {
        char* s = ctx_->datiSupplementariDipendente;
        pds::setLettera(s, da::DA_FLAG_321, 'S');
        pds::setData(s, da::DA_INCENTIVO_DL76_INIZIO, dal);
        pds::setData(s, da::DA_INCENTIVO_DL76_FINE, al);
    }
    std::string incentivo(char scelta = 'S') {
        pds::setLettera(ctx_.busta(), bu::BU_SCELTA_INCENTIVO_DL76, scelta);
        char contributo[7], risultato[7];
        dec("1000").salva(contributo, 7);
        sbIncentivoAssunzioniDL76(ctx_.get(), contributo, risultato, 1);
        return core::Dec::carica(risultato, 7).testo(2);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(IncentivoDL76, TerzoDellImponibileFinoA650) {
    struct Caso {
        const char* imponibile;
        int32_t dal, al;
        const char* atteso;
    } casi[] = {
        {"2400", core::numeroGiorno(2024, 1, 1), core::numeroGiorno(2025, 6, 30), "650.00"},
        {"1500", core::numeroGiorno(2024, 1, 1), core::numeroGiorno(2025, 6, 30), "500.00"},
        // From 16 March: 2,400 / 30 x 16 / 3 = 426.67 against 650 / 30 x 16 = 346.67.
        {"2400", core::numeroGiorno(2024, 3, 16), core::numeroGiorno(2025, 9, 15), "346.67"},
        // Up to 10 March: 1,200 / 30 x 10 / 3 = 133.33 against 650 / 30 x 10 = 216.67.
        {"1200", core::numeroGiorno(2022, 9, 11), core::numeroGiorno(2024, 3, 10), "133.33"},
        // Validity over before the month: nothing.
        {"2400", core::numeroGiorno(2022, 9, 1), core::numeroGiorno(2024, 2, 29), "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.atteso);
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_CONTRIBUTI, dec(c.imponibile));
        validita(c.dal, c.al);
        EXPECT_EQ(incentivo(), c.atteso);
    }
}

// An additional payslip of March took 200.00 already: 450.00 are left of the ceiling.
TEST_F(IncentivoDL76, MenoQuantoPresoDaAltreBusteDelMese) {
    std::string altra = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", 2024)
                            .intero("BU_DIPENDENTE", 1)
                            .intero("BU_MESE", 3)
                            .testo("BU_GENERE", "A")
                            .intero("BU_NUMERO", 0)
                            .dati();
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", altra), 0);
    std::string causali = altra;
    causali.resize(static_cast<std::size_t>(pds::cbuste::tracciato.lunghezza), '\0');
    pds::setLettera(causali, pds::cbuste::CB_TIPO, 'C');
    pds::setIntero(causali, pds::cbuste::CB_CODICE, INCGIO, 0);
    pds::setDec(causali, pds::cbuste::CB_IMPORTO, dec("200"), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", causali), 0);
    EXPECT_EQ(incentivo(), "450.00");
}

// The question is asked once and its answer kept; a refusal or the payslip's own incentive row
// asks nothing.
TEST_F(IncentivoDL76, DomandaUnaVoltaERigheProprie) {
    {
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Domanda, "articolo 1 del D.L. 76/2013", 0);
        EXPECT_EQ(incentivo(' '), "650.00");
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_SCELTA_INCENTIVO_DL76), 'S');
    }
    testing::PromptScriptato prompt;
    EXPECT_EQ(incentivo('N'), "0.00");
    prova::riga(ctx_.get(), 0, 'C', INCGIO, "INCGIO");
    pds::setDec(ctx_->righeCausali[0], rcb::RCB_IMPORTO, dec("120"));
    pds::setLettera(ctx_->righeCausali[0], rcb::RCB_BLOCCATA, 1);
    EXPECT_EQ(incentivo(' '), "120.00");
    EXPECT_TRUE(prompt.mostrati().empty());
}

TEST_F(IncentivoDL76, RigaDaPersonalizzazione) {
    char importo[7];
    dec("0").salva(importo, 7);
    fnImpostaRigaPersonalizzazioneImporto(ctx_.get(), "INCGIO", 'C', importo);
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 0);
    dec("346.666").salva(importo, 7);
    fnImpostaRigaPersonalizzazioneImporto(ctx_.get(), "INCGIO", 'C', importo);
    const char* r = ctx_->righeCausali[0];
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), INCGIO);
    EXPECT_EQ(pds::lettera(r, rcb::RCB_TIPO), 'C');
    EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).testo(2), "346.67");
    EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO).testo(2), "-346.67");
}

}  // namespace
}  // namespace kal::payslip
