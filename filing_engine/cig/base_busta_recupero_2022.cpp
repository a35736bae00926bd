/*
 * Chooses by the payslip's kind which amount is the base and which payslip image the caller should
 * read the related data from.
 */
#include "filing_engine/cig/base_busta_recupero_2022.hpp"

#include "filing_engine/archives/letture_paghe.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

bool fnBaseBustaRecupero2022(int azienda, const char* busta, std::vector<char>& bustaBase,
                             core::Dec& base, const char*& riferimento) {
    namespace bu = pds::buste;
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    // Set before the kind is known, so a false result leaves it on the payslip itself.
    riferimento = busta;
    if (genere == 'A' || genere == 'B') {
        base = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    } else if (genere == 'C' || genere == 'I' || genere == 'L') {
        base = pds::dec(busta, bu::BU_IMPORTO_CESSAZIONE);
        bustaBase.assign(labor::files::LUNGHEZZA_RECORD_BUSTA, '\0');
        if (base.zero() || fnCercaBustaBase(azienda, busta, bustaBase.data()) <= 0) return false;
        // Points into the vector's storage: it is valid only until bustaBase is resized,
        // reassigned or destroyed.
        riferimento = bustaBase.data();
    } else {
        return false;
    }
    return !base.zero();
}

}  // namespace kal::filing
