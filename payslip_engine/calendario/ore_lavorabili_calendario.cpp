/*
 * Computes the month's workable hours from the yearly calendar record and takes off the
 * notional-pay hours already on the payslip. The day counts of the month are added, multiplied by
 * the employee's daily hours and saved in `ore`, which the deduction then reads and rewrites. The
 * hours must therefore be in place before the deduction runs.
 */
#include "payslip_engine/calendario/ore_lavorabili_calendario.hpp"

#include <span>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/festivita_calendario.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {
namespace bu = pds::buste;
namespace cal = pds::calenda;
namespace dip = pds::dip;
namespace rcb = pds::riga_causale_busta;
using core::Dec;
}  // namespace

// Reads `ore` as the starting figure. With 160 hours, a row of 4 in 'H' and a row of 2 days at 8
// hours daily leave 160 - 4 - 16 = 140.
void sbOreRETFIGDaLavorabili(CalcoloBustaContext* ctx, char* ore) {
    const Dec oreGiorno = pds::dec(ctx->anagraficaDipendente, dip::DIP_ORE_GIORNALIERE);
    Dec totale = Dec::carica(ore, 7);
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        const int codice = codiceRiga(ctx, n);
        // An empty slot is skipped and does not end the loop, so rows after a gap are still
        // counted.
        if (codice < 1) continue;
        const char* r = ctx->righeCausali[n];
        // A result below 1 covers both a definition not found and a read error; either way the row
        // takes nothing off.
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione.data(),
                                                1) < 1 ||
            !pds::inizia(definizione.data(), pds::causa::CA_CLASSE, "RETFIG"))
            continue;
        const Dec quantita = pds::dec(r, rcb::RCB_ORE);
        totale =
            totale - (pds::lettera(r, rcb::RCB_UNITA) == 'H' ? quantita : quantita * oreGiorno);
    }
    totale.salva(ore, 7);
}

int fnOreLavorabiliMeseDaCalendario(CalcoloBustaContext* ctx, char* ore) {
    // Cleared before anything can fail, so the caller finds a valid 0 on the early exits.
    Dec{}.salva(ore, 7);
    isam::ArchivioAperto calenda(ARCHIVIO_CALENDA, 'r', 'm');
    if (!calenda) {
        sbErroreAperturaArchivio(ARCHIVIO_CALENDA, calenda.errore());
        return -1;
    }
    const char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    std::vector<char> record(static_cast<std::size_t>(calenda.lunghezzaRecord()), '\0');
    pds::setIntero(
        record.data(), cal::CA_CODICE,
        fnCodiceCalendarioDipendente(ctx, pds::intero(anagrafica, dip::DIP_CODICE_ORARIO)));
    pds::setIntero(record.data(), cal::CA_ANNO, pds::intero(busta, bu::BU_ANNO));
    if (calenda.leggiEsatto(std::span<char>(record)) == 0) {
        // Runs on the record in memory before the counts are read, so that whatever it changes
        // there enters the sum below.
        labor::svc5::sbSettaFestivitaSantoPatronoW32(record.data(), ctx->recordDitta,
                                                     ctx->meseRiferimento, anagrafica, -1, -1);
        const int mese = pds::intero(busta, bu::BU_MESE);
        // The counts are indexed from 0 for January, so a month outside 1 to 12 must not reach
        // them.
        if (mese >= 1 && mese <= 12) {
            const int m = mese - 1;
            // With 20 working days, 1 weekday holiday, 1 for 4 November and no 'R' day, the 22
            // days at 8 hours give 176.
            const int giorni = pds::intero(record.data(), cal::CA_LAVORATIVI, m) +
                               pds::intero(record.data(), cal::CA_FESTIVI, m) +
                               pds::intero(record.data(), cal::CA_4_NOVEMBRE, m) +
                               pds::intero(record.data(), cal::CA_GIORNI_R, m);
            (Dec::daIntero(giorni) * pds::dec(anagrafica, dip::DIP_ORE_GIORNALIERE)).salva(ore, 7);
        }
        sbOreRETFIGDaLavorabili(ctx, ore);
    }
    return 0;
}

}  // namespace kal::payslip
