#include "filing_desk/editor/albero_sezioni.hpp"

namespace kal::desk::editor {

namespace {

const std::vector<NodoSezione> RADICI = {
    {"DatiMittente", "Dati mittente", "", 1},
    {"DatiAzienda", "Dati azienda", "", 2},
};

const std::vector<NodoSezione> DIPENDENTI = {
    {"DenunciaAziendale", "Denuncia aziendale", "", 4},
    {"AnagDipendenti", "Denunce individuali", "", 3},
    {"DatiRetributivi", "Dati retributivi", "AnagDipendenti", 44},
    {"ContribAggiuntiva", "Contr.agg./F.do integr.", "DatiRetributivi", 82},
    {"MalattiaMaternita", "Malattia/maternit\xE0", "DatiRetributivi", 83},
    {"GestioneANF", "Gestione ANF", "DatiRetributivi", 84},
    {"GestioneCIG", "Gestione CIG", "DatiRetributivi", 85},
    {"LavPensionato", "Lav.pensionato", "DatiRetributivi", 86},
    {"Incentivo", "Incentivo", "DatiRetributivi", 92},
    {"LavDivAbile", "Lav.div.abile", "DatiRetributivi", 87},
    {"AltreDebCred", "Altre debito/credito", "DatiRetributivi", 88},
    {"GestAppalti", "Gestione appalti", "DatiRetributivi", 75},
    {"QuadraturaLav", "Quadratura individuale", "DatiRetributivi", 91},
    {"DatiParticolari_C", "Dati particolari", "DatiRetributivi", 80},
    {"DatiPart_EcceMass_C", "Eccedenza massimale", "DatiParticolari_C", 90},
    {"DatiPart_Preavviso_C", "Preavviso", "DatiParticolari_C", 45},
    {"DatiPart_Bonus_C", "Bonus", "DatiParticolari_C", 46},
    {"DatiPart_Estero_C", "Estero", "DatiParticolari_C", 47},
    {"DatiPart_TipSpoSpet_C", "Lavoratori sport spettacolo", "DatiParticolari_C", 77},
    {"DatiPart_Atipica_C", "Atipica", "DatiParticolari_C", 48},
    {"DatiPart_Sindac_C", "Sindacalisti", "DatiParticolari_C", 49},
    {"DatiPart_Riall_C", "Riallineamento", "DatiParticolari_C", 50},
    {"DatiPart_LavDom_C", "Domicilio", "DatiParticolari_C", 51},
    {"DatiPart_DispInter_C", "DispIntermittenti", "DatiParticolari_C", 52},
    {"DatiPart_DispSomm_C", "DispSomministrati/Distacco", "DatiParticolari_C", 89},
    {"DatiPart_ConvBilat_C", "ConvBilaterali", "DatiParticolari_C", 93},
    {"DatiPart_CalGiorn_C", "CalGiorn2011", "DatiParticolari_C", 73},
    {"DatiPart_PremiRis_C", "PremiRis", "DatiParticolari_C", 74},
    {"DatiPart_IndVolo50_C", "IndVolo50", "DatiParticolari_C", 76},
    {"DatiPart_FormazCig_C", "FormazCig", "DatiParticolari_C", 94},
    {"DatiPart_PrevMar_C", "PrevMarinara", "DatiParticolari_C", 53},
    {"DatiPart_Ante95_C", "FondiAnte95", "DatiParticolari_C", 54},
    {"DatiPart_Dazieri_C", "Dazieri", "DatiParticolari_C", 55},
    {"DatiPart_Gas_C", "Gas", "DatiParticolari_C", 56},
    {"DatiPart_Esatt_C", "Esattoriali", "DatiParticolari_C", 57},
    {"DatiPart_Portuali_C", "Portuali", "DatiParticolari_C", 58},
    {"DatiPart_FS1_C", "FondoFS 1^ parte", "DatiParticolari_C", 59},
    {"DatiPart_FS2_C", "FondoFS 2^ parte", "DatiParticolari_C", 60},
    {"DatiPart_ExIPOST_C", "ExIPOST", "DatiParticolari_C", 95},
    {"DatiPart_SportSpet", "SportSpet", "DatiParticolari_C", 79},
    {"DatiPart_Bonus284_C", "Bonus284", "DatiParticolari_C", 97},
    {"UniemensCig", "Uniemens-Cig", "AnagDipendenti", 5},
    {"GestioneTFR", "Gestione TFR", "AnagDipendenti", 61},
    {"AnagDipendenti_P", "Mese precedente", "AnagDipendenti", 62},
    {"DatiRetributivi_P", "Dati retributivi", "AnagDipendenti_P", 63},
    {"DatiParticolari_P", "Dati particolari", "DatiRetributivi_P", 81},
    {"DatiPart_Preavviso_P", "Preavviso", "DatiParticolari_P", 64},
    {"DatiPart_TipSpoSpet_P", "Lavoratori sport spettacolo", "DatiParticolari_P", 78},
    {"DatiPart_PrevMar_P", "PrevMarinara", "DatiParticolari_P", 65},
    {"DatiPart_Ante95_P", "FondiAnte95", "DatiParticolari_P", 66},
    {"DatiPart_Dazieri_P", "Dazieri", "DatiParticolari_P", 67},
    {"DatiPart_Gas_P", "Gas", "DatiParticolari_P", 68},
    {"DatiPart_Esatt_P", "Esattoriali", "DatiParticolari_P", 69},
    {"DatiPart_Portuali_P", "Portuali", "DatiParticolari_P", 70},
    {"DatiPart_FS1_P", "FondoFS 1^ parte", "DatiParticolari_P", 71},
    {"DatiPart_FS2_P", "FondoFS 2^ parte", "DatiParticolari_P", 72},
    {"DatiPart_ExIPOST_P", "ExIPOST", "DatiParticolari_P", 96},
    {"DatiPart_Bonus284_P", "Bonus284", "DatiParticolari_P", 98},
};

const std::vector<NodoSezione> DMA = {
    {"DmaDatiAzienda", "Dati azienda", "", 2},
    {"DmaDenunce", "Denunce ex INPDAP (DMA)", "", 3},
    {"DmaPrevCompl", "Dati prev. complementare", "DmaDenunce", 4},
    {"DmaSedeLav", "Dati sede lavoro", "DmaDenunce", 5},
    {"DmaPeriodMese", "E0 Periodo nel mese", "DmaDenunce", 41},
    {"DmaInquadramento", "Inquadramento", "DmaPeriodMese", 42},
    {"DmaGestPens", "Gest. pensionistica", "DmaPeriodMese", 43},
    {"DmaGestPrev", "Gest. previdenziale", "DmaPeriodMese", 44},
    {"DmaGestAltre", "Altre gestioni", "DmaPeriodMese", 45},
    {"DmaCongImp", "Conguaglio imponibile", "DmaPeriodMese", 46},
    {"DmaEnteVersanteCor", "Altro ente versante", "DmaPeriodMese", 47},
    {"DmaFonPensCompl", "E1 Fondo pens. compl.", "DmaDenunce", 48},
    {"DmaAmmortamento", "F1 Ammortamenti", "DmaDenunce", 49},
    {"DmaPeriodPrec", "V1 Periodo precedente", "DmaDenunce", 50},
    {"DmaInquadramento_P", "Inquadramento", "DmaPeriodPrec", 51},
    {"DmaGestPens_P", "Gest. pensionistica", "DmaPeriodPrec", 52},
    {"DmaGestPrev_P", "Gest. previdenziale", "DmaPeriodPrec", 53},
    {"DmaGestAltre_P", "Altre gestioni", "DmaPeriodPrec", 54},
    {"DmaCongImp_P", "Conguaglio imponibile", "DmaPeriodPrec", 56},
    {"DmaEnteVersantePrec", "Ente versante", "DmaPeriodPrec", 55},
    {"DmaAltriImporti", "Altri importi dovuti Z2", "", 6},
    {"DmaAltriImpCong", "Altri importi a conguaglio", "", 7},
};

const std::vector<NodoSezione> ENPALS = {
    {"EnpDatiAzienda", "Dati azienda", "", 2},
    {"EnpDenunce", "Denunce individuali", "", 3},
    {"EnpRetributivi", "Dati retributivi", "EnpDenunce", 4},
    {"EnpCausaleExtra", "Causale extracontributiva", "", 5},
};

const std::vector<NodoSezione> AGRICOLI = {
    {"ExDmagDatiAzienda", "Dati azienda", "", 2},
    {"ExDmagDenAzi", "Denuncia aziendale", "", 3},
    {"ExDmagDenunce", "Denuncia ex DMAG", "", 5},
    {"ExDmagDenInd", "Denuncia individuale", "ExDmagDenunce", 6},
    {"ExDmagDatRet", "Dati retributivi", "ExDmagDenInd", 7},
};

}  // namespace

std::vector<NodoSezione> fnNodiSezioni(char tipo, bool selezione) {
    std::vector<NodoSezione> nodi = RADICI;
    if (selezione) return nodi;
    auto aggiungi = [&nodi](const std::vector<NodoSezione>& altri) {
        nodi.insert(nodi.end(), altri.begin(), altri.end());
    };
    switch (tipo) {
        case 'A':
            nodi.push_back({"DenunciaAziendale", "Denuncia aziendale", "", 4});
            break;
        case 'D':
            aggiungi(DIPENDENTI);
            break;
        case 'C':
            nodi.push_back({"AnagCollaboratori", "Denunce collaboratori", "", 3});
            break;
        case 'P':
            nodi.push_back({"AnagCollaboratori", "Denunce percipienti", "", 3});
            break;
        case 'I':
        case 'E':
        case 'M':
            // These kinds have their own company node in place of the common one.
            nodi.pop_back();
            aggiungi(tipo == 'I' ? DMA : tipo == 'E' ? ENPALS : AGRICOLI);
            break;
        default:
            break;
    }
    return nodi;
}

std::vector<std::string> fnNodiEspansi(char tipo) {
    switch (tipo) {
        case 'D':
            return {"AnagDipendenti", "DatiRetributivi"};
        case 'I':
            return {"DmaDenunce", "DmaPeriodMese", "DmaPeriodPrec"};
        case 'E':
            return {"EnpDenunce"};
        case 'M':
            return {"ExDmagDenunce", "ExDmagDenInd"};
        default:
            return {};
    }
}

std::string fnDescrizioneMesePrecedente(int mese, int anno) {
    if (mese == 0 || anno == 0) return "Mese precedente";
    return "Mese prec. (" + std::to_string(mese) + "/" + std::to_string(anno) + ")";
}

}  // namespace kal::desk::editor
