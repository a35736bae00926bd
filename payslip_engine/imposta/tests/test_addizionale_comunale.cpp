// The municipal surcharge of the adjustment: the year's rate on the taxable income, the income up
// to which nothing is due, an earlier year's table when the year has none, and the payslips on
// which nothing is settled.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/addizionale_comunale.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/base/taddcom.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ta = pds::taddcom;
using testing::dec;

// Rome's rates record: 0.9 % with no surcharge up to 12,000 of income.
pds::Record aliquoteRoma(int anno) {
    pds::Record r(ta::tracciato);
    pds::setTesto(r.dati(), ta::TA_COMUNE, "H501");
    pds::setIntero(r.dati(), ta::TA_ANNO, anno);
    pds::setTesto(r.dati(), ta::TA_TIPO, "1");
    pds::setTesto(r.dati(), ta::TA_DESCRIZIONE, "ROMA");
    pds::setDec(r.dati(), ta::TA_ALIQUOTA, dec("0.9"));
    pds::setDec(r.dati(), ta::TA_SOGLIA_ESENZIONE, dec("12000"));
    return r;
}

class AddizionaleComunale : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        testing::creaArchivio("taddcom", "/usr/base/taddcom");
        testing::creaArchivio("comuni", "/usr/base/comuni");
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/taddcom", aliquoteRoma(2024).immagine()), 0);
        pds::recordVuoto(ab::tracciato, altri_.data());
    }
    void TearDown() override { valoriModulo().flagValuta = 0; }

    struct Esito {
        int risposta;
        std::string importo;
        char esenzione;
    };
    Esito calcola(const char* reddito) {
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_ADDIZIONALI, dec(reddito));
        char importo[7] = {};
        char esenzione = '?';
        const int r = fnAddizionaleComunaleDelComune(
            ctx_.get(), "H501", 0, importo, &esenzione,
            pds::posto(ctx_.busta(), bu::BU_IMPONIBILE_ADDIZIONALI), altri_.data(), 0);
        return {r, core::Dec::carica(importo, 7).testo(2), esenzione};
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> altri_ = std::vector<char>(3000, 0);
};

TEST_F(AddizionaleComunale, AliquotaESogliaDiEsenzioneSulConguaglio) {
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 12);
    pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_FISCALE, 'C');
    const struct {
        const char* reddito;
        const char* importo;
        char esenzione;
    } casi[] = {
        {"30000", "270.00", ' '},                                  // 30,000 x 0.9 %
        {"28123.45", "253.11", ' '},                               // rounded to the cent
        {"12000", "0.00", 'S'},                                    // at the threshold: exempt
        {"11000", "0.00", 'S'},      {"12000.01", "108.00", ' '},  // above it, on the whole income
    };
    for (const auto& c : casi) {
        const Esito e = calcola(c.reddito);
        EXPECT_EQ(e.risposta, 1) << c.reddito;
        EXPECT_EQ(e.importo, c.importo) << c.reddito;
        EXPECT_EQ(e.esenzione, c.esenzione) << c.reddito;
    }
    EXPECT_EQ(pds::intero(altri_.data(), ab::AB_ANNO_ADDIZIONALE_COMUNALE), 2024);
}

TEST_F(AddizionaleComunale, NullaFuoriDalConguaglioOSullaBustaSecondariaDelCessato) {
    EXPECT_EQ(calcola("30000").risposta, 0);  // March, no adjustment
    EXPECT_EQ(pds::intero(altri_.data(), ab::AB_ANNO_ADDIZIONALE_COMUNALE), 0);
    pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_FISCALE, 'C');
    pds::setTesto(ctx_.busta(), bu::BU_STATO_RAPPORTO, "5");
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 1);
    EXPECT_EQ(calcola("30000").risposta, 0);
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 0);
    EXPECT_EQ(calcola("30000").importo, "270.00");
}

TEST_F(AddizionaleComunale, TabellaDiUnAnnoPrecedenteQuandoMancaQuellaDellAnno) {
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2026);
    pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
    const Esito e = calcola("20000");
    EXPECT_EQ(e.risposta, 1);
    EXPECT_EQ(e.importo, "180.00");
    EXPECT_EQ(pds::intero(altri_.data(), ab::AB_ANNO_ADDIZIONALE_COMUNALE), 2024);
}

// A table without a rate settles nothing and records the year it had no rate for; a municipality
// with its own calculation types is not given a flat-rate figure.
TEST_F(AddizionaleComunale, TabellaSenzaAliquotaOConTipiDiCalcolo) {
    pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_FISCALE, 'C');
    pds::Record senzaAliquota = aliquoteRoma(2024);
    pds::setTesto(senzaAliquota.dati(), ta::TA_COMUNE, "Z999");
    pds::setDec(senzaAliquota.dati(), ta::TA_ALIQUOTA, dec("0"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/taddcom", senzaAliquota.immagine()), 0);
    char importo[7] = {};
    char esenzione = ' ';
    {
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Avviso, "non \xe8 presente l'aliquota di calcolo");
        EXPECT_EQ(fnAddizionaleComunaleDelComune(
                      ctx_.get(), "Z999", 0, importo, &esenzione,
                      pds::posto(ctx_.busta(), bu::BU_IMPONIBILE_ADDIZIONALI), altri_.data(), 1),
                  1);
        EXPECT_TRUE(prompt.esaurito());
    }
    EXPECT_EQ(pds::intero(altri_.data(), ab::AB_ANNO_SENZA_ALIQUOTA_COMUNALE), 2024);

    pds::Record tipo = aliquoteRoma(2024);
    pds::setTesto(tipo.dati(), ta::TA_TIPO, "2");
    pds::setIntero(tipo.dati(), ta::TA_PROGRESSIVO, 4);
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/taddcom", tipo.immagine()), 0);
    pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_ADDIZIONALI, dec("30000"));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "di tipo 4 non e' ancora disponibile");
    EXPECT_EQ(fnCalcolaAddizionaleComunale(ctx_.get(), ctx_->anagraficaDipendente, ctx_.busta(),
                                           altri_.data(), aliquoteRoma(2024).dati(), 0, 2024,
                                           pds::posto(ctx_.busta(), bu::BU_IMPONIBILE_ADDIZIONALI),
                                           importo, &esenzione, 0),
              -1);
    EXPECT_EQ(core::Dec::carica(importo, 7).testo(2), "0.00");
}

// The step of the new payslip takes the residence municipality when the fiscal one is blank, and
// the other data keep the year of the table.
TEST_F(AddizionaleComunale, IlPassoDellaBustaUsaIlComuneDiResidenza) {
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 12);
    pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_FISCALE, 'C');
    pds::setTesto(ctx_->anagraficaDipendente, pds::dip::DIP_COMUNE, "    ");
    pds::setTesto(ctx_->anagraficaDipendente, pds::dip::DIP_COMUNE_2, "H501");
    ArgomentiPasso a;
    a.altriDati = altri_.data();
    EXPECT_EQ(passoAddizionaleComunaleBusta(ctx_.get(), a), 0);
    EXPECT_EQ(pds::intero(altri_.data(), ab::AB_ANNO_ADDIZIONALE_COMUNALE), 2024);
    EXPECT_EQ(ctx_->addizionaleComunale.annoTabella, 2024);
}

}  // namespace
}  // namespace kal::payslip
