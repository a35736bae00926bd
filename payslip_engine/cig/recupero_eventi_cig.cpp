/*
 * Works out the name of the next reclaim item for an event type by looking at the items already on
 * the payslip. It scans the rows for names with the type's code, keeps the highest counter found
 * and appends the character that follows it. Nothing is written to the rows.
 */
#include "payslip_engine/cig/recupero_eventi_cig.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/cig/evento_cig_dipendente.hpp"
#include "payslip_engine/cig/tfr_ore_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigdip.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;

// Indexed by event type minus one, so the order is part of the numbering.
constexpr const char* codiciRecupero[] = {"CIGOR", "CIGST", "CIGOS", "CIGSS", "CIGDE"};
// A character's position plus one is its counter value, and the length sets the highest counter.
constexpr std::string_view caratteriContatore = "123456789ABCDEF";

}  // namespace

// With "CIGOR3" and "CIGORB" on the rows, type 1 gives counter 11 and the name "CIGORC". The
// highest counter decides, so a free lower number is not reused.
void sbNomeCausaleRecuperoCig(const CalcoloBustaContext* ctx, int tipo, char* nome,
                              int* contatore) {
    std::memset(nome, 0, 7);
    *contatore = 0;
    if (tipo < 1 || tipo > 5) return;
    const std::string_view codice = codiciRecupero[tipo - 1];
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        // Empty rows are skipped and do not end the scan, so a gap cannot hide a later counter.
        if (codiceRiga(ctx, n) == 0) continue;
        const std::string_view p = pds::testo(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE);
        if (p.size() < 6 || !p.starts_with(codice)) continue;
        const auto posto = caratteriContatore.find(p[5]);
        if (posto != std::string_view::npos && static_cast<int>(posto) + 1 > *contatore)
            *contatore = static_cast<int>(posto) + 1;
    }
    std::memcpy(nome, codice.data(), codice.size());
    // After "F" no character is left, and the name stays at the five-letter code.
    if (*contatore < static_cast<int>(caratteriContatore.size()))
        nome[5] = caratteriContatore[static_cast<std::size_t>(*contatore)];
}

}  // namespace kal::payslip
