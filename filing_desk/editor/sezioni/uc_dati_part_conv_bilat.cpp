#include "filing_desk/editor/sezioni/uc_dati_part_conv_bilat.hpp"

#include "filing_desk/editor/sezioni/frm_ins_mod_conv_bilat.hpp"

namespace kal::desk::editor {

std::unique_ptr<BrowseSection> fnNuovaSezioneConvBilat() {
    DefinizioneSezione d;
    d.classe = "ucDatiPart_ConvBilat";
    d.didascalia = "ConvBilaterali";
    ElencoRighe e;
    e.didascalia = "Convenzioni bilaterali";
    e.lettera = "H";
    e.colonne = {{"Codice", "TSCBCOD"},
                 {"Imponibile", "TSCBIMPONIB"},
                 {"Contr.variabile", "TSCBCONTRVAR"},
                 {"Contr.fisso", "TSCBCONTRFIS"},
                 {"Importo totale", "TSCBIMP"},
                 {"Mese", "TSCSDESMESE"},
                 {"Anno", "TSCBANNO"}};
    e.colonneCalcolate = {fnColonnaNomeMese("TSCSDESMESE", "TSCBMESE")};
    e.dialogo = [](BrowseSection&) { return std::make_unique<frmInsModConvBilat>(); };
    return std::make_unique<BrowseSection>(std::move(d), fnRigheDatiParticolari(),
                                           std::vector<ElencoRighe>{std::move(e)});
}

}  // namespace kal::desk::editor
