// The days of a payslip's period: its first and last day in the month, the days the month's
// other base payslips and statements cover, and the day count of a worker paid by the calendar.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/giorni_calendario_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace inf = pds::infor;

// Kept here, not testing::giorno: a day 0 of the table stands for no date.
int32_t marzo(int giorno) {
    return giorno != 0 ? core::numeroGiorno(2024, 3, giorno) : 0;
}

class GiorniCalendarioBusta : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("infor", "/usr/pag/0001/infor");
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        char r[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, r), 0);
        pds::setIntero(r, pds::calenda::CA_CODICE, 5);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
        pds::setIntero(ctx_->anagraficaDipendente, di::DIP_CODICE_ORARIO, 5);
    }
    // A payslip or statement of the employee's month (March 2024, employee 12).
    static pds::Record busta(char genere, int numero) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, 12);
        b.setIntero(bu::BU_MESE, 3);
        b.setTesto(bu::BU_GENERE, std::string(1, genere));
        b.setIntero(bu::BU_NUMERO, numero);
        return b;
    }
    static pds::Record infortunio() {
        pds::Record i(inf::tracciato);
        i.setTesto(inf::IF_TIPO, "B");
        i.setIntero(inf::IF_ANNO, 2024);
        i.setIntero(inf::IF_DIPENDENTE, 12);
        i.setIntero(inf::IF_MESE, 3);
        i.setTesto(inf::IF_GENERE, "I");
        return i;
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(GiorniCalendarioBusta, PrimoEUltimoGiorno) {
    const struct {
        int assunzione, altra, cessazione;
        int primo, primoAltro, ultimo;
    } casi[] = {{0, 0, 0, 1, 1, 31},
                {11, 0, 0, 11, 11, 31},
                {0, 18, 20, 1, 18, 20},
                {11, 18, 0, 11, 18, 31}};
    for (const auto& c : casi) {
        pds::setData(ctx_->anagraficaDipendente, di::DIP_DATA_ASSUNZIONE, marzo(c.assunzione));
        pds::setData(ctx_->anagraficaDipendente, di::DIP_DECORRENZA_ORE_ULTERIORI, marzo(c.altra));
        pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE, marzo(c.cessazione));
        EXPECT_EQ(fnPrimoGiornoPeriodo(ctx_->anagraficaDipendente, ctx_.busta()), c.primo);
        EXPECT_EQ(fnPrimoGiornoAltro(ctx_->anagraficaDipendente, ctx_.busta()), c.primoAltro);
        EXPECT_EQ(fnUltimoGiornoPeriodo(ctx_.busta()), c.ultimo);
    }
    // A hiring in another month starts the period on the 1st.
    pds::setData(ctx_->anagraficaDipendente, di::DIP_DATA_ASSUNZIONE,
                 core::numeroGiorno(2023, 3, 11));
    pds::setData(ctx_->anagraficaDipendente, di::DIP_DECORRENZA_ORE_ULTERIORI, 0);
    EXPECT_EQ(fnPrimoGiornoPeriodo(ctx_->anagraficaDipendente, ctx_.busta()), 1);
}

TEST_F(GiorniCalendarioBusta, AltreBusteECertificati) {
    // Two other base payslips of March paid 4 and 6 days; the additional payslip does not count.
    for (auto [genere, numero, giorni] :
         {std::tuple{'A', 0, 9}, std::tuple{'B', 1, 4}, std::tuple{'B', 2, 6}}) {
        pds::Record b = busta(genere, numero);
        b.setIntero(bu::BU_GIORNI_DETRAZIONE, giorni);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
    }
    EXPECT_EQ(fnGiorniAltreBustePagate(ctx_.busta()), 10);
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 1);
    EXPECT_EQ(fnGiorniAltreBustePagate(ctx_.busta()), 6);

    // A sickness statement linked to the payslip (5 and 2 days) and an injury statement of the
    // month (3 and 1 days, with hours: one more).
    pds::Record m = busta('M', 0);
    m.setIntero(bu::BU_M_GIORNI_PROSPETTO, 5);
    m.setIntero(bu::BU_N_GIORNI_PROSPETTO, 2);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", m.immagine()), 0);
    EXPECT_EQ(fnGiorniCertificatiMese(ctx_.get(), ctx_.busta()), 0);
    std::memcpy(pds::posto(ctx_.busta(), bu::BU_CHIAVE_BUSTE_M), m.dati(),
                bu::BU_CHIAVE_BUSTE_M.lunghezza);
    EXPECT_EQ(fnGiorniCertificatiMese(ctx_.get(), ctx_.busta()), 7);
    pds::Record i = infortunio();
    i.setIntero(inf::IF_GIORNI_PROSPETTO, 3);
    i.setIntero(inf::IF_GIORNI_INDENNITA, 1);
    i.setDec(inf::IF_ORE, testing::dec("8"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/infor", i.immagine()), 0);
    EXPECT_EQ(fnGiorniCertificatiMese(ctx_.get(), ctx_.busta()), 12);
}

TEST_F(GiorniCalendarioBusta, GiorniDelLavoratoreACalendario) {
    // March 2024 on a five-day calendar: 21 working days and 10 days of rest and holidays.
    const struct {
        int pagati, assunzione, altreBuste, giorni;
    } casi[] = {{21, 0, 0, 31},   // the whole month
                {10, 0, 0, 15},   // 10 + 10 x 10 / 21 rounded up
                {21, 0, 8, 23},   // at most what the other payslips left
                {10, 11, 0, 14},  // from the 11th: 15 working days, 6 others
                {0, 0, 0, 0}};
    // The month's other base payslip paid 8 days; as the payslip itself it is not another.
    pds::Record altra = busta('B', 1);
    altra.setIntero(bu::BU_GIORNI_DETRAZIONE, 8);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", altra.immagine()), 0);
    for (const auto& c : casi) {
        pds::setIntero(ctx_.busta(), bu::BU_NUMERO, c.altreBuste != 0 ? 0 : 1);
        pds::setData(ctx_->anagraficaDipendente, di::DIP_DATA_ASSUNZIONE, marzo(c.assunzione));
        pds::setIntero(ctx_.busta(), bu::BU_GIORNI, c.pagati);
        ASSERT_EQ(fnGiorniCalendarioBusta(ctx_.get()), 0);
        EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI_DETRAZIONE), c.giorni)
            << c.pagati << " " << c.assunzione << " " << c.altreBuste;
    }
}

}  // namespace
}  // namespace kal::payslip
