/*
 * Decides whether an attendance event makes a paid day, in two steps. The event's own record is
 * tried first, by its mark or its company-paid flag; failing that, the class of the pay item it
 * names decides. A failed read answers false, so an unknown event and an unpaid one look alike.
 */
#include "payslip_engine/regole_comuni/riduzione_50.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/tabelle_base.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/testo_composto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/aliquota_inps_dipendente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ev = pds::eventi;

// Compares whole strings, case included, so a longer mark that merely starts like a listed one
// does not match.
bool tra(std::string_view v, std::initializer_list<std::string_view> elenco) {
    for (std::string_view e : elenco)
        if (v == e) return true;
    return false;
}

}  // namespace

// `fdEventi` must be an open descriptor of the events archive, which this function neither opens
// nor closes.
bool fnEventoGiornoRetribuito(int fdEventi, int codice) {
    if (codice == 0) return false;
    std::vector<char> e(DIMENSIONE_RECORD, '\0');
    pds::setLettera(e.data(), ev::EV_TIPO, 'A');
    pds::setIntero(e.data(), ev::EV_CODICE, codice);
    if (isam::isamrk(fdEventi, e.data(), 0) != 0) return false;
    if (pds::lettera(e.data(), ev::EV_GENERE) != 'A') return false;
    // Either condition is enough, and the pay item is then not looked up.
    if (tra(pds::testo(e.data(), ev::EV_MARCA),
            {"MAL", "MAO", "MAF", "MAS", "EMO", "RIE", "RIS", "RIC", "INF", "MAP", "DON", "IDS",
             "CIG", "CIS", "ALL", "RID", "RIN"}) ||
        pds::lettera(e.data(), ev::EV_PAGATO_AZIENDA) == 'S')
        return true;
    const int causale = pds::intero(e.data(), ev::EV_CAUSALE);
    // Without a pay item there is no class to test, so the event counts as not paid.
    if (causale == 0) return false;
    std::vector<char> d(DIMENSIONE_RECORD, '\0');
    if (fnCausaleEsiste(causale, d.data()) != 1) return false;
    // An event with an unlisted mark and no 'S' still counts when its item is of class HANDIC, for
    // instance.
    return tra(pds::testo(d.data(), pds::causa::CA_CLASSE),
               {"FAHAN1", "FAHAN2", "HANDIC", "FIHAN1", "ASHAND", "CON151"});
}

}  // namespace kal::payslip
