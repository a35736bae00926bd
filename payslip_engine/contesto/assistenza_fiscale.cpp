#include "payslip_engine/contesto/assistenza_fiscale.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/righe_causali.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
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

namespace a7 = pds::assistenza_730;

namespace bu = pds::buste;

using core::Dec;

using pds::Campo;

// A debt with a plan, in the order of the context's amounts still due: the record ('O' other
// data, 'S' supplementary data) and field of the amount due and of one instalment, and of what
// was already withheld; the field of the new-adjustment data that keeps what a credit set off.
struct Piano730 {
    const char* codice;
    char recordDovuto;
    const Campo* dovuto;
    const Campo* rata;
    char recordTrattenuto;
    const Campo* trattenuto;
    const Campo* compensato;
};

constexpr Piano730 PIANI[18] = {
    {"IRPVER", 'O', &a7::A7_IRPVER_DOVUTO, &a7::A7_IRPVER_RATA, 'O', &a7::A7_IRPVER_TRATTENUTO,
     &a7::A7_NC_COMP_IRPVER},
    {"IRPVEC", 'S', &a7::A7_IRPVEC_DOVUTO, &a7::A7_IRPVEC_RATA, 'S', &a7::A7_IRPVEC_TRATTENUTO,
     &a7::A7_NC_COMP_IRPVEC},
    {"IRPAC1", 'O', &a7::A7_IRPAC1_DOVUTO, &a7::A7_IRPAC1_RATA, 'O', &a7::A7_IRPAC1_TRATTENUTO,
     &a7::A7_NC_COMP_IRPAC1},
    {"IRPAC3", 'S', &a7::A7_IRPAC3_DOVUTO, &a7::A7_IRPAC3_RATA, 'S', &a7::A7_IRPAC3_TRATTENUTO,
     &a7::A7_NC_COMP_IRPAC3},
    {"TASACC", 'O', &a7::A7_TASACC_DOVUTO, &a7::A7_TASACC_RATA, 'O', &a7::A7_TASACC_TRATTENUTO,
     &a7::A7_NC_COMP_TASACC},
    {"TASACO", 'S', &a7::A7_TASACO_DOVUTO, &a7::A7_TASACO_RATA, 'S', &a7::A7_TASACO_TRATTENUTO,
     &a7::A7_NC_COMP_TASACO},
    {"ADDREG", 'O', &a7::A7_ADDREG_DOVUTO, &a7::A7_ADDREG_RATA, 'O', &a7::A7_ADDREG_TRATTENUTO,
     &a7::A7_NC_COMP_ADDREG},
    {"ADDCOM", 'O', &a7::A7_ADDCOM_DOVUTO, &a7::A7_ADDCOM_RATA, 'O', &a7::A7_ADDCOM_TRATTENUTO,
     &a7::A7_NC_COMP_ADDCOM},
    {"ADCREG", 'O', &a7::A7_ADCREG_DOVUTO, &a7::A7_ADCREG_RATA, 'O', &a7::A7_ADCREG_TRATTENUTO,
     &a7::A7_NC_COMP_ADCREG},
    {"ADCCOM", 'O', &a7::A7_ADCCOM_DOVUTO, &a7::A7_ADCCOM_RATA, 'O', &a7::A7_ADCCOM_TRATTENUTO,
     &a7::A7_NC_COMP_ADCCOM},
    {"AACOMD", 'S', &a7::A7_AACOMD_DOVUTO, &a7::A7_AACOMD_RATA, 'S', &a7::A7_AACOMD_TRATTENUTO,
     &a7::A7_NC_COMP_AACOMD},
    {"AACOMC", 'S', &a7::A7_AACOMC_DOVUTO, &a7::A7_AACOMC_RATA, 'S', &a7::A7_AACOMC_TRATTENUTO,
     &a7::A7_NC_COMP_AACOMC},
    {"IMPVER", 'S', &a7::A7_IMPVER_DOVUTO, &a7::A7_IMPVER_RATA, 'S', &a7::A7_IMPVER_TRATTENUTO,
     &a7::A7_NC_COMP_IMPVER},
    {"IMPVEC", 'O', &a7::A7_IMPVEC_DOVUTO, &a7::A7_IMPVEC_RATA, 'S', &a7::A7_IMPVEC_TRATTENUTO,
     &a7::A7_NC_COMP_IMPVEC},
    {"CEDVER", 'S', &a7::A7_CEDVER_DOVUTO, &a7::A7_CEDVER_RATA, 'S', &a7::A7_CEDVER_TRATTENUTO,
     &a7::A7_NC_COMP_CEDVER},
    {"CEDVEC", 'S', &a7::A7_CEDVEC_DOVUTO, &a7::A7_CEDVEC_RATA, 'S', &a7::A7_CEDVEC_TRATTENUTO,
     &a7::A7_NC_COMP_CEDVEC},
    {"CEDAC1", 'S', &a7::A7_CEDAC1_DOVUTO, &a7::A7_CEDAC1_RATA, 'S', &a7::A7_CEDAC1_TRATTENUTO,
     &a7::A7_NC_COMP_CEDAC1},
    {"CEDAC3", 'S', &a7::A7_CEDAC3_DOVUTO, &a7::A7_CEDAC3_RATA, 'S', &a7::A7_CEDAC3_TRATTENUTO,
     &a7::A7_NC_COMP_CEDAC3},
};

// The fourteen credits to refund, in the order of the context: the record and field of the
// 730-4 credit and the field of the new-adjustment data that keeps what it set off.
struct Credito730 {
    char record;
    const Campo* credito;
    const Campo* compensato;
};

constexpr Credito730 CREDITI[14] = {
    {'O', &pds::dipd::DD_CREDITO_ASSISTENZA_915, &a7::A7_NC_COMP_CRED_IRPEF_D},
    {'S', &pds::dipa::DA_CREDITO_ASSISTENZA_368, &a7::A7_NC_COMP_CRED_IRPEF_C},
    {'O', &pds::dipd::DD_CREDITO_ASSISTENZA_1062, &a7::A7_NC_COMP_CRED_REG_D},
    {'O', &pds::dipd::DD_CREDITO_ASSISTENZA_1097, &a7::A7_NC_COMP_CRED_REG_C},
    {'O', &pds::dipd::DD_CREDITO_ASSISTENZA_1132, &a7::A7_NC_COMP_CRED_COM_D},
    {'O', &pds::dipd::DD_CREDITO_ASSISTENZA_1167, &a7::A7_NC_COMP_CRED_COM_C},
    {'S', &pds::dipa::DA_CREDITO_ASSISTENZA_201, &a7::A7_NC_COMP_CRED_ACC_D},
    {'S', &pds::dipa::DA_CREDITO_ASSISTENZA_243, &a7::A7_NC_COMP_CRED_ACC_C},
    {'O', &pds::dipd::DD_CREDITO_ASSISTENZA_1013, &a7::A7_NC_COMP_CRED_TAS_D},
    {'S', &pds::dipa::DA_CREDITO_ASSISTENZA_531, &a7::A7_NC_COMP_CRED_TAS_C},
    {'S', &pds::dipa::DA_CREDITO_ASSISTENZA_650, &a7::A7_NC_COMP_CRED_IMP_D},
    {'S', &pds::dipa::DA_CREDITO_ASSISTENZA_692, &a7::A7_NC_COMP_CRED_IMP_C},
    {'S', &pds::dipa::DA_CREDITO_ASSISTENZA_1418, &a7::A7_NC_COMP_CRED_CED_D},
    {'S', &pds::dipa::DA_CREDITO_ASSISTENZA_1460, &a7::A7_NC_COMP_CRED_CED_C},
};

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
