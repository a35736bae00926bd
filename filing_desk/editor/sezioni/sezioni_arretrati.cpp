#include "filing_desk/editor/sezioni/sezioni_arretrati.hpp"

#include "filing_desk/editor/sezioni/frm_arretrati_esattoriali.hpp"
#include "filing_desk/editor/sezioni/frm_arretrati_fondi_ante95.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_rec_premi.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"

namespace kal::desk::editor {

namespace {

constexpr int TESTO = 0;
constexpr int IMPORTO = 7;

// A field of the worker's own record shown above the rows, amounts without decimals.
ControlloDati campoMese(int indice, const char* campo, const char* etichetta, int tipo,
                        int lunghezza) {
    ControlloDati c;
    c.indice = indice;
    c.campo = campo;
    c.etichetta = etichetta;
    c.tipoInput = tipo;
    c.lunghezza = lunghezza;
    c.decimali = 0;
    return c;
}

template <class Dialogo>
ElencoRighe elenco(const char* didascalia, const char* lettera,
                   std::vector<KalListView::Colonna> colonne) {
    ElencoRighe e;
    e.didascalia = didascalia;
    e.lettera = lettera;
    e.colonne = std::move(colonne);
    e.dialogo = [](BrowseSection&) { return std::make_unique<Dialogo>(); };
    return e;
}

// A section of rows of tele_s under the worker's special-data record.
std::unique_ptr<BrowseSection> sezione(const char* classe, const char* didascalia,
                                       std::vector<ElencoRighe> elenchi,
                                       std::vector<std::string> proprieta = {},
                                       std::vector<std::string> riquadri = {},
                                       std::vector<ControlloDati> controlli = {}) {
    DefinizioneSezione d;
    d.classe = classe;
    d.didascalia = didascalia;
    d.proprieta = std::move(proprieta);
    d.riquadri = std::move(riquadri);
    d.controlli = std::move(controlli);
    return std::make_unique<BrowseSection>(std::move(d), fnRigheDatiParticolari(),
                                           std::move(elenchi));
}

}  // namespace

std::unique_ptr<BrowseSection> fnNuovaSezioneEsatt() {
    ElencoRighe e = elenco<frmArretratiEsattoriali>("Arretrati", "D",
                                                    {{"Mese", "TSCSDESMESE"},
                                                     {"Anno", "TSCSANNO"},
                                                     {"Retribuzione pensionabile", "TSCSRETPEN"}});
    e.colonneCalcolate = {fnColonnaNomeMese("TSCSDESMESE", "TSCSMESE")};
    std::vector<ElencoRighe> elenchi;
    elenchi.push_back(std::move(e));
    auto s = sezione("ucDatiPart_Esatt", "Esattoriali", std::move(elenchi), {},
                     {"Arretrati esattoriali"},
                     {campoMese(64, "TPESARETPEN", "Retribuzione pensionabile", IMPORTO, 9),
                      campoMese(65, "TPESARETPENX13", "Retribuzione pensionabile X 13", IMPORTO, 9),
                      campoMese(66, "TPESADIRTAR", "Diritti tariffa", IMPORTO, 9),
                      campoMese(67, "TPESARETTFR", "Retribuzione TFR", IMPORTO, 9),
                      campoMese(68, "TPESAGGRET", "Giorni retribuiti", TESTO, 2),
                      campoMese(69, "TPESAGGUTI", "Giorni utili", TESTO, 2),
                      campoMese(0, "TPESAGGDPT", "Giorni diritto part-time", TESTO, 2)});
    // The amount's heading is the widest: its column is twice the others.
    s->Elenco(0).lista->setColumnWidth(2, 200);
    return s;
}

std::unique_ptr<BrowseSection> fnNuovaSezioneAnte95() {
    ElencoRighe arretrati = elenco<frmArretratiFondiAnte95>("Arretrati", "E",
                                                            {{"Anno", "TSCSANNO"},
                                                             {"Da", "TSCSDESMESE"},
                                                             {"A", "TSCSDESMESEA"},
                                                             {"Retr. pens.", "TSCSRETPEN"},
                                                             {"Retr. acc.", "TSCSRETACC"}});
    arretrati.colonneCalcolate = {fnColonnaNomeMese("TSCSDESMESE", "TSCSMESE"),
                                  fnColonnaNomeMese("TSCSDESMESEA", "TSCSMESEA")};
    std::vector<ElencoRighe> elenchi;
    elenchi.push_back(std::move(arretrati));
    elenchi.push_back(elenco<frmSindacalistiFondiAnte95>(
        "Contr. sindacali anno fondi", "B", {{"Anno", "TSCSANNO"}, {"Retr. pens.", "TSCSRETPEN"}}));
    return sezione("ucDatiPart_Ante95", "FondiAnte95", std::move(elenchi));
}

std::unique_ptr<BrowseSection> fnNuovaSezionePremiRis() {
    ElencoRighe recuperi = elenco<frmInsModRecPremi2011>("Recupero premi 2011", "L",
                                                          {{"Mese", "TSCSDESMESE"},
                                                           {"Premio aziendale", "TSRPIMPAZI"},
                                                           {"Premio territoriale", "TSRPIMPTER"}});
    recuperi.colonneCalcolate = {fnColonnaNomeMese("TSCSDESMESE", "TSRPMESE")};
    std::vector<ElencoRighe> elenchi;
    elenchi.push_back(std::move(recuperi));
    // The editor hands the worker-month record over as to every result-bonus section.
    auto s = sezione("ucDatiPart_PremiRis", "PremiRis", std::move(elenchi), {"RecordMTele"});
    for (int colonna : {1, 2})
        s->Elenco(0).lista->setColumnWidth(colonna, 140);
    return s;
}

}  // namespace kal::desk::editor
