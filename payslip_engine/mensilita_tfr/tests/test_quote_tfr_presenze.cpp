// The attendance sheet in the fixed pay and the TFR base: April 2024 of a five-day week at 8 hours
// with Easter Monday and 25 April, sickness on Friday 12 and Monday 15, a wage supplement on 18,
// 19 and 22 April, a solidarity day on Monday 29 and parental leave on Tuesday 30: the hours of
// the working days, and the TFR quotas of the events and of the solidarity day for a worker paid
// by the day and one paid by the hour.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/mensilita_tfr/quote_tfr_presenze.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace pr = pds::pres;
using testing::dec;

struct Evento {
    int codice;
    const char* classe;
    int causale;
};
constexpr Evento FESTIVITA{1, "FES", 0}, MALATTIA{2, "MAL", 0}, CIG{4, "CIG", 0},
    SOLIDARIETA{6, "SOL", 0}, CONGEDO{7, "CON", 520};

class QuoteTfrPresenze : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        prova::scriviDefinizioni({prova::definizione(520, "CONOR ")});
        testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        for (const Evento& e : {FESTIVITA, MALATTIA, CIG, SOLIDARIETA, CONGEDO}) {
            std::string r(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
            pds::setLettera(r, ev::EV_TIPO, 'A');
            pds::setIntero(r, ev::EV_CODICE, e.codice);
            pds::setTesto(r, ev::EV_MARCA, e.classe);
            pds::setLettera(r, ev::EV_GENERE, e.codice == FESTIVITA.codice ? ' ' : 'A');
            pds::setIntero(r, ev::EV_CAUSALE, e.causale);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", r), 0);
        }
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        for (int g = 1; g <= 30; ++g) {
            const int w = core::giornoSettimana(core::numeroGiorno(2024, 4, g));
            std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
            pds::setLettera(r, pr::PR_TIPO, 'A');
            pds::setIntero(r, pr::PR_ANNO, 2024);
            pds::setIntero(r, pr::PR_MESE, 4);
            pds::setIntero(r, pr::PR_GIORNO, g);
            pds::setIntero(r, pr::PR_DIPENDENTE, 12);
            pds::setTesto(r, pr::PR_GIORNO_SETTIMANA, testing::nomeGiorno(2024, 4, g));
            pds::setLettera(r, pr::PR_FESTIVO, w >= 6 ? 'S' : 'N');
            const Evento* e = nullptr;
            switch (g) {
                case 1:
                case 25:
                    e = &FESTIVITA;
                    break;
                case 12:
                case 15:
                    e = &MALATTIA;
                    break;
                case 18:
                case 19:
                case 22:
                    e = &CIG;
                    break;
                case 29:
                    e = &SOLIDARIETA;
                    break;
                case 30:
                    e = &CONGEDO;
                    break;
                default:
                    break;
            }
            pds::setDec(r, pr::PR_ORE, dec(w >= 6 || e != nullptr ? "0" : "8"));
            if (e != nullptr) {
                pds::setIntero(r, pr::PR_EVENTO, e->codice, 0);
                pds::setDec(r, pr::PR_ORE_EVENTO, dec("8"), 0);
                pds::setTesto(r, pr::PR_MARCA_EVENTO, e->classe, 0);
            }
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
        }
        ctx_->gestionePresenze = 1;
        ctx_->meseRiferimento = 4;
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_MESE, 4);
        pds::setData(b, bu::BU_DATA, core::numeroGiorno(2024, 4, 30));
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 4, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 4, 30));
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        pds::setLettera(a, dip::DIP_TIPO_PAGA, '2');
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(QuoteTfrPresenze, OreDeiGiorniLavorativi) {
    // Thirteen days of 8 hours worked and the two sickness days; the holidays, the supplement, the
    // solidarity and the leave days are not worked hours.
    char ore[7];
    EXPECT_EQ(fnOreGiorniLavorativiPresenze(ctx_.get(), ore), -1);
    EXPECT_EQ(core::Dec::carica(ore, 7).testo(2), "120.00");
}

TEST_F(QuoteTfrPresenze, QuoteTfrDegliEventi) {
    struct Caso {
        const char* nome;
        char base;
        bool conGiornaliera;
        const char* eventi;       // TFR base and taxable after the events' quota
        const char* solidarieta;  // after the solidarity quota as well
    };
    const Caso casi[] = {
        // By the day: the three supplement days and the leave day at 80.00, the solidarity day
        // at 80.00.
        {"a giornata", '2', true, "320.00", "400.00"},
        // Without a daily pay the days give nothing.
        {"senza paga giornaliera", '2', false, "0.00", "0.00"},
        // By the hour: 32 event hours at 12.50; the solidarity quota comes from the OREPER and
        // OREPPT rows, which this payslip does not have.
        {"a ore", '1', true, "400.00", "400.00"},
    };
    char orario[7], giornaliera[7];
    dec("12.50").salva(orario, 7);
    dec("80").salva(giornaliera, 7);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        char* b = ctx_.busta();
        pds::setDec(b, bu::BU_BASE_TFR_ELEMENTI, core::Dec{});
        pds::setDec(b, bu::BU_IMPONIBILE_TFR_MESE, core::Dec{});
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CLASSE_ORARIO, c.base);
        const char* g = c.conGiornaliera ? giornaliera : nullptr;
        sbQuotaTfrEventiPresenze(ctx_.get(), ctx_->anagraficaDipendente, b, orario, g);
        EXPECT_EQ(pds::dec(b, bu::BU_BASE_TFR_ELEMENTI).testo(2), c.eventi);
        EXPECT_EQ(pds::dec(b, bu::BU_IMPONIBILE_TFR_MESE).testo(2), c.eventi);
        sbQuotaTfrSolidarietaPresenze(ctx_.get(), ctx_->anagraficaDipendente, b, orario, g);
        EXPECT_EQ(pds::dec(b, bu::BU_BASE_TFR_ELEMENTI).testo(2), c.solidarieta);
        EXPECT_EQ(pds::dec(b, bu::BU_IMPONIBILE_TFR_MESE).testo(2), c.solidarieta);
    }
    // Without attendance, or on the real month's pay scheme, nothing is added.
    ctx_->gestionePresenze = 0;
    sbQuotaTfrEventiPresenze(ctx_.get(), ctx_->anagraficaDipendente, ctx_.busta(), orario,
                             giornaliera);
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_IMPONIBILE_TFR_MESE).testo(2), "400.00");
}

TEST_F(QuoteTfrPresenze, CongedoCheConservaIlTfr) {
    EXPECT_EQ(fnEventoPersonalizzazioneTfr(CONGEDO.codice), 1);
    EXPECT_EQ(fnEventoPersonalizzazioneTfr(MALATTIA.codice), 0);
    EXPECT_EQ(fnEventoPersonalizzazioneTfr(0), 0);
}

}  // namespace
}  // namespace kal::payslip
