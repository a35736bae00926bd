/*
 * Builds the month's social-security base from fixed pay scaled to the time paid plus the shares
 * of the variable rows. The pay basis, modes, divisors and quantities are gathered once in a
 * Tempo, which riproporziona applies to the sum of the four pay elements and then to the fixed
 * rows. The remaining rows go through quotaClasse, which hands classes '2' and '3' to the public
 * quota function. All shares collect in one running total, rounded after both passes over the
 * rows.
 */
#include "payslip_engine/contributi/imponibile_riproporzionato.hpp"

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/mensilita_tfr/elementi_fissi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
using namespace valori;

// How the month's time works an amount down: the pay basis, the fixed-amount mode and the
// re-proportioning mode of the master, with the payslip's hours and days.
struct Tempo {
    char base;
    bool fisso;
    char modoFisso;
    char modoMese;
    Dec divisoreGiornaliero, divisoreOrario, oreFisse, oreLavorate, giorniLavorati, quantitaMese;
};

Tempo tempo(const CalcoloBustaContext* ctx) {
    const char* a = ctx->anagraficaDipendente;
    const char* busta = ctx->recordBusta;
    // The values fill Tempo by position, so their order must follow the order of its fields; a
    // swap between two Dec fields would still compile.
    return {lettera(a, di::DIP_CLASSE_ORARIO),
            fnDipendenteImportoFissoElementi(ctx),
            lettera(a, di::DIP_TIPO_PART_TIME),
            lettera(a, di::DIP_MODO_RIPROPORZIONE),
            dec(a, di::DIP_ORE_MENSILI),
            dec(a, di::DIP_ORE_TEMPO_PIENO),
            dec(a, di::DIP_ORE_MENSILI_PROPRIE),
            dec(busta, bu::BU_ORE_LAVORATE),
            Dec::daIntero(pds::intero(busta, bu::BU_GIORNI)),
            dec(busta, bu::BU_GG_ORE_RETRIBUITE)};
}

// The monthly mode: days worked, the monthly quantity or the whole amount.
Dec perModoMese(const Tempo& t, Dec importo) {
    // For example, 2600 with a daily divisor of 26 gives 100 a day: 20 days worked bring 2000,
    // mode 'R' uses the monthly quantity in place of the days, and 'S' keeps 2600. An unlisted
    // mode brings zero.
    const Dec giornaliera = dividi(importo, t.divisoreGiornaliero);
    switch (t.modoMese) {
        case ' ':
        case '\0':
        case 'N':
            return giornaliera * t.giorniLavorati;
        case 'R':
            return giornaliera * t.quantitaMese;
        case 'S':
            return importo;
        default:
            return Dec{};
    }
}

// The amount worked down to the time paid; the elements take the monthly mode only under the
// monthly pay basis, the fixed rows under any basis that is neither hourly nor daily.
Dec riproporziona(const Tempo& t, Dec importo, bool soloMensile) {
    const Dec oraria = dividi(importo, t.divisoreOrario);
    // Bases '1' and '2' are settled before the fixed-amount test, so that mode has no effect on
    // them. On base '1', 1730 with an hourly divisor of 173 and 100 hours worked gives 1000.
    if (t.base == '1') return oraria * t.oreLavorate;
    if (t.base == '2') return dividi(importo, t.divisoreGiornaliero) * t.giorniLavorati;
    if (t.fisso) {
        // Both fixed modes use the same hourly rate and differ only in the hours: 'I' takes those
        // of the employee's master, 'R' those worked on the payslip. Another mode brings zero and
        // never falls through to the monthly mode.
        if (t.modoFisso == 'I') return oraria * t.oreFisse;
        if (t.modoFisso == 'R') return oraria * t.oreLavorate;
        return Dec{};
    }
    if (soloMensile && t.base != '3') return Dec{};
    return perModoMese(t, importo);
}

// What a row that is not a fixed row brings to the base by its subjection class.
void quotaClasse(CalcoloBustaContext* ctx, int n, Dec& totale) {
    const char* r = riga(ctx, n);
    const Dec a = importo(r);
    switch (lettera(r, rcb::RCB_CODICE_PREVIDENZIALE)) {
        case '1':
        case '9':
            totale += a;
            return;
        case '2':
        case '3': {
            // The quota function adds to a packed 7-byte base, so the running total is written
            // out, increased there and read back; assigning instead of adding keeps it from being
            // counted twice.
            char v[7], base[7];
            scrivi(v, a);
            scrivi(base, totale);
            sbQuotaImponibileCausale(
                ctx, n, lettera(r, rcb::RCB_CODICE_PREVIDENZIALE) == '2' ? 1 : 2, v, base);
            totale = leggi(base);
            return;
        }
        case '4': {
            // A row with no percentage set adds nothing, not its full amount.
            const Dec p = dec(r, rcb::RCB_PERCENTUALE_DETRATTA);
            if (!p.zero()) totale += a - perc(a, p);
            return;
        }
        case '8': {
            const Dec limite = dec(r, rcb::RCB_LIMITE_PREVIDENZIALE_8);
            const bool mese = unita(r) == 'M';
            const char tipo = lettera(r, rcb::RCB_TIPO_LIMITE_PREVIDENZIALE);
            // With type 'E' only the excess over the limit counts, with 'L' the limit itself,
            // whatever the amount. Unless the unit is 'M', the limit is per unit: amount 100,
            // limit 8 and quantity 10 bring 20 under 'E' and 80 under 'L'.
            if (tipo == 'E') {
                const Dec oltre = mese ? a - limite : a - limite * quantita(r);
                if (oltre > Dec{}) totale += oltre;
            } else if (tipo == 'L') {
                totale += mese ? limite : limite * quantita(r);
            }
            return;
        }
        default:
            return;
    }
}

}  // namespace

void sbQuotaImponibileCausale(CalcoloBustaContext* ctx, int n, int modo, const char* importo,
                              char* base) {
    const char* r = riga(ctx, n);
    const Dec a = leggi(importo);
    if (modo == 1) {
        aggiungi(base, arrotonda(Dec::dividi(a, Dec::daIntero(2)), 1));
    } else if (modo == 2) {
        // An amount of 50 with a limit of 4 and a quantity of 10 adds 10; an amount of 40 or less
        // leaves the base untouched.
        const Dec oltre = a - dec(r, rcb::RCB_LIMITE_PREVIDENZIALE) * quantita(r);
        if (oltre > Dec{}) aggiungi(base, oltre);
    }
}

void sbImponibileRiproporzionatoBusta(CalcoloBustaContext* ctx, char* risultato) {
    const char* busta = ctx->recordBusta;
    const Tempo t = tempo(ctx);
    const Dec elementi = dec(busta, bu::BU_PAGA_BASE) + dec(busta, bu::BU_SUPERMINIMO) +
                         dec(busta, bu::BU_CONTINGENZA) + dec(busta, bu::BU_SCATTI);
    Dec totale = riproporziona(t, elementi, true);
    // Rows are read up to the first one with code 0, so the rows in use must stand without gaps.
    // Of the 'T' rows only class '1' counts here, and the second pass skips them all, so no row is
    // counted twice.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (lettera(r, rcb::RCB_TIPO) != 'T') continue;
        const char classe = lettera(r, rcb::RCB_CODICE_PREVIDENZIALE);
        if (classe == '1') totale += riproporziona(t, importo(r), false);
    }
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n)
        if (lettera(riga(ctx, n), rcb::RCB_TIPO) != 'T') quotaClasse(ctx, n, totale);
    scrivi(risultato, arrotonda(totale, 0));
}

}  // namespace kal::payslip
