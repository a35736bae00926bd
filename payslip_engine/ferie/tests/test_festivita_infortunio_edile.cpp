// Liberation Day (Thursday 25 April 2024) within an injury from 22 to 30 April of a daily-paid
// building worker (Cassa Edile table 5 on the payslip). With building-sector injury values that
// are not all below 1 the holiday is treated as for any worker: its own row at the statement's
// amount, taken off the month's holiday pay and the waiting days. With all three below 1 the
// holiday row is worth the daily pay less the waiting day's rate and the waiting days keep it.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/ferie/festivita_infortunio.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabina.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace inf = pds::infor;
namespace pr = pds::pres;
namespace rcb = pds::riga_causale_busta;
namespace ti = pds::tabina;
using testing::dec;

constexpr int FERETG = 300, CAREIF = 502;

class FestivitaInfortunioEdile : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(FERETG, "FERETG", '+', 'G'),
                                  prova::definizione(CAREIF, "CAREIF", '+', 'G'),
                                  prova::definizione(510, "FEINFG", '+', 'G'),
                                  prova::definizione(511, "FEINFH", '+', 'H'),
                                  prova::definizione(512, "FEING1", '+', 'G')});
        testing::creaArchivio("tabina", "/usr/pag/base/tabina");
        pds::Record t(ti::tracciato);
        pds::setTesto(t.dati(), ti::TI_TIPO, "1");
        pds::setIntero(t.dati(), ti::TI_CODICE, 7);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabina", t.immagine()), 0);

        // The sheet books 25 April under the holiday-pay item.
        testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        pds::Record e(ev::tracciato);
        pds::setTesto(e.dati(), ev::EV_TIPO, "A");
        pds::setIntero(e.dati(), ev::EV_CODICE, FERETG);
        pds::setTesto(e.dati(), ev::EV_MARCA, "FES");
        pds::setIntero(e.dati(), ev::EV_CAUSALE, FERETG);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e.immagine()), 0);
        testing::creaArchivio("pres", "pres");
        std::string g(pr::tracciato.lunghezza, '\0');
        pds::setLettera(g, pr::PR_TIPO, 'A');
        pds::setIntero(g, pr::PR_ANNO, 2024);
        pds::setIntero(g, pr::PR_MESE, 4);
        pds::setIntero(g, pr::PR_GIORNO, 25);
        pds::setIntero(g, pr::PR_DIPENDENTE, 12);
        pds::setIntero(g, pr::PR_EVENTO, FERETG, 0);
        pds::setDec(g, pr::PR_ORE_EVENTO, dec("8"), 0);
        ASSERT_EQ(testing::aggiungiRecord("pres", g), 0);

        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_NUMERO, 12);
        pds::setIntero(a, dip::DIP_TABELLA_INFORTUNI, 7);
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, '2');
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setDec(a, dip::DIP_ORE_MENSILI, dec("26"));
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_DIPENDENTE, 12);
        pds::setIntero(b, bu::BU_MESE, 4);
        pds::setIntero(b, bu::BU_CODICE_CASSA_EDILE, 5);
        pds::setDec(b, bu::BU_PAGA_GIORNALIERA, dec("80"));
        ctx_->meseRiferimento = 4;

        std::memset(prospetto_, 0, sizeof prospetto_);
        pds::setData(prospetto_, inf::IF_INIZIO, core::numeroGiorno(2024, 4, 22));
        pds::setData(prospetto_, inf::IF_FINE, core::numeroGiorno(2024, 4, 30));
        pds::setIntero(prospetto_, inf::IF_FESTIVI_ASSENZA, 1);
        pds::setDec(prospetto_, inf::IF_IMPORTO_FESTIVI_ASSENZA, dec("80"));
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void riga(int n, int codice, const char* personalizzazione, const char* quantita,
              const char* unitario, char unita = 'G') {
        prova::riga(ctx_.get(), n, 'C', codice, personalizzazione);
        char* r = ctx_->righeCausali[n];
        pds::setLettera(r, rcb::RCB_UNITA, unita);
        pds::setDec(r, rcb::RCB_ORE, dec(quantita));
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, dec(unitario));
        pds::setDec(r, rcb::RCB_IMPORTO, dec(quantita) * dec(unitario));
    }
    std::string rigaDi(const char* personalizzazione) {
        const int n = fnTrovaRigaPersonalizzazione(ctx_.get(), personalizzazione);
        if (n < 0) return "-";
        const char* r = ctx_->righeCausali[n];
        return pds::dec(r, rcb::RCB_ORE).testo(2) + " / " +
               pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).testo(2) + " / " +
               pds::dec(r, rcb::RCB_IMPORTO).testo(2);
    }

    void azzeraRighe() {
        for (int k = 0; k < RIGHE_CONTESTO; ++k)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], k);
    }
    int esegui() {
        int trovato = 1;
        char lavoro[7];
        return fnFestivitaDuranteInfortunio(ctx_.get(), prospetto_, &trovato, lavoro);
    }
    // The standard 2024 calendar of the employee's timetable (Easter Monday 1 April and 25 April
    // holidays), as the statement's April calendar.
    void calendario() {
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        char r[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, r), 0);
        pds::setIntero(r, pds::calenda::CA_CODICE, 5);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_CODICE_ORARIO, 5);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CLASSE_LAVORATORE, '1');
        pds::setIntero(prospetto_, inf::IF_MESE_CALENDARIO, 4);
        pds::setIntero(prospetto_, inf::IF_ANNO_CALENDARIO, 2024);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    char prospetto_[2048];
};

// One day of holiday pay (80.00) and three waiting days at 48.00 (60 % of the daily pay).
TEST_F(FestivitaInfortunioEdile, IlFestivoDellInfortunioDiUnEdile) {
    struct Caso {
        const char* nome;
        const char* infed;  // the three building-sector injury values
        const char* feinf;
        const char* careif;
    };
    const Caso casi[] = {
        // Rates that are not all below 1: the general rows, the waiting days give the holiday
        // up (2 x 48).
        {"aliquote INFED al 60 %", "60", "1.00 / 80.00 / 80.00", "2.00 / 48.00 / 96.00"},
        // No building injury rate (all below 1): 80.00 - 144.00 / 3 = 32.00 a holiday; the
        // waiting days stay as they are.
        {"nessuna aliquota INFED", "0", "1.00 / 32.00 / 32.00", "3.00 / 48.00 / 144.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        azzeraRighe();
        for (auto& v : ctx_->infortunioEdile.aliquoteInfed)
            dec(c.infed).salva(v, 7);
        riga(0, FERETG, "FERETG", "1", "80");
        riga(1, CAREIF, "CAREIF", "3", "48");
        int trovato = 1;
        char lavoro[7];
        EXPECT_EQ(fnFestivitaDuranteInfortunio(ctx_.get(), prospetto_, &trovato, lavoro), 0);
        EXPECT_EQ(rigaDi("FEINFG"), c.feinf);
        // The holiday pay gave its only day up and went.
        EXPECT_EQ(rigaDi("FERETG"), "-");
        EXPECT_EQ(rigaDi("CAREIF"), c.careif);
    }
}

// The building regime (no INFED rate): the waiting days 22-24 April, the insurer's 60 % from the
// 25th, so Liberation Day falls in the statement's first period (25-30 April at 60 %).
class FestivitaInfortunioEdileFasce : public FestivitaInfortunioEdile {
  protected:
    void SetUp() override {
        FestivitaInfortunioEdile::SetUp();
        pds::setIntero(prospetto_, inf::IF_FESTIVI_ASSENZA, 0);
        pds::setDec(prospetto_, inf::IF_IMPORTO_FESTIVI_ASSENZA, dec("0"));
        pds::setData(prospetto_, inf::IF_INIZIO_PERIODO_EVENTO, core::numeroGiorno(2024, 4, 25), 0);
        pds::setData(prospetto_, inf::IF_FINE_PERIODO_EVENTO, core::numeroGiorno(2024, 4, 30), 0);
        pds::setDec(prospetto_, inf::IF_PERCENTUALE_PERIODO_EVENTO, dec("60"), 0);
        pds::setIntero(prospetto_, inf::IF_FESTIVI_FASCIA, 1, 0);
    }
};

// The holiday of the first period at the 40 % the insurer leaves to the employer: 80.00 x 40 %
// = 32.00. The month's two holidays (Easter Monday and Liberation Day) give up that one, once,
// whether the fund counts the period's holidays by the calendar or by the statement.
TEST_F(FestivitaInfortunioEdileFasce, FestivoDelPeriodoAllaQuotaDelDatoreDiLavoro) {
    struct Caso {
        const char* nome;
        char festiviFasce;
        bool conCalendario;
        const char* feret;
    };
    const Caso casi[] = {
        {"festivi dal prospetto", 'N', false, "1.00 / 80.00 / 80.00"},
        // Counted by the calendar, but no calendar to count them on (yet).
        {"calendario assente", 'S', false, "2.00 / 80.00 / 160.00"},
        {"festivi dal calendario", 'S', true, "1.00 / 80.00 / 80.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.conCalendario) calendario();
        ctx_->tabelle.cassaEdile.caratteri[3] = c.festiviFasce;
        azzeraRighe();
        riga(0, FERETG, "FERETG", "2", "80");
        riga(1, CAREIF, "CAREIF", "3", "48");
        EXPECT_EQ(esegui(), 0);
        const int n = fnTrovaRigaPersonalizzazione(ctx_.get(), "FEING1");
        ASSERT_GE(n, 0);
        EXPECT_EQ(pds::dec(ctx_->righeCausali[n], rcb::RCB_PERCENTUALE).testo(2), "40.00");
        EXPECT_EQ(rigaDi("FEING1"), "1.00 / 32.00 / 32.00");
        EXPECT_EQ(rigaDi("FERETG"), c.feret);
        EXPECT_EQ(rigaDi("CAREIF"), "3.00 / 48.00 / 144.00");
    }
}

// A period whose holiday item has no definition is told and left out; the other period's
// holiday is still made and taken off the holiday pay.
TEST_F(FestivitaInfortunioEdileFasce, PeriodoSenzaDefinizioneSegnalato) {
    pds::setIntero(prospetto_, inf::IF_FESTIVI_FASCIA, 1, 1);
    pds::setDec(prospetto_, inf::IF_PERCENTUALE_PERIODO_EVENTO, dec("60"), 1);
    riga(0, FERETG, "FERETG", "2", "80");
    riga(1, CAREIF, "CAREIF", "3", "48");
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso, "La personalizzazione \"FEING2\" non esiste.");
    EXPECT_EQ(esegui(), 0);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(rigaDi("FEING1"), "1.00 / 32.00 / 32.00");
    EXPECT_EQ(rigaDi("FEING2"), "-");
    EXPECT_EQ(rigaDi("FERETG"), "1.00 / 80.00 / 80.00");
}

TEST_F(FestivitaInfortunioEdile, CasiDelRegimeEdile) {
    for (auto& v : ctx_->infortunioEdile.aliquoteInfed)
        dec("0").salva(v, 7);
    // No waiting days on the payslip: the holiday is worth the whole daily pay.
    riga(0, FERETG, "FERETG", "1", "80");
    EXPECT_EQ(esegui(), 0);
    EXPECT_EQ(rigaDi("FEINFG"), "1.00 / 80.00 / 80.00");
    EXPECT_EQ(rigaDi("FERETG"), "-");

    // A holiday pay by the month keeps its quantity.
    azzeraRighe();
    riga(0, FERETG, "FERETG", "1", "80", 'M');
    riga(1, CAREIF, "CAREIF", "3", "48");
    EXPECT_EQ(esegui(), 0);
    EXPECT_EQ(rigaDi("FEINFG"), "1.00 / 32.00 / 32.00");
    EXPECT_EQ(rigaDi("FERETG"), "1.00 / 80.00 / 80.00");

    // Paid by the hour (10.00, waiting days 24 hours at 6.00): the holiday's 8 hours at 4.00,
    // one day off the daily holiday pay.
    azzeraRighe();
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CLASSE_ORARIO, '1');
    pds::setDec(ctx_.busta(), bu::BU_PAGA_ORARIA, dec("10"));
    riga(0, FERETG, "FERETG", "1", "80");
    riga(1, CAREIF, "CAREIF", "24", "6", 'H');
    EXPECT_EQ(esegui(), 0);
    EXPECT_EQ(rigaDi("FEINFH"), "8.00 / 4.00 / 32.00");
    EXPECT_EQ(rigaDi("FERETG"), "-");
    EXPECT_EQ(rigaDi("CAREIF"), "24.00 / 6.00 / 144.00");

    // Paid by the month's hours: nothing is done.
    azzeraRighe();
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CLASSE_ORARIO, '3');
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_MODO_RIPROPORZIONE, 'S');
    riga(0, FERETG, "FERETG", "1", "80");
    EXPECT_EQ(esegui(), 1);
    EXPECT_EQ(rigaDi("FERETG"), "1.00 / 80.00 / 80.00");
    EXPECT_EQ(rigaDi("FEINFG"), "-");
}

}  // namespace
}  // namespace kal::payslip
