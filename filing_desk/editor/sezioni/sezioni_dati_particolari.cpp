#include "filing_desk/editor/sezioni/sezioni_dati_particolari.hpp"

#include <memory>
#include <stdexcept>

#include "filing_desk/editor/sezioni/sezioni_arretrati.hpp"
#include "filing_desk/editor/sezioni/sezioni_fondi_sostitutivi.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_atipica.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_cal_giorn.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_conv_bilat.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_estero.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_ind_volo50.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_lav_dom.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_preavviso.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_prev_mar.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_sindac.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_sport_spet.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_tip_spo_spet.hpp"
#include "filing_desk/editor/sezioni/uc_lav_div_abile.hpp"
#include "filing_desk/editor/sezioni/uc_lav_pensionato.hpp"
#include "filing_desk/editor/sezioni/uc_uniemens_cig.hpp"

namespace kal::desk::editor {

namespace {

using Tipo = ControlloDati::Tipo;

constexpr int TESTO = 0;
constexpr int INTERO = 1;
constexpr int IMPORTO = 7;

constexpr const char* MESI =
    "1 - Gennaio;1|2 - Febbraio;2|3 - Marzo;3|4 - Aprile;4|5 - Maggio;5|6 - Giugno;6|7 - "
    "Luglio;7|8 - Agosto;8|9 - Settembre;9|10 - Ottobre;10|11 - Novembre;11|12 - Dicembre;12|";

// An input of the table: its place, field, label, kind, length and decimals, in its frame.
ControlloDati input(int indice, const char* campo, const char* etichetta, int tipo, int lunghezza,
                    int riquadro = 0, int decimali = 2) {
    ControlloDati c = inputSezione(indice, campo, etichetta, tipo, lunghezza, riquadro);
    c.decimali = decimali;
    return c;
}

ObbligoDati obbligo(int indice, const char* campo, const char* etichetta, int livello = 1,
                    Tipo tipo = Tipo::Input, const char* soloSePieno = "") {
    return {tipo, indice, campo, etichetta, livello, soloSePieno};
}

std::map<std::string, DefinizioneSezione, std::less<>> tabelle() {
    std::map<std::string, DefinizioneSezione, std::less<>> t;
    t["ucDatiParticolari"] = {
        "ucDatiParticolari",
        "Dati particolari",
        {"Dati particolari"},
        {},
        {},
        false,
        false,
        "A  seguire sono indicate tutte  le  sezioni  relative  ai  dati  particolari, contenenti "
        "informazioni integrative per particolari tipologie di lavoratori o di eventi."};
    t["ucDatiPart_Riall"] = {
        "ucDatiPart_Riall",
        "Riallineamento",
        {"Contratto riallineamento"},
        {input(0, "TPCRGG", "GG. inferiori minimale", INTERO, 2),
         input(1, "TPCRQUOTA", "Quota retribuzione minimale", IMPORTO, 9, 0, 0)},
        {obbligo(0, "TPCRGG", "GG. inferiori minimale"),
         obbligo(1, "TPCRQUOTA", "Quota retribuzione minimale")},
        false,
        true};
    t["ucDatiPart_Dazieri"] = {"ucDatiPart_Dazieri",
                               "Dazieri",
                               {"Dazieri"},
                               {input(1, "TPDAZRETPEN", "Retribuzione pensionabile", IMPORTO, 9),
                                input(2, "TPDAZRETTFR", "Retribuzione TFR", IMPORTO, 9),
                                input(3, "TPDAZGGRETR", "Giorni retribuiti", TESTO, 2),
                                input(4, "TPDAZGGUTI", "Giorni utili", TESTO, 2)},
                               {}};
    t["ucDatiPart_Bonus284"] = {
        "ucDatiPart_Bonus284",
        "Bonus284",
        {"Bonus 284"},
        {input(0, "TPBON284IMP", "Importo bonus", IMPORTO, 9),
         input(1, "TPBON284IDENT", "Identificativo certificazione", TESTO, 13)},
        {}};
    // The two indemnities are alternatives; the availability indemnity is named first.
    t["ucDatiPart_DispSomm"] = {
        "ucDatiPart_DispSomm",
        "DispSomministrati/Distacco",
        {"Distacco", "Disponibilit\xE0 somministrati"},
        {input(0, "TPINDQUODIST", "Indennit\xE0 quota distacco", IMPORTO, 9, 0),
         input(9, "TPDSINDDISP", "Indennit\xE0 di disponibilit\xE0", IMPORTO, 9, 1)},
        {obbligo(9, "TPDSINDDISP", "Indennit\xE0 di disponibilit\xE0"),
         obbligo(0, "TPINDQUODIST", "Indennit\xE0 quota distacco")},
        true};
    t["ucDatiPart_DispInter"] = {
        "ucDatiPart_DispInter",
        "DispIntermittenti",
        {"Disponibilit\xE0 intermittenti"},
        {input(9, "TPDIINDDISP", "Indennit\xE0 di disponibilit\xE0", IMPORTO, 9),
         input(8, "TPDISETDISP", "Numero settimane disponibilit\xE0", INTERO, 1),
         input(0, "TPDISETUTIDISP", "Settimane utili disponibilit\xE0", INTERO, 3)},
        {obbligo(9, "TPDIINDDISP", "Indennit\xE0 di disponibilit\xE0"),
         obbligo(8, "TPDISETDISP", "Numero settimane disponibilit\xE0"),
         obbligo(0, "TPDISETUTIDISP", "Settimane utili disponibilit\xE0")}};
    // The contributions on the pay over the ceiling are the totals of their reconciliation lines.
    auto dettaglio = [](int indice, const char* campo, const char* etichetta, int riquadro,
                        int mappatura) {
        ControlloDati c;
        c.tipo = Tipo::Display;
        c.indice = indice;
        c.campo = campo;
        c.etichetta = etichetta;
        c.riquadro = riquadro;
        c.mappatura = mappatura;
        return c;
    };
    DefinizioneSezione ecc;
    ecc.classe = "ucDatiPart_EcceMass";
    ecc.didascalia = "Eccedenza massimale";
    ecc.riquadri = {"Eccedenza massimale", "Lavoratori dello spettacolo",
                    "Sportivi professionisti - Imponibile compreso tra i massimali",
                    "Sportivi professionisti - Imponibile eccedente il massimale"};
    ecc.controlli = {input(3, "TPECCMASIMP", "Imponibile", IMPORTO, 9, 0),
                     dettaglio(0, "TPECCMASCON", "Contributo", 0, 139),
                     input(0, "TPECCSPEIMP", "Imponibile", IMPORTO, 9, 1),
                     dettaglio(1, "TPECCSPECON", "Contributo", 1, 145),
                     dettaglio(2, "TPECCSPESOL", "Contributo solidariet\xE0", 1, 146),
                     input(4, "TPECCSPOIMP1", "Imponibile", IMPORTO, 9, 2),
                     dettaglio(3, "TPECCSPOCON1", "Contributo", 2, 147),
                     dettaglio(4, "TPECCSPOSOL", "Contributo solidariet\xE0", 2, 148),
                     input(7, "TPECCSPOIMP2", "Imponibile", IMPORTO, 9, 3),
                     dettaglio(5, "TPECCSPOCON2", "Contributo", 3, 149)};
    ecc.prefissoChiave = "TP";
    ecc.proprieta = {"RecordMTele"};
    t["ucDatiPart_EcceMass"] = ecc;
    // The month is open only once a year is given; a month without a year is emptied.
    ControlloDati mese;
    mese.tipo = Tipo::Combo;
    mese.indice = 0;
    mese.campo = "TPBONMESE";
    mese.etichetta = "/";
    mese.voci = MESI;
    mese.apertoSe = "TPBONANNO";
    t["ucDatiPart_Bonus"] = {"ucDatiPart_Bonus",
                             "Bonus",
                             {"Bonus"},
                             {input(4, "TPBONANNO", "Decorrenza", INTERO, 4), mese,
                              input(5, "TPBONIMP", "Importo", IMPORTO, 9, 0, 0)},
                             {obbligo(0, "TPBONMESE", "Mese", 2, Tipo::Combo, "TPBONANNO"),
                              obbligo(5, "TPBONIMP", "Importo")}};
    // The dock workers' fund: pay and days of the month, no rule and no rows.
    t["ucDatiPart_Portuali"] = {
        "ucDatiPart_Portuali",
        "Portuali",
        {"Portuali"},
        {input(0, "TPPORRETPEN", "Retribuzione pensionabile", IMPORTO, 9, 0, 0),
         input(1, "TPPORGGRET", "Giorni retribuiti", TESTO, 2),
         input(2, "TPPORGGUTI", "Giorni utili", TESTO, 2)},
        {}};
    return t;
}

const std::map<std::string, DefinizioneSezione, std::less<>>& definizioni() {
    static const auto t = tabelle();
    return t;
}

}  // namespace

DefinizioneSezione fnDefinizioneDatiParticolari(const std::string& classe) {
    const auto it = definizioni().find(classe);
    if (it == definizioni().end())
        throw std::invalid_argument("sezione dei dati particolari sconosciuta: " + classe);
    return it->second;
}

void sbAggiungiSezioniDatiParticolari(
    std::map<std::string, FabbricaSezione, std::less<>>& fabbriche) {
    for (const auto& [classe, definizione] : definizioni()) {
        const DefinizioneSezione d = definizione;
        fabbriche["KalFilingDesk." + classe] = [d] { return std::make_unique<SectionFrame>(d); };
    }
    // The sections with rows in tele_s.
    fabbriche["KalFilingDesk.ucDatiPart_ConvBilat"] = [] { return fnNuovaSezioneConvBilat(); };
    // The contributions of a worker sent abroad, a grid posted to the reconciliation.
    fabbriche["KalFilingDesk.ucDatiPart_Estero"] = [] {
        return std::make_unique<ucDatiPart_Estero>();
    };
    // The daily calendar of 2011 on the editor's calendar record.
    fabbriche["KalFilingDesk.ucDatiPart_CalGiorn"] = [] {
        return std::make_unique<ucDatiPart_CalGiorn>();
    };
    // The pensioner's funds withheld, coded items of tele_rv posted to the reconciliation.
    fabbriche["KalFilingDesk.ucLavPensionato"] = [] { return fnNuovaSezioneLavPensionato(); };
    // The disabled worker's benefit: region, causal and the amounts of its reconciliation lines.
    fabbriche["KalFilingDesk.ucLavDivAbile"] = [] { return std::make_unique<ucLavDivAbile>(); };
    // The wage-supplement elements with direct payment, rows of unicig_r.
    fabbriche["KalFilingDesk.ucUniemensCig"] = [] { return std::make_unique<ucUniemensCig>(); };
    // The notice periods, three blocks governed by their year.
    fabbriche["KalFilingDesk.ucDatiPart_Preavviso"] = [] {
        return std::make_unique<ucDatiPart_Preavviso>();
    };
    // The atypical contribution: its period, weeks, taxable amount and the contribution of its
    // reconciliation lines.
    fabbriche["KalFilingDesk.ucDatiPart_Atipica"] = [] {
        return std::make_unique<ucDatiPart_Atipica>();
    };
    // The seafarers' pension fund, its two frames checked by the record's year.
    fabbriche["KalFilingDesk.ucDatiPart_PrevMar"] = [] {
        return std::make_unique<ucDatiPart_PrevMar>();
    };
    // The flight allowance's arrears, five rows of the record in a grid.
    fabbriche["KalFilingDesk.ucDatiPart_IndVolo50"] = [] {
        return std::make_unique<ucDatiPart_IndVolo50>();
    };
    // The home worker's credit grid and weeks, rows "E" of tele_r.
    fabbriche["KalFilingDesk.ucDatiPart_LavDom"] = [] {
        return std::make_unique<ucDatiPart_LavDom>();
    };
    // The tax-collection arrears, rows "D" of tele_s, and the pre-1995 funds' rows "E" and "B".
    fabbriche["KalFilingDesk.ucDatiPart_Esatt"] = [] { return fnNuovaSezioneEsatt(); };
    fabbriche["KalFilingDesk.ucDatiPart_Ante95"] = [] { return fnNuovaSezioneAnte95(); };
    // The result bonuses recovered for 2011, rows "L" of tele_s.
    fabbriche["KalFilingDesk.ucDatiPart_PremiRis"] = [] { return fnNuovaSezionePremiRis(); };
    // The sport and entertainment worker's ordinary and special pay, rows "O" and "P" of tele_s.
    fabbriche["KalFilingDesk.ucDatiPart_SportSpet"] = [] {
        return std::make_unique<ucDatiPart_SportSpet>();
    };
    // The sport and entertainment worker's type and qualification, with his recorded pieces and
    // rights payments, rows "M" and "N" of tele_s.
    fabbriche["KalFilingDesk.ucDatiPart_TipSpoSpet"] = [] {
        return std::make_unique<ucDatiPart_TipSpoSpet>();
    };
    // The gas fund, training during wage supplement and the railway fund's rows.
    sbAggiungiSezioniFondiSostitutivi(fabbriche);
    // The union officials' contributions, rows "A" of tele_s.
    fabbriche["KalFilingDesk.ucDatiPart_Sindac"] = [] {
        return std::make_unique<ucDatiPart_Sindac>();
    };
}

}  // namespace kal::desk::editor
