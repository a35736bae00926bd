#include "payslip_engine/contesto/modalita_web.hpp"

#include <cstdio>
#include <ctime>

#include "platform/env/ambiente.hpp"

namespace kal::payslip {

namespace {

// The stream of web mode: the standard output, taken on first use and kept.
std::FILE* flussoWeb = nullptr;

}  // namespace

int fnModalitaWeb() {
    return env::KalGetEnv32("KALWEBMODE") == "KALWEBMODE" ? 1 : 0;
}

char* fnFormattaOra(std::chrono::system_clock::time_point istante, char* buffer) {
    using namespace std::chrono;
    const std::time_t secondi = system_clock::to_time_t(istante);
    auto millesimi = duration_cast<milliseconds>(istante.time_since_epoch()).count() % 1000;
    if (millesimi < 0) millesimi += 1000;
    std::tm locale{};
    localtime_r(&secondi, &locale);
    std::size_t n = std::strftime(buffer, 21, "%H:%M:%S", &locale);
    std::snprintf(buffer + n, 32 - n, ".%03u", static_cast<unsigned>(millesimi));
    return buffer;
}

char* fnOraCorrente(char* buffer) {
    return fnFormattaOra(std::chrono::system_clock::now(), buffer);
}

void sbScriviRigaLogWeb(const char* testo) {
    if (flussoWeb == nullptr) flussoWeb = stdout;
    char ora[32];
    std::fprintf(flussoWeb, "%s ", fnOraCorrente(ora));
    std::fprintf(flussoWeb, "%s\n", testo != nullptr ? testo : "");
    std::fflush(flussoWeb);
}

int ServizioMessaggiWeb::mostra(const base::Messaggio& messaggio) {
    sbScriviRigaLogWeb(messaggio.testo.c_str());
    return 0;
}

GuardiaModalitaWeb::GuardiaModalitaWeb() {
    if (fnModalitaWeb() == 0) return;
    precedente_ = &base::servizioMessaggi();
    base::impostaServizioMessaggi(&web_);
    attiva_ = true;
}

GuardiaModalitaWeb::~GuardiaModalitaWeb() {
    if (attiva_) base::impostaServizioMessaggi(precedente_);
}

}  // namespace kal::payslip
