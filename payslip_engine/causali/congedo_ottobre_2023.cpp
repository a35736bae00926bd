#include "payslip_engine/causali/congedo_ottobre_2023.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "payslip_engine/causali/righe_voci_legge.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_causa.hpp"
#include "payslip_engine/contesto/bus_res30.hpp"
#include "payslip_engine/contesto/buste_rapporto.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "payslip_engine/contesto/detrfam_successivo.hpp"
#include "payslip_engine/contesto/familiari_dipendente.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/congedo_ottobre_2023.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/busres30.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/congedo_paternita.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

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
        // The records marked 'S' go; those that stand are the item's.
        fnConfermaOCancellaBusRes30Busta(percorso, busta, 1);
    }
    return 0;
}

}  // namespace kal::payslip
