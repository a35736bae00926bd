// The building workers' fund share of the wage-supplement reference pay of a worker of fund 31
// (gratuity 18.50 %) paid by the month: base pay 1,402.46 and cost-of-living allowance 514.60;
// the share of the pay elements, of an item with a fund percentage of its own, of the fund's
// payments (a 2020 payslip, before the new fund calculation) and of the proportioned fixed pay
// under the new calculation; the reference pay that takes the share.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/cig/quota_cassa_edile_cig.hpp"
#include "payslip_engine/cig/retribuzione_riferimento_cig.hpp"
#include "payslip_engine/mensilita_tfr/retribuzione_riferimento_cig.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"
#include "testing/cassa_edile_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace rcb = pds::riga_causale_busta;
namespace tce = pds::tabcae;
using core::Dec;
using testing::dec;
using testing::voce;

constexpr int FONDO = 31;
constexpr int TRASFERTA = 650;
constexpr const char* CATEGORIE = "0102    0304        ";

// A payment entry's first share: a percentage of the pay elements (`unita` blank), or an amount
// per hour or per day for the employees of `categorie`.
void voceVersamento(std::string& t, int v, const char* aliquota, char unita,
                    const char* categorie) {
    std::memset(voce(t, v, 0), ' ', 25);
    std::memcpy(voce(t, v, 0), categorie, 20);
    dec(aliquota).salva(voce(t, v, 2), 7);
    *voce(t, v, 18) = '1';
    *voce(t, v, 22) = unita == ' ' ? 'P' : 'F';
    *voce(t, v, 24) = unita;
    *voce(t, v, 25) = '0';
}

class QuotaCassaEdileCig : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"tabcae", "calenda"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        pds::Record def = prova::definizione(TRASFERTA, "INDTRA");
        def.setTesto(pds::causa::CA_CLASSE_CASSA_EDILE, "4");
        pds::setDec(def.dati(), pds::causa::CA_ALIQUOTA_CASSA_EDILE, dec("18.50"));
        prova::scriviDefinizioni({def});
        std::strcpy(ctx_->codiceDittaTesto, "   1");
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, a);
        pds::setLettera(a, di::DIP_CLASSE_ORARIO, '3');
        pds::setLettera(a, di::DIP_MODO_RIPROPORZIONE, 'S');
        pds::setDec(a, di::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setTesto(a, di::DIP_CATEGORIE_CASSA_EDILE, CATEGORIE);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_CODICE_CASSA_EDILE, FONDO);
        pds::setDec(b, bu::BU_PAGA_BASE, dec("1402.46"));
        pds::setDec(b, bu::BU_CONTINGENZA, dec("514.60"));
        pds::setDec(b, bu::BU_ORE_GIORNALIERE, dec("8"));
        pds::setLettera(b, bu::BU_MODO_CASSA_EDILE, '1');
        periodo(2024, 1, 31);
        pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_RETRIBUZIONE_FISSA_CIG, dec("1917.06"));
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void periodo(int anno, int dal, int al) {
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, anno);
        pds::setIntero(b, bu::BU_MESE, 10);
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(anno, 10, dal));
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(anno, 10, al));
    }
    // The fund's two table records.
    static void tabella(std::string principale, const char* aggiuntiva = "0") {
        pds::setLettera(principale, tce::TCE_TIPO, tce::TIPO_PRINCIPALE);
        pds::setIntero(principale, tce::TCE_CODICE, FONDO);
        pds::setDec(principale, tce::TCE_PERC_GRATIFICA, dec("18.50"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", principale), 0);
        std::string seconda(2048, '\0');
        pds::setLettera(seconda, tce::TCE_TIPO, tce::TIPO_SECONDO);
        pds::setIntero(seconda, tce::TCE_CODICE, FONDO);
        pds::setDec(seconda, tce::TCE3_PERC_AGGIUNTIVA, dec(aggiuntiva));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", seconda), 0);
    }
    Dec quota(const char* orePeriodo = "168") {
        char ore[7], q[7];
        dec(orePeriodo).salva(ore, 7);
        char calendario[768] = {};
        EXPECT_EQ(fnQuotaCassaEdileRetribuzione(ctx_.get(), calendario, ctx_->recordDitta,
                                                ctx_->anagraficaDipendente, ctx_.busta(),
                                                ctx_->datiNuovoConguaglio, q, ore, 1),
                  0);
        return Dec::carica(q, 7);
    }
    Dec parte(int k) {
        return pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_RIFERIMENTO_CIG_ALTRI, k);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(QuotaCassaEdileCig, ElementiEVociConPercentuale) {
    tabella(std::string(2048, '\0'));
    // 18.50 % of 1,917.06 of the whole month.
    EXPECT_EQ(quota(), dec("354.6561"));
    EXPECT_EQ(parte(2), dec("354.6561"));
    EXPECT_EQ(parte(1), dec("0"));
    // Leaving on the 15th: 15 of the month's 31 calendar days, 1,917.06 / 31 = 61.84065 a day,
    // 927.60975 at 18.50 %.
    periodo(2024, 1, 15);
    pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 10, 15));
    EXPECT_EQ(quota(), dec("171.6078"));
    // A travel allowance of 120.00 whose item carries 18.50 % of its own adds 22.20 and is marked.
    periodo(2024, 1, 31);
    pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE, 0);
    prova::riga(ctx_.get(), 0, 'T', TRASFERTA, "INDTRA");
    pds::setDec(ctx_->righeCausali[0], rcb::RCB_IMPORTO, dec("120"));
    EXPECT_EQ(quota(), dec("376.8561"));
    EXPECT_EQ(parte(0), dec("22.20"));
    EXPECT_EQ(pds::lettera(ctx_->righeCausali[0], rcb::RCB_SEGNO_RECUPERO), 'E');
    EXPECT_EQ(pds::dec(ctx_->righeCausali[0], rcb::RCB_LAVORO_360), dec("22.20"));
}

TEST_F(QuotaCassaEdileCig, PercentualeAggiuntivaESenzaFondo) {
    // The second record's extra 1.00 % raises the percentage to 19.50.
    tabella(std::string(2048, '\0'), "1.00");
    EXPECT_EQ(quota(), dec("373.8267"));
    // A payslip without fund, or a fund without table: no share, and the parts of the last share
    // stay as they were.
    pds::setIntero(ctx_.busta(), bu::BU_CODICE_CASSA_EDILE, 0);
    EXPECT_EQ(quota(), dec("0"));
    pds::setIntero(ctx_.busta(), bu::BU_CODICE_CASSA_EDILE, FONDO + 1);
    EXPECT_EQ(quota(), dec("0"));
    EXPECT_EQ(parte(2), dec("373.8267"));
}

TEST_F(QuotaCassaEdileCig, VersamentiDelFondo) {
    std::string t(2048, '\0');
    pds::setLettera(t, tce::TCE_TIPO, tce::TIPO_PRINCIPALE);
    pds::setLettera(t, tce::TCE_MAGGIORAZIONE, 'S');
    pds::setDec(t, tce::TCE_ALIQUOTA_VERSAMENTI, dec("5.00"));
    // 2.50 % of the pay elements; 0.20 an hour and 1.50 a day for the employee's categories; an
    // hourly entry of other categories.
    voceVersamento(t, 0, "2.50", ' ', CATEGORIE);
    voceVersamento(t, 1, "0.20", 'H', CATEGORIE);
    voceVersamento(t, 2, "0.35", 'H', "0909                ");
    voceVersamento(t, 3, "1.50", 'G', CATEGORIE);
    tabella(t);
    // Under the new fund calculation (2024): 5.00 % of the proportioned fixed pay, 95.853.
    EXPECT_EQ(quota(), dec("450.5091"));
    EXPECT_EQ(parte(1), dec("95.853"));
    // Before it (2020): 15 % of the payments, 47.9265 + (33.60 + 31.50) twice for the 168 hours
    // and 21 days of the period = 178.1265, that is 26.71898.
    periodo(2020, 1, 31);
    ctx_->modoCalcolo = 2;
    EXPECT_EQ(quota(), dec("381.37508"));
    EXPECT_EQ(parte(1), dec("26.71898"));
}

// The reference pay of the month: the fixed pay of 1,917.06 and the fund's share of 354.6561.
TEST_F(QuotaCassaEdileCig, RetribuzioneDiRiferimentoDellEdile) {
    tabella(std::string(2048, '\0'));
    char* b = ctx_.busta();
    pds::setLettera(b, bu::BU_GENERE, 'B');
    pds::setDec(b, bu::BU_RETRIBUZIONE_MENSILE, dec("1917.06"));
    char calendario[768] = {};
    EXPECT_EQ(
        sbRetribuzioneRiferimentoCig(ctx_.get(), calendario, ctx_->recordDitta,
                                     ctx_->anagraficaDipendente, b, ctx_->datiNuovoConguaglio, 0),
        0);
    EXPECT_EQ(pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_RETRIBUZIONE_TEORICA),
              dec("2271.7161"));
    EXPECT_EQ(parte(2), dec("354.6561"));
}

// A company that keeps attendance sheets: when the October summary closes the employment, the
// month's own pay (1,917.06 fixed and the fund share that took it to 2,271.72 above) is left out
// and the reference pay is 0.
TEST_F(QuotaCassaEdileCig, RetribuzioneDiRiferimentoConFoglioPresenze) {
    tabella(std::string(2048, '\0'));
    char* b = ctx_.busta();
    pds::setLettera(b, bu::BU_GENERE, 'B');
    pds::setIntero(b, bu::BU_DIPENDENTE, 12);
    pds::setDec(b, bu::BU_RETRIBUZIONE_MENSILE, dec("1917.06"));
    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'S');
    ctx_->annoRiferimento = 2024;
    ctx_->meseRiferimento = 10;
    namespace rp = pds::ripres;
    testing::creaArchivio("ripres", "/usr/pag/0001/ripres");
    std::string r(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
    pds::setLettera(r, rp::RP_TIPO, 'R');
    pds::setIntero(r, rp::RP_ANNO, 2024);
    pds::setIntero(r, rp::RP_MESE, 10);
    pds::setIntero(r, rp::RP_DIPENDENTE, 12);
    pds::setData(r, rp::RP_DATA_358, core::numeroGiorno(2024, 10, 15));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/ripres", r), 0);
    char calendario[768] = {};
    const auto calcola = [&] {
        return sbRetribuzioneRiferimentoCig(ctx_.get(), calendario, ctx_->recordDitta,
                                            ctx_->anagraficaDipendente, b,
                                            ctx_->datiNuovoConguaglio, 0);
    };
    pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_RETRIBUZIONE_TEORICA, dec("999"));
    EXPECT_EQ(calcola(), 0);
    EXPECT_EQ(pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_RETRIBUZIONE_TEORICA), Dec{});
    EXPECT_EQ(pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_RETRIBUZIONE_FISSA_CIG), Dec{});
    EXPECT_EQ(parte(2), Dec{});

    // The summary of another employee does not close this one's employment: paid by the month on
    // calendar days, his month's pay is the whole fixed pay and the fund share, as above.
    pds::setIntero(b, bu::BU_DIPENDENTE, 13);
    EXPECT_EQ(calcola(), 0);
    EXPECT_EQ(pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_RETRIBUZIONE_TEORICA),
              dec("2271.7161"));
    EXPECT_EQ(pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_RETRIBUZIONE_FISSA_CIG),
              dec("1917.06"));
}

}  // namespace
}  // namespace kal::payslip
