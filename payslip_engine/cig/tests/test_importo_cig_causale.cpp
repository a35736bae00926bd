// The wage-supplement rows of a March 2024 payslip: the hourly amount is the lower of the net
// hourly pay and the 2024 ceiling over the month's workable hours, the payslip's CIG totals and
// the payslip's link to the event take the row, and the CIGS question on the TFR of a period at
// zero hours is asked once.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/causali/effetti_causale.hpp"
#include "payslip_engine/cig/causale_cig.hpp"
#include "payslip_engine/cig/importo_cig_causale.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/fondi/effetti_causale.hpp"
#include "payslip_engine/mensilita_tfr/causale_cig.hpp"
#include "payslip_engine/mensilita_tfr/importo_cig_causale.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/masscig.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace eb = pds::evcigbs;
namespace mc = pds::masscig;
namespace rcb = pds::riga_causale_busta;
using base::GenereMessaggio;
using core::Dec;
using testing::dec;

constexpr int CALENDARIO = 5;
constexpr int CIGOR = 601;
constexpr int CIGST = 602;

// The 2024 ceilings: one monthly ceiling of 1,392.89 since the two bands were merged, 1,671.47
// for the seasonal building and stone-work supplement; the old reference-pay threshold stays.
void scriviMassimali2024() {
    testing::creaArchivio("masscig", "/usr/pag/base/masscig");
    pds::Record m(mc::tracciato);
    m.setTesto(mc::MC_TIPO, "A");
    m.setIntero(mc::MC_ANNO, 2024);
    pds::setDec(m.dati(), mc::MC_SOGLIA_RETRIBUZIONE, dec("2159.48"));
    pds::setDec(m.dati(), mc::MC_MASSIMALE_INFERIORE, dec("1392.89"));
    pds::setDec(m.dati(), mc::MC_MASSIMALE_SUPERIORE, dec("1392.89"));
    pds::setDec(m.dati(), mc::MC_MASSIMALE_INFERIORE_STAGIONALE, dec("1671.47"));
    pds::setDec(m.dati(), mc::MC_MASSIMALE_SUPERIORE_STAGIONALE, dec("1671.47"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/masscig", m.immagine()), 0);
}

class ImportoCig : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        scriviMassimali2024();
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        char c[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, c), 0);
        pds::setIntero(c, pds::calenda::CA_CODICE, CALENDARIO);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(c, 768)), 0);
        std::strcpy(ctx_->codiceDittaTesto, "   1");
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_CODICE_ORARIO, CALENDARIO);
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setDec(a, dip::DIP_ORE_TEMPO_PIENO, dec("173"));
        // A monthly-paid clerk of 2,150.00 a month.
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, '3');
        pds::setLettera(a, dip::DIP_MODO_RIPROPORZIONE, 'S');
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
        pds::setData(b, bu::BU_DATA, core::numeroGiorno(2024, 3, 31));
        pds::setDec(b, bu::BU_RETRIBUZIONE_MENSILE, dec("2150"));
        pds::setDec(b, bu::BU_PAGA_ORARIA, dec("12.42775"));
        ASSERT_GT(fnPathArchivioEvCigBs(0, evcigbs_), 0);
        ASSERT_EQ(fnCreaArchivioEvCigBs(evcigbs_), 1);
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }

    // Row n: `ore` hours of the item, with its link to event 1 in the payslip's work archive.
    char* rigaCig(int n, int codice, const char* personalizzazione, const char* ore,
                  int tipoCig = 1) {
        prova::riga(ctx_.get(), n, 'C', codice, personalizzazione);
        char* r = ctx_->righeCausali[n];
        pds::setLettera(r, rcb::RCB_UNITA, 'H');
        pds::setLettera(r, rcb::RCB_SEGNO, '+');
        pds::setDec(r, rcb::RCB_ORE, dec(ore));
        std::vector<char> legame(DIMENSIONE_RECORD, '\0');
        sbChiaveEvCigBs(ctx_.busta(), legame.data());
        pds::setIntero(legame.data(), eb::EB_TIPO_CIG, tipoCig);
        pds::setIntero(legame.data(), eb::EB_PROGRESSIVO, n + 1);
        pds::setIntero(legame.data(), eb::EB_EVENTO, 1);
        pds::setIntero(legame.data(), eb::EB_CAUSALE, codice);
        EXPECT_EQ(fnScriviRecordEvCigBs(evcigbs_, legame.data()), 0);
        return r;
    }
    std::vector<char> legame(int codice) {
        std::vector<char> l(DIMENSIONE_RECORD, '\0');
        EXPECT_EQ(fnLeggiRecordEvCigBs(evcigbs_, ctx_.busta(), codice, l.data()), 1);
        return l;
    }

    testing::RadiceTemporanea radice_{true};
    prova::Contesto ctx_;
    char evcigbs_[LUNGHEZZA_PERCORSO] = {};
};

// March 2024 has 21 working days: 168 workable hours, so the ceiling is 1,392.89 / 168 =
// 8.29101 an hour.
TEST_F(ImportoCig, MassimaleOrarioOPagaNetta) {
    struct Caso {
        const char* nome;
        char classeOrario;  // '3' monthly-paid: hourly pay = fixed elements / workable hours
        const char* pagaOraria;
        const char* percentuale;  // of the row, "0" takes the legal 80%
        const char* unitario;
        const char* percentualeDopo;
        const char* importo;
        bool avviso;
    };
    const Caso casi[] = {
        // 2,150.00 / 168 = 12.79762, at 80% 10.23810: above the ceiling.
        {"mensilizzato", '3', "12.42775", "0", "8.29101", "0.00000", "331.64", true},
        // The payslip's hourly pay 12.42775 at 80% is 9.94220: still above.
        {"orario", '1', "12.42775", "0", "8.29101", "0.00000", "331.64", true},
        // 9.50 at 80% = 7.60000, below the ceiling: the percentage stays.
        {"paga bassa", '1', "9.50", "0", "7.60000", "80.00000", "304.00", false},
        // A row at 60%: 12.42775 x 60% = 7.45665.
        {"percentuale della riga", '1', "12.42775", "60", "7.45665", "60.00000", "298.27", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CLASSE_ORARIO, c.classeOrario);
        pds::setDec(ctx_.busta(), bu::BU_PAGA_ORARIA, dec(c.pagaOraria));
        ctx_->interruttore = 0;
        char* r = rigaCig(0, CIGOR, "CIGOR1", "40");
        pds::setDec(r, rcb::RCB_PERCENTUALE, dec(c.percentuale));
        testing::PromptScriptato prompt;
        if (c.avviso) prompt.atteso(GenereMessaggio::Avviso, "maggiore del massimale CIG");
        ASSERT_EQ(fnCalcolaImportoCigCausale(ctx_.get(), ctx_->altriDatiBusta, 0, -1), 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).testo(5), c.unitario);
        EXPECT_EQ(pds::dec(r, rcb::RCB_PERCENTUALE).testo(5), c.percentualeDopo);
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO).testo(2), c.importo);
        // The event keeps the hourly pay of its month and the month itself.
        const std::vector<char> l = legame(CIGOR);
        EXPECT_EQ(pds::intero(l.data(), eb::EB_MESE_EVENTO), 3);
        EXPECT_EQ(pds::intero(l.data(), eb::EB_ANNO_EVENTO), 2024);
        EXPECT_FALSE(pds::dec(l.data(), eb::EB_PAGA_ORARIA).zero());
        EXPECT_EQ(fnEliminaTuttiEvCigBsBusta(evcigbs_, ctx_.busta()), 1);
    }
}

// The ceiling notice shows for the first row above it only, and again after a row below it.
TEST_F(ImportoCig, AvvisoDelMassimaleUnaVolta) {
    rigaCig(0, CIGOR, "CIGOR1", "40");
    rigaCig(1, CIGOR + 10, "CIGOR2", "8");
    // At 60% the monthly-paid clerk's 12.79762 an hour gives 7.67857, below the ceiling.
    pds::setDec(rigaCig(2, CIGOR + 20, "CIGOR3", "8"), rcb::RCB_PERCENTUALE, dec("60"));
    rigaCig(3, CIGOR + 30, "CIGOR4", "4");
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso, "maggiore del massimale CIG")
        .atteso(GenereMessaggio::Avviso, "maggiore del massimale CIG");
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(fnCalcolaImportoCigCausale(ctx_.get(), ctx_->altriDatiBusta, n, -1), 0);
    EXPECT_TRUE(prompt.esaurito());
    const char* attesi[] = {"331.64", "66.33", "61.43", "33.16"};
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(pds::dec(ctx_->righeCausali[n], rcb::RCB_IMPORTO).testo(2), attesi[n]) << n;
}

// The band of the ceiling by the monthly reference pay, on the last year with two bands, 2021:
// threshold 2,159.48, ceilings 998.18 (pay up to the threshold, equal included) and 1,199.72
// (pay above it). March 2021 has 23 working days of 8 hours, 184 hours; the monthly-paid clerk's
// hourly pay (at least 1,993.36 / 184 = 10.83348, 8.66678 at 80%) is above either hourly ceiling,
// so his 40 hours are paid at the ceiling's hourly share:
//   998.18 / 184 = 5.42489 x 40 = 216.9956 -> 217.00
//   1,199.72 / 184 = 6.52022 x 40 = 260.8088 -> 260.81
// Reference pay: the fixed pay x 12 / 12, or x 13 / 12 with the 13th month pay:
//   2,159.48 (equal: lower), 2,159.49 (above: higher),
//   1,993.37 x 13 / 12 = 2,159.48417 (above: higher), 1,993.36 x 13 / 12 = 2,159.47333 (lower).
TEST_F(ImportoCig, FasciaDelMassimaleDallaRetribuzione) {
    testing::creaArchivio("masscig", "/usr/pag/base/masscig");
    pds::Record m(mc::tracciato);
    m.setTesto(mc::MC_TIPO, "A");
    m.setIntero(mc::MC_ANNO, 2021);
    pds::setDec(m.dati(), mc::MC_SOGLIA_RETRIBUZIONE, dec("2159.48"));
    pds::setDec(m.dati(), mc::MC_MASSIMALE_INFERIORE, dec("998.18"));
    pds::setDec(m.dati(), mc::MC_MASSIMALE_SUPERIORE, dec("1199.72"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/masscig", m.immagine()), 0);
    char c[768];
    ASSERT_EQ(fnCreaCalendarioStandard(2021, 1, 0, 0, c), 0);
    pds::setIntero(c, pds::calenda::CA_CODICE, CALENDARIO);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(c, 768)), 0);
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2021);
    pds::setData(ctx_.busta(), bu::BU_DATA, core::numeroGiorno(2021, 3, 31));
    ctx_->annoRiferimento = 2021;
    struct Caso {
        const char* fissi;
        bool tredicesima;
        const char* unitario;
        const char* importo;
    };
    const Caso casi[] = {
        {"2159.48", false, "5.42489", "217.00"},
        {"2159.49", false, "6.52022", "260.81"},
        {"1993.37", true, "6.52022", "260.81"},
        {"1993.36", true, "5.42489", "217.00"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.fissi);
        const char tredicesima = k.tredicesima ? 'S' : 'N';
        pds::setLettera(ctx_->recordDitta, pds::ditte::DT_TREDICESIMA, tredicesima);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_TREDICESIMA, tredicesima);
        pds::setDec(ctx_.busta(), bu::BU_RETRIBUZIONE_MENSILE, dec(k.fissi));
        ctx_->interruttore = 0;
        char* r = rigaCig(0, CIGOR, "CIGOR1", "40");
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Avviso, "maggiore del massimale CIG");
        ASSERT_EQ(fnCalcolaImportoCigCausale(ctx_.get(), ctx_->altriDatiBusta, 0, -1), 0);
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).testo(5), k.unitario);
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO).testo(2), k.importo);
        EXPECT_EQ(fnEliminaTuttiEvCigBsBusta(evcigbs_, ctx_.busta()), 1);
    }
}

// A vertical part-timer of a company that keeps attendance: the month's workable hours are those
// of his March 2024 sheet, week by week within 40 hours: 8 hours on the weekdays 4-8 and 11-15,
// two weeks of 40, 80 hours. His hourly pay 2,150.00 / 80 = 26.87500, 21.50000 at 80%, is above
// the hourly ceiling 1,392.89 / 80 = 17.41113: 40 hours x 17.41113 = 696.4452 -> 696.45.
// Without a sheet the row stays as it was, the sheet's open error told.
TEST_F(ImportoCig, OreLavorabiliDalFoglioPresenze) {
    ctx_->gestionePresenze = 1;
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_TIPO_ORARIO, 'V');
    pds::setData(ctx_.busta(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
    pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
    {
        char* r = rigaCig(0, CIGOR, "CIGOR1", "40");
        pds::setDec(r, rcb::RCB_IMPORTO, dec("1"));
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: pres");
        EXPECT_EQ(fnCalcolaImportoCigCausale(ctx_.get(), ctx_->altriDatiBusta, 0, -1), 1);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO).testo(2), "1.00");
        EXPECT_EQ(fnEliminaTuttiEvCigBsBusta(evcigbs_, ctx_.busta()), 1);
    }
    namespace pr = pds::pres;
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    for (int g = 1; g <= 31; ++g) {
        std::string p(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
        pds::setLettera(p, pr::PR_TIPO, 'A');
        pds::setIntero(p, pr::PR_ANNO, 2024);
        pds::setIntero(p, pr::PR_MESE, 3);
        pds::setIntero(p, pr::PR_GIORNO, g);
        pds::setIntero(p, pr::PR_DIPENDENTE, 12);
        if ((g >= 4 && g <= 8) || (g >= 11 && g <= 15)) pds::setDec(p, pr::PR_ORE, dec("8"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", p), 0);
    }
    char* r = rigaCig(0, CIGOR, "CIGOR1", "40");
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso, "maggiore del massimale CIG");
    ASSERT_EQ(fnCalcolaImportoCigCausale(ctx_.get(), ctx_->altriDatiBusta, 0, -1), 0);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).testo(5), "17.41113");
    EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO).testo(2), "696.45");
}

// A company that has the 13th and 14th month pays' hourly quotas enter the supplement's pay (the
// 13th paid in December, the 14th in June), and a clerk of 173 monthly hours with both pays, a
// March 2024 payslip of 1,500.00 fixed pay: the progressives hold 2 months of the 13th and 8 of
// the 14th, so each accrual year comes to 12 months, and each pay's hourly quota is
// 1,500.00 / 2,000 hours = 0.75, 1.50 together, 1.20 at 80%. The hourly ceiling is 2024's single
// monthly ceiling, gross of the 5.84% the allowance pays back, over March's 168 workable hours:
// 1,392.89 / 168 = 8.29101.
//   hourly worker at 8.67052 (1,500.00 / 173): 6.93642 at 80% + 1.20 = 8.13642, below the
//     ceiling: 40 hours make 325.4568 -> 325.46; under the old regime each quota within the
//     ceiling (6.93642 + 1.20 < 8.29101) is 0.75 at 80% = 0.60, 40 hours 24.00 in deduction of
//     the 13th's and of the 14th's accruals;
//   a solidarity-fund allowance (CIGFI) of the same worker, the same 325.46, its two quotas kept
//     in the other data;
//   monthly-paid clerk: 1,500.00 / 168 = 8.92857, 7.14286 at 80% + 1.20 = 8.34286, above the
//     ceiling: 40 x 8.29101 = 331.6404 -> 331.64, told with the additional pays in the notice;
//   without the company's option the hourly worker has 6.93642 only: 277.4568 -> 277.46.
TEST_F(ImportoCig, QuoteOrarieMensilitaAggiuntive) {
    char* d = ctx_->recordDitta;
    pds::setLettera(d, pds::ditte::DT_TREDICESIMA, 'S');
    pds::setLettera(d, pds::ditte::DT_QUATTORDICESIMA, 'S');
    pds::setIntero(d, pds::ditte::DT_FINE_MATURAZIONE_13, 12);
    pds::setIntero(d, pds::ditte::DT_FINE_MATURAZIONE_14, 6);
    char* a = ctx_->anagraficaDipendente;
    pds::setLettera(a, dip::DIP_TREDICESIMA, 'S');
    pds::setLettera(a, dip::DIP_QUATTORDICESIMA, 'S');
    pds::setLettera(a, dip::DIP_TIPO_TREDICESIMA, 'M');
    pds::setDec(a, dip::DIP_ORE_MENSILI, dec("26"));
    pds::setDec(ctx_.busta(), bu::BU_PAGA_BASE, dec("1500"));
    pds::setDec(ctx_.busta(), bu::BU_RETRIBUZIONE_MENSILE, dec("1500"));
    pds::setDec(ctx_.busta(), bu::BU_PAGA_ORARIA, dec("8.67052"));
    MensilitaAggiuntiveContesto& m = ctx_->mensilitaAggiuntive;
    m.progressiviCaricati = 1;
    m.mesiTempoPieno[0] = 2;
    m.mesiTempoPieno[1] = 8;
    struct Caso {
        const char* nome;
        char opzione;       // company: the quotas enter the supplement's pay
        char classeOrario;  // '3' monthly-paid
        const char* personalizzazione;
        const char* unitario;
        const char* importo;
        const char* avviso;  // nullptr: none
        const char* detrazione;
        const char* quotaFondo;
    };
    const Caso casi[] = {
        {"orario", 'S', '1', "CIGOR1", "8.13642", "325.46", nullptr, "24.00", "0.00"},
        {"fondo di solidarieta'", 'S', '1', "CIGFI2", "8.13642", "325.46", nullptr, "24.00",
         "0.75"},
        {"mensilizzato", 'S', '3', "CIGOR1", "8.29101", "331.64", "(Paga oraria + Quota mensilit",
         nullptr, "0.00"},
        {"senza opzione", 'N', '1', "CIGOR1", "6.93642", "277.46", nullptr, "0.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setLettera(d, pds::ditte::DT_DEDUZIONI_NC, c.opzione);
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, c.classeOrario);
        for (int k = 0; k < 2; ++k) {
            pds::setDec(ctx_->altriDatiBusta, ab::AB_DETRAZIONE_RATEI, Dec{}, k);
            pds::setDec(ctx_->altriDatiBusta, ab::AB_QUOTE_ORARIE_MENSILITA_FONDO, Dec{}, k);
            pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_DEDUZIONI, Dec{}, k);
        }
        ctx_->interruttore = 0;
        char* r = rigaCig(0, CIGOR, c.personalizzazione, "40");
        testing::PromptScriptato prompt;
        if (c.avviso != nullptr) prompt.atteso(GenereMessaggio::Avviso, c.avviso);
        ASSERT_EQ(fnCalcolaImportoCigCausale(ctx_.get(), ctx_->altriDatiBusta, 0, -1), 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).testo(5), c.unitario);
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO).testo(2), c.importo);
        for (int k = 0; k < 2; ++k) {
            if (c.detrazione != nullptr) {
                EXPECT_EQ(pds::dec(ctx_->altriDatiBusta, ab::AB_DETRAZIONE_RATEI, k).testo(2),
                          c.detrazione)
                    << k;
            }
            // A CIG item books no share of the adjustment's accruals due to CIG.
            EXPECT_TRUE(pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_DEDUZIONI, k).zero()) << k;
            EXPECT_EQ(
                pds::dec(ctx_->altriDatiBusta, ab::AB_QUOTE_ORARIE_MENSILITA_FONDO, k).testo(2),
                c.quotaFondo)
                << k;
        }
        EXPECT_EQ(fnEliminaTuttiEvCigBsBusta(evcigbs_, ctx_.busta()), 1);
    }
}

// Without the ceilings of the year, or with the amounts as entered, the row is not revalued.
TEST_F(ImportoCig, SenzaMassimaliOImportiImmessi) {
    char* r = rigaCig(0, CIGOR, "CIGOR1", "40");
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, dec("7.5"));
    pds::setDec(r, rcb::RCB_IMPORTO, dec("1"));
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2025);
    EXPECT_EQ(fnCalcolaImportoCigCausale(ctx_.get(), ctx_->altriDatiBusta, 0, -1), 1);
    EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO).testo(2), "1.00");
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2024);
    pds::setLettera(ctx_.busta(), bu::BU_FLAG_CALCOLO, 'N');
    EXPECT_EQ(fnCalcolaImportoCigCausale(ctx_.get(), ctx_->altriDatiBusta, 0, -1), 0);
    EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO).testo(2), "300.00");
}

// The valued row fills the payslip's ordinary CIG total and the hours and amount of its link.
TEST_F(ImportoCig, RigaValorizzataNellaBusta) {
    rigaCig(0, CIGOR, "CIGOR1", "40");
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso, "maggiore del massimale CIG");
    sbEffettiCausaleValorizzata(ctx_.get(), ctx_->altriDatiBusta, 0);
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_INDENNITA_CIG_ORDINARIA).testo(2), "331.64");
    EXPECT_TRUE(pds::dec(ctx_.busta(), bu::BU_INDENNITA_CIG_STRAORDINARIA).zero());
    const std::vector<char> l = legame(CIGOR);
    EXPECT_EQ(pds::dec(l.data(), eb::EB_ORE_CAUSALE).testo(2), "40.00");
    EXPECT_EQ(pds::dec(l.data(), eb::EB_IMPORTO_CAUSALE).testo(2), "331.64");
}

// A CIGS row of an employment that does not end this month: each CIGS row is valued and added
// to the payslip's totals (168 hours at the ceiling and 8 more: 1,392.89 and 66.33); there is no
// zero-hour period to ask about, so the question is settled without being asked and no TFR share
// is kept.
TEST_F(ImportoCig, CigsSenzaPeriodoAZeroOre) {
    rigaCig(0, CIGST, "CIGST1", "168", 2);
    rigaCig(1, CIGST + 10, "CIGST2", "8", 2);
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso, "maggiore del massimale CIG");
    sbCausaleCIG(ctx_.get(), ctx_->altriDatiBusta, 0);
    sbCausaleCIG(ctx_.get(), ctx_->altriDatiBusta, 1);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(ctx_->integrazioneSalariale.domandaCigsFatta, 1);
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_INDENNITA_CIG_STRAORDINARIA).testo(2), "1459.22");
    EXPECT_EQ(pds::dec(ctx_->altriDatiBusta, ab::AB_IMPORTO_CIG_STRAORDINARIA).testo(2), "0.00");
}

// A CIGDE row of 500.00 whose link asks for a 20% derogation share: one CIGDR row of 100.00,
// also in the other data's CIG in derogation total.
TEST_F(ImportoCig, CausaleCIGDeroga) {
    constexpr int CIGDE = 603;
    constexpr int CIGDR = 604;
    prova::scriviDefinizioni(
        {prova::definizione(CIGDE, "CIGDE1"), prova::definizione(CIGDR, "CIGDR1")});
    char* r = rigaCig(0, CIGDE, "CIGDE1", "40", 5);
    pds::setDec(r, rcb::RCB_IMPORTO, dec("500"));
    std::vector<char> l = legame(CIGDE);
    pds::setDec(l.data(), eb::EB_PERCENTUALE_DEROGA, dec("20"));
    ASSERT_EQ(fnScriviRecordEvCigBs(evcigbs_, l.data()), 0);
    for (int volta = 0; volta < 2; ++volta) {
        sbAggiornaCausaliCIGDeroga(ctx_.get(), ctx_->altriDatiBusta);
        // A second pass replaces the CIGDR row instead of adding one.
        ASSERT_EQ(codiceRiga(ctx_.get(), 1), CIGDR) << volta;
        EXPECT_EQ(codiceRiga(ctx_.get(), 2), 0);
        EXPECT_EQ(pds::dec(ctx_->righeCausali[1], rcb::RCB_IMPORTO).testo(2), "100.00");
        if (volta == 0) {
            EXPECT_EQ(pds::dec(ctx_->altriDatiBusta, ab::AB_INDENNITA_CIG_DEROGA).testo(2),
                      "100.00");
        }
    }
    EXPECT_EQ(pds::dec(legame(CIGDE).data(), eb::EB_IMPORTO).testo(2), "100.00");
}

// A building worker's supplement: his fund's surcharges on the net contract hour. Hourly pay
// 8.00 at 80 % = 6.40000; a fund paying through the gratuity (18.50 %) with the annual rest
// (4.95 %) surcharges it by 23.45 %, 1.50080, so the hour is 7.90080 (below the 8.29101 ceiling)
// and 40 hours make 316.032 -> 316.03. A fund paying the other items (10 %) with the annual rest
// surcharges it by 14.95 %, 0.95680: 7.35680 an hour, 294.272 -> 294.27. Above the ceiling, the
// ceiling: 10.00 at 80 % is 8.00000 and with 23.45 % 9.87600, so 8.29101 x 40 = 331.64.
TEST_F(ImportoCig, MaggiorazioniDelLavoratoreEdile) {
    const struct {
        const char* nome;
        char opzione;  // the fund's statement option: '1' through the gratuity
        const char* pagaOraria;
        const char* unitario;
        const char* importo;
        bool avviso;
    } casi[] = {
        {"gratifica e riposi annui", '1', "8", "7.90080", "316.03", false},
        {"altre competenze e riposi annui", '2', "8", "7.35680", "294.27", false},
        {"oltre il massimale", '1', "10", "8.29101", "331.64", true},
        // A part-timer at 50 % on hours of his own: the surcharge at his percentage, 4.00 at 80 %
        // = 3.20000 with 23.45 % x 50 % = 0.37520, 3.57520 an hour, below the ceiling at his
        // percentage (1,392.89 x 50 % = 696.45 / 168 = 4.14554): 143.008 -> 143.01.
        {"part-time", '1', "4", "3.57520", "143.01", false},
    };
    pds::setIntero(ctx_.busta(), bu::BU_CODICE_CASSA_EDILE, 12);
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CLASSE_ORARIO, '1');
    auto& ce = ctx_->tabelle.cassaEdile;
    dec("18.50").salva(ce.valori[1], 7);
    dec("10").salva(ce.valori[2], 7);
    dec("4.95").salva(ce.valoriNuovoCalcolo[1], 7);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ce.caratteri[1] = c.opzione;
        const bool partTime = std::string(c.nome) == "part-time";
        pds::setDec(ctx_->anagraficaDipendente, dip::DIP_ORE_MENSILI_PROPRIE,
                    dec(partTime ? "86.5" : "0"));
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_FLAG_PART_TIME, partTime ? 'S' : 'N');
        pds::setDec(ctx_->anagraficaDipendente, dip::DIP_PERCENTUALE_PART_TIME,
                    dec(partTime ? "50" : "0"));
        pds::setDec(ctx_.busta(), bu::BU_PAGA_ORARIA, dec(c.pagaOraria));
        ctx_->interruttore = 0;
        char* r = rigaCig(0, CIGOR, "CIGOR1", "40");
        testing::PromptScriptato prompt;
        if (c.avviso) prompt.atteso(GenereMessaggio::Avviso, "maggiore del massimale CIG");
        ASSERT_EQ(fnCalcolaImportoCigCausale(ctx_.get(), ctx_->altriDatiBusta, 0, -1), 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).testo(5), c.unitario);
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO).testo(2), c.importo);
        EXPECT_EQ(fnEliminaTuttiEvCigBsBusta(evcigbs_, ctx_.busta()), 1);
    }
}

// A SOLID2 row takes the second slot of the RBuste record: its ceiling override and the month of
// its event, and the hourly pay frozen there.
TEST_F(ImportoCig, SolidarietaSecondoSlot) {
    namespace rb = pds::rbuste;
    std::vector<char> rbuste(DIMENSIONE_RECORD, '\0');
    ctx_->recordRBuste = rbuste.data();
    pds::setDec(rbuste.data(), rb::RB_MASSIMALE_SOLIDARIETA, dec("1176"), 1);
    prova::riga(ctx_.get(), 0, 'C', 702, "SOLID2");
    char* r = ctx_->righeCausali[0];
    pds::setLettera(r, rcb::RCB_UNITA, 'H');
    pds::setDec(r, rcb::RCB_ORE, dec("42"));
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso, "maggiore del massimale CIG");
    sbCausaleSolidarieta(ctx_.get(), ctx_->altriDatiBusta, 0);
    EXPECT_TRUE(prompt.esaurito());
    // 1,176.00 / 168 = 7.00000 an hour, below 10.23810: 42 hours make 294.00.
    EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).testo(5), "7.00000");
    EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO).testo(2), "294.00");
    EXPECT_EQ(pds::intero(rbuste.data(), rb::RB_MESE_SOLIDARIETA, 1), 3);
    EXPECT_EQ(pds::intero(rbuste.data(), rb::RB_ANNO_SOLIDARIETA, 1), 2024);
    EXPECT_EQ(pds::dec(rbuste.data(), rb::RB_PAGA_ORARIA_SOLIDARIETA, 1).testo(5), "12.42775");
    EXPECT_TRUE(pds::dec(rbuste.data(), rb::RB_PAGA_ORARIA_SOLIDARIETA, 0).zero());
}

}  // namespace
}  // namespace kal::payslip
