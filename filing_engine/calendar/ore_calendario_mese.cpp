/*
 * Computes a payslip's part-time percentage by walking the days of its month once and keeping two
 * sums, timetable hours and counted days. The checks on payslip and relationship type come first,
 * then the contract record, the general options, the day classes and the timetable are loaded. The
 * class of each day decides whether it adds hours, a day or both, and the private helper supplies
 * the hours. The result is written at the very end, so each early return leaves the caller's field
 * alone.
 */
#include "filing_engine/calendar/ore_calendario_mese.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/giorno_lavorativo_orario.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace orr = pds::orari;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int CODICE_TABELLA_CONTRATTI = 49;
constexpr int SABATO = 6;

// The hours of day `giorno` (day number `g`) of the month in the timetable: the rotation day for
// a rotating timetable, else the weekday.
Dec oreGiornoOrario(const char* orario, const char* dipendente, int mese, int giorno, int32_t g) {
    // A turn length above zero marks a rotating timetable. Day 1 falls on the month's starting
    // position and the modulo wraps the cycle: with start 3 and length 5, day 4 gives (3 + 4 - 1)
    // % 5 = 1.
    const int lunghezza = pds::intero(orario, orr::OR_LUNGHEZZA_TURNO);
    if (lunghezza > 0)
        return fnOrePosizioneOrario(
            orario, (fnPosizioneInizioTurno(dipendente, mese, lunghezza) + giorno - 1) % lunghezza);
    // Positions count from 0 and weekdays from 1, so Saturday, weekday 6, reads position 5.
    return fnOrePosizioneOrario(orario, core::giornoSettimana(g) - 1);
}

}  // namespace

int fnCalcolaOreCalendarioMese(const char* parametri, const char* azienda, const char* dipendente,
                               const char* busta, const char* rapporto, char* risultato,
                               int forza) {
    if (fnIsBustaPartTime(dipendente, busta) == 0) return 0;
    const char tipo =
        rapporto != nullptr ? rapporto[0] : *pds::posto(dipendente, pds::dip::DIP_TIPO_ORARIO);
    // A nonzero forza skips this type test but not the part-time test above.
    if (forza == 0 && tipo != 'V' && tipo != 'M') return 0;

    // The record starts as blanks and carries the search key: type, contract and level are filled
    // in before the read, which uses the same buffer.
    std::vector<char> contratto(LUNGHEZZA_RECORD, ' ');
    *pds::posto(contratto.data(), pds::tabco::TC_TIPO) = '1';
    std::memcpy(pds::posto(contratto.data(), pds::tabco::TC_CONTRATTO),
                pds::posto(busta, bu::BU_CONTRATTO), pds::tabco::TC_CONTRATTO.lunghezza);
    *pds::posto(contratto.data(), pds::tabco::TC_LIVELLO) = *pds::posto(busta, bu::BU_LIVELLO);
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI, "/usr/pag/base/tabco",
                                            contratto.data(), 1) != 1)
        return -1;
    std::vector<char> tabe(LUNGHEZZA_RECORD, ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, pds::tabe::TIPO_OPZIONI_GENERALI,
                                            "/usr/pag/base/tabe", tabe.data(), 0) != 1)
        return -1;

    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const bool cinqueGiorni =
        fnIsGiornoFestivoCalendario(
            azienda, fnCodiceOrarioDipendente(azienda, dipendente, busta, anno, mese), anno, mese,
            pds::intero(busta, bu::BU_DIPENDENTE)) == 1;
    std::vector<char> classi(LUNGHEZZA_CLASSI_GIORNO, ' ');
    if (fnLeggiCalendarioDipendente(dipendente, azienda, parametri, busta, classi.data(),
                                    nullptr) != 0)
        return -1;
    std::vector<char> orario(LUNGHEZZA_ORARIO, 0);
    if (fnLeggiOrario(fnCodiceOrarioMese(dipendente, anno, mese), orario.data()) != 0) return -1;
    // The day classes cover a window that begins before the payslip's month, and base is the
    // offset of this month in it. With base 31, day 1 of the month is class 32. A negative base
    // means the month cannot be placed.
    const int base = fnGiorniDaInizioPeriodo(parametri, mese, anno);
    if (base < 0) return -1;

    const bool festiviContati = *pds::posto(tabe.data(), pds::tabe::TE_FESTIVI_SENZA_ORE) == 'S';
    const bool festivoLavorato = fnIsGiornoLavorativoOrario(dipendente, anno, mese) == 1;
    Dec ore;
    int giorni = 0;
    for (int giorno = 1; giorno <= core::giorniNelMese(anno, mese); ++giorno) {
        const int indice = base + giorno;
        // Days past the window have no class, so the walk ends and they enter neither sum.
        if (indice > GIORNI_FINESTRA_CLASSI) break;
        const int32_t g = core::numeroGiorno(anno, mese, giorno);
        const char classe = classi[static_cast<std::size_t>(indice)];
        bool conta = false, soloOre = false;
        switch (classe) {
            case GIORNO_4_NOVEMBRE:
            case GIORNO_LAVORATIVO:
            case GIORNO_R:
                conta = true;
                break;
            // These days add to the hours but not to the day count, so they raise the percentage
            // without raising the full-time hours it is measured against.
            case GIORNO_SABATO_TURNO:
            case GIORNO_DOMENICA_TURNO:
                soloOre = true;
                break;
            case GIORNO_FESTIVO:
            case GIORNO_FESTIVO_SENZA_ORE:
                // The option is tested first. When it is off, or the day is the Saturday of a
                // five-day calendar, a GIORNO_FESTIVO day can still count through festivoLavorato,
                // while a GIORNO_FESTIVO_SENZA_ORE day cannot.
                if (festiviContati && !(cinqueGiorni && core::giornoSettimana(g) == SABATO))
                    conta = true;
                else if (classe == GIORNO_FESTIVO && festivoLavorato)
                    conta = true;
                break;
            default:
                break;
        }
        if (!conta && !soloOre) continue;
        ore += oreGiornoOrario(orario.data(), dipendente, mese, giorno, g);
        // A counted day weighs in the divisor even when its timetable hours are zero, which lowers
        // the percentage.
        if (conta) ++giorni;
    }

    // With 20 counted days of 4 hours and a contract day of 8, the result is 80 * 100 / (20 * 8) =
    // 50. One more hours-only day of 4 makes it 84 * 100 / 160 = 52.5.
    const Dec oreContratto = pds::dec(contratto.data(), pds::tabco::TC_ORE_GIORNALIERE);
    // No counted day or no daily hours in the contract: no percentage rather than a division by
    // zero.
    Dec percentuale = Dec::dividi(ore * Dec::daIntero(100), Dec::daIntero(giorni) * oreContratto);
    // A forced call keeps the unrounded quotient, though the cap of 100 below still applies to it.
    if (forza == 0) percentuale = percentuale.arrotondato(2);
    percentuale = std::min(percentuale, Dec::daIntero(100));
    percentuale.salva(risultato, campi::LUNGHEZZA_DECIMALE_CAMPO);
    return 1;
}

}  // namespace kal::filing
