/*
 * Counts the family-allowance days that fall under a wage-supplement event and leaves the number
 * in the event's cigsol record. The first routine handles one record: it checks the company, the
 * dates, the employee's right to the allowance and the kind of item, then walks the attendance
 * sheet in weeks from Sunday to Saturday and adds what each week is worth. The second goes through
 * the payslip's items, picks the records that have no days yet, calls the first and writes them
 * back. The first changes the record in memory only, so its caller has to store it.
 */
#include "payslip_engine/assegni/giorni_assegni_cig.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/assegni/assegni_familiari.hpp"
#include "payslip_engine/assegni/domanda_assegni.hpp"
#include "payslip_engine/calendario/calendario_evento.hpp"
#include "payslip_engine/calendario/calendario_intervallo.hpp"
#include "payslip_engine/calendario/ore_mensili_part_time.hpp"
#include "payslip_engine/cig/giorni_assegni_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/mdcigdip.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace cs = pds::cigsol;
namespace dt = pds::ditte;
namespace ev = pds::eventi;
namespace pr = pds::pres;

// This serves both as the ceiling of the weekly sum and as the fixed value of a month wholly under
// the supplement.
constexpr int GIORNI_MASSIMI = 26;

constexpr int SLOT = 5;

constexpr int SABATO = 6;

// The two weekday numbers bound the weeks of the walk: Sunday opens a week and Saturday closes it.
constexpr int DOMENICA = 7;

// Only the first five characters decide, so whatever follows them in the field makes no
// difference.
bool figurativa(std::string_view personalizzazione) {
    const std::string_view p = personalizzazione.substr(0, 5);
    return p == "CIGFI" || p == "CGSFI" || p == "CGDFI";
}

std::string_view classe(const char* evento) {
    return pds::testo(evento, ev::EV_MARCA);
}

// A day holds up to five event codes and a holiday may sit in any of them; a code with no event
// behind it is passed over.
bool festivitaNelGiorno(TabellaEventi& t, const char* giorno) {
    for (int k = 0; k < SLOT; ++k) {
        const char* e = t.evento(pds::intero(giorno, pr::PR_EVENTO, k));
        if (e != nullptr && classe(e) == "FES") return true;
    }
    return false;
}

// The counters of one week of the walk.
struct Settimana {
    int giorni = 0;      // days walked
    int coperti = 0;     // covered days
    int cig = 0;         // supplement days inside the event and the period
    int fuori = 0;       // supplement days outside them
    int nonCoperti = 0;  // working days neither covered nor under the supplement
    int32_t inizio = 0;  // first day walked
};

// The days a closed week adds: a full week of the supplement counts six days (or its days and the
// Saturday when supplement days outside the event fill its five working days); a week with
// working days of plain absence, neither worked nor covered nor suspended, counts only its days
// of supplement.
int giorniSettimana(const Settimana& s) {
    // With seven days walked, five supplement days and none outside give 6. Two inside and three
    // outside make five, so the result is 2 + 1 = 3. Two inside and two outside fit neither case
    // and give 2, as does a week cut short by the month's edge with two supplement days.
    if (s.cig > 0 && s.nonCoperti == 0 && s.giorni == 7) {
        if (s.fuori == 0) return 6;
        if (s.cig + s.fuori == 5) return s.cig + 1;
    }
    return s.cig;
}

struct Periodo {
    int32_t dal = 0, al = 0;
};

Periodo meseDi(int32_t giorno) {
    const core::DataCivile c = core::dataDaNumero(giorno);
    return {core::numeroGiorno(c.anno, c.mese, 1),
            core::numeroGiorno(c.anno, c.mese, core::giorniNelMese(c.anno, c.mese))};
}

bool stessoMese(int32_t a, int32_t b) {
    const core::DataCivile x = core::dataDaNumero(a), y = core::dataDaNumero(b);
    return x.anno == y.anno && x.mese == y.mese;
}

bool leggiGiorno(isam::ArchivioAperto& pres, std::vector<char>& r, int dipendente, int32_t data) {
    return leggiGiornoFoglio(pres, r, dipendente, data) == 0;
}

}  // namespace

// The result is always 0, also on the early exits; what the caller has to read is the day count in
// the record. That count is cleared before the first test, so a record left early ends with 0 days
// and not with an old number.
int sbCalcolaGiorniAssegniCig(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                              const char* busta, char* cigsol) {
    // 1.
    pds::setIntero(cigsol, cs::CS_GIORNI_EVENTO, 0);
    // Either of the two company marks is enough to go on.
    if (pds::lettera(ditta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) != 'S' &&
        pds::lettera(ditta, dt::DT_1024) != 'S')
        return 0;
    // 2.
    const int32_t inizioEvento = pds::data(cigsol, cs::CS_DAL);
    const int32_t fineEvento = pds::data(cigsol, cs::CS_AL);
    Periodo p{pds::data(busta, bu::BU_PERIODO_INIZIO), pds::data(busta, bu::BU_PERIODO_FINE)};
    if (p.dal <= 0 || inizioEvento <= 0 || fineEvento < inizioEvento) return 0;
    // For such a company an event that starts in another month is counted over its own month: with
    // a March 2024 payslip and an event from 12 February, the period becomes 1 to 29 February
    // 2024.
    if (pds::lettera(ditta, dt::DT_ORARIO_CALCOLATO) == 'V' && !stessoMese(inizioEvento, p.dal))
        p = meseDi(inizioEvento);
    // The month bounds the weeks of the walk, while the period may be shorter and decides which
    // days count as inside.
    const Periodo mese = meseDi(p.dal);
    const core::DataCivile m = core::dataDaNumero(p.dal);
    // 3. The calendar tells which days of a whole month are working days.
    std::string calendario;
    bool meseInteroCig = false;
    if (p.dal == mese.dal && p.al == mese.al && fnOrarioConCiclo(anagrafica, m.anno, m.mese) == 1) {
        calendario.assign(LUNGHEZZA_GIORNI_CALENDARIO, ' ');
        if (fnOreGiorniCalendarioIntervallo(ctx, m.mese, m.anno, m.mese, m.anno,
                                            calendario.data()) == 0) {
            sbMarcaGiorniOrario(ctx, busta, calendario.data(), m.anno, m.mese, 1,
                                core::giorniNelMese(m.anno, m.mese));
            // This is only a first assumption, taken when the period is a full month and the
            // calendar could be built; the attendance sheet has to confirm it below.
            meseInteroCig = true;
        } else {
            calendario.clear();
        }
    }
    // 4.
    const bool fisse = oreFisse(ctx, anagrafica);
    // 5.
    if (fnAssegniFamiliariDaDatiC(ctx, nullptr, nullptr, nullptr) != 1 &&
        fnIsDipNonAgricoloSenzaDomandaTelematica(
            std::atoi(ctx->codiceDittaTesto), pds::intero(busta, bu::BU_DIPENDENTE),
            pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_ANNO)) != 1)
        return 0;
    // 6.
    if (!figurativa(pds::testo(cigsol, cs::CS_PERSONALIZZAZIONE))) return 0;
    // 7.
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return 0;
    TabellaEventi t;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> r(static_cast<std::size_t>(std::max(pres.lunghezzaRecord(), 128)), '\0');
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);

    // The whole month stays under the supplement only while none of its working days is
    // worked, covered, or free of the supplement.
    if (meseInteroCig) {
        for (int32_t d = p.dal; d <= p.al && meseInteroCig; ++d) {
            // Day 1 of the month is at position 1 of the calendar, not 0. Days with other letters
            // are not working days and cannot undo the whole month.
            const char lettera = calendario[static_cast<std::size_t>(d - mese.dal + 1)];
            if (lettera != 'L' && lettera != 'X' && lettera != 'Y') continue;
            if (!leggiGiorno(pres, r, dipendente, d) ||
                fnGiornoCopertoPresenze(r.data(), fisse) != 0 || fnGiornoCigPresenze(r.data()) == 0)
                meseInteroCig = false;
        }
    }

    // The walk is widened to whole weeks, within the month, because the value of a week depends on
    // its days outside the event too. An event from Wednesday 13 to Tuesday 19 March 2024 is
    // walked from Sunday 10 to Saturday 23.
    int32_t dal = inizioEvento;
    while (dal > mese.dal && core::giornoSettimana(dal) != DOMENICA)
        --dal;
    int32_t al = fineEvento;
    while (al < mese.al && core::giornoSettimana(al) != SABATO)
        ++al;
    // The end is cut back to the period and, when there is one, to the termination date, so the
    // last week may stay open.
    al = std::min({al, mese.al, p.al});
    if (cessazione > 0) al = std::min(al, cessazione);

    // 8-10.
    int giorni = 0;
    Settimana s;
    bool aperta = false;
    for (int32_t d = std::max(dal, mese.dal); d <= al; ++d) {
        if (!aperta) {
            s = Settimana{};
            s.inizio = d;
            aperta = true;
        }
        ++s.giorni;
        // A day must lie in both the event and the period; a supplement day that fails either test
        // goes to the outside counter, which can still complete a week.
        const bool dentro = d >= inizioEvento && d <= fineEvento && d >= p.dal && d <= p.al;
        const bool conRecord = leggiGiorno(pres, r, dipendente, d);
        bool cigGiorno = false;
        if (conRecord) {
            // The order matters: a day that is both covered and under the supplement counts as
            // covered. A day without a record adds to the days walked and to nothing else.
            if (fnGiornoCopertoPresenze(r.data(), fisse) != 0) {
                ++s.coperti;
            } else if (fnGiornoCigPresenze(r.data()) != 0) {
                cigGiorno = true;
                ++(dentro ? s.cig : s.fuori);
            } else if (pds::lettera(r.data(), pr::PR_FESTIVO) == 'N') {
                ++s.nonCoperti;
            }
        }
        if (core::giornoSettimana(d) != SABATO) continue;
        aperta = false;
        // One covered day in a closed week cancels the whole count, including the weeks already
        // added, and ends the walk.
        if (s.coperti > 0) {
            giorni = 0;
            meseInteroCig = false;
            break;
        }
        const bool riposo = conRecord && pds::lettera(r.data(), pr::PR_FESTIVO) == 'S';
        // When the month begins on a Saturday, as March 2025 does, that rest day is a week of its
        // own for an employee with fixed hours: it adds one day if a holiday falls on it, and
        // nothing otherwise.
        if (fisse && d == mese.dal && dentro && riposo) {
            if (festivitaNelGiorno(t, r.data())) ++giorni;
            continue;
        }
        // The Saturday of a week that began before the event counts with its supplement days.
        if (s.inizio < inizioEvento && s.cig > 0 && s.nonCoperti == 0 && !cigGiorno) ++s.cig;
        // Take the event of 13 to 19 March with the supplement on every working day around it and
        // idle Saturdays. The first week has 3 days inside and 2 outside; its Saturday makes 4,
        // and 4 is added. The second has 2 inside and 3 outside, which gives 3, so the total is 7.
        giorni += giorniSettimana(s);
    }
    // A week still open here ended before its Saturday, so it has fewer than seven days and adds
    // just its supplement days, unless a covered day cancels the count.
    if (aperta) {
        if (s.coperti > 0)
            giorni = 0;
        else
            giorni += giorniSettimana(s);
    }
    // 11.
    if (giorni > GIORNI_MASSIMI || meseInteroCig) giorni = GIORNI_MASSIMI;
    // A month wholly under the supplement gets the full number whatever its weeks added up to.
    pds::setIntero(cigsol, cs::CS_GIORNI_EVENTO, giorni);
    return 0;
}

void sbGiorniAssegniCigSolidarieta(CalcoloBustaContext* ctx, const char* busta) {
    const int azienda = std::atoi(ctx->codiceDittaTesto);
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnNuovaCig_SetPathArc(azienda, percorso) <= 0) return;
    std::vector<char> causali(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return;
    std::vector<char> record(LUNGHEZZA_RECORD_CIGSOL, '\0');
    // The list of item codes ends at the first zero, so codes after a gap are not looked at.
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        if (fnLeggiRecordCigsol(percorso, codice, 0, busta, record.data()) != 1) continue;
        const std::string_view p = pds::testo(record.data(), cs::CS_PERSONALIZZAZIONE);
        // Records that already have days are left alone, so a number set earlier is not replaced;
        // one with 0 days is worked out again at each call. "SOLFIG" needs its own test because it
        // does not begin with "SOLID".
        if (p.starts_with("SOLID") || p == "SOLFIG" ||
            pds::intero(record.data(), cs::CS_GIORNI_EVENTO) != 0)
            continue;
        // An event already declared, or present in the employee's model, is passed over before the
        // count, and its record is not rewritten.
        if (fnEventoCigGiaDichiaratoUniemens(azienda, ctx->anagraficaDipendente, busta,
                                             record.data()) == 1 ||
            fnEventoCigInModelloDipendente(azienda, busta, record.data()) == 1)
            continue;
        sbCalcolaGiorniAssegniCig(ctx, ctx->recordDitta, ctx->anagraficaDipendente, busta,
                                  record.data());
        // The record is written even when the count came out as 0, for example because the item is
        // not of a kind that the calculation accepts.
        sbScriviRecordCigsol(ctx, percorso, record.data());
    }
}

}  // namespace kal::payslip
