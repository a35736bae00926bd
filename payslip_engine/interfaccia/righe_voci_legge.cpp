#include "payslip_engine/interfaccia/righe_voci_legge.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/interfaccia/gestione_causale.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;

// The grid's work row, where the item of an open window stands.
constexpr int RIGA_LAVORO = RIGHE;

// The size code of a pay-item definition the item windows are opened with.
constexpr int DIMENSIONE_DEFINIZIONE = 32;

}  // namespace

void sbRicaricaRigheCausali(CalcoloBustaContext* ctx, char* altriDati, int conteggio) {
    char definizione[DIMENSIONE_RECORD];
    for (int n = 0; n < conteggio && n < RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        if (labor::svc4::LeggiArchivioLire_Euro(codiceRiga(ctx, n), 0, ' ', ARCHIVIO_CAUSA,
                                                definizione, 0) != 1)
            continue;
        fnCaricaRigaCausale(ctx, n, definizione);
        std::memcpy(riga(ctx, RIGA_LAVORO), riga(ctx, n), riga_causale::DIMENSIONE);
        fnApriFinestraCausale(ctx, altriDati, n, 0, DIMENSIONE_DEFINIZIONE, nullptr, 1);
        // What the window settled on the item (its hourly pay, its lock) stays on the row.
        std::memcpy(riga(ctx, n), riga(ctx, RIGA_LAVORO), riga_causale::DIMENSIONE);
    }
}

}  // namespace kal::payslip
