/*
 * Files the item of a solidarity-fund record either for the period of a given payslip or for every
 * flagged month in which the employee has a payslip. Both ways go through posta, which takes code
 * and amount from the fund record, so that every month gets the same amount.
 */
#include "filing_engine/tfr_funds/voci_mesi_fondo.hpp"

#include <string>

#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/voce_tele_rv_riconciliata.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/fonsol.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;

namespace fs = pds::fonsol;

// Reduces the filing's result to 1 or 0; zero and negative results both mean that nothing was
// written.
int posta(const char* parametri, const char* chiaveLavoratore, const char* fondo, int anno,
          int mese) {
    const std::string codice(pds::testo(fondo, fs::FS_CODICE_VOCE_FLAG));
    return fnPostaVoceTeleRVTesto(parametri, chiaveLavoratore, codice.c_str(), anno, mese, "N",
                                  pds::posto(fondo, fs::FS_IMPORTO_VOCE_FLAG)) > 0
               ? 1
               : 0;
}

}  // namespace

int fnVociTeleRVDaFlagMese(const char* parametri, const char* /*recordAzienda*/,
                           const char* dipendente, const char* busta, const char* chiaveLavoratore,
                           const char* fondo) {
    if (parametri == nullptr || dipendente == nullptr || chiaveLavoratore == nullptr ||
        fondo == nullptr)
        return 0;
    // With a payslip the month flags are not looked at: its own year and month are filed directly.
    if (busta != nullptr)
        return posta(parametri, chiaveLavoratore, fondo, pds::intero(busta, bu::BU_ANNO),
                     pds::intero(busta, bu::BU_MESE));
    const int azienda = aziendaParametri(parametri);
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    int esito = 0;
    for (int k = 0; k < fs::FS_ANNI_FLAG.ripetizioni; ++k) {
        const int anno = pds::intero(fondo, fs::FS_ANNI_FLAG, k);
        // An empty year is skipped and does not end the list, so years in later places still
        // count.
        if (anno == 0) continue;
        for (int mese = 1; mese <= 12; ++mese) {
            // Months run from 1 and the flags from 0, so December is character 11 of its year's
            // group.
            const char flag = pds::testo(fondo, fs::FS_MESI_FLAG, k)[mese - 1];
            if (flag == ' ' || flag == '\0') continue;
            // The payslip search comes first, so a flagged month without a payslip files nothing.
            // One item written is enough to make the result 1, even if later months fail.
            if (fnCercaBustaTipo(azienda, anno, numero, mese, "AB", nullptr) == 1 &&
                posta(parametri, chiaveLavoratore, fondo, anno, mese) == 1)
                esito = 1;
        }
    }
    return esito;
}

}  // namespace kal::filing
