#include "platform/descriptors/insiemi_descrittori.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

namespace kal::pds {

namespace {

std::string chiaveInsieme(std::string_view nome) {
    std::string r(nome);
    std::transform(r.begin(), r.end(), r.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

struct Registro {
    std::map<std::string, std::map<int, const Tracciato*>> insiemi;
    std::vector<std::string> ripetuti;
};

// Built on first use, so that registrations of every file find it whatever their order.
Registro& registro() {
    static Registro r;
    return r;
}

}  // namespace

RegistrazioneLayout::RegistrazioneLayout(std::string_view insieme, int numero,
                                         const Tracciato& tracciato) {
    auto& layout = registro().insiemi[chiaveInsieme(insieme)];
    if (!layout.emplace(numero, &tracciato).second)
        registro().ripetuti.push_back(std::string(insieme) + " " + std::to_string(numero));
}

const Tracciato* trovaLayoutInsieme(std::string_view insieme, int numero) {
    const auto& insiemi = registro().insiemi;
    const auto i = insiemi.find(chiaveInsieme(insieme));
    if (i == insiemi.end()) return nullptr;
    const auto l = i->second.find(numero);
    return l == i->second.end() ? nullptr : l->second;
}

bool insiemePresente(std::string_view insieme) {
    const auto& insiemi = registro().insiemi;
    const auto i = insiemi.find(chiaveInsieme(insieme));
    return i != insiemi.end() && !i->second.empty();
}

std::vector<std::pair<int, const Tracciato*>> layoutInsieme(std::string_view insieme) {
    std::vector<std::pair<int, const Tracciato*>> r;
    const auto& insiemi = registro().insiemi;
    const auto i = insiemi.find(chiaveInsieme(insieme));
    if (i == insiemi.end()) return r;
    for (const auto& [n, t] : i->second)
        r.emplace_back(n, t);
    return r;
}

std::vector<std::string> layoutRipetutiInsiemi() {
    return registro().ripetuti;
}

}  // namespace kal::pds
