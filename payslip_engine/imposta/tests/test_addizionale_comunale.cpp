// The municipal surcharge of the adjustment: the year's rate on the taxable income, the income up
// to which nothing is due, an earlier year's table when the year has none, and the payslips on
// which nothing is settled.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/addizionale_comunale.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/alici3.hpp"
#include "platform/descriptors/base/comuni.hpp"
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

// A table without a rate settles nothing and records the year it had no rate for.
TEST_F(AddizionaleComunale, TabellaSenzaAliquota) {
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

// The calculation-type record `tipo` of Rome for 2024.
pds::Record tipoRoma(int tipo, char flag) {
    pds::Record r(ta::tracciato);
    pds::setTesto(r.dati(), ta::TA_COMUNE, "H501");
    pds::setIntero(r.dati(), ta::TA_ANNO, 2024);
    pds::setTesto(r.dati(), ta::TA_TIPO, "2");
    pds::setIntero(r.dati(), ta::TA_PROGRESSIVO, tipo);
    pds::setLettera(r.dati(), ta::TA_FLAG_TIPO, flag);
    return r;
}

// Four progressive bands as the 2024 IRPEF brackets: 0.5 % to 15,000, 0.6 % to 28,000, 0.7 % to
// 50,000, 0.8 % above (the fifth band closes the list and the fourth becomes open).
pds::Record scaglioniRoma(const char* esenteFino, const char* oltre) {
    pds::Record r = tipoRoma(4, 'X');
    const char* da[] = {"0", "15000", "28000", "50000"};
    const char* a[] = {"15000", "28000", "50000", "999999"};
    const char* aliquota[] = {"0.5", "0.6", "0.7", "0.8"};
    for (int i = 0; i < 4; ++i) {
        pds::setDec(r.dati(), ta::TA_FASCIA_DA, dec(da[i]), i);
        pds::setDec(r.dati(), ta::TA_FASCIA_A, dec(a[i]), i);
        pds::setDec(r.dati(), ta::TA_ALIQUOTA_TIPO, dec(aliquota[i]), i);
    }
    pds::setDec(r.dati(), ta::TA_LIMITE_INFERIORE, dec(esenteFino));
    pds::setDec(r.dati(), ta::TA_LIMITE_SUPERIORE, dec(oltre));
    return r;
}

class AddizionaleComunaleTipi : public AddizionaleComunale {
  protected:
    void SetUp() override {
        AddizionaleComunale::SetUp();
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 12);
        pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_FISCALE, 'C');
        pds::setTesto(ctx_->anagraficaDipendente, pds::dip::DIP_COMUNE, "H501");
    }
    void aggiungi(const pds::Record& r) {
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/taddcom", r.immagine()), 0);
    }
    void risposta(char r) {
        pds::setLettera(ctx_.busta(), bu::BU_RISPOSTA_ADDIZIONALE_COMUNALE, r);
    }
};

// Progressive bands: each band's share of the income at its rate, an income within the exemption
// limit exempt, and above the upper limit the rates record's 0.9 % on the whole income.
TEST_F(AddizionaleComunaleTipi, ScaglioniProgressivi) {
    const struct {
        const char* esenteFino;
        const char* oltre;
        const char* reddito;
        const char* importo;
        char esenzione;
    } casi[] = {
        // 15,000 x 0.5 % = 75 + 13,000 x 0.6 % = 78 + 2,000 x 0.7 % = 14: 167.00
        {"0", "0", "30000", "167.00", ' '},
        // 75 + 78 + 22,000 x 0.7 % = 154 + 10,000 x 0.8 % = 80: 387.00
        {"0", "0", "60000", "387.00", ' '},
        // 13,000 x 0.5 % = 65.00
        {"0", "0", "13000", "65.00", ' '},
        // within the 12,000 threshold of the rates record: exempt, not 10,000 x 0.5 %
        {"0", "0", "10000", "0.00", 'S'},
        // within the exemption limit of 12,000
        {"12000", "0", "11000", "0.00", 'S'},
        // above the upper limit of 100,000: 120,000 x 0.9 % = 1,080.00 on the whole income
        {"0", "100000", "120000", "1080.00", ' '},
    };
    for (const auto& c : casi) {
        testing::RadiceTemporanea radice;
        SetUp();
        aggiungi(scaglioniRoma(c.esenteFino, c.oltre));
        risposta('S');
        const Esito e = calcola(c.reddito);
        EXPECT_EQ(e.importo, c.importo) << c.reddito;
        EXPECT_EQ(e.esenzione, c.esenzione) << c.reddito;
        EXPECT_EQ(pds::intero(ctx_->anagraficaDipendente, pds::dip::DIP_NUMERO_COMUNE), 4);
    }
}

// The question is asked once and its answer kept in the payslip; "N" keeps the flat rate with the
// table's threshold; one rate per band applies the band's rate to the whole income.
TEST_F(AddizionaleComunaleTipi, DomandaUnaVoltaERispostaNo) {
    aggiungi(scaglioniRoma("0", "0"));
    {
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Domanda, "aliquote diversificate per scaglioni", 1);
        EXPECT_EQ(calcola("30000").importo, "270.00");  // 30,000 x 0.9 %
        EXPECT_TRUE(prompt.esaurito());
    }
    EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_RISPOSTA_ADDIZIONALE_COMUNALE), 'N');
    EXPECT_EQ(calcola("11000").esenzione, 'S');  // no question again: the flat threshold
}

TEST_F(AddizionaleComunaleTipi, UnaAliquotaPerFascia) {
    pds::Record r = scaglioniRoma("0", "0");
    pds::setLettera(r.dati(), ta::TA_FLAG_TIPO, ' ');
    pds::setDec(r.dati(), ta::TA_ALIQUOTA_TIPO, dec("0"), 0);  // exempt up to 15,000
    aggiungi(r);
    risposta('S');
    EXPECT_EQ(calcola("30000").importo, "210.00");  // 30,000 x 0.7 %
    const Esito esente = calcola("14000");
    EXPECT_EQ(esente.importo, "0.00");
    EXPECT_EQ(esente.esenzione, 'S');
}

// Exemption by age: 65 or older with an income up to 20,000.
TEST_F(AddizionaleComunaleTipi, EsenzionePerEta) {
    pds::Record r = tipoRoma(2, 'X');
    pds::setDec(r.dati(), ta::TA_SOGLIA_TIPO, dec("20000"));
    pds::setIntero(r.dati(), ta::TA_ETA_MINIMA, 65);
    aggiungi(r);
    risposta('S');
    pds::setIntero(ctx_.busta(), bu::BU_DATA, core::numeroGiorno(2024, 12, 31));
    const struct {
        int annoNascita, meseNascita;
        const char* importo;
    } casi[] = {
        {1959, 12, "0.00"},   // 65 on 1 December
        {1960, 1, "162.00"},  // 64: 18,000 x 0.9 %
    };
    for (const auto& c : casi) {
        pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_DATA_NASCITA,
                       core::numeroGiorno(c.annoNascita, c.meseNascita, 1));
        EXPECT_EQ(calcola("18000").importo, c.importo) << c.annoNascita;
    }
}

// Several types: the host chooses; none chosen with an income-bands type takes the bands.
TEST_F(AddizionaleComunaleTipi, PiuTipiSceltaDellHost) {
    aggiungi(tipoRoma(1, 'X'));
    aggiungi(scaglioniRoma("0", "0"));
    char risposta_ = ' ';
    int tipo4 = 0;
    EXPECT_EQ(fnTipoCalcoloAddizionaleComunale(ctx_.get(), "H501", 2024, &risposta_, &tipo4), 4);
    EXPECT_EQ(tipo4, 1);
    EXPECT_EQ(risposta_, 'S');
    risposta_ = 'S';
    EXPECT_EQ(fnTipoCalcoloAddizionaleComunale(ctx_.get(), "H501", 2024, &risposta_, &tipo4), 1);
}

// The municipality suppressed on 1 January 2024 and merged into another: the user is told, with
// the successor's resolution.
TEST_F(AddizionaleComunaleTipi, ComuneSoppresso) {
    testing::creaArchivio("alici3", "/usr/base/alici3");
    for (const char* c : {"H501ROMA", "M999NUOVO COMUNE"}) {
        pds::Record comune(pds::comuni::tracciato);
        pds::setTesto(comune.dati(), pds::comuni::CO_CODICE, std::string(c, 4));
        pds::setTesto(comune.dati(), pds::comuni::CO_NOME, c + 4);
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/comuni", comune.immagine()), 0);
    }
    pds::Record a3(pds::alici3::tracciato);
    pds::setTesto(a3.dati(), pds::alici3::ALI3_CODICE, "H501");
    pds::setIntero(a3.dati(), pds::alici3::ALI3_DATA_SOPPRESSIONE, core::numeroGiorno(2024, 1, 1));
    pds::setTesto(a3.dati(), pds::alici3::ALI3_COMUNE_SUCCESSORE, "M999");
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/alici3", a3.immagine()), 0);
    pds::Record nuovo = aliquoteRoma(2024);
    pds::setTesto(nuovo.dati(), ta::TA_COMUNE, "M999");
    pds::setIntero(nuovo.dati(), ta::TA_DATA_DELIBERA, core::numeroGiorno(2023, 12, 20));
    aggiungi(nuovo);
    pds::setIntero(ctx_.busta(), bu::BU_DATA, core::numeroGiorno(2024, 12, 31));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso,
                  "il comune H501 ROMA, soppresso in data 01/01/2024.\n\nIl nuovo comune M999 "
                  "NUOVO COMUNE ha pubblicato una "
                  "delibera per addizionale comunale in data 20/12/2023, antecedente");
    sbAvvisoComuneSoppresso(ctx_->anagraficaDipendente, ctx_.busta(), "H501", 2024);
    EXPECT_TRUE(prompt.esaurito());
    pds::setIntero(ctx_.busta(), bu::BU_DATA, core::numeroGiorno(2024, 1, 1));
    sbAvvisoComuneSoppresso(ctx_->anagraficaDipendente, ctx_.busta(), "H501", 2024);  // silent
}

}  // namespace
}  // namespace kal::payslip
