// The employee's timetable and the calendar code it gives.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/fonte_orari.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace dt = pds::ditte;
namespace orr = pds::orari;
namespace lf = labor::files;
constexpr const char* ORARI = "/usr/pag/base/orari";

// Makes the company's payroll folder current for its lifetime and then restores the previous one.
class CartellaAzienda {
  public:
    // The current folder is saved in the initialiser, which runs before the body changes it; the
    // other way round the destructor would restore the wrong one.
    explicit CartellaAzienda(int azienda) : precedente_(env::cartellaCorrente()) {
        fnCambiaCartellaAzienda(azienda, "pag");
    }
    ~CartellaAzienda() { env::impostaCartellaCorrente(precedente_); }
    // A copy would restore the folder a second time, at a moment nobody expects.
    CartellaAzienda(const CartellaAzienda&) = delete;
    CartellaAzienda& operator=(const CartellaAzienda&) = delete;

  private:
    std::string precedente_;
};

enum class LetturaOrario { Letto, Mancante, NonAperto };

// Keeps a timetable that does not exist apart from an archive that does not open; the error number
// is set just for the latter. The caller's record is written on success alone.
LetturaOrario leggiOrario(int codice, char* record, int* errore) {
    isam::ArchivioAperto orari(ORARI, 'r', 'm');
    if (!orari) {
        if (errore != nullptr) *errore = orari.errore();
        return LetturaOrario::NonAperto;
    }
    std::vector<char> r(static_cast<std::size_t>(orari.lunghezzaRecord()), 0);
    pds::setLettera(r, orr::OR_TIPO, 'A');
    pds::setIntero(r.data(), orr::OR_CODICE, codice);
    if (orari.leggiEsatto(r) != 0) return LetturaOrario::Mancante;
    // The caller's buffer must have LUNGHEZZA_ORARIO bytes. A shorter archive record leaves zeros
    // behind it, a longer one is cut.
    std::memset(record, 0, LUNGHEZZA_ORARIO);
    std::memcpy(record, r.data(), std::min<std::size_t>(r.size(), LUNGHEZZA_ORARIO));
    return LetturaOrario::Letto;
}

}  // namespace

int fnLeggiOrario(int codiceOrario, char* record) {
    return leggiOrario(codiceOrario, record, nullptr) == LetturaOrario::Letto ? 0 : 1;
}

// The month's resumption record comes first; its answer 0 leads to the code of the master passed
// in.
int fnCodiceOrarioMese(const char* dipendente, int anno, int mese) {
    std::vector<char> ripres(512, 0);
    const int ripreso =
        fnLeggiRipres(pds::intero(dipendente, dp::DIP_NUMERO), anno, mese, ripres.data());
    return ripreso != 0 ? ripreso : pds::intero(dipendente, dp::DIP_CODICE_ORARIO);
}

// A timetable counts as one with shifts when its rotation length is above zero; one that cannot be
// read answers 0.
int fnIsOrarioATurni(const char* dipendente, int anno, int mese) {
    std::vector<char> orario(LUNGHEZZA_ORARIO, 0);
    if (fnLeggiOrario(fnCodiceOrarioMese(dipendente, anno, mese), orario.data()) != 0) return 0;
    return pds::intero(orario.data(), orr::OR_LUNGHEZZA_TURNO) > 0 ? 1 : 0;
}

// The result counts from 0, as fnOrePosizioneOrario expects. An invalid length or month and a
// start that is not set give 0, the same as a start of 1.
int fnPosizioneInizioTurno(const char* dipendente, int mese, int lunghezza) {
    if (lunghezza <= 0 || mese < 1 || mese > 12) return 0;
    int inizio = pds::intero(dipendente, dp::DIP_INIZIO_TURNO, mese - 1);
    if (inizio == 0) return 0;
    // A start of -1 is the rotation's last day; any start is brought into 1 to the length.
    inizio %= lunghezza;
    // In C++ the remainder keeps the sign of the start. With a length of 28, -1 stays -1 and
    // becomes 28, so the result is 27; 28 leaves 0 and also gives 27; 30 leaves 2 and gives 1.
    if (inizio <= 0) inizio += lunghezza;
    return inizio - 1;
}

// A position outside the timetable's slots gives zero hours instead of reading past the field.
core::Dec fnOrePosizioneOrario(const char* orario, int posizione) {
    if (posizione < 0 || posizione >= orr::GIORNI_TURNO) return {};
    return pds::dec(orario, orr::OR_ORE_GIORNO, posizione);
}

int fnCodiceOrarioDipendente(const char* azienda, const char* dipendente, const char* busta,
                             int anno, int mese) {
    std::vector<char> letto(lf::LUNGHEZZA_RECORD_DIPENDENTE, 0);
    const char* anagrafica = dipendente;
    // The master passed in serves when it is of the year asked for. Otherwise that year's master
    // is read by the payslip's employee number, then the one of the payslip's own year, and if
    // both fail the calendar code is 0.
    if (pds::intero(dipendente, dp::DIP_ANNO) != anno) {
        const int numero = pds::intero(busta, bu::BU_DIPENDENTE);
        if (lf::fnLAVAccessoAnagraficaDipendentiW32(letto.data(), anno, numero, lf::MODO_LEGGI,
                                                    0) != 0 &&
            lf::fnLAVAccessoAnagraficaDipendentiW32(letto.data(), pds::intero(busta, bu::BU_ANNO),
                                                    numero, lf::MODO_LEGGI, 1) != 0)
            return 0;
        anagrafica = letto.data();
    }
    // The timetable code comes from whichever master was chosen above, which need not be the one
    // passed in.
    return FonteOrari().calendario(azienda, pds::intero(anagrafica, dp::DIP_CODICE_ORARIO),
                                   pds::intero(busta, bu::BU_DIPENDENTE), anno, mese);
}

int fnLeggiCodiceCalendario(int azienda, int dipendente, int codiceOrario, int anno, int mese) {
    std::vector<char> ditta(2048, 0);
    if (fnLeggiAziendaArea(azienda, ditta.data(), "pag", "ditte", 0) != 0) return 0;
    // The employee's master and resumptions are those of the company asked for, whatever folder
    // the caller has made current.
    CartellaAzienda cartella(azienda);
    // A positive code is used as given; zero or less means that the master of the year must supply
    // it.
    int codice = codiceOrario;
    if (codice <= 0) {
        std::vector<char> anagrafica(lf::LUNGHEZZA_RECORD_DIPENDENTE, 0);
        if (lf::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), anno, dipendente,
                                                    lf::MODO_LEGGI, 0) != 0)
            return 0;
        codice = pds::intero(anagrafica.data(), dp::DIP_CODICE_ORARIO);
    }
    // The folder object lives until this call has returned, so the calendar search also runs in
    // the company's folder, and each return after the switch restores the previous one.
    return FonteOrari().calendario(ditta.data(), codice, dipendente, anno, mese);
}

}  // namespace kal::filing
