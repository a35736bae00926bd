/*
 * Flattens the monthly grids of a work calendar into one run of day letters, reading the calendar
 * archive one year at a time and generating a standard calendar for a year it cannot read. The
 * shared walk takes the calendar code already resolved, plus a callable that it consults only when
 * a year has to be generated. Two entry points feed it: one resolves both through the payslip
 * context, the other from the company and master records with an explicit period. In either case a
 * single calendar code serves the whole interval, even if the timetable changes within it.
 */
#include "payslip_engine/calendario/calendario_intervallo.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/festivita_calendario.hpp"
#include "platform/labor/presenze_azienda.hpp"

namespace kal::payslip {

namespace {
namespace cal = pds::calenda;
namespace dip = pds::dip;
namespace dt = pds::ditte;
// Sizes the work text and also caps the month loop; the two must stay equal, since the cap is what
// keeps the writes within 24 * 42 = 1008 cells.
constexpr int MESI_MASSIMI = 24;
}  // namespace

namespace {

// The kinds of the months from the first to the last of calendar `codice` into `testo` from its
// second character; `conGiorniS` tells the kind of the standard calendar of a missing year.
template <class ConGiorniS>
int giorniIntervallo(int codice, int primoMese, int primoAnno, int ultimoMese, int ultimoAnno,
                     char* testo, const char* ditta, const char* anagrafica,
                     ConGiorniS&& conGiorniS) {
    isam::ArchivioAperto calenda(ARCHIVIO_CALENDA, 'r', 'm');
    if (!calenda) {
        sbErroreAperturaArchivio(ARCHIVIO_CALENDA, calenda.errore());
        return 1;
    }
    const std::size_t lunghezza = static_cast<std::size_t>(calenda.lunghezzaRecord());
    // At least as long as the descriptor's layout, so field access stays inside the buffer even if
    // the archive's records are shorter; the read itself is given only the archive's length.
    std::vector<char> record(std::max<std::size_t>(lunghezza, cal::tracciato.lunghezza), '\0');
    // The work text: 24 months of 42 cells, blanks where no day was written.
    std::string lavoro(static_cast<std::size_t>(MESI_MASSIMI * cal::CELLE_MESE), ' ');
    std::size_t scritti = 0;
    int annoLetto = 0;
    bool standard = false;
    // From 11/2023 to 2/2024 this makes four passes and reads two years. An end before the start
    // makes none: the text stays untouched and the result is still 0.
    for (int anno = primoAnno, mese = primoMese, n = 0;
         n < MESI_MASSIMI && (anno < ultimoAnno || (anno == ultimoAnno && mese <= ultimoMese));
         ++n) {
        if (anno != annoLetto) {
            std::fill(record.begin(), record.end(), '\0');
            pds::setIntero(record.data(), cal::CA_CODICE, codice);
            pds::setIntero(record.data(), cal::CA_ANNO, anno);
            // The buffer carries the key in and the record out. Any non-zero result counts as a
            // missing year, not just a record that was not found.
            standard = calenda.leggiEsatto(std::span<char>(record.data(), lunghezza)) != 0;
            if (standard) fnCreaCalendarioStandard(anno, conGiorniS() ? 1 : 2, 0, 0, record.data());
            annoLetto = anno;
        }
        // The patron saint of the company falls in a stored calendar only.
        std::vector<char> copia(record);
        if (!standard)
            labor::svc5::sbSettaFestivitaSantoPatronoW32(copia.data(), ditta, mese, anagrafica, -1,
                                                         -1);
        const std::string_view celle = pds::testo(copia.data(), cal::CA_GRIGLIA, mese - 1);
        // Dropping the filler cells closes the gaps between weeks and months, so a 30-day month
        // adds 30 letters out of its 42 cells and the next month follows directly.
        for (char c : celle)
            if (c != 'N' && c != ' ' && c != '\0') lavoro[scritti++] = c;
        if (++mese > 12) {
            mese = 1;
            ++anno;
        }
    }
    // The caller's copy stops at the first blank.
    std::memcpy(testo + 1, lavoro.data(), scritti);
    return 0;
}

}  // namespace

int fnOreGiorniCalendarioIntervallo(CalcoloBustaContext* ctx, int primoMese, int primoAnno,
                                    int ultimoMese, int ultimoAnno, char* testo) {
    const char* anagrafica = ctx->anagraficaDipendente;
    const int codiceAnagrafica = pds::intero(anagrafica, dip::DIP_CODICE_ORARIO);
    return giorniIntervallo(fnCodiceCalendarioDipendente(ctx, codiceAnagrafica), primoMese,
                            primoAnno, ultimoMese, ultimoAnno, testo, ctx->recordDitta, anagrafica,
                            [&] { return fnCalendarioHaGiorniS(ctx, codiceAnagrafica) == 1; });
}

// `codice` plays two roles: it stands in for the timetable code when the summary gives 0, and it
// is the calendar code returned when the timetable cannot be read. With `codice` 5 and a summary
// timetable 12, record 12 names the calendar; if that record is missing the result is 5, not 12.
// These failures show no message.
int fnCodiceCalendarioDipendenteDitta(int azienda, int codice, int anno, int mese, int dipendente) {
    if (labor::svc5::CheckModPresenze_Azi(azienda, 1) == 0) return codice;
    int orario = fnCodiceOrarioRipres(dipendente, anno, mese);
    if (orario == 0) orario = codice;
    isam::ArchivioAperto orari(ARCHIVIO_ORARI, 'r', 'm');
    if (!orari) return codice;
    std::vector<char> r(static_cast<std::size_t>(orari.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), pds::orari::OR_TIPO, 'A');
    pds::setIntero(r.data(), pds::orari::OR_CODICE, orario);
    if (orari.leggiEsatto(std::span<char>(r)) != 0) return codice;
    return pds::intero(r.data(), pds::orari::OR_CALENDARIO);
}

int fnCalendarioHaGiorniSDitta(int codice, int anno, int mese, int dipendente, int annoCalendario,
                               const char* ditta, const char* anagrafica) {
    const int calendario = fnCodiceCalendarioDipendenteDitta(pds::intero(ditta, dt::DT_DITTA),
                                                             codice, anno, mese, dipendente);
    isam::ArchivioAperto calenda(ARCHIVIO_CALENDA, 'r', 'm');
    if (!calenda) {
        sbErroreAperturaArchivio(ARCHIVIO_CALENDA, calenda.errore());
        return 0;
    }
    const std::size_t lunghezza = static_cast<std::size_t>(calenda.lunghezzaRecord());
    std::vector<char> record(std::max<std::size_t>(lunghezza, cal::tracciato.lunghezza), '\0');
    pds::setIntero(record.data(), cal::CA_CODICE, calendario);
    pds::setIntero(record.data(), cal::CA_ANNO, annoCalendario);
    // An unreadable year answers 0, so the walk then generates kind 2, with working Saturdays.
    if (calenda.leggiEsatto(std::span<char>(record.data(), lunghezza)) != 0) return 0;
    labor::svc5::sbSettaFestivitaSantoPatronoW32(record.data(), ditta, mese, anagrafica, -1, -1);
    const std::string_view gennaio = pds::testo(record.data(), cal::CA_GRIGLIA, 0);
    return gennaio.find('S') != std::string_view::npos ? 1 : 0;
}

int fnOreGiorniCalendarioIntervalloDitta(int primoMese, int primoAnno, int ultimoMese,
                                         int ultimoAnno, char* testo, int anno, int mese,
                                         const char* anagrafica, const char* ditta) {
    const int codiceAnagrafica = pds::intero(anagrafica, dip::DIP_CODICE_ORARIO);
    const int dipendente = pds::intero(anagrafica, dip::DIP_NUMERO);
    const int codice = fnCodiceCalendarioDipendenteDitta(pds::intero(ditta, dt::DT_DITTA),
                                                         codiceAnagrafica, anno, mese, dipendente);
    return giorniIntervallo(
        codice, primoMese, primoAnno, ultimoMese, ultimoAnno, testo, ditta, anagrafica, [&] {
            // Passes the master's code rather than the resolved `codice`, because the callee does
            // the timetable lookup itself and would otherwise apply it twice.
            return fnCalendarioHaGiorniSDitta(codiceAnagrafica, anno, mese, dipendente,
                                              pds::intero(anagrafica, dip::DIP_ANNO), ditta,
                                              anagrafica) == 1;
        });
}

}  // namespace kal::payslip
