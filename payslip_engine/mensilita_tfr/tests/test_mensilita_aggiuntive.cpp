// The additional monthly pays of the payslip: the month's accrual of the 13th and 14th (the
// 15-day rule of the month of hiring and leaving), the 13th paid in December, the 14th paid in
// June and its progressives cleared in July, the holiday rows of the contract, and the payslips
// the additional pays leave alone.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>

#include "payslip_engine/causali/festivita_contratto.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/causali_automatiche_mese.hpp"
#include "payslip_engine/imposta/mensilita_aggiuntive.hpp"
#include "payslip_engine/interfaccia/calcolo_causali.hpp"
#include "payslip_engine/mensilita_tfr/mensilita_aggiuntive.hpp"
#include "payslip_engine/mensilita_tfr/ratei_mensilita.hpp"
#include "payslip_engine/mensilita_tfr/valorizza_mensilita.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "payslip_engine/tests/libro_ferie_prova.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dd = pds::dipd;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace f = prova::rcb;
namespace tc = pds::tabco;
using testing::dec;
using testing::importo;

constexpr int CONTRATTO = 7;

// A clerk on the monthly level pay of 1,993.04 (173 hours, 26 days, 8 hours a day) of a company
// that pays the 13th in the December payslip and the 14th in the June payslip, both accrued by
// the 15-day rule.
class MensilitaAggiuntive : public ::testing::Test {
  protected:
    MensilitaAggiuntive() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        std::snprintf(ctx->codiceDittaTesto, sizeof ctx->codiceDittaTesto, "%4d", 1);
        pds::setIntero(ctx->recordDitta, dt::DT_DITTA, 1);
        char* d = ctx->recordDitta;
        pds::setLettera(d, dt::DT_TREDICESIMA, 'S');
        pds::setLettera(d, dt::DT_TREDICESIMA_IN_BUSTA, 'B');
        pds::setIntero(d, dt::DT_FINE_MATURAZIONE_13, 12);
        pds::setLettera(d, dt::DT_MATURAZIONE_TREDICESIMA, '1');
        pds::setLettera(d, dt::DT_QUATTORDICESIMA, 'S');
        pds::setLettera(d, dt::DT_QUATTORDICESIMA_IN_BUSTA, 'B');
        pds::setIntero(d, dt::DT_FINE_MATURAZIONE_14, 6);
        pds::setLettera(d, dt::DT_MATURAZIONE_QUATTORDICESIMA, '1');
        char* a = ctx->anagraficaDipendente;
        pds::setIntero(a, di::DIP_NUMERO, 12);
        pds::setIntero(a, di::DIP_CONTRATTO, CONTRATTO);
        pds::setLettera(a, di::DIP_LIVELLO, '3');
        pds::setLettera(a, di::DIP_CLASSE_ORARIO, '3');
        pds::setLettera(a, di::DIP_TIPO_TREDICESIMA, 'M');
        pds::setLettera(a, di::DIP_TREDICESIMA, 'S');
        pds::setLettera(a, di::DIP_TREDICESIMA_2, '1');
        pds::setLettera(a, di::DIP_QUATTORDICESIMA, 'S');
        pds::setLettera(a, di::DIP_QUATTORDICESIMA_2, '1');
        pds::setDec(a, di::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setDec(a, di::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        assunto(2019, 9, 2);
        mese(3);
        pds::setDec(ctx.busta(), bu::BU_PAGA_BASE, dec("1993.04"));
        pds::setDec(ctx.busta(), bu::BU_PAGA_GIORNALIERA, dec("76.65538"));
        pds::setDec(ctx.busta(), bu::BU_PAGA_ORARIA, dec("11.52046"));

        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        pds::Record c(tc::tracciato);
        c.setTesto(tc::TC_TIPO, "1");
        c.setIntero(tc::TC_CONTRATTO_NUMERO, CONTRATTO);
        c.setTesto(tc::TC_LIVELLO, "3");
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c.immagine()), 0);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        auto mensilita = [](int codice, const char* p, char unita) {
            pds::Record r = prova::definizione(codice, p, '+', unita);
            for (int i = 0; i < 4; ++i)
                pds::setDec(r.dati(), pds::causa::CA_PERCENTUALE, dec("100"), i);
            return r;
        };
        prova::scriviDefinizioni(
            {mensilita(50, "TREDI ", 'M'), mensilita(51, "TREDIP", 'H'),
             mensilita(52, "QUATT ", 'M'), prova::definizione(53, "ANTTRE", '-', 'M'),
             prova::definizione(60, "FERETG", '+', 'G'), prova::definizione(61, "FERSOG", '+', 'G'),
             prova::definizione(62, "FERETH", '+', 'H'),
             prova::definizione(63, "FERSOH", '+', 'H')});
    }
    ~MensilitaAggiuntive() override { valoriModulo().flagValuta = 0; }

    void assunto(int anno, int m, int g) {
        pds::setData(ctx->anagraficaDipendente, di::DIP_DATA_ASSUNZIONE,
                     core::numeroGiorno(anno, m, g));
    }
    void mese(int m) {
        char* b = ctx.busta();
        pds::setIntero(b, bu::BU_MESE, m);
        ctx->meseRiferimento = m;
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, m, 1));
        pds::setData(b, bu::BU_PERIODO_FINE,
                     core::numeroGiorno(2024, m, core::giorniNelMese(2024, m)));
    }
    // The year's progressives of the employee's other data: months accrued full-time of the 13th
    // and of the 14th, paid by the month.
    void progressivi(int tredicesima, int quattordicesima, const char* detrazione13 = "0") {
        testing::creaArchivio("dipd", "/usr/pag/0001/dipd");
        pds::Record r(dd::tracciato);
        r.setIntero(dd::DD_ANNO, 2024);
        r.setIntero(dd::DD_DIPENDENTE, 12);
        pds::setDec(r.dati(), dd::DD_MATURATO_TEMPO_PIENO, dec(std::to_string(tredicesima)), 0);
        pds::setDec(r.dati(), dd::DD_MATURATO_TEMPO_PIENO, dec(std::to_string(quattordicesima)), 1);
        for (int k = 0; k < 4; ++k)
            pds::setDec(r.dati(), dd::DD_NON_MATURATO_TEMPO_PIENO, dec("0"), k);
        pds::setLettera(r.dati(), dd::DD_TIPO_RATEI, 'M');
        for (int k = 0; k < 4; ++k) {
            pds::setDec(r.dati(), dd::DD_DETRAZIONE_PART_TIME, dec("0"), k);
            pds::setDec(r.dati(), dd::DD_DETRAZIONE_TEMPO_PIENO, dec("0"), k);
        }
        pds::setDec(r.dati(), dd::DD_DETRAZIONE_TEMPO_PIENO, dec(detrazione13), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipd", r.immagine()), 0);
    }
    const char* rigaDi(const char* personalizzazione) {
        const int n = fnTrovaRigaPersonalizzazione(ctx.get(), personalizzazione);
        return n < 0 ? nullptr : riga(ctx.get(), n);
    }
    std::string quantitaMese(int k) {
        return importo(ctx->altriDatiBusta, ab::AB_IMPORTI_CONTATI, k);
    }
    std::string rateoMese(int k) { return importo(ctx->altriDatiBusta, ab::AB_IMPORTI_FSTA, k); }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(MensilitaAggiuntive, RateoDelMeseConLaRegolaDeiQuindiciGiorni) {
    struct Caso {
        int anno, mese, giorno;  // hiring date
        int cessazione;          // day of leaving in March, 0 none
        const char* quantita;
        const char* rateo;
    };
    // A twelfth of 1,993.04 is 166.09; March has 31 days.
    for (const Caso& c : {Caso{2019, 9, 2, 0, "1.00", "166.09"},   // the whole year in service
                          Caso{2024, 3, 17, 0, "1.00", "166.09"},  // 15 days from the 17th
                          Caso{2024, 3, 18, 0, "0.00", "0.00"},    // 14 days: not accrued
                          Caso{2019, 9, 2, 15, "1.00", "166.09"},  // leaving on the 15th
                          Caso{2019, 9, 2, 14, "0.00", "0.00"}}) {
        SCOPED_TRACE(std::to_string(c.giorno) + "/" + std::to_string(c.mese) + " leaving " +
                     std::to_string(c.cessazione));
        assunto(c.anno, c.mese, c.giorno);
        pds::setData(ctx.busta(), bu::BU_DATA_CESSAZIONE,
                     c.cessazione == 0 ? 0 : core::numeroGiorno(2024, 3, c.cessazione));
        EXPECT_EQ(sbCalcolaMaturazioneRatei(ctx.get(), ctx->altriDatiBusta), 0);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(quantitaMese(k), c.quantita);
            EXPECT_EQ(rateoMese(k), c.rateo);
        }
        EXPECT_EQ(pds::lettera(ctx->altriDatiBusta, ab::AB_TIPO_TREDICESIMA), 'M');
    }
}

TEST_F(MensilitaAggiuntive, RateoAllaScadenzaELavoratoreInAspettativa) {
    // Counting at the end of the accrual year (mode 2): a March payslip out of the last month
    // counts one month; a worker on leave keeps the quantity and accrues no amount.
    pds::setLettera(ctx->recordDitta, dt::DT_MATURAZIONE_TREDICESIMA, '2');
    EXPECT_EQ(sbCalcolaMaturazioneRatei(ctx.get(), ctx->altriDatiBusta), 0);
    EXPECT_EQ(quantitaMese(0), "1.00");
    EXPECT_EQ(rateoMese(0), "166.09");
    pds::setLettera(ctx->anagraficaDipendente, di::DIP_POSIZIONE, '2');
    EXPECT_EQ(sbCalcolaMaturazioneRatei(ctx.get(), ctx->altriDatiBusta), 0);
    EXPECT_EQ(quantitaMese(0), "1.00");
    EXPECT_EQ(rateoMese(0), "0.00");
    // The whole month is absence for the gratuity: 30 days of a monthly-paid worker.
    EXPECT_EQ(importo(ctx.busta(), bu::BU_TRATTENUTA_TREDICESIMA), "30.00");
}

TEST_F(MensilitaAggiuntive, TredicesimaPagataADicembre) {
    progressivi(11, 5);
    mese(12);
    EXPECT_EQ(sbCalcolaMensilitaAggiuntiveBusta(ctx.get(), ctx->altriDatiBusta, 1), 0);
    // Eleven months from the progressives and December's own: twelve twelfths of the pay.
    const char* r = rigaDi("TREDI ");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(importo(r, f::RCB_ORE), "12.00");
    EXPECT_EQ(importo(r, f::RCB_IMPORTO), "1993.04");
    EXPECT_EQ(rigaDi("QUATT "), nullptr);
}

// A change of the termination date on the December payslip puts the month's automatic items in
// again: the 13th of the earlier run goes and comes back on the month's accrual, eleven months
// of the progressives and December's own, 1,993.04 x 12 / 12 = 1,993.04. While the payslip keeps
// its additional pays, the 13th is only taken away.
TEST_F(MensilitaAggiuntive, LaTredicesimaRientraConLeCausaliDelMese) {
    progressivi(11, 5);
    mese(12);
    prova::libroFerieVuoto(radice);
    for (const bool conserva : {false, true}) {
        SCOPED_TRACE(conserva);
        for (int n = 0; n < RIGHE_CONTESTO; ++n) sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        prova::riga(ctx.get(), 0, 'C', 50, "TREDI ");
        pds::setDec(riga(ctx.get(), 0), f::RCB_IMPORTO, dec("1500"));
        ctx->mensilitaAggiuntive = {};
        ctx->causaliAutomatiche.conservaMensilitaAggiuntive = conserva ? 1 : 0;
        EXPECT_EQ(fnInserisciCausaliAutomaticheMese(ctx.get(), ctx->altriDatiBusta, 1), 0);
        const char* r = rigaDi("TREDI ");
        if (conserva) {
            EXPECT_EQ(r, nullptr);
            continue;
        }
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(importo(r, f::RCB_ORE), "12.00");
        EXPECT_EQ(importo(r, f::RCB_IMPORTO), "1993.04");
        EXPECT_EQ(rigaDi("QUATT "), nullptr);
    }
}

TEST_F(MensilitaAggiuntive, AssuntoIlSediciDiUnMeseDiTrentaGiorni) {
    // April has 30 days: hired on the 16th, the 15 days to the month's end accrue the month; on
    // the 17th, 14 days do not.
    mese(4);
    for (const auto& [giorno, quantita, rateo] :
         {std::tuple{16, "1.00", "166.09"}, std::tuple{17, "0.00", "0.00"}}) {
        SCOPED_TRACE(giorno);
        assunto(2024, 4, giorno);
        EXPECT_EQ(sbCalcolaMaturazioneRatei(ctx.get(), ctx->altriDatiBusta), 0);
        EXPECT_EQ(quantitaMese(0), quantita);
        EXPECT_EQ(rateoMese(0), rateo);
    }
}

TEST_F(MensilitaAggiuntive, TredicesimaDiDicembreDiUnAssuntoInAprile) {
    // Hired on 16 April 2024 at the level's June 2024 minimum of 2,130.56 with a superminimum of
    // 156.96: April to November are eight months in the progressives, December is the ninth, so
    // the 13th is 2,287.52 x 9 / 12 = 1,715.64.
    assunto(2024, 4, 16);
    progressivi(8, 8);
    mese(12);
    pds::setDec(ctx.busta(), bu::BU_PAGA_BASE, dec("2287.52"));
    EXPECT_EQ(sbCalcolaMensilitaAggiuntiveBusta(ctx.get(), ctx->altriDatiBusta, 1), 0);
    const char* r = rigaDi("TREDI ");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(importo(r, f::RCB_ORE), "9.00");
    EXPECT_EQ(importo(r, f::RCB_IMPORTO), "1715.64");
}

TEST_F(MensilitaAggiuntive, QuattordicesimaAGiugnoEProgressiviAzzeratiALuglio) {
    progressivi(5, 11);
    mese(6);
    EXPECT_EQ(sbCalcolaMensilitaAggiuntiveBusta(ctx.get(), ctx->altriDatiBusta, 1), 0);
    const char* r = rigaDi("QUATT ");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(importo(r, f::RCB_ORE), "12.00");
    EXPECT_EQ(importo(r, f::RCB_IMPORTO), "1993.04");
    EXPECT_EQ(rigaDi("TREDI "), nullptr);

    // July starts the new accrual year of the 14th: its progressives go, the 13th's stay.
    prova::Contesto luglio;
    std::memcpy(luglio->recordDitta, ctx->recordDitta, DIMENSIONE_RECORD);
    std::memcpy(luglio->anagraficaDipendente, ctx->anagraficaDipendente, DIMENSIONE_RECORD);
    pds::setIntero(luglio.busta(), bu::BU_MESE, 7);
    sbCaricaProgressiviRatei(luglio.get());
    sbAzzeraRateiDopoFineMaturazione(luglio.get());
    EXPECT_EQ(core::Dec::carica(luglio->mensilitaAggiuntive.maturatoTempoPieno[1], 7).testo(2),
              "0.00");
    EXPECT_EQ(core::Dec::carica(luglio->mensilitaAggiuntive.maturatoTempoPieno[0], 7).testo(2),
              "5.00");
}

TEST_F(MensilitaAggiuntive, QuattordicesimaDiGiugnoPerChiEAssuntoNellAnno) {
    struct Caso {
        int mese, giorno;  // hiring in 2024
        const char* rateoMeseAssunzione;
        int progressivi;  // months accrued from the hiring to May
        const char* ratei;
        const char* importo;
    };
    // Twelfths of 1,993.04 in the June payslip: the months of the accrual year from the hiring,
    // June's own included.
    for (const Caso& c : {Caso{1, 2, "1.00", 5, "6.00", "996.52"},      // the whole half year
                          Caso{3, 16, "1.00", 3, "4.00", "664.35"},     // 16 days of March accrue
                          Caso{3, 18, "0.00", 2, "3.00", "498.26"}}) {  // 14 days do not
        SCOPED_TRACE(std::to_string(c.giorno) + "/" + std::to_string(c.mese));
        assunto(2024, c.mese, c.giorno);
        mese(c.mese);
        EXPECT_EQ(sbCalcolaMaturazioneRatei(ctx.get(), ctx->altriDatiBusta), 0);
        EXPECT_EQ(quantitaMese(1), c.rateoMeseAssunzione);

        isam::rilasciaArchivio("/usr/pag/0001/dipd");
        progressivi(c.progressivi, c.progressivi);
        // The June payslip is a calculation of its own: it loads the progressives afresh and
        // accrues June before valuing the pay.
        ctx->mensilitaAggiuntive = MensilitaAggiuntiveContesto{};
        mese(6);
        EXPECT_EQ(sbCalcolaMaturazioneRatei(ctx.get(), ctx->altriDatiBusta), 0);
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            fnEliminaRigaCausale(ctx.get(), n);
        EXPECT_EQ(fnValorizzaCausaleQuattordicesima(ctx.get(), "QUATT", 5), 0);
        const char* r = rigaDi("QUATT ");
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(importo(r, f::RCB_ORE), c.ratei);
        EXPECT_EQ(importo(r, f::RCB_IMPORTO), c.importo);
        EXPECT_EQ(rigaDi("QUATTP"), nullptr);
    }
}

TEST_F(MensilitaAggiuntive, BusteCheLeMensilitaNonToccano) {
    progressivi(11, 5);
    mese(12);
    // The employee who accrues the 13th by his own mode 2 is not paid it in the base payslip.
    pds::setLettera(ctx->anagraficaDipendente, di::DIP_TREDICESIMA_2, '2');
    EXPECT_EQ(sbCalcolaMensilitaAggiuntiveBusta(ctx.get(), ctx->altriDatiBusta, 1), 0);
    EXPECT_EQ(rigaDi("TREDI "), nullptr);
    // A home worker has no additional pays and no accrual (the other data stay as they were).
    pds::setDec(ctx->altriDatiBusta, ab::AB_IMPORTI_CONTATI, dec("0"), 0);
    pds::setLettera(ctx->anagraficaDipendente, di::DIP_TREDICESIMA_2, '1');
    pds::setLettera(ctx->anagraficaDipendente, di::DIP_LAVORO_DOMICILIO, 'S');
    EXPECT_EQ(sbCalcolaMensilitaAggiuntiveBusta(ctx.get(), ctx->altriDatiBusta, 1), 0);
    EXPECT_EQ(rigaDi("TREDI "), nullptr);
    EXPECT_EQ(quantitaMese(0), "0.00");
    // Without the contract record nothing is done and the driver says so.
    pds::setLettera(ctx->anagraficaDipendente, di::DIP_LAVORO_DOMICILIO, 'N');
    pds::setIntero(ctx->anagraficaDipendente, di::DIP_CONTRATTO, CONTRATTO + 1);
    EXPECT_EQ(sbCalcolaMensilitaAggiuntiveBusta(ctx.get(), ctx->altriDatiBusta, 1), 1);
    EXPECT_EQ(rigaDi("TREDI "), nullptr);
}

TEST_F(MensilitaAggiuntive, AnticipoAssorbitoDallaTredicesima) {
    // Two advances of the 13th: the one without period dates goes with the payment.
    prova::riga(ctx.get(), 0, 'C', 53, "ANTTRE");
    pds::setLettera(riga(ctx.get(), 0), f::RCB_FLAG_PERIODO, 'S');
    prova::riga(ctx.get(), 1, 'C', 53, "ANTTRE");
    pds::setLettera(riga(ctx.get(), 1), f::RCB_FLAG_PERIODO, 'N');
    sbRimuoviAnticipoMensilita(ctx.get(), 13);
    EXPECT_EQ(codiceRiga(ctx.get(), 0), 53);
    EXPECT_EQ(pds::lettera(riga(ctx.get(), 0), f::RCB_FLAG_PERIODO), 'S');
    EXPECT_EQ(codiceRiga(ctx.get(), 1), 0);
}

TEST_F(MensilitaAggiuntive, RigheFestivitaDelContratto) {
    struct Caso {
        char modoPaga;
        int festivi, domenica, giorniR;
        const char* personalizzazione;
        const char* quantita;
        int domenicaBusta;
    };
    for (const Caso& c :
         {Caso{'2', 2, 1, 0, "FERETG", "3.00", 1}, Caso{'1', 0, 0, 2, "FERSOH", "16.00", 0},
          Caso{'3', 0, 0, 0, "FERETG", "assente", 0}}) {
        SCOPED_TRACE(std::string(1, c.modoPaga) + " " + c.personalizzazione);
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        pds::setIntero(ctx.busta(), bu::BU_FESTIVITA_DOMENICA, 0);
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_CLASSE_ORARIO, c.modoPaga);
        ctx->giorniCalendario.festivi = c.festivi;
        ctx->giorniCalendario.festiviDomenica = c.domenica;
        ctx->giorniCalendario.giorniR = c.giorniR;
        sbCausaliFestivitaDaContratto(ctx.get());
        const char* r = rigaDi(c.personalizzazione);
        EXPECT_EQ(r == nullptr ? "assente" : importo(r, f::RCB_ORE), std::string(c.quantita));
        EXPECT_EQ(pds::intero(ctx.busta(), bu::BU_FESTIVITA_DOMENICA), c.domenicaBusta);
    }
}

TEST_F(MensilitaAggiuntive, AssenzeCheRiduconoIRatei) {
    struct Caso {
        char tipoPaga;  // the employee's pay type
        char unita;     // the row's unit
        const char* quantita;
        const char* assenza;
    };
    // Military recall days (RICMIL): 1 day of a monthly-paid worker is 1; 200 hours are more
    // than the month's 173 and make the whole 30-day month; 3 days of an hourly-paid worker at 8
    // hours a day are 24 hours.
    for (const Caso& c : {Caso{'M', 'G', "1", "1.00"}, Caso{'M', 'H', "200", "30.00"},
                          Caso{'H', 'G', "3", "24.00"}, Caso{'G', 'H', "16", "2.00"}}) {
        SCOPED_TRACE(std::string(1, c.tipoPaga) + c.unita + " " + c.quantita);
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_TIPO_TREDICESIMA, c.tipoPaga);
        prova::riga(ctx.get(), 0, 'C', 70, "RICMIL");
        pds::setLettera(riga(ctx.get(), 0), f::RCB_UNITA, c.unita);
        pds::setDec(riga(ctx.get(), 0), f::RCB_ORE, dec(c.quantita));
        EXPECT_EQ(sbCalcolaMaturazioneRatei(ctx.get(), ctx->altriDatiBusta), 0);
        EXPECT_EQ(importo(ctx.busta(), bu::BU_TRATTENUTA_TREDICESIMA), c.assenza);
    }
}

TEST_F(MensilitaAggiuntive, MeseInteroDiSolidarieta) {
    // A monthly-paid clerk whose March is wholly under a solidarity contract (no day or hour
    // worked): the first solidarity row makes the whole 30-day month, the ceiling keeps it there
    // with the second; one day worked and the rows no longer count.
    prova::riga(ctx.get(), 0, 'C', 80, "SOLID1");
    pds::setLettera(riga(ctx.get(), 0), f::RCB_UNITA, 'H');
    pds::setDec(riga(ctx.get(), 0), f::RCB_ORE, dec("120"));
    prova::riga(ctx.get(), 1, 'C', 81, "SOLID2");
    pds::setLettera(riga(ctx.get(), 1), f::RCB_UNITA, 'H');
    pds::setDec(riga(ctx.get(), 1), f::RCB_ORE, dec("53"));
    EXPECT_EQ(sbCalcolaMaturazioneRatei(ctx.get(), ctx->altriDatiBusta), 0);
    EXPECT_EQ(importo(ctx.busta(), bu::BU_TRATTENUTA_TREDICESIMA), "30.00");
    pds::setIntero(ctx.busta(), bu::BU_GIORNI, 1);
    EXPECT_EQ(sbCalcolaMaturazioneRatei(ctx.get(), ctx->altriDatiBusta), 0);
    EXPECT_EQ(importo(ctx.busta(), bu::BU_TRATTENUTA_TREDICESIMA), "0.00");
}

TEST_F(MensilitaAggiuntive, CigDiUnAltroMeseNelleBustePrecedenti) {
    // The clerk's second March payslip (number 1). The first one, stored, paid CIG hours of an
    // event of February that reduces the whole month (class 2): 30 days from the earlier
    // payslips. The second payslip's own stored copy carries the same kind of item and is not
    // an earlier payslip: it must not count again.
    prova::scriviDefinizioni({prova::definizione(20, "CIGORH", '+', 'H')});
    char percorso[260] = {};
    ASSERT_GT(fnPathArchivioEvCigBs(1, percorso), 0);
    testing::creaArchivio("evcigbs", percorso);
    testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
    isam::rilasciaArchivio("/usr/pag/0001/buste");
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    for (int numero : {0, 1}) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, 12);
        b.setIntero(bu::BU_MESE, 3);
        b.setTesto(bu::BU_GENERE, "B");
        b.setIntero(bu::BU_NUMERO, numero);
        pds::setData(b.dati(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        pds::Record c(pds::cbuste::tracciato);
        c.setTesto(pds::cbuste::CB_TIPO, "C");
        c.setIntero(pds::cbuste::CB_ANNO, 2024);
        c.setIntero(pds::cbuste::CB_DIPENDENTE, 12);
        c.setIntero(pds::cbuste::CB_MESE, 3);
        c.setTesto(pds::cbuste::CB_GENERE, "B");
        c.setIntero(pds::cbuste::CB_NUMERO, numero);
        pds::setIntero(c.dati(), pds::cbuste::CB_CODICE, 20, 0);
        pds::setDec(c.dati(), pds::cbuste::CB_QUANTITA, dec("40"), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
        std::string e(2048, '\0');
        prova::copiaChiave(e.data(), b.dati(), 'A');
        pds::setIntero(e.data(), pds::evcigbs::EB_CAUSALE, 20);
        pds::setData(e.data(), pds::evcigbs::EB_DATA_INIZIO, core::numeroGiorno(2024, 2, 19));
        pds::setLettera(e.data(), pds::evcigbs::EB_MATURAZIONE_RATEI, '2');
        ASSERT_EQ(testing::aggiungiRecord(percorso, e), 0);
    }
    pds::setIntero(ctx.busta(), bu::BU_NUMERO, 1);
    EXPECT_EQ(sbCalcolaMaturazioneRatei(ctx.get(), ctx->altriDatiBusta), 0);
    EXPECT_EQ(importo(ctx.busta(), bu::BU_TRATTENUTA_TREDICESIMA), "30.00");
}

TEST_F(MensilitaAggiuntive, VoceEsclusaDallaBaseDellaTredicesima) {
    // The clerk also has two fixed items: a function allowance of 120.00 that the contract
    // (level progressive 4) leaves out of the 13th-pay base (selector 1) but not out of the
    // 14th's, and a personal allowance of 60.00 in both. 13th: (1,993.04 + 60.00) / 12 =
    // 171.09; 14th: (1,993.04 + 120.00 + 60.00) / 12 = 181.09.
    namespace td = pds::tabco_dettaglio;
    namespace tv = pds::tabco_voci;
    char* b = ctx.busta();
    pds::setIntero(b, bu::BU_CONTRATTO_NUMERO, CONTRATTO);
    pds::setLettera(b, bu::BU_LIVELLO, '3');
    pds::setIntero(b, bu::BU_QUALIFICA, 2);
    pds::setIntero(ctx->anagraficaDipendente, di::DIP_PROGRESSIVO_LIVELLO, 4);
    testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
    std::string qualifica(2048, '\0');
    pds::setLettera(qualifica, pds::tabqu::TQ_TIPO, '2');
    pds::setIntero(qualifica, pds::tabqu::TQ_CODICE, 2);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica), 0);
    testing::creaArchivio("tcontazp", "/usr/pag/base/tcontazp");
    testing::creaArchivio("tabcocau", "/usr/pag/base/tabcocau");
    std::string voce(tv::LUNGHEZZA, '\0');
    pds::setLettera(voce.data(), td::TD_TIPO, '2');
    pds::setIntero(voce.data(), td::TD_CONTRATTO, CONTRATTO);
    pds::setLettera(voce.data(), td::TD_VARIANTE, '3');
    pds::setLettera(voce.data(), td::TD_GENERE, 'N');
    pds::setIntero(voce.data(), td::TD_PROGRESSIVO, 4);
    pds::setIntero(voce.data(), td::TD_NUMERO, 1);
    pds::setIntero(voce.data(), tv::TV_CAU_CAUSALE, 30);
    pds::setLettera(voce.data(), tv::TV_CAU_TIPO_RIGA, 'T');
    pds::setIntero(voce.data(), tv::TV_CAU_INTERVALLO, 1);
    pds::setLettera(voce.data(), tv::TV_CAU_ESCLUSA_FERIE, 'S', 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcocau", voce), 0);
    prova::riga(ctx.get(), 0, 'T', 30, "INDFUN");
    pds::setDec(riga(ctx.get(), 0), f::RCB_IMPORTO, dec("120"));
    prova::riga(ctx.get(), 1, 'T', 31, "SUPERM");
    pds::setDec(riga(ctx.get(), 1), f::RCB_IMPORTO, dec("60"));
    EXPECT_EQ(sbCalcolaMaturazioneRatei(ctx.get(), ctx->altriDatiBusta), 0);
    EXPECT_EQ(rateoMese(0), "171.09");
    EXPECT_EQ(rateoMese(1), "181.09");
}

TEST_F(MensilitaAggiuntive, DueCausaliCigConMaturazioneDiversa) {
    // Two ordinary CIG items of March: the first event reduces the whole month (class 2), the
    // second by the item's hours (class 4). The second is handled by the 15-day rule, with the
    // warning shown once; the sheet holds 16 CIG days, so the month is out: 30 days.
    pds::setLettera(ctx->recordDitta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'S');
    prova::scriviDefinizioni(
        {prova::definizione(20, "CIGORH", '+', 'H'), prova::definizione(21, "CIGOSH", '+', 'H')});
    char percorso[260] = {};
    ASSERT_GT(fnPathArchivioEvCigBs(0, percorso), 0);
    testing::creaArchivio("evcigbs", percorso);
    for (const auto& [codice, classe] : {std::pair{20, '2'}, std::pair{21, '4'}}) {
        std::string e(2048, '\0');
        prova::copiaChiave(e.data(), ctx.busta(), 'A');
        pds::setIntero(e.data(), pds::evcigbs::EB_CAUSALE, codice);
        pds::setIntero(e.data(), pds::evcigbs::EB_PROGRESSIVO, codice);
        pds::setData(e.data(), pds::evcigbs::EB_DATA_INIZIO, core::numeroGiorno(2024, 3, 4));
        pds::setLettera(e.data(), pds::evcigbs::EB_MATURAZIONE_RATEI, classe);
        ASSERT_EQ(testing::aggiungiRecord(percorso, e), 0);
    }
    prova::riga(ctx.get(), 0, 'C', 20, "CIGORH");
    pds::setDec(riga(ctx.get(), 0), f::RCB_ORE, dec("64"));
    prova::riga(ctx.get(), 1, 'C', 21, "CIGOSH");
    pds::setDec(riga(ctx.get(), 1), f::RCB_ORE, dec("64"));
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    for (int g : {4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 18, 19, 20, 21, 22, 25}) {
        std::string r(static_cast<std::size_t>(pds::pres::tracciato.lunghezza), '\0');
        pds::setLettera(r.data(), pds::pres::PR_TIPO, 'A');
        pds::setIntero(r.data(), pds::pres::PR_ANNO, 2024);
        pds::setIntero(r.data(), pds::pres::PR_MESE, 3);
        pds::setIntero(r.data(), pds::pres::PR_GIORNO, g);
        pds::setIntero(r.data(), pds::pres::PR_DIPENDENTE, 12);
        pds::setDec(r.data(), pds::pres::PR_ORE_EVENTO, dec("8"), 0);
        pds::setTesto(r.data(), pds::pres::PR_MARCA_EVENTO, "CIG", 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    }
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso, "In base ai 15 giorni");
    EXPECT_EQ(sbCalcolaMaturazioneRatei(ctx.get(), ctx->altriDatiBusta), 0);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(importo(ctx.busta(), bu::BU_TRATTENUTA_TREDICESIMA), "30.00");
    // The month's accrual itself stands: one month of the 13th, 166.09.
    EXPECT_EQ(quantitaMese(0), "1.00");
    EXPECT_EQ(rateoMese(0), "166.09");
}

TEST_F(MensilitaAggiuntive, TredicesimaDiDicembreConDetrazioniNellaFinestraFerie) {
    // The holiday window's full run: the 13th paid in December with the accrual deduction of the
    // numeric sheet (INPS allowance table 5 shows the deductions), 100.00 not accrued.
    progressivi(11, 5, "100");
    mese(12);
    pds::setIntero(ctx->anagraficaDipendente, di::DIP_TABELLA_INDENNITA, 5);
    pds::Record t(tc::tracciato);
    t.setTesto(tc::TC_TIPO, "3");
    t.setIntero(tc::TC_CONTRATTO_NUMERO, 5);
    t.setTesto(tc::TC_LIVELLO, "I");
    pds::setLettera(t.dati(), tc::TC_MENSILITA_IN_DETRAZIONE, 'S');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", t.immagine()), 0);
    // The fixture's definitions with the deduction item.
    auto tredicesima100 = prova::definizione(50, "TREDI ", '+', 'M');
    for (int i = 0; i < 4; ++i)
        pds::setDec(tredicesima100.dati(), pds::causa::CA_PERCENTUALE, dec("100"), i);
    prova::scriviDefinizioni({tredicesima100, prova::definizione(80, "DETR13", '-', 'M')});
    testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
    testing::creaArchivio("dipc", "/usr/pag/0001/dipc");
    EXPECT_EQ(sbCalcolaMensilitaAggiuntiveBusta(ctx.get(), ctx->altriDatiBusta, 0), 0);
    const char* tredicesima = rigaDi("TREDI ");
    ASSERT_NE(tredicesima, nullptr);
    EXPECT_EQ(importo(tredicesima, f::RCB_IMPORTO), "1993.04");
    const char* detrazione = rigaDi("DETR13");
    ASSERT_NE(detrazione, nullptr);
    EXPECT_EQ(importo(detrazione, f::RCB_IMPORTO_UNITARIO), "100.00");
    EXPECT_EQ(importo(detrazione, f::RCB_IMPORTO), "-100.00");
}

TEST_F(MensilitaAggiuntive, TredicesimaRivalutataDalCalcoloDelleCausali) {
    // The general table the subjections of the valued rows read.
    testing::creaArchivio("tabe", "/usr/pag/base/tabe");
    pds::Record generale(pds::tabe::tracciato);
    generale.setTesto(pds::tabe::TE_TIPO, "1");
    generale.setIntero(pds::tabe::TE_NUMERO, 1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", generale.immagine()), 0);
    // The 13th valued by the item computation's main pass.
    auto tredicesima = prova::definizione(50, "TREDI ", '+', 'M');
    for (int i = 0; i < 4; ++i)
        pds::setDec(tredicesima.dati(), pds::causa::CA_PERCENTUALE, dec("100"), i);
    pds::setLettera(tredicesima.dati(), pds::causa::CA_TIPO_VALORIZZAZIONE, '0');
    prova::scriviDefinizioni({tredicesima});
    progressivi(11, 5);
    mese(12);
    pds::setLettera(ctx.busta(), bu::BU_FLAG_CALCOLO, 'S');
    EXPECT_EQ(sbCalcolaMensilitaAggiuntiveBusta(ctx.get(), ctx->altriDatiBusta, 1), 0);
    ASSERT_NE(rigaDi("TREDI "), nullptr);
    // The contract's December increase reaches the pay elements after the 13th was first set:
    // the item computation values the 13th again on the month's accrual, twelve twelfths of the
    // new 2,050.00, and the item below it is valued in its turn.
    pds::setDec(ctx.busta(), bu::BU_PAGA_BASE, dec("2050"));
    int n = 0;
    while (codiceRiga(ctx.get(), n) != 0)
        ++n;
    prova::riga(ctx.get(), n, 'C', 90, "RECOM ");
    char* recom = riga(ctx.get(), n);
    pds::setLettera(recom, f::RCB_UNITA, 'M');
    pds::setLettera(recom, f::RCB_SEGNO, '+');
    pds::setLettera(recom, f::RCB_TIPO_CALCOLO, 'N');
    pds::setLettera(recom, f::RCB_TIPO_VALORIZZAZIONE, '0');
    pds::setLettera(recom, f::RCB_ESPOSIZIONE, '0');
    pds::setDec(recom, f::RCB_ORE, dec("1"));
    pds::setDec(recom, f::RCB_IMPORTO_UNITARIO, dec("35.50"));
    fnCalcolaCausaliBusta(ctx.get(), ctx->altriDatiBusta, 0);
    const char* r = rigaDi("TREDI ");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(importo(r, f::RCB_ORE), "12.00");
    EXPECT_EQ(importo(r, f::RCB_IMPORTO), "2050.00");
    const char* altra = rigaDi("RECOM ");
    ASSERT_NE(altra, nullptr);
    EXPECT_EQ(importo(altra, f::RCB_IMPORTO), "35.50");

    // A 13th fixed by hand keeps its amount: it is valued as any fixed row, from its own unit
    // value, and the accrual does not rebuild it.
    char* fissata = riga(ctx.get(), fnTrovaRigaPersonalizzazione(ctx.get(), "TREDI "));
    pds::setLettera(fissata, f::RCB_BLOCCATA, 1);
    pds::setDec(fissata, f::RCB_IMPORTO_UNITARIO, dec("150"));
    fnCalcolaCausaliBusta(ctx.get(), ctx->altriDatiBusta, 0);
    r = rigaDi("TREDI ");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(importo(r, f::RCB_IMPORTO), "1800.00");
}

TEST_F(MensilitaAggiuntive, LaChiusuraDelCalcoloAggiungeLaQuotaTredicesima) {
    testing::creaArchivio("tabe", "/usr/pag/base/tabe");
    pds::Record generale(pds::tabe::tracciato);
    generale.setTesto(pds::tabe::TE_TIPO, "1");
    generale.setIntero(pds::tabe::TE_NUMERO, 1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", generale.immagine()), 0);
    auto tredicesima = prova::definizione(50, "TREDI ", '+', 'M');
    for (int i = 0; i < 4; ++i)
        pds::setDec(tredicesima.dati(), pds::causa::CA_PERCENTUALE, dec("100"), i);
    pds::setLettera(tredicesima.dati(), pds::causa::CA_TIPO_VALORIZZAZIONE, '0');
    prova::scriviDefinizioni({tredicesima, prova::definizione(10454, "      ", '+', 'M')});
    // 480.00 of the supplementary data to share over the year's 13th.
    testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
    pds::Record s(pds::dipa::tracciato);
    s.setTesto(pds::dipa::DA_TIPO, "A");
    s.setIntero(pds::dipa::DA_NUMERO, 12);
    s.setIntero(pds::dipa::DA_ANNO, 2024);
    pds::setDec(s.dati(), pds::dipa::DA_QUOTA_TREDICESIMA, dec("480"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", s.immagine()), 0);
    progressivi(11, 5);
    mese(12);
    pds::setLettera(ctx.busta(), bu::BU_FLAG_CALCOLO, 'S');
    EXPECT_EQ(sbCalcolaMensilitaAggiuntiveBusta(ctx.get(), ctx->altriDatiBusta, 1), 0);
    fnCalcolaCausaliBusta(ctx.get(), ctx->altriDatiBusta, 0);
    ASSERT_NE(rigaDi("TREDI "), nullptr);
    int n = 0;
    while (n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx.get(), n) != 10454)
        ++n;
    ASSERT_LT(n, riga_causale::NUMERO_RIGHE);
    EXPECT_EQ(importo(riga(ctx.get(), n), f::RCB_IMPORTO), "480.00");
}

}  // namespace
}  // namespace kal::payslip
