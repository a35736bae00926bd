/*
 * Takes the employee's solidarity-fund share out of a contribution rate, in place. The payslip is
 * first resolved to a base or additional one, and that record leads to the other data, the
 * adjustment data, the fund and the date used to find the share. A dated sector element has
 * precedence over the qualification. Each check that fails returns before the one write at the
 * end, so the caller gets either the reduced rate or its own rate unchanged, with no sign of
 * which.
 */
#include "filing_engine/tfr_funds/aliquota_fondo_busta.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace lf = labor::files;
using campi::decimale;
using campi::intero;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LD = 7;
constexpr const char* FONDO_ESCLUSO = "11";

}  // namespace

void sbSottraiAliquotaFondo(const char* azienda, const char* busta, char* aliquota) {
    if (azienda == nullptr || busta == nullptr || aliquota == nullptr) return;
    const int numeroAzienda = pds::intero(azienda, pds::ditte::DT_DITTA);
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    std::vector<char> base(LUNGHEZZA_RECORD, '\0');
    const char* b = busta;
    // These kinds are worked out through the worker's base payslip. From here on the payslip is
    // read through `b`, which may point into `base`, so that buffer has to live to the end of the
    // function.
    if (genere == 'C' || genere == 'I' || genere == 'L') {
        if (fnCercaBustaBase(numeroAzienda, busta, base.data()) <= 0) return;
        b = base.data();
    } else if (genere != 'A' && genere != 'B') {
        return;
    }
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0');
    if (lf::fnLAVAccessoAltriDatiBustaW32(b, altri.data(), lf::MODO_LEGGI, 0) != 0 ||
        lf::fnLAVAccessoDatiNuovoConguaglioW32(b, conguaglio.data(), lf::MODO_LEGGI, 0) != 0)
        return;
    std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, '\0');
    if (fnLeggiFondoSolidarietaDaDati(
            numeroAzienda, pds::intero(azienda, pds::ditte::DT_FONDO_SOLIDARIETA),
            pds::intero(b, bu::BU_POSIZIONE_INPS), fondo.data(), b, altri.data()) != 1 ||
        std::memcmp(pds::posto(fondo.data(), pds::fonsol::FS_TIPO_FONDO), FONDO_ESCLUSO, 2) == 0)
        return;

    core::Dec quota;
    // Kept apart from the value of `quota`: an element found with a rate of 0 still settles the
    // matter, and the qualification is not consulted.
    bool trovata = false;
    const int chiave1 = pds::intero(conguaglio.data(), pds::abuste::AB_SETTORE);
    const int chiave2 = pds::intero(conguaglio.data(), pds::abuste::AB_FASCIA);
    // If either half of the key is 0 the lookup is skipped and the qualification decides.
    if (chiave1 != 0 && chiave2 != 0) {
        std::vector<char> elemento(lf::LUNGHEZZA_ELEMENTO_SETTORE, '\0');
        if (lf::fnLAVTrovaDecorrenzaW32(chiave1, chiave2, pds::posto(b, bu::BU_DATA),
                                        elemento.data()) >= 0) {
            quota = pds::dec(elemento.data(), pds::idsett::IS_ALIQUOTA_CIGS_DIPENDENTE);
            trovata = true;
        }
    }
    if (!trovata) {
        std::vector<char> qualifica(LUNGHEZZA_RECORD, '\0');
        if (fnPreparaDatiQualifica(b, conguaglio.data(), qualifica.data()) != 1) return;
        quota = pds::dec(qualifica.data(), pds::tabqu::TQ_ALIQUOTA_FONDO);
    }
    // With a quota of 0.20, a rate of 9.19 becomes 8.99. A second call on the same field would
    // take the 0.20 off again.
    if (quota.zero()) return;
    (core::Dec::carica(aliquota, LD) - quota).salva(aliquota, LD);
}

}  // namespace kal::filing
