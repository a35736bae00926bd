#include "payslip_engine/contesto/buste_numerate_mese.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;

// The record is a payslip of the month and kind of `chiave`.
bool stessoMese(const char* record, const char* chiave) {
    for (const pds::Campo* c : {&bu::BU_TIPO, &bu::BU_GENERE})
        if (pds::lettera(record, *c) != pds::lettera(chiave, *c)) return false;
    for (const pds::Campo* c : {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE})
        if (pds::intero(record, *c) != pds::intero(chiave, *c)) return false;
    return true;
}

}  // namespace

BusteNumerateMese fnBusteNumerateMese(isam::ArchivioAperto& buste, std::span<const char> chiave,
                                      int ultimo, int escluso, std::span<char> ultima) {
    BusteNumerateMese trovate;
    std::vector<char> letto(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    std::memcpy(letto.data(), chiave.data(), std::min(letto.size(), chiave.size()));
    pds::setIntero(letto.data(), bu::BU_NUMERO, 0);
    for (int rc = buste.leggiDaChiave(letto); rc == 0; rc = buste.leggiSuccessivo(letto)) {
        if (!stessoMese(letto.data(), chiave.data())) break;
        const int numero = pds::intero(letto.data(), bu::BU_NUMERO);
        if (numero > ultimo) break;
        if (numero == escluso) continue;
        ++trovate.conteggio;
        trovate.massimo = numero;
        if (!ultima.empty())
            std::memcpy(ultima.data(), letto.data(), std::min(ultima.size(), letto.size()));
    }
    return trovate;
}

}  // namespace kal::payslip
