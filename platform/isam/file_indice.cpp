#include "platform/isam/file_indice.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/core/codifiche.hpp"
#include "platform/isam/chiave.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/guasti_prova.hpp"

namespace kal::isam {

namespace {

constexpr char TIMBRO[8] = {'K', 'A', 'L', 'I', 'D', 'X', '0', '1'};
constexpr size_t TESTA = 20;  // stamp, record length, number of keys, checksum

uint32_t sommaControllo(std::string_view b) {
    uint32_t h = 2166136261u;
    for (unsigned char c : b) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

void scriviDescrizione(const DescrizioneChiave& d, char* q) {
    core::salvaInt16(q, d.flag);
    core::salvaInt16(q + 2, d.numeroParti);
    std::memcpy(q + 4, d.riservato, 4);
    for (int p = 0; p < MAX_PARTI_CHIAVE; ++p) {
        char* r = q + 8 + p * 6;
        core::salvaInt16(r, d.parti[p].tipo);
        core::salvaInt16(r + 2, d.parti[p].inizio);
        core::salvaInt16(r + 4, d.parti[p].lunghezza);
    }
}

DescrizioneChiave leggiDescrizione(const char* q) {
    DescrizioneChiave d{};
    d.flag = core::caricaInt16(q);
    d.numeroParti = core::caricaInt16(q + 2);
    std::memcpy(d.riservato, q + 4, 4);
    for (int p = 0; p < MAX_PARTI_CHIAVE; ++p) {
        const char* r = q + 8 + p * 6;
        d.parti[p] = {core::caricaInt16(r), core::caricaInt16(r + 2), core::caricaInt16(r + 4)};
    }
    return d;
}

}  // namespace

std::string codificaIntestazione(const Intestazione& i) {
    std::string b(TESTA + i.chiavi.size() * LUNGHEZZA_DESCRIZIONE_CHIAVE, '\0');
    std::memcpy(b.data(), TIMBRO, sizeof TIMBRO);
    core::salvaInt32(b.data() + 8, i.lunghezzaRecord);
    core::salvaInt32(b.data() + 12, static_cast<int32_t>(i.chiavi.size()));
    for (size_t k = 0; k < i.chiavi.size(); ++k) {
        scriviDescrizione(i.chiavi[k], b.data() + TESTA + k * LUNGHEZZA_DESCRIZIONE_CHIAVE);
    }
    const uint32_t s = sommaControllo(std::string_view(b).substr(TESTA)) ^
                       sommaControllo(std::string_view(b).substr(0, 16));
    core::salvaInt32(b.data() + 16, static_cast<int32_t>(s));
    return b;
}

int decodificaIntestazione(std::string_view b, Intestazione& i) {
    if (b.size() < TESTA || std::memcmp(b.data(), TIMBRO, sizeof TIMBRO) != 0) return EINDICE;
    const int32_t lunghezza = core::caricaInt32(b.data() + 8);
    const int32_t chiavi = core::caricaInt32(b.data() + 12);
    if (lunghezza < 1 || lunghezza > MAX_LUNGHEZZA_RECORD) return EINDICE;
    if (chiavi < 1 || chiavi > MAX_CHIAVI) return EINDICE;
    const size_t lunghezzaDescrizione =
        TESTA + static_cast<size_t>(chiavi) * LUNGHEZZA_DESCRIZIONE_CHIAVE;
    if (b.size() != lunghezzaDescrizione) return EINDICE;
    const uint32_t s = sommaControllo(b.substr(TESTA)) ^ sommaControllo(b.substr(0, 16));
    if (static_cast<uint32_t>(core::caricaInt32(b.data() + 16)) != s) return EINDICE;
    Intestazione r;
    r.lunghezzaRecord = lunghezza;
    for (int k = 0; k < chiavi; ++k) {
        r.chiavi.push_back(leggiDescrizione(b.data() + TESTA + k * LUNGHEZZA_DESCRIZIONE_CHIAVE));
        if (verificaDescrizione(r.chiavi.back(), lunghezza) != 0) return EINDICE;
    }
    i = std::move(r);
    return 0;
}

int leggiFileIndice(int fd, std::string& byte) {
    constexpr size_t MASSIMO = TESTA + MAX_CHIAVI * LUNGHEZZA_DESCRIZIONE_CHIAVE;
    static_assert(MASSIMO <= AREA_DESCRIZIONE);
    // Read into room that is not cleared first: an archive's description is a few hundred
    // bytes of the largest there can be, and only the bytes read are kept.
    char letto[MASSIMO];
    size_t letti = 0;
    while (letti < MASSIMO) {
        const ssize_t n = pread(fd, letto + letti, MASSIMO - letti, static_cast<off_t>(letti));
        if (n < 0) {
            if (errno == EINTR) continue;
            return EDISCO;
        }
        if (n == 0) break;
        letti += static_cast<size_t>(n);
    }
    // The description ends where its number of keys says; what follows is not part of it.
    size_t descrizione = letti;
    if (letti >= TESTA && std::memcmp(letto, TIMBRO, sizeof TIMBRO) == 0) {
        const int32_t chiavi = core::caricaInt32(letto + 12);
        if (chiavi >= 1 && chiavi <= MAX_CHIAVI) {
            descrizione =
                std::min(letti, TESTA + static_cast<size_t>(chiavi) * LUNGHEZZA_DESCRIZIONE_CHIAVE);
        }
    }
    byte.assign(letto, descrizione);
    return 0;
}

int scriviFileIndice(int fd, std::string_view byte, bool sincronizza) {
    if (const int g = guastoProva(PuntoGuasto::Indice)) return g == ENOSPC ? EPIENO : EDISCO;
    size_t scritti = 0;
    while (scritti < byte.size()) {
        const ssize_t n =
            pwrite(fd, byte.data() + scritti, byte.size() - scritti, static_cast<off_t>(scritti));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno == ENOSPC ? EPIENO : EDISCO;
        }
        scritti += static_cast<size_t>(n);
    }
    if (sincronizza && fdatasync(fd) != 0) return EDISCO;
    return 0;
}

}  // namespace kal::isam
