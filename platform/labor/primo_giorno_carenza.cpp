#include "platform/labor/primo_giorno_carenza.hpp"

#include <cstring>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::labor::malattia {

namespace {

namespace pm = pds::prospetto_malattia;
namespace tc = pds::tabco;

constexpr int DIMENSIONE = 2048;

// A relapse goes on from the sickness it follows, and an event marked 'N' has no waiting days;
// maternity ('2', '3') has none either.
bool haGiorniDiCarenza(const char* prospetto) {
    const char tipo = pds::lettera(prospetto, pm::PM_TIPO_EVENTO);
    return pds::lettera(prospetto, pm::PM_RICADUTA) != 'R' &&
           pds::lettera(prospetto, pm::PM_INTEGRAZIONE) != 'N' && tipo != '2' && tipo != '3';
}

}  // namespace

int fnTestPrimoGiornoCarenzaNonRetribuitoW32(int ditta, const char* prospetto, int tabella) {
    (void)ditta;
    if (prospetto == nullptr || tabella <= 0 || !haGiorniDiCarenza(prospetto)) return 0;
    char record[DIMENSIONE];
    std::memset(record, ' ', sizeof record);
    pds::setLettera(record, tc::TC_TIPO, '3');
    pds::setIntero(record, tc::TC_CONTRATTO_NUMERO, tabella);
    pds::setLettera(record, tc::TC_LIVELLO, 'I');
    const int rc = svc4::LeggiArchivioLire_Euro(0, 0, '3', "/usr/pag/base/tabco", record, 0);
    if (rc < 0) return -1;
    if (rc == 0) return 0;
    return pds::lettera(record, tc::TC_CARENZA_PRIMO_GIORNO_NON_PAGATO) == 'S' ? 1 : 0;
}

}  // namespace kal::labor::malattia
