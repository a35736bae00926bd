#include "filing_engine/declarants/dettagli_enpals.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/declarants/dettagli_enpals_record.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/pag/posent.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace at = pds::atele;
namespace pe = pds::posent;
using core::Dec;
using namespace enpals;

constexpr const char* ATELE = "/usr/lav/base/atele";
constexpr int LUNGHEZZA_ATELE = 512;
constexpr int LAYOUT_ATELE = 3;

// The worker record of mtele: its key fields.
constexpr int MT_MESE = 2;
constexpr int MT_ANNO = 4;
constexpr int MT_POSIZIONE = 6;
constexpr int MT_LAVORATORE = 16;
constexpr int MT_PROGRESSIVO = 32;

// Position record of posent/posenp: the entity code follows the 10-character number.
constexpr int POS_CODICE_ENTE = 75;
constexpr int LUNGHEZZA_ENTE = 4;
constexpr const char* ENTE_SPETTACOLO = "0001";

// The entertainment company record of atele (category 'E').
constexpr char CATEGORIA_ENPALS = 'E';
constexpr int AT_POSIZIONE_6 = 250;       // the position number's first 6 characters
constexpr int AT_POSIZIONE_ULTIME = 256;  // its 7th to 9th digits as a 2-byte integer
constexpr int AT_258 = 258;               // 3 characters, cleared
constexpr int AT_261 = 261;               // 2 characters, cleared
constexpr int AT_IMPORTO_263 = 263;       // decimal, zero
constexpr int AT_270 = 270;               // 1 character, cleared
constexpr int AT_IMPORTO_271 = 271;       // decimal, zero
constexpr int AT_DATA_278 = 278;          // date, none
constexpr int AT_DATA_282 = 282;          // date, none

bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

// A caller's text of up to `lunghezza` characters as a blank-padded field: a terminator ends it.
std::string testoFisso(const char* testo, int lunghezza) {
    std::string t(static_cast<std::size_t>(lunghezza), ' ');
    if (testo == nullptr) return t;
    for (int i = 0; i < lunghezza && testo[i] != '\0'; ++i)
        t[static_cast<std::size_t>(i)] = testo[i];
    return t;
}

// The 7th to 9th characters of the position number read as a number (digits up to the first
// other character, after leading blanks).
int ultimeCifrePosizione(const char* numero) {
    int i = 6, valore = 0;
    while (i < LUNGHEZZA_POSIZIONE_ENPALS && numero[i] == ' ')
        ++i;
    for (; i < LUNGHEZZA_POSIZIONE_ENPALS && numero[i] >= '0' && numero[i] <= '9'; ++i)
        valore = valore * 10 + (numero[i] - '0');
    return valore;
}

// The key of a worker's rows from his mtele record, or of the month's rows (option 4) with the
// filter's position; row progressive 0, so that the read starts at the first row.
void chiaveInizio(char* riga, const char* parametri, const char* lavoratore, bool mese,
                  bool filtrato) {
    std::memcpy(riga + ENR_ANNO, lavoratore + MT_ANNO, 2);
    std::memcpy(riga + ENR_MESE, lavoratore + MT_MESE, 2);
    std::memset(riga + ENR_MATRINPS, ' ', LUNGHEZZA_MATRINPS);
    if (mese) {
        if (filtrato)
            std::memcpy(riga + ENR_MATRINPS, parametri + PAR_FILTRO_POSIZIONE,
                        LUNGHEZZA_POSIZIONE_ENPALS);
        std::memset(riga + ENR_CFDIP, ' ', LUNGHEZZA_CFDIP);
        core::salvaInt16(riga + ENR_NUMELE, 0);
    } else {
        std::memcpy(riga + ENR_MATRINPS, lavoratore + MT_POSIZIONE, LUNGHEZZA_MATRINPS);
        std::memcpy(riga + ENR_CFDIP, lavoratore + MT_LAVORATORE, LUNGHEZZA_CFDIP);
        std::memcpy(riga + ENR_NUMELE, lavoratore + MT_PROGRESSIVO, 2);
    }
    core::salvaInt16(riga + ENR_PROREC, 0);
}

bool daCancellare(const char* riga, int opzioni) {
    if (opzioni & (ENPALS_CANCELLA_LAVORATORE | ENPALS_CANCELLA_MESE)) return true;
    if ((opzioni & ENPALS_CANCELLA_NEGATIVI) && fnIsCodiceRetribuzioneOrdinaria(riga) == 1 &&
        campi::decimale(riga, ENR_IMPONIBILE).segno() < 0)
        return true;
    return (opzioni & ENPALS_CANCELLA_SENZA_CODICE) && vuoto(riga + ENR_CODICE, 2);
}

// Option 32: an ordinary row declares at most 26 days; another row at most the days of its
// period, when it has both dates. True when the days changed.
bool limitaGiorni(char* riga) {
    int limite = -1;
    if (fnIsCodiceRetribuzioneOrdinaria(riga) == 1) {
        limite = GIORNI_MASSIMI_ORDINARI;
    } else {
        const int32_t inizio = core::caricaInt32(riga + ENR_INIZIO);
        const int32_t fine = core::caricaInt32(riga + ENR_FINE);
        if (inizio != 0 && fine != 0) limite = fine - inizio + 1;
    }
    const int giorni = core::caricaInt16(riga + ENR_GIORNI);
    if (limite < 0 || giorni <= limite) return false;
    core::salvaInt16(riga + ENR_GIORNI, static_cast<int16_t>(limite));
    return true;
}

void arrotonda(char* riga) {
    for (int offset : IMPORTI_ARROTONDATI)
        labor::svc4::fnArrotondLire_EuroW32(riga + offset, 0, statoCalcolo().gestioneEuro);
}

}  // namespace

int fnIsCodiceRetribuzioneOrdinaria(const char* riga) {
    return fnIsTipoRetribuzioneRN_P1_P8(riga + ENR_CODICE);
}

void ExEnpals_sbAggiornaCancellaDettagliModello(int azienda, const char* parametri,
                                                const char* recordLavoratore, int opzioni,
                                                int32_t* contatore) {
    if (recordLavoratore == nullptr) return;
    const std::string percorso = percorsoArchivioLav(azienda, "exenpdet");
    isam::ArchivioAperto dettagli(percorso, 'u', 'm');
    if (!dettagli) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", dettagli.errore(), percorso);
        return;
    }
    const bool mese = (opzioni & ENPALS_CANCELLA_MESE) != 0;
    const bool filtrato = mese && parametri != nullptr && filtroPosizioneImpostato(parametri);
    // Room for the key fields whatever the stored record length.
    std::vector<char> buffer(
        static_cast<std::size_t>(std::max(dettagli.lunghezzaRecord(), LUNGHEZZA_DETTAGLIO)), '\0');
    char* riga = buffer.data();
    const std::span<char> record(riga, static_cast<std::size_t>(dettagli.lunghezzaRecord()));
    chiaveInizio(riga, parametri, recordLavoratore, mese, filtrato);
    const std::string chiave(riga, LUNGHEZZA_CHIAVE_LAVORATORE);
    const int anno = core::caricaInt16(recordLavoratore + MT_ANNO);
    const int numeroMese = core::caricaInt16(recordLavoratore + MT_MESE);

    for (int rc = dettagli.leggiDaChiave(record); rc == 0;) {
        if (core::caricaInt16(riga + ENR_ANNO) != anno ||
            core::caricaInt16(riga + ENR_MESE) != numeroMese)
            break;
        if (mese ? filtrato && std::memcmp(riga + ENR_MATRINPS, chiave.data() + ENR_MATRINPS,
                                           LUNGHEZZA_POSIZIONE_ENPALS) != 0
                 : std::memcmp(riga + ENR_MATRINPS, chiave.data() + ENR_MATRINPS,
                               ENR_PROREC - ENR_MATRINPS) != 0)
            break;
        if (daCancellare(riga, opzioni)) {
            if (dettagli.cancella(record) == 0) {
                // The next row is the first at or after the deleted one's key.
                rc = dettagli.leggiDaChiave(record);
                continue;
            }
            mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s", dettagli.errore(),
                                 percorso);
        } else {
            const bool arrotondata = (opzioni & ENPALS_ARROTONDA) != 0;
            if (arrotondata) arrotonda(riga);
            const bool limitata = (opzioni & ENPALS_LIMITA_GIORNI) != 0 && limitaGiorni(riga);
            if ((arrotondata || limitata) && dettagli.riscrivi(record) != 0)
                mostraErroreArchivio("Errore <%d> in aggiornamento archivio: %s", dettagli.errore(),
                                     percorso);
        }
        // A row whose deletion failed stays in the archive as well: the builder writes the
        // worker record of every worker that still has rows.
        if (contatore != nullptr) ++*contatore;
        rc = dettagli.leggiSuccessivo(record);
    }
}

int ExEnpals_fnFileQuadraturaScrivi(const char* percorso, int azienda, int anno, int mese,
                                    const char* posizione, char* totale) {
    if (totale != nullptr) Dec{}.salva(totale, campi::LUNGHEZZA_DECIMALE_CAMPO);
    std::vector<char> vuota(LUNGHEZZA_DETTAGLIO, '\0');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(vuota.data(), LUNGHEZZA_DETTAGLIO,
                                                   LAYOUT_DETTAGLIO) != 0)
        return 1;
    const std::string pathDettagli = percorsoArchivioLav(azienda, "exenpdet");
    isam::ArchivioAperto dettagli(pathDettagli, 'r', 'm');
    if (!dettagli) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", dettagli.errore(),
                             pathDettagli);
        return -1;
    }
    const std::string pathFile = percorso != nullptr ? percorso : "";
    isam::ArchivioAperto file(pathFile, 'u', 'm');
    if (!file) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", file.errore(), pathFile);
        return -1;
    }
    const int lunghezza =
        std::max({dettagli.lunghezzaRecord(), file.lunghezzaRecord(), LUNGHEZZA_DETTAGLIO});
    std::vector<char> bufferRiga(static_cast<std::size_t>(lunghezza), '\0');
    std::vector<char> bufferTotali(static_cast<std::size_t>(lunghezza), '\0');
    char* riga = bufferRiga.data();
    char* totali = bufferTotali.data();
    const std::span<char> recordRiga(riga, static_cast<std::size_t>(dettagli.lunghezzaRecord()));
    const std::span<char> recordTotali(totali, static_cast<std::size_t>(file.lunghezzaRecord()));

    const std::string matricola = testoFisso(posizione, LUNGHEZZA_MATRINPS);
    std::copy(vuota.begin(), vuota.end(), riga);
    core::salvaInt16(riga + ENR_ANNO, static_cast<int16_t>(anno));
    core::salvaInt16(riga + ENR_MESE, static_cast<int16_t>(mese));
    std::memcpy(riga + ENR_MATRINPS, matricola.data(), LUNGHEZZA_MATRINPS);
    std::memset(riga + ENR_CFDIP, ' ', LUNGHEZZA_CFDIP);
    core::salvaInt16(riga + ENR_NUMELE, 0);
    core::salvaInt16(riga + ENR_PROREC, 0);

    Dec somma;
    for (int rc = dettagli.leggiDaChiave(recordRiga); rc == 0;
         rc = dettagli.leggiSuccessivo(recordRiga)) {
        if (core::caricaInt16(riga + ENR_ANNO) != anno ||
            core::caricaInt16(riga + ENR_MESE) != mese ||
            std::memcmp(riga + ENR_MATRINPS, matricola.data(), LUNGHEZZA_MATRINPS) != 0)
            break;
        // Each worker's record starts from the empty one: a worker without a record yet must not
        // take the amounts of the one read before him.
        const auto nuovo = [&] {
            std::copy(vuota.begin(), vuota.end(), totali);
            std::memcpy(totali, riga, ENR_NUMELE);
            core::salvaInt16(totali + ENR_NUMELE, 1);
            core::salvaInt16(totali + ENR_PROREC, 1);
        };
        nuovo();
        const bool esiste = file.leggiEsatto(recordTotali) == 0;
        if (!esiste) nuovo();
        for (int offset : IMPORTI_QUADRATURA) {
            const Dec importo = campi::decimale(riga, offset);
            campi::salvaDecimale(totali, offset, campi::decimale(totali, offset) + importo);
            somma += importo;
        }
        if (esiste ? file.riscrivi(recordTotali) != 0 : file.aggiungi(recordTotali) != 0)
            mostraErroreArchivio(esiste ? "Errore <%d> in aggiornamento archivio: %s"
                                        : "Errore <%d> in scrittura archivio: %s",
                                 file.errore(), pathFile);
    }
    if (totale != nullptr) somma.salva(totale, campi::LUNGHEZZA_DECIMALE_CAMPO);
    return 0;
}

void sbCopiaCampo(const char* origine, char* destinazione, int lunghezza) {
    if (origine == nullptr || destinazione == nullptr || lunghezza <= 0) return;
    std::memmove(destinazione, origine, static_cast<std::size_t>(lunghezza));
}

int fnConfrontaEnteRimappato(const char* codice, const char* posizione) {
    return fnConfrontaEnte(codice, posizione);
}

int fnConfrontaEnte(const char* codice, const char* posizione) {
    return std::memcmp(posizione + POS_CODICE_ENTE, codice, LUNGHEZZA_ENTE) == 0 ? 0 : 1;
}

int fnScriviAteleEnpals(int atele, const char* parametri, const char* posizione, int /*area*/) {
    const int azienda = aziendaParametri(parametri);
    std::vector<char> ditta(pds::lavditte::tracciato.lunghezza, '\0');
    if (fnLeggiAziendaArea(azienda, ditta.data(), "lav", "lavditte", 1) != 0) return 1;
    const int lunghezza = std::max(isam::GetRecSize(atele), LUNGHEZZA_ATELE);
    std::vector<char> buffer(static_cast<std::size_t>(lunghezza), '\0');
    char* r = buffer.data();
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, lunghezza, LAYOUT_ATELE) != 0) return 1;
    r[at::AT_TIPO.offset] = 'A';
    core::salvaInt16(r + at::AT_ANNO.offset, static_cast<int16_t>(annoParametri(parametri)));
    core::salvaInt16(r + at::AT_MESE.offset, static_cast<int16_t>(meseParametri(parametri)));
    core::salvaInt16(r + at::AT_DITTA.offset, static_cast<int16_t>(azienda));
    const char* numero = posizione + pe::PE_POSIZIONE.offset;
    std::memcpy(r + at::AT_POSIZIONE.offset, numero, LUNGHEZZA_POSIZIONE_ENPALS);
    r[at::AT_CATEGORIA.offset] = CATEGORIA_ENPALS;
    // The stored record keeps the fields this step does not write.
    const std::vector<char> chiave(buffer);
    if (isam::isamrk(atele, r, 0) != 0) std::copy(chiave.begin(), chiave.end(), r);

    std::memcpy(r + at::AT_CODICE_MITTENTE.offset,
                ditta.data() + pds::lavditte::LD_CODICE_MITTENTE.offset, 2);
    r[at::AT_EMENS.offset] = 'S';
    std::memcpy(r + AT_POSIZIONE_6, numero, 6);
    core::salvaInt16(r + AT_POSIZIONE_ULTIME, static_cast<int16_t>(ultimeCifrePosizione(numero)));
    std::memset(r + AT_258, ' ', 3);
    std::memset(r + AT_261, ' ', 2);
    campi::salvaDecimale(r, AT_IMPORTO_263, Dec{});
    r[AT_270] = ' ';
    campi::salvaDecimale(r, AT_IMPORTO_271, Dec{});
    core::salvaInt32(r + AT_DATA_278, 0);
    core::salvaInt32(r + AT_DATA_282, 0);
    return fnScriviRecord(atele, r, ATELE);
}

int fnAggiornaAteleEnpals(const char* parametri, const char* /*recordAzienda*/,
                          const char* percorsoPosizioni, int area) {
    const std::string percorso = percorsoPosizioni != nullptr ? percorsoPosizioni : "";
    isam::ArchivioAperto posizioni(percorso, 'r', 'm');
    if (!posizioni) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", posizioni.errore(), percorso);
        return 1;
    }
    isam::ArchivioAperto atele(ATELE, 'u', 'm');
    if (!atele) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", atele.errore(), ATELE);
        return 1;
    }
    const int azienda = aziendaParametri(parametri);
    const bool conFiltro = filtroPosizioneImpostato(parametri);
    const std::string_view filtro = filtroPosizione(parametri);
    std::vector<char> buffer(static_cast<std::size_t>(std::max<int>(posizioni.lunghezzaRecord(),
                                                                    pe::tracciato.lunghezza)),
                             '\0');
    char* p = buffer.data();
    const std::span<char> record(p, static_cast<std::size_t>(posizioni.lunghezzaRecord()));
    p[pe::PE_TIPO.offset] = 'A';
    core::salvaInt16(p + pe::PE_DITTA.offset, static_cast<int16_t>(azienda));
    core::salvaInt16(p + pe::PE_CODICE.offset, 0);
    for (int rc = posizioni.leggiDaChiave(record);
         rc == 0 && p[pe::PE_TIPO.offset] == 'A' &&
         core::caricaInt16(p + pe::PE_DITTA.offset) == azienda;
         rc = posizioni.leggiSuccessivo(record)) {
        if (area == 1 && fnConfrontaEnteRimappato(ENTE_SPETTACOLO, p) != 0) continue;
        if (area == 2 && fnConfrontaEnte(ENTE_SPETTACOLO, p) != 0) continue;
        const char* numero = p + pe::PE_POSIZIONE.offset;
        if (vuoto(numero, pe::PE_POSIZIONE.lunghezza)) continue;
        if (conFiltro && std::memcmp(numero, filtro.data(), filtro.size()) != 0) continue;
        if (fnScriviAteleEnpals(atele.handle(), parametri, p, area) != 0) return 1;
    }
    return 0;
}

}  // namespace kal::filing

extern "C" void ExEnpals_sbAggiornaCancellaDettagliModelloW32(int32_t azienda,
                                                              const char* parametri,
                                                              const char* recordLavoratore,
                                                              int32_t opzioni, int32_t* contatore) {
    kal::filing::ExEnpals_sbAggiornaCancellaDettagliModello(azienda, parametri, recordLavoratore,
                                                            opzioni, contatore);
}

extern "C" int32_t ExEnpals_fnFileQuadraturaScriviW32(const char* percorso, int32_t azienda,
                                                      int32_t anno, int32_t mese,
                                                      const char* posizione, char* totale) {
    return kal::filing::ExEnpals_fnFileQuadraturaScrivi(percorso, azienda, anno, mese, posizione,
                                                        totale);
}

extern "C" void ExEnpals_sbMatricolaEnpalsW32(const char* origine, char* destinazione,
                                              int32_t lunghezza) {
    kal::filing::sbCopiaCampo(origine, destinazione, lunghezza);
}
