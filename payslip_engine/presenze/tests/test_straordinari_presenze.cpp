// The overtime of March 2024 carried from the attendance into the payslip of employee 12 of
// company 0001, contract "CM" level 3, overtime row 1 of the contract table's section
// "Straordinario e maggiorazioni". The contract pays daytime overtime in bands at 15 %, 20 %,
// 30 % and 50 % (items 401-404), and a part-timer's additional hours at 15 % within full time
// and 30 % beyond it (items 410, 411). Every figure below is worked by hand from the hours.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/eventi/straordinari_presenze.hpp"
#include "payslip_engine/presenze/codici_straordinario.hpp"
#include "payslip_engine/presenze/fasce_straordinario.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabcostr.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/presenze_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace da = pds::dipa;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace pr = pds::pres;
namespace rcb = pds::riga_causale_busta;
namespace tc = pds::tabco;
namespace ts = pds::tabcostr;
using testing::dec;

constexpr int DIPENDENTE = 12;
constexpr int CODICE_STRAORDINARI = 1;
constexpr int STD = 20, STD_RIPOSO = 21, LSP = 30;
constexpr int STR15 = 401, STR20 = 402, STR30 = 403, STR50 = 404, SUPP15 = 410, SUPP30 = 411;
constexpr int STR100 = 405, MAG25 = 406, RIPOSI = 407;
constexpr const char* TABCOSTR = "/usr/pag/base/tabcostr";

int32_t marzo(int giorno) {
    return core::numeroGiorno(2024, 3, giorno);
}

std::string eventoStraordinario(int codice, const char* lettere, char riposo) {
    std::string e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    pds::setLettera(e, ev::EV_TIPO, 'A');
    pds::setIntero(e, ev::EV_CODICE, codice);
    pds::setTesto(e, ev::EV_MARCA, "STR");
    pds::setTesto(e, ev::EV_CLASSE_STRAORDINARIO, lettere);
    pds::setLettera(e, ev::EV_RIPOSO_SETTIMANALE, riposo);
    return e;
}

// A band item of the contract: hours at its percentage.
pds::Record voce(int codice, const char* personalizzazione, const char* percentuale) {
    pds::Record d = prova::definizione(codice, personalizzazione, '+', 'H');
    pds::setDec(d.dati(), ca::CA_PERCENTUALE_PROPOSTA, dec(percentuale));
    return d;
}

// The record of the day class `lettera` pricing daytime overtime: period `modo`, logic `logica`,
// the band limits (0: not set) with items 401-404 and a last band item 404.
std::string tabellaStraordinario(char lettera, int modo, char logica,
                                 std::vector<const char*> soglie) {
    std::string r(static_cast<std::size_t>(ts::tracciato.lunghezza), '\0');
    pds::setLettera(r, ts::TS_TIPO, '2');
    pds::setTesto(r, ts::TS_CONTRATTO, "CM");
    pds::setLettera(r, ts::TS_LIVELLO, '3');
    pds::setIntero(r, ts::TS_CODICE_STRAORDINARI, CODICE_STRAORDINARI);
    pds::setLettera(r, ts::TS_LETTERA_GIORNO, lettera);
    pds::setIntero(r, ts::TS_MODO_STD, modo);
    pds::setIntero(r, ts::TS_INIZIO_SETTIMANA_STD, 1);
    pds::setIntero(r, ts::TS_INIZIO_SETTIMANA_LIMITI, 1);
    pds::setLettera(r, ts::TS_LOGICA_STD, logica);
    for (std::size_t i = 0; i < soglie.size(); ++i)
        pds::setDec(r, ts::TS_SOGLIE_STD, dec(soglie[i]), static_cast<int>(i));
    const int causali[] = {STR15, STR20, STR30, STR50, STR50};
    for (int i = 0; i < 5; ++i)
        pds::setIntero(r, ts::TS_CAUSALI_STD, causali[i], i);
    return r;
}

class StraordinariPresenze : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({voce(STR15, "STRA15", "15"), voce(STR20, "STRA20", "20"),
                                  voce(STR30, "STRA30", "30"), voce(STR50, "STRA50", "50"),
                                  voce(SUPP15, "SUPP15", "15"), voce(SUPP30, "SUPP30", "30"),
                                  voce(STR100, "LASTR1", "100"), voce(MAG25, "MAGG25", "25"),
                                  voce(RIPOSI, "STFIG", "0")});
        testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        for (const std::string& e :
             {eventoStraordinario(STD, "STD", 'N'), eventoStraordinario(STD_RIPOSO, "STD", 'S'),
              eventoStraordinario(LSP, "LSP", 'N')})
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
        testing::creaArchivio("tabcostr", TABCOSTR);
        for (const char* a : {"pres", "ripres", "buste", "dipa"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(a, dip::DIP_ANNO, 2024);
        pds::setTesto(a, dip::DIP_CONTRATTO, "CM");
        pds::setLettera(a, dip::DIP_LIVELLO, '3');
        supplementari(CODICE_STRAORDINARI);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void supplementari(int codice) {
        std::vector<char> d(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
        pds::setIntero(d.data(), da::DA_CODICE_STRAORDINARI, codice);
        ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                      d.data(), 2024, DIPENDENTE, labor::files::MODO_SCRIVI, 0),
                  0);
    }
    void tabella(const std::string& r) { ASSERT_EQ(testing::aggiungiRecord(TABCOSTR, r), 0); }
    // The month's entry `k`: `ore` of attendance event `evento` with overtime code `codice`.
    void voceMese(int k, int evento, int codice, int giorno, const char* ore) {
        VoceEventoMese& v = ctx_->presenzeMese.voci[k];
        v.evento = evento;
        v.causale = codice;
        v.primaData = marzo(giorno);
        dec(ore).salva(v.quantita, 7);
    }
    // A day of the sheet with `ordinarie` hours worked.
    void giornoFoglio(int giorno, const char* ordinarie) {
        std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
        pds::setLettera(r, pr::PR_TIPO, 'A');
        pds::setIntero(r, pr::PR_ANNO, 2024);
        pds::setIntero(r, pr::PR_MESE, 3);
        pds::setIntero(r, pr::PR_GIORNO, giorno);
        pds::setIntero(r, pr::PR_DIPENDENTE, DIPENDENTE);
        pds::setDec(r, pr::PR_ORE, dec(ordinarie));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    }
    struct Riga {
        int codice;
        const char* ore;
        const char* percentuale;
    };
    void righeAttese(const std::vector<Riga>& attese, int righe) {
        EXPECT_EQ(righe, static_cast<int>(attese.size()));
        for (std::size_t n = 0; n < attese.size(); ++n) {
            const char* r = riga(ctx_.get(), static_cast<int>(n));
            SCOPED_TRACE(n);
            EXPECT_EQ(codiceRiga(ctx_.get(), static_cast<int>(n)), attese[n].codice);
            EXPECT_EQ(pds::dec(r, rcb::RCB_ORE).testo(2), attese[n].ore);
            EXPECT_EQ(pds::dec(r, rcb::RCB_PERCENTUALE).testo(2), attese[n].percentuale);
        }
        EXPECT_EQ(codiceRiga(ctx_.get(), static_cast<int>(attese.size())), 0);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// The code of a sheet day's overtime event: kind, weekly-rest flag and day class; a Saturday's
// overtime takes the weekday code when the weekday record counts Saturday as a weekday.
TEST_F(StraordinariPresenze, CodiceDelGiorno) {
    auto giorno = [](const char* nome, bool festivo) {
        std::string g(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
        pds::setTesto(g, pr::PR_GIORNO_SETTIMANA, nome);
        pds::setLettera(g, pr::PR_FESTIVO, festivo ? 'S' : 'N');
        if (festivo) pds::setTesto(g, pr::PR_MARCA_EVENTO, "FES", 2);
        return g;
    };
    const std::string std_ = eventoStraordinario(STD, "STD", 'N');
    const std::string lsn = eventoStraordinario(LSP, "LSN", 'N');
    const std::string mgd = eventoStraordinario(LSP, "MGD", 'N');
    struct Caso {
        const char* nome;
        bool festivo;
        const std::string* evento;
        int flag;
        int codice;
    } casi[] = {{"MER", false, &std_, 0, -100}, {"SAB", false, &std_, 0, -101},
                {"DOM", false, &std_, 0, -102}, {"DOM", true, &std_, 0, -103},
                {"LUN", false, &std_, 1, -110}, {"SAB", false, &lsn, 1, -611},
                {"SAB", false, &mgd, 0, -301}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        const std::string g = giorno(c.nome, c.festivo);
        EXPECT_EQ(fnCodiceEventoStraordinario(ctx_.get(), g.data(), c.evento->data(), c.flag),
                  c.codice);
        EXPECT_EQ(fnIsCodiceStraordinario(c.codice), 1);
    }
    // The weekday record marks Saturday as a weekday for daytime overtime only.
    std::string feriale = tabellaStraordinario('A', MODO_GIORNALIERO, 'A', {"8"});
    pds::setLettera(feriale, ts::TS_SABATO_FERIALE_STD, 'X');
    tabella(feriale);
    const std::string sabato = giorno("SAB", false);
    EXPECT_EQ(fnCodiceEventoStraordinario(ctx_.get(), sabato.data(), std_.data(), 0), -100);
    EXPECT_EQ(fnCodiceEventoStraordinario(ctx_.get(), sabato.data(), lsn.data(), 0), -601);
    for (int c : {-99, -104, -120, -614, -700, 0, 401})
        EXPECT_EQ(fnIsCodiceStraordinario(c), 0) << c;
    EXPECT_EQ(fnLetteraGiornoStraordinario(-613), 'D');
    EXPECT_EQ(fnTipoEventoStraordinario(-512), 5);
}

// Seven hours of daytime overtime on Wednesday 6 March under each band logic: progressive 'A'
// gives each band its share up to the last limit set (2 + 2 + 2, the seventh hour beyond 6 is
// not paid by a band); 'B' puts all hours in the band whose range holds 7 (none when the fourth
// limit is not set, the fourth band at 50 % when it is 8); 'C' all hours in the highest band set.
TEST_F(StraordinariPresenze, FasceDelGiorno) {
    struct Caso {
        char logica;
        std::vector<const char*> soglie;
        std::vector<Riga> righe;
    } casi[] = {
        {'A',
         {"2", "4", "6"},
         {{STR15, "2.00", "15.00"}, {STR20, "2.00", "20.00"}, {STR30, "2.00", "30.00"}}},
        {'B', {"2", "4", "6"}, {}},
        {'B', {"2", "4", "6", "8"}, {{STR50, "7.00", "50.00"}}},
        {'C', {"2", "4", "6"}, {{STR30, "7.00", "30.00"}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.logica);
        testing::creaArchivio("tabcostr", TABCOSTR);
        tabella(tabellaStraordinario('A', MODO_GIORNALIERO, c.logica, c.soglie));
        for (VoceEventoMese& v : ctx_->presenzeMese.voci)
            v = VoceEventoMese{};
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        voceMese(0, STD, -100, 6, "7");
        int righe = 0;
        testing::PromptScriptato prompt;
        EXPECT_EQ(sbRiportaStraordinariMaggiorazioni(ctx_.get(), &righe), 0);
        righeAttese(c.righe, righe);
        EXPECT_TRUE(prompt.esaurito());
    }
}

// Weekly bands of 2 and 4 hours: one hour a day on Monday 4, Tuesday 5 and Wednesday 6 March is a
// week of 3 hours, 2 at 15 % and 1 at 20 %; three hours on Monday 11 start a new week, 2 and 1
// again. The two days of the same item and event end in one row each.
TEST_F(StraordinariPresenze, FasceDellaSettimana) {
    tabella(tabellaStraordinario('A', MODO_SETTIMANALE, 'A', {"2", "4"}));
    voceMese(0, STD, -100, 4, "1");
    voceMese(1, STD, -100, 5, "1");
    voceMese(2, STD, -100, 6, "1");
    voceMese(3, STD, -100, 11, "3");
    int righe = 0;
    testing::PromptScriptato prompt;
    EXPECT_EQ(sbRiportaStraordinariMaggiorazioni(ctx_.get(), &righe), 0);
    righeAttese({{STR15, "4.00", "15.00"}, {STR20, "2.00", "20.00"}}, righe);
    EXPECT_EQ(fnSettimanaDellAnno(marzo(4), 1), 10);
    EXPECT_EQ(fnSettimanaDellAnno(marzo(11), 1), 11);
    // A week starting on Sunday puts Sunday 10 March in the week of the 11th.
    EXPECT_EQ(fnSettimanaDellAnno(marzo(10), 7), fnSettimanaDellAnno(marzo(11), 7));
}

// Monthly bands of 3 and 6 hours over the whole month: 2 hours on the 4th and 3 on the 20th make
// 5, 3 at 15 % and 2 at 20 %.
TEST_F(StraordinariPresenze, FasceDelMese) {
    tabella(tabellaStraordinario('A', MODO_MENSILE, 'A', {"3", "6"}));
    voceMese(0, STD, -100, 4, "2");
    voceMese(1, STD, -100, 20, "3");
    int righe = 0;
    testing::PromptScriptato prompt;
    EXPECT_EQ(sbRiportaStraordinariMaggiorazioni(ctx_.get(), &righe), 0);
    righeAttese({{STR15, "3.00", "15.00"}, {STR20, "2.00", "20.00"}}, righe);
}

// Yearly bands of 10 and 20 hours: January's sheet holds 3 hours of overtime on Monday 8, Tuesday
// 9 and Wednesday 10 (9 hours, paid in January); 3 hours on 6 March bring the year to 12, so the
// first band takes the 1 hour left below 10 and the second band the other 2.
TEST_F(StraordinariPresenze, FasceDellAnno) {
    tabella(tabellaStraordinario('A', MODO_ANNUALE, 'A', {"10", "20"}));
    for (int g : {8, 9, 10}) {
        std::string r = testing::giornoPresenze(2024, 1, g, DIPENDENTE, "LUN");
        pds::setLettera(r, pr::PR_FESTIVO, 'N');
        pds::setDec(r, pr::PR_ORE, dec("8"));
        pds::setIntero(r, pr::PR_EVENTO, STD, 0);
        pds::setDec(r, pr::PR_ORE_EVENTO, dec("3"), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    }
    voceMese(0, STD, -100, 6, "3");
    int righe = 0;
    testing::PromptScriptato prompt;
    EXPECT_EQ(sbRiportaStraordinariMaggiorazioni(ctx_.get(), &righe), 0);
    righeAttese({{STR15, "1.00", "15.00"}, {STR20, "2.00", "20.00"}}, righe);
}

// The contract's limits: 10 hours a year and 3 a week. February's payslip paid 8 hours of
// overtime; 4 hours in the week of 4 March make 12 in the year and 4 in the week: both notices,
// and the row still carries the 4 hours as entered.
TEST_F(StraordinariPresenze, LimitiAnnualeESettimanale) {
    std::string r = tabellaStraordinario('A', MODO_GIORNALIERO, 'A', {"8"});
    pds::setDec(r, ts::TS_LIMITE_ANNUO, dec("10"));
    pds::setDec(r, ts::TS_LIMITE_SETTIMANALE, dec("3"));
    tabella(r);
    pds::Record febbraio(bu::tracciato);
    febbraio.setTesto(bu::BU_TIPO, "B");
    febbraio.setIntero(bu::BU_ANNO, 2024);
    febbraio.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
    febbraio.setIntero(bu::BU_MESE, 2);
    febbraio.setTesto(bu::BU_GENERE, "B");
    pds::setDec(febbraio.dati(), bu::BU_ORE_STRAORDINARIO_FRANCHIGIA, dec("8"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", febbraio.immagine()), 0);
    voceMese(0, STD, -100, 4, "2");
    voceMese(1, STD, -100, 5, "2");
    int righe = 0;
    testing::PromptScriptato prompt;
    prompt
        .atteso(base::GenereMessaggio::Avviso,
                "Le ore di straordinario erogate    12.000 superano il limite annuale di    10.000")
        .atteso(base::GenereMessaggio::Avviso,
                "superano il limite settimanale di     3.000 indicato");
    EXPECT_EQ(sbRiportaStraordinariMaggiorazioni(ctx_.get(), &righe), 0);
    righeAttese({{STR15, "4.00", "15.00"}}, righe);
    EXPECT_TRUE(prompt.esaurito());
}

// What the transfer tells instead of writing rows: an employee without the overtime code of his
// supplementary master; a day class whose bands are all empty (Sunday's record here).
TEST_F(StraordinariPresenze, AvvisiSenzaRighe) {
    tabella(tabellaStraordinario('C', MODO_GIORNALIERO, 'A', {}));
    voceMese(0, STD, -102, 10, "4");
    int righe = 0;
    {
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Avviso,
                      "per i giorni domenica, le fasce per l'evento straordinario, risultano "
                      "vuote");
        EXPECT_EQ(sbRiportaStraordinariMaggiorazioni(ctx_.get(), &righe), 0);
        EXPECT_TRUE(prompt.esaurito());
    }
    supplementari(0);
    {
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Avviso,
                      "inserire in anagrafica dipendente il codice sul campo Straordinari e "
                      "maggiorazioni");
        EXPECT_EQ(sbRiportaStraordinariMaggiorazioni(ctx_.get(), &righe), -1);
        EXPECT_TRUE(prompt.esaurito());
    }
    EXPECT_EQ(righe, 0);
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 0);
}

// Ten overtime hours on Monday 11 March of a metalworking clerk at level C3 (2,130.56 a month
// from June 2024 over the contract's 173 hours: 12.31538 an hour), priced by a band whose item
// pays the hours at the hourly pay (item 405, 100 %) and whose second item pays the contract's
// 25 % surcharge on them (item 406). Valued by the pay items:
//   10 h x 12.31538 = 123.15 and 10 h x 12.31538 x 25 % = 30.79, 153.94 in all.
// An employee who turns overtime into compensatory rest keeps the surcharge on every hour, paid in
// the month, while the contract's hours bank takes the hours:
//   half of them (monthly 50 %): 5 h paid (61.58), 5 h to the accrued rest, 30.79 surcharge;
//   all of them: no hour paid, 10 h to the accrued rest, only the 30.79 surcharge.
// A further 6 hours on Tuesday 12 under the weekly-rest event (a slot of its own, same item) are
// converted alone: 3 h paid and 3 h to rest, the hours already on the item's row untouched, so
// 8 h paid (98.52), 8 h of rest and the surcharge on 16 h (49.26).
TEST_F(StraordinariPresenze, MaggiorazioneDellaSecondaCausaleERiposi) {
    std::string feriale = tabellaStraordinario('A', MODO_GIORNALIERO, 'A', {"12"});
    for (int i = 0; i < 5; ++i) {
        pds::setIntero(feriale, ts::TS_CAUSALI_STD, STR100, i);
        pds::setIntero(feriale, ts::TS_SECONDE_CAUSALI_STD, MAG25, i);
    }
    tabella(feriale);
    struct Caso {
        char scelta;  // ' ' no conversion, 'P' the contract's share, 'A' all
        const char* percentuale;
        const char* avviso;
        std::vector<Riga> righe;
        bool martedi = false;
    } casi[] = {
        {' ', "0", nullptr, {{STR100, "10.00", "100.00"}, {MAG25, "10.00", "25.00"}}},
        {'P',
         "50",
         "convertite al 50.000% in riposi compensativi",
         {{STR100, "5.00", "100.00"}, {RIPOSI, "5.00", "0.00"}, {MAG25, "10.00", "25.00"}}},
        {'A',
         "100",
         "interamente convertite in riposi compensativi.",
         {{RIPOSI, "10.00", "0.00"}, {MAG25, "10.00", "25.00"}}},
        {'P',
         "50",
         "convertite al 50.000% in riposi compensativi",
         {{STR100, "8.00", "100.00"}, {RIPOSI, "8.00", "0.00"}, {MAG25, "16.00", "25.00"}},
         true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.scelta) + (c.martedi ? " martedi" : ""));
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        std::string contratto(static_cast<std::size_t>(tc::tracciato.lunghezza), '\0');
        pds::setLettera(contratto, tc::TC_TIPO, '1');
        pds::setTesto(contratto, tc::TC_CONTRATTO, "CM");
        pds::setLettera(contratto, tc::TC_LIVELLO, '3');
        pds::setDec(contratto, tc::TC_PERCENTUALE_BANCA_ORE, dec(c.percentuale));
        pds::setLettera(contratto, tc::TC_TIPO_PERCENTUALE_BANCA_ORE, 'M');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO, c.scelta == ' ' ? 'N' : 'S');
        pds::setLettera(a, dip::DIP_SCELTA_BANCA_ORE, c.scelta);
        for (VoceEventoMese& v : ctx_->presenzeMese.voci)
            v = VoceEventoMese{};
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        voceMese(0, STD, -100, 11, "10");
        if (c.martedi) voceMese(1, STD_RIPOSO, -110, 12, "6");
        int righe = 0;
        testing::PromptScriptato prompt;
        if (c.avviso != nullptr) prompt.atteso(base::GenereMessaggio::Avviso, c.avviso);
        EXPECT_EQ(sbRiportaStraordinariMaggiorazioni(ctx_.get(), &righe), 0);
        righeAttese(c.righe, righe);
        EXPECT_TRUE(prompt.esaurito());
    }
}

// A part-timer working 4 hours a day from Monday 4 to Friday 8 March (20 hours) with 3 additional
// hours on Wednesday, against a full-time week of 22 hours: 23 hours pass it by 1. With the item
// beyond full time that hour goes to it at 30 % and 2 stay at 15 %; without it the notice asks to
// proportion the sheet and all 3 hours stay at 15 %. With two bands of 2 and 10 hours the hour
// beyond full time is the entry's last, the second band's.
TEST_F(StraordinariPresenze, SupplementariOltreIlTempoPieno) {
    for (int g = 4; g <= 8; ++g)
        giornoFoglio(g, "4");
    struct Caso {
        int eccedenza;
        std::vector<const char*> soglie;
        std::vector<Riga> righe;
        const char* avviso;
    } casi[] = {
        {SUPP30, {"10"}, {{SUPP30, "1.00", "30.00"}, {SUPP15, "2.00", "15.00"}}, nullptr},
        {0,
         {"10"},
         {{SUPP15, "3.00", "15.00"}},
         "Le ore di lavoro complessive superano le ore settimanali Full time    22.000"},
        {SUPP30, {"2", "10"}, {{SUPP15, "2.00", "15.00"}, {SUPP30, "1.00", "30.00"}}, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.soglie.size() * 1000 + static_cast<std::size_t>(c.eccedenza));
        testing::creaArchivio("tabcostr", TABCOSTR);
        std::string r = tabellaStraordinario('A', MODO_GIORNALIERO, 'A', {});
        pds::setIntero(r, ts::TS_MODO_LSP, MODO_GIORNALIERO);
        pds::setLettera(r, ts::TS_LOGICA_LSP, 'A');
        pds::setIntero(r, ts::TS_INIZIO_SETTIMANA_SUPPLEMENTARI, 1);
        for (std::size_t i = 0; i < c.soglie.size(); ++i) {
            const int f = static_cast<int>(i);
            pds::setDec(r, ts::TS_SOGLIE_LSP, dec(c.soglie[i]), f);
            pds::setIntero(r, ts::TS_CAUSALI_LSP, SUPP15, f);
            pds::setIntero(r, ts::TS_CAUSALI_ECCEDENZA_LSP, c.eccedenza, f);
        }
        pds::setDec(r, ts::TS_ORE_SETTIMANA_TEMPO_PIENO, dec("22"));
        tabella(r);
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        voceMese(0, LSP, -500, 6, "3");
        int righe = 0;
        testing::PromptScriptato prompt;
        if (c.avviso != nullptr) prompt.atteso(base::GenereMessaggio::Avviso, c.avviso);
        EXPECT_EQ(sbRiportaStraordinariMaggiorazioni(ctx_.get(), &righe), 0);
        righeAttese(c.righe, righe);
        EXPECT_TRUE(prompt.esaurito());
    }
}

// A first band of additional hours marked as a percentage: 10 % (the employee's weekday
// percentage) of the payslip's 80 part-time hours of the month is 8 hours; 10 additional hours
// in the month give 8 at 15 % and 2 in the second band (up to 20 hours) at 30 %.
TEST_F(StraordinariPresenze, SogliaInPercentualeDelleOreMensili) {
    std::string r = tabellaStraordinario('A', MODO_GIORNALIERO, 'A', {});
    pds::setIntero(r, ts::TS_MODO_LSP, MODO_MENSILE);
    pds::setLettera(r, ts::TS_LOGICA_LSP, 'A');
    pds::setLettera(r, ts::TS_SOGLIA_PERCENTUALE_LSP, 'P', 0);
    pds::setDec(r, ts::TS_SOGLIE_LSP, dec("20"), 1);
    pds::setIntero(r, ts::TS_CAUSALI_LSP, SUPP15, 0);
    pds::setIntero(r, ts::TS_CAUSALI_LSP, SUPP30, 1);
    tabella(r);
    pds::setDec(ctx_.busta(), bu::BU_ORE, dec("80"));
    voceMese(0, LSP, -500, 6, "10");
    std::vector<char> d(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    pds::setIntero(d.data(), da::DA_CODICE_STRAORDINARI, CODICE_STRAORDINARI);
    pds::setDec(d.data(), da::DA_PERCENTUALI_LSP_FERIALE, dec("10"), 0);
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                  d.data(), 2024, DIPENDENTE, labor::files::MODO_SCRIVI, 0),
              0);
    int righe = 0;
    testing::PromptScriptato prompt;
    EXPECT_EQ(sbRiportaStraordinariMaggiorazioni(ctx_.get(), &righe), 0);
    righeAttese({{SUPP15, "8.00", "15.00"}, {SUPP30, "2.00", "30.00"}}, righe);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
