/*
 * Values attendance-sheet days in hours and in days, singly, over a run of dates or over a week.
 * All three go through one routine that works on an already open archive and adds to the caller's
 * totals; only the week sets them to 0 first. The run stops at the first day the sheet lacks,
 * while the week goes on and lets the calendar marks decide for such a day. The month's timetable,
 * from the summary or else the master, supplies the hours of an empty Saturday and tells a cyclic
 * timetable from a weekly one.
 */
#include "payslip_engine/presenze/giorni_settimana_presenze.hpp"

#include <algorithm>
#include <map>
#include <span>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace orr = pds::orari;
namespace pr = pds::pres;
using core::Dec;

// Weekdays are numbered from Monday as 1, which the week's arithmetic below relies on.
constexpr int SABATO = 6;
constexpr int DOMENICA = 7;

// The employee's timetable of the month (the summary's, else the master's) into `orario`; false
// when there is none or "/usr/pag/base/orari" cannot be opened.
bool leggiOrarioMese(int dipendente, const char* anagrafica, int anno, int mese,
                     std::vector<char>& orario) {
    int codice = fnCodiceOrarioRipres(dipendente, anno, mese);
    if (codice == 0) codice = pds::intero(anagrafica, dip::DIP_CODICE_ORARIO);
    isam::ArchivioAperto orari(ARCHIVIO_ORARI, 'r', 'm');
    if (!orari) return false;
    // The buffer may be longer than the archive's record, so the exact read below is given only
    // the record's own length. Type 'A' and the code are set first because they are what the read
    // looks up.
    orario.assign(static_cast<std::size_t>(std::max(orari.lunghezzaRecord(), 1024)), '\0');
    pds::setLettera(orario.data(), orr::OR_TIPO, 'A');
    pds::setIntero(orario.data(), orr::OR_CODICE, codice);
    return orari.leggiEsatto(std::span<char>(
               orario.data(), static_cast<std::size_t>(orari.lunghezzaRecord()))) == 0;
}

// A position outside the marks counts as no mark, so callers need not check it. 'W' is not among
// the counted letters.
bool marcaContata(std::string_view marche, int posizione) {
    if (posizione < 0 || posizione >= static_cast<int>(marche.size())) return false;
    return std::string_view("LFRCXY").find(marche[static_cast<std::size_t>(posizione)]) !=
           std::string_view::npos;
}

// One day of the sheet with the archive already open.
int giornoDelFoglio(CalcoloBustaContext* ctx, isam::ArchivioAperto& pres, EventiFoglio& eventi,
                    int dipendente, Dec* ore, int* giorni, int32_t data, const char* anagrafica,
                    std::string_view marche, int posizione) {
    std::vector<char> r(static_cast<std::size_t>(std::max(pres.lunghezzaRecord(), 128)), '\0');
    const bool trovato = leggiGiornoFoglio(pres, r, dipendente, data) == 0;
    const int settimana = core::giornoSettimana(data);
    Dec h;
    if (trovato) {
        h = pds::dec(r.data(), pr::PR_ORE);
        // A holiday that falls on a Sunday of rest is no hour of the day.
        const bool domenicaDiRiposo =
            settimana == DOMENICA && pds::lettera(r.data(), pr::PR_FESTIVO) == 'S';
        for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k) {
            if (domenicaDiRiposo && pds::testo(r.data(), pr::PR_MARCA_EVENTO, k) == "FES") continue;
            const char* e = eventi.evento(pds::intero(r.data(), pr::PR_EVENTO, k));
            if (e == nullptr) continue;
            // Only absences add slot hours to the ordinary hours: 4 ordinary hours with a 4-hour
            // absence make 8, while 2 hours of an event of another kind leave the 4 as they are.
            const bool assenza =
                pds::lettera(e, ev::EV_GENERE) == 'A' ||
                (pds::lettera(e, ev::EV_122) == 'S' && pds::testo(e, ev::EV_47) == "T ");
            if (assenza) h += pds::dec(r.data(), pr::PR_ORE_EVENTO, k);
        }
    } else if (!marche.empty()) {
        // A day the sheet lacks counts when the calendar makes it a working day or a holiday.
        if (marcaContata(marche, posizione)) ++*giorni;
        return 0;
    }
    // A Saturday without hours of an employee whose calendar works on Saturdays is a day of the
    // timetable's hours.
    if (settimana == SABATO && h.zero() &&
        fnCalendarioHaGiorniS(ctx, pds::intero(anagrafica, dip::DIP_CODICE_ORARIO)) == 0) {
        const core::DataCivile c = core::dataDaNumero(data);
        h = oreOrarioSenzaCiclo(dipendente, anagrafica, c.anno, c.mese);
    }
    *ore += h;
    // A day adds at most 1 whatever its hours, and nothing when they come to zero.
    if (!h.zero()) ++*giorni;
    return trovato ? 1 : 0;
}

}  // namespace

// Zero stands both for a timetable that cannot be read and for a cyclic one, so a caller cannot
// tell the two apart.
Dec oreOrarioSenzaCiclo(int dipendente, const char* anagrafica, int anno, int mese) {
    std::vector<char> orario;
    if (!leggiOrarioMese(dipendente, anagrafica, anno, mese, orario)) return {};
    if (pds::intero(orario.data(), orr::OR_LUNGHEZZA_TURNO) != 0) return {};
    return pds::dec(orario.data(), orr::OR_ORE_EXTRA);
}

int fnGiorniEventoDaPresenze(CalcoloBustaContext* ctx, const char* busta, Dec* ore, int* giorni,
                             int32_t data, const char* anagrafica, std::string_view marche,
                             int posizione, const char* /*calendario*/, int /*modo*/) {
    // The archive and the event table last for this call only; a caller with many days should use
    // the period or week function, which share them across the days.
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return 0;
    EventiFoglio eventi;
    return giornoDelFoglio(ctx, pres, eventi, pds::intero(busta, bu::BU_DIPENDENTE), ore, giorni,
                           data, anagrafica, marche, posizione);
}

int fnGiorniEventoPeriodoDaPresenze(CalcoloBustaContext* ctx, const char* busta, Dec* ore,
                                    int* giorni, int32_t dal, int32_t al, const char* anagrafica) {
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return 0;
    EventiFoglio eventi;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    int trovati = 0;
    for (int32_t d = dal; d <= al; ++d) {
        // A Saturday the sheet lacks can still add the timetable's hours before it ends the run,
        // though it is not in the number returned.
        if (giornoDelFoglio(ctx, pres, eventi, dipendente, ore, giorni, d, anagrafica, {}, 0) == 0)
            break;
        ++trovati;
    }
    return trovati;
}

void sbGiorniEventoSettimanaDaPresenze(CalcoloBustaContext* ctx, const char* giorno, Dec* ore,
                                       int* giorni, std::string_view marche, int posizione) {
    *ore = Dec{};
    *giorni = 0;
    const char* anagrafica = ctx->anagraficaDipendente;
    const int32_t data =
        core::numeroGiorno(pds::intero(giorno, pr::PR_ANNO), pds::intero(giorno, pr::PR_MESE),
                           pds::intero(giorno, pr::PR_GIORNO));
    int32_t dal = data - (core::giornoSettimana(data) - 1);
    // The Sunday is fixed from the Monday before the hiring date can move the start; the other way
    // round the week would run on past its Sunday. For a Wednesday (3) the start is two days back
    // and the end four days on.
    int32_t al = dal + 6;
    const int32_t assunzione = pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE);
    if (assunzione > dal) dal = assunzione;
    const int32_t cessazione = pds::data(ctx->recordBusta, bu::BU_DATA_CESSAZIONE);
    // A zero date means no end of employment and must not cut the week.
    if (cessazione > 0 && cessazione < al) al = cessazione;

    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return;
    EventiFoglio eventi;
    const int dipendente = pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE);
    for (int32_t d = dal; d <= al; ++d) {
        // The position moves by the same number of days as the date: if the Wednesday is at 9, the
        // Monday is at 7 and the Sunday at 13.
        const int p = posizione + static_cast<int>(d - data);
        if (p < 0 || p >= static_cast<int>(marche.size())) continue;
        // The test comes before the sheet is read, so hours recorded on such a day are left out
        // too.
        if (marche[static_cast<std::size_t>(p)] == 'W') continue;
        // The result is ignored on purpose of the loop: a day without a record does not end the
        // week.
        giornoDelFoglio(ctx, pres, eventi, dipendente, ore, giorni, d, anagrafica, marche, p);
    }
}

int fnTestOrarioDipendenteMese(const char* anagrafica, int anno, int mese) {
    std::vector<char> orario;
    if (!leggiOrarioMese(pds::intero(anagrafica, dip::DIP_NUMERO), anagrafica, anno, mese, orario))
        return 0;
    return pds::intero(orario.data(), orr::OR_LUNGHEZZA_TURNO) != 0 ? 1 : 0;
}

}  // namespace kal::payslip
