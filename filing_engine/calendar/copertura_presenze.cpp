/*
 * Recomputes a week's coverage by adding up, day by day, its CIG hours and its other hours from
 * the attendance sheet. For each day the five slots are loaded together, then a first pass decides
 * whether the day stays a holiday and a second pass shares out the hours. The coverage is written
 * only after the last day, so an early exit leaves the caller's value in place. Both public
 * functions end in this one computation.
 */
#include "filing_engine/calendar/copertura_presenze.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/calendar/giorni_settimana_mese.hpp"
#include "filing_engine/posting/causale_cigfi.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"

namespace kal::filing {

namespace {

namespace pr = pds::pres;
namespace ev = pds::eventi;
namespace ca = pds::causa;
using core::Dec;

constexpr int SLOT_PRESENZA = 5;
// The event's holiday flag: a holiday slot of that event is a paid holiday.
constexpr int LUNGHEZZA_CAUSA = 2048;

// One slot of a day: its event and, when it names one, its pay item.
struct Slot {
    // `evento` and `causa` tell whether the two records below belong to this slot. The slots are
    // reused from day to day, so a record whose flag is false must not be consulted.
    bool evento = false;
    bool causa = false;
    bool festivo = false;  // marked "FES"
    Dec ore;
    std::vector<char> recordEvento = std::vector<char>(LUNGHEZZA_EVENTO, 0);
    std::vector<char> recordCausa = std::vector<char>(LUNGHEZZA_CAUSA, ' ');
};

void leggiSlot(const std::vector<char>& presenza, int k, Slot& s) {
    s.evento = fnLeggiEvento(pds::intero(presenza.data(), pr::PR_EVENTO, k), NESSUN_ARCHIVIO_EVENTI,
                             s.recordEvento.data()) == 1;
    // The item number comes from the event record, so the item is looked up only after the event
    // has been read.
    s.causa = s.evento && fnLeggiCausa(pds::intero(s.recordEvento.data(), ev::EV_CAUSALE),
                                       s.recordCausa.data()) == 1;
    s.festivo = pds::testo(presenza, pr::PR_MARCA_EVENTO, k) == "FES";
    s.ore = pds::dec(presenza.data(), pr::PR_ORE_EVENTO, k);
}

// The classes whose hours are CIG or solidarity hours: five-letter classes on their first five
// letters (so "CIGOR1" too), the others whole.
bool classeCig(const char* causa) {
    const std::string_view classe(pds::posto(causa, ca::CA_CLASSE), 6);
    for (std::string_view c :
         {"CIGOR", "CIGOS", "CIGFI", "CIGSS", "CIGST", "CGSFI", "CIGDE", "CGDFI", "ASSCI"})
        if (classe.substr(0, 5) == c) return true;
    // These are matched on all six characters: "SOLID1" counts, while "SOLID4" does not.
    for (std::string_view c : {"SOLID1", "SOLID2", "SOLID3", "SOLFIG", "OREPER", "OREPPT"})
        if (classe == c) return true;
    return false;
}

}  // namespace

void sbCoperturaSettimanaDaPresenze(char* copertura, const char* record, const char* busta,
                                    int settimana, uint32_t /*tipiBassi*/, uint32_t /*tipiAlti*/,
                                    const char* data) {
    const core::DataCivile riferimento = core::dataDaNumero(core::caricaInt32(data));
    // Only the year changes for a 'C' record; the month is still that of `data`.
    const int anno = *pds::posto(record, pds::tele_r::TR_TIPO) == 'C'
                         ? pds::intero(record, pds::tele_r::TR_ANNO_RIFERIMENTO_C)
                         : riferimento.anno;
    isam::ArchivioAperto presenze("pres", 'r', 'm');
    if (!presenze) return;
    int32_t dal = 0, al = 0;
    sbGiorniSettimanaMese(settimana, anno, riferimento.mese, &dal, &al);
    const int dipendente = pds::intero(busta, pds::buste::BU_DIPENDENTE);
    std::vector<char> r(static_cast<std::size_t>(presenze.lunghezzaRecord()), 0);
    Slot slot[SLOT_PRESENZA];
    Dec oreCig, oreAltre;
    for (int32_t g = dal; g <= al; ++g) {
        if (!fnLeggiPresenzaGiorno(presenze, r, dipendente, g)) continue;
        oreAltre += pds::dec(r.data(), pr::PR_ORE);
        for (int k = 0; k < SLOT_PRESENZA; ++k)
            leggiSlot(r, k, slot[k]);

        // The day is kept as a holiday by a holiday slot of a paid-holiday event, unless, with a
        // category-4 item among them, a later slot's event is not to be paid as holiday.
        bool festa = false, categoriaFestiva = false;
        for (const Slot& s : slot) {
            if (!s.evento || !s.causa) continue;
            // `categoriaFestiva` is set further down, so the slot that sets it is not tested
            // against itself; only later slots can cancel the holiday. The break keeps a following
            // holiday slot from restoring it.
            if (categoriaFestiva && pds::lettera(s.recordEvento, ev::EV_PAGATO_AZIENDA) == 'N') {
                festa = false;
                break;
            }
            if (s.festivo && *pds::posto(s.recordEvento.data(), pds::eventi::EV_FESTIVITA) == 'S') {
                festa = true;
                if (pds::lettera(s.recordCausa, ca::CA_CATEGORIA) == '4') categoriaFestiva = true;
            }
        }

        // Only the second slot is asked. When its event is a CIGFI one, the day's holiday slots
        // are left out of both totals.
        const bool secondoFondo = slot[1].evento && fnIsCausaleCIGFI(slot[1].recordEvento.data());
        for (const Slot& s : slot) {
            if (!s.evento) continue;
            // Placed before the item check, so a sickness event counts even without a readable
            // item. It ends the whole week, and hours gathered on earlier days are discarded.
            if (std::memcmp(pds::posto(s.recordEvento.data(), ev::EV_MARCA), "MAL", 3) == 0) return;
            if (s.festivo && secondoFondo) continue;
            if (!s.causa) continue;
            // The class is tested before the holiday rule, so a holiday slot of a CIG item adds
            // CIG hours even on a day whose holiday was cancelled. For example, a category-4
            // holiday slot followed by an event marked 'N' loses its hours, unless its own item is
            // of a CIG class.
            if (classeCig(s.recordCausa.data()))
                oreCig += s.ore;
            else if (!(s.festivo &&
                       *pds::posto(s.recordEvento.data(), pds::eventi::EV_FESTIVITA) == 'S' &&
                       !festa))
                oreAltre += s.ore;
        }
    }
    // 24 CIG hours with 16 ordinary ones give '2', 40 CIG hours alone '1', 40 ordinary hours alone
    // 'X'; with both totals zero no branch applies.
    if (!oreCig.zero() && !oreAltre.zero())
        *copertura = '2';
    else if (!oreCig.zero())
        *copertura = '1';
    else if (!oreAltre.zero())
        *copertura = 'X';
}

// A change to the hour rules in the function called here changes this result as well.
void sbCoperturaSettimanaCigQualificata(char* copertura, const char* record, const char* busta,
                                        int settimana, uint64_t tipi, const char* data) {
    sbCoperturaSettimanaDaPresenze(copertura, record, busta, settimana, static_cast<uint32_t>(tipi),
                                   static_cast<uint32_t>(tipi >> 32), data);
}

}  // namespace kal::filing
