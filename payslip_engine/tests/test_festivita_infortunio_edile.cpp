// Liberation Day (Thursday 25 April 2024) within an injury from 22 to 30 April of a daily-paid
// building worker (Cassa Edile table 5 on the payslip). With building-sector injury values that
// are not all below 1 the holiday is treated as for any worker: its own row at the statement's
// amount, taken off the month's holiday pay and the waiting days. With all three below 1 the
// holiday row is worth the daily pay less the waiting day's rate and the waiting days keep it.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/festivita_infortunio.hpp"
#include "payslip_engine/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabina.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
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
                                  prova::definizione(511, "FEINFH", '+', 'H')});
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
        pds::setIntero(b, bu::BU_110, 5);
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
              const char* unitario) {
        prova::riga(ctx_.get(), n, 'C', codice, personalizzazione);
        char* r = ctx_->righeCausali[n];
        pds::setLettera(r, rcb::RCB_UNITA, 'G');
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
        for (int k = 0; k < RIGHE_CONTESTO; ++k)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], k);
        for (auto& v : ctx_->infortunioEdile.aliquoteInfed) dec(c.infed).salva(v, 7);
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

}  // namespace
}  // namespace kal::payslip
