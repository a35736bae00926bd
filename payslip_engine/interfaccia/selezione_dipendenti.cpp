#include "payslip_engine/interfaccia/selezione_dipendenti.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "platform/env/ambiente.hpp"

namespace kal::payslip {

std::string fnPercorsoSelezioneDipendenti() {
    return env::KalGetEnv32("HOME") + "/" + FILE_SELEZIONE_DIPENDENTI;
}

int fnDipendenteInSelezione(int dipendente, const char* percorso) {
    if (percorso == nullptr) return 0;
    // Opened without waiting for a writer, so that a pipe in the selection's place cannot hold
    // the run; only a regular file within the selection's bound is read.
    const int fd = ::open(percorso, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size > static_cast<off_t>(DIMENSIONE_MASSIMA_SELEZIONE)) {
        ::close(fd);
        return 0;
    }
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        ::close(fd);
        return 0;
    }
    int trovato = 0;
    unsigned char codice[4];
    while (trovato == 0 && std::fread(codice, 1, sizeof codice, file) == sizeof codice) {
        const int32_t valore = static_cast<int32_t>(
            static_cast<uint32_t>(codice[0]) | (static_cast<uint32_t>(codice[1]) << 8) |
            (static_cast<uint32_t>(codice[2]) << 16) | (static_cast<uint32_t>(codice[3]) << 24));
        if (valore == dipendente) trovato = 1;
    }
    std::fclose(file);
    return trovato;
}

}  // namespace kal::payslip
