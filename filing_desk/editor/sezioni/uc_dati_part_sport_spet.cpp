#include "filing_desk/editor/sezioni/uc_dati_part_sport_spet.hpp"

#include "filing_desk/editor/sezioni/frm_ins_mod_retr_sport_spet.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"

namespace kal::desk::editor {

namespace {

DefinizioneSezione definizione() {
    DefinizioneSezione d;
    d.classe = "ucDatiPart_SportSpet";
    d.didascalia = "SportSpet";
    d.proprieta = {"RecordMTele"};
    ControlloDati giorni;
    giorni.campo = "TPGGFASCIAPREC";
    giorni.etichetta = "Giorni fascia precedenti";
    giorni.tipoInput = 1;
    giorni.lunghezza = 4;
    // The field stands in a frame of its own above the two lists.
    d.riquadri = {""};
    d.controlli = {giorni};
    return d;
}

std::vector<ElencoRighe> elenchi() {
    std::vector<ElencoRighe> e(2);
    e[0].didascalia = "Retribuzione ordinaria";
    e[0].lettera = "O";
    e[0].colonne = {{"Tipo retr.", "TSTIPRET"},      {"Giorni lavorati", "TSORDGGLAV"},
                    {"Giorni utili", "TSORDGGUTI"},  {"Data inizio", "TSORDDATINI"},
                    {"Data fine", "TSORDDATFIN"},    {"Importo retribuzione", "TSORDIMPRET"}};
    e[0].dialogo = [](BrowseSection&) { return std::make_unique<frmInsModRetrOrd>(); };
    e[1].didascalia = "Retribuzione speciale";
    e[1].lettera = "P";
    // The classification's six columns stand under the one heading "Inquadramento".
    e[1].colonne = {{"Inquadramento", "TSINQMATR"},
                    {"", "TSINQQUA1"},
                    {"", "TSINQQUA2"},
                    {"", "TSINQQUA3"},
                    {"", "TSINQTIPCON"},
                    {"", "TSINQTIPLAV"},
                    {"Causale", "TSSPECCAUS"},
                    {"Importo", "TSSPECIMP"},
                    {"Data inizio", "TSSPECDATINI"},
                    {"Data fine", "TSSPECDATFIN"}};
    e[1].dialogo = [](BrowseSection& s) {
        auto d = std::make_unique<frmInsModRetrSpec>();
        d->RecordMTele(static_cast<ucDatiPart_SportSpet&>(s).RecordMTele());
        return std::unique_ptr<DialogoRiga>(std::move(d));
    };
    return e;
}

}  // namespace

ucDatiPart_SportSpet::ucDatiPart_SportSpet()
    : BrowseSection(definizione(), fnRigheDatiParticolari(), elenchi()) {
    const int larghezze[2][10] = {{60, 85, 85, 85, 85, 110, 0, 0, 0, 0},
                                  {85, 15, 15, 15, 25, 25, 60, 90, 90, 90}};
    for (int n = 0; n < 2; ++n)
        for (int c = 0; c < 10 && larghezze[n][c] > 0; ++c)
            Elenco(n).lista->setColumnWidth(c, larghezze[n][c]);
}

}  // namespace kal::desk::editor
