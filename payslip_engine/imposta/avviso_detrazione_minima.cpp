/*
 * Decides whether an adjustment payslip gets the minimum-deduction warning and composes its text.
 * The payslip and company records fix the tax year, the year selects the deduction table, and the
 * payslip's category selects the minimum. Two income and deduction pairs are then tested by the
 * labor library, which also words the message. No state is kept between calls, and the output
 * buffer is written only after the last test has passed.
 */
#include "payslip_engine/imposta/avviso_detrazione_minima.hpp"

#include <cstring>
#include <string>

#include "payslip_engine/imposta/calcolo_detrazioni.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/avviso_detrazione_minima.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dz = pds::detraz;
using core::Dec;

// The adjustment kind that settles the previous tax year.
constexpr int CONGUAGLIO_ANNO_PRECEDENTE = 5;

}  // namespace

int fnMessaggioRedditoUtileCalcoloDetrazLavDip(const char* ditta, const char* busta,
                                               const char* altriDati,
                                               const char* datiNuovoConguaglio, char* testo) {
    if (ditta == nullptr || busta == nullptr || altriDati == nullptr ||
        datiNuovoConguaglio == nullptr || testo == nullptr)
        return 0;
    if (pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) != 'C') return 0;
    int anno = pds::intero(busta, bu::BU_ANNO_FISCALE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const bool differito = (mese == 1 || mese == 2) &&
                           mese == pds::intero(ditta, pds::ditte::DT_MESE_CONGUAGLIO) &&
                           pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S';
    // The two reasons share one test, so the year goes back once even when both hold: tax year
    // 2024 gives 2023, not 2022.
    if (differito || pds::intero(busta, bu::BU_TIPO_CONGUAGLIO) == CONGUAGLIO_ANNO_PRECEDENTE)
        --anno;
    char tabella[LUNGHEZZA_DETRAZ] = {};
    if (labor::svc4::LeggiArchivioLire_Euro(anno, 0, 'I', "/usr/base/detraz", tabella, 1) != 1)
        return 0;

    const Dec limite = pds::dec(tabella, dz::DZ_LAVORO_LIMITE);
    // This amount only appears in the message and plays no part in the test below. From 2022 the
    // table holds it in one field; for earlier years it is the sum of two.
    const Dec spettante = anno >= 2022 ? pds::dec(tabella, dz::DZ_LAVORO_MINIMA)
                                       : pds::dec(tabella, dz::DZ_LAVORO_BASE) +
                                             pds::dec(tabella, dz::DZ_LAVORO_AGGIUNTIVA);
    Dec minimo;
    switch (pds::lettera(busta, bu::BU_CATEGORIA)) {
        case 'I':
            minimo = Dec::daIntero(690);
            break;
        case 'D':
            minimo = Dec::daIntero(1380);
            break;
        default:
            return 0;
    }
    // Either pair is enough to warn: 0 is returned only when both tests fail, and the second is
    // not evaluated once the first succeeds.
    if (!labor::fnDetrazioneSottoMinimo(
            pds::dec(datiNuovoConguaglio, ab::AB_NC_REDDITO_ABITAZIONE_NOTAX),
            pds::dec(datiNuovoConguaglio, ab::AB_NC_DETRAZIONE_LAVORO_ANNUA), limite, minimo) &&
        !labor::fnDetrazioneSottoMinimo(pds::dec(altriDati, ab::AB_REDDITO_DETRAZIONI),
                                        pds::dec(altriDati, ab::AB_DETRAZIONE_LAVORO_PREC), limite,
                                        minimo))
        return 0;

    const std::string avviso = labor::fnTestoAvvisoDetrazioneMinima(limite, spettante, minimo);
    // The extra byte copies the terminating null. No length is passed in, so the caller's buffer
    // must have room for the whole text.
    std::memcpy(testo, avviso.c_str(), avviso.size() + 1);
    return 1;
}

}  // namespace kal::payslip
