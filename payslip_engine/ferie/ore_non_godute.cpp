/*
 * Picks out the hour-based holiday and leave rows of a domestic worker and prices them by days.
 * The test in fnCausaleOreNonGodute comes first; sbValorizzaCausaleOreNonGodute then turns an
 * accepted row into a number of days and writes the amount and the unit amount back to it. The
 * days come from the row's own hours, from the injury statements, or from sbGiorniPresenzaCausale,
 * which walks the attendance sheet day by day. Row, payslip and employee data are all reached
 * through the shared payslip context.
 */
#include "payslip_engine/ferie/ore_non_godute.hpp"

#include <span>
#include <vector>

#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace di = pds::dip;
namespace ev = pds::eventi;
namespace pr = pds::pres;

bool classeFerie(char classe) {
    return classe == '1' || classe == '5' || classe == '6';
}

// Spaces and zero bytes both count as empty, so a field never filled in passes like a blanked one.
bool personalizzazioneVuota(const char* r) {
    for (const char c : pds::testo(r, rcb::RCB_PERSONALIZZAZIONE))
        if (c != ' ' && c != '\0') return false;
    return true;
}

// Whether an event of the sheet is one of row r's item: the solidarity holidays by their
// personalisation, the other rows by their absence class.
bool eventoDellaRiga(const char* r, int evento, bool solidali) {
    // A slot with event 0, an event that cannot be read from the table, or an event without a pay
    // item matches no row.
    if (evento == 0) return false;
    char e[DIMENSIONE_RECORD] = {};
    if (fnLeggiTabellaEventi(evento, e) != 1) return false;
    const int causale = pds::intero(e, ev::EV_CAUSALE);
    if (causale == 0) return false;
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(causale, 0, ' ', "/usr/pag/base/causa",
                                            definizione.data(), 1) < 1)
        return false;
    if (solidali)
        return pds::testo(definizione.data(), ca::CA_CLASSE) ==
               pds::testo(r, rcb::RCB_PERSONALIZZAZIONE);
    const char classe = lettera(r, rcb::RCB_CLASSE_ASSENZA);
    return classeFerie(classe) && pds::lettera(definizione.data(), ca::CA_GRUPPO) == classe;
}

// Both ends count as inside. A slot with either end at 0 is skipped, so an unfilled one cannot
// match a day.
bool dentroUnPeriodo(int giorno, const PeriodoProspetto periodi[MASSIMO_PERIODI_CINQUE]) {
    for (int i = 0; i < MASSIMO_PERIODI_CINQUE; ++i)
        if (periodi[i].inizio != 0 && periodi[i].fine != 0 && giorno >= periodi[i].inizio &&
            giorno <= periodi[i].fine)
            return true;
    return false;
}

}  // namespace

int fnCausaleOreNonGodute(const CalcoloBustaContext* ctx, int n) {
    const char* r = riga(ctx, n);
    if (pds::lettera(ctx->anagraficaDipendente, di::DIP_LAVORATORE_DOMESTICO) != 'S' ||
        unita(r) != 'H')
        return 0;
    // These items are accepted whatever their absence class and even on a locked row; the lock and
    // the empty personalisation matter for the ordinary holiday rows below.
    if (unaDelle(r, {"FEINFH", "FECSOH", "FERETH", "FERSOH", "NGOFEH", "NGOEXH"})) return 1;
    return classeFerie(lettera(r, rcb::RCB_CLASSE_ASSENZA)) && personalizzazioneVuota(r) &&
                   !bloccata(r)
               ? 1
               : 0;
}

void sbGiorniPresenzaCausale(CalcoloBustaContext* ctx, int n,
                             const PeriodoProspetto periodi[MASSIMO_PERIODI_CINQUE], char* giorni) {
    // Zero is stored before anything can fail, so the early returns leave a valid decimal in
    // `giorni`.
    scrivi(giorni, Dec{});
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return;
    const char* busta = ctx->recordBusta;
    const char* r = riga(ctx, n);
    const bool solidali = unaDelle(r, {"FECSOH", "FERETH", "FERSOH"});
    const int primo = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int ultimo = pds::data(busta, bu::BU_PERIODO_FINE);
    if (primo <= 0 || ultimo < primo) return;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> foglio(static_cast<std::size_t>(std::max(pres.lunghezzaRecord(), 128)), '\0');
    Dec conteggio;
    // The sheet is keyed by day before employee: each day of the period is read on its own.
    for (int giorno = primo; giorno <= ultimo; ++giorno) {
        char* s = foglio.data();
        if (leggiGiornoFoglio(pres, foglio, dipendente, ctx->annoRiferimento, ctx->meseRiferimento,
                              core::dataDaNumero(giorno).giorno) != 0)
            continue;
        for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k) {
            if (!eventoDellaRiga(r, pds::intero(s, pr::PR_EVENTO, k), solidali)) continue;
            // This skips the slot and not the day: a matching event in a later slot can still make
            // the day count.
            if (solidali && pds::testo(s, pr::PR_MARCA_EVENTO, k) == "FES" &&
                dentroUnPeriodo(giorno, periodi))
                continue;
            if (pds::dec(s, pr::PR_ORE_EVENTO, k).zero()) continue;
            // A day counts once however many slots match: two events of 2 hours on the same day
            // add 1, not 2.
            conteggio += Dec::daIntero(1);
            break;
        }
    }
    scrivi(giorni, conteggio);
}

void sbValorizzaCausaleOreNonGodute(CalcoloBustaContext* ctx, int n) {
    const char* a = ctx->anagraficaDipendente;
    const Dec mensili = dec(a, di::DIP_ORE_MENSILI_PROPRIE).zero()
                            ? dec(a, di::DIP_ORE_TEMPO_PIENO)
                            : dec(a, di::DIP_ORE_MENSILI_PROPRIE);
    const Dec giorniMese = dec(a, di::DIP_ORE_MENSILI);
    const Dec pagaOraria = dec(ctx->recordBusta, bu::BU_PAGA_ORARIA);
    char* r = riga(ctx, n);
    Dec giorni;
    // Without attendance management, and for these two items in any case, the row's hours are
    // divided by the daily hours: 12 hours at 4 a day give 3 days.
    if (ctx->gestionePresenze == 0 || unaDelle(r, {"NGOFEH", "NGOEXH"})) {
        giorni = dividi(quantita(r), dec(a, di::DIP_ORE_GIORNALIERE));
    } else {
        PeriodoProspetto periodi[MASSIMO_PERIODI_CINQUE] = {};
        int festivi = 0;
        sbPeriodiProspettiInfortunio(ctx, periodi, &festivi);
        if (personalizzazione(r, "FEINFH")) {
            giorni = Dec::daIntero(festivi);
        } else {
            char g[7];
            sbGiorniPresenzaCausale(ctx, n, periodi, g);
            giorni = leggi(g);
        }
        r = riga(ctx, n);
    }
    // With 104 monthly hours over a divisor of 26, 3 days and an hourly pay of 8.00, the amount is
    // 4 * 3 * 8.00 = 96.00. The unit amount is then derived from that total, so for a row of 12
    // hours it is 8.00.
    const Dec importoRiga = dividi(mensili, giorniMese) * giorni * pagaOraria;
    setDec(r, rcb::RCB_IMPORTO, importoRiga);
    setDec(r, rcb::RCB_IMPORTO_UNITARIO, dividi(importoRiga, quantita(r)));
}

}  // namespace kal::payslip
