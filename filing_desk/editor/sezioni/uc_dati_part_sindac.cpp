#include "filing_desk/editor/sezioni/uc_dati_part_sindac.hpp"

#include "filing_desk/editor/sezioni/frm_contribuzione_sindacalisti.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"

namespace kal::desk::editor {

namespace {

constexpr int COLONNA_CONTRIBUTO = 4;

DefinizioneSezione definizione() {
    DefinizioneSezione d;
    d.classe = "ucDatiPart_Sindac";
    d.didascalia = "Sindacalisti";
    return d;
}

std::vector<ElencoRighe> elenchi() {
    ElencoRighe e;
    e.didascalia = "Contribuzione sindacalisti";
    e.lettera = "A";
    e.colonne = {{"Anno", "TSCSANNO"},
                 {"Dal", "TSCSDAL"},
                 {"Al", "TSCSAL"},
                 {"Imponibile", "TSCSIMPONIB"},
                 {"Contributo", "TSCSCONTR"}};
    // The window knows the month it serves: the month before asks for no contribution.
    e.dialogo = [](BrowseSection& s) {
        auto d = std::make_unique<frmContribuzioneSindacalisti>();
        d->Periodo(static_cast<ucDatiPart_Sindac&>(s).PeriodoElenco());
        return std::unique_ptr<DialogoRiga>(std::move(d));
    };
    std::vector<ElencoRighe> v;
    v.push_back(std::move(e));
    return v;
}

}  // namespace

ucDatiPart_Sindac::ucDatiPart_Sindac()
    : BrowseSection(definizione(), fnRigheDatiParticolari(), elenchi()) {
    KalListView& lista = *Elenco(0).lista;
    const int larghezze[] = {50, 75, 75, 85, 85};
    for (int c = 0; c < 5; ++c)
        lista.setColumnWidth(c, larghezze[c]);
}

void ucDatiPart_Sindac::Show() {
    BrowseSection::Show();
    // The month before shows the rows without their contribution, which stays in the rows.
    KalListView& lista = *Elenco(0).lista;
    lista.setColumnHidden(COLONNA_CONTRIBUTO, PeriodoSezione() == 1);
}

}  // namespace kal::desk::editor
