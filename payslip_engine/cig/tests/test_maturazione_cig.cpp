// The reduction of the month's accruals for wage-supplement (CIG) hours: a month without CIG
// items is left as it is; the CIG hours of the rows, capped at the month, reduce each kind whose
// contract flag says so (in days at the daily hours), re-proportioned against the year's
// entitlement under the ledger and added to the carried-in reduction before it (except for a
// hiring after the 14th); an event whose accrual option is "1" reduces nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/cig/maturazione_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/ferie/maturazione_cig.hpp"
#include "payslip_engine/testata/categoria_assenza.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace di = pds::dip;
namespace tc = pds::tabco;
namespace rcb = pds::riga_causale_busta;
using core::Dec;
using testing::dec;

constexpr int DIPENDENTE = 12;

class MaturazioneCig : public ::testing::Test {
  protected:
    void SetUp() override {
        ::unsetenv("NEW_FERIE_PERMESSI_ALTRI");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        contratto('S', 'S', ' ');
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, a);
        pds::setIntero(a, di::DIP_NUMERO, DIPENDENTE);
        pds::setTesto(a, di::DIP_CONTRATTO, "07");
        pds::setTesto(a, di::DIP_LIVELLO, "A");
        pds::setLettera(a, di::DIP_PERMESSI_IN_ORE, 'G');
        pds::setLettera(a, di::DIP_CLASSE_LAVORATORE, '1');
        pds::setDec(a, di::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setDec(a, di::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
        // 26 days of holidays and 104 hours of leave a year, accrued month by month.
        pds::setDec(b, bu::BU_RATEO_ANNUO_FERIE, dec("26"));
        pds::setDec(b, bu::BU_RATEO_MENSILE_FERIE, dec("2.16667"));
        pds::setDec(ctx_->altriDatiBusta, ab::AB_RATEO_ANNUO_PERMESSI, dec("104"));
        pds::setDec(ctx_->altriDatiBusta, ab::AB_RATEO_MENSILE_PERMESSI, dec("8.66667"));
        prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The contract's CIG flags of holidays, leave and other absences.
    void contratto(char ferie, char permessi, char altri) {
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        std::string c(static_cast<std::size_t>(tc::tracciato.lunghezza), '\0');
        pds::setTesto(c, tc::TC_TIPO, "1");
        pds::setTesto(c, tc::TC_CONTRATTO, "07");
        pds::setTesto(c, tc::TC_LIVELLO, "A");
        pds::setLettera(c.data(), tc::TC_CIG_FERIE, ferie);
        pds::setLettera(c.data(), tc::TC_CIG_PERMESSI, permessi);
        pds::setLettera(c.data(), tc::TC_CIG_ALTRI, altri);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);
    }
    void righeCig(const char* ore) {
        prova::riga(ctx_.get(), 1, 'C', 20, "CIGORH");
        pds::setDec(ctx_->righeCausali[1], rcb::RCB_ORE, dec(ore));
        pds::setLettera(ctx_->righeCausali[1], rcb::RCB_UNITA, 'H');
    }
    void riduzioniRiportate(const char* ferie, const char* permessi) {
        pds::setDec(ctx_.busta(), bu::BU_RIDUZIONE_MATURAZIONE_FERIE, dec(ferie));
        pds::setDec(ctx_.busta(), bu::BU_RIDUZIONE_MATURAZIONE_PERMESSI, dec(permessi));
    }
    std::string riduzioni() {
        const char* b = ctx_.busta();
        return pds::dec(b, bu::BU_RIDUZIONE_MATURAZIONE_FERIE).testo(3) + " " +
               pds::dec(b, bu::BU_RIDUZIONE_MATURAZIONE_PERMESSI).testo(3) + " " +
               pds::dec(b, bu::BU_RIDUZIONE_MATURAZIONE_ALTRI).testo(3);
    }
    int riduci(int modo = 1) {
        ctx_->feriePermessi.caricati = 0;
        return fnMaturazioneFeriePermessiDuranteCig(ctx_.get(), modo, ctx_->altriDatiBusta);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(MaturazioneCig, MeseSenzaCigLasciaTutto) {
    // No CIG item: the reductions carried in stay as they are, the contract is not even read.
    riduzioniRiportate("1.5", "6");
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    EXPECT_EQ(riduci(), 0);
    EXPECT_EQ(riduzioni(), "1.500 6.000 0.000");
}

TEST_F(MaturazioneCig, OreCigRiproporzionateSulLibro) {
    struct Caso {
        const char* ore;
        char ferie, permessi;  // the contract's CIG flags
        const char* atteso;    // holidays (days), leave (hours), other absences
    };
    const Caso casi[] = {
        // 80 hours: 10 days and 80 hours of the month, over the year's 26 days and 104 hours.
        {"80", 'S', 'S', "0.833 4.008 0.000"},
        // At or above the month's 173 hours: the whole month, 26 days and 173 hours.
        {"180", 'S', 'S', "2.167 8.667 0.000"},
        // A kind whose flag is not "S" is not reduced, whatever the hours.
        {"80", 'N', 'S', "0.000 4.008 0.000"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.ore + std::string(1, c.ferie));
        contratto(c.ferie, c.permessi, ' ');
        righeCig(c.ore);
        riduzioniRiportate("0", "0");
        EXPECT_EQ(riduci(), 0);
        EXPECT_EQ(riduzioni(), c.atteso);
        // Calculated again in the same state: the same figures.
        EXPECT_EQ(fnMaturazioneFeriePermessiDuranteCig(ctx_.get(), 1, ctx_->altriDatiBusta), 0);
        EXPECT_EQ(riduzioni(), c.atteso);
    }
}

TEST_F(MaturazioneCig, SenzaLibroSiSommaAllaRiduzioneRiportata) {
    // Before the ledger: the month's quantity on top of what earlier months carried in; a hiring
    // after the 14th keeps the carried-in reduction.
    char* b = ctx_.busta();
    pds::setIntero(b, bu::BU_ANNO, 2010);
    pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2010, 3, 1));
    pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2010, 3, 31));
    righeCig("80");
    riduzioniRiportate("2", "16");
    EXPECT_EQ(riduci(), 0);
    EXPECT_EQ(riduzioni(), "12.000 96.000 0.000");
    pds::setData(b, bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2010, 3, 16));
    riduzioniRiportate("2", "16");
    EXPECT_EQ(riduci(), 0);
    EXPECT_EQ(riduzioni(), "2.000 16.000 0.000");
}

TEST_F(MaturazioneCig, ACessazioneSiPaganoLeFerieNonGoduteDopoLaRiduzione) {
    // A leaver on 20 March 2010 (before the ledger) with 80 CIG hours: the holiday reduction
    // becomes 12 days (2 carried in, 10 of the month); the holidays not taken are the residues
    // (2 + 5) and the month's accrual (2.16667) less the reduction re-proportioned over the year
    // (12 / 312 x 26 = 1.00000): 8.16667 days paid out.
    for (const char* a : {"dip", "dipd", "dipc", "feper"})
        testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    std::vector<char> scheda(8192, '\0');
    namespace lf = labor::files;
    ASSERT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2010, DIPENDENTE, 3, 1), 0);
    ASSERT_EQ(lf::fnLAVAccessoAltriDatiDipendentiW32(scheda.data(), 2010, DIPENDENTE, 3, 1), 0);
    ASSERT_EQ(
        lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(scheda.data(), 2010, DIPENDENTE, 3, 1),
        0);
    char* b = ctx_.busta();
    pds::setIntero(b, bu::BU_ANNO, 2010);
    pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2010, 3, 1));
    pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2010, 3, 20));
    pds::setData(b, bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2005, 4, 1));
    pds::setData(b, bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2010, 3, 20));
    pds::setDec(b, bu::BU_RESIDUO_PRECEDENTE_FERIE, dec("2"));
    pds::setDec(b, bu::BU_RESIDUO_FERIE, dec("5"));
    pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
    righeCig("80");
    prova::riga(ctx_.get(), 2, 'C', 610, "NGOFEG");
    auto ferie = [&] { return pds::dec(ctx_->righeCausali[2], rcb::RCB_ORE).testo(5); };
    // Not yet the final payslip: the paid-out row is left to the later steps.
    riduzioniRiportate("2", "16");
    EXPECT_EQ(riduci(), 0);
    EXPECT_EQ(ferie(), "0.00000");
    pds::setLettera(b, bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
    riduzioniRiportate("2", "16");
    EXPECT_EQ(riduci(), 0);
    EXPECT_EQ(pds::dec(b, bu::BU_RIDUZIONE_MATURAZIONE_FERIE).testo(3), "12.000");
    EXPECT_EQ(ferie(), "8.16667");
    // Mode 0 (the header's own count) pays nothing.
    pds::setDec(ctx_->righeCausali[2], rcb::RCB_ORE, dec("0"));
    riduzioniRiportate("2", "16");
    EXPECT_EQ(riduci(0), 0);
    EXPECT_EQ(ferie(), "0.00000");
}

TEST_F(MaturazioneCig, EventoCheMaturaNonRiduce) {
    // The event of the CIG item accrues ("1"): the flags become "N" for every kind.
    char percorso[260] = {};
    ASSERT_GT(fnPathArchivioEvCigBs(0, percorso), 0);
    testing::creaArchivio("evcigbs", percorso);
    std::string e(2048, '\0');
    prova::copiaChiave(e.data(), ctx_.busta(), 'A');
    pds::setIntero(e.data(), pds::evcigbs::EB_CAUSALE, 20);
    pds::setLettera(e.data(), pds::evcigbs::EB_MATURAZIONE_RATEI, '1');
    ASSERT_EQ(testing::aggiungiRecord(percorso, e), 0);
    righeCig("80");
    riduzioniRiportate("0", "0");
    EXPECT_EQ(riduci(), 0);
    EXPECT_EQ(riduzioni(), "0.000 0.000 0.000");
}

// The month's wage-supplement period from the statements of the month: a statement over the whole
// month is the whole month; one over part of it counts the worked days of the day table.
TEST_F(MaturazioneCig, PeriodoCigDaiProspettiDelMese) {
    namespace pm = pds::prospetto_malattia;
    auto prospetto = [&](int numero, int dal, int al) {
        std::string p(2048, '\0');
        pds::setLettera(p.data(), pm::PM_TIPO, 'B');
        pds::setIntero(p.data(), pm::PM_ANNO, 2024);
        pds::setIntero(p.data(), pm::PM_DIPENDENTE, DIPENDENTE);
        pds::setIntero(p.data(), pm::PM_MESE, 3);
        pds::setLettera(p.data(), pm::PM_GENERE, 'N');
        pds::setIntero(p.data(), pm::PM_NUMERO, numero);
        pds::setLettera(p.data(), pm::PM_TIPO_EVENTO, '3');
        pds::setData(p.data(), pm::PM_INIZIO_PERIODO, core::numeroGiorno(2024, 3, dal));
        pds::setData(p.data(), pm::PM_FINE_PERIODO, core::numeroGiorno(2024, 3, al));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", p), 0);
    };
    char ore[7];
    EXPECT_EQ(fnGiorniEventoCigMese(ctx_.get(), ore), 0);
    EXPECT_EQ(Dec::carica(ore, 7).testo(2), "0.00");
    prospetto(1, 4, 8);
    // The employee's calendar of 2024 (its month before February has 29 days); March begins on a
    // Friday: 4 to 8 March are five working days.
    testing::creaArchivio("calenda", "/usr/pag/base/calenda");
    testing::creaArchivio("orari", "/usr/pag/base/orari");
    char calendario[768];
    ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, calendario), 0);
    pds::setIntero(calendario, pds::calenda::CA_CODICE, 5);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(calendario, 768)), 0);
    pds::setIntero(ctx_->anagraficaDipendente, di::DIP_CODICE_ORARIO, 5);
    EXPECT_EQ(fnGiorniEventoCigMese(ctx_.get(), ore), 0);
    EXPECT_EQ(Dec::carica(ore, 7).testo(2), "40.00");
    prospetto(2, 1, 31);
    EXPECT_EQ(fnGiorniEventoCigMese(ctx_.get(), ore), 1);
}

TEST(CategoriaAssenza, SoloCigOSolidarieta) {
    struct Caso {
        std::vector<std::pair<const char*, char>> righe;  // personalisation, absence class
        int variante;
        int atteso;
    };
    const Caso casi[] = {
        {{{"CIGORH", '0'}}, 0, 1},
        {{{"CIGORH", '0'}, {"FERIEG", '1'}}, 0, 0},
        {{{"CIGORH", '0'}, {"NGOFEH", '1'}}, 0, 1},
        {{{"CIGORH", '0'}, {"INFAMT", '0'}}, 0, 0},
        {{{"CIGORH", '0'}}, 1, 0},
        {{{"SOLID2", '0'}}, 1, 1},
    };
    for (const Caso& c : casi) {
        prova::Contesto ctx;
        int n = 0;
        for (const auto& [pers, classe] : c.righe) {
            prova::riga(ctx.get(), n, 'C', 20 + n, pers);
            pds::setLettera(ctx->righeCausali[n++], rcb::RCB_CLASSE_ASSENZA, classe);
        }
        SCOPED_TRACE(c.righe.back().first);
        EXPECT_EQ(fnCategoriaPersonalizzazioneAssenza(ctx.get(), -1, 0, c.variante), c.atteso);
        // A day worked is work.
        pds::setIntero(ctx.busta(), bu::BU_GIORNI, 1);
        EXPECT_EQ(fnCategoriaPersonalizzazioneAssenza(ctx.get(), -1, 0, c.variante), 0);
    }
}

}  // namespace
}  // namespace kal::payslip

namespace kal::payslip {
namespace {

TEST_F(MaturazioneCig, EventoPerOreContaAncheLeOreDellEvento) {
    // The events reduce by hours (option 4, holiday class 4). The second payslip of March has 80
    // CIG hours of its own; the first, stored, paid 40 more: 120 hours, 15 of 26 days over the
    // year's 26 days (1.250) and 120 of 173 hours over the year's 104 hours (6.012). The
    // payslip's own item counts once, as its row.
    prova::scriviDefinizioni({prova::definizione(20, "CIGORH", '+', 'H')});
    testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
    auto legame = [](const char* busta, const char* percorso) {
        std::string e(2048, '\0');
        prova::copiaChiave(e.data(), busta, 'A');
        pds::setIntero(e.data(), pds::evcigbs::EB_CAUSALE, 20);
        pds::setData(e.data(), pds::evcigbs::EB_DATA_INIZIO, core::numeroGiorno(2024, 3, 4));
        pds::setLettera(e.data(), pds::evcigbs::EB_MATURAZIONE_RATEI, '4');
        pds::setLettera(e.data(), pds::evcigbs::EB_MATURAZIONE_FERIE, '4');
        ASSERT_EQ(testing::aggiungiRecord(percorso, e), 0);
    };
    char lavoro[260] = {}, azienda[260] = {};
    ASSERT_GT(fnPathArchivioEvCigBs(0, lavoro), 0);
    ASSERT_GT(fnPathArchivioEvCigBs(1, azienda), 0);
    testing::creaArchivio("evcigbs", lavoro);
    testing::creaArchivio("evcigbs", azienda);
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2024);
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 3);
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 1);
    pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'B');
    legame(ctx_.busta(), lavoro);
    // The first payslip of the month, stored with its item of 40 hours.
    std::string prima(ctx_.busta(), 2048);
    pds::setIntero(prima.data(), bu::BU_NUMERO, 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", prima), 0);
    pds::Record c(pds::cbuste::tracciato);
    c.setTesto(pds::cbuste::CB_TIPO, "C");
    c.setIntero(pds::cbuste::CB_ANNO, 2024);
    c.setIntero(pds::cbuste::CB_DIPENDENTE, DIPENDENTE);
    c.setIntero(pds::cbuste::CB_MESE, 3);
    c.setTesto(pds::cbuste::CB_GENERE, "B");
    pds::setIntero(c.dati(), pds::cbuste::CB_CODICE, 20, 0);
    pds::setDec(c.dati(), pds::cbuste::CB_QUANTITA, dec("40"), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    legame(prima.data(), azienda);
    righeCig("80");
    riduzioniRiportate("0", "0");
    EXPECT_EQ(riduci(), 0);
    EXPECT_EQ(riduzioni(), "1.250 6.012 0.000");
}

}  // namespace
}  // namespace kal::payslip
