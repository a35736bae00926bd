// The admission check of a pay item on a March 2024 base payslip: the refusals that leave the
// entry as it is, clear its code or reset it, the warnings that let it go on, the arrears of
// earlier years marked on the payslip, the proposals it makes; and the integrative deduction of
// 2018 paid as arrears taxed separately, which the engine sets itself.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "payslip_engine/causali/ammissibilita_causale.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
using base::GenereMessaggio;
using testing::dec;

// What an entry looks like after the check.
enum class Voce { Intatta, SenzaCodice, Azzerata };

class AmmissibilitaCausale : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        // The general table: the ordinary wage supplement pays 80 % of the pay.
        testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        std::string generale(2048, '\0');
        pds::setLettera(generale, pds::tabe::TE_TIPO, '1');
        pds::setIntero(generale, pds::tabe::TE_NUMERO, 1);
        pds::setDec(generale, pds::tabe::TE_ALIQUOTA_GENERALE, dec("80"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", generale), 0);
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // An entry of item 300 with 10 hours at 15.00 over a March period.
    static std::vector<char> voce() {
        std::vector<char> v(2100, '\0');
        pds::setIntero(v.data(), cb::CB_CODICE, 300);
        pds::setLettera(v.data(), cb::CB_SEGNO, 'C');
        pds::setDec(v.data(), cb::CB_QUANTITA, dec("10"));
        pds::setDec(v.data(), cb::CB_TARIFFA, dec("15"));
        pds::setDec(v.data(), cb::CB_IMPORTO, dec("150"));
        return v;
    }
    testing::RadiceTemporanea radice_;
};

TEST_F(AmmissibilitaCausale, RifiutiAvvisiEVociAmmesse) {
    struct Caso {
        const char* perche;
        const char* personalizzazione;
        char unita, fiscale, tipoBusta, classe;
        void (*prepara)(CalcoloBustaContext*);
        const char* messaggio;  // null: no message
        int esito;
        Voce dopo;
    };
    auto nulla = [](CalcoloBustaContext*) {};
    const Caso casi[] = {
        {"an ordinary item on an adjustment payslip", "STRAOR", 'H', '1', '1', '0',
         [](CalcoloBustaContext* c) { c->tipoConguaglio = 3; }, nullptr, 1, Voce::Intatta},
        {"an untaxed item on an adjustment payslip", "RIMBOR", 'M', '0', '1', '0',
         [](CalcoloBustaContext* c) { c->tipoConguaglio = 3; }, nullptr, 0, Voce::Intatta},
        {"no kind of payslip chosen", "STRAOR", 'H', '1', ' ', '0', nulla,
         "non \xe8 stato selezionato il tipo di esposizione", 1, Voce::Azzerata},
        {"only on additional payslips", "STRAOR", 'H', '1', '7', '0', nulla,
         "selezionata l'erogazione nella sola Busta Aggiuntiva.", 1, Voce::Azzerata},
        {"no solidarity contract", "SOLID1", 'H', '1', '1', '0', nulla,
         "non risulta soggetto ai contratti di solidariet\xe0", 1, Voce::Azzerata},
        {"daily holidays of an employee accruing hours", "FERGOD", 'G', '1', '1', '1',
         [](CalcoloBustaContext* c) {
             pds::setLettera(c->anagraficaDipendente, dip::DIP_PERMESSI_IN_ORE, 'H');
         },
         "maturazione delle ferie su base Oraria", 1, Voce::SenzaCodice},
        {"advance of a 13th the company does not pay", "ANTTRE", 'M', '1', '1', '0', nulla,
         "Non \xe8 prevista l'erogazione della 13^ mensilit\xe0.", 1, Voce::SenzaCodice},
        {"advance of the 13th in its accrual unit", "ANTTRE", 'M', '1', '1', '0',
         [](CalcoloBustaContext* c) {
             pds::setLettera(c->recordDitta, pds::ditte::DT_TREDICESIMA, 'S');
             pds::setLettera(c->anagraficaDipendente, dip::DIP_TIPO_TREDICESIMA, 'M');
         },
         nullptr, 0, Voce::Intatta},
        {"sickness item without its statement", "ASMALG", 'G', '1', '1', '0', nulla,
         "prospetto di malattia/maternit\xe0", 1, Voce::Intatta},
        {"holiday settlement of the termination", "NGOFEG", 'G', '1', '1', '0', nulla,
         "conguaglio di fine rapporto", 1, Voce::Intatta},
        {"a second pension fund's item", "2FPDIS", 'M', '1', '1', '0', nulla,
         "secondo fondo pensione", 1, Voce::Intatta},
        {"result bonus into a pension fund, not enabled", "PRVPRE", 'M', '0', '1', '0', nulla,
         "sotto forma di contribuzione a previdenza complementare.", 1, Voce::Intatta},
        {"personal leave with attendance management", "ASPPER", 'G', '0', '1', '0',
         [](CalcoloBustaContext* c) { c->gestionePresenze = 1; }, "tramite tabella eventi", 1,
         Voce::Intatta},
        {"personal leave of an employee on leave", "ASPPER", 'G', '0', '1', '0',
         [](CalcoloBustaContext* c) {
             pds::setLettera(c->anagraficaDipendente, dip::DIP_POSIZIONE, '2');
         },
         nullptr, 0, Voce::Intatta},
        {"personal leave of an employee at work", "ASPPER", 'G', '0', '1', '0', nulla,
         "\"2 - Sospensione/Aspettativa per motivi personali\"", 1, Voce::Intatta},
        {"overtime", "STRAOR", 'H', '1', '1', '0', nulla, nullptr, 0, Voce::Intatta},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        prova::Contesto ctx;
        c.prepara(ctx.get());
        pds::Record d = prova::definizione(300, c.personalizzazione, '+', c.unita);
        pds::setLettera(d.dati(), ca::CA_CODICE_FISCALE, c.fiscale);
        pds::setLettera(d.dati(), ca::CA_TIPO_BUSTA, c.tipoBusta);
        pds::setLettera(d.dati(), ca::CA_GRUPPO, c.classe);
        prova::scriviDefinizioni({d});
        std::vector<char> v = voce();
        testing::PromptScriptato prompt;
        if (c.messaggio != nullptr) prompt.atteso(GenereMessaggio::Avviso, c.messaggio);
        EXPECT_EQ(fnControlloAmmissibilitaCausale(ctx.get(), d.dati(), v.data()), c.esito);
        EXPECT_TRUE(prompt.esaurito());
        const int codice = pds::intero(v.data(), cb::CB_CODICE);
        EXPECT_EQ(codice, c.dopo == Voce::Intatta ? 300 : 0);
        EXPECT_EQ(testing::importo(v.data(), cb::CB_QUANTITA),
                  c.dopo == Voce::Azzerata ? "0.00" : "10.00");
        if (c.dopo == Voce::Azzerata) {
            EXPECT_EQ(pds::lettera(v.data(), cb::CB_PERIODO_CONGEDO), 'N');
        }
    }
}

// Arrears of earlier years on a 2024 payslip are taxed at the rates of 2024; the payslip is
// marked. The unit value the definition proposes (euro) replaces the entry's.
TEST_F(AmmissibilitaCausale, ArretratiAnniPrecedentiEValorePropostoDallaCausale) {
    prova::Contesto ctx;
    pds::Record d = prova::definizione(300, "ARRPRE", '+', 'M');
    pds::setLettera(d.dati(), ca::CA_CODICE_FISCALE, '2');
    pds::setDec(d.dati(), ca::CA_UNITARIO_EURO, dec("250"));
    prova::scriviDefinizioni({d});
    std::vector<char> v = voce();
    EXPECT_EQ(fnControlloAmmissibilitaCausale(ctx.get(), d.dati(), v.data()), 0);
    EXPECT_EQ(pds::intero(ctx.busta(), bu::BU_ANNO_RIFERIMENTO_VOCI), 2024);
    EXPECT_EQ(pds::lettera(ctx.busta(), bu::BU_ARRETRATI_ANNI_PRECEDENTI), 'S');
    EXPECT_EQ(testing::importo(v.data(), cb::CB_TARIFFA), "250.00");
    // A reference year already set stays.
    pds::setIntero(ctx.busta(), bu::BU_ANNO_RIFERIMENTO_VOCI, 2023);
    EXPECT_EQ(fnControlloAmmissibilitaCausale(ctx.get(), d.dati(), v.data()), 0);
    EXPECT_EQ(pds::intero(ctx.busta(), bu::BU_ANNO_RIFERIMENTO_VOCI), 2023);
}

// The ordinary wage supplement takes the general table's 80 % and no unit value.
TEST_F(AmmissibilitaCausale, CassaIntegrazioneConLaPercentualeDellaTabellaGenerale) {
    prova::Contesto ctx;
    pds::Record d = prova::definizione(300, "CIGOR ", '+', 'H');
    prova::scriviDefinizioni({d});
    std::vector<char> v = voce();
    EXPECT_EQ(fnControlloAmmissibilitaCausale(ctx.get(), d.dati(), v.data()), 0);
    EXPECT_EQ(testing::importo(v.data(), cb::CB_PERCENTUALE), "80.00");
    EXPECT_EQ(testing::importo(v.data(), cb::CB_TARIFFA), "0.00");
}

// The integrative deduction of 2018 paid in March 2024 as arrears taxed separately: 350.00 on
// its row, the payslip's arrears taxed at the rates of 2024, the deduction's year 2018.
TEST_F(AmmissibilitaCausale, DetrazioneIntegrativaArretrataATassazioneSeparata) {
    prova::Contesto ctx;
    pds::Record d = prova::definizione(410, "DEINTA", '-', 'M');
    pds::setLettera(d.dati(), ca::CA_CODICE_FISCALE, '2');
    prova::scriviDefinizioni({d});
    char importo[7];
    dec("350").salva(importo, 7);
    fnImpostaRigaPersonalizzazione(ctx.get(), "DEINTA", 'C', importo);
    EXPECT_EQ(codiceRiga(ctx.get(), 0), 410);
    EXPECT_EQ(testing::importo(riga(ctx.get(), 0), prova::rcb::RCB_IMPORTO), "350.00");
    EXPECT_EQ(pds::intero(ctx.busta(), bu::BU_ANNO_RIFERIMENTO_VOCI), 2024);
    EXPECT_EQ(pds::lettera(ctx.busta(), bu::BU_ARRETRATI_ANNI_PRECEDENTI), 'S');
    EXPECT_EQ(pds::intero(ctx.busta(), bu::BU_ANNO_DETRAZIONE_ARRETRATA), 2018);
}

}  // namespace
}  // namespace kal::payslip
