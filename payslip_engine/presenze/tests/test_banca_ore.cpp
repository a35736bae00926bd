// The hours-bank items of a clerk's March 2024 payslip (contract CM, level 4): which of them the
// payslip accepts without hours entered, with the refusal noted in the run log, and the attendance
// events whose item the check refuses.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "payslip_engine/presenze/banca_ore.hpp"
#include "payslip_engine/presenze/presenze_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/commonsvc1.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace rcb = pds::riga_causale_busta;
namespace ev = pds::eventi;
namespace tc = pds::tabco;
using testing::dec;

class BancaOre : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setTesto(a, dip::DIP_CONTRATTO, "CM");
        pds::setLettera(a, dip::DIP_LIVELLO, '4');
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 3);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // A contract with its compensatory-rest month and its hours-bank percentage and kind.
    void contratto(const std::string& codice, int meseRecupero, const char* percentuale,
                   char tipoPercentuale) {
        std::string c(static_cast<std::size_t>(tc::tracciato.lunghezza), '\0');
        pds::setLettera(c, tc::TC_TIPO, '1');
        pds::setTesto(c, tc::TC_CONTRATTO, codice);
        pds::setLettera(c, tc::TC_LIVELLO, '4');
        pds::setIntero(c, tc::TC_MESE_RIPOSO_COMPENSATIVO, meseRecupero);
        pds::setDec(c, tc::TC_PERCENTUALE_BANCA_ORE, dec(percentuale));
        pds::setLettera(c, tc::TC_TIPO_PERCENTUALE_BANCA_ORE, tipoPercentuale);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);
    }

    // The clerk's contract (CM unless told) of level 4 with its hours-bank rule: the hours of a
    // yearly franchise ('F'), yearly limit ('L') or daily franchise ('M'), or a monthly percentage
    // ('M' kind).
    void contrattoBanca(const char* ore, char regola, const char* percentuale = "0",
                        char tipoPercentuale = ' ', char maggiorata = 'N',
                        const std::string& codice = "CM") {
        std::string c(static_cast<std::size_t>(tc::tracciato.lunghezza), '\0');
        pds::setLettera(c, tc::TC_TIPO, '1');
        pds::setTesto(c, tc::TC_CONTRATTO, codice);
        pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_CONTRATTO, codice);
        pds::setLettera(c, tc::TC_LIVELLO, '4');
        pds::setDec(c, tc::TC_ELEMENTO_BANCA_ORE, dec(ore));
        pds::setLettera(c, tc::TC_REGOLA_BANCA_ORE, regola);
        pds::setDec(c, tc::TC_PERCENTUALE_BANCA_ORE, dec(percentuale));
        pds::setLettera(c, tc::TC_TIPO_PERCENTUALE_BANCA_ORE, tipoPercentuale);
        pds::setLettera(c, tc::TC_BANCA_ORE_MAGGIORATA, maggiorata);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO, 'S');
    }
    // Row n of the grid: the item, its personalisation and its hours.
    void riga(int n, int codice, const char* personalizzazione, const char* ore) {
        char* r = ctx_->righeCausali[n];
        pds::setIntero(r, rcb::RCB_CODICE, codice);
        pds::setLettera(r, rcb::RCB_TIPO, 'C');
        pds::setTesto(r, rcb::RCB_PERSONALIZZAZIONE, personalizzazione);
        pds::setDec(r, rcb::RCB_ORE, dec(ore));
    }
    std::string oreRiga(int n) { return pds::dec(ctx_->righeCausali[n], rcb::RCB_ORE).testo(2); }
    std::string convertite() {
        return pds::dec(ctx_.busta(), bu::BU_ORE_CONVERTITE_RIPOSO).testo(2);
    }
    void straordinarioAnno(const char* ore) {
        dec(ore).salva(ctx_->progressivi.imponibiliAnno[5], 7);
    }
    void convertitoAnno(const char* ore) {
        dec(ore).salva(ctx_->progressivi.oreStraordinarioFigurativo, 7);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(BancaOre, AccettaORifiutaLeCausaliSenzaOre) {
    struct Caso {
        const char* personalizzazione;
        char unita;
        char banca;            // master: hours bank on ('S')
        int meseDipendente;    // master: recovery month, 0 = the contract's
        int meseContratto;     // contract: recovery month; -1 = no contract record
        const char* percentuale;
        char tipoPercentuale;
        char fineRapporto;     // payslip: the employment ends with it ('S')
        int esito;
        const char* testo;     // part of the note in the run log; empty when accepted
    };
    const std::vector<Caso> casi = {
        // Items outside the bank pass whatever the master says; "STFIG1" is not the accrued rest.
        {"PERGOD", 'H', 'N', 0, -1, "0", ' ', ' ', 0, ""},
        {"STFIG1", 'H', 'N', 0, -1, "0", ' ', ' ', 0, ""},
        {"GORIP", 'G', 'S', 0, -1, "0", ' ', ' ', -1, "sempre su base oraria"},
        {"STFIG", 'H', 'N', 0, -1, "0", ' ', ' ', -1, "Non \xe8 stata attivata la gestione"},
        {"MGORI1", 'H', 'N', 0, -1, "0", ' ', ' ', -1, "Non \xe8 stata attivata la gestione"},
        {"GORIP", 'H', 'S', 0, -1, "0", ' ', ' ', 0, ""},
        {"MGORI1", 'H', 'S', 0, -1, "0", ' ', ' ', 0, ""},
        // Paid out in the recovery month: the master's month, else the contract's.
        {"AGORI", 'H', 'S', 3, 6, "0", ' ', ' ', 0, ""},
        {"AGORI", 'H', 'S', 0, 3, "0", ' ', ' ', 0, ""},
        {"AGORI", 'H', 'S', 0, 6, "0", ' ', ' ', -1, "presenza del mese di recupero"},
        {"AGORI", 'H', 'S', 0, -1, "0", ' ', ' ', -1, "presenza del mese di recupero"},
        // Paid out at the end of employment only.
        {"NGORI", 'H', 'S', 0, -1, "0", ' ', 'S', 0, ""},
        {"NGORI", 'H', 'S', 0, -1, "0", ' ', ' ', -1, "presenza di un fine rapporto"},
        // A yearly bank of 20% sets the rest aside itself; a monthly one lets the row in.
        {"STFIG", 'H', 'S', 0, 3, "20", 'A', ' ', -1, "banca ore annuale in %, di conseguenza"},
        {"STFIG", 'H', 'S', 0, 3, "20", 'M', ' ', 0, ""},
        {"STFIG", 'H', 'S', 0, 3, "0", 'A', ' ', 0, ""},
        {"STFIG", 'H', 'S', 0, -1, "0", ' ', ' ', 0, ""},
    };
    char lettera = 'A';
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.personalizzazione) + " mese contratto " +
                     std::to_string(c.meseContratto) + " tipo " + c.tipoPercentuale);
        // Each case has a contract of its own (or none).
        const std::string codice{'K', lettera++};
        if (c.meseContratto >= 0)
            contratto(codice, c.meseContratto, c.percentuale, c.tipoPercentuale);
        char* a = ctx_->anagraficaDipendente;
        pds::setTesto(a, dip::DIP_CONTRATTO, codice);
        pds::setLettera(a, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO, c.banca);
        pds::setIntero(a, dip::DIP_MESE_RIPOSO_COMPENSATIVO, c.meseDipendente);
        pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_CESSAZIONE, c.fineRapporto);
        const pds::Record d = prova::definizione(500, c.personalizzazione, '+', c.unita);

        testing::PromptScriptato prompt;
        labor::commonsvc1::KalLog_Init();
        EXPECT_EQ(fnControllaCausaleBancaOre(ctx_.get(), d.dati(), 0), c.esito);
        if (*c.testo != '\0') prompt.atteso(base::GenereMessaggio::Avviso, c.testo);
        EXPECT_EQ(labor::commonsvc1::KalLog_Show(0), *c.testo != '\0' ? 1 : 0);
        EXPECT_TRUE(prompt.esaurito());
        // Another mode than the log and the box refuses in silence.
        EXPECT_EQ(fnControllaCausaleBancaOre(ctx_.get(), d.dati(), 2), c.esito);
    }
}

TEST_F(BancaOre, IlRifiutoSiMostraNelRiquadroDellaBusta) {
    const pds::Record d = prova::definizione(500, "NGORI", '+', 'H');
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO, 'S');
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso, "presenza di un fine rapporto in busta paga.");
    EXPECT_EQ(fnControllaCausaleBancaOre(ctx_.get(), d.dati(), 1), -1);
    EXPECT_TRUE(prompt.esaurito());
}

// An attendance event whose item is the accrued rest: unusable while the master has no hours
// bank, an ordinary entry once it has one.
TEST_F(BancaOre, LEventoConRiposoMaturatoSeguelaBancaDelDipendente) {
    constexpr int EVENTO = 7, VOCE = 540;
    prova::scriviDefinizioni({prova::definizione(VOCE, "STFIG", '+', 'H')});
    testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    std::string e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    pds::setLettera(e, ev::EV_TIPO, 'A');
    pds::setIntero(e, ev::EV_CODICE, EVENTO);
    pds::setTesto(e, ev::EV_MARCA, "BOR");
    pds::setLettera(e, ev::EV_GENERE, 'A');
    pds::setIntero(e, ev::EV_CAUSALE, VOCE);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);

    std::vector<char> evento(ev::tracciato.lunghezza, '\0');
    for (const auto& [banca, classe] : {std::pair{'N', CLASSE_PRESENZA_INUTILIZZABILE},
                                        std::pair{'S', CLASSE_PRESENZA_ORDINARIA}}) {
        SCOPED_TRACE(banca);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO, banca);
        int causale = 0;
        char unita = 'H';
        labor::commonsvc1::KalLog_Init();
        EXPECT_EQ(fnClassificaEventoCausale(ctx_.get(), EVENTO, &causale, 0, evento.data(), &unita,
                                            0),
                  classe);
    }
}

// The rest taken typed above what the three balances of rest still hold is let in with a warning
// that quotes the total: 10 + 4.5 + 1.5 = 16 hours.
TEST_F(BancaOre, RiposoGodutoOltreIlDisponibile) {
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO, 'S');
    char* altri = ctx_->altriDatiBusta;
    pds::setDec(altri, ab::AB_ORE_RIPOSO_COMPENSATIVO, dec("10"));
    pds::setDec(altri, ab::AB_ORE_RIPOSO_COMPENSATIVO_2, dec("4.5"));
    pds::setDec(altri, ab::AB_ORE_BANCA_ORE, dec("1.5"));
    const pds::Record d = prova::definizione(500, "GORIP", '-', 'H');
    for (const auto& [ore, esito] : {std::pair{"16", 0}, std::pair{"16.5", 1}}) {
        SCOPED_TRACE(ore);
        testing::PromptScriptato prompt;
        if (esito == 1)
            prompt.atteso(base::GenereMessaggio::Avviso,
                          "utilizzabili, che attualmente \xe8 di 16.000 ore");
        const core::Dec digitate = dec(ore);
        EXPECT_EQ(fnControllaCausaleBancaOre(ctx_.get(), d.dati(), 1, &digitate), esito);
        EXPECT_TRUE(prompt.esaurito());
    }
}

// The overtime row typed under a yearly franchise of 100 hours: the hours done are the year's
// overtime and the month's other overtime rows; the user is told how to split the row once the
// franchise would be passed, and which texts quote what.
TEST_F(BancaOre, StraordinarioDigitatoOltreLaFranchigiaAnnua) {
    contrattoBanca("100", 'F');
    const pds::Record d = prova::definizione(501, "LASTR1", '+', 'H');
    struct Caso {
        const char* anno;  // the year's overtime so far
        const char* riga;  // another overtime row of the month (row 1)
        const char* digitate;
        int esito;
        const char* testo;
    } casi[] = {
        {"0", "0", "100", 0, ""},
        {"30", "10", "60", 0, ""},
        {"0", "0", "120", 1, "franchigia di 100.000 ore. 100.000 ore sono da imputare"},
        {"30", "10", "70", 1, "svolte 40.000 ore di straordinario. Non \xe8 possibile confermare"},
        {"30", "10", "70", 1, "franchigia di 100.000 ore. 60.000 ore sono da imputare"},
        {"90", "10", "1", 1, "100.000 ore di lavoro straordinario, la franchigia quindi"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.anno) + " + " + c.riga + " + " + c.digitate);
        straordinarioAnno(c.anno);
        riga(0, 501, "LASTR1", "0");
        riga(1, 502, "LASTR2", c.riga);
        std::string entrata(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
        pds::setDec(entrata, cb::CB_QUANTITA, dec(c.digitate));
        testing::PromptScriptato prompt;
        labor::commonsvc1::KalLog_Init();
        EXPECT_EQ(fnControllaBancaOreInserimento(ctx_.get(), entrata.data(), d.dati(), 0), c.esito);
        if (*c.testo != '\0') prompt.atteso(base::GenereMessaggio::Avviso, c.testo);
        labor::commonsvc1::KalLog_Show(0);
        EXPECT_TRUE(prompt.esaurito());
    }
}

// The attendance's overtime row converted by the contract's rule: what the row keeps and the
// payslip's converted hours.
//   franchise 100, 90 done, row 15: the row keeps 10, 5 converted;
//   franchise 100 reached, row 8: the row keeps its 8, all 8 converted, the payslip marked;
//   franchise 100, 50 done, row 8: nothing converted;
//   limit 50, 45 converted, row 8: the row keeps 53 - 50 = 3, 5 converted;
//   limit 50, 20 converted, row 8: 8 converted, the payslip marked;
//   monthly 25 %, row 8: 2 converted, the row keeps 6;
//   monthly all, increased by the item's 30 %: 8 x 130 / 100 = 10.40 converted.
TEST_F(BancaOre, StraordinarioDellePresenzeConvertitoInRiposo) {
    constexpr int MAGGIORAZIONE = 520;
    pds::Record m = prova::definizione(MAGGIORAZIONE, "LASTR1", '+', 'H');
    pds::setDec(m.dati(), ca::CA_PERCENTUALE_PROPOSTA, dec("30"));
    prova::scriviDefinizioni({m});
    struct Caso {
        const char* ore;
        char regola;
        const char* percentuale;
        char tipoPercentuale;
        char maggiorata;
        char scelta;
        const char* anno;  // the year's overtime (yearly franchise) or converted (yearly limit)
        const char* riga;
        int esito;
        const char* resta;
        const char* convertite;
        char marca;
    } casi[] = {
        {"100", 'F', "0", ' ', 'N', ' ', "90", "15", 0, "10.00", "5.00", 'N'},
        {"100", 'F', "0", ' ', 'N', ' ', "100", "8", 0, "8.00", "8.00", 'S'},
        {"100", 'F', "0", ' ', 'N', ' ', "50", "8", 1, "8.00", "0.00", 'N'},
        {"50", 'L', "0", ' ', 'N', ' ', "45", "8", 0, "3.00", "5.00", 'N'},
        {"50", 'L', "0", ' ', 'N', ' ', "20", "8", 0, "8.00", "8.00", 'S'},
        {"0", ' ', "25", 'M', 'N', 'P', "0", "8", 0, "6.00", "2.00", 'N'},
        {"0", ' ', "25", 'M', 'S', 'A', "0", "8", 0, "8.00", "10.40", 'S'},
    };
    char lettera = 'A';
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.regola) + c.ore + " " + c.percentuale + " anno " + c.anno);
        // Each case has a contract of its own.
        const std::string codice{'B', lettera++};
        contrattoBanca(c.ore, c.regola, c.percentuale, c.tipoPercentuale, c.maggiorata, codice);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_SCELTA_BANCA_ORE, c.scelta);
        straordinarioAnno(c.regola == 'F' ? c.anno : "0");
        convertitoAnno(c.regola == 'L' ? c.anno : "0");
        riga(0, MAGGIORAZIONE, "LASTR1", c.riga);
        int modo = 0;
        testing::PromptScriptato prompt;
        // The yearly limit shows its text whatever the run's mode.
        if (c.regola == 'L') prompt.atteso(base::GenereMessaggio::Avviso, "");
        EXPECT_EQ(
            fnConvertiStraordinarioBancaOre(ctx_.get(), 0, 0, &modo, core::Dec{}, MAGGIORAZIONE),
            c.esito);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(oreRiga(0), c.resta);
        EXPECT_EQ(convertite(), c.convertite);
        EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_CONVERSIONE_BANCA_ORE), c.marca);
    }
}

// In a run that shows its texts the first conversion's text is shown, and the run's mode then
// keeps the later rows silent.
TEST_F(BancaOre, IlTestoDellaConversioneSiMostraUnaVolta) {
    contrattoBanca("100", 'F');
    straordinarioAnno("100");
    riga(0, 501, "LASTR1", "8");
    int modo = 1;
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso, "la franchigia quindi, \xe8 stata raggiunta.");
    EXPECT_EQ(fnConvertiStraordinarioBancaOre(ctx_.get(), 0, 0, &modo, core::Dec{}, 0), 0);
    EXPECT_EQ(modo, 0);
    EXPECT_EQ(fnConvertiStraordinarioBancaOre(ctx_.get(), 0, 0, &modo, core::Dec{}, 0), 0);
    EXPECT_TRUE(prompt.esaurito());
}

// The daily franchise of 2 hours taken from the attendance days of March 2024: the first 2 hours
// of overtime of each day are rest, those of the row's event (31) leave the row. Day 4: 8
// ordinary hours, then 3 of event 31 (2 converted); day 5: 1 hour of event 31 (1); day 7: 1.5
// hours of the other overtime event 33 take most of the day's franchise, 1 hour of event 31 gets
// the 0.5 left. Another employee's day is not his. Converted 2 + 1 + 0.5 = 3.5: a row of 4 hours
// keeps 0.5; a row of 3.5 keeps nothing and marks the payslip.
TEST_F(BancaOre, FranchigiaGiornalieraDalleGiornateDiPresenza) {
    constexpr int STRAORDINARIO = 501, ORDINARIA = 502;
    prova::scriviDefinizioni({prova::definizione(STRAORDINARIO, "LASTR1", '+', 'H'),
                              prova::definizione(ORDINARIA, "ORDINA", '+', 'H')});
    testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    for (const auto& [codice, voce] :
         {std::pair{31, STRAORDINARIO}, std::pair{32, ORDINARIA}, std::pair{33, STRAORDINARIO}}) {
        std::string e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
        pds::setLettera(e, ev::EV_TIPO, 'A');
        pds::setIntero(e, ev::EV_CODICE, codice);
        pds::setTesto(e, ev::EV_MARCA, "STR");
        pds::setIntero(e, ev::EV_CAUSALE, voce);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
    }
    namespace pr = pds::pres;
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    struct Voce {
        int evento;
        const char* ore;
    };
    const auto giorno = [](int dipendente, int g, std::vector<Voce> voci) {
        std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
        pds::setLettera(r, pr::PR_TIPO, 'A');
        pds::setIntero(r, pr::PR_ANNO, 2024);
        pds::setIntero(r, pr::PR_MESE, 3);
        pds::setIntero(r, pr::PR_GIORNO, g);
        pds::setIntero(r, pr::PR_DIPENDENTE, dipendente);
        for (std::size_t k = 0; k < voci.size(); ++k) {
            pds::setIntero(r.data(), pr::PR_EVENTO, voci[k].evento, static_cast<int>(k));
            pds::setDec(r.data(), pr::PR_ORE_EVENTO, dec(voci[k].ore), static_cast<int>(k));
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    };
    giorno(1, 4, {{32, "8"}, {31, "3"}});
    giorno(1, 5, {{31, "1"}});
    giorno(2, 6, {{31, "5"}});
    giorno(1, 7, {{33, "1.5"}, {31, "1"}});

    contrattoBanca("2", 'M');
    char* busta = ctx_.busta();
    pds::setIntero(busta, bu::BU_DIPENDENTE, 1);
    pds::setData(busta, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
    pds::setData(busta, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
    ctx_->annoRiferimento = 2024;
    ctx_->meseRiferimento = 3;
    for (const auto& [ore, resta, marca] :
         {std::tuple{"4", "0.50", 'N'}, std::tuple{"3.5", "0.00", 'S'}}) {
        SCOPED_TRACE(ore);
        riga(0, STRAORDINARIO, "LASTR1", ore);
        int modo = 0;
        EXPECT_EQ(fnConvertiStraordinarioBancaOre(ctx_.get(), 0, 31, &modo, core::Dec{}, 0), 0);
        EXPECT_EQ(oreRiga(0), resta);
        EXPECT_EQ(convertite(), "3.50");
        EXPECT_EQ(pds::lettera(busta, bu::BU_CONVERSIONE_BANCA_ORE), marca);
    }
}

}  // namespace
}  // namespace kal::payslip
