/*
 * Proposes, checks and verifies the values of a pay item entered on a payslip.
 * fnControlloCausaleDuplicata compares the item with the rows already present and
 * fnControlliInserimentoCausale applies the rules of its class; both show their own messages, but
 * their result codes have different meanings. The item's definition drives the quantities: its
 * exposure and unit go through valoreEsposto, which serves both the proposal and
 * sbGiorniOreEspostiCausale. fnVerificaGiorniOreCausale then compares the typed quantity with a
 * computed figure that its caller passes in.
 */
#include "payslip_engine/interfaccia/controlli_inserimento_causale.hpp"

#include <cstdio>
#include <string>
#include <string_view>

#include "payslip_engine/causali/ammissibilita_causale.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/fondi/causale_cassce.hpp"
#include "payslip_engine/interfaccia/gestione_causale.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using namespace valori;

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

// The three answers of fnControlloCausaleDuplicata: no objection, a message shown without
// refusing, and a refusal.
constexpr int PROSEGUI = 0;
constexpr int PROSEGUI_SEGNALATA = 1;
constexpr int RIFIUTA = 2;
// The items that only the engine sets from its own tables.
constexpr int CODICI_SOLO_AUTOMATICI[] = {10618, 10619};

// A code of 0 or less fails without a read of the archive.
bool leggiDefinizione(int codice, char* definizione) {
    return codice > 0 &&
           labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione, 0) == 1;
}

// The year whose brackets and rates tax the arrears of earlier years.
int annoArretrati(int annoBusta) {
    // Each limit belongs to the earlier band: 1999 gives 1997, 2002 gives 1998 and 2004 gives
    // 2002. From 2005 on the payslip's own year is used.
    if (annoBusta <= 1999) return 1997;
    if (annoBusta <= 2002) return 1998;
    if (annoBusta <= 2004) return 2002;
    return annoBusta;
}

// The days or hours that an exposure ('1' contractual, '2' worked) and unit fix; false when the
// pair fixes none.
bool valoreEsposto(const CalcoloBustaContext* ctx, char esposizione, char unita, Dec& valore) {
    const char* a = ctx->anagraficaDipendente;
    const Dec oreProprie = pds::dec(a, di::DIP_ORE_MENSILI_PROPRIE);
    // Part-time figures need monthly hours of the employee's own: without them neither the flag
    // nor the '2' in the qualification code has any effect.
    const bool partTimeOre =
        !oreProprie.zero() && (ctx->tabelle.codiceRetribuzioneQualifica[1] == '2' ||
                               pds::lettera(a, di::DIP_FLAG_PART_TIME) == 'S');
    if (esposizione == '1' && unita == 'G') {
        // A part-timer's days are derived from the hours: 80 monthly hours at 8 a day give 10
        // days.
        valore = partTimeOre ? dividi(oreProprie, pds::dec(a, di::DIP_ORE_GIORNALIERE))
                             : pds::dec(a, di::DIP_ORE_MENSILI);
        return true;
    }
    if (esposizione == '1' && unita == 'H') {
        valore = partTimeOre ? oreProprie : pds::dec(a, di::DIP_ORE_TEMPO_PIENO);
        return true;
    }
    if (esposizione == '2' && unita == 'H') {
        valore = leggi(ctx->datiBusta.oreLavorate);
        return true;
    }
    if (esposizione == '2' && unita == 'G') {
        valore = Dec::daIntero(ctx->datiBusta.intero37);
        return true;
    }
    // valore is left untouched here, so a caller that starts from zero still has zero.
    return false;
}

}  // namespace

void sbTotaleImportiCausalePresenti(CalcoloBustaContext* ctx, int codice) {
    Dec totale;
    // The first row with code 0 ends the scan. "RECOM" rows stay out of the total, and when no row
    // matches, a zero replaces the previous total.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n)
        if (codiceRiga(ctx, n) == codice && !personalizzazione(riga(ctx, n), "RECOM"))
            totale += importo(riga(ctx, n));
    scrivi(ctx->gestioneCausale.importiCausalePresenti, totale);
}

int fnControlloCausaleDuplicata(CalcoloBustaContext* ctx, const char* entrata) {
    const int codice = pds::intero(entrata, cb::CB_CODICE);
    char definizione[DIMENSIONE_RECORD] = {};
    if (leggiDefinizione(codice, definizione) &&
        pds::testo(definizione, ca::CA_CLASSE) == "CIGDR ") {
        fnMessaggioBusta(7, 22, 0, 12, "La causale non pu\xf2 essere inserita manualmente.");
        return RIFIUTA;
    }
    for (int c : CODICI_SOLO_AUTOMATICI)
        if (codice == c) {
            fnMessaggioBusta(0, 0, 0, 12, "La causale non pu\xf2 essere inserita manualmente.");
            return RIFIUTA;
        }
    // The total is stored even when the item turns out to be new or is refused below, but not for
    // the items refused above.
    sbTotaleImportiCausalePresenti(ctx, codice);
    int stesse = 0, cig = 0, carenza = 0, solidarieta = 0, oreRidotte = 0;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        if (codiceRiga(ctx, n) != codice) continue;
        const char* r = riga(ctx, n);
        ++stesse;
        if (personalizzazione(r, "CIG")) ++cig;
        if (unaDelle(r, {"CARRIM", "MCAREN"})) ++carenza;
        if (unaDelle(r, {"SOLID1", "SOLID2", "SOLID3", "SOLID4"})) ++solidarieta;
        if (unaDelle(r, {"OREPER", "OREPPT"})) ++oreRidotte;
    }
    if (stesse == 0) return PROSEGUI;
    // The order of these tests decides the outcome: one CIG row among the repeated ones refuses
    // the item, even if another is a waiting period, which alone would let it pass without a
    // message.
    if (cig != 0) {
        fnMessaggioBusta(7, 22, 0, 12,
                         "La causale \xe8 gi\xe0 stata inserita.\nUtilizzare la successiva in "
                         "ordine progressivo.");
        return RIFIUTA;
    }
    // A sickness waiting period may recur within the month.
    if (carenza != 0) return PROSEGUI;
    fnMessaggioBusta(7, 22, 0, 12,
                     "La causale \xe8 gi\xe0 stata inserita all'interno di questa busta paga.");
    // One message serves different outcomes: the solidarity items and OREPER or OREPPT are refused
    // after it, while another repeated item is only reported.
    if (solidarieta != 0) return RIFIUTA;
    return oreRidotte == 0 ? PROSEGUI_SEGNALATA : RIFIUTA;
}

void sbPropostaValoriCausale(CalcoloBustaContext* ctx, const char* /*busta*/, char* entrata,
                             const char* definizione) {
    Dec valore;
    if (valoreEsposto(ctx, pds::lettera(definizione, ca::CA_ESPOSIZIONE),
                      pds::lettera(definizione, ca::CA_UNITA), valore))
        pds::setDec(entrata, cb::CB_QUANTITA, valore);
    // The percentage is overwritten in any case, even with zero, while the quantity and the rate
    // keep what the entry holds when the definition gives none.
    pds::setDec(entrata, cb::CB_PERCENTUALE, pds::dec(definizione, ca::CA_PERCENTUALE_PROPOSTA));
    const Dec unitario = valoriModulo().flagValuta != 0
                             ? pds::dec(definizione, ca::CA_UNITARIO_EURO)
                             : pds::dec(definizione, ca::CA_UNITARIO_LIRE);
    if (!unitario.zero()) pds::setDec(entrata, cb::CB_TARIFFA, unitario);
}

int fnControlliInserimentoCausale(CalcoloBustaContext* ctx, char* busta, char* entrata,
                                  const char* definizione, int tipoEntrata) {
    // The 1 survives only for MCAREN and CARRIM, which skip the admission check. Other items end
    // with 0 when admitted and -1 when refused, and no later step lifts a -1.
    int esito = 1;
    const std::string_view x = pds::testo(definizione, ca::CA_CLASSE);
    const std::string_view x5 = x.substr(0, 5);
    // Used by the first and the last step. On the payslip for a deceased worker's heirs a code '2'
    // is already refused by the first, so the notice on arrears is not reached.
    const char fiscale = pds::lettera(definizione, ca::CA_CODICE_FISCALE);

    // 1. The arrears paid to a deceased worker's heirs: only positive, ordinarily taxed items.
    if (pds::lettera(busta, bu::BU_GENERE) == 'A' &&
        pds::lettera(busta, bu::BU_SOTTOGENERE) == 'N' &&
        pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5' &&
        (x5 == "PREAV" || x == "PREESO" || x == "RITTFR" || (fiscale != '0' && fiscale != '1'))) {
        fnMessaggioBusta(
            4, 22, 0, 12,
            "Nella busta di tipo \"Aggiuntivo\" con opzione \"N - Altro\", per l'erogazione di "
            "importi arretrati ai dipendenti deceduti, \xe8 possibile inserire solo causali "
            "positive a tassazione ordinaria.\nGli importi verranno comunque tassati con "
            "l'applicazione dell'aliquota minima, in quanto si considerano erogati agli eredi.");
        return -1;
    }
    // 2. The Cassa Edile advance: the year's base and the entry's percentage of it.
    if (x == "CASSCE")
        sbCalcolaCausaleCASSCE(busta, pds::posto(entrata, cb::CB_TARIFFA),
                               pds::posto(entrata, cb::CB_PERCENTUALE),
                               pds::posto(entrata, cb::CB_IMPORTO));
    // 3. The notice keeps the period of the previous month's instalment.
    if (x5 == "PREAV") fnDatePreavvisoBustaPrecedente(ctx, entrata);
    // 4. One hourly parental-leave item per personalisation.
    if (x5 == "CONOR") {
        // The whole personalisation is compared, so CONOR1 and CONOR2 can stand together while a
        // second CONOR1 is refused.
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
            if (pds::testo(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE) != x) continue;
            char testo[320];
            std::snprintf(testo, sizeof testo,
                          "Non \xe8 possibile inserire pi\xf9 causali di congedo parentale ad ore "
                          "con uguale personalizzazione (%6.6s).\nUtilizzare una causale con "
                          "diversa personalizzazione.",
                          std::string(x).c_str());
            fnMessaggioBusta(0, 0, 0, 12, testo);
            return -1;
        }
    }
    // 6. Home work only for home workers.
    if (x5 == "LADOM" && pds::lettera(ctx->anagraficaDipendente, di::DIP_LAVORO_DOMICILIO) != 'S') {
        fnMessaggioBusta(
            4, 22, 0, 12,
            "La causale inserita \xe8 utilizzabile solo per i Lavoratori a Domicilio.");
        // Unlike the refusals above, this one does not return: the later checks still run and can
        // show their own messages.
        esito = -1;
    }
    // 7. Injury pay of a statement made by the injury management.
    if ((x5 == "INFGA" || x5 == "INFED") && pds::lettera(busta, bu::BU_INFORTUNIO) == 'S') {
        fnMessaggioBusta(5, 22, 0, 12,
                         "Non \xe8 possibile inserire questa causale in quanto risulta gi\xe0 "
                         "essere elaborato un prospetto per infortunio dalla apposita gestione.");
        esito = -1;
    }
    // 8. The admission check, except for the waiting periods of a sickness.
    if (x != "MCAREN" && x != "CARRIM") {
        // Entry type 11 takes FNETTO without the admission check; with another type it is checked
        // like the rest.
        if (x == "FNETTO" && tipoEntrata == 11) {
            if (esito != -1) esito = 0;
        } else {
            // Called even after a refusal by step 6 or 7, but its approval cannot turn that -1
            // back into 0.
            const int rifiutata = fnControlloAmmissibilitaCausale(ctx, definizione, entrata);
            esito = (rifiutata != 0 || esito == -1) ? -1 : 0;
        }
    }
    // 9. Arrears of earlier years are taxed at the average rate of their year.
    if (fiscale == '2') {
        // This notice leaves the result as it is and also appears for an item just refused. A
        // payslip of 2001 names 31/12/1998.
        char testo[256];
        std::snprintf(testo, sizeof testo,
                      "L'imposta relativa agli arretrati anni precedenti, verr\xe0 assoggettata "
                      "all'IRPEF utilizzando l'aliquota media sviluppata sulla base di scaglioni "
                      "ed aliquote in vigore al 31/12/%d.",
                      annoArretrati(pds::intero(busta, bu::BU_ANNO)));
        fnMessaggioBusta(4, 19, 0, 12, testo);
    }
    return esito;
}

void sbGiorniOreEspostiCausale(CalcoloBustaContext* ctx, char* entrata, char* valore,
                               int memorizza) {
    // Stays zero when the definition cannot be read or its pair fixes no figure, and that zero is
    // written out as well. valore may be null when only the entry is to be updated.
    Dec v;
    char definizione[DIMENSIONE_RECORD] = {};
    if (leggiDefinizione(pds::intero(entrata, cb::CB_CODICE), definizione))
        valoreEsposto(ctx, pds::lettera(definizione, ca::CA_ESPOSIZIONE),
                      pds::lettera(definizione, ca::CA_UNITA), v);
    if (valore != nullptr) scrivi(valore, v);
    if (memorizza != 0) pds::setDec(entrata, cb::CB_QUANTITA, v);
}

int fnVerificaGiorniOreCausale(CalcoloBustaContext* /*ctx*/, char* entrata, const char* /*busta*/,
                               const char* calcolato, int messaggio) {
    char definizione[DIMENSIONE_RECORD] = {};
    if (!leggiDefinizione(pds::intero(entrata, cb::CB_CODICE), definizione)) return 1;
    const Dec digitato = pds::dec(entrata, cb::CB_QUANTITA);
    const Dec esposto = leggi(calcolato);
    const char esposizione = pds::lettera(definizione, ca::CA_ESPOSIZIONE);
    if (digitato != esposto) {
        // A contractual or worked exposure admits no figure but the computed one: with 20 computed
        // and 18 typed, the entry goes back to 20 and the answer is still 1. With unit 'M' or
        // another exposure the typed value stands.
        if ((esposizione == '1' || esposizione == '2') &&
            pds::lettera(definizione, ca::CA_UNITA) != 'M') {
            const std::string testo =
                std::string(
                    "Il valore non \xe8 modificabile poich\xe8 il campo 'ESPOSIZIONE\nGG./"
                    "ORE' \xe8 stato attivato in modo tale da esporre sempre il ") +
                (esposizione == '1' ? "valore GG/ORE Contrattuali." : "valore GG/ORE Lavorate");
            fnMessaggioBusta(6, 23, 0, 12, testo.c_str());
            pds::setDec(entrata, cb::CB_QUANTITA, esposto);
        }
        return 1;
    }
    // Reached only when the typed and computed quantities agree, so both are zero here. This is
    // the one case that answers 0; messaggio decides only whether the text is shown.
    if (digitato.zero() && pds::testo(definizione, ca::CA_CLASSE).starts_with("DIARI")) {
        if (messaggio != 0)
            fnMessaggioBusta(6, 22, 0, 12,
                             "In presenza di causali di Trasferta \xe8 necessaria l'indicazione "
                             "del numero di GG./ORE.");
        return 0;
    }
    return 1;
}

}  // namespace kal::payslip
