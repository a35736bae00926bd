// The day counts of the accrual month: working days with a hiring or a termination inside the
// month, the partial month and its ratio, the days outside the employment, and the hourly and
// daily pay of a monthly amount.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/giorni_mese.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;

class GiorniMese : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        char r[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, r), 0);
        pds::setIntero(r, pds::calenda::CA_CODICE, 5);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_CODICE_ORARIO, 5);
        pds::setDec(ctx_->anagraficaDipendente, dip::DIP_ORE_MENSILI, testing::dec("26"));
    }
    void date(int assunzione, int cessazione) {
        pds::setData(ctx_.busta(), bu::BU_DATA_ASSUNZIONE,
                     assunzione != 0 ? core::numeroGiorno(2024, 3, assunzione) : 0);
        pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE,
                     cessazione != 0 ? core::numeroGiorno(2024, 3, cessazione) : 0);
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(GiorniMese, LavorativiConAssunzioneOCessazioneNelMese) {
    // March 2024 on a five-day calendar: 21 working days, Friday the 1st.
    struct Caso {
        int assunzione, cessazione, giorni;
    };
    const Caso casi[] = {
        {0, 0, 21},    // the month's counter
        {1, 0, 21},    // hired on the 1st: the whole month
        {11, 0, 15},   // hired Monday 11th: the working days from it
        {0, 15, 11},   // leaves Friday 15th: the working days up to it
        {11, 15, 5},   // both: 11 up to the termination less the 6 missing before the hiring
        {0, 2, 1},     // leaves Saturday 2nd: one working day
    };
    for (const Caso& c : casi) {
        date(c.assunzione, c.cessazione);
        int giorni = -1;
        EXPECT_EQ(fnGiorniLavorativiCalendarioMese(ctx_.get(), &giorni), 0);
        EXPECT_EQ(giorni, c.giorni) << c.assunzione << " " << c.cessazione;
    }
    // Without the year's calendar: the master's days of the month.
    date(0, 0);
    ctx_->annoRiferimento = 2023;
    int giorni = -1;
    EXPECT_EQ(fnGiorniLavorativiCalendarioMese(ctx_.get(), &giorni), 0);
    EXPECT_EQ(giorni, 26);
}

TEST_F(GiorniMese, MeseParzialeRapportoEGiorniFuoriRapporto) {
    valoriModulo().flagValuta = 1;
    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_MATURAZIONE_TREDICESIMA, '3');
    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_MATURAZIONE_FERIE, '2');
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_TIPO_TREDICESIMA, 'M');
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_MATURAZIONE_FERIE, 'M');
    struct Caso {
        int assunzione, cessazione;
        int parziale;
        const char* rapporto;  // empty: none
        int fuoriFerie;        // 'F', 'L' days outside the employment
    };
    const Caso casi[] = {
        {1, 0, 0, "", 0},          // hired on the 1st
        {0, 31, 0, "", 0},         // leaves on the last day of a 31-day month
        {11, 0, 1, "1.48", 6},     // 31 / 21 days; 1st, 4th-8th worked before the hiring
        {0, 15, 1, "2.07", 10},    // 31 / 15 days; 18th-22nd, 25th-29th after
    };
    for (const Caso& c : casi) {
        date(c.assunzione, c.cessazione);
        SCOPED_TRACE(std::to_string(c.assunzione) + " " + std::to_string(c.cessazione));
        EXPECT_EQ(fnMeseParzialeRateiMensili(ctx_.get()), c.parziale);
        EXPECT_EQ(fnMeseParzialeMaturazione(ctx_.get(), 'F'), c.parziale);
        EXPECT_EQ(fnMeseParzialeMaturazione(ctx_.get(), 'P'), 0);  // leave accrues whole months
        char rapporto[7] = {};
        EXPECT_EQ(fnRapportoGiorniMeseParziale(ctx_.get(), rapporto), c.rapporto[0] ? 1 : 0);
        if (c.rapporto[0]) {
            EXPECT_EQ(core::Dec::carica(rapporto, 7).testo(2), c.rapporto);
        }
        EXPECT_EQ(fnGiorniFuoriRapportoMese(ctx_.get(), 'F'), c.fuoriFerie);
    }
    // A company that accrues the monthly pays otherwise has no partial month.
    date(11, 0);
    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_MATURAZIONE_TREDICESIMA, '1');
    EXPECT_EQ(fnMeseParzialeRateiMensili(ctx_.get()), 0);
    valoriModulo().flagValuta = 0;
}

TEST(PagaOrariaGiornaliera, TempoPienoEPartTime) {
    struct Caso {
        const char* nome;
        char tipoPaga;
        const char* orePartTime;  // master 305
        const char* percentuale;  // master 628
        char partTime;            // master 1452
        const char* oraria;
        const char* giornaliera;
    };
    const Caso casi[] = {
        {"tempo pieno", '1', "0", "0", ' ', "10.00000", "64.61538"},
        {"paga 2 con ore part-time", '2', "84", "50", ' ', "20.00000", "64.61539"},
        {"part-time senza percentuale", '1', "84", "0", 'S', "20.00000", "80.00000"},
        // A part-timer without his monthly hours: no pay rather than a division by zero.
        {"part-time senza ore", '1', "0", "0", 'S', "0.00000", "0.00000"},
    };
    for (const Caso& c : casi) {
        char anagrafica[2048] = {};
        pds::setDec(anagrafica, dip::DIP_ORE_MENSILI_PROPRIE, testing::dec(c.orePartTime));
        pds::setDec(anagrafica, dip::DIP_PERCENTUALE_PART_TIME, testing::dec(c.percentuale));
        pds::setLettera(anagrafica, dip::DIP_FLAG_PART_TIME, c.partTime);
        pds::setDec(anagrafica, dip::DIP_ORE_TEMPO_PIENO, testing::dec("168"));
        pds::setDec(anagrafica, dip::DIP_ORE_MENSILI, testing::dec("26"));
        pds::setDec(anagrafica, dip::DIP_ORE_GIORNALIERE, testing::dec("4"));
        char importo[7], oraria[7], giornaliera[7];
        testing::dec("1680").salva(importo, 7);
        sbPagaOrariaGiornaliera(anagrafica, nullptr, c.tipoPaga, importo, oraria, giornaliera);
        EXPECT_EQ(core::Dec::carica(oraria, 7).testo(5), c.oraria) << c.nome;
        EXPECT_EQ(core::Dec::carica(giornaliera, 7).testo(5), c.giornaliera) << c.nome;
    }
}

}  // namespace
}  // namespace kal::payslip
