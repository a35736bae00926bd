/*
 * Keeps the collections of the archive classes: elements in order with an optional key, messages
 * with their combined types, and sorted values grouped by key. `cItms` holds an element both in
 * `elementi_`, which gives the order, and in `perChiave_`, which gives access by key, so changes
 * must keep the two in step.
 */
#include "archive_objects/base/elementi.hpp"

#include <algorithm>
#include <stdexcept>

namespace kal::archivi {

void cItms::Add(Elemento item, const std::string& chiave) {
    // An element without a key is reachable by position only.
    if (!chiave.empty()) perChiave_.emplace(chiave, item);
    elementi_.push_back(std::move(item));
}

void cItms::AddPrimaDi(Elemento item, const std::string& chiave, const std::string& primaDi) {
    // Checked before anything changes, so a rejected key leaves both containers untouched.
    if (perChiave_.contains(chiave)) throw std::invalid_argument("chiave gia' presente: " + chiave);
    // The end is the fallback: an empty or unknown `primaDi` appends the element.
    auto posizione = elementi_.end();
    if (const auto prima = perChiave_.find(primaDi); !primaDi.empty() && prima != perChiave_.end())
        posizione = std::find(elementi_.begin(), elementi_.end(), prima->second);
    perChiave_.emplace(chiave, item);
    elementi_.insert(posizione, std::move(item));
}

cItms::Elemento cItms::Item(const std::string& chiave) const {
    const auto i = perChiave_.find(chiave);
    return i == perChiave_.end() ? nullptr : i->second;
}

cItms::Elemento cItms::Item(std::size_t posizione) const {
    return posizione < elementi_.size() ? elementi_[posizione] : nullptr;
}

void cItms::Remove(const std::string& chiave) {
    const auto i = perChiave_.find(chiave);
    if (i == perChiave_.end()) return;
    // The list goes first, because `i->second` is needed for the comparison and is gone once the
    // key is erased.
    std::erase(elementi_, i->second);
    perChiave_.erase(i);
}

void cItms::Clear() {
    elementi_.clear();
    perChiave_.clear();
}

void cMsgs::Add(Elemento messaggio, const std::string&) {
    messaggi_.push_back(std::move(messaggio));
}

int32_t cMsgs::Types() const {
    int32_t tipi = 0;
    for (const auto& m : messaggi_)
        tipi |= m->Tipo();
    return tipi;
}

cMsgs::Elemento cMsgs::Item(std::size_t posizione) const {
    return posizione < messaggi_.size() ? messaggi_[posizione] : nullptr;
}

void sbAggiungi(Movimentati& collezione, int32_t chiave, int32_t valore) {
    auto voce = std::find_if(collezione.begin(), collezione.end(),
                             [&](const auto& v) { return v.first == chiave; });
    if (voce == collezione.end()) {
        collezione.emplace_back(chiave, std::vector<int32_t>{});
        // Looked up again because `emplace_back` may move the storage and invalidate the earlier
        // iterator.
        voce = collezione.end() - 1;
    }
    auto& valori = voce->second;
    // The binary search relies on the values being sorted. With {2, 5}, adding 3 stops at 5, finds
    // 2 before it and inserts between them; adding 5 finds 5 just before the end and returns,
    // which keeps the values unique.
    const auto dopo = std::upper_bound(valori.begin(), valori.end(), valore);
    if (dopo != valori.begin() && *(dopo - 1) == valore) return;
    valori.insert(dopo, valore);
}

}  // namespace kal::archivi
