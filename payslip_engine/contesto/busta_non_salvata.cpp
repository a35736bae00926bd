#include "payslip_engine/contesto/busta_non_salvata.hpp"

#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/calctrace/area_lavoro_log.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/commit_busta.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace fp = pds::feper;

constexpr const char* LIBRO = "feper";
constexpr int LUNGHEZZA_COMMIT = 2048;
using Riga = std::array<char, fp::tracciato.lunghezza>;

// The payslip a movement of the ledger belongs to: its kind of absence aside, the employee, year,
// month and number of the payslip.
struct ChiaveMovimenti {
    int dipendente = 0, anno = 0, mese = 0, numero = 0;
    bool operator==(const ChiaveMovimenti&) const = default;
};

ChiaveMovimenti chiaveMovimenti(const char* busta) {
    return {pds::intero(busta, bu::BU_DIPENDENTE), pds::intero(busta, bu::BU_ANNO),
            pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_NUMERO)};
}

bool delPagamento(const Riga& r, char famiglia, const ChiaveMovimenti& k) {
    return pds::lettera(r.data(), fp::FP_FAMIGLIA) == famiglia &&
           pds::intero(r.data(), fp::FP_DIPENDENTE) == k.dipendente &&
           pds::intero(r.data(), fp::FP_ANNO) == k.anno &&
           pds::intero(r.data(), fp::FP_MESE) == k.mese &&
           pds::intero(r.data(), fp::FP_NUMERO) == k.numero;
}

constexpr char FAMIGLIE[] = {'F', 'P', 'A'};

// The ledger of the current company folder on the key by kind, employee and period; empty when
// the company keeps no ledger (or it cannot be opened: then nothing of it is held either).
void apriLibro(char modo, std::optional<isam::ArchivioAperto>& libro) {
    libro.emplace(LIBRO, modo, 'm');
    if (!*libro || libro->lunghezzaRecord() != fp::tracciato.lunghezza ||
        libro->selezionaChiave(fp::CHIAVE_LIBRO_PERIODO) != 0)
        libro.reset();
}

// Walks the movements of the payslip's key, kind by kind; `visita` answers whether the walk
// must look for the first movement again (it deleted the one it saw).
template <typename Visita>
void percorriMovimenti(isam::ArchivioAperto& libro, const ChiaveMovimenti& k, Visita visita) {
    for (const char famiglia : FAMIGLIE) {
        Riga r{};
        pds::setLettera(r.data(), fp::FP_FAMIGLIA, famiglia);
        pds::setIntero(r.data(), fp::FP_DIPENDENTE, k.dipendente);
        pds::setIntero(r.data(), fp::FP_ANNO, k.anno);
        pds::setIntero(r.data(), fp::FP_MESE, k.mese);
        pds::setIntero(r.data(), fp::FP_NUMERO, k.numero);
        const Riga inizio = r;
        int rc = libro.leggiDaChiave(r);
        while (rc == 0 && delPagamento(r, famiglia, k)) {
            if (visita(r)) {
                r = inizio;
                rc = libro.leggiDaChiave(r);
            } else {
                rc = libro.leggiSuccessivo(r);
            }
        }
    }
}

// The movements of the payslip's key as the ledger holds them; nullopt without a ledger.
std::optional<std::vector<Riga>> leggiMovimenti(const ChiaveMovimenti& k) {
    std::optional<isam::ArchivioAperto> libro;
    apriLibro('r', libro);
    if (!libro) return std::nullopt;
    std::vector<Riga> righe;
    percorriMovimenti(*libro, k, [&](const Riga& r) {
        righe.push_back(r);
        return false;
    });
    return righe;
}

// The movements of the payslip's key replaced by `righe`. False (told) when the ledger could not
// be written.
bool scriviMovimenti(const ChiaveMovimenti& k, const std::vector<Riga>& righe) {
    std::optional<isam::ArchivioAperto> libro;
    apriLibro('u', libro);
    if (!libro) {
        // A ledger that was not there, and still is not, has nothing to put back.
        if (righe.empty()) return true;
        sbErroreBusta(99, "Errore in apertura archivio: feper");
        return false;
    }
    bool riuscito = true;
    percorriMovimenti(*libro, k, [&](const Riga& r) {
        if (libro->cancella(r) == 0) return true;
        riuscito = false;
        return false;
    });
    for (const Riga& r : righe)
        if (libro->aggiungi(r) != 0) riuscito = false;
    if (!riuscito) {
        char testo[80];
        std::snprintf(testo, sizeof testo, "Errore <%d> in aggiornamento archivio: feper",
                      libro->errore());
        sbErroreBusta(99, testo);
    }
    return riuscito;
}

struct Trattenuta {
    bool inCalcolo = false;
    // The payslip held: its company and key.
    bool presente = false;
    int azienda = 0;
    ChiaveMovimenti chiave;
    // The key's ledger movements before the calculation, as the calculation left them, and as
    // they stood before the save put the calculation's in place (nullopt: no ledger).
    std::optional<std::vector<Riga>> primaDelCalcolo;
    std::optional<std::vector<Riga>> delCalcolo;
    std::optional<std::vector<Riga>> primaDelSalvataggio;
    std::vector<char> commit;
    calclog::AreaLavoroLog log;
};

Trattenuta& trattenuta() {
    static Trattenuta t;
    return t;
}

int aziendaDi(const CalcoloBustaContext* ctx) {
    return pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA);
}

calclog::AreaLavoroLog* areaLog(const CalcoloBustaContext* ctx) {
    return core::risolviHandle<calclog::AreaLavoroLog>(fnLogCalcoliContesto(ctx).areaLavoro);
}

}  // namespace

void sbApriBustaNonSalvata(const CalcoloBustaContext* ctx) {
    Trattenuta& t = trattenuta();
    t = Trattenuta{};
    t.inCalcolo = true;
    t.azienda = aziendaDi(ctx);
    t.chiave = chiaveMovimenti(ctx->recordBusta);
    t.primaDelCalcolo = leggiMovimenti(t.chiave);
}

bool fnBustaNonSalvataInCalcolo() {
    return trattenuta().inCalcolo;
}

void sbTrattieniCommitBustaNonSalvata(const char* record) {
    trattenuta().commit.assign(record, record + LUNGHEZZA_COMMIT);
}

void sbChiudiBustaNonSalvata(const CalcoloBustaContext* ctx, bool calcolata) {
    Trattenuta& t = trattenuta();
    if (!t.inCalcolo) return;
    t.inCalcolo = false;
    t.delCalcolo = leggiMovimenti(t.chiave);
    // The ledger as it was: the calculation's movements reach it only with the save.
    if (t.delCalcolo != t.primaDelCalcolo)
        scriviMovimenti(t.chiave, t.primaDelCalcolo.value_or(std::vector<Riga>{}));
    calclog::AreaLavoroLog* area = areaLog(ctx);
    if (!calcolata) {
        t = Trattenuta{};
        return;
    }
    t.presente = true;
    if (area != nullptr) {
        t.log = *area;
        area->svuota();
    }
}

void sbDimenticaBustaNonSalvata() {
    trattenuta() = Trattenuta{};
}

bool fnPreparaSalvataggioBustaNonSalvata(const CalcoloBustaContext* ctx) {
    Trattenuta& t = trattenuta();
    if (!t.presente || t.azienda != aziendaDi(ctx) ||
        !(t.chiave == chiaveMovimenti(ctx->recordBusta)))
        return false;
    t.primaDelSalvataggio = leggiMovimenti(t.chiave);
    if (t.delCalcolo != t.primaDelSalvataggio)
        scriviMovimenti(t.chiave, t.delCalcolo.value_or(std::vector<Riga>{}));
    return true;
}

void sbConcludiSalvataggioBustaNonSalvata(CalcoloBustaContext* ctx, bool registrata) {
    Trattenuta& t = trattenuta();
    if (!t.presente) return;
    if (!registrata) {
        if (leggiMovimenti(t.chiave) != t.primaDelSalvataggio)
            scriviMovimenti(t.chiave, t.primaDelSalvataggio.value_or(std::vector<Riga>{}));
        return;
    }
    if (!t.commit.empty())
        labor::svc5::fnScriviRecord_BusCommitW32(ctx->recordBusta, t.commit.data(),
                                                 ctx->recordDitta);
    // The log of the calculation replaces the payslip's stored log, as the calculation would
    // have done; the save's own work area is left as it was.
    if (calclog::AreaLavoroLog* area = areaLog(ctx); area != nullptr) {
        calclog::AreaLavoroLog delSalvataggio = *area;
        *area = t.log;
        sbImpostaFlagLog(0);
        fnRiportaLogBusta(ctx, ctx->recordBusta, 0, 1, t.azienda);
        *area = delSalvataggio;
    }
    t = Trattenuta{};
}

}  // namespace kal::payslip
