/*
 * Tests the flag first, so an unflagged event is refused before its dates are decoded; an event
 * that starts in 2021 and ends in 2022 still qualifies, through its end date alone.
 */
#include "filing_engine/cig/massimale_cig_2022.hpp"

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/evcig.hpp"

namespace kal::filing {

namespace {

namespace ec = pds::evcig;

constexpr int ANNO_MASSIMALE_UNICO = 2022;

bool daAnno(const char* evento, const pds::Campo& data) {
    return core::dataDaNumero(pds::data(evento, data)).anno >= ANNO_MASSIMALE_UNICO;
}

}  // namespace

int fnTestCigMassimaleUnico2022(const char* evento) {
    if (*pds::posto(evento, ec::EC_MASSIMALE_2022) != 'S') return 0;
    return daAnno(evento, ec::EC_INIZIO_EFFETTIVO) || daAnno(evento, ec::EC_FINE_EFFETTIVA) ? 1 : 0;
}

}  // namespace kal::filing
