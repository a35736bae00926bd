#include "payslip_engine/interfaccia/elimina_causale.hpp"

#include <array>
#include <cstring>
#include <string_view>

#include "payslip_engine/calendario/lavoro_domicilio.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/cig/maturazione_cig.hpp"
#include "payslip_engine/contesto/campi_log_cig.hpp"
#include "payslip_engine/contesto/causale_solidarieta.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/residui_rimborsi_730.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/lavoro_domicilio.hpp"
#include "payslip_engine/ferie/ferie_non_godute.hpp"
#include "payslip_engine/ferie/maturazione_cig.hpp"
#include "payslip_engine/ferie/movimenti_ferie_busta.hpp"
#include "payslip_engine/fondi/malattia_cassa_edile.hpp"
#include "payslip_engine/imposta/assistenza_fiscale.hpp"
#include "payslip_engine/interfaccia/aggiorna_assenze.hpp"
#include "payslip_engine/interfaccia/gestione_causale.hpp"
#include "payslip_engine/interfaccia/ricalcolo_completo.hpp"
#include "payslip_engine/presenze/giorni_eventi_presenze.hpp"
#include "payslip_engine/presenze/valorizza_causali_presenze.hpp"
#include "payslip_engine/regole_comuni/movimenti_ferie_busta.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sbuste.hpp"

namespace kal::payslip {

namespace {

using namespace valori;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr std::string_view MESSAGGIO_MALATTIA =
    "Le causali provenienti da un prospetto di malattia/maternit\xe0 non possono essere "
    "cancellate, "
    "se non eliminando il prospetto stesso.";
constexpr std::string_view MESSAGGIO_INFORTUNIO =
    "Le causali provenienti da un prospetto di infortunio non possono essere cancellate, se  non "
    "eliminando il prospetto stesso.";

// The items that only a sickness or maternity statement puts on the payslip ("CAREN" with any
// sixth character), and those of an injury statement.
constexpr std::string_view DA_MALATTIA[] = {
    "ASMALH", "ASMALG", "ASMMPG", "ASMMPH", "INAOMT", "INFAMT", "INMLRP", "INMLSP", "INRCSP",
    "INTREM", "ITMLDT", "ITMTDT", "INRCRP", "CAREN",  "HHLMAL", "MALDEG", "MALDEH", "GGLMAL"};
constexpr std::string_view DA_INFORTUNIO[] = {
    "ASINFH", "ASINFG", "ASIFPG", "ASIFPH", "INIFIA", "ITIFDT", "INFORE",
    "CARINF", "CAREIF", "HHLINF", "GGLINF", "IFRCSP", "FEINFG", "FEING1",
    "FEING2", "FEING3", "FEING4", "FEING5", "FEINFH", "FEINTH", "FEINTG",
    "FEINH1", "FEINH2", "FEINH3", "FEINH4", "FEINH5", "INFDEG", "INFDEH"};

template <std::size_t N>
int daProspetto(CalcoloBustaContext* ctx, int n, const std::string_view (&elenco)[N],
                std::string_view messaggio) {
    const char* r = riga(ctx, n);
    for (std::string_view p : elenco) {
        if (!personalizzazione(r, p)) continue;
        fnMessaggioBusta(4, 20, 0, 12, std::string(messaggio).c_str());
        return 1;
    }
    return 0;
}

// The wage-supplement items whose rows carry a log section and a cigsol record.
constexpr std::string_view CIG_CON_LOG[] = {"CIGOR", "CIGST", "CIGOS", "CIGSS",
                                            "CIGDE", "CIGFI", "CGSFI", "CGDFI"};

// The additional-pay rows whose removal clears a log section: a row that begins with the text
// clears its field (a "TREDIP" row begins with "TREDI" too, and clears both).
struct SezioneLog {
    std::string_view testo;
    int campo;
};
constexpr SezioneLog SEZIONI_INIZIO[] = {
    {"TREDI", 213},  {"TREDIP", 214}, {"TREDIM", 215}, {"TREDIG", 216}, {"TREDIH", 217},
    {"QUATT", 224},  {"QUATTP", 225}, {"QUATTM", 226}, {"QUATTG", 227}, {"QUATTH", 228},
    {"QUIND", 235},  {"QUINDP", 236}, {"QUINDM", 237}, {"QUINDG", 238}, {"QUINDH", 239},
    {"SEDIC", 244},  {"SEDICP", 245}, {"SEDICM", 246}, {"SEDICG", 247}, {"SEDICH", 248},
    {"DET13P", 220}, {"DETR13", 221}, {"DAN13P", 222}, {"DANT13", 223}, {"DET14P", 231},
    {"DETR14", 232}, {"DAN14P", 233}, {"DANT14", 234}, {"DET15P", 240}, {"DETR15", 241},
    {"DAN15P", 242}, {"DANT15", 243}, {"DET16P", 249}, {"DETR16", 250}, {"DAN16P", 251},
    {"DANT16", 252}, {"APCIGS", 94},  {"APCIG1", 133}};
// The items whose log takes fifteen sections from the first.
constexpr SezioneLog SEZIONI_QUINDICI[] = {{"ALCIN", 134},  {"HANDIC", 149}, {"FIHAN1", 398},
                                           {"FAHAN1", 164}, {"FAHAN2", 179}, {"ASHAND", 194}};
// By pay-item code: the engine's own items of the contribution reliefs and the like.
constexpr std::array<std::array<int, 2>, 19> SEZIONI_CODICE{{{10454, 362},
                                                             {10465, 373},
                                                             {10466, 374},
                                                             {10467, 375},
                                                             {10468, 370},
                                                             {10469, 371},
                                                             {10470, 372},
                                                             {10499, 376},
                                                             {10500, 377},
                                                             {10501, 378},
                                                             {10502, 379},
                                                             {10503, 380},
                                                             {10504, 382},
                                                             {10505, 383},
                                                             {10506, 384},
                                                             {10507, 385},
                                                             {10510, 386},
                                                             {10511, 387},
                                                             {10624, 415}}};

void cancellaSezione(CalcoloBustaContext* ctx, int campo) {
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), campo);
}

// Log sections of the removed row r.
void cancellaSezioniRiga(CalcoloBustaContext* ctx, int n) {
    const char* r = riga(ctx, n);
    for (const SezioneLog& s : SEZIONI_INIZIO)
        if (personalizzazione(r, s.testo)) cancellaSezione(ctx, s.campo);
    for (const SezioneLog& s : SEZIONI_QUINDICI)
        if (personalizzazione(r, s.testo))
            for (int k = 0; k < 15; ++k)
                cancellaSezione(ctx, s.campo + k);
    const int codice = codiceRiga(ctx, n);
    for (const auto& [c, campo] : SEZIONI_CODICE) {
        if (c != codice) continue;
        cancellaSezione(ctx, campo);
        // The IVS rate reduction of the month also leaves its rate in the SBuste data.
        if (codice == 10465 && ctx->datiSBuste != nullptr)
            pds::setDec(ctx->datiSBuste, pds::sbuste::SB_ALIQUOTA_TAGLIO_CUNEO, Dec{});
    }
}

// The wage-supplement record of a new-regime row: the allowance days it took back are given
// back to the payslip (at most 26), then the row's records are deleted.
void cancellaRecordCigsol(CalcoloBustaContext* ctx, int n) {
    const char* r = riga(ctx, n);
    bool cig = personalizzazione(r, "ASSCI") || personalizzazione(r, "SOLID") ||
               personalizzazione(r, "SOLFIG");
    for (std::string_view p : CIG_CON_LOG)
        cig = cig || personalizzazione(r, p);
    if (!cig) return;
    char percorso[260] = {};
    if (fnNuovaCig_SetPathArc(0, percorso) == 0) return;
    char* busta = ctx->recordBusta;
    const int codice = codiceRiga(ctx, n);
    char record[DIMENSIONE_RECORD] = {};
    if (fnLeggiRecordCigsol(percorso, codice, 0, busta, record) == 1 &&
        fnBustaReleaseCorrente(busta) == 1) {
        int giorni = pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI) +
                     pds::intero(record, pds::cigsol::CS_GIORNI_EVENTO);
        if (giorni > 26) giorni = 26;
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, giorni);
    }
    fnCancellaRecordCigsolBusta(ctx, percorso, codice, busta, ctx->datiNuovoConguaglio, nullptr,
                                nullptr);
}

// Counters of the host and the marks of the additional pays to compute (13th to 16th).
void contatoriEMensilita(CalcoloBustaContext* ctx, const char* r) {
    if (personalizzazione(r, "MAGLD")) ctx->contatori[0] = 1;
    if (personalizzazione(r, "TFRLD")) ctx->contatori[1] = 1;
    constexpr std::string_view MENSILITA[4] = {"TREDI", "QUATT", "QUIND", "SEDIC"};
    for (int k = 0; k < 4; ++k) {
        if (!personalizzazione(r, MENSILITA[k])) continue;
        ctx->mensilita.bustaAggiuntiva[k] = ' ';
        ctx->contatori[2] = 1;
    }
    if (unaDelle(r,
                 {"DETR13", "DET13P", "DETR14", "DET14P", "DETR15", "DET15P", "DETR16", "DET16P",
                  "STFR14", "STFR15", "STFR16", "NGOFEH", "NGOFEG", "NGOEXH", "NGOEXG", "NGOPER"}))
        ctx->contatori[2] = 1;
    if (personalizzazione(r, "FEFIG") || personalizzazione(r, "FERETH") ||
        personalizzazione(r, "FERETG"))
        ctx->contatori[3] = 1;
}

// The advance of the 13th or 14th pay taken back from the accrued rows of that pay.
void stornaAnticipo(CalcoloBustaContext* ctx, const char* r) {
    const bool tredicesima = personalizzazione(r, "ACC13");
    if (!tredicesima && !personalizzazione(r, "ACC14")) return;
    const char* anagrafica = ctx->anagraficaDipendente;
    if (pds::lettera(anagrafica, tredicesima ? di::DIP_TREDICESIMA : di::DIP_QUATTORDICESIMA) !=
        'S')
        return;
    const char u = unita(r);
    const Dec anticipo = (u == 'G' || u == 'H') ? unitario(r) * quantita(r) : unitario(r);
    const std::string_view coop = tredicesima ? "COOP13" : "COOP14";
    const std::string_view imp = tredicesima ? "IMP13" : "IMP14";
    for (int k = 0; k < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, k) != 0; ++k) {
        char* altra = riga(ctx, k);
        if (!personalizzazione(altra, coop) && !personalizzazione(altra, imp)) continue;
        pds::setDec(altra, rcb::RCB_IMPORTO_UNITARIO, unitario(altra) - anticipo);
    }
}

}  // namespace

// The holiday, leave or other-absence ledger movements of the row's item.
void sbCancellaMovimentiLibroRiga(CalcoloBustaContext* ctx, const char* r, int codice) {
    char tipo = 0;
    switch (pds::lettera(r, rcb::RCB_CLASSE_ASSENZA)) {
        case '1':
        case '5':
        case '6':
            if (!personalizzazione(r, "NGOFEG") && !personalizzazione(r, "NGOFEH")) tipo = 'F';
            break;
        case '2':
        case '7':
        case '8':
            if (!personalizzazione(r, "NGOPER")) tipo = 'P';
            break;
        case '3':
            if (!personalizzazione(r, "NGOEXG") && !personalizzazione(r, "NGOEXH")) tipo = 'A';
            break;
        default:
            break;
    }
    if (tipo != 0) fnCancellaMovimentiFeper(ctx->recordDitta, ctx->recordBusta, tipo, '8', codice);
}

void sbTogliRigaCausale(CalcoloBustaContext* ctx, int n) {
    constexpr int ULTIMA = riga_causale::NUMERO_RIGHE - 1;
    if (n >= ULTIMA) {
        fnEliminaRigaCausale(ctx, ULTIMA);
        return;
    }
    std::memmove(riga(ctx, n), riga(ctx, n + 1),
                 static_cast<std::size_t>(ULTIMA - n) * riga_causale::DIMENSIONE);
    sbAzzeraRigaCausale(&ctx->righeCausali[0][0], ULTIMA);
}

int fnCausaleDaProspettoMalattia(CalcoloBustaContext* ctx, int n) {
    return daProspetto(ctx, n, DA_MALATTIA, MESSAGGIO_MALATTIA);
}

int fnCausaleDaProspettoInfortunio(CalcoloBustaContext* ctx, int n) {
    return daProspetto(ctx, n, DA_INFORTUNIO, MESSAGGIO_INFORTUNIO);
}

int sbEliminaCausaleBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                          char* datiBusteCE, int n, int azioneFinestra) {
    if (n < 0 || n >= riga_causale::NUMERO_RIGHE) return 0;
    char* busta = ctx->recordBusta;
    char* r = riga(ctx, n);
    const int codice = codiceRiga(ctx, n);
    const bool carenza = personalizzazione(r, "MCAREN") || personalizzazione(r, "CARRIM");

    // 1. The tax assistance worked out again.
    fnCalcolaAssistenzaFiscale730(ctx, busta, 1, fnControllaEsitoRimborsiAssistenzaFiscale(ctx, 0));

    // 2. The wage-supplement warning and the one-time work of the CIG rows, by the work row.
    const char* lavoro = riga(ctx, riga_causale::NUMERO_RIGHE);
    ctx->interruttore =
        unaDelle(lavoro, {"CIGO", "CIGS", "CIGDE", "CIGFI", "CGSFI", "CGDFI"}) ? 0 : 1;
    ctx->integrazioneSalariale.domandaCigsFatta =
        unaDelle(lavoro, {"CIGST", "CIGSS", "CGSFI"}) ? 0 : 1;

    // 3. The log sections of a wage-supplement or solidarity row.
    for (std::string_view p : CIG_CON_LOG) {
        if (!personalizzazione(r, p)) continue;
        cancellaSezione(ctx, fnCampoLogCausaleCig(ctx, n));
        break;
    }
    if (personalizzazione(r, "SOLID") &&
        fnCausaleSolidarietaEsclusa(pds::testo(r, rcb::RCB_PERSONALIZZAZIONE).data(),
                                    ctx->datiNuovoConguaglio) == 1)
        cancellaSezione(ctx, fnCampoLogCausaleSolidarieta(ctx, n));

    // 4. The new-regime wage-supplement records; 5. the ledger movements.
    cancellaRecordCigsol(ctx, n);
    sbCancellaMovimentiLibroRiga(ctx, r, codice);

    // 6. The marks the item set.
    if (personalizzazione(r, "NOTAX")) pds::setLettera(busta, bu::BU_MODO_NOTAX, 'C');
    if (personalizzazione(r, "FNOTAX")) pds::setLettera(busta, bu::BU_MODO_FNOTAX, 'C');
    if (personalizzazione(r, "UDATT")) pds::setLettera(busta, bu::BU_RIGA_UDATT_BLOCCATA, 'C');
    if (personalizzazione(r, "RESIMP")) ctx->progressivi.segnoImponibileResiduo = 'N';
    if (personalizzazione(r, "LADOM") &&
        pds::lettera(ctx->anagraficaDipendente, di::DIP_LAVORO_DOMICILIO) == 'S' &&
        pds::intero(busta, bu::BU_NUMERO) == 0 && pds::lettera(busta, bu::BU_GENERE) == 'B')
        fnAggiornaArchivioDomi(ctx, n, 3);

    // 7. The entry window's undo of the item, then the holidays and leave taken.
    fnApriFinestraCausale(ctx, altriDati, n, azioneFinestra, 32, nullptr, 0);
    sbFeriePermessiGodutiInBusta(ctx, n, 2);

    // 8. Counters and additional-pay marks; the sickness provision of the building fund.
    contatoriEMensilita(ctx, r);
    if (carenza) {
        sbDifferenzaMalattiaMCARENCassaEdile(ctx, n);
        // The attendance rows valued again after a waiting-day row goes.
        if (ctx->gestionePresenze != 0)
            sbValorizzaCausaliPresenze(ctx, ctx->anagraficaDipendente, busta, altriDati);
    }

    // 9. A refund of a tax-assistance credit gives the credit back to its residual.
    sbRipristinaResiduoRimborso730Riga(ctx, altriDati, n);

    // 10. A row subject to the reference year of its items.
    if (pds::lettera(r, rcb::RCB_CODICE_FISCALE) == '2')
        pds::setIntero(busta, bu::BU_ANNO_RIFERIMENTO_VOCI, 0);

    // 11. The advance of the 13th and 14th pays; 12. the log sections of the other items.
    stornaAnticipo(ctx, r);
    cancellaSezioniRiga(ctx, n);

    // 13. The row leaves the grid.
    sbTogliRigaCausale(ctx, n);

    // 14. The absences again; 15. the payslip computed again.
    fnMaturazioneFeriePermessiDuranteCig(ctx, 1, altriDati);
    fnScaricaAssenzeGoduteFeper(ctx, busta, ctx->recordDitta, ctx->anagraficaDipendente, n);
    sbFeriePermessiGodutiInBusta(ctx, 0, 1);
    const int formule = pds::lettera(busta, bu::BU_FLAG_CALCOLO) != 'S' ? 1 : 0;
    if (sbRicalcoloCompletoBusta(ctx, altriDati, datiSBuste, datiBusteCE, formule) != 0) return 1;
    return sbAggiornaAssenzeERicalcola(ctx, altriDati, datiSBuste, datiBusteCE, n - 1, 2, formule);
}

}  // namespace kal::payslip
