/*
 * Two read-only helpers over packed payslip records: one works out the month a payslip belongs to
 * from the company's setting, the other looks up the items of a record one after another in the
 * item archive until a class of the wanted group turns up.
 */
#include "payslip_engine/mensilita_tfr/scatti_esclusi_tfr.hpp"

#include <cstdio>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/giorni_mese.hpp"
#include "payslip_engine/contesto/calcolo_fondo_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/nome_mese_busta.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;

constexpr int DIMENSIONE = 2048;

}  // namespace

void sbMeseAnnoCompetenza(const char* ditta, const char* busta, int* mese, int* anno) {
    *mese = pds::intero(busta, bu::BU_MESE);
    *anno = pds::intero(busta, bu::BU_ANNO);
    if (pds::lettera(ditta, pds::ditte::DT_ORARIO_CALCOLATO) != 'S') return;
    // January wraps into December of the year before: a payslip of 1/2018 gives 12/2017, one of
    // 5/2018 gives 4/2018.
    if (--*mese < 1) {
        *mese = 12;
        --*anno;
    }
}

// An unknown group answers 0 before any archive is read, and the scan stops at the first item that
// matches.
int fnBustaHaCausaliGruppo(const char* causali, int gruppo) {
    if (gruppo != 0 && gruppo != 1) return 0;
    char definizione[DIMENSIONE];
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        // An empty slot is passed over and does not end the scan, so items stored after a gap are
        // still found.
        if (codice == 0 || pds::lettera(causali, cb::CB_SEGNO, i) != 'C') continue;
        // An item whose definition cannot be read counts as outside the group.
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, 32, ARCHIVIO_CAUSA, definizione, 0) <= 0)
            continue;
        // The text is a view into `definizione`, which the next turn of the loop overwrites, so it
        // must not be kept beyond this one.
        const std::string_view p = pds::testo(definizione, ca::CA_CLASSE);
        const bool trovato =
            gruppo == 0 ? p == "MCAREN" || p.substr(0, 5) == "INFED" || p.substr(0, 5) == "INFGA"
                        : p == "ASTFRP" || p.substr(0, 5) == "ASTFR";
        if (trovato) return 1;
    }
    return 0;
}

}  // namespace kal::payslip
