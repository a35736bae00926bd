#include "payslip_engine/assegni/incremento_assegni.hpp"

#include <cstdio>
#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace lf = labor::files;
using core::Dec;

constexpr int CAUSALE_INCREMENTO = 10445;
constexpr int CAUSALE_SECONDO_INCREMENTO = 10446;

struct ImportiIncremento {
    Dec primo, secondo;
};

ImportiIncremento importiDelRecord(const char* causali) {
    ImportiIncremento importi;
    for (int k = 0; k < cb::CB_CODICE.ripetizioni; ++k) {
        const int codice = pds::intero(causali, cb::CB_CODICE, k);
        if (codice == 0) break;
        if (codice == CAUSALE_INCREMENTO) importi.primo += pds::dec(causali, cb::CB_IMPORTO, k);
        if (codice == CAUSALE_SECONDO_INCREMENTO)
            importi.secondo += pds::dec(causali, cb::CB_IMPORTO, k);
    }
    return importi;
}

void salva(const ImportiIncremento& importi, char* primo, char* secondo) {
    if (primo != nullptr) importi.primo.salva(primo, 7);
    if (secondo != nullptr) importi.secondo.salva(secondo, 7);
}

struct Erogato {
    int azienda;
    ImportiIncremento totali;
};

int sommaErogato(char* busta, void* dati) {
    auto* e = static_cast<Erogato*>(dati);
    std::vector<char> causali(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
    if (lf::fnLAVLeggiRecordCausaleWithPathNameW32(busta, causali.data(), 1, e->azienda, 0) != 0)
        return 1;
    const ImportiIncremento importi = importiDelRecord(causali.data());
    e->totali.primo += importi.primo;
    e->totali.secondo += importi.secondo < Dec{} ? -importi.secondo : importi.secondo;
    return 1;
}

}  // namespace

int fnMeseIncrementoAssegni(int mese, int anno) {
    return (anno == 2021 && mese >= 7 && mese <= 12) || (anno == 2022 && mese >= 1 && mese <= 2)
               ? 1
               : 0;
}

int fnBustaIncrementoAssegni(const char* busta) {
    return pds::lettera(busta, bu::BU_GENERE) == 'B' &&
                   fnMeseIncrementoAssegni(pds::intero(busta, bu::BU_MESE),
                                           pds::intero(busta, bu::BU_ANNO)) == 1 &&
                   pds::lettera(busta, bu::BU_DOCUMENTAZIONE_ANF) == 'S'
               ? 1
               : 0;
}

void sbImportiIncrementoBusta(const char* busta, char* primo, char* secondo) {
    salva({}, primo, secondo);
    if (busta == nullptr) return;
    std::vector<char> causali(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
    if (lf::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return;
    salva(importiDelRecord(causali.data()), primo, secondo);
}

void sbImportiIncrementoErogatiBustePrec(int azienda, const char* busta, char* primo,
                                         char* secondo) {
    salva({}, primo, secondo);
    if (busta == nullptr) return;
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", azienda);
    Erogato erogato{azienda, {}};
    const int mese = pds::intero(busta, bu::BU_MESE);
    lf::fnLAVFunzioneStandardLetturaBusteExW32(
        percorso, pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE),
        "AB", -1, mese, pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), 0,
        sommaErogato, &erogato);
    salva(erogato.totali, primo, secondo);
}

}  // namespace kal::payslip
