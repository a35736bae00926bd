#include "filing_desk/editor/sezioni/uc_gest_appalti.hpp"

#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {

frmInsModGestAppalti::frmInsModGestAppalti()
    : DialogoRiga("Gestione appalti", {{"Identificativo", "TRVAPPIDENTIF"},
                                       {"Codice fiscale appaltatore 1", "TRVAPPCODFIS1"},
                                       {"Codice fiscale appaltatore 2", "TRVAPPCODFIS2"},
                                       {"Codice fiscale appaltatore 3", "TRVAPPCODFIS3"}}) {
    Input(0)->KalLenL(8);
    Input(0)->KalHelp("32");
    for (int n = 1; n <= 3; ++n) {
        Input(n)->KalLenL(16);
        Input(n)->KalHelp("33");
    }
}

void frmInsModGestAppalti::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::RecordField* identificativo = Record()->Campo("TRVAPPIDENTIF");
    if (identificativo != nullptr && !identificativo->Vuoto()) return;
    log.Aggiungi(2, "Identificativo: campo obbligatorio");
    primo = Input(0);
}

std::unique_ptr<BrowseSection> fnNuovaSezioneGestAppalti() {
    DefinizioneSezione d;
    d.classe = "ucGestAppalti";
    d.didascalia = "Gestione appalti";
    ElencoRighe e;
    e.lettera = "Z";
    e.colonne = {{"Identificativo", "TRVAPPIDENTIF"},
                 {"Cod.fisc. appaltatore 1", "TRVAPPCODFIS1"},
                 {"Cod.fisc. appaltatore 2", "TRVAPPCODFIS2"},
                 {"Cod.fisc. appaltatore 3", "TRVAPPCODFIS3"}};
    e.dialogo = [](BrowseSection&) { return std::make_unique<frmInsModGestAppalti>(); };
    e.selezione = SelezioneDopo::Segue;
    return std::make_unique<BrowseSection>(std::move(d), fnRigheVociMese(),
                                           std::vector<ElencoRighe>{std::move(e)});
}

}  // namespace kal::desk::editor
