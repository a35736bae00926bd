// The working days (and hours) of a period of the worker by his day classes.

#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace lf = labor::files;
using core::Dec;
constexpr int SABATO = 6;
constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
// Supplementary master: the unit in which the part-time worker's events are counted.

bool nonContato(char classe) {
    // Sundays, holidays falling on a Sunday and days with no class or no shift hours never count.
    // Ordinary holidays are left out of this test because they count for some workers.
    return classe == ' ' || classe == GIORNO_DOMENICA || classe == GIORNO_FESTIVO_DOMENICA ||
           classe == GIORNO_NESSUNO || classe == GIORNO_SENZA_ORE_TURNO;
}

}  // namespace

int fnIsEventoAOre(const char* busta, const char* dipendente, char unitaPredefinita) {
    // A blank default gives 0 before the supplementary master is read, so a unit held there has no
    // effect in that case.
    if (fnIsBustaPartTime(dipendente, busta) == 0 ||
        pds::lettera(dipendente, dp::DIP_TIPO_PART_TIME) != 'I' || unitaPredefinita == ' ')
        return 0;
    std::vector<char> supplementare(lf::LUNGHEZZA_RECORD_DIPENDENTE, 0);
    if (lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
            supplementare.data(), pds::intero(dipendente, dp::DIP_ANNO),
            pds::intero(dipendente, dp::DIP_NUMERO), lf::MODO_LEGGI, 0) == 0) {
        // The employee's own unit wins over the default. Another value there, or a failed read,
        // falls back to the default.
        const char unita = *pds::posto(supplementare.data(), pds::dipa::DA_UNITA_EVENTI);
        if (unita == 'H') return 1;
        if (unita == 'G') return 0;
    }
    return unitaPredefinita == 'H' ? 1 : 0;
}

void sbContaGiorniCalendario(const char* azienda, const char* parametri, const char* dipendente,
                             const char* busta, int* giorni, int* sabati, const char* dal,
                             const char* al, char* ore, int* flagClassi, char* classi) {
    std::vector<char> proprie;
    const char* stringa = classi;
    // The caller can keep the class string between calls: with a non-zero flag it is used as it
    // stands, otherwise it is loaded into the caller's buffer and the flag is set. If either
    // pointer is null a local buffer is used, and a buffer passed without a flag is neither read
    // nor filled.
    if (classi == nullptr || flagClassi == nullptr || *flagClassi == 0) {
        char* destinazione = classi;
        if (classi == nullptr || flagClassi == nullptr) {
            proprie.assign(LUNGHEZZA_CLASSI_GIORNO, ' ');
            destinazione = proprie.data();
        }
        // On failure the counters, the hours and the flag keep their values.
        if (fnLeggiCalendarioDipendente(dipendente, azienda, parametri, busta, destinazione,
                                        nullptr) != 0)
            return;
        if (destinazione == classi) *flagClassi = 1;
        stringa = destinazione;
    }
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    const bool cinque =
        fnIsGiornoFestivoCalendario(
            azienda, fnCodiceOrarioDipendente(azienda, dipendente, busta, annoBusta, meseBusta),
            annoBusta, meseBusta, pds::intero(busta, bu::BU_DIPENDENTE)) == 1;
    const bool tipo3 = fnIsDipendenteTipo3ConOpzione(dipendente) != 0;
    // The Saturdays of a five-day week count only when the rotation schedules them, unless the
    // worker's Saturdays are working days.
    const bool sabatoSoloTurno = fnIsDipendenteTipo3OltreSoglia(dipendente, busta) == 0 ||
                                 fnIsEventoAOre(busta, dipendente, 'H') != 0;
    const bool orePresenze =
        pds::lettera(azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S';
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    const int32_t fine = core::caricaInt32(al);
    Dec totaleOre;
    // A zero start date counts nothing, and both ends of the period are included. Results are
    // added to what the caller passes in, so the caller sets the starting values.
    for (int32_t g = core::caricaInt32(dal); g > 0 && g <= fine; ++g) {
        const core::DataCivile d = core::dataDaNumero(g);
        const int base = fnGiorniDaInizioPeriodo(parametri, d.mese, d.anno);
        if (base < 0) continue;
        // With 31 days of the window before the month, the 5th is at index 36. A month outside the
        // window gives a negative base and is skipped above, since it has no place in the string.
        const int indice = base + d.giorno;
        if (indice > GIORNI_FINESTRA_CLASSI) break;
        const char classe = stringa[indice];
        if (nonContato(classe) || (classe == GIORNO_FESTIVO && !tipo3)) continue;
        // The termination day itself still counts; only the days after it are dropped.
        if (cessazione > 0 && g > cessazione) continue;
        // In a five-day week a Saturday either needs the shift class, and is then not added to
        // `sabati`, or counts both as a day and in `sabati`. In other weeks Saturdays are treated
        // like any other day and `sabati` is not touched.
        if (cinque && core::giornoSettimana(g) == SABATO) {
            if (sabatoSoloTurno) {
                if (classe != GIORNO_SABATO_TURNO) continue;
            } else if (sabati != nullptr) {
                ++*sabati;
            }
        }
        ++*giorni;
        if (ore == nullptr) continue;
        // Hours come either from the schedule of each day or from the payslip's fixed daily hours.
        // In the second case 5 counted days of 8 hours add 40.
        if (orePresenze) {
            char giorno[4], oreGiorno[LD];
            core::salvaInt32(giorno, g);
            fnOreOrarioGiorno(busta, oreGiorno, giorno, parametri, azienda, dipendente);
            totaleOre += Dec::carica(oreGiorno, LD);
        } else {
            totaleOre += pds::dec(busta, bu::BU_ORE_GIORNALIERE);
        }
    }
    if (ore != nullptr) (Dec::carica(ore, LD) + totaleOre).salva(ore, LD);
}

}  // namespace kal::filing
