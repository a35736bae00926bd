/*
 * Walks the arrears records of one payslip by the ten-byte key they share, and goes from such a
 * record to the payslip of the period it refers to. A record collected by fnLeggiBusAnfpBusta can
 * be handed to fnLeggiBustaRiferimentoBusAnfp, which rebuilds a payslip key from it.
 */
#include "filing_engine/allowances/arretrati_bus_anfp.hpp"

#include <cstdio>
#include <cstring>
#include <span>

#include "filing_engine/cig/unicig_record.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/busanfp.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {
// Payslip key at the head of the record: the payslip's letter, year, employee, month, kind and
// number.
constexpr int LUNGHEZZA_CHIAVE_BUSTA = 10;
}  // namespace

std::string fnPathArchivioBusAnfpAzienda(int azienda) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/busanfp", azienda);
    return percorso;
}

int fnLeggiBusAnfpBusta(int azienda, const char* busta, std::vector<std::string>& record) {
    record.clear();
    isam::ArchivioAperto archivio(fnPathArchivioBusAnfpAzienda(azienda), 'r', 'm');
    if (!archivio) return -1;
    const int lunghezza = archivio.lunghezzaRecord();
    // A shorter record could not hold the key copied into the buffer below.
    if (lunghezza < LUNGHEZZA_CHIAVE_BUSTA) return -1;
    std::string letto(static_cast<std::size_t>(lunghezza), '\0');
    std::memcpy(letto.data(), busta, LUNGHEZZA_CHIAVE_BUSTA);
    const std::span<char> r(letto.data(), letto.size());
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        // The first record read is compared too, so a payslip without arrears leaves the list
        // empty and still gives 0.
        if (std::memcmp(letto.data(), busta, LUNGHEZZA_CHIAVE_BUSTA) != 0) break;
        record.push_back(letto);
    }
    return 0;
}

int fnLeggiBustaRiferimentoBusAnfp(int azienda, const char* recordBusAnfp, char* busta) {
    char chiave[LUNGHEZZA_CHIAVE_BUSTA];
    // The key is changed in a copy: letter, employee, kind and number carry over, and the caller's
    // record stays as it was.
    std::memcpy(chiave, recordBusAnfp, LUNGHEZZA_CHIAVE_BUSTA);
    pds::setIntero(chiave, pds::buste::BU_ANNO,
                   pds::intero(recordBusAnfp, pds::busanfp::BA_ANNO_PERIODO));
    pds::setIntero(chiave, pds::buste::BU_MESE,
                   pds::intero(recordBusAnfp, pds::busanfp::BA_MESE_PERIODO));
    return fnEsisteBustaChiave(azienda, chiave, busta) == 1 ? 1 : 0;
}

}  // namespace kal::filing
