// Commit of the focused input before an action.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "filing_desk/core/conferma_controllo.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk {
namespace {

TEST(ConfermaControllo, InputAttivoSalvaORifiuta) {
    prova::assicuraApplicazioneQt();
    toolbox::AISRecord record(10);
    ASSERT_TRUE(record.AggiungiCampo("ANNO", 1, 0, 2, 4, 0));
    QWidget finestra;
    auto* layout = new QVBoxLayout(&finestra);
    auto* input = new ui::KalInput(&finestra);
    input->KalMacro("ANNO");
    input->KalTipo(1);
    ASSERT_TRUE(input->Aggancia(&record));
    auto* combo = new QComboBox(&finestra);
    combo->setEditable(true);
    layout->addWidget(input);
    layout->addWidget(combo);
    finestra.show();
    QApplication::setActiveWindow(&finestra);

    struct Caso {
        QWidget* fuoco;
        const char* testo;
        int32_t risposta;
        long valore;
    };
    const Caso casi[] = {
        {input, "2015", 0, 2015},
        {input, "99999", -1, 2015},  // refused: the action stops, the field keeps its value
        // The input gave up the focus with a valid text; the focus is elsewhere.
        {combo, "2015", 0, 2015},
        {nullptr, "2015", 0, 2015},
    };
    for (const Caso& c : casi) {
        input->setText(QString::fromLatin1(c.testo));
        if (c.fuoco != nullptr) {
            c.fuoco->setFocus();
            QApplication::processEvents();
        } else if (QApplication::focusWidget() != nullptr) {
            QApplication::focusWidget()->clearFocus();
        }
        if (c.fuoco != nullptr) {
            ASSERT_EQ(QApplication::focusWidget(), c.fuoco) << c.testo;
        }
        EXPECT_EQ(sbConfermaControlloAttivo(), c.risposta) << c.testo;
        EXPECT_EQ(record.Campo("ANNO")->Intero(), c.valore) << c.testo;
    }
}

}  // namespace
}  // namespace kal::desk
