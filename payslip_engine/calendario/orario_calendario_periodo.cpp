/*
 * Makes sure the timetable or calendar needed for the payslip exists, and has the host choose
 * another when the record is missing. The company's attendance setting picks the archive; the
 * entry point picks where the choice is kept, in the context for this operation or in the employee
 * master. When the record is found nothing is changed. Archive errors are reported and stop the
 * operation, as does a host answer below 1.
 */
#include "payslip_engine/calendario/orario_calendario_periodo.hpp"

#include <algorithm>
#include <span>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/dipendente_idoneo.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace cal = pds::calenda;
namespace dip = pds::dip;
namespace orr = pds::orari;

// The size of the key record the host receives when a timetable is missing.
constexpr int LUNGHEZZA_CHIAVE_ORARIO = 512;

// Reads the timetable `codice` into `record`: 0 found, the ISAM error otherwise.
int leggiOrario(isam::ArchivioAperto& orari, int codice, std::vector<char>& record) {
    // The buffer is cleared first because the same one serves a second search after the host's
    // answer. It must be at least as long as the archive's record.
    std::fill(record.begin(), record.end(), '\0');
    pds::setLettera(record.data(), orr::OR_TIPO, 'A');
    pds::setIntero(record.data(), orr::OR_CODICE, codice);
    return orari.leggiEsatto(
        std::span<char>(record.data(), static_cast<std::size_t>(orari.lunghezzaRecord())));
}

// The code the host chose: kept for the operation, or stored as the master's calendar code and
// the master written back.
void codiceScelto(CalcoloBustaContext* ctx, int codice, bool nellAnagrafica) {
    // In this mode the master is left alone, so the choice does not outlive the context.
    if (!nellAnagrafica) {
        ctx->codiceCalendario = codice;
        return;
    }
    pds::setIntero(ctx->anagraficaDipendente, dip::DIP_CODICE_ORARIO, codice);
    fnAggiornaAnagraficaDipendente(ctx, ctx->anagraficaDipendente, 1);
}

int caricaOrario(CalcoloBustaContext* ctx, bool nellAnagrafica) {
    isam::ArchivioAperto orari(ARCHIVIO_ORARI, 'r', 'm');
    if (!orari) {
        sbErroreAperturaArchivio(ARCHIVIO_ORARI, orari.errore());
        return 1;
    }
    const int daAnagrafica = pds::intero(ctx->anagraficaDipendente, dip::DIP_CODICE_ORARIO);
    int codice =
        fnCodiceOrarioRipres(pds::intero(ctx->anagraficaDipendente, dip::DIP_NUMERO),
                             ctx->annoRiferimento, ctx->meseRiferimento);
    // A code found for the employee in the reference year and month takes precedence; 0 means
    // there is none and the master's code applies.
    if (codice == 0) codice = daAnagrafica;
    // The buffer serves both the archive and the host, so it takes the larger size: a record of
    // 300 bytes still gets 512, while the read is given only 300.
    std::vector<char> record(
        std::max<std::size_t>(static_cast<std::size_t>(orari.lunghezzaRecord()),
                              LUNGHEZZA_CHIAVE_ORARIO),
        '\0');
    const int rc = leggiOrario(orari, codice, record);
    if (rc == 0) return 0;
    // Only a missing record leads to the host's choice; another error is shown and stops.
    if (rc != isam::ENOREC) {
        sbErroreLetturaArchivio(ARCHIVIO_ORARI, rc);
        return 1;
    }
    // The host names the timetable to use from its key.
    ArgomentiHost argomenti;
    argomenti.buffer1 = record.data();
    const int scelto = fnChiamaHost(ctx, AZIONE_ORARIO, argomenti);
    if (scelto < 1) return 1;
    // The two modes read different parts of the answer. This one takes the code from the buffer,
    // which has to happen before another search clears it.
    if (nellAnagrafica) {
        // The host wrote the chosen timetable's code into the key record.
        codiceScelto(ctx, pds::intero(record.data(), orr::OR_CODICE), true);
        return 0;
    }
    // The host's result is a timetable code, but the context keeps a calendar code, so the chosen
    // timetable is read to get the calendar it refers to.
    if (leggiOrario(orari, scelto, record) == 0)
        ctx->codiceCalendario = pds::intero(record.data(), orr::OR_CALENDARIO);
    return 0;
}

int caricaCalendario(CalcoloBustaContext* ctx, bool nellAnagrafica) {
    const int anno = pds::intero(ctx->recordBusta, bu::BU_ANNO);
    // The master's code is first turned into the employee's calendar code; together with the
    // payslip's year it forms the key, so a calendar present for another year does not count.
    const int codice = fnCodiceCalendarioDipendente(
        ctx, pds::intero(ctx->anagraficaDipendente, dip::DIP_CODICE_ORARIO));
    isam::ArchivioAperto calenda(ARCHIVIO_CALENDA, 'r', 'm');
    if (!calenda) {
        sbErroreAperturaArchivio(ARCHIVIO_CALENDA, calenda.errore());
        return 1;
    }
    std::vector<char> record(static_cast<std::size_t>(calenda.lunghezzaRecord()), '\0');
    pds::setIntero(record.data(), cal::CA_CODICE, codice);
    pds::setIntero(record.data(), cal::CA_ANNO, anno);
    const int rc = calenda.leggiEsatto(record);
    if (rc == 0) return 0;
    if (rc != isam::ENOREC) {
        sbErroreLetturaArchivio(ARCHIVIO_CALENDA, rc);
        return 1;
    }
    // The host names the calendar of the year to use.
    ArgomentiHost argomenti;
    argomenti.parola1 = anno;
    const int scelto = fnChiamaHost(ctx, 2, argomenti);
    if (scelto < 1) return 1;
    // Unlike the timetable case, the host's result is itself the code to keep, so no second read
    // is needed.
    codiceScelto(ctx, scelto, nellAnagrafica);
    return 0;
}

}  // namespace

int fnCaricaOrarioCalendarioPeriodo(CalcoloBustaContext* ctx) {
    return ctx->gestionePresenze != 0 ? caricaOrario(ctx, false) : caricaCalendario(ctx, false);
}

int fnVerificaCalendarioOrarioDipendente(CalcoloBustaContext* ctx) {
    return ctx->gestionePresenze != 0 ? caricaOrario(ctx, true) : caricaCalendario(ctx, true);
}

}  // namespace kal::payslip
