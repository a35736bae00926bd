// The deduction days that the recalculation for the host works out again, for a clerk hired on
// 1 March 2024 whose May payslip is being looked at: the days from his hiring to the end of the
// year, less what the year's payslips fell short of their periods, plus the days of an earlier
// employment that came over by direct transfer, never above 365 in a leap year; and the count
// of the payslips' own days when the dates are not asked for.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/imposta/calcolo_detrazioni.hpp"
#include "payslip_engine/imposta/driver_detrazioni.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/dati_ricalcolo_detrazioni.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace dp = pds::dipprec;
namespace dr = pds::dati_ricalcolo_detrazioni;
namespace nu = pds::numerica;

constexpr int DIPENDENTE = 12;

class GiorniRicalcolo : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/base");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        for (const char* a : {"buste", "dipprec"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        const int32_t assunzione = core::numeroGiorno(2024, 3, 1);
        for (char* a : {ctx_->anagraficaDipendente, r_.anagrafica}) {
            pds::setLettera(a, di::DIP_TIPO, 'A');
            pds::setIntero(a, di::DIP_NUMERO, DIPENDENTE);
            pds::setIntero(a, di::DIP_ANNO, 2024);
            pds::setData(a, di::DIP_DATA_ASSUNZIONE, assunzione);
            pds::setLettera(a, di::DIP_CODICE_DETRAZIONI, 'P');
        }
        char* n = r_.numerica;
        pds::setLettera(n, di::DIP_TIPO, 'N');
        pds::setIntero(n, di::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(n, di::DIP_ANNO, 2024);
        busta(ctx_.busta(), 5, 31, 31);
        pds::setIntero(ctx_.busta(), bu::BU_GIORNI_NOTAX, 306);
        uscita_.assign(static_cast<std::size_t>(dr::tracciato.lunghezza), '\0');
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // A base payslip of 2024 of the employment: its month, the days of its period and its
    // deduction days.
    static void busta(char* b, int mese, int giorniPeriodo, int giorni) {
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_ANNO, 2024);
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(b, bu::BU_MESE, mese);
        pds::setLettera(b, bu::BU_GENERE, 'B');
        pds::setIntero(b, bu::BU_NUMERO, 0);
        pds::setData(b, bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2024, 3, 1));
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, mese, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, mese, giorniPeriodo));
        pds::setIntero(b, bu::BU_GIORNI_DETRAZIONE, giorni);
    }
    void archiviata(int mese, int giorniPeriodo, int giorni) {
        std::string b(static_cast<std::size_t>(bu::tracciato.lunghezza), '\0');
        busta(b.data(), mese, giorniPeriodo, giorni);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    }
    // January and February 2024 (31 + 29 days) with an employer of the same group.
    void rapportoPrecedente(char passaggioDiretto) {
        pds::Record p(dp::tracciato);
        p.setTesto(dp::DPR_TIPO, "N");
        p.setIntero(dp::DPR_ANNO, 2024);
        p.setIntero(dp::DPR_DIPENDENTE, DIPENDENTE);
        p.setIntero(dp::DPR_PROGRESSIVO, 1);
        p.setData(dp::DPR_DATA_INIZIO, core::numeroGiorno(2024, 1, 1));
        p.setData(dp::DPR_DATA_FINE, core::numeroGiorno(2024, 2, 29));
        p.setIntero(dp::DPR_GIORNI_DETRAZIONE, 60);
        p.setTesto(dp::DPR_PASSAGGIO_DIRETTO, std::string(1, passaggioDiretto));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipprec", p.immagine()), 0);
    }
    int giorni(int contaGiorni = 0) {
        StrutturaCalcoloDetrazioni s;
        ImportiDetrazioni importi;
        sbInizializzaStrutturaDetrazioni(&s);
        sbAzzeraImportiDetrazioni(&importi);
        return fnImpostaStrutturaCalcoloDetrazioni(ctx_.get(), &s, &r_, ctx_.busta(),
                                                   ctx_->altriDatiBusta, 0, 0, DETRAZIONI_RICALCOLO,
                                                   &importi, uscita_.data(), 1, contaGiorni);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    RecordDetrazioni r_{};
    std::string uscita_;
};

// From 1 March to 31 December: 306 days. April paid 20 of its 30 days (ten days of unpaid
// leave): 296. The direct transfer from the group's other company adds its 60 days: 356; with a
// full April the year reaches 366 days in 2024 and is held at 365. An earlier employment that
// did not come over by direct transfer adds nothing.
TEST_F(GiorniRicalcolo, DalleDateEDaiRapportiPrecedenti) {
    struct Caso {
        int giorniAprile;
        char passaggio;  // blank: no earlier employment
        int attesi;
    } casi[] = {{20, ' ', 296}, {20, 'S', 356}, {30, 'S', 365}, {20, 'N', 296}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.giorniAprile << " '" << c.passaggio << "'");
        for (const char* a : {"buste", "dipprec"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        archiviata(3, 31, 31);
        archiviata(4, 30, c.giorniAprile);
        if (c.passaggio != ' ') rapportoPrecedente(c.passaggio);
        pds::setLettera(r_.numerica, nu::NU_RICALCOLA_GIORNI, 'S');
        uscita_.assign(uscita_.size(), '\0');
        EXPECT_EQ(giorni(), c.attesi);
        EXPECT_EQ(pds::intero(uscita_.data(), dr::DRD_GIORNI), c.attesi);
        EXPECT_EQ(pds::intero(uscita_.data(), dr::DRD_GIORNI_ANNO), 306);
        EXPECT_EQ(pds::lettera(uscita_.data(), dr::DRD_CODICE_REDDITO_ANAGRAFICA), 'P');
    }
}

// Without the count from the dates the year's recorded days stand (306); when only 60 are
// recorded, the payslips' own days (31 + 20 not yet on the numeric sheet, and May's 31) raise
// them to 82. Days already in the data are not counted again.
TEST_F(GiorniRicalcolo, GiorniRegistratiEGiorniDelleBuste) {
    archiviata(3, 31, 31);
    archiviata(4, 30, 20);
    EXPECT_EQ(giorni(1), 306);
    uscita_.assign(uscita_.size(), '\0');
    pds::setIntero(ctx_.busta(), bu::BU_GIORNI_NOTAX, 60);
    EXPECT_EQ(giorni(0), 60);
    uscita_.assign(uscita_.size(), '\0');
    EXPECT_EQ(giorni(1), 82);
    EXPECT_EQ(pds::intero(uscita_.data(), dr::DRD_GIORNI_ANNO), 60);
    pds::setLettera(r_.numerica, nu::NU_RICALCOLA_GIORNI, 'S');
    EXPECT_EQ(giorni(1), 82);
}

}  // namespace
}  // namespace kal::payslip
