#include "payslip_engine/interfaccia/calcolo_causali.hpp"

#include <cstdlib>
#include <cstring>
#include <string>

#include "payslip_engine/assegni/anf_arretrati_busta.hpp"
#include "payslip_engine/assegni/causale_anfcon.hpp"
#include "payslip_engine/assegni/incremento_assegni.hpp"
#include "payslip_engine/assegni/incremento_assegni_dati_f.hpp"
#include "payslip_engine/causali/base_retributiva.hpp"
#include "payslip_engine/causali/causale_cmcdt.hpp"
#include "payslip_engine/causali/causale_con151.hpp"
#include "payslip_engine/causali/causale_foint.hpp"
#include "payslip_engine/causali/causali_formula.hpp"
#include "payslip_engine/causali/effetti_causale.hpp"
#include "payslip_engine/causali/fringe_benefit.hpp"
#include "payslip_engine/causali/imponibili_causale.hpp"
#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/righe_cig_2020.hpp"
#include "payslip_engine/causali/righe_voci_legge.hpp"
#include "payslip_engine/cig/causale_cig.hpp"
#include "payslip_engine/cig/righe_cig_2020.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/record_causali.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/bonus_part_time_mensilita.hpp"
#include "payslip_engine/contributi/bonus_part_time_riga.hpp"
#include "payslip_engine/contributi/differenza_contributiva_2023.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_rapporti.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_voce.hpp"
#include "payslip_engine/eventi/quote_mensilita_permessi.hpp"
#include "payslip_engine/ferie/ferie_colf_presenze.hpp"
#include "payslip_engine/ferie/ore_non_godute.hpp"
#include "payslip_engine/fondi/causale_cassce.hpp"
#include "payslip_engine/fondi/causali_infortunio_edile.hpp"
#include "payslip_engine/fondi/effetti_causale.hpp"
#include "payslip_engine/fondi/fondi_pensione.hpp"
#include "payslip_engine/fondi/fondo_sanitario_cassa_edile.hpp"
#include "payslip_engine/fondi/quota_cassa_edile_riga.hpp"
#include "payslip_engine/imposta/detrazioni_ratei.hpp"
#include "payslip_engine/mensilita_tfr/adeguamento_mensilita_2023.hpp"
#include "payslip_engine/mensilita_tfr/importi_mensilita.hpp"
#include "payslip_engine/mensilita_tfr/quota_tredicesima.hpp"
#include "payslip_engine/mensilita_tfr/quote_tfr_mensilita.hpp"
#include "payslip_engine/mensilita_tfr/ratei_mensilita.hpp"
#include "payslip_engine/mensilita_tfr/ratei_prospetto_infortunio.hpp"
#include "payslip_engine/mensilita_tfr/ratei_prospetto_maternita.hpp"
#include "payslip_engine/mensilita_tfr/recupero_ratei.hpp"
#include "payslip_engine/mensilita_tfr/valorizza_mensilita.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_voci_legge.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace sb = pds::sbuste;
namespace tb = pds::tabae;

constexpr const char* ARCHIVIO_TABAE = "/usr/pag/base/tabae";
constexpr int CAMPO_LOG_TFR = 0;
constexpr int CAMPO_LOG_INPS = 10;
constexpr int CAMPO_LOG_TFR_PRESUNTO = 328;
constexpr int CAMPO_LOG_FERCOG = 108;
constexpr int CAMPO_LOG_FERCOH = 109;
constexpr int TIPO_DECIMALE = 5;
constexpr int CAMPO_LOG_RATEI_DETRAZIONE = 353;  // 353 to 356
constexpr int CAMPO_LOG_RATEI_CIG = 357;         // 357 to 360

LogCalcoliArg campoLog(const pds::Campo& c) { return {c.offset, 0, calclog::ARG_NUMERO}; }
// A repetition of a field, by its place in the record.
LogCalcoliArg posizioneLog(const char* record, const pds::Campo& c, int k) {
    return {static_cast<int>(pds::posto(record, c, k) - record), 0, calclog::ARG_NUMERO};
}
LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

char segnoBlocco(const char* r) { return pds::lettera(r, rcb::RCB_BLOCCATA); }

// A row of the 13th to 16th monthly pay.
bool mensilitaAggiuntiva(const char* r) {
    return unaDelle(r, {"TREDI", "QUATT", "QUIND", "SEDIC"});
}

// The rows whose subjections wait for the end of the computation, and the two codes with them.
bool listaTfr(const CalcoloBustaContext* ctx, int n, bool conDomicilio) {
    const char* r = riga(ctx, n);
    const int codice = codiceRiga(ctx, n);
    if (codice == 10454 || codice == 10528) return true;
    if (conDomicilio && unaDelle(r, {"MAGLD", "TFRLD"})) return true;
    return unaDelle(r, {"CIGDR",  "DETR13", "DETR14", "DETR15", "DETR16", "DET13P", "DET14P",
                        "DET15P", "DET16P", "DANT13", "DANT14", "DANT15", "DANT16", "DAN13P",
                        "DAN14P", "DAN15P", "DAN16P", "CONOR",  "CDVVGG", "CDVVHH"});
}

bool prospettoMalattia(const char* r) {
    return unaDelle(r, {"INAOMT", "INFAMT", "INMLRP", "INMLSP", "INRCSP", "INTREM", "ITMLDT",
                        "ITMTDT", "INRCRP", "CAREN"});
}

bool prospettoInfortunio(const CalcoloBustaContext* ctx, const char* r) {
    if (unaDelle(r, {"INIFIA", "ITIFDT", "ITIFPG", "ITIFPH", "INFORE", "CARINF", "CAREIF",
                     "FEINFG", "FEING1", "FEING2", "FEING3", "FEING4", "FEING5", "FEINH1", "FEINH2",
                     "FEINH3", "FEINH4", "FEINH5", "FEINTH", "FEINTG"}))
        return true;
    return personalizzazione(r, "FEINFH") &&
           pds::lettera(ctx->anagraficaDipendente, di::DIP_LAVORATORE_DOMESTICO) != 'S';
}

// A statement row taken over: its sign, its rounding and its subjections.
void rigaProspetto(CalcoloBustaContext* ctx, char* altriDati, int n) {
    char* r = riga(ctx, n);
    if (lettera(r, rcb::RCB_SEGNO) == '-') setDec(r, rcb::RCB_IMPORTO, -importo(r));
    setDec(r, rcb::RCB_IMPORTO, arrotonda(importo(r), 0));
    sbImponibileTFRCausale(ctx, altriDati, n);
}

// Days or hours of a row by its exposure; false when a row exposed on the worked days or hours
// finds none (its unit value and amount are then cleared).
bool quantitaEsposizione(CalcoloBustaContext* ctx, char* r) {
    const char* a = ctx->anagraficaDipendente;
    const char u = unita(r);
    switch (lettera(r, rcb::RCB_ESPOSIZIONE)) {
        case '1':
            if (u == 'G')
                setDec(r, rcb::RCB_ORE,
                       oreProprie(ctx) && !dec(a, di::DIP_ORE_GIORNALIERE).zero()
                           ? dividi(dec(a, di::DIP_ORE_MENSILI_PROPRIE),
                                    dec(a, di::DIP_ORE_GIORNALIERE))
                           : dec(a, di::DIP_ORE_MENSILI));
            else if (u == 'H')
                setDec(r, rcb::RCB_ORE,
                       oreProprie(ctx) ? dec(a, di::DIP_ORE_MENSILI_PROPRIE)
                                       : dec(a, di::DIP_ORE_TEMPO_PIENO));
            return true;
        case '2': {
            Dec q;
            if (u == 'G')
                q = Dec::daIntero(pds::intero(ctx->recordBusta, bu::BU_GIORNI));
            else if (u == 'H')
                q = dec(ctx->recordBusta, bu::BU_ORE_LAVORATE);
            else
                return true;
            setDec(r, rcb::RCB_ORE, q);
            if (q.zero()) {
                setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec{});
                setDec(r, rcb::RCB_IMPORTO, Dec{});
                return false;
            }
            return true;
        }
        default:
            return true;
    }
}

// The rounding of a valued row: every row to the currency's amount. The contractual contribution
// rows (COCONT) are amounts the worker pays, to the cent like any other, whether or not he names a
// building workers' fund table of his own: the rounding to whole units is the one of the
// contribution bases and would move the worker's share by up to half a unit.
void arrotondaRiga(CalcoloBustaContext* ctx, char* r) {
    (void)ctx;
    setDec(r, rcb::RCB_IMPORTO, arrotonda(importo(r), 0));
}

// The family-allowance increase items 10445 and 10446 never pay more than the month's amount
// that INPS communicated; a whole month (26 days) pays exactly that amount. The amount is
// compared by its size, so that an item with the sign '-' is held to the ceiling too.
void massimaleDelPeriodo(CalcoloBustaContext* ctx, char* r, int codice) {
    const char* busta = ctx->recordBusta;
    char massimale[7] = {};
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int trovato =
        codice == 10445
            ? fnImportiIncrementoDatiF(anno, mese, dipendente, massimale, nullptr)
            : fnImportiIncrementoDatiFSecondaVoce(anno, mese, dipendente, massimale, nullptr);
    if (trovato == 0) return;
    const Dec tetto = leggi(massimale);
    const Dec a = importo(r);
    const Dec grandezza = a < Dec{} ? -a : a;
    if (quantita(r) == Dec::daIntero(26) || tetto < grandezza)
        setDec(r, rcb::RCB_IMPORTO, lettera(r, rcb::RCB_SEGNO) == '-' ? -tetto : tetto);
}

// Step C: the completion of a row valued by the main pass.
void completaRiga(CalcoloBustaContext* ctx, char* altriDati, int n) {
    char* r = riga(ctx, n);
    if (!personalizzazione(r, "RECRAT") && lettera(r, rcb::RCB_SEGNO) == '-')
        setDec(r, rcb::RCB_IMPORTO, -importo(r));
    const int codice = codiceRiga(ctx, n);
    if (codice == 10445 || codice == 10446) massimaleDelPeriodo(ctx, r, codice);
    sbAggiornaRigaCausaleTabco(ctx, ctx->recordDitta, ctx->anagraficaDipendente, ctx->recordBusta,
                               n);
    arrotondaRiga(ctx, r);
    if (unaDelle(r, {"FRIBEN", "FRIPRE", "COMNAT", "BONBEN", "FRBECO"}) || codice == 10527) {
        fnControllaLimiteFringeBenefit(ctx, nullptr, ctx->anagraficaDipendente, ctx->recordBusta);
        if (ctx->valutazione.controlloConguaglioFineAnno == 0 &&
            lettera(ctx->recordBusta, bu::BU_SENZA_SOGLIA_BENEFIT) != 'X')
            sbCalcolaFringeBenefitSoglia(ctx, nullptr, ctx->anagraficaDipendente,
                                         ctx->recordBusta);
        r = riga(ctx, n);
        if (codiceRiga(ctx, n) != codice) return;
    }
    if (!listaTfr(ctx, n, true)) sbEffettiCausaleValorizzata(ctx, altriDati, n);
    if (unaDelle(r, {"CIGO", "CIGS", "CIGDE", "CIGDR"})) {
        const Dec ore = unita(r) == 'H' ? quantita(r)
                                        : quantita(r) * dec(ctx->anagraficaDipendente,
                                                            di::DIP_ORE_GIORNALIERE);
        aggiungi(ctx->valutazione.oreCig, ore);
    }
}

// Step D: a row the main pass does not value.
void rigaNonValorizzata(CalcoloBustaContext* ctx, int n) {
    const char* r = riga(ctx, n);
    if (lettera(r, rcb::RCB_TIPO) == 'C') return;
    if (lettera(r, rcb::RCB_CODICE_CASSA_EDILE) == '5' &&
        pds::intero(ctx->recordBusta, bu::BU_CODICE_CASSA_EDILE) != 0)
        sbImponibileCassaEdileCausale(ctx, n);
    if (lettera(r, rcb::RCB_CODICE_PREVIDENZIALE) == '1' &&
        fnCausalePremioDetassato(ctx->recordBusta, nullptr,
                                 pds::posto(r, rcb::RCB_PERSONALIZZAZIONE)) != 0)
        aggiungi(ctx->valutazione.totalePremiDetassati, importo(r));
}

// The generic valuation from the pay base (step B.17, first two cases).
void valutazioneDaBase(CalcoloBustaContext* ctx, char* altriDati, int n, bool logFerie) {
    char lavoro[7] = {};
    fnBaseRetributivaCausale(ctx, n);
    fnBaseRetributivaCausaleElementi(ctx, n);
    if (lettera(ctx->recordBusta, bu::BU_FLAG_CALCOLO) == 'S')
        sbValorizzaCausaleDaBase(ctx, n, altriDati, lavoro);
    if (!logFerie) return;
    const char* r = riga(ctx, n);
    const bool giorni = personalizzazione(r, "FERCOG");
    if (!giorni && !personalizzazione(r, "FERCOH")) return;
    char q[7], u[7], prodotto[7];
    std::memcpy(q, pds::posto(r, rcb::RCB_ORE), 7);
    std::memcpy(u, pds::posto(r, rcb::RCB_IMPORTO_UNITARIO), 7);
    mul_buf_log(ctx, giorni ? CAMPO_LOG_FERCOG : CAMPO_LOG_FERCOH, "@", q,
                testoLog(giorni ? "giorni residui Anno obbligo contributivo"
                                : "ore residue Anno obbligo contributivo"),
                u, testoLog("Importo Causale"), prodotto, testoLog("Importo Causale"));
}

// The care and disability leave paid by the hour: the row's hourly pay from its base, raised by
// the share of the additional monthly pays, logged on the item's own field when it has one.
void permessoConQuoteMensilita(CalcoloBustaContext* ctx, char* altriDati, int n) {
    fnBaseRetributivaCausale(ctx, n);
    fnBaseRetributivaCausaleElementi(ctx, n);
    char oraria[7] = {}, giornaliera[7] = {};
    sbPagaOrariaGiornalieraCausale(ctx, n, oraria, giornaliera);
    const int campo = fnIndiceCausaleHandicap(ctx, n);
    const bool conLog = campo >= 0;
    const LogCalcoliBinding binding = fnLogCalcoliContesto(ctx);
    char unitaria[7];
    if (conLog) {
        calclog::cancella_campo_log(binding, campo);
        movebyte_log(ctx, campo, "&", unitaria, testoLog(""), oraria, testoLog("Paga oraria"), 7);
    } else {
        std::memcpy(unitaria, oraria, 7);
    }
    sbPagaOrariaQuoteMensilitaAggiuntive(ctx, ctx->recordDitta, ctx->anagraficaDipendente,
                                         ctx->recordBusta, altriDati, n, unitaria, nullptr, 1);
    char* r = riga(ctx, n);
    char lavoro[7];
    if (conLog) {
        movebyte_log(ctx, campo, "@", pds::posto(r, rcb::RCB_IMPORTO_UNITARIO),
                     testoLog("Importo unitario causale"), unitaria,
                     testoLog("Paga oraria + quote mensilit\xe0 aggiuntive"), 7);
        calclog::begin_trans_log(binding, campo);
        movebyte_log(ctx, campo, "&", lavoro, testoLog(""),
                     pds::posto(r, rcb::RCB_IMPORTO_UNITARIO), testoLog("Importo unitario causale"),
                     7);
        mul_buf_log(ctx, campo, "&", lavoro, testoLog(""), pds::posto(r, rcb::RCB_ORE),
                    testoLog("Ore causale"), lavoro, testoLog(""));
    } else {
        std::memcpy(pds::posto(r, rcb::RCB_IMPORTO_UNITARIO), unitaria, 7);
        scrivi(lavoro, unitario(r) * quantita(r));
    }
    const Dec p = percentualeRiga(r);
    if (p.zero()) {
        if (conLog) {
            calclog::commit_trans_log(binding, campo);
            movebyte_log(ctx, campo, "@", pds::posto(r, rcb::RCB_IMPORTO),
                         testoLog("Importo finale causale"), lavoro, testoLog(""), 7);
        } else {
            std::memcpy(pds::posto(r, rcb::RCB_IMPORTO), lavoro, 7);
        }
        return;
    }
    if (quantita(r).zero()) {
        if (conLog) calclog::cancella_campo_log(binding, campo);
        if (lettera(r, rcb::RCB_MAGGIORAZIONE) == 'S')
            setDec(r, rcb::RCB_IMPORTO_UNITARIO, unitario(r) + perc(unitario(r), p));
        return;
    }
    char cento7[7];
    scrivi(cento7, cento());
    if (conLog) {
        calclog::commit_trans_log(binding, campo);
        calclog::begin_trans_log(binding, campo);
        div_buf_log(ctx, campo, "&", lavoro, testoLog(""), cento7, testoLog(""), lavoro,
                    testoLog(""));
        mul_buf_log(ctx, campo, "&", lavoro, testoLog(""), pds::posto(r, rcb::RCB_PERCENTUALE),
                    testoLog("Percentuale causale"), lavoro, testoLog(""));
    } else {
        scrivi(lavoro, dividi(leggi(lavoro), cento()) * p);
    }
    sbRegistraImportoCausale(ctx, n, lavoro);
}

// The working days of the contract's week over the six days of a domestic worker's week: the
// contract's weekly hours over the payslip's hours a day (at the employee's part-time percentage
// when he has one), divided by 6. Zero without the contract record.
Dec divisoreFerieSeiGiorni(const CalcoloBustaContext* ctx) {
    namespace tc = pds::tabco;
    const char* busta = ctx->recordBusta;
    char contratto[DIMENSIONE_RECORD] = {};
    const int codice = pds::intero(busta, bu::BU_CONTRATTO_NUMERO);
    pds::setLettera(contratto, tc::TC_TIPO, '1');
    pds::setIntero(contratto, tc::TC_CONTRATTO_NUMERO, codice);
    pds::setLettera(contratto, tc::TC_LIVELLO, pds::lettera(busta, bu::BU_LIVELLO));
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, '1', "/usr/pag/base/tabco", contratto, 1) <
        1)
        return Dec{};
    Dec divisore = dividi(pds::dec(contratto, tc::TC_ORE_SETTIMANALI),
                          pds::dec(busta, bu::BU_ORE_GIORNALIERE));
    const Dec partTime = pds::dec(ctx->anagraficaDipendente, di::DIP_PERCENTUALE_PART_TIME);
    if (!partTime.zero()) divisore = perc(divisore, partTime);
    return dividi(divisore, Dec::daIntero(6));
}

// Steps B.12 to B.17 for a 'C' row of the main pass; true when the row is complete (step C),
// false when it is left as it is (`ripeti` set when another row has taken its place).
bool valutaRiga(CalcoloBustaContext* ctx, char* altriDati, int n, bool* ripeti) {
    char* r = riga(ctx, n);
    const Dec q = quantita(r);
    const Dec p = percentualeRiga(r);
    const char u = unita(r);
    // Step 12, by personalisation.
    if (personalizzazione(r, "RECOM")) {
        setDec(r, rcb::RCB_IMPORTO, unitario(r));
        return true;
    }
    if (unaDelle(r, {"LADOM", "TFRLD"})) {
        setDec(r, rcb::RCB_IMPORTO, q * unitario(r));
        return true;
    }
    if (personalizzazione(r, "MAGLD")) {
        setDec(r, rcb::RCB_IMPORTO, arrotonda(perc(unitario(r), p), 0));
        return true;
    }
    if (personalizzazione(r, "INFED")) {
        sbValorizzaCausaleINFED(ctx, n);
        return true;
    }
    if (personalizzazione(r, "INFGA")) {
        if (ctx->infortunioEdile.opzioneProspettoCassaEdile == '3') sbValorizzaCausaleINFGA(ctx, n);
        return true;
    }
    if (fnCausaleOreNonGodute(ctx, n) != 0) {
        sbValorizzaCausaleOreNonGodute(ctx, n);
        return true;
    }
    if (ctx->gestionePresenze != 0 && fnRigaFerieColfDaPresenze(ctx, n) != 0) {
        char presenze[7];
        scrivi(presenze, Dec{});
        if (fnGiorniFerieColfPresenze(ctx, n, presenze) == 1) {
            const Dec giornaliera = pds::dec(ctx->recordBusta, bu::BU_PAGA_GIORNALIERA);
            const Dec valore = personalizzazione(r, "NGOFEG")
                                   ? dividi(q, divisoreFerieSeiGiorni(ctx)) * giornaliera
                                   : leggi(presenze) * giornaliera;
            setDec(r, rcb::RCB_IMPORTO, valore);
            setDec(r, rcb::RCB_IMPORTO_UNITARIO, dividi(valore, q));
            return true;
        }
    }
    if (unaDelle(r, {"FECSOG", "FECSOH", "FERETG", "FERETH", "FERSOG", "FERSOH"}) &&
        segnoBlocco(r) != 1 && fnTariffaCausaleFerie(ctx, n) != 0) {
        setDec(r, rcb::RCB_IMPORTO, q * unitario(r));
        return true;
    }
    // Step 13.
    if ((q.zero() && p.zero()) || personalizzazione(r, "MOSES")) {
        if (unaDelle(r, {"NGOFEH", "NGOFEG", "NGOEXH", "NGOEXG", "NGOPER"}))
            setDec(r, rcb::RCB_IMPORTO, Dec{});
        else if (!personalizzazione(r, "RECRAT"))
            setDec(r, rcb::RCB_IMPORTO, unitario(r));
        return true;
    }
    // Step 14.
    if (u == 'H' && unaDelle(r, {"ALCIN", "FAHAN1", "FAHAN2", "FIHAN1", "HANDIC", "ASHAND"})) {
        permessoConQuoteMensilita(ctx, altriDati, n);
        return true;
    }
    // Step 15: the additional monthly pays, valued again from the month's accrual. Their rows
    // are rebuilt in place; when the row at n is no longer one of them (the pay has nothing
    // left to give), the row now standing there is valued in its turn.
    if (ctx->contatori[2] == 0 && fnCausaleMensilitaAggiuntiva(ctx, altriDati, n) != 0) {
        if (codiceRiga(ctx, n) == 0 || !mensilitaAggiuntiva(riga(ctx, n))) {
            *ripeti = true;
            return false;
        }
        r = riga(ctx, n);
        setDec(r, rcb::RCB_IMPORTO, unitario(r) * quantita(r));
        return true;
    }
    // Step 16.
    if (unaDelle(r, {"ANTTRE", "ANTQUA"}) && segnoBlocco(r) != 1) {
        char unitaria[7];
        if (fnImportiAssoggettatiCausale(ctx, n, unitaria, -1) != 0) return false;
        setDec(r, rcb::RCB_IMPORTO_UNITARIO, leggi(unitaria));
        setDec(r, rcb::RCB_IMPORTO, leggi(unitaria) * q);
        return true;
    }
    // Step 17, the generic valuation.
    const bool unitaria = u == 'G' || u == 'H';
    if (unitario(r).zero()) {
        valutazioneDaBase(ctx, altriDati, n, true);
        return true;
    }
    if (segnoBlocco(r) != 1 && unitaria && lettera(ctx->recordBusta, bu::BU_FLAG_CALCOLO) != 'N') {
        setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec{});
        valutazioneDaBase(ctx, altriDati, n, false);
        return true;
    }
    if (p.zero()) {
        setDec(r, rcb::RCB_IMPORTO, unitario(r) * q);
        return true;
    }
    char lavoro[7] = {};
    if (segnoBlocco(r) != 1) {
        Dec w;
        if (!q.zero()) {
            const char* busta = ctx->recordBusta;
            if (u == 'H')
                w = perc(dec(busta, bu::BU_PAGA_ORARIA), q);
            else if (u == 'G')
                w = perc(dec(busta, bu::BU_PAGA_GIORNALIERA), q);
            else
                w = unitario(r);
            w = perc(w, p);
        } else {
            w = dividi(unitario(r), cento()) * p;
        }
        scrivi(lavoro, w);
        sbRegistraImportoCausale(ctx, n, lavoro);
        return true;
    }
    if (lettera(r, rcb::RCB_MAGGIORAZIONE) == 'S') {
        sbRegistraImportoCausale(ctx, n, lavoro);
        return true;
    }
    setDec(r, rcb::RCB_IMPORTO,
           q.zero() ? dividi(unitario(r), cento()) * p : dividi(unitario(r) * q, cento()) * p);
    return true;
}

// Step B.7: the parental-leave rows valued from the new-adjustment record. true when the row is
// done with (next row), false when it goes on with the ordinary valuation.
bool congedoParentale(CalcoloBustaContext* ctx, char* altriDati, int n) {
    char* r = riga(ctx, n);
    const bool conor = personalizzazione(r, "CONOR");
    // CONOR carries the share of the 13th and 14th that the leave's statement gives (halved for
    // an employee due the 14th), at the row's percentage, into the additional pays' totals.
    auto quoteMensilita = [&] {
        if (!conor || ctx->datiSBuste == nullptr) return;
        Dec quota = dec(ctx->datiSBuste, sb::SB_CONGEDO_MENSILITA);
        if (quota.zero()) return;
        if (lettera(ctx->anagraficaDipendente, di::DIP_QUATTORDICESIMA) == 'S')
            quota = dividi(quota, Dec::daIntero(2));
        char importoQuota[7], unitaria[7];
        scrivi(importoQuota, arrotonda(perc(quota, percentualeRiga(riga(ctx, n))), 0));
        std::memcpy(unitaria, pds::posto(riga(ctx, n), rcb::RCB_IMPORTO_UNITARIO), 7);
        sbPagaOrariaQuoteMensilitaAggiuntive(ctx, ctx->recordDitta, ctx->anagraficaDipendente,
                                             ctx->recordBusta, altriDati, n, unitaria, importoQuota,
                                             0);
    };
    const char* conguaglio = ctx->datiNuovoConguaglio;
    const Dec importoGiorno =
        conguaglio != nullptr ? dec(conguaglio, ab::AB_NC_CONGEDO_PARENTALE) : Dec{};
    if (!importoGiorno.zero()) {
        const Dec u = unita(r) == 'H'
                          ? dividi(importoGiorno, dec(ctx->recordBusta, bu::BU_ORE_GIORNALIERE))
                          : importoGiorno;
        setDec(r, rcb::RCB_IMPORTO_UNITARIO, u);
        pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
        Dec a = u * quantita(r);
        if (conor) a = perc(a, percentualeRiga(r));
        setDec(r, rcb::RCB_IMPORTO, a);
        quoteMensilita();
        setDec(r, rcb::RCB_IMPORTO, arrotonda(importo(r), 0));
        return true;
    }
    setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec{});
    pds::setLettera(r, rcb::RCB_BLOCCATA, 0);
    quoteMensilita();
    return false;
}

void passoPrincipale(CalcoloBustaContext* ctx, char* altriDati) {
    const char* busta = ctx->recordBusta;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        scrivi(ctx->valutazione.baseRiga, Dec{});
        char* r = riga(ctx, n);
        const int codice = codiceRiga(ctx, n);
        const char stato = lettera(busta, bu::BU_STATO_RAPPORTO);
        if ((stato == '4' || stato == '2') && fnCausaleAmmessaBustaAggiuntiva(ctx, n) == 0)
            continue;
        if (ctx->tipoConguaglio == 5 && codice == 10525)
            scrivi(ctx->valutazione.premioProduttivita5, unitario(r));
        if ((codice == 10445 || codice == 10446) && segnoBlocco(r) == 0) continue;
        if (unaDelle(r, {"ESENSP", "RIPOSI"})) continue;
        if (personalizzazione(r, "ANFCON") && segnoBlocco(r) == 0) continue;
        if (fnCausaleProspettoMalattia(ctx, altriDati, n) != 0 ||
            fnCausaleProspettoInfortunio(ctx, altriDati, n) != 0)
            continue;
        if (personalizzazione(r, "INDSOS")) {
            sbAggiornaRigaINDSOS(ctx, n, ctx->anagraficaDipendente);
            if (codiceRiga(ctx, n) != codice) {
                // The row went for want of days: the next row has moved up into its place.
                --n;
                continue;
            }
            r = riga(ctx, n);
        }
        if (unaDelle(r, {"CONOR", "CDVVGG", "CDVVHH"}) && lettera(r, rcb::RCB_CATEGORIA) != '4') {
            if (congedoParentale(ctx, altriDati, n)) continue;
        }
        if (lettera(r, rcb::RCB_TIPO) != 'C' || lettera(r, rcb::RCB_TIPO_VALORIZZAZIONE) != '0') {
            rigaNonValorizzata(ctx, n);
            continue;
        }
        if (lettera(r, rcb::RCB_TIPO_CALCOLO) == 'P') continue;
        if (personalizzazione(r, "CMCDT") && segnoBlocco(r) == 'c') {
            sbValorizzaCausaleCMCDT(ctx, n);
            // A CMCDT row with nothing left goes, and the rows below move up into its place, so
            // that no later scan stops at the hole it leaves.
            if (codiceRiga(ctx, n) == 0) {
                sbCompattaRigheCausali(ctx);
                --n;
            }
            continue;
        }
        if (unaDelle(r, {"CON151", "FOINT"}) && segnoBlocco(r) != 1) {
            if (personalizzazione(r, "CON151"))
                sbCalcolaCausaleCON151(ctx, n);
            else
                sbValorizzaFOINT(ctx, n);
            // A row that went leaves a hole: the rows below move up into its place.
            if (codiceRiga(ctx, n) == 0) {
                sbCompattaRigheCausali(ctx);
                --n;
            }
            continue;
        }
        if (personalizzazione(r, "BONUSP") && segnoBlocco(r) != 1) {
            sbCalcolaBonusPartTime(ctx, ctx->anagraficaDipendente, ctx->datiSupplementariDipendente,
                                   ctx->recordBusta, ctx->datiNuovoConguaglio, n);
            if (codiceRiga(ctx, n) == 0) {
                sbCompattaRigheCausali(ctx);
                --n;
                continue;
            }
            r = riga(ctx, n);
        }
        if (!quantitaEsposizione(ctx, r)) {
            completaRiga(ctx, altriDati, n);
            continue;
        }
        if (personalizzazione(r, "DISINT") && percentualeRiga(r).zero())
            setDec(r, rcb::RCB_PERCENTUALE,
                   Dec::daIntero(pds::intero(ctx->anagraficaDipendente,
                                             di::DIP_PERCENTUALE_INVALIDITA)));
        bool ripeti = false;
        if (valutaRiga(ctx, altriDati, n, &ripeti)) completaRiga(ctx, altriDati, n);
        if (ripeti) {
            if (codiceRiga(ctx, n) == 0) sbCompattaRigheCausali(ctx);
            --n;
        }
    }
}

// Step F: the percentage items, in both modes.
void passoFinale(CalcoloBustaContext* ctx, char* altriDati, int modo) {
    if (modo == 1 && fnTrovaRigaPersonalizzazione(ctx, "CASSCE") >= 0) {
        char* c = riga(ctx, fnTrovaRigaPersonalizzazione(ctx, "CASSCE"));
        sbCalcolaCausaleCASSCE(ctx->recordBusta, pds::posto(c, rcb::RCB_IMPORTO_UNITARIO),
                               pds::posto(c, rcb::RCB_PERCENTUALE),
                               pds::posto(c, rcb::RCB_IMPORTO));
    }
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        scrivi(ctx->valutazione.baseRiga, Dec{});
        char* r = riga(ctx, n);
        if (lettera(r, rcb::RCB_TIPO) != 'C' || lettera(r, rcb::RCB_TIPO_VALORIZZAZIONE) != '0' ||
            lettera(r, rcb::RCB_TIPO_CALCOLO) == 'S')
            continue;
        const bool percentuale = lettera(r, rcb::RCB_TIPO_CALCOLO) == 'P';
        if (modo == 1 && percentuale) sbAggiornaCausaleRicalcolo(ctx, altriDati, n, '-');
        if (quantitaEsposizione(ctx, r)) {
            if (!percentuale) continue;
            // The formula items take their unit value from their formula, and store what the
            // payslip and its union-dues slots keep of them.
            if (unaDelle(r, {"COVEL", "TRSIN"})) sbValorizzaCausaliCovelTrsin(ctx, altriDati, n);
            const Dec p = percentualeRiga(r);
            const Dec q = quantita(r);
            setDec(r, rcb::RCB_IMPORTO,
                   !p.zero() ? perc(unitario(r), p) : (!q.zero() ? unitario(r) * q : unitario(r)));
        } else if (!percentuale) {
            continue;
        }
        if (lettera(r, rcb::RCB_SEGNO) == '-') setDec(r, rcb::RCB_IMPORTO, -importo(r));
        arrotondaRiga(ctx, r);
        if (modo == 0) {
            if (!listaTfr(ctx, n, true)) sbEffettiCausaleValorizzata(ctx, altriDati, n);
        } else {
            sbAggiornaCausaleRicalcolo(ctx, altriDati, n, '+');
        }
    }
}

// A negative contribution base is cleared, its opposite kept in the context (with the total of
// subjection '7' cleared).
void baseContributivaNegativa(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    if (dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE) < Dec{}) {
        scrivi(ctx->valutazione.baseContributivaNegativa,
               -dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE));
        cfinit_log(ctx, CAMPO_LOG_INPS, "", busta, campoLog(bu::BU_IMPONIBILE_PREVIDENZIALE), 7,
                   TIPO_DECIMALE);
        scrivi(ctx->valutazione.totaleAssoggettamento7, Dec{});
    }
}

// Step G: after the main pass.
void chiusuraDopoPassoPrincipale(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    if (ctx->datiSBuste != nullptr) {
        aggiungi(busta, bu::BU_TOTALE_TIPO_2, dec(ctx->datiSBuste, sb::SB_TOTALE_TIPO_2));
        aggiungi(busta, bu::BU_TOTALE_TIPO_1, dec(ctx->datiSBuste, sb::SB_TOTALE_TIPO_1));
    }
    sbArretratiAnfPeriodiRicalcolati(ctx);
}

// The 10528 item on a negative contribution base, when a 10527 row stands.
void causale10528(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    if (lettera(busta, bu::BU_FLAG_CALCOLO) != 'S' ||
        ctx->valutazione.controlloConguaglioFineAnno != 0 ||
        pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0)
        return;
    bool con10527 = false;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n)
        if (codiceRiga(ctx, n) == 10527) con10527 = true;
    fnRimuoviRigheCodiceCausale(ctx, 10528);
    const Dec negativa = leggi(ctx->valutazione.baseContributivaNegativa);
    if (negativa.zero() || !con10527) return;
    Dec base = dec(busta, bu::BU_BASE_10528);
    if (base.zero()) {
        base = dec(busta, bu::BU_ALIQUOTA);
        const int settore = pds::intero(busta, bu::BU_SETTORE);
        char record[DIMENSIONE_RECORD] = {};
        if (settore != 0 &&
            labor::svc4::LeggiArchivioLire_Euro(settore, 0, 'A', ARCHIVIO_TABAE, record, 1) == 1) {
            for (int i = 0; i < tb::TB_CODICE_ENTE.ripetizioni; ++i) {
                char codice[5] = {}, rimappato[5] = {};
                std::memcpy(codice, pds::posto(record, tb::TB_CODICE_ENTE, i), 4);
                labor::svc5::fnRimappaCodiceEnteW32(codice, rimappato);
                if (std::memcmp(rimappato, "0001", 4) == 0)
                    base += dec(record, tb::TB_IMPORTO_1111, i);
            }
        }
    }
    char importoVoce[7];
    scrivi(importoVoce, arrotonda(perc(negativa, base), 0));
    fnImpostaRigaCausaleDaCodice(ctx, busta, 10528, 'C', nullptr, importoVoce, importoVoce, 1);
}

// The follow-up of the additional pays once every row is valued, in this order: the accrual
// deductions and the advances, the recovery of accruals paid in additional payslips, the accrual
// items of the base payslip, the 13th-pay share item and the TFR quotas of the 14th to 16th.
void seguitoMensilitaAggiuntive(CalcoloBustaContext* ctx, char* altriDatiPassati) {
    char* busta = ctx->recordBusta;
    char* altriDati = altriDatiPassati != nullptr ? altriDatiPassati : ctx->altriDatiBusta;
    // The accruals that the maternity statements' indemnity already covers.
    sbRateiDetrazioneProspettoMaternita(ctx, ctx->recordDitta, ctx->anagraficaDipendente, busta,
                                        altriDati);
    // The accruals that the injury statements' indemnity already covers.
    sbRateiProspettiInfortunio(ctx, ctx->recordDitta, ctx->anagraficaDipendente, busta, altriDati);
    sbCausaliDetrazioneRatei(ctx, altriDati);
    sbCausaliRateiAnticipati(ctx);
    // The 2023 adjustment of the 13th and of the 14th month's pay for the leave restituted in
    // October 2023.
    for (int selettore : {0, 1})
        if (fnAdeguamentoMensilitaDovuto(ctx, ctx->recordDitta, ctx->anagraficaDipendente, busta,
                                         selettore) != 0)
            sbCalcolaAdeguamentoMensilita(ctx, ctx->recordDitta, ctx->anagraficaDipendente, busta,
                                          selettore);
    // The 2023 contribution difference of the November payslip.
    if (fnDifferenzaContributivaDovuta(ctx, ctx->anagraficaDipendente, busta) != 0)
        sbCalcolaDifferenzaContributiva(ctx, ctx->anagraficaDipendente, busta);
    sbRecuperoRateiBusteAggiuntive(ctx, altriDati, 1, 1);
    fnRateiMensilitaAggiuntiveInBusta(ctx, ctx->recordDitta, ctx->anagraficaDipendente,
                                      ctx->datiSupplementariDipendente, busta,
                                      ctx->datiNuovoConguaglio);
    sbValorizzaCausaleRateiTredicesima(ctx);
    sbQuoteTFRMensilitaAggiuntive(ctx, busta, ctx->anagraficaDipendente,
                                  ctx->datiSupplementariDipendente);
}

// Step H: after the final pass.
void chiusuraFinale(CalcoloBustaContext* ctx, char* altriDati) {
    char* busta = ctx->recordBusta;
    if (dec(busta, bu::BU_IMPONIBILE_TFR_MESE) < Dec{})
        cfinit_log(ctx, CAMPO_LOG_TFR, "", busta, campoLog(bu::BU_IMPONIBILE_TFR_MESE), 7,
                   TIPO_DECIMALE);
    baseContributivaNegativa(ctx);
    if (dec(busta, bu::BU_IMPONIBILE_1202) < Dec{}) setDec(busta, bu::BU_IMPONIBILE_1202, Dec{});
    sbCompattaRigheCausali(ctx);
    causale10528(ctx);
    seguitoMensilitaAggiuntive(ctx, altriDati);
    // Wage supplement in derogation: the CIGDR rows of the payslip's CIGDE links.
    sbAggiornaCausaliCIGDeroga(ctx, altriDati != nullptr ? altriDati : ctx->altriDatiBusta);
    // The rows of the 2020 emergency CIG events linked to the payslip.
    sbVerificaEventiCigBusta(ctx, std::atoi(ctx->codiceDittaTesto), busta,
                             altriDati != nullptr ? altriDati : ctx->altriDatiBusta);
    // The allowance increase of July 2021 - February 2022 (items 10445 and 10446).
    sbCalcolaCausaliIncrementoAssegni(ctx, ctx->recordDitta, ctx->anagraficaDipendente, busta);
    // The family allowance that INPS communicated in the employee's C data, on the ANFCON row.
    sbValorizzaCausaleAnfcon(ctx, busta, "ANFCON");
    sbArretratiAnfChiusura(ctx);
    // The construction workers' health fund (its message shown when a part is missing).
    sbFondoSanitarioCausali(ctx);
    // The solidarity fund's settlement item 10452, unless the payslip settles the fund's months
    // itself (codes 10018 and 10019, in the contribution step).
    if (fnIsMeseRegolarizzazioneFondo(ctx->recordDitta, busta,
                                      pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA)) == 0) {
        sbCancellaDettaglioCausale10452(std::atoi(ctx->codiceDittaTesto), nullptr, busta);
        sbCausaleFondoSolidarieta10452(ctx, altriDati != nullptr ? altriDati : ctx->altriDatiBusta);
    }
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n)
        if (listaTfr(ctx, n, false)) sbImponibileTFRCausale(ctx, altriDati, n);
    baseContributivaNegativa(ctx);
}

}  // namespace

void sbAzzeraCampiFiscaliCausali(char* altriDati) {
    if (altriDati == nullptr) return;
    pds::setIntero(altriDati, ab::AB_SINDACATI, 0);
    setDec(altriDati, ab::AB_SINDACALI_760, Dec{});
    setDec(altriDati, ab::AB_SINDACALI_802, Dec{});
}

void sbAzzeraCampiCalcoloCausali(CalcoloBustaContext* ctx, char* altriDati) {
    char* busta = ctx->recordBusta;
    if (ctx->testata.tipoPaga == '5') {
        cfinit_log(ctx, CAMPO_LOG_TFR, "", busta, campoLog(bu::BU_IMPONIBILE_TFR_MESE), 7,
                   TIPO_DECIMALE);
        cfinit_log(ctx, CAMPO_LOG_TFR_PRESUNTO, "", busta, campoLog(bu::BU_DIVISORE_QUOTE), 7,
                   TIPO_DECIMALE);
    }
    if (lettera(busta, bu::BU_INFORTUNIO) != 'S') {
        setDec(busta, bu::BU_IMPONIBILE_CE_PRIMA_FASCIA, Dec{});
        setDec(busta, bu::BU_IMPONIBILE_CE_SECONDA_FASCIA, Dec{});
    }
    for (const pds::Campo* c :
         {&bu::BU_ESENTE_FISCALE, &bu::BU_IMPONIBILE_SENZA_CONTRIBUTI, &bu::BU_TOTALE_FISCALE_2,
          &bu::BU_TOTALE_TERZI, &bu::BU_IMPOSTA_ALIQUOTA_SCAGLIONE, &bu::BU_1504,
          &bu::BU_IMPONIBILE_TOLTO_DECONTRIBUZIONE, &bu::BU_TOTALE_VOCI_DECONTRIBUITE,
          &bu::BU_QUOTA_DECONTRIBUIBILE})
        setDec(busta, *c, Dec{});
    ctx->valutazione.carattereTerzi = ' ';
    sbAzzeraCampiFiscaliCausali(altriDati);
    for (const pds::Campo* c :
         {&bu::BU_TOTALE_TIPO_1, &bu::BU_INDENNITA_CIG_ORDINARIA,
          &bu::BU_INDENNITA_CIG_STRAORDINARIA, &bu::BU_TOTALE_CMCIN, &bu::BU_ANTICIPAZIONE_CE,
          &bu::BU_TOTALE_CLASSE_B, &bu::BU_TOTALE_CLASSE_C, &bu::BU_ORE_STRAORDINARIO_FRANCHIGIA,
          &bu::BU_TOTALE_CLASSE_A, &bu::BU_TOTALE_CLASSE_E, &bu::BU_CONTRIBUTI_TASSAZIONE_SEPARATA})
        setDec(busta, *c, Dec{});
    if (altriDati != nullptr) setDec(altriDati, ab::AB_INDENNITA_CIG_DEROGA, Dec{});
    setDec(busta, bu::BU_TOTALE_IMPORTI_CIG,
           dec(busta, bu::BU_IMPORTO_CIG_2) + dec(busta, bu::BU_IMPORTO_CIG));
    for (const pds::Campo* c : {&bu::BU_TOTALE_TIPO_2,
                                &bu::BU_IMPONIBILE_RIDOTTO,
                                &bu::BU_CONTRIBUTI_QUOTE,
                                &bu::BU_ECCEDENZA_QUOTA,
                                &bu::BU_GRATIFICA_INTEGRAZIONE,
                                &bu::BU_TOTALE_FISCALE_3,
                                &bu::BU_GIORNI_FERIE_CAUSALI,
                                &bu::BU_GIORNI_ALTRE_ASSENZE_CAUSALI,
                                &bu::BU_ORE_PERMESSI_CAUSALI,
                                &bu::BU_TRATPENS,
                                &bu::BU_CONTRIBUTO_AGGIUNTO,
                                &bu::BU_IMPONIBILE_PREVIDENZIALE_ASSOGGETTAMENTO_5,
                                &bu::BU_IMPONIBILE_IRPEF_ASSOGGETTAMENTO_6,
                                &bu::BU_IMPOSTA_ULTERIORE,
                                &bu::BU_ESENTE_LIMITE_PREVIDENZIALE,
                                &bu::BU_ESENTE_PREVIDENZIALE_4,
                                &bu::BU_ESENTE_LIMITE_FISCALE,
                                &bu::BU_978,
                                &bu::BU_IMPORTO_FNETTO,
                                &bu::BU_CREDITO_DA_RESTITUIRE,
                                &bu::BU_FONDO_AZIENDA,
                                &bu::BU_FONDO_DIPENDENTE})
        setDec(busta, *c, Dec{});
    if (altriDati != nullptr) setDec(altriDati, ab::AB_ORE_BANCA_ORE, Dec{});
    // The accruals of the 13th to 16th month in deduction, and those of them due to the wage
    // supplement, are rebuilt by the rows of the computation: cleared with their log fields.
    for (int k = 0; k < ab::AB_DETRAZIONE_RATEI.ripetizioni; ++k) {
        if (altriDati != nullptr)
            cfinit_log(ctx, CAMPO_LOG_RATEI_DETRAZIONE + k, "", altriDati,
                       posizioneLog(altriDati, ab::AB_DETRAZIONE_RATEI, k), 7, TIPO_DECIMALE);
        if (ctx->datiNuovoConguaglio != nullptr)
            cfinit_log(ctx, CAMPO_LOG_RATEI_CIG + k, "", ctx->datiNuovoConguaglio,
                       posizioneLog(ctx->datiNuovoConguaglio, ab::AB_NC_DEDUZIONI, k), 7,
                       TIPO_DECIMALE);
    }
    for (int campo = CAMPO_LOG_RATEI_DETRAZIONE; campo < CAMPO_LOG_RATEI_CIG + 4; ++campo)
        calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), campo);
    if (ctx->datiSBuste != nullptr) {
        char* s = ctx->datiSBuste;
        setDec(s, sb::SB_IMPONIBILE_ALTRE_INDENNITA_TFR, Dec{});
        setDec(s, sb::SB_BASE_INPS_ALTRE_INDENNITA_TFR, Dec{});
        setDec(s, sb::SB_RITENUTA_ALTRE_INDENNITA_TFR, Dec{});
        pds::setLettera(s, sb::SB_CAUSALE_AZIENDA_INSERITA, 'N');
    }
    // The work totals are rebuilt by every full valuation; the rates and the switches that other
    // steps set are kept.
    ValutazioneCausali& v = ctx->valutazione;
    const ValutazioneCausali tenuti = v;
    v = ValutazioneCausali{};
    std::memcpy(v.aliquotaContributiva, tenuti.aliquotaContributiva, 7);
    std::memcpy(v.riduzioneAliquotaContributiva, tenuti.riduzioneAliquotaContributiva, 7);
    std::memcpy(v.esenzioneAltreIndennitaTfr, tenuti.esenzioneAltreIndennitaTfr, 7);
    v.controlloConguaglioFineAnno = tenuti.controlloConguaglioFineAnno;
    v.carattereTerzi = ' ';
}

int fnCausaleProspettoMalattia(CalcoloBustaContext* ctx, char* altriDati, int n) {
    if (!prospettoMalattia(riga(ctx, n))) return 0;
    rigaProspetto(ctx, altriDati, n);
    return 1;
}

int fnCausaleProspettoInfortunio(CalcoloBustaContext* ctx, char* altriDati, int n) {
    if (!prospettoInfortunio(ctx, riga(ctx, n))) return 0;
    rigaProspetto(ctx, altriDati, n);
    return 1;
}

int fnCausaleMensilitaAggiuntiva(CalcoloBustaContext* ctx, char* altriDati, int n) {
    const char* r = riga(ctx, n);
    if (!mensilitaAggiuntiva(r) || segnoBlocco(r) == 1) return 0;
    // An accrual that cannot be computed has told so: the rows keep the values they have.
    if (sbMaturazioneMensilitaAggiuntive(ctx, altriDati) != 0) return 1;
    if (personalizzazione(r, "TREDI"))
        fnCausaleTredicesima(ctx);
    else if (personalizzazione(r, "QUATT"))
        fnCausaleQuattordicesima(ctx);
    else
        sbCausaliQuindicesimaSedicesima(ctx, personalizzazione(r, "QUIND") ? "QUIND" : "SEDIC", 5);
    return 1;
}

void fnCalcolaCausaliBusta(CalcoloBustaContext* ctx, char* altriDati, int modo) {
    if (ctx == nullptr || ctx->recordBusta == nullptr) return;
    if (modo == 0) {
        sbAzzeraCampiCalcoloCausali(ctx, altriDati);
        sbCaricaValoriInfortunioEdile(ctx);
        passoPrincipale(ctx, altriDati);
        chiusuraDopoPassoPrincipale(ctx);
    }
    passoFinale(ctx, altriDati, modo);
    if (modo == 0) chiusuraFinale(ctx, altriDati);
}

}  // namespace kal::payslip
