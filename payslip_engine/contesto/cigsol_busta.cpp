/*
 * Keeps the cigsol records of a payslip: copies them between archives, reads, writes and deletes
 * them. The group operations share one walk: sbChiaveCigsol builds a key with item code 0, isamrg
 * finds the first record from there, isamrn goes on, and fnStessaChiaveBusta ends the walk where
 * the next payslip begins. Deletion also decides whether the ceilings in the new-adjustment data
 * may be cleared. Apart from the one-at-a-time reader, whose handle belongs to the caller, the
 * archives are opened and closed by the Cigsol guard within a single call.
 */
#include "payslip_engine/contesto/cigsol_busta.hpp"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/causale_solidarieta.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/isam/isam.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cs = pds::cigsol;

// The archive open for the life of the guard.
class Cigsol {
  public:
    // A failed opening leaves a negative handle; callers must test aperto() before using fd().
    Cigsol(const char* percorso, int accesso) : fd_(isam::isamoo(percorso, accesso, 'm')) {}
    ~Cigsol() {
        if (fd_ >= 0) isam::isamcl(fd_);
    }
    // Not copyable, because two guards with the same handle would close it twice.
    Cigsol(const Cigsol&) = delete;
    Cigsol& operator=(const Cigsol&) = delete;
    int fd() const { return fd_; }
    bool aperto() const { return fd_ >= 0; }

  private:
    int fd_;
};

// The format must take the error number first and the path second. The number is read here, so
// call this straight after the failing operation, before another archive call can change it.
void erroreArchivio(const char* formato, const char* percorso) {
    char testo[LUNGHEZZA_PERCORSO + 64];
    std::snprintf(testo, sizeof testo, formato, isam::get_iserrno(), percorso);
    sbErroreBusta(99, testo);
}

// A solidarity item that is not a wage supplement leaves the ceilings in place.
bool solidarietaNonCig(const char* record, const char* datiNuovoConguaglio) {
    const char* p = pds::posto(record, cs::CS_PERSONALIZZAZIONE);
    const bool solidarieta = std::strncmp(p, "SOLID", 5) == 0 || std::strncmp(p, "SOLFIG", 6) == 0;
    if (!solidarieta) return false;
    char codice[7] = {};
    // The field is not a terminated string, so six characters go into a zeroed buffer of seven:
    // "SOLFIG" fits whole, and "SOLID" brings along the character after it.
    std::memcpy(codice, p, 6);
    return fnCausaleSolidarietaEsclusa(codice, datiNuovoConguaglio) == 0;
}

}  // namespace

void sbChiaveCigsol(const char* busta, char* record) {
    pds::setLettera(record, cs::CS_TIPO, 'A');
    // The first element is spelled out as a std::pair to fix the type of the braced ones that
    // follow.
    for (const auto& [campo, daBusta] : {std::pair{&cs::CS_ANNO, &bu::BU_ANNO},
                                         {&cs::CS_DIPENDENTE, &bu::BU_DIPENDENTE},
                                         {&cs::CS_MESE, &bu::BU_MESE},
                                         {&cs::CS_NUMERO, &bu::BU_NUMERO}})
        pds::setIntero(record, *campo, pds::intero(busta, *daBusta));
    pds::setLettera(record, cs::CS_GENERE, pds::lettera(busta, bu::BU_GENERE));
    // Code 0 places the key ahead of the payslip's items, which is what the walks start from; a
    // reader of one item overwrites it afterwards.
    pds::setIntero(record, cs::CS_CAUSALE, 0);
}

int fnNuovaCig_SetPathArc(int azienda, char* percorso) {
    return fnPathArchivioLavoro(azienda, "cigsol", percorso);
}

int fnCreaArchivioCigsol(const char* percorso) {
    return fnCreaArchivioLavoro(percorso, "cigsol");
}

int fnCopiaRecordCigsolBusta(const char* sorgente, const char* destinazione, const char* busta) {
    // The source is opened first, so when it fails the destination is not touched.
    Cigsol da(sorgente, 'r');
    if (!da.aperto()) {
        erroreArchivio("Errore <%d> in apertura archivio[r]: %s", sorgente);
        return -1;
    }
    Cigsol a(destinazione, 'u');
    if (!a.aperto()) {
        erroreArchivio("Errore <%d> in apertura archivio[w]: %s", destinazione);
        return -1;
    }
    std::vector<char> chiave(LUNGHEZZA_RECORD_CIGSOL, 0);
    sbChiaveCigsol(busta, chiave.data());
    // Two copies are needed: each read overwrites record, while chiave stays as the payslip to
    // compare with.
    std::vector<char> record = chiave;
    int copiati = 0;
    int esito = isam::isamrg(da.fd(), record.data(), 0);
    while (esito == 0 && fnStessaChiaveBusta(record.data(), chiave.data())) {
        fnScriviORiscriviRecord(a.fd(), record.data(), destinazione);
        ++copiati;
        esito = isam::isamrn(da.fd(), record.data(), 0);
    }
    return copiati;
}

int fnLeggiRecordCigsol(const char* percorso, int causale, int, const char* busta, char* record) {
    Cigsol archivio(percorso, 'r');
    if (!archivio.aperto()) return 0;
    std::vector<char> letto(LUNGHEZZA_RECORD_CIGSOL, 0);
    sbChiaveCigsol(busta, letto.data());
    // The item code completes the key for the exact read. The caller's buffer is written only when
    // the record is found.
    pds::setIntero(letto.data(), cs::CS_CAUSALE, causale);
    if (isam::isamrk(archivio.fd(), letto.data(), 0) != 0) return 0;
    if (record != nullptr) std::memcpy(record, letto.data(), LUNGHEZZA_RECORD_CIGSOL);
    return 1;
}

int fnLeggiRecordCigsolSuccessivo(const char* percorso, int* handle, const char* busta,
                                  char* record) {
    std::vector<char> chiave(LUNGHEZZA_RECORD_CIGSOL, 0);
    sbChiaveCigsol(busta, chiave.data());
    int esito = 0;
    if (*handle < 0) {
        *handle = isam::isamoo(percorso, 'r', 'm');
        if (*handle < 0) {
            erroreArchivio("Errore <%d> in apertura archivio: %s", percorso);
            return -1;
        }
        // Only the first call seeds record with the key; it must hold LUNGHEZZA_RECORD_CIGSOL
        // bytes.
        std::memcpy(record, chiave.data(), LUNGHEZZA_RECORD_CIGSOL);
        esito = isam::isamrg(*handle, record, 0);
    } else {
        esito = isam::isamrn(*handle, record, 0);
    }
    // The end of the archive and the first record of another payslip both give 0. The handle stays
    // open then, and record may already hold the other payslip's data.
    return esito == 0 && fnStessaChiaveBusta(record, chiave.data()) ? 1 : 0;
}

void sbScriviRecordCigsol(CalcoloBustaContext*, const char* percorso, const char* record) {
    Cigsol archivio(percorso, 'u');
    if (!archivio.aperto()) {
        erroreArchivio("Errore <%d> in apertura archivio: %s", percorso);
        return;
    }
    fnScriviORiscriviRecord(archivio.fd(), record, percorso);
}

// Sets the listed ceilings and thresholds to zero in memory; saving the data is left to the
// caller.
int sbAzzeraMassimaliCig(CalcoloBustaContext*, char* dati) {
    if (dati == nullptr) return 0;
    for (const pds::Campo* campo :
         {&ab::AB_NC_SOGLIA_MASSIMALE_CIG, &ab::AB_NC_MASSIMALE_CIG_INFERIORE,
          &ab::AB_NC_CONTRIBUTO_2, &ab::AB_NC_MASSIMALE_EDILE_INFERIORE,
          &ab::AB_NC_MASSIMALE_EDILE_SUPERIORE, &ab::AB_NC_FONDO_PRIMA_SOGLIA,
          &ab::AB_NC_FONDO_SECONDA_SOGLIA, &ab::AB_NC_FONDO_MASSIMALE_1,
          &ab::AB_NC_FONDO_MASSIMALE_2, &ab::AB_NC_FONDO_MASSIMALE_3,
          &ab::AB_NC_FONDO_PRIMA_SOGLIA_OLTRE, &ab::AB_NC_FONDO_SECONDA_SOGLIA_OLTRE})
        pds::setDec(dati, *campo, core::Dec{});
    return 0;
}

int fnCancellaRecordCigsolBusta(CalcoloBustaContext* ctx, const char* percorso, int causale,
                                const char* busta, char* datiNuovoConguaglio, FiltroCigsol filtro,
                                void* dati) {
    Cigsol archivio(percorso, 'u');
    if (!archivio.aperto()) {
        erroreArchivio("Errore <%d> in apertura archivio: %s", percorso);
        return 1;
    }
    // Holds until the walk meets a record that must keep the ceilings. For example, with causale
    // 10439 and a second record of item 10500 that is no solidarity item, the first is deleted,
    // the second turns this false and the ceilings stay.
    bool nessunaCigRimasta = true;
    std::vector<char> chiave(LUNGHEZZA_RECORD_CIGSOL, 0);
    sbChiaveCigsol(busta, chiave.data());
    std::vector<char> record = chiave;
    int esito = isam::isamrg(archivio.fd(), record.data(), 0);
    while (esito == 0 && fnStessaChiaveBusta(record.data(), chiave.data())) {
        const bool dellaCausale =
            causale < 1 || pds::intero(record.data(), cs::CS_CAUSALE) == causale;
        bool cancella = false;
        if (dellaCausale) {
            // Without a filter each record of the item is deleted.
            int risposta = 1;
            if (filtro != nullptr) risposta = filtro(record.data(), dati);
            // After a stop the remaining records are unknown, so the ceilings are left in place.
            if (risposta == 2) {
                nessunaCigRimasta = false;
                break;
            }
            if (risposta != 1 && filtro != nullptr) nessunaCigRimasta = false;
            // Only 3 spares the record at this point, as 2 has already left the loop.
            cancella = risposta != 3;
        } else if (!solidarietaNonCig(record.data(), datiNuovoConguaglio)) {
            // Records of other items are not deleted, but they still count for the ceilings unless
            // they are solidarity items of the kind tested above.
            nessunaCigRimasta = false;
        }
        if (cancella) {
            if (isam::isamdr(archivio.fd(), record.data()) != 0) {
                erroreArchivio("Errore <%d> in cancellazione archivio: %s", percorso);
                esito = isam::isamrn(archivio.fd(), record.data(), 0);
            } else {
                // From the deleted record's own key: the next one follows it.
                esito = isam::isamrg(archivio.fd(), record.data(), 0);
            }
        } else {
            esito = isam::isamrn(archivio.fd(), record.data(), 0);
        }
    }
    if (!nessunaCigRimasta) return 0;
    return sbAzzeraMassimaliCig(ctx, datiNuovoConguaglio);
}

int fnFiltroCigsolConservaX(const char* record, void*) {
    return *pds::posto(record, cs::CS_MANUALE) == 'X' ? 3 : 1;
}

int fnCancellaCigSolImmissione(CalcoloBustaContext* ctx) {
    char percorso[LUNGHEZZA_PERCORSO];
    // Company 0 selects the TEMP copy; without a TEMP folder there is nothing to delete.
    if (fnNuovaCig_SetPathArc(0, percorso) <= 0) return 0;
    // Item 0 means every item. A single record marked 'X' is kept and with it the ceilings.
    return fnCancellaRecordCigsolBusta(ctx, percorso, 0, ctx->recordBusta, ctx->datiNuovoConguaglio,
                                       fnFiltroCigsolConservaX, nullptr);
}

}  // namespace kal::payslip
