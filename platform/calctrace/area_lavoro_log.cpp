/*
 * Holds the lines of one operation in recording order and, beside them, the sections touched, so
 * that a section cleared and left empty still counts. Each line takes the next number of a running
 * counter. A group stores only its section and the counter at its opening, and a rollback drops
 * that section's lines from there on.
 */
#include "platform/calctrace/area_lavoro_log.hpp"

#include <algorithm>

namespace kal::calclog {

// The counter runs on: its numbers are only compared with each other, and open groups go too.
void AreaLavoroLog::svuota() {
    righe_.clear();
    gruppi_.clear();
    conRighe_.reset();
    toccateSegnate_.reset();
    toccateFuori_.clear();
}

void AreaLavoroLog::tocca(int sezione) {
    if (segnata(sezione))
        toccateSegnate_.set(static_cast<std::size_t>(sezione));
    else
        toccateFuori_.insert(sezione);
}

std::set<int> AreaLavoroLog::sezioniToccate() const {
    std::set<int> sezioni = toccateFuori_;
    for (int s = 0; s < SEZIONI_SEGNATE; ++s)
        if (toccateSegnate_.test(static_cast<std::size_t>(s))) sezioni.insert(s);
    return sezioni;
}

bool AreaLavoroLog::sezioniToccateTra(int minima, int massima) const {
    if (!toccateFuori_.empty() &&
        (*toccateFuori_.begin() < minima || *toccateFuori_.rbegin() > massima))
        return false;
    // The bits cover 0 to 255, so a range such as 0 to 300 needs no scan.
    if (minima <= 0 && massima >= SEZIONI_SEGNATE - 1) return true;
    for (int s = 0; s < SEZIONI_SEGNATE; ++s)
        if (toccateSegnate_.test(static_cast<std::size_t>(s)) && (s < minima || s > massima))
            return false;
    return true;
}

void AreaLavoroLog::aggiungi(int sezione, std::string testo) {
    righe_.push_back({sezione, prossimo_++, std::move(testo)});
    if (segnata(sezione)) conRighe_.set(static_cast<std::size_t>(sezione));
    tocca(sezione);
}

void AreaLavoroLog::cancellaSezione(int sezione) {
    if (!segnata(sezione)) {
        std::erase_if(righe_, [&](const RigaLog& r) { return r.sezione == sezione; });
    } else if (conRighe_.test(static_cast<std::size_t>(sezione))) {
        std::erase_if(righe_, [&](const RigaLog& r) { return r.sezione == sezione; });
        conRighe_.reset(static_cast<std::size_t>(sezione));
    }
    tocca(sezione);
}

bool AreaLavoroLog::riscriviUltima(int sezione) {
    if (righe_.empty()) return false;
    std::string testo = righe_.back().testo;
    aggiungi(sezione, std::move(testo));
    return true;
}

void AreaLavoroLog::apriGruppo(int sezione) {
    gruppi_.push_back({sezione, prossimo_});
}

bool AreaLavoroLog::confermaGruppo(int sezione) {
    return chiudiGruppo(sezione, false);
}

bool AreaLavoroLog::annullaGruppo(int sezione) {
    return chiudiGruppo(sezione, true);
}

bool AreaLavoroLog::chiudiGruppo(int sezione, bool annulla) {
    // Searched from the back, so the section's innermost group closes: with 5 opened at 0, 7 at 2
    // and 5 at 3, rolling back 5 drops its lines from 3 on and leaves the other two groups open.
    auto it = std::find_if(gruppi_.rbegin(), gruppi_.rend(),
                           [&](const Gruppo& g) { return g.sezione == sezione; });
    if (it == gruppi_.rend()) return false;
    const uint64_t inizio = it->inizio;
    gruppi_.erase(std::next(it).base());
    // The section stays touched, and its line bit stays set, which only means that it may hold
    // lines.
    if (annulla) {
        std::erase_if(righe_, [&](const RigaLog& r) {
            return r.sezione == sezione && r.progressivo >= inizio;
        });
    }
    return true;
}

}  // namespace kal::calclog
