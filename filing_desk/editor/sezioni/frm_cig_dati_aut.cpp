#include "filing_desk/editor/sezioni/frm_cig_dati_aut.hpp"

#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {

frmCIGDatiAut::frmCIGDatiAut()
    : DialogoRiga("Dati autorizzazione",
                  {{"Num. autorizzazione", ""}, {"Num. ore", ""}, {"Del", ""}}) {
    setObjectName("frmCIGDatiAut");
    Input(0)->KalLenL(15);
    Input(1)->KalTipo(5);
    Input(1)->KalLenL(6);
    Input(2)->KalTipo(6);
}

void frmCIGDatiAut::MacroCampi(const std::string& macro) {
    sbImpostaCampiDaMacro(macro);
}

void frmCIGDatiAut::ImVar(int32_t modo) {
    imVar_ = modo;
    if (modo == 1) {
        Input(0)->setEnabled(false);
        Input(2)->setEnabled(false);
    }
}

}  // namespace kal::desk::editor
