/*
 * Reads shared payroll tables for other computations and turns archive failures into messages. The
 * company reader builds its path from area and table and fills the caller's buffer. The calendar
 * readers form a chain: the employee's master gives a code, the timetable of the month may replace
 * it with its own calendar, and that calendar gives the month's value. A missing record in this
 * chain leads to a fallback code or to 0, not to an error.
 */
#include "payslip_engine/letture_tabelle_busta.hpp"

#include <cstdio>
#include <cstring>
#include <vector>

#include "payslip_engine/calendario_lavoro.hpp"
#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/messaggi_busta.hpp"
#include "payslip_engine/passi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dt = pds::ditte;
namespace cal = pds::calenda;

}  // namespace

// Only a negative answer is shown as a read error; zero and positive answers go back to the caller
// without a message.
int fnLeggiTabellaBusta(int chiave, int chiave2, int codice, const char* percorso, char* record,
                        int conversione) {
    const int rc =
        labor::svc4::LeggiArchivioLire_Euro(chiave, chiave2, codice, percorso, record, conversione);
    if (rc < 0) sbErroreLetturaArchivio(percorso, isam::get_iserrno());
    return rc;
}

// Looks up the exact key 'A' plus company number. Area "pag" and table "ditte" give
// "/usr/pag/base/ditte". An absent company has a message of its own, apart from the other read
// errors.
int fnLeggiArchivioBaseAzienda(int azienda, char* record, const char* area, const char* tabella,
                               int messaggi) {
    char percorso[160];
    std::snprintf(percorso, sizeof percorso, "/usr/%s/base/%s", area, tabella);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        if (messaggi != 0) sbErroreAperturaArchivio(percorso, archivio.errore());
        return 1;
    }
    const auto lunghezza = static_cast<std::size_t>(archivio.lunghezzaRecord());
    std::vector<char> immagine(lunghezza, 0);
    pds::setLettera(immagine.data(), dt::DT_TIPO, 'A');
    pds::setIntero(immagine.data(), dt::DT_DITTA, azienda);
    // Only the key reaches the caller's buffer when the record is not read.
    pds::copia(record, immagine.data(), dt::DT_TIPO);
    pds::copia(record, immagine.data(), dt::DT_DITTA);
    const int rc = archivio.leggiEsatto(immagine);
    if (rc != 0) {
        if (messaggi != 0) {
            char testo[200];
            if (rc == isam::ENOREC)
                std::snprintf(testo, sizeof testo,
                              "Attenzione !! Azienda <%d> non presente in archivio", azienda);
            else
                std::snprintf(testo, sizeof testo, "Errore <%d> in lettura archivio: %s", rc,
                              percorso);
            sbErroreBusta(99, testo);
        }
        return 1;
    }
    // The copy is capped at DIMENSIONE_RECORD, so an archive with longer records cannot overrun
    // the caller's buffer, which must have at least that size.
    std::memcpy(record, immagine.data(), std::min<std::size_t>(lunghezza, DIMENSIONE_RECORD));
    return 0;
}

int fnCodiceCalendarioDipendentePeriodo(const char* busta, const char* ditta, int anno, int mese) {
    const PassiBusta& passi = passiBusta();
    // The access routine comes from a table of functions that may be unset; without it the code is
    // 0.
    if (passi.fnLAVAccessoAnagraficaDipendentiW32 == nullptr) return 0;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    char anagrafica[DIMENSIONE_RECORD] = {};
    // Tries the master for the requested year first, then for the payslip's own year. The code is
    // 0 when both reads fail.
    if (passi.fnLAVAccessoAnagraficaDipendentiW32(anagrafica, anno, dipendente, 1, 0) != 0 &&
        passi.fnLAVAccessoAnagraficaDipendentiW32(anagrafica, pds::intero(busta, bu::BU_ANNO),
                                                  dipendente, 1, 1) != 0)
        return 0;
    const int codice = pds::intero(anagrafica, pds::dip::DIP_CODICE_ORARIO);
    // The master's field serves as a calendar code here and as a timetable code below.
    if (codice == 0 || pds::lettera(ditta, dt::DT_424) == 'N') return codice;
    int orario = passi.fnCodiceOrarioRipres != nullptr
                     ? passi.fnCodiceOrarioRipres(dipendente, anno, mese)
                     : 0;
    // Without a timetable for the month the master's code is looked up as one. With master code 7
    // and no monthly timetable, timetable 7 is read and its calendar returned; if that record is
    // missing, 7 itself is the answer.
    if (orario == 0) orario = codice;
    isam::ArchivioAperto orari(ARCHIVIO_ORARI, 'r', 'm');
    if (!orari) {
        sbErroreAperturaArchivio(ARCHIVIO_ORARI, orari.errore());
        return codice;
    }
    std::vector<char> record(static_cast<std::size_t>(orari.lunghezzaRecord()), 0);
    pds::setLettera(record.data(), pds::orari::OR_TIPO, 'A');
    pds::setIntero(record.data(), pds::orari::OR_CODICE, orario);
    if (orari.leggiEsatto(record) != 0) return codice;
    return pds::intero(record.data(), pds::orari::OR_CALENDARIO);
}

int fnLeggiValoreMeseCalendario(const char* ditta, const char* /*riservato*/, const char* busta,
                                int anno, int mese, int* valore) {
    *valore = 0;
    const int codice = fnCodiceCalendarioDipendentePeriodo(busta, ditta, anno, mese);
    isam::ArchivioAperto calenda(ARCHIVIO_CALENDA, 'r', 'm');
    if (!calenda) {
        sbErroreAperturaArchivio(ARCHIVIO_CALENDA, calenda.errore());
        return 1;
    }
    // A month outside 1 to 12 would index past the twelve counters, so it ends here with value 0
    // and a successful answer.
    if (mese < 1 || mese > 12) return 0;
    std::vector<char> record(static_cast<std::size_t>(calenda.lunghezzaRecord()), 0);
    pds::setIntero(record.data(), cal::CA_CODICE, codice);
    pds::setIntero(record.data(), cal::CA_ANNO, anno);
    // The counters start at index 0, so March (3) reads entry 2. A calendar without a record for
    // the year leaves 0.
    if (calenda.leggiEsatto(record) == 0)
        *valore = pds::intero(record.data(), cal::CA_GIORNI_STANDARD, mese - 1);
    return 0;
}

}  // namespace kal::payslip
