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
    numeroTrovate_ = 0;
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
    for (std::size_t i = 0; i < numero_; ++i)
        if (presente_[i]) trovate_[numeroTrovate_++] = static_cast<unsigned char>(i);
}

}  // namespace kal::env
