// The hours of one day of the employee: his attendance, else the extra day of his timetable.

#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/record_giorno.hpp"
#include "filing_engine/posting/sezione_142.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/isam/archivio_aperto.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace orr = pds::orari;
using core::Dec;
constexpr int SABATO = 6;
constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;

// The day's own hours and the hours of its events.
Dec oreGiornoPresenze(int archivioEventi, const char* giorno) {
    // One buffer is passed for all three totals of the call, so the day's hours and its event
    // hours end up in a single figure. It is set to zero first because it is read back as the
    // result.
    char totale[LD];
    Dec{}.salva(totale, LD);
    sbSommaOreEventi(archivioEventi, giorno, totale, totale, totale, ORE_EVENTI_CALENDARIO, nullptr,
                     0);
    return Dec::carica(totale, LD);
}

// The company number is padded to four digits: company 12 gives /usr/pag/0012/pres.
std::string percorsoPresenze(int azienda) {
    return fmt::format("/usr/pag/{:04d}/pres", azienda);
}

}  // namespace

// Takes the hours from the attendance record and turns to the timetable only for a Saturday that
// is still at zero. The return value says whether an attendance record was found, not whether
// there are hours: a Saturday filled from the timetable alone returns 0 with hours in ore.
int fnOreOrarioGiorno(const char* busta, char* ore, const char* data, const char* /*parametri*/,
                      const char* azienda, const char* dipendente) {
    Dec totale;
    int trovato = 0;
    {
        isam::ArchivioAperto pres(percorsoPresenze(pds::intero(azienda, pds::ditte::DT_DITTA)), 'r',
                                  'm');
        if (pres) {
            // The buffer takes its size from the open archive, so it follows the record length in
            // use there.
            std::vector<char> giorno(static_cast<std::size_t>(pres.lunghezzaRecord()), 0);
            if (fnLeggiRecordPerData(pres.handle(), giorno.data(),
                                     pds::intero(busta, bu::BU_DIPENDENTE), data) == 1) {
                trovato = 1;
                // Failing to open the events archive is not an error here: the sum is then made
                // with the marker for no events archive.
                isam::ArchivioAperto eventi("/usr/pag/base/eventi", 'r', 'm');
                totale = oreGiornoPresenze(eventi ? eventi.handle() : NESSUN_ARCHIVIO_EVENTI,
                                           giorno.data());
            }
        }
    }
    const int32_t giorno = core::caricaInt32(data);
    // The test is on the hours, not on trovato, so a Saturday with an attendance record of zero
    // hours also gets the extra day.
    if (totale.zero() && core::giornoSettimana(giorno) == SABATO) {
        // A Saturday without hours of a worker not on a five-day week: the extra day of a weekly
        // timetable.
        bool cinque = false;
        // An employee for whom this check is not 0 is taken as not on a five-day week, without
        // asking the calendar.
        if (fnIsDipendenteTipo3OltreSoglia(dipendente, busta) == 0) {
            const int anno = pds::intero(busta, bu::BU_ANNO);
            const int mese = pds::intero(busta, bu::BU_MESE);
            cinque = fnIsGiornoFestivoCalendario(
                         azienda, fnCodiceOrarioDipendente(azienda, dipendente, busta, anno, mese),
                         anno, mese, pds::intero(busta, bu::BU_DIPENDENTE)) == 1;
        }
        // The timetable is the one for the month of the requested date, while the five-day test
        // above uses the payslip's month.
        const core::DataCivile d = core::dataDaNumero(giorno);
        std::vector<char> orario(LUNGHEZZA_ORARIO, 0);
        // Each condition guards the next: the timetable is read only when the week is not a short
        // one, and its turn length is examined only after a successful read. A rotating timetable,
        // with a length above zero, leaves the total at zero.
        if (!cinque &&
            fnLeggiOrario(fnCodiceOrarioMese(dipendente, d.anno, d.mese), orario.data()) == 0 &&
            pds::intero(orario.data(), orr::OR_LUNGHEZZA_TURNO) == 0)
            totale = pds::dec(orario.data(), orr::OR_ORE_EXTRA);
    }
    // Written on each path, so ore holds zero when neither source gave hours.
    totale.salva(ore, LD);
    return trovato;
}

// Tells whether the employee has attendance with hours on the given date. A caller looping over
// many days can pass an open attendance handle; a negative one makes the function open the
// company's archive itself.
int fnPresenzaConOre(int archivioPresenze, int archivioEventi, int azienda, int dipendente,
                     const char* data) {
    int fd = archivioPresenze;
    // Declared outside the if so that an archive opened here lives until the function returns,
    // because fd goes on using its handle.
    std::optional<isam::ArchivioAperto> aperto;
    if (fd < 0) {
        aperto.emplace(percorsoPresenze(azienda), 'r', 'm');
        if (!*aperto) {
            base::errdisp(
                99,
                fmt::format("Errore <{}> in apertura archivio: pres", aperto->errore()).c_str());
            return 0;
        }
        fd = aperto->handle();
    }
    const int lunghezza = isam::GetRecSize(fd);
    if (lunghezza <= 0) return 0;
    std::vector<char> giorno(static_cast<std::size_t>(lunghezza), 0);
    if (fnLeggiRecordPerData(fd, giorno.data(), dipendente, data) != 1) return 0;
    // The hours must be above zero: a record whose total is zero counts as no attendance.
    return oreGiornoPresenze(archivioEventi, giorno.data()) > Dec{} ? 1 : 0;
}

}  // namespace kal::filing
