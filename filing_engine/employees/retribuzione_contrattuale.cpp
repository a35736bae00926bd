/*
 * Works out a worker's theoretical contract pay and raises the tele_r field to it when it is
 * larger, so repeated calls on the same record keep the highest figure. leggiTabco fetches a
 * contract record, which is required, and a level record, which is optional.
 * fnIsTabcoImportoOrario then tells whether the contract is hourly, and that steers the choice
 * between a monthly amount, a proportion of hours and an hourly pay times hours. oreMesePartTime
 * supplies the hours of part-time workers in the hourly case.
 */
#include "filing_engine/employees/retribuzione_contrattuale.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace tco = pds::tabco;
namespace ab = pds::abuste;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr const char* TABCO = "/usr/pag/base/tabco";

// The buffer is both key and result. It is blanked first so that key fields not set here hold
// spaces, and `codice` must supply the full length of the contract field.
bool leggiTabco(char tipo, const char* codice, char livello, std::vector<char>& record) {
    record.assign(LUNGHEZZA_RECORD, ' ');
    pds::setTesto(record.data(), tco::TC_TIPO, std::string_view(&tipo, 1));
    std::memcpy(pds::posto(record.data(), tco::TC_CONTRATTO), codice, tco::TC_CONTRATTO.lunghezza);
    pds::setTesto(record.data(), tco::TC_LIVELLO, std::string_view(&livello, 1));
    return labor::svc4::LeggiArchivioLire_Euro(0, 0, tipo, TABCO, record.data(), 1) == 1;
}

// Looks at the first two bytes only, each of which may be a space or a null; "A " is therefore not
// empty.
bool codiceVuoto(const char* codice) {
    return (codice[0] == ' ' || codice[0] == '\0') && (codice[1] == ' ' || codice[1] == '\0');
}

// The hours of the month of a part-time worker: his own hours (305) for pay kind 'I', with the
// positive month-bound holiday items added and the negative partial-leave items taken away
// (which adds their size), in hours. The new-adjustment data hold no hours of their own for pay
// kind 'R' (the record ends at byte 2047): such a worker starts from none.
Dec oreMesePartTime(const char* dipendente, const char* busta) {
    Dec ore;
    if (pds::inizia(dipendente, pds::dip::DIP_TIPO_PART_TIME, "I"))
        ore = pds::dec(dipendente, pds::dip::DIP_ORE_MENSILI_PROPRIE);
    std::vector<char> voci(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, voci.data(), 1, 0) != 0) return ore;
    std::vector<char> causa(LUNGHEZZA_RECORD, ' ');
    const Dec oreGiorno = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(voci.data(), cb::CB_CODICE, i);
        // The first code below 1 ends the list, so items placed after a gap are not seen.
        if (codice < 1) break;
        if (!pds::inizia(voci.data(), cb::CB_SEGNO, "C", i)) continue;
        if (fnLeggiCausa(codice, causa.data()) != 1 ||
            !pds::inizia(causa.data(), pds::causa::CA_575, "S"))
            continue;
        const std::string_view classe = pds::testo(causa.data(), pds::causa::CA_CLASSE);
        Dec quantita = pds::dec(voci.data(), cb::CB_QUANTITA, i);
        // A quantity whose unit is not "H" is taken as days: 2 days at 8 daily hours become 16
        // hours.
        if (!pds::inizia(causa.data(), pds::causa::CA_UNITA, "H")) quantita = quantita * oreGiorno;
        // The positive items match on the first five characters of the class, so longer classes
        // count as well, while "ASTFRP" must match in full.
        const std::string_view cinque = classe.substr(0, 5);
        if ((cinque == "FECSO" || cinque == "FERSO" || cinque == "FERET") && quantita.segno() > 0)
            ore += quantita;
        else if (classe == "ASTFRP" && quantita.segno() < 0)
            ore -= quantita;
    }
    return ore;
}

}  // namespace

int fnIsTabcoImportoOrario(const char* contratto) {
    if (contratto == nullptr) return 0;
    return pds::inizia(contratto, tco::TC_FLAG_ORARIO, "S") &&
                   !pds::dec(contratto, tco::TC_IMPORTO_ORARIO).zero()
               ? 1
               : 0;
}

void sbRetribuzioneContrattuale(const char* dipendente, const char* busta,
                                const char* nuovoConguaglio, char* teleR) {
    if (dipendente == nullptr || busta == nullptr || nuovoConguaglio == nullptr || teleR == nullptr)
        return;
    const char* codiceContratto = pds::posto(dipendente, pds::dip::DIP_CODICE_CONTRATTO_SPETTACOLO);
    if (!pds::inizia(busta, bu::BU_GENERE, "A") || codiceVuoto(codiceContratto)) return;
    std::vector<char> contratto, livello;
    if (!leggiTabco('4', codiceContratto, 'M', contratto)) return;
    // A level record that cannot be read does not end the work: the branches below test
    // livelloLetto and either fall back or leave x at zero.
    const bool livelloLetto = leggiTabco('1', pds::posto(busta, bu::BU_CONTRATTO),
                                         pds::testo(busta, bu::BU_LIVELLO)[0], livello);
    const bool orario = fnIsTabcoImportoOrario(contratto.data()) == 1;
    const Dec mensile = pds::dec(contratto.data(), tco::TC_MINIMO_MENSILE);
    const Dec importoOrario = pds::dec(contratto.data(), tco::TC_IMPORTO_ORARIO);
    const Dec pagaOraria = pds::dec(contratto.data(), tco::TC_PAGA_ORARIA);
    const bool retribuzioneBusta = pds::inizia(dipendente, pds::dip::DIP_ORE_DICHIARATE, "S");

    // The level record ('1' + level code + letter) gives the monthly hours (72) and the hours of
    // the hourly pay (100).
    Dec x;
    if (!mensile.zero() && !importoOrario.zero() && !orario) {
        const int32_t dal = pds::data(busta, bu::BU_PERIODO_INIZIO);
        const int32_t al = pds::data(busta, bu::BU_PERIODO_FINE);
        const core::DataCivile inizio = core::dataDaNumero(dal), fine = core::dataDaNumero(al);
        // A whole month runs from day 1 to the last day of the same month: 1 to 30 April
        // qualifies, 2 to 30 April does not. The year test turns away a start date with year 0.
        const bool meseIntero = inizio.anno != 0 && inizio.giorno == 1 &&
                                fine.anno == inizio.anno && fine.mese == inizio.mese &&
                                fine.giorno == core::giorniNelMese(fine.anno, fine.mese);
        // A whole month earns the full monthly minimum. Otherwise the amount is scaled by hours:
        // 20 with 80 hours against 8 in the level record gives 20 x 10 = 200.
        if (meseIntero)
            x = mensile;
        else if (livelloLetto)
            x = importoOrario * Dec::dividi(pds::dec(nuovoConguaglio, ab::AB_NC_ORE),
                                            pds::dec(livello.data(), tco::TC_ORE_GIORNALIERE));
    } else if (!pagaOraria.zero() && orario) {
        // With a level record the hourly pay is rebuilt by proportion: 12 x 30 / 40 gives 9.
        // Without it the contract's own hourly pay is used.
        x = livelloLetto
                ? Dec::dividi(pds::dec(nuovoConguaglio, ab::AB_NC_PAGA_ORARIA) * importoOrario,
                              pds::dec(livello.data(), tco::TC_ORE_SETTIMANALI))
                : pagaOraria;
        // The declared-hours flag comes before the part-time test. When neither applies the hours
        // stay zero, and so does x.
        Dec ore;
        if (retribuzioneBusta)
            ore = pds::dec(nuovoConguaglio, ab::AB_NC_ORE_MESE);
        else if (pds::inizia(busta, bu::BU_PART_TIME, "P"))
            ore = oreMesePartTime(dipendente, busta);
        x = x * ore;
    } else if (!pagaOraria.zero() && retribuzioneBusta) {
        // Reached only for a contract that is not hourly and lacks the monthly minimum or the
        // hourly amount.
        x = pagaOraria * pds::dec(nuovoConguaglio, ab::AB_NC_ORE_MESE);
    }
    if (x > pds::dec(teleR, pds::tele_r::TR_RETRIBUZIONE_TEORICA))
        pds::setDec(teleR, pds::tele_r::TR_RETRIBUZIONE_TEORICA, x);
}

}  // namespace kal::filing
