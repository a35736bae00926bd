// The daily calendar of 2011: the months ticked in the list, the days of the month shown in the
// grid with their week numbers and names, a worked day written as "X" and painted light blue,
// and an unticked month that keeps no worked day.

#include <gtest/gtest.h>

#include <QListWidget>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_cal_giorn.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/ui/kal_spread.hpp"

namespace kal::desk::editor {
namespace {

TEST(SezioneCalendario2011, MesiEGiorniLavorati) {
    prova::Ambiente a;
    RoutineEditor routine;
    routine.fnProgressivoSettimanaW32 = &fnProgressivoSettimanaW32;
    routine.fnGetNomeGiornoW32 = &fnGetNomeGiornoW32;
    impostaRoutineEditor(&routine);
    auto r = a.vuoto(18);
    r->Campo("TP_CC_ANNO")->ImpostaIntero(2011);  // as the editor sets it
    ucDatiPart_CalGiorn s;
    a.ospita(s, *r);
    ui::KalSpread* g = s.Griglia();
    auto testoCella = [g](int riga, int colonna) {
        return g->item(riga - 1, colonna - 1)->text().toStdString();
    };
    auto sfondo = [g](int riga, int colonna) {
        return g->item(riga - 1, colonna - 1)->background().color();
    };
    // No month flagged: January shown, closed to ticks. 1 January 2011 was a Saturday; day 31
    // stands in row 15 of the second block and row 16 stays empty.
    EXPECT_EQ(s.ListaMesi()->currentRow(), 0);
    EXPECT_FALSE(g->isEnabled());
    EXPECT_FALSE(testoCella(1, 1).empty()) << "a Saturday shows its week number";
    EXPECT_TRUE(testoCella(3, 1).empty()) << "a Monday shows none";
    EXPECT_EQ(testoCella(1, 2), "1");
    EXPECT_EQ(testoCella(3, 3), "Lunedi'");
    EXPECT_EQ(testoCella(15, 6), "31");
    EXPECT_EQ(testoCella(16, 6), "");
    EXPECT_FALSE(r->IsChanged());

    // February ticked: 28 days, the places after them bound to nothing.
    s.ListaMesi()->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(r->Campo("TPCFLAGFEB")->Valore(), "X");
    EXPECT_TRUE(g->isEnabled());
    EXPECT_EQ(g->FieldFromCoords(8, 12)->KalMacro, "TPCLAVFEB28");
    EXPECT_EQ(g->FieldFromCoords(8, 13)->KalMacro, "");
    // 3 February worked, then not.
    g->item(2, 3)->setCheckState(Qt::Checked);
    EXPECT_EQ(r->Campo("TPCLAVFEB03")->Valore(), "X");
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(sfondo(3, c), QColor(238, 238, 255)) << c;
    g->item(2, 3)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(r->Campo("TPCLAVFEB03")->Vuoto());
    EXPECT_EQ(sfondo(3, 1), QColor(255, 255, 255));
    // Unticking the month empties its days at once.
    g->item(9, 3)->setCheckState(Qt::Checked);
    ASSERT_EQ(r->Campo("TPCLAVFEB10")->Valore(), "X");
    s.ListaMesi()->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(r->Campo("TPCFLAGFEB")->Vuoto());
    EXPECT_TRUE(r->Campo("TPCLAVFEB")->Vuoto());
    EXPECT_FALSE(g->isEnabled());
    // Refresh shows January again; nothing is ever refused.
    s.IUCGest_Refresh();
    EXPECT_EQ(s.ListaMesi()->currentRow(), 0);
    cValidate v;
    EXPECT_TRUE(s.IUCGest_Validate(v));
    impostaRoutineEditor(nullptr);
}

}  // namespace
}  // namespace kal::desk::editor
