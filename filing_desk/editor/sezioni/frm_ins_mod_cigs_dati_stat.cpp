#include "filing_desk/editor/sezioni/frm_ins_mod_cigs_dati_stat.hpp"

#include "filing_desk/core/valore_duplicato.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {

frmInsModCIGSDatiStat::frmInsModCIGSDatiStat()
    : DialogoRiga("CIG straordinaria dati statistici",
                  {{"Causale", ""}, {"Num. ore", ""}, {"Importo", ""}}) {
    setObjectName("frmInsModCIGSDatiStat");
    Input(0)->KalLenL(4);
    Input(0)->KalAzioni("F5;Lista per codice;F5;True|");
    Input(1)->KalTipo(5);
    Input(1)->KalLenL(6);
    Input(2)->KalTipo(7);
    Input(2)->KalLenL(9);
    connect(Input(0), &ui::KalInput::KalAzione, this,
            [this](int, const QString&) { sbListaCodici(); });
}

void frmInsModCIGSDatiStat::MacroCampi(const std::string& macro) { sbImpostaCampiDaMacro(macro); }

MappaturaDM10 frmInsModCIGSDatiStat::fnMappaturaCausale() const {
    if (codiceMappatura_.codice != 0 || !codiceMappatura_.lista.empty()) return codiceMappatura_;
    if (Input(0)->KalMacro() == pds::tele_rv::TRVCDSCAU.nome)
        return MappaturaDM10{MAPPATURA_CIGS_DATI_STATISTICI, {}};
    return {};
}

void frmInsModCIGSDatiStat::ImVar(int32_t modo) {
    imVar_ = modo;
    Input(0)->setEnabled(modo != 1);
}

void frmInsModCIGSDatiStat::sbListaCodici() {
    if (Record() == nullptr) return;
    sbVistaCodiciDM10(fnMappaturaCausale(), *Record(), Input(0)->KalMacro());
}

void frmInsModCIGSDatiStat::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const std::string& campo = Input(0)->KalMacro();
    const toolbox::RecordField* causale = Record()->Campo(campo);
    primo = Input(0);
    if (causale == nullptr || causale->Vuoto()) {
        log.Aggiungi(2, "Causale: campo obbligatorio");
        return;
    }
    if (imVar_ == 0 && fnEsisteValoreDuplicato(*Record(), campo))
        log.Aggiungi(2, "Causale: gi\xE0 presente in archivio");
    if (!fnValidaCodiceDM10(fnMappaturaCausale(), causale->Valore()))
        log.Aggiungi(1, "Causale: valore non valido");
}

}  // namespace kal::desk::editor
