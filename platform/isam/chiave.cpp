#include "platform/isam/chiave.hpp"

#include <cstring>

#include "platform/core/codifiche.hpp"
#include "platform/isam/errori.hpp"

namespace kal::isam {

int verificaDescrizione(const DescrizioneChiave& d, int lunghezzaRecord) {
    if (d.numeroParti < 1 || d.numeroParti > MAX_PARTI_CHIAVE) return EDESCRIZIONE;
    for (int i = 0; i < d.numeroParti; ++i) {
        const ParteChiave& p = d.parti[i];
        if (p.inizio < 0 || p.lunghezza < 1 || p.inizio + p.lunghezza > lunghezzaRecord) {
            return EDESCRIZIONE;
        }
        switch (p.tipo & ~PARTE_DISCENDENTE) {
            case PARTE_CARATTERI:
                break;
            case PARTE_INTERO:
                if (p.lunghezza != 2) return EDESCRIZIONE;
                break;
            case PARTE_LUNGO:
                if (p.lunghezza != 4) return EDESCRIZIONE;
                break;
            case PARTE_DECIMALE:
                if (p.lunghezza > 16) return EDESCRIZIONE;
                break;
            default:
                return EDESCRIZIONE;
        }
    }
    return 0;
}

bool ammetteDuplicati(const DescrizioneChiave& d) {
    return (d.flag & CHIAVE_DUPLICATI) != 0;
}

int lunghezzaChiave(const DescrizioneChiave& d) {
    int n = 0;
    for (int i = 0; i < d.numeroParti; ++i)
        n += d.parti[i].lunghezza;
    return n;
}

void componiChiave(const DescrizioneChiave& d, const char* record, std::string& out) {
    // The parts are read once into locals: the copies below may write anywhere for the compiler.
    const int numero = d.numeroParti;
    int lunghezza = 0;
    for (int i = 0; i < numero; ++i)
        lunghezza += d.parti[i].lunghezza;
    out.resize(static_cast<size_t>(lunghezza));
    char* q = out.data();
    for (int i = 0; i < numero; ++i) {
        const ParteChiave p = d.parti[i];
        const int tipo = p.tipo & ~PARTE_DISCENDENTE;
        if (tipo == PARTE_CARATTERI) {
            std::memcpy(q, record + p.inizio, static_cast<size_t>(p.lunghezza));
        } else {
            core::chiaveNumerica(record + p.inizio, p.lunghezza, q);
        }
        if ((p.tipo & PARTE_DISCENDENTE) != 0) {
            for (int b = 0; b < p.lunghezza; ++b)
                q[b] = static_cast<char>(~static_cast<unsigned char>(q[b]));
        }
        q += p.lunghezza;
    }
}

}  // namespace kal::isam
