/*
 * Checks the operations that edit the calculation log once lines are in it: groups opened,
 * committed or rolled back, a field cleared, the last line filed again, the whole log reset. Lines
 * enter through passo or scrivi_log on the bench's binding, an editing call follows, and what is
 * left is read back per field with banco.righe. The order of the calls matters, since a commit or
 * rollback acts on the innermost group open for its field and returns -1 when there is none.
 */
#include "platform/calctrace/modifica_log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "banco_log.hpp"
#include "platform/calctrace/passi_log.hpp"

using namespace kal::calclog;
using namespace kal::calclog::prova;

namespace {

using Righe = std::vector<std::string>;

class ModificaLog : public ::testing::Test {
  protected:
    // One logged sum under `campo`, recorded as "<marker> 1,00 + 2,00 = 3,00".
    void passo(int campo, const char* marcatore = "") {
        // The three buffers are gone when this returns, yet the tests read the line afterwards, so
        // the log has to hold finished text and not the operands' addresses.
        Importo a("1"), b("2"), r("0");
        piu_dec_log(banco.binding(), campo, marcatore, a.b, testo(""), b.b, testo(""), r.b,
                    testo(""));
    }
    // gtest builds a new fixture for each test, so each one starts with a bench of its own.
    BancoLog banco;
};

TEST_F(ModificaLog, RollbackDropsTheGroupCommitKeepsIt) {
    scrivi_log(banco.binding(), 5, "prima");
    ASSERT_EQ(0, begin_trans_log(banco.binding(), 5));
    passo(5);
    passo(6);  // another section is not part of the group
    EXPECT_EQ(0, rollback_trans_log(banco.binding(), 5));
    EXPECT_EQ(Righe{"prima"}, banco.righe(5));
    EXPECT_EQ(1u, banco.righe(6).size());

    ASSERT_EQ(0, begin_trans_log(banco.binding(), 5));
    passo(5, "@");
    EXPECT_EQ(0, commit_trans_log(banco.binding(), 5));
    EXPECT_EQ((Righe{"prima", "@ 1,00 + 2,00 = 3,00"}), banco.righe(5));
}

TEST_F(ModificaLog, NestedGroupsCloseInnermostFirst) {
    begin_trans_log(banco.binding(), 7);
    passo(7, "&");
    begin_trans_log(banco.binding(), 7);
    passo(7, "&&");
    rollback_trans_log(banco.binding(), 7);  // drops the inner step only
    EXPECT_EQ(Righe{"& 1,00 + 2,00 = 3,00"}, banco.righe(7));
    // The outer group is still open after the inner rollback, so this call takes the "&" line
    // written before the inner group began.
    rollback_trans_log(banco.binding(), 7);
    EXPECT_TRUE(banco.righe(7).empty());
    EXPECT_EQ(-1, rollback_trans_log(banco.binding(), 7)) << "no group left";
    EXPECT_EQ(-1, commit_trans_log(banco.binding(), 7));
}

TEST_F(ModificaLog, ClearingAFieldDropsOnlyItsLines) {
    passo(1);
    passo(2);
    // Counted over the whole log, so that a clear of field 3 which removed another field's line
    // would show.
    const auto prima = banco.area().righe().size();
    EXPECT_EQ(0, cancella_campo_log(banco.binding(), 3));  // a field with no steps
    EXPECT_EQ(prima, banco.area().righe().size());
    cancella_campo_log(banco.binding(), 1);
    EXPECT_TRUE(banco.righe(1).empty());
    EXPECT_EQ(1u, banco.righe(2).size());
    EXPECT_TRUE(banco.area().sezioniToccate().contains(3));
}

// A field cleared, written again and cleared again, one whose group was rolled back around
// earlier lines, fields outside the engines' numbers, and a copy of the log, which clears on its
// own: each clear drops exactly the lines its field holds at that moment.
TEST_F(ModificaLog, EveryClearDropsTheLinesTheFieldHoldsThen) {
    for (const int campo : {5, 300, -2}) {
        passo(campo);
        cancella_campo_log(banco.binding(), campo);
        EXPECT_TRUE(banco.righe(campo).empty()) << campo;
        passo(campo, "@");
        EXPECT_EQ(1u, banco.righe(campo).size()) << campo;
        cancella_campo_log(banco.binding(), campo);
        EXPECT_TRUE(banco.righe(campo).empty()) << campo;
        EXPECT_TRUE(banco.area().sezioniToccate().contains(campo)) << campo;
    }
    scrivi_log(banco.binding(), 8, "prima");
    begin_trans_log(banco.binding(), 8);
    passo(8);
    rollback_trans_log(banco.binding(), 8);
    EXPECT_EQ(Righe{"prima"}, banco.righe(8));
    cancella_campo_log(banco.binding(), 8);
    EXPECT_TRUE(banco.righe(8).empty());

    passo(9);
    AreaLavoroLog copia = banco.area();
    copia.cancellaSezione(9);
    EXPECT_EQ(1u, banco.righe(9).size()) << "the copy clears its own lines";
    copia.aggiungi(9, "nella copia");
    // Fields 5, 300, -2 and 8 were emptied above and 9 in the copy, so the new line is the whole
    // count.
    EXPECT_EQ(1u, copia.righe().size());
    copia.cancellaSezione(9);
    EXPECT_TRUE(copia.righe().empty());
}

TEST_F(ModificaLog, LastLineFiledAgainUnderAnotherField) {
    EXPECT_EQ(-1, riscrivi_ultimo_log(banco.binding(), 0)) << "nothing recorded yet";
    passo(12, "&");
    EXPECT_EQ(0, riscrivi_ultimo_log(banco.binding(), 14));
    // The line is filed a second time, not moved: a move would leave field 12 empty and field 14
    // with one line.
    EXPECT_EQ(banco.righe(12), banco.righe(14));
}

TEST_F(ModificaLog, ResetEmptiesTheLogAndSetsTheFlag) {
    // Starts from 0 so that the 1 checked at the end has to come from the calls below.
    flagLog = 0;
    passo(1);
    begin_trans_log(banco.binding(), 1);
    EXPECT_EQ(0, cancella_log(banco.binding()));
    EXPECT_TRUE(banco.area().righe().empty());
    EXPECT_TRUE(banco.area().sezioniToccate().empty());
    EXPECT_EQ(-1, commit_trans_log(banco.binding(), 1)) << "open groups go too";
    EXPECT_EQ(1, flagLog);
}

TEST(ModificaLogSenzaArea, RefusedWithoutScratchArea) {
    LogCalcoliBinding vuoto{};
    EXPECT_EQ(-1, cancella_log(vuoto));
    EXPECT_EQ(-1, scrivi_log(vuoto, 1, "x"));
    EXPECT_EQ(-1, begin_trans_log(vuoto, 1));
}

}  // namespace
