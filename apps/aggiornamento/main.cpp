// KalUpdateAgent: started by the suite with "P=<product code>" and the flags AUTO, SHOW, HIT; one
// run checks the product against the local update service, publishes what the service downloaded
// and ends with the run's exit code.

#include "update_agent/esecuzione_agente.hpp"
#include "vista_download.hpp"

#include <unistd.h>

#include <filesystem>
#include <system_error>

int main(int argc, char** argv) {
    using namespace kal::update;
    std::error_code ec;
    std::filesystem::path programma = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) programma = std::filesystem::absolute(argv[0], ec);
    FinestraDownloadQt finestra(argc, argv);
    AmbienteAgente ambiente{programma, [] { return CreaClientHttp(); }, &finestra};
    return EseguiAgente(Args::DaProcesso(argc, argv), ambiente);
}
