/*
 * Builds an employee's hours for a month day by day and serves two further reads of the payroll
 * archives. The month walk prefers the attendance record of a day and otherwise asks the timetable
 * walker, which loads its data on first use and keeps the rotation position between calls. The sum
 * is then merged into the caller's running hours, where the monthly cap is applied. Separately,
 * marked event counts in the pay records are turned into weeks and written back, and a home-work
 * record is fetched by key.
 */
#include "filing_engine/calendar/ore_mese.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include <fmt/core.h>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/record_giorno.hpp"
#include "filing_engine/posting/sezione_142.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/domi.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace dt = pds::ditte;
namespace orr = pds::orari;
namespace tr = pds::tele_r;
using core::Dec;
constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr int SABATO = 6;
constexpr int EVENTI_ACCREDITATI = 19;
// The character '1' has the value 49, so the same constant serves as the type letter in the record
// key and as the table number of the read.
constexpr int TABELLA_CONTRATTI = '1';
// The divisor of the week counts of a sports or entertainment worker.
// The worker key of the pay records: kind, month, year, position, worker, progressive.
constexpr int CHIAVE_LAVORATORE = 34;
// The read loop compares this many leading bytes to see where the records of one worker and type
// end. It is two bytes more than the worker key copied from the caller.
constexpr int CHIAVE_RECORD = 36;

// The walk over the timetable of the month: day classes, timetable and rotation position.
class OrarioMese {
  public:
    // Keeps the pointers without copying the records, so the caller's buffers must outlive the
    // object. Nothing is read until carica is called.
    OrarioMese(const char* parametri, const char* azienda, const char* dipendente,
               const char* busta, int mese, int anno, const char* opzioni, bool cinque)
        : parametri_(parametri),
          azienda_(azienda),
          dipendente_(dipendente),
          busta_(busta),
          mese_(mese),
          anno_(anno),
          opzioni_(opzioni),
          cinque_(cinque) {}

    // Loads the day classes and the timetable on the first day; false when either is missing.
    bool carica() {
        // Loading once matters for more than speed: a second load would put the rotation back to
        // the month's starting position in the middle of the walk.
        if (caricato_) return true;
        classi_.assign(LUNGHEZZA_CLASSI_GIORNO, ' ');
        if (fnLeggiCalendarioDipendente(dipendente_, azienda_, parametri_, busta_, classi_.data(),
                                        nullptr) != 0)
            return false;
        orario_.assign(LUNGHEZZA_ORARIO, 0);
        if (fnLeggiOrario(fnCodiceOrarioMese(dipendente_, anno_, mese_), orario_.data()) != 0)
            return false;
        lunghezza_ = pds::intero(orario_.data(), orr::OR_LUNGHEZZA_TURNO);
        // The employee record holds one starting value per month, indexed from 0. A month outside
        // 1 to 12 reads nothing and counts as having no start.
        inizioTurno_ = lunghezza_ > 0 && mese_ >= 1 && mese_ <= 12
                           ? pds::intero(dipendente_, dp::DIP_INIZIO_TURNO, mese_ - 1)
                           : 0;
        posizione_ = fnPosizioneInizioTurno(dipendente_, mese_, lunghezza_);
        turni_ = fnIsOrarioATurni(dipendente_, anno_, mese_) != 0;
        caricato_ = true;
        return true;
    }

    // The timetable hours of day `giorno`; the rotation then moves on by one day.
    Dec ore(int32_t giorno) {
        // Month and year come from the day itself, not from mese_ and anno_, because a payslip
        // period may reach into another month.
        const core::DataCivile d = core::dataDaNumero(giorno);
        const int base = fnGiorniDaInizioPeriodo(parametri_, d.mese, d.anno);
        const int indice = base < 0 ? 0 : base + d.giorno;
        // A day outside the class window, or in a month that cannot be placed, gets the blank
        // class. That class is neither worked nor a paid holiday, so the day yields zero hours.
        const char classe = indice >= 1 && indice <= GIORNI_FINESTRA_CLASSI ? classi_[indice] : ' ';
        const int nome = core::giornoSettimana(giorno);
        // The options record may be null, in which case no holiday is paid this way.
        const bool festivoPagato =
            (classe == GIORNO_FESTIVO || classe == GIORNO_FESTIVO_SENZA_ORE) &&
            opzioni_ != nullptr && *pds::posto(opzioni_, pds::tabe::TE_FESTIVI_SENZA_ORE) == 'S' &&
            !(cinque_ && nome == SABATO);
        // A holiday that is not paid through the option still counts as a working day for an
        // employee on turns, but only with class GIORNO_FESTIVO.
        const bool lavorativo = classe == GIORNO_4_NOVEMBRE || classe == GIORNO_LAVORATIVO ||
                                classe == GIORNO_R || classe == GIORNO_SABATO_TURNO ||
                                classe == GIORNO_DOMENICA_TURNO ||
                                (classe == GIORNO_FESTIVO && !festivoPagato && turni_);
        Dec ore;
        if (lavorativo || festivoPagato) {
            // A weekly timetable is read by weekday, Monday at position 0. A rotating one is read
            // at the current position, and only if the month has a starting value; without it the
            // day stays at zero.
            if (lunghezza_ <= 0)
                ore = fnOrePosizioneOrario(orario_.data(), nome - 1);
            else if (inizioTurno_ != 0)
                ore = fnOrePosizioneOrario(orario_.data(), posizione_);
            // A paid holiday on a day without scheduled hours takes the timetable's extra-day
            // hours instead of zero.
            if (festivoPagato && ore.zero()) ore = pds::dec(orario_.data(), orr::OR_ORE_EXTRA);
        }
        // The rotation moves on even when the day gave no hours, since rest days and holidays take
        // up a place in the cycle. With length 4 the positions run 0, 1, 2, 3 and back to 0. Calls
        // must therefore follow the order of the days.
        if (lunghezza_ > 0) posizione_ = posizione_ + 1 >= lunghezza_ ? 0 : posizione_ + 1;
        return ore;
    }

  private:
    const char* parametri_;
    const char* azienda_;
    const char* dipendente_;
    const char* busta_;
    int mese_, anno_;
    const char* opzioni_;
    bool cinque_;
    bool caricato_ = false;
    std::vector<char> classi_, orario_;
    int lunghezza_ = 0, inizioTurno_ = 0, posizione_ = 0;
    bool turni_ = false;
};

}  // namespace

int fnOreMeseDipendente(const char* parametri, const char* azienda, const char* dipendente,
                        const char* busta, int mese, int anno, char* ore, int periodoIntero,
                        const char* opzioni) {
    const bool presenzeMese = pds::lettera(azienda, dt::DT_ORARIO_CALCOLATO) == 'S';
    if (pds::lettera(busta, bu::BU_GENERE) != 'B') return 0;
    // With the company's setting at 'S', only a payslip numbered zero or below goes on; the others
    // return with ore unchanged.
    if (pds::intero(busta, bu::BU_NUMERO) > 0 && presenzeMese) return 0;
    isam::ArchivioAperto pres(
        fmt::format("/usr/pag/{:04d}/pres", pds::intero(azienda, dt::DT_DITTA)), 'r', 'm');
    // The attendance archive must open even when the days will come from the timetable alone, as
    // conPresenze is worked out later.
    if (!pres) return 1;
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    const int numero = pds::intero(busta, bu::BU_DIPENDENTE);
    const bool cinque =
        fnIsGiornoFestivoCalendario(
            azienda, fnCodiceOrarioDipendente(azienda, dipendente, busta, annoBusta, meseBusta),
            annoBusta, meseBusta, numero) == 1;
    // Chooses between the payslip's own period and the calendar month of the arguments. Attendance
    // is used only with the former.
    const bool periodoBusta = !presenzeMese || periodoIntero == 1;
    int32_t dal = 0, al = 0;
    if (periodoBusta) {
        dal = pds::data(busta, bu::BU_PERIODO_INIZIO);
        al = pds::data(busta, bu::BU_PERIODO_FINE);
    } else {
        dal = core::numeroGiorno(anno, mese, 1);
        al = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
        const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
        // Hours stop with the employment: in a month of 30 days with a cessation on the 18th, the
        // walk ends on the 18th. A cessation before the month leaves no day to walk.
        if (cessazione > 0 && cessazione < al) al = cessazione;
    }
    isam::ArchivioAperto eventi("/usr/pag/base/eventi", 'r', 'm');
    const bool conPresenze = (pds::lettera(azienda, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S' ||
                              pds::lettera(azienda, dt::DT_1024) == 'S') &&
                             periodoBusta;
    std::vector<char> giorno(static_cast<std::size_t>(pres.lunghezzaRecord()), 0);
    OrarioMese orario(parametri, azienda, dipendente, busta, mese, anno, opzioni, cinque);
    Dec totale;
    // Day numbers are consecutive, so adding one crosses month ends correctly. A payslip without a
    // start date has dal at 0 and the loop does not run.
    for (int32_t g = dal; g > 0 && g <= al; ++g) {
        char data[4];
        core::salvaInt32(data, g);
        // A day with an attendance record is settled by it, even if its hours are zero; the
        // timetable is not asked as well.
        if (conPresenze && fnLeggiRecordPerData(pres.handle(), giorno.data(), numero, data) == 1) {
            char oreGiorno[LD];
            Dec{}.salva(oreGiorno, LD);
            sbSommaOreEventi(eventi ? eventi.handle() : NESSUN_ARCHIVIO_EVENTI, giorno.data(),
                             oreGiorno, oreGiorno, oreGiorno, ORE_EVENTI_CONTESTO, opzioni,
                             cinque ? 1 : 0);
            totale += Dec::carica(oreGiorno, LD);
            continue;
        }
        // Loading is put off until a day needs the timetable, so a period fully covered by
        // attendance succeeds without one. A failure returns before ore is touched.
        if (!orario.carica()) return 1;
        totale += orario.ore(g);
    }
    // Runs even for a total of zero, so the cap still acts on the hours already in ore.
    sbAggiungiOreMese(dipendente, busta, ore, totale, opzioni);
    return 0;
}

void sbAggiungiOreMese(const char* dipendente, const char* busta, char* ore, const Dec& aggiunta,
                       const char* opzioni) {
    const Dec cento = Dec::daIntero(100);
    // The stored value is in hundredths: 16000 is 160 hours, and adding 8 gives 168, stored again
    // as 16800. With a cap of 165 the stored value would be 16500.
    Dec risultato = Dec::dividi(Dec::carica(ore, LD), cento) + aggiunta;
    // The cap applies to the whole sum, including hours from earlier calls, and not just to the
    // added part.
    if (opzioni != nullptr && *pds::posto(opzioni, pds::tabe::TE_TETTO_ORE_MESE) == 'S') {
        const Dec tetto = fnIsBustaPartTime(dipendente, busta) != 0
                              ? pds::dec(dipendente, dp::DIP_ORE_MENSILI_PROPRIE)
                              : pds::dec(dipendente, dp::DIP_ORE_TEMPO_PIENO);
        // An employee without monthly hours has no cap.
        if (tetto > Dec{}) risultato = std::min(risultato, tetto);
    }
    (risultato * cento).salva(ore, LD);
}

// Works in two passes, one per record type. Each pass walks the worker's records, converts the
// marked counts in memory and then writes the records back.
int sbRiproporzionaSettimaneAccreditate(const char* parametri, const char* /*nonUsato*/,
                                        const char* lavoratore, const char* /*busta*/,
                                        const char* dipendente, const char* /*azienda*/) {
    std::vector<char> contratto(2048, ' ');
    pds::setLettera(contratto, pds::tabco::TC_TIPO, TABELLA_CONTRATTI);
    // Contract and level come from the employee record here, not from the payslip.
    std::memcpy(pds::posto(contratto.data(), pds::tabco::TC_CONTRATTO),
                pds::posto(dipendente, dp::DIP_CONTRATTO), pds::tabco::TC_CONTRATTO.lunghezza);
    pds::setLettera(contratto, pds::tabco::TC_LIVELLO, pds::lettera(dipendente, dp::DIP_LIVELLO));
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, TABELLA_CONTRATTI, "/usr/pag/base/tabco",
                                            contratto.data(), 1) != 1)
        return 0;
    const Dec divisore = fnIsTipoLavoratoreSportSpettacolo(lavoratore) != 0
                             ? pds::dec(dipendente, pds::dip::DIP_ORE_GIORNALIERE)
                             : pds::dec(contratto.data(), pds::tabco::TC_ORE_SETTIMANALI);
    isam::ArchivioAperto archivio(percorsoArchivioLav(aziendaParametri(parametri), "tele_r"), 'u',
                                  'm');
    if (!archivio) {
        base::errdisp(
            99, fmt::format("Errore <{}> in apertura archivio: tele_r", archivio.errore()).c_str());
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    std::vector<char> chiave(CHIAVE_RECORD, 0);
    // The key is rebuilt in full for each type, because the worker bytes copied first also cover
    // fields that are then overwritten.
    for (const char* tipo : {"RC", "RP"}) {
        std::memcpy(chiave.data(), lavoratore, CHIAVE_LAVORATORE);
        std::memcpy(pds::posto(chiave.data(), tr::TR_TIPO), tipo, tr::TR_TIPO.lunghezza);
        pds::setIntero(chiave.data(), tr::TR_PROGRESSIVO_2, 1);
        std::fill(r.begin(), r.end(), 0);
        std::memcpy(r.data(), chiave.data(), chiave.size());
        // Records are collected during the walk and written after it, so the sequential read is
        // not mixed with updates on the same handle.
        std::vector<std::vector<char>> daScrivere;
        for (int rc = archivio.leggiDaChiave(r);
             rc == 0 && std::memcmp(r.data(), chiave.data(), chiave.size()) == 0;
             rc = archivio.leggiSuccessivo(r)) {
            // Set by any count that is not zero, marked or not, so a record can be written back
            // with its counts unchanged.
            bool conConteggi = false;
            for (int k = 0; k < EVENTI_ACCREDITATI; ++k) {
                const int conteggio = pds::intero(r, tr::TR_EVENTO_NUMERO, k);
                if (conteggio == 0) continue;
                conConteggi = true;
                char& marca = *pds::posto(r, tr::TR_MARCA_ACCREDITO, k);
                // A count is divided once; without a divisor it stays marked.
                if (marca != 'X' || divisore.zero()) continue;
                // The blank goes into the record together with the new count, so a later run finds
                // no mark and does not divide again.
                marca = ' ';
                // A count of 78 with a divisor of 40 gives 1.95 and is stored as 2. A count of 10
                // gives 0.25 and becomes 0, which later runs skip as empty.
                const Dec settimane = Dec::dividi(Dec::daIntero(conteggio), divisore);
                pds::setIntero(r, tr::TR_EVENTO_NUMERO,
                               static_cast<int16_t>(settimane.arrotondato(0).parteIntera()), k);
            }
            if (conConteggi) daScrivere.push_back(r);
        }
        // The first failed write ends the call with 1. Records written before it keep their new
        // counts, and their cleared marks let a repeated call pass over them.
        for (const auto& record : daScrivere)
            if (fnScriviRecord(archivio.handle(), record.data(), "tele_r") != 0) return 1;
    }
    return 0;
}

// Builds the key in a local buffer and copies the result out only after a successful read, so
// record is unchanged on failure. The caller's buffer must hold a full domi record.
int fnLeggiDomi(const char* origine, char* record) {
    namespace dm = pds::domi;
    isam::ArchivioAperto domi("domi", 'r', 'm');
    if (!domi) {
        base::errdisp(99,
                      fmt::format("Errore <{}> in apertura archivio: domi", domi.errore()).c_str());
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(domi.lunghezzaRecord()), 0);
    pds::setLettera(r, dm::DO_TIPO, 'A');
    // The source record carries year, employee and the last key part where the key has them.
    pds::copia(r.data(), origine, dm::DO_ANNO);
    pds::copia(r.data(), origine, dm::DO_DIPENDENTE);
    pds::setIntero(r.data(), dm::DO_7, 0);
    pds::copia(r.data(), origine, dm::DO_11);
    // The key must match exactly, and any other outcome of the read gives the same 1 as an archive
    // that does not open, though without a message.
    if (domi.leggiEsatto(r) != 0) return 1;
    std::memcpy(record, r.data(), r.size());
    return 0;
}

}  // namespace kal::filing
