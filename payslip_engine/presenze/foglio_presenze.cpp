/*
 * Reads one employee's attendance by day number and keeps the event and pay-item definitions met
 * on the way. FoglioPresenzeDipendente has a single record buffer, so the pointer for one day is
 * overwritten by the next day read. EventiFoglio keeps a separate record per code, so its pointers
 * hold through later lookups.
 */
#include "payslip_engine/presenze/foglio_presenze.hpp"

#include <algorithm>
#include <span>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/errori.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

// The buffer has at least 128 bytes even when the archive gives a smaller record length, as it may
// when the open failed.
FoglioPresenzeDipendente::FoglioPresenzeDipendente(int dipendente)
    : pres_("pres", 'r', 'm'),
      dipendente_(dipendente),
      record_(static_cast<std::size_t>(std::max(pres_.lunghezzaRecord(), 128)), '\0') {}

const char* FoglioPresenzeDipendente::giorno(int32_t data) {
    if (!pres_) return nullptr;
    const core::DataCivile c = core::dataDaNumero(data);
    if (c.anno == 0) return nullptr;
    return leggiGiornoFoglio(pres_, record_, dipendente_, c.anno, c.mese, c.giorno) == 0
               ? record_.data()
               : nullptr;
}

const char* EventiFoglio::evento(int codice) {
    if (codice == 0) return nullptr;
    auto [it, nuovo] = eventi_.try_emplace(codice);
    // A failed read stays in the map with letto false, so the same code gives nullptr again
    // without another read.
    if (nuovo) {
        it->second.record.assign(pds::eventi::tracciato.lunghezza, '\0');
        it->second.letto = fnLeggiTabellaEventi(codice, it->second.record.data()) == 1;
    }
    return it->second.letto ? it->second.record.data() : nullptr;
}

const char* EventiFoglio::causale(int codice) {
    if (codice == 0) return nullptr;
    auto [it, nuovo] = causali_.try_emplace(codice);
    if (nuovo) {
        it->second.record.assign(DIMENSIONE_RECORD, '\0');
        it->second.letto = labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA,
                                                               it->second.record.data(), 1) >= 1;
    }
    return it->second.letto ? it->second.record.data() : nullptr;
}

}  // namespace kal::payslip
