/*
 * Spreads one amount over the tele_ril records of a position's month. The code's side is found
 * first, then the month's records are loaded and the receiving ones counted, because the share
 * depends on that count. A second pass over the same records posts the shares, compacts each
 * record and writes it back. Both passes must use the same slot test, or the last receiver would
 * not be recognised and the remainder would be left over.
 */
#include "filing_engine/reconciliation/aggiungi_voce_tele_ril.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/posting/lati_tele_ril.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace ril = pds::tele_ril;
using core::Dec;

constexpr int LUNGHEZZA_RIL = ril::tracciato.lunghezza;
// Length of the amount the caller passes, as long as the record's amounts.
constexpr int LUNGHEZZA_DECIMALE = ril::RIL_IMPORTO.lunghezza;
constexpr int LUNGHEZZA_CODICE = 4;

bool codiceBianco(const char* codice) {
    return std::memcmp(codice, "    ", LUNGHEZZA_CODICE) == 0 ||
           std::memcmp(codice, "\0\0\0\0", LUNGHEZZA_CODICE) == 0;
}

// A slot is free when its code is blank and its element number is 0; a blank code with an element
// number left in it does not qualify. -1 when the side is full.
int slotLibero(const char* r, const LatoTeleRil& lato) {
    for (int i = 0; i < SLOT_LATO_RIL; ++i)
        if (codiceBianco(pds::posto(r, *lato.codice, i)) && pds::intero(r, *lato.elemento, i) == 0)
            return i;
    return -1;
}

// The empty record of the month for the position, without cost centre, work site and worker.
bool nuovoRecord(int anno, int mese, int numeroPosizione, std::vector<char>& r) {
    r.assign(LUNGHEZZA_RIL, ' ');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r.data(), LUNGHEZZA_RIL,
                                                   ril::tracciato.numeroLayout) != 0)
        return false;
    pds::setTesto(r.data(), ril::RIL_TIPO, "A");
    pds::setIntero(r.data(), ril::RIL_ANNO, anno);
    pds::setIntero(r.data(), ril::RIL_MESE, mese);
    pds::setIntero(r.data(), ril::RIL_NUMERO_POSIZIONE, numeroPosizione);
    for (const auto& c : {ril::RIL_PARAMETRO_1, ril::RIL_PARAMETRO_2, ril::RIL_DIPENDENTE})
        pds::setIntero(r.data(), c, 0);
    return true;
}

}  // namespace

int fnAggiungiVoceTeleRil(int azienda, int anno, int mese, const char* posizione, int marcatore,
                          const char* codice, const char* importo, const int* elemento) {
    std::vector<char> recordCodice;
    const LatoTeleRil* lato = fnLatoCodiceTeleRil(codice, recordCodice);
    if (lato == nullptr) return 0;
    char codiceSlot[LUNGHEZZA_CODICE] = {' ', ' ', ' ', ' '};
    std::memcpy(codiceSlot, codice, std::min<std::size_t>(std::strlen(codice), LUNGHEZZA_CODICE));
    // The marker goes in after the side has been looked up, since the lookup needs the code as the
    // caller wrote it. With marker 2, "10  " becomes '1', '0', byte 2, blank, and it is this form
    // that the slots are searched for and filled with.
    if (std::memcmp(codiceSlot, "10  ", LUNGHEZZA_CODICE) == 0 ||
        std::memcmp(codiceSlot, "11  ", LUNGHEZZA_CODICE) == 0)
        codiceSlot[2] = static_cast<char>(marcatore);
    const int numeroElemento = elemento != nullptr ? *elemento : 0;
    const int numeroPosizione = fnNumeroPosizioneTeleRil(azienda, posizione);

    isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "tele_ril"), 'u', 'm');
    // Fields are addressed by the compiled layout, so an archive with any other record length is
    // refused before anything is read or written.
    if (!archivio || archivio.lunghezzaRecord() != LUNGHEZZA_RIL) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), "tele_ril");
        return -1;
    }
    std::vector<std::vector<char>> records =
        fnRecordMeseTeleRil(archivio, anno, mese, numeroPosizione);
    int conVoce = 0;
    for (const auto& r : records)
        if (fnSlotVoceTeleRil(r.data(), *lato, codiceSlot, numeroElemento) >= 0) ++conVoce;
    if (records.empty()) {
        std::vector<char> r;
        if (!nuovoRecord(anno, mese, numeroPosizione, r) ||
            fnScriviRecord(archivio.handle(), r.data(), "tele_ril") != 0)
            return -1;
        records.push_back(std::move(r));
    }
    // Without records holding the code, the shares go to the records with a free slot, so that
    // the remainder always lands.
    int destinatari = conVoce;
    if (conVoce == 0)
        for (const auto& r : records)
            if (slotLibero(r.data(), *lato) >= 0) ++destinatari;
    // Also keeps the division below from dividing by zero.
    if (destinatari == 0) return 0;

    const Dec totale = Dec::carica(importo, LUNGHEZZA_DECIMALE);
    // 100.00 over 3 records gives a share of 33.33: the first two receivers take 33.33 each and
    // the third takes what is left, 33.34, so the shares add up to the total exactly.
    const Dec quotaIntera = arrotondatoValuta(Dec::dividi(totale, Dec::daIntero(destinatari)), 0);
    Dec resto = totale;
    int assegnati = 0;
    for (auto& record : records) {
        char* r = record.data();
        const int i = conVoce > 0 ? fnSlotVoceTeleRil(r, *lato, codiceSlot, numeroElemento)
                                  : slotLibero(r, *lato);
        if (i >= 0) {
            ++assegnati;
            const Dec quota = assegnati < destinatari ? quotaIntera : resto;
            resto -= quota;
            // A slot that already holds the code keeps its code, class and element number and just
            // gains the share; a free slot needs all three set first.
            if (conVoce == 0) {
                std::memcpy(pds::posto(r, *lato->codice, i), codiceSlot, LUNGHEZZA_CODICE);
                *pds::posto(r, *lato->classe, i) =
                    *pds::posto(recordCodice.data(), pds::codm10::CDM_FLAG_QUADRATURA);
                pds::setIntero(r, *lato->elemento, numeroElemento, i);
            }
            pds::setDec(r, *lato->importo, pds::dec(r, *lato->importo, i) + quota, i);
        }
        // Compacting comes after the posting because it clears slots whose amount is zero: a share
        // of -50.00 on a slot of 50.00 frees that slot. Records that received no share are
        // compacted and rewritten too.
        sbCompattaTeleRil(r);
        if (fnScriviRecord(archivio.handle(), r, "tele_ril") != 0) return -1;
    }
    return 0;
}

}  // namespace kal::filing
