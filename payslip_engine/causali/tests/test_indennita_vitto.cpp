// The board-and-lodging allowance of a domestic worker on his 13th and 14th month: the table's
// daily values of his switches for the table's days, only on those payslips and only once.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/causali/indennita_vitto.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tcolf.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace tf = pds::tcolf;
namespace f = prova::rcb;

// Exercises sbAggiungiINDVIT through the grid and the row counter it is handed: the counter holds
// the next free row, and the function either fills that row and raises the counter by one or
// leaves both as they were. The fixture prepares a payslip that is due the allowance, and the
// tests then vary one condition at a time. The code 650 is not passed to the function, which must
// find the item through the definitions.
constexpr int INDVIT = 650;

// A live-in domestic worker with lunch and lodging ('S', 'N', 'S'); the 2024 table: meals at
// 2.22 each, lodging at 1.92, 30 days.
class IndennitaVitto : public ::testing::Test {
  protected:
    IndennitaVitto() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        radice.cartellaDati("/usr/pag/base");
        prova::scriviDefinizioni({prova::definizione(INDVIT, "INDVIT", '+', 'G')});
        testing::creaArchivio("tcolf", "/usr/pag/base/tcolf");
        std::string t(tf::tracciato.lunghezza, '\0');
        pds::setLettera(t.data(), tf::TCF_TIPO, 'A');
        pds::setIntero(t.data(), tf::TCF_ANNO, 2024);
        // Slots 0 and 1 are the two meals and slot 2 the lodging, in the same order as the
        // employee's switches below.
        for (const auto& [k, valore] :
             {std::pair{0, "2.22"}, std::pair{1, "2.22"}, std::pair{2, "1.92"}})
            pds::setDec(t.data(), tf::TCF_VALORE_VITTO_ALLOGGIO, testing::dec(valore), k);
        pds::setIntero(t.data(), tf::TCF_GIORNI_VITTO_ALLOGGIO, 30);
        testing::aggiungiRecord("/usr/pag/base/tcolf", t);

        char* a = ctx->anagraficaDipendente;
        pds::setLettera(a, di::DIP_LAVORATORE_DOMESTICO, 'S');
        // The 'N' in slot 1 leaves out the second meal, so a day is worth 2.22 + 1.92 = 4.14.
        for (const auto& [k, scelta] : {std::pair{0, 'S'}, std::pair{1, 'N'}, std::pair{2, 'S'}})
            pds::setLettera(a, di::DIP_VITTO_ALLOGGIO, scelta, k);
        // 'A' with 'T' is a 13th-month payslip, which is due the allowance. Tests that expect no
        // row rely on this, so that the condition they add is the one that stops it.
        pds::setLettera(ctx.busta(), bu::BU_GENERE, 'A');
        pds::setLettera(ctx.busta(), bu::BU_BASE_N, 'T');
        prova::riga(ctx.get(), 0, 'T', 10, "PAGBAS");
    }
    // The current folder is held outside the fixture, so it must be reset. This body runs before
    // the members are destroyed, so the folder is left before the temporary root goes.
    ~IndennitaVitto() override { env::impostaCartellaCorrente(""); }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(IndennitaVitto, RigaSulleMensilitaAggiuntive) {
    struct Caso {
        const char* perche;
        char genere, varieta;
        int anno, codificata;
        const char* importo;  // nullptr: no row
        int bloccata;
    } casi[] = {
        {"13th month", 'A', 'T', 2024, 0, "124.20", 1},  // (2.22 + 1.92) x 30
        {"14th month", 'A', 'Q', 2024, 0, "124.20", 1},
        {"payslip with a calculation code: not fixed", 'A', 'T', 2024, 1, "124.20", 0},
        {"no table for the year: zero, free", 'A', 'T', 2025, 0, "0.00", 0},
        {"other additional payslip", 'A', 'N', 2024, 0, nullptr, 0},
        {"base payslip", 'B', 'T', 2024, 0, nullptr, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        // Row 1 must be emptied in each pass: an INDVIT row left by the 13th-month case would
        // count as already present, and the 14th-month case would add nothing.
        sbAzzeraRigaCausale(&ctx->righeCausali[0][0], 1);
        pds::setLettera(ctx.busta(), bu::BU_GENERE, c.genere);
        pds::setLettera(ctx.busta(), bu::BU_BASE_N, c.varieta);
        pds::setIntero(ctx.busta(), bu::BU_ANNO, c.anno);
        ctx->segnalazioni.bustaCodificata = c.codificata;
        // Row 0 is taken, so 1 is the next free row.
        int conteggio = 1;
        sbAggiungiINDVIT(ctx.get(), 'T', &conteggio);
        if (c.importo == nullptr) {
            EXPECT_EQ(conteggio, 1);
            EXPECT_EQ(codiceRiga(ctx.get(), 1), 0);
            continue;
        }
        // This holds for the year without a table too: a row of 0.00 is still added and counted,
        // but left unlocked.
        EXPECT_EQ(conteggio, 2);
        EXPECT_EQ(codiceRiga(ctx.get(), 1), INDVIT);
        EXPECT_EQ(pds::lettera(ctx->righeCausali[1], f::RCB_TIPO), 'T');
        // The unit amount carries the total for all the days, 4.14 x 30 = 124.20. The days are not
        // stored as a quantity, and hours and percentage stay zero.
        EXPECT_EQ(testing::importo(ctx->righeCausali[1], f::RCB_IMPORTO_UNITARIO), c.importo);
        EXPECT_TRUE(pds::dec(ctx->righeCausali[1], f::RCB_ORE).zero());
        EXPECT_TRUE(pds::dec(ctx->righeCausali[1], f::RCB_PERCENTUALE).zero());
        EXPECT_EQ(pds::lettera(ctx->righeCausali[1], f::RCB_BLOCCATA), c.bloccata);
    }
}

TEST_F(IndennitaVitto, GuardieSenzaRiga) {
    struct Caso {
        const char* perche;
        // The lambdas capture nothing, so they convert to a plain function pointer; one with a
        // capture would not compile here.
        void (*prepara)(prova::Contesto&);
    } casi[] = {
        {"not a domestic worker",
         [](prova::Contesto& c) {
             pds::setLettera(c->anagraficaDipendente, di::DIP_LAVORATORE_DOMESTICO, 'N');
         }},
        {"neither board nor lodging",
         [](prova::Contesto& c) {
             for (int k = 0; k < 3; ++k)
                 pds::setLettera(c->anagraficaDipendente, di::DIP_VITTO_ALLOGGIO, 'N', k);
         }},
        {"the item already stands",
         [](prova::Contesto& c) {
             prova::riga(c.get(), 0, 'T', 10, "PAGBAS");
             prova::riga(c.get(), 1, 'T', INDVIT);
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        // A new context for each case keeps one case's change out of the next. The fixture's
        // settings apply to ctx alone, so the switches and the payslip kind are set again here.
        prova::Contesto altro;
        pds::setLettera(altro->anagraficaDipendente, di::DIP_LAVORATORE_DOMESTICO, 'S');
        for (int k = 0; k < 3; ++k)
            pds::setLettera(altro->anagraficaDipendente, di::DIP_VITTO_ALLOGGIO, 'S', k);
        pds::setLettera(altro.busta(), bu::BU_GENERE, 'A');
        pds::setLettera(altro.busta(), bu::BU_BASE_N, 'T');
        // Runs after the defaults, which alone would be due the allowance, so that it can override
        // them.
        c.prepara(altro);
        const std::string prima = prova::griglia(altro.get());
        // In the last case rows 0 and 1 are filled, which makes 2 the next free row.
        int conteggio = 2;
        sbAggiungiINDVIT(altro.get(), 'T', &conteggio);
        EXPECT_EQ(conteggio, 2);
        EXPECT_EQ(prova::griglia(altro.get()), prima);
    }
}

// A contract row of a second INDVIT item, added by the contract's source before its definition's
// personalisation reaches the row, is the payslip's INDVIT all the same: no second row.
TEST_F(IndennitaVitto, RigaDiUnAltraVoceINDVITDelContratto) {
    prova::scriviDefinizioni({prova::definizione(INDVIT, "INDVIT", '+', 'G'),
                              prova::definizione(INDVIT + 1, "INDVIT", '+', 'M')});
    // The personalisation in the row is blank and the code is 651, so neither the row's text nor a
    // comparison with 650 finds the item; its definition has to be looked up by code.
    prova::riga(ctx.get(), 1, 'T', INDVIT + 1, "      ");
    const std::string prima = prova::griglia(ctx.get());
    int conteggio = 2;
    sbAggiungiINDVIT(ctx.get(), 'T', &conteggio);
    EXPECT_EQ(conteggio, 2);
    EXPECT_EQ(prova::griglia(ctx.get()), prima);
}

TEST_F(IndennitaVitto, GrigliaPienaNonPrendeNulla) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        prova::riga(ctx.get(), n, 'C', 100 + n);
    const std::string piena = prova::griglia(ctx.get());
    // The counter equals the number of rows, so the next index is one past the last row and a
    // write there would fall outside the grid.
    int conteggio = riga_causale::NUMERO_RIGHE;
    sbAggiungiINDVIT(ctx.get(), 'T', &conteggio);
    EXPECT_EQ(conteggio, riga_causale::NUMERO_RIGHE);
    EXPECT_EQ(prova::griglia(ctx.get()), piena);
}

TEST_F(IndennitaVitto, TabellaIlleggibileNessunaRiga) {
    // Recreates the table's file with the layout of another archive, so opening or reading it as
    // tcolf has to fail.
    testing::creaArchivio("dipcau", "/usr/pag/base/tcolf");  // of the wrong length
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "tcolf");
    int conteggio = 1;
    sbAggiungiINDVIT(ctx.get(), 'T', &conteggio);
    EXPECT_TRUE(prompt.esaurito());
    // An unreadable table is not treated like a missing year, which adds a free row of 0.00: here
    // the counter stays at 1 and row 1 stays empty.
    EXPECT_EQ(conteggio, 1);
    EXPECT_EQ(codiceRiga(ctx.get(), 1), 0);
}

}  // namespace
}  // namespace kal::payslip
