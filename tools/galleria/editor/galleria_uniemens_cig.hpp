#pragma once
// The gallery's photographs of the UniEmens-CIG sections, on whatever month they are given: the
// section of the worker-month, the element in its dialog page by page, an additional-information
// row in its dialog.

#include <QString>
#include <QWidget>
#include <functional>

#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"

namespace kal::desk::editor {
class frmLavMenTel;
}

namespace kal::galleria {

using Fotografa = std::function<void(QWidget&, const QString&)>;

// Selects the node `chiave` of the editor's tree and waits for the editor to host its section;
// false when it hosts none.
bool mostraSezione(desk::editor::frmLavMenTel& editor, const char* chiave);

// The section "Uniemens-Cig" of the pay-data record `teleR` of the worker-month `mtele` of
// company `ditta`, as `nome`.
void fotografaSezioneUniemensCig(toolbox::AISRecord& teleR, toolbox::AISRecord& mtele,
                                 toolbox::PdsDescrittore& pds, int ditta,
                                 const Fotografa& fotografa, const QString& nome);

// The element `elemento` open in its dialog, one picture per page, named `prefisso` and the page
// ("settimane", "calendario", "pagamento", "info"); the dialog is left without saving.
void fotografaElementoUniemensCig(toolbox::AISRecord& elemento, toolbox::AISRecord& teleR,
                                  toolbox::AISRecord& mtele, toolbox::PdsDescrittore& pds,
                                  int ditta, const Fotografa& fotografa, const QString& prefisso);

// The additional-information row `info` of the element `elemento` in its dialog (`modo` 0 a new
// row, 1 a row to change), as `nome`.
void fotografaInfoAggiuntivaUniemensCig(toolbox::AISRecord& info, toolbox::AISRecord& elemento,
                                        int modo, const Fotografa& fotografa, const QString& nome);

}  // namespace kal::galleria
