#include "filing_desk/editor/sezioni/frm_fondi_fs.hpp"

#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {

namespace {

constexpr int INTERO = 1;
constexpr int IMPORTO = 7;

void imposta(ui::KalInput* input, int tipo, int lunghezza) {
    input->KalTipo(tipo);
    input->KalLenL(lunghezza);
}

// The year is the field the first input is bound to, whatever the opener named.
void controllaAnno(DialogoRiga& d, ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::RecordField* anno = d.Record()->Campo(d.KalInput(0)->KalMacro());
    if (anno != nullptr && !anno->Vuoto()) return;
    log.Aggiungi(2, "Anno: campo obbligatorio");
    primo = d.KalInput(0);
}

}  // namespace

frmPreavvisoFondiFS::frmPreavvisoFondiFS()
    : DialogoRiga("Preavviso", {{"Anno", "TSCSANNO", 0},
                                {"Retribuzione 177", "FLD_RET177", 1},
                                {"Giorni retribuiti", "FLD_GGRET", 2},
                                {"Giorni utili", "FLD_GGUTI", 3},
                                {"Tredicesima", "FLD_TRED", 4},
                                {"Competenze accessorie", "FLD_COMP", 5},
                                {"Indennit\xE0 integrativa speciale", "FLD_INDSPEC", 6}}) {
    setObjectName("frmPreavvisoFondiFS");
    imposta(KalInput(0), INTERO, 4);
    for (int i : {1, 4, 5, 6})
        imposta(KalInput(i), IMPORTO, 9);
    for (int i : {2, 3})
        imposta(KalInput(i), INTERO, 3);
}

void frmPreavvisoFondiFS::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    controllaAnno(*this, log, primo);
}

frmSindacalistiFondiFS::frmSindacalistiFondiFS()
    : DialogoRiga("Contribuzione sindacalisti", {{"Anno", "TSCSANNO", 0},
                                                 {"Retribuzione 177", "TSCSRET177", 1},
                                                 {"Tredicesima", "TSCSTRED", 2}}) {
    setObjectName("frmSindacalistiFondiFS");
    imposta(KalInput(0), INTERO, 4);
    imposta(KalInput(1), IMPORTO, 9);
    imposta(KalInput(2), IMPORTO, 9);
}

void frmSindacalistiFondiFS::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    controllaAnno(*this, log, primo);
}

}  // namespace kal::desk::editor
