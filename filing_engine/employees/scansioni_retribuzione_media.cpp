/*
 * Divides the amounts that a worker's payslips of one month hold in their other data by the days
 * of those payslips, and stores the quotient in the tele_p record. The main function settles the
 * category, checks that the archive opens, then gives the payslip walk a callback and a totals
 * object; the callback filters each payslip and adds to the totals. After the walk the day total
 * is rounded, the division made, and a nonzero result also raises a flag in the shared section
 * flags.
 */
#include "filing_engine/employees/scansioni_retribuzione_media.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/employees/sport_spettacolo_tipo_paga.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace lf = labor::files;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int INDICATORE_RETRIBUZIONE_MEDIA = 52 - PRIMA_SEZIONE_TELE_R;
constexpr int VAI_AVANTI = 1;

// Reaches the callback through the walk's untyped pointer: the position and the employee are the
// filter, set before the walk, and the two totals start at zero and grow with each accepted
// payslip.
struct Somme {
    int posizione = 0;
    const char* dipendente = nullptr;
    Dec retribuzione;
    Dec giorni;
};

int sommaBusta(char* busta, void* dati) {
    auto* s = static_cast<Somme*>(dati);
    std::vector<char> causali(LUNGHEZZA_RECORD, '\0');
    if (lf::fnLAVLeggiRecordCausaleW32(busta, causali.data(), lf::MODO_LEGGI, 0) != 0)
        return VAI_AVANTI;
    if (fnVerificaCampiBustaOpzioneN(s->dipendente, causali.data()) != 0 ||
        fnVerificaCampiBustaOpzioneS(s->dipendente, causali.data()) != 0)
        return VAI_AVANTI;
    if (pds::intero(busta, bu::BU_POSIZIONE_INPS) != s->posizione) return VAI_AVANTI;
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) != 0)
        return VAI_AVANTI;
    const Dec retribuzione = pds::dec(altri.data(), ab::AB_RETRIBUZIONE_MEDIA);
    // A payslip without an amount leaves before its days are counted; otherwise they would lower
    // the average.
    if (retribuzione == Dec{}) return VAI_AVANTI;
    s->retribuzione += retribuzione;
    Dec giorni = pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE);
    // A part-time payslip counts its days in the proportion of its hours; without a divisor the
    // days count whole.
    const Dec divisore = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    // With 80 in the hours field and a divisor of 8, the payslip adds 10 days.
    if (pds::inizia(busta, bu::BU_PART_TIME, "P") && divisore != Dec{})
        giorni = Dec::dividi(giorni, divisore);
    s->giorni += giorni;
    return VAI_AVANTI;
}

}  // namespace

int sbCalcolaRetribuzioneMediaGiornaliera(char* teleP, const char* parametri, int mese, int anno,
                                          const char* dipendente, const char* /*busta*/,
                                          const char* altriDati) {
    char categoria[2];
    // Without other data both arguments point at the employee's own category, so no null record is
    // read.
    sbCodiceOPredefinito(
        pds::posto(dipendente, pds::dip::DIP_CATEGORIA),
        pds::posto(altriDati != nullptr ? altriDati : dipendente,
                   altriDati != nullptr ? ab::AB_CATEGORIA : pds::dip::DIP_CATEGORIA),
        categoria);
    if (fnIsCategoriaPM_MF(dipendente, categoria) == 0) return 0;
    {
        isam::ArchivioAperto buste("buste", 'r', 'm');
        if (!buste) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), "buste");
            return 1;
        }
    }
    Somme somme;
    somme.posizione = pds::intero(parametri, pds::parametri::PAR_NUMERO_POSIZIONE);
    somme.dipendente = dipendente;
    lf::fnLAVFunzioneStandardLetturaBusteW32(anno, mese,
                                             pds::intero(dipendente, pds::dip::DIP_NUMERO), "AB", 0,
                                             mese, ' ', 0, 0, sommaBusta, &somme);
    char giorni[LUNGHEZZA_DECIMALE];
    somme.giorni.salva(giorni, LUNGHEZZA_DECIMALE);
    base::KalArrot(giorni, 0, 3, LUNGHEZZA_DECIMALE, 0, base::ARROTONDA_VICINO);
    const Dec divisore = Dec::carica(giorni, LUNGHEZZA_DECIMALE);
    // The test follows the rounding, so a day sum of 0.0004 has become zero here and does not
    // divide.
    if (divisore == Dec{}) return 0;
    char media[LUNGHEZZA_DECIMALE];
    // The totals are divided, not the payslips' own averages: 1200 over 10 days and 300 over 5
    // give 1500 / 15 = 100, not the 90 halfway between 120 and 60.
    Dec::dividi(somme.retribuzione, divisore).salva(media, LUNGHEZZA_DECIMALE);
    labor::svc4::fnArrotondLire_EuroW32(media, 0, statoCalcolo().gestioneEuro);
    std::memcpy(pds::posto(teleP, pds::tele_p::TP_RETRIBUZIONE_MEDIA_GIORNALIERA), media,
                pds::tele_p::TP_RETRIBUZIONE_MEDIA_GIORNALIERA.lunghezza);
    // A quotient that rounds to zero is still stored but raises no flag, and a flag already raised
    // is not lowered here.
    if (Dec::carica(media, LUNGHEZZA_DECIMALE) != Dec{})
        IndicatoriSezioniLavoratore[INDICATORE_RETRIBUZIONE_MEDIA] = 'S';
    return 0;
}

}  // namespace kal::filing
