// The entertainment-fund row of an employee insured with the fund: his relief on the row (on the
// contributions or on the base, never below zero, its share on the additional contribution), the
// employer's relief within the monthly cap shared by the month's base payslips, the company
// contribution of relief code "SG"; and the year's and month's totals the fund's steps read from
// the employee's other payslips.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/causali/righe_settore.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/ageali.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace ag = pds::ageali;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace tb = pds::tabae;
using core::Dec;
using testing::dec;

constexpr int SETTORE_SPETTACOLO = 12;
constexpr int RIGA_ENPALS = 2;

// A dancer of a theatre company, March 2024, insured with the entertainment fund: on a base of
// 2,000.00 his row carries 195.80 (IVS 183.80, additional 10.00, solidarity 2.00), the company's
// IVS share 476.20 and solidarity 10.00.
class AgevolazioneENPALS : public ::testing::Test {
  protected:
    AgevolazioneENPALS() : altri(host::DIMENSIONE_SLOT, '\0') {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        for (const char* a : {"ageali", "tabae"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        char* b = ctx.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_ANNO, 2024);
        pds::setIntero(b, bu::BU_DIPENDENTE, 7);
        pds::setIntero(b, bu::BU_MESE, 3);
        pds::setLettera(b, bu::BU_GENERE, 'B');
        pds::setIntero(b, bu::BU_SETTORE, SETTORE_SPETTACOLO);
        pds::setTesto(ctx->anagraficaDipendente, di::DIP_CODICE_AGEVOLAZIONE, "A01");
        ctx->testata.indiceEnte = RIGA_ENPALS;
        rigaEnpals("2000", "195.80");
        for (const auto& [k, v] : {std::pair{0, "183.80"}, {1, "10.00"}, {2, "2.00"}})
            pds::setDec(altri.data(), ab::AB_CONTRIBUTO_B, dec(v), k);
        pds::setDec(altri.data(), ab::AB_CONTRIBUTO_C, dec("476.20"), 0);
        pds::setDec(altri.data(), ab::AB_CONTRIBUTO_C, dec("10.00"), 2);
    }
    ~AgevolazioneENPALS() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    void rigaEnpals(const char* base, const char* dipendente) {
        pds::setDec(altri.data(), ab::AB_IMPONIBILI_ENTI, dec(base), RIGA_ENPALS);
        pds::setDec(altri.data(), ab::AB_CONTRIBUTI_ENTI_1, dec(dipendente), RIGA_ENPALS);
    }
    void tabella(const char* percentuale, char su, const char* massimale) {
        testing::creaArchivio("ageali", "/usr/pag/base/ageali");
        pds::Record r(ag::tracciato);
        r.setTesto(ag::AG_TIPO, "A");
        r.setTesto(ag::AG_CODICE, "A01");
        r.setDec(ag::AG_ALIQUOTA_2, dec(percentuale));
        r.setTesto(ag::AG_SUI_CONTRIBUTI, std::string(1, su));
        r.setDec(ag::AG_MASSIMALE_AZIENDA, dec(massimale));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ageali", r.immagine()), 0);
    }
    // A base payslip of the month already stored, with its employer relief.
    void bustaPrecedente(int numero, const char* agevolazioneAzienda) {
        std::vector<char> b(ctx.busta(), ctx.busta() + bu::tracciato.lunghezza);
        pds::setIntero(b.data(), bu::BU_NUMERO, numero);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", std::string(b.data(), b.size())),
                  0);
        std::vector<char> d(host::DIMENSIONE_SLOT, '\0');
        pds::setDec(d.data(), ab::AB_IMPORTO_RECUPERO_L701, dec(agevolazioneAzienda));
        ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiBustaW32(b.data(), d.data(),
                                                              labor::files::MODO_SCRIVI, 0),
                  0);
    }
    void agevolazione() {
        char* a = altri.data();
        sbAgevolazioneENPALS(
            ctx.get(), pds::posto(a, ab::AB_IMPONIBILI_ENTI, RIGA_ENPALS),
            pds::posto(a, ab::AB_CONTRIBUTI_ENTI_1, RIGA_ENPALS),
            pds::posto(a, ab::AB_AGEVOLAZIONE_ENPALS), pds::posto(a, ab::AB_DATI_INPS_PRECEDENTE),
            pds::posto(a, ab::AB_IMPORTO_RECUPERO_L701), pds::posto(a, ab::AB_CONTRIBUTO_C, 0),
            pds::posto(a, ab::AB_CONTRIBUTO_C, 1), pds::posto(a, ab::AB_CONTRIBUTO_C, 2),
            ctx->anagraficaDipendente, a);
    }
    std::string importo(const pds::Campo& c, int i = 0) {
        return testing::importo(altri.data(), c, i);
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    std::vector<char> altri;
};

TEST_F(AgevolazioneENPALS, AgevolazioneDelDipendenteEDelDatore) {
    struct Caso {
        const char* nome;
        const char* percentuale;
        char su;  // 'C' on the employee's contributions, else on the base
        const char* massimale;
        int numero;               // the payslip's number; above 0 after a stored base payslip
        const char* giaConcessa;  // the employer relief the stored payslip took
        const char *agevolazione, *ritenuta, *quota, *datore;
    } casi[] = {
        // 50 % of 195.80 = 97.90; its share of the additional 10.00: 97.90 / 195.80 x 10 = 5.00.
        {"meta' dei contributi", "50", 'C', "0", 0, nullptr, "97.90", "97.90", "5.00", "0.00"},
        // 5 % of the base 2,000.00 = 100.00; 100 / 195.80 x 10 = 5.107.
        {"sull'imponibile", "5", ' ', "0", 0, nullptr, "100.00", "95.80", "5.11", "0.00"},
        // 10 % of the base is more than he pays: his amount ends at zero.
        {"oltre la ritenuta", "10", ' ', "0", 0, nullptr, "200.00", "0.00", "10.21", "0.00"},
        // The employer's 486.20 within the month's cap of 300.00.
        {"massimale del datore", "0", ' ', "300", 0, nullptr, "0.00", "195.80", "0.00", "300.00"},
        {"seconda busta del mese", "0", ' ', "300", 1, "120", "0.00", "195.80", "0.00", "180.00"},
        {"massimale gia' preso", "0", ' ', "300", 1, "300", "0.00", "195.80", "0.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        tabella(c.percentuale, c.su, c.massimale);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        pds::setIntero(ctx.busta(), bu::BU_NUMERO, 0);
        if (c.giaConcessa != nullptr) bustaPrecedente(0, c.giaConcessa);
        pds::setIntero(ctx.busta(), bu::BU_NUMERO, c.numero);
        rigaEnpals("2000", "195.80");
        pds::setDec(altri.data(), ab::AB_AGEVOLAZIONE_ENPALS, dec("1"));
        agevolazione();
        EXPECT_EQ(importo(ab::AB_AGEVOLAZIONE_ENPALS), c.agevolazione);
        EXPECT_EQ(importo(ab::AB_CONTRIBUTI_ENTI_1, RIGA_ENPALS), c.ritenuta);
        EXPECT_EQ(importo(ab::AB_DATI_INPS_PRECEDENTE), c.quota);
        EXPECT_EQ(importo(ab::AB_IMPORTO_RECUPERO_L701), c.datore);
    }
}

TEST_F(AgevolazioneENPALS, SenzaTabellaNessunaAgevolazione) {
    pds::setDec(altri.data(), ab::AB_AGEVOLAZIONE_ENPALS, dec("40"));
    agevolazione();
    EXPECT_EQ(importo(ab::AB_AGEVOLAZIONE_ENPALS), "0.00");
    EXPECT_EQ(importo(ab::AB_CONTRIBUTI_ENTI_1, RIGA_ENPALS), "195.80");
}

// Relief code "SG": the company's share of the row's rates (33.00 - 9.19 = 23.81 %) on the amount
// the fund's step leaves, 2,000.00 = 476.20; nothing on a zero amount.
TEST_F(AgevolazioneENPALS, ContributoAziendaCodiceSG) {
    pds::Record s(tb::tracciato);
    s.setTesto(tb::TB_TIPO, "A");
    s.setIntero(tb::TB_SETTORE, SETTORE_SPETTACOLO);
    s.setDec(tb::TB_ALIQUOTA_ENTE, dec("33"), RIGA_ENPALS);
    s.setDec(tb::TB_ALIQUOTA_LAVORATORE, dec("9.19"), RIGA_ENPALS);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabae", s.immagine()), 0);
    for (const auto& [base, atteso] : {std::pair{"2000", "476.20"}, std::pair{"0", "0.00"}}) {
        SCOPED_TRACE(base);
        pds::setDec(altri.data(), ab::AB_CONTRIBUTO_AZIENDA_SG, Dec{});
        char b[7] = {};
        dec(base).salva(b, 7);
        sbContributoAziendaCodiceSG(ctx.get(), b, altri.data());
        EXPECT_EQ(importo(ab::AB_CONTRIBUTO_AZIENDA_SG), atteso);
    }
}

// The year's additional-contribution base and employee share of the payslips before this one
// (January and February), and the INPS row's base of a month's payslip for an employee insured
// with the fund.
TEST_F(AgevolazioneENPALS, TotaliDelleAltreBuste) {
    pds::Record s(tb::tracciato);
    s.setTesto(tb::TB_TIPO, "A");
    s.setIntero(tb::TB_SETTORE, SETTORE_SPETTACOLO);
    s.setTesto(tb::TB_CODICE_ENTE_MAPPATO, "0001", 1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabae", s.immagine()), 0);
    struct Busta {
        int mese;
        const char *base, *aggiuntivo, *imponibileInps;
    };
    for (const Busta& m : {Busta{1, "1200", "12", "1800"}, Busta{2, "800", "8", "1700"},
                           Busta{3, "999", "9", "1600"}}) {
        std::vector<char> b(ctx.busta(), ctx.busta() + bu::tracciato.lunghezza);
        pds::setIntero(b.data(), bu::BU_MESE, m.mese);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", std::string(b.data(), b.size())),
                  0);
        std::vector<char> d(host::DIMENSIONE_SLOT, '\0');
        pds::setDec(d.data(), ab::AB_IMPONIBILE_M950, dec(m.base));
        pds::setDec(d.data(), ab::AB_DATI_INPS, dec(m.aggiuntivo));
        pds::setDec(d.data(), ab::AB_IMPONIBILI_ENTI, dec(m.imponibileInps), 1);
        ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiBustaW32(b.data(), d.data(),
                                                              labor::files::MODO_SCRIVI, 0),
                  0);
    }
    char imponibile[7], ritenuta[7];
    sbTotaliContributoAggiuntivoAnno(ctx.busta(), imponibile, ritenuta, "AB");
    EXPECT_EQ(Dec::carica(imponibile, 7).testo(2), "2000.00");
    EXPECT_EQ(Dec::carica(ritenuta, 7).testo(2), "20.00");

    std::vector<char> febbraio(ctx.busta(), ctx.busta() + bu::tracciato.lunghezza);
    pds::setIntero(febbraio.data(), bu::BU_MESE, 2);
    for (const auto& [spettacolo, atteso] : {std::pair{'S', "1700.00"}, std::pair{'N', "0.00"}}) {
        SCOPED_TRACE(spettacolo);
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_SPETTACOLO, spettacolo);
        AccumuloImponibileEnteINPS accumulo{ctx->anagraficaDipendente, {}};
        EXPECT_EQ(fnSommaImponibileEnteINPSBusta(febbraio.data(), &accumulo), 1);
        EXPECT_EQ(accumulo.totale.testo(2), atteso);
    }
}

// The paid days of March 2024 in the attendance archive: Friday 1 worked, Saturday 2 off, Monday 4
// sick, Tuesday 5 on an event the table does not hold, Wednesday 6 on holiday (not a kind that
// keeps the day paid here), Friday 29 worked; a colleague worked Friday 1 and Friday 29.
TEST_F(AgevolazioneENPALS, GiorniRetribuitiDallePresenze) {
    namespace pr = pds::pres;
    namespace ev = pds::eventi;
    testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    for (const auto& [codice, marca] : {std::pair{1, "MAL"}, std::pair{2, "FER"}}) {
        pds::Record e(ev::tracciato);
        e.setTesto(ev::EV_TIPO, "A");
        e.setIntero(ev::EV_CODICE, codice);
        e.setTesto(ev::EV_MARCA, marca);
        e.setTesto(ev::EV_GENERE, "A");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e.immagine()), 0);
    }
    pds::setIntero(ctx->recordDitta, pds::ditte::DT_DITTA, 1);
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    struct Giorno {
        int giorno;
        char genere;
        const char* ore;
        int evento;
    };
    for (const Giorno& g :
         {Giorno{1, 'N', "8", 0}, Giorno{2, 'S', "0", 0}, Giorno{4, 'N', "0", 1},
          Giorno{5, 'N', "0", 9}, Giorno{6, 'N', "0", 2}, Giorno{29, 'N', "8", 0}}) {
        pds::Record p(pr::tracciato);
        p.setTesto(pr::PR_TIPO, "A");
        p.setIntero(pr::PR_ANNO, 2024);
        p.setIntero(pr::PR_MESE, 3);
        p.setIntero(pr::PR_GIORNO, g.giorno);
        p.setIntero(pr::PR_DIPENDENTE, 7);
        p.setTesto(pr::PR_FESTIVO, std::string(1, g.genere));
        p.setDec(pr::PR_ORE, dec(g.ore));
        p.setIntero(pr::PR_EVENTO, g.evento, 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", p.immagine()), 0);
        // A colleague worked the same days: the sheet holds his records between the days of
        // employee 7, which must not end employee 7's count.
        if (g.giorno == 1 || g.giorno == 29) {
            p.setIntero(pr::PR_DIPENDENTE, 9);
            p.setTesto(pr::PR_FESTIVO, "N");
            p.setDec(pr::PR_ORE, dec("8"));
            p.setIntero(pr::PR_EVENTO, 0, 0);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", p.immagine()), 0);
        }
    }
    struct Caso {
        const char* nome;
        int dipendente, numero, dal, data;
        int risultato, giorni;
    } casi[] = {
        {"busta del mese", 7, 0, 1, 31, 1, 3}, {"seconda busta dal 4", 7, 1, 4, 31, 1, 2},
        {"pagata il 5", 7, 0, 1, 5, 1, 2},     {"senza presenze", 8, 0, 1, 31, 0, 0},
        {"il collega", 9, 0, 1, 31, 1, 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        char* b = ctx.busta();
        pds::setIntero(b, bu::BU_DIPENDENTE, c.dipendente);
        pds::setIntero(b, bu::BU_NUMERO, c.numero);
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, c.dal));
        pds::setData(b, bu::BU_DATA, core::numeroGiorno(2024, 3, c.data));
        int giorni = 0;
        EXPECT_EQ(fnGiorniRetribuitiPresenze(ctx.get(), &giorni), c.risultato);
        EXPECT_EQ(giorni, c.giorni);
    }
}

}  // namespace
}  // namespace kal::payslip
