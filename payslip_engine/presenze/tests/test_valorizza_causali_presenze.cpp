// A clerk of an attendance company on a five-day week of 8 hours (timetable 5, calendar 5), paid
// by the month: the March 2024 sheet (21 weekdays: 18 worked, holidays on Friday 8 and Monday 11,
// sickness on Tuesday 12, both paid by the company) and the February sheet give the payslip's
// paid days, weeks and contribution days, and the pay-item rows of the month's events; unpaid
// absences reduce the days; the statements mark the days they cover.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/eventi/causali_eventi_presenze.hpp"
#include "payslip_engine/interfaccia/presenze_busta.hpp"
#include "payslip_engine/interfaccia/presenze_host.hpp"
#include "payslip_engine/presenze/causali_eventi_presenze.hpp"
#include "payslip_engine/presenze/presenze_busta.hpp"
#include "payslip_engine/presenze/valorizza_causali_presenze.hpp"
#include "payslip_engine/testata/presenze_host.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/casi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/eventi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace pr = pds::pres;
namespace rcb = pds::riga_causale_busta;
using core::Dec;
using testing::dec;
using testing::evento;
using testing::nomeGiorno;
using testing::PrintTo;

constexpr int DIPENDENTE = 12;
constexpr int ORARIO = 5;
// Event codes of the sheet and the pay items they produce.
constexpr int FERIE = 1, MALATTIA = 2, ASPETTATIVA = 5, SOLIDARIETA = 6, CIGO = 7;
constexpr int VOCE_FERIE = 310, VOCE_ASPETTATIVA = 340, VOCE_SOLIDARIETA = 350, VOCE_CIGO = 360;

// One sheet day: 8 hours worked on a weekday, rest at the weekend; `codice` puts the day's 8
// hours on an event instead, its class copied into the slot as the sheet does.
std::string giorno(int anno, int mese, int g, int codice = 0, const char* classe = "") {
    const std::string nome = nomeGiorno(anno, mese, g);
    const bool riposo = nome == "SAB" || nome == "DOM";
    std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
    pds::setLettera(r, pr::PR_TIPO, 'A');
    pds::setIntero(r, pr::PR_ANNO, anno);
    pds::setIntero(r, pr::PR_MESE, mese);
    pds::setIntero(r, pr::PR_GIORNO, g);
    pds::setIntero(r, pr::PR_DIPENDENTE, DIPENDENTE);
    pds::setTesto(r, pr::PR_GIORNO_SETTIMANA, nome);
    pds::setLettera(r, pr::PR_FESTIVO, riposo ? 'S' : 'N');
    pds::setDec(r, pr::PR_ORE, riposo || codice != 0 ? Dec{} : dec("8"));
    if (codice != 0) {
        pds::setIntero(r, pr::PR_EVENTO, codice, 0);
        pds::setDec(r, pr::PR_ORE_EVENTO, dec("8"), 0);
        pds::setTesto(r, pr::PR_MARCA_EVENTO, classe, 0);
    }
    return r;
}

struct Assenza {
    int giorno;
    int evento;
    const char* classe;
};

class ValorizzaCausaliPresenze : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(VOCE_FERIE, "FERGOD", '+', 'G'),
                                  prova::definizione(VOCE_ASPETTATIVA, "ASPNR ", '-', 'G'),
                                  prova::definizione(VOCE_SOLIDARIETA, "SOLID2", '+', 'H'),
                                  prova::definizione(VOCE_CIGO, "CIGOR ", '+', 'H')});
        for (const char* a : {"eventi", "orari", "calenda", "tabco"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"pres", "ripres", "buste", "infor"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        char cigsol[260] = {};
        ASSERT_GT(fnNuovaCig_SetPathArc(0, cigsol), 0);
        std::filesystem::create_directories(std::filesystem::path(cigsol).parent_path());
        testing::creaArchivio("cigsol", cigsol);
        char evcigbs[260] = {};
        ASSERT_GT(fnPathArchivioEvCigBs(0, evcigbs), 0);
        testing::creaArchivio("evcigbs", evcigbs);
        for (const std::string& e :
             {evento(FERIE, "FER", 'A', VOCE_FERIE, 'S'), evento(MALATTIA, "MAL", 'A', 0, 'S'),
              evento(ASPETTATIVA, "ASP", 'A', VOCE_ASPETTATIVA, 'N'),
              evento(SOLIDARIETA, "SOL", 'A', VOCE_SOLIDARIETA, 'N'),
              evento(CIGO, "CIG", 'A', VOCE_CIGO, 'N')})
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);

        char calendario[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, calendario), 0);
        pds::setIntero(calendario, pds::calenda::CA_CODICE, ORARIO);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(calendario, 768)),
                  0);
        std::string orario(static_cast<std::size_t>(pds::orari::tracciato.lunghezza), '\0');
        pds::setLettera(orario, pds::orari::OR_TIPO, 'A');
        pds::setIntero(orario, pds::orari::OR_CODICE, ORARIO);
        pds::setIntero(orario, pds::orari::OR_CALENDARIO, ORARIO);
        pds::setDec(orario, pds::orari::OR_ORE_EXTRA, dec("8"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/orari", orario), 0);
        std::string contratto(static_cast<std::size_t>(pds::tabco::tracciato.lunghezza), '\0');
        pds::setLettera(contratto, pds::tabco::TC_TIPO, '1');
        pds::setTesto(contratto, pds::tabco::TC_CONTRATTO, "CM");
        pds::setLettera(contratto, pds::tabco::TC_LIVELLO, '4');
        pds::setDec(contratto, pds::tabco::TC_ORE_SETTIMANALI, dec("40"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);

        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(a, dip::DIP_CODICE_ORARIO, ORARIO);
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        pds::setTesto(a, dip::DIP_CONTRATTO, "CM");
        pds::setLettera(a, dip::DIP_LIVELLO, '4');
        pds::setDec(a, dip::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, dip::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setLettera(ctx_->recordDitta, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'S');
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        ctx_->gestionePresenze = 1;
        pds::setData(ctx_.busta(), bu::BU_DATA, core::numeroGiorno(2024, 3, 31));
        std::memcpy(ctx_->codiceProgramma, "pagbus02", 9);
        std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, "I1", 2);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The month's summary (timetable 5) with its periodic events (first day, last day, event)
    // and its sheet, every weekday worked but the absences.
    void foglio(int anno, int mese, const std::vector<Assenza>& assenze,
                const std::vector<std::array<int, 3>>& periodici = {}) {
        std::string s(static_cast<std::size_t>(pds::ripres::tracciato.lunghezza), '\0');
        pds::setLettera(s, pds::ripres::RP_TIPO, 'R');
        pds::setIntero(s, pds::ripres::RP_ANNO, anno);
        pds::setIntero(s, pds::ripres::RP_MESE, mese);
        pds::setIntero(s, pds::ripres::RP_DIPENDENTE, DIPENDENTE);
        pds::setIntero(s, pds::ripres::RP_CODICE_ORARIO, ORARIO);
        for (std::size_t i = 0; i < periodici.size(); ++i) {
            const int k = static_cast<int>(i);
            pds::setIntero(s, pds::ripres::RP_EVP_INIZIO, periodici[i][0], k);
            pds::setData(s, pds::ripres::RP_EVP_FINE,
                         core::numeroGiorno(anno, mese, periodici[i][1]), k);
            pds::setIntero(s, pds::ripres::RP_EVP_CODICE, periodici[i][2], k);
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/ripres", s), 0);
        for (int g = 1; g <= core::giorniNelMese(anno, mese); ++g) {
            std::string r = giorno(anno, mese, g);
            for (const Assenza& x : assenze)
                if (x.giorno == g) r = giorno(anno, mese, g, x.evento, x.classe);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
        }
    }
    // The import, the valuation of the quantities and the rows of the month's events.
    void calcola() {
        testing::PromptScriptato prompt;
        ASSERT_EQ(sbGestionePresenzeBusta(ctx_.get(), ctx_->altriDatiBusta, nullptr, nullptr), 1);
        ASSERT_EQ(sbValorizzaCausaliPresenze(ctx_.get(), ctx_->anagraficaDipendente, ctx_.busta(),
                                             ctx_->altriDatiBusta),
                  0);
        righe_ = 0;
        ASSERT_EQ(fnGeneraCausaliDaEventiMese(ctx_.get(), ctx_.busta(), &righe_), 0);
        EXPECT_TRUE(prompt.esaurito());
    }
    // The quantity of the rows of an item, summed, and how many rows carry it.
    std::pair<std::string, int> righeDi(int causale) {
        Dec q;
        int n = 0;
        for (int k = 0; k < righe_; ++k)
            if (codiceRiga(ctx_.get(), k) == causale) {
                q += pds::dec(riga(ctx_.get(), k), rcb::RCB_ORE);
                ++n;
            }
        return {q.testo(2), n};
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    int righe_ = 0;
};

struct CasoMese {
    const char* nome;
    std::vector<Assenza> marzo;
    bool febbraio;             // the February sheet, worked through
    const char* giorniPagati;  // payslip 48
    int settimane;             // payslip 46
    int giorniContrattoMese;   // other data 432
    const char* ferie;         // the holiday rows' days
    const char* aspettativa;   // the unpaid leave rows' days
};

const std::vector<Assenza> MARZO = {{8, FERIE, "FER"}, {11, FERIE, "FER"}, {12, MALATTIA, "MAL"}};

const CasoMese CASI[] = {
    // Every weekday covered by work or by absences the company pays: the whole month's 26 days
    // whatever the days worked; five weeks with presence end on a Saturday of March.
    {"MeseIntero", MARZO, false, "26.00", 5, 26, "2.00", "0.00"},
    // Two days of unpaid leave (Wednesday 20, Thursday 21) take two days off the month: 19
    // weekdays and 5 Saturdays of weeks with presence, limited to 26 - 2.
    {"Aspettativa",
     {{8, FERIE, "FER"},
      {11, FERIE, "FER"},
      {12, MALATTIA, "MAL"},
      {20, ASPETTATIVA, "ASP"},
      {21, ASPETTATIVA, "ASP"}},
     false,
     "24.00",
     5,
     24,
     "2.00",
     "2.00"},
    // February worked through leaves no absence days of the month before.
    {"FebbraioLavorato", MARZO, true, "26.00", 5, 26, "2.00", "0.00"},
};

class GiorniDelFoglio : public ValorizzaCausaliPresenze,
                        public ::testing::WithParamInterface<CasoMese> {};

TEST_P(GiorniDelFoglio, GiorniEVociDelMese) {
    const CasoMese& c = GetParam();
    foglio(2024, 3, c.marzo);
    if (c.febbraio) foglio(2024, 2, {});
    calcola();
    const char* b = ctx_.busta();
    EXPECT_EQ(pds::dec(b, bu::BU_GG_ORE_RETRIBUITE).testo(2), c.giorniPagati);
    EXPECT_EQ(pds::intero(b, bu::BU_GIORNI_PART_TIME), 0);
    EXPECT_EQ(pds::intero(b, bu::BU_SETTIMANE), c.settimane);
    EXPECT_EQ(pds::intero(b, bu::BU_GIORNI_ASSENZA_PRECEDENTE), 0);
    EXPECT_EQ(pds::intero(ctx_->altriDatiBusta, ab::AB_GIORNI_CONTRATTO_MESE),
              c.giorniContrattoMese);
    EXPECT_EQ(righeDi(VOCE_FERIE).first, c.ferie);
    EXPECT_EQ(righeDi(VOCE_ASPETTATIVA).first, c.aspettativa);
    // The sickness is valued by its statement, not by a row of its own.
    EXPECT_EQ(righeDi(0).second, 0);
    for (int k = 0; k < righe_; ++k)
        EXPECT_EQ(pds::lettera(riga(ctx_.get(), k), rcb::RCB_TIPO), 'C');
}

INSTANTIATE_TEST_SUITE_P(Marzo2024, GiorniDelFoglio, ::testing::ValuesIn(CASI),
                         testing::NomeDelCaso());

// An event of the solidarity contract goes to its development, not to a row of its own. The
// development makes the SOLID2 row of the day's 8 hours and keeps its index for the slot's window
// (no fund event chosen yet).
TEST_F(ValorizzaCausaliPresenze, SolidarietaAlSuoSviluppo) {
    foglio(2024, 3, {{14, SOLIDARIETA, "SOL"}});
    std::vector<char> rbuste(static_cast<std::size_t>(pds::rbuste::tracciato.lunghezza), '\0');
    pds::setIntero(rbuste.data(), pds::rbuste::RB_RIGA_SOLIDARIETA, -1, 1);
    ctx_->recordRBuste = rbuste.data();
    testing::PromptScriptato prompt;
    ASSERT_EQ(sbGestionePresenzeBusta(ctx_.get(), ctx_->altriDatiBusta, nullptr, nullptr), 1);
    righe_ = 0;
    ASSERT_EQ(fnGeneraCausaliDaEventiMese(ctx_.get(), ctx_.busta(), &righe_), 0);
    EXPECT_EQ(righe_, 1);
    EXPECT_EQ(righeDi(VOCE_SOLIDARIETA), std::make_pair(std::string("8.00"), 1));
    EXPECT_EQ(pds::lettera(riga(ctx_.get(), 0), rcb::RCB_TIPO), 'C');
    EXPECT_EQ(pds::intero(rbuste.data(), pds::rbuste::RB_RIGA_SOLIDARIETA, 1), 0);
    ctx_->recordRBuste = nullptr;
}

// Ordinary CIG from Monday 11 to Friday 15 March, a periodic event of the summary with its days
// on the sheet: one row of the item with the 5 x 8 = 40 hours at the general table's 80%
// integration, and the payslip's link to the event for the week.
TEST_F(ValorizzaCausaliPresenze, CigOrdinariaPeriodicaUnaRigaEUnCollegamento) {
    std::vector<Assenza> cig;
    for (int g = 11; g <= 15; ++g)
        cig.push_back({g, CIGO, "CIG"});
    foglio(2024, 3, cig, {{11, 15, CIGO}});
    Dec::daIntero(80).salva(ctx_->tabelle.aliquotaTabellaGenerale, 7);
    calcola();
    EXPECT_EQ(righeDi(VOCE_CIGO), std::make_pair(std::string("40.00"), 1));
    for (int k = 0; k < righe_; ++k) {
        if (codiceRiga(ctx_.get(), k) != VOCE_CIGO) continue;
        EXPECT_EQ(pds::dec(riga(ctx_.get(), k), rcb::RCB_PERCENTUALE).testo(2), "80.00");
    }
    char percorso[260] = {};
    ASSERT_GT(fnPathArchivioEvCigBs(0, percorso), 0);
    std::vector<char> legame(static_cast<std::size_t>(ev_cig_busta::LUNGHEZZA), '\0');
    ASSERT_EQ(fnLeggiRecordEvCigBs(percorso, ctx_.busta(), VOCE_CIGO, legame.data()), 1);
    namespace eb = pds::evcigbs;
    EXPECT_EQ(pds::intero(legame.data(), eb::EB_TIPO_CIG), 1);
    EXPECT_EQ(pds::intero(legame.data(), eb::EB_PROGRESSIVO), 1);
    EXPECT_EQ(pds::intero(legame.data(), eb::EB_EVENTO_PRESENZE), CIGO);
    EXPECT_EQ(pds::intero(legame.data(), eb::EB_EVENTO), 0);
    EXPECT_EQ(pds::data(legame.data(), eb::EB_DATA_INIZIO), core::numeroGiorno(2024, 3, 11));
    EXPECT_EQ(pds::data(legame.data(), eb::EB_DATA_FINE), core::numeroGiorno(2024, 3, 15));
    EXPECT_EQ(pds::lettera(legame.data(), eb::EB_STATO), 'N');
    EXPECT_EQ(pds::lettera(legame.data(), eb::EB_FLAG_96), 'N');
}

}  // namespace
}  // namespace kal::payslip

namespace kal::payslip {
namespace {

// The hand-over file goes to the HOME folder before the host recomputes the sheet; a folder that
// cannot be written asks nothing of the host.
TEST(PresenzeHost, FileDelDipendentePrimaDelComando) {
    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    env::impostaImpostazione("HOME", radice.home());
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    std::remove((radice.home() + "/DIPE.TMP").c_str());
    // The attendance command's answer: the sheet is being computed again.
    EXPECT_EQ(fnScriviDipeTmpComando(ctx.get(), nullptr, nullptr, nullptr), -99);
    // The refresh through the host answers that the host has the employee.
    EXPECT_EQ(fnScriviDipeTmpChiamaHost(ctx.get()), -99);
    std::ifstream scritto(radice.home() + "/DIPE.TMP", std::ios::binary);
    EXPECT_TRUE(scritto.good());

    env::impostaImpostazione("HOME", radice.home() + "/manca/ancora");
    prompt.atteso(base::GenereMessaggio::Errore, "Errore in apertura file DIPE.TMP");
    EXPECT_EQ(fnScriviDipeTmpComando(ctx.get(), nullptr, nullptr, nullptr), -1);
    prompt.atteso(base::GenereMessaggio::Errore, "Errore in apertura file DIPE.TMP");
    EXPECT_EQ(fnScriviDipeTmpChiamaHost(ctx.get()), -1);
    EXPECT_TRUE(prompt.esaurito());
    env::impostaImpostazione("HOME", "");
}

}  // namespace
}  // namespace kal::payslip

namespace kal::payslip {
namespace {

// The statements of the payslip mark the days they cover and their paid waiting days: a sickness
// statement from Tuesday 12 to Friday 15 March with waiting days to the 14th, and an injury of
// Monday 18 March with its day and the three waiting days after it.
struct CasoCertificato {
    const char* nome;
    bool infortunio;
    int percentuale;
    const char* segni1;  // mark 1 of days 11 to 22
    const char* segni2;
    const char* segni5;
};

class CertificatiPresenze : public ::testing::TestWithParam<CasoCertificato> {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"buste", "infor"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        pds::setLettera(ctx_.busta(), bu::BU_TIPO, 'B');
        pds::setData(ctx_.busta(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
        pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    int32_t marzo(int g) { return core::numeroGiorno(2024, 3, g); }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_P(CertificatiPresenze, GiorniCopertiEAttesa) {
    const CasoCertificato& c = GetParam();
    const Dec percentuale = Dec::daIntero(c.percentuale);
    if (!c.infortunio) {
        pds::Record m(bu::tracciato);
        char* r = m.dati();
        pds::setLettera(r, bu::BU_TIPO, 'B');
        pds::setIntero(r, bu::BU_ANNO, 2024);
        pds::setIntero(r, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(r, bu::BU_MESE, 3);
        pds::setLettera(r, bu::BU_GENERE, 'M');
        pds::setIntero(r, bu::BU_NUMERO, 1);
        std::memcpy(pds::posto(r, bu::BU_CHIAVE_COLLEGATA), ctx_.busta(), 10);
        pds::setData(r, bu::BU_PRIMO_GIORNO_PROSPETTO, marzo(12));
        pds::setData(r, bu::BU_ULTIMO_GIORNO_PROSPETTO, marzo(15));
        pds::setData(r, bu::BU_INIZIO_FINESTRA, marzo(12));
        pds::setLettera(r, bu::BU_CARENZA_M, 'S');
        pds::setIntero(r, bu::BU_M_GIORNI_PROSPETTO, 3);
        pds::setDec(r, bu::BU_M_PERCENTUALE_PROSPETTO, percentuale);
        pds::setLettera(r, bu::BU_M_CARENZA_NON_INTEGRATA, 'N');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", m.immagine()), 0);
    } else {
        namespace inf = pds::infor;
        pds::Record i(inf::tracciato);
        char* r = i.dati();
        pds::setLettera(r, inf::IF_TIPO, 'B');
        pds::setIntero(r, inf::IF_ANNO, 2024);
        pds::setIntero(r, inf::IF_DIPENDENTE, DIPENDENTE);
        pds::setIntero(r, inf::IF_MESE, 3);
        pds::setLettera(r, inf::IF_GENERE, 'I');
        pds::setIntero(r, inf::IF_NUMERO, 1);
        std::memcpy(pds::posto(r, inf::IF_BUSTA_COLLEGATA), ctx_.busta(), 10);
        pds::setData(r, inf::IF_INIZIO, marzo(18));
        pds::setData(r, inf::IF_FINE, marzo(22));
        pds::setData(r, inf::IF_DATA_EVENTO, marzo(18));
        pds::setLettera(r, inf::IF_REGIME_EVENTO, 'U');
        pds::setTesto(r, inf::IF_TIPO_EVENTO, "1 ");
        pds::setDec(r, inf::IF_PERCENTUALE_GIORNO_EVENTO, percentuale);
        pds::setDec(r, inf::IF_PERCENTUALE, percentuale);
        pds::setIntero(r, inf::IF_GIORNI_PROSPETTO, 3);
        pds::setDec(r, inf::IF_IMPORTO_CARENZA, dec("187.50"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/infor", i.immagine()), 0);
    }
    TabellaGiorniMese corrente{}, precedente{};
    sbInizializzaGiorniMese(corrente.data(), GIORNI_TABELLA_MESE);
    sbInizializzaGiorniMese(precedente.data(), GIORNI_TABELLA_MESE);
    const int esito = c.infortunio
                          ? fnMarcaGiorniCertificatiInfortunio(ctx_.get(), corrente.data(),
                                                               precedente.data(), ctx_.busta())
                          : fnMarcaGiorniCertificatiMalattia(ctx_.get(), corrente.data(),
                                                             precedente.data(), ctx_.busta());
    ASSERT_EQ(esito, 0);
    std::string s1, s2, s5;
    for (int g = 11; g <= 22; ++g) {
        s1 += corrente[static_cast<std::size_t>(g - 1)].segno1;
        s2 += corrente[static_cast<std::size_t>(g - 1)].segno2;
        s5 += corrente[static_cast<std::size_t>(g - 1)].segno5;
    }
    EXPECT_EQ(s1, c.segni1);
    EXPECT_EQ(s2, c.segni2);
    EXPECT_EQ(s5, c.segni5);
    // Nothing of the month before.
    for (const GiornoPresenze& g : precedente)
        EXPECT_EQ(g.segno1, ' ');
}

// The marks of days 11 to 22 March, one character a day: a waiting day paid at 100 per cent is
// paid whole (mark 2 "S"), at a lower percentage it stays a covered day.
const CasoCertificato CERTIFICATI[] = {
    {"MalattiaIntera", false, 100, " SSSN       ", " SSSN       ", " SSSN       "},
    {"MalattiaRidotta", false, 50, " SSSN       ", " NNNN       ", " SSSN       "},
    {"InfortunioIntero", true, 100, "       SSSSN", "       SSSSN", "       SSSSN"},
    {"InfortunioRidotto", true, 60, "       SSSSN", "       NNNNN", "       SSSSN"},
};

INSTANTIATE_TEST_SUITE_P(Marzo2024, CertificatiPresenze, ::testing::ValuesIn(CERTIFICATI),
                         testing::NomeDelCaso());

}  // namespace
}  // namespace kal::payslip
