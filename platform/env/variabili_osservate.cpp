#include "platform/env/variabili_osservate.hpp"

#include <cstring>

#include <unistd.h>

namespace kal::env {

VariabiliOsservate::VariabiliOsservate(std::initializer_list<std::string_view> nomi) {
    for (const std::string_view nome : nomi) {
        if (numero_ == MASSIMO) break;
        if (!nome.empty()) nomi_[numero_++] = nome;
    }
}

bool VariabiliOsservate::uguali() const {
    char** e = environ;
    if (!letto_ || e == nullptr || e != ambiente_ || e[voci_] != nullptr ||
        (voci_ > 0 && e[voci_ - 1] != ultima_))
        return false;
    for (std::size_t i = 0; i < numero_; ++i) {
        if (!presente_[i]) continue;
        if (e[posizione_[i]] != voce_[i]) return false;
        const char* v = voce_[i] + nomi_[i].size() + 1;
        const std::string& atteso = valore_[i];
        if (std::strncmp(v, atteso.data(), atteso.size()) != 0 || v[atteso.size()] != '\0')
            return false;
    }
    return true;
}

bool VariabiliOsservate::stessiValoriRiletti() {
    const std::array<bool, MASSIMO> presenti = presente_;
    const std::array<std::string, MASSIMO> valori = valore_;
    leggi();
    return presenti == presente_ && valori == valore_;
}

void VariabiliOsservate::leggi() {
    letto_ = true;
    presente_.fill(false);
    for (std::string& v : valore_)
        v.clear();
    voce_.fill(nullptr);
    ambiente_ = environ;
    voci_ = 0;
    ultima_ = nullptr;
    if (ambiente_ == nullptr) return;
    for (; ambiente_[voci_] != nullptr; ++voci_) {
        const char* x = ambiente_[voci_];
        for (std::size_t i = 0; i < numero_; ++i) {
            const std::string_view nome = nomi_[i];
            // The first letter is tested in line: most entries name none of the variables.
            if (!presente_[i] && x[0] == nome[0] &&
                std::strncmp(x, nome.data(), nome.size()) == 0 && x[nome.size()] == '=') {
                presente_[i] = true;
                posizione_[i] = voci_;
                voce_[i] = x;
                valore_[i].assign(x + nome.size() + 1);
            }
        }
    }
    if (voci_ > 0) ultima_ = ambiente_[voci_ - 1];
}

}  // namespace kal::env
