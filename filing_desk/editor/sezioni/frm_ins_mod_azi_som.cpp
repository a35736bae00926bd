#include "filing_desk/editor/sezioni/frm_ins_mod_azi_som.hpp"

#include "platform/descriptors/lav/tele_som.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/log_validazione.hpp"

namespace kal::desk::editor {

namespace som = pds::tele_som;

frmInsModAziSom::frmInsModAziSom()
    : DialogoRiga("Azienda somministrata",
                  {{"CIDA", std::string(som::DMAGS_CIDA.nome), 0},
                   {"Ragione sociale", std::string(som::DMAGS_RAGSOC.nome), 1}}) {
    setObjectName("frmInsModAziSom");
    KalInput(0)->KalLenL(static_cast<int>(som::DMAGS_CIDA.lunghezza));
    KalInput(1)->KalLenL(static_cast<int>(som::DMAGS_RAGSOC.lunghezza));
}

void frmInsModAziSom::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::RecordField* cida =
        Record() != nullptr ? Record()->Campo(som::DMAGS_CIDA.nome) : nullptr;
    if (cida != nullptr && !cida->Vuoto()) return;
    log.Aggiungi(2, "CIDA: campo obbligatorio");
    if (primo == nullptr) primo = KalInput(0);
}

}  // namespace kal::desk::editor
