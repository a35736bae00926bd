#include "filing_desk/editor/sezioni/uc_ex_dmag_denunce.hpp"

#include "filing_desk/editor/c_validate.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {

namespace {

using Tipo = ControlloDati::Tipo;

ControlloDati controllo(Tipo tipo, int indice, const char* campo, const char* etichetta,
                        int riquadro, int lunghezza = 0, const char* voci = "", int tipoInput = 0) {
    ControlloDati c;
    c.tipo = tipo;
    c.indice = indice;
    c.campo = campo;
    c.etichetta = etichetta;
    c.riquadro = riquadro;
    c.lunghezza = lunghezza;
    c.voci = voci;
    c.tipoInput = tipoInput;
    return c;
}

DefinizioneSezione definizione() {
    DefinizioneSezione d;
    d.classe = "ucExDmagDenunce";
    d.didascalia = "Denuncia ex DMAG";
    d.riquadri = {"Denuncia ex DMAG", "Azienda somministrata"};
    d.testo =
        "Se  l'Azienda  a  cui  si riferisce la denuncia \xE8 un'Azienda Somministratrice, la "
        "sezione deve contenere le informazioni dell'Azienda Somministrata.";
    d.controlli = {controllo(Tipo::Combo, 0, "DMAGD_TIPDIC", "Tipo dichiarazione", 0, 0,
                             "P - Denuncia principale;P|V - Denuncia di variazione;V|"),
                   controllo(Tipo::Input, 1, "DMAGD_CIDA", "CIDA", 0, 10),
                   controllo(Tipo::Combo, 1, "DMAGD_TIPMAN", "Tipo manodopera", 0, 0,
                             "1 - OTD (Operaio tempo determinato);1|2 - OTI (Operaio tempo "
                             "indeterminato);2|"),
                   controllo(Tipo::Input, 2, "DMAGD_TIPOAZ2", "Tipo ditta 2", 0, 2, "", 1),
                   controllo(Tipo::Input, 3, "DMAGD_SOMCF", "Codice fiscale", 1, 16),
                   controllo(Tipo::Input, 0, "DMAGD_SOMCIDA", "CIDA", 1, 10),
                   controllo(Tipo::Display, 0, "DMAGD_SOMRAG", "Ragione sociale", 1)};
    return d;
}

}  // namespace

ucExDmagDenunce::ucExDmagDenunce() : SectionFrame(definizione()) {}

void ucExDmagDenunce::sbAbilitaCampiSezione() {
    const bool inserimento = IUCGest_ImVar() == 0;
    if (ui::KalCombo* c = KalCombo(1)) c->setEnabled(inserimento);
    if (ui::KalInput* i = KalInput(1)) i->setEnabled(inserimento);
}

bool ucExDmagDenunce::fnControlliSezione(cValidate& cVal) {
    if (!vuoto("DMAGD_TIPMAN")) return true;
    cVal.Log().Aggiungi(2, "Tipo manodopera: campo obbligatorio");
    if (cVal.ctl() == nullptr) cVal.ctl(KalCombo(1));
    return false;
}

}  // namespace kal::desk::editor
