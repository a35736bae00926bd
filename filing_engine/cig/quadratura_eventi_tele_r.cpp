#include "filing_engine/cig/quadratura_eventi_tele_r.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace tr = pds::tele_r;
using core::Dec;

constexpr int LUNGHEZZA_CODICE = 3;
constexpr int NUMERO_EVENTI = 19;
// The worker's key in mtele and tele_r: kind, month, year, position, worker, progressive.
constexpr int INIZIO_CHIAVE_LAVORATORE = tr::TR_MESE.offset;
constexpr int FINE_CHIAVE_LAVORATORE = tr::TR_PROGRESSIVO.fine();
static_assert(pds::mtele::MT_MESE.offset == INIZIO_CHIAVE_LAVORATORE &&
              pds::mtele::MT_PROGRESSIVO.fine() == FINE_CHIAVE_LAVORATORE);
// The payroll's rounding of declared amounts: to the whole currency unit.
constexpr int ARROTONDAMENTO_INTERO = 1;
constexpr int ARROTONDAMENTO_CENTESIMI = 0;
constexpr int MESI_ANNO = 12;

// Absence events: single codes, and code families given as a prefix with a range of final digits.
constexpr std::string_view EVENTI_ASSENZA[] = {
    "MAL", "INF", "MZ5", "MZ6", "MC1", "MD1", "AOA", "ASA", "ACT", "DON", "IDS",
    "DMO", "DVO", "DVV", "PAP", "PD1", "PG1", "PE1", "PB1", "TB1", "PD0", "PG0",
    "PE0", "PB0", "RA1", "PF1", "QB5", "TA1", "YA1", "YA2", "XB3"};
struct FamigliaEventi {
    std::string_view prefisso;
    char prima, ultima;
};
constexpr FamigliaEventi FAMIGLIE_ASSENZA[] = {
    {"MV", '0', '9'}, {"MZ", '0', '3'}, {"MA", '0', '9'}, {"MB", '0', '5'}};

constexpr std::string_view EVENTI_CIG[] = {"COR", "CSR", "CDR", "FDR", "AOR", "ASR", "AUA"};

bool eventoAssenza(std::string_view codice) {
    for (std::string_view c : EVENTI_ASSENZA)
        if (codice == c) return true;
    for (const FamigliaEventi& f : FAMIGLIE_ASSENZA)
        if (codice.substr(0, 2) == f.prefisso && codice[2] >= f.prima && codice[2] <= f.ultima)
            return true;
    return false;
}

bool eventoCig(std::string_view codice) {
    for (std::string_view c : EVENTI_CIG)
        if (codice == c) return true;
    return false;
}

// Walks the worker's "RC" records of tele_r: `quadra` gets each record and answers whether it
// changed; a changed record is rewritten. 0 or the last rewrite's result; 1 when tele_r cannot be
// opened, shown `avvisi` times (once for each check the walk stands for).
template <typename F>
int perRecordRC(const char* parametri, const char* chiaveMtele, F quadra, int avvisi = 1) {
    const std::string percorso = percorsoArchivioLav(aziendaParametri(parametri), "tele_r");
    isam::ArchivioAperto archivio(percorso, 'u', 'a');
    if (!archivio) {
        for (int i = 0; i < avvisi; ++i)
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(),
                                 percorso);
        return 1;
    }
    // Never shorter than the worker's key it is read by.
    std::vector<char> chiave(
        std::max<std::size_t>(static_cast<std::size_t>(archivio.lunghezzaRecord()),
                              FINE_CHIAVE_LAVORATORE),
        '\0');
    pds::setTesto(chiave.data(), tr::TR_TIPO, "RC");
    std::memcpy(chiave.data() + INIZIO_CHIAVE_LAVORATORE, chiaveMtele + INIZIO_CHIAVE_LAVORATORE,
                FINE_CHIAVE_LAVORATORE - INIZIO_CHIAVE_LAVORATORE);
    std::vector<char> r = chiave;
    int esito = 0;
    for (int rc = archivio.leggiDaChiave(r);
         rc == 0 && std::memcmp(r.data(), chiave.data(), FINE_CHIAVE_LAVORATORE) == 0;
         rc = archivio.leggiSuccessivo(r))
        if (quadra(r.data())) esito = fnScriviRecord(archivio.handle(), r.data(), "tele_r");
    return esito;
}

// The events of the record that `scelto` accepts: the sum of their amounts, each through
// `valore`, and the slot of the first one with the largest amount (-1 when none).
template <typename S, typename V>
int eventiScelti(const char* r, S scelto, V valore, Dec* somma) {
    int massimo = -1;
    Dec importoMassimo;
    for (int i = 0; i < NUMERO_EVENTI; ++i) {
        const std::string_view codice(pds::posto(r, tr::TR_EVENTO_CODICE, i), LUNGHEZZA_CODICE);
        if (!scelto(codice)) continue;
        const Dec importo = pds::dec(r, tr::TR_EVENTO_IMPORTO, i);
        *somma += valore(importo);
        if (massimo < 0 || importo > importoMassimo) {
            massimo = i;
            importoMassimo = importo;
        }
    }
    return massimo;
}

// The absence events of `r` capped at its reference amount, both rounded to the whole unit.
bool quadraEventiAssenza(char* r) {
    const auto intero = [](Dec v) { return arrotondatoValuta(v, ARROTONDAMENTO_INTERO); };
    Dec somma;
    const int massimo = eventiScelti(r, eventoAssenza, intero, &somma);
    const Dec riferimento = intero(pds::dec(r, tr::TR_RETRIBUZIONE_TEORICA));
    if (massimo < 0 || somma <= riferimento) return false;
    pds::setDec(r, tr::TR_EVENTO_IMPORTO,
                riferimento - (somma - intero(pds::dec(r, tr::TR_EVENTO_IMPORTO, massimo))),
                massimo);
    return true;
}

// The CIG events of `r` capped at the worker's monthly share of its reference amount, `fattore`
// the mtele record's monthly factor.
bool quadraEventiCig(char* r, Dec fattore) {
    Dec somma;
    const int massimo = eventiScelti(
        r, eventoCig, [](Dec v) { return v; }, &somma);
    const Dec riferimento = pds::dec(r, tr::TR_RETRIBUZIONE_TEORICA);
    const Dec massimale = arrotondatoValuta(
        Dec::dividi(riferimento * fattore, Dec::daIntero(MESI_ANNO)), ARROTONDAMENTO_CENTESIMI);
    if (massimo < 0 || somma <= massimale) return false;
    pds::setDec(r, tr::TR_EVENTO_IMPORTO,
                pds::dec(r, tr::TR_EVENTO_IMPORTO, massimo) - (somma - massimale), massimo);
    return true;
}

}  // namespace

int fnQuadraImportiEventiTeleR(const char* parametri, const char* chiaveMtele) {
    return perRecordRC(parametri, chiaveMtele, quadraEventiAssenza);
}

int fnQuadraImportiCigTeleR(const char* parametri, const char* mtele) {
    const Dec fattore = pds::dec(mtele, pds::mtele::MTDNUMMENS);
    return perRecordRC(parametri, mtele, [&](char* r) { return quadraEventiCig(r, fattore); });
}

int fnQuadraImportiEventiECigTeleR(const char* parametri, const char* mtele) {
    const Dec fattore = pds::dec(mtele, pds::mtele::MTDNUMMENS);
    // The two caps touch disjoint event codes and read only the reference amount besides, so
    // the CIG cap of a record gives the same amounts whether the absence cap was written first.
    return perRecordRC(
        parametri, mtele,
        [&](char* r) {
            const bool assenze = quadraEventiAssenza(r);
            const bool cig = quadraEventiCig(r, fattore);
            return assenze || cig;
        },
        2);
}

}  // namespace kal::filing
