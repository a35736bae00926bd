#include "platform/labor/svc4.hpp"

#include <strings.h>
#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/ambito_letture.hpp"

namespace kal::labor::svc4 {

namespace {

constexpr int PRIMO_ANNO_EURO = 2002;
// The descriptor whose numbered layouts are those of the catalogue.
constexpr const char* DESCRITTORE_DICHIARAZIONI = "lavmente";

// The currency of the company in work, as fnSettaGestioneEuro_LireW32 last gave it.
int valutaCorrente = 1;

// Lire to the euro.
constexpr core::Dec CAMBIO_LIRE_EURO = core::Dec::daScalato(193627000);

// The amounts of the shared tables (fields that hold money, as opposed to rates, hours and
// codes), by table: these are what the currency conversion touches.
struct ImportiTabella {
    std::string_view tabella;
    std::string_view campi[4];
};
constexpr ImportiTabella importiTabelle[] = {
    {"tabco", {"TC_IMPORTO"}},
};

// The table name of a path: its last component, without folders.
std::string_view nomeTabella(std::string_view percorso) {
    const auto barra = percorso.find_last_of("/\\");
    return barra == std::string_view::npos ? percorso : percorso.substr(barra + 1);
}

// The layout of a shared table: a table of the collaborators' payroll ("/usr/sub/...") that has a
// layout of its own ("sub_tabe", "sub_contrib") is read by it; any other by its file's name.
const pds::Tracciato* cercaTracciatoTabella(std::string_view percorso) {
    const std::string_view nome = nomeTabella(percorso);
    if (percorso.size() > 9 && strncasecmp(percorso.data(), "/usr/sub/", 9) == 0) {
        thread_local std::string proprio;
        proprio.assign("sub_").append(nome);
        if (const pds::Tracciato* t = pds::trovaTracciato(proprio)) return t;
    }
    return pds::trovaTracciato(nome);
}

// The layout of the table `percorso`, as cercaTracciatoTabella finds it. A payslip reads a
// handful of tables a hundred times in all: the thread keeps the last paths asked, as they came,
// with their layouts (the catalogue never changes).
const pds::Tracciato* tracciatoTabella(std::string_view percorso) {
    constexpr std::size_t MASSIMO = 64;
    constexpr std::size_t POSTI = 8;
    struct Posto {
        char percorso[MASSIMO] = {};
        std::size_t lunghezza = MASSIMO + 1;
        const pds::Tracciato* tracciato = nullptr;
    };
    struct Ultimi {
        std::array<Posto, POSTI> posto{};
        std::size_t prossimo = 0;
    };
    // Initialised as the program starts and reached once a call: the thread's own storage is
    // costly to find from a shared library.
    constinit thread_local Ultimi ultimiDelThread;
    Ultimi& ultimi = ultimiDelThread;
    for (const Posto& p : ultimi.posto)
        if (p.lunghezza == percorso.size() &&
            std::memcmp(p.percorso, percorso.data(), percorso.size()) == 0)
            return p.tracciato;
    const pds::Tracciato* tracciato = cercaTracciatoTabella(percorso);
    if (percorso.size() <= MASSIMO) {
        Posto& p = ultimi.posto[ultimi.prossimo];
        ultimi.prossimo = (ultimi.prossimo + 1) % POSTI;
        std::memcpy(p.percorso, percorso.data(), percorso.size());
        p.lunghezza = percorso.size();
        p.tracciato = tracciato;
    }
    return tracciato;
}

// The record's amounts in lire, rounded to the lira.
// Converts the amounts of `record`, `lunghezza` bytes long, to lire; an amount that the stored
// record is too short to hold is left alone.
void convertiInLire(const pds::Tracciato& tracciato, char* record, std::size_t lunghezza) {
    for (const ImportiTabella& voce : importiTabelle) {
        if (voce.tabella.size() != tracciato.nome.size() ||
            strncasecmp(voce.tabella.data(), tracciato.nome.data(), voce.tabella.size()) != 0)
            continue;
        for (std::string_view nome : voce.campi) {
            if (nome.empty()) continue;
            const pds::Campo* campo = pds::trovaCampo(tracciato, nome);
            if (campo == nullptr || campo->tipo != pds::TipoCampo::Decimale) continue;
            for (int r = 0; r < campo->ripetizioni; ++r) {
                if (static_cast<std::size_t>(campo->offsetDi(r) + campo->lunghezza) > lunghezza)
                    break;
                char* posto = record + campo->offsetDi(r);
                const core::Dec euro = core::Dec::carica(posto, campo->lunghezza);
                const core::Dec lire = (euro * CAMBIO_LIRE_EURO).arrotondato(0);
                if (lire.entraIn(campo->lunghezza)) lire.salva(posto, campo->lunghezza);
            }
        }
    }
}

}  // namespace

int fnSettaGestioneEuro_LireW32(int /*ditta*/, int anno, int* flag) {
    const int euro = anno >= PRIMO_ANNO_EURO ? 1 : 0;
    if (flag != nullptr) *flag = euro;
    valutaCorrente = euro;
    return euro;
}

namespace {

// The numbered layouts of the payroll descriptors: "pagbus02" the payslip and its companion
// records, "pagbus03" the work archives of a payslip. Each is the record of a catalogued archive.
struct LayoutPaghe {
    std::string_view descrittore;
    int numero;
    std::string_view archivio;
};
constexpr LayoutPaghe layoutPaghe[] = {
    {"pagbus02", 0, "buste"},     // the payslip
    {"pagbus02", 24, "abuste"},   // its other data
    {"pagbus02", 25, "evcig"},    // a CIG event
    {"pagbus02", 27, "abuste"},   // its new-adjustment data
    {"pagbus02", 35, "feper"},    // the holiday ledger
    {"pagbus03", 1, "evcigbs"},   // the payslip's CIG link
    {"pagbus03", 4, "busanfp"},   // family-allowance arrears
    {"pagbus03", 7, "busconfs"},  // fund contributions
    {"pagbus03", 9, "buscausa"},  // pay-item rows
    {"pagbus03", 10, "busres30"},
    // The wage-supplement record of a pay item, a loan, the workforce-threshold detail.
    {"pagbus02", 36, "cigsol"},
    {"pagbus02", 37, "prestiti"},
    {"pagbus03", 8, "busdimd"},
    // The payslip's pay-item record.
    {"pagbus02", 1, "cbuste"},
    // The collaborators' pay-item detail.
    {"subbus02", 19, "buscausa"},
};

const pds::Tracciato* layoutDelDescrittore(const char* descrittore, int numeroLayout) {
    for (const LayoutPaghe& voce : layoutPaghe)
        if (voce.numero == numeroLayout && voce.descrittore.size() == std::strlen(descrittore) &&
            strncasecmp(voce.descrittore.data(), descrittore, voce.descrittore.size()) == 0)
            return pds::trovaTracciato(voce.archivio);
    return nullptr;
}

// The empty form of the layout into the caller's buffer, cut or zero-filled to its length.
int riempiVuoto(const pds::Tracciato* tracciato, char* record, int lunghezza) {
    if (tracciato == nullptr || record == nullptr || lunghezza <= 0) return 1;
    const int copiati = std::min(lunghezza, tracciato->lunghezza);
    // The catalogue's layouts have their empty form made once; any other is composed here.
    const std::string_view pronto = pds::immagineVuota(*tracciato);
    if (!pronto.empty() && pronto.size() == static_cast<std::size_t>(tracciato->lunghezza)) {
        std::memcpy(record, pronto.data(), copiati);
    } else {
        std::vector<char> vuoto(tracciato->lunghezza);
        pds::recordVuoto(*tracciato, vuoto.data());
        std::memcpy(record, vuoto.data(), copiati);
    }
    std::memset(record + copiati, 0, lunghezza - copiati);
    return 0;
}

}  // namespace

int fnLAVAzzeraBufferConLimiteW32(char* record, int lunghezza, int numeroLayout) {
    return riempiVuoto(pds::trovaLayout(numeroLayout), record, lunghezza);
}

namespace {

// The payslip's amounts whose bytes the statement and supplement records of the payslip archive
// use for texts (the linked payslip key, the bracket flag, the supplement item marks, the absence
// sub-kind): the archive's empty form blanks them, the payslip's empty form has them at zero.
void azzeraImportiBusta(char* record, int lunghezza) {
    namespace bu = pds::buste;
    for (const pds::Campo* campo :
         {&bu::BU_GG_ORE_TFR, &bu::BU_IMPONIBILE_INPS_NETTO_CE, &bu::BU_RITENUTA_ALIQUOTA_SCAGLIONE,
          &bu::BU_DIVISORE_DOMICILIO, &bu::BU_NETTO_LIRE, &bu::BU_ARROTONDAMENTO_NETTO,
          &bu::BU_CREDITO_DA_RESTITUIRE})
        if (campo->fine() <= lunghezza) pds::setDec(record, *campo, core::Dec{});
}

}  // namespace

int fnLAVAzzeraBufferConLimiteExW32(const char* descrittore, char* record, int lunghezza,
                                    int numeroLayout) {
    if (descrittore == nullptr) return 1;
    if (strcasecmp(descrittore, DESCRITTORE_DICHIARAZIONI) == 0)
        return fnLAVAzzeraBufferConLimiteW32(record, lunghezza, numeroLayout);
    const pds::Tracciato* tracciato = layoutDelDescrittore(descrittore, numeroLayout);
    const int esito = riempiVuoto(tracciato, record, lunghezza);
    if (esito == 0 && numeroLayout == 0 && strcasecmp(descrittore, "pagbus02") == 0)
        azzeraImportiBusta(record, lunghezza);
    return esito;
}

namespace {

// The read of a table record by its key; `letti` the bytes of the caller's record written when
// the record was found.
int leggiTabella(int chiave, int chiave2, int codiceLayout, const char* percorso,
                 const pds::Tracciato* tracciato, std::span<const pds::ParteChiave> parti,
                 bool soloNumeri, char* record, int conversione, std::size_t& letti) {
    // The path in a text the thread keeps, so that a path longer than a short text allocates
    // nothing from one read to the next.
    thread_local std::string percorsoTabella;
    percorsoTabella.assign(percorso);
    isam::ArchivioAperto tabella(percorsoTabella, 'r', 'm');
    if (!tabella) return -1;
    // A table of its catalogued length is read straight into the caller's record: the key parts
    // built here are written there, and given back as they were when the read fails (a failed read
    // leaves the record as it was). The read looks the record up by its key parts alone.
    if (tabella.lunghezzaRecord() == tracciato->lunghezza) {
        const auto scritte = soloNumeri ? parti : parti.first(1);
        std::array<char, 16> salvati;
        std::size_t daSalvare = 0;
        for (const pds::ParteChiave& parte : scritte)
            daSalvare += parte.lunghezza;
        if (daSalvare <= salvati.size()) {
            const auto scambia = [&](bool salva) {
                std::size_t n = 0;
                for (const pds::ParteChiave& parte : scritte) {
                    char* posto = record + parte.inizio;
                    if (salva)
                        std::memcpy(salvati.data() + n, posto, parte.lunghezza);
                    else
                        std::memcpy(posto, salvati.data() + n, parte.lunghezza);
                    n += parte.lunghezza;
                }
            };
            scambia(true);
            record[0] = static_cast<char>(codiceLayout);
            if (soloNumeri && parti.size() == 3) {
                isam::stint(chiave2, record + parti[1].inizio);
                isam::stint(chiave, record + parti[2].inizio);
            } else if (soloNumeri) {
                isam::stint(chiave, record + parti[1].inizio);
            }
            const int rc = tabella.leggiEsatto(
                std::span<char>(record, static_cast<std::size_t>(tracciato->lunghezza)));
            if (rc != 0) {
                scambia(false);
                return rc == isam::ENOREC ? 0 : -1;
            }
            if (conversione == 1 && valutaCorrente == 0)
                convertiInLire(*tracciato, record, static_cast<std::size_t>(tracciato->lunghezza));
            letti = static_cast<std::size_t>(tracciato->lunghezza);
            return 1;
        }
    }
    // The record's image, in a buffer the thread keeps from one read to the next.
    thread_local std::vector<char> immagine;
    immagine.assign(static_cast<std::size_t>(tabella.lunghezzaRecord()), 0);
    const std::size_t lunghezza =
        std::min<std::size_t>(immagine.size(), static_cast<std::size_t>(tracciato->lunghezza));
    if (!soloNumeri) std::memcpy(immagine.data(), record, lunghezza);
    immagine[0] = static_cast<char>(codiceLayout);
    if (soloNumeri && parti.size() == 3) {
        isam::stint(chiave2, immagine.data() + parti[1].inizio);
        isam::stint(chiave, immagine.data() + parti[2].inizio);
    } else if (soloNumeri) {
        isam::stint(chiave, immagine.data() + parti[1].inizio);
    }
    const int rc = tabella.leggiEsatto(immagine);
    if (rc == isam::ENOREC) return 0;
    if (rc != 0) return -1;
    if (conversione == 1 && valutaCorrente == 0)
        convertiInLire(*tracciato, immagine.data(), immagine.size());
    std::memcpy(record, immagine.data(), lunghezza);
    letti = lunghezza;
    return 1;
}

// What tells one read of a table from another: the record kind, the number parts, and the bytes
// the caller's record holds where the key lies (the parts it wrote itself, and the bytes beyond
// the two a number part is given). Its length, or 0 when it does not fit in `domanda`.
std::size_t domandaTabella(int chiave, int chiave2, int codiceLayout,
                           std::span<const pds::ParteChiave> parti, bool soloNumeri,
                           const char* record, std::span<char> domanda) {
    std::size_t n = 0;
    const auto aggiungi = [&](const void* dati, std::size_t quanti) {
        if (n + quanti > domanda.size()) return false;
        std::memcpy(domanda.data() + n, dati, quanti);
        n += quanti;
        return true;
    };
    const char tipo = static_cast<char>(codiceLayout);
    if (!aggiungi(&tipo, 1) || !aggiungi(&chiave, sizeof chiave) ||
        !aggiungi(&chiave2, sizeof chiave2))
        return 0;
    // A number part gets its first two bytes from the read.
    const std::size_t numero = soloNumeri ? 2 : 0;
    for (std::size_t i = 1; i < parti.size(); ++i)
        if (parti[i].lunghezza > numero &&
            !aggiungi(record + parti[i].inizio + numero, parti[i].lunghezza - numero))
            return 0;
    return n;
}

}  // namespace

int LeggiArchivioLire_Euro(int chiave, int chiave2, int codiceLayout, const char* percorso,
                           char* record, int conversione) {
    if (percorso == nullptr || record == nullptr) return -1;
    const pds::Tracciato* tracciato = tracciatoTabella(percorso);
    if (tracciato == nullptr || tracciato->chiavi.empty()) return -1;
    // The key: the record kind, then one or two number parts built here, or parts the caller
    // has already written into the record (a key with text parts after the kind).
    const auto parti = tracciato->chiavi[0].parti;
    if (parti.empty() || parti[0].tipo != pds::TipoCampo::Testo || parti[0].inizio != 0 ||
        parti[0].lunghezza != 1)
        return -1;
    bool soloNumeri = parti.size() >= 2 && parti.size() <= 3;
    for (std::size_t i = 1; i < parti.size(); ++i)
        if (parti[i].tipo != pds::TipoCampo::Intero) soloNumeri = false;
    // Within a payslip's reads a table record read once is handed out again while the process
    // has not changed the table (the amounts in lire are converted at every read: never kept).
    std::array<char, 64> domanda;
    const std::size_t lunghezzaDomanda =
        numeroAmbitoLetture() != 0 && !(conversione == 1 && valutaCorrente == 0)
            ? domandaTabella(chiave, chiave2, codiceLayout, parti, soloNumeri, record, domanda)
            : 0;
    const std::string_view richiesta(domanda.data(), lunghezzaDomanda);
    if (lunghezzaDomanda != 0) {
        if (const LetturaTenuta* tenuta = letturaTenuta(percorso, richiesta)) {
            std::memcpy(record, tenuta->dati.data(), tenuta->dati.size());
            return tenuta->esito;
        }
    }
    const std::uint64_t modifiche = lunghezzaDomanda != 0 ? modificheLettura(percorso) : 0;
    std::size_t letti = 0;
    const int rc = leggiTabella(chiave, chiave2, codiceLayout, percorso, tracciato, parti,
                                soloNumeri, record, conversione, letti);
    if (lunghezzaDomanda != 0 && rc >= 0)
        tieniLettura(percorso, richiesta, modifiche, rc, record, rc == 1 ? letti : 0);
    return rc;
}

int fnArrotondLire_EuroW32(char* importo, int modo, int flagEuro) {
    if (importo == nullptr) return -1;
    using M = core::ModoArrotondamento;
    const core::Dec valore = core::Dec::carica(importo, 7);
    // The unit of the net pay's roundings: the euro, or a thousand lire.
    const core::Dec unita = flagEuro == 1 ? core::Dec::daIntero(1) : core::Dec::daIntero(1000);
    core::Dec arrotondato;
    switch (modo) {
        case 0:
        case 12:
            arrotondato = valore.arrotondato(flagEuro == 1 ? 2 : 0);
            break;
        case 1:
            arrotondato = valore.arrotondato(0);
            break;
        case 2:
            arrotondato = valore.arrotondatoA(unita, M::Vicino);
            break;
        case 3:
            arrotondato = valore.arrotondatoA(unita, M::Eccesso);
            break;
        case 4:
            arrotondato = valore.arrotondatoA(
                flagEuro == 1 ? core::Dec::daScalato(50000) : core::Dec::daIntero(500), M::Eccesso);
            break;
        default:
            return -1;
    }
    if (!arrotondato.entraIn(7)) return -1;
    arrotondato.salva(importo, 7);
    return 0;
}

void sbNewTroncaDecimaliW32(char* importo, int decimali) {
    if (importo == nullptr || decimali < 0 || decimali > core::Dec::DECIMALI) return;
    core::Dec::carica(importo, 7)
        .arrotondato(decimali, core::ModoArrotondamento::Difetto)
        .salva(importo, 7);
}

}  // namespace kal::labor::svc4
