#include "filing_desk/editor/sezioni/sezioni_arretrati.hpp"

#include "filing_desk/editor/sezioni/frm_arretrati_esattoriali.hpp"
#include "filing_desk/editor/sezioni/frm_arretrati_fondi_ante95.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_rec_premi.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "filing_desk/editor/sezioni/righe_variazioni.hpp"

namespace kal::desk::editor {

namespace {

using namespace tipo_input;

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

// The month up to which the worker was travelling staff, chosen from the twelve months.
ControlloDati meseViaggiante() {
    ControlloDati c;
    c.tipo = ControlloDati::Tipo::Combo;
    c.indice = 0;
    c.campo = "TP95PERVIAME";
    c.etichetta = "Pers. viaggiante fino al";
    c.riquadro = 1;
    c.voci = VOCI_MESI;
    return c;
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
                     {inputSezione(64, "TPESARETPEN", "Retribuzione pensionabile", IMPORTO, 9, 0),
                      inputSezione(65, "TPESARETPENX13", "Retribuzione pensionabile X 13", IMPORTO, 9, 0),
                      inputSezione(66, "TPESADIRTAR", "Diritti tariffa", IMPORTO, 9, 0),
                      inputSezione(67, "TPESARETTFR", "Retribuzione TFR", IMPORTO, 9, 0),
                      inputSezione(68, "TPESAGGRET", "Giorni retribuiti", TESTO, 2, 0),
                      inputSezione(69, "TPESAGGUTI", "Giorni utili", TESTO, 2, 0),
                      inputSezione(0, "TPESAGGDPT", "Giorni diritto part-time", TESTO, 2, 0)});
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
    // The month's own data of the funds, with no rule: the pay the monthly computation posts and
    // the pension data only the editor enters.
    DefinizioneSezione d;
    d.classe = "ucDatiPart_Ante95";
    d.didascalia = "FondiAnte95";
    d.riquadri = {"Fondi ante 95", "Dati particolari", "Ultimi 12 mesi"};
    d.controlli = {inputSezione(0, "TP95TRED", "Tredicesima", IMPORTO, 9, 0),
                   inputSezione(1, "TP95RETACC", "Retribuzione accessoria", IMPORTO, 9, 0),
                   inputSezione(2, "TP95RETTEO_L223", "Retribuzione teorica ex L.223", IMPORTO, 9, 0),
                   inputSezione(3, "TP95RETPEN", "Retribuzione pensionabile", IMPORTO, 9, 0),
                   inputSezione(4, "TP95GGNORET", "Giorni non retribuiti", INTERO, 2, 0),
                   inputSezione(5, "TP95INCR_L336", "Incremento art.2 L.336", IMPORTO, 9, 1),
                   meseViaggiante(),
                   inputSezione(6, "TP95PERVIAAN", "/", INTERO, 4, 1),
                   inputSezione(7, "TP95ULTDAL", "Dal", DATA, 8, 2),
                   inputSezione(8, "TP95ULTAL", "Al", DATA, 8, 2),
                   inputSezione(9, "TP95ULTRETPEN", "Retribuzione pensionabile", IMPORTO, 9, 2),
                   inputSezione(10, "TP95ULTRETACC", "Retribuzione accessoria", IMPORTO, 9, 2)};
    return std::make_unique<BrowseSection>(std::move(d), fnRigheDatiParticolari(),
                                           std::move(elenchi));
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
    DefinizioneSezione d;
    d.classe = "ucDatiPart_PremiRis";
    d.didascalia = "PremiRis";
    d.proprieta = {"RecordMTele"};
    // The month's bonuses, above the recovery rows; the contribution is the total of the
    // worker's reconciliation lines of the result bonus (mapping 151), changed through them.
    d.riquadri = {"Premi di risultato", "Conguaglio negativo trattenuto"};
    d.prefissoChiave = "TP";
    const auto importo = [](ControlloDati::Tipo tipo, int indice, const char* campo,
                            const char* etichetta, int riquadro) {
        ControlloDati c;
        c.tipo = tipo;
        c.indice = indice;
        c.campo = campo;
        c.etichetta = etichetta;
        c.riquadro = riquadro;
        c.tipoInput = 7;
        return c;
    };
    using T = ControlloDati::Tipo;
    ControlloDati contributo =
        importo(T::Display, 0, "TPPRERISCONTR", "Contributo premio di risultato", 0);
    contributo.mappatura = 151;
    d.controlli = {importo(T::Input, 3, "TPPREMIRISAZI", "Premio di risultato aziendale", 0),
                   importo(T::Input, 0, "TPPREMIRISTER", "Premio di risultato territoriale", 0),
                   importo(T::Input, 4, "TPPRERISIMPO", "Imponibile premio di risultato", 0),
                   contributo,
                   importo(T::Input, 1, "TPPRERISAZINEG", "Premio di risultato aziendale", 1),
                   importo(T::Input, 2, "TPPRERISTERNEG", "Premio di risultato territoriale", 1)};
    auto s =
        std::make_unique<BrowseSection>(std::move(d), fnRigheDatiParticolari(), std::move(elenchi));
    for (int colonna : {1, 2})
        s->Elenco(0).lista->setColumnWidth(colonna, 140);
    return s;
}

}  // namespace kal::desk::editor
