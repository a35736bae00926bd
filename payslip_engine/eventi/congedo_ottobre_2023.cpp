#include "payslip_engine/eventi/congedo_ottobre_2023.hpp"

#include <cstdlib>
#include <string>

#include "payslip_engine/causali/righe_voci_legge.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_res30.hpp"
#include "payslip_engine/contesto/buste_rapporto.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;

void nonDisponibile(const char* routine) {
    const std::string testo = std::string("Calcolo della busta interrotto: il passo ") + routine +
                              " non e' ancora disponibile. La busta non e' stata calcolata e non "
                              "va registrata.";
    sbErroreBusta(99, testo.c_str());
}

}  // namespace

int fnRaccogliCongediAl30_2023(const char* /*ditta*/, const char* /*percorso*/,
                               const char* /*busta*/) {
    nonDisponibile("fnRaccogliCongediAl30_2023");
    return -1;
}

int fnLimitaCongediAl30Giorni(const char* /*ditta*/, const char* /*percorso*/,
                              const char* /*busta*/) {
    nonDisponibile("fnLimitaCongediAl30Giorni");
    return -1;
}

int fnBustaIdoneaOttobre2023(CalcoloBustaContext* ctx, const char* busta) {
    if (fnIsOttobre2023(pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_ANNO)) == 0)
        return 0;
    if (pds::intero(busta, bu::BU_NUMERO) != 0) return 0;
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    if (genere == 'B') return 1;
    return genere == 'A' && *pds::posto(busta, bu::BU_SOTTOGENERE) == 'N' &&
                   fnMeseBustaLicenziamentoPrecedente(ctx, pds::intero(busta, bu::BU_DIPENDENTE)) >
                       0
               ? 1
               : 0;
}

int fnCongediOttobre2023Immissione(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    char percorso[LUNGHEZZA_PERCORSO];
    if (fnPathArchivioBusRes30(0, percorso) <= 0 || fnBustaIdoneaOttobre2023(ctx, busta) == 0)
        return 0;
    const int azienda = std::atoi(ctx->codiceDittaTesto);
    fnCancellaRecordLavoroBusta(percorso, busta, -1, ' ');
    // The leave payslips of the first quarter without the child's tax code: the user gives the
    // codes through the host, and they go back into those payslips.
    if (fnCaricaBusRes30Da2023(azienda, percorso, busta) == 1) {
        fnChiamaHostAzione40(ctx, busta, percorso);
        fnRiportaBusRes30InBuste(azienda, percorso, busta);
        fnCancellaRecordLavoroBusta(percorso, busta, -1, ' ');
    }
    const int raccolti = fnRaccogliCongediAl30_2023(ctx->recordDitta, percorso, busta);
    if (raccolti < 0) return 1;
    if (raccolti == 1) {
        if (fnLimitaCongediAl30Giorni(ctx->recordDitta, percorso, busta) < 0) return 1;
        fnConfermaOCancellaBusRes30Busta(percorso, busta, 1);
    }
    return 0;
}

}  // namespace kal::payslip
