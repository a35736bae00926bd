// The entry windows of the notice, the military recall and the blood donation on employee 12's
// March 2024 payslip: what the engine hands the host's window, what comes back into the payslip
// once confirmed, nothing on a cancelled window, and the undo of what the window left. With
// them the periods cut by year and the weeks counted as the Sundays of a period.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "payslip_engine/causali/settimane_finestra.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_causa.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/interfaccia/gestione_causale.hpp"
#include "payslip_engine/testata/periodi_finestra.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/finestra_causale.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace fca = pds::finestra_causale;
namespace rcb = pds::riga_causale_busta;
namespace sb = pds::sbuste;
using core::Dec;
using core::numeroGiorno;

struct Periodo {
    int32_t inizio, fine;
};

std::vector<Periodo> periodi(const char* finestra) {
    std::vector<Periodo> p;
    for (int k = 0; k < fca::FCA_PERIODO_INIZIO.ripetizioni; ++k)
        p.push_back({pds::data(finestra, fca::FCA_PERIODO_INIZIO, k),
                     pds::data(finestra, fca::FCA_PERIODO_FINE, k)});
    return p;
}

TEST(PeriodiFinestra, PeriodoDivisoPerAnno) {
    const int32_t nov2023 = numeroGiorno(2023, 11, 15), feb2025 = numeroGiorno(2025, 2, 20);
    struct Caso {
        const char* nome;
        int32_t inizio, fine;
        int primoAnno;
        std::vector<Periodo> attesi;
    } casi[] = {
        {"tre anni",
         nov2023,
         feb2025,
         2023,
         {{nov2023, numeroGiorno(2023, 12, 31)},
          {numeroGiorno(2024, 1, 1), numeroGiorno(2024, 12, 31)},
          {numeroGiorno(2025, 1, 1), feb2025}}},
        {"dal secondo anno",
         nov2023,
         feb2025,
         2024,
         {{numeroGiorno(2024, 1, 1), numeroGiorno(2024, 12, 31)},
          {numeroGiorno(2025, 1, 1), feb2025},
          {0, 0}}},
        {"un anno solo",
         numeroGiorno(2024, 3, 1),
         numeroGiorno(2024, 5, 31),
         2024,
         {{0, 0}, {0, 0}, {0, 0}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::vector<char> finestra(fca::tracciato.lunghezza, '\0');
        // Pieces left by an earlier cut go first.
        pds::setData(finestra.data(), fca::FCA_PERIODO_INIZIO, 1, 2);
        pds::setData(finestra.data(), fca::FCA_INIZIO, c.inizio);
        pds::setData(finestra.data(), fca::FCA_FINE, c.fine);
        sbSuddividiPeriodoPerAnno(c.primoAnno, finestra.data());
        const std::vector<Periodo> p = periodi(finestra.data());
        for (std::size_t k = 0; k < p.size(); ++k) {
            EXPECT_EQ(p[k].inizio, c.attesi[k].inizio) << k;
            EXPECT_EQ(p[k].fine, c.attesi[k].fine) << k;
        }
    }
}

// The weeks of a recall or a notice are the Sundays of its period: 1 March 2024 is a Friday.
TEST(PeriodiFinestra, SettimaneComeDomeniche) {
    struct Caso {
        int32_t inizio, fine;
        int settimane;
    } casi[] = {{numeroGiorno(2024, 3, 1), numeroGiorno(2024, 3, 31), 5},
                {numeroGiorno(2024, 3, 4), numeroGiorno(2024, 3, 9), 0},
                {numeroGiorno(2024, 3, 4), numeroGiorno(2024, 3, 10), 1},
                {numeroGiorno(2024, 3, 10), numeroGiorno(2024, 3, 10), 1},
                {numeroGiorno(2023, 12, 1), numeroGiorno(2024, 2, 29), 13},
                {0, 0, 0}};
    for (const Caso& c : casi) {
        std::vector<char> finestra(fca::tracciato.lunghezza, '\0');
        pds::setData(finestra.data(), fca::FCA_INIZIO, c.inizio);
        pds::setData(finestra.data(), fca::FCA_FINE, c.fine);
        sbSettimaneRichiamo(finestra.data());
        sbSettimanePreavviso(finestra.data());
        EXPECT_EQ(pds::intero(finestra.data(), fca::FCA_SETTIMANE_RICHIAMO), c.settimane)
            << c.inizio;
        EXPECT_EQ(pds::intero(finestra.data(), fca::FCA_SETTIMANE_PREAVVISO), c.settimane)
            << c.inizio;
    }
}

// The host of the test: records the window it was asked for and its work record, and answers
// with what the test set, after changing the values a user would change.
struct HostFinestre {
    static inline int risposta = 0;
    static inline int azione = 0;
    static inline std::vector<char> ricevuto;
    static int32_t chiama(char* record, int32_t a) {
        azione = a;
        char* finestra =
            pds::posto(host::operazione(record), pds::busta_host_operazione::BHO_BUFFER_1);
        ricevuto.assign(finestra, finestra + fca::tracciato.lunghezza);
        if (risposta > 0) {
            if (a == 14) {
                pds::setIntero(finestra, fca::FCA_SETTIMANE_PREAVVISO, 12);
                pds::setDec(finestra, fca::FCA_PERIODO_IMPORTO, Dec::daIntero(1800), 0);
            }
            if (a == 15) pds::setIntero(finestra, fca::FCA_SETTIMANE_RICHIAMO, 3);
            if (a == 13) {
                pds::setIntero(finestra, fca::FCA_DONAZIONI_SANGUE, 2);
                pds::setLettera(finestra, fca::FCA_DONAZIONE_200, 'S');
            }
        }
        return risposta;
    }
};

class FinestreCausale : public ::testing::Test {
  protected:
    void SetUp() override {
        ctx_->datiSBuste = sbuste_.data();
        ctx_->callbackHost = core::registraHandle(&callback_);
        HostFinestre::azione = 0;
        HostFinestre::ricevuto.clear();
    }
    void TearDown() override { core::rilasciaHandle(ctx_->callbackHost); }
    // The item of the window in the work row, with its period.
    void voce(const char* personalizzazione, int32_t inizio, int32_t fine) {
        prova::riga(ctx_.get(), RIGHE_CONTESTO - 1, 'C', 70, personalizzazione);
        char* w = ctx_->righeCausali[RIGHE_CONTESTO - 1];
        pds::setData(w, rcb::RCB_DATA_INIZIO, inizio);
        pds::setData(w, rcb::RCB_DATA_FINE, fine);
    }

    prova::Contesto ctx_;
    std::vector<char> sbuste_ = std::vector<char>(host::DIMENSIONE_SBUSTE, 0);
    BustaHostCallback callback_ = &HostFinestre::chiama;
};

// A notice of 1 December 2023 to 29 February 2024 paid in two instalments of 1,500.00 on the
// 2024 payslip: 13 Sundays, the 2024 piece 1 January - 29 February, amount 2 x 1,500.00 =
// 3,000.00; the user sets 12 weeks and 1,800.00 for the piece.
TEST_F(FinestreCausale, Preavviso) {
    for (int risposta : {1, 0}) {
        SCOPED_TRACE(risposta);
        HostFinestre::risposta = risposta;
        std::fill(sbuste_.begin(), sbuste_.end(), '\0');
        voce("PREAVV", numeroGiorno(2023, 12, 1), numeroGiorno(2024, 2, 29));
        char* w = ctx_->righeCausali[RIGHE_CONTESTO - 1];
        pds::setDec(w, rcb::RCB_ORE, Dec::daIntero(2));
        pds::setDec(w, rcb::RCB_IMPORTO_UNITARIO, Dec::daIntero(1500));
        pds::setIntero(ctx_.busta(), bu::BU_SETTIMANE_PREAVVISO, 0);
        EXPECT_EQ(fnApriFinestraCausale(ctx_.get(), ctx_->altriDatiBusta, 0, 0, 32, nullptr, 0),
                  risposta);
        ASSERT_EQ(HostFinestre::azione, 14);
        const char* f = HostFinestre::ricevuto.data();
        EXPECT_EQ(pds::intero(f, fca::FCA_SETTIMANE_PREAVVISO), 13);
        EXPECT_EQ(pds::dec(f, pds::cbuste::CB_IMPORTO), Dec::daIntero(3000));
        EXPECT_EQ(pds::intero(f, pds::cbuste::CB_ANNO), 2024);
        EXPECT_EQ(pds::data(f, fca::FCA_PERIODO_INIZIO, 0), numeroGiorno(2024, 1, 1));
        EXPECT_EQ(pds::data(f, fca::FCA_PERIODO_FINE, 0), numeroGiorno(2024, 2, 29));
        EXPECT_EQ(pds::data(f, fca::FCA_PERIODO_INIZIO, 1), 0);
        EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_SETTIMANE_PREAVVISO), risposta ? 12 : 0);
        EXPECT_EQ(pds::dec(sbuste_.data(), sb::SB_EVENTO_IMPORTO, 0),
                  risposta ? Dec::daIntero(1800) : Dec{});
        EXPECT_EQ(pds::data(sbuste_.data(), sb::SB_EVENTO_FINE, 0),
                  risposta ? numeroGiorno(2024, 2, 29) : 0);
    }
}

// A recall whose weeks the payslip already holds keeps them; the user sets 3.
TEST_F(FinestreCausale, RichiamoEDonazione) {
    HostFinestre::risposta = 1;
    voce("RICMIL", numeroGiorno(2024, 3, 1), numeroGiorno(2024, 3, 31));
    pds::setIntero(ctx_.busta(), bu::BU_SETTIMANE_RICHIAMO, 4);
    EXPECT_EQ(fnApriFinestraCausale(ctx_.get(), ctx_->altriDatiBusta, 0, 0, 32, nullptr, 0), 1);
    EXPECT_EQ(HostFinestre::azione, 15);
    EXPECT_EQ(pds::intero(HostFinestre::ricevuto.data(), fca::FCA_SETTIMANE_RICHIAMO), 4);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_SETTIMANE_RICHIAMO), 3);

    // A first donation: the window starts from 1 and an unset switch 'N'; the user makes it 2.
    voce("DOSANG", numeroGiorno(2024, 3, 12), numeroGiorno(2024, 3, 12));
    pds::setIntero(ctx_.busta(), bu::BU_DONAZIONI_SANGUE, 1);
    EXPECT_EQ(fnApriFinestraCausale(ctx_.get(), ctx_->altriDatiBusta, 0, 0, 32, nullptr, 0), 1);
    EXPECT_EQ(HostFinestre::azione, 13);
    EXPECT_EQ(pds::intero(HostFinestre::ricevuto.data(), fca::FCA_DONAZIONI_SANGUE), 1);
    EXPECT_EQ(pds::lettera(HostFinestre::ricevuto.data(), fca::FCA_DONAZIONE_200), 'N');
    EXPECT_EQ(pds::data(HostFinestre::ricevuto.data(), fca::FCA_INIZIO), numeroGiorno(2024, 3, 12));
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_DONAZIONI_SANGUE), 2);
    EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_200), 'S');
}

// A row deleted (window action 11) gives back what its window left, and only that.
TEST_F(FinestreCausale, AnnulloDeiDatiDellaFinestra) {
    struct Caso {
        const char* personalizzazione;
        int preavviso, richiamo, donazioni;
        bool periodi;
    } casi[] = {{"PREAVV", 0, 3, 2, false},
                {"RICMIL", 12, 0, 2, true},
                {"DOSANG", 12, 3, 0, true},
                {"STRAOR", 12, 3, 2, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.personalizzazione);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_SETTIMANE_PREAVVISO, 12);
        pds::setIntero(b, bu::BU_SETTIMANE_RICHIAMO, 3);
        pds::setIntero(b, bu::BU_DONAZIONI_SANGUE, 2);
        pds::setData(sbuste_.data(), sb::SB_EVENTO_INIZIO, numeroGiorno(2024, 1, 1), 0);
        pds::setDec(sbuste_.data(), sb::SB_ECCEDENZA_1, Dec::daIntero(5));
        prova::riga(ctx_.get(), 0, 'C', 70, c.personalizzazione);
        EXPECT_EQ(fnApriFinestraCausale(ctx_.get(), ctx_->altriDatiBusta, 0, 11, 32, nullptr, 0),
                  1);
        EXPECT_EQ(pds::intero(b, bu::BU_SETTIMANE_PREAVVISO), c.preavviso);
        EXPECT_EQ(pds::intero(b, bu::BU_SETTIMANE_RICHIAMO), c.richiamo);
        EXPECT_EQ(pds::intero(b, bu::BU_DONAZIONI_SANGUE), c.donazioni);
        EXPECT_EQ(pds::data(sbuste_.data(), sb::SB_EVENTO_INIZIO, 0),
                  c.periodi ? numeroGiorno(2024, 1, 1) : 0);
        EXPECT_EQ(pds::dec(sbuste_.data(), sb::SB_ECCEDENZA_1),
                  c.periodi ? Dec::daIntero(5) : Dec{});
        EXPECT_EQ(HostFinestre::azione, 0);
    }
}

// The host of the handicap and welfare windows: records the action and the item-state record it
// was handed, and names the assisted person in it when it confirms.
struct HostAssistenza {
    static inline int risposta = 0;
    static inline int azione = 0;
    static int32_t chiama(char* record, int32_t a) {
        azione = a;
        char* stato =
            pds::posto(host::operazione(record), pds::busta_host_operazione::BHO_BUFFER_2);
        if (risposta > 0) pds::setTesto(stato, pds::buscausa::BC_CODICE, "VRDLCU15E10F205F");
        return risposta;
    }
};

// Leave for a handicapped relative or a minor under care, and a welfare benefit, entered with
// item 70 on employee 12's payslip: the window opens from May 2023 (June 2023 for minors' care),
// the welfare benefit at any date; the row's item-state record comes back named and new.
TEST(FinestreAssistenza, HandicapMinoriEWelfare) {
    struct Caso {
        const char* nome;
        const char* personalizzazione;
        int32_t inizio;
        int risposta;
        int esito;
        int azione;       // 0: no window
        bool avviso;      // the CON151 subjection warning
        bool registrato;  // the item-state record written
    } casi[] = {
        {"handicap di maggio 2023", "HANDIC", numeroGiorno(2023, 5, 10), 1, 1, 38, false, true},
        {"minori a maggio 2023", "FIMIN1", numeroGiorno(2023, 5, 10), 1, 1, 0, false, false},
        {"minori a giugno 2023", "FIMIN1", numeroGiorno(2023, 6, 1), 1, 1, 38, false, true},
        {"handicap del 2022", "ASHAND", numeroGiorno(2022, 12, 5), 1, 1, 0, false, false},
        {"welfare del 2022", "BENWEL", numeroGiorno(2022, 12, 5), 1, 1, 39, false, true},
        {"finestra annullata", "HANDIC", numeroGiorno(2024, 3, 4), 0, 0, 38, false, false},
        {"CON151 senza assoggettamento", "CON151", numeroGiorno(2024, 3, 4), 1, 1, 38, true, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        kal::testing::RadiceTemporanea radice;
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(70, c.personalizzazione)});
        char percorso[LUNGHEZZA_PERCORSO] = {};
        ASSERT_GT(fnPathArchivioBusCausa(0, percorso), 0);
        std::filesystem::create_directories(std::filesystem::path(percorso).parent_path());
        kal::testing::creaArchivio("buscausa", percorso);
        prova::Contesto ctx;
        BustaHostCallback callback = &HostAssistenza::chiama;
        ctx->callbackHost = core::registraHandle(&callback);
        HostAssistenza::risposta = c.risposta;
        HostAssistenza::azione = 0;
        pds::setTesto(ctx->anagraficaDipendente, pds::dip::DIP_CODICE_LAVORATORE,
                      "RSSMRA80A01H501U");
        prova::riga(ctx.get(), RIGHE_CONTESTO - 1, 'C', 70, c.personalizzazione);
        pds::setData(ctx->righeCausali[RIGHE_CONTESTO - 1], rcb::RCB_DATA_INIZIO, c.inizio);
        kal::testing::PromptScriptato prompt;
        if (c.avviso) prompt.atteso(base::GenereMessaggio::Avviso, "\"CON151\", non \xe8 stato");
        EXPECT_EQ(fnApriFinestraCausale(ctx.get(), ctx->altriDatiBusta, 0, 0, 32, nullptr, 0),
                  c.esito);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(HostAssistenza::azione, c.azione);
        if (c.azione != 0) {
            const char* f = ctx->recordLavoro;
            EXPECT_EQ(pds::intero(f, fca::FCA_CAUSALE), 70);
            EXPECT_EQ(pds::testo(f, fca::FCA_PERSONALIZZAZIONE), c.personalizzazione);
            EXPECT_EQ(pds::testo(f, fca::FCA_DESCRIZIONE).substr(0, 11),
                      std::string("Voce ") + c.personalizzazione);
            EXPECT_EQ(pds::testo(f, fca::FCA_CODICE_FISCALE).substr(0, 1),
                      std::string(c.personalizzazione) == "HANDIC" ? "R" : " ");
        }
        std::vector<char> stato(static_cast<std::size_t>(bus_causa::LUNGHEZZA), '\0');
        EXPECT_EQ(fnLeggiBusCausa(percorso, ctx.busta(), 70, stato.data()), c.registrato ? 1 : 0);
        if (c.registrato) {
            EXPECT_EQ(pds::lettera(stato.data(), pds::buscausa::BC_STATO), 'N');
            EXPECT_EQ(pds::testo(stato.data(), pds::buscausa::BC_CODICE), "VRDLCU15E10F205F");
        }
        core::rilasciaHandle(ctx->callbackHost);
        env::impostaCartellaCorrente("");
    }
}

}  // namespace
}  // namespace kal::payslip
