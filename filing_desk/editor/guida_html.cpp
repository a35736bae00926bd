#include "filing_desk/editor/guida_html.hpp"

#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

#include "filing_desk/core/guida_contestuale.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_spread.hpp"

namespace kal::desk::editor {

namespace {

// The help number of a control, as its property holds it.
std::string aiutoControllo(const QWidget& controllo) {
    if (const auto* griglia = dynamic_cast<const ui::KalSpread*>(&controllo)) {
        const ui::CellaSpread* cella =
            griglia->FieldFromCoords(griglia->currentColumn() + 1, griglia->currentRow() + 1);
        return cella != nullptr ? cella->KalControlProperty("KalHelp") : std::string();
    }
    if (const auto* in = dynamic_cast<const ui::KalInput*>(&controllo)) return in->KalHelp();
    return controllo.property("KalHelp").toString().toStdString();
}

int numero(const std::string& testo) {
    try {
        return std::stoi(testo);
    } catch (...) {
        // A help property that is not a number names no topic.
        return 0;
    }
}

}  // namespace

int fnArgomentoAiutoControllo(const QWidget* controllo) {
    return controllo != nullptr ? numero(aiutoControllo(*controllo)) : 0;
}

void sbMostraGuidaControllo(GuidaHtml* guida, QWidget* controllo) {
    if (guida == nullptr || controllo == nullptr) return;
    const int argomento = fnArgomentoAiutoControllo(controllo);
    controllo->setProperty("HelpContextID", argomento);
    guida->argomento = argomento;
    sbMostraGuidaContestuale(guida->file, argomento);
}

bool fnTastoGuidaPagina(GuidaHtml* guida, QWidget& pagina, QEvent* evento) {
    if (evento->type() != QEvent::KeyRelease) return false;
    const auto* tasto = static_cast<const QKeyEvent*>(evento);
    if (tasto->key() != Qt::Key_F1 || tasto->isAutoRepeat()) return false;
    // The page's active control: the last of its controls that took the focus.
    sbMostraGuidaControllo(guida, pagina.focusWidget());
    return true;
}

}  // namespace kal::desk::editor
