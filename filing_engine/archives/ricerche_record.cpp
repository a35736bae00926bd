#include "filing_engine/archives/ricerche_record.hpp"

#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace mt = pds::mtele;
namespace tp = pds::tele_p;
namespace tr = pds::tele_r;
namespace ts = pds::tele_s;
namespace exd = pds::exdmag;
namespace di = pds::dip;

bool uguali(const char* a, const char* b, int n) {
    return std::memcmp(a, b, static_cast<std::size_t>(n)) == 0;
}

// Blank text field when `testo` is null, else the field's length of characters of `testo`.
void impostaTesto(char* r, const pds::Campo& campo, const char* testo) {
    if (testo == nullptr)
        pds::setTesto(r, campo, "");
    else
        std::memcpy(pds::posto(r, campo), testo, campo.lunghezza);
}

// The same field equal in two records.
bool stessoCampo(const char* a, const char* b, const pds::Campo& campo) {
    return uguali(pds::posto(a, campo), pds::posto(b, campo), campo.lunghezza);
}

bool testoVuoto(const char* testo, int n) {
    if (testo == nullptr) return true;
    for (int i = 0; i < n; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

// An archive of the company open with the empty record of its layout ready as the key buffer.
struct Lettore {
    std::string percorso;
    isam::ArchivioAperto archivio;
    std::vector<char> buffer;

    Lettore(int azienda, const char* nome, int accesso, int blocco)
        : percorso(percorsoArchivioLav(azienda, nome)), archivio(percorso, accesso, blocco) {
        if (archivio) preparaBufferArchivio(nome, archivio.lunghezzaRecord(), buffer);
    }
    bool pronto() const { return archivio && !buffer.empty(); }
    char* r() { return buffer.data(); }
    std::span<char> record() {
        return {buffer.data(), static_cast<std::size_t>(archivio.lunghezzaRecord())};
    }
    void copiaIn(char* destinazione) {
        std::memcpy(destinazione, buffer.data(),
                    static_cast<std::size_t>(archivio.lunghezzaRecord()));
    }
};

}  // namespace

int fnEsisteDenunciaPeriodo(const char* parametri) {
    Lettore m(aziendaParametri(parametri), "mtele", 'r', 'm');
    if (!m.pronto() || m.archivio.selezionaChiave(2) != 0) return 0;
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const char sezione = sezioneParametri(parametri);
    const bool conFiltro = filtroPosizioneImpostato(parametri);
    const char* filtro = filtroPosizione(parametri).data();
    char* r = m.r();
    pds::setIntero(r, mt::MT_ANNO, anno);
    pds::setIntero(r, mt::MT_MESE, mese);
    std::memcpy(pds::posto(r, mt::MT_POSIZIONE), filtro, mt::MT_POSIZIONE.lunghezza);
    for (int rc = m.archivio.leggiDaChiave(m.record()); rc == 0;
         rc = m.archivio.leggiSuccessivo(m.record())) {
        if (pds::intero(r, mt::MT_ANNO) != anno || pds::intero(r, mt::MT_MESE) != mese) break;
        if (conFiltro &&
            !uguali(pds::posto(r, mt::MT_POSIZIONE), filtro, mt::MT_POSIZIONE.lunghezza))
            break;
        if (sezione == 'T' || *pds::posto(r, mt::MT_TIPO) == sezione) return 1;
    }
    return 0;
}

int fnCercaRecordMtele(int azienda, const char* tipo, int anno, int mese, const char* posizione,
                       const char* lavoratore, int progressivo, char* record) {
    Lettore m(azienda, "mtele", 'r', 'm');
    if (!m.archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", m.archivio.errore(),
                             m.percorso);
        return -1;
    }
    if (!m.pronto()) return -1;
    const bool conPosizione = !testoVuoto(posizione, mt::MT_POSIZIONE.lunghezza);
    char* r = m.r();
    std::memcpy(pds::posto(r, mt::MT_TIPO), tipo, mt::MT_TIPO.lunghezza);
    pds::setIntero(r, mt::MT_ANNO, anno);
    pds::setIntero(r, mt::MT_MESE, mese);
    impostaTesto(r, mt::MT_POSIZIONE, conPosizione ? posizione : nullptr);
    std::memcpy(pds::posto(r, mt::MT_LAVORATORE), lavoratore, mt::MT_LAVORATORE.lunghezza);
    pds::setIntero(r, mt::MT_PROGRESSIVO, progressivo);
    const auto delMese = [&] {
        return uguali(pds::posto(r, mt::MT_TIPO), tipo, mt::MT_TIPO.lunghezza) &&
               pds::intero(r, mt::MT_ANNO) == anno && pds::intero(r, mt::MT_MESE) == mese;
    };
    // Where the record read stands against the worker's key under its own position.
    const auto controLavoratore = [&] {
        const int c =
            std::memcmp(pds::posto(r, mt::MT_LAVORATORE), lavoratore, mt::MT_LAVORATORE.lunghezza);
        if (c != 0) return c;
        const int n = pds::intero(r, mt::MT_PROGRESSIVO);
        return n < progressivo ? -1 : (n > progressivo ? 1 : 0);
    };
    // The month's records lie by position, then worker and progressive, one record to a key.
    int rc = m.archivio.leggiDaChiave(m.record());
    if (conPosizione) {
        // Under the given position only the record at the key can be the worker's.
        if (rc != 0 || !delMese() || controLavoratore() != 0 ||
            !uguali(pds::posto(r, mt::MT_POSIZIONE), posizione, mt::MT_POSIZIONE.lunghezza))
            return 0;
        m.copiaIn(record);
        return 1;
    }
    // Under any position: the first in key order of the worker's records of the month. Each
    // position is looked at the worker's key alone, the records of the other workers passed over
    // by the key.
    char posizioneLetta[mt::MT_POSIZIONE.lunghezza];
    while (rc == 0 && delMese()) {
        const int verso = controLavoratore();
        if (verso == 0) {
            m.copiaIn(record);
            return 1;
        }
        if (verso < 0) {
            // Before the worker's key under this position: to it.
            std::memcpy(pds::posto(r, mt::MT_LAVORATORE), lavoratore, mt::MT_LAVORATORE.lunghezza);
            pds::setIntero(r, mt::MT_PROGRESSIVO, progressivo);
            rc = m.archivio.leggiDaChiave(m.record());
            continue;
        }
        // Past it: to the first record of the next position.
        std::memcpy(posizioneLetta, pds::posto(r, mt::MT_POSIZIONE), sizeof posizioneLetta);
        std::memset(pds::posto(r, mt::MT_LAVORATORE), 0xFF, mt::MT_LAVORATORE.lunghezza);
        pds::setIntero(r, mt::MT_PROGRESSIVO, std::numeric_limits<int16_t>::max());
        rc = m.archivio.leggiDaChiave(m.record());
        while (rc == 0 && delMese() &&
               uguali(pds::posto(r, mt::MT_POSIZIONE), posizioneLetta, sizeof posizioneLetta))
            rc = m.archivio.leggiSuccessivo(m.record());
    }
    return 0;
}

int fnEsisteRecordTeleR(int azienda, const char* recordChiave, const char* tipo,
                        int secondoProgressivo, char* record) {
    Lettore t(azienda, "tele_r", 'r', 'm');
    if (!t.archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", t.archivio.errore(), "tele_r");
        return -1;
    }
    if (!t.pronto()) return -1;
    char* r = t.r();
    std::memcpy(pds::posto(r, tr::TR_TIPO), tipo, tr::TR_TIPO.lunghezza);
    // Month, year, position, worker and progressive of the key record (the mtele key).
    for (const pds::Campo* campo :
         {&tr::TR_MESE, &tr::TR_ANNO, &tr::TR_POSIZIONE, &tr::TR_LAVORATORE, &tr::TR_PROGRESSIVO})
        pds::copia(r, recordChiave, *campo);
    pds::setIntero(r, tr::TR_PROGRESSIVO_2, secondoProgressivo);
    pds::setIntero(r, tr::TR_PROGRESSIVO_3, 0);
    if (t.archivio.leggiEsatto(t.record()) != 0) return 0;
    t.copiaIn(record);
    return 1;
}

int fnCercaRecordExDmag(int azienda, char letteraTipo, int anno, int mese, const char* posizione,
                        const char* lavoratore, int valore, char* record) {
    Lettore e(azienda, "exdmag", 'r', 'm');
    if (!e.archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", e.archivio.errore(),
                             e.percorso);
        return -1;
    }
    if (!e.pronto()) return -1;
    char* r = e.r();
    pds::setIntero(r, exd::EXD_ANNO, anno);
    pds::setIntero(r, exd::EXD_MESE, mese);
    impostaTesto(r, exd::EXD_POSIZIONE, posizione);
    std::memcpy(pds::posto(r, exd::EXD_LAVORATORE), lavoratore, exd::EXD_LAVORATORE.lunghezza);
    pds::setIntero(r, exd::EXD_PROGRESSIVO, valore);
    pds::setIntero(r, exd::EXD_PROGRESSIVO_2, 0);
    // The records of the period, position, worker and value.
    const std::vector<char> chiave(r, r + e.buffer.size());
    constexpr const pds::Campo* campiChiave[] = {&exd::EXD_ANNO, &exd::EXD_MESE,
                                                 &exd::EXD_POSIZIONE, &exd::EXD_LAVORATORE,
                                                 &exd::EXD_PROGRESSIVO};
    for (int rc = e.archivio.leggiDaChiave(e.record()); rc == 0;
         rc = e.archivio.leggiSuccessivo(e.record())) {
        bool stessaChiave = true;
        for (const pds::Campo* campo : campiChiave)
            stessaChiave = stessaChiave && stessoCampo(r, chiave.data(), *campo);
        if (!stessaChiave) break;
        if (*pds::posto(r, exd::EXD_LETTERA) == letteraTipo) {
            e.copiaIn(record);
            return 1;
        }
    }
    return 0;
}

int fnCercaRecordTeleS(int azienda, char lettera, const char* recordChiave, char* record,
                       int settimana, int evento, int* progressivo) {
    Lettore t(azienda, "tele_s", 'r', 'm');
    if (!t.pronto()) return 0;
    const bool perPeriodo = *progressivo == -99;
    const int32_t inizio = pds::data(record, ts::TS_DATA_INIZIO);
    const int32_t fine = pds::data(record, ts::TS_DATA_FINE);
    char* r = t.r();
    char* tipo = pds::posto(r, ts::TS_TIPO);
    tipo[0] = lettera;
    tipo[1] = pds::posto(recordChiave, ts::TS_TIPO)[1];
    // Period, position, worker and two progressives of the key record.
    constexpr const pds::Campo* campiChiave[] = {
        &ts::TS_TIPO,       &ts::TS_MESE,        &ts::TS_ANNO,         &ts::TS_POSIZIONE,
        &ts::TS_LAVORATORE, &ts::TS_PROGRESSIVO, &ts::TS_PROGRESSIVO_2};
    for (const pds::Campo* campo : campiChiave)
        if (campo != &ts::TS_TIPO) pds::copia(r, recordChiave, *campo);
    pds::setIntero(r, ts::TS_PROGRESSIVO_3, 0);
    const std::vector<char> chiave(r, r + t.buffer.size());
    *progressivo = 0;
    for (int rc = t.archivio.leggiDaChiave(t.record()); rc == 0;
         rc = t.archivio.leggiSuccessivo(t.record())) {
        bool stessaChiave = true;
        for (const pds::Campo* campo : campiChiave)
            stessaChiave = stessaChiave && stessoCampo(r, chiave.data(), *campo);
        if (!stessaChiave) break;
        *progressivo = static_cast<int>(pds::intero(r, ts::TS_PROGRESSIVO_3));
        const bool trovato =
            perPeriodo ? pds::data(r, ts::TS_DATA_INIZIO) <= inizio &&
                             pds::data(r, ts::TS_DATA_FINE) >= fine
                       : (settimana >= 0 && pds::intero(r, ts::TS_SETTIMANA) == settimana) ||
                             (evento >= 0 && pds::intero(r, ts::TS_EVENTO) == evento);
        if (trovato) {
            t.copiaIn(record);
            return 1;
        }
    }
    return 0;
}

void sbChiaveRigaTeleS(char* record, char lettera, const char* teleP, int progressivo) {
    // The pay-data record's key lies at the same places as the rows' key up to the row's own
    // number.
    static_assert(tp::TP_MESE.offset == ts::TS_MESE.offset &&
                  tp::TP_LAVORATORE.offset == ts::TS_LAVORATORE.offset &&
                  tp::TP_PROGRESSIVO_2.fine() == ts::TS_PROGRESSIVO_3.offset);
    char* tipo = pds::posto(record, ts::TS_TIPO);
    tipo[0] = lettera;
    tipo[1] = pds::posto(teleP, tp::TP_TIPO)[1];
    std::memcpy(pds::posto(record, ts::TS_MESE), pds::posto(teleP, tp::TP_MESE),
                static_cast<std::size_t>(tp::TP_PROGRESSIVO_2.fine() - tp::TP_MESE.offset));
    pds::setIntero(record, ts::TS_PROGRESSIVO_3, progressivo);
}

int fnScriviRecordTeleS(int azienda, const char* record) {
    const std::string percorso = percorsoArchivioLav(azienda, "tele_s");
    isam::ArchivioAperto t(percorso, 'u', 'a');
    if (!t) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", t.errore(), percorso);
        return 1;
    }
    return fnScriviRecord(t.handle(), record, "tele_s");
}

int fnLeggiCodiceLavoratore(const char* parametri, int dipendente, char* codice) {
    const std::string percorso = percorsoArchivioLav(aziendaParametri(parametri), "dip");
    isam::ArchivioAperto d(percorso, 'r', 'm');
    if (!d) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", d.errore(), percorso);
        return 1;
    }
    std::vector<char> buffer(static_cast<std::size_t>(d.lunghezzaRecord()), 0);
    if (buffer.size() < static_cast<std::size_t>(di::DIP_ANNO.fine())) return 1;
    char* r = buffer.data();
    *pds::posto(r, di::DIP_TIPO) = 'A';
    pds::setIntero(r, di::DIP_NUMERO, dipendente);
    pds::setIntero(r, di::DIP_ANNO, 0);
    if (d.leggiEsatto(buffer) != 0) return 1;
    std::memcpy(codice, pds::posto(r, di::DIP_CODICE_LAVORATORE),
                di::DIP_CODICE_LAVORATORE.lunghezza);
    return 0;
}

}  // namespace kal::filing
