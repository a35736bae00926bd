// The event days of an attendance-sheet month: April 2024 of a clerk on a five-day week (8 hours
// a day) with Easter Monday and 25 April as holidays, a sickness from Friday 12 to Monday 15, an
// unjustified absence on Wednesday 17 and a wage supplement whose allowance INPS pays from
// Thursday 18 to Monday 22; a month wholly under the employee's own allowance event; the release
// gates and the split-month company.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "payslip_engine/eventi/congedo_parentale_presenze.hpp"
#include "payslip_engine/presenze/giorni_eventi_presenze.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/eventi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace ev = pds::eventi;
namespace pr = pds::pres;
namespace rp = pds::ripres;
using testing::aggiungiEvento;
using testing::dec;
using testing::nomeGiorno;

// Event codes of the sheet.
constexpr int FESTIVITA = 1, MALATTIA = 2, ASSENZA_INGIUSTIFICATA = 3, CIG_ASSEGNI = 4,
              CONGEDO_ASSEGNI = 5, CIGO = 6, CIGS = 7, CIG_DEROGA = 8, ASSEGNO_CIG = 9,
              SOLIDARIETA = 10, CIG_FONDO = 11, SENZA_VOCE = 12;

// One day of employee `dipendente`'s April 2024 sheet: rest days on the weekend, otherwise the
// hours worked or the hours of one event.
void giorno(int dipendente, int g, const char* ore, int codice = 0, const char* oreEvento = "0") {
    const char* nome = nomeGiorno(2024, 4, g);
    const bool riposo = std::string(nome) == "SAB" || std::string(nome) == "DOM";
    std::string r = prova::giornoFoglio(dipendente, 2024, 4, g);
    pds::setTesto(r, pr::PR_GIORNO_SETTIMANA, nome);
    pds::setLettera(r, pr::PR_FESTIVO, riposo ? 'S' : 'N');
    pds::setDec(r, pr::PR_ORE, dec(riposo ? "0" : ore));
    if (codice != 0) {
        pds::setIntero(r, pr::PR_EVENTO, codice, 0);
        pds::setDec(r, pr::PR_ORE_EVENTO, dec(oreEvento), 0);
    }
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
}

class GiorniEventiPresenze : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni(
            {prova::definizione(10455, "ASSING"), prova::definizione(471, "CIGFIH"),
             prova::definizione(520, "CONOR "), prova::definizione(401, "CIGOR "),
             prova::definizione(402, "CIGSS "), prova::definizione(403, "CIGDE "),
             prova::definizione(404, "ASSCI "), prova::definizione(405, "SOLID2"),
             prova::definizione(406, "CGSFI ")});
        testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        aggiungiEvento(FESTIVITA, "FES", ' ', 0);
        aggiungiEvento(MALATTIA, "MAL", 'A', 0);
        aggiungiEvento(ASSENZA_INGIUSTIFICATA, "ASS", 'A', 10455);
        aggiungiEvento(CIG_ASSEGNI, "CIG", 'A', 471);
        aggiungiEvento(CONGEDO_ASSEGNI, "CON", 'A', 520);
        aggiungiEvento(CIGO, "CIG", 'A', 401);
        aggiungiEvento(CIGS, "CIS", 'A', 402);
        aggiungiEvento(CIG_DEROGA, "CIG", 'A', 403);
        aggiungiEvento(ASSEGNO_CIG, "CIG", 'A', 404);
        aggiungiEvento(SOLIDARIETA, "SOL", 'A', 405);
        aggiungiEvento(CIG_FONDO, "CIG", 'A', 406);
        aggiungiEvento(SENZA_VOCE, "CIG", 'A', 999);
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        testing::creaArchivio("ripres", "/usr/pag/0001/ripres");
        for (int g = 1; g <= 30; ++g) {
            switch (g) {
                case 1:
                case 25:
                    giorno(12, g, "0", FESTIVITA, "8");
                    break;
                case 12:
                case 15:
                    giorno(12, g, "0", MALATTIA, "8");
                    break;
                case 17:
                    giorno(12, g, "0", ASSENZA_INGIUSTIFICATA, "8");
                    break;
                case 18:
                case 19:
                case 22:
                    giorno(12, g, "0", CIG_ASSEGNI, "8");
                    break;
                default:
                    giorno(12, g, "8");
                    break;
            }
            // Employee 13 spends the month on his own allowance event, entered as a periodic
            // event of the month's summary.
            giorno(13, g, "0");
        }
        std::string s(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
        pds::setLettera(s, rp::RP_TIPO, 'R');
        pds::setIntero(s, rp::RP_ANNO, 2024);
        pds::setIntero(s, rp::RP_MESE, 4);
        pds::setIntero(s, rp::RP_DIPENDENTE, 13);
        pds::setIntero(s, rp::RP_EVP_INIZIO, 1, 0);
        pds::setData(s, rp::RP_EVP_FINE, core::numeroGiorno(2024, 5, 31), 0);
        pds::setIntero(s, rp::RP_EVP_CODICE, CONGEDO_ASSEGNI, 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/ripres", s), 0);

        ctx_->gestionePresenze = 1;
        ctx_->meseRiferimento = 4;
        pds::setLettera(ctx_->recordDitta, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'S');
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_MESE, 4);
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 4, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 4, 30));
        pds::setIntero(b, bu::BU_NUMERO_POSIZIONE, 26);
        pds::setIntero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 26);
        pds::setIntero(b, bu::BU_GIORNI_FONDO, 9);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    char supplementari_[2 * DIMENSIONE_RECORD] = {};
};

TEST_F(GiorniEventiPresenze, GiorniDegliEventiDelMese) {
    struct Caso {
        const char* nome;
        int dipendente;
        int familiari;      // family members the allowance is paid for
        int rilascio;       // minor number of release 14.x.0 stamped on the payslip (0 none)
        int eventoProprio;  // the employee's own allowance event
        int giorni, giorniAssegni, giorniFondo;
        const char* installata;  // the installed program's release file (nullptr none)
    };
    const Caso casi[] = {
        // Five days of wage supplement (the weekend between Friday and Monday with them) and the
        // unjustified absence leave the payslip; the four weekdays of the supplement leave the
        // allowance days; the sickness and the holidays stay.
        {"con assegno", 12, 2, 0, 0, 20, 22, 4, nullptr},
        {"senza assegno", 12, 0, 0, 0, 20, 26, 0, nullptr},
        // A current release counts only the days with supplement hours, and leaves the allowance
        // days to the wage-supplement items.
        {"rilascio corrente", 12, 2, 31, 0, 22, 26, 0, nullptr},
        {"rilascio sotto la soglia", 12, 2, 30, 0, 20, 22, 4, "14.31.0"},
        // A payslip not stamped yet is measured by the installed program's release.
        {"programma corrente", 12, 2, 0, 0, 22, 26, 0, "14.31.0\n"},
        {"programma sotto la soglia", 12, 2, 0, 0, 20, 22, 4, "14.30.0\n"},
        {"programma illeggibile", 12, 2, 0, 0, 20, 22, 4, "14.31\n"},
        // The whole month under his own allowance event: every allowance day goes.
        {"mese intero", 13, 1, 0, CONGEDO_ASSEGNI, 0, 0, 0, nullptr},
        {"evento non suo", 13, 1, 0, 0, 26, 26, 0, nullptr},
    };
    const std::string fileRelease = radice_.programmi() + "/pag.mew";
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::filesystem::remove(fileRelease);
        if (c.installata != nullptr) std::ofstream(fileRelease) << c.installata;
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_DIPENDENTE, c.dipendente);
        pds::setIntero(b, bu::BU_NUMERO_POSIZIONE, 26);
        pds::setIntero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 26);
        pds::setIntero(b, bu::BU_RILASCIO, c.rilascio == 0 ? 0 : 14, 0);
        pds::setIntero(b, bu::BU_RILASCIO, c.rilascio, 1);
        pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_NUMERO_FAMILIARI, c.familiari);
        pds::setIntero(supplementari_, pds::dipa::DA_EVENTO_ASSEGNI, c.eventoProprio);
        EXPECT_EQ(fnGiorniEventiPresenzeMese(ctx_.get(), ctx_->anagraficaDipendente, supplementari_,
                                             b, 0),
                  0);
        EXPECT_EQ(pds::intero(b, bu::BU_NUMERO_POSIZIONE), c.giorni);
        EXPECT_EQ(pds::intero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI), c.giorniAssegni);
        EXPECT_EQ(pds::intero(b, bu::BU_GIORNI_FONDO), c.giorniFondo);
    }
}

TEST_F(GiorniEventiPresenze, MeseDivisoConLaProvaDelleVoci) {
    char* b = ctx_.busta();
    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO, 'V');
    // Cut-off on the 20th: the supplement's Monday goes to May's payslip, so the weekend before it
    // stays; the month before has no sheet.
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_GIORNO_LIMITE_PRESENZE, 20);
    pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_NUMERO_FAMILIARI, 1);
    EXPECT_EQ(
        fnGiorniEventiPresenzeMese(ctx_.get(), ctx_->anagraficaDipendente, supplementari_, b, 0),
        0);
    EXPECT_EQ(pds::intero(b, bu::BU_NUMERO_POSIZIONE), 23);
    EXPECT_EQ(pds::intero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI), 24);
    EXPECT_EQ(pds::intero(b, bu::BU_GIORNI_FONDO), 2);
}

TEST_F(GiorniEventiPresenze, ClassiDegliEventi) {
    struct Caso {
        int codice;
        int classe;
    };
    // Sickness and a protected leave by its item are covered; an unjustified absence is a plain
    // absence; a holiday is none of them.
    for (const Caso& c :
         {Caso{MALATTIA, CLASSE_EVENTO_TUTELATO}, Caso{CONGEDO_ASSEGNI, CLASSE_EVENTO_TUTELATO},
          Caso{ASSENZA_INGIUSTIFICATA, CLASSE_EVENTO_ASSENZA},
          Caso{FESTIVITA, CLASSE_EVENTO_NESSUNA}, Caso{0, CLASSE_EVENTO_NESSUNA}}) {
        SCOPED_TRACE(c.codice);
        std::string e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
        EXPECT_EQ(fnClasseEventoDaCodice(c.codice, e.data()), c.classe);
    }
}

TEST_F(GiorniEventiPresenze, FamiglieCigESolidarieta) {
    struct Caso {
        int codice;
        int tipoCig;   // the wage-supplement kind of the event's item
        int cig;       // read as a wage-supplement event
        int solidale;  // read as a solidarity event
    };
    // The fund supplements by their five letters (CGSFI here, CIGFIH the suffixed form); an item
    // missing from the definitions, a sickness and a leave belong to neither family.
    for (const Caso& c :
         {Caso{CIGO, 1, 1, 0}, Caso{CIGS, 2, 1, 0}, Caso{CIG_DEROGA, 3, 1, 0},
          Caso{ASSEGNO_CIG, 4, 1, 0}, Caso{CIG_FONDO, -1, 1, 0}, Caso{CIG_ASSEGNI, -1, 1, 0},
          Caso{SOLIDARIETA, 0, 0, 1}, Caso{SENZA_VOCE, 0, 0, 0}, Caso{MALATTIA, 0, 0, 0},
          Caso{CONGEDO_ASSEGNI, 0, 0, 0}}) {
        SCOPED_TRACE(c.codice);
        std::string e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
        ASSERT_EQ(fnLeggiTabellaEventi(c.codice, e.data()), 1);
        EXPECT_EQ(fnTipoEventoCig(e.data()), c.tipoCig);
        std::string letto(static_cast<std::size_t>(ev::tracciato.lunghezza), 'x');
        EXPECT_EQ(fnLeggiEventoCigSolidarieta(c.codice, letto.data(), 1), c.cig);
        EXPECT_EQ(pds::intero(letto.data(), ev::EV_CODICE) == c.codice, c.cig == 1);
        letto.assign(letto.size(), 'x');
        EXPECT_EQ(fnLeggiEventoCigSolidarieta(c.codice, letto.data(), 2), c.solidale);
        // A refused event leaves the buffer as it was.
        if (c.solidale == 0) {
            EXPECT_EQ(letto, std::string(letto.size(), 'x'));
        }
    }
}

TEST_F(GiorniEventiPresenze, EventiSoloCongedoParentale) {
    struct Caso {
        int ulteriori[5];  // the further pay items of the event
        int soloConor;
    };
    // 999 has no definition and is passed over, but an event whose only further item is such an
    // item has none to show; an unjustified-absence item among the leave items spoils the event.
    for (const Caso& c :
         {Caso{{520, 521, 522, 0, 0}, 1}, Caso{{0, 0, 0, 0, 521}, 1}, Caso{{521, 999, 0, 0, 0}, 1},
          Caso{{521, 10455, 0, 0, 0}, 0}, Caso{{999, 0, 0, 0, 0}, 1}, Caso{{0, 0, 0, 0, 0}, 0},
          Caso{{471, 0, 0, 0, 0}, 0}}) {
        SCOPED_TRACE(c.ulteriori[0] * 10 + c.ulteriori[4]);
        std::string e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
        pds::setIntero(e, ev::EV_CAUSALE, 520);
        for (int i = 0; i < 5; ++i)
            pds::setIntero(e, ev::EV_CAUSALI, c.ulteriori[i], i);
        EXPECT_EQ(fnIsEventoSoloConor(e.data()), c.soloConor);
    }
}

TEST(GiorniInteriDaDecimale, ArrotondamentoDeiGiorni) {
    struct Arrotondamento {
        const char* quantita;
        char arrotondamento;
        int giorni;
    };
    for (const Arrotondamento& c : {Arrotondamento{"3.25", '+', 4}, Arrotondamento{"3.25", ' ', 3},
                                    Arrotondamento{"3", '+', 3}, Arrotondamento{"3.99", '-', 3},
                                    Arrotondamento{"0.01", '+', 1}, Arrotondamento{"0", '+', 0},
                                    Arrotondamento{"15.5", '+', 16}}) {
        SCOPED_TRACE(std::string(c.quantita) + c.arrotondamento);
        char q[7] = {};
        dec(c.quantita).salva(q, 7);
        EXPECT_EQ(fnGiorniInteriDaDecimale(q, c.arrotondamento), c.giorni);
    }
}

}  // namespace
}  // namespace kal::payslip
