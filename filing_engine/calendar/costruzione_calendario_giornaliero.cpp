/*
 * Turns a worker's event rows and day table into one daily calendar record per declared day,
 * stored in the tele_cg archive. The work has two stages: fnCostruisciGiorniLavorabili fills the
 * table of workable days from attendance records or calendar classes, and
 * fnCostruisciCalendarioGiornaliero joins that table to the event rows and writes the records.
 * Both arrays are indexed by the day's position in the history window, counted from 1, so they
 * must be built from the same parameters. The builder shares its settings with its helpers through
 * one Costruzione value, whose pointers are borrowed from the caller's records.
 * fnCalendarioMesePrecedenteCambiato writes nothing: it recomputes the previous month's worked
 * letters and compares them with the stored ones.
 */
#include "filing_engine/calendar/costruzione_calendario_giornaliero.hpp"

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/calendar/calendario.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/classi_evento_giorno.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/calendar/record_giorno.hpp"
#include "filing_engine/calendar/regola_giorno_lavorato.hpp"
#include "filing_engine/calendar/ripresa_orario.hpp"
#include "filing_engine/calendar/tipi_dipendente.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "filing_engine/posting/sezione_142.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/congedo_paternita.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace cg = pds::tele_cg;
namespace dp = pds::dip;
namespace dt = pds::ditte;
namespace mt = pds::mtele;
namespace pr = pds::pres;
namespace tr = pds::tele_r;

// Weekdays run from Monday 1 to Sunday 7, and the window arithmetic in sbFinestraSettimaneMese
// depends on that numbering.
constexpr int LUNEDI = 1;
constexpr int VENERDI = 5;
constexpr int SABATO = 6;
constexpr int DOMENICA = 7;
constexpr int LUNGHEZZA_GIORNO = cg::LUNGHEZZA_RECORD;
// Codes are compared and copied as exactly three bytes, with no terminator; the local code buffer
// in aggiungiEventi has no room for one.
constexpr int LUNGHEZZA_CODICE = 3;

// The key bytes of the worker's pay-data element (tele_r), from the month to the element
// progressive, that the day records and the UniEmens-CIG records share.
void copiaChiaveElemento(char* verso, const char* datiRetributivi) {
    // One copy covers the contiguous fields from the month to the end of the progressive. It uses
    // the pay-data offset on both sides, so the destination layout must keep this block at the
    // same position.
    std::memcpy(pds::posto(verso, tr::TR_MESE), pds::posto(datiRetributivi, tr::TR_MESE),
                tr::TR_PROGRESSIVO.fine() - tr::TR_MESE.offset);
}

// Codes whose hours are not declared (but for a worker of type 'C', unless also in the second
// list).
constexpr const char* CODICI_SENZA_ORE[] = {"MA0", "MB0", "MA1", "MB1", "PD0", "PG0", "PE0",
                                            "PB0", "TB0", "PF1", "PD1", "PG1", "PE1", "PB1",
                                            "TB1", "YA1", "YA2", "MD1", "MV4", "MV2", "MV3",
                                            "MV9", "MZ0", "MZ1", "AUA", "MZ5", "MZ2"};
// These codes stay at zero hours even for a worker of type 'C'. For such a worker "MA0" gets its
// hours back because it is missing here, while "MA1" is in both lists and stays at zero.
constexpr const char* CODICI_SEMPRE_SENZA_ORE[] = {"PF1", "MA1", "PE1", "PD1", "PB1",
                                                   "TB1", "PG1", "MA2", "MA3", "MB4"};

template <std::size_t N>
bool codiceIn(const char* codice, const char* const (&elenco)[N]) {
    for (const char* c : elenco)
        if (std::memcmp(codice, c, LUNGHEZZA_CODICE) == 0) return true;
    return false;
}

bool uguale(const char* codice, const char* atteso) {
    return std::memcmp(codice, atteso, LUNGHEZZA_CODICE) == 0;
}

int azienda_(const char* azienda) {
    return pds::intero(azienda, dt::DT_DITTA);
}

bool presenzeGestite(const char* azienda) {
    // Either letter is enough. The answer decides whether attendance records feed the day table,
    // and whether a day with zero table hours may still take events.
    return pds::lettera(azienda, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S' ||
           pds::lettera(azienda, dt::DT_1024) == 'S';
}

bool nelMese(int32_t giorno, int anno, int mese) {
    const core::DataCivile d = core::dataDaNumero(giorno);
    return d.anno == anno && d.mese == mese;
}

// The solidarity-fund record of the payslip; false when there is none.
bool leggiFondo(const char* azienda, const char* busta, std::vector<char>& fondo) {
    // The buffer is sized and zeroed before the read, so it has its full length even when no fund
    // is found.
    fondo.assign(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, 0);
    return fnLeggiFondoSolidarieta(
               azienda_(azienda), pds::intero(azienda, dt::DT_FONDO_SOLIDARIETA),
               pds::intero(busta, bu::BU_POSIZIONE_INPS), fondo.data(), busta) == 1;
}

// Returns 1 when a row of type 32 meets the fund code "AOA", or a row of type 33 meets "ASA".
// Qualifier 23 selects the MASSIMALE field instead of the plain one; a row with both types is
// tested for each.
int fondoEscluso(const char* fondo, const RigaEvento& riga) {
    const bool qualificata = qualificatore(riga, 23);
    if (tipoEvento(riga, 32) &&
        uguale(pds::posto(fondo, qualificata ? pds::fonsol::FS_CODICE_AOR_MASSIMALE
                                             : pds::fonsol::FS_CODICE_AOR),
               "AOA"))
        return 1;
    if (tipoEvento(riga, 33) &&
        uguale(pds::posto(fondo, qualificata ? pds::fonsol::FS_CODICE_ASR_MASSIMALE
                                             : pds::fonsol::FS_CODICE_ASR),
               "ASA"))
        return 1;
    return 0;
}

// The worker's five-day-week calendar of the payslip's month.
int calendarioCinqueGiorni(const char* azienda, const char* dipendente, const char* busta) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
    // The calendar code is looked up for the payslip's month, not taken from the employee record
    // as fnIsTipo3CalendarioCinqueGiorni does.
    const int codice = fnLeggiCodiceCalendario(azienda_(azienda), numero, 0, anno, mese);
    return fnVerificaCalendarioMese(azienda_(azienda), codice, anno, mese, numero) == 1 ? 1 : 0;
}

// The day's attendance record of the employee; false when there is none.
bool leggiPresenza(int fd, int dipendente, int32_t giorno, std::vector<char>& presenza) {
    // The lookup takes the date as four stored bytes. The record buffer is cleared on each call,
    // so hours of a day read earlier cannot remain in it.
    char data[4];
    core::salvaInt32(data, giorno);
    presenza.assign(pr::tracciato.lunghezza, 0);
    return fnLeggiRecordPerData(fd, presenza.data(), dipendente, data) == 1;
}

}  // namespace

void sbAzzeraGiorniLavorabili(GiornoLavorabile* tabella, int numero) {
    if (tabella == nullptr) return;
    for (int k = 0; k < numero; ++k)
        tabella[k] = GiornoLavorabile{};
}

// Gives the whole weeks, Monday to Sunday, that cover the payslip's month and the month before it.
// For March 2023, 1 February is a Wednesday (3), so the start moves back 2 days to 30 January; 31
// March is a Friday (5), so the end moves on 2 days to Sunday 2 April.
void sbFinestraSettimaneMese(char* dataInizio, char* dataFine, const char* busta) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    // A January payslip starts from December of the year before.
    const int32_t primo =
        core::numeroGiorno(mese == 1 ? anno - 1 : anno, mese == 1 ? 12 : mese - 1, 1);
    const int32_t ultimo = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    core::salvaInt32(dataInizio, primo - (core::giornoSettimana(primo) - LUNEDI));
    core::salvaInt32(dataFine, ultimo + (DOMENICA - core::giornoSettimana(ultimo)));
}

int fnIsTipo3CalendarioCinqueGiorni(int azienda, int anno, int mese, const char* dipendente,
                                    const char* busta) {
    // The employee test comes first, so the calendar is read only for an employee who passes it.
    // An answer other than 1 from the calendar check counts as 0.
    if (fnIsDipendenteTipo3OltreSoglia(dipendente, busta) != 1) return 0;
    return fnVerificaCalendarioMese(azienda, pds::intero(dipendente, dp::DIP_CODICE_ORARIO), anno,
                                    mese, pds::intero(dipendente, dp::DIP_NUMERO)) == 1
               ? 1
               : 0;
}

// Finds the day's place in the employee's shift rotation and returns 1 when the schedule marks
// that place 'S'. With start 3, day 10 and a rotation of 7 days, the place is 2 + 9 = 11, modulo 7
// = 4, the fifth mark.
int fnGiornoTurnoSegnato(int azienda, const char* dipendente, const char* busta, int anno, int mese,
                         int giorno) {
    if (mese < 1 || mese > 12) return 0;
    // The start is kept per month and counts from 1; 0 means that the month has no rotation to
    // follow.
    const int inizio = pds::intero(dipendente, dp::DIP_INIZIO_TURNO, mese - 1);
    if (inizio == 0 || fnIsTipo3CalendarioCinqueGiorni(azienda, anno, mese, dipendente, busta) != 1)
        return 0;
    std::vector<char> ripresa(LUNGHEZZA_ORARIO, 0);
    // A schedule code found for this month takes precedence; 0 falls back to the code on the
    // employee record.
    int codice = fnLeggiRipres(pds::intero(dipendente, dp::DIP_NUMERO), anno, mese, ripresa.data());
    if (codice == 0) codice = pds::intero(dipendente, dp::DIP_CODICE_ORARIO);
    std::vector<char> orario(LUNGHEZZA_ORARIO, 0);
    if (fnLeggiOrario(codice, orario.data()) != 0) return 0;
    const int lunghezza = pds::intero(orario.data(), pds::orari::OR_LUNGHEZZA_TURNO);
    // A rotation length of zero or less ends here, because the modulo below would otherwise divide
    // by zero.
    if (lunghezza <= 0) return 0;
    int posizione = inizio - 1 + (giorno - 1);
    const core::DataCivile assunzione =
        core::dataDaNumero(pds::data(dipendente, dp::DIP_DATA_ASSUNZIONE));
    // In the month of hiring the rotation starts on the hiring day, not on the first. In the
    // example above, hiring on the 5th takes off 4, and 11 - 4 = 7 lands on place 0.
    if (assunzione.anno == anno && assunzione.mese == mese) posizione -= assunzione.giorno - 1;
    posizione %= lunghezza;
    // The remainder keeps the sign of a negative position, which occurs for days before the hiring
    // day. With start 1, day 2, hiring on the 10th and length 7, the position is -8, the remainder
    // -1, and the place 6.
    if (posizione < 0) posizione += lunghezza;
    // The record marks the rest days of the rotation's first days only.
    if (posizione >= pds::orari::OR_RIPOSO.ripetizioni) return 0;
    return pds::lettera(orario, pds::orari::OR_RIPOSO, posizione) == 'S' ? 1 : 0;
}

// Fills one entry for each day of the weeks around the payslip's month and the month before it,
// taking the day's attendance record when it applies and the employee's calendar class otherwise.
// Returns 1 when the attendance archive does not open or the calendar cannot be read; in the
// second case days already handled keep their entries, so the table may be partly filled.
int fnCostruisciGiorniLavorabili(GiornoLavorabile* tabella, const char* parametri,
                                 const char* azienda, const char* dipendente, const char* busta,
                                 const char* altriDatiBusta) {
    char categoria[2];
    // Without supplementary payslip data the employee's own two-byte category is used as it
    // stands.
    if (altriDatiBusta != nullptr)
        sbCodiceOPredefinito(pds::posto(dipendente, dp::DIP_CATEGORIA),
                             pds::posto(altriDatiBusta, pds::abuste::AB_CATEGORIA), categoria);
    else
        std::memcpy(categoria, pds::posto(dipendente, dp::DIP_CATEGORIA), 2);
    // This matters only for Saturdays taken from attendance records: from 2015 it sets their
    // second letter to 'S' even without hours.
    const bool sabatiSpettacolo = fnIsCategoriaSpettacoloSport(dipendente, categoria) == 1 &&
                                  annoParametri(parametri) >= 2015;
    const int codiceAzienda = azienda_(azienda);
    // Cleared first, so that a failure leaves no entry of an earlier worker behind.
    sbAzzeraGiorniLavorabili(tabella, VOCI_GIORNI_LAVORABILI);
    isam::ArchivioAperto presenze(fmt::format("/usr/pag/{:04d}/pres", codiceAzienda), 'r', 'm');
    if (!presenze) return 1;
    char dal[4], al[4];
    sbFinestraSettimaneMese(dal, al, busta);
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
    const bool conPresenze = presenzeGestite(azienda);
    const bool periodoAzienda = pds::lettera(azienda, dt::DT_ORARIO_CALCOLATO) == 'S';
    const core::Dec oreBusta = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    std::vector<char> classi;
    std::vector<char> presenza;
    std::vector<char> evento(LUNGHEZZA_EVENTO, 0);
    isam::ArchivioAperto eventi("/usr/pag/base/eventi", 'r', 'm');
    for (int32_t g = core::caricaInt32(dal); g <= core::caricaInt32(al); ++g) {
        const int k = fnIndiceGiornoFinestra(parametri, g);
        // A day outside the history window has no entry; the test also keeps the index within the
        // table.
        if (k < 1 || k > GIORNI_FINESTRA) continue;
        GiornoLavorabile& voce = tabella[k];
        const int giornoSettimana = core::giornoSettimana(g);
        const bool meseBustaGiorno = nelMese(g, annoBusta, meseBusta);
        // Attendance is passed over for days of the payslip's own month when the company has a
        // calculated schedule. Those days, and days without an attendance record, take the
        // calendar path further down.
        if (conPresenze && !(periodoAzienda && meseBustaGiorno) &&
            leggiPresenza(presenze.handle(), numero, g, presenza)) {
            core::Dec ore = pds::dec(presenza.data(), pr::PR_ORE);
            core::Dec assenze;
            for (int s = 0; s < pr::PR_EVENTO.ripetizioni; ++s) {
                const int codice = pds::intero(presenza.data(), pr::PR_EVENTO, s);
                // An empty slot, or one whose event cannot be read, adds to neither sum.
                if (codice == 0 ||
                    fnLeggiEvento(codice, eventi ? eventi.handle() : NESSUN_ARCHIVIO_EVENTI,
                                  evento.data()) != 1)
                    continue;
                const core::Dec oreSlot = pds::dec(presenza.data(), pr::PR_ORE_EVENTO, s);
                // Events of kind 'P' count as worked hours unless their mark starts with "FES";
                // other events count as absence. With 4 ordinary hours, a 2-hour 'P' event and a
                // 2-hour absence, the worked sum is 6, the absence 2 and the total 8.
                if (*pds::posto(evento.data(), pds::eventi::EV_GENERE) == 'P' &&
                    !pds::inizia(evento.data(), pds::eventi::EV_MARCA, "FES"))
                    ore += oreSlot;
                else
                    assenze += oreSlot;
            }
            voce.oreTotali = ore + assenze;
            // Absence hours join the day's hours only when something was worked: 6 and 2 give 8. A
            // day with 8 hours of absence alone gets 'N' and zero hours, while its total stays 8.
            // A day with neither is workable unless it is a Sunday.
            if (!ore.zero()) {
                voce.lavorabile = 'S';
                ore += assenze;
            } else {
                voce.lavorabile = assenze.zero() && giornoSettimana != DOMENICA ? 'S' : 'N';
            }
            voce.ore = ore;
            const core::DataCivile d = core::dataDaNumero(g);
            // The second letter is broader than the first: absence hours alone, an empty Saturday
            // of a show or sport worker, or a marked rotation day are enough for 'S'.
            voce.secondo = !ore.zero() || !assenze.zero() ||
                                   (giornoSettimana == SABATO && sabatiSpettacolo) ||
                                   fnGiornoTurnoSegnato(codiceAzienda, dipendente, busta, d.anno,
                                                        d.mese, d.giorno) == 1
                               ? 'S'
                               : 'N';
            continue;
        }
        // The calendar classes are read once, for the first day that needs them; the empty vector
        // marks that they have not been read yet. A payslip fully covered by attendance never
        // reads them.
        if (classi.empty()) {
            classi.assign(LUNGHEZZA_CLASSI_GIORNO, ' ');
            if (fnLeggiCalendarioDipendente(dipendente, azienda, parametri, busta, classi.data(),
                                            nullptr) != 0)
                return 1;
        }
        const char classe = classi[static_cast<std::size_t>(k)];
        const core::DataCivile d = core::dataDaNumero(g);
        switch (classe) {
            case GIORNO_LAVORATIVO:
            case GIORNO_4_NOVEMBRE:
            case GIORNO_R:
            case GIORNO_SABATO_TURNO:
            case GIORNO_DOMENICA_TURNO:
                voce = {oreBusta, 'S', 'S', {}};
                break;
            // A holiday counts as an ordinary day only under a shift schedule; otherwise the entry
            // stays as cleared.
            case GIORNO_FESTIVO:
                if (fnIsOrarioATurni(dipendente, d.anno, d.mese) == 1)
                    voce = {oreBusta, 'S', 'S', {}};
                break;
            case GIORNO_SABATO_LIBERO:
            // Free Saturdays and shift rest days carry both letters 'S' but no hours, so they
            // differ from days whose entry is left cleared.
            case GIORNO_RIPOSO_TURNO:
                voce = {{}, 'S', 'S', {}};
                break;
            default:
                break;
        }
    }
    return 0;
}

// Gives 0 when the company or payslip is missing and when there is no fund record. The builder
// applies the same row test in UniEmens-CIG mode, using the fund it has already read.
int fnEventoFondoEscluso(const char* azienda, const char* busta, const RigaEvento& riga) {
    if (azienda == nullptr || busta == nullptr) return 0;
    std::vector<char> fondo;
    if (!leggiFondo(azienda, busta, fondo)) return 0;
    return fondoEscluso(fondo.data(), riga);
}

namespace {

// The key of the worker's day record of the previous month's declaration.
void chiaveGiornoMesePrecedente(char* giorno, const PeriodiCalendario& p, const char* mtele,
                                int giornoMese) {
    // Zeroing comes first, so key fields not set below have a fixed value and the exact read does
    // not depend on the day looked up before.
    std::memset(giorno, 0, LUNGHEZZA_GIORNO);
    pds::setTesto(giorno, cg::TCGTR_PER, "AC");
    pds::setIntero(giorno, cg::TCGMESE, p.mesePrecedente);
    pds::setIntero(giorno, cg::TCGANNO, p.annoPrecedente);
    // The worker's identification is copied as one block, from the position to the progressive, so
    // those fields must follow one another in the same order in both layouts.
    std::memcpy(pds::posto(giorno, cg::TCGMATRINPS), pds::posto(mtele, mt::MT_POSIZIONE),
                mt::MT_PROGRESSIVO.fine() - mt::MT_POSIZIONE.offset);
    // The lookup is always for pay-data element number 1 of the "AC" records.
    pds::setIntero(giorno, cg::TCGDATRET, 1);
    pds::setIntero(giorno, cg::TCGGIORNO, giornoMese);
}

}  // namespace

// Recomputes the worked letter of each day of the previous month in force and returns 1 at the
// first day whose record is missing or holds another letter. Events are not compared. It returns 0
// when all letters agree, and also when the archive cannot be opened or its records are too short.
int fnCalendarioMesePrecedenteCambiato(const RigaEvento* righe, const GiornoLavorabile* tabella,
                                       const char* parametri, const char* mtele,
                                       const char* azienda, const char* supplementare,
                                       const char* busta) {
    PeriodiCalendario p;
    sbPeriodiCalendario(parametri, azienda, busta, &p);
    isam::ArchivioAperto arc(percorsoArchivioLav(aziendaParametri(parametri), "tele_cg"), 'r', 'm');
    if (!arc) return 0;
    std::vector<char> giorno(static_cast<std::size_t>(arc.lunghezzaRecord()), 0);
    // The key writer clears LUNGHEZZA_GIORNO bytes, so a shorter buffer would be overrun.
    if (giorno.size() < static_cast<std::size_t>(LUNGHEZZA_GIORNO)) return 0;
    int settimana = 0;
    for (int32_t g = p.inizioFinestra; g <= p.fineFinestra; ++g) {
        const int k = fnIndiceGiornoFinestra(parametri, g);
        if (k < 1 || k > GIORNI_FINESTRA) continue;
        // The weekly value is refreshed before the range test, because a week can begin outside
        // the previous month's range and still contain days inside it.
        if (fnGiornoRicalcoloSettimana(p, g) == 1)
            settimana = fnSettimanaConGiornoLavorabile(righe, tabella, parametri, p, g);
        if (!giornoCompreso(g, p.dalPrecedente, p.alPrecedente)) continue;
        // An end-of-employment date of 0 means that there is none; otherwise days after it are
        // skipped.
        if (righe[k].stato == GIORNO_NON_IN_FORZA || (p.fineRapporto != 0 && g > p.fineRapporto))
            continue;
        // The last argument is -1 here, where the builder passes 0 or 1 for the five-day calendar.
        const char lavorato =
            fnGiornoLavorato(tabella[k], righe[k], settimana,
                             *pds::posto(supplementare, pds::dipa::DA_LAVORATO_SENZA_ORE), -1);
        chiaveGiornoMesePrecedente(giorno.data(), p, mtele, core::dataDaNumero(g).giorno);
        if (arc.leggiEsatto(giorno) != 0) return 1;
        if (*pds::posto(giorno.data(), cg::TCGLAV) != lavorato) return 1;
    }
    return 0;
}

namespace {

// What one run of the builder keeps at hand.
struct Costruzione {
    // The pointers in this structure are borrowed: the caller's arrays and records must stay valid
    // for the whole run.
    const RigaEvento* righe = nullptr;
    const GiornoLavorabile* tabella = nullptr;
    const char* parametri = nullptr;
    const char* azienda = nullptr;
    const char* supplementare = nullptr;
    bool uniemens = false;
    bool spettacolo = false;
    // The paternity leave of the rules in force from August 2022: its MA2 days carry no hours.
    bool paternita = false;
    bool tipo3 = false;
    bool presenze = false;
    bool conFondo = false;
    std::vector<char> fondo;
    // A value of -1 means that the attendance archive is not open, and presenzaConOre then answers
    // false without reading.
    int archivioPresenze = -1;
    int dipendente = 0;
    const char* lavoratore = nullptr;
    const char* cognome = nullptr;
    const char* nome = nullptr;
};

// A row holds the entry's class, one of the Saturday qualifiers and event hours.
bool rigaCaricaSabato(const RigaEvento& r, int classe) {
    // Zero event hours disqualify the row, so an event marked on a Friday or Monday without hours
    // does not carry over to the Saturday between them.
    if (!tipoEvento(r, classe) || r.oreEvento.zero()) return false;
    for (int q : {24, 25, 26, 27, 28, 46, 47})
        if (qualificatore(r, q)) return true;
    return false;
}

// The code of a class with its qualifier: the first qualifier set gives its code.
struct Sostituzione {
    int qualificatore;
    const char* codice;
};

// Returns the more specific code that replaces the class's general one, or null to keep the
// general code. List order is priority: class 0 with qualifiers 30 and 45 both set gives "PD0",
// not "PG0".
const char* sostituzioneClasse(const RigaEvento& r, int classe, const char* parametri) {
    static constexpr Sostituzione MA0[] = {{30, "PD0"}, {45, "PG0"}, {31, "PE0"},
                                           {32, "PB0"}, {33, "TB0"}, {34, "PF1"}};
    static constexpr Sostituzione MA1[] = {
        {25, "PD1"}, {46, "PG1"}, {26, "PE1"}, {27, "PB1"}, {28, "TB1"}};
    static constexpr Sostituzione CLASSE4[] = {{35, "YA1"}, {36, "YA2"}};
    const auto prima = [&](const auto& elenco) -> const char* {
        for (const Sostituzione& s : elenco)
            if (qualificatore(r, s.qualificatore)) return s.codice;
        return nullptr;
    };
    const auto una = [&](int q, const char* codice) -> const char* {
        return qualificatore(r, q) ? codice : nullptr;
    };
    switch (classe) {
        case 27:
            // This replacement also depends on the period, so the same row can give a different
            // code in an earlier declaration.
            return qualificatore(r, 8) && fnIsPeriodoDaMarzo2017(parametri) == 1 ? "CSR" : nullptr;
        case 26:
            return una(22, "FDR");
        case 0:
            return prima(MA0);
        case 2:
            return prima(MA1);
        case 4:
            return prima(CLASSE4);
        case 5:
        case 7:
            return una(37, "RA1");
        case 6:
            return una(39, "QB5");
        case 11:
            return una(38, "XB3");
        case 13:
            return una(40, "TA1");
        case 22:
            return una(41, "MD1");
        case 24:
            return una(44, "AUA");
        default:
            return nullptr;
    }
}

// The day's attendance hours with its events are not zero.
bool presenzaConOre(const Costruzione& c, int32_t giorno) {
    // No open archive and no record for the day both count as no hours. Worked and event hours are
    // summed, so a day of absence alone still answers true if its events have hours in the sum.
    if (c.archivioPresenze < 0) return false;
    std::vector<char> presenza;
    if (!leggiPresenza(c.archivioPresenze, c.dipendente, giorno, presenza)) return false;
    char lavorate[7] = {}, eventi[7] = {};
    sbSommaOreEventi(NESSUN_ARCHIVIO_EVENTI, presenza.data(), lavorate, nullptr, eventi,
                     ORE_EVENTI_CALENDARIO, nullptr, 0);
    return !(core::Dec::carica(lavorate, 7) + core::Dec::carica(eventi, 7)).zero();
}

// The coverage type of the day after one event.
void aggiornaCopertura(const Costruzione& c, char* giorno, const RigaEvento& r, int32_t data,
                       bool flagA, bool caricato) {
    // Sets the coverage type to "2" only when every condition below holds, otherwise to "1". A row
    // with neither flagA nor a listed qualifier leaves the field alone. It runs after each slot is
    // filled, so the last event added decides. A row with only qualifier 5 and none of the listed
    // types gives "2"; adding qualifier 41 turns it into "1".
    bool copertura = flagA;
    for (int q : {5, 7, 24, 25, 26, 27, 28, 35, 36, 37, 38, 39, 40, 41, 44, 46, 47})
        copertura = copertura || qualificatore(r, q);
    if (!copertura) return;
    // True when the event's pay differs from the day's pay and reaches the threshold.
    const bool d = r.pagaGiorno != r.pagaEvento && r.pagaEvento >= core::Dec::daScalato(1000);
    // For qualifier 40, in a company that manages attendance, the recorded hours of the day decide
    // instead of the pay comparison.
    const bool h = qualificatore(r, 40) && c.presenze ? presenzaConOre(c, data) : d;
    bool due = !caricato && !qualificatore(r, 34) && (!qualificatore(r, 40) || h) &&
               !qualificatore(r, 41) && !qualificatore(r, 44);
    for (int t : {28, 30, 34, 35, 36, 43, 44, 45, 46, 48})
        due = due && !tipoEvento(r, t);
    // The Saturday qualifiers and 35 and 36 do not rule out "2" by themselves, but they require
    // the pay condition to hold.
    for (int q : {24, 25, 26, 27, 28, 35, 36, 46, 47})
        due = due && (!qualificatore(r, q) || d);
    pds::setTesto(giorno, cg::TCGTIPCOP, due ? "2" : "1");
}

// Adds the events of the day's row to the day record, until its three slots are filled.
void aggiungiEventi(const Costruzione& c, char* giorno, int k, int32_t data,
                    const GiornoLavorabile& e, char carattere, char lavorato) {
    const RigaEvento& r = c.righe[k];
    const int giornoSettimana = core::giornoSettimana(data);
    const bool primoDelMese = core::dataDaNumero(data).giorno == 1;
    const int32_t agosto2023 = core::numeroGiorno(2023, 8, 1);
    // Classes are tried in the fixed order of the calendar list, so when a day has more events
    // than free slots, the earlier classes are the ones kept.
    for (int classe : ORDINE_CLASSI_CALENDARIO) {
        if (fnSlotPieniGiorno(giorno) >= cg::NUMERO_EVENTI) break;
        bool qualificato = false, caricato = false;
        // UniEmens-CIG records take only rows with qualifier 2, and leave out rows that the
        // solidarity fund excludes.
        if (c.uniemens) {
            if (!qualificatore(r, 2)) continue;
            if (c.conFondo && fondoEscluso(c.fondo.data(), r) == 1) continue;
        }
        // Outside UniEmens-CIG mode qualifier 14 keeps the whole row out of the event slots; for
        // show and sport workers it still sets the coverage type to "0".
        if (qualificatore(r, 14) && !c.uniemens) {
            if (c.spettacolo) pds::setTesto(giorno, cg::TCGTIPCOP, "0");
            continue;
        }
        if ((tipoEvento(r, 46) || tipoEvento(r, 47) || tipoEvento(r, 48) || tipoEvento(r, 49)) &&
            qualificatore(r, 21))
            continue;
        // With type 1, qualifier 47 is accepted only for days from 1 August 2023; the day itself
        // is tested, not the declaration month.
        if (tipoEvento(r, 1) && qualificatore(r, 47) && data < agosto2023) continue;
        bool speciale = false;
        for (int q : {24, 25, 26, 27, 28, 35, 36, 46, 47})
            speciale = speciale || qualificatore(r, q);
        if (speciale && !c.spettacolo) {
            qualificato = true;
            // For these employees a Saturday can take an event without hours of its own when the
            // Friday row (k - 1) or the Monday row (k + 2) has the same class with hours, or when
            // the Saturday is the first of the month. For k = 20 the rows read are 19 and 22; the
            // bounds keep both reads inside the window.
            if (giornoSettimana == SABATO && c.tipo3) {
                const bool venerdi = k > 1 && rigaCaricaSabato(c.righe[k - 1], classe);
                const bool lunedi =
                    k + 2 <= GIORNI_FINESTRA && rigaCaricaSabato(c.righe[k + 2], classe);
                caricato = venerdi || lunedi || primoDelMese;
            }
        }
        const bool flagA = !c.spettacolo && ((tipoEvento(r, 3) && qualificatore(r, 42)) ||
                                             (tipoEvento(r, 12) && qualificatore(r, 43)));
        bool flagB = false;
        if (!c.spettacolo)
            for (int q = 37; q <= 41; ++q)
                flagB = flagB || qualificatore(r, q);
        // The tests above look at the whole row; from here on only the class of this turn counts.
        if (!tipoEvento(r, classe)) continue;
        if (!(qualificatore(r, 1) || qualificatore(r, 5) || qualificatore(r, 7) || flagA || flagB ||
              qualificato))
            continue;
        // Without managed attendance, a day whose table entry has zero hours takes no events.
        if (!c.presenze && e.ore.zero()) continue;
        // Zero event hours pass only on a Saturday carried by its neighbours or falling on the
        // first of the month.
        if (r.oreEvento.zero() && !caricato) continue;
        char codice[LUNGHEZZA_CODICE];
        // The class number becomes one bit in a pair of 32-bit words: class 33 gives 0 in the low
        // word and 2 in the high one. The split is needed because shifting a 32-bit value by 32 or
        // more is undefined.
        const uint32_t bassi = classe < 32 ? 1u << classe : 0;
        const uint32_t alti = classe < 32 ? 0 : 1u << (classe - 32);
        if (fnCodiceEventoGiornaliero(bassi, alti, codice) != 1) continue;
        // The flag changes meaning here. Its Saturday value has served its purpose; from now on it
        // marks a day not worked with flagA or qualifier 37, which zeroes the hours of "MA3" and
        // "MB4" and prevents coverage type "2".
        caricato = (flagA || qualificatore(r, 37)) && lavorato != 'S';
        if (const char* nuovo = sostituzioneClasse(r, classe, c.parametri))
            std::memcpy(codice, nuovo, LUNGHEZZA_CODICE);
        // For classes 32 and 33 the code comes from the worker's fund record and overrides the one
        // chosen above, with qualifier 23 selecting the field.
        if (c.conFondo && (classe == 32 || classe == 33)) {
            const bool q23 = qualificatore(r, 23);
            namespace fs = pds::fonsol;
            const pds::Campo& campo = classe == 32
                                          ? (q23 ? fs::FS_CODICE_AOR_MASSIMALE : fs::FS_CODICE_AOR)
                                          : (q23 ? fs::FS_CODICE_ASR_MASSIMALE : fs::FS_CODICE_ASR);
            std::memcpy(codice, pds::posto(c.fondo.data(), campo), LUNGHEZZA_CODICE);
        }
        const int n = fnPrimoSlotLiberoGiorno(giorno);
        if (n == cg::NUMERO_EVENTI) break;
        std::memcpy(pds::posto(giorno, cg::TCGEVECOD, n), codice, LUNGHEZZA_CODICE);
        bool senzaOre = codiceIn(codice, CODICI_SENZA_ORE) ||
                        (uguale(codice, "MA2") && c.paternita) ||
                        ((uguale(codice, "MA3") || uguale(codice, "MB4")) && caricato);
        // A type 'C' worker gets the hours back unless the code is in the second list. That list
        // also names "MA2", "MA3" and "MB4", so zeros set by the conditions above remain.
        if (senzaOre && carattere == 'C' && !codiceIn(codice, CODICI_SEMPRE_SENZA_ORE))
            senzaOre = false;
        // Hours are stored in hundredths: 8 hours become 800.
        const core::Dec ore = senzaOre ? core::Dec{} : r.oreEvento * core::Dec::daIntero(100);
        pds::setDec(giorno, cg::TCGEVEORE, ore, n);
        *pds::posto(giorno, cg::TCGEVETIP, n) = r.tipoIdentificativo;
        std::memcpy(pds::posto(giorno, cg::TCGEVEID, n), r.identificativo,
                    LUNGHEZZA_IDENTIFICATIVO);
        *pds::posto(giorno, cg::TCGEVEPAGDIR, n) = r.flagIdentificativo;
        pds::setDec(giorno, cg::TCGEVEIMP, r.importoOrario, n);
        // An "MV4" or "MV5" event whose identifier holds only spaces or zero bytes also puts the
        // worker on the list written by fnScriviLavTmp. The event stays in the day record.
        if (uguale(codice, "MV4") || uguale(codice, "MV5")) {
            bool senzaIdentificativo = true;
            for (char ch : r.identificativo)
                senzaIdentificativo = senzaIdentificativo && (ch == ' ' || ch == '\0');
            if (senzaIdentificativo) {
                const DatiLavoratoreLista dati{c.dipendente, c.lavoratore, c.cognome, c.nome};
                fnScriviLavTmp(&dati, 'N');
            }
        }
        aggiornaCopertura(c, giorno, r, data, flagA, caricato);
    }
}

// The number of the worker's earlier-month pay-data record ('RP') of the previous month and its
// worker-type character; 0 when there is none.
int cercaDatiMesePrecedente(int azienda, const char* datiRetributivi, const PeriodiCalendario& p,
                            char* carattere) {
    std::vector<char> r(tr::tracciato.lunghezza, 0);
    // Numbers are tried from 1 until one is missing, so a gap in the numbering ends the search.
    // The character is written only on a match and otherwise keeps the caller's value.
    for (int n = 1; fnEsisteRecordTeleR(azienda, datiRetributivi, "RP", n, r.data()) == 1; ++n) {
        if (pds::intero(r.data(), tr::TR_ANNO_RIFERIMENTO) == p.annoPrecedente &&
            pds::intero(r.data(), tr::TR_MESE_RIFERIMENTO) == p.mesePrecedente) {
            *carattere = *pds::posto(r.data(), tr::TR_TIPO_LAVORATORE);
            return n;
        }
    }
    return 0;
}

// Whether the worker has the UniEmens-CIG element of the kind ('U' + kind, his key, number 1).
bool haElementoCig(isam::ArchivioAperto& arc, const char* datiRetributivi, char tipo) {
    std::vector<char> r(static_cast<std::size_t>(arc.lunghezzaRecord()), 0);
    // The fields set below lie within the unicig_r layout, so an archive with shorter records is
    // refused before they are written.
    if (r.size() < static_cast<std::size_t>(pds::unicig_r::tracciato.lunghezza)) return false;
    char* per = pds::posto(r.data(), pds::unicig_r::UR_TIPO);
    per[0] = 'U';
    per[1] = tipo;
    copiaChiaveElemento(r.data(), datiRetributivi);
    pds::setIntero(r.data(), pds::unicig_r::UR_PROGRESSIVO_2, 1);
    // The key prefix is saved before the read overwrites the buffer. The record read may belong to
    // another element, so only an equal prefix, up to the third progressive, proves that this
    // worker has it.
    const std::vector<char> chiave(r.data(), pds::posto(r, pds::unicig_r::UR_PROGRESSIVO_3));
    if (arc.leggiDaChiave(r) != 0) return false;
    return std::memcmp(r.data(), chiave.data(), chiave.size()) == 0;
}

}  // namespace

// Writes a record for each declared day: period letter 'C' for the current month, 'P' for the
// previous month when it is declared again. Returns 1 when tele_cg cannot be opened or a write
// fails, and days written before the failure stay in the archive. In standard mode it may also
// update the pay-data record passed in, for a worker hired in the declaration month.
int fnCostruisciCalendarioGiornaliero(const RigaEvento* righe, const GiornoLavorabile* tabella,
                                      const char* parametri, const char* mtele,
                                      char* datiRetributivi, const char* azienda,
                                      const char* dipendente, const char* supplementare,
                                      const char* busta, int modo) {
    const int codiceAzienda = aziendaParametri(parametri);
    Costruzione c;
    c.righe = righe;
    c.tabella = tabella;
    c.parametri = parametri;
    c.azienda = azienda;
    c.supplementare = supplementare;
    c.uniemens = (modo & MODO_UNIEMENS_CIG) != 0;
    const bool soloConEventi = (modo & MODO_SOLO_GIORNI_CON_EVENTI) != 0;
    c.spettacolo = fnIsTipoLavoratoreSportSpettacolo(mtele) == 1 && annoParametri(parametri) > 2014;
    c.paternita = labor::svc5::NuovoCongedoPaternita_fnAttivaCalcoloW32(
                      meseParametri(parametri), annoParametri(parametri)) != 0;
    c.tipo3 = fnIsDipendenteTipo3OltreSoglia(dipendente, busta) == 1;
    c.presenze = presenzeGestite(azienda);
    c.conFondo = leggiFondo(azienda, busta, c.fondo);
    c.dipendente = pds::intero(dipendente, dp::DIP_NUMERO);
    c.lavoratore = pds::posto(datiRetributivi, mt::MT_LAVORATORE);
    c.cognome = pds::posto(mtele, mt::MT_COGNOME);
    c.nome = pds::posto(mtele, mt::MT_NOME);
    const int cinqueGiorni = calendarioCinqueGiorni(azienda, dipendente, busta);

    PeriodiCalendario p;
    sbPeriodiCalendario(parametri, azienda, busta, &p);
    // The decision is taken once, before the daily archive is opened for update. Without it no day
    // is written with letter 'P'.
    const bool mesePrecedente =
        fnDecisioneMesePrecedente(righe, tabella, parametri, p, mtele, azienda, dipendente,
                                  supplementare, busta, false) == 1;

    const std::string percorso = percorsoArchivioLav(codiceAzienda, "tele_cg");
    isam::ArchivioAperto arc(percorso, 'u', 'a');
    if (!arc) return 1;

    // A UniEmens-CIG day is written only if its parent element exists. Both flags stay false when
    // unicig_r does not open, so no day is written in that mode.
    bool elementoC = false, elementoP = false;
    if (c.uniemens) {
        isam::ArchivioAperto elementi(percorsoArchivioLav(codiceAzienda, "unicig_r"), 'r', 'm');
        if (elementi) {
            elementoC = haElementoCig(elementi, datiRetributivi, 'C');
            elementoP = haElementoCig(elementi, datiRetributivi, 'P');
        }
    }
    // Attendance is optional here: if the archive does not open, the run goes on and the coverage
    // test for qualifier 40 finds no hours.
    isam::ArchivioAperto presenze(fmt::format("/usr/pag/{:04d}/pres", azienda_(azienda)), 'r', 'm');
    c.archivioPresenze = presenze ? presenze.handle() : -1;

    // This excludes only days of the current month; those of the previous month are handled before
    // it is tested.
    const bool esclusoPeriodo = pds::lettera(azienda, dt::DT_ORARIO_CALCOLATO) == 'S' &&
                                (*pds::posto(dipendente, dp::DIP_ORE_DICHIARATE) == 'S' ||
                                 *pds::posto(dipendente, dp::DIP_1831) == 'S');
    const int numeroCorrente = pds::intero(datiRetributivi, tr::TR_PROGRESSIVO_2);
    // The value -1 means not searched yet and 0 means searched without result, so the
    // earlier-month record is looked up at most once per run.
    int numeroPrecedente = -1;
    char caratterePrecedente = ' ';
    int giorniLavorati = 0, sabatiNonLavorati = 0, settimana = 0;
    std::vector<char> giorno(LUNGHEZZA_GIORNO, 0);
    std::vector<char> registrato(LUNGHEZZA_GIORNO, 0);
    for (int32_t g = p.inizioFinestra; g <= p.fineFinestra; ++g) {
        const int k = fnIndiceGiornoFinestra(parametri, g);
        if (k < 1 || k > GIORNI_FINESTRA) continue;
        const RigaEvento& r = righe[k];
        if (soloConEventi && !haTipiEvento(r)) continue;
        if (fnGiornoRicalcoloSettimana(p, g) == 1)
            settimana = fnSettimanaConGiornoLavorabile(righe, tabella, parametri, p, g);
        if (r.stato == GIORNO_NON_IN_FORZA || (p.fineRapporto != 0 && g > p.fineRapporto)) continue;
        char tipo;
        int numero;
        char carattere = *pds::posto(mtele, mt::MT_211);
        if (mesePrecedente && giornoCompreso(g, p.inizioMesePrecedente, p.fineMesePrecedente)) {
            // A day of the previous month outside the declared range is dropped here and is not
            // tried as a current one.
            if (!giornoCompreso(g, p.dalPrecedente, p.alPrecedente)) continue;
            if (numeroPrecedente < 0)
                numeroPrecedente = cercaDatiMesePrecedente(codiceAzienda, datiRetributivi, p,
                                                           &caratterePrecedente);
            // Without an "RP" record for that month the day has no pay-data element to belong to,
            // so it is skipped.
            if (numeroPrecedente == 0) continue;
            tipo = 'P';
            numero = numeroPrecedente;
            // The worker type comes from the earlier month's record, because it can change which
            // events keep their hours.
            carattere = caratterePrecedente;
        } else if (giornoCompreso(g, p.inizioMeseCorrente, p.fineMeseCorrente) &&
                   giornoCompreso(g, p.dalCorrente, p.alCorrente) && !esclusoPeriodo) {
            tipo = 'C';
            numero = numeroCorrente;
        } else {
            continue;
        }
        if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(giorno.data(), LUNGHEZZA_GIORNO,
                                                       cg::tracciato.numeroLayout) != 0)
            continue;
        const core::DataCivile d = core::dataDaNumero(g);
        // The two letters combine mode and period: "AC" or "AP" in the ordinary mode, "UC" or "UP"
        // in UniEmens-CIG mode.
        char* per = pds::posto(giorno.data(), cg::TCGTR_PER);
        per[0] = c.uniemens ? 'U' : 'A';
        per[1] = tipo;
        copiaChiaveElemento(giorno.data(), datiRetributivi);
        pds::setIntero(giorno.data(), cg::TCGDATRET, numero);
        pds::setIntero(giorno.data(), cg::TCGGIORNO, d.giorno);
        pds::setIntero(giorno.data(), cg::TCGANNORIF, d.anno);
        pds::setIntero(giorno.data(), cg::TCGMESERIF, d.mese);
        char data[4];
        fnNomeGiornoSettimana(d.anno, d.mese, d.giorno, data,
                              pds::posto(giorno.data(), cg::TCGNOMEGIORNO),
                              cg::TCGNOMEGIORNO.lunghezza);
        // The read works on a copy, so a failed one leaves the prepared record intact. When the
        // day is already stored, its record replaces the prepared one and keeps the events in its
        // slots.
        registrato = giorno;
        if (arc.leggiEsatto(registrato) == 0) giorno = registrato;
        const char lavorato = fnGiornoLavorato(
            tabella[k], r, settimana, *pds::posto(supplementare, pds::dipa::DA_LAVORATO_SENZA_ORE),
            cinqueGiorni);
        *pds::posto(giorno.data(), cg::TCGLAV) = lavorato;
        if (lavorato == 'S')
            ++giorniLavorati;
        else if (core::giornoSettimana(g) == SABATO)
            ++sabatiNonLavorati;
        // A stored record with two or more filled slots gets no further events; one with none or
        // one can be filled up to the limit.
        if (fnSlotPieniGiorno(giorno.data()) < 2)
            aggiungiEventi(c, giorno.data(), k, g, tabella[k], carattere, lavorato);
        // The day has already been counted at this point; only the writing depends on the parent
        // element.
        if (c.uniemens && !(tipo == 'C' ? elementoC : elementoP)) continue;
        if (fnScriviRecord(arc.handle(), giorno.data(), percorso.c_str()) != 0) return 1;
    }
    // What follows is only for the exact standard mode with a calculated schedule; a run with
    // another mode value ends here.
    if (modo != MODO_CALENDARIO_STANDARD || pds::lettera(azienda, dt::DT_ORARIO_CALCOLATO) != 'S')
        return 0;
    const int32_t assunzione = pds::data(busta, bu::BU_DATA_ASSUNZIONE);
    // Only a worker hired in the declaration month has the paid days replaced by the count made in
    // the loop.
    if (assunzione == 0 || !nelMese(assunzione, annoParametri(parametri), meseParametri(parametri)))
        return 0;
    // Saturdays not worked count as paid days: 12 worked days and 2 such Saturdays give 14.
    pds::setIntero(datiRetributivi, tr::TR_GIORNI_RETRIBUITI,
                   static_cast<int16_t>(giorniLavorati + sabatiNonLavorati));
    // A theoretical pay already present is kept; only a zero is filled, with the payslip's
    // contribution base.
    if (pds::dec(datiRetributivi, tr::TR_RETRIBUZIONE_TEORICA).zero())
        pds::setDec(datiRetributivi, tr::TR_RETRIBUZIONE_TEORICA,
                    pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI));
    // The key is a separate copy taken after the updates, so the call does not receive the same
    // buffer as both key and record.
    const std::vector<char> chiave(datiRetributivi, datiRetributivi + tr::tracciato.lunghezza);
    fnAccessoRecordTeleRAnno(codiceAzienda, chiave.data(), datiRetributivi, datiRetributivi[1],
                             numeroCorrente, ACCESSO_SCRIVI);
    return 0;
}

}  // namespace kal::filing
