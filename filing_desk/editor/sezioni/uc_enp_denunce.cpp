#include "filing_desk/editor/sezioni/uc_enp_denunce.hpp"

namespace kal::desk::editor {

std::unique_ptr<SectionFrame> fnNuovaSezioneEnpDenunce() {
    using Tipo = ControlloDati::Tipo;
    auto controllo = [](Tipo tipo, int indice, const char* campo, const char* etichetta) {
        ControlloDati c;
        c.tipo = tipo;
        c.indice = indice;
        c.campo = campo;
        c.etichetta = etichetta;
        return c;
    };
    DefinizioneSezione d;
    d.classe = "ucEnpDenunce";
    d.didascalia = "Denunce individuali";
    d.riquadri = {"Denuncia individuale"};
    d.testo =
        "Contiene la denuncia retributiva di ogni singolo lavoratore dello Sport e Spettacolo.";
    d.controlli = {controllo(Tipo::Display, 6, "MTCFDIP", "Codice fiscale"),
                   controllo(Tipo::Display, 7, "MTCOGN", "Cognome"),
                   controllo(Tipo::Display, 8, "MTNOME", "Nome"),
                   controllo(Tipo::Check, 0, "END_INVIATO", "&Gi\xE0 inviato")};
    return std::make_unique<SectionFrame>(std::move(d));
}

}  // namespace kal::desk::editor
