#include "payslip_engine/contesto/busta_non_salvata.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/calctrace/archivio_log.hpp"
#include "platform/calctrace/area_lavoro_log.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/env/ambiente.hpp"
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
    // The payslip held: its company and key, the folder the calculation worked in, and the
    // payslip, company and master records the held writes are made with.
    int azienda = 0;
    ChiaveMovimenti chiave;
    std::string cartella;
    std::vector<char> busta, ditta, anagrafica;
    // The key's ledger movements before the calculation, as the calculation left them, and as
    // they stood before the save put the calculation's in place (nullopt: no ledger).
    std::optional<std::vector<Riga>> primaDelCalcolo;
    std::optional<std::vector<Riga>> delCalcolo;
    std::optional<std::vector<Riga>> primaDelSalvataggio;
    std::vector<char> commit;
    calclog::AreaLavoroLog log;
};

// A host keeps a few payslips computed and unsaved at most; past this many the oldest is dropped
// (its held writes discarded, nothing written), so that memory stays bounded.
constexpr std::size_t MASSIMO_TRATTENUTE = 64;

// The key of a dropped payslip: its company and its payslip key.
struct ChiaveScartata {
    int azienda = 0;
    ChiaveMovimenti chiave;
    bool operator==(const ChiaveScartata&) const = default;
};

struct HashScartata {
    std::size_t operator()(const ChiaveScartata& k) const {
        std::size_t h = static_cast<std::size_t>(k.azienda);
        for (const int v : {k.chiave.dipendente, k.chiave.anno, k.chiave.mese, k.chiave.numero})
            h = h * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(v));
        return h;
    }
};

// The dropped payslips remembered at most (20 bytes each); past this many the oldest is forgotten.
constexpr std::size_t MASSIMO_SCARTATE = 65536;

// The dropped payslips, looked up at every payslip computed: by key, each with the number of its
// drop, and in the order of their drops. A payslip forgotten (computed again) leaves its place in
// the order, passed over when the oldest is forgotten and cleared out when the order grows to
// twice the payslips remembered.
class Scartate {
  public:
    bool contiene(const ChiaveScartata& k) const { return numeri_.contains(k); }
    void dimentica(const ChiaveScartata& k) { numeri_.erase(k); }
    void aggiungi(const ChiaveScartata& k) {
        numeri_[k] = ++ultimo_;
        ordine_.push_back({k, ultimo_});
        while (numeri_.size() > MASSIMO_SCARTATE) {
            if (ricordata(ordine_.front())) numeri_.erase(ordine_.front().first);
            ordine_.pop_front();
        }
        while (!ordine_.empty() && !ricordata(ordine_.front()))
            ordine_.pop_front();
        if (ordine_.size() > 2 * numeri_.size() + 64)
            std::erase_if(ordine_, [&](const Scartata& s) { return !ricordata(s); });
    }

  private:
    using Scartata = std::pair<ChiaveScartata, std::uint64_t>;
    bool ricordata(const Scartata& s) const {
        const auto it = numeri_.find(s.first);
        return it != numeri_.end() && it->second == s.second;
    }
    std::unordered_map<ChiaveScartata, std::uint64_t, HashScartata> numeri_;
    std::deque<Scartata> ordine_;
    std::uint64_t ultimo_ = 0;
};

struct Stato {
    bool inCalcolo = false;
    Trattenuta calcolo;  // the payslip being calculated
    // The payslips computed and held, oldest first (the oldest goes first past the bound).
    std::deque<Trattenuta> trattenute;
    Scartate scartate;  // the payslips dropped before their save
    bool salvataggioInCorso = false;
    // The payslip whose held writes the running change made, until the change reaches the
    // archives or is dropped.
    std::optional<Trattenuta> allineata;
};

Stato& stato() {
    static Stato s;
    return s;
}

int aziendaDi(const CalcoloBustaContext* ctx) {
    return pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA);
}

calclog::AreaLavoroLog* areaLog(const CalcoloBustaContext* ctx) {
    return core::risolviHandle<calclog::AreaLavoroLog>(fnLogCalcoliContesto(ctx).areaLavoro);
}

// The held payslip of the company and key, or the end of the list.
std::deque<Trattenuta>::iterator trattenutaDi(int azienda, const char* busta) {
    std::deque<Trattenuta>& l = stato().trattenute;
    const ChiaveMovimenti k = chiaveMovimenti(busta);
    for (auto it = l.begin(); it != l.end(); ++it)
        if (it->azienda == azienda && it->chiave == k) return it;
    return l.end();
}

// The payslip of the company and key no longer remembered as dropped.
void dimenticaScartata(int azienda, const ChiaveMovimenti& k) {
    stato().scartate.dimentica({azienda, k});
}

// The oldest held payslip dropped: what its calculation would write is discarded (the ledger got
// back its movements when the calculation ended), its key remembered so that its save is refused.
void scartaPiuVecchia() {
    Stato& s = stato();
    const Trattenuta& t = s.trattenute.front();
    s.scartate.aggiungi({t.azienda, t.chiave});
    s.trattenute.pop_front();
}

std::vector<char> copia(const char* record) {
    return std::vector<char>(record, record + DIMENSIONE_RECORD);
}

// The held writes made, in the folder the calculation worked in, as the calculation would have
// made them: the ledger movements (unless the save put them in place already), the pay-item store
// record and the log, which replaces the payslip's stored log. The work area of the log is left
// as the running operation has it.
void scriviTrattenuta(Trattenuta& t, bool movimenti) {
    const std::string cartellaOperazione = env::cartellaCorrente();
    env::impostaCartellaCorrente(t.cartella);
    if (movimenti && leggiMovimenti(t.chiave) != t.delCalcolo)
        scriviMovimenti(t.chiave, t.delCalcolo.value_or(std::vector<Riga>{}));
    if (!t.commit.empty())
        labor::svc5::fnScriviRecord_BusCommitW32(t.busta.data(), t.commit.data(), t.ditta.data());
    LegameLogBusta legame(t.busta.data(), t.anagrafica.data());
    if (auto* area = core::risolviHandle<calclog::AreaLavoroLog>(legame.binding.areaLavoro)) {
        // The held log takes the work area's place for its transfer, which leaves it as it is
        // (it stays held should the change be dropped), and gives it back after: neither is
        // copied.
        std::swap(*area, t.log);
        sbImpostaFlagLog(0);
        calclog::riporta_db_log(legame.binding, t.busta.data(), 0, 0, t.azienda);
        std::swap(*area, t.log);
    }
    env::impostaCartellaCorrente(cartellaOperazione);
}

}  // namespace

void sbApriBustaNonSalvata(const CalcoloBustaContext* ctx) {
    Stato& s = stato();
    s.calcolo = Trattenuta{};
    s.inCalcolo = true;
    s.calcolo.azienda = aziendaDi(ctx);
    s.calcolo.chiave = chiaveMovimenti(ctx->recordBusta);
    s.calcolo.primaDelCalcolo = leggiMovimenti(s.calcolo.chiave);
}

bool fnBustaNonSalvataInCalcolo() {
    return stato().inCalcolo;
}

void sbTrattieniCommitBustaNonSalvata(const char* record) {
    stato().calcolo.commit.assign(record, record + LUNGHEZZA_COMMIT);
}

void sbChiudiBustaNonSalvata(const CalcoloBustaContext* ctx, bool calcolata) {
    Stato& s = stato();
    if (!s.inCalcolo) return;
    s.inCalcolo = false;
    Trattenuta& t = s.calcolo;
    t.delCalcolo = leggiMovimenti(t.chiave);
    // The ledger as it was: the calculation's movements reach it only with the save.
    if (t.delCalcolo != t.primaDelCalcolo)
        scriviMovimenti(t.chiave, t.primaDelCalcolo.value_or(std::vector<Riga>{}));
    if (!calcolata) {
        t = Trattenuta{};
        return;
    }
    t.cartella = env::cartellaCorrente();
    t.busta = copia(ctx->recordBusta);
    t.ditta = copia(ctx->recordDitta);
    t.anagrafica = copia(ctx->anagraficaDipendente);
    if (calclog::AreaLavoroLog* area = areaLog(ctx); area != nullptr) {
        // The log goes with the payslip held: the area starts the next operation empty.
        t.log = std::move(*area);
        area->svuota();
    }
    if (s.trattenute.size() >= MASSIMO_TRATTENUTE) scartaPiuVecchia();
    // Computed again to its end, a dropped payslip is held once more and may be saved.
    dimenticaScartata(t.azienda, t.chiave);
    s.trattenute.push_back(std::move(t));
    t = Trattenuta{};
}

void sbSostituisciBustaNonSalvata(int azienda, const char* busta) {
    std::deque<Trattenuta>& l = stato().trattenute;
    if (auto it = trattenutaDi(azienda, busta); it != l.end()) l.erase(it);
}

bool fnBustaNonSalvataScartata(const CalcoloBustaContext* ctx) {
    return stato().scartate.contiene({aziendaDi(ctx), chiaveMovimenti(ctx->recordBusta)});
}

void sbBustaRicalcolataNonPiuScartata(const CalcoloBustaContext* ctx) {
    dimenticaScartata(aziendaDi(ctx), chiaveMovimenti(ctx->recordBusta));
}

void sbAllineaBustaNonSalvata(CalcoloBustaContext* ctx) {
    Stato& s = stato();
    if (s.salvataggioInCorso) return;
    auto it = trattenutaDi(aziendaDi(ctx), ctx->recordBusta);
    if (it == s.trattenute.end()) return;
    scriviTrattenuta(*it, true);
    s.allineata = std::move(*it);
    s.trattenute.erase(it);
}

void sbChiudiAllineamentoBustaNonSalvata(bool scritto) {
    Stato& s = stato();
    if (!scritto && s.allineata) s.trattenute.push_back(std::move(*s.allineata));
    s.allineata.reset();
}

SalvataggioBustaNonSalvata::SalvataggioBustaNonSalvata() {
    stato().salvataggioInCorso = true;
}
SalvataggioBustaNonSalvata::~SalvataggioBustaNonSalvata() {
    stato().salvataggioInCorso = false;
}

bool fnPreparaSalvataggioBustaNonSalvata(const CalcoloBustaContext* ctx) {
    auto it = trattenutaDi(aziendaDi(ctx), ctx->recordBusta);
    if (it == stato().trattenute.end()) return false;
    it->primaDelSalvataggio = leggiMovimenti(it->chiave);
    if (it->delCalcolo != it->primaDelSalvataggio)
        scriviMovimenti(it->chiave, it->delCalcolo.value_or(std::vector<Riga>{}));
    return true;
}

void sbConcludiSalvataggioBustaNonSalvata(CalcoloBustaContext* ctx, bool registrata) {
    Stato& s = stato();
    auto it = trattenutaDi(aziendaDi(ctx), ctx->recordBusta);
    if (it == s.trattenute.end()) return;
    if (!registrata) {
        if (leggiMovimenti(it->chiave) != it->primaDelSalvataggio)
            scriviMovimenti(it->chiave, it->primaDelSalvataggio.value_or(std::vector<Riga>{}));
        return;
    }
    scriviTrattenuta(*it, false);
    s.trattenute.erase(it);
}

}  // namespace kal::payslip
