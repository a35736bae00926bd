/*
 * Answers lookups of timetables, resumptions and contracts from in-memory caches, filled from the
 * archives as codes are first asked for. A resumption yields the timetable code that replaces the
 * usual one for a month; that code leads to a timetable record, which names the calendar. Misses
 * are cached like hits, so a missing record or an archive that did not open is not tried again.
 * The caches only grow, and the record pointers handed out stay valid as long as the object lives.
 */
#include "filing_engine/calendar/fonte_orari.hpp"

#include <algorithm>
#include <cstring>

#include <fmt/core.h>

#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {
namespace dp = pds::dip;
namespace orr = pds::orari;
namespace rp = pds::ripres;
namespace tc = pds::tabco;
constexpr const char* ORARI = "/usr/pag/base/orari";
constexpr int TABELLA_CONTRATTI = '3';
constexpr int LUNGHEZZA_TABELLA = 2048;
// The months of a history window of two years and some.
constexpr std::size_t RIPRESE_ATTESE = 32;
}  // namespace

int FonteOrari::ripresa(int dipendente, int anno, int mese) {
    for (auto r = riprese_.rbegin(); r != riprese_.rend(); ++r)
        if (r->mese == mese && r->anno == anno && r->dipendente == dipendente) return r->codice;
    // A filled optional means that the open was tried; testing its content below tells whether it
    // succeeded. After a failed open the code stays 0 and is cached as if there were no
    // resumption.
    if (!ripres_) ripres_.emplace("ripres", 'r', 'm');
    int codice = 0;
    if (*ripres_) {
        std::vector<char> r(static_cast<std::size_t>(ripres_->lunghezzaRecord()), 0);
        pds::setLettera(r, rp::RP_TIPO, 'R');
        pds::setIntero(r.data(), rp::RP_ANNO, anno);
        pds::setIntero(r.data(), rp::RP_MESE, mese);
        pds::setIntero(r.data(), rp::RP_DIPENDENTE, dipendente);
        if (ripres_->leggiEsatto(r) == 0) codice = pds::intero(r.data(), rp::RP_CODICE_ORARIO);
    }
    if (riprese_.empty()) riprese_.reserve(RIPRESE_ATTESE);
    riprese_.push_back({dipendente, anno, mese, codice});
    return codice;
}

int FonteOrari::codiceOrarioMese(const char* dipendente, int anno, int mese) {
    const int ripreso = ripresa(pds::intero(dipendente, dp::DIP_NUMERO), anno, mese);
    return ripreso != 0 ? ripreso : pds::intero(dipendente, dp::DIP_CODICE_ORARIO);
}

const char* FonteOrari::orario(int codice) {
    // The months of a walk mostly ask for the timetable of the month before.
    if (ultimoOrario_ != nullptr && codice == ultimoCodice_)
        return ultimoOrario_->empty() ? nullptr : ultimoOrario_->data();
    auto trovato = orariLetti_.find(codice);
    if (trovato == orariLetti_.end()) {
        if (!orari_) orari_.emplace(ORARI, 'r', 'm');
        std::vector<char> letto;
        if (*orari_) {
            std::vector<char> r(static_cast<std::size_t>(orari_->lunghezzaRecord()), 0);
            pds::setLettera(r, orr::OR_TIPO, 'A');
            pds::setIntero(r.data(), orr::OR_CODICE, codice);
            if (orari_->leggiEsatto(r) == 0) {
                // The cached copy has a fixed length whatever the archive's: a shorter record is
                // padded with zeros, a longer one cut.
                letto.assign(LUNGHEZZA_ORARIO, 0);
                std::memcpy(letto.data(), r.data(),
                            std::min<std::size_t>(r.size(), LUNGHEZZA_ORARIO));
            }
        }
        // The vector goes in empty when nothing was read. Map elements do not move on later
        // insertions, which the pointer kept in `ultimoOrario_` relies on.
        trovato = orariLetti_.emplace(codice, std::move(letto)).first;
    }
    ultimoCodice_ = codice;
    ultimoOrario_ = &trovato->second;
    return trovato->second.empty() ? nullptr : trovato->second.data();
}

int FonteOrari::calendario(const char* azienda, int codice, int dipendente, int anno, int mese) {
    if (codice == 0 || pds::lettera(azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'N')
        return codice;
    // With `codice` 12 and a resumption to 15, timetable 15 is read and its calendar code, say 7,
    // returned; if timetable 15 is missing the result is 12, not 15.
    const int ripreso = ripresa(dipendente, anno, mese);
    const char* record = orario(ripreso != 0 ? ripreso : codice);
    if (record != nullptr) return pds::intero(record, orr::OR_CALENDARIO);
    // A null from orario() implies that it has already filled `orari_`, so the dereference holds
    // here. A record merely missing from an open archive shows nothing.
    if (!*orari_ && !erroreMostrato_) {
        erroreMostrato_ = true;
        base::errdisp(
            99,
            fmt::format("Errore <{}> in apertura archivio: {}", orari_->errore(), ORARI).c_str());
    }
    return codice;
}

const char* FonteOrari::contratto(const char* codiceContratto) {
    // The key is cut by length, so the code needs no terminating zero and blanks in it count.
    const std::string codice(codiceContratto, tc::TC_CONTRATTO.lunghezza);
    auto trovato = contratti_.find(codice);
    if (trovato == contratti_.end()) {
        std::vector<char> r(LUNGHEZZA_TABELLA, ' ');
        std::memcpy(pds::posto(r.data(), tc::TC_CONTRATTO), codice.data(), codice.size());
        // A failed read blanks the whole buffer again, since the key was already placed in it;
        // callers get a blank record, never null.
        if (labor::svc4::LeggiArchivioLire_Euro(0, 0, TABELLA_CONTRATTI, "/usr/pag/base/tabco",
                                                r.data(), 0) != 1)
            r.assign(LUNGHEZZA_TABELLA, ' ');
        trovato = contratti_.emplace(codice, std::move(r)).first;
    }
    return trovato->second.data();
}

}  // namespace kal::filing
