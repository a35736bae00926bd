// The sickness waiting days of a March 2024 payslip (MCAREN, 11-13 March) under a commerce-style
// indemnity table: the first two waiting periods of the year paid whole, the third at 66 %, the
// fourth at 50 %, none from the fifth; a sickness going on from February does not count again;
// employees outside the count take the percentage of the period's length.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/causali/effetti_causale.hpp"
#include "payslip_engine/eventi/carenza_malattia.hpp"
#include "payslip_engine/fondi/effetti_causale.hpp"
#include "payslip_engine/fondi/integrazione_malattia.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace pm = pds::prospetto_malattia;
namespace rcb = pds::riga_causale_busta;
namespace tc = pds::tabco;
using testing::dec;
using testing::giorno;

constexpr int MCAREN = 50;
constexpr int DIPENDENTE = 12;
constexpr int TABELLA = 7;  // the employee's INPS indemnity table

// An earlier sickness: its month, first and last day (in that month unless `meseFine` says).
struct Precedente {
    int mese;
    int dal;
    int al;
};

class CarenzaMalattia : public ::testing::Test {
  protected:
    CarenzaMalattia() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(MCAREN, "MCAREN", '+', 'G'),
                                  prova::definizione(20, "STRAOR", '+', 'H')});
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        indennita('S');
        master();
        supplementare(' ');
        pds::setIntero(ctx->anagraficaDipendente, di::DIP_TABELLA_INDENNITA, TABELLA);
        char* b = ctx.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(b, bu::BU_NUMERO, 0);
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
        pds::setLettera(b, bu::BU_MALATTIA, 'N');
        // The waiting days of a sickness begun on Monday 11 March.
        rigaCarenza(0, 11, 13);
    }
    ~CarenzaMalattia() override { env::impostaCartellaCorrente(""); }

    // The indemnity record: periods of up to 2 days at 50 %, of 3 at 100 %; counted periods
    // 1-2 at 100 %, the 3rd at 66 %, the 4th at 50 %.
    void indennita(char conteggio) {
        std::string c(2048, ' ');
        pds::setLettera(c, tc::TC_TIPO, '3');
        pds::setIntero(c, tc::TC_CONTRATTO_NUMERO, TABELLA);
        pds::setLettera(c, tc::TC_LIVELLO, 'I');
        const int giorni[] = {2, 3, 3};
        const char* percGiorni[] = {"50", "100", "100"};
        const int eventi[] = {2, 3, 4};
        const char* percEventi[] = {"100", "66", "50"};
        for (int i = 0; i < 3; ++i) {
            pds::setIntero(c, tc::TC_CARENZA_LIMITE_GIORNI, giorni[i], i);
            pds::setDec(c, tc::TC_CARENZA_PERCENTUALE_GIORNI, dec(percGiorni[i]), i);
            pds::setIntero(c, tc::TC_CARENZA_LIMITE_EVENTI, eventi[i], i);
            pds::setDec(c, tc::TC_CARENZA_PERCENTUALE_EVENTI, dec(percEventi[i]), i);
        }
        pds::setLettera(c, tc::TC_CARENZA_CONTEGGIO, conteggio);
        pds::setIntero(c, tc::TC_CARENZA_DURATA_MASSIMA, 0);
        isam::rilasciaArchivio("/usr/pag/base/tabco");
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);
    }
    void master() {
        pds::Record m(di::tracciato);
        m.setTesto(di::DIP_TIPO, "A");
        m.setIntero(di::DIP_NUMERO, DIPENDENTE);
        m.setIntero(di::DIP_ANNO, 2024);
        m.setIntero(di::DIP_TABELLA_INDENNITA, TABELLA);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", m.immagine()), 0);
    }
    void supplementare(char escluso) {
        pds::Record a(pds::dipa::tracciato);
        a.setTesto(pds::dipa::DA_TIPO, "A");
        a.setIntero(pds::dipa::DA_NUMERO, DIPENDENTE);
        a.setIntero(pds::dipa::DA_ANNO, 2024);
        pds::setLettera(a.dati(), pds::dipa::DA_ESCLUSO_CONTEGGIO_CARENZE, escluso);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", a.immagine()), 0);
    }
    void rigaCarenza(int n, int dal, int al, const char* percentuale = "0") {
        prova::riga(ctx.get(), n, 'C', MCAREN, "MCAREN");
        char* r = riga(ctx.get(), n);
        pds::setLettera(r, rcb::RCB_UNITA, 'G');
        pds::setDec(r, rcb::RCB_ORE, core::Dec::daIntero(al - dal + 1));
        pds::setDec(r, rcb::RCB_PERCENTUALE, dec(percentuale));
        pds::setData(r, rcb::RCB_DATA_INIZIO, giorno(2024, 3, dal));
        pds::setData(r, rcb::RCB_DATA_FINE, giorno(2024, 3, al));
    }
    // The payslip archives emptied.
    void bustePulite() {
        for (const char* a : {"buste", "cbuste"}) {
            const std::string percorso = std::string("/usr/pag/0001/") + a;
            isam::rilasciaArchivio(percorso.c_str());
            testing::creaArchivio(a, percorso);
        }
    }
    // A stored base payslip of `mese` with the MCAREN items of the given periods.
    void bustaPrecedente(int mese, const std::vector<std::pair<int32_t, int32_t>>& periodi,
                         char malattia = 'N') {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        b.setIntero(bu::BU_MESE, mese);
        b.setTesto(bu::BU_GENERE, "B");
        b.setIntero(bu::BU_NUMERO, 0);
        pds::setLettera(b.dati(), bu::BU_MALATTIA, malattia);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        pds::Record c(cb::tracciato);
        prova::copiaChiave(c.dati(), b.dati(), 'C');
        pds::setIntero(c.dati(), cb::CB_CODICE, 20, 0);  // overtime comes first on the payslip
        for (std::size_t i = 0; i < periodi.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            pds::setIntero(c.dati(), cb::CB_CODICE, MCAREN, k);
            pds::setData(c.dati(), cb::CB_DATA_INIZIO, periodi[i].first, k);
            pds::setData(c.dati(), cb::CB_DATA_FINE, periodi[i].second, k);
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
        ultimaBusta_ = b;
    }
    // A sickness statement of the last stored payslip, for an event begun on `inizio`.
    void prospettoPrecedente(int mese, int numero, int32_t inizio, char tipo = '1') {
        std::string p(2048, '\0');
        pds::setLettera(p, pm::PM_TIPO, 'B');
        pds::setIntero(p, pm::PM_ANNO, 2024);
        pds::setIntero(p, pm::PM_DIPENDENTE, DIPENDENTE);
        pds::setIntero(p, pm::PM_MESE, mese);
        pds::setLettera(p, pm::PM_GENERE, 'M');
        pds::setIntero(p, pm::PM_NUMERO, numero);
        std::memcpy(pds::posto(p.data(), pm::PM_BUSTA_COLLEGATA), ultimaBusta_.dati(),
                    pm::PM_BUSTA_COLLEGATA.lunghezza);
        pds::setData(p, pm::PM_INIZIO_EVENTO, inizio);
        pds::setLettera(p, pm::PM_TIPO_EVENTO, tipo);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", p), 0);
    }
    // "personalisation percentage" of the used rows.
    std::vector<std::string> righe() {
        std::vector<std::string> v;
        for (int n = 0; n < 40 && codiceRiga(ctx.get(), n) >= 1; ++n) {
            const char* r = riga(ctx.get(), n);
            v.push_back(std::string(pds::testo(r, rcb::RCB_PERSONALIZZAZIONE)) + " " +
                        testing::importo(r, rcb::RCB_PERCENTUALE));
        }
        return v;
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    pds::Record ultimaBusta_{bu::tracciato};
};

using Righe = std::vector<std::string>;

TEST_F(CarenzaMalattia, IlConteggioDellAnnoDecideLaPercentuale) {
    struct Caso {
        const char* nome;
        std::vector<std::vector<std::pair<int32_t, int32_t>>> precedenti;  // January, February
        Righe attese;
        int conteggio;
    };
    const std::pair<int32_t, int32_t> gen1{giorno(2024, 1, 8), giorno(2024, 1, 10)};
    const std::pair<int32_t, int32_t> gen2{giorno(2024, 1, 22), giorno(2024, 1, 24)};
    const std::pair<int32_t, int32_t> feb1{giorno(2024, 2, 5), giorno(2024, 2, 7)};
    const std::pair<int32_t, int32_t> feb2{giorno(2024, 2, 19), giorno(2024, 2, 21)};
    const Caso casi[] = {
        {"prima dell'anno", {{}, {}}, {"MCAREN 0.00"}, 1},
        {"seconda", {{gen1}, {}}, {"MCAREN 0.00"}, 2},
        {"terza", {{gen1}, {feb1}}, {"MCAREN 66.00"}, 3},
        {"quarta", {{gen1, gen2}, {feb1}}, {"MCAREN 50.00"}, 4},
        {"quinta: non pagata", {{gen1, gen2}, {feb1, feb2}}, {}, 5},
    };
    for (const Caso& c : casi) {
        bustePulite();
        bustaPrecedente(1, c.precedenti[0]);
        bustaPrecedente(2, c.precedenti[1]);
        rigaCarenza(0, 11, 13);
        int conteggio = 0;
        EXPECT_EQ(fnGiorniCarenzaPrecedenti(ctx.get(), ctx.busta(), giorno(2024, 3, 11),
                                            giorno(2024, 3, 13), &conteggio, nullptr),
                  1)
            << c.nome;
        EXPECT_EQ(conteggio, c.conteggio) << c.nome;
        fnVerificaCarenzaMCAREN(ctx.get(), ctx->altriDatiBusta, 0);
        EXPECT_EQ(righe(), c.attese) << c.nome;
    }
}

TEST_F(CarenzaMalattia, MalattiaCheProsegueDaFebbraioNonContaDiNuovo) {
    // A January sickness, and one from 27 February going on into March: the March period from the
    // 1st is the same sickness, so the year counts two, both paid whole.
    bustaPrecedente(1, {{giorno(2024, 1, 8), giorno(2024, 1, 10)}});
    bustaPrecedente(2, {{giorno(2024, 2, 27), giorno(2024, 2, 29)}});
    rigaCarenza(0, 1, 3);
    int conteggio = 0;
    ASSERT_EQ(fnGiorniCarenzaPrecedenti(ctx.get(), ctx.busta(), giorno(2024, 3, 1),
                                        giorno(2024, 3, 3), &conteggio, nullptr),
              1);
    EXPECT_EQ(conteggio, 2);
    // Starting on 1 March without a February sickness going on, it counts.
    bustePulite();
    bustaPrecedente(1, {{giorno(2024, 1, 8), giorno(2024, 1, 10)}});
    bustaPrecedente(2, {{giorno(2024, 2, 5), giorno(2024, 2, 7)}});
    conteggio = 0;
    fnGiorniCarenzaPrecedenti(ctx.get(), ctx.busta(), giorno(2024, 3, 1), giorno(2024, 3, 3),
                              &conteggio, nullptr);
    EXPECT_EQ(conteggio, 3);
}

TEST_F(CarenzaMalattia, ProspettiERigheDellaBustaContano) {
    // February's payslip holds a sickness statement (event of 12 February) and no MCAREN item; a
    // maternity statement does not count. The March payslip has a waiting period on
    // 4-6 March before the one in question.
    bustaPrecedente(2, {}, 'S');
    prospettoPrecedente(2, 1, giorno(2024, 2, 12));
    prospettoPrecedente(2, 2, giorno(2024, 2, 14), '2');
    rigaCarenza(1, 4, 6);
    int conteggio = 0;
    ASSERT_EQ(fnGiorniCarenzaPrecedenti(ctx.get(), ctx.busta(), giorno(2024, 3, 11),
                                        giorno(2024, 3, 13), &conteggio, nullptr),
              1);
    EXPECT_EQ(conteggio, 3);  // February's statement, the row of 4 March, the period itself
}

TEST_F(CarenzaMalattia, FuoriDalConteggioValeLaDurata) {
    struct Caso {
        const char* nome;
        char escluso;    // supplementary master
        char conteggio;  // indemnity record
        int dal, al;
        const char* percentuale;
        const char* attesa;
    };
    const Caso casi[] = {
        {"escluso, due giorni: 50 %", 'S', 'S', 12, 13, "0", "MCAREN 50.00"},
        {"escluso, tre giorni: 100 % lascia la riga", 'S', 'S', 11, 13, "0", "MCAREN 0.00"},
        {"tabella senza conteggio, due giorni", ' ', 'N', 12, 13, "0", "MCAREN 50.00"},
        {"periodo di quattro giorni: mai toccato", ' ', 'S', 11, 14, "0", "MCAREN 0.00"},
        {"riga con percentuale e dipendente fuori conteggio", 'S', 'S', 12, 13, "80",
         "MCAREN 80.00"},
    };
    for (const Caso& c : casi) {
        isam::rilasciaArchivio("/usr/pag/0001/dipa");
        testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
        supplementare(c.escluso);
        indennita(c.conteggio);
        for (int n = 0; n < 40; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        rigaCarenza(0, c.dal, c.al, c.percentuale);
        fnVerificaCarenzaMCAREN(ctx.get(), ctx->altriDatiBusta, 0);
        EXPECT_EQ(righe(), Righe{c.attesa}) << c.nome;
    }
}

TEST_F(CarenzaMalattia, LaCausaleValorizzataVerificaTutteLeCarenze) {
    // Four earlier periods: the March row of 11-13 (3 days) goes, and so does the row of 18-22
    // (5 days) that only the check of every row reaches; the overtime row stays.
    bustaPrecedente(
        1, {{giorno(2024, 1, 8), giorno(2024, 1, 10)}, {giorno(2024, 1, 22), giorno(2024, 1, 24)}});
    bustaPrecedente(
        2, {{giorno(2024, 2, 5), giorno(2024, 2, 7)}, {giorno(2024, 2, 19), giorno(2024, 2, 21)}});
    prova::riga(ctx.get(), 1, 'C', 20, "STRAOR");
    rigaCarenza(2, 18, 22);
    ctx->gestionePresenze = 0;
    sbEffettiCausaleValorizzata(ctx.get(), ctx->altriDatiBusta, 0);
    EXPECT_EQ(righe(), (Righe{"STRAOR 0.00"}));
    // On a payslip whose calculation switch is off nothing is checked.
    for (int n = 0; n < 40; ++n)
        sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
    rigaCarenza(0, 11, 13, "66");
    pds::setLettera(ctx.busta(), bu::BU_FLAG_CALCOLO, 'N');
    sbEffettiCausaleValorizzata(ctx.get(), ctx->altriDatiBusta, 0);
    EXPECT_EQ(righe(), (Righe{"MCAREN 66.00"}));
}

TEST_F(CarenzaMalattia, IlRicalcoloDeiProspettiRiverificaLeCarenze) {
    // A stored payslip computed again (mode 1) after four earlier waiting periods have been
    // recorded: the statements' run ends by checking the waiting days, and the MCAREN row goes.
    bustaPrecedente(
        1, {{giorno(2024, 1, 8), giorno(2024, 1, 10)}, {giorno(2024, 1, 22), giorno(2024, 1, 24)}});
    bustaPrecedente(
        2, {{giorno(2024, 2, 5), giorno(2024, 2, 7)}, {giorno(2024, 2, 19), giorno(2024, 2, 21)}});
    char accumulatore[7] = {};
    ctx->modoCalcolo = 0;
    sbIntegrazioneMalattia(ctx.get(), accumulatore, nullptr);
    EXPECT_EQ(righe(), (Righe{"MCAREN 0.00"}));
    ctx->modoCalcolo = 1;
    sbIntegrazioneMalattia(ctx.get(), accumulatore, nullptr);
    EXPECT_EQ(righe(), Righe{});
}

}  // namespace
}  // namespace kal::payslip
