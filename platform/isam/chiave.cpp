#include "platform/isam/chiave.hpp"

#include <cstring>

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

PianoChiave pianoChiave(const DescrizioneChiave& d) {
    PianoChiave p;
    int inChiave = 0;
    for (int i = 0; i < d.numeroParti; ++i) {
        const ParteChiave parte = d.parti[i];
        const auto lunghezza = parte.lunghezza;
        // A part that starts where the last copy ends in the record extends that copy.
        PianoChiave::Copia* ultima = p.copie > 0 ? &p.copia[p.copie - 1] : nullptr;
        if (ultima != nullptr && ultima->daRecord + ultima->lunghezza == parte.inizio) {
            ultima->lunghezza = static_cast<int16_t>(ultima->lunghezza + lunghezza);
        } else {
            p.copia[p.copie++] = {parte.inizio, static_cast<int16_t>(inChiave), lunghezza};
        }
        if ((parte.tipo & ~PARTE_DISCENDENTE) != PARTE_CARATTERI && lunghezza > 0)
            p.segno[p.segni++] = static_cast<int16_t>(inChiave);
        if ((parte.tipo & PARTE_DISCENDENTE) != 0) {
            PianoChiave::Tratto* ultimo = p.inversi > 0 ? &p.inverso[p.inversi - 1] : nullptr;
            if (ultimo != nullptr && ultimo->inChiave + ultimo->lunghezza == inChiave)
                ultimo->lunghezza = static_cast<int16_t>(ultimo->lunghezza + lunghezza);
            else
                p.inverso[p.inversi++] = {static_cast<int16_t>(inChiave), lunghezza};
        }
        inChiave += lunghezza;
    }
    p.lunghezza = static_cast<int16_t>(inChiave);
    return p;
}

void componiChiave(const PianoChiave& p, const char* record, std::string& out) {
    out.resize(static_cast<size_t>(p.lunghezza));
    char* q = out.data();
    for (int i = 0; i < p.copie; ++i) {
        const PianoChiave::Copia c = p.copia[i];
        std::memcpy(q + c.inChiave, record + c.daRecord, static_cast<size_t>(c.lunghezza));
    }
    // The sign bit flipped orders two's complement numbers by value (as core::chiaveNumerica).
    for (int i = 0; i < p.segni; ++i)
        q[p.segno[i]] = static_cast<char>(static_cast<unsigned char>(q[p.segno[i]]) ^ 0x80u);
    for (int i = 0; i < p.inversi; ++i) {
        char* b = q + p.inverso[i].inChiave;
        for (int k = 0; k < p.inverso[i].lunghezza; ++k)
            b[k] = static_cast<char>(~static_cast<unsigned char>(b[k]));
    }
}

void componiChiave(const DescrizioneChiave& d, const char* record, std::string& out) {
    componiChiave(pianoChiave(d), record, out);
}

}  // namespace kal::isam
