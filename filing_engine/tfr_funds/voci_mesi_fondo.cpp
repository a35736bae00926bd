#include "filing_engine/tfr_funds/voci_mesi_fondo.hpp"

#include <string>

#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/voce_tele_rv_riconciliata.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;

constexpr int FS_ANNI = 610;
constexpr int FS_FLAG_MESI = 620;
constexpr int FS_CODICE = 680;
constexpr int FS_IMPORTO = 688;
constexpr int NUMERO_ANNI = 5;

int posta(const char* parametri, const char* chiaveLavoratore, const char* fondo, int anno,
          int mese) {
    const std::string codice(fondo + FS_CODICE, 4);
    return fnPostaVoceTeleRVTesto(parametri, chiaveLavoratore, codice.c_str(), anno, mese, "N",
                                  fondo + FS_IMPORTO) > 0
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
    if (busta != nullptr)
        return posta(parametri, chiaveLavoratore, fondo,
                     core::caricaInt16(busta + bu::BU_ANNO.offset),
                     core::caricaInt16(busta + bu::BU_MESE.offset));
    const int azienda = aziendaParametri(parametri);
    const int numero = core::caricaInt16(dipendente + pds::dip::DIP_NUMERO.offset);
    int esito = 0;
    for (int k = 0; k < NUMERO_ANNI; ++k) {
        const int anno = core::caricaInt16(fondo + FS_ANNI + 2 * k);
        if (anno == 0) continue;
        for (int mese = 1; mese <= 12; ++mese) {
            const char flag = fondo[FS_FLAG_MESI + 12 * k + mese - 1];
            if (flag == ' ' || flag == '\0') continue;
            if (fnCercaBustaTipo(azienda, anno, numero, mese, "AB", nullptr) == 1 &&
                posta(parametri, chiaveLavoratore, fondo, anno, mese) == 1)
                esito = 1;
        }
    }
    return esito;
}

}  // namespace kal::filing
