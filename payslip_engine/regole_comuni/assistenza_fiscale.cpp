#include "payslip_engine/regole_comuni/assistenza_fiscale.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "platform/base/aritmetica.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/studio.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/assistenza_730.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/residui_730.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
using core::Dec;
using pds::Campo;

void salva(char* campo, Dec valore) {
    valore.salva(campo, 7);
}

}  // namespace

int fnImportoCompensatoCausale730(const char* busta, const char* datiConguaglio, char* importo,
                                  const char* personalizzazione, char segno) {
    if (importo == nullptr) return 0;
    std::memset(importo, 0, 7);
    if (busta == nullptr || datiConguaglio == nullptr || personalizzazione == nullptr ||
        pds::lettera(busta, bu::BU_ASSISTENZA_FISCALE_CONGUAGLIO) != 'S')
        return 0;
    const std::string_view nome(personalizzazione, strnlen(personalizzazione, 6));
    const Campo* campo = nullptr;
    if (segno == '-') {
        for (const Piano730& piano : PIANI)
            if (nome == piano.codice) campo = piano.compensato;
    } else {
        for (int c = 0; c < NUMERO_CREDITI_730; ++c)
            if (nome == PERSONALIZZAZIONI_CREDITI_730[c]) campo = CREDITI[c].compensato;
    }
    if (campo == nullptr) return 0;
    salva(importo, pds::dec(datiConguaglio, *campo));
    return 1;
}

}  // namespace kal::payslip
