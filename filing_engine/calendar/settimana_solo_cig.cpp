/*
 * Decides whether a payslip week consists only of CIG days by marking a private copy of the day
 * classes and then counting letters. The marking pass runs once per CIG family over the payslip's
 * event rows, joins each row to its event, compares CIG hours with the day's hours and writes '#'
 * on the days that are fully covered. The marks of the three passes pile up in the same copy, and
 * the count over the week, clipped to the payslip's period, gives the answer. A process-wide
 * indicator also records that usable CIG events were met.
 */
#include "filing_engine/calendar/settimana_solo_cig.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/calendario_cig_settimane.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/cig_eventi.hpp"
#include "filing_engine/calendar/coperture_settimana.hpp"
#include "filing_engine/calendar/righe_eventi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

namespace cb = pds::cbuste;
namespace ec = pds::evcig;
namespace eb = pds::evcigbs;
using core::Dec;

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace dt = pds::ditte;
constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
// Differs from the letters counted as working or other days, so the final count can tell a marked
// day from them.
constexpr char GIORNO_CIG = '#';

bool vuoto(const char* testo, int n) {
    for (int i = 0; i < n; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

// The families share no type, so a row is taken up by at most one of the three passes; a type such
// as 9 belongs to none.
bool tipoDellaFamiglia(int famiglia, int tipo) {
    switch (famiglia) {
        case FAMIGLIA_CIG_ORDINARIA:
            return tipo == 1 || tipo == 3 || tipo == 6 || tipo == 7 || tipo == 8 || tipo == 10;
        case FAMIGLIA_CIG_STRAORDINARIA:
            return tipo == 2 || tipo == 4;
        case FAMIGLIA_CIG_DEROGA:
            return tipo == 5;
        default:
            return false;
    }
}

// The hours of the payslip's item `codice`: its quantity, times the hours per day for an item
// counted in days.
Dec oreVoce(const char* voci, const char* busta, int codice) {
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int c = pds::intero(voci, cb::CB_CODICE, i);
        // A zero code ends the item list before its last slot.
        if (c == 0) break;
        // The first item with the code decides: a second one with the same code is not added.
        if (c != codice) continue;
        std::vector<char> causa(LUNGHEZZA_RECORD, ' ');
        if (fnLeggiCausa(codice, causa.data()) != 1) return {};
        const Dec quantita = pds::dec(voci, cb::CB_QUANTITA, i);
        switch (*pds::posto(causa.data(), pds::causa::CA_UNITA)) {
            case 'H':
                return quantita;
            case 'G':
                // A quantity of 3 days at 8 hours per day gives 24 hours.
                return quantita * pds::dec(busta, bu::BU_ORE_GIORNALIERE);
            default:
                return {};
        }
    }
    return {};
}

}  // namespace

// One static value shared by the whole process and handed out by reference, so callers both read
// it and assign to it.
int& indicatoreSettimaneCig() {
    static int indicatore = 0;
    return indicatore;
}

// `*trovato` is raised but not cleared here: the caller sets it to 0 beforehand and can then
// gather the result of several families in one variable.
int fnMarcaGiorniCigDaEventi(int famiglia, const char* parametri, const char* azienda,
                             const char* dipendente, const char* busta, const char* voci,
                             char* classi, int* trovato) {
    const int codiceAzienda = aziendaParametri(parametri);
    char percorso[256];
    if (fnPathArchivioEvCigBs(codiceAzienda, percorso, sizeof percorso) == 0) return 0;
    const bool presenze = pds::inizia(azienda, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "S");
    const bool conPresenze = pds::inizia(dipendente, dp::DIP_ORE_DICHIARATE, "S") ||
                             pds::inizia(dipendente, dp::DIP_1831, "S");
    const int codiceDipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const char* gruppo = famiglia == FAMIGLIA_CIG_STRAORDINARIA ? "CIS" : "CIG";
    std::vector<char> riga(LUNGHEZZA_RECORD, 0), evento(LUNGHEZZA_RECORD, 0);
    int esito = 0;
    // The handle is kept between reads of the loop and closed once after it, which is why a
    // failure inside leaves by break and not by return.
    int fd = -1;
    while (fnLeggiSuccessivoEvCigBs(percorso, busta, &fd, riga.data()) == 1) {
        if (!tipoDellaFamiglia(famiglia, pds::intero(riga.data(), eb::EB_TIPO_CIG))) continue;
        const int letto = fnLeggiEventoCIG(codiceAzienda, pds::intero(busta, bu::BU_ANNO),
                                           pds::intero(busta, bu::BU_MESE),
                                           pds::intero(busta, bu::BU_POSIZIONE_INPS),
                                           pds::intero(riga.data(), eb::EB_EVENTO), evento.data());
        if (letto < 0) {
            esito = 1;
            break;
        }
        const char* e = evento.data();
        const int32_t dal = pds::intero(e, ec::EC_PERIODO_INIZIO);
        const int32_t al = pds::intero(e, ec::EC_PERIODO_FINE);
        // Such rows are skipped before `*trovato` is raised, so a payslip with only missing,
        // closed and described, undated or zero-amount events counts as having none.
        if (letto == 0 ||
            (*pds::posto(e, ec::EC_CHIUSO) == 'S' &&
             !vuoto(pds::posto(e, ec::EC_DESCRIZIONE), ec::EC_DESCRIZIONE.lunghezza)) ||
            dal <= 0 || al <= 0 || pds::dec(e, ec::EC_IMPORTO).zero())
            continue;
        *trovato = 1;

        // Without the attendance sheet the item's hours are spread evenly over the event's days.
        Dec oreCigGiorno, oreGiorno;
        if (!presenze) {
            int giorni = 0;
            int flagClassi = 0;
            sbContaGiorniCalendario(azienda, parametri, dipendente, busta, &giorni, nullptr,
                                    pds::posto(e, ec::EC_PERIODO_INIZIO),
                                    pds::posto(e, ec::EC_PERIODO_FINE), nullptr, &flagClassi,
                                    nullptr);
            // Guards the division below; the event has already counted as found, though it marks
            // no day.
            if (giorni <= 0) continue;
            // 40 hours over 5 counted days give 8 a day, enough to mark days of 8 hours; 36 hours
            // give 7.2 and mark none.
            oreCigGiorno =
                Dec::dividi(oreVoce(voci, busta, pds::intero(riga.data(), eb::EB_CAUSALE)),
                            Dec::daIntero(giorni));
            oreGiorno = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
        }
        for (int32_t g = dal; g <= al; ++g) {
            char data[4];
            core::salvaInt32(data, g);
            if (presenze) {
                char ore[LD];
                // Both hour fields are set to zero before their call, so a day for which the call
                // writes nothing reads as zero and not as the day before.
                Dec{}.salva(ore, LD);
                fnOreOrarioGiorno(busta, ore, data, parametri, azienda, dipendente);
                oreGiorno = Dec::carica(ore, LD);
                Dec{}.salva(ore, LD);
                fnOreCigPresenzeGiorno(codiceDipendente, g, gruppo, ore);
                oreCigGiorno = Dec::carica(ore, LD);
            }
            // On a day with no timetable hours, 0 CIG hours are not below 0 and would pass the
            // first test; the second one stops that day for employees with either of the two
            // options.
            if (oreCigGiorno < oreGiorno || (conPresenze && oreCigGiorno.zero())) continue;
            const int indice = fnIndiceGiornoFinestra(parametri, g);
            // Event days may fall outside the history window, and this check keeps the write
            // inside the class string.
            if (indice < 0 || indice >= LUNGHEZZA_CLASSI_GIORNO) continue;
            char& lettera = classi[indice];
            // Class 'E' is not among the spared letters: a fully covered 'E' day becomes '#',
            // while one left as it is counts against the week later.
            if (lettera != 'C' && lettera != 'F' && lettera != 'R' && lettera != 'W')
                lettera = GIORNO_CIG;
        }
    }
    if (fd >= 0) isam::isamcl(fd);
    return esito;
}

int fnIsSettimanaSoloCig(const char* parametri, const char* azienda, const char* dipendente,
                         const char* busta, int settimana, const char* classi, const char* voci,
                         const char* record) {
    // Either item class rules the week out before the events are read, so the indicator is not
    // raised either.
    if (fnVociBustaConClasse(voci, "CIGOIA") == 1 || fnVociBustaConClasse(voci, "CIGSIA") == 1)
        return 0;
    std::vector<char> copia(classi, classi + LUNGHEZZA_CLASSI_GIORNO);
    int trovato = 0;
    for (int famiglia : {FAMIGLIA_CIG_ORDINARIA, FAMIGLIA_CIG_STRAORDINARIA, FAMIGLIA_CIG_DEROGA})
        fnMarcaGiorniCigDaEventi(famiglia, parametri, azienda, dipendente, busta, voci,
                                 copia.data(), &trovato);
    if (trovato == 0) return 0;
    // Raised before the week itself is examined, so it stays 1 even when this week turns out not
    // to be CIG-only.
    indicatoreSettimaneCig() = 1;

    char d1[4], d2[4];
    sbDateSettimana(settimana, pds::intero(busta, bu::BU_ANNO), d1, d2);
    const int32_t domenica = core::caricaInt32(d1), sabato = core::caricaInt32(d2);
    int32_t dal = domenica, al = sabato;
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    if (inizio > dal) dal = inizio;
    const bool settimanaTraDueMesi =
        core::dataDaNumero(domenica).mese != core::dataDaNumero(sabato).mese;
    // All three conditions are needed to look past the period's end. For a period ending on the
    // 31st and a week from the 29th to the 4th, the count normally stops at the 31st; here it runs
    // on to the 4th.
    const bool fineIntera = pds::inizia(azienda, dt::DT_ORARIO_CALCOLATO, "S") &&
                            std::memcmp(record, "RC", 2) == 0 && settimanaTraDueMesi;
    // An end date of zero does not shorten the week.
    if (fine > 0 && fine < al && !fineIntera) al = fine;
    // The week lies wholly outside the payslip's period.
    if (dal > al) return 0;

    int lavorativi = 0, altri = 0, cig = 0;
    for (int32_t g = dal; g <= al; ++g) {
        const int indice = fnIndiceGiornoFinestra(parametri, g);
        if (indice < 0 || indice >= LUNGHEZZA_CLASSI_GIORNO) continue;
        switch (copia[indice]) {
            case 'L':
            case 'X':
            case 'Y':
                ++lavorativi;
                break;
            case 'C':
            case 'E':
            case 'F':
            case 'R':
            case 'W':
                ++altri;
                break;
            case GIORNO_CIG:
                ++cig;
                break;
            // Other letters are neutral: they neither spoil the week nor make it one.
            default:
                break;
        }
    }
    // Five '#' and two neutral days give 1; four '#' and one 'L' give 0; a week of neutral days
    // alone gives 0, as it holds no CIG day.
    return lavorativi == 0 && altri == 0 && cig != 0 ? 1 : 0;
}

}  // namespace kal::filing
