// The TFR of a CIGS period at zero hours at the end of the employment: a clerk of 2,150.00 a
// month (14 monthly pays, contract coefficient 13.5) terminated on Friday 29 March 2024 after a
// periodic event of extraordinary CIG from Monday 4 March, with 20 days of 8 CIGS hours and
// nothing worked; and the same month with one day of work, which is not a zero-hour period.

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/cig/tfr_cigs_zero_ore.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace pr = pds::pres;
namespace rp = pds::ripres;
using testing::dec;

constexpr int DIPENDENTE = 12;
constexpr int CALENDARIO = 5;
constexpr int CIGST = 602;
constexpr int EVENTO_CIGS = 20;

class TfrCigsZeroOre : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/base");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        std::strcpy(ctx_->codiceDittaTesto, "   1");
        prova::scriviDefinizioni({prova::definizione(CIGST, "CIGST ")});
        // The event table: event 20 pays the CIGST item.
        testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        pds::Record e(pds::eventi::tracciato);
        e.setTesto(pds::eventi::EV_TIPO, "A");
        e.setIntero(pds::eventi::EV_CODICE, EVENTO_CIGS);
        e.setIntero(pds::eventi::EV_CAUSALE, CIGST);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e.immagine()), 0);
        // March's summary: the CIGS event from the 4th to the 29th.
        testing::creaArchivio("ripres", "/usr/pag/0001/ripres");
        pds::Record r(rp::tracciato);
        r.setTesto(rp::RP_TIPO, "R");
        r.setIntero(rp::RP_ANNO, 2024);
        r.setIntero(rp::RP_MESE, 3);
        r.setIntero(rp::RP_DIPENDENTE, DIPENDENTE);
        pds::setIntero(r.dati(), rp::RP_EVP_INIZIO, 4, 0);
        pds::setData(r.dati(), rp::RP_EVP_FINE, core::numeroGiorno(2024, 3, 29), 0);
        pds::setIntero(r.dati(), rp::RP_EVP_CODICE, EVENTO_CIGS, 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/ripres", r.immagine()), 0);
        // The sheet: 8 hours of "CIS" on each working day from the 4th to the 29th.
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        for (int g = 4; g <= 29; ++g) {
            const int32_t giorno = core::numeroGiorno(2024, 3, g);
            if (core::giornoSettimana(giorno) >= 6) continue;
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", giornata(g, "0", "CIS")), 0);
        }
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        char c[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, c), 0);
        pds::setIntero(c, pds::calenda::CA_CODICE, CALENDARIO);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(c, 768)), 0);
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        std::string contratto(2048, '\0');
        pds::setLettera(contratto, pds::tabco::TC_TIPO, '1');
        pds::setIntero(contratto, pds::tabco::TC_CONTRATTO_NUMERO, 12);
        pds::setLettera(contratto, pds::tabco::TC_LIVELLO, 'C');
        pds::setDec(contratto.data(), pds::tabco::TC_COEFFICIENTE_TFR, dec("13.5"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);

        char* d = ctx_->recordDitta;
        pds::setLettera(d, dt::DT_TREDICESIMA, 'S');
        pds::setLettera(d, dt::DT_QUATTORDICESIMA, 'S');
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, a);
        pds::setIntero(a, di::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(a, di::DIP_ANNO, 2024);
        pds::setIntero(a, di::DIP_CODICE_ORARIO, CALENDARIO);
        pds::setLettera(a, di::DIP_CLASSE_ORARIO, '3');
        pds::setLettera(a, di::DIP_MODO_RIPROPORZIONE, 'N');
        pds::setDec(a, di::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setDec(a, di::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setLettera(a, di::DIP_TREDICESIMA, 'S');
        pds::setLettera(a, di::DIP_QUATTORDICESIMA, 'S');
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_CONTRATTO_NUMERO, 12);
        pds::setLettera(b, bu::BU_LIVELLO, 'C');
        pds::setDec(b, bu::BU_RETRIBUZIONE_MENSILE, dec("2150"));
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
        pds::setData(b, bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 3, 29));
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }

    std::string giornata(int g, const char* lavorate, const char* evento) {
        pds::Record p(pr::tracciato);
        p.setTesto(pr::PR_TIPO, "A");
        p.setIntero(pr::PR_ANNO, 2024);
        p.setIntero(pr::PR_MESE, 3);
        p.setIntero(pr::PR_GIORNO, g);
        p.setIntero(pr::PR_DIPENDENTE, DIPENDENTE);
        pds::setDec(p.dati(), pr::PR_ORE, dec(lavorate));
        pds::setTesto(p.dati(), pr::PR_MARCA_EVENTO, evento, 0);
        pds::setDec(p.dati(), pr::PR_ORE_EVENTO, dec("8"), 0);
        return p.immagine();
    }

    testing::RadiceTemporanea radice_{true};
    prova::Contesto ctx_;
};

// The period runs from the 4th to the 29th with 20 x 8 = 160 hours. Its TFR: March's 21 workable
// days of the 26 of the month, 2,150.00 / 26 = 82.69231 x 21 = 1,736.53851; x 14 monthly pays =
// 24,311.53914, / 13.5 = 1,800.85475, / 2,000 = 0.90043, x 160 hours = 144.0688, that is 144.07.
TEST_F(TfrCigsZeroOre, PeriodoACessazioneEQuotaTfr) {
    char ore[7] = {}, primo[4] = {}, ultimo[4] = {};
    EXPECT_EQ(fnPeriodoCigZeroOre(ctx_.get(), ore, primo, ultimo), -1);
    EXPECT_EQ(core::Dec::carica(ore, 7), dec("160"));
    EXPECT_EQ(core::caricaInt32(primo), core::numeroGiorno(2024, 3, 4));
    EXPECT_EQ(core::caricaInt32(ultimo), core::numeroGiorno(2024, 3, 29));
    sbImponibileTfrTeoricoCig(ctx_.get(), ore, primo, ultimo, ctx_->altriDatiBusta);
    EXPECT_EQ(pds::dec(ctx_->altriDatiBusta, ab::AB_IMPORTO_CIG_STRAORDINARIA), dec("144.07"));
}

// One day with 4 hours worked, or a sickness day in the run, and the period does not hold;
// without a termination the payslip has none.
TEST_F(TfrCigsZeroOre, PeriodoCheNonRegge) {
    struct Caso {
        int giorno;
        const char* lavorate;
        const char* evento;
        int atteso;
    } casi[] = {{12, "4", "CIS", 0}, {12, "0", "MAL", 0}, {12, "0", "FES", -1}};
    for (const Caso& c : casi) {
        {
            isam::ArchivioAperto pres("/usr/pag/0001/pres", 'u', 'm');
            const std::string g = giornata(c.giorno, c.lavorate, c.evento);
            ASSERT_EQ(pres.riscrivi(std::span<const char>(g.data(), g.size())), 0);
        }
        char ore[7] = {}, primo[4] = {}, ultimo[4] = {};
        EXPECT_EQ(fnPeriodoCigZeroOre(ctx_.get(), ore, primo, ultimo), c.atteso)
            << c.lavorate << " " << c.evento;
    }
    pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE, 0);
    char ore[7] = {}, primo[4] = {}, ultimo[4] = {};
    EXPECT_EQ(fnPeriodoCigZeroOre(ctx_.get(), ore, primo, ultimo), 0);
}

}  // namespace
}  // namespace kal::payslip
