/*
 * Turns the periodic entries of a monthly attendance summary into payslip rows for one event. Each
 * matching entry is cut at the month's end, and the days it already had in the month before decide
 * how much of its first eight days is still open. One day counter then runs twice, over that
 * window with holidays and over the whole stretch without them, and the two results fill up to
 * three rows. Rows are placed by helpers that hand back an index, and `*righe` is the shared row
 * count, which never goes down.
 */
#include "payslip_engine/eventi/causali_carenza_malattia.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_intervallo.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/eventi/assenze_malattia_mensili.hpp"
#include "payslip_engine/eventi/eventi_periodici_mese.hpp"
#include "payslip_engine/eventi/paghe_evento.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/presenze/ore_eventi_presenze.hpp"
#include "payslip_engine/presenze/presenze_cig_solidarieta.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/assenze_malattia_mensili.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace rp = pds::ripres;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

// The row's period, when its item carries the event's dates.
void datePeriodo(char* riga, const char* definizione, int32_t inizio, int32_t fine) {
    // An item without the 'S' flag leaves the row's two dates as they are.
    if (pds::lettera(definizione, ca::CA_RICHIESTA_PREPARAZIONE) != 'S') return;
    pds::setData(riga, rcb::RCB_DATA_INIZIO, inizio);
    pds::setData(riga, rcb::RCB_DATA_FINE, fine);
}

}  // namespace

// Counts by subtraction: the length of the interval less the days ruled out, so seven days with
// one 'D' and one 'E' give 5 at most. The hours are added to what `ore` already holds, so the
// caller must start it at zero to get the interval alone. An empty interval returns 0 and leaves
// `ore` untouched.
int fnGiorniLavorativiIntervallo(CalcoloBustaContext* ctx, char* ore, int primo, int ultimo,
                                 int carenza) {
    if (ultimo < primo) return 0;
    const core::DataCivile c = core::dataDaNumero(primo);
    // Indexed directly by day of the month, hence the extra place in front of day 1. Only the
    // month of `primo` is loaded; a day of another month would read as blank and be counted even
    // without hours.
    std::string codici(1 + 31 + 1, ' ');
    fnOreGiorniCalendarioIntervallo(ctx, c.mese, c.anno, c.mese, c.anno, codici.data());
    const char* anagrafica = ctx->anagraficaDipendente;
    char dipendente[pds::prospetto_malattia::tracciato.lunghezza] = {};
    pds::setIntero(dipendente, pds::prospetto_malattia::PM_DIPENDENTE,
                   pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE));
    char oreGiorno[7];
    pds::dec(anagrafica, dip::DIP_ORE_GIORNALIERE).salva(oreGiorno, 7);
    const bool sabatoLavorativo = pds::lettera(anagrafica, dip::DIP_TIPO_ORARIO) == 'V';
    Dec totale = Dec::carica(ore, 7);
    int esclusi = 0;
    for (int d = primo; d <= ultimo; ++d) {
        const core::DataCivile g = core::dataDaNumero(d);
        const char codice = g.mese == c.mese ? codici[static_cast<std::size_t>(g.giorno)] : ' ';
        // Zeroed for each day because the test below needs this day's hours alone, not a running
        // total.
        char oreDelGiorno[7] = {};
        // `carenza` also goes to the sheet as both the Saturday and the Sunday switch, so it
        // affects the hours found as well as the calendar codes accepted below.
        fnGiorniDaFoglioPresenze(dipendente, oreDelGiorno, nullptr, oreGiorno, "COP", d, carenza,
                                 carenza, 0, 0);
        const Dec h = Dec::carica(oreDelGiorno, 7);
        // A day that should be worked but has no hours on the sheet is ruled out. An 'S' day falls
        // under this only with schedule 'V'; with other schedules it counts even at zero hours.
        const bool lavorativo =
            codice == 'L' || codice == 'X' || codice == 'Y' || (codice == 'S' && sabatoLavorativo);
        bool conta = codice != 'D' && codice != 'E' && !(lavorativo && h.zero());
        if (carenza == 0 && (codice == 'F' || codice == 'W' || codice == 'Z')) conta = false;
        if (!conta) {
            ++esclusi;
            continue;
        }
        totale += h;
    }
    totale.salva(ore, 7);
    return ultimo - primo + 1 - esclusi;
}

int sbCausaliCarenzaMalattia(CalcoloBustaContext* ctx, int evento, int meseBusta, int* righe) {
    int anno = ctx->annoRiferimento;
    int mese = ctx->meseRiferimento;
    // The summary read is that of the context month or of the month before it, and `mesePrima` is
    // one month further back. With January and `meseBusta` 0, the summary is December of the year
    // before and the earlier days are looked up in November.
    if (meseBusta == 0 && --mese < 1) {
        mese = 12;
        --anno;
    }
    int annoPrima = anno, mesePrima = mese - 1;
    if (mesePrima < 1) {
        mesePrima = 12;
        --annoPrima;
    }
    const char* anagrafica = ctx->anagraficaDipendente;
    const int dipendente = pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE);
    // The episode's quantity in hours for an employee paid by the hour, else in days.
    const char unita = fnDipendenteConImportoFisso(ctx) == 1 ||
                               pds::lettera(anagrafica, dip::DIP_CLASSE_ORARIO) == '1'
                           ? 'H'
                           : 'G';
    const bool diviso = pds::lettera(ctx->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO) == 'V';
    std::vector<char> riepilogo(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
    fnLeggiRipres(dipendente, anno, mese, riepilogo.data());
    // The buffer starts zeroed, so a summary that was not filled in fails this test too and no row
    // is written.
    if (pds::lettera(riepilogo.data(), rp::RP_TIPO) != 'R') return 0;
    const char* r = riepilogo.data();
    const int32_t ultimoDelMese = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    std::vector<char> e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    for (int i = 0; i < rp::EVENTI_PERIODICI; ++i) {
        const int primo = pds::intero(r, rp::RP_EVP_INIZIO, i);
        const int codice = pds::intero(r, rp::RP_EVP_CODICE, i);
        // Entries fill the table from the front: the first one without a start day or a code ends
        // the list.
        if (primo == 0 || codice == 0) break;
        if (codice != evento || fnLeggiTabellaEventi(codice, e.data()) != 1) continue;
        // The check by start day applies when the firm's flag is 'V' or when the month before is
        // being handled. For the payslip month of other firms, all entries of the event pass.
        if ((diviso || meseBusta == 0) &&
            fnIsVocePresenzeCigSolidarieta(ctx->recordDitta, primo, e.data(),
                                           meseBusta != 0 ? 'C' : 'P') == 0)
            continue;
        // 1. The episode, and its days already in the month before.
        const int32_t s = core::numeroGiorno(anno, mese, primo);
        // The days the same event already had before `s` use up part of the eight-day window, so
        // an episode running over from the month before does not start a new one.
        const int prima = fnGiorniEventoPeriodoPrecedente(ctx, dipendente, annoPrima, mesePrima, s,
                                                          s, codice, 1, nullptr);
        // An episode that goes on into the next month stops here at the last day of this one: from
        // the 25th to the 4th in a 31-day month, it covers the 25th to the 31st.
        const int32_t fine = std::min(pds::data(r, rp::RP_EVP_FINE, i), ultimoDelMese);
        // 2. The waiting window: the episode's first eight days, less those of the month before.
        int32_t finestra = -1;
        // With 3 earlier days and an episode from the 1st to the 10th, 3 + 9 reaches 8, so the
        // window ends on the 5th: 3 + 5 = 8 days. With 8 earlier days it ends at s - 1, and with
        // more it stays -1; both fall before `s` and give no waiting days.
        if (prima == 0)
            finestra = std::min(fine, s + 7);
        else if (prima <= 8)
            finestra = prima + (fine - s) >= 8 ? s + 7 - prima : fine;
        char oreCarenza[7] = {}, oreEpisodio[7] = {};
        const int w =
            finestra >= s ? fnGiorniLavorativiIntervallo(ctx, oreCarenza, s, finestra, 1) : 0;
        // Counted with `carenza` 0, so holidays and the 'F', 'W', 'Z' days drop out. `w` can
        // therefore be larger than `giorni` for the same dates.
        const int giorni = fnGiorniLavorativiIntervallo(ctx, oreEpisodio, s, fine, 0);
        const Dec h = Dec::carica(oreEpisodio, 7);

        // 3. The waiting days at the day's pay of the month before.
        int n = -1;
        std::vector<char> definizione;
        // The tests run in order: the insertion happens only when there are days to pay and a row
        // is free, and the definition is read only once `n` is a valid index.
        if (w > 0 && *righe < riga_causale::NUMERO_RIGHE &&
            fnInserisciCausalePersonalizzazioneCampo(ctx, "CMCINM", &n, 6, ca::CA_UNITA.offset,
                                                     'G') != 0 &&
            n >= 0 && leggiDefinizioneCausale(codiceRiga(ctx, n), definizione)) {
            char* riga = ctx->righeCausali[n];
            char giornaliera[7] = {};
            fnScorriBustePerEvento(ctx, nullptr, nullptr, giornaliera, codiceRiga(ctx, n));
            const Dec unitario = Dec::carica(giornaliera, 7);
            pds::setDec(riga, rcb::RCB_IMPORTO_UNITARIO, unitario);
            // The quantity field takes days here, in line with the 'G' asked for in the insertion.
            pds::setDec(riga, rcb::RCB_ORE, Dec::daIntero(w));
            const Dec aliquota = pds::dec(e.data(), ev::EV_ALIQUOTA);
            // The event's own rate wins; a zero rate falls back on the percentage proposed by the
            // item.
            pds::setDec(riga, rcb::RCB_PERCENTUALE,
                        aliquota.zero() ? pds::dec(definizione.data(), ca::CA_PERCENTUALE_PROPOSTA)
                                        : aliquota);
            // The row is locked only when a day's pay was found and the calculation mode is 0.
            pds::setLettera(riga, rcb::RCB_BLOCCATA,
                            !unitario.zero() && ctx->modoCalcolo == 0 ? 1 : 0);
            datePeriodo(riga, definizione.data(), s, fine);
            *righe = std::max(*righe, n + 1);
        }
        // 4. The episode's working days, or hours.
        n = -1;
        // `unita` goes into the insertion and also picks the quantity below. Both uses must agree,
        // or the row would hold days under an item in hours.
        if (giorni > 0 && *righe < riga_causale::NUMERO_RIGHE &&
            fnInserisciCausalePersonalizzazioneCampo(ctx, "CMCDTM", &n, 6, ca::CA_UNITA.offset,
                                                     unita) != 0 &&
            n >= 0 && leggiDefinizioneCausale(codiceRiga(ctx, n), definizione)) {
            char* riga = ctx->righeCausali[n];
            pds::setDec(riga, rcb::RCB_IMPORTO_UNITARIO, Dec{});
            pds::setDec(riga, rcb::RCB_ORE, unita == 'H' ? h : Dec::daIntero(giorni));
            pds::setLettera(riga, rcb::RCB_BLOCCATA, 'c');
            datePeriodo(riga, definizione.data(), s, fine);
            *righe = std::max(*righe, n + 1);
        }
        // 5. The event's further item: in the payslip month that of a part-time employee of the
        // month, for the month before that of the split month.
        const int ulteriore = meseBusta != 0
                                  ? (fnDipendenteConImportoFissoMese(ctx) == 1
                                         ? pds::intero(e.data(), ev::EV_CAUSALE_MESE_FISSO)
                                         : 0)
                                  : pds::intero(e.data(), ev::EV_CAUSALE_MESE_DIVISO);
        // `definizione` is reused and now describes the further item, so its date flag and unit
        // are the ones that count from here on.
        if (ulteriore == 0 || !leggiDefinizioneCausale(ulteriore, definizione)) continue;
        const bool datata = pds::lettera(definizione.data(), ca::CA_RICHIESTA_PREPARAZIONE) == 'S';
        // For an item without dates both bounds stay zero in the insertion.
        char dal[4] = {}, al[4] = {};
        if (datata) {
            core::salvaInt32(dal, s);
            core::salvaInt32(al, fine);
        }
        n = -1;
        if (fnInserisciCausalePeriodo(ctx, ulteriore, "      ", 0, dal, al, &n, 2) != 1 || n < 0)
            continue;
        char* riga = ctx->righeCausali[n];
        if (datata) datePeriodo(riga, definizione.data(), s, fine);
        const bool inOre = pds::lettera(definizione.data(), ca::CA_UNITA) == 'H';
        // Added, not set, so episodes that come back to the same row sum up. The unit is the
        // item's own, not `unita`: five days of 8 hours add 40 to an item in hours and 5 to one in
        // days.
        pds::setDec(riga, rcb::RCB_ORE,
                    pds::dec(riga, rcb::RCB_ORE) + (inOre ? h : Dec::daIntero(giorni)));
        *righe = std::max(*righe, n + 1);
    }
    return 0;
}

}  // namespace kal::payslip
