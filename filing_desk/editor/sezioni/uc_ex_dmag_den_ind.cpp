#include "filing_desk/editor/sezioni/uc_ex_dmag_den_ind.hpp"

#include "filing_desk/editor/c_validate.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {

namespace {

using Tipo = ControlloDati::Tipo;

ControlloDati controllo(Tipo tipo, int indice, const char* campo, const char* etichetta,
                        int lunghezza = 0) {
    ControlloDati c;
    c.tipo = tipo;
    c.indice = indice;
    c.campo = campo;
    c.etichetta = etichetta;
    c.lunghezza = lunghezza;
    return c;
}

DefinizioneSezione definizione() {
    DefinizioneSezione d;
    d.classe = "ucExDmagDenInd";
    d.didascalia = "Denuncia individuale";
    d.riquadri = {"Denuncia individuale"};
    d.testo =
        "Questa sezione contiene la denuncia retributiva di ogni singolo lavoratore agricolo.";
    ControlloDati unilav =
        controllo(Tipo::Input, 1, "DMAGD_UNILAVCOD", "Codice Unilav lavoratore congiunto", 16);
    unilav.aiuto = "510";
    unilav.apertoSe = "DMAGD_CIDACOD";
    // The severance-pay provisions, amounts of nine positions.
    ControlloDati parziale = controllo(Tipo::Input, 2, "DMAGD_ACULT", "Accantonamento parziale", 9);
    parziale.tipoInput = 7;
    parziale.aiuto = "501";
    ControlloDati totale = controllo(Tipo::Input, 3, "DMAGD_ACTOT", "Accantonamento totale", 9);
    totale.tipoInput = 7;
    totale.aiuto = "502";
    d.controlli = {controllo(Tipo::Display, 6, "MTCFDIP", "Codice fiscale"),
                   controllo(Tipo::Display, 7, "MTCOGN", "Cognome"),
                   controllo(Tipo::Display, 8, "MTNOME", "Nome"),
                   controllo(Tipo::Check, 0, "DMAGD_INVIATO", "&Gi\xE0 inviato"),
                   controllo(Tipo::Input, 0, "DMAGD_CIDACOD", "CIDA Codatrice", 10),
                   unilav,
                   parziale,
                   totale};
    return d;
}

}  // namespace

ucExDmagDenInd::ucExDmagDenInd() : SectionFrame(definizione()) {}

bool ucExDmagDenInd::fnControlliSezione(cValidate& cVal) {
    if (!vuoto("DMAGD_UNILAVCOD") || vuoto("DMAGD_CIDACOD")) return true;
    cVal.Log().Aggiungi(2, "Codice Unilav lavoratore congiunto: campo obbligatorio");
    if (cVal.ctl() == nullptr) cVal.ctl(KalInput(1));
    return false;
}

}  // namespace kal::desk::editor
