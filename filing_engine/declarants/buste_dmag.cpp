/*
 * Turns one agricultural payslip into event rows, one per day of the window, and sums those rows
 * into totals per event class. sbCostruisciEventiBustaAgricola clears the rows, writes the periods
 * of the linked sickness payslips together with short ones of the month before, then the events of
 * the pay items: blood donation, waiting days, leave and CIG. sbSommaEventiPerClasse reads the
 * finished rows, so it has to run afterwards, on accumulators already cleared. The day classes in
 * `classi` are shared by the steps through `flagClassi`, where 0 means that the calendar has not
 * been read yet.
 */
#include "filing_engine/declarants/buste_dmag.hpp"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/date_finestra.hpp"
#include "filing_engine/calendar/eventi_giornalieri.hpp"
#include "filing_engine/calendar/eventi_settimanali.hpp"
#include "filing_engine/calendar/eventi_voci_busta.hpp"
#include "filing_engine/calendar/ricaduta_sette_giorni.hpp"
#include "filing_engine/calendar/tipi_dipendente.hpp"
#include "platform/base/date.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace as = pds::assenza;
namespace ec = pds::evcig;
namespace eb = pds::evcigbs;
namespace lf = labor::files;
using core::Dec;

constexpr const char* CAUSA = "/usr/pag/base/causa";
constexpr int CODICE_LAYOUT_CAUSA = 32;
// Rows walked in a pay item record; a row with code 0 ends the list earlier.
constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_RECORD = 2048;
// The linked key of a sickness payslip is compared with the first bytes of the base payslip, which
// therefore has to begin with its own key.
constexpr int LUNGHEZZA_CHIAVE = bu::BU_CHIAVE_COLLEGATA.lunghezza;
constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;

// Event classes written here.
constexpr uint32_t CLASSE_DONAZIONE = 0x10000;
// Bit 31, hence the unsigned constant: a signed int could not hold it.
constexpr uint32_t CLASSE_DONAZIONE_ORE = 0x80000000u;
constexpr uint32_t CLASSE_CARENZA = 0x4000;
constexpr uint32_t CLASSE_CIG_ORDINARIA = 0x20000;
constexpr uint32_t CLASSE_CIG_STRAORDINARIA = 0x40000;
constexpr uint32_t OPZIONE_CIG = 0x100000;
constexpr uint32_t OPZIONI_PERIODO_INTERO = 0x104000;

// Short absences of the month before last under a week.
constexpr int GIORNI_SETTIMANA = 7;
constexpr int SABATO = 6;

// Trailing blanks and NULs are cut so that whole-class comparisons such as "CIGOIA" work on a
// padded field. The view points into `causa` and is good only until the next definition is read
// into that buffer.
std::string_view classeDi(const char* causa) {
    std::string_view c(pds::posto(causa, ca::CA_CLASSE), ca::CA_CLASSE.lunghezza);
    while (!c.empty() && (c.back() == ' ' || c.back() == '\0'))
        c.remove_suffix(1);
    return c;
}

// A class shorter than the prefix gives false, because substr stops at the end of the text.
bool inizia(std::string_view classe, std::string_view prefisso) {
    return classe.substr(0, prefisso.size()) == prefisso;
}

// The definition of item `codice`: 1 read; 0 missing or unreadable (shown, the missing-item text
// as the caller words it).
int leggiCausa(int codice, char* causa, const char* mancante) {
    // The result is positive when read, 0 when the item does not exist and negative on an archive
    // error; the last two are shown with different texts but both come back as 0, so callers just
    // skip the item.
    const int letto =
        labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_LAYOUT_CAUSA, CAUSA, causa, 1);
    if (letto == 0)
        base::errdisp(99, fmt::format(fmt::runtime(mancante), codice).c_str());
    else if (letto < 0)
        base::errdisp(99, fmt::format("Errore {} in lettura archivio: /usr/pag/base/causa",
                                      isam::get_iserrno())
                              .c_str());
    return letto > 0 ? 1 : 0;
}

// Same year, employee and month as the key fields of `busta`.
bool stessoMese(const char* r, int anno, int codice, int mese) {
    return *pds::posto(r, bu::BU_TIPO) == 'B' && pds::intero(r, bu::BU_ANNO) == anno &&
           pds::intero(r, bu::BU_DIPENDENTE) == codice && pds::intero(r, bu::BU_MESE) == mese;
}

// At least 2,048 bytes, so that a record can be handed on as a full payslip. The zero fill also
// gives the key fields a caller leaves unset their lowest value.
std::vector<char> recordPer(const isam::ArchivioAperto& a) {
    return std::vector<char>(
        std::max<std::size_t>(static_cast<std::size_t>(a.lunghezzaRecord()), LUNGHEZZA_RECORD), 0);
}

// Writes the three periods of the sickness payslip `malattia` that have a start date.
void scriviPeriodi(RigaEvento* righe, const char* azienda, const char* parametri,
                   const char* dipendente, const char* malattia, const char* base,
                   const char* altriDati, const char* causali, int* flagClassi, char* classi) {
    // The option depends on the absence type and subtype of the whole payslip, so the three
    // periods share it.
    const uint32_t opzioni =
        fnOpzioniPeriodiBustaAgricola(*pds::posto(malattia, as::AS_TIPO_ASSENZA),
                                      *pds::posto(malattia, as::AS_SOTTOTIPO_ASSENZA));
    for (int n = 0; n < 3; ++n) {
        // An empty period is skipped without ending the loop, since a later one may still be
        // filled.
        if (pds::data(malattia, as::AS_PERIODI_DAL, n) <= 0) continue;
        fnCostruisciEventiGiornalieri(righe, azienda, parametri, dipendente, malattia, base,
                                      altriDati, n, FONTE_MALATTIA, opzioni, 0, 0, 0, causali,
                                      flagClassi, classi);
    }
}

// Both ends count: an absence that starts and ends on the same day lasts 1 day.
int32_t durata(const char* r) {
    return pds::data(r, as::AS_FINE_EVENTO) - pds::data(r, as::AS_INIZIO_EVENTO) + 1;
}

// Hours of the month for a type-3 worker paid on the month's hours: the timetable hours of the
// days of the month of the payslip's start (to the termination date when set), holidays on Sunday
// and, on a five-day week, Saturdays left out. 0 when the worker is not such or the calendar
// cannot be had.
Dec oreTeoricheMese(const char* azienda, const char* parametri, const char* dipendente,
                    const char* busta, int* flagClassi, char* classi) {
    // A payslip that already carries days or worked hours, or has a building fund code, gets no
    // theoretical hours.
    if (fnIsDipendenteTipo3ConOpzione(dipendente) == 0 ||
        pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0 ||
        pds::intero(busta, bu::BU_GIORNI) != 0 || !pds::dec(busta, bu::BU_ORE_LAVORATE).zero())
        return Dec();
    const core::DataCivile inizio =
        core::dataDaNumero(core::caricaInt32(pds::posto(busta, bu::BU_PERIODO_INIZIO)));
    if (inizio.anno == 0) return Dec();
    // The calendar is read here only if no earlier step has done so; setting the flag spares the
    // steps that follow a second reading of the same classes.
    if (*flagClassi == 0) {
        if (fnLeggiCalendarioDipendente(dipendente, azienda, parametri, busta, classi, nullptr) !=
            0)
            return Dec();
        *flagClassi = 1;
    }
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int orario = fnCodiceOrarioDipendente(azienda, dipendente, busta, anno, mese);
    const bool sabatoLibero =
        fnIsGiornoFestivoCalendario(azienda, orario, anno, mese,
                                    pds::intero(dipendente, pds::dip::DIP_NUMERO)) == 1;
    // The last day of the month in which the payslip starts, whatever day its period ends on.
    int32_t fine =
        core::numeroGiorno(inizio.anno, inizio.mese, core::giorniNelMese(inizio.anno, inizio.mese));
    const int32_t cessazione = core::caricaInt32(pds::posto(busta, bu::BU_DATA_CESSAZIONE));
    // A termination inside the month ends the count; one after it cannot stretch the month.
    if (cessazione > 0 && cessazione < fine) fine = cessazione;
    // Days of the window that come before this month. A negative value means that the month has no
    // place in the window; the day classes are then not consulted and only the Saturday test can
    // leave a day out.
    const int base = fnGiorniDaInizioPeriodo(parametri, inizio.mese, inizio.anno);
    Dec totale;
    // Counting starts on the 1st even for a payslip that starts later: one starting on 10 March is
    // summed from 1 March.
    for (int32_t g = core::numeroGiorno(inizio.anno, inizio.mese, 1); g <= fine; ++g) {
        char data[4];
        core::salvaInt32(data, g);
        const core::DataCivile d = core::dataDaNumero(g);
        if (base >= 0 && d.mese == inizio.mese && d.anno == inizio.anno) {
            // Day classes are numbered from 1: with 31 days before the month, the 5th is class 36.
            // The range test below keeps the index inside the window.
            const int indice = base + d.giorno;
            if (indice >= 1 && indice <= GIORNI_FINESTRA_CLASSI &&
                classi[indice] == GIORNO_FESTIVO_DOMENICA)
                continue;
        }
        if (sabatoLibero && base::GetNomeGiorno(data) == SABATO) continue;
        char ore[LD] = {};
        fnOreOrarioGiorno(busta, ore, data, parametri, azienda, dipendente);
        totale += Dec::carica(ore, LD);
    }
    return totale;
}

// Sets just the dates and the item's row; the caller still has to fill in amount, hours and event
// class before the period is written.
PeriodoEventoSettimanale periodoVoce(const char* causali, int indice) {
    PeriodoEventoSettimanale p;
    p.dataInizio = pds::data(causali, cb::CB_DATA_INIZIO, indice);
    p.dataFine = pds::data(causali, cb::CB_DATA_FINE, indice);
    p.causali = causali;
    p.rigaCausale = indice;
    return p;
}

// An item needs both dates for its period to be written as it stands; one with a single date
// counts as undated.
bool conDate(const char* causali, int indice) {
    return pds::data(causali, cb::CB_DATA_INIZIO, indice) > 0 &&
           pds::data(causali, cb::CB_DATA_FINE, indice) > 0;
}

// The leave codes of "CONOR" items written from the attendance sheet.
bool conorDaPresenze(const char* causa) {
    // Four characters are compared with the item's DM10 code. A "CONOR" item with a code outside
    // this list gets no events from the walk over the pay items.
    static constexpr const char* codici[] = {"L072", "L073", "S119", "S121", "S122", "S123",
                                             "S124", "S125", "S126", "L076", "L077"};
    for (const char* c : codici)
        if (std::memcmp(pds::posto(causa, ca::CA_CODICE_DM10), c, 4) == 0) return true;
    return false;
}

}  // namespace

// To be called before sbSommaEventiPerClasse, which adds to whatever the accumulators hold and
// takes a first date of 0 to mean that no day has been met. The array must have at least `numero`
// elements.
void sbAzzeraAccumulatoriEventi(AccumulatoreEvento* accumulatori, int numero) {
    for (int i = 0; i < numero; ++i)
        accumulatori[i] = AccumulatoreEvento{};
}

// Maps an event class to its accumulator. The class must be one single value in one of the two
// words: low 0x10000 gives 0 and high 0x10000 gives 14, while both together, or a mix such as
// 0x14000, give -1. Index 1 is not returned and the highest is 15, so the caller's array needs 16
// elements.
int fnIndiceAccumulatoreEvento(uint32_t tipiBassi, uint32_t tipiAlti) {
    if (tipiAlti == 0) {
        switch (tipiBassi) {
            case 0x10000:
            case 0x80000000u:
                return 0;
            case 0x4000:
                return 2;
            case 0x20000:
            case 0x40000:
                return 3;
            case 2:
                return 4;
            case 4:
                return 5;
            case 0x10:
                return 6;
            default:
                return -1;
        }
    }
    if (tipiBassi != 0) return -1;
    switch (tipiAlti) {
        case 4:
        case 0x200:
            return 7;
        case 8:
        case 0x400:
            return 8;
        case 0x800:
            return 9;
        case 0x1000:
            return 10;
        case 0x2000:
            return 11;
        case 0x4000:
            return 12;
        case 0x8000:
            return 13;
        case 0x10000:
            return 14;
        case 0x20000:
            return 15;
        default:
            return -1;
    }
}

// Apart from 0x100000, the values returned are event classes known to fnIndiceAccumulatoreEvento:
// 2, 4, 0x10 and, for the default, 0x4000. Type '3' with option '2' gives 0x100010, while type '2'
// with option '3' matches no case and gets the default.
uint32_t fnOpzioniPeriodiBustaAgricola(char tipo, char opzione) {
    if ((tipo == '2' || tipo == '3') && opzione == '1') return 0x100002;
    if (tipo == '2' && opzione == '2') return 0x100004;
    if (tipo == '3' && opzione == '2') return 0x100010;
    if (tipo == '3' && (opzione == '3' || opzione == '4')) return 0x100002;
    return OPZIONI_PERIODO_INTERO;
}

void sbCostruisciEventiBustaAgricola(RigaEvento* righe, const char* azienda, const char* parametri,
                                     const char* dipendente, const char* busta,
                                     const char* altriDati, const char* causali, int* flagClassi,
                                     char* classi) {
    // Rows and flag start afresh for each payslip: with a flag left at 1, the day classes of
    // another payslip would be taken for this one's.
    sbAzzeraRigheEventi(righe, RIGHE_FINESTRA);
    *flagClassi = 0;
    if (pds::inizia(busta, bu::BU_MALATTIA, "S")) {
        isam::ArchivioAperto a("buste", 'r', 'm');
        if (!a) {
            base::errdisp(
                99, fmt::format("Errore <{}> in apertura archivio: buste", a.errore()).c_str());
        } else {
            const int anno = pds::intero(busta, bu::BU_ANNO);
            const int codice = pds::intero(busta, bu::BU_DIPENDENTE);
            const int mese = pds::intero(busta, bu::BU_MESE);
            // The linked payslips met, copied before their events are written: writing them
            // reads the same archive.
            std::vector<std::vector<char>> collegate;
            std::vector<char> r = recordPer(a);
            // The key comes from the base payslip, with the kind set to 'M' and the number to 0,
            // so that the read starts at the first sickness payslip of the month.
            std::memcpy(r.data(), pds::posto(busta, bu::BU_CHIAVE_BUSTE_M),
                        bu::BU_CHIAVE_BUSTE_M.lunghezza);
            *pds::posto(r.data(), bu::BU_GENERE) = 'M';
            core::salvaInt16(pds::posto(r.data(), bu::BU_NUMERO), 0);
            for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
                if (!stessoMese(r.data(), anno, codice, mese)) break;
                const char genere = *pds::posto(r.data(), bu::BU_GENERE);
                // The walk starts at 'M' and accepts 'N' as well; with the records in key order,
                // another kind means that the sickness payslips are over.
                if (genere != 'M' && genere != 'N') break;
                // A sickness payslip linked to another base payslip of the same month is passed
                // over, since ours may still follow.
                if (std::memcmp(pds::posto(r.data(), bu::BU_CHIAVE_COLLEGATA), busta,
                                LUNGHEZZA_CHIAVE) != 0)
                    continue;
                collegate.push_back(r);
            }
            for (const std::vector<char>& m : collegate) {
                // Short absences of the month before are looked up for kind 'M' alone, and before
                // the payslip's own periods are written to the same rows.
                if (*pds::posto(m.data(), bu::BU_GENERE) == 'M')
                    sbEventiMesePrecedenteAgricolo(righe, m.data(), azienda, parametri, dipendente,
                                                   causali);
                scriviPeriodi(righe, azienda, parametri, dipendente, m.data(), busta, altriDati,
                              causali, flagClassi, classi);
            }
        }
    }
    // Pay items come after the sickness periods, also when the payslip has no sickness or the
    // archive above did not open.
    fnEventiCausaliBustaAgricola(righe, azienda, parametri, dipendente, busta, altriDati,
                                 flagClassi, classi);
}

// Adds the absences of under 7 days from the month before that bear on this sickness payslip. They
// are gathered first and written afterwards, as in the caller, and each is written against its own
// base payslip and not the current one.
void sbEventiMesePrecedenteAgricolo(RigaEvento* righe, const char* malattia, const char* azienda,
                                    const char* parametri, const char* dipendente,
                                    const char* causali) {
    int mese = 0, anno = 0;
    // Year and month are both returned because the month before January belongs to the previous
    // year.
    sbMeseAnnoPrecedente(pds::intero(malattia, bu::BU_MESE), pds::intero(malattia, bu::BU_ANNO),
                         &mese, &anno);
    isam::ArchivioAperto a("buste", 'r', 'm');
    if (!a) {
        base::errdisp(
            99, fmt::format("Errore <{}> in apertura archivio: {}", a.errore(), "buste").c_str());
        return;
    }
    const int codice = pds::intero(malattia, bu::BU_DIPENDENTE);
    const char genere = *pds::posto(malattia, bu::BU_GENERE);
    const int32_t inizio = pds::data(malattia, as::AS_INIZIO_EVENTO);
    const int32_t fine = pds::data(malattia, as::AS_FINE_EVENTO);
    std::vector<std::vector<char>> brevi;
    std::vector<char> r = recordPer(a);
    *pds::posto(r.data(), bu::BU_TIPO) = 'B';
    core::salvaInt16(pds::posto(r.data(), bu::BU_ANNO), static_cast<int16_t>(anno));
    core::salvaInt16(pds::posto(r.data(), bu::BU_DIPENDENTE), static_cast<int16_t>(codice));
    core::salvaInt16(pds::posto(r.data(), bu::BU_MESE), static_cast<int16_t>(mese));
    *pds::posto(r.data(), bu::BU_GENERE) = genere;
    core::salvaInt16(pds::posto(r.data(), bu::BU_NUMERO), 0);
    for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        if (!stessoMese(r.data(), anno, codice, mese)) break;
        if (*pds::posto(r.data(), bu::BU_GENERE) != genere) continue;
        const int32_t giorni = durata(r.data());
        // First case: this payslip is a relapse and the earlier one is not. A relapse in April
        // thus picks up a March absence of 5 days, but not one of 7.
        const bool breve = pds::inizia(malattia, as::AS_RICADUTA, "R") &&
                           !pds::inizia(r.data(), as::AS_RICADUTA, "R") &&
                           giorni < GIORNI_SETTIMANA;
        // Second case: the same absence carried on, with equal start and different end. If March
        // shows the 28th to the 31st (4 days) and April the 28th of March to the 3rd, the March
        // payslip is taken; with equal ends it is not.
        const bool stessa = pds::data(r.data(), as::AS_INIZIO_EVENTO) == inizio &&
                            pds::data(r.data(), as::AS_FINE_EVENTO) != fine &&
                            giorni < GIORNI_SETTIMANA;
        if (breve || stessa) brevi.push_back(r);
    }
    std::vector<char> base(LUNGHEZZA_RECORD, 0), altriDati(LUNGHEZZA_RECORD, 0);
    for (const std::vector<char>& q : brevi) {
        // Without its base payslip or the additional data the short payslip is left out, and the
        // others are still written.
        if (fnLeggiBustaCollegata(q.data(), base.data()) != 0 ||
            lf::fnLAVAccessoAltriDatiBustaW32(base.data(), altriDati.data(), lf::MODO_LEGGI, 1) !=
                0)
            continue;
        // Each short payslip has a calendar of its own.
        int flag = 0;
        std::vector<char> classi(LUNGHEZZA_CLASSI_GIORNO, ' ');
        // The waiting days, asked for with period number -1, are written for 'C', and for 'S' only
        // when the integration percentage differs from 100: 'S' at 50 writes them, 'S' at 100 does
        // not. The three dated periods below are written in either case.
        const char carenza = *pds::posto(q.data(), as::AS_SENZA_CARENZA);
        if (carenza == 'C' ||
            (carenza == 'S' &&
             pds::dec(q.data(), as::AS_PERCENTUALE_INTEGRAZIONE) != Dec::daIntero(100)))
            fnCostruisciEventiGiornalieri(
                righe, azienda, parametri, dipendente, q.data(), base.data(), altriDati.data(), -1,
                FONTE_MALATTIA, OPZIONI_PERIODO_INTERO, 0, 0, 0, causali, &flag, classi.data());
        scriviPeriodi(righe, azienda, parametri, dipendente, q.data(), base.data(),
                      altriDati.data(), causali, &flag, classi.data());
    }
}

// Returns 1 only when the events of a CIG item could not be written; the walk stops there and the
// rows already filled remain. Archives that do not open and a payslip without pay items give 0,
// and the results of the other event writers are not checked.
int fnEventiCausaliBustaAgricola(RigaEvento* righe, const char* azienda, const char* parametri,
                                 const char* dipendente, const char* busta, const char* altriDati,
                                 int* flagClassi, char* classi) {
    isam::ArchivioAperto archivioCausali("cbuste", 'r', 'm');
    isam::ArchivioAperto definizioni(CAUSA, 'r', 'm');
    if (!archivioCausali || !definizioni) return 0;
    std::vector<char> causali = recordPer(archivioCausali);
    // The payslip's pay items are kept under its own key.
    pds::setTesto(causali.data(), cb::CB_TIPO, "C");
    // The key fields are copied as raw bytes from payslip to pay item record, which needs each
    // pair to have the same length and storage format.
    for (const auto& [verso, da] :
         {std::pair{&cb::CB_ANNO, &bu::BU_ANNO}, std::pair{&cb::CB_DIPENDENTE, &bu::BU_DIPENDENTE},
          std::pair{&cb::CB_MESE, &bu::BU_MESE}, std::pair{&cb::CB_GENERE, &bu::BU_GENERE},
          std::pair{&cb::CB_NUMERO, &bu::BU_NUMERO}})
        std::memcpy(pds::posto(causali.data(), *verso), pds::posto(busta, *da), verso->lunghezza);
    if (archivioCausali.leggiEsatto(causali) != 0) return 0;
    const char* c = causali.data();

    // Worked out once, ahead of the items, because every CIG item of the payslip uses it as
    // divisor. It may also read the calendar into `classi` for the steps below.
    const Dec oreTeoriche =
        oreTeoricheMese(azienda, parametri, dipendente, busta, flagClassi, classi);

    std::vector<char> causa(static_cast<std::size_t>(ca::tracciato.lunghezza), ' ');
    // The CIG advances the payslip carries, ordinary and extraordinary.
    Dec integrazioneOrdinaria, integrazioneStraordinaria;
    // A pass of its own, because an advance may stand after the CIG item it belongs to: with CIG
    // in row 2 and "CIGOIA" in row 6, a single pass would handle row 2 with a sum of zero.
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(c, cb::CB_CODICE, i);
        if (codice == 0) break;
        if (leggiCausa(codice, causa.data(),
                       "Attenzione !! Cod. Causale <{}> non presente in archivio") == 0)
            continue;
        const std::string_view classe = classeDi(causa.data());
        if (classe == "CIGOIA") integrazioneOrdinaria += pds::dec(c, cb::CB_IMPORTO, i);
        if (classe == "CIGSIA") integrazioneStraordinaria += pds::dec(c, cb::CB_IMPORTO, i);
    }

    // This switch chooses the route of an item. With 'S', donations go through the attendance
    // sheet and CIG through its event archive; with 'N', the attendance sheet is not used. Other
    // values pass both the "not S" and the "not N" tests, so a dated "DOSAN" item with a quantity
    // takes both routes.
    const char opzione = *pds::posto(azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA);
    const Dec oreGiornaliere = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    const Dec pagaOraria = pds::dec(busta, bu::BU_PAGA_ORARIA);
    const Dec pagaGiornaliera = pds::dec(busta, bu::BU_PAGA_GIORNALIERA);
    const Dec cento = Dec::daIntero(100);
    // The day's pay of the worker: by the hour for one paid by the hour.
    const Dec pagaBase = *pds::posto(dipendente, pds::dip::DIP_CLASSE_ORARIO) == '1'
                             ? pagaOraria * oreGiornaliere
                             : pagaGiornaliera;
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(c, cb::CB_CODICE, i);
        if (codice == 0) break;
        if (leggiCausa(codice, causa.data(),
                       "Attenzione !! Cod. Causale <{}> non presente in archivio ") == 0)
            continue;
        const std::string_view classe = classeDi(causa.data());
        const char unita = *pds::posto(causa.data(), ca::CA_UNITA);
        const Dec quantita = pds::dec(c, cb::CB_QUANTITA, i);
        const Dec importo = pds::dec(c, cb::CB_IMPORTO, i);
        const Dec percentuale = pds::dec(c, cb::CB_PERCENTUALE, i);
        // Items in days are turned into hours: 2 days at 6.5 hours a day make 13. Other units are
        // taken as hours already.
        const Dec oreVoce = unita == 'G' ? quantita * oreGiornaliere : quantita;
        const bool donazione = inizia(classe, "DOSAN") || inizia(classe, "DOSAH");

        // Blood donation by a company without attendance timetables: the day's pay less what
        // the item pays. The day item also goes on to the attendance case.
        if (inizia(classe, "DOSAN") && opzione != 'S' && !quantita.zero() && conDate(c, i)) {
            PeriodoEventoSettimanale p = periodoVoce(c, i);
            // With a day's pay of 60 and an item that pays 45, the event carries 15.
            p.importo = pagaBase - importo;
            p.ore = oreVoce;
            p.tipiBassi = CLASSE_DONAZIONE;
            fnCostruisciEventiSettimanali(righe, azienda, parametri, dipendente, busta, p,
                                          flagClassi, classi);
        }
        if (inizia(classe, "DOSAH") && opzione != 'S' && !quantita.zero()) {
            // An undated hourly donation ends here, whereas an undated "DOSAN" item can still
            // reach the attendance case. With a quantity, "DOSAH" gets that far only when the
            // switch is 'S'.
            if (!conDate(c, i)) continue;
            PeriodoEventoSettimanale p = periodoVoce(c, i);
            p.importo = pagaBase - importo;
            p.ore = oreVoce;
            p.tipiBassi = CLASSE_DONAZIONE_ORE;
            fnCostruisciEventiSettimanali(righe, azienda, parametri, dipendente, busta, p,
                                          flagClassi, classi);
            continue;
        }
        // Waiting days of a relapse that counts as a week of sickness, partly paid.
        if ((classe == "MCAREN" || classe == "CARRIM") &&
            fnRicadutaSetteGiorni(azienda, dipendente, parametri, busta,
                                  static_cast<int>(quantita.parteIntera()), c, i) == 1 &&
            !percentuale.zero() && percentuale != cento && !quantita.zero()) {
            if (!conDate(c, i)) continue;
            int giorni = 0;
            char orePeriodo[LD] = {};
            sbContaGiorniCalendario(azienda, parametri, dipendente, busta, &giorni, nullptr,
                                    pds::posto(c, cb::CB_DATA_INIZIO, i),
                                    pds::posto(c, cb::CB_DATA_FINE, i), orePeriodo, flagClassi,
                                    classi);
            // In the example for the steps below the item is in hours, with 3 calendar days of 24
            // hours in all, 12 hours in the item, pay of 10 an hour, 8 hours a day and 50 percent.
            const Dec d = Dec::daIntero(giorni);
            // Hours of the period that the item does not cover: 24 less 12 leaves 12. Zero or less
            // means that the item covers the whole period.
            Dec v = Dec::carica(orePeriodo, LD) - oreVoce;
            const bool residuo = v.segno() > 0;
            const Dec tariffa =
                unita == 'H' ? pagaOraria : Dec::dividi(pagaGiornaliera, oreGiornaliere);
            // The uncovered hours at the hourly rate, spread over the days: 10 * 12 / 3 = 40 a
            // day.
            const Dec x = residuo ? Dec::dividi(tariffa * v, d) : Dec();
            // Here the item's unit decides between hourly and daily pay, unlike `pagaBase`, which
            // follows the worker's timetable class.
            const Dec giornaliero = unita == 'H' ? pagaOraria * oreGiornaliere : pagaGiornaliera;
            Dec y;
            // The paid share of a day: 80 at 50 percent is 40, which the division after the
            // branches brings to 5 an hour. Zero was excluded above, so the other branches are
            // reached only with a negative percentage.
            if (percentuale.segno() > 0)
                y = Dec::dividi(giornaliero * percentuale, cento);
            else if (unita == 'H')
                y = giornaliero;
            y = Dec::dividi(y, oreGiornaliere);
            if (residuo) {
                // From here `v` no longer holds the uncovered hours of the period but the covered
                // hours of one day: 8 - 12 / 3 = 4.
                v = oreGiornaliere - Dec::dividi(v, d);
                y = Dec::dividi(y, oreGiornaliere) * v;
            }
            v = Dec::dividi(v, d);
            PeriodoEventoSettimanale p = periodoVoce(c, i);
            p.importo = x;
            p.importoOrario = y;
            p.ore = v;
            p.tipiBassi = CLASSE_CARENZA;
            fnCostruisciEventiSettimanali(righe, azienda, parametri, dipendente, busta, p,
                                          flagClassi, classi);
            continue;
        }
        // Leave and blood donation of a company keeping attendance timetables.
        if (opzione != 'N' && !quantita.zero() &&
            (donazione || (inizia(classe, "CONOR") && conorDaPresenze(causa.data())))) {
            const uint32_t qualificatori[2] = {0, 0};
            // The item's dates are not tested first, as they are for the weekly events above; the
            // item goes on with its row and definition, and with no extra qualifiers.
            fnEventiVoceDaPresenze(righe, azienda, parametri, dipendente, busta, c, i, causa.data(),
                                   qualificatori, flagClassi, classi);
            continue;
        }
        const bool ordinaria = inizia(classe, "CIGOR") || inizia(classe, "CIGOS");
        const bool straordinaria = inizia(classe, "CIGSS") || inizia(classe, "CIGST");
        // Everything that is not a CIG item stops here. That includes the advances "CIGOIA" and
        // "CIGSIA", already summed in the first pass, whose classes match none of the four
        // prefixes.
        if (!ordinaria && !straordinaria) continue;
        const uint32_t classeCig = ordinaria ? CLASSE_CIG_ORDINARIA : CLASSE_CIG_STRAORDINARIA;
        const Dec integrazione = ordinaria ? integrazioneOrdinaria : integrazioneStraordinaria;
        // Pay and quantity are both brought to hours: daily pay of 80 over 8 hours is 10, and 3
        // days are 24 hours. Any unit other than 'H' counts as days here, while `oreVoce` converts
        // only 'G'.
        Dec paga = unita == 'H' ? pagaOraria : Dec::dividi(pagaGiornaliera, oreGiornaliere);
        Dec ore = unita == 'H' ? quantita : quantita * oreGiornaliere;
        if (opzione == 'S') {
            // Only -1, a failed write, ends the walk. An item for which no CIG event is found
            // returns 0 and is passed over, without falling back on its own dates.
            if (fnEventiCigDaEvcig(righe, causa.data(), paga, ore, integrazione, oreTeoriche,
                                   azienda, parametri, dipendente, busta, altriDati, c, i,
                                   flagClassi, classi) == -1)
                return 1;
            continue;
        }
        sbMediaGiornalieraEvento(paga, azienda, parametri, dipendente, busta,
                                 pds::posto(c, cb::CB_DATA_INIZIO, i),
                                 pds::posto(c, cb::CB_DATA_FINE, i), ore, integrazione, flagClassi,
                                 classi, classeCig, 0);
        PeriodoEventoSettimanale p = periodoVoce(c, i);
        p.importo = paga;
        p.ore = ore;
        p.esposizione = unita;
        p.tipiBassi = classeCig;
        p.qualificatoriBassi = OPZIONE_CIG;
        // The divisor is marked as present even when the theoretical hours are 0, as they are for
        // a worker who does not qualify in oreTeoricheMese.
        p.conDivisore = true;
        p.divisore = oreTeoriche;
        // Unlike donations and waiting days, a CIG item that cannot be written makes the whole
        // function fail.
        if (fnCostruisciEventiSettimanali(righe, azienda, parametri, dipendente, busta, p,
                                          flagClassi, classi) != 0)
            return 1;
    }
    return 0;
}

// Takes the CIG period from the event archive and not from the pay item: payslip and item code
// lead to a link record, which names the event, and the event gives the dates. 0 covers both
// events written and no event to write (archive, link or event not found, or event too old); -1
// means that writing failed.
int fnEventiCigDaEvcig(RigaEvento* righe, const char* causa, Dec pagaOraria, Dec ore,
                       Dec integrazione, Dec oreTeoriche, const char* azienda,
                       const char* parametri, const char* dipendente, const char* busta,
                       const char* altriDati, const char* causali, int indice, int* flagClassi,
                       char* classi) {
    (void)altriDati;
    const std::string_view classe = classeDi(causa);
    // Anything not extraordinary is taken as ordinary, so the caller must pass CIG items alone, as
    // fnEventiCausaliBustaAgricola does.
    const uint32_t classeCig = inizia(classe, "CIGSS") || inizia(classe, "CIGST")
                                   ? CLASSE_CIG_STRAORDINARIA
                                   : CLASSE_CIG_ORDINARIA;
    isam::ArchivioAperto eventi("evcig", 'r', 'm');
    if (!eventi) return 0;
    char percorso[512];
    if (fnPathArchivioEvCigBs(aziendaParametri(parametri), percorso, sizeof percorso) == 0)
        return 0;
    const int codice = pds::intero(causali, cb::CB_CODICE, indice);
    std::vector<char> lavoro(LUNGHEZZA_RECORD, 0);
    if (fnLeggiEvCigBs(percorso, busta, codice, lavoro.data()) != 1) return 0;
    std::vector<char> evento = recordPer(eventi);
    // Year, month and position come from the payslip and the event from the link record. All four
    // have to be set, because the read below looks for that exact key.
    core::salvaInt16(pds::posto(evento.data(), pds::evcig::EC_ANNO),
                     static_cast<int16_t>(pds::intero(busta, bu::BU_ANNO)));
    core::salvaInt16(pds::posto(evento.data(), pds::evcig::EC_MESE),
                     static_cast<int16_t>(pds::intero(busta, bu::BU_MESE)));
    std::memcpy(pds::posto(evento.data(), pds::evcig::EC_POSIZIONE),
                pds::posto(busta, bu::BU_POSIZIONE_INPS), 2);
    std::memcpy(pds::posto(evento.data(), ec::EC_EVENTO), pds::posto(lavoro.data(), eb::EB_EVENTO),
                eb::EB_EVENTO.lunghezza);
    if (eventi.leggiEsatto(evento) != 0) return 0;
    // Events that ended before the 2005 rules have no day events.
    if (pds::data(evento.data(), ec::EC_PERIODO_FINE) < core::numeroGiorno(2004, 12, 26)) return 0;
    // The event's dates replace those of the link record in memory, and the period below is built
    // from them; nothing is written back to the archive.
    pds::setData(lavoro.data(), eb::EB_DATA_INIZIO,
                 pds::data(evento.data(), ec::EC_PERIODO_INIZIO));
    pds::setData(lavoro.data(), eb::EB_DATA_FINE, pds::data(evento.data(), ec::EC_PERIODO_FINE));
    sbMediaGiornalieraEvento(pagaOraria, azienda, parametri, dipendente, busta,
                             pds::posto(evento.data(), ec::EC_PERIODO_INIZIO),
                             pds::posto(evento.data(), ec::EC_PERIODO_FINE), ore, integrazione,
                             flagClassi, classi, classeCig, 0);
    PeriodoEventoSettimanale p;
    p.dataInizio = pds::data(lavoro.data(), eb::EB_DATA_INIZIO);
    p.dataFine = pds::data(lavoro.data(), eb::EB_DATA_FINE);
    // The item's record and row still go along, although the dates are the event's.
    p.causali = causali;
    p.rigaCausale = indice;
    p.importo = pagaOraria;
    p.ore = ore;
    p.esposizione = *pds::posto(causa, ca::CA_UNITA);
    p.tipiBassi = classeCig;
    p.qualificatoriBassi = OPZIONE_CIG;
    p.conDivisore = true;
    p.divisore = oreTeoriche;
    return fnCostruisciEventiSettimanali(righe, azienda, parametri, dipendente, busta, p,
                                         flagClassi, classi) != 0
               ? -1
               : 0;
}

// Adds the event days of the payslip's period to the accumulators without clearing them. The rows
// must come from the same run period, since a day finds its row by its distance from the start of
// that period. Nothing is added when the calendar cannot be read.
void sbSommaEventiPerClasse(const RigaEvento* righe, AccumulatoreEvento* accumulatori,
                            const char* parametri, const char* busta, const char* dipendente,
                            const char* azienda) {
    std::vector<char> classi(LUNGHEZZA_CLASSI_GIORNO, ' ');
    if (fnLeggiCalendarioDipendente(dipendente, azienda, parametri, busta, classi.data(),
                                    nullptr) != 0)
        return;
    const int32_t dal = core::caricaInt32(pds::posto(busta, bu::BU_PERIODO_INIZIO));
    const int32_t al = core::caricaInt32(pds::posto(busta, bu::BU_PERIODO_FINE));
    // A missing start date or an end before the start adds nothing.
    if (dal <= 0 || al < dal) return;
    for (int32_t g = dal; g <= al; ++g) {
        const core::DataCivile d = core::dataDaNumero(g);
        const int base = fnGiorniDaInizioPeriodo(parametri, d.mese, d.anno);
        if (base < 0) continue;
        // Rows count from 1, as the day classes do: with 59 days before the month, the 10th is row
        // 69. Days of the payslip outside the window are skipped.
        const int indice = base + d.giorno;
        if (indice < 1 || indice > GIORNI_FINESTRA) continue;
        const RigaEvento& r = righe[indice];
        if (r.stato == GIORNO_NON_IN_FORZA || (r.tipiBassi == 0 && r.tipiAlti == 0)) continue;
        // Only event days count, on working days or holidays; a row in another state is ignored
        // even if it carries a class.
        if (r.stato != GIORNO_EVENTO && r.stato != GIORNO_EVENTO_FESTIVO) continue;
        const int n = fnIndiceAccumulatoreEvento(r.tipiBassi, r.tipiAlti);
        // A row whose class has no accumulator, for instance one with two classes combined, is
        // left out of the totals.
        if (n < 0) continue;
        AccumulatoreEvento& a = accumulatori[n];
        if (!r.pagaGiorno.zero() || !r.pagaEvento.zero()) {
            // The loss of the day: pay of 80 with 30 paid for the event adds 50. A holiday adds
            // its amount too but is not counted among the days.
            a.importo += r.pagaGiorno - r.pagaEvento;
            if (r.stato == GIORNO_EVENTO) ++a.giorni;
        }
        // The dates are kept even when both pays are zero, so a class can have a first and last
        // date with no days or amount. Days run upwards, so the last one met is the latest; days
        // without events in between do not split the span.
        if (a.primaData == 0) a.primaData = g;
        a.ultimaData = g;
    }
}

}  // namespace kal::filing
