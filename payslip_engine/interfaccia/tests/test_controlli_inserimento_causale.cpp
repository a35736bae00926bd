// The checks of a pay item typed into the grid: the item already on the payslip, the days or
// hours fixed by the item's exposure, the checks by personalisation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/interfaccia/controlli_inserimento_causale.hpp"
#include "payslip_engine/interfaccia/gestione_causale.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal::payslip;
using kal::base::GenereMessaggio;
using kal::core::Dec;
using prova::Contesto;
namespace bu = kal::pds::buste;
namespace ca = kal::pds::causa;
namespace cb = kal::pds::cbuste;
namespace di = kal::pds::dip;

// A data root whose company folder 0001 is current, with the given definitions.
class Definizioni {
  public:
    explicit Definizioni(const std::vector<kal::pds::Record>& definizioni) {
        kal::env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni(definizioni);
    }
    ~Definizioni() { kal::env::impostaCartellaCorrente(""); }
    Definizioni(const Definizioni&) = delete;
    Definizioni& operator=(const Definizioni&) = delete;

  private:
    kal::testing::RadiceTemporanea radice_;
};

// Item 50 typed while the grid holds the rows given (all of item 50): what the duplicate check
// answers and tells.
TEST(ControlliInserimentoCausale, CausaleGiaPresente) {
    struct Caso {
        const char* nome;
        int codice;                      // the item typed
        const char* definizione;         // item 50's personalisation
        std::vector<std::string> righe;  // rows of item 50 already there
        int esito;                       // 0 go on, 1 go on told, 2 refused
        const char* messaggio;           // part of the text, nullptr for none
    } casi[] = {
        {"prima riga", 50, "STRAOR", {}, 0, nullptr},
        {"seconda CIG", 50, "CIGORD", {"CIGORD"}, 2, "successiva in ordine progressivo"},
        {"carenza ripetuta", 50, "MCAREN", {"MCAREN"}, 0, nullptr},
        {"voce ordinaria", 50, "STRAOR", {"STRAOR"}, 1, "all'interno di questa busta paga"},
        {"con ore ridotte", 50, "STRAOR", {"STRAOR", "OREPER"}, 2, "all'interno di questa busta"},
        {"solidarieta'", 50, "SOLID2", {"SOLID2"}, 2, "all'interno di questa busta paga"},
        {"CIGDR", 50, "CIGDR ", {}, 2, "inserita manualmente"},
        {"solo automatica", 10618, "STRAOR", {}, 2, "inserita manualmente"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Definizioni archivio({prova::definizione(50, c.definizione)});
        Contesto ctx;
        for (std::size_t n = 0; n < c.righe.size(); ++n)
            prova::riga(ctx.get(), static_cast<int>(n), 'C', 50, c.righe[n]);
        std::vector<char> entrata(2100, '\0');
        kal::pds::setIntero(entrata.data(), cb::CB_CODICE, c.codice);
        kal::testing::PromptScriptato prompt;
        if (c.messaggio != nullptr) prompt.atteso(GenereMessaggio::Avviso, c.messaggio);
        EXPECT_EQ(fnControlloCausaleDuplicata(ctx.get(), entrata.data()), c.esito);
        EXPECT_TRUE(prompt.esaurito());
    }
}

// The amounts of the typed item already on the payslip, signed, the RECOM rows apart: item 50
// has rows of 120.00 and -20.00 and a RECOM row of 40.00, item 60 a row of 70.00; typing item
// 50 counts 120.00 - 20.00 = 100.00, whatever an earlier entry had left.
TEST(ControlliInserimentoCausale, ImportiGiaPresentiDellaVoce) {
    Definizioni archivio({prova::definizione(50, "STRAOR"), prova::definizione(60, "VOCE  ")});
    Contesto ctx;
    const struct {
        int codice;
        const char* personalizzazione;
        const char* importo;
    } righe[] = {{50, "STRAOR", "120.00"},
                 {50, "STRAOR", "-20.00"},
                 {50, "RECOM ", "40.00"},
                 {60, "VOCE  ", "70.00"}};
    for (int n = 0; n < 4; ++n) {
        prova::riga(ctx.get(), n, 'C', righe[n].codice, righe[n].personalizzazione);
        kal::pds::setDec(ctx.get()->righeCausali[n], kal::pds::riga_causale_busta::RCB_IMPORTO,
                         kal::testing::dec(righe[n].importo));
    }
    kal::testing::dec("999.00").salva(ctx.get()->gestioneCausale.importiCausalePresenti, 7);
    std::vector<char> entrata(2100, '\0');
    kal::pds::setIntero(entrata.data(), cb::CB_CODICE, 50);
    kal::testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso, "all'interno di questa busta paga");
    EXPECT_EQ(fnControlloCausaleDuplicata(ctx.get(), entrata.data()), 1);
    EXPECT_EQ(Dec::carica(ctx.get()->gestioneCausale.importiCausalePresenti, 7),
              kal::testing::dec("100.00"));
    EXPECT_TRUE(prompt.esaurito());
}

// A recovery amount typed for a RECOM item (code 90) against the amount still to recover: equal
// passes, a cent more or less is told with the amount to recover, any amount with nothing to
// recover is told as the recovery of a competence not due. The check warns, it does not refuse.
TEST(ControlliInserimentoCausale, ImportoDigitatoDelRecupero) {
    const struct {
        const char* daRecuperare;
        const char* digitato;
        int esito;
        const char* messaggio;
    } casi[] = {
        {"150.00", "150.00", 1, nullptr},
        {"150.00", "150.01", 0, "superiore alla somma da recuperare pari a C="},
        {"150.00", "100.00", 0, "inferiore alla somma da recuperare pari a C="},
        {"0", "50.00", 0, "recupero di una competenza non dovuta al dipendente.\nNon esistono"},
        {"0", "0", 1, nullptr},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.daRecuperare) + " / " + c.digitato);
        Definizioni archivio({prova::definizione(90, "RECOM ")});
        Contesto ctx;
        kal::testing::dec(c.daRecuperare).salva(ctx.get()->preparazione.importoRecuperoCompenso, 7);
        std::vector<char> entrata(2100, '\0');
        kal::pds::setIntero(entrata.data(), cb::CB_CODICE, 90);
        kal::pds::setDec(entrata.data(), cb::CB_TARIFFA, kal::testing::dec(c.digitato));
        kal::testing::PromptScriptato prompt;
        if (c.messaggio != nullptr) prompt.atteso(GenereMessaggio::Avviso, c.messaggio);
        EXPECT_EQ(fnVerificaImportoCausaleBusta(ctx.get(), entrata.data(), ctx.busta(), 0),
                  c.esito);
        EXPECT_TRUE(prompt.esaurito());
    }
}

// The days or hours an exposure fixes, and a typed value held against them. Employee with 26
// contractual days and 173 contractual hours; a part-timer of 80 hours a month at 4 hours a day
// has 80 / 4 = 20 days; the payslip counts 22 worked days and 176 worked hours.
TEST(ControlliInserimentoCausale, GiorniOreEsposti) {
    struct Caso {
        const char* nome;
        char esposizione;
        char unita;
        bool partTime;
        int digitato;
        int esposto;  // what the exposure fixes
        int resta;    // the entry's quantity after the check
        const char* messaggio;
    } casi[] = {
        {"contrattuali giorni", '1', 'G', false, 20, 26, 26, "valore GG/ORE Contrattuali."},
        {"contrattuali ore", '1', 'H', false, 173, 173, 173, nullptr},
        {"part-time giorni", '1', 'G', true, 20, 20, 20, nullptr},
        {"part-time ore", '1', 'H', true, 70, 80, 80, "valore GG/ORE Contrattuali."},
        {"lavorate ore", '2', 'H', false, 170, 176, 176, "valore GG/ORE Lavorate"},
        {"lavorate giorni", '2', 'G', false, 22, 22, 22, nullptr},
        {"mensile", '1', 'M', false, 1, 0, 1, nullptr},
        {"libera", '0', 'G', false, 3, 0, 3, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        kal::pds::Record d = prova::definizione(60, "STRAOR", '+', c.unita);
        kal::pds::setLettera(d.dati(), ca::CA_ESPOSIZIONE, c.esposizione);
        Definizioni archivio({d});
        Contesto ctx;
        char* a = ctx->anagraficaDipendente;
        kal::pds::setDec(a, di::DIP_ORE_MENSILI, Dec::daIntero(26));
        kal::pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, Dec::daIntero(173));
        kal::pds::setDec(a, di::DIP_ORE_GIORNALIERE, Dec::daIntero(4));
        if (c.partTime) {
            kal::pds::setDec(a, di::DIP_ORE_MENSILI_PROPRIE, Dec::daIntero(80));
            kal::pds::setLettera(a, di::DIP_FLAG_PART_TIME, 'S');
        }
        ctx->datiBusta.intero37 = 22;
        Dec::daIntero(176).salva(ctx->datiBusta.oreLavorate, 7);
        std::vector<char> entrata(2100, '\0');
        kal::pds::setIntero(entrata.data(), cb::CB_CODICE, 60);
        kal::pds::setDec(entrata.data(), cb::CB_QUANTITA, Dec::daIntero(c.digitato));
        char esposto[7] = {};
        sbGiorniOreEspostiCausale(ctx.get(), entrata.data(), esposto, 0);
        EXPECT_EQ(Dec::carica(esposto, 7), Dec::daIntero(c.esposto));
        kal::testing::PromptScriptato prompt;
        if (c.messaggio != nullptr) prompt.atteso(GenereMessaggio::Avviso, c.messaggio);
        EXPECT_EQ(fnVerificaGiorniOreCausale(ctx.get(), entrata.data(), ctx.busta(), esposto, 1),
                  1);
        EXPECT_EQ(kal::pds::dec(entrata.data(), cb::CB_QUANTITA), Dec::daIntero(c.resta));
        EXPECT_TRUE(prompt.esaurito());
    }
}

// A travel item needs its days: refused with zero days, told only when the host asks.
TEST(ControlliInserimentoCausale, TrasfertaSenzaGiorni) {
    for (int messaggio : {1, 0}) {
        Definizioni archivio({prova::definizione(70, "DIARIA", '+', 'G')});
        Contesto ctx;
        std::vector<char> entrata(2100, '\0');
        kal::pds::setIntero(entrata.data(), cb::CB_CODICE, 70);
        const char zero[7] = {};
        kal::testing::PromptScriptato prompt;
        if (messaggio != 0) prompt.atteso(GenereMessaggio::Avviso, "causali di Trasferta");
        EXPECT_EQ(
            fnVerificaGiorniOreCausale(ctx.get(), entrata.data(), ctx.busta(), zero, messaggio), 0);
        EXPECT_TRUE(prompt.esaurito());
    }
}

// The checks by personalisation: home work for a worker who is not a home worker is refused
// although the item is admitted; arrears of earlier years on a 2001 payslip are taxed at the
// rates of 1998, the year the payslip takes as their reference.
TEST(ControlliInserimentoCausale, ControlliPerPersonalizzazione) {
    {
        kal::pds::Record d = prova::definizione(80, "LADOMI");
        Definizioni archivio({d});
        Contesto ctx;
        std::vector<char> entrata(2100, '\0');
        kal::pds::setIntero(entrata.data(), cb::CB_CODICE, 80);
        kal::testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        prompt.atteso(GenereMessaggio::Avviso, "solo per i Lavoratori a Domicilio");
        EXPECT_EQ(
            fnControlliInserimentoCausale(ctx.get(), ctx.busta(), entrata.data(), d.dati(), 0), -1);
        EXPECT_TRUE(prompt.esaurito());
    }
    {
        kal::pds::Record d = prova::definizione(81, "ARRETR");
        kal::pds::setLettera(d.dati(), ca::CA_CODICE_FISCALE, '2');
        Definizioni archivio({d});
        Contesto ctx;
        kal::pds::setIntero(ctx.busta(), bu::BU_ANNO, 2001);
        std::vector<char> entrata(2100, '\0');
        kal::pds::setIntero(entrata.data(), cb::CB_CODICE, 81);
        kal::testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        prompt.atteso(GenereMessaggio::Avviso, "in vigore al 31/12/1998.");
        EXPECT_EQ(
            fnControlliInserimentoCausale(ctx.get(), ctx.busta(), entrata.data(), d.dati(), 0), 0);
        EXPECT_EQ(kal::pds::intero(ctx.busta(), bu::BU_ANNO_RIFERIMENTO_VOCI), 1998);
        EXPECT_EQ(kal::pds::lettera(ctx.busta(), bu::BU_ARRETRATI_ANNI_PRECEDENTI), 'S');
        EXPECT_TRUE(prompt.esaurito());
    }
}

}  // namespace
