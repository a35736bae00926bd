/*
 * Gives a worker one class letter per day of the history window, as one string with his
 * timetable's rotation applied and one without. Month by month, the build takes the employee
 * master and calendar code of the time, reads that year's calendar or falls back on a default one,
 * sets the month's holidays and overlays the rotation; the month grids are then packed into the
 * strings. While a MemoriaClassiGiorno is active on the thread, the last strings are reused as
 * long as the four input records are byte for byte the same. The five-day-week tests share the
 * calendar reading.
 */
#include "filing_engine/calendar/calendario_dipendente.hpp"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/fonte_orari.hpp"
#include "filing_engine/calendar/memoria_classi_giorno.hpp"
#include "filing_engine/calendar/righe_eventi.hpp"
#include "platform/base/conteggio_messaggi.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/festivita_calendario.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace ca = pds::calenda;
namespace dp = pds::dip;
namespace dt = pds::ditte;
namespace orr = pds::orari;
namespace lf = labor::files;
using labor::svc5::sbSettaFestivitaSantoPatronoW32;

constexpr const char* CALENDA = "/usr/pag/base/calenda";
// 72 months of 31 days make 2,232 days, the value of GIORNI_FINESTRA_CLASSI, so the packed strings
// have room for the longest window built here.
constexpr int MESI_MASSIMI = 72;
constexpr int LUNGHEZZA_TABELLA = 2048;
constexpr int TABELLA_QUALIFICHE = '2';

void erroreApertura(const isam::ArchivioAperto& a) {
    base::errdisp(99,
                  fmt::format("Errore <{}> in apertura archivio: {}", a.errore(), CALENDA).c_str());
}

// Reads the calendar (code, year) through the open archive into `record`; true when found.
bool leggiCalendario(isam::ArchivioAperto& calenda, int codice, int anno, char* record) {
    // The buffer has the archive's own record length, which may differ from LUNGHEZZA_CALENDARIO;
    // it carries the key into the read and the record out of it.
    std::vector<char> r(static_cast<std::size_t>(calenda.lunghezzaRecord()), 0);
    pds::setIntero(r.data(), ca::CA_CODICE, codice);
    pds::setIntero(r.data(), ca::CA_ANNO, anno);
    if (calenda.leggiEsatto(r) != 0) return false;
    // Cleared only after a successful read, so a miss leaves the caller's record as it was. A
    // shorter archive record then ends in zeros and a longer one is cut.
    std::memset(record, 0, LUNGHEZZA_CALENDARIO);
    std::memcpy(record, r.data(), std::min<std::size_t>(r.size(), LUNGHEZZA_CALENDARIO));
    return true;
}

// The default calendar of a year and code over a blank record; the same few years are asked for
// every worker, so each is made once per thread.
const std::vector<char>& calendarioPredefinito(int anno, int codice) {
    // The map's nodes do not move when others are added, so the returned reference holds for as
    // long as the thread runs. Callers copy the calendar before setting holidays on it.
    thread_local std::map<std::pair<int, int>, std::vector<char>> fatti;
    auto [it, nuovo] = fatti.try_emplace({anno, codice});
    if (nuovo) {
        it->second.assign(LUNGHEZZA_CALENDARIO, 0);
        sbCreaCalendarioPredefinito(anno, codice, 0, 0, it->second.data());
    }
    return it->second;
}

// A five-day-week calendar has a Saturday off in its first month grid.
bool cinqueGiorni(const char* record) {
    const char* griglia = pds::posto(record, ca::CA_GRIGLIA);
    return std::find(griglia, griglia + ca::CELLE_MESE, GIORNO_SABATO_LIBERO) !=
           griglia + ca::CELLE_MESE;
}

// The employee master of `anno` for the payslip's employee, else that of the payslip's year; the
// caller's record stands for the year it belongs to. False when neither can be had.
bool anagraficaAnno(const char* dipendente, const char* busta, int anno, char* anagrafica) {
    // The order matters: the wanted year comes first, from the caller's record or the archive, and
    // the payslip's year is the fallback. With a caller's record and payslip of 2023 and no master
    // for 2021, asking for 2021 gives the 2023 record.
    const int annoDipendente = pds::intero(dipendente, dp::DIP_ANNO);
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int numero = pds::intero(busta, bu::BU_DIPENDENTE);
    const auto dato = [&] {
        std::memcpy(anagrafica, dipendente, lf::LUNGHEZZA_RECORD_DIPENDENTE);
        return true;
    };
    if (annoDipendente == anno) return dato();
    if (lf::fnLAVAccessoAnagraficaDipendentiW32(anagrafica, anno, numero, lf::MODO_LEGGI, 0) == 0)
        return true;
    if (annoDipendente == annoBusta) return dato();
    return lf::fnLAVAccessoAnagraficaDipendentiW32(anagrafica, annoBusta, numero, lf::MODO_LEGGI,
                                                   1) == 0;
}

}  // namespace

// A result of 0 covers three cases: a six-day calendar, no calendar for that code and year, and an
// archive that did not open. The last one alone shows a message.
int fnIsGiornoFestivoCalendario(const char* azienda, int codiceCalendario, int anno, int mese,
                                int dipendente) {
    isam::ArchivioAperto calenda(CALENDA, 'r', 'm');
    if (!calenda) {
        erroreApertura(calenda);
        return 0;
    }
    std::vector<char> record(LUNGHEZZA_CALENDARIO, 0);
    if (!leggiCalendario(calenda, codiceCalendario, anno, record.data())) return 0;
    // The employee is passed here by number and year with a null master; the build of the day
    // classes passes the master record instead, with -1 for both.
    sbSettaFestivitaSantoPatronoW32(record.data(), azienda, mese, nullptr, dipendente, anno);
    // The month decides which holidays are set, but the Saturday test looks at the first month
    // grid whatever the month.
    return cinqueGiorni(record.data()) ? 1 : 0;
}

int fnVerificaCalendarioMese(int azienda, int codiceCalendario, int anno, int mese,
                             int dipendente) {
    isam::ArchivioAperto calenda(CALENDA, 'r', 'm');
    if (!calenda) {
        erroreApertura(calenda);
        return 0;
    }
    std::vector<char> record(LUNGHEZZA_CALENDARIO, 0);
    if (!leggiCalendario(calenda, codiceCalendario, anno, record.data())) return 0;
    std::vector<char> ditta(2048, 0);
    // The company is read only for a month from 1 to 12. When it cannot be read, the test still
    // goes on with the calendar as stored.
    if (mese >= 1 && mese <= 12 &&
        fnLeggiAziendaArea(azienda, ditta.data(), "pag", "ditte", 0) == 0)
        sbSettaFestivitaSantoPatronoW32(record.data(), ditta.data(), mese, nullptr, dipendente,
                                        anno);
    return cinqueGiorni(record.data()) ? 1 : 0;
}

// Rewrites one cell in place; a class without a rule below keeps its letter. A position with hours
// turns free days into worked ones, a position without hours turns working days into rest or
// no-hours days.
void sbClasseGiornoTurno(char* griglia, const char* orario, const char* dipendente,
                         const char* contratto, int posizione, int cella) {
    char& classe = griglia[cella];
    if (!fnOrePosizioneOrario(orario, posizione).zero()) {
        if (classe == GIORNO_SABATO_LIBERO) {
            classe = GIORNO_SABATO_TURNO;
        } else if (classe == GIORNO_DOMENICA) {
            classe = GIORNO_DOMENICA_TURNO;
        } else if (classe == GIORNO_FESTIVO_DOMENICA) {
            // A holiday falling on a Sunday becomes a worked Sunday by the employee's own option,
            // or by a contract flag confirmed by his qualification. The qualification table is
            // read only when the first test fails and the contract flag is '1'.
            bool turno = fnIsDipendenteTipo3ConOpzione(dipendente) != 0;
            if (!turno &&
                pds::lettera(contratto, pds::tabco::TC_GIORNI_CONTATI_QUALIFICA_A) == '1') {
                std::vector<char> qualifica(LUNGHEZZA_TABELLA, ' ');
                // Here 1 is the value taken as a successful read, unlike the master and company
                // reads, where it is 0.
                turno = labor::svc4::LeggiArchivioLire_Euro(
                            pds::intero(dipendente, dp::DIP_QUALIFICA), 0, TABELLA_QUALIFICHE,
                            "/usr/pag/base/tabqu", qualifica.data(), 0) == 1 &&
                        pds::lettera(qualifica, pds::tabqu::TQ_70) == 'A';
            }
            if (turno) classe = GIORNO_DOMENICA_TURNO;
        }
        // Leaving here keeps 'L' and 'F' unchanged on a day with hours; the rules below are for
        // positions without hours.
        return;
    }
    if (classe == GIORNO_4_NOVEMBRE || classe == GIORNO_LAVORATIVO || classe == GIORNO_R) {
        // The position is checked before the rest mark is read, because a rotation length taken
        // from the record may exceed the days it holds. Such a position has no hours and no rest
        // mark, so a working day becomes 'Z', not 'K'.
        const bool riposo = posizione >= 0 && posizione < orr::GIORNI_TURNO &&
                            pds::lettera(orario, orr::OR_RIPOSO, posizione) == 'S';
        classe = riposo ? GIORNO_RIPOSO_TURNO : GIORNO_SENZA_ORE_TURNO;
    } else if (classe == GIORNO_FESTIVO) {
        classe = GIORNO_FESTIVO_SENZA_ORE;
    }
}

namespace {

// The rotation step on one month grid with the master record as given.
// `primo` is the day number of the month's first day (0 when the month is no date).
void applicaTurno(FonteOrari& fonte, const char* anagrafica, char* griglia, int anno, int mese,
                  int32_t primo, int primaCella, int ultimaCella) {
    const int32_t ultimo = primo != 0 ? primo + core::giorniNelMese(anno, mese) - 1 : 0;
    const int32_t assunzione = pds::data(anagrafica, dp::DIP_DATA_ASSUNZIONE);
    // Someone hired after the month's last day has no rotation in it, so the grid keeps the plain
    // calendar classes. A missing timetable has the same effect.
    if (primo == 0 || assunzione > ultimo) return;
    const char* orario = fonte.orario(fonte.codiceOrarioMese(anagrafica, anno, mese));
    if (orario == nullptr) return;
    const int lunghezza = pds::intero(orario, orr::OR_LUNGHEZZA_TURNO);
    // A length of 0 or less means no rotation. The check must come before the start position is
    // worked out, which needs a length above 0.
    if (lunghezza <= 0) return;
    const int inizio = fnPosizioneInizioTurno(anagrafica, mese, lunghezza);
    const char* contratto = fonte.contratto(pds::posto(anagrafica, dp::DIP_CONTRATTO));
    int cella = primaCella;
    if (assunzione > primo) {
        // The days before the hiring take the rotation backwards from the day before it; the walk
        // forwards starts again at the hiring day with the month's start position.
        const int cellaAssunzione = primaCella + static_cast<int>(assunzione - primo);
        // The start position is used on both sides of the hiring. With length 4, start 0, first
        // cell 2 and hiring on the 10th, the hiring day is cell 11: cells 10, 9 and 8 take
        // positions 0, 3 and 2, and cell 11 takes 0 again.
        int posizione = inizio;
        for (int c = cellaAssunzione - 1; c >= primaCella; --c) {
            sbClasseGiornoTurno(griglia, orario, anagrafica, contratto, posizione, c);
            posizione = posizione == 0 ? lunghezza - 1 : posizione - 1;
        }
        cella = cellaAssunzione;
    }
    for (int posizione = inizio; cella <= ultimaCella; ++cella) {
        sbClasseGiornoTurno(griglia, orario, anagrafica, contratto, posizione, cella);
        // Position `lunghezza` - 1 is followed by 0, so the rotation repeats until the month's
        // last cell.
        posizione = posizione + 1 >= lunghezza ? 0 : posizione + 1;
    }
}

}  // namespace

void sbApplicaTurnoOrario(const char* dipendente, char* griglia, int anno, int mese, int primaCella,
                          int ultimaCella) {
    std::vector<char> letto(lf::LUNGHEZZA_RECORD_DIPENDENTE, 0);
    const char* anagrafica = dipendente;
    // The archive is read only when the caller's master belongs to another year; if that read
    // fails, the caller's record is used all the same.
    if (pds::intero(dipendente, dp::DIP_ANNO) != anno &&
        lf::fnLAVAccessoAnagraficaDipendentiW32(
            letto.data(), anno, pds::intero(dipendente, dp::DIP_NUMERO), lf::MODO_LEGGI, 0) == 0)
        anagrafica = letto.data();
    FonteOrari fonte;
    applicaTurno(fonte, anagrafica, griglia, anno, mese, core::numeroGiorno(anno, mese, 1),
                 primaCella, ultimaCella);
}

namespace {

// The innermost active memory of this thread; null means that each call builds the classes anew.
thread_local MemoriaClassiGiorno* memoriaClassi = nullptr;

// The records the classes are built from, with their lengths, in the order of the key.
struct PartiChiaveClassi {
    // This order and these lengths define the layout of the stored key, so storing and comparing
    // must both go through them. A new input that affects the classes has to be added here as
    // well, or stale strings would be reused.
    const char* dati[4];
    static constexpr std::size_t lunghezze[4] = {
        static_cast<std::size_t>(dp::tracciato.lunghezza),
        static_cast<std::size_t>(dt::tracciato.lunghezza),
        static_cast<std::size_t>(pds::parametri::tracciato.lunghezza),
        static_cast<std::size_t>(bu::tracciato.lunghezza)};
    static constexpr std::size_t totale = lunghezze[0] + lunghezze[1] + lunghezze[2] + lunghezze[3];
};

int costruisciClassiGiorno(const char* dipendente, const char* azienda, const char* parametri,
                           const char* busta, char* classi, char* classiBase);

}  // namespace

// Memories nest like a stack: the new one hides the one before it and the destructor brings that
// one back. They must therefore end in reverse order of creation, on the thread that made them.
MemoriaClassiGiorno::MemoriaClassiGiorno() : precedente_(memoriaClassi) {
    memoriaClassi = this;
}

MemoriaClassiGiorno::~MemoriaClassiGiorno() {
    memoriaClassi = precedente_;
}

MemoriaClassiGiorno* MemoriaClassiGiorno::attiva() {
    return memoriaClassi;
}

bool MemoriaClassiGiorno::tiene(const char* dipendente, const char* azienda, const char* parametri,
                                const char* busta) const {
    // The size check comes first so that the comparisons below stay within the stored key.
    if (!valida_ || chiave_.size() != PartiChiaveClassi::totale) return false;
    const PartiChiaveClassi parti{{dipendente, azienda, parametri, busta}};
    const char* c = chiave_.data();
    for (int i = 0; i < 4; ++i) {
        // Whole records are compared, so a change in a field that plays no part in the classes
        // also causes a rebuild.
        if (std::memcmp(c, parti.dati[i], PartiChiaveClassi::lunghezze[i]) != 0) return false;
        c += PartiChiaveClassi::lunghezze[i];
    }
    return true;
}

void MemoriaClassiGiorno::conserva(const char* dipendente, const char* azienda,
                                   const char* parametri, const char* busta, std::string& classi,
                                   std::string& classiBase) {
    const PartiChiaveClassi parti{{dipendente, azienda, parametri, busta}};
    chiave_.reserve(PartiChiaveClassi::totale);
    chiave_.assign(parti.dati[0], PartiChiaveClassi::lunghezze[0]);
    for (int i = 1; i < 4; ++i)
        chiave_.append(parti.dati[i], PartiChiaveClassi::lunghezze[i]);
    // The strings are swapped, not copied: afterwards the arguments hold the previous contents, so
    // the caller must have taken what it needs beforehand.
    classi_.swap(classi);
    classiBase_.swap(classiBase);
    valida_ = true;
}

int fnLeggiCalendarioDipendente(const char* dipendente, const char* azienda, const char* parametri,
                                const char* busta, char* classi, char* classiBase) {
    MemoriaClassiGiorno* memoria = MemoriaClassiGiorno::attiva();
    if (memoria == nullptr)
        return costruisciClassiGiorno(dipendente, azienda, parametri, busta, classi, classiBase);
    if (!memoria->tiene(dipendente, azienda, parametri, busta)) {
        // Both strings are built, so that the next call finds either.
        std::string nuove(LUNGHEZZA_CLASSI_GIORNO, ' '), nuoveBase(LUNGHEZZA_CLASSI_GIORNO, ' ');
        // A build that showed a message is not kept, because answering the next call from memory
        // would silence that message. Comparing the count before and after tells the two cases
        // apart.
        const long messaggi = base::messaggiMostrati();
        const int esito = costruisciClassiGiorno(dipendente, azienda, parametri, busta,
                                                 nuove.data(), nuoveBase.data());
        // On failure neither the caller's strings nor the remembered ones are touched.
        if (esito != 0) return esito;
        // Byte 0 is unused, so the copy starts at byte 1 and leaves the caller's byte 0 alone. It
        // must come before the strings are handed to the memory, which swaps them away.
        std::memcpy(classi + 1, nuove.data() + 1, GIORNI_FINESTRA_CLASSI);
        if (classiBase != nullptr)
            std::memcpy(classiBase + 1, nuoveBase.data() + 1, GIORNI_FINESTRA_CLASSI);
        if (base::messaggiMostrati() == messaggi)
            memoria->conserva(dipendente, azienda, parametri, busta, nuove, nuoveBase);
        else
            memoria->dimentica();
        return 0;
    }
    std::memcpy(classi + 1, memoria->classi().data() + 1, GIORNI_FINESTRA_CLASSI);
    if (classiBase != nullptr)
        std::memcpy(classiBase + 1, memoria->classiBase().data() + 1, GIORNI_FINESTRA_CLASSI);
    return 0;
}

namespace {

int costruisciClassiGiorno(const char* dipendente, const char* azienda, const char* parametri,
                           const char* busta, char* classi, char* classiBase) {
    isam::ArchivioAperto calenda(CALENDA, 'r', 'm');
    if (!calenda) {
        erroreApertura(calenda);
        return 1;
    }
    // Month m of the window occupies the 42 cells from m * 42 in both arrays: `griglie` takes the
    // rotation, `base` stays without it.
    std::vector<char> griglie(MESI_MASSIMI * ca::CELLE_MESE, 0);
    std::vector<char> base(MESI_MASSIMI * ca::CELLE_MESE, 0);
    std::vector<char> record(LUNGHEZZA_CALENDARIO, 0);
    std::vector<char> originale(LUNGHEZZA_CALENDARIO, 0);
    int codiceOriginale = -1, annoOriginale = 0;
    // Starting from the caller's master means there is a record to work with even if the first
    // year's cannot be read.
    std::vector<char> anagrafica(lf::LUNGHEZZA_RECORD_DIPENDENTE, 0);
    std::memcpy(anagrafica.data(), dipendente, anagrafica.size());
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    const int numero = pds::intero(busta, bu::BU_DIPENDENTE);
    // With 'N' the rotation step is skipped and both strings come out equal.
    const bool conOrari = pds::lettera(azienda, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) != 'N';

    // Only the year and month of the window's start are used, so byte 1 of the strings stands for
    // the first day of that month.
    const core::DataCivile inizio = core::dataDaNumero(fnInizioFinestraStorico(parametri));
    const int annoFine = annoParametri(parametri);
    const int meseFine = meseParametri(parametri);
    int anno = inizio.anno, mese = inizio.mese, annoLetto = 0;
    // -1 means not yet worked out: the payslip month's calendar is looked up once at most, and
    // only if some year has no calendar.
    int cinqueBusta = -1;
    FonteOrari fonte;
    int m = 0;
    // Stops after the month of the parameters or after 72 months. A start later than that month
    // builds nothing and leaves the strings blank.
    for (; m < MESI_MASSIMI && (anno < annoFine || (anno == annoFine && mese <= meseFine)); ++m) {
        if (anno != annoLetto) {
            std::vector<char> letto(lf::LUNGHEZZA_RECORD_DIPENDENTE, 0);
            // When no master can be had for the new year, the one of the preceding months stays in
            // use.
            if (anagraficaAnno(dipendente, busta, anno, letto.data())) anagrafica = letto;
            annoLetto = anno;
        }
        // Asked again for each month, since the code may change within a year.
        const int codice = fonte.calendario(
            azienda, pds::intero(anagrafica.data(), dp::DIP_CODICE_ORARIO), numero, anno, mese);
        // A year's calendar is read (or made) once for the months of that year and code; each
        // month starts from that copy, before its patron-saint holiday is set.
        if (codice != codiceOriginale || anno != annoOriginale) {
            if (!leggiCalendario(calenda, codice, anno, originale.data())) {
                // No calendar of that year: the default one, with or without Saturdays off as
                // the calendar of the payslip's own month.
                if (cinqueBusta < 0) {
                    const int codiceBusta = fnCodiceOrarioDipendente(azienda, anagrafica.data(),
                                                                     busta, annoBusta, meseBusta);
                    // The answer is also 0 when the payslip month has no calendar, so the default
                    // then is code 2, with Saturdays worked.
                    cinqueBusta = fnIsGiornoFestivoCalendario(azienda, codiceBusta, annoBusta,
                                                              meseBusta, numero) == 1
                                      ? 1
                                      : 0;
                }
                originale = calendarioPredefinito(anno, cinqueBusta == 1 ? 1 : 2);
            }
            codiceOriginale = codice;
            annoOriginale = anno;
        }
        record = originale;
        sbSettaFestivitaSantoPatronoW32(record.data(), azienda, mese, anagrafica.data(), -1, -1);
        const char* griglia = pds::posto(record.data(), ca::CA_GRIGLIA, mese - 1);
        char* turni = griglie.data() + m * ca::CELLE_MESE;
        std::memcpy(turni, griglia, ca::CELLE_MESE);
        // Copied after the holidays are set and before the rotation, so the base string has the
        // holidays too.
        std::memcpy(base.data() + m * ca::CELLE_MESE, griglia, ca::CELLE_MESE);
        if (conOrari) {
            const int32_t primo = core::numeroGiorno(anno, mese, 1);
            // Grids start on Monday: a month of 31 days whose first is a Wednesday runs from cell
            // 3 - 1 = 2 to cell 2 + 31 - 1 = 32.
            const int primaCella = core::giornoSettimana(primo) - 1;
            applicaTurno(fonte, anagrafica.data(), turni, anno, mese, primo, primaCella,
                         primaCella + core::giorniNelMese(anno, mese) - 1);
        }
        if (++mese > 12) {
            mese = 1;
            ++anno;
        }
    }
    // Days the months do not reach have no class. The grids of the months not built are all
    // empty cells, which give no day.
    const std::size_t celle = static_cast<std::size_t>(m) * ca::CELLE_MESE;
    // Packs the grids by dropping the empty cells, so a day's place is simply its count from the
    // window's start: after a January of 31 days, 1 February is byte 32. A month grid must give
    // exactly one class per day, or the days after it would shift.
    auto copia = [celle](const std::vector<char>& origine, char* stringa) {
        std::memset(stringa + 1, ' ', GIORNI_FINESTRA_CLASSI);
        const auto conGiorno = [](char c) { return c != GIORNO_NESSUNO && c != '\0'; };
        const char* cella = origine.data();
        const char* const ultima = cella + celle;
        std::size_t k = 1;
        // The cells holding days come in runs (the days of a month grid): each run is copied at
        // once, as far as the string reaches.
        while (k <= GIORNI_FINESTRA_CLASSI) {
            const char* giorni = std::find_if(cella, ultima, conGiorno);
            if (giorni == ultima) break;
            cella = std::find_if_not(giorni, ultima, conGiorno);
            // The run is cut at the end of the string: at k = 2230 a month of 31 days gives 2232 +
            // 1 - 2230 = 3 days, which fill bytes 2230 to 2232.
            const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(cella - giorni),
                                                        GIORNI_FINESTRA_CLASSI + 1 - k);
            std::memcpy(stringa + k, giorni, n);
            k += n;
        }
    };
    copia(griglie, classi);
    if (classiBase != nullptr) copia(base, classiBase);
    return 0;
}

}  // namespace

}  // namespace kal::filing
