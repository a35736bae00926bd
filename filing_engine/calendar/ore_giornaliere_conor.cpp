/*
 * Finds the contractual leave item among a payslip's pay items and derives the daily hours from
 * the contract's weekly hours. The search reads the definition of each item's code and stops at
 * the first one that qualifies. The dates of that item are then matched with the requested month,
 * and only after that are the contract record and the calendar consulted. The output field is
 * written in the last step, so an unchanged field is the caller's only sign that nothing was
 * found, as the return value is 0 on each path.
 */
#include "filing_engine/calendar/ore_giornaliere_conor.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace ca = pds::causa;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int VOCI = 40;
constexpr int CODICE_TABELLA_CONTRATTI = 49;
constexpr int GIORNI_SETTIMANA_CORTA = 5;
constexpr int GIORNI_SETTIMANA = 6;

// The leave codes that do not give the daily hours.
constexpr std::string_view ESCLUSI[] = {"L072", "L073", "S119", "S121", "S122", "S123", "S124",
                                        "S125", "S126", "L074", "L075", "L076", "L077"};

// Compares just the length of each listed code, so codice may point into a record without a
// terminator but must have four readable characters.
bool escluso(const char* codice) {
    for (std::string_view e : ESCLUSI)
        if (std::memcmp(codice, e.data(), e.size()) == 0) return true;
    return false;
}

// The date helpers take a day number in its 4-byte stored form, hence the conversion before the
// year and month are read.
bool nelMese(int32_t giorno, int anno, int mese) {
    char data[4];
    core::salvaInt32(data, giorno);
    return base::getanno(data) == anno && base::getmmgg(data, 0) == mese;
}

}  // namespace

int fnOreGiornaliereConor(const char* /*parametri*/, const char* recordAzienda,
                          const char* dipendente, const char* busta, const char* voci, int mese,
                          int anno, char* ore) {
    if (voci == nullptr) return 0;
    std::vector<char> definizione(LUNGHEZZA_RECORD, ' ');
    // Stays at -1 until an item qualifies; the loop condition tests it, so the first match in slot
    // order wins.
    int trovata = -1;
    for (int i = 0; i < VOCI && trovata < 0; ++i) {
        const int codice = pds::intero(voci, cb::CB_CODICE, i);
        // An empty slot is skipped rather than taken as the end of the list, since later slots may
        // be filled.
        if (codice <= 0) continue;
        if (fnLeggiCausa(codice, definizione.data()) != 1) continue;
        if (std::memcmp(pds::posto(definizione.data(), ca::CA_CLASSE), "CONOR", 5) == 0 &&
            !escluso(pds::posto(definizione.data(), ca::CA_CODICE_DM10)))
            trovata = i;
    }
    if (trovata < 0) return 0;
    // Start and end are read from the same slot as the code. From here on only this item matters:
    // if its dates do not fit, no later item is tried.
    const int32_t dal = pds::data(voci, cb::CB_DATA_INIZIO, trovata);
    const int32_t al = pds::data(voci, cb::CB_DATA_FINE, trovata);
    // One end inside the month is enough, so a leave from 28 January to 3 February qualifies for
    // both months. A missing start or end date rules the item out.
    if (dal == 0 || al == 0 || !(nelMese(dal, anno, mese) || nelMese(al, anno, mese))) return 0;
    std::vector<char> contratto(LUNGHEZZA_RECORD, ' ');
    *pds::posto(contratto.data(), pds::tabco::TC_TIPO) = '1';
    std::memcpy(pds::posto(contratto.data(), pds::tabco::TC_CONTRATTO),
                pds::posto(busta, bu::BU_CONTRATTO), pds::tabco::TC_CONTRATTO.lunghezza);
    *pds::posto(contratto.data(), pds::tabco::TC_LIVELLO) = *pds::posto(busta, bu::BU_LIVELLO);
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI, "/usr/pag/base/tabco",
                                            contratto.data(), 1) != 1)
        return 0;
    // The calendar is looked up for the payslip's own year and month; the mese and anno arguments
    // serve only to match the leave dates.
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    const bool cinqueGiorni =
        fnIsGiornoFestivoCalendario(
            recordAzienda,
            fnCodiceOrarioDipendente(recordAzienda, dipendente, busta, annoBusta, meseBusta),
            annoBusta, meseBusta, pds::intero(busta, bu::BU_DIPENDENTE)) != 0;
    const Dec settimanali = pds::dec(contratto.data(), pds::tabco::TC_ORE_SETTIMANALI);
    // Weekly hours of 40 give 40 / 5 = 8.00 with the short week and 40 / 6 = 6.67 otherwise.
    const Dec giornaliere =
        Dec::dividi(settimanali,
                    Dec::daIntero(cinqueGiorni ? GIORNI_SETTIMANA_CORTA : GIORNI_SETTIMANA))
            .arrotondato(2);
    campi::salvaDecimale(ore, 0, giornaliere);
    return 0;
}

}  // namespace kal::filing
