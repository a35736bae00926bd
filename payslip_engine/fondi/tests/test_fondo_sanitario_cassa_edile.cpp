// The construction workers' health fund read from the worker's stored payslips: the hours of the
// month's other payslips against the monthly minimum of 120, the attendance sheet's CON151 leave
// that spares a month without hours the minimum, and the 2019 arrears (ARFSAE) of the months from
// October 2018 when the fund was not yet charged on the payslips.
//
// The fund of the fixture (table 31, fixture figures of a provincial building fund): the health
// fund 0.60% the company's on base pay and cost of living per hour; the arrears at 0.35% whatever
// the table's rate. The worker's full time is 173 hours a month.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/fondi/calcolo_cassa_edile.hpp"
#include "payslip_engine/fondi/fondo_sanitario_cassa_edile.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/cassa_edile_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using core::Dec;
using testing::dec;
using testing::voce;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace sb = pds::sbuste;
namespace tce = pds::tabcae;

constexpr int TABELLA = 31;
constexpr int TABELLA_IMPIEGATI = 32;
constexpr int DIPENDENTE = 12;
const std::string CARTELLA = "/usr/pag/0001/";

// The pay items the payslips carry.
constexpr int PAGBAS = 1;
constexpr int SANICE = 301;
constexpr int ARFSAE = 302;
constexpr int ARRPRE = 303;
constexpr int ARROCC = 304;
constexpr int CON151 = 310;
constexpr int MALATT = 311;
// The attendance events: the CON151 leave and a sickness.
constexpr int EVENTO_CON151 = 70;
constexpr int EVENTO_MALATTIA = 71;

// The payslip's fund table: its third item is the health fund, 0.60% the company's.
std::string tabellaFondo(int codice) {
    std::string t(2048, '\0');
    pds::setLettera(t, tce::TCE_TIPO, tce::TIPO_PRINCIPALE);
    pds::setIntero(t, tce::TCE_CODICE, codice);
    pds::setTesto(t, tce::TCE_PROVINCIA, "BG00");
    std::memset(voce(t, 2, 0), ' ', 25);
    std::memcpy(voce(t, 2, 0), "Fondo sanitario operai", 22);
    dec("0.60").salva(voce(t, 2, 1), 7);
    dec("0").salva(voce(t, 2, 2), 7);
    *voce(t, 2, 17) = '0';
    *voce(t, 2, 18) = '0';
    *voce(t, 2, 21) = 'S';
    *voce(t, 2, 36) = '1';
    return t;
}

struct Voce {
    int codice;
    const char* importo;
};

class FondoSanitarioBusteMemorizzate : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
        testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        for (const char* a : {"buste", "cbuste", "sbuste", "pres"})
            testing::creaArchivio(a, CARTELLA + a);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", tabellaFondo(TABELLA)), 0);
        std::string impiegati = tabellaFondo(TABELLA_IMPIEGATI);
        pds::setLettera(impiegati, tce::TCE_FONDO_SANITARIO_AZIENDA, 'S');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", impiegati), 0);
        prova::scriviDefinizioni(
            {prova::definizione(PAGBAS, "PAGBAS", '+', 'G'), prova::definizione(SANICE, "SANICE"),
             prova::definizione(ARFSAE, "ARFSAE"), prova::definizione(ARRPRE, "ARRPRE"),
             prova::definizione(ARROCC, "ARROCC"), prova::definizione(CON151, "CON151"),
             prova::definizione(MALATT, "MALATT")});
        for (const auto& [evento, voce] :
             {std::pair{EVENTO_CON151, CON151}, std::pair{EVENTO_MALATTIA, MALATT}}) {
            pds::Record e(pds::eventi::tracciato);
            e.setTesto(pds::eventi::EV_TIPO, "A");
            e.setIntero(pds::eventi::EV_CODICE, evento);
            e.setIntero(pds::eventi::EV_CAUSALE, voce);
            e.setTesto(pds::eventi::EV_GENERE, "A");
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e.immagine()), 0);
        }
        std::memcpy(ctx_->codiceDittaTesto, "   1", 5);
        char* a = ctx_->anagraficaDipendente;
        pds::setIntero(a, dip::DIP_NUMERO, DIPENDENTE);
        pds::setDec(a, dip::DIP_ORE_TEMPO_PIENO, dec("173"));
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }

    // A base payslip of the worker on the fund table, paid 7.25 of base pay and 3.00 of cost of
    // living an hour (10.25), held as the payslip holds them, monthly on the 173-hour divisor
    // (1,254.25 and 519.00), with its hours and its last day.
    pds::Record busta(int anno, int mese, int numero, const char* ore, int ultimoGiorno) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, anno);
        b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        b.setIntero(bu::BU_MESE, mese);
        b.setTesto(bu::BU_GENERE, "B");
        b.setIntero(bu::BU_NUMERO, numero);
        b.setIntero(bu::BU_CODICE_CASSA_EDILE, TABELLA);
        pds::setDec(b.dati(), bu::BU_PAGA_BASE, dec("1254.25"));
        pds::setDec(b.dati(), bu::BU_CONTINGENZA, dec("519.00"));
        pds::setDec(b.dati(), bu::BU_ORE_LAVORATE, dec(ore));
        pds::setData(b.dati(), bu::BU_PERIODO_FINE, core::numeroGiorno(anno, mese, ultimoGiorno));
        pds::setLettera(b.dati(), bu::BU_STATO_RAPPORTO, '1');
        return b;
    }
    // Stores the payslip with its pay items and its S record holding the fund's hours.
    void memorizza(const pds::Record& b, const std::vector<Voce>& voci, const char* contate = "0",
                   const char* addebitate = "0") {
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "buste", b.immagine()), 0);
        pds::Record c(cb::tracciato);
        std::memcpy(c.dati(), b.dati(), 10);
        c.setTesto(cb::CB_TIPO, "C");
        for (std::size_t j = 0; j < voci.size(); ++j) {
            pds::setIntero(c.dati(), cb::CB_CODICE, voci[j].codice, static_cast<int>(j));
            pds::setDec(c.dati(), cb::CB_IMPORTO, dec(voci[j].importo), static_cast<int>(j));
        }
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "cbuste", c.immagine()), 0);
        pds::Record s(sb::tracciato);
        std::memcpy(s.dati(), b.dati(), 10);
        s.setTesto(sb::SB_TIPO, "S");
        pds::setDec(s.dati(), sb::SB_ORE_FONDO_SANITARIO, dec(contate));
        pds::setDec(s.dati(), sb::SB_ORE_ADDEBITATE_FONDO_SANITARIO, dec(addebitate));
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "sbuste", s.immagine()), 0);
    }
    // One day of March 2024 on the worker's sheet with one event of eight hours.
    void giornoAssente(int giorno, int evento) {
        pds::Record p(pds::pres::tracciato);
        p.setTesto(pds::pres::PR_TIPO, "A");
        p.setIntero(pds::pres::PR_ANNO, 2024);
        p.setIntero(pds::pres::PR_MESE, 3);
        p.setIntero(pds::pres::PR_GIORNO, giorno);
        p.setIntero(pds::pres::PR_DIPENDENTE, DIPENDENTE);
        p.setTesto(pds::pres::PR_FESTIVO, "N");
        if (evento != 0) {
            p.setIntero(pds::pres::PR_EVENTO, evento, 0);
            p.setDec(pds::pres::PR_ORE_EVENTO, dec("8"), 0);
        } else {
            p.setDec(pds::pres::PR_ORE, dec("8"));
        }
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "pres", p.immagine()), 0);
    }
    void contesto(const pds::Record& b) {
        std::memcpy(ctx_.busta(), b.dati(), static_cast<std::size_t>(bu::tracciato.lunghezza));
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> sbuste_ = std::vector<char>(4096, '\0');
};

// March's second payslip (number 1, to the 31st, 50 hours) after the first (to the 15th, 60 hours
// counted and charged). Its own S record, stored at an earlier calculation with 50 hours, is not
// one of the month's other payslips: the others hold 60 hours, 60 + 50 = 110 fall short of 120, so
// the last payslip charges 120 - 60 = 60 hours: 10.25 x 60 = 615.00 at 0.60% = 3.69 (counting
// its own 50 again would reach 160 and charge only 50). The same from the arrears' entries.
TEST_F(FondoSanitarioBusteMemorizzate, OreDelleAltreBusteDelMeseSenzaLaBustaStessa) {
    memorizza(busta(2024, 3, 0, "60", 15), {{PAGBAS, "615.00"}}, "60", "60");
    const pds::Record seconda = busta(2024, 3, 1, "50", 31);
    memorizza(seconda, {{PAGBAS, "512.50"}}, "50", "50");
    contesto(seconda);
    char contate[7], addebitate[7];
    fnOreAltreBusteMeseFondoSanitario(ctx_.busta(), contate, addebitate, nullptr);
    EXPECT_EQ(Dec::carica(contate, 7).testo(2), "60.00");
    EXPECT_EQ(Dec::carica(addebitate, 7).testo(2), "60.00");
    char a[7];
    sbCalcolaFondoSanitarioCassaEdile(ctx_.get(), nullptr, a, ctx_.busta(), sbuste_.data(), nullptr,
                                      ctx_->anagraficaDipendente, ctx_->recordDitta, 0, 0, 1);
    EXPECT_EQ(Dec::carica(a, 7).testo(2), "3.69");
    EXPECT_EQ(pds::dec(sbuste_.data(), sb::SB_ORE_FONDO_SANITARIO).testo(2), "50.00");
    EXPECT_EQ(pds::dec(sbuste_.data(), sb::SB_ORE_ADDEBITATE_FONDO_SANITARIO).testo(2), "60.00");

    // The arrears' run keeps the hours of each payslip it computes again: the second payslip's
    // own entry stays out of the sum.
    OreFondoSanitarioBuste ore;
    std::memcpy(ore.voci[0].chiave, busta(2024, 3, 0, "60", 15).dati(), 10);
    dec("40").salva(ore.voci[0].contate, 7);
    dec("45").salva(ore.voci[0].addebitate, 7);
    std::memcpy(ore.voci[1].chiave, ctx_.busta(), 10);
    dec("50").salva(ore.voci[1].contate, 7);
    dec("50").salva(ore.voci[1].addebitate, 7);
    fnOreAltreBusteMeseFondoSanitario(ctx_.busta(), contate, addebitate, &ore);
    EXPECT_EQ(Dec::carica(contate, 7).testo(2), "40.00");
    EXPECT_EQ(Dec::carica(addebitate, 7).testo(2), "45.00");
}

// A month without hours owes no minimum to a worker exempt from it (master 2012 'S') who keeps
// the attendance sheet when every absence of the month is paid by a CON151 item; a sickness day
// among them, or a sheet without absences, leaves the minimum owed. Without the sheet the leave
// is not asked.
TEST_F(FondoSanitarioBusteMemorizzate, AssenzeDelMeseCoperteDaCON151) {
    const struct {
        const char* perche;
        std::vector<int> eventi;  // of 4, 5, 6 March
        int coperto;
    } casi[] = {
        {"three days of CON151 leave", {EVENTO_CON151, EVENTO_CON151, EVENTO_CON151}, 1},
        {"a sickness day among them", {EVENTO_CON151, EVENTO_MALATTIA, EVENTO_CON151}, 0},
        {"no absence in the month", {0, 0, 0}, 0},
    };
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_ESENTE_MINIMO_FONDO_SANITARIO, 'S');
    const pds::Record b = busta(2024, 3, 0, "0", 31);
    char ore[7];
    dec("0").salva(ore, 7);
    for (const auto& c : casi) {
        testing::creaArchivio("pres", CARTELLA + "pres");
        for (std::size_t i = 0; i < c.eventi.size(); ++i)
            giornoAssente(4 + static_cast<int>(i), c.eventi[i]);
        EXPECT_EQ(fnAssenzeCopertoCON151(b.dati()), c.coperto) << c.perche;
        EXPECT_EQ(fnEsenteMinimoFondoSanitario(ore, ctx_->anagraficaDipendente, b.dati(), 1),
                  c.coperto)
            << c.perche;
        EXPECT_EQ(fnEsenteMinimoFondoSanitario(ore, ctx_->anagraficaDipendente, b.dati(), 0), 0)
            << c.perche;
    }
}

// January 2019, the first month the fund is charged on the payslip: 160 hours x 10.25 = 1,640.00
// at 0.60% = 9.84 SANICE. The arrears take the months from October 2018 whose payslips did not
// charge the fund, at 0.35%:
//   October, 168 hours, the month's only payslip:        168 x 10.25 = 1,722.00 -> 6.027 = 6.03
//   November, 100 hours, the month's only payslip, charged the minimum of 120:
//                                                        120 x 10.25 = 1,230.00 -> 4.305 = 4.31
//   December already charged it (a SANICE item): nothing.
// ARFSAE 6.03 + 4.31 = 10.34.
TEST_F(FondoSanitarioBusteMemorizzate, ArretratiDelFondoDaOttobre2018) {
    memorizza(busta(2018, 10, 0, "168", 31), {{PAGBAS, "1722.00"}});
    memorizza(busta(2018, 11, 0, "100", 30), {{PAGBAS, "1025.00"}});
    memorizza(busta(2018, 12, 0, "160", 31), {{PAGBAS, "1640.00"}, {SANICE, "9.84"}});
    pds::Record gennaio = busta(2019, 1, 0, "160", 31);
    pds::setLettera(gennaio.dati(), bu::BU_FLAG_CALCOLO, 'S');
    contesto(gennaio);
    ctx_->datiSBuste = sbuste_.data();
    prova::riga(ctx_.get(), 0, 'T', PAGBAS, "PAGBAS");
    ASSERT_EQ(sbFondoSanitarioCausali(ctx_.get()), 0);
    const int sanice = fnTrovaRigaPersonalizzazione(ctx_.get(), "SANICE");
    const int arfsae = fnTrovaRigaPersonalizzazione(ctx_.get(), "ARFSAE");
    ASSERT_GE(sanice, 0);
    ASSERT_GE(arfsae, 0);
    EXPECT_EQ(pds::dec(riga(ctx_.get(), sanice), prova::rcb::RCB_IMPORTO).testo(2), "9.84");
    EXPECT_EQ(pds::dec(riga(ctx_.get(), arfsae), prova::rcb::RCB_IMPORTO).testo(2), "10.34");
    char totale[7];
    fnSaniceAltreBuste(ctx_.get(), 2018, 11, 12, totale);
    EXPECT_EQ(Dec::carica(totale, 7).testo(2), "4.31");

    // A February payslip that is not the month's only one takes no arrears.
    pds::Record febbraio = busta(2019, 2, 0, "160", 28);
    pds::setLettera(febbraio.dati(), bu::BU_FLAG_CALCOLO, 'S');
    memorizza(busta(2019, 2, 1, "8", 28), {{PAGBAS, "82.00"}});
    prova::Contesto altro;
    std::memcpy(altro.busta(), febbraio.dati(), static_cast<std::size_t>(bu::tracciato.lunghezza));
    std::memcpy(altro->anagraficaDipendente, ctx_->anagraficaDipendente,
                sizeof altro->anagraficaDipendente);
    prova::riga(altro.get(), 0, 'T', PAGBAS, "PAGBAS");
    ASSERT_EQ(sbFondoSanitarioCausali(altro.get()), 0);
    EXPECT_GE(fnTrovaRigaPersonalizzazione(altro.get(), "SANICE"), 0);
    EXPECT_LT(fnTrovaRigaPersonalizzazione(altro.get(), "ARFSAE"), 0);
}

// The stored January 2019 payslip as the later months read it: its fund items, SANICE 9.84 and
// ARFSAE 10.34 (20.18), and its arrears of pay, ARRPRE 12.00 and ARROCC 3.50 (15.50); February
// finds which of them the month before carried.
TEST_F(FondoSanitarioBusteMemorizzate, VociDelFondoDellaBustaMemorizzata) {
    const pds::Record gennaio = busta(2019, 1, 0, "160", 31);
    memorizza(gennaio, {{PAGBAS, "1640.00"},
                        {SANICE, "9.84"},
                        {ARFSAE, "10.34"},
                        {ARRPRE, "12.00"},
                        {ARROCC, "3.50"}});
    char t[7];
    EXPECT_EQ(fnTotaleCausaliSanice(nullptr, gennaio.dati(), t, 1), 0);
    EXPECT_EQ(Dec::carica(t, 7).testo(2), "20.18");
    fnTotaleCausaliArretratiSanice(nullptr, gennaio.dati(), t, 1);
    EXPECT_EQ(Dec::carica(t, 7).testo(2), "15.50");
    // A payslip without a stored pay-item record gives nothing and says so.
    EXPECT_NE(fnTotaleCausaliSanice(nullptr, busta(2019, 5, 0, "0", 31).dati(), t, 1), 0);
    EXPECT_TRUE(Dec::carica(t, 7).zero());

    int sanice = 0, arrpre = 0, arrocc = 0, arfsae = 0;
    const pds::Record febbraio = busta(2019, 2, 0, "160", 28);
    fnCercaCausaliSaniceMesePrecedente(febbraio.dati(), &sanice, &arrpre, &arrocc, &arfsae);
    EXPECT_EQ((std::vector{sanice, arrpre, arrocc, arfsae}), (std::vector{1, 1, 1, 1}));
    memorizza(busta(2019, 3, 0, "160", 31), {{PAGBAS, "1640.00"}, {ARRPRE, "12.00"}});
    fnCercaCausaliSaniceMesePrecedente(busta(2019, 4, 0, "160", 30).dati(), &sanice, &arrpre,
                                       &arrocc, &arfsae);
    EXPECT_EQ((std::vector{sanice, arrpre, arrocc, arfsae}), (std::vector{0, 1, 0, 0}));
}

// A clerk whose own fund table asks for the health fund on the payslip (option 'S'): the
// company's contribution 943 takes the SANICE and ARFSAE items of the source asked for, the
// calculation's rows (SANICE 9.84) or the stored record (9.84 + 10.34 = 20.18).
TEST_F(FondoSanitarioBusteMemorizzate, ImportoSaniceDallaFonteRichiesta) {
    pds::Record b = busta(2024, 3, 0, "160", 31);
    b.setIntero(bu::BU_CODICE_CASSA_EDILE, 0);
    memorizza(b, {{PAGBAS, "1640.00"}, {SANICE, "9.84"}, {ARFSAE, "10.34"}});
    contesto(b);
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_CASSA_EDILE, TABELLA_IMPIEGATI);
    prova::riga(ctx_.get(), 0, 'T', PAGBAS, "PAGBAS");
    prova::riga(ctx_.get(), 1, 'C', SANICE, "SANICE");
    pds::setDec(riga(ctx_.get(), 1), prova::rcb::RCB_IMPORTO, dec("9.84"));
    for (const auto& [fonte, atteso] : {std::pair{0, "9.84"}, std::pair{1, "20.18"}}) {
        sbImportoCausaleSaniceCassaEdile(ctx_.get(), ctx_->anagraficaDipendente, ctx_.busta(),
                                         fonte, 0);
        EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_RITENUTE_CE_AZIENDA).testo(2), atteso) << fonte;
    }
}

}  // namespace
}  // namespace kal::payslip
