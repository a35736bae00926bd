#include "filing_desk/editor/sezioni/uc_ex_dmag_dati_azienda.hpp"

namespace kal::desk::editor {

DefinizioneSezione fnDefinizioneDatiAziendaMostrati(const char* classe) {
    DefinizioneSezione d;
    d.classe = classe;
    d.didascalia = "Dati azienda";
    d.riquadri = {"Dati azienda"};
    ControlloDati ragione;
    ragione.tipo = ControlloDati::Tipo::Display;
    ragione.indice = 1;
    ragione.campo = "ATRAG";
    ragione.etichetta = "Ragione sociale";
    ControlloDati codice = ragione;
    codice.indice = 0;
    codice.campo = "ATCODFIS";
    codice.etichetta = "Codice fiscale";
    d.controlli = {ragione, codice};
    return d;
}

std::unique_ptr<SectionFrame> fnNuovaSezioneExDmagDatiAzienda() {
    return std::make_unique<SectionFrame>(fnDefinizioneDatiAziendaMostrati("ucExDmagDatiAzienda"));
}

}  // namespace kal::desk::editor
