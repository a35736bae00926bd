/*
 * Converts the loosely typed values of a job's parameters to number, text or flag by testing which
 * alternative the variant holds. All readings of a text as a number go through one parser, so the
 * numeric test and the conversions agree on which texts are numbers. A value that does not convert
 * gives an empty result, not an exception.
 */
#include "platform/shell/valore_variante.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace kal::shell {

namespace {

std::optional<int32_t> numeroDaTesto(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front())))
        t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back())))
        t.remove_suffix(1);
    // std::from_chars takes a minus sign but not a plus, so the plus is dropped first.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return std::nullopt;
    int32_t v = 0;
    const auto [fine, errore] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be used up: "12a" stops at the "a" and is refused, and 99999999999 fails
    // as out of range.
    if (errore != std::errc{} || fine != t.data() + t.size()) return std::nullopt;
    return v;
}

bool uguale(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::optional<int32_t> fnComeIntero(const ValoreVariante& valore) {
    if (const auto* n = std::get_if<int32_t>(&valore)) return *n;
    if (const auto* b = std::get_if<bool>(&valore)) return *b ? -1 : 0;
    if (const auto* t = std::get_if<std::string>(&valore)) return numeroDaTesto(*t);
    return std::nullopt;
}

bool fnIsNumerico(const ValoreVariante& valore) {
    if (std::holds_alternative<int32_t>(valore)) return true;
    if (const auto* t = std::get_if<std::string>(&valore)) return numeroDaTesto(*t).has_value();
    // A flag is not numeric here, even though fnComeIntero turns it into -1 or 0.
    return false;
}

std::string fnComeTesto(const ValoreVariante& valore) {
    if (const auto* n = std::get_if<int32_t>(&valore)) return std::to_string(*n);
    if (const auto* b = std::get_if<bool>(&valore)) return *b ? "True" : "False";
    if (const auto* t = std::get_if<std::string>(&valore)) return *t;
    return {};
}

std::optional<bool> fnComeBooleano(const ValoreVariante& valore) {
    if (const auto* b = std::get_if<bool>(&valore)) return *b;
    if (const auto* n = std::get_if<int32_t>(&valore)) return *n != 0;
    if (const auto* t = std::get_if<std::string>(&valore)) {
        // The words come first; other texts count only as numbers, so "12" is true, "0" false and
        // "abc" empty.
        if (uguale(*t, "True")) return true;
        if (uguale(*t, "False")) return false;
        if (const auto n = numeroDaTesto(*t)) return *n != 0;
    }
    return std::nullopt;
}

const ValoreVariante& elemento(const ParametriShow& parametri, std::size_t indice) {
    // Static, because a reference to it is returned and must stay valid after the call.
    static const ValoreVariante assente;
    return indice < parametri.size() ? parametri[indice] : assente;
}

}  // namespace kal::shell
