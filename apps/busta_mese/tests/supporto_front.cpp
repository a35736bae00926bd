#include "apps/busta_mese/tests/supporto_front.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::app::prova {

namespace {

std::string leggiTutto(std::FILE* f) {
    std::rewind(f);
    std::string testo;
    char blocco[4096];
    while (const std::size_t n = std::fread(blocco, 1, sizeof blocco, f))
        testo.append(blocco, n);
    return testo;
}

}  // namespace

Esecuzione eseguiCatturando(const std::function<int()>& operazione) {
    Esecuzione e;
    std::fflush(stdout);
    std::FILE* cattura = std::tmpfile();
    if (cattura == nullptr) return e;
    const int salvato = ::dup(::fileno(stdout));
    ::dup2(::fileno(cattura), ::fileno(stdout));
    ::setenv("KAL_KALWEBMODE", "KALWEBMODE", 1);
    e.esito = operazione();
    std::fflush(stdout);
    ::unsetenv("KAL_KALWEBMODE");
    ::dup2(salvato, ::fileno(stdout));
    ::close(salvato);
    e.testo = leggiTutto(cattura);
    std::fclose(cattura);
    return e;
}

std::string bustaMemorizzata(int dipendente, int mese) {
    namespace bu = pds::buste;
    isam::ArchivioAperto buste("/usr/pag/0001/buste", 'r', 'm');
    if (!buste) return {};
    pds::Record chiave(bu::tracciato);
    chiave.setTesto(bu::BU_TIPO, "B");
    chiave.setIntero(bu::BU_ANNO, 2024);
    chiave.setIntero(bu::BU_DIPENDENTE, dipendente);
    chiave.setIntero(bu::BU_MESE, mese);
    chiave.setTesto(bu::BU_GENERE, "B");
    chiave.setIntero(bu::BU_NUMERO, 0);
    std::string b = chiave.immagine();
    return buste.leggiEsatto(b) == 0 ? b : std::string{};
}

}  // namespace kal::app::prova
