/*
 * Counts the days worked in a moving three-year window and warns when the count passes the limit.
 * sbAvviaGiornateTriennio must run first: it resets the state in ctx->giornateTriennio and counts
 * the window before the payslip period. sbGiornoGiornateTriennio then takes the sheet's days in
 * ascending order, letting new days in and old ones out. Once the limit is passed, the superato
 * flag stops further counting, so the warning is not repeated for later days.
 */
#include "payslip_engine/calendario/giornate_triennio.hpp"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace pr = pds::pres;
using core::Dec;

// The decree counts the days worked from its entry into force on.
int32_t primoGiornoContato() {
    return core::numeroGiorno(2013, 6, 29);
}

// The same day three years earlier; 29 February of a leap year has none (0), or, as the start
// of a window, is followed by 1 March.
int32_t treAnniPrima(int32_t giorno, bool inizioFinestra) {
    const core::DataCivile d = core::dataDaNumero(giorno);
    // For 29 February 2020 the year 2017 has no such day: a window start becomes 1 March 2017,
    // while a leaving day becomes 0, which the caller's test against the first counted day
    // rejects.
    if (core::dataValida(d.anno - 3, d.mese, d.giorno))
        return core::numeroGiorno(d.anno - 3, d.mese, d.giorno);
    return inizioFinestra ? core::numeroGiorno(d.anno - 3, 3, 1) : 0;
}

// An earlier year counts only when its master is the same worker (same identification code);
// the answer is kept while the scan stays in that year.
bool stessoLavoratore(CalcoloBustaContext* ctx, const char* busta, int anno) {
    if (anno >= pds::intero(busta, bu::BU_ANNO)) return true;
    GiornateTriennioContesto& g = ctx->giornateTriennio;
    // The kept answer is keyed by the year alone, so it holds for one employee until
    // sbAvviaGiornateTriennio resets the state. A failed read is kept as well, as "not the same
    // worker", and is not tried again for that year.
    if (g.annoVerificato != anno) {
        std::vector<char> anagrafica(DIMENSIONE_RECORD, '\0');
        const bool letta =
            labor::files::fnLAVAccessoAnagraficaDipendentiW32(
                anagrafica.data(), anno, pds::intero(busta, bu::BU_DIPENDENTE), 1, 0) == 0;
        g.annoVerificato = anno;
        g.stessoLavoratore =
            letta && pds::testo(anagrafica.data(), dip::DIP_CODICE_LAVORATORE) ==
                         pds::testo(ctx->anagraficaDipendente, dip::DIP_CODICE_LAVORATORE);
    }
    return g.stessoLavoratore != 0;
}

// 1 when the sheet holds ordinary hours for the employee on the day.
bool giornoLavorato(isam::ArchivioAperto& pres, int dipendente, int32_t giorno) {
    std::vector<char> r(static_cast<std::size_t>(std::max(pres.lunghezzaRecord(), 128)), '\0');
    // A day without a readable sheet record counts as not worked.
    if (leggiGiornoFoglio(pres, r, dipendente, giorno) != 0) return false;
    return !pds::dec(r.data(), pr::PR_ORE).zero();
}

// Exactly 400 is still within the limit; 401 shows the warning and gives 0.
int esito(int32_t giorno, const int* contatore) {
    if (*contatore <= LIMITE_GIORNATE_TRIENNIO) return 1;
    sbAvvisoLimiteGiornate(giorno);
    return 0;
}

}  // namespace

int fnGiornateTriennioPrecedente(CalcoloBustaContext* ctx, const char* busta, int* contatore) {
    isam::ArchivioAperto pres("pres", 'r', 'm');
    // Without the attendance archive, or below without a period start, nothing is counted and the
    // answer is the same as for a limit not passed.
    if (!pres) return 1;
    const int32_t inizioPeriodo = pds::data(busta, bu::BU_PERIODO_INIZIO);
    if (inizioPeriodo <= 0) return 1;
    // A period starting on 1 March 2015 would reach back to 1 March 2012, so its window is cut to
    // start on 29 June 2013.
    const int32_t dal = std::max(treAnniPrima(inizioPeriodo, true), primoGiornoContato());
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    int32_t giorno = dal;
    for (; giorno < inizioPeriodo; ++giorno) {
        if (!stessoLavoratore(ctx, busta, core::dataDaNumero(giorno).anno)) continue;
        // The counter rises only on a worked day, and the break leaves giorno on the day that
        // passed the limit, which is the date the warning shows.
        if (giornoLavorato(pres, dipendente, giorno) && ++*contatore > LIMITE_GIORNATE_TRIENNIO)
            break;
    }
    return esito(giorno, contatore);
}

int fnGiornateTriennioGiorno(CalcoloBustaContext* ctx, const char* busta, Dec ore, int32_t giorno,
                             int* contatore) {
    // The new day enters before the old one leaves, and the limit is tested only after both. With
    // 400 counted, a worked day makes 401, and a worked day leaving brings it back to 400 without
    // a warning.
    if (!ore.zero()) ++*contatore;
    const int32_t uscente = treAnniPrima(giorno, false);
    if (uscente >= primoGiornoContato() &&
        stessoLavoratore(ctx, busta, core::dataDaNumero(uscente).anno)) {
        // The archive is opened only when a day can leave the window; if it does not open, the
        // count stays as it is.
        isam::ArchivioAperto pres("pres", 'r', 'm');
        if (pres && giornoLavorato(pres, pds::intero(busta, bu::BU_DIPENDENTE), uscente))
            --*contatore;
    }
    return esito(giorno, contatore);
}

int sbAvvisoLimiteGiornate(int32_t data) {
    const core::DataCivile d = core::dataDaNumero(data);
    char testo[320];
    std::snprintf(testo, sizeof testo,
                  "Con la prestazione del %2.2d/%2.2d/%4.d sono state superate le 400 giornate di "
                  "effettivo lavoro prestato nel triennio precedente, come previsto con il "
                  "Decreto Legge n. 76 del 2013.",
                  d.giorno, d.mese, d.anno);
    fnMessaggioBusta(0, 0, 0, 12, testo);
    return 0;
}

int sbAvvisoGiornateResidue(int32_t data, int giornate, int residue) {
    const core::DataCivile d = core::dataDaNumero(data);
    char testo[400];
    std::snprintf(testo, sizeof testo,
                  "Alla data del %2.2d/%2.2d/%4.d risultano effettuate %d giornate di lavoro "
                  "complessive nel triennio precedente, con un residuo \ndi %d giorni per il "
                  "raggiungimento del limite previsto dal \nDL 76/2013, che risulta essere di 400 "
                  "giornate.",
                  d.giorno, d.mese, d.anno, giornate, residue);
    fnMessaggioBusta(0, 0, 0, 12, testo);
    return 0;
}

void sbAvviaGiornateTriennio(CalcoloBustaContext* ctx) {
    GiornateTriennioContesto& g = ctx->giornateTriennio;
    g = GiornateTriennioContesto{};
    g.avviato = 1;
    // Set to the day before the period, so that the first day of the period is taken as new.
    g.ultimoGiorno = pds::data(ctx->recordBusta, bu::BU_PERIODO_INIZIO) - 1;
    g.superato = fnGiornateTriennioPrecedente(ctx, ctx->recordBusta, &g.contatore) == 0;
}

void sbGiornoGiornateTriennio(CalcoloBustaContext* ctx, const char* giorno) {
    GiornateTriennioContesto& g = ctx->giornateTriennio;
    // Nothing is done before the start or after the limit has been passed.
    if (g.avviato == 0 || g.superato != 0) return;
    const int32_t oggi =
        core::numeroGiorno(pds::intero(giorno, pr::PR_ANNO), pds::intero(giorno, pr::PR_MESE),
                           pds::intero(giorno, pr::PR_GIORNO));
    // A second record of the same day, or an earlier day, is skipped and so not counted twice. If
    // the last day was the 10th and this one is the 13th, the 11th and 12th are passed below with
    // zero hours, then the 13th with its own.
    if (oggi <= g.ultimoGiorno) return;
    // The days of the sheet without work still move the window: what left it three years
    // earlier no longer counts.
    for (int32_t d = g.ultimoGiorno + 1; d < oggi; ++d)
        fnGiornateTriennioGiorno(ctx, ctx->recordBusta, Dec{}, d, &g.contatore);
    g.ultimoGiorno = oggi;
    // Only this answer is kept: the zero-hour days before it can lower the count but never raise
    // it.
    g.superato = fnGiornateTriennioGiorno(ctx, ctx->recordBusta, pds::dec(giorno, pr::PR_ORE), oggi,
                                          &g.contatore) == 0;
}

int fnGiornateTriennioContate(CalcoloBustaContext* ctx) {
    const GiornateTriennioContesto& g = ctx->giornateTriennio;
    // Zero is also the answer when the count was not started or the limit was passed, so it does
    // not prove that no day was worked.
    return g.avviato != 0 && g.superato == 0 ? g.contatore : 0;
}

void sbLimiteGiornateTriennio(CalcoloBustaContext* ctx, int giornate, int residue) {
    const GiornateTriennioContesto& g = ctx->giornateTriennio;
    if (g.avviato == 0 || g.superato != 0) return;
    // The date shown is the last day the window reached; the two figures are shown as the caller
    // passes them.
    sbAvvisoGiornateResidue(g.ultimoGiorno, giornate, residue);
}

}  // namespace kal::payslip
