// The days of the periodic events of one item: a leave of a victim of gender violence from
// Monday 4 to Sunday 10 March 2024 (five working days of eight hours and the weekend off), and
// a parental leave over the whole of March.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/eventi/ore_giorni_eventi_causale.hpp"
#include "payslip_engine/presenze/presenze_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace pr = pds::pres;
namespace rp = pds::ripres;
using testing::dec;

constexpr int DIPENDENTE = 12;
constexpr int EVENTO_CDVV = 21, VOCE_CDVV = 381;
constexpr int EVENTO_CONOR = 22, VOCE_CONOR = 382, VOCE_ULTERIORE = 383;

void evento(int codice, const char* classe, int voce, int ulteriore = 0) {
    std::string e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    pds::setLettera(e, ev::EV_TIPO, 'A');
    pds::setIntero(e, ev::EV_CODICE, codice);
    pds::setTesto(e, ev::EV_MARCA, classe);
    pds::setLettera(e, ev::EV_GENERE, 'A');
    pds::setIntero(e, ev::EV_CAUSALE, voce);
    pds::setIntero(e, ev::EV_CAUSALE_MESE_FISSO, ulteriore);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
}

// March's summary with one periodic event from `dal` to `al` (an April end lies past the month).
void riepilogo(int codice, int dal, int32_t al) {
    std::string s(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
    pds::setLettera(s, rp::RP_TIPO, 'R');
    pds::setIntero(s, rp::RP_ANNO, 2024);
    pds::setIntero(s, rp::RP_MESE, 3);
    pds::setIntero(s, rp::RP_DIPENDENTE, DIPENDENTE);
    pds::setIntero(s, rp::RP_EVP_INIZIO, dal, 0);
    pds::setData(s, rp::RP_EVP_FINE, al, 0);
    pds::setIntero(s, rp::RP_EVP_CODICE, codice, 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/ripres", s), 0);
}

// A March day of the sheet: a weekend day is a rest day; a weekday carries the event's eight
// hours, or `ore` worked.
void giorno(int g, int codice, const char* classe, const char* ore = "0") {
    const int settimana = core::giornoSettimana(core::numeroGiorno(2024, 3, g));
    std::string r = prova::giornoFoglio(DIPENDENTE, 2024, 3, g);
    pds::setTesto(r, pr::PR_GIORNO_SETTIMANA,
                  settimana == 6   ? "SAB"
                  : settimana == 7 ? "DOM"
                                   : "MER");
    pds::setLettera(r, pr::PR_FESTIVO, settimana >= 6 ? 'S' : 'N');
    pds::setDec(r, pr::PR_ORE, dec(ore));
    if (settimana < 6 && dec(ore).zero()) {
        pds::setIntero(r, pr::PR_EVENTO, codice, 0);
        pds::setDec(r, pr::PR_ORE_EVENTO, dec("8"), 0);
        pds::setTesto(r, pr::PR_MARCA_EVENTO, classe, 0);
    }
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
}

class OreGiorniEventiCausale : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        pds::Record cdvv = prova::definizione(VOCE_CDVV, "CDVVGG", '+', 'G');
        pds::setTesto(cdvv.dati(), pds::causa::CA_CODICE_DM10, "L050");
        prova::scriviDefinizioni({cdvv, prova::definizione(VOCE_CONOR, "CONOR1", '+', 'G'),
                                  prova::definizione(VOCE_ULTERIORE, "CONOR2", '+', 'G'),
                                  prova::definizione(390, "CON151", '+', 'G'),
                                  prova::definizione(391, "CDVVXX", '+', 'G')});
        testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        evento(EVENTO_CDVV, "CDV", VOCE_CDVV);
        evento(EVENTO_CONOR, "COP", VOCE_CONOR, VOCE_ULTERIORE);
        for (const char* a : {"pres", "ripres"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        pds::recordVuoto(dip::tracciato, ctx_->anagraficaDipendente);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 0);
        pds::setDec(ctx_.busta(), bu::BU_ORE_GIORNALIERE, dec("8"));
        pds::setData(ctx_.busta(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
        pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    testing::PromptScriptato prompt_;
};

TEST_F(OreGiorniEventiCausale, LeCausaliDeiCongedi) {
    struct Caso {
        int codice;
        int atteso;
    };
    for (const Caso c : {Caso{VOCE_CONOR, 1}, Caso{VOCE_ULTERIORE, 1}, Caso{VOCE_CDVV, 1},
                         Caso{391, 0}, Caso{390, 0}, Caso{999, 0}}) {
        SCOPED_TRACE(c.codice);
        EXPECT_EQ(fnIsCausaleConorCdvv(c.codice), c.atteso);
    }
}

// Monday 4 to Sunday 10: the five leave days; a clerk also takes the weekend (7), a worker only
// the holidays and weekday rest days (5); another item or DM10 code gives nothing.
TEST_F(OreGiorniEventiCausale, GiorniDelCongedoPerQualifica) {
    riepilogo(EVENTO_CDVV, 4, core::numeroGiorno(2024, 3, 10));
    for (int g = 4; g <= 10; ++g)
        giorno(g, EVENTO_CDVV, "CDV");
    struct Caso {
        char qualifica;
        const char* personalizzazione;
        const char* chiave;
        int voce;
        const char* giorni;
    };
    for (const Caso c : {Caso{'I', "CDVVG", "L050", VOCE_CDVV, "7.00"},
                         Caso{'O', "CDVVG", "L050", VOCE_CDVV, "5.00"},
                         Caso{'O', "CDVVG", "L051", VOCE_CDVV, "0.00"},
                         Caso{'O', "CONOR", "L050", VOCE_CDVV, "0.00"},
                         Caso{'O', "CDVVG", "L050", VOCE_CONOR, "0.00"}}) {
        SCOPED_TRACE(std::string(1, c.qualifica) + c.chiave + c.personalizzazione);
        ctx_->tabelle.codiceRetribuzioneQualifica[0] = c.qualifica;
        char totale[7];
        dec("99").salva(totale, 7);
        EXPECT_EQ(
            sbOreGiorniEventiCausale(ctx_.get(), totale, c.personalizzazione, c.chiave, c.voce), 0);
        EXPECT_EQ(core::Dec::carica(totale, 7).testo(2), c.giorni);
    }
    EXPECT_TRUE(prompt_.esaurito());
}

// A parental leave from 1 March to 5 April: the month is covered only while no March day was
// worked, on the main payslip of the whole month, for the leave's further item.
TEST_F(OreGiorniEventiCausale, MeseInteroSenzaPresenze) {
    riepilogo(EVENTO_CONOR, 1, core::numeroGiorno(2024, 4, 5));
    for (int g = 1; g <= 31; ++g)
        giorno(g, EVENTO_CONOR, "COP", g == 20 ? "8" : "0");
    EXPECT_EQ(fnMeseInteroEventoSenzaPresenze(ctx_.get(), VOCE_ULTERIORE), 0);  // the 20th
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    for (int g = 1; g <= 31; ++g)
        giorno(g, EVENTO_CONOR, "COP");
    EXPECT_EQ(fnMeseInteroEventoSenzaPresenze(ctx_.get(), VOCE_ULTERIORE), 1);
    EXPECT_EQ(fnMeseInteroEventoSenzaPresenze(ctx_.get(), VOCE_CONOR), 0);
    pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 15));
    EXPECT_EQ(fnMeseInteroEventoSenzaPresenze(ctx_.get(), VOCE_ULTERIORE), 0);
    pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 1);
    EXPECT_EQ(fnMeseInteroEventoSenzaPresenze(ctx_.get(), VOCE_ULTERIORE), 0);
    EXPECT_TRUE(prompt_.esaurito());
}

// A leave that ends on the 20th does not cover the month.
TEST_F(OreGiorniEventiCausale, MeseNonInteroSeIlCongedoFinisceNelMese) {
    riepilogo(EVENTO_CONOR, 1, core::numeroGiorno(2024, 3, 20));
    for (int g = 1; g <= 31; ++g)
        giorno(g, EVENTO_CONOR, "COP");
    EXPECT_EQ(fnMeseInteroEventoSenzaPresenze(ctx_.get(), VOCE_ULTERIORE), 0);
}

}  // namespace
}  // namespace kal::payslip
