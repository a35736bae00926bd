#include "platform/labor/enti_bilaterali.hpp"

#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/core/testo_composto.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/enbilbus.hpp"
#include "platform/descriptors/pag/enbilnum.hpp"
#include "platform/isam/archivio_aperto.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::labor::bilaterali {

namespace {

namespace en = pds::enbilbus;

// The bytes of the key shared by every row of one payslip of one company: letter to company.
constexpr int LUNGHEZZA_CHIAVE_BUSTA = en::EN_STATO.offset;

}  // namespace

void sbInizializzaStrutturaENBILBUS_W32(StrutturaENBILBUS* struttura) {
    if (struttura == nullptr) return;
    *struttura = StrutturaENBILBUS{};
    struttura->TipoRecord = ' ';
    struttura->Genere = ' ';
}

StrutturaENBILBUS fnRichiestaENBILBUSBusta_W32(const char* busta, int32_t ditta) {
    namespace bu = pds::buste;
    StrutturaENBILBUS s;
    sbInizializzaStrutturaENBILBUS_W32(&s);
    s.TipoRecord = pds::lettera(busta, bu::BU_TIPO);
    s.Anno = pds::intero(busta, bu::BU_ANNO);
    s.Dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    s.Mese = pds::intero(busta, bu::BU_MESE);
    s.Genere = pds::lettera(busta, bu::BU_GENERE);
    s.Numero = pds::intero(busta, bu::BU_NUMERO);
    s.Ditta = ditta;
    s.Busta = busta;
    return s;
}

int fnLetturaArchivioENBILBUS_W32(const StrutturaENBILBUS* struttura, VisitatoreENBILBUS visitatore,
                                  void* dati) {
    if (struttura == nullptr || struttura->Ditta < 1 || struttura->Ditta > 9999) return -1;
    char percorso[40];
    core::componiTesto(percorso, sizeof percorso, FMT_COMPILE("/usr/pag/{:04d}/enbilbus"),
                       static_cast<int>(struttura->Ditta));
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio || archivio.lunghezzaRecord() != LUNGHEZZA_RIGA_ENTE) return -1;

    std::vector<char> chiave(LUNGHEZZA_RIGA_ENTE, 0);
    pds::setLettera(chiave, en::EN_TIPO, struttura->TipoRecord);
    pds::setIntero(chiave, en::EN_ANNO, struttura->Anno);
    pds::setIntero(chiave, en::EN_DIPENDENTE, struttura->Dipendente);
    pds::setIntero(chiave, en::EN_MESE, struttura->Mese);
    pds::setLettera(chiave, en::EN_GENERE, struttura->Genere);
    pds::setIntero(chiave, en::EN_NUMERO, struttura->Numero);
    pds::setIntero(chiave, en::EN_DITTA, struttura->Ditta);
    pds::setIntero(chiave, en::EN_CODICE_ENTE, struttura->CodiceEnte);

    std::vector<char> riga = chiave;
    int visitate = 0;
    for (int rc = archivio.leggiDaChiave(riga); rc == 0; rc = archivio.leggiSuccessivo(riga)) {
        if (std::memcmp(riga.data(), chiave.data(), LUNGHEZZA_CHIAVE_BUSTA) != 0) break;
        const int ente = pds::intero(riga.data(), en::EN_CODICE_ENTE);
        if (struttura->CodiceEnte != 0 && ente != struttura->CodiceEnte) break;
        ++visitate;
        if (visitatore == nullptr) continue;
        // The visitor works on a copy, so that the cursor's record stays as read.
        std::vector<char> copia = riga;
        if (visitatore(copia.data(), dati) == VISITA_FERMA) break;
    }
    return visitate;
}

int fnSommaCampiNumericiENBILBUS_W32(const StrutturaENBILBUS* struttura, char* totali) {
    if (totali == nullptr) return -1;
    return fnLetturaArchivioENBILBUS_W32(
        struttura,
        [](char* riga, void* dati) {
            char* t = static_cast<char*>(dati);
            for (const pds::Campo& c : en::campi) {
                if (c.tipo != pds::TipoCampo::Decimale) continue;
                for (int k = 0; k < c.ripetizioni; ++k)
                    pds::setDec(t, c, pds::dec(t, c, k) + pds::dec(riga, c, k), k);
            }
            return VISITA_PROSEGUI;
        },
        totali);
}

namespace {

bool dittaValida(int ditta) { return ditta >= 1 && ditta <= 9999; }

std::string percorsoDitta(int ditta) {
    char percorso[40];
    core::componiTesto(percorso, sizeof percorso, FMT_COMPILE("/usr/pag/{:04d}/enbilbus"), ditta);
    return percorso;
}

void chiaveBusta(const StrutturaENBILBUS* s, std::vector<char>& riga) {
    pds::setLettera(riga, en::EN_TIPO, s->TipoRecord);
    pds::setIntero(riga, en::EN_ANNO, s->Anno);
    pds::setIntero(riga, en::EN_DIPENDENTE, s->Dipendente);
    pds::setIntero(riga, en::EN_MESE, s->Mese);
    pds::setLettera(riga, en::EN_GENERE, s->Genere);
    pds::setIntero(riga, en::EN_NUMERO, s->Numero);
    pds::setIntero(riga, en::EN_DITTA, s->Ditta);
}

int scrivi(isam::ArchivioAperto& archivio, const char* riga) {
    const std::span<const char> r(riga, LUNGHEZZA_RIGA_ENTE);
    const int rc = archivio.aggiungi(r);
    if (rc == 0) return 0;
    // A row of the same key is already there: it is rewritten.
    std::vector<char> esistente(riga, riga + LUNGHEZZA_RIGA_ENTE);
    if (archivio.leggiEsatto(esistente) != 0) return rc;
    return archivio.riscrivi(r);
}

}  // namespace

int fnScriviRigaENBILBUS_W32(int ditta, const char* riga) {
    if (riga == nullptr || !dittaValida(ditta)) return -1;
    isam::ArchivioAperto archivio(percorsoDitta(ditta), 'u', 'a');
    if (!archivio || archivio.lunghezzaRecord() != LUNGHEZZA_RIGA_ENTE) return -1;
    return scrivi(archivio, riga);
}

int fnAccodaElementiENBILBUS_W32(const StrutturaENBILBUS* struttura, RiempiENBILBUS riempi,
                                 void* dati, int /*riservato*/) {
    if (struttura == nullptr || riempi == nullptr || !dittaValida(struttura->Ditta)) return -1;
    isam::ArchivioAperto archivio(percorsoDitta(struttura->Ditta), 'u', 'a');
    if (!archivio || archivio.lunghezzaRecord() != LUNGHEZZA_RIGA_ENTE) return -1;
    int scritte = 0;
    for (int indice = 0;; ++indice) {
        std::vector<char> riga(LUNGHEZZA_RIGA_ENTE, 0);
        chiaveBusta(struttura, riga);
        if (riempi(riga.data(), indice, dati) != 1) break;
        if (scrivi(archivio, riga.data()) == 0) ++scritte;
    }
    return scritte;
}

int fnCancellaElementiENBILBUS_W32(const StrutturaENBILBUS* struttura) {
    if (struttura == nullptr || !dittaValida(struttura->Ditta)) return -1;
    isam::ArchivioAperto archivio(percorsoDitta(struttura->Ditta), 'u', 'a');
    if (!archivio || archivio.lunghezzaRecord() != LUNGHEZZA_RIGA_ENTE) return -1;
    std::vector<char> chiave(LUNGHEZZA_RIGA_ENTE, 0);
    chiaveBusta(struttura, chiave);
    int cancellate = 0;
    for (;;) {
        std::vector<char> riga = chiave;
        if (archivio.leggiDaChiave(riga) != 0) break;
        if (std::memcmp(riga.data(), chiave.data(), LUNGHEZZA_CHIAVE_BUSTA) != 0) break;
        if (archivio.cancella(riga) != 0) break;
        ++cancellate;
    }
    return cancellate;
}

void sbInizializzaStrutturaENBILNUM_W32(StrutturaENBILNUM* struttura) {
    if (struttura == nullptr) return;
    *struttura = StrutturaENBILNUM{};
    struttura->TipoRecord = ' ';
}

int fnLetturaArchivioENBILNUM_W32(const StrutturaENBILNUM* struttura, VisitatoreENBILBUS visitatore,
                                  void* dati) {
    namespace nb = pds::enbilnum;
    if (struttura == nullptr || !dittaValida(struttura->Ditta)) return -1;
    char percorso[40];
    core::componiTesto(percorso, sizeof percorso, FMT_COMPILE("/usr/pag/{:04d}/enbilnum"),
                       static_cast<int>(struttura->Ditta));
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio || archivio.lunghezzaRecord() != LUNGHEZZA_RIGA_ENTE) return -1;
    std::vector<char> chiave(LUNGHEZZA_RIGA_ENTE, 0);
    pds::setLettera(chiave, nb::NB_TIPO, struttura->TipoRecord);
    pds::setIntero(chiave, nb::NB_ANNO, struttura->Anno);
    pds::setIntero(chiave, nb::NB_DIPENDENTE, struttura->Dipendente);
    pds::setIntero(chiave, nb::NB_DITTA, struttura->Ditta);
    pds::setIntero(chiave, nb::NB_CODICE_ENTE, struttura->CodiceEnte);
    std::vector<char> riga = chiave;
    int visitate = 0;
    for (int rc = archivio.leggiDaChiave(riga); rc == 0; rc = archivio.leggiSuccessivo(riga)) {
        if (pds::lettera(riga.data(), nb::NB_TIPO) != struttura->TipoRecord ||
            pds::intero(riga.data(), nb::NB_ANNO) != struttura->Anno ||
            pds::intero(riga.data(), nb::NB_DIPENDENTE) != struttura->Dipendente ||
            pds::intero(riga.data(), nb::NB_DITTA) != struttura->Ditta)
            break;
        if (struttura->CodiceEnte != 0 &&
            pds::intero(riga.data(), nb::NB_CODICE_ENTE) != struttura->CodiceEnte)
            break;
        ++visitate;
        if (visitatore == nullptr) continue;
        std::vector<char> copia = riga;
        if (visitatore(copia.data(), dati) == VISITA_FERMA) break;
    }
    return visitate;
}

}  // namespace kal::labor::bilaterali
