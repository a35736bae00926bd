#include "filing_engine/posting/voci_m7xx_pendenti.hpp"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/progressivi.hpp"
#include "filing_engine/posting/scorri_voci_tele_rv.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {
namespace rv_ = pds::tele_rv;
constexpr int GRUPPO = 9;

// The renewal count of a pending code "$nnn"; -1 for any other code.
int conteggioPendente(const char* codice) {
    if (codice[0] != '$') return -1;
    int n = 0;
    for (int i = 1; i < 4; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(codice[i]))) return -1;
        n = n * 10 + (codice[i] - '0');
    }
    return n;
}

// A final renewal code "M7%02d": "M7" and two digits from 01 to 99.
bool codiceRinnovoFinale(const char* codice) {
    if (codice[0] != 'M' || codice[1] != '7') return false;
    if (!std::isdigit(static_cast<unsigned char>(codice[2])) ||
        !std::isdigit(static_cast<unsigned char>(codice[3])))
        return false;
    return codice[2] != '0' || codice[3] != '0';
}

// True when the item declares nothing: no amount, base, days or hours, the figures its
// "AltreADebito" row carries.
bool voceVuota(const char* r) {
    return pds::dec(r, rv_::RV_IMPORTO_N).zero() && pds::dec(r, rv_::RV_IMPONIBILE_N).zero() &&
           pds::intero(r, rv_::RV_GIORNI_N) == 0 && pds::dec(r, rv_::RV_ORE_N).zero();
}

struct Somma {
    int primo, secondo;
    core::Dec totale;
    int trovato = 0;
};

int sommaVoce(const char* r, void* contesto) {
    auto* s = static_cast<Somma*>(contesto);
    if (pds::intero(r, rv_::RV_PROGRESSIVO) != s->primo ||
        pds::intero(r, rv_::RV_PROGRESSIVO_2) != s->secondo ||
        pds::lettera(r, rv_::RV_CODICE_N) != '$')
        return 0;
    s->totale += pds::dec(r, rv_::RV_IMPORTO_N);
    s->trovato = 1;
    return 0;
}

// Adds the parts of a pending item of count n >= 9 (or none for 0) with their own progressives.
// 0 done, 1 failure (shown).
int aggiungiParti(isam::ArchivioAperto& rv, const std::string& nome, const std::vector<char>& voce,
                  int n) {
    if (n <= 0) return 0;
    const core::Dec importo = pds::dec(voce.data(), rv_::RV_IMPORTO_N);
    const core::Dec quota = arrotondatoValuta(core::Dec::dividi(importo, core::Dec::daIntero(n)) *
                                              core::Dec::daIntero(GRUPPO));
    std::vector<char> parte = voce;
    auto aggiungi = [&](const char* codice, core::Dec valore) {
        const int progressivo = fnProssimoProgressivoTele(parte.data(), nome.c_str());
        if (progressivo < 0) return 1;
        pds::setIntero(parte.data(), rv_::RV_PROGRESSIVO_3, progressivo);
        std::memcpy(pds::posto(parte.data(), rv_::RV_CODICE_N), codice, rv_::RV_CODICE_N.lunghezza);
        pds::setDec(parte.data(), rv_::RV_IMPORTO_N, valore);
        return fnScriviRecord(rv.handle(), parte.data(), nome.c_str());
    };
    core::Dec assegnato;
    for (int k = 0; k < n / GRUPPO; ++k) {
        if (aggiungi("M709", quota) != 0) return 1;
        assegnato += quota;
    }
    if (const int resto = n % GRUPPO; resto != 0) {
        char codice[8];
        std::snprintf(codice, sizeof codice, "M7%02d", resto);
        if (aggiungi(codice, importo - assegnato) != 0) return 1;
    }
    return 0;
}
}  // namespace

int fnSommaVociM7XXPendenti(const char* parametri, const char* lavoratore, int primo, int secondo,
                            char* totale) {
    if (parametri == nullptr || lavoratore == nullptr || totale == nullptr) return 0;
    const std::string filtro(filtroPosizione(parametri));
    Somma somma{primo, secondo, campi::decimale(totale, 0)};
    if (fnScorriVociTeleRV(aziendaParametri(parametri), "NC", annoParametri(parametri),
                           meseParametri(parametri),
                           filtroPosizioneImpostato(parametri) ? filtro.c_str() : nullptr,
                           lavoratore, sommaVoce, &somma) < 0)
        return -1;
    campi::salvaDecimale(totale, 0, somma.totale);
    return somma.trovato;
}

namespace {
// Sets the record to the key of the run's first "NC" item (of the position filter when set).
void chiaveInizioMese(std::vector<char>& r, int anno, int mese, const std::string* filtro) {
    pds::setTesto(r.data(), rv_::RV_TIPO, "NC");
    pds::setIntero(r.data(), rv_::RV_MESE, mese);
    pds::setIntero(r.data(), rv_::RV_ANNO, anno);
    pds::setTesto(r.data(), rv_::RV_POSIZIONE, "");
    if (filtro != nullptr)
        std::memcpy(pds::posto(r.data(), rv_::RV_POSIZIONE), filtro->data(),
                    rv_::RV_POSIZIONE.lunghezza);
    pds::setTesto(r.data(), rv_::RV_LAVORATORE, "");
    for (const pds::Campo* campo :
         {&rv_::RV_PROGRESSIVO, &rv_::RV_PROGRESSIVO_2, &rv_::RV_PROGRESSIVO_3})
        pds::setIntero(r.data(), *campo, 0);
}

// True while the record is an "NC" item of the run's month (and position filter).
bool voceDelMese(const std::vector<char>& r, int anno, int mese, const std::string* filtro) {
    return pds::inizia(r.data(), rv_::RV_TIPO, "NC") &&
           pds::intero(r.data(), rv_::RV_ANNO) == anno &&
           pds::intero(r.data(), rv_::RV_MESE) == mese &&
           (filtro == nullptr || std::memcmp(pds::posto(r.data(), rv_::RV_POSIZIONE),
                                             filtro->data(), rv_::RV_POSIZIONE.lunghezza) == 0);
}
}  // namespace

int fnM7XX_ConvertiVociPendenti(const char* parametri) {
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    const std::string filtro(filtroPosizione(parametri));
    const std::string* conFiltro = filtroPosizioneImpostato(parametri) ? &filtro : nullptr;
    const std::string nome = percorsoArchivioLav(aziendaParametri(parametri), "tele_rv");
    isam::ArchivioAperto rv(nome, 'u', 'm');
    if (!rv) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", rv.errore(), nome);
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(rv.lunghezzaRecord()), ' ');
    const std::span<char> record(r.data(), r.size());
    chiaveInizioMese(r, anno, mese, conFiltro);

    int rc = rv.leggiDaChiave(record);
    while (rc == 0 && voceDelMese(r, anno, mese, conFiltro)) {
        char* codice = pds::posto(r.data(), rv_::RV_CODICE_N);
        const int n = conteggioPendente(codice);
        if (n >= 1 && n <= 8) {
            codice[0] = 'M';
            codice[1] = '7';
            if (fnScriviRecord(rv.handle(), r.data(), nome.c_str()) != 0) return 1;
            // Read again from the key: the rewritten item is no longer pending and is passed.
            rc = rv.leggiDaChiave(record);
            continue;
        }
        if (n >= 0) {
            if (aggiungiParti(rv, nome, r, n) != 0) return 1;
            if (const int e = rv.cancella(record); e != 0) {
                mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s", e, nome);
                return 1;
            }
            // The walk resumes at the first item after the deleted one.
            rc = rv.leggiDaChiave(record);
            continue;
        }
        rc = rv.leggiSuccessivo(record);
    }
    return 0;
}

void sbPuliziaTeleRvM7(const char* parametri) {
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    const std::string filtro(filtroPosizione(parametri));
    const std::string* conFiltro = filtroPosizioneImpostato(parametri) ? &filtro : nullptr;
    const std::string nome = percorsoArchivioLav(aziendaParametri(parametri), "tele_rv");
    isam::ArchivioAperto rv(nome, 'u', 'm');
    // An archive that does not open was shown by the conversion just before.
    if (!rv) return;
    std::vector<char> r(static_cast<std::size_t>(rv.lunghezzaRecord()), ' ');
    const std::span<char> record(r.data(), r.size());
    chiaveInizioMese(r, anno, mese, conFiltro);
    int rc = rv.leggiDaChiave(record);
    while (rc == 0 && voceDelMese(r, anno, mese, conFiltro)) {
        if (!codiceRinnovoFinale(pds::posto(r.data(), rv_::RV_CODICE_N)) || !voceVuota(r.data())) {
            rc = rv.leggiSuccessivo(record);
            continue;
        }
        if (const int e = rv.cancella(record); e != 0) {
            // The rest stays as it is: a later run cleans it.
            mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s", e, nome);
            return;
        }
        rc = rv.leggiDaChiave(record);
    }
}

}  // namespace kal::filing
