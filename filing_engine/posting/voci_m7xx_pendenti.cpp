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
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {
constexpr int NC_MESE = 2;
constexpr int NC_ANNO = 4;
constexpr int NC_POSIZIONE = 6;
constexpr int NC_LAVORATORE = 16;
constexpr int NC_PRIMO = 32;
constexpr int NC_SECONDO = 34;
constexpr int NC_PROGRESSIVO = 36;
constexpr int NC_CODICE = 161;
constexpr int NC_IMPORTO = 176;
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

struct Somma {
    int primo, secondo;
    core::Dec totale;
    int trovato = 0;
};

int sommaVoce(const char* r, void* contesto) {
    auto* s = static_cast<Somma*>(contesto);
    if (campi::intero(r, NC_PRIMO) != s->primo || campi::intero(r, NC_SECONDO) != s->secondo ||
        r[NC_CODICE] != '$')
        return 0;
    s->totale += campi::decimale(r, NC_IMPORTO);
    s->trovato = 1;
    return 0;
}

// Adds the parts of a pending item of count n >= 9 (or none for 0) with their own progressives.
// 0 done, 1 failure (shown).
int aggiungiParti(isam::ArchivioAperto& rv, const std::string& nome, const std::vector<char>& voce,
                  int n) {
    if (n <= 0) return 0;
    const core::Dec importo = campi::decimale(voce.data(), NC_IMPORTO);
    const core::Dec quota = arrotondatoValuta(core::Dec::dividi(importo, core::Dec::daIntero(n)) *
                                              core::Dec::daIntero(GRUPPO));
    std::vector<char> parte = voce;
    auto aggiungi = [&](const char* codice, core::Dec valore) {
        const int progressivo = fnProssimoProgressivoTele(parte.data(), nome.c_str());
        if (progressivo < 0) return 1;
        core::salvaInt16(parte.data() + NC_PROGRESSIVO, static_cast<int16_t>(progressivo));
        std::memcpy(parte.data() + NC_CODICE, codice, 4);
        campi::salvaDecimale(parte.data(), NC_IMPORTO, valore);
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

int fnM7XX_ConvertiVociPendenti(const char* parametri) {
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    const bool conFiltro = filtroPosizioneImpostato(parametri);
    const std::string filtro(filtroPosizione(parametri));
    const std::string nome = percorsoArchivioLav(aziendaParametri(parametri), "tele_rv");
    isam::ArchivioAperto rv(nome, 'u', 'm');
    if (!rv) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", rv.errore(), nome);
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(rv.lunghezzaRecord()), ' ');
    const std::span<char> record(r.data(), r.size());
    std::memcpy(r.data(), "NC", 2);
    core::salvaInt16(r.data() + NC_MESE, static_cast<int16_t>(mese));
    core::salvaInt16(r.data() + NC_ANNO, static_cast<int16_t>(anno));
    std::memset(r.data() + NC_POSIZIONE, ' ', 10);
    if (conFiltro) std::memcpy(r.data() + NC_POSIZIONE, filtro.data(), 10);
    std::memset(r.data() + NC_LAVORATORE, ' ', 16);
    for (int i : {NC_PRIMO, NC_SECONDO, NC_PROGRESSIVO})
        core::salvaInt16(r.data() + i, 0);

    int rc = rv.leggiDaChiave(record);
    while (rc == 0) {
        if (std::memcmp(r.data(), "NC", 2) != 0 || campi::intero(r.data(), NC_ANNO) != anno ||
            campi::intero(r.data(), NC_MESE) != mese ||
            (conFiltro && std::memcmp(r.data() + NC_POSIZIONE, filtro.data(), 10) != 0))
            break;
        const int n = conteggioPendente(r.data() + NC_CODICE);
        if (n >= 1 && n <= 8) {
            r[NC_CODICE] = 'M';
            r[NC_CODICE + 1] = '7';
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

}  // namespace kal::filing
