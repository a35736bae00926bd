/*
 * Gathers the calendar and pay helpers around monthly hours and part-time work: correcting a
 * calendar month by the timetable, valuing a number of days, and testing for a cyclic timetable or
 * a MAGMEN row. The largest routine compares the days the employee works with the workable days of
 * the month and stores the resulting percentage in the work record. It takes two calendars, one
 * for each side of that comparison, and both must be ready when it is called.
 */
#include "payslip_engine/calendario/ore_mensili_part_time.hpp"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_evento.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/testo_composto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace tc = pds::tabco;
namespace te = pds::tabe;
using core::Dec;

constexpr const char* ARCHIVIO_TABE = "/usr/pag/base/tabe";
// The general table's record of the wage-supplement options (kind '6', number 1).
constexpr char TIPO_TABE_CIG = '6';

// Only a result of 1 counts as found, so a missing record and a read error look the same to the
// caller.
bool leggiTabella(int chiave, char tipo, const char* percorso, char* record) {
    return labor::svc4::LeggiArchivioLire_Euro(chiave, 0, tipo, percorso, record, 1) == 1;
}

bool sabato(int anno, int mese, int giorno) {
    return core::giornoSettimana(core::numeroGiorno(anno, mese, giorno)) == 6;
}

}  // namespace

// The month's grid has filler cells marked 'N', while the timetable correction wants one character
// a day. The days are packed together, corrected and put back: in a grid starting N, N, L, L, day
// 1 is cell 2 and day 2 is cell 3.
void marcaCalendarioDaOrario(CalcoloBustaContext* ctx, const char* busta, char* calendario,
                             int anno, int mese) {
    if (mese < 1 || mese > 12) return;
    char* celle = pds::posto(calendario, pds::calenda::CA_GRIGLIA, mese - 1);
    const int giorni = core::giorniNelMese(anno, mese);
    // Days are numbered from 1, so position 0 of the marks stays blank.
    std::string marche(LUNGHEZZA_GIORNI_CALENDARIO, ' ');
    // Remembers the grid cell each day came from; the extra element makes room for day numbers
    // starting at 1.
    std::array<int, pds::calenda::CELLE_MESE + 1> cella{};
    int g = 0;
    for (int i = 0; i < pds::calenda::CELLE_MESE && g < giorni; ++i) {
        if (celle[i] == 'N') continue;
        ++g;
        marche[static_cast<std::size_t>(g)] = celle[i];
        cella[static_cast<std::size_t>(g)] = i;
    }
    if (g == 0) return;
    sbMarcaGiorniOrario(ctx, busta, marche.data(), anno, mese, 1, g);
    // Only the remembered cells are written, so the fillers and whatever follows the last day keep
    // their marks.
    for (int k = 1; k <= g; ++k)
        celle[cella[static_cast<std::size_t>(k)]] = marche[static_cast<std::size_t>(k)];
}

int fnDipendenteMagMen(const CalcoloBustaContext* ctx, const char* anagrafica) {
    // Both master options must be 'S' before the rows are looked at; the rows are then searched up
    // to the first one with code 0.
    if (pds::lettera(anagrafica, di::DIP_ORE_DICHIARATE) != 'S' ||
        pds::lettera(anagrafica, di::DIP_MAGMEN) != 'S')
        return 0;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        if (codiceRiga(ctx, n) == 0) break;
        if (pds::testo(riga(ctx, n), pds::riga_causale_busta::RCB_PERSONALIZZAZIONE) == "MAGMEN")
            return 1;
    }
    return 0;
}

// For pay type 'H', 3 days at 8 hours and an hourly rate of 10 are worth 240 before rounding;
// otherwise the days are multiplied by the daily pay. `destinazione` needs room for 7 bytes, and a
// null one receives nothing.
void sbValoreOreGiorni(const char* busta, const char* lavoro, int giorni, char* destinazione) {
    Dec valore = pds::lettera(lavoro, ab::AB_NC_TIPO_RETRIBUZIONE) == 'H'
                     ? Dec::daIntero(giorni) * pds::dec(busta, bu::BU_ORE_GIORNALIERE) *
                           pds::dec(busta, bu::BU_PAGA_ORARIA)
                     : Dec::daIntero(giorni) * pds::dec(busta, bu::BU_PAGA_GIORNALIERA);
    char importo[7];
    valore.salva(importo, 7);
    labor::svc4::fnArrotondLire_EuroW32(importo, 0, valoriModulo().flagValuta);
    if (destinazione != nullptr) std::memcpy(destinazione, importo, 7);
}

// Returns 0 also when the archive does not open or the timetable is not found, without a message,
// so 0 does not prove that the timetable has no cycle.
int fnOrarioConCiclo(const char* anagrafica, int anno, int mese) {
    // The code recorded for that year and month wins over the master's, which is used only when it
    // is 0.
    int codice = fnCodiceOrarioRipres(pds::intero(anagrafica, di::DIP_NUMERO), anno, mese);
    if (codice == 0) codice = pds::intero(anagrafica, di::DIP_CODICE_ORARIO);
    isam::ArchivioAperto orari(ARCHIVIO_ORARI, 'r', 'm');
    if (!orari) return 0;
    std::vector<char> record(static_cast<std::size_t>(orari.lunghezzaRecord()), 0);
    pds::setLettera(record.data(), pds::orari::OR_TIPO, 'A');
    pds::setIntero(record.data(), pds::orari::OR_CODICE, codice);
    if (orari.leggiEsatto(record) != 0) return 0;
    return pds::intero(record.data(), pds::orari::OR_LUNGHEZZA_TURNO) != 0 ? 1 : 0;
}

void sbPercentualePartTimeMese(CalcoloBustaContext* ctx, const char* calendario,
                               const char* copiaCalendario, const char* ditta,
                               const char* anagrafica, const char* busta, char* lavoro) {
    (void)ditta;
    // Kind 'B' goes through, and kind 'A' only with 'N' in BU_BASE_N. The exits up to the
    // part-time type test leave the stored percentage untouched.
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (!(genere == 'B' || (genere == 'A' && pds::lettera(busta, bu::BU_BASE_N) == 'N'))) return;
    if (fnDipendenteConImportoFisso(ctx) == 0) return;
    const char tipo = fnTipoPartTimeBusta(anagrafica, lavoro);
    if (tipo != 'V' && tipo != 'M') return;
    // Reset before the tables are read, so that a later exit leaves 0 and not the percentage of an
    // earlier calculation.
    pds::setDec(lavoro, ab::AB_NC_SECONDA_PERCENTUALE, Dec{});
    char contratto[DIMENSIONE_RECORD];
    char tabella[DIMENSIONE_RECORD] = {};
    if (leggiContrattoLivelloBusta(busta, contratto) != 1 ||
        !leggiTabella(1, TIPO_TABE_CIG, ARCHIVIO_TABE, tabella))
        return;
    const bool festiviContati = pds::lettera(tabella, te::TE_FESTIVI_SENZA_ORE) == 'S';
    const int anno = ctx->annoRiferimento, mese = ctx->meseRiferimento;
    const bool conGiorniS =
        fnCalendarioHaGiorniS(ctx, pds::intero(anagrafica, di::DIP_CODICE_ORARIO)) == 1;
    // The working days of the month by the company's calendar, and the employee's days worked by
    // his own (the one marked from the attendance sheet).
    int lavorabili = 0, lavorati = 0;
    for (int g = 1; g <= core::giorniNelMese(anno, mese); ++g) {
        char t = ' ';
        fnTipoGiornoOrario(ctx, g, &t, copiaCalendario);
        // A holiday is workable only under the table option and when it is not a Saturday; the
        // other three marks count on whichever day they fall.
        if ((t == 'L' || t == 'C' || t == 'R') ||
            (t == 'F' && festiviContati && !sabato(anno, mese, g)))
            ++lavorabili;
        fnTipoGiornoOrario(ctx, g, &t, calendario);
        // The test for the null character is needed because strchr also finds the string's
        // terminator, which would count an unmarked day as worked. X and Y count here but not
        // among the workable days.
        if (t != '\0' && std::strchr("LCRXY", t) != nullptr) ++lavorati;
    }
    // The full-time daily hours of the contract: its week over the days a week of the calendar.
    const Dec giorniSettimana = Dec::daIntero(conGiorniS ? 5 : 6);
    // A contract week of 40 hours gives 8 a day over five days, and about 6.67 over six.
    const Dec oreGiorno = Dec::dividi(pds::dec(contratto, tc::TC_ORE_SETTIMANALI), giorniSettimana);
    const Dec divisore = Dec::daIntero(lavorabili) * oreGiorno;
    // No workable day, or a contract without weekly hours, would make the division impossible; the
    // percentage stays 0.
    if (divisore.zero()) return;
    const Dec oreLavorate = Dec::daIntero(lavorati) * pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    // With 22 workable days at 8 hours the divisor is 176; 13 days worked at 6 hours are 78, so
    // 7800 / 176 rounds to 44.32. The result is capped at 100, which days worked beyond the
    // workable ones could exceed.
    Dec p = Dec::dividi(oreLavorate * Dec::daIntero(100), divisore).arrotondato(2);
    if (p > Dec::daIntero(100)) p = Dec::daIntero(100);
    pds::setDec(lavoro, ab::AB_NC_SECONDA_PERCENTUALE, p);
}

}  // namespace kal::payslip
