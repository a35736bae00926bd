// A domestic worker's March 2024 hourly contributions on the 2024 INPS bands: hourly pay up to
// 9.40 EUR 1.68 EUR an hour (0.42 his), 9.41 to 11.44 EUR 1.90 (0.48), above 11.44 EUR 2.31
// (0.58), weeks over 24 hours 1.22 (0.31); a fixed-term worker adds 1.4 % of the band's base
// (0.12, 0.14, 0.16, 0.09 an hour, the fixed-term rates 1.80, 2.04, 2.47, 1.31).
//
// March 2024 begins on a Friday; the weeks run Sunday to Saturday: 1-2, 3-9, 10-16, 17-23, 24-30,
// and Sunday 31 is left out of the five weeks. The attendance: Friday 1 four hours; 4 to 8 March
// 4.9 hours a day (24.5); 11 to 15 four hours a day (20) and the week's holiday item FEINH3 of 4
// hours (24 paid); 18 to 22 4.5 hours a day (22.5); 25 to 29 4.8 hours a day (24); Sunday 31 two
// hours.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/domestici.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tcolf.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dip = pds::dip;
namespace rb = pds::rbuste;
namespace rcb = pds::riga_causale_busta;
namespace tf = pds::tcolf;
using testing::dec;
using testing::importo;

class LavoratoreDomestico : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"tcolf", "dinps", "tabco"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"pres", "dipa", "buste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        tabella();
        pds::Record inps(pds::dinps::tracciato);
        inps.setTesto(pds::dinps::DI_TIPO, "A");
        inps.setIntero(pds::dinps::DI_ANNO, 2024);
        inps.setDec(pds::dinps::DI_ALIQUOTA, dec("1.4"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/dinps", inps.immagine()), 0);
        prova::scriviDefinizioni({prova::definizione(401, "FIDALL"),
                                  prova::definizione(402, "FIDALT"),
                                  prova::definizione(403, "FIDALD")});

        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setLettera(a, dip::DIP_TIPO, 'A');
        pds::setIntero(a, dip::DIP_ANNO, 2024);
        pds::setIntero(a, dip::DIP_NUMERO, 12);
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2023, 9, 1));
        pds::setLettera(a, dip::DIP_LAVORATORE_DOMESTICO, 'S');
        pds::setLettera(a, dip::DIP_DIVISORE_VITTO_DOMESTICO, '3');
        char* b = ctx_.busta();
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
        pds::setDec(b, bu::BU_ORE_LAVORATE, dec("130"));
        pds::setDec(b, bu::BU_ORE_GIORNALIERE, dec("5"));
        ctx_->recordRBuste = rbuste_.data();

        struct Giorni {
            int dal, al;
            const char* ore;
        } presenze[] = {{1, 1, "4"},     {4, 8, "4.9"},   {11, 15, "4"},
                        {18, 22, "4.5"}, {25, 29, "4.8"}, {31, 31, "2"}};
        for (const Giorni& g : presenze)
            for (int giorno = g.dal; giorno <= g.al; ++giorno) {
                pds::Record r(pds::pres::tracciato);
                r.setTesto(pds::pres::PR_TIPO, "A");
                r.setIntero(pds::pres::PR_ANNO, 2024);
                r.setIntero(pds::pres::PR_MESE, 3);
                r.setIntero(pds::pres::PR_GIORNO, giorno);
                r.setIntero(pds::pres::PR_DIPENDENTE, 12);
                r.setDec(pds::pres::PR_ORE, dec(g.ore));
                ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r.immagine()), 0);
            }
        prova::riga(ctx_.get(), 0, 'C', 410, "FEINH3");
        pds::setDec(ctx_->righeCausali[0], rcb::RCB_ORE, dec("4"));
    }

    // The 2024 table: the hourly-pay limits of the three bands, each band's total and employee's
    // contribution (the same in both column sets) and the base of the fixed-term addition.
    void tabella() {
        pds::Record t(tf::tracciato);
        t.setTesto(tf::TCF_TIPO, "A");
        t.setIntero(tf::TCF_ANNO, 2024);
        const char* inferiori[] = {"0", "9.41", "11.45"};
        const char* superiori[] = {"9.40", "11.44", "999"};
        for (int b = 0; b < 3; ++b) {
            pds::setDec(t.dati(), tf::TCF_LIMITE_INFERIORE, dec(inferiori[b]), b);
            pds::setDec(t.dati(), tf::TCF_LIMITE_SUPERIORE, dec(superiori[b]), b);
        }
        const char* totali[] = {"1.68", "1.90", "2.31", "1.22"};
        const char* dipendente[] = {"0.42", "0.48", "0.58", "0.31"};
        const char* basi[] = {"8.57", "10.00", "11.43", "6.43"};
        for (int b = 0; b < 4; ++b) {
            for (const pds::Campo* c : {&tf::TCF_CONTRIBUTO_TOTALE, &tf::TCF_CONTRIBUTO_TOTALE_S,
                                        &tf::TCF_CONTRIBUTO_TOTALE_SUPPLEMENTARE,
                                        &tf::TCF_CONTRIBUTO_TOTALE_SUPPLEMENTARE_S})
                pds::setDec(t.dati(), *c, dec(totali[b]), b);
            pds::setDec(t.dati(), tf::TCF_CONTRIBUTO_DIPENDENTE, dec(dipendente[b]), b);
            pds::setDec(t.dati(), tf::TCF_CONTRIBUTO_DIPENDENTE_S, dec(dipendente[b]), b);
            pds::setDec(t.dati(), tf::TCF_BASE_ADDIZIONALE, dec(basi[b]), b);
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tcolf", t.immagine()), 0);
    }
    void supplementare(char righe) {
        std::vector<char> s(2048, '\0');
        pds::setLettera(s.data(), da::DA_RIGHE_FIDAL, righe);
        ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                      s.data(), 2024, 12, labor::files::MODO_SCRIVI, 0),
                  0);
    }
    // The quantity of the row of the personalisation, "-" when there is none.
    std::string quantitaRiga(const std::string& personalizzazione) {
        for (int n = 0; n < 40; ++n)
            if (pds::testo(ctx_->righeCausali[n], rcb::RCB_PERSONALIZZAZIONE) == personalizzazione)
                return importo(ctx_->righeCausali[n], rcb::RCB_ORE);
        return "-";
    }
    std::string fascia(const pds::Campo& c, int b) {
        return pds::dec(rbuste_.data(), c, b - 1).testo(2);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> rbuste_ = std::vector<char>(2048, '\0');
};

// Weekly rule '1', a fixed-term worker with board (VITALL 52.00 over 130 hours worked = 0.40):
// hourly pay 8.00 + 0.40 = 8.40, plus its twelfth 0.70 = 9.10, band 1. The week of 24.5 hours
// (25 in whole hours) goes to band 4; the weeks of 4, 24 (exactly), 22.5 and 24 hours stay in
// band 1: 74.5, in whole hours 75. Sunday 31 (2 hours) is the month's total, band 1.
//   band 1: 75 x 1.68 = 126.00 + 2 x 1.68 = 3.36 -> 129.36; his 75 x 0.42 = 31.50 + 0.84 = 32.34
//   band 4: 25 x 1.22 = 30.50; his 25 x 0.31 = 7.75
//   addition: 0.12 x 75 + 0.09 x 25 + 0.12 x 2 = 9.00 + 2.25 + 0.24 = 11.49
//   fund rows: band 1 74.5 + 2 = 76.5 -> 77, band 4 + 24.5 = 101.5 -> 102 hours
TEST_F(LavoratoreDomestico, FasceSettimanaliOltre24Ore) {
    supplementare('S');
    char* a = ctx_->anagraficaDipendente;
    pds::setLettera(a, dip::DIP_REGOLA_ORE_DOMESTICO, '1');
    pds::setLettera(a, dip::DIP_TERZA_QUOTA_DOMESTICO, 'S');
    pds::setLettera(ctx_->datiSupplementariDipendente, da::DA_ADDIZIONALE_NASPI, 'S');
    pds::setDec(ctx_.busta(), bu::BU_PAGA_ORARIA, dec("8"));
    prova::riga(ctx_.get(), 1, 'C', 411, "VITALL");
    pds::setDec(ctx_->righeCausali[1], rcb::RCB_IMPORTO, dec("52"));

    sbCalcolaFidalVitall(ctx_.get());

    const char* r = rbuste_.data();
    EXPECT_EQ(pds::intero(r, rb::RB_SETTIMANE_DOMESTICO), 5);
    EXPECT_EQ(fascia(rb::RB_PAGA_ORARIA_FASCIA, 1), "9.10");
    EXPECT_EQ(fascia(rb::RB_CONTRIBUTO_TOTALE_FASCIA, 1), "129.36");
    EXPECT_EQ(fascia(rb::RB_CONTRIBUTO_DIPENDENTE_FASCIA, 1), "32.34");
    EXPECT_EQ(fascia(rb::RB_TERZA_QUOTA_FASCIA, 1), "32.34");
    EXPECT_EQ(fascia(rb::RB_CONTRIBUTO_TOTALE_FASCIA, 4), "30.50");
    EXPECT_EQ(fascia(rb::RB_CONTRIBUTO_DIPENDENTE_FASCIA, 4), "7.75");
    EXPECT_EQ(fascia(rb::RB_CONTRIBUTO_TOTALE_FASCIA, 2), "0.00");
    // Band 1's weeks 1, 3, 4 and 5; band 4's week 2.
    const char* settimane[] = {"4.00", "0.00", "24.00", "22.50", "24.00"};
    for (int w = 0; w < 5; ++w)
        EXPECT_EQ(importo(r, rb::RB_ORE_SETTIMANA_FASCIA, w), settimane[w]) << w;
    EXPECT_EQ(importo(r, rb::RB_ORE_SETTIMANA_FASCIA, 15 + 1), "24.50");
    EXPECT_EQ(pds::lettera(r, rb::RB_FASCIA_TOTALE_DOMESTICO), '1');
    EXPECT_EQ(importo(r, rb::RB_ORE_MESE_DOMESTICO), "2.00");
    EXPECT_EQ(importo(r, rb::RB_CONTRIBUTO_TOTALE_MESE), "3.36");
    EXPECT_EQ(importo(r, rb::RB_CONTRIBUTO_DIPENDENTE_MESE), "0.84");
    EXPECT_EQ(importo(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPORTO_1), "11.49");
    for (const char* p : {"FIDALL", "FIDALT", "FIDALD"})
        EXPECT_EQ(quantitaRiga(p), "102.00") << p;
}

// Rule '2' (always by pay), hourly pay 12.00 + 1.00 = 13.00, band 3, no fixed-term addition; a
// notice of 3 days at 5 hours a day adds 15 hours to band 3. Without the supplementary master's
// switch no row is written, while the figures are.
//   weeks 4 + 24.5 + 24 + 22.5 + 24 = 99, + 15 = 114 hours: 114 x 2.31 = 263.34 + Sunday's
//   2 x 2.31 = 4.62 -> 267.96; his 114 x 0.58 = 66.12 + 1.16 = 67.28
//   third figure on the six periods: 99 + 2 + 15 = 116 x 0.58 = 67.28
TEST_F(LavoratoreDomestico, FasciaPerPagaConPreavviso) {
    supplementare('N');
    char* a = ctx_->anagraficaDipendente;
    pds::setLettera(a, dip::DIP_REGOLA_ORE_DOMESTICO, '2');
    pds::setLettera(a, dip::DIP_TERZA_QUOTA_DOMESTICO, 'S');
    pds::setDec(ctx_.busta(), bu::BU_PAGA_ORARIA, dec("12"));
    prova::riga(ctx_.get(), 1, 'C', 412, "PREAVV");
    pds::setDec(ctx_->righeCausali[1], rcb::RCB_ORE, dec("3"));
    pds::setLettera(ctx_->righeCausali[1], rcb::RCB_UNITA, 'G');

    sbCalcolaFidalVitall(ctx_.get());

    const char* nc = ctx_->datiNuovoConguaglio;
    EXPECT_EQ(importo(nc, ab::AB_NC_ORE_PREAVVISO_FERIE), "15.00");
    EXPECT_EQ(pds::lettera(nc, ab::AB_NC_FASCIA_PREAVVISO_FERIE), '3');
    EXPECT_EQ(fascia(rb::RB_PAGA_ORARIA_FASCIA, 3), "13.00");
    EXPECT_EQ(fascia(rb::RB_CONTRIBUTO_TOTALE_FASCIA, 3), "267.96");
    EXPECT_EQ(fascia(rb::RB_CONTRIBUTO_DIPENDENTE_FASCIA, 3), "67.28");
    EXPECT_EQ(fascia(rb::RB_TERZA_QUOTA_FASCIA, 3), "67.28");
    EXPECT_EQ(fascia(rb::RB_CONTRIBUTO_TOTALE_FASCIA, 4), "0.00");
    EXPECT_EQ(importo(nc, ab::AB_NC_IMPORTO_1), "0.00");
    for (const char* p : {"FIDALL", "FIDALT", "FIDALD"})
        EXPECT_EQ(quantitaRiga(p), "-") << p;

    // An hourly pay above every band leaves every week out; a worker who is not a domestic one
    // has the figures cleared and nothing else.
    pds::setDec(ctx_.busta(), bu::BU_PAGA_ORARIA, dec("1000"));
    sbCalcolaFidalVitall(ctx_.get());
    EXPECT_EQ(fascia(rb::RB_CONTRIBUTO_TOTALE_FASCIA, 3), "0.00");
    pds::setDec(ctx_.busta(), bu::BU_PAGA_ORARIA, dec("12"));
    sbCalcolaFidalVitall(ctx_.get());
    pds::setLettera(a, dip::DIP_LAVORATORE_DOMESTICO, 'N');
    sbCalcolaFidalVitall(ctx_.get());
    EXPECT_EQ(fascia(rb::RB_CONTRIBUTO_TOTALE_FASCIA, 3), "0.00");
    EXPECT_EQ(importo(nc, ab::AB_NC_ORE_PREAVVISO_FERIE), "0.00");
}

}  // namespace
}  // namespace kal::payslip
