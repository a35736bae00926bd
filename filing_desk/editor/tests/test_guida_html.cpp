// F1 in the editor's windows: the focused control's help number (a grid's from the field at its
// current cell) becomes its help context and the topic the help shows.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "filing_desk/core/guida_contestuale.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_spread.hpp"

namespace kal::desk::editor {
namespace {

TEST(GuidaHtml, ArgomentoDelControlloAttivo) {
    prova::assicuraApplicazioneQt();
    std::vector<std::pair<std::string, int>> mostrati;
    impostaPresentatoreGuida(
        [&](const std::string& f, int32_t a) { mostrati.emplace_back(f, static_cast<int>(a)); });
    GuidaHtml guida;
    guida.file = "unieme.chm";

    ui::KalInput input;
    input.KalHelp("2200");
    QLineEdit altro;
    altro.setProperty("KalHelp", "15");
    QLabel senza;
    ui::KalSpread griglia;
    ui::CellaSpread cella;
    cella.proprieta["KalHelp"] = "6";
    griglia.DefinisciCella(1, 1, ui::CellaSpread{});
    griglia.DefinisciCella(2, 1, cella);
    griglia.setCurrentCell(0, 1);

    struct Caso {
        QWidget* controllo;
        int argomento;
    };
    const Caso casi[] = {{&input, 2200}, {&altro, 15}, {&senza, 0}, {&griglia, 6}};
    for (const auto& c : casi) {
        sbMostraGuidaControllo(&guida, c.controllo);
        EXPECT_EQ(c.controllo->property("HelpContextID").toInt(), c.argomento);
        EXPECT_EQ(guida.argomento, c.argomento);
        ASSERT_FALSE(mostrati.empty());
        EXPECT_EQ(mostrati.back(), std::make_pair(std::string("unieme.chm"), c.argomento));
    }
    // Without a help object or a focused control nothing is shown.
    mostrati.clear();
    sbMostraGuidaControllo(nullptr, &input);
    sbMostraGuidaControllo(&guida, nullptr);
    EXPECT_TRUE(mostrati.empty());
    impostaPresentatoreGuida({});
}

}  // namespace
}  // namespace kal::desk::editor
