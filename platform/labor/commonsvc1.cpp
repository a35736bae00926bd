#include "platform/labor/commonsvc1.hpp"

#include <fstream>
#include <string>
#include <vector>

#include "platform/base/messaggi.hpp"
#include "platform/base/testi.hpp"
#include "platform/env/ambiente.hpp"

namespace kal::labor::commonsvc1 {

namespace {

constexpr const char* NOME_FILE_LOG = "kal_log.txt";
constexpr int STILE_AVVISO = 12;

std::vector<std::string>& note() {
    static std::vector<std::string> elenco;
    return elenco;
}

std::string percorsoFileLog() {
    const std::string home = env::KalGetEnv32("HOME");
    if (home.empty()) return {};
    return env::percorsoReale(home + "/" + NOME_FILE_LOG);
}

}  // namespace

int KalLog_Init() {
    note().clear();
    const std::string percorso = percorsoFileLog();
    if (!percorso.empty()) std::ofstream(percorso, std::ios::trunc);
    return 0;
}

int KalLog(int, int, int, int /*categoria*/, const char* testo, const char*) {
    if (testo == nullptr) return -1;
    note().emplace_back(testo);
    const std::string percorso = percorsoFileLog();
    // The notes are the routines' texts (code page 1252); the file is read by a person: UTF-8.
    if (!percorso.empty())
        std::ofstream(percorso, std::ios::app) << base::testoUtf8(testo) << '\n';
    return 0;
}

int KalLog_Show(int) {
    if (note().empty()) return 0;
    std::string testo;
    for (const std::string& nota : note()) {
        if (!testo.empty()) testo += "\n\n";
        testo += nota;
    }
    base::KalMessaggio(0, 0, 0, STILE_AVVISO, testo.c_str());
    return static_cast<int>(note().size());
}

}  // namespace kal::labor::commonsvc1
