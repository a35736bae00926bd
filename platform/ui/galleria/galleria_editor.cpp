// The declaration editor: key entry, a loaded employee with his tree of sections, the navigation
// bars and the balancing frame, a collaborator.

#include <QApplication>
#include <QWidget>
#include <functional>

#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"

namespace kal::galleria {

void fotografaEditore(const std::function<void(QWidget&, const QString&)>& fotografa) {
    desk::editor::prova::MeseDitta mese;
    {
        auto editor = mese.apriEditor();
        editor->resize(1280, 760);
        fotografa(*editor, QStringLiteral("editor_selezione"));
        desk::editor::prova::MeseDitta::digitaChiave(*editor, "D", desk::editor::prova::POSIZIONE,
                                                     desk::editor::prova::CF_DIPENDENTE, 1, 2);
        fotografa(*editor, QStringLiteral("editor_dipendente_variazione"));
        // The element's first pay data, reached with the navigation bar: the labels beside the
        // bars and the position's balancing frame below the tree.
        editor->Execute("PREVIOUS");
        fotografa(*editor, QStringLiteral("editor_dipendente_navigazione"));
    }
    {
        auto editor = mese.apriEditor();
        editor->resize(1280, 760);
        desk::editor::prova::MeseDitta::digitaChiave(*editor, "C", "",
                                                     desk::editor::prova::CF_COLLABORATORE, 1, 0);
        fotografa(*editor, QStringLiteral("editor_collaboratore"));
    }
}

}  // namespace kal::galleria
