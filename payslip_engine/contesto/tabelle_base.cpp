#include "payslip_engine/contesto/tabelle_base.hpp"
#include "payslip_engine/contesto/archivio_causali.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/costo.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabcorcv.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabina.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/pag/tabrconv.hpp"
#include "platform/descriptors/pag/tcosol.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/assoggettamento_cassa_edile.hpp"
#include "platform/labor/retribuzioni_convenzionali_livello.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"
#include "platform/labor/tabelle_contratto.hpp"

namespace kal::payslip {

int fnCausaleEsiste(int codice, char* record) {
    if (codice == 0) return 0;
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, record, 1) == 1 ? 1
                                                                                               : 0;
}

}  // namespace kal::payslip
