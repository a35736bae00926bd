// Parental leave on the March 2024 attendance sheet of a clerk on eight hours a day: ten days of
// leave, Monday 4 to Friday 15, the weekend of the 9th and 10th between them. The leave event
// pays item 520 (CONORE, the month at 80 %) and, past it, items 521, 522 and 523 (the days that
// bring the child's leave within 90 days, within 180 days, and beyond).

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_causa.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/eventi/causali_eventi_presenze.hpp"
#include "payslip_engine/eventi/congedo_parentale_presenze.hpp"
#include "payslip_engine/eventi/giorni_congedo_parentale.hpp"
#include "payslip_engine/eventi/tests/foglio_presenze_prova.hpp"
#include "payslip_engine/presenze/causali_eventi_presenze.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/congedo_paternita.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace df = pds::detrfam;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace pr = pds::pres;
namespace f = prova::rcb;
using core::Dec;
using testing::dec;
using testing::giorno;
using testing::importo;

constexpr int DIPENDENTE = 12;
constexpr int EVENTO = 30;
constexpr int VOCE_80 = 520, VOCE_90 = 521, VOCE_180 = 522, VOCE_OLTRE = 523;
constexpr int TABELLA_INDENNITA = 5;

// Children of the employee (valid tax codes): born 15 March 2023; born 10 January 2017 (past
// his 6th birthday); born 20 May 2005 (18 in 2023); born 8 March 2018 (6 on the 8th).
constexpr const char* NATO_2023 = "RSSMRC23C15H501D";
constexpr const char* NATO_2017 = "RSSLCU17A10H501A";
constexpr const char* NATA_2005 = "BNCSFO05E60F205E";
constexpr const char* NATA_2018 = "RSSPLA18C08H501F";

// A March day: eight hours of leave on the leave days, eight worked on the other weekdays, none
// at the weekend.
std::string giorno(int g) {
    const int settimana = core::giornoSettimana(giorno(2024, 3, g));
    const bool riposo = settimana >= 6;
    const bool congedo = !riposo && g >= 4 && g <= 15;
    std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
    pds::setLettera(r, pr::PR_TIPO, 'A');
    pds::setIntero(r, pr::PR_ANNO, 2024);
    pds::setIntero(r, pr::PR_MESE, 3);
    pds::setIntero(r, pr::PR_GIORNO, g);
    pds::setIntero(r, pr::PR_DIPENDENTE, DIPENDENTE);
    pds::setLettera(r, pr::PR_FESTIVO, riposo ? 'S' : 'N');
    pds::setDec(r, pr::PR_ORE, dec(riposo || congedo ? "0" : "8"));
    if (congedo) {
        pds::setIntero(r, pr::PR_EVENTO, EVENTO, 0);
        pds::setDec(r, pr::PR_ORE_EVENTO, dec("8"), 0);
    }
    return r;
}

// A child of the family archive of 2024 with the days he already had.
struct Figlio {
    const char* codice;
    bool conta80;           // 'S': his month at 80 % is counted
    const char* giorni80;   // the days at 80 % already had
    const char* congedo;    // the parental leave already had
    int32_t ingresso;       // adopted or fostered: the entry into the family
};

class CongedoParentale : public ::testing::Test {
  protected:
    CongedoParentale() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        std::strcpy(ctx->codiceDittaTesto, "0001");
        // The month at 80 % declares "L328", the leave within 180 days the ordinary "L062".
        std::vector<pds::Record> voci = {prova::definizione(VOCE_80, "CONORE", '+', 'G'),
                                         prova::definizione(VOCE_90, "CONORE", '+', 'G'),
                                         prova::definizione(VOCE_180, "CONORE", '+', 'G'),
                                         prova::definizione(VOCE_OLTRE, "CONOR ", '+', 'G')};
        for (int k = 0; k < 3; ++k)
            pds::setTesto(voci[k].dati(), pds::causa::CA_CODICE_DM10, k == 0 ? "L328" : "L062");
        prova::scriviDefinizioni(voci);
        EXPECT_GT(fnPathArchivioBusCausa(0, buscausa), 0);
        std::filesystem::create_directories(std::filesystem::path(buscausa).parent_path());
        testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        std::string e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
        pds::setLettera(e, ev::EV_TIPO, 'A');
        pds::setIntero(e, ev::EV_CODICE, EVENTO);
        pds::setLettera(e, ev::EV_GENERE, 'A');
        pds::setIntero(e, ev::EV_CAUSALE, VOCE_80);
        pds::setIntero(e, ev::EV_CAUSALI, VOCE_90, 0);
        pds::setIntero(e, ev::EV_CAUSALI, VOCE_180, 1);
        pds::setIntero(e, ev::EV_CAUSALI, VOCE_OLTRE, 2);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
        testing::creaArchivio("dipc", "/usr/pag/0001/dipc");
        std::string c(static_cast<std::size_t>(pds::dipc::tracciato.lunghezza), '\0');
        pds::setLettera(c, pds::dipc::DC_TIPO, 'A');
        pds::setIntero(c, pds::dipc::DC_NUMERO, DIPENDENTE);
        pds::setIntero(c, pds::dipc::DC_ANNO, 2024);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipc", c), 0);
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        std::string t(2048, '\0');
        pds::setLettera(t, pds::tabco::TC_TIPO, '3');
        pds::setIntero(t, pds::tabco::TC_CONTRATTO_NUMERO, TABELLA_INDENNITA);
        pds::setLettera(t, pds::tabco::TC_LIVELLO, 'I');
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", t), 0);
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        for (int g = 1; g <= 31; ++g)
            EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", giorno(g)), 0);
        testing::creaArchivio("detrfam", "/usr/pag/0001/detrfam");
        pds::recordVuoto(dip::tracciato, ctx->anagraficaDipendente);
        pds::setIntero(ctx->anagraficaDipendente, dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(ctx->anagraficaDipendente, dip::DIP_TABELLA_INDENNITA, TABELLA_INDENNITA);
        pds::setIntero(ctx.busta(), pds::buste::BU_NUMERO, 0);
    }
    ~CongedoParentale() override { env::impostaCartellaCorrente(""); }

    void figlio(const Figlio& x) {
        std::string m(static_cast<std::size_t>(df::tracciato.lunghezza), '\0');
        pds::setLettera(m, df::DF_TIPO, 'A');
        pds::setIntero(m, df::DF_ANNO, 2024);
        pds::setIntero(m, df::DF_DIPENDENTE, DIPENDENTE);
        pds::setIntero(m, df::DF_PROGRESSIVO, 1);
        pds::setLettera(m, df::DF_PARENTELA, 'F');
        pds::setTesto(m, df::DF_CODICE_FISCALE, x.codice);
        if (x.conta80) pds::setLettera(m, df::DF_FIGLIO_80, 'S');
        pds::setDec(m.data(), df::DF_GIORNI_80, dec(x.giorni80), 0);
        pds::setDec(m.data(), df::DF_GIORNI_CONGEDO, dec(x.congedo), 0);
        if (x.ingresso != 0) pds::setData(m, df::DF_DATA_INGRESSO, x.ingresso);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/detrfam", m), 0);
        pds::setTesto(ctx->datiNuovoConguaglio, pds::abuste::AB_PRIMO_ASSISTITO, x.codice);
    }

    // The month's table as the import leaves it: the leave's ten days on each of the event's
    // items, from the 4th to the 15th.
    void tabella() {
        const int voci[] = {VOCE_80, VOCE_90, VOCE_180, VOCE_OLTRE};
        for (int k = 0; k < 4; ++k) {
            VoceEventoMese& v = ctx->presenzeMese.voci[k];
            v.evento = EVENTO;
            v.causale = voci[k];
            dec("10").salva(v.quantita, 7);
            v.primaData = giorno(2024, 3, 4);
            v.ultimaData = giorno(2024, 3, 15);
        }
    }

    // What a company that keeps attendance sheets adds for the count of the leave days up to a
    // birthday: the company's option, the master, the month's summary and its timetable.
    void conteggioFoglio() { prova::preparaConteggioFoglio(ctx->anagraficaDipendente, DIPENDENTE); }

    // The payslip's work record of a leave item: its first declaration slot.
    std::string slot(int causale) {
        std::vector<char> r(static_cast<std::size_t>(pds::buscausa::tracciato.lunghezza), '\0');
        if (fnLeggiBusCausa(buscausa, ctx.busta(), causale, r.data()) != 1) return "nessuno";
        namespace bc = pds::buscausa;
        return std::string(pds::testo(r.data(), bc::BC_CODICE)) + " " +
               std::string(pds::testo(r.data(), bc::BC_CODICE_CONGEDO)) + " " +
               std::string(pds::testo(r.data(), bc::BC_EVENTO_CONGEDO)) + " " +
               pds::dec(r.data(), bc::BC_GIORNI_CONGEDO).testo(3);
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    char buscausa[260] = {};
};

struct Riga {
    int codice;
    const char* giorni;
    int32_t dal, al;
};

struct Caso {
    const char* nome;
    Figlio figlio;
    bool foglio;          // the company counts the leave days on its sheet
    const char* avviso;   // the notice the leave's declaration gives, or null
    std::vector<Riga> righe;
};

// A: 30 days at 80 % less those had; U: the leave had. The further items share the range
// U + A .. U + 10 at the thresholds of 90 and 180 days.
TEST_F(CongedoParentale, IGiorniDelMeseSiDividonoTraLeFasce) {
    const Caso casi[] = {
        // A = 30 - 25 = 5 days at 80 % (4 to 8 March); the other 5 take U from 55 to 60, all
        // within 90 days: item 521 from the day after, over the weekend, to the 15th.
        {"25 giorni all'80% gia' fruiti",
         {NATO_2023, true, "25", "50", 0},
         false,
         nullptr,
         {{VOCE_80, "5.000", giorno(2024, 3, 4), giorno(2024, 3, 8)},
          {VOCE_90, "5.000", giorno(2024, 3, 9), giorno(2024, 3, 15)}}},
        // Past the 6th birthday no day is at 80 %: the ten go within 90 days.
        {"bambino oltre i sei anni",
         {NATO_2017, true, "0", "50", 0},
         false,
         nullptr,
         {{VOCE_90, "10.000", giorno(2024, 3, 4), giorno(2024, 3, 15)}}},
        // Not counted at 80 %: 85 + 10 crosses 90 after five days, the rest within 180.
        {"soglia dei 90 giorni",
         {NATO_2023, false, "0", "85", 0},
         false,
         nullptr,
         {{VOCE_90, "5.000", giorno(2024, 3, 4), giorno(2024, 3, 8)},
          {VOCE_180, "5.000", giorno(2024, 3, 9), giorno(2024, 3, 15)}}},
        // 175 + 10 crosses 180 after five days: the rest is beyond.
        {"soglia dei 180 giorni",
         {NATO_2023, false, "0", "175", 0},
         false,
         nullptr,
         {{VOCE_180, "5.000", giorno(2024, 3, 4), giorno(2024, 3, 8)},
          {VOCE_OLTRE, "5.000", giorno(2024, 3, 9), giorno(2024, 3, 15)}}},
        // Born in 2008, adopted in September 2020: her six years run from the entry, to 2026,
        // so five days are still at 80 %.
        {"adottata nel 2020",
         {"VRDGLI08A41F205L", true, "25", "50", core::numeroGiorno(2020, 9, 1)},
         false,
         nullptr,
         {{VOCE_80, "5.000", giorno(2024, 3, 4), giorno(2024, 3, 8)},
          {VOCE_90, "5.000", giorno(2024, 3, 9), giorno(2024, 3, 15)}}},
        // Adopted in 2020 but 18 since May 2023: nothing at 80 %, and no leave is indemnified
        // past her 18th birthday: the row keeps no day (the last further row still ends where
        // the event ends).
        {"adottata oltre i diciotto anni",
         {NATA_2005, true, "0", "50", core::numeroGiorno(2020, 9, 1)},
         false,
         "successivi al 20/05/2023 non saranno indennizzati",
         {{VOCE_90, "0.000", giorno(2024, 3, 4), giorno(2024, 3, 15)}}},
        // Six on the 8th: of the 30 days at 80 % only the sheet's five up to the birthday; the
        // placing stops there.
        {"sesto compleanno nel mese",
         {NATA_2018, true, "0", "50", 0},
         true,
         nullptr,
         {{VOCE_80, "5.000", giorno(2024, 3, 4), giorno(2024, 3, 8)},
          {VOCE_90, "5.000", giorno(2024, 3, 9), giorno(2024, 3, 15)}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("detrfam", "/usr/pag/0001/detrfam");
        testing::creaArchivio("buscausa", buscausa);
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        std::memset(ctx->presenzeMese.voci, 0, sizeof ctx->presenzeMese.voci);
        figlio(c.figlio);
        if (c.foglio) conteggioFoglio();
        tabella();
        testing::PromptScriptato prompt;
        if (c.avviso != nullptr) prompt.atteso(base::GenereMessaggio::Avviso, c.avviso);
        int righe = 0;
        EXPECT_EQ(fnSviluppaCongedoParentale(ctx.get(), &righe, 0), 0);
        ASSERT_EQ(righe, static_cast<int>(c.righe.size()));
        for (int n = 0; n < righe; ++n) {
            SCOPED_TRACE(n);
            const char* r = ctx->righeCausali[n];
            EXPECT_EQ(codiceRiga(ctx.get(), n), c.righe[n].codice);
            EXPECT_EQ(pds::dec(r, f::RCB_ORE).testo(3), c.righe[n].giorni);
            EXPECT_EQ(pds::data(r, f::RCB_DATA_INIZIO), c.righe[n].dal);
            EXPECT_EQ(pds::data(r, f::RCB_DATA_FINE), c.righe[n].al);
        }
        EXPECT_TRUE(prompt.esaurito());
        if (&c == &casi[0]) {
            // Each row declares its days for the child: at 80 %, then the ordinary leave
            // before his 6th birthday.
            EXPECT_EQ(slot(VOCE_80), std::string(NATO_2023) + " L328 PG0 5.000");
            EXPECT_EQ(slot(VOCE_90), std::string(NATO_2023) + " L062 MA0 5.000");
        }
    }
}

// The month's rows from the attendance events hand the leave entries to the tiers.
TEST_F(CongedoParentale, LeRigheDelMeseSviluppanoIlCongedo) {
    testing::creaArchivio("buscausa", buscausa);
    char cigsol[260] = {};
    ASSERT_GT(fnNuovaCig_SetPathArc(0, cigsol), 0);
    std::filesystem::create_directories(std::filesystem::path(cigsol).parent_path());
    testing::creaArchivio("cigsol", cigsol);
    figlio({NATO_2023, true, "25", "50", 0});
    tabella();
    testing::PromptScriptato prompt;
    int righe = 0;
    EXPECT_EQ(fnGeneraCausaliDaEventiMese(ctx.get(), ctx.busta(), &righe), 0);
    ASSERT_EQ(righe, 2);
    EXPECT_EQ(codiceRiga(ctx.get(), 0), VOCE_80);
    EXPECT_EQ(pds::dec(ctx->righeCausali[0], f::RCB_ORE).testo(3), "5.000");
    EXPECT_EQ(codiceRiga(ctx.get(), 1), VOCE_90);
    EXPECT_EQ(pds::dec(ctx->righeCausali[1], f::RCB_ORE).testo(3), "5.000");
    EXPECT_TRUE(prompt.esaurito());
}

// The declaration of an ordinary leave row of 4 to 15 March (ten days) at the child's birthdays:
// split at the 6th, cut at the 12th.
TEST_F(CongedoParentale, CodiciDellaRigaAiCompleanni) {
    struct CasoCodici {
        const char* nome;
        const char* figlio;
        const char* slot1;
        const char* slot2;
        const char* giorni;  // the row's days after the declaration
        int fine;            // its period end (March day)
        const char* avviso;
    };
    const CasoCodici casi[] = {
        {"sei anni il giorno 8", NATA_2018, "L062 MA0 5.000", "L320 PD0 5.000", "10.000", 15,
         nullptr},
        {"dodici anni il giorno 8", "RSSPLA12C08H501Z", "         0.000", "L320 PD0 5.000", "5.000",
         8, "successivi al 08/03/2024 non saranno indennizzati"},
        {"nato nel 2023", NATO_2023, "L062 MA0 10.000", "         0.000", "10.000", 15, nullptr},
    };
    conteggioFoglio();
    for (const CasoCodici& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("detrfam", "/usr/pag/0001/detrfam");
        testing::creaArchivio("buscausa", buscausa);
        figlio({c.figlio, false, "0", "0", 0});
        testing::PromptScriptato prompt;
        if (c.avviso != nullptr) prompt.atteso(base::GenereMessaggio::Avviso, c.avviso);
        int32_t fine = giorno(2024, 3, 15);
        char giorni[7];
        dec("10").salva(giorni, 7);
        NuovoCongedoPaternitaObbligatorio_fnCalcolaCodiciUniemens(
            ctx.get(), 1, VOCE_90, giorno(2024, 3, 4), &fine, giorni, ctx.busta(),
            ctx->datiNuovoConguaglio, nullptr);
        EXPECT_EQ(Dec::carica(giorni, 7).testo(3), c.giorni);
        EXPECT_EQ(fine, giorno(2024, 3, c.fine));
        std::vector<char> r(static_cast<std::size_t>(pds::buscausa::tracciato.lunghezza), '\0');
        ASSERT_EQ(fnLeggiBusCausa(buscausa, ctx.busta(), VOCE_90, r.data()), 1);
        namespace bc = pds::buscausa;
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(std::string(pds::testo(r.data(), bc::BC_CODICE_CONGEDO, k)) + " " +
                          std::string(pds::testo(r.data(), bc::BC_EVENTO_CONGEDO, k)) + " " +
                          pds::dec(r.data(), bc::BC_GIORNI_CONGEDO, k).testo(3),
                      k == 0 ? c.slot1 : c.slot2);
        EXPECT_EQ(pds::testo(r.data(), bc::BC_CODICE), c.figlio);
        EXPECT_TRUE(prompt.esaurito());
    }
}

// Placing a tier on the sheet: the days it covers, the hours it leaves to the next tier.
TEST_F(CongedoParentale, LaFasciaSiCollocaSulFoglio) {
    struct CasoFascia {
        const char* nome;
        const char* quantita;
        int32_t limite;
        int ultimo;             // the entry's last date (March day)
        const char* scarto;     // hours of the last day left to the next tier
    };
    const CasoFascia casi[] = {
        // Ten days asked, the 6th birthday on the 8th: the walk passes the Saturday without
        // hours and stops at the limit.
        {"limite al giorno 8", "10", giorno(2024, 3, 8), 9, "0.00"},
        // A day and a half: the second day's last four hours go to the next tier.
        {"giorno e mezzo", "1.5", 0, 5, "4.00"},
        // Seven days without limit: over the weekend to Tuesday the 12th.
        {"sette giorni", "7", 0, 12, "0.00"},
    };
    for (const CasoFascia& c : casi) {
        SCOPED_TRACE(c.nome);
        VoceEventoMese v{};
        v.evento = EVENTO;
        v.causale = VOCE_80;
        dec(c.quantita).salva(v.quantita, 7);
        v.primaData = giorno(2024, 3, 4);
        v.ultimaData = giorno(2024, 3, 15);
        Dec riporto, scarto;
        sbCollocaGiorniCongedo(ctx.get(), 1, DIPENDENTE, &v,
                               fnGiorniInteriDaDecimale(v.quantita, '+'), &riporto, &scarto,
                               c.limite);
        EXPECT_EQ(v.ultimaData, giorno(2024, 3, c.ultimo));
        EXPECT_EQ(scarto.testo(2), c.scarto);
        EXPECT_TRUE(riporto.zero());
    }
}

// The days at 80 % still due: 30 less those the child's family record counts, never below 0;
// a child of another employee's record or a blank code counts none.
TEST_F(CongedoParentale, GiorniAll80Residui) {
    struct CasoResiduo {
        const char* nome;
        const char* fruiti;
        const char* codice;
        const char* residuo;
    };
    const CasoResiduo casi[] = {
        {"venti giorni fruiti", "20", NATO_2023, "10.000"},
        {"oltre i trenta", "32.5", NATO_2023, "0.000"},
        {"altro figlio", "20", NATO_2017, "30.000"},
        {"codice vuoto", "20", "                ", "30.000"},
    };
    for (const CasoResiduo& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("detrfam", "/usr/pag/0001/detrfam");
        figlio({NATO_2023, true, c.fruiti, "0", 0});
        Dec residuo;
        sbGiorniCongedoUsufruibili(1, ctx.busta(), c.codice, &residuo);
        EXPECT_EQ(residuo.testo(3), c.residuo);
    }
}

// The leave a child already had: his family record's totals, the maternity statement of January
// that paid optional leave for him, and the row of February's payslip at 80 % (its declaration
// slot). Mode 0 counts the days at 80 %, mode 1 all the indemnified leave.
TEST_F(CongedoParentale, GiorniGiaFruitiDalleBustePrecedenti) {
    constexpr int VOCE_L328 = 528;
    pds::Record l328 = prova::definizione(VOCE_L328, "CONORE", '+', 'G');
    pds::setTesto(l328.dati(), pds::causa::CA_CODICE_DM10, "L328");
    prova::scriviDefinizioni({l328, prova::definizione(VOCE_90, "CONOR ", '+', 'G')});
    figlio({NATO_2023, true, "10", "40", 0});
    for (const char* a : {"buste", "cbuste", "buscausa"})
        testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    namespace bu = pds::buste;
    namespace cb = pds::cbuste;
    namespace pm = pds::prospetto_malattia;
    pds::Record febbraio(bu::tracciato);
    febbraio.setTesto(bu::BU_TIPO, "B");
    febbraio.setIntero(bu::BU_ANNO, 2024);
    febbraio.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
    febbraio.setIntero(bu::BU_MESE, 2);
    febbraio.setTesto(bu::BU_GENERE, "B");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", febbraio.immagine()), 0);
    pds::Record voci(cb::tracciato);
    voci.setTesto(cb::CB_TIPO, "C");
    voci.setIntero(cb::CB_ANNO, 2024);
    voci.setIntero(cb::CB_DIPENDENTE, DIPENDENTE);
    voci.setIntero(cb::CB_MESE, 2);
    voci.setTesto(cb::CB_GENERE, "B");
    pds::setIntero(voci.dati(), cb::CB_CODICE, VOCE_L328, 0);
    pds::setIntero(voci.dati(), cb::CB_CODICE, VOCE_90, 1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", voci.immagine()), 0);
    for (const int causale : {VOCE_L328, VOCE_90}) {
        std::vector<char> r(static_cast<std::size_t>(pds::buscausa::tracciato.lunghezza), '\0');
        sbChiaveBusCausa(febbraio.dati(), r.data());
        pds::setIntero(r.data(), pds::buscausa::BC_RIGA, causale);
        pds::setTesto(r.data(), pds::buscausa::BC_CODICE, NATO_2023);
        pds::setDec(r.data(), pds::buscausa::BC_GIORNI_CONGEDO, dec("3"), 0);
        ASSERT_EQ(fnScriviRecordBusCausa("/usr/pag/0001/buscausa", r.data()), 0);
    }
    pds::Record maternita(pm::tracciato);
    maternita.setTesto(pm::PM_TIPO, "N");
    maternita.setIntero(pm::PM_ANNO, 2024);
    maternita.setIntero(pm::PM_DIPENDENTE, DIPENDENTE);
    maternita.setIntero(pm::PM_MESE, 1);
    maternita.setTesto(pm::PM_GENERE, "B");
    maternita.setTesto(pm::PM_TIPO_EVENTO, "3");
    maternita.setTesto(pm::PM_MATERNITA_L061, "1");
    maternita.setTesto(pm::PM_CODICE_FISCALE_FIGLIO, NATO_2023);
    maternita.setIntero(pm::PM_GIORNI_80, 2);
    pds::setDec(maternita.dati(), pm::PM_IMPORTO_PROSPETTO, dec("4"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", maternita.immagine()), 0);

    // At 80 %: 10 on the record, 2 on the statement, 3 on February's row at 80 %.
    char giorni[7];
    int interi = -1;
    EXPECT_EQ(fnGiorniCongedoIndennizzatiFruiti(1, ctx.busta(), NATO_2023, giorni, &interi, 0), 0);
    EXPECT_EQ(Dec::carica(giorni, 7).testo(3), "15.000");
    EXPECT_EQ(interi, 15);
    Dec residuo;
    sbGiorniCongedoUsufruibili(1, ctx.busta(), NATO_2023, &residuo);
    EXPECT_EQ(residuo.testo(3), "15.000");
    // All the leave: 40 on the record, 4 on the statement, 3 on the row at 80 % (the row of the
    // plain leave item is of no indemnified class).
    EXPECT_EQ(fnGiorniCongedoIndennizzatiFruiti(1, ctx.busta(), NATO_2023, giorni, &interi, 1), 0);
    EXPECT_EQ(Dec::carica(giorni, 7).testo(3), "47.000");
    // Another child has had none.
    EXPECT_EQ(fnGiorniCongedoIndennizzatiFruiti(1, ctx.busta(), NATO_2017, giorni, nullptr, 1), 0);
    EXPECT_EQ(Dec::carica(giorni, 7).testo(3), "0.000");
}

// The child's tax code of a leave item: CONORE the new-adjustment record's, CONOR2 to CONOR5 the
// S record's; plain leave items carry none. The month at 80 % from January 2023.
TEST(CongedoParentaleServizi, CodiceFiscaleDellaVoceEMeseAll80) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    prova::scriviDefinizioni({prova::definizione(VOCE_80, "CONORE", '+', 'G'),
                              prova::definizione(531, "CONOR3", '+', 'G'),
                              prova::definizione(VOCE_90, "CONOR ", '+', 'G')});
    std::vector<char> conguaglio(DIMENSIONE_RECORD, '\0'), sbuste(4096, '\0');
    pds::setTesto(conguaglio.data(), pds::abuste::AB_PRIMO_ASSISTITO, NATO_2023);
    pds::setTesto(sbuste.data(), pds::sbuste::SB_ASSISTITO, NATO_2017, 1);
    struct CasoCodice {
        int causale;
        int trovato;
        const char* codice;
    };
    for (const CasoCodice c : {CasoCodice{VOCE_80, 1, NATO_2023}, CasoCodice{531, 1, NATO_2017},
                               CasoCodice{VOCE_90, 0, "                "},
                               CasoCodice{999, 0, "                "}}) {
        SCOPED_TRACE(c.causale);
        char codice[16];
        EXPECT_EQ(labor::svc5::NuovoCongedoPaternita_fnCodiceFiscaleDaCausaleConoreW32(
                      c.causale, conguaglio.data(), sbuste.data(), codice),
                  c.trovato);
        EXPECT_EQ(std::string(codice, 16), c.codice);
    }
    EXPECT_EQ(labor::svc5::Giorni80RMG_fnAttivaCalcoloW32(12, 2022), 0);
    EXPECT_EQ(labor::svc5::Giorni80RMG_fnAttivaCalcoloW32(1, 2023), 1);
    EXPECT_EQ(labor::svc5::Giorni80RMG_fnAttivaCalcoloW32(13, 2024), 0);
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
