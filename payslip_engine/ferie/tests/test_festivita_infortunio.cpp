// Liberation Day (Thursday 25 April 2024) within an injury from 22 to 30 April of a daily-paid
// worker: the holiday within the injury becomes its own row at the statement's amount and is
// taken off the month's holiday pay and the waiting days, when the attendance sheet books the
// holiday under that item; a holiday-pay row already set, a sheet without the holiday, more
// holidays than the row holds, and the month's holiday item serving as the holiday-pay row.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "payslip_engine/ferie/festivita_infortunio.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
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
#include "testing/date_prova.hpp"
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
using testing::giorno;

class FestivitaInfortunio : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(300, "FERETG", '+', 'G'),
                                  prova::definizione(301, "FEFIG ", '+', 'G'),
                                  prova::definizione(502, "CAREIF", '+', 'G'),
                                  prova::definizione(510, "FEINFG", '+', 'G'),
                                  prova::definizione(511, "FEINFH", '+', 'H')});
        testing::creaArchivio("tabina", "/usr/pag/base/tabina");
        pds::Record t(ti::tracciato);
        pds::setTesto(t.dati(), ti::TI_TIPO, "1");
        pds::setIntero(t.dati(), ti::TI_CODICE, 7);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabina", t.immagine()), 0);
        testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        testing::creaArchivio("pres", "pres");

        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_NUMERO, 12);
        pds::setIntero(a, dip::DIP_TABELLA_INFORTUNI, 7);
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, '2');
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setDec(a, dip::DIP_ORE_MENSILI, dec("26"));
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_MESE, 4);
        pds::setDec(b, bu::BU_PAGA_GIORNALIERA, dec("80"));
        ctx_->meseRiferimento = 4;

        std::memset(prospetto_, 0, sizeof prospetto_);
        pds::setData(prospetto_, inf::IF_INIZIO, giorno(2024, 4, 22));
        pds::setData(prospetto_, inf::IF_FINE, giorno(2024, 4, 30));
        pds::setIntero(prospetto_, inf::IF_FESTIVI_ASSENZA, 1);
        pds::setDec(prospetto_, inf::IF_IMPORTO_FESTIVI_ASSENZA, dec("80"));
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The sheet books 25 April of the employee under an event whose item is `causale`.
    void festivoNelFoglio(int causale, int dipendente = 12) {
        if (eventiScritti_.insert(causale).second) {
            pds::Record e(ev::tracciato);
            pds::setTesto(e.dati(), ev::EV_TIPO, "A");
            pds::setIntero(e.dati(), ev::EV_CODICE, causale);
            pds::setTesto(e.dati(), ev::EV_MARCA, "FES");
            pds::setIntero(e.dati(), ev::EV_CAUSALE, causale);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e.immagine()), 0);
        }
        std::string r(pr::tracciato.lunghezza, '\0');
        pds::setLettera(r, pr::PR_TIPO, 'A');
        pds::setIntero(r, pr::PR_ANNO, 2024);
        pds::setIntero(r, pr::PR_MESE, 4);
        pds::setIntero(r, pr::PR_GIORNO, 25);
        pds::setIntero(r, pr::PR_DIPENDENTE, dipendente);
        pds::setIntero(r, pr::PR_EVENTO, causale, 0);
        pds::setDec(r, pr::PR_ORE_EVENTO, dec("8"), 0);
        ASSERT_EQ(testing::aggiungiRecord("pres", r), 0);
    }
    void rigaValorizzata(int n, int codice, const char* personalizzazione, const char* quantita) {
        prova::riga(ctx_.get(), n, 'C', codice, personalizzazione);
        char* r = ctx_->righeCausali[n];
        pds::setLettera(r, rcb::RCB_UNITA, 'G');
        pds::setDec(r, rcb::RCB_ORE, dec(quantita));
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, dec("80"));
        pds::setDec(r, rcb::RCB_IMPORTO, dec(quantita) * dec("80"));
    }
    std::string rigaDi(const char* personalizzazione) {
        const int n = fnTrovaRigaPersonalizzazione(ctx_.get(), personalizzazione);
        if (n < 0) return "-";
        const char* r = ctx_->righeCausali[n];
        return pds::dec(r, rcb::RCB_ORE).testo(2) + " / " +
               pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).testo(2) + " / " +
               pds::dec(r, rcb::RCB_IMPORTO).testo(2);
    }
    int esegui() {
        int trovato = 1;
        char lavoro[7];
        dec("5").salva(lavoro, 7);
        const int rc = fnFestivitaDuranteInfortunio(ctx_.get(), prospetto_, &trovato, lavoro);
        EXPECT_TRUE(core::Dec::carica(lavoro, 7).zero());
        return rc;
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    char prospetto_[2048];
    std::set<int> eventiScritti_;
};

TEST_F(FestivitaInfortunio, FestivoDellInfortunioTolto) {
    festivoNelFoglio(300);
    rigaValorizzata(0, 300, "FERETG", "1");
    rigaValorizzata(1, 502, "CAREIF", "3");
    EXPECT_EQ(esegui(), 0);
    EXPECT_EQ(rigaDi("FEINFG"), "1.00 / 80.00 / 80.00");
    // The holiday pay gave its only day up and went; the waiting days lost the holiday.
    EXPECT_EQ(rigaDi("FERETG"), "-");
    EXPECT_EQ(rigaDi("CAREIF"), "2.00 / 80.00 / 160.00");
}

TEST_F(FestivitaInfortunio, CasiDellaRigaDelleFestivita) {
    struct Caso {
        const char* nome;
        bool nelFoglio;
        bool bloccata;
        int festivi;
        const char* feret;
        const char* feinf;
    };
    const Caso casi[] = {
        {"riga gia' impostata", true, true, 1, "1.00 / 80.00 / 80.00", "1.00 / 80.00 / 80.00"},
        {"festivo non nel foglio", false, false, 1, "1.00 / 80.00 / 80.00", "1.00 / 80.00 / 80.00"},
        {"piu' festivi della riga", true, false, 2, "-", "2.00 / 40.00 / 80.00"},
    };
    int dipendente = 20;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case is a payslip of its own employee, with his own attendance sheet.
        pds::setIntero(ctx_.busta(), bu::BU_DIPENDENTE, ++dipendente);
        if (c.nelFoglio) festivoNelFoglio(300, dipendente);
        rigaValorizzata(0, 300, "FERETG", "1");
        if (c.bloccata) pds::setLettera(ctx_->righeCausali[0], rcb::RCB_BLOCCATA, 1);
        pds::setIntero(prospetto_, inf::IF_FESTIVI_ASSENZA, c.festivi);
        EXPECT_EQ(esegui(), 0);
        EXPECT_EQ(rigaDi("FERETG"), c.feret);
        EXPECT_EQ(rigaDi("FEINFG"), c.feinf);
        for (int k = 0; k < RIGHE_CONTESTO; ++k)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], k);
    }
}

TEST_F(FestivitaInfortunio, FestivitaDelMeseFaDaRetribuzione) {
    // Only the month's holiday item: it serves as the holiday pay and stays at 0 days.
    festivoNelFoglio(301);
    rigaValorizzata(0, 301, "FEFIG ", "1");
    EXPECT_EQ(esegui(), 0);
    EXPECT_EQ(rigaDi("FEFIG"), "0.00 / 80.00 / 0.00");
    EXPECT_EQ(rigaDi("FEINFG"), "1.00 / 80.00 / 80.00");
    // Without the employee's INAIL table nothing is done.
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_TABELLA_INFORTUNI, 0);
    EXPECT_EQ(esegui(), 1);
}

TEST_F(FestivitaInfortunio, FestivitaMensileSenzaGiorniConservaImporto) {
    // The month's holiday item paid as a monthly amount, with no days: the holiday within the
    // injury has nothing to take off it, and its 80.00 stays.
    festivoNelFoglio(301);
    rigaValorizzata(0, 301, "FEFIG ", "0");
    char* r = ctx_->righeCausali[0];
    pds::setLettera(r, rcb::RCB_UNITA, 'M');
    pds::setDec(r, rcb::RCB_IMPORTO, dec("80"));
    EXPECT_EQ(esegui(), 0);
    EXPECT_EQ(rigaDi("FEFIG"), "0.00 / 80.00 / 80.00");
    EXPECT_EQ(rigaDi("FEINFG"), "1.00 / 80.00 / 80.00");
}

}  // namespace
}  // namespace kal::payslip
