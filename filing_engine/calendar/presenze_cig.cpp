/*
 * Decides whether an attendance event is a wage-supplement one by following a chain of lookups:
 * the event code leads to a pay item, the pay item's definition gives a class, and the class is
 * matched by its first letters. A lookup that finds nothing ends the chain with 0, so an event
 * without a readable definition counts as an ordinary one. The slot search runs this chain slot by
 * slot and stops at the first hit.
 */
#include "filing_engine/calendar/presenze_cig.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/aiuti_paghe.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/labor/svc4.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::filing {

namespace {

namespace ca = pds::causa;
namespace ev = pds::eventi;
namespace pr = pds::pres;

constexpr const char* CAUSA = "/usr/pag/base/causa";
constexpr int CODICE_LAYOUT_CAUSA = 32;
constexpr int SLOT_PRESENZA = 5;

}  // namespace

int fnIsClasseCigPresenze(const char* classe) {
    if (classe == nullptr) return 0;
    if (fnIsCausaleCIG(classe) == 1 || std::strncmp(classe, "SOLID", 5) == 0) return 1;
    return std::strncmp(classe, "SOLFIG", 6) == 0 ? 1 : 0;
}

int fnIsEventoCigPresenze(int codice, int fdEventi) {
    if (codice == 0) return 0;
    std::vector<char> evento(LUNGHEZZA_EVENTO, ' ');
    if (fnLeggiEvento(codice, fdEventi, evento.data()) != 1) return 0;
    const int voce = pds::intero(evento.data(), ev::EV_CAUSALE);
    if (voce == 0) return 0;
    std::vector<char> causa(static_cast<std::size_t>(ca::tracciato.lunghezza), ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(voce, 0, CODICE_LAYOUT_CAUSA, CAUSA, causa.data(), 0) !=
        1)
        return 0;
    return fnIsClasseCigPresenze(pds::posto(causa.data(), ca::CA_CLASSE));
}

int fnSlotCigPresenza(const char* presenza, int fdEventi) {
    // An empty slot (code 0) is passed over without an archive read, so a record whose only code
    // is a CIG event in slot 3 returns 3 after one chain of lookups.
    for (int i = 0; i < SLOT_PRESENZA; ++i)
        if (fnIsEventoCigPresenze(pds::intero(presenza, pr::PR_EVENTO, i), fdEventi) == 1) return i;
    return -1;
}

}  // namespace kal::filing
