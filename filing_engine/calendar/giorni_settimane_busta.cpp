#include "filing_engine/calendar/giorni_settimane_busta.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/calendar/giorni_part_time.hpp"
#include "filing_engine/posting/giorni_spettacolo_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace lf = labor::files;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LD = 7;
// Contract table (kind '1'): the weekly hours the month's hours are measured against.
constexpr int CODICE_TABELLA_CONTRATTI = '1';
constexpr int GIORNI_MESE_CONVENZIONALI = 26;

// A vertical part-time month that the relationship does not fill: hired after its first day or
// ended before its last.
bool meseParziale(const char* dipendente, const char* busta) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int32_t primo = core::numeroGiorno(anno, mese, 1);
    const int32_t ultimo = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    const int32_t assunzione = pds::data(dipendente, dp::DIP_DATA_ASSUNZIONE);
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    return (assunzione > primo && assunzione <= ultimo) ||
           (cessazione >= primo && cessazione < ultimo);
}

void salvaIntero(char* uscita, long long valore) {
    core::salvaInt16(uscita, static_cast<int16_t>(valore));
}

}  // namespace

void sbGiorniSettimaneBusta(const char* parametri, const char* recordAzienda,
                            const char* recordLavoratore, const char* busta, const char* dipendente,
                            const char* supplementari, char* giorni, char* settimane, int flagParte,
                            int flagOre, const char* giorniUlteriori) {
    std::memset(giorni, 0, LD);
    std::memset(settimane, 0, LD);
    std::vector<char> contratto(LUNGHEZZA_RECORD, ' ');
    *pds::posto(contratto.data(), pds::tabco::TC_TIPO) = CODICE_TABELLA_CONTRATTI;
    std::memcpy(pds::posto(contratto.data(), pds::tabco::TC_CONTRATTO),
                pds::posto(dipendente, dp::DIP_CONTRATTO), pds::tabco::TC_CONTRATTO.lunghezza);
    *pds::posto(contratto.data(), pds::tabco::TC_LIVELLO) =
        *pds::posto(dipendente, dp::DIP_LIVELLO);
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI, "/usr/pag/base/tabco",
                                            contratto.data(), 1) != 1)
        return;
    std::vector<char> altri(lf::LUNGHEZZA_RECORD_BUSTA, 0), nc(lf::LUNGHEZZA_RECORD_BUSTA, 0);
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) != 0 ||
        lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc.data(), lf::MODO_LEGGI, 0) != 0)
        return;
    const Dec oreContratto = pds::dec(contratto.data(), pds::tabco::TC_ORE_GIORNALIERE);
    // From November 2015 the days are those the payslip declares to the fund: its attendance's,
    // or its calendar's in a company that keeps no attendance.
    const bool da2015 = fnPeriodoNonSuccessivo(parametri, 2015, 11) == 1;
    const Dec ulteriori = giorniUlteriori != nullptr ? Dec::carica(giorniUlteriori, LD) : Dec{};
    Dec g, ore;
    if (pds::lettera(busta, bu::BU_PART_TIME) != 'P') {
        g = (da2015 ? fnGiorniMeseSpettacoloBusta(aziendaParametri(parametri), busta, nc.data())
                    : pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE)) +
            ulteriori;
        if (*pds::posto(dipendente, dp::DIP_ORE_DICHIARATE) == 'S')
            ore = pds::dec(altri.data(), pds::abuste::AB_ORE_MESE);
    } else {
        const char tipo = pds::lettera(dipendente, dp::DIP_TIPO_PART_TIME);
        const char classe = pds::lettera(dipendente, dp::DIP_CLASSE_ORARIO);
        const bool verticale = tipo == 'I' && classe == '3';
        if (!verticale && tipo != 'R' && classe == '3') {
            // A vertical class without kind 'I' or 'R' gives neither days nor hours.
        } else if (!verticale || meseParziale(dipendente, busta) || flagParte != 0) {
            // From November 2015 the calendar computation gives the days in its hours output.
            Dec primo, secondo;
            fnOreAltriRapporti(parametri, recordAzienda, recordLavoratore, busta, primo, secondo, 0,
                               giorniUlteriori);
            g = da2015 ? primo : secondo;
            ore = da2015 ? secondo : primo;
        } else {
            Dec assenze, lavorati, oreLavorate;
            fnGiorniOreAltriRapporti(parametri, recordLavoratore, dipendente, supplementari, busta,
                                     nc.data(), assenze, lavorati, oreLavorate, giorniUlteriori);
            if (da2015) {
                g = lavorati - assenze;
                ore = oreLavorate;
            } else {
                g = Dec::daIntero(GIORNI_MESE_CONVENZIONALI) - assenze;
                ore = oreLavorate;
                if (!oreLavorate.zero() ||
                    *pds::posto(recordAzienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) ==
                        'S') {
                    g = lavorati;
                    if (flagOre != 0) ore = lavorati * pds::dec(busta, bu::BU_ORE_GIORNALIERE);
                }
            }
        }
    }
    salvaIntero(giorni, g.arrotondato(0).parteIntera());
    salvaIntero(settimane, (Dec::dividi(ore, oreContratto) * Dec::daIntero(100)).parteIntera());
}

}  // namespace kal::filing
