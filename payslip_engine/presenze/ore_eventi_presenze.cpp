/*
 * Adds up the hours of a sickness or injury statement from the attendance sheet. The statement
 * gives the event's class and the dates, the company's options say which rest days count, and one
 * day routine applies both to each sheet record. The range routine above it stops at the first day
 * without a record. One public function then drops the total, while the other keeps the days
 * before the gap; the single-day function adds to totals the caller already holds.
 */
#include "payslip_engine/presenze/ore_eventi_presenze.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/primo_giorno_carenza.hpp"

namespace kal::payslip {

namespace {

namespace pr = pds::pres;
namespace pm = pds::prospetto_malattia;
using core::Dec;

constexpr int SLOT = 5;

// Which rest days count.
struct Riposi {
    bool sabati = false, domeniche = false, festivi = false, altri = false;
};

// The attendance class of the statement's event within its family: relapses and the kinds of
// sickness and injury have classes of their own.
std::string_view classeEvento(const char* prospetto, std::string_view famiglia) {
    // A relapse is tested first, but only types '1', '4' and '5' have a relapse class of their
    // own. A sickness relapse of type '2' falls through to the second switch and gets "MAO", as it
    // would without the relapse.
    const char tipo = pds::lettera(prospetto, pm::PM_TIPO_EVENTO);
    const bool ricaduta = pds::lettera(prospetto, pm::PM_RICADUTA) == 'R';
    if (famiglia == "INF") {
        if (ricaduta) return "RIN";
        return tipo == '2' ? "MAP" : "INF";
    }
    if (ricaduta) {
        switch (tipo) {
            case '1':
                return "RIC";
            case '4':
                return "RIS";
            case '5':
                return "RIE";
            default:
                break;
        }
    }
    switch (tipo) {
        case '2':
            return "MAO";
        case '3':
            return "MAF";
        case '4':
            return "MAS";
        case '5':
            return "EMO";
        default:
            return "MAL";
    }
}

// The category picks which of the three options is read: the first for 'A', the second for 'L',
// the third for 'C', where '1' counts all rest days and '2' leaves Sundays and holidays out. Where
// no branch matches, as for 'A' with 'X' in the first option, only Saturdays can count. For
// injuries the category matters only through 'X', which adds the holidays in both families.
Riposi riposiDelleOpzioni(std::string_view famiglia, char categoria, char o1, char o2, char o3) {
    Riposi r;
    if (famiglia == "INF") {
        if (o1 == 'X' && o2 == 'X')
            r = {true, true, true, true};
        else if (o1 == 'X')
            r.sabati = true;
        else if (o1 == 'Y')
            r.sabati = r.domeniche = true;
    } else if (categoria == 'D' || categoria == 'I' || (categoria == 'A' && o1 == '1') ||
               (categoria == 'L' && o2 == '1') || (categoria == 'C' && o3 == '1')) {
        r = {true, true, true, true};
    } else if (categoria == 'O' || (categoria == 'A' && o1 == '2') ||
               (categoria == 'L' && o2 == '2') || (categoria == 'C' && o3 == '2')) {
        r.sabati = r.altri = true;
    } else {
        r.sabati = o1 == 'X';
    }
    if (categoria == 'X') r.festivi = true;
    return r;
}

// The day of the sheet: 1 when it has a record (its hours added), 0 when not.
int giornoDalFoglio(isam::ArchivioAperto& pres, const char* prospetto, Dec& ore, Dec* giorni,
                    Dec oreDefault, std::string_view evento, int32_t data, const Riposi& riposi) {
    std::vector<char> r(static_cast<std::size_t>(std::max(pres.lunghezzaRecord(), 128)), '\0');
    if (leggiGiornoFoglio(pres, r, pds::intero(prospetto, pm::PM_DIPENDENTE), data) != 0) return 0;
    const bool riposo = pds::lettera(r.data(), pr::PR_FESTIVO) == 'S';
    // The weekday comes from the name stored in the record, not from the date.
    const std::string_view nome(pds::posto(r.data(), pr::PR_GIORNO_SETTIMANA), 3);
    const bool sabato = nome == "SAB";
    const bool domenica = nome == "DOM";
    Dec somma;
    bool contato = false, festivoVisto = false;
    for (int k = 0; k < SLOT; ++k) {
        if (pds::intero(r.data(), pr::PR_EVENTO, k) == 0) continue;
        const std::string_view classe(pds::posto(r.data(), pr::PR_MARCA_EVENTO, k), 3);
        // The flag stays set for the slots that follow, so on a rest day with holidays counted,
        // the holiday slot and those after it count, while a slot before it needs the event's own
        // class.
        if (classe == "FES") festivoVisto = true;
        bool conta = classe == evento;
        // A rest day's holiday slots count with the holidays, never on a Sunday.
        if (!conta && riposo && festivoVisto && riposi.festivi && !domenica) conta = true;
        if (conta) {
            somma = somma + pds::dec(r.data(), pr::PR_ORE_EVENTO, k);
            contato = true;
        }
    }
    // The options matter here only when no slot has counted, so a rest day's hours are never added
    // twice. The day then takes its recorded hours, or the default when they are zero: with a
    // default of 8, a counted Saturday without hours gives 8.
    if (riposo && !contato) {
        const bool vale = (sabato && riposi.sabati) || (domenica && riposi.domeniche) ||
                          (!sabato && !domenica && riposi.altri && !festivoVisto);
        if (vale) {
            const Dec lavorate = pds::dec(r.data(), pr::PR_ORE);
            somma = lavorate.zero() ? oreDefault : lavorate;
            contato = true;
        }
    }
    if (contato && !somma.zero()) {
        ore = ore + somma;
        if (giorni != nullptr) *giorni = *giorni + Dec::daIntero(1);
    }
    // The 1 says that the sheet has the day, even when no hours were added; the range below relies
    // on it to tell a gap from a day that does not count.
    return 1;
}

// Sums the days from `dal` to `al` (not beyond `limite`); false at the first day without record
// (the total holds the days before it).
bool somma(const char* prospetto, int32_t dal, int32_t al, int limite, Dec oreDefault,
           std::string_view evento, const Riposi& riposi, Dec& totale, bool& primoTrovato) {
    primoTrovato = false;
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return false;
    // A negative limit means no limit. A range that ends before it starts gives true with a zero
    // total, and `primoTrovato` stays false.
    if (limite >= 0 && al > limite) al = limite;
    for (int32_t d = dal; d <= al; ++d) {
        if (giornoDalFoglio(pres, prospetto, totale, nullptr, oreDefault, evento, d, riposi) == 0)
            return false;
        if (d == dal) primoTrovato = true;
    }
    return true;
}

// Without a sheet nothing is counted, whatever the waiting days.
bool foglioPresente() {
    // The archive is opened only for the test and closed at once. Asking first keeps the master
    // and table lookups, and their error messages, from running when there is nothing to count.
    return static_cast<bool>(isam::ArchivioAperto("pres", 'r', 'm'));
}

// Whether the first waiting day of the statement's sickness goes unpaid, by the indemnity table
// of the employee's master of the statement's year: 1 yes, 0 no, -1 (told) when the master or
// the table cannot be read.
int primoGiornoCarenzaNonPagato(const char* prospetto, int ditta) {
    // The master is read for the statement's year because it names the indemnity table the test
    // needs.
    std::vector<char> master(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    const int rc = labor::files::fnLAVAccessoAnagraficaDipendentiW32(
        master.data(), pds::intero(prospetto, pm::PM_ANNO),
        pds::intero(prospetto, pm::PM_DIPENDENTE), labor::files::MODO_LEGGI, 0);
    if (rc != 0) {
        sbErroreLetturaArchivio("dip", rc);
        return -1;
    }
    const int esito = labor::malattia::fnTestPrimoGiornoCarenzaNonRetribuitoW32(
        ditta, prospetto, pds::intero(master.data(), pds::dip::DIP_TABELLA_INDENNITA));
    if (esito < 0) {
        sbErroreLetturaArchivio("/usr/pag/base/tabco", isam::get_iserrno());
        return -1;
    }
    return esito != 0 ? 1 : 0;
}

}  // namespace

// `ore` and `giorni` are 7-byte decimals that are added to, so the caller must set them
// beforehand. `giorni` may be null when only the hours are wanted. Without a record the totals are
// written back with the same values.
int fnGiorniDaFoglioPresenze(const char* prospetto, char* ore, char* giorni, const char* oreDefault,
                             const char* evento, int data, int sabati, int domeniche, int festivi,
                             int altriRiposi) {
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return 0;
    Dec totale = Dec::carica(ore, 7);
    Dec conteggio = giorni != nullptr ? Dec::carica(giorni, 7) : Dec{};
    const Riposi riposi{sabati != 0, domeniche != 0, festivi != 0, altriRiposi != 0};
    const int rc =
        giornoDalFoglio(pres, prospetto, totale, giorni != nullptr ? &conteggio : nullptr,
                        Dec::carica(oreDefault, 7), std::string_view(evento, 3), data, riposi);
    totale.salva(ore, 7);
    if (giorni != nullptr) conteggio.salva(giorni, 7);
    return rc;
}

int fnGiorniEventoMalattiaInfortunio(const char* prospetto, char* ore, const char* oreDefault,
                                     int tipo, int limite, char categoria, char opzione1,
                                     char opzione2, char opzione3) {
    if (tipo < 0 || tipo > 9) return 0;
    const int32_t d = pds::data(prospetto, pm::PM_INIZIO_PERIODO);
    const int32_t e = pds::data(prospetto, pm::PM_FINE_PERIODO);
    const int32_t f = pds::data(prospetto, pm::PM_INIZIO_EVENTO);
    const bool senzaCarenza = pds::lettera(prospetto, pm::PM_INTEGRAZIONE) == 'N';
    // The family decides both the class looked for and how the options are read; types 2, 3, 7 and
    // 9 are injuries, the others sickness.
    const bool infortunio = tipo == 2 || tipo == 3 || tipo == 7 || tipo == 9;
    int32_t dal = d, al = e;
    switch (tipo) {
        case 0:
            // The three waiting days from the sickness's first day; the caller's limit is the
            // company, and the waiting days are counted whole.
            if (f == d && foglioPresente()) {
                const int nonPagato = primoGiornoCarenzaNonPagato(prospetto, limite);
                if (nonPagato < 0) return -1;
                if (nonPagato == 1) dal = d + 1;
            }
            // This comes to the event's start plus 2, cut at the period's end. For an event and
            // period starting on the 10th it gives the 10th to the 12th, or the 11th to the 12th
            // when the first day is unpaid.
            al = std::min(e, d + (f - d + 2));
            // The parameter held the company here, so it must be cleared before the sum would take
            // it for a last date.
            limite = -1;
            break;
        case 1:
            // The days after the three waiting days: an event from the 10th counts from the 13th.
            // With 'N' in the statement the count starts with the period.
            dal = senzaCarenza ? d : f + 3;
            break;
        case 2:
            // The day of the injury itself is left out, then three days follow: an event from the
            // 10th gives the 11th to the 13th, and type 3 goes on from the 14th.
            dal = f == d ? d + 1 : d;
            al = std::min(e, d + (f - d + 3));
            break;
        case 3:
            dal = senzaCarenza ? d : f + 4;
            break;
        case 4:
        case 5:
        case 6:
            // Types 4, 5 and 6 read the further periods 0, 1 and 2 of the statement.
            dal = pds::data(prospetto, pm::PM_INIZIO_ULTERIORE_PERIODO, tipo - 4);
            al = pds::data(prospetto, pm::PM_FINE_ULTERIORE_PERIODO, tipo - 4);
            break;
        case 7:
            al = d;
            break;
        // Types 8 and 9 keep the whole period, as sickness and as injury.
        default:
            break;
    }
    // A missing date, such as a further period that is not filled in, ends here with `ore`
    // unchanged.
    if (dal <= 0 || al <= 0) return 0;
    const std::string_view famiglia = infortunio ? "INF" : "MAL";
    const Riposi riposi = riposiDelleOpzioni(famiglia, categoria, opzione1, opzione2, opzione3);
    Dec totale;
    bool primo = false;
    // One day without a record makes the whole answer 0 and leaves `ore` as it was. A range left
    // empty by the waiting days is no failure: an event from the 10th to the 11th has type 1
    // starting on the 13th, so zero hours are stored and the answer is 1.
    if (!somma(prospetto, dal, al, limite, Dec::carica(oreDefault, 7),
               classeEvento(prospetto, famiglia), riposi, totale, primo))
        return 0;
    totale.salva(ore, 7);
    return 1;
}

void sbCodiciEventoMalattiaInfortunio(const char* prospetto, int primo, int ultimo, char* ore,
                                      const char* oreDefault, const char* famiglia, int limite,
                                      char categoria, char opzione1, char opzione2, char opzione3) {
    const std::string_view f(famiglia, 3);
    const Riposi riposi = riposiDelleOpzioni(f, categoria, opzione1, opzione2, opzione3);
    Dec totale;
    bool trovato = false;
    // The result is ignored because a partial total is wanted: with records on the 10th and 11th
    // and none on the 12th, the first two days are stored. `ore` is replaced, not added to, and
    // stays unchanged when the first day has no record.
    somma(prospetto, primo, ultimo, limite, Dec::carica(oreDefault, 7), classeEvento(prospetto, f),
          riposi, totale, trovato);
    if (trovato) totale.salva(ore, 7);
}

}  // namespace kal::payslip
