#pragma once
// Small shared pieces of the wage-cost survey: the tests on an item's personalisation and the
// arithmetic of its amounts (a percentage is one rounding of a x p / 100, a zero divisor gives 0,
// amounts are rounded to the operation's currency).

#include <initializer_list>
#include <string_view>

#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/rilievo_costi.hpp"

namespace kal::payslip::rilievo {

using core::Dec;
using valori::arrotonda;
using valori::dividi;
using valori::perc;

inline std::string_view personalizzazione(const VoceRilievo& v) {
    std::string_view p(v.personalizzazione, 6);
    while (!p.empty() && (p.back() == ' ' || p.back() == '\0'))
        p.remove_suffix(1);
    return p;
}
// The personalisation begins with the text (a 6-letter text is the whole code).
inline bool inizia(const VoceRilievo& v, std::string_view testo) {
    return std::string_view(v.personalizzazione, 6).substr(0, testo.size()) == testo;
}
inline bool uguale(const VoceRilievo& v, std::string_view testo) {
    return personalizzazione(v) == testo;
}
inline bool unaDelle(const VoceRilievo& v, std::initializer_list<std::string_view> testi) {
    for (std::string_view t : testi)
        if (t.size() == 6 ? uguale(v, t) : inizia(v, t)) return true;
    return false;
}
inline Dec assoluto(Dec d) {
    return d < Dec{} ? -d : d;
}
inline Dec nonNegativo(Dec d) {
    return d < Dec{} ? Dec{} : d;
}
// The items a walk may use: all of them, or those before the first unreadable definition when
// the walk stops there.
inline std::size_t fine(const VociRilievo& voci, bool fermaAllaNonLetta) {
    return fermaAllaNonLetta ? voci.primaNonLetta : voci.voci.size();
}

}  // namespace kal::payslip::rilievo
