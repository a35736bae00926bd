/*
 * Searches the employee's payslips for a linked wage-supplement event of contribution kind "93" or
 * "94". The entry point hands a payslip visitor to the standard payslip walk, and both share one
 * search state: the company goes in, the found flag comes out. The visitor joins each payslip's
 * base events to their event records until one matches.
 */
#include "filing_engine/exemptions/eventi_cig_l904.hpp"

#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/calendar/cig_eventi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace eb = pds::evcigbs;

constexpr int LUNGHEZZA_EVENTO = 2048;

struct Ricerca {
    int azienda = 0;
    bool trovato = false;
};

}  // namespace

// The result is 1 even on a match or an empty path, so the outcome travels only through `trovato`;
// a visit after a match returns at once.
int fnBustaConEventoCIG93_94(char* busta, void* contesto) {
    auto* ricerca = static_cast<Ricerca*>(contesto);
    if (ricerca->trovato) return 1;
    char percorso[512];
    if (fnPathArchivioEvCigBs(ricerca->azienda, percorso, sizeof percorso) == 0) return 1;
    std::vector<char> base(static_cast<std::size_t>(eb::tracciato.lunghezza), '\0');
    std::vector<char> evento(LUNGHEZZA_EVENTO, '\0');
    const int posizione = pds::intero(busta, pds::buste::BU_POSIZIONE_INPS);
    int fd = -1;
    while (!ricerca->trovato && fnLeggiSuccessivoEvCigBs(percorso, busta, &fd, base.data()) == 1) {
        // A base record whose event can't be read is skipped, and the search goes on with the next
        // one.
        if (fnLeggiEventoCIG(ricerca->azienda, pds::intero(base.data(), eb::EB_ANNO),
                             pds::intero(base.data(), eb::EB_MESE), posizione,
                             pds::intero(base.data(), eb::EB_EVENTO), evento.data()) != 1)
            continue;
        const std::string_view tipo = pds::testo(evento.data(), pds::evcig::EC_TIPO_CONTRIBUZIONE);
        ricerca->trovato = tipo == "93" || tipo == "94";
    }
    // The reads of the loop share this descriptor, so it is closed once, after a match too; -1
    // means none was opened.
    if (fd >= 0) isam::isamcl(fd);
    return 1;
}

int fnEsisteEventoCIG93_94(int azienda, int dipendente) {
    Ricerca ricerca{azienda, false};
    // November and December 2020, then January 2021.
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(2020, 11, dipendente, "AB", 0, 12, ' ', 0, 0,
                                                       fnBustaConEventoCIG93_94, &ricerca);
    // The year is an argument of the walk, so January 2021 needs a second one, skipped once a
    // match is known.
    if (!ricerca.trovato)
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(2021, 1, dipendente, "AB", 0, 1, ' ', 0,
                                                           0, fnBustaConEventoCIG93_94, &ricerca);
    return ricerca.trovato ? 1 : 0;
}

}  // namespace kal::filing
