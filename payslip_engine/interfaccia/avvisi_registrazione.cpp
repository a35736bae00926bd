/*
 * Warns the user, on a payslip of July 2022, when an intermittent worker has the INDENN row but
 * neither the DISINT row nor hours worked in the period. The tests on data already in memory come
 * first and the attendance archive is read last. The routine only shows a message and changes no
 * row.
 */
#include "payslip_engine/interfaccia/avvisi_registrazione.hpp"

#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace pr = pds::pres;

// Hours worked on a day of the payslip's period in the month's attendance sheet.
bool lavoratoNelPeriodo(const CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return false;
    const core::DataCivile inizio = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO));
    const core::DataCivile fine = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_FINE));
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> r(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
    // Reading starts at the employee's key for the first day of the period. With a period from the
    // 11th to the 20th it begins at day 11, and the first record of day 21 ends it. Year and month
    // come from the context; the period gives only the days.
    chiaveGiornoFoglio(r.data(), dipendente, ctx->annoRiferimento, ctx->meseRiferimento,
                       inizio.giorno);
    // The sheet is kept by day and then by employee: the other employees' days are passed over.
    for (int rc = pres.leggiDaChiave(r); rc == 0; rc = pres.leggiSuccessivo(r)) {
        // Records come in key order, so another type or year means nothing further can match: the
        // walk ends instead of skipping.
        if (pds::lettera(r.data(), pr::PR_TIPO) != 'A' ||
            pds::intero(r.data(), pr::PR_ANNO) != ctx->annoRiferimento)
            break;
        const int mese = pds::intero(r.data(), pr::PR_MESE);
        if (mese > ctx->meseRiferimento ||
            (mese == ctx->meseRiferimento && pds::intero(r.data(), pr::PR_GIORNO) > fine.giorno))
            break;
        if (pds::intero(r.data(), pr::PR_DIPENDENTE) != dipendente) continue;
        // A single day with hours other than zero settles the answer.
        if (!pds::dec(r.data(), pr::PR_ORE).zero()) return true;
    }
    return false;
}

}  // namespace

void sbAvvisoIntermittenteSenzaLavoro(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    if (pds::intero(busta, bu::BU_ANNO) != 2022 || pds::intero(busta, bu::BU_MESE) != 7) return;
    // Byte 530 of the master marks the intermittent worker.
    if (pds::lettera(ctx->anagraficaDipendente, pds::dip::DIP_ORE_DICHIARATE) != 'S') return;
    // The search answers a negative index for a row it does not find: INDENN must be there and
    // DISINT must not.
    if (fnTrovaRigaPersonalizzazione(ctx, "INDENN") < 0 ||
        fnTrovaRigaPersonalizzazione(ctx, "DISINT") >= 0)
        return;
    if (lavoratoNelPeriodo(ctx)) return;
    // Accented letters are single-byte hex escapes. Such an escape takes in every hex digit after
    // it, so a letter from a to f must not follow one directly within the same literal.
    fnMessaggioBusta(
        12, 15, 0, 12,
        "Il lavoratore intermittente non risulta aver lavorato nel mese e non risulta percepire "
        "l'indennit\xe0 di disponibilita'.\n Per il lavoratore intermittente, che nel mese non "
        "\xe8 "
        "stato "
        "in servizio, in assenza di retribuzione, l'indennita' prevista dall'art. 31, comma 1, del "
        "DL 50/2022, spetta solo se lo stesso percepisce l'indennita' di disponibilit\xe0.\nSi "
        "consiglia di verificare l'effettiva spettanza dell'indennita' ed eventualmente eliminare "
        "la causale dalla busta.");
}

}  // namespace kal::payslip
