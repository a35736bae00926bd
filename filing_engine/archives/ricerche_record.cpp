#include "filing_engine/archives/ricerche_record.hpp"

#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

int intero(const char* r, int offset) {
    return core::caricaInt16(r + offset);
}
void impostaIntero(char* r, int offset, int v) {
    core::salvaInt16(r + offset, static_cast<int16_t>(v));
}
bool uguali(const char* a, const char* b, int n) {
    return std::memcmp(a, b, static_cast<std::size_t>(n)) == 0;
}

// Blank text field when `testo` is null, else its first `n` characters.
void impostaTesto(char* r, int offset, const char* testo, int n) {
    if (testo == nullptr)
        std::memset(r + offset, ' ', static_cast<std::size_t>(n));
    else
        std::memcpy(r + offset, testo, static_cast<std::size_t>(n));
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
    impostaIntero(r, 4, anno);
    impostaIntero(r, 2, mese);
    std::memcpy(r + 6, filtro, LUNGHEZZA_POSIZIONE);
    for (int rc = m.archivio.leggiDaChiave(m.record()); rc == 0;
         rc = m.archivio.leggiSuccessivo(m.record())) {
        if (intero(r, 4) != anno || intero(r, 2) != mese) break;
        if (conFiltro && !uguali(r + 6, filtro, LUNGHEZZA_POSIZIONE)) break;
        if (sezione == 'T' || r[0] == sezione) return 1;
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
    const bool conPosizione = !testoVuoto(posizione, LUNGHEZZA_POSIZIONE);
    char* r = m.r();
    std::memcpy(r, tipo, 2);
    impostaIntero(r, 4, anno);
    impostaIntero(r, 2, mese);
    impostaTesto(r, 6, conPosizione ? posizione : nullptr, LUNGHEZZA_POSIZIONE);
    std::memcpy(r + 16, lavoratore, 16);
    impostaIntero(r, 32, progressivo);
    for (int rc = m.archivio.leggiDaChiave(m.record()); rc == 0;
         rc = m.archivio.leggiSuccessivo(m.record())) {
        if (!uguali(r, tipo, 2) || intero(r, 4) != anno || intero(r, 2) != mese) break;
        const bool stessoLavoratore =
            uguali(r + 16, lavoratore, 16) && intero(r, 32) == progressivo;
        if (stessoLavoratore && (!conPosizione || uguali(r + 6, posizione, LUNGHEZZA_POSIZIONE))) {
            m.copiaIn(record);
            return 1;
        }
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
    std::memcpy(r, tipo, 2);
    std::memcpy(r + 2, recordChiave + 2, 30);  // month, year, position and worker
    std::memcpy(r + 32, recordChiave + 32, 2);
    impostaIntero(r, 34, secondoProgressivo);
    impostaIntero(r, 36, 0);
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
    impostaIntero(r, 0, anno);
    impostaIntero(r, 2, mese);
    impostaTesto(r, 4, posizione, LUNGHEZZA_POSIZIONE);
    std::memcpy(r + 14, lavoratore, 16);
    impostaIntero(r, 30, valore);
    impostaIntero(r, 32, 0);
    const std::string chiave(r, 32);
    for (int rc = e.archivio.leggiDaChiave(e.record()); rc == 0;
         rc = e.archivio.leggiSuccessivo(e.record())) {
        if (!uguali(r, chiave.data(), 32)) break;
        if (r[44] == letteraTipo) {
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
    const int32_t inizio = core::caricaInt32(record + 228);
    const int32_t fine = core::caricaInt32(record + 232);
    char* r = t.r();
    r[0] = lettera;
    r[1] = recordChiave[1];
    std::memcpy(r + 2, recordChiave + 2, 34);  // period, position, worker, two progressives
    impostaIntero(r, 36, 0);
    const std::string chiave(r, 36);
    *progressivo = 0;
    for (int rc = t.archivio.leggiDaChiave(t.record()); rc == 0;
         rc = t.archivio.leggiSuccessivo(t.record())) {
        if (!uguali(r, chiave.data(), 36)) break;
        *progressivo = intero(r, 36);
        const bool trovato =
            perPeriodo ? core::caricaInt32(r + 228) <= inizio && core::caricaInt32(r + 232) >= fine
                       : (settimana >= 0 && intero(r, 277) == settimana) ||
                             (evento >= 0 && intero(r, 243) == evento);
        if (trovato) {
            t.copiaIn(record);
            return 1;
        }
    }
    return 0;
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
    if (buffer.size() < 1823) return 1;
    char* r = buffer.data();
    r[1] = 'A';
    impostaIntero(r, 2, dipendente);
    impostaIntero(r, 1821, 0);
    if (d.leggiEsatto(buffer) != 0) return 1;
    std::memcpy(codice, r + 60, 16);
    return 0;
}

}  // namespace kal::filing
