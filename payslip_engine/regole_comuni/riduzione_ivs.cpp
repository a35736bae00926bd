/*
 * Computes the building workers' fund gratuity of a payslip as a percentage of the base the
 * payslip itself holds. The fund code and the base come from the payslip record and the percentage
 * from the fund's table, and the product goes into the caller's buffer. Nothing reports a failure:
 * a missing code, a zero base or an unreadable table leaves a zero amount.
 */
#include "payslip_engine/regole_comuni/riduzione_ivs.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/libreria_denuncia.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/nome_mese_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/regole_comuni/fondo_solidarieta_busta.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/testo_composto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/aliquota_inps_dipendente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
using core::Dec;
using valori::dividi;

// The rate is in percent units, and the product is formed before the division: a base of 1500 at
// rate 8 gives 12000, then 120.
Dec percento(Dec base, Dec aliquota) {
    return Dec::dividi(base * aliquota, Dec::daIntero(100));
}

}  // namespace

void fnPercentualeCassaEdileBusta(const char* busta, char* risultato) {
    // Cleared before the first test, so that each early return below hands back zero instead of
    // what the buffer held.
    std::memset(risultato, 0, 7);
    const int codice = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE);
    const Dec base = pds::dec(busta, bu::BU_IMPONIBILE_GRATIFICA_CE);
    // With no fund there is no table to look up, and a zero base makes the product zero at any
    // rate, so the table is not read.
    if (codice == 0 || base.zero()) return;
    std::vector<char> t(DIMENSIONE_RECORD, '\0');
    // Any answer other than 1 counts as no table, and the amount stays zero.
    if (fnLeggiTabellaBusta(codice, 1, '2', "/usr/pag/base/tabcae", t.data(), 0) != 1) return;
    percento(base, pds::dec(t.data(), pds::tabcae::TCE_40)).salva(risultato, 7);
}

}  // namespace kal::payslip
