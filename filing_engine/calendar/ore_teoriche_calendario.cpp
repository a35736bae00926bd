/*
 * Works out, for one employee and month, the theoretical hours and the day counters held in a
 * yearly calendar record. Both public functions get the schedule code from
 * fnCodiceOrarioDipendente, have leggiCalendario fill a zeroed local buffer, and map its outcome
 * alike: -1 becomes 1, a missing calendar becomes 0 with zero results. Outputs are cleared before
 * the early returns, so a caller sees zeros and not old values. The hours function also applies
 * the patron saint to its local copy and takes off the "RETFIG" items.
 */
#include "filing_engine/calendar/ore_teoriche_calendario.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/festivita_calendario.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace ca = pds::calenda;
namespace bu = pds::buste;
namespace cb = pds::cbuste;

constexpr const char* CALENDA = "/usr/pag/base/calenda";
constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
// Upper bound of the item scan; a zero code ends it sooner.
constexpr int VOCI = 40;
constexpr int CODICE_TABELLA_CAUSALI = 32;

// The calendar (code, year) into `record`; 0 read, 1 missing, -1 archive not opened (shown).
int leggiCalendario(int codice, int anno, char* record) {
    isam::ArchivioAperto calenda(CALENDA, 'r', 'm');
    if (!calenda) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", calenda.errore(), CALENDA);
        return -1;
    }
    std::vector<char> r(static_cast<std::size_t>(calenda.lunghezzaRecord()), 0);
    pds::setIntero(r.data(), ca::CA_CODICE, codice);
    pds::setIntero(r.data(), ca::CA_ANNO, anno);
    // A nonzero result of whatever kind counts as a missing calendar, so a read error is not told
    // apart from an absent key.
    if (calenda.leggiEsatto(r) != 0) return 1;
    // An archive record shorter than LUNGHEZZA_CALENDARIO fills just the start of the target,
    // hence the zeroing; a longer one is cut at that length.
    std::fill(record, record + LUNGHEZZA_CALENDARIO, 0);
    std::copy_n(r.begin(), std::min<std::size_t>(r.size(), LUNGHEZZA_CALENDARIO), record);
    return 0;
}

// Months are 1-based and the field's occurrences 0-based: March (3) reads occurrence 2. The month
// is not checked here, so callers must have limited it to 1-12.
int contatore(const char* calendario, const pds::Campo& campo, int mese) {
    return pds::intero(calendario, campo, mese - 1);
}

// The hours of the payslip's "RETFIG" items, each in hours or in days of `oreGiornaliere`.
Dec oreRetribuzioneFigurativa(const char* busta, Dec oreGiornaliere) {
    std::vector<char> causali(labor::files::LUNGHEZZA_RECORD_BUSTA, 0);
    // Without the items record the figurative hours are zero and the theoretical hours stay
    // unreduced.
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), labor::files::MODO_LEGGI,
                                                 0) != 0)
        return {};
    std::vector<char> causa(static_cast<std::size_t>(pds::causa::tracciato.lunghezza), ' ');
    Dec ore;
    for (int i = 0; i < VOCI; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        // An item whose definition cannot be read is left out, and the scan goes on with the next
        // one.
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                                "/usr/pag/base/causa", causa.data(), 1) != 1)
            continue;
        if (std::string_view(pds::posto(causa.data(), pds::causa::CA_CLASSE), 6) != "RETFIG")
            continue;
        const Dec quantita = pds::dec(causali.data(), cb::CB_QUANTITA, i);
        // With 8 daily hours, a quantity of 2 adds 2 when the unit is 'H' and 16 otherwise.
        ore +=
            pds::lettera(causa, pds::causa::CA_UNITA) == 'H' ? quantita : quantita * oreGiornaliere;
    }
    return ore;
}

}  // namespace

int fnOreTeoricheMeseCalendario(const char* dipendente, const char* busta, const char* ditta,
                                char* ore) {
    Dec{}.salva(ore, LD);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (mese < 1 || mese > 12) return 0;
    std::vector<char> calendario(LUNGHEZZA_CALENDARIO, 0);
    const int letto = leggiCalendario(
        fnCodiceOrarioDipendente(ditta, dipendente, busta, anno, mese), anno, calendario.data());
    if (letto < 0) return 1;
    if (letto > 0) return 0;
    // Must run between the read and the counters, since it works on this local copy of the
    // calendar that the sums below read.
    labor::svc5::sbSettaFestivitaSantoPatronoW32(calendario.data(), ditta, mese, dipendente, -1,
                                                 -1);
    const int giorni = contatore(calendario.data(), ca::CA_LAVORATIVI, mese) +
                       contatore(calendario.data(), ca::CA_FESTIVI, mese) +
                       contatore(calendario.data(), ca::CA_4_NOVEMBRE, mese) +
                       contatore(calendario.data(), ca::CA_GIORNI_R, mese);
    // Example: 22 working days and 1 holiday make 23 days; at 8 hours that is 184, and 16
    // figurative hours leave 168.
    const Dec oreGiornaliere = pds::dec(dipendente, pds::dip::DIP_ORE_GIORNALIERE);
    (Dec::daIntero(giorni) * oreGiornaliere - oreRetribuzioneFigurativa(busta, oreGiornaliere))
        .salva(ore, LD);
    return 0;
}

int fnContatoriCalendarioMese(const char* dipendente, const char* ditta, const char* busta,
                              int anno, int mese, int* contatori) {
    std::fill(contatori, contatori + CONTATORI_CALENDARIO_MESE, 0);
    if (mese < 1 || mese > 12) return 0;
    std::vector<char> calendario(LUNGHEZZA_CALENDARIO, 0);
    const int letto = leggiCalendario(
        fnCodiceOrarioDipendente(ditta, dipendente, busta, anno, mese), anno, calendario.data());
    if (letto < 0) return 1;
    if (letto > 0) return 0;
    // The order of this table fixes what contatori[k] means to callers, and it must hold
    // CONTATORI_CALENDARIO_MESE entries because the loop below indexes it up to that count.
    const pds::Campo* campi[] = {&ca::CA_LAVORATIVI, &ca::CA_GIORNI_STANDARD, &ca::CA_FESTIVI,
                                 &ca::CA_4_NOVEMBRE, &ca::CA_GIORNI_R,        &ca::CA_SABATI};
    for (int k = 0; k < CONTATORI_CALENDARIO_MESE; ++k)
        contatori[k] = contatore(calendario.data(), *campi[k], mese);
    return 0;
}

}  // namespace kal::filing
