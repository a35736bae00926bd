#include "platform/labor/laborfiles.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/nomi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/pannello.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/ambito_letture.hpp"

namespace kal::labor::files {

namespace {

namespace pannello = pds::pannello;

// Builds the company's panel archive the first time a date is recorded, or again when a first
// build was cut short (an empty panel left without its description). 0 done or present (the open
// that follows tells how it is).
int creaSeManca(const std::string& percorso) {
    {
        isam::ArchivioAperto prova(percorso, 'r', 'm');
        if (prova) return 0;
    }
    const auto chiavi = pds::descrizioniChiavi(pannello::tracciato);
    return isam::costruisciSeManca(percorso.c_str(), pannello::tracciato.lunghezza, chiavi.data(),
                                   static_cast<int>(chiavi.size())) < 0
               ? 1
               : 0;
}

}  // namespace

int fnPannelloAzienda_ScriviDataCalcoloW32(const char* lettera, int ditta, int anno, int daMese,
                                           int aMese) {
    if (lettera == nullptr || (lettera[0] != 'A' && lettera[0] != 'B')) return 1;
    if (ditta < 1 || ditta > 9999 || daMese < 1 || aMese > 12 || daMese > aMese) return 1;
    const std::string percorso = fmt::format("/usr/lav/{:04d}/pannello", ditta);
    if (creaSeManca(percorso) != 0) return 1;
    isam::ArchivioAperto archivio(percorso, 'u', 'm');
    if (!archivio) return 1;
    std::array<char, pannello::tracciato.lunghezza> record{};
    for (int mese = daMese; mese <= aMese; ++mese) {
        pds::recordVuoto(pannello::tracciato, record.data());
        pds::setLettera(record, pannello::PN_SEZIONE, lettera[0]);
        pds::setIntero(record.data(), pannello::PN_ANNO, anno);
        pds::setIntero(record.data(), pannello::PN_MESE, mese);
        base::oggi(pds::posto(record.data(), pannello::PN_DATA_CALCOLO));
        if (archivio.aggiungi(record) == 0) continue;
        if (archivio.errore() != isam::EDUPL || archivio.riscrivi(record) != 0) return 1;
    }
    return 0;
}

int fnPannelloAzienda_CancellaDataCalcoloW32(const char* lettera, int ditta, int anno, int daMese,
                                             int aMese) {
    if (lettera == nullptr || (lettera[0] != 'A' && lettera[0] != 'B')) return 1;
    if (ditta < 1 || ditta > 9999 || daMese < 1 || aMese > 12 || daMese > aMese) return 1;
    const std::string percorso = fmt::format("/usr/lav/{:04d}/pannello", ditta);
    isam::ArchivioAperto archivio(percorso, 'u', 'm');
    if (!archivio) return archivio.errore() == isam::ENOENT_ARCHIVIO ? 0 : 1;
    std::array<char, pannello::tracciato.lunghezza> record{};
    for (int mese = daMese; mese <= aMese; ++mese) {
        pds::recordVuoto(pannello::tracciato, record.data());
        pds::setLettera(record, pannello::PN_SEZIONE, lettera[0]);
        pds::setIntero(record.data(), pannello::PN_ANNO, anno);
        pds::setIntero(record.data(), pannello::PN_MESE, mese);
        if (const int rc = archivio.cancella(record); rc != 0 && rc != isam::ENOREC) return 1;
    }
    return 0;
}

namespace {

// Bytes 1 to 9 of the payslip key: year, employee, month, kind and number.
constexpr int FINE_CHIAVE_BUSTA = pds::buste::BU_NUMERO.fine();

// The archive of a companion: by bare name in the current company folder, or in the company's
// folder of the area when a company is given. The collaborators' folder is always named.
std::string percorsoPaghe(const char* archivio, int ditta, AreaPaghe area) {
    const bool collaboratori = area == AreaPaghe::Collaboratori;
    if (!collaboratori && ditta <= 0) return std::string(archivio);
    const std::string_view cartella = collaboratori ? "/usr/sub/" : "/usr/pag/";
    if (ditta < 0 || ditta > 9999) return fmt::format("{}{:04d}/{}", cartella, ditta, archivio);
    // Built for every companion read: the company's four digits written straight in.
    const std::string_view nome(archivio);
    const char cifre[] = {
        static_cast<char>('0' + ditta / 1000), static_cast<char>('0' + ditta / 100 % 10),
        static_cast<char>('0' + ditta / 10 % 10), static_cast<char>('0' + ditta % 10), '/'};
    std::string percorso;
    percorso.reserve(cartella.size() + sizeof cifre + nome.size());
    percorso.append(cartella).append(cifre, sizeof cifre).append(nome);
    return percorso;
}

// Reads, writes or deletes the record `lunghezza` bytes long whose key is `chiave` (the key
// bytes already in place in a record image). Works on an image of the archive's own record
// length, so that a stored length other than the caller's buffer never reads or writes past it.
int accediRecord(const std::string& percorso, char* dati, int lunghezza, int operazione) {
    const bool lettura = operazione == MODO_LEGGI;
    isam::ArchivioAperto archivio(percorso, lettura ? 'r' : 'u', 'm');
    if (!archivio) return archivio.errore() != 0 ? archivio.errore() : -1;
    // A caller's record of the archive's own length is read and written where it stands: a read
    // that fails leaves it as it was, as the copy would.
    if (archivio.lunghezzaRecord() == lunghezza) {
        const std::span<char> record(dati, static_cast<std::size_t>(lunghezza));
        switch (operazione) {
            case MODO_LEGGI:
                return archivio.leggiEsatto(record);
            case MODO_SCRIVI:
                if (const int noto = archivio.riscriviSeRegistrato(record, true); noto != 1)
                    return noto;
                if (archivio.aggiungi(record) == 0) return 0;
                if (archivio.errore() != isam::EDUPL) return archivio.errore();
                return archivio.riscrivi(record);
            case MODO_CANCELLA:
                return archivio.cancella(record);
        }
        return -1;
    }
    // Otherwise through an image of the stored length, kept by the thread from one call to the
    // next (nothing called from here comes back to it).
    thread_local std::vector<char> immagine;
    immagine.assign(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    const std::size_t copiati = std::min<std::size_t>(immagine.size(), lunghezza);
    std::memcpy(immagine.data(), dati, copiati);
    switch (operazione) {
        case MODO_LEGGI: {
            const int rc = archivio.leggiEsatto(immagine);
            if (rc != 0) return rc;
            std::memcpy(dati, immagine.data(), copiati);
            std::memset(dati + copiati, 0, static_cast<std::size_t>(lunghezza) - copiati);
            return 0;
        }
        case MODO_SCRIVI: {
            // A caller's record shorter than the stored one keeps the stored bytes beyond it.
            const bool corto = copiati < immagine.size();
            if (corto) {
                std::vector<char> registrato(immagine);
                if (archivio.leggiEsatto(registrato) == 0)
                    std::memcpy(immagine.data() + copiati, registrato.data() + copiati,
                                immagine.size() - copiati);
            }
            // A record there (read above, or else looked up) is rewritten at once; otherwise it
            // is added, and rewritten when its key turns out to be there after all.
            if (const int noto = archivio.riscriviSeRegistrato(immagine, !corto); noto != 1)
                return noto;
            if (archivio.aggiungi(immagine) == 0) return 0;
            if (archivio.errore() != isam::EDUPL) return archivio.errore();
            return archivio.riscrivi(immagine);
        }
        case MODO_CANCELLA:
            return archivio.cancella(immagine);
    }
    return -1;
}

// `leggi()` (which fills `dati`) within a scope of reads, its answer kept under `domanda` when it
// found the record, found none or found no archive; a failure is met again.
template <class Leggi>
int leggiTenendo(const std::string& percorso, std::string_view domanda, char* dati, int lunghezza,
                 Leggi&& leggi) {
    const std::uint64_t modifiche = modificheLettura(percorso);
    const int esito = leggi();
    if (esito == 0 || esito == isam::ENOREC || esito == isam::ENOENT_ARCHIVIO)
        tieniLettura(percorso, domanda, modifiche, esito, dati,
                     static_cast<std::size_t>(lunghezza));
    return esito;
}

// A read within a scope of reads: the answer kept under `domanda` while the process has not
// changed the archive, else the read, kept as leggiTenendo keeps it.
template <class Leggi>
int letturaTenendo(const std::string& percorso, std::string_view domanda, char* dati,
                   int lunghezza, Leggi&& leggi) {
    if (const LetturaTenuta* t = letturaTenuta(percorso, domanda)) {
        std::memcpy(dati, t->dati.data(), static_cast<std::size_t>(lunghezza));
        return t->esito;
    }
    return leggiTenendo(percorso, domanda, dati, lunghezza, std::forward<Leggi>(leggi));
}

// The companion of the payslip: its letter and bytes 1 to 9 of the payslip key. Modes 1, 3, 4;
// the 4,096-byte companions also read with 5 and write with 7.
int accediCompagno(const char* archivio, char lettera, int lunghezza, const char* busta, char* dati,
                   int modo, int ditta, AreaPaghe area = AreaPaghe::Dipendenti) {
    if (busta == nullptr || dati == nullptr) return -1;
    if (lunghezza > LUNGHEZZA_RECORD_BUSTA) {
        if (modo == MODO_LEGGI_ESTESO)
            modo = MODO_LEGGI;
        else if (modo == MODO_SCRIVI_ESTESO)
            modo = MODO_SCRIVI;
    }
    if (modo != MODO_LEGGI && modo != MODO_SCRIVI && modo != MODO_CANCELLA) return -1;
    dati[0] = lettera;
    std::memcpy(dati + 1, busta + 1, FINE_CHIAVE_BUSTA - 1);
    const std::string percorso = percorsoPaghe(archivio, ditta, area);
    const auto accedi = [&]() {
        const int esito = accediRecord(percorso, dati, lunghezza, modo);
        // A read looks the record up by its key alone and fills the whole record: the caller's
        // record is cleared around the key only when there is nothing to read.
        if (esito != 0 && modo == MODO_LEGGI)
            std::memset(dati + FINE_CHIAVE_BUSTA, 0,
                        static_cast<std::size_t>(lunghezza - FINE_CHIAVE_BUSTA));
        return esito;
    };
    if (modo != MODO_LEGGI || numeroAmbitoLetture() == 0) return accedi();
    // Within a scope of reads a companion read again while the process has not changed its
    // archive is handed out as read: the question is the key and the length read.
    std::array<char, FINE_CHIAVE_BUSTA + sizeof(int)> domanda{};
    std::memcpy(domanda.data(), dati, FINE_CHIAVE_BUSTA);
    std::memcpy(domanda.data() + FINE_CHIAVE_BUSTA, &lunghezza, sizeof lunghezza);
    return letturaTenendo(percorso, std::string_view(domanda.data(), domanda.size()), dati,
                          lunghezza, accedi);
}

// The key of an employee record of the year in `dati`.
void chiaveDipendente(char* dati, int anno, int numero, char lettera) {
    pds::setLettera(dati, pds::dip::DIP_TIPO, lettera);
    pds::setIntero(dati, pds::dip::DIP_NUMERO, numero);
    pds::setIntero(dati, pds::dip::DIP_ANNO, anno);
}

// What tells one read of an employee record from another in the payslip's reads: the letter,
// the year, the employee and the length read.
class DomandaDipendente {
  public:
    DomandaDipendente(char lettera, int anno, int numero) {
        testo_[0] = lettera;
        std::memcpy(testo_.data() + 1, &anno, sizeof anno);
        std::memcpy(testo_.data() + 1 + sizeof anno, &numero, sizeof numero);
    }
    std::string_view testo(int lunghezza) {
        std::memcpy(testo_.data() + 1 + 2 * sizeof(int), &lunghezza, sizeof lunghezza);
        return {testo_.data(), testo_.size()};
    }

  private:
    std::array<char, 1 + 3 * sizeof(int)> testo_{};
};

// An employee record of the year read or written in its archive: its letter at 1 ('A', the
// numeric card 'N'), the employee number at 2 and the year at 1821.
int accediDipendenteInArchivio(const std::string& percorso, char* dati, int anno, int numero,
                               int modo, char lettera, int lunghezza) {
    chiaveDipendente(dati, anno, numero, lettera);
    const int esito = accediRecord(percorso, dati, lunghezza, modo);
    // As for the companions: a read that finds nothing leaves the record cleared but for its key.
    if (esito != 0 && modo == MODO_LEGGI) {
        std::memset(dati, 0, static_cast<std::size_t>(lunghezza));
        chiaveDipendente(dati, anno, numero, lettera);
    }
    return esito;
}

// An employee record read within the payslip's reads: the master, the numeric card and the
// supplementary, C and F data are asked for at a dozen steps each, and read once while the
// process does not change their archive. A read of the first 2,048 bytes of a record is the
// start of a read of the whole record, found or not. The read of its own length is looked for
// first, since it is the one a payslip asks again; a kept read of the whole record serves it
// when that one is not kept.
int leggiDipendenteTenuto(const std::string& percorso, char* dati, int anno, int numero,
                          char lettera, int lunghezza) {
    DomandaDipendente domanda(lettera, anno, numero);
    if (const LetturaTenuta* t = letturaTenuta(percorso, domanda.testo(lunghezza))) {
        std::memcpy(dati, t->dati.data(), static_cast<std::size_t>(lunghezza));
        return t->esito;
    }
    if (lunghezza != LUNGHEZZA_RECORD_DIPC) {
        if (const LetturaTenuta* t = letturaTenuta(percorso, domanda.testo(LUNGHEZZA_RECORD_DIPC))) {
            std::memcpy(dati, t->dati.data(), static_cast<std::size_t>(lunghezza));
            return t->esito;
        }
    }
    // The question's text is the one of the last length asked.
    return leggiTenendo(percorso, domanda.testo(lunghezza), dati, lunghezza, [&]() {
        return accediDipendenteInArchivio(percorso, dati, anno, numero, MODO_LEGGI, lettera,
                                          lunghezza);
    });
}

// An employee record of the year, read within the payslip's reads from what they keep.
int accediDipendente(const std::string& percorso, char* dati, int anno, int numero, int modo,
                     char lettera = 'A', int lunghezza = LUNGHEZZA_RECORD_DIPENDENTE) {
    if (dati == nullptr || (modo != MODO_LEGGI && modo != MODO_SCRIVI)) return -1;
    if (modo == MODO_LEGGI && numeroAmbitoLetture() != 0 && lunghezza <= LUNGHEZZA_RECORD_DIPC)
        return leggiDipendenteTenuto(percorso, dati, anno, numero, lettera, lunghezza);
    return accediDipendenteInArchivio(percorso, dati, anno, numero, modo, lettera, lunghezza);
}

// The C data: modes 5 and 7 read and write the whole record, 1 and 3 its first 2,048 bytes.
int accediDipc(const std::string& percorso, char* dati, int anno, int numero, int modo) {
    if (modo == MODO_LEGGI || modo == MODO_LEGGI_ESTESO) {
        const int lunghezza =
            modo == MODO_LEGGI ? LUNGHEZZA_RECORD_DIPENDENTE : LUNGHEZZA_RECORD_DIPC;
        if (dati == nullptr) return -1;
        return accediDipendente(percorso, dati, anno, numero, MODO_LEGGI, 'A', lunghezza);
    }
    if (modo == MODO_SCRIVI_ESTESO)
        return accediDipendente(percorso, dati, anno, numero, MODO_SCRIVI, 'A',
                                LUNGHEZZA_RECORD_DIPC);
    return accediDipendente(percorso, dati, anno, numero, modo);
}

// The employee's other data of the year (dipd), keyed by the year and the employee number.
int accediAltriDatiDipendente(const std::string& percorso, char* dati, int anno, int numero,
                              int modo) {
    if (dati == nullptr || (modo != MODO_LEGGI && modo != MODO_SCRIVI)) return -1;
    const auto chiave = [&] {
        pds::setIntero(dati, pds::dipd::DD_ANNO, anno);
        pds::setIntero(dati, pds::dipd::DD_DIPENDENTE, numero);
    };
    chiave();
    const int esito = accediRecord(percorso, dati, LUNGHEZZA_RECORD_DIPENDENTE, modo);
    if (esito != 0 && modo == MODO_LEGGI) {
        std::memset(dati, 0, LUNGHEZZA_RECORD_DIPENDENTE);
        chiave();
    }
    return esito;
}

}  // namespace

int fnLAVAccessoAltriDatiBustaW32(const char* busta, char* dati, int modo, int /*flag*/) {
    return accediCompagno("abuste", 'D', LUNGHEZZA_RECORD_BUSTA, busta, dati, modo, 0);
}

int fnLAVAccessoAltriDatiBustaWithPathNameW32(const char* busta, char* dati, int modo, int ditta,
                                              int /*flag*/, AreaPaghe area) {
    return accediCompagno("abuste", 'D', LUNGHEZZA_RECORD_BUSTA, busta, dati, modo, ditta, area);
}

int fnLAVAccessoDatiNuovoConguaglioW32(const char* busta, char* dati, int modo, int /*flag*/) {
    return accediCompagno("abuste", 'E', LUNGHEZZA_RECORD_BUSTA, busta, dati, modo, 0);
}

int fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(const char* busta, char* dati, int modo,
                                                   int ditta, int /*flag*/, AreaPaghe area) {
    return accediCompagno("abuste", 'E', LUNGHEZZA_RECORD_BUSTA, busta, dati, modo, ditta, area);
}

int fnLAVAccessoDatiArchivioRBusteW32(const char* busta, char* dati, int modo, int /*flag*/) {
    return accediCompagno("rbuste", 'R', LUNGHEZZA_RECORD_BUSTA, busta, dati, modo, 0);
}

int fnLAVAccessoDatiArchivioRBusteWithPathNameW32(const char* busta, char* dati, int modo,
                                                  int ditta, int /*flag*/, AreaPaghe area) {
    return accediCompagno("rbuste", 'R', LUNGHEZZA_RECORD_BUSTA, busta, dati, modo, ditta, area);
}

int fnLAVAccessoDatiArchivioSBusteW32(const char* busta, char* dati, int modo, int /*flag*/) {
    return accediCompagno("sbuste", 'S', LUNGHEZZA_RECORD_SBUSTE, busta, dati, modo, 0);
}

int fnLAVAccessoDatiArchivioBusteCE_W32(const char* busta, char* dati, int modo, int /*flag*/) {
    return accediCompagno("bustece", 'F', LUNGHEZZA_RECORD_BUSTECE, busta, dati, modo, 0);
}

int fnLAVLeggiRecordCausaleW32(const char* busta, char* causali, int modo, int flag) {
    return fnLAVLeggiRecordCausaleWithPathNameW32(busta, causali, modo, 0, flag);
}

int fnLAVLeggiRecordCausaleWithPathNameW32(const char* busta, char* causali, int modo, int ditta,
                                           int /*flag*/, AreaPaghe area) {
    if (modo != MODO_LEGGI) return -1;
    return accediCompagno("cbuste", 'C', LUNGHEZZA_RECORD_BUSTA, busta, causali, modo, ditta, area);
}

namespace {

// Calls `visita` with the index and the definition of every item of the pay-item record whose
// personalisation is `classe`, in the record's order, until it answers false. Items whose
// definition is missing are passed over. False when the item table cannot be opened.
template <typename Visita>
bool visitaCausaliClasse(const char* causali, const char* classe, Visita visita) {
    isam::ArchivioAperto tabella("/usr/pag/base/causa", 'r', 'm');
    if (!tabella) return false;
    std::string cercata(classe, strnlen(classe, pds::causa::CA_CLASSE.lunghezza));
    cercata.resize(pds::causa::CA_CLASSE.lunghezza, ' ');
    std::vector<char> definizione(static_cast<std::size_t>(tabella.lunghezzaRecord()), 0);
    namespace cb = pds::cbuste;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        if (codice == 0) break;
        std::fill(definizione.begin(), definizione.end(), 0);
        pds::setLettera(definizione, pds::causa::CA_TIPO, ' ');
        pds::setIntero(definizione.data(), pds::causa::CA_CODICE, codice);
        if (tabella.leggiEsatto(definizione) != 0) continue;
        if (cercata.compare(0, cercata.size(),
                            pds::posto(definizione.data(), pds::causa::CA_CLASSE),
                            cercata.size()) != 0)
            continue;
        if (!visita(i, definizione.data())) break;
    }
    return true;
}

// The total of one column (quantities or amounts) of the items of a personalisation.
int totaleColonnaClasse(const char* causali, char* totale, const char* classe,
                        const pds::Campo& colonna) {
    if (totale == nullptr) return -1;
    core::Dec somma;
    core::Dec().salva(totale, 7);
    if (causali == nullptr || classe == nullptr) return -1;
    const bool letta = visitaCausaliClasse(causali, classe, [&](int i, const char*) {
        somma += pds::dec(causali, colonna, i);
        return true;
    });
    if (!letta) return -1;
    somma.salva(totale, 7);
    return 0;
}

}  // namespace

int fnLAVLeggiImportoCausaleW32(const char* causali, char* importo, const char* classe,
                                int /*flag*/) {
    return totaleColonnaClasse(causali, importo, classe, pds::cbuste::CB_IMPORTO);
}

int fnLAVLeggiImpCausaleSegnoW32(const char* causali, char* importo, const char* classe, int segno,
                                 int /*flag*/) {
    if (importo == nullptr) return -1;
    core::Dec().salva(importo, 7);
    if (causali == nullptr || classe == nullptr || (segno != '+' && segno != '-')) return -1;
    core::Dec somma;
    const bool letta = visitaCausaliClasse(causali, classe, [&](int i, const char* definizione) {
        if (pds::lettera(definizione, pds::causa::CA_SEGNO) == segno)
            somma += pds::dec(causali, pds::cbuste::CB_IMPORTO, i);
        return true;
    });
    if (!letta) return -1;
    somma.salva(importo, 7);
    return 0;
}

int fnLAVLeggiOreCausaleW32(const char* causali, char* ore, const char* classe, int /*flag*/) {
    return totaleColonnaClasse(causali, ore, classe, pds::cbuste::CB_QUANTITA);
}

int fnLAVTrovaEsposizioneCausaleW32(const char* causali, const char* classe, int /*flag*/) {
    if (causali == nullptr || classe == nullptr) return 0;
    int esposizione = 0;
    visitaCausaliClasse(causali, classe, [&](int, const char* definizione) {
        esposizione = static_cast<unsigned char>(pds::lettera(definizione, pds::causa::CA_UNITA));
        return false;
    });
    return esposizione;
}

int fnLAVAccessoAnagraficaDipendentiW32(char* dipendente, int anno, int numero, int modo,
                                        int /*flag*/) {
    return accediDipendente("dip", dipendente, anno, numero, modo);
}

int fnLAVAccessoAnagraficaDipendentiExW32(const char* percorso, char* dipendente, int anno,
                                          int numero, int modo, int /*flag*/) {
    if (percorso == nullptr) return -1;
    return accediDipendente(percorso, dipendente, anno, numero, modo);
}

int fnLAVAccessoNumericaDipendentiW32(char* scheda, int anno, int numero, int modo, int /*flag*/) {
    return accediDipendente("dip", scheda, anno, numero, modo, 'N');
}

int fnLAVAccessoAnagraficaSupplementareDipendentiW32(char* dati, int anno, int numero, int modo,
                                                     int /*flag*/) {
    return accediDipendente("dipa", dati, anno, numero, modo);
}

int fnLAVAccessoAnagraficaSupplementareDipendentiExW32(const char* percorso, char* dati, int anno,
                                                       int numero, int modo, int /*flag*/) {
    if (percorso == nullptr) return -1;
    return accediDipendente(percorso, dati, anno, numero, modo);
}

int fnLAVAccessoDatiSupplementariDipendentiW32(char* dati, int anno, int numero, int modo,
                                               int /*flag*/) {
    return accediDipendente("dipa", dati, anno, numero, modo);
}

int fnLAVAccessoAltriDatiDipendentiW32(char* dati, int anno, int numero, int modo, int /*flag*/) {
    return accediAltriDatiDipendente("dipd", dati, anno, numero, modo);
}

int fnLAVAccessoAltriDatiDipendentiExW32(const char* percorso, char* dati, int anno, int numero,
                                         int modo, int /*flag*/) {
    if (percorso == nullptr) return -1;
    return accediAltriDatiDipendente(percorso, dati, anno, numero, modo);
}

int fnLAVAccessoDatiSupplementariDipcDipendentiW32(char* dati, int anno, int numero, int modo,
                                                   int /*flag*/) {
    return accediDipc("dipc", dati, anno, numero, modo);
}

int fnLAVAccessoDatiSupplementariDipcDipendentiExW32(const char* percorso, char* dati, int anno,
                                                     int numero, int modo, int /*flag*/) {
    if (percorso == nullptr) return -1;
    return accediDipc(percorso, dati, anno, numero, modo);
}

int fnLAVAccessoDatiSupplementariDipFDipendentiW32(char* dati, int anno, int numero, int modo,
                                                   int /*flag*/) {
    return accediDipc("dipf", dati, anno, numero, modo);
}

namespace {

enum class Passo { Avanti, Fine };

// The employee's payslips of the months of a year as the payslip archive holds them, in key
// order, each of the archive's record length; good while the count of the archive's changes
// stands where it stood when they were read.
struct AnnoBuste {
    std::string percorso;
    std::string righe;
    std::size_t lunghezza = 0;
    std::uint64_t modifiche = 0;

    std::size_t quante() const { return lunghezza == 0 ? 0 : righe.size() / lunghezza; }
    const char* busta(std::size_t i) const { return righe.data() + i * lunghezza; }
    bool ancoraBuone() const { return modificheLettura(percorso) == modifiche; }
};

// Where a payslip stands in the year's walk: its month, kind (as the key compares it) and number.
struct ChiaveAnnoBusta {
    int mese;
    unsigned char genere;
    int numero;
    friend bool operator<(const ChiaveAnnoBusta& a, const ChiaveAnnoBusta& b) {
        if (a.mese != b.mese) return a.mese < b.mese;
        if (a.genere != b.genere) return a.genere < b.genere;
        return a.numero < b.numero;
    }
};

ChiaveAnnoBusta chiaveAnnoBusta(const char* b) {
    namespace bu = pds::buste;
    return {pds::intero(b, bu::BU_MESE), static_cast<unsigned char>(pds::lettera(b, bu::BU_GENERE)),
            pds::intero(b, bu::BU_NUMERO)};
}

// The employee's payslips of the year from month `daMese` to month `aMese`, from what the
// payslip's reads keep or else from the archive (then kept). False when the archive cannot be
// opened.
bool leggiAnnoBuste(const char* percorso, int anno, int dipendente, int daMese, int aMese,
                    AnnoBuste& buste) {
    namespace bu = pds::buste;
    static constexpr std::string_view SEGNO = "buste dell'anno";
    const int parti[] = {anno, dipendente, daMese, aMese};
    std::array<char, SEGNO.size() + sizeof parti> testo{};
    std::copy(SEGNO.begin(), SEGNO.end(), testo.begin());
    std::memcpy(testo.data() + SEGNO.size(), parti, sizeof parti);
    const std::string_view domanda(testo.data(), testo.size());
    buste.percorso.assign(percorso);
    if (const LetturaTenuta* t = letturaTenuta(percorso, domanda)) {
        buste.lunghezza = static_cast<std::size_t>(t->esito);
        buste.righe.assign(t->dati);
        buste.modifiche = modificheLettura(percorso);
        return true;
    }
    buste.modifiche = modificheLettura(percorso);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) return false;
    buste.lunghezza = static_cast<std::size_t>(archivio.lunghezzaRecord());
    buste.righe.clear();
    std::vector<char> busta(buste.lunghezza, 0);
    pds::setLettera(busta, bu::BU_TIPO, 'B');
    pds::setIntero(busta.data(), bu::BU_ANNO, anno);
    pds::setIntero(busta.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(busta.data(), bu::BU_MESE, daMese);
    pds::setLettera(busta, bu::BU_GENERE, '\0');
    pds::setIntero(busta.data(), bu::BU_NUMERO, -32768);
    // In the last month the payslip after one is looked up by the next number of its key (the key
    // is unique): the walk reads one record there, not the records of the next employees read
    // ahead for a walk that goes on.
    const auto seguente = [&]() {
        const int n = pds::intero(busta.data(), bu::BU_NUMERO);
        if (pds::intero(busta.data(), bu::BU_MESE) != aMese || n >= 32767)
            return archivio.leggiSuccessivo(busta);
        pds::setIntero(busta.data(), bu::BU_NUMERO, n + 1);
        return archivio.leggiDaChiave(busta);
    };
    int rc = archivio.leggiDaChiave(busta);
    for (; rc == 0; rc = seguente()) {
        const char* b = busta.data();
        if (pds::lettera(b, bu::BU_TIPO) != 'B' || pds::intero(b, bu::BU_ANNO) != anno ||
            pds::intero(b, bu::BU_DIPENDENTE) != dipendente || pds::intero(b, bu::BU_MESE) > aMese)
            break;
        buste.righe.append(b, buste.lunghezza);
    }
    // A walk cut short by a failure is not kept: the next walk meets it again.
    if (rc == 0 || rc == isam::ENOREC || rc == isam::ENOCURR)
        tieniLettura(percorso, domanda, buste.modifiche, static_cast<int>(buste.lunghezza),
                     buste.righe.data(), buste.righe.size());
    return true;
}

}  // namespace

int fnLAVFunzioneStandardLetturaBusteW32(int anno, int daMese, int dipendente, const char* generi,
                                         int limite, int aMese, int genere, int numero, int flag,
                                         VisitatoreBusta visitatore, void* dati) {
    return fnLAVFunzioneStandardLetturaBusteExW32("buste", anno, daMese, dipendente, generi, limite,
                                                  aMese, genere, numero, flag, visitatore, dati);
}

int fnLAVFunzioneStandardLetturaBusteExW32(const char* percorso, int anno, int daMese,
                                           int dipendente, const char* generi, int limite,
                                           int aMese, int genere, int numero, int /*flag*/,
                                           VisitatoreBusta visitatore, void* dati) {
    namespace bu = pds::buste;
    if (percorso == nullptr) return -1;
    const std::string_view filtro =
        generi != nullptr ? std::string_view(generi) : std::string_view();
    // The kinds sort as characters: blank comes before every letter. A walk that wants only some
    // kinds, all of them printable, starts the first month at the lowest of them (the payslips
    // before it would all be passed over) and ends after the highest of them in the last month
    // (every payslip after it would be passed over or end the walk).
    const bool traGeneri =
        !filtro.empty() &&
        std::all_of(filtro.begin(), filtro.end(), [](char g) { return g >= ' ' && g < '\x7f'; });
    const char primoGenere = traGeneri ? *std::min_element(filtro.begin(), filtro.end()) : ' ';
    const char ultimoGenere = traGeneri ? *std::max_element(filtro.begin(), filtro.end()) : ' ';

    // One payslip in key order: Avanti goes on to the next, Fine ends the walk.
    int contati = 0;
    std::vector<char> copia;
    const auto esamina = [&](const char* b, std::size_t lunghezza) {
        if (pds::lettera(b, bu::BU_TIPO) != 'B' || pds::intero(b, bu::BU_ANNO) != anno ||
            pds::intero(b, bu::BU_DIPENDENTE) != dipendente)
            return Passo::Fine;
        const int mese = pds::intero(b, bu::BU_MESE);
        if (mese > aMese) return Passo::Fine;
        const char g = pds::lettera(b, bu::BU_GENERE);
        if (limite == -1 && mese == aMese &&
            (g > static_cast<char>(genere) ||
             (g == static_cast<char>(genere) && pds::intero(b, bu::BU_NUMERO) >= numero)))
            return Passo::Fine;
        // With `limite` 1 only the payslips of month `aMese` that follow the given one are seen.
        if (limite == 1 && mese == aMese &&
            (g < static_cast<char>(genere) ||
             (g == static_cast<char>(genere) && pds::intero(b, bu::BU_NUMERO) <= numero)))
            return Passo::Avanti;
        if (traGeneri && mese == aMese && g > ultimoGenere) return Passo::Fine;
        if (!filtro.empty() && filtro.find(g) == std::string_view::npos) return Passo::Avanti;
        if (visitatore == nullptr) {
            ++contati;
            return Passo::Avanti;
        }
        // With a copy of at least a payslip's length, so that the visitor may read any field.
        copia.assign(std::max<std::size_t>(lunghezza, LUNGHEZZA_RECORD_BUSTA), 0);
        std::copy(b, b + lunghezza, copia.begin());
        const int risposta = visitatore(copia.data(), dati);
        if (risposta == 3) return Passo::Avanti;
        ++contati;
        return risposta == 2 ? Passo::Fine : Passo::Avanti;
    };

    if (numeroAmbitoLetture() != 0) {
        // Within a payslip's reads the employee's payslips of the months walked are read once
        // and walked again from the copy while this process has changed nothing of the
        // archive; a change made while the walk is under way (by a visitor) has them read afresh
        // and the walk go on from the payslip after the one it stood on.
        AnnoBuste buste;
        if (!leggiAnnoBuste(percorso, anno, dipendente, daMese, aMese, buste)) return -1;
        const auto primaDelPrimo = [&](const char* b) {
            const int mese = pds::intero(b, bu::BU_MESE);
            return mese < daMese ||
                   (mese == daMese && static_cast<unsigned char>(pds::lettera(b, bu::BU_GENERE)) <
                                          static_cast<unsigned char>(primoGenere));
        };
        std::size_t i = 0;
        while (i < buste.quante()) {
            const char* b = buste.busta(i);
            if (primaDelPrimo(b)) {
                ++i;
                continue;
            }
            if (esamina(b, buste.lunghezza) == Passo::Fine) break;
            if (!buste.ancoraBuone()) {
                const ChiaveAnnoBusta ultima = chiaveAnnoBusta(b);
                if (!leggiAnnoBuste(percorso, anno, dipendente, daMese, aMese, buste)) break;
                i = 0;
                while (i < buste.quante() && !(ultima < chiaveAnnoBusta(buste.busta(i))))
                    ++i;
                continue;
            }
            ++i;
        }
        return contati;
    }

    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) return -1;
    std::vector<char> busta(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    pds::setLettera(busta, bu::BU_TIPO, 'B');
    pds::setIntero(busta.data(), bu::BU_ANNO, anno);
    pds::setIntero(busta.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(busta.data(), bu::BU_MESE, daMese);
    pds::setLettera(busta, bu::BU_GENERE, primoGenere);
    pds::setIntero(busta.data(), bu::BU_NUMERO, -32768);
    // In the last month the payslip after one is looked up by the next number of its key (the
    // key is unique): a walk that ends there reads one record, not the records after it read
    // ahead for a walk that goes on.
    const auto successiva = [&]() {
        const int n = pds::intero(busta.data(), bu::BU_NUMERO);
        if (pds::intero(busta.data(), bu::BU_MESE) != aMese || n >= 32767)
            return archivio.leggiSuccessivo(busta);
        pds::setIntero(busta.data(), bu::BU_NUMERO, n + 1);
        return archivio.leggiDaChiave(busta);
    };
    for (int rc = archivio.leggiDaChiave(busta); rc == 0; rc = successiva())
        if (esamina(busta.data(), busta.size()) == Passo::Fine) break;
    return contati;
}

int fnLAVAccessoNumericaDipendentiExW32(const char* percorso, char* scheda, int anno, int numero,
                                        int modo, int /*flag*/) {
    if (percorso == nullptr) return -1;
    return accediDipendente(percorso, scheda, anno, numero, modo, 'N');
}

}  // namespace kal::labor::files
