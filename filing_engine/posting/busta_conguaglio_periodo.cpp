/*
 * Walks the payslips of one employee and month and picks the one to use for a worker's declaration
 * record. The key starts at kind 'B', number 0, and the walk ends when type, year, employee or
 * month changes. A payslip with an INPS position becomes the candidate, and it is final once its
 * adjustment data is read and it proves to belong to the declared relationship.
 */
#include "filing_engine/posting/busta_conguaglio_periodo.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace lf = labor::files;

constexpr int LUNGHEZZA_RECORD = 2048;

}  // namespace

int fnCercaBustaConguaglioPeriodo(const char* parametri, int azienda, int dipendente,
                                  const char* recordLavoratore, char* busta) {
    if (recordLavoratore == nullptr || busta == nullptr) return 0;
    isam::ArchivioAperto a("buste", 'r', 'm');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), "buste");
        return -1;
    }
    const int anno = pds::intero(recordLavoratore, pds::mtele::MT_ANNO);
    const int mese = pds::intero(recordLavoratore, pds::mtele::MT_MESE);
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    impostaChiaveBusta(r.data(), anno, dipendente, mese, 'B', 0);
    std::vector<char> posizione(LUNGHEZZA_POSIZIONE_INPS, '\0');
    std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0');
    int trovato = 0;
    for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        if (pds::lettera(r, bu::BU_TIPO) != 'B' || pds::intero(r.data(), bu::BU_ANNO) != anno ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != dipendente ||
            pds::intero(r.data(), bu::BU_MESE) != mese)
            break;
        if (pds::lettera(r, bu::BU_GENERE) != 'B') continue;
        if (fnLeggiPosizioneINPS_Busta(azienda, r.data(), posizione.data()) <= 0) continue;
        // Copied before the deciding test, so a candidate remains if none passes it: with two
        // payslips that both fail, the second stays in `busta` and the result is 1.
        std::memcpy(busta, r.data(), r.size());
        trovato = 1;
        // The adjustment data is read first because the relationship test uses it; when that read
        // fails, the test is not made and the walk goes on.
        if (lf::fnLAVAccessoDatiNuovoConguaglioW32(r.data(), conguaglio.data(), lf::MODO_LEGGI,
                                                   0) == 0 &&
            fnIsBustaAltroRapportoDenuncia(parametri, nullptr, recordLavoratore, r.data(),
                                           conguaglio.data(), posizione.data()) == 0)
            break;
    }
    return trovato;
}

}  // namespace kal::filing
