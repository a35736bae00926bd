#pragma once
// The help of the editor's windows: the help file of the descriptor and the topic of the field
// that has the focus, which the help pane beside the sections shows and F1 opens.

#include <string>

class QEvent;
class QWidget;

namespace kal::desk::editor {

struct GuidaHtml {
    std::string file;   // help file name of the descriptor
    int argomento = 0;  // topic of the focused field; 0 none
};

// F1 of a window: the help number of the focused control (for a grid, of the field at its
// current cell; otherwise the control's own "KalHelp"; 0 when it has none) is stored in the
// control's "HelpContextID" and becomes the help's topic, and the help file is shown. Nothing
// without a help object or a focused control.
void sbMostraGuidaControllo(GuidaHtml* guida, QWidget* controllo);

// The help number of a control as F1 takes it (the grid's current field, or the control's own
// "KalHelp"); 0 when it has none or it is not a number.
int fnArgomentoAiutoControllo(const QWidget* controllo);

// A key event seen by a page that filters its controls' events: F1 released (not repeated) shows
// the help of the page's active control and answers true, so that the key is taken; any other
// event answers false and goes on.
bool fnTastoGuidaPagina(GuidaHtml* guida, QWidget& pagina, QEvent* evento);

}  // namespace kal::desk::editor
