/*
 * Works out again the sickness items that an earlier month's payslips paid for an event that goes
 * on, and places the results on the current payslip as STRCAR, STRIND and STRINT. The entry
 * function prepares the shared DatiStrEvento, a visitor adds to it for the payslips scanned, and
 * rows are written only once the scan is over. Index 0 stands for the sickness and waiting part, 1
 * for the INPS indemnity and 2 for the integration, in amounts, day totals and item names alike,
 * so the three orders must stay in step.
 */
#include "payslip_engine/fondi/str_evento_continuato.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/eventi/eventi_periodici_busta.hpp"
#include "payslip_engine/eventi/str_evento_continuato.hpp"
#include "payslip_engine/fondi/malattia_cassa_edile.hpp"
#include "payslip_engine/presenze/ore_eventi_presenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace rp = pds::ripres;
namespace tc = pds::tabco;
namespace ab = pds::abuste;
namespace di = pds::dip;
namespace pm = pds::prospetto_malattia;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";

int32_t ultimoGiorno(int anno, int mese) {
    return core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
}

// The view points into the vector's own storage, so it holds only until the next definition is
// read into the same vector.
std::string_view personalizzazione(const std::vector<char>& definizione) {
    return pds::testo(definizione.data(), pds::causa::CA_CLASSE);
}

// Both end days count: from 1 to 5 March is 5 days.
int giorniCertificato(const char* p) {
    return pds::data(p, pm::PM_DATA_EVENTO_27) - pds::data(p, pm::PM_INIZIO_EVENTO) + 1;
}

// What one scan of the month before's payslips gathers.
struct ScansioneStr {
    CalcoloBustaContext* ctx;
    int32_t inizio, fine;
    DatiStrEvento* dati;
    // The result of the scan is not looked at by the caller, so this flag is the only way a failed
    // count gets out of the visitor.
    bool conteggioFallito = false;
};

// A zero divisor gives zero, so daily hours or a contract divisor left empty make the quantity
// vanish instead of stopping the calculation.
Dec diviso(Dec a, Dec b) {
    return b.zero() ? Dec{} : Dec::dividi(a, b);
}

// The master, the statement, the qualification table, the contract record and the item record are
// all read before the first sum, so a payslip left at one of those steps adds nothing to the
// shared data. Part-time status and hour type are settled from master and qualification together,
// since the item branches below depend on them.
int visitaBustaStr(char* busta, void* dati) {
    ScansioneStr& s = *static_cast<ScansioneStr*>(dati);
    DatiStrEvento& d = *s.dati;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    char m[DIMENSIONE_RECORD] = {};
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(m, anno, dipendente, 1, 0) != 0) return 3;
    char pr[DIMENSIONE_RECORD] = {};
    if (fnCertificatoMalattiaBusta(busta, s.inizio, s.fine, pr) != 1) return 3;
    char nc[DIMENSIONE_RECORD] = {};
    const bool conNuovoConguaglio =
        labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc, 1, 0) == 0;
    char q[DIMENSIONE_RECORD] = {};
    pds::setData(q, pds::tabqu::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    if (fnLeggiTabellaBusta(pds::intero(busta, bu::BU_QUALIFICA), conNuovoConguaglio ? 3 : 1, '2',
                            "/usr/pag/base/tabqu", q, 0) != 1)
        return 3;
    const bool partTime = fnIsPartTime(m, q) == 1;
    const bool tipoI = fnOreMensiliTipoI(m, q) == 1;
    if (pds::intero(m, di::DIP_TABELLA_INDENNITA) == 0) return 1;
    char contratto[DIMENSIONE_RECORD];
    // The key is built on a blank record: the two bytes of the allowance table number are copied
    // as stored, with no conversion, and level 'I' selects the section that holds the sickness
    // settings used below.
    std::memset(contratto, ' ', sizeof contratto);
    std::memcpy(pds::posto(contratto, tc::TC_CONTRATTO), pds::posto(m, di::DIP_TABELLA_INDENNITA),
                2);
    pds::setLettera(contratto, tc::TC_LIVELLO, 'I');
    if (fnLeggiTabellaBusta(0, 0, '3', ARCHIVIO_TABCO, contratto, 0) != 1) return 3;
    std::vector<char> causali(DIMENSIONE_RECORD + 52, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return 1;
    const char* c = causali.data();

    // The statement's days, with those of its linked statements when it is short.
    const bool ricaduta = pds::lettera(pr, pm::PM_RICADUTA) == 'R';
    int giorniD = giorniCertificato(pr);
    // The length is tested again after each addition, so linked statements are read only while it
    // is still below 7. A relapse of 4 days with 3 waiting days on the payslip reaches 7 and needs
    // none; a first statement of 4 days goes straight to its linked ones.
    if (giorniD < 7 && ricaduta) giorniD += giorniCarenzaBusta(c);
    if (giorniD < 7) giorniD += fnGiorniCertificatiCollegati(pr, ricaduta ? 'R' : 'N');
    // Within the item loop this decides only whether days are totalled; the amounts are summed for
    // short statements too.
    const bool lungo = giorniD >= 7;

    const int cassa = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE);
    const Dec oreGiorno = pds::dec(m, di::DIP_ORE_GIORNALIERE);
    const Dec ore673 = pds::dec(pr, pm::PM_ORE_PRIMO_GIORNO);
    const int pagati = pds::intero(pr, pm::PM_GIORNI_INTEGRAZIONE);
    const Dec giorniPagati = Dec::daIntero(pagati);
    const char classe = pds::lettera(contratto, tc::TC_MESI_MN);
    const char orario = pds::lettera(m, di::DIP_CLASSE_ORARIO);
    // This is true only with own monthly hours on the master, a part-time mark from either the
    // qualification or the master, and part-time type 'I'. It moves a worker of schedule class '3'
    // from the MALDEH and MALDEG branch to the HHLMAL and GGLMAL one.
    const bool orarioTipoI = !pds::dec(m, di::DIP_ORE_MENSILI_PROPRIE).zero() &&
                             (pds::lettera(q, pds::tabqu::TQ_71) == '2' ||
                              pds::lettera(m, di::DIP_FLAG_PART_TIME) == 'S') &&
                             pds::lettera(m, di::DIP_TIPO_PART_TIME) == 'I';
    const int causaleMalattia = pds::intero(contratto, tc::TC_SEZIONE_I_453);
    // Found beforehand because, with a building fund, several rows may carry the sickness item and
    // only the last one is valued.
    int ultimaMalattia = -1;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni && pds::intero(c, cb::CB_CODICE, i) != 0; ++i)
        if (pds::intero(c, cb::CB_CODICE, i) == causaleMalattia) ultimaMalattia = i;
    // The unit is known only once the sickness row has been valued. An HHLMAL or GGLMAL row that
    // comes earlier, and does not use its own unit, finds no unit here and gets a zero quantity.
    char unitaMalattia = '\0';
    // The waiting-day value of a quantity, into STRCAR and (for a long statement) its day total.
    auto aCarenza = [&](Dec v, int i, bool inOre) {
        Dec valore;
        sbValoreQuantitaCausale(v, c, i, &valore);
        d.importi[0] += valore;
        if (lungo) d.totali[0] += inOre ? diviso(v, oreGiorno) : v;
    };
    std::vector<char> def;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(c, cb::CB_CODICE, i);
        if (codice == 0) break;
        if (!leggiDefinizione(codice, def)) continue;
        const char unitaVoce = pds::lettera(def.data(), pds::causa::CA_UNITA);
        const std::string_view p = personalizzazione(def).substr(0, 6);
        if (codice == causaleMalattia && causaleMalattia != 0) {
            // With a building fund the row is picked by position, the last one; without it, by
            // percentage, which must equal the integration percentage of the statement.
            if (cassa != 0 ? i != ultimaMalattia
                           : pds::dec(c, cb::CB_PERCENTUALE, i) !=
                                 pds::dec(pr, pm::PM_PERCENTUALE_INTEGRAZIONE))
                continue;
            unitaMalattia = unitaVoce;
            Dec v;
            if (unitaVoce == 'H') {
                // Five paid days of 8 hours with 4 first-day hours give 40 - 4 = 36 hours. The
                // figure is kept in prima because the attendance count may replace it.
                v = giorniPagati * oreGiorno;
                if (!ore673.zero()) v -= ore673;
                const Dec prima = v;
                char x1 = ' ', x2 = ' ';
                if (tipoI) {
                    x1 = 'X';
                    if (pds::dec(m, di::DIP_ORE_MENSILI) > Dec::daIntero(22) && !partTime) x2 = 'X';
                }
                // The hours go in through ore and are read back from it after the call, so the
                // count can change them; perGiorno is only handed over.
                char ore[7], perGiorno[7];
                v.salva(ore, 7);
                oreGiorno.salva(perGiorno, 7);
                // The waiting days' hours from the attendance sheet, when the company keeps
                // one; a count that cannot be made (told) stops the payslip.
                if (fnGiorniEventoMalattiaInfortunio(pr, ore, perGiorno, 0, d.ditta, x1, x2, ' ',
                                                     ' ') < 0) {
                    s.conteggioFallito = true;
                    return 3;
                }
                v = Dec::carica(ore, 7);
                // For a relapse the attendance hours cannot exceed the paid time: with the figures
                // above the ceiling is 36 hours with a building fund and the full 40 without one.
                if (ricaduta) v = std::min(v, cassa != 0 ? prima : giorniPagati * oreGiorno);
                if (cassa == 0 && pds::lettera(m, di::DIP_LAVORATORE_DOMESTICO) == 'S') {
                    const Dec h = pds::dec(m, di::DIP_ORE_MENSILI_PROPRIE).zero()
                                      ? pds::dec(m, di::DIP_ORE_TEMPO_PIENO)
                                      : pds::dec(m, di::DIP_ORE_MENSILI_PROPRIE);
                    const Dec divisore =
                        Dec::daIntero(pds::intero(contratto, tc::TC_SEZIONE_I_DIVISORE));
                    // Domestic workers are brought back to their average day. With 104 monthly
                    // hours and a divisor of 26 the day is 4 hours, so 5 paid days make 20; of
                    // these the share 36 / (36 + 4) counts, which gives 18 hours.
                    v = diviso(v * (giorniPagati * diviso(h, divisore)), v + ore673);
                }
            } else {
                // The same sum in days: 5 paid days less 4 / 8 give 4.5, which matches 36 hours at
                // 8 a day.
                v = ore673.zero() ? giorniPagati : giorniPagati - diviso(ore673, oreGiorno);
            }
            Dec valore;
            sbValoreQuantitaCausale(v, c, i, &valore);
            d.importi[0] += valore;
            // The caller compares this percentage with that of the event's band to decide whether
            // there is anything to adjust; if several rows are valued, the last one sets it.
            d.percentualePagata = pds::dec(c, cb::CB_PERCENTUALE, i);
            if (lungo) d.totali[0] += unitaVoce == 'H' ? diviso(v, oreGiorno) : v;
        } else if (p == "INMLRP" || p == "INRCRP" || p == "INMLSP") {
            // Days and indemnity come from the statement; the row's own quantity and amount are
            // not used, only its presence on the payslip.
            if (lungo) d.totali[1] += Dec::daIntero(pds::intero(pr, pm::PM_GIORNI_INPS));
            d.importi[1] += pds::dec(pr, pm::PM_INDENNITA_INPS);
        } else if (p == "ITMLDT") {
            if (lungo) {
                Dec somma;
                for (int k = 0; k < 3; ++k)
                    somma += pds::dec(pr, pm::PM_QUANTITA_INTEGRAZIONE, k);
                // Part-time workers have a switch of their own for turning the integration into
                // days.
                const int interruttore =
                    pds::intero(contratto, partTime ? tc::TC_STR_INTEGRAZIONE_GIORNI_PT
                                                    : tc::TC_STR_INTEGRAZIONE_GIORNI);
                // The statement's three quantities are turned from hours into days in two cases:
                // the switch is set and the row is in hours, or there is no building fund and the
                // worker has schedule class '1' or is part-time. For example, 24 hours at 8 a day
                // become 3 days.
                if ((interruttore != 0 && unitaVoce == 'H') ||
                    (cassa == 0 && (orario == '1' || partTime)))
                    somma = diviso(somma, oreGiorno);
                d.totali[2] += somma;
            }
            // The building workers' integration is used only when the payslip has a fund and that
            // fund is not one without rates; otherwise the ordinary integration amount is taken.
            const bool conAliquote = cassa != 0 && fnCassaEdileSenzaAliquote(busta) == 0;
            d.importi[2] +=
                pds::dec(pr, conAliquote ? pm::PM_INTEGRAZIONE_EDILI : pm::PM_IMPORTO_INTEGRAZIONE);
        } else if (p == "HHLMAL" || p == "GGLMAL") {
            // This condition and the one for MALDEH and MALDEG exclude each other: class '1'
            // occurs only here, and for class '2' the schedule class, the proportioning mode and
            // orarioTipoI lead to one side at most. The first-day hours are thus not counted both
            // as worked and as a difference.
            const bool ammessa =
                pds::lettera(pr, pm::PM_INTEGRAZIONE) == 'S' && !ore673.zero() &&
                (classe == '1' ||
                 (classe == '2' && orario == '3' &&
                  (pds::lettera(m, di::DIP_MODO_RIPROPORZIONE) == 'S' || orarioTipoI)));
            if (!ammessa) continue;
            Dec v = ore673;
            // With the switch set, the row follows its own unit and anything but 'H' means days;
            // without it, the unit of the sickness row decides.
            const char decide = pds::intero(contratto, tc::TC_STR_UNITA_PROPRIA_ORE) != 0
                                    ? (unitaVoce == 'H' ? 'H' : 'G')
                                    : unitaMalattia;
            if (decide == 'G')
                v = diviso(v, oreGiorno);
            else if (decide != 'H')
                v = Dec{};
            aCarenza(v, i, unitaMalattia == 'H');
        } else if (p == "MALDEH" || p == "MALDEG") {
            const bool ammessa =
                !ore673.zero() && classe == '2' &&
                (orario == '2' ||
                 (orario == '3' && pds::lettera(m, di::DIP_MODO_RIPROPORZIONE) == 'N' &&
                  !orarioTipoI));
            if (!ammessa) continue;
            // The day is the payslip's, not the master's, both for the difference and for turning
            // it into days: 8 hours less 3 leave 5 hours, or 0.625 of a day.
            const Dec oreBusta = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
            Dec v = oreBusta - ore673;
            const char decide = pds::intero(contratto, tc::TC_STR_UNITA_PROPRIA_DIFFERENZA) != 0
                                    ? unitaVoce
                                    : unitaMalattia;
            if (decide == 'G') v = diviso(v, oreBusta);
            aCarenza(v, i, unitaMalattia == 'H');
        }
    }
    // A statement with integration only, and no paid day, has its waiting days in the working
    // days of the calendar; a calendar that cannot be read (told) stops the payslip.
    if (d.totali[0].zero() && pds::lettera(pr, pm::PM_INTEGRAZIONE) == 'C' && pagati == 0) {
        // The total belongs to the whole scan, so days already added by an earlier payslip also
        // keep this count out. Here a return of 0 means success, unlike the reads above that
        // answer 1.
        char giorni[7];
        if (fnGiorniCarenzaEvento(s.ctx, m, q, pr, giorni) != 0) {
            s.conteggioFallito = true;
            return 3;
        }
        d.totali[0] += Dec::carica(giorni, 7);
    }
    return 1;
}

}  // namespace

// Returns 1 when there is something to adjust, 0 when there is not and -1 when a count failed
// during the scan. The shared data are cleared first, then the band is looked up, and only with a
// band found are the dates and company added that the visitor needs.
int fnCausaliStrDaEventoContinuato(CalcoloBustaContext* ctx, int32_t inizio, int32_t fine,
                                   int32_t fineVecchia, int anno, int mese,
                                   const char* riepilogoPrima, int indice, int codice,
                                   const char* evento) {
    (void)fine;
    DatiStrEvento dati;
    sbAzzeraDatiStr(&dati);
    fnFasciaEventoContinuato(ctx, inizio, fineVecchia, codice, evento, &dati);
    if (dati.stato == 0) return 0;
    dati.inizio = inizio;
    const int32_t fineVoce = pds::data(riepilogoPrima, rp::RP_EVP_FINE, indice);
    const core::DataCivile f = core::dataDaNumero(fineVoce);
    // The period is cut at the end of the scanned month. For February 2024 an event ending on 10
    // February keeps that date, while one ending on 5 March is read up to 29 February.
    dati.fine = f.anno == anno && f.mese == mese ? fineVoce : ultimoGiorno(anno, mese);
    dati.ditta = pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA);
    ScansioneStr s{ctx, dati.inizio, dati.fine, &dati};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, mese, pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE), "B", 0, mese, ' ', 0, 0,
        visitaBustaStr, &s);
    // Tested before any row is placed, so a failed count leaves the current payslip without
    // partial adjustments.
    if (s.conteggioFallito) return -1;
    // In state 2, when the percentage already paid equals that of the band, the month was paid
    // correctly for this purpose and the sums are dropped.
    if (dati.stato == 2 && dati.percentualePagata == dati.percentualeFascia) return 0;
    static const char* const voci[3] = {"STRCAR", "STRIND", "STRINT"};
    int esito = 0;
    for (int k = 0; k < 3; ++k) {
        if (dati.importi[k].zero() && dati.totali[k].zero()) continue;
        // An item with days but no amount gets no row, yet it still makes the result 1 and so lets
        // the day totals be stored.
        if (!dati.importi[k].zero()) {
            char importo[7];
            dati.importi[k].salva(importo, 7);
            sbImpostaRigaCausalePersonalizzazione(ctx, voci[k], importo);
        }
        esito = 1;
    }
    if (esito == 1) {
        // Only the integration days and the sickness days are stored. The INPS days serve no
        // further than the test above, where they can make the result 1 by themselves.
        pds::setDec(ctx->datiNuovoConguaglio, ab::AB_TOTALE_TERZI_GIORNI, dati.totali[2]);
        pds::setDec(ctx->datiNuovoConguaglio, ab::AB_TOTALE_PRIMI_GIORNI, dati.totali[0]);
    }
    return esito;
}

}  // namespace kal::payslip
